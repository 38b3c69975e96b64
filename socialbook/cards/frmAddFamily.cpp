/*
 * Enters, changes and deletes the family members of one card in an application-modal dialog. The
 * list holds one member per item, with its number as item data; picking one runs SubSelect, which
 * has the stored rows read into otukiai().ContactFamilyRec and fills the boxes from there. SubAdd
 * and SubUpd go the other way: checkEntry, then SubCollectMember, then FncSaveFamilyRows.
 * m_editMode (0 new, 1 stored) and m_changed decide what SubSinki asks before it clears the boxes,
 * and closeEvent uses the same question. These methods return nothing, so a refusal travels
 * through the shared SaveErrFlg.
 */
#include "socialbook/cards/frmAddFamily.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basFixed.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmSyurui.h"
#include "common/db/clsDBIO.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/BevelToolButton.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"
#include "socialbook/cards/OtukiaiCardRules.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"

namespace socialbook {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::vb::Trim;

namespace {

const QString kSection = QStringLiteral("Kankei");

QWidget* cardControl(const QString& name)
{
    QWidget* form = cc::cardForms().CardForm;
    return form ? form->findChild<QWidget*>(name) : nullptr;
}

QString cardText(const QString& name)
{
    if (auto* e = qobject_cast<QLineEdit*>(cardControl(name))) return e->text();
    return QString();
}

// Keys of a date box: Tab stays in the box, as on the card; every other key goes to the box,
// which reads what it is given through the suite's number reader (full-width figures, a paste)
// and tells what is no number naming itself.
class DateKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true swallows the key, so Tab and Shift+Tab do not move the focus out of a
        // date box; for other keys false lets the press go on to the box.
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
};

// A date box's figure with its leading zeros gone ("05" is 5, "0" nothing), as the card shows
// it once left; a text that is no number stays as it is, for the family to correct.
void tidyDateBox(QLineEdit* box)
{
    const platform::text::NumberReading r =
        platform::text::readNumber(box->text(), platform::text::NumberKind::Whole);
    if (r.status == platform::text::NumberReading::NotANumber) return;
    const qint64 v = r.status == platform::text::NumberReading::Number ? qint64(r.value) : 0;
    const QString shown = v == 0 ? QString() : QString::number(v);
    // The text is set only when it differs, since textChanged leads to setChanged: leaving a box
    // that holds "5" reports nothing, while "05" turned into "5" does.
    if (box->text() != shown) box->setText(shown);
}

}  // namespace

frmAddFamily::frmAddFamily(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddFamily"));
    setWindowTitle(QStringLiteral("家族の登録"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(back);
    setAutoFillBackground(true);
    // Shown modeless, it holds the program as a modal window does: the card window that opens
    // it owns it, stays enabled for it, and would take clicks otherwise.
    setWindowModality(Qt::ApplicationModal);
    buildWindow();
    // A fixed border: the dialog keeps the size its entry and list need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: the program waits for the dialog; the lists of the open book.
    ms::SubSetModalFlg(1);
    common::basUniChgAnsi::SubLoadFormPos(this, kSection, 1335, 1410, height() * 15, width() * 15,
                                          cc::basOrb::FncIniPath(1));
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    // The boxes' change signals are already connected by buildWindow, so filling them by code
    // reaches setChanged just as typing does; m_filling is up for as long as that lasts.
    m_filling = true;
    for (int k = 0; k < 3; ++k) {
        cc::basOrb::SubSetGengoCombo(cboReki[size_t(k)]);
        cc::basOrb::SubSetKubunCombo(db, 5, cboGyouji[size_t(k)], 1, 0);
        m_eraBefore[size_t(k)] = QStringLiteral("西暦");
    }
    cc::basOrb::SubSetKubunCombo(db, 6, cboZokugara, 1, 0);
    m_filling = false;
    lblMainPersonNm->setText(Trim(cardText(QStringLiteral("AddTxt_0"))));
    const cc::CardState& card = cc::cardState();
    // Family rows are stored under a card number, so a card not stored yet works with the code
    // FncNextCardCode gives; SubAdd replaces it with the inserted card's own number.
    m_cardNo = card.StoredFlg == 1 ? card.RecSeqCd : OtukiaiCards::FncNextCardCode(101);
    for (const auto& [kzk, name] : OtukiaiFamily::FncFamilyList(m_cardNo)) {
        auto* item = new QListWidgetItem(name, LIST);
        item->setData(Qt::UserRole, kzk);
    }
    m_editMode = 0;
    m_changed = false;
    if (LIST->count() == 0) {
        // The card's own person, stored only by 追加 or a Yes when closing.
        txtPersonNm->setText(cardText(QStringLiteral("AddTxt_0")));
        cboZokugara->setEditText(QStringLiteral("本人"));
        // Only a card with a year in its first date offers a birthday. The era goes in before the
        // year box's length is set from it, 4 figures for era index 0 and 2 for the others, and
        // the length before the year's text.
        if (!Trim(cardText(QStringLiteral("txtNen_0"))).isEmpty()) {
            cboGyouji[0]->setEditText(QStringLiteral("誕生日"));
            if (auto* era = qobject_cast<QComboBox*>(cardControl(QStringLiteral("cboReki_0"))))
                cboReki[0]->setCurrentIndex(era->currentIndex());
            m_eraBefore[0] = cboReki[0]->currentText();
            common::numberbox::SubNumberBoxLength(txtNen[0],
                                                  cboReki[0]->currentIndex() == 0 ? 4 : 2);
            txtNen[0]->setText(cardText(QStringLiteral("txtNen_0")));
            txtTuki[0]->setText(cardText(QStringLiteral("txtTuki_0")));
            txtHi[0]->setText(cardText(QStringLiteral("txtHi_0")));
        }
        // m_changed goes up by hand, so that SubSinki asks about this offered member even when
        // nobody has typed anything.
        m_changed = true;
        setButtons(false);
    } else {
        LIST->setCurrentRow(0);
        SubSelect(0);
    }
    common::basApi::SubLimitText(txtPersonNm, 20);
    common::basApi::SubLimitText(cboZokugara, 20);
    for (QComboBox* c : cboGyouji) common::basApi::SubLimitText(c, 20);
    cc::cardForms().Dialogs.Add(this);
}

frmAddFamily::~frmAddFamily()
{
    // A dialog destroyed without an accepted close has not gone through unload(), so the same
    // release is done here; otherwise the modal flag would stay at 1.
    if (m_unloaded) return;
    m_unloaded = true;
    ms::SubSetModalFlg(0);
    cc::cardForms().Dialogs.Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
}

void frmAddFamily::buildWindow()
{
    auto* root = new QHBoxLayout(this);
    auto* entry = new QGroupBox(this);
    auto* g = new QGridLayout(entry);
    txtPersonNm = new QLineEdit(entry);
    txtPersonNm->setObjectName(QStringLiteral("txtPersonNm"));
    cboZokugara = new QComboBox(entry);
    cboZokugara->setObjectName(QStringLiteral("cboZokugara"));
    cboZokugara->setEditable(true);
    cboZokugara->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget(new QLabel(QStringLiteral("名前"), entry), 0, 0);
    g->addWidget(txtPersonNm, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("続柄"), entry), 1, 0);
    g->addWidget(cboZokugara, 1, 1, 1, 2);
    connect(txtPersonNm, &QLineEdit::textChanged, this, &frmAddFamily::setChanged);
    connect(cboZokugara, &QComboBox::editTextChanged, this, &frmAddFamily::setChanged);
    // 99 marks the relation box as the one asking; the event rows pass their index, 0 to 2.
    // onChoice tells the two apart by this number.
    connect(cboZokugara, &QComboBox::activated, this, [this] { onChoice(cboZokugara, 99); });
    txtPersonNm->installEventFilter(this);
    cboZokugara->installEventFilter(this);
    auto* keys = new DateKeys(this);
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k);
        auto* ev = new QComboBox(entry);
        ev->setObjectName(QStringLiteral("cboGyouji_") + n);
        ev->setEditable(true);
        ev->setInsertPolicy(QComboBox::NoInsert);
        cboGyouji[size_t(k)] = ev;
        connect(ev, &QComboBox::editTextChanged, this, &frmAddFamily::setChanged);
        connect(ev, &QComboBox::activated, this, [this, ev, k] { onChoice(ev, k); });
        ev->installEventFilter(this);
        auto* era = new QComboBox(entry);
        era->setObjectName(QStringLiteral("cboReki_") + n);
        cboReki[size_t(k)] = era;
        // activated comes only from a person's choice, not from setCurrentIndex, so code that sets
        // an era itself also has to bring m_eraBefore up to date.
        connect(era, &QComboBox::activated, this, [this, k] { onEraChosen(k); });
        auto* date = new QFrame(entry);
        date->setObjectName(QStringLiteral("picDate_") + n);
        date->setFrameShape(QFrame::StyledPanel);
        QPalette white = date->palette();
        white.setColor(QPalette::Window, Qt::white);
        date->setPalette(white);
        date->setAutoFillBackground(true);
        auto* h = new QHBoxLayout(date);
        h->setContentsMargins(2, 0, 2, 0);
        // Adds one date box and its unit label to the row's layout, so the order of the calls
        // below is the order on screen. The unit also ends the name given to the box: for k = 1
        // and 月 that is 項目2の月.
        auto make = [&](const QString& base, const QString& unit, int chars) {
            auto* e = new QLineEdit(date);
            e->setObjectName(base + n);
            e->setFrame(false);
            e->setAlignment(Qt::AlignRight);
            e->setMaxLength(chars);
            // The date reads through the suite's number reader, as the card's dates do: a box
            // that holds what is no number tells it at once and keeps it for correcting.
            common::numberbox::SubNumberBox(e, QStringLiteral("項目%1の").arg(k + 1) + unit,
                                            common::numberbox::NumberKind::Whole);
            common::numberbox::SubNumberBoxNoMinus(e);
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
            e->installEventFilter(keys);
            e->installEventFilter(this);
            connect(e, &QLineEdit::textChanged, this, &frmAddFamily::setChanged);
            h->addWidget(e);
            h->addWidget(new QLabel(unit, date));
            return e;
        };
        txtNen[size_t(k)] = make(QStringLiteral("txtNen_"), QStringLiteral("年"), 4);
        txtTuki[size_t(k)] = make(QStringLiteral("txtTuki_"), QStringLiteral("月"), 2);
        txtHi[size_t(k)] = make(QStringLiteral("txtHi_"), QStringLiteral("日"), 2);
        g->addWidget(new QLabel(QStringLiteral("項目") + QString::number(k + 1), entry), 2 + k * 2,
                     0);
        g->addWidget(ev, 2 + k * 2, 1, 1, 2);
        g->addWidget(era, 3 + k * 2, 1);
        g->addWidget(date, 3 + k * 2, 2);
    }
    auto* notices = new QGroupBox(QStringLiteral("「お知らせ」で表示するものをチェック"), entry);
    auto* nl = new QGridLayout(notices);
    const char* captions[] = {" 誕生日", " 入学・卒業", " 記念日", " 法要・年忌"};
    for (int i = 0; i < 4; ++i) {
        chk[size_t(i)] = new QCheckBox(QString::fromUtf8(captions[i]), notices);
        chk[size_t(i)]->setObjectName(QStringLiteral("chk_") + QString::number(i));
        // clicked is sent for a person's click but not for setChecked, so clearEntry and SubSelect
        // can set the boxes without reporting a change, and the Shift key's path in eventFilter
        // has to call setChanged itself.
        connect(chk[size_t(i)], &QCheckBox::clicked, this, &frmAddFamily::setChanged);
        chk[size_t(i)]->installEventFilter(this);
        nl->addWidget(chk[size_t(i)], i / 2, i % 2);
    }
    g->addWidget(notices, 8, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    const std::pair<QPushButton**, const char*> defs[] = {
        {&cmdSinki, "新規"}, {&cmdAdd, "追加"}, {&cmdUpd, "置換"}, {&cmdDel, "削除"}};
    const char* names[] = {"cmdSinki", "cmdAdd", "cmdUpd", "cmdDel"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(defs[i].second), entry);
        b->setObjectName(QString::fromLatin1(names[i]));
        // A QDialog presses an auto-default button on Enter; with this off, Enter in a box does
        // not store or delete anything.
        b->setAutoDefault(false);
        *defs[i].first = b;
        buttons->addWidget(b);
    }
    g->addLayout(buttons, 9, 0, 1, 3);
    root->addWidget(entry, 1);
    connect(cmdSinki, &QPushButton::clicked, this, &frmAddFamily::SubSinki);
    connect(cmdAdd, &QPushButton::clicked, this, &frmAddFamily::SubAdd);
    connect(cmdUpd, &QPushButton::clicked, this, &frmAddFamily::SubUpd);
    connect(cmdDel, &QPushButton::clicked, this, &frmAddFamily::SubDel);

    auto* side = new QVBoxLayout;
    auto* topics = new common::ui::BevelToolButton(this);
    topics->setObjectName(QStringLiteral("imgToolIcon_0"));
    topics->setText(QStringLiteral("　rorovのお知らせ"));
    topics->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(topics, &QToolButton::clicked, this, [this] {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmAddTopics"), this);
        if (!w) return;
        w->setWindowFlag(Qt::Window);
        // Days counted from 30 December 1899, as OLE dates count them: 1 January 1900 is 2.
        w->setProperty("SyokiDate", qlonglong(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
        w->show();
    });
    side->addWidget(topics);
    auto* hint = new QLabel(
        QStringLiteral("項目（誕生日等）を選び年月日を入力し,「お知らせ」で表示したい項目を"
                       "下の枠内でﾁｪｯｸします。すると、rorov又はｶﾚﾝﾀﾞｰにあるお知らせﾎﾞﾀﾝで行事に"
                       "関する情報を見ることができます。項目をｷｰﾎﾞｰﾄﾞ入力したときは全て記念日と"
                       "判断します。"),
        this);
    hint->setObjectName(QStringLiteral("lbl_6"));
    hint->setWordWrap(true);
    hint->setMaximumWidth(220);
    side->addWidget(hint);
    lblMainPersonNm = new QLabel(this);
    lblMainPersonNm->setObjectName(QStringLiteral("lblMainPersonNm"));
    side->addWidget(lblMainPersonNm);
    LIST = new QListWidget(this);
    LIST->setObjectName(QStringLiteral("LIST"));
    LIST->setMaximumWidth(220);
    // itemClicked does not come when code sets the current row. That is why the constructor calls
    // SubSelect itself, and why SubSinki can drop the row without anything being read.
    connect(LIST, &QListWidget::itemClicked, this, [this] { SubSelect(LIST->currentRow()); });
    side->addWidget(LIST, 1);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &frmAddFamily::close);
    side->addWidget(cmdClose);
    root->addLayout(side);
    setButtons(false);
}

void frmAddFamily::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    holdProgram();
}

// After unload() the dialog must not hold the program again: an activation arriving while it
// closes would disable the windows just freed, hence the m_unloaded test.
void frmAddFamily::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A window opened over the dialog (the notices window) enables the whole program again when
    // it closes; the dialog holds the program once more each time it becomes the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_unloaded) holdProgram();
}

void frmAddFamily::holdProgram()
{
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
    // The windows the dialog owns (the notices window, the choice-list editor) stay usable.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == this || !top->isVisible()) continue;
        // Walks up the parents, so a window opened from one of the dialog's windows counts as its
        // own too: a window parented to the dialog matches at the first step, one parented to that
        // window at the second.
        for (const QWidget* up = top->parentWidget(); up; up = up->parentWidget())
            if (up == this) {
                top->setEnabled(true);
                break;
            }
    }
}

void frmAddFamily::setButtons(bool stored)
{
    // stored means the boxes show a member picked from the list: it can be replaced or deleted but
    // not added a second time. For a new member only 追加 is open of these three.
    cmdAdd->setEnabled(!stored);
    cmdUpd->setEnabled(stored);
    cmdDel->setEnabled(stored);
}

void frmAddFamily::clearEntry()
{
    // Empties the boxes only; the list's row, the buttons, m_editMode and m_changed are left to
    // the caller. The year boxes go back to 4 figures together with era index 0.
    m_filling = true;
    txtPersonNm->clear();
    for (int k = 0; k < 3; ++k) {
        cboReki[size_t(k)]->setCurrentIndex(0);
        m_eraBefore[size_t(k)] = QStringLiteral("西暦");
        txtNen[size_t(k)]->clear();
        common::numberbox::SubNumberBoxLength(txtNen[size_t(k)], 4);
        txtTuki[size_t(k)]->clear();
        txtHi[size_t(k)]->clear();
        cboGyouji[size_t(k)]->setCurrentIndex(0);
        // Index 0 puts the first choice's text into an editable box, so the text is emptied after
        // it, not before.
        cboGyouji[size_t(k)]->setEditText(QString());
    }
    cboZokugara->setCurrentIndex(0);
    cboZokugara->setEditText(QString());
    for (QCheckBox* c : chk) c->setChecked(false);
    m_filling = false;
}

void frmAddFamily::SubSelect(int row)
{
    clearEntry();
    basMDBAddress::SubFamilyClear();
    QListWidgetItem* item = LIST->item(row);
    if (!item || Trim(item->text()).isEmpty()) return;
    const int32_t kzk = item->data(Qt::UserRole).toInt();
    m_filling = true;
    if (basMDBAddress::FncFamilyMemberRead(m_cardNo, kzk)) {
        const ContactFamilyRecord& r = otukiai().ContactFamilyRec;
        // Line k shows Events[k + 1], so the three lines are records 1 to 3. Record 4 has no line;
        // only its flag is read below.
        for (int k = 0; k < 3; ++k) {
            const ContactEventRecord& e = r.Events[size_t(k + 1)];
            // The date boxes of a card show a stored date; the card's change state stays.
            const int16_t chg = cc::cardState().ChgFlg;
            cc::basOrb::SubSetDateBox(e.GyoujiRekiFlg, e.GyoujiNen, e.GyoujiTuki, e.GyoujiHi,
                                      cboReki[size_t(k)], txtNen[size_t(k)], txtTuki[size_t(k)],
                                      txtHi[size_t(k)]);
            cc::cardState().ChgFlg = chg;
            m_eraBefore[size_t(k)] = cboReki[size_t(k)]->currentText();
            const QString flag = e.HyoujiFlg.trimmed();
            // The flags only tick boxes, which clearEntry has emptied, so the three lines add up.
            // Flag 1 ticks box 0, and box 1 as well when record 4 has flag 2; flags 4 and 5 share
            // box 3.
            if (flag == QStringLiteral("1")) {
                chk[0]->setChecked(true);
                if (r.Events[4].HyoujiFlg.trimmed() == QStringLiteral("2"))
                    chk[1]->setChecked(true);
            } else if (flag == QStringLiteral("2")) {
                chk[1]->setChecked(true);
            } else if (flag == QStringLiteral("3")) {
                chk[2]->setChecked(true);
            } else if (flag == QStringLiteral("4") || flag == QStringLiteral("5")) {
                chk[3]->setChecked(true);
            }
            cboGyouji[size_t(k)]->setEditText(e.GyoujiNm);
        }
        cboZokugara->setEditText(r.Zokugara);
        txtPersonNm->setText(r.PersonNm);
        setButtons(true);
    }
    m_filling = false;
    m_editMode = 1;
    m_changed = false;
    // The constructor calls this before the dialog is shown; the focus is moved only once it is
    // visible.
    if (isVisible()) txtPersonNm->setFocus();
}

std::array<OtukiaiFamily::EventRow, 3> frmAddFamily::rows() const
{
    std::array<OtukiaiFamily::EventRow, 3> out;
    for (size_t k = 0; k < 3; ++k)
        out[k] = {cboGyouji[k]->currentText(), cboReki[k]->currentText(), txtNen[k]->text(),
                  txtTuki[k]->text(), txtHi[k]->text()};
    return out;
}

std::array<bool, 4> frmAddFamily::checks() const
{
    return {chk[0]->isChecked(), chk[1]->isChecked(), chk[2]->isChecked(), chk[3]->isChecked()};
}

bool frmAddFamily::checkEntry()
{
    // Stops at the first test that fails and raises SaveErrFlg each time, because SubSinki and
    // closeEvent read the outcome from the flag and not from a return value.
    auto& s = otukiai();
    if (Trim(txtPersonNm->text()).isEmpty()) {
        ms::FncMsgBox(msg::kFamilyNameMissing, ms::vbOKOnly);
        txtPersonNm->setFocus();
        s.SaveErrFlg = 1;
        return false;
    }
    s.SaveErrFlg = 0;
    const QString twice = OtukiaiFamily::FncDuplicateEvents(rows());
    if (!twice.isEmpty()) {
        ms::FncMsgBox(twice, ms::vbOKOnly);
        s.SaveErrFlg = 1;
        return false;
    }
    // A date box the family has not corrected is told naming it, never stored as 0 or as the
    // figures before what is no number.
    if (!common::numberbox::FncCheckNumberBoxes(this)) {
        s.SaveErrFlg = 1;
        return false;
    }
    // An event's date the calendar does not have (month 13, 31 April) is told naming the event's
    // line, never stored as another date.
    for (size_t k = 0; k < 3; ++k) {
        if (!cc::basOrb::FncCardDateCheck(cboReki[k]->currentIndex(), txtNen[k], txtTuki[k],
                                          txtHi[k],
                                          QStringLiteral("項目") + QString::number(k + 1))) {
            s.SaveErrFlg = 1;
            return false;
        }
    }
    return true;
}

void frmAddFamily::SubAdd()
{
    if (!checkEntry()) return;
    auto& s = otukiai();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    if (!db) return;
    // Decided once, up front: an empty list on a card with StoredFlg 0. It chooses both whether
    // the card is inserted in the transaction and whether the card's state is brought up to date
    // after it.
    const bool firstOfNewCard = LIST->count() == 0 && cc::cardState().StoredFlg == 0;
    // A new member goes in with number 0. What kzk holds after the save is kept as the list item's
    // data, by which SubSelect, SubUpd and SubDel find the member.
    OtukiaiFamily::SubCollectMember(m_cardNo, 0, txtPersonNm->text(), cboZokugara->currentText(),
                                    rows(), checks());
    int32_t kzk = 0;
    bool ok = false;
    bool told = false;
    {
        // The first member of a card not stored yet is stored with the card: both or neither.
        common::TransactionGuard tx(*db);
        // The steps chain on ok: without a started transaction no family rows are saved, and a
        // failed save or insert leads to the rollback. The inner block ends the transaction before
        // the message below.
        ok = tx.ok() && basMDBAddress::FncSaveFamilyRows(m_cardNo, kzk);
        if (ok && firstOfNewCard) {
            ok = cc::basCard::SubCardInsert();
            // told keeps the general message below from appearing when it is the card's insert
            // that failed.
            told = !ok;
        }
        if (ok)
            ok = tx.commit();
        else
            tx.rollback();
    }
    if (!ok) {
        if (!told) ms::FncMsgBox(msg::kFamilySaveFailed, ms::vbExclamation);
        s.SaveErrFlg = 1;
        return;
    }
    if (firstOfNewCard) {
        // The number comes first, as followCardInList looks for the card's row by m_cardNo. The
        // insert has stored the card as well, so its change flag goes down.
        m_cardNo = cc::cardState().RecSeqCd;
        followCardInList();
        cc::cardState().StoredFlg = 1;
        cc::cardState().ChgFlg = 0;
        cc::basOrb::SubToolIconState();
    }
    auto* item = new QListWidgetItem(Trim(txtPersonNm->text()), LIST);
    item->setData(Qt::UserRole, kzk);
    clearEntry();
    m_editMode = 0;
    m_changed = false;
    txtPersonNm->setFocus();
}

void frmAddFamily::followCardInList()
{
    auto& s = otukiai();
    cc::CardState& card = cc::cardState();
    // The key made from the card's text decides which tab the card belongs to. Where the present
    // tab holds it, one row is added; otherwise the list is switched to the card's own tab.
    const QString key = OtukiaiCardRules::FncYomiKey(cardText(QStringLiteral("AddTxt_1")));
    cc::CardListWindow* list = cc::listWindow();
    const auto selectRow = [&](int16_t row) {
        card.ListRow = row;
        if (list) list->ListSelNotify(1, 1, row + 1);
    };
    if (s.ListTab == 0 || s.ListTab == 99 || OtukiaiCardRules::FncTabHolds(s.ListTab, key)) {
        cc::basList::SubAddListRow();
        selectRow(card.ListLastRow);
        return;
    }
    s.ListTab = OtukiaiCardRules::FncCardTab(key);
    auto& filter = cc::cards().ListState;
    if (!filter.empty()) filter[0] = 1;
    // The tab and its filter are set before the list is notified, and the card's row is searched
    // for only afterwards. ListLastRow is the last row itself, so the loop includes it; with no
    // match the selection stays.
    cc::cards().ListNotifier->Notify(1);
    for (int16_t r = 0; r <= card.ListLastRow; ++r)
        if (cc::basList::FncGetRowRecSeqCd(r) == m_cardNo) selectRow(r);
}

void frmAddFamily::SubUpd()
{
    if (!checkEntry()) return;
    // Replacing works on the list's current item; with none, or a blank one, nothing is stored.
    // The member keeps its number, and the card itself is not inserted here as SubAdd may do.
    QListWidgetItem* item = LIST->currentItem();
    if (!item || Trim(item->text()).isEmpty()) return;
    int32_t kzk = item->data(Qt::UserRole).toInt();
    OtukiaiFamily::SubCollectMember(m_cardNo, kzk, txtPersonNm->text(), cboZokugara->currentText(),
                                    rows(), checks());
    if (!basMDBAddress::FncSaveFamilyRows(m_cardNo, kzk)) {
        ms::FncMsgBox(msg::kFamilySaveFailed, ms::vbExclamation);
        otukiai().SaveErrFlg = 1;
        return;
    }
    item->setText(Trim(txtPersonNm->text()));
    m_editMode = 1;
    m_changed = false;
    txtPersonNm->setFocus();
}

void frmAddFamily::SubDel()
{
    QListWidgetItem* item = LIST->currentItem();
    if (!item || Trim(item->text()).isEmpty()) return;
    if (!OtukiaiFamily::FncFamilyMemberDelete(m_cardNo, item->data(Qt::UserRole).toInt())) {
        ms::FncMsgBox(msg::kFamilyDeleteFailed, ms::vbExclamation);
        return;
    }
    // takeItem hands the item over to the caller, who has to delete it.
    delete LIST->takeItem(LIST->row(item));
    clearEntry();
    setButtons(false);
    m_editMode = 0;
    m_changed = false;
    txtPersonNm->setFocus();
}

void frmAddFamily::SubSinki()
{
    auto& s = otukiai();
    // Yes stores by mode, 0 through SubAdd and otherwise through SubUpd; No drops the entry and
    // goes on to the clearing. Cancel, or a store that leaves SaveErrFlg at 1, keeps the boxes as
    // they are, and closeEvent then stays open.
    if (m_changed) {
        const bool add = m_editMode == 0;
        const int16_t answer = ms::FncMsgBox(
            add ? QStringLiteral("保存しますか？") : QStringLiteral("変更を上書きしますか？"),
            ms::vbYesNoCancel, msg::kMessageTitle);
        s.SaveErrFlg = 0;
        if (answer == ms::vbCancel) {
            s.SaveErrFlg = 1;
            return;
        }
        if (answer == ms::vbYes) {
            if (add)
                SubAdd();
            else
                SubUpd();
            if (s.SaveErrFlg == 1) return;
        }
    } else if (s.SaveErrFlg == 1) {
        return;
    }
    clearEntry();
    LIST->clearSelection();
    LIST->setCurrentRow(-1);
    setButtons(false);
    m_editMode = 0;
    m_changed = false;
    txtPersonNm->setFocus();
}

void frmAddFamily::onEraChosen(int row)
{
    QComboBox* era = cboReki[size_t(row)];
    // The box already shows the new era, so SubRekiChange is given the old one from m_eraBefore.
    // The card's change flag is put back after the call, since the family's date is not the
    // card's.
    const int16_t chg = cc::cardState().ChgFlg;
    cc::basOrb::SubRekiChange(txtNen[size_t(row)], txtTuki[size_t(row)], txtHi[size_t(row)], era,
                              m_eraBefore[size_t(row)]);
    cc::cardState().ChgFlg = chg;
    common::numberbox::SubNumberBoxLength(txtNen[size_t(row)], era->currentIndex() == 0 ? 4 : 2);
    m_eraBefore[size_t(row)] = Trim(era->currentText());
    setChanged();
}

void frmAddFamily::onChoice(QComboBox* box, int opener)
{
    setChanged();
    // The event texts the choice-list editor's refill would wipe: each row's last chosen text,
    // taken at every choice; the row being edited keeps the text it had before.
    const bool edit = box->currentText() == QStringLiteral("<<編集>>");
    // Picking <<編集>> in row 1 notes the texts of rows 0 and 2 and leaves m_remembered[1] as it
    // was, since box 1 now holds the <<編集>> entry itself. A choice in the relation box notes
    // nothing.
    if (opener != 99)
        for (int k = 0; k < 3; ++k)
            if (!edit || k != opener) m_remembered[size_t(k)] = cboGyouji[size_t(k)]->currentText();
    if (!edit) return;
    auto* dialog =
        common::WindowRegistry::CreateAs<cc::frmSyurui>(QStringLiteral("frmSyurui"), this);
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (opener == 99) {
        dialog->SubDispWindow(basMDBIoOrb::FncGetDBIO(101), 6, 0, QStringLiteral("家族登録：続柄"),
                              cboZokugara, nullptr, nullptr);
        cboZokugara->setCurrentIndex(-1);
    } else {
        const size_t k = size_t(opener);
        // The row being edited comes first and the other two follow in a circle: for k = 1 the
        // boxes are 1, 2, 0.
        dialog->SubDispWindow(basMDBIoOrb::FncGetDBIO(101), 5, 0, QStringLiteral("家族登録：項目"),
                              cboGyouji[k], cboGyouji[(k + 1) % 3], cboGyouji[(k + 2) % 3]);
        dialog->SubSetUseless(2, {QStringLiteral("誕生日"), QStringLiteral("法事")});
    }
    connect(dialog, &cc::frmSyurui::ULoadForm, this,
            [this, opener](uint8_t, uint8_t, const QString& first) {
                // The chosen name goes to the box that opened the editor. For opener 99 that is
                // the relation box, and as no row has index 99 the loop gives the three event rows
                // their noted texts back.
                const QString name = Trim(first);
                // No name chosen: every row, the edited one too, gets its text back.
                const int edited = name.isEmpty() ? -1 : opener;
                if (edited == 99)
                    cboZokugara->setEditText(name);
                else if (edited >= 0)
                    cboGyouji[size_t(edited)]->setEditText(name);
                for (int k = 0; k < 3; ++k)
                    if (k != edited && !m_remembered[size_t(k)].isEmpty() &&
                        m_remembered[size_t(k)] != QStringLiteral("<<編集>>"))
                        cboGyouji[size_t(k)]->setEditText(m_remembered[size_t(k)]);
            });
    dialog->show();
}

bool frmAddFamily::isDateBox(const QObject* watched) const
{
    for (int k = 0; k < 3; ++k)
        if (watched == txtNen[size_t(k)] || watched == txtTuki[size_t(k)] ||
            watched == txtHi[size_t(k)])
            return true;
    return false;
}

bool frmAddFamily::eventFilter(QObject* watched, QEvent* event)
{
    // Works on release, when the typed figure is already in the box; at the press the text would
    // be one short. The digit test keeps an arrow key released in a full box from moving the
    // focus.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        for (int k = 0; k < 3; ++k) {
            const int era = cboReki[size_t(k)]->currentIndex();
            if (watched == txtNen[size_t(k)]) {
                // A year beyond its era (昭和 70) stays whole, typed too, for storing to refuse
                // naming the event's line: its first digit would be another year.
                if (digit && txtNen[size_t(k)]->text().size() >=
                                 common::numberbox::FncNumberBoxLength(txtNen[size_t(k)]))
                    txtTuki[size_t(k)]->setFocus();
            } else if (!digit) {
                // A month or a day above what can be is cut back to its first digit as it is
                // typed; put in at once (a paste, a commit) it is left whole for storing to
                // refuse naming the date: its first digit would be another date.
                continue;
            } else if (watched == txtTuki[size_t(k)]) {
                // The cut comes before the length test: 12 stays two figures and moves on to the
                // day, while 13 cut back to 1 keeps the focus in the month.
                cc::basOrb::SubChkMonthInput(txtTuki[size_t(k)]);
                if (digit && txtTuki[size_t(k)]->text().size() >= 2) txtHi[size_t(k)]->setFocus();
            } else if (watched == txtHi[size_t(k)]) {
                // The day is checked with its era, year and month, as the number of days in a
                // month depends on them.
                cc::basOrb::SubChkDayInput(era, txtNen[size_t(k)]->text(),
                                           txtTuki[size_t(k)]->text(), txtHi[size_t(k)]);
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Shift on a focused notice box turns it over, as a click does.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            for (QCheckBox* box : chk)
                if (watched == box) {
                    box->setChecked(!box->isChecked());
                    setChanged();
                }
    } else if (event->type() == QEvent::FocusIn) {
        // Names are typed in Japanese, dates in digits.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && isDateBox(watched))
            common::basApi::SubImeMode(w, 0);
        else if (w && (watched == txtPersonNm || watched == cboZokugara ||
                       std::find(cboGyouji.begin(), cboGyouji.end(), watched) != cboGyouji.end()))
            common::basApi::SubImeMode(w, 1);
    } else if (event->type() == QEvent::FocusOut) {
        // The figures are tidied on leaving and not while typing, or a 0 typed first for 05 would
        // vanish before the 5.
        if (isDateBox(watched)) {
            tidyDateBox(static_cast<QLineEdit*>(watched));
        } else if (watched == cboZokugara && cboZokugara->lineEdit()) {
            cboZokugara->lineEdit()->setCursorPosition(0);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddFamily::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        QDialog::closeEvent(event);
        return;
    }
    // Saved before the question, so the position is kept even if the close is then refused.
    common::basUniChgAnsi::SubSaveFormPos(this, kSection, cc::basOrb::FncIniPath(1));
    auto& s = otukiai();
    // Lowered first, so that 1 after SubSinki means this closing was refused, not that an earlier
    // store failed. On refusal it goes back to 0, or a later SubSinki with nothing changed would
    // return without clearing.
    s.SaveErrFlg = 0;
    SubSinki();
    if (s.SaveErrFlg == 1) {
        s.SaveErrFlg = 0;
        event->ignore();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

void frmAddFamily::unload()
{
    if (m_unloaded) return;
    // Raised before the windows are enabled: should that activate the dialog, changeEvent sees the
    // flag and does not take the hold again.
    m_unloaded = true;
    ms::SubSetModalFlg(0);
    cc::cardForms().Dialogs.Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
}

}  // namespace socialbook
