/*
 * Builds the diary's small windows: choosing and adding diaries, the settings menu, the start-up
 * switch, names, font and colour, and the five pictures. Diary data goes through basNikkaNikki and
 * switches through basIniIO, while the diary lists are filled from the shared nikka().NikkiList
 * after SubMakeNikkiList has rebuilt it. The name windows run modally, and their opener asks
 * afterwards whether something was stored before it refills its list. The selection window also
 * tells the main window how it ended and emits ULoadForm as its last step.
 */
#include "dailylog/diary/NikkiDialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QVBoxLayout>
#include <array>
#include <cstdint>

#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basStart.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basNikkaNikki.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/vb/Vb.h"

namespace dailylog::diary {
namespace {

// The parent owns the button and deletes it. The object name is what findChild looks for.
QPushButton* dlgButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Twips of a window's design to pixels.
QRect twpRect(int left, int top, int width, int height)
{
    // A pixel is 15 twips at 96 dots per inch (1440 / 96). The list's 120, 480, 2355, 3345 become
    // 8, 32, 157, 223; remainders are dropped.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A small settings window keeps the fixed size of its design, with a close box but without
// minimise and maximise buttons.
void fixedDialog(QDialog* dlg, int width, int height)
{
    // CustomizeWindowHint switches off the default title bar set, so just the hints named here
    // appear.
    dlg->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    dlg->setFixedSize(width / 15, height / 15);
}

void sayDiary(const QString& text, const QString& title)
{
    common::basModalShow::FncMsgBox(text, common::basModalShow::vbExclamation, title);
}

}  // namespace

// ---- selection -------------------------------------------------------------------------------

frmNikkiSelect::frmNikkiSelect(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNikkiSelect"));
    setWindowTitle(QStringLiteral("日記の選択"));
    fixedDialog(this, 4125, 4350);
    QFont gothic(QStringLiteral("ＭＳ ゴシック"));
    gothic.setPointSizeF(9.75);
    setFont(gothic);
    auto* title = new QLabel(QStringLiteral("家族ごとに日記が持てます"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setGeometry(twpRect(150, 150, 2385, 255));
    grdNikki = new QListWidget(this);
    grdNikki->setObjectName(QStringLiteral("grdNikki"));
    grdNikki->setGeometry(twpRect(120, 480, 2355, 3345));
    cmdOpen = dlgButton(this, "cmdEdit0", QStringLiteral("日記を開く"));
    cmdOpen->setGeometry(twpRect(2610, 480, 1410, 345));
    QPushButton* add = dlgButton(this, "cmdEdit2", QStringLiteral("日記の追加"));
    add->setGeometry(twpRect(2610, 990, 1410, 345));
    QPushButton* close = dlgButton(this, "cmdEdit3", QStringLiteral("閉じる"));
    close->setGeometry(twpRect(2610, 3510, 1410, 345));
    chkKidou = new QCheckBox(QStringLiteral("日記起動時に日記選択画面を表示する"), this);
    chkKidou->setObjectName(QStringLiteral("chkKidou"));
    // The design's 195 twips (13 pixels) are lower than the box's mark and its letters: it
    // takes the height it needs from the same top, which still ends inside the window.
    const QRect box = twpRect(120, 3990, 3975, 195);
    chkKidou->setGeometry(box.x(), box.y(), box.width(),
                          std::max(box.height(), chkKidou->sizeHint().height()));
    ComFamily = new platform::familyctl::ComFamily(this);
    ComFamily->setComFolder(nikka().ComFolder());
    // Editing the family can add or remove diaries. The change arrives through this signal, not
    // through a return value of the editing call in addDiary.
    connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this, [this] {
        m_changed = 1;
        fillGrid();
    });

    // Set for as long as the window lives; unload sets it back to 0.
    common::basModalShow::SubSetModalFlg(1);
    // Needs the list, the open button and the check box to exist already. It runs before the
    // handlers below are connected, so the first fill triggers none of them.
    fillGrid();
    // Without a diary the stored switch is ignored and the tick set by fillGrid stays.
    if (grdNikki->count() > 0)
        chkKidou->setChecked(platform::vb::Val(basIniIO::FncGetDiarySelectScreen()) != 0);
    // Without any diary the selection has to come up at the next start: the box stays on.
    connect(chkKidou, &QCheckBox::toggled, this, [this](bool on) {
        if (on || grdNikki->count() > 0) return;
        // The message is left out while the window is not on screen; the tick is put back in
        // either case.
        if (isVisible())
            sayDiary(QStringLiteral(
                         "日記を１つでも作成していないと、このチェックをはずすことができません"),
                     QString());
        // This raises toggled once more, now with on true, and the handler returns at its first
        // line, so there is no loop.
        chkKidou->setChecked(true);
    });
    connect(cmdOpen, &QPushButton::clicked, this, &frmNikkiSelect::openChosen);
    // Clearing the list reports row -1, which disables the button until a row is current again.
    connect(grdNikki, &QListWidget::currentRowChanged, this,
            [this](int row) { cmdOpen->setEnabled(row >= 0); });
    connect(grdNikki, &QListWidget::itemDoubleClicked, this, &frmNikkiSelect::openChosen);
    connect(add, &QPushButton::clicked, this, &frmNikkiSelect::addDiary);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Registered here and removed in unload by object name, so the name must not change in
    // between.
    NikkaDialogs().Add(this);
}

// Rebuilds the shared list and shows it in the same order, so a row number is also a position in
// NikkiList; openChosen relies on that. Sorting or filtering the rows here would open the wrong
// diary.
void frmNikkiSelect::fillGrid()
{
    basNikkaNikki::SubMakeNikkiList(1);
    grdNikki->clear();
    for (const NikkiListEntry& e : nikka().NikkiList) grdNikki->addItem(e.Name);
    // A negative index means that the current diary is not in the list; the first row is then
    // selected instead.
    const int cur = basNikkaNikki::FncNikkiIndex(nikka().CurNikkiSeqCd);
    if (grdNikki->count() > 0) grdNikki->setCurrentRow(cur >= 0 ? cur : 0);
    cmdOpen->setEnabled(grdNikki->currentRow() >= 0);
    // The last diary may have gone since the box was unticked, and then the selection has to come
    // up at the next start.
    if (grdNikki->count() == 0) chkKidou->setChecked(true);
}

// Opens the selected diary in three steps: ask for its password if it has one, move the use mark
// to it, then close and let the main window show it. Leaving at an earlier step keeps this window
// open for another choice.
void frmNikkiSelect::openChosen()
{
    const int row = grdNikki->currentRow();
    const auto& list = nikka().NikkiList;
    // A double click comes here without passing through the button, so the row is checked again.
    // The message depends on whether there is nothing to choose or nothing chosen.
    if (row < 0 || row >= list.size()) {
        sayDiary(list.isEmpty() ? QStringLiteral("日記を作成してください。家族の登録をおこなうと、"
                                                 "日記が作成されます。")
                                : QStringLiteral("開く日記を選択してください。"),
                 QString());
        return;
    }
    const int32_t seq = list[row].NikkiSeqCd;
    const basNikkaNikki::NikkiPass pass = basNikkaNikki::SubGetNikkiPass(1, seq);
    if (pass.PassWordFlg == 1) {
        common::cards::frmPassword dlg(this);
        dlg.setObjectName(QStringLiteral("frmPassword"));
        dlg.ProEditType(0);
        dlg.ProWindowTitle(QStringLiteral("日記"));
        dlg.ProLabelTitle(list[row].Name);
        dlg.ProPassWord(pass.PassWord);
        dlg.ProPassWordFlg(1);
        dlg.exec();
        // A result other than 1 ends the attempt before the use mark or the main window is
        // touched.
        if (dlg.result() != 1) return;
        basNikkaNikki::SubUpgradeNikkiPass(seq);
    }
    // The old mark is cleared before the new one is set, so that two diaries are not marked as in
    // use.
    basNikkaNikki::FncClearUseFlg();
    if (!basNikkaNikki::FncSetUseFlg(seq)) {
        sayDiary(QStringLiteral("日記を開けませんでした。"), windowTitle());
        return;
    }
    // Must be set before close(), because closing runs unload, which would otherwise tell the main
    // window that nothing was chosen.
    m_chosen = true;
    close();
    // MainForm may return null; the choice is then stored without a page being shown.
    if (frmNikka* main = basStart::MainForm()) {
        main->SubNikkaChange(0);
        main->NikkiShow();
    }
}

// Offers two ways to a new diary. Yes opens the family registration, whose changes come back
// through FamilyChange; another answer opens the window for people outside the family, which is
// asked afterwards whether its list changed.
void frmNikkiSelect::addDiary()
{
    const int16_t answer = common::basModalShow::FncMsgBox(
        QStringLiteral("「家族構成」に日記を記入するメンバーを追加しますか？\r\n"
                       "「家族構成」に名前の設定をおこなうと、登録した名前を他の画面でもご利用"
                       "いただくことができます。"),
        common::basModalShow::vbYesNo | common::basModalShow::vbQuestion);
    if (answer == common::basModalShow::vbYes) {
        ComFamily->FamilyEdit(this, 1);
        ComFamily->FamilyEnd();
        return;
    }
    frmNikkiName1 dlg(this);
    dlg.exec();
    if (dlg.listChanged()) {
        m_changed = 1;
        fillGrid();
    }
}

// The close box and close() arrive here, while Escape goes straight to done. QDialog's own close
// handling can call done as well, so both paths lead to unload and its flag keeps the work from
// running twice.
void frmNikkiSelect::closeEvent(QCloseEvent* event)
{
    unload();
    QDialog::closeEvent(event);
}

void frmNikkiSelect::done(int result)
{
    unload();
    QDialog::done(result);
}

// Does the leaving work once, whichever way the window goes: stores the start-up switch, drops the
// registration and the modal flag, and reports to the main window if no diary was opened.
void frmNikkiSelect::unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    basIniIO::SubSaveDiarySelectScreen(chkKidou->isChecked() ? QStringLiteral("1")
                                                             : QStringLiteral("0"));
    NikkaDialogs().Remove(objectName());
    common::basModalShow::SubSetModalFlg(0);
    if (!m_chosen)
        if (frmNikka* main = basStart::MainForm()) main->SubNikkaChange(1);
    // Comes last, so a receiver finds the switch saved and the modal flag already reset.
    emit ULoadForm(m_changed);
}

// ---- settings menu and start-up --------------------------------------------------------------

frmNikkiSet::frmNikkiSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNikkiSet"));
    setWindowTitle(QStringLiteral("日記設定"));
    fixedDialog(this, 1875, 2835);
    struct Item
    {
        const char* name;
        QString text;
        uint8_t flag;
        int left;
        int top;
    };
    // Button names and flags do not run in step: btn_3 sends 2, because btn_2 is the close button
    // and sends nothing.
    const std::array<Item, 3> items = {{
        {"btn_0", QStringLiteral("色・ﾌｫﾝﾄ設定"), 0, 225, 180},
        {"btn_1", QStringLiteral("ﾊﾟｽﾜｰﾄﾞ設定"), 1, 225, 765},
        {"btn_3", QStringLiteral("日記選択"), 2, 240, 1410},
    }};
    for (const Item& item : items) {
        QPushButton* b = dlgButton(this, item.name, item.text);
        b->setGeometry(twpRect(item.left, item.top, 1500, 370));
        // Copied for the lambda, since the item belongs to an array that is gone once the
        // constructor returns.
        const uint8_t flag = item.flag;
        // The click just emits the number; this window neither closes itself nor opens the chosen
        // settings.
        connect(b, &QPushButton::clicked, this, [this, flag] { emit ClickSettei(flag); });
    }
    QPushButton* close = dlgButton(this, "btn_2", QStringLiteral("閉じる"));
    close->setGeometry(twpRect(225, 2310, 1500, 370));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

frmNikkiSetKidou::frmNikkiSetKidou(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNikkiSetKidou"));
    setWindowTitle(QStringLiteral("日記起動時の設定"));
    fixedDialog(this, 4800, 1740);
    QFont gothic(QStringLiteral("ＭＳ ゴシック"));
    gothic.setPointSizeF(9.75);
    setFont(gothic);
    auto* chk = new QCheckBox(QStringLiteral("日記起動時に日記選択画面を表示する"), this);
    chk->setObjectName(QStringLiteral("ChkKidou"));
    chk->setGeometry(twpRect(360, 300, 4110, 510));
    // The switch is stored as text; Val turns it into a number, and anything but 0 ticks the box.
    chk->setChecked(platform::vb::Val(basIniIO::FncGetDiarySelectScreen()) != 0);
    QPushButton* ok = dlgButton(this, "btn_99", QStringLiteral("OK"));
    ok->setGeometry(twpRect(1800, 1170, 1095, 370));
    // The switch is written on OK alone, so leaving by the close box keeps the stored value.
    connect(ok, &QPushButton::clicked, this, [this, chk] {
        basIniIO::SubSaveDiarySelectScreen(chk->isChecked() ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
        accept();
    });
}

// ---- other persons' diaries ------------------------------------------------------------------

frmNikkiName1::frmNikkiName1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNikkiName1"));
    setWindowTitle(QStringLiteral("家族以外の日記"));
    auto* lay = new QHBoxLayout(this);
    lstNikki = new QListWidget(this);
    lstNikki->setObjectName(QStringLiteral("lstNikki"));
    lay->addWidget(lstNikki);
    auto* col = new QVBoxLayout;
    QPushButton* add = dlgButton(this, "cmdEdit0", QStringLiteral("日記追加"));
    cmdRename = dlgButton(this, "cmdEdit1", QStringLiteral("名前変更"));
    cmdDelete = dlgButton(this, "cmdEdit2", QStringLiteral("日記削除"));
    QPushButton* close = dlgButton(this, "cmdEdit3", QStringLiteral("閉じる"));
    for (QPushButton* b : {add, cmdRename, cmdDelete}) col->addWidget(b);
    col->addStretch();
    col->addWidget(close);
    lay->addLayout(col);
    connect(lstNikki, &QListWidget::currentRowChanged, this, &frmNikkiName1::onSelect);
    connect(add, &QPushButton::clicked, this, &frmNikkiName1::onAdd);
    connect(cmdRename, &QPushButton::clicked, this, &frmNikkiName1::onRename);
    connect(cmdDelete, &QPushButton::clicked, this, &frmNikkiName1::onDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it ends in onSelect, which needs the rename and delete buttons.
    fillList();
}

void frmNikkiName1::fillList()
{
    lstNikki->clear();
    basNikkaNikki::SubMakeNikkiList(0);
    for (const NikkiListEntry& e : nikka().NikkiList) {
        // Family members are left out, so a row here is no longer a position in NikkiList. That is
        // why each item carries its own sequence number, which rename and delete read back.
        if (e.KazokuFlg != 0) continue;
        auto* item = new QListWidgetItem(e.Name, lstNikki);
        item->setData(Qt::UserRole, e.NikkiSeqCd);
    }
    lstNikki->setCurrentRow(-1);
    // Called directly because setting row -1 raises no signal when no row was current, and the two
    // buttons would keep their old state.
    onSelect();
}

void frmNikkiName1::onSelect()
{
    const bool chosen = lstNikki->currentItem() != nullptr;
    cmdRename->setEnabled(chosen);
    cmdDelete->setEnabled(chosen);
}

void frmNikkiName1::onAdd()
{
    frmNikkiName2 dlg(this);
    dlg.ProEditType(1);
    dlg.exec();
    // Type 0 after exec means that the window was left without storing, so the list needs no
    // refill.
    if (dlg.ProEditType() == 0) return;
    // Stays true for the rest of the window's life; addDiary reads it once, after several
    // additions, renames or deletions.
    m_listChanged = true;
    fillList();
}

void frmNikkiName1::onRename()
{
    QListWidgetItem* item = lstNikki->currentItem();
    if (!item) return;
    frmNikkiName2 dlg(this);
    // The type, number and name must be set before exec: onOk picks rename or add by the type and
    // renames the diary with this number.
    dlg.ProEditType(2);
    dlg.ProNikkiSeqCd(item->data(Qt::UserRole).toInt());
    dlg.ProNikkiNm(item->text());
    dlg.exec();
    if (dlg.ProEditType() == 0) return;
    m_listChanged = true;
    fillList();
}

void frmNikkiName1::onDelete()
{
    QListWidgetItem* item = lstNikki->currentItem();
    if (!item) return;
    // Removing a diary takes every year of its pages with it: ask first.
    if (common::basModalShow::FncMsgBox(
            QStringLiteral("「") + item->text() +
                QStringLiteral("」の日記をすべての年の内容とともに削除します。よろしいですか？"),
            common::basModalShow::vbYesNo | common::basModalShow::vbQuestion,
            windowTitle()) != common::basModalShow::vbYes)
        return;
    // On failure the list and m_listChanged stay as they were, so the caller does not refill for
    // nothing.
    if (!basNikkaNikki::FncDeleteOtherNikki(item->data(Qt::UserRole).toInt())) {
        sayDiary(QStringLiteral("日記を削除できませんでした。"), windowTitle());
        return;
    }
    m_listChanged = true;
    fillList();
}

frmNikkiName2::frmNikkiName2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNikkiName2"));
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("日記の名前は何にしますか？(全角１０文字まで)"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    lay->addWidget(title);
    txtNikkiNm = new QLineEdit(this);
    txtNikkiNm->setObjectName(QStringLiteral("txtNikkiNm"));
    // Ten full-width characters: a longer name cannot be typed or pasted, and the box takes
    // Japanese input from the start.
    common::basApi::SubLimitText(txtNikkiNm, 20);
    common::basApi::SubImeMode(txtNikkiNm, -1);
    lay->addWidget(txtNikkiNm);
    auto* row = new QHBoxLayout;
    QPushButton* ok = dlgButton(this, "cmdEdit0", QStringLiteral("OK"));
    QPushButton* cancel = dlgButton(this, "cmdEdit1", QStringLiteral("ｷｬﾝｾﾙ"));
    row->addWidget(ok);
    row->addWidget(cancel);
    lay->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &frmNikkiName2::onOk);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Adding is the default; frmNikkiName1 sets type 2 afterwards when it wants a rename.
    ProEditType(1);
}

// The type is both request and answer: 1 adds and 2 renames, and a window left without storing
// puts it to 0.
void frmNikkiName2::ProEditType(int type)
{
    m_editType = type;
    setWindowTitle(type == 2 ? QStringLiteral("名前変更") : QStringLiteral("日記追加"));
}

void frmNikkiName2::ProNikkiNm(const QString& name)
{
    m_name = name;
    txtNikkiNm->setText(name);
}

// Stores the name as a rename or a new diary. When that is refused, the reason is shown and the
// window stays open with the typed text, so the user can correct it.
void frmNikkiName2::onOk()
{
    QString error;
    const QString name = txtNikkiNm->text();
    if (m_editType == 2) {
        if (!basNikkaNikki::FncRenameOtherNikki(m_seq, name, &error)) {
            sayDiary(error, QString());
            return;
        }
    } else {
        const int32_t seq = basNikkaNikki::FncAddOtherNikki(name, &error);
        // Sequence number 0 stands for a refused addition; a new diary's number is kept in m_seq.
        if (seq == 0) {
            sayDiary(error, QString());
            return;
        }
        m_seq = seq;
    }
    // The name as stored: no more than the twenty bytes the settings keep.
    m_name = common::basMoji::FncCutByte(name.trimmed(), 20).trimmed();
    // Must be set before close(), or closeEvent would reset the type, number and name that the
    // caller is to read.
    m_done = true;
    close();
}

// Escape ends the window here without a closeEvent, so the reset is needed in both places. Running
// it twice gives the same result.
void frmNikkiName2::done(int result)
{
    if (!m_done) {
        m_editType = 0;
        m_seq = 0;
        m_name.clear();
    }
    QDialog::done(result);
}

void frmNikkiName2::closeEvent(QCloseEvent* event)
{
    // A cancel or the close box reports nothing done.
    if (!m_done) {
        m_editType = 0;
        m_seq = 0;
        m_name.clear();
    }
    QDialog::closeEvent(event);
}

// ---- font and colour -------------------------------------------------------------------------

frmNikkiSetFont::frmNikkiSetFont(int32_t nikkiSeqCd, QWidget* parent)
    : QDialog(parent), m_seq(nikkiSeqCd)
{
    setObjectName(QStringLiteral("frmNikkiSetFont"));
    setWindowTitle(QStringLiteral("色･ﾌｫﾝﾄの設定"));
    // The stored settings fill the members; the choices below change those members, and just onOk
    // writes them back.
    const basNikkaNikki::NikkiFont f = basNikkaNikki::SubGetNikkiFont(nikkiSeqCd);
    const QString fallback = QStringLiteral("ＭＳ ゴシック");
    QString face = f.Face;
    // A face stored on another computer may be missing here: say so and fall back to the
    // suite's page face (written only when OK is pressed).
    if (face != fallback && !QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
        sayDiary(QStringLiteral("前回設定されたフォント「") + face +
                     QStringLiteral("」が見つかりません。\r\n\r\n「ＭＳ ゴシック」に変更します。"),
                 QString());
        face = fallback;
    }
    m_font = QFont(face);
    m_font.setPointSize(f.Size);
    m_font.setBold(f.Bold);
    m_font.setItalic(f.Italic);
    m_back = f.BackColor;
    auto* lay = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("背景色･ﾌｫﾝﾄ"), this);
    frame->setObjectName(QStringLiteral("frmFrame1"));
    auto* inFrame = new QVBoxLayout(frame);
    lblSample = new QLabel(QStringLiteral("A a Ａ ａ あ ア 亜 宇"), frame);
    lblSample->setObjectName(QStringLiteral("lblSample"));
    lblSample->setFrameShape(QFrame::Box);
    // Without this the label does not paint its own background, and the colour that showSample
    // puts in the palette would not be seen.
    lblSample->setAutoFillBackground(true);
    inFrame->addWidget(lblSample);
    lblFace = new QLabel(frame);
    lblFace->setObjectName(QStringLiteral("lblFont0"));
    lblSize = new QLabel(frame);
    lblSize->setObjectName(QStringLiteral("lblFont1"));
    auto* labels = new QHBoxLayout;
    labels->addWidget(lblFace);
    labels->addWidget(lblSize);
    inFrame->addLayout(labels);
    auto* choose = new QHBoxLayout;
    QPushButton* color = dlgButton(frame, "cmdEdit0", QStringLiteral("背景色選択"));
    QPushButton* font = dlgButton(frame, "cmdEdit1", QStringLiteral("ﾌｫﾝﾄ選択"));
    choose->addWidget(color);
    choose->addWidget(font);
    inFrame->addLayout(choose);
    lay->addWidget(frame);
    auto* row = new QHBoxLayout;
    QPushButton* ok = dlgButton(this, "cmdEdit2", QStringLiteral("OK"));
    QPushButton* cancel = dlgButton(this, "cmdEdit3", QStringLiteral("ｷｬﾝｾﾙ"));
    row->addWidget(ok);
    row->addWidget(cancel);
    lay->addLayout(row);
    connect(font, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, m_font, this);
        // After a cancel the font chosen before is kept.
        if (ok) m_font = chosen;
        showSample();
    });
    connect(color, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(
            QColor(m_back & 0xFF, (m_back >> 8) & 0xFF, (m_back >> 16) & 0xFF), this);
        // Red sits in the lowest byte, then green, then blue: 255, 128, 0 is stored as 255 + 128 *
        // 256 = 33023. A cancelled choice gives an invalid colour and leaves m_back alone.
        if (chosen.isValid()) m_back = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
        showSample();
    });
    connect(ok, &QPushButton::clicked, this, &frmNikkiSetFont::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showSample();
}

void frmNikkiSetFont::showSample()
{
    // The sample shows face, size and background; bold and italic are stored, not shown.
    QFont sample(m_font.family());
    sample.setPointSizeF(m_font.pointSizeF());
    lblSample->setFont(sample);
    lblFace->setText(m_font.family());
    lblSize->setText(QString::number(m_font.pointSizeF()));
    QPalette pal = lblSample->palette();
    // Takes m_back apart in the same byte order in which the colour choice packs it; both places
    // have to agree, or red and blue change places.
    pal.setColor(QPalette::Window,
                 QColor(m_back & 0xFF, (m_back >> 8) & 0xFF, (m_back >> 16) & 0xFF));
    lblSample->setPalette(pal);
}

void frmNikkiSetFont::onOk()
{
    // A failed save keeps the window open with the choices intact; m_changed and the accepted
    // result follow a stored setting only.
    if (!basNikkaNikki::FncSaveNikkiFont(m_seq, m_font.family(), m_font.pointSizeF(), m_font.bold(),
                                         m_font.italic(), m_back)) {
        sayDiary(QStringLiteral("色・ﾌｫﾝﾄの設定を保存できませんでした。"), QString());
        return;
    }
    m_changed = true;
    accept();
}

// ---- pictures --------------------------------------------------------------------------------

frmNikkiPhoto::frmNikkiPhoto(const QList<QString>& photos, QWidget* parent)
    : QDialog(parent), m_photos(photos)
{
    // Exactly five entries, missing ones empty, because select, refresh and onTake index the slots
    // without looking at the size.
    m_photos.resize(5);
    setObjectName(QStringLiteral("frmNikkiPhoto"));
    setWindowTitle(QStringLiteral("日記の画像取り込み"));
    auto* grid = new QGridLayout(this);
    const QStringList numbers = {QStringLiteral("１．"), QStringLiteral("２．"),
                                 QStringLiteral("３．"), QStringLiteral("４．"),
                                 QStringLiteral("５．")};
    for (int i = 1; i <= 5; ++i) {
        // Slots 1-3 in the upper row, 4 and 5 below.
        const int row = i <= 3 ? 0 : 3;
        // A slot fills three grid rows: number, picture and button. Slots 1 to 3 take rows 0 to 2
        // and the others rows 3 to 5, so slot 5 starts at row 3, column 1, and column 2 below
        // stays free for the close button.
        const int col = i <= 3 ? i - 1 : i - 4;
        auto* no = new QLabel(numbers[i - 1], this);
        no->setObjectName(QStringLiteral("lblNo%1").arg(i - 1));
        grid->addWidget(no, row, col);
        auto* pic = new QLabel(this);
        pic->setObjectName(QStringLiteral("ImgPhoto%1").arg(i));
        pic->setFixedSize(100, 75);
        pic->setFrameShape(QFrame::Box);
        pic->setLineWidth(3);
        // A QLabel has no click signal, so presses on the picture are caught in eventFilter.
        pic->installEventFilter(this);
        // Slot i ends up at index i - 1; eventFilter turns the index back into the slot number.
        m_slots.append(pic);
        grid->addWidget(pic, row + 1, col);
        QPushButton* take = dlgButton(this, "", QStringLiteral("画像取込"));
        take->setObjectName(QStringLiteral("cmdGazou%1").arg(i));
        grid->addWidget(take, row + 2, col);
        connect(take, &QPushButton::clicked, this, [this, i] { onTake(i); });
    }
    QPushButton* close = dlgButton(this, "cmdClose", QStringLiteral("閉じる"));
    grid->addWidget(close, 5, 2);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // This call and select run after the loop because both go through all five labels.
    refresh();
    select(1);
}

bool frmNikkiPhoto::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // An object that is not one of the pictures gives index -1 and so slot 0, which selects
        // nothing. The event is passed on in either case.
        const int slot = int(m_slots.indexOf(qobject_cast<QLabel*>(watched))) + 1;
        if (slot >= 1) select(slot);
    }
    return QDialog::eventFilter(watched, event);
}

void frmNikkiPhoto::select(int slot)
{
    m_selected = slot;
    for (int i = 0; i < 5; ++i) {
        QPalette pal = m_slots[i]->palette();
        // The box frame is drawn in the WindowText colour: blue marks the selected slot, and the
        // window's own colour makes the other frames disappear.
        pal.setColor(QPalette::WindowText,
                     i + 1 == slot ? QColor(0, 0, 255) : palette().color(QPalette::Window));
        m_slots[i]->setPalette(pal);
    }
}

// Puts a file into slot 1 to 5. Another number or the file already there changes nothing, so
// m_changed tells of a real difference; an empty path empties the slot.
void frmNikkiPhoto::SubSetSlot(int slot, const QString& file)
{
    if (slot < 1 || slot > 5 || m_photos[slot - 1] == file) return;
    m_photos[slot - 1] = file;
    m_changed = true;
    refresh();
}

void frmNikkiPhoto::refresh()
{
    for (int i = 0; i < 5; ++i) {
        m_slots[i]->clear();
        // An empty path or an unreadable file gives a null image, and the slot stays blank while
        // its path is kept.
        const QImage img(m_photos[i]);
        if (!img.isNull())
            m_slots[i]->setPixmap(QPixmap::fromImage(img.scaled(m_slots[i]->size())));
    }
}

// Runs the picture window for one slot. It reports through PhotoUnload, and the report is held in
// two locals until exec has returned; a window left without a change leaves the slot alone.
void frmNikkiPhoto::onTake(int slot)
{
    select(slot);
    common::cards::frmPhoto dlg(this);
    dlg.setObjectName(QStringLiteral("frmPhoto"));
    dlg.ProPhotoNm(m_photos[slot - 1]);
    // The picture window comes back where the user last left it.
    common::basUniChgAnsi::SubLoadFormPos(&dlg, QStringLiteral("NikkaPhoto"), 1400, 0, 0, 0,
                                          basIniIO::FncIniPath(1));
    bool changed = false;
    QString path;
    connect(&dlg, &common::cards::frmPhoto::PhotoUnload, this, [&](bool c, const QString& p) {
        changed = c;
        path = p;
    });
    dlg.exec();
    // Saved whether or not a picture was taken, under the same section name and file that the load
    // above uses, or the position would not be found again.
    common::basUniChgAnsi::SubSaveFormPos(&dlg, QStringLiteral("NikkaPhoto"),
                                          basIniIO::FncIniPath(1));
    if (changed) SubSetSlot(slot, path);
}

}  // namespace dailylog::diary
