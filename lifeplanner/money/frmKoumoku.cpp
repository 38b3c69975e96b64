/*
 * Lets the user pick, register, rename or delete the item names of one block. The first show runs
 * formLoad, which settles block and place from what the opener set and fills the list; after that
 * m_mode decides whether a click in the list reports the name and closes the dialog or loads it
 * into the edit box. The edit buttons work through basMoney on the open database and then bring
 * the list into line. m_picked and m_pickedFlg carry the chosen name from the list to the change
 * and delete steps. Closing reports m_result once through ULoadForm.
 */
#include "lifeplanner/money/frmKoumoku.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/money/basMoney.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {

namespace box = common::basModalShow;
namespace vb = platform::vb;
using basMoney::KoumokuResult;

frmKoumoku::frmKoumoku(QWidget* owner) : QDialog(owner)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("項目入力"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(9.75);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    // A fixed border: the window keeps the size its contents give it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lstKoumoku = new QListWidget(this);
    lstKoumoku->setObjectName(QStringLiteral("lstKoumoku"));
    layout->addWidget(lstKoumoku);
    auto* top = new QHBoxLayout;
    cmdKirikae = new QPushButton(QStringLiteral("編集ﾓｰﾄﾞへ"), this);
    cmdKirikae->setObjectName(QStringLiteral("cmdKirikae"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(cmdKirikae);
    top->addWidget(cmdClose);
    layout->addLayout(top);
    m_editPart = new QWidget(this);
    auto* edit = new QVBoxLayout(m_editPart);
    edit->setContentsMargins(0, 0, 0, 0);
    txtKoumoku = new QLineEdit(m_editPart);
    txtKoumoku->setObjectName(QStringLiteral("txtKoumoku"));
    edit->addWidget(txtKoumoku);
    auto* buttons = new QHBoxLayout;
    cmdInsart = new QPushButton(QStringLiteral("登録"), m_editPart);
    cmdInsart->setObjectName(QStringLiteral("cmdInsart"));
    cmdUpdate = new QPushButton(QStringLiteral("変更"), m_editPart);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdDelete = new QPushButton(QStringLiteral("削除"), m_editPart);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    for (QPushButton* b : {cmdInsart, cmdUpdate, cmdDelete}) {
        // With auto-default left on, Enter in the name box would press one of the dialog's
        // buttons, so it is switched off here and for the two upper buttons below.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    edit->addLayout(buttons);
    layout->addWidget(m_editPart);
    // Selection mode (m_mode 0) is the starting state; while hidden, the edit part takes no room
    // in the layout.
    m_editPart->hide();
    for (QPushButton* b : {cmdKirikae, cmdClose}) b->setAutoDefault(false);

    connect(cmdKirikae, &QPushButton::clicked, this, &frmKoumoku::cmdKirikae_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        m_result = 1;
        close();
    });
    connect(lstKoumoku, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstKoumoku_Click(lstKoumoku->row(item)); });
    connect(cmdInsart, &QPushButton::clicked, this, &frmKoumoku::cmdInsart_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmKoumoku::cmdUpdate_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmKoumoku::cmdDelete_Click);
    txtKoumoku->installEventFilter(this);
    connect(txtKoumoku, &QLineEdit::textEdited, this, [this](const QString& text) {
        // At most 16 CP932 bytes, so eight full-width characters.
        const QString cut = common::basMoji::FncCutByte(text, 16);
        // setText moves the caret to the end, so it runs only when something was cut: nine
        // full-width characters are 18 bytes and lose the last one. It does not emit textEdited,
        // so this handler does not call itself.
        if (cut != text) txtKoumoku->setText(cut);
        typedButtons();
    });
}

void frmKoumoku::typedButtons()
{
    // Once the family works in the box the picked name is no longer the one shown: it can be
    // changed to what is typed, not deleted.
    cmdDelete->setEnabled(false);
    cmdUpdate->setEnabled(m_pickedFlg == 1);
    cmdInsart->setEnabled(true);
}

bool frmKoumoku::eventFilter(QObject* watched, QEvent* event)
{
    // A name is typed in Japanese, and a name taken from the list is retyped whole.
    if (watched == txtKoumoku && event->type() == QEvent::FocusIn) {
        common::basApi::SubImeMode(txtKoumoku, -1);
        // After the focus has settled: a click that gave it would place the caret again.
        QTimer::singleShot(0, txtKoumoku, [this] {
            if (txtKoumoku->hasFocus()) txtKoumoku->selectAll();
        });
    }
    // Every key let go in the box counts, a caret move as much as a typed character.
    if (watched == txtKoumoku && event->type() == QEvent::KeyRelease) typedButtons();
    // The filter only watches; the event still has to reach the box, or focus and typing would
    // stop working.
    return QDialog::eventFilter(watched, event);
}

// Gives a borrowed pointer that the application state owns, or null while no database is open. It
// is asked for anew at each action and not kept, and callers have to test it.
common::clsDBIO* frmKoumoku::db() const
{
    const LifeState& s = life();
    return s.Db ? s.Db.get() : nullptr;
}

// Names the ini section for the window's place. Loading and saving both ask here, so the money
// sheet and the other openers each keep a place of their own.
QString frmKoumoku::section() const
{
    return m_formNm == QStringLiteral("frmMoney") ? QStringLiteral("koumoku1")
                                                  : QStringLiteral("koumoku2");
}

void frmKoumoku::showEvent(QShowEvent* event)
{
    // The values set by the opener are read here because they arrive after construction. A window
    // can get further show events, and without the flag these would clear a name being typed and
    // reset the mode.
    if (!m_loaded) formLoad();
    QDialog::showEvent(event);
}

void frmKoumoku::formLoad()
{
    m_loaded = true;
    int32_t top = m_formTop, left = m_formLeft;
    if (m_formNm == QStringLiteral("frmMoney")) {
        if (QWidget* main = basLifeMain::MainForm()) {
            top = platform::ui::pixelsToTwipsY(main->y());
            left = platform::ui::pixelsToTwipsX(main->x());
        }
    } else {
        // Overrides whatever setBlock was given, so an opener other than the money sheet works on
        // block 2.
        m_block = 2;
    }
    // top and left are only the defaults passed to this call; without an ini file they go unused
    // and the window system places the dialog.
    if (!m_iniFile.isEmpty())
        common::basUniChgAnsi::SubLoadFormPos(this, section(), top, left, 0, 0, m_iniFile);
    SubKoumokuRead();
    txtKoumoku->clear();
    m_mode = 0;
    m_pickedFlg = 0;
    m_result = 0;
    for (QPushButton* b : {cmdInsart, cmdUpdate, cmdDelete}) b->setEnabled(true);
}

void frmKoumoku::SubKoumokuRead()
{
    lstKoumoku->clear();
    // With no database open the list simply stays empty.
    if (common::clsDBIO* d = db()) lstKoumoku->addItems(basMoney::FncKoumokuList(*d, m_block));
}

void frmKoumoku::cmdKirikae_Click()
{
    m_mode = m_mode == 0 ? 1 : 0;
    m_editPart->setVisible(m_mode == 1);
    cmdKirikae->setText(m_mode == 1 ? QStringLiteral("選択ﾓｰﾄﾞへ") : QStringLiteral("編集ﾓｰﾄﾞへ"));
    // The edit part has just appeared or gone, so the window is fitted to its new contents.
    adjustSize();
    txtKoumoku->clear();
    txtKoumoku->setFocus();
}

void frmKoumoku::lstKoumoku_Click(int row)
{
    if (row < 0) return;
    const QString name = lstKoumoku->item(row)->text();
    if (m_mode == 1) {
        m_pickedFlg = 1;
        txtKoumoku->setFocus();
        // Text set by the program does not emit textEdited, so typedButtons does not run and the
        // button states set below stand until the user works in the box.
        txtKoumoku->setText(name);
        // Kept apart from the box, whose text the user may now change: this is the old name that a
        // change or a deletion looks up.
        m_picked = name;
        const bool named = !name.isEmpty();
        cmdInsart->setEnabled(true);
        cmdUpdate->setEnabled(named);
        cmdDelete->setEnabled(named);
        return;
    }
    // Cleared before the signal because the opener answers through setProMoneyChk while the signal
    // is being handled. This needs a direct connection; a queued answer would come after the test
    // below.
    m_result = 0;
    emit LstClick(m_block, name);
    if (m_result == 1)
        box::FncMsgBox(
            QStringLiteral("この項目はすでに設定されています。\r\n同じ項目は設定できません。"),
            box::vbOKOnly, QString());
    // Has to be set before close(), which runs closeEvent at once and would otherwise replace the
    // opener's answer with 1. The dialog closes after a refused name too.
    m_closingAfterPick = true;
    close();
}

void frmKoumoku::resetButtons()
{
    cmdInsart->setEnabled(true);
    cmdDelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    txtKoumoku->clear();
    txtKoumoku->setFocus();
}

void frmKoumoku::cmdInsart_Click()
{
    common::clsDBIO* d = db();
    if (!d) return;
    const QString name = vb::Trim(txtKoumoku->text());
    // Only Done clears the box; after Exists or Failed the typed name stays so that it can be
    // corrected.
    switch (basMoney::FncKoumokuInsert(*d, m_block, name)) {
        case KoumokuResult::Nothing:
            return;
        case KoumokuResult::Exists:
            box::FncMsgBox(QStringLiteral("この項目はすでに登録されています。"), box::vbExclamation,
                           QStringLiteral("メッセージ"));
            return;
        case KoumokuResult::Failed:
            box::FncMsgBox(basMoney::kErrKoumokuInsert, box::vbOKOnly, QString());
            return;
        case KoumokuResult::Done:
            // The new name goes to the end of the list without reading the database again.
            lstKoumoku->addItem(name);
            resetButtons();
            return;
    }
}

void frmKoumoku::cmdUpdate_Click()
{
    common::clsDBIO* d = db();
    if (!d) return;
    const QString name = vb::Trim(txtKoumoku->text());
    if (name.isEmpty()) return;
    switch (basMoney::FncKoumokuUpdate(*d, m_block, m_picked, name)) {
        case KoumokuResult::Exists:
            box::FncMsgBox(QStringLiteral("この項目はすでに登録されています。"), box::vbExclamation,
                           QStringLiteral("メッセージ"));
            // Leaving here keeps m_picked and m_pickedFlg, so another new name can be tried for
            // the same item.
            return;
        case KoumokuResult::Failed:
            box::FncMsgBox(basMoney::kErrKoumokuUpdate, box::vbExclamation,
                           QStringLiteral("メッセージ"));
            return;
        case KoumokuResult::Done:
            // The list is read again in full, so the changed name appears where the database puts
            // it.
            SubKoumokuRead();
            break;
        case KoumokuResult::Nothing:
            break;
    }
    resetButtons();
    m_pickedFlg = 0;
}

void frmKoumoku::cmdDelete_Click()
{
    common::clsDBIO* d = db();
    // The flag is tested as well as the button, since formLoad enables all three buttons before
    // anything is picked.
    if (!d || m_pickedFlg != 1) return;
    if (box::FncMsgBox(QStringLiteral("選択されている項目を削除します。よろしいですか？"),
                       box::vbYesNo | box::vbQuestion,
                       QStringLiteral("項目の削除")) == box::vbYes) {
        if (basMoney::FncKoumokuDelete(*d, m_block, m_picked) == KoumokuResult::Done) {
            const auto found = lstKoumoku->findItems(m_picked, Qt::MatchExactly);
            // Deleting a list item also takes it out of the list widget. Only the first exact
            // match goes.
            if (!found.isEmpty()) delete found.first();
        } else {
            box::FncMsgBox(QStringLiteral("項目 DELETE ERROR"), box::vbOKOnly, QString());
        }
    }
    // Reached after a No as well: the pick is dropped either way and has to be made again.
    resetButtons();
    m_pickedFlg = 0;
}

void frmKoumoku::closeEvent(QCloseEvent* event)
{
    // Neither m_loaded nor m_unloaded is ever set back, so one object serves one showing: a second
    // close would save no place and send no ULoadForm.
    if (!m_unloaded) {
        m_unloaded = true;
        // Only a pick reports what its opener answered; any other close took no name.
        if (!m_closingAfterPick) m_result = 1;
        if (!m_iniFile.isEmpty()) common::basUniChgAnsi::SubSaveFormPos(this, section(), m_iniFile);
        emit ULoadForm(m_result);
    }
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
