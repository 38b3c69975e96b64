/*
 * Lets the user choose the card and the way to pay for one purchase, and edit the resulting
 * payment plan. The first show loads the purchase, its card and its plan; after that each payment
 * method has a handler that prepares its data, lays out the shared grid and fills it. m_plan[0]
 * holds the instalments and m_plan[1] the bonus payment, and BonusFlag tells which of them the
 * grid shows and edits. Plans keep nominal dates, while the grid shows bank business days. Nothing
 * is reported until OK, which emits the chosen card and then the plan or the revolving choice.
 */
#include "homeledger/credit/frmBunkatu.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <limits>

#include "common/text/KeyAsciiFilter.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/CreditPlan.h"
#include "homeledger/credit/frmCreditRevoList.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using platform::flexgrid::FlexGrid;

// Takes a yyyymmdd number apart and pads each part with zeros: 20240705 gives 2024/07/05.
QString slashDate(int32_t ymd)
{
    return QStringLiteral("%1/%2/%3")
        .arg(ymd / 10000, 4, 10, QLatin1Char('0'))
        .arg(ymd / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(ymd % 100, 2, 10, QLatin1Char('0'));
}

// Focus loss of a plan box runs the box check, as leaving the box does for a person.
class FocusOut : public QObject
{
public:
    FocusOut(QObject* parent, std::function<void()> act) : QObject(parent), m_act(std::move(act)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The action runs in addition to the normal handling: the event is passed on, so the box
        // still loses its focus as usual.
        if (event->type() == QEvent::FocusOut) m_act();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_act;
};
}  // namespace

frmBunkatu::frmBunkatu(QWidget* parent) : BunkatuWindow(parent)
{
    setObjectName(QStringLiteral("frmBunkatu"));
    setWindowTitle(QStringLiteral("クレジットカード支払いの設定"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QDialog, QGroupBox, QRadioButton { background: #E6FDB5; }"));
    buildControls();
}

// Builds the controls and connects them, but reads no data; load fills them at the first show. The
// signals used for the card box and the options, activated and clicked, come from the user only,
// so setting a value from the program does not run a handler by itself.
void frmBunkatu::buildControls()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("クレジット名"), this), 0, 0);
    cboCredit = new QComboBox(this);
    cboCredit->setObjectName(QStringLiteral("cboCredit"));
    head->addWidget(cboCredit, 0, 1);
    auto* lbl1 = new QLabel(QStringLiteral("引落口座名"), this);
    // SubEnableInput finds this label by its object name, as no member keeps it.
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    head->addWidget(lbl1, 1, 0);
    lblKouzaNm = new QLabel(this);
    lblKouzaNm->setObjectName(QStringLiteral("lblKouzaNm"));
    lblKouzaNm->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray"));
    head->addWidget(lblKouzaNm, 1, 1);
    top->addLayout(head);
    auto* frame1 = new QGroupBox(QStringLiteral("支払い方法"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* methods = new QHBoxLayout(frame1);
    // The three methods share the parent frame1, which makes them exclude one another. The two
    // seasons have fraBonus as parent and form a group of their own, so choosing a season leaves
    // the method checked.
    optBunkatu = new QRadioButton(QStringLiteral("一括払い、分割払い"), frame1);
    optBunkatu->setObjectName(QStringLiteral("optBunkatu"));
    optBonusAll = new QRadioButton(QStringLiteral("ボーナス一括払い"), frame1);
    optBonusAll->setObjectName(QStringLiteral("optBonusAll"));
    optRevo = new QRadioButton(QStringLiteral("リボ払い"), frame1);
    optRevo->setObjectName(QStringLiteral("optRevo"));
    for (QRadioButton* o : {optBunkatu, optBonusAll, optRevo}) methods->addWidget(o);
    top->addWidget(frame1);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    frBunkatu = new QGroupBox(QStringLiteral("分割"), this);
    frBunkatu->setObjectName(QStringLiteral("frBunkatu"));
    auto* split = new QGridLayout(frBunkatu);
    const char* labels[2][2] = {{"分割数", "回"}, {"支払開始月", "月"}};
    for (int i = 0; i < 2; ++i) {
        Txt1[i] = new QLineEdit(frBunkatu);
        Txt1[i]->setObjectName(QStringLiteral("Txt1_%1").arg(i));
        Txt1[i]->setAlignment(Qt::AlignRight);
        // The number of payments takes three digits: plans of 100 to 120 payments are allowed.
        Txt1[i]->setMaxLength(i == 0 ? 3 : 2);
        common::basApi::SubLimitNumber(Txt1[i], i == 0 ? 3 : 2);
        // Read by the suite's number reader: what is no number is refused naming the box.
        common::numberbox::SubNumberBox(Txt1[i], QString::fromUtf8(labels[i][0]),
                                        common::numberbox::NumberKind::Whole);
        split->addWidget(new QLabel(QString::fromUtf8(labels[i][0]), frBunkatu), i, 0);
        split->addWidget(Txt1[i], i, 1);
        split->addWidget(new QLabel(QString::fromUtf8(labels[i][1]), frBunkatu), i, 2);
        QLineEdit* box = Txt1[i];
        // Enter is taken out of the input and runs the same check as leaving the box.
        common::KeyAsciiFilter::install(box, [this](int16_t& key) {
            if (key == 13) {
                key = 0;
                SubInputCheck();
            }
        });
        // installEventFilter takes no ownership; the filter has the box as its parent and is
        // deleted with it.
        box->installEventFilter(new FocusOut(box, [this] { SubInputCheck(); }));
    }
    cmdKettei = new QPushButton(QStringLiteral("決定"), frBunkatu);
    cmdKettei->setObjectName(QStringLiteral("cmdKettei"));
    split->addWidget(cmdKettei, 2, 1);
    left->addWidget(frBunkatu);
    fraBonus = new QGroupBox(QStringLiteral("ボーナス一括払い"), this);
    fraBonus->setObjectName(QStringLiteral("fraBonus"));
    auto* bonus = new QVBoxLayout(fraBonus);
    bonus->addWidget(new QLabel(QStringLiteral("夏、冬どちらのボーナス払いですか"), fraBonus));
    const char* seasons[2] = {"夏のボーナス", "冬のボーナス"};
    for (int i = 0; i < 2; ++i) {
        optBonus[i] = new QRadioButton(QString::fromUtf8(seasons[i]), fraBonus);
        optBonus[i]->setObjectName(QStringLiteral("optBonus_%1").arg(i));
        bonus->addWidget(optBonus[i]);
        connect(optBonus[i], &QRadioButton::clicked, this,
                [this, i] { SubBonusDateSet(int16_t(i)); });
    }
    left->addWidget(fraBonus);
    frRevo = new QGroupBox(QStringLiteral("リボ払い情報"), this);
    frRevo->setObjectName(QStringLiteral("frRevo"));
    auto* revo = new QVBoxLayout(frRevo);
    lblPayflag1 = new QLabel(frRevo);
    lblPayflag1->setObjectName(QStringLiteral("lblPayflag1"));
    lblChargFlag2 = new QLabel(frRevo);
    lblChargFlag2->setObjectName(QStringLiteral("lblChargFlag2"));
    lblChargFlag1 = new QLabel(frRevo);
    lblChargFlag1->setObjectName(QStringLiteral("lblChargFlag1"));
    for (QLabel* l : {lblPayflag1, lblChargFlag2, lblChargFlag1}) revo->addWidget(l);
    left->addWidget(frRevo);
    cmdRevo = new QPushButton(QStringLiteral("リボ払利用一覧"), this);
    cmdRevo->setObjectName(QStringLiteral("cmdRevo"));
    left->addWidget(cmdRevo);
    left->addStretch(1);
    body->addLayout(left);
    auto* right = new QVBoxLayout;
    lbl2 = new QLabel(QStringLiteral("リボ支払い一覧"), this);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    right->addWidget(lbl2);
    grdList = new FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setMinimumSize(250, 195);
    right->addWidget(grdList);
    grdTotal = new FlexGrid(this);
    grdTotal->setObjectName(QStringLiteral("grdTotal"));
    grdTotal->setFixedHeight(26);
    right->addWidget(grdTotal);
    body->addLayout(right);
    top->addLayout(body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btn1_1"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("btn1_2"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // These parts belong to the bonus and revolving methods and stay hidden until the handler of
    // such a method shows them.
    fraBonus->hide();
    frRevo->hide();
    lbl2->hide();
    cmdRevo->hide();

    connect(cboCredit, qOverload<int>(&QComboBox::activated), this, &frmBunkatu::cardChosen);
    connect(optBunkatu, &QRadioButton::clicked, this, &frmBunkatu::bunkatuClicked);
    connect(optBonusAll, &QRadioButton::clicked, this, &frmBunkatu::bonusAllClicked);
    connect(optRevo, &QRadioButton::clicked, this, &frmBunkatu::revoClicked);
    // m_code is read at the moment of the click, so the list is that of the card chosen last, not
    // of the one loaded at the start.
    connect(cmdRevo, &QPushButton::clicked, this, [this] {
        frmCreditRevoList list(this);
        list.setCode(m_code);
        list.exec();
    });
    connect(grdList, &FlexGrid::Click, this, &frmBunkatu::gridClicked);
    // The length check uses the limit gridClicked set for the column. A key it has turned to 0 is
    // already refused, so the number check is left out.
    connect(grdList, &FlexGrid::KeyPressEdit, this, [this](int, int, int& key) {
        kakeibo::SubLenKeyCheck(grdList->EditText(), key, int16_t(m_limit));
        if (key != 0) kakeibo::SubNumKeyCheck(key, 0, 0);
    });
    connect(grdList, &FlexGrid::AfterEdit, this, &frmBunkatu::gridEdited);
    connect(ok, &QPushButton::clicked, this, &frmBunkatu::okClicked);
    // Cancelling goes straight to reject, so none of the notifications of okClicked is emitted and
    // the caller hears of no change.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // finished comes after both accept and reject, so the main window is brought forward whichever
    // way the dialog ends.
    connect(this, &QDialog::finished, this, [] { basKakei::SubMainForeground(); });
}

void frmBunkatu::showEvent(QShowEvent* event)
{
    // Loads once, before the base class handles the event. Showing the window again must not load
    // again, as that would fill the card box twice and overwrite an edited plan. load reads
    // BonusFlag, so its value has to be set before the first show.
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
    BunkatuWindow::showEvent(event);
}

void frmBunkatu::select(QRadioButton* option)
{
    // Choosing an option from the program runs its handler as a click would, once.
    if (option->isChecked()) return;
    // setChecked does not emit clicked, which is why the matching handler is called by hand below.
    option->setChecked(true);
    if (option == optBunkatu)
        bunkatuClicked();
    else if (option == optBonusAll)
        bonusAllClicked();
    else if (option == optRevo)
        revoClicked();
    else if (option == optBonus[0])
        SubBonusDateSet(0);
    else if (option == optBonus[1])
        SubBonusDateSet(1);
}

// Fills the card box, fetches the purchase and its plan, then shows the method the purchase was
// saved with. The card has to be read before a method is selected, because the handlers take its
// withdrawal day, bonus months and revolving settings from m_card.
void frmBunkatu::load()
{
    basSuitouInput::SubLoadCreditList();
    int32_t count = 0;
    basSuitouInput::SubGetCreditList(m_list, count);
    // Bounded by the reported count and by the size of the list, so a count larger than the list
    // reads nothing past its end.
    for (int32_t i = 0; i < count && i < int32_t(m_list.size()); ++i)
        cboCredit->addItem(m_list[size_t(i)].Name, int(m_list[size_t(i)].Code));
    // Cash is kept as code 0, the value that m_code also has when the purchase has no card.
    cboCredit->addItem(QStringLiteral("現金"), 0);
    cboCredit->setCurrentIndex(-1);
    basRevo::SubGetSuitouRow(m_row);
    m_code = m_row.CreditCd;
    int16_t code = 0;
    int32_t price = 0;
    basRevo::BunkatuPlan plan;
    basRevo::SubGetBunkatu(code, price, plan);
    // A revolving purchase has no plan to keep here; its slot stays empty and bunkatuClicked or
    // SubBonusDateSet makes a default if the user changes the method.
    if (m_row.RevoFlg != 1) m_plan[BonusFlag == 1 ? 1 : 0] = plan;
    m_total = m_row.Price;
    // Code 0 means there is no card to read, so it is no error. A code whose card cannot be read
    // stops the loading here, before a method is selected.
    if (m_code != 0 && !kakeibo::FncGetCredit(m_card, m_code)) {
        common::basModalShow::FncMsgBox(CreditMsg::kCardBroken, common::basModalShow::vbOKOnly);
        return;
    }
    optRevo->setEnabled(m_card.RevoFlg == 1);
    // cardChosen returns at once while m_guard is set, so putting the stored card into the box
    // does not count as a new choice and the loaded plan is kept.
    m_guard = true;
    cboCredit->setCurrentIndex(cboCredit->findData(int(m_card.CreditCd)));
    // A card that was not found and the cash entry both give 0 here, and both leave the box
    // without a selection.
    if (cboCredit->currentData().toInt() == 0) cboCredit->setCurrentIndex(-1);
    m_guard = false;
    lblKouzaNm->setText(kakeibo::FncGetKouzaNm(m_card.BankCd, 1));
    // The card is handed over before a method is selected, as revoClicked may ask basRevo for its
    // table at once.
    basRevo::SubSetCredit(m_card);
    RevoFlag = m_row.RevoFlg;
    if (m_row.RevoFlg == 1) {
        setWindowTitle(QStringLiteral("リボ払い"));
        optBunkatu->setChecked(false);
        frBunkatu->hide();
        select(optRevo);
        cmdRevo->show();
    } else {
        frBunkatu->show();
        cmdRevo->hide();
        select(BonusFlag == 1 ? optBonusAll : optBunkatu);
        m_shown = shownPlan().Count;
    }
}

// Switches the input between a card and cash. The card box and the OK and cancel buttons are not
// in the list, so after choosing cash the user can still go back to a card or confirm.
void frmBunkatu::SubEnableInput(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             findChild<QWidget*>(QStringLiteral("lbl_1")), lblKouzaNm, optBunkatu, optBonusAll,
             optRevo, frBunkatu, lbl2, Txt1[0], Txt1[1], cmdKettei, grdList, grdTotal, cmdRevo,
             optBonus[0], optBonus[1]})
        if (w) w->setEnabled(enabled);
    // The loop above enables every option, so the revolving one is set again from the card.
    if (enabled) optRevo->setEnabled(m_card.RevoFlg == 1);
    // Disabled in both cases: bonusAllClicked and revoClicked enable the parts they need when
    // their method is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{frRevo, fraBonus, lblPayflag1, lblChargFlag1,
                                                      lblChargFlag2})
        w->setEnabled(false);
    // Enabling clears the account name, so the caller has to write it afterwards, as cardChosen
    // does.
    lblKouzaNm->setText(enabled ? QString() : CreditMsg::kCashLine);
    const QColor color = enabled ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
    for (FlexGrid* g : {grdList, grdTotal})
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c) g->setCellForeColor(r, c, color);
}

// Empties only the cells outside the fixed rows and columns, so headings and the caption of the
// total stay. The plans themselves are not touched.
void frmBunkatu::SubDispClear()
{
    lblKouzaNm->clear();
    Txt1[0]->clear();
    Txt1[1]->clear();
    for (FlexGrid* g : {grdList, grdTotal})
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            for (int c = g->FixedCols(); c < g->Cols(); ++c) g->setTextMatrix(r, c, QString());
}

// Takes over the card the user picked and starts again with one payment of the full price. Picking
// the same card returns early and keeps an edited plan. After cash, m_code is 0, so even the
// former card counts as new and gets a fresh plan.
void frmBunkatu::cardChosen(int index)
{
    if (m_guard || index < 0) return;
    const int16_t code = int16_t(cboCredit->itemData(index).toInt());
    if (code == m_code) return;
    if (code == 0) {
        SubDispClear();
        SubEnableInput(false);
        m_code = 0;
        return;
    }
    kakeibo::FncGetCredit(m_card, code);
    SubEnableInput(true);
    m_row.CreditCd = code;
    basRevo::SubSetSuitouRow(m_row);
    // With RevoFlg at 0, FncRevoDisp takes the table from SubGetRevoTbl instead of loading the
    // stored lines, which belong to the former card.
    m_row.RevoFlg = 0;
    m_t0.clear();
    m_t1.clear();
    lblKouzaNm->setText(kakeibo::FncGetKouzaNm(m_card.BankCd, 1));
    optRevo->setEnabled(m_card.RevoFlg == 1);
    if (m_card.RevoFlg == 1) basRevo::SubSetCredit(m_card);
    m_plan[0] = basRevo::BunkatuPlan{1,
                                     {m_row.Price},
                                     {basRevo::FncHikiDate(m_row.SuitouDate, m_card.HikiMonthType,
                                                           m_card.HikiDay, m_card.SimeDay)}};
    m_total = m_row.Price;
    // select does nothing for an option that is already checked, so the handler is called directly
    // in that case; otherwise the grid would keep the former card's plan.
    if (optBunkatu->isChecked())
        bunkatuClicked();
    else
        select(optBunkatu);
    m_code = code;
}

// Puts one payment of the full price into the given slot and hands it to basRevo. m_total goes
// back to the price too, so amounts edited before no longer count.
void frmBunkatu::makeDefault(int which, int32_t date)
{
    m_plan[which] = basRevo::BunkatuPlan{1, {m_row.Price}, {date}};
    basRevo::SubSetBunkatu(m_plan[which]);
    m_total = m_row.Price;
    m_row.BunkatuNo = -1;
}

void frmBunkatu::bunkatuClicked()
{
    // A default is made only for an empty slot, so coming back from another method finds the
    // instalments as the user left them.
    if (m_plan[0].Count == 0)
        makeDefault(0, basRevo::FncHikiDate(m_row.SuitouDate, m_card.HikiMonthType, m_card.HikiDay,
                                            m_card.SimeDay));
    m_shown = m_plan[0].Count;
    m_firstDate = m_plan[0].Dates.empty() ? 0 : m_plan[0].Dates[0];
    // Must be set before the two display calls below, since both choose the layout and the plan by
    // it.
    BonusFlag = 0;
    frBunkatu->show();
    frRevo->hide();
    fraBonus->hide();
    lbl2->hide();
    cmdRevo->hide();
    SubPlanGridInit();
    SubPlanDisp();
}

void frmBunkatu::bonusAllClicked()
{
    frBunkatu->hide();
    frRevo->hide();
    fraBonus->show();
    fraBonus->setEnabled(true);
    lbl2->hide();
    cmdRevo->hide();
    // An existing plan tells its season by its month: 20250710 with Bonus1 at 7 is summer, any
    // other month winter. Without a plan the purchase date decides. A season not yet checked runs
    // SubBonusDateSet, which fills m_plan[1].
    if (m_plan[1].Count > 0 && !m_plan[1].Dates.empty())
        select(optBonus[m_plan[1].Dates[0] / 100 % 100 == m_card.Bonus1 ? 0 : 1]);
    else
        select(optBonus[CreditPlan::FncBonusSeason(m_row.SuitouDate)]);
    // The steps below repeat what SubBonusDateSet shows, for the case where the season was already
    // checked and select did nothing. Without a plan there is no date to read.
    if (m_plan[1].Count == 0) return;
    m_shown = 1;
    m_firstDate = m_plan[1].Dates[0];
    BonusFlag = 1;
    SubPlanGridInit();
    SubPlanDisp();
}

// Moves the bonus payment to the given season. An existing plan keeps its amount and only its date
// changes. For a purchase on 20240620 with Bonus1 at 7, Bonus2 at 12 and withdrawal day 27, summer
// gives 20250727 and winter 20241227.
void frmBunkatu::SubBonusDateSet(int16_t season)
{
    const int32_t date = CreditPlan::FncBonusDate(m_row.SuitouDate, season, m_card.Bonus1,
                                                  m_card.Bonus2, m_card.HikiDay);
    if (m_plan[1].Count > 0 && !m_plan[1].Dates.empty())
        m_plan[1].Dates[0] = date;
    else
        makeDefault(1, date);
    m_shown = 1;
    m_firstDate = date;
    BonusFlag = 1;
    SubPlanGridInit();
    SubPlanDisp();
}

void frmBunkatu::revoClicked()
{
    frBunkatu->hide();
    fraBonus->hide();
    frRevo->show();
    frRevo->setEnabled(true);
    // SubEnableInput leaves these disabled, so they are enabled each time the method is chosen.
    for (QLabel* l : {lblPayflag1, lblChargFlag1, lblChargFlag2}) l->setEnabled(true);
    SubRevoGridInit();
    if (FncRevoDisp()) {
        lbl2->show();
        cmdRevo->show();
        return;
    }
    // There are no revolving lines to show, so the former method comes back. BonusFlag still names
    // it, because the revolving method never changes that flag.
    select(BonusFlag == 1 ? optBonusAll : optBunkatu);
}

void frmBunkatu::SubRevoGridInit()
{
    grdList->Clear();
    grdList->setCols(3);
    grdList->setFixedRows(1);
    grdList->setFixedCols(1);
    grdList->setColWidth(0, 1200);
    grdList->setColWidth(1, 1150);
    grdList->setColWidth(2, 960);
    grdList->setTextMatrix(0, 0, QStringLiteral("引落日"));
    grdList->setTextMatrix(0, 1, QStringLiteral("元金支払額 "));
    grdList->setTextMatrix(0, 2, QStringLiteral("手数料 "));
    grdTotal->Clear();
    grdTotal->setRows(1);
    grdTotal->setFixedRows(0);
    grdTotal->setCols(3);
    grdTotal->setFixedCols(1);
    // The same widths keep each total under its column.
    for (int c = 0; c < 3; ++c) grdTotal->setColWidth(c, grdList->ColWidth(c));
    grdTotal->setTextMatrix(0, 0, QStringLiteral("合計"));
}

// Fetches the principal lines in m_t0 and the charge lines in m_t1, then shows them with their
// totals and the card's terms. A message is shown but does not decide the result: false comes back
// only when both counts are 0.
bool frmBunkatu::FncRevoDisp()
{
    int16_t c0 = 0, c1 = 0;
    if (m_row.RevoFlg == 0 || HenkouFlag != 0) {
        QString message;
        basRevo::SubGetRevoTbl(m_t0, m_t1, c0, c1, message);
        if (!message.isEmpty())
            common::basModalShow::FncMsgBox(message, common::basModalShow::vbOKOnly);
    } else {
        basRevo::SubLoadRevoAll(m_code, m_t0, m_t1, c0, c1);
    }
    if (c0 == 0 && c1 == 0) return false;
    SubRevoTblDisp();
    int64_t s0 = 0, s1 = 0;
    // Lines start at index 1, so element 0 is left out of the sums, as in SubRevoTblDisp.
    for (int i = 1; i <= c0 && i < int(m_t0.size()); ++i) s0 += m_t0[size_t(i)].RevoPrice;
    for (int i = 1; i <= c1 && i < int(m_t1.size()); ++i) s1 += m_t1[size_t(i)].RevoPrice;
    // The sums run in 64 bits and are limited only for display: two lines of 2,000,000,000 show
    // 2147483647.
    constexpr int64_t kShownMax = std::numeric_limits<int32_t>::max();
    grdTotal->setTextMatrix(0, 1, QString::number(std::min(s0, kShownMax)));
    grdTotal->setTextMatrix(0, 2, QString::number(std::min(s1, kShownMax)));
    lblPayflag1->setText(m_card.RevoPaymentFlg != 0 ? QStringLiteral("定率方式")
                                                    : QStringLiteral("定額方式"));
    lblChargFlag1->setText(m_card.RevoChargType1 == 1
                               ? QStringLiteral("支払い額に手数料を含む")
                               : QStringLiteral("支払い額に手数料を含まない"));
    lblChargFlag2->setText(m_card.RevoChargType2 == 1 ? QStringLiteral("手数料後払い")
                                                      : QStringLiteral("手数料当月払い"));
    frRevo->show();
    frBunkatu->hide();
    return true;
}

void frmBunkatu::SubRevoTblDisp()
{
    // The last line's index is the size less 1, as element 0 holds no line. An empty list gives -1
    // and its loop does not run.
    const int c0 = int(m_t0.size()) - 1, c1 = int(m_t1.size()) - 1;
    // Keeps at least 14 rows with the heading; 20 lines need 21.
    grdList->setRows(std::max(14, std::max(c0, c1) + 1));
    for (int i = 1; i <= c0; ++i) {
        grdList->setTextMatrix(i, 0, slashDate(m_t0[size_t(i)].HikiDate));
        grdList->setTextMatrix(i, 1, CreditPlan::FncFormatAmount(m_t0[size_t(i)].RevoPrice));
    }
    // Principal and charge of the same index share a row. The charge's date is written last and
    // stands where both exist, and a longer charge list brings its own dates.
    for (int i = 1; i <= c1; ++i) {
        grdList->setTextMatrix(i, 0, slashDate(m_t1[size_t(i)].HikiDate));
        grdList->setTextMatrix(i, 2, CreditPlan::FncFormatAmount(m_t1[size_t(i)].RevoPrice));
    }
}

// Both layouts keep five columns with the amount in column 4, so gridClicked, SubGetGridTotal and
// FncCellCheck need not tell them apart for amounts. The bonus layout gives columns 0, 2 and 3 no
// width and puts the whole date in column 1, which is fixed.
void frmBunkatu::SubPlanGridInit()
{
    grdList->Clear();
    grdList->setCols(5);
    grdList->setFixedRows(1);
    if (BonusFlag == 1) {
        grdList->setFixedCols(2);
        const int widths[4] = {0, 1620, 0, 0};
        for (int c = 0; c < 4; ++c) grdList->setColWidth(c, widths[c]);
        grdList->setTextMatrix(0, 0, QStringLiteral("引落日"));
        grdList->setTextMatrix(0, 1, QStringLiteral("年月日"));
    } else {
        grdList->setFixedCols(1);
        const int widths[4] = {360, 540, 360, 360};
        for (int c = 0; c < 4; ++c) grdList->setColWidth(c, widths[c]);
        const char* heads[4] = {"回", "年", "月", "日"};
        for (int c = 0; c < 4; ++c) grdList->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    }
    grdList->setColWidth(4, 1400);
    grdList->setTextMatrix(0, 4, QStringLiteral("金額"));
    grdTotal->Clear();
    grdTotal->setRows(1);
    grdTotal->setFixedRows(0);
    grdTotal->setCols(2);
    grdTotal->setFixedCols(1);
    // As wide as the columns before the amount: 360 + 540 + 360 + 360 is 1620, which is also the
    // width of the bonus date.
    grdTotal->setColWidth(0, 1620);
    grdTotal->setTextMatrix(0, 0, QStringLiteral("合計金額"));
}

// Shows the plan chosen by BonusFlag and takes m_total anew from the rows. Prices is read by the
// index of Dates, so both lists must be equally long.
void frmBunkatu::SubPlanDisp()
{
    const basRevo::BunkatuPlan& plan = m_plan[BonusFlag == 1 ? 1 : 0];
    const int count = BonusFlag == 1 ? plan.Count : m_shown;
    m_firstDate = plan.Dates.empty() ? 0 : plan.Dates[0];
    // The box shows the month of the nominal date, which can differ from the grid: 20240831 is a
    // Saturday, so the box says 8 while the row shows 2 September.
    Txt1[1]->setText(m_firstDate > 0 ? QString::number(m_firstDate / 100 % 100) : QString());
    Txt1[0]->setText(QString::number(plan.Count));
    // Also removes the rows of a longer plan shown before, which would otherwise be added to the
    // total.
    grdList->setRows(count + 1);
    for (int i = 0; i < count && i < int(plan.Dates.size()); ++i) {
        const int32_t shown = CreditPlan::FncShownDate(plan.Dates[size_t(i)]);
        const int row = i + 1;
        if (BonusFlag == 1) {
            grdList->setTextMatrix(row, 1, slashDate(shown));
        } else {
            grdList->setTextMatrix(row, 0, QString::number(row));
            grdList->setTextMatrix(row, 1, QString::number(shown / 10000));
            grdList->setTextMatrix(row, 2, QString::number(shown / 100 % 100));
            grdList->setTextMatrix(row, 3, QString::number(shown % 100));
        }
        grdList->setTextMatrix(row, 4, CreditPlan::FncFormatAmount(plan.Prices[size_t(i)]));
        // The row keeps its 1-based payment number, from which gridEdited finds the entry of the
        // plan.
        grdList->setRowData(row, row);
    }
    m_total = SubGetGridTotal();
    grdTotal->setTextMatrix(0, 1, CreditPlan::FncFormatAmount(m_total));
}

// Adds the amounts as they stand in the grid, not those of the plan, so a changed cell must be
// written before this is called. FncAmount drops the separators: 1,000 and 2,500 give 3500.
int32_t frmBunkatu::SubGetGridTotal()
{
    std::vector<int32_t> amounts;
    for (int r = 1; r < grdList->Rows(); ++r) {
        const QString t = grdList->TextMatrix(r, 4).trimmed();
        if (!t.isEmpty()) amounts.push_back(CreditPlan::FncAmount(t));
    }
    return CreditPlan::FncSum(amounts);
}

// Checks the two boxes and, when both are valid, divides the plan anew. Every valid check rebuilds
// all rows, so amounts and dates edited row by row are replaced, while their total is kept through
// m_total.
void frmBunkatu::SubInputCheck()
{
    // The revolving method leaves BonusFlag as it was and only hides the boxes, so their
    // visibility is tested too; a focus loss must not divide the plan then.
    if (BonusFlag == 1 || !Txt1[0]->isVisible()) return;
    for (QLineEdit* box : Txt1)
        if (box->text().trimmed() == QLatin1String("-")) box->clear();
    // A count or a month the family has not corrected is told naming its box, never read as
    // the figures before what is no number.
    if (!common::numberbox::FncCheckNumberBoxes(frBunkatu)) return;
    int16_t count = 0, month = 0;
    const QString message =
        CreditPlan::FncInputCheck(Txt1[0]->text(), Txt1[1]->text(), count, month);
    if (!message.isEmpty()) {
        common::basModalShow::FncMsgBox(message, common::basModalShow::vbOKOnly);
        return;
    }
    m_shown = count;
    m_startMonth = month;
    SubBunkatuKeisan();
    SubPlanDisp();
}

// Rebuilds amounts and dates together, which keeps the two lists equally long. With working date
// 20241210, start month 1, withdrawal day 27, a first date on a 27th and 3 payments, the dates are
// 20250127, 20250227 and 20250327.
void frmBunkatu::SubBunkatuKeisan()
{
    if (BonusFlag == 1) return;
    basRevo::BunkatuPlan& plan = m_plan[0];
    plan.Count = m_shown;
    plan.Prices = CreditPlan::FncDivide(m_total, m_shown);
    // The day of the former first payment only decides whether the start month has passed this
    // year; the payments themselves fall on HikiDay.
    plan.Dates = CreditPlan::FncInstalmentDates(
        kakei().WorkDate, m_startMonth, int16_t(m_firstDate % 100), m_card.HikiDay, m_shown);
}

void frmBunkatu::gridClicked()
{
    if (optRevo->isChecked()) return;
    const int col = grdList->Col();
    // Neither the headings nor the payment number and the day can be edited; the day comes from
    // the card's withdrawal day and the bank calendar.
    if (grdList->Row() < 1 || col == 0 || col == 3) return;
    // A year takes 4 figures, a month 2 and an amount 9. The limit must be set before the cell
    // opens, as the key handler reads it.
    m_limit = col == 1 ? 4 : col == 2 ? 2 : 9;
    grdList->EditCell();
}

void frmBunkatu::gridEdited(int row, int col)
{
    if (row < 1) return;
    QString text = grdList->TextMatrix(row, col);
    // A lone "-" counts as empty: a year or month then returns to its old value and an amount
    // becomes 0.
    if (text.trimmed() == QLatin1String("-")) text.clear();
    // A row without a payment number gives -1, which FncCellCheck answers with the text unchanged.
    const int index = grdList->RowData(row).toInt() - 1;
    grdList->setTextMatrix(row, col, FncCellCheck(col, index, text));
    basRevo::BunkatuPlan& plan = m_plan[BonusFlag == 1 ? 1 : 0];
    // The edit changed the nominal date, so the three cells are written again from the business
    // day. Payment 20240831 with month 11 becomes 20241201, a Sunday, and shows 2 December. An
    // amount changes no date.
    if (BonusFlag == 0 && col != 4 && index >= 0 && index < int(plan.Dates.size())) {
        const int32_t shown = CreditPlan::FncShownDate(plan.Dates[size_t(index)]);
        grdList->setTextMatrix(row, 1, QString::number(shown / 10000));
        grdList->setTextMatrix(row, 2, QString::number(shown / 100 % 100));
        grdList->setTextMatrix(row, 3, QString::number(shown % 100));
    }
}

// Writes an edited cell into the plan and returns the text the cell should show. FncDateCell
// changes the plan's date in place and leaves it alone when the input is refused.
QString frmBunkatu::FncCellCheck(int col, int index, const QString& text)
{
    basRevo::BunkatuPlan& plan = m_plan[BonusFlag == 1 ? 1 : 0];
    if (index < 0 || index >= int(plan.Dates.size())) return text;
    if (col == 1 || col == 2) return CreditPlan::FncDateCell(col, text, plan.Dates[size_t(index)]);
    if (col == 4) {
        const int32_t value = CreditPlan::FncAmount(text);
        plan.Prices[size_t(index)] = value;
        const QString shown = CreditPlan::FncFormatAmount(value);
        // Written before the total is taken, because SubGetGridTotal reads the cells. It goes into
        // the grid's current row, which must be the edited one.
        grdList->setTextMatrix(grdList->Row(), 4, shown);
        m_total = SubGetGridTotal();
        grdTotal->setTextMatrix(0, 1, CreditPlan::FncFormatAmount(m_total));
        return shown;
    }
    return text;
}

// Emits the card first and then what belongs to the checked method. The total sent is the sum of
// the grid rows, which can differ from the purchase's price after an edit. Cash sends an empty
// name with code 0 and no plan.
void frmBunkatu::okClicked()
{
    if (m_code != 0) {
        Q_EMIT CreditNotify(cboCredit->currentText(), m_code, 0);
        if (optBunkatu->isChecked()) {
            basRevo::BunkatuPlan plan = m_plan[0];
            plan.Count = m_shown;
            Q_EMIT BunkatuNotify(plan, m_total, BonusFlag);
        } else if (optBonusAll->isChecked()) {
            basRevo::BunkatuPlan plan = m_plan[1];
            plan.Count = 1;
            Q_EMIT BunkatuNotify(plan, m_total, BonusFlag);
        } else if (optRevo->isChecked()) {
            Q_EMIT RevoNotify(m_card.CreditCd);
        }
    } else {
        Q_EMIT CreditNotify(QString(), 0, 0);
    }
    m_plan[0] = basRevo::BunkatuPlan{};
    accept();
}

}  // namespace homeledger
