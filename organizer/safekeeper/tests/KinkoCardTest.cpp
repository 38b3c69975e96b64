// The safe-keeper card window as a person uses it in the organizer: typing cards of each kind,
// units and dates, the loan frame, the box password, saving, paging and the card sheet.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <vector>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/StagedSwap.h"
#include "common/cards/basCard.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/cards/basOrb.h"
#include "common/cards/frmPrint.h"
#include "common/db/OrbBox.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/ListWindows.h"
#include "organizer/list/frmList.h"
#include "organizer/program/SeiriProgram.h"
#include "organizer/safekeeper/KinkoLayouts.h"
#include "organizer/safekeeper/KinkoMessages.h"
#include "organizer/safekeeper/KinkoSheet.h"
#include "organizer/safekeeper/frmKinko.h"
#include "organizer/testsupport/CardDateCases.h"
#include "organizer/testsupport/CaretChecks.h"
#include "organizer/testsupport/OrbWindowFixture.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/registry/Registry.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace organizer {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using safekeeper::frmKinko;

// Drives the real organizer window. The organizer itself (cls), the messages shown (asked), the
// queued answers and the data folder come from the base class; this class adds the list window and
// the card window bound to it. A test calls open() first, because the helpers below use win
// without a check. After the organizer is deleted and built anew, list has to be fetched again and
// bind() called, since both pointers belong to the windows that went away.
class SafeKeeper : public orbtest::OrbWindowTest
{
protected:
    // Starts the organizer on the safe-keeper box.
    void open()
    {
        // The fatal checks in these helpers end the helper alone, not the test that called it. If
        // a window is missing, the first failure printed is the one to read, and a crash further
        // on is its consequence.
        cls->MainShow(QStringLiteral("3"));
        list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
        ASSERT_TRUE(list);
        bind();
    }
    // Kept apart from open() because the card window has to be looked up again whenever the box
    // was left and entered anew or the organizer was restarted. The safe-keeper's card window
    // stands in slot 2 of the main window.
    void bind()
    {
        auto* main = qobject_cast<frmMain*>(cc::cardForms().MainForm.data());
        ASSERT_TRUE(main);
        win = qobject_cast<frmKinko*>(main->boundWindow(2));
        ASSERT_TRUE(win);
    }
    // Chooses a kind on the card window, 0 to 6 giving card types 501 to 507. Choosing the kind
    // already shown is not idle: it clears the card. Tests that read the grid or leave and
    // re-enter the box go through list->SubSubTabClick instead, so that the list changes with the
    // card.
    void tab(int16_t index)
    {
        win->PROSelelct(index);
        ASSERT_EQ(cc::cardState().CardType, 501 + index);
    }
    template <class W>
    W* get(const QString& name)
    {
        // A missing widget is reported with its name and returned as null. It cannot be a fatal
        // check, because those need a function returning void, so a caller that uses the result at
        // once would crash after the report.
        W* w = win->findChild<W*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    // Puts text into a box the way its kind allows. A line edit is emptied and then gets real key
    // presses, so that the window's key filters see each character. Japanese text goes in at once
    // with insert(), because keyClicks sends Latin-1 characters. Combos and the multi-line box are
    // set whole, with no keys at all, so limits on typing are not tried through them here.
    void type(const QString& name, const QString& text)
    {
        QWidget* w = win->findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name.toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
            // An empty text counts as ASCII and sends no key, so type(name, QString()) simply
            // empties a line edit.
            bool ascii = true;
            for (QChar ch : text) ascii = ascii && ch.unicode() < 0x7f;
            if (ascii)
                QTest::keyClicks(e, text);
            else
                e->insert(text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setEditText(text);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setPlainText(text);
        }
    }
    // Picks an era as a click in the list does.
    void era(int row, const QString& name)
    {
        auto* combo = get<QComboBox>(QStringLiteral("cboReki_%1").arg(row));
        const int at = combo->findText(name);
        ASSERT_GE(at, 0);
        combo->setCurrentIndex(at);
        // setCurrentIndex does not emit activated, which Qt sends for a choice made by the user.
        // The signal is sent by hand so that code waiting for a user's choice, such as the
        // conversion of the year, runs.
        Q_EMIT combo->activated(at);
    }
    // Picks a unit through its label, as the user does.
    void unit(int k, int code)
    {
        // The unit combo comes into view only after its label is clicked, which the check after it
        // confirms. The code is the index in the combo: 0 is 円, 1 is 千円 and 2 is 万円.
        QTest::mouseClick(get<QLabel>(QStringLiteral("lblEn_%1").arg(k)), Qt::LeftButton);
        auto* combo = get<QComboBox>(QStringLiteral("cboEn_%1").arg(k));
        EXPECT_TRUE(combo->isVisibleTo(win));
        combo->setCurrentIndex(code);
    }
    // The tool buttons used below: imgToolIcon_1 stores a new card, _2 writes over the stored card
    // shown, _3 deletes it, _4 prints it, _11 pages to the next card and _12 opens the password
    // dialog.
    void click(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    QString text(const QString& name)
    {
        // Reads whichever kind of widget carries the name. An unknown name or another kind of
        // widget gives an empty text without a report, so where an empty result is expected the
        // name has to be one that exists.
        QWidget* w = win->findChild<QWidget*>(name);
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return {};
    }
    // The password dialog of the box, with the fields typed and OK pressed.
    void setPassword(const QString& current, const QString& next)
    {
        // The click returns while the dialog is still open, so the dialog is looked for among the
        // top-level windows. Visible ones alone count, because a closed dialog can stay in that
        // list until it is deleted. If the password is refused, the dialog stays open and the
        // caller has to close it before the next call.
        click(QStringLiteral("imgToolIcon_12"));
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmPassword") && w->isVisible()) dialog = w;
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPass_0"))->setText(current);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPass_1"))->setText(next);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_0")),
                          Qt::LeftButton);
        // Lets pending events of the dialog run, so that the caller finds its messages and its
        // closing done.
        QApplication::processEvents();
    }

    // Neither pointer owns its window. Both are renewed after a restart of the organizer.
    frmList* list = nullptr;
    frmKinko* win = nullptr;
};

// Follows one deposit all the way: typed fields, the record filled on saving, the row read back
// into the card and the line on the sheet. A value lost at one of these steps shows up at the
// check that follows it.
TEST_F(SafeKeeper, ADepositInManYenIsSavedAndComesBack)
{
    open();
    ASSERT_EQ(cc::cardState().CardType, 501);
    EXPECT_EQ(cc::cardForms().MainForm->windowTitle(), QStringLiteral("ziv(預金 カード)"));
    // The blanks around the name are typed on purpose: the record is expected to hold 定期預金 without
    // them.
    type(QStringLiteral("txtData_0"), QStringLiteral(" 定期預金 "));
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("4"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("1"));
    type(QStringLiteral("txtKingaku_0"), QStringLiteral("5"));
    unit(0, 2);
    EXPECT_EQ(text(QStringLiteral("lblEn_0")), QStringLiteral("万円"));
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    type(QStringLiteral("cboBankNm"), QStringLiteral("みどり銀行"));
    type(QStringLiteral("cboSitenNm"), QStringLiteral("駅前支店"));
    type(QStringLiteral("txtTel_0"), QStringLiteral("03-1234-5678"));
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("1234567"));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty());

    const YokinRecord& r = seiri().YokinRec;
    EXPECT_EQ(r.RecSeqCd, 1);
    EXPECT_EQ(r.BunruiNm, QStringLiteral("定期預金"));
    EXPECT_EQ(r.Balance, 5);
    EXPECT_EQ(r.BalanceTani, 2);
    EXPECT_EQ(r.StartRekiFlg, 1);
    // Folds the three fields into one yyyymmdd figure. 平成15 is 1988 + 15 = 2003, so 1 April gives
    // 2003 * 10000 + 4 * 100 + 1 = 20030401. The record keeps the Western year, with the chosen
    // era beside it as StartRekiFlg 1.
    EXPECT_EQ(r.StartYear * 10000 + r.StartMonth * 100 + r.StartDay, 20030401);
    // Saving a new card leaves an empty one for the next entry.
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QString());

    // The record is wiped before the card is shown again. Otherwise the values could come from
    // what the save left in memory and the test would prove nothing about the table.
    seiri().YokinRec = YokinRecord{};
    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("定期預金"));
    EXPECT_EQ(text(QStringLiteral("txtKingaku_0")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("lblEn_0")), QStringLiteral("万円"));
    EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("平成"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("15"));
    EXPECT_EQ(text(QStringLiteral("cboSitenNm")), QStringLiteral("駅前支店"));
    // Showing a stored card fills the same fields that a user types into, but it must not count as
    // an edit. StoredFlg 1 marks the card as one that is in the table.
    EXPECT_EQ(cc::cardState().ChgFlg, 0);
    EXPECT_EQ(cc::cardState().StoredFlg, 1);

    const auto rows = safekeeper::sheet::FncSheetRows(501, false);
    QString amount;
    // If the label is missing, amount stays empty and the comparison fails. The expected 5万円 joins
    // the amount 5 with the name of unit 2.
    for (const auto& row : rows)
        if (row.label == QStringLiteral("<預入金額>")) amount = row.value;
    EXPECT_EQ(amount, QStringLiteral("5万円"));
}

TEST_F(SafeKeeper, AmountsKeepTheirUnitsByTheirRules)
{
    open();
    // One try: the card, the field it cannot be stored without, the row of the amount and its
    // unit, what is typed and picked, and then the amount and unit expected in the record. The row
    // k completes the names txtKingaku_, lblEn_ and cboEn_.
    struct Case
    {
        int16_t tab;
        QString required;
        int k;
        QString typed;
        int pickedUnit;
        int64_t amount;
        int storedUnit;
    };
    // The two cards differ in what a typed zero means. On the deposit an empty amount drops its
    // unit (3 becomes 0), but a typed 0 keeps it. On the insurance card's sum insured a typed 0
    // drops the unit just as an empty box does (4 becomes 0), and only a real amount such as 120
    // keeps it.
    const Case cases[] = {
        {0, QStringLiteral("txtData_0"), 0, QString(), 3, 0, 0},
        {0, QStringLiteral("txtData_0"), 0, QStringLiteral("0"), 3, 0, 3},
        {3, QStringLiteral("txtData_0"), 2, QString(), 4, 0, 0},
        {3, QStringLiteral("txtData_0"), 2, QStringLiteral("0"), 4, 0, 0},
        {3, QStringLiteral("txtData_0"), 2, QStringLiteral("120"), 4, 120, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " on tab " + std::to_string(c.tab));
        tab(c.tab);
        type(c.required, QStringLiteral("口座"));
        type(QStringLiteral("txtKingaku_%1").arg(c.k), c.typed);
        unit(c.k, c.pickedUnit);
        click(QStringLiteral("imgToolIcon_1"));
        ASSERT_TRUE(asked.empty());
        // The branch knows two records, the deposit and the insurance. A case on another tab needs
        // a branch of its own, or it would be compared with the insurance record.
        if (c.tab == 0) {
            EXPECT_EQ(seiri().YokinRec.Balance, c.amount);
            EXPECT_EQ(seiri().YokinRec.BalanceTani, c.storedUnit);
        } else {
            EXPECT_EQ(seiri().HokenRec.HokenCost, c.amount);
            EXPECT_EQ(seiri().HokenRec.HokenCostTani, c.storedUnit);
        }
    }
}

// The payment card's date is shown again as it is stored, under the era chosen; a date the
// calendar does not have (30 February) is refused naming the date, never stored as 2 March.
TEST_F(SafeKeeper, APaymentCardsDateIsStoredAndShownAsTheCalendarHasIt)
{
    open();
    tab(1);
    type(QStringLiteral("cboData_0"), QStringLiteral("クレジット"));
    // The card is first stored without a date and shown again, so that the later clicks write over
    // a stored card. It also gives the refused date something to be compared with: LimitDay 0.
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    ASSERT_EQ(cc::cardState().StoredFlg, 1);
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("2"));
    // setText goes round the key filter. Typed as keys, 30 would be cut to 3 because February
    // cannot hold it, and the refusal on storing would not be reached.
    get<QLineEdit>(QStringLiteral("txtHi_0"))->setText(QStringLiteral("30"));
    asked.clear();
    click(QStringLiteral("imgToolIcon_2"));
    EXPECT_EQ(asked, std::vector<QString>{cc::msg::badDate(QStringLiteral("有効期限"))});
    // The refused write leaves the record as the first save made it, and the box still shows the
    // 30 for correcting.
    EXPECT_EQ(seiri().CardRec.LimitDay, 0);
    EXPECT_EQ(text(QStringLiteral("txtHi_0")), QStringLiteral("30"));
    asked.clear();
    // The leading zero shows that the number is read, not copied: 028 is stored as day 28 and
    // comes back in the box as 28.
    get<QLineEdit>(QStringLiteral("txtHi_0"))->setText(QStringLiteral("028"));
    click(QStringLiteral("imgToolIcon_2"));
    EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
    const CardRecord& r = seiri().CardRec;
    EXPECT_EQ(r.LimitRekiFlg, 1);
    // 平成15 is 2003, so the three fields fold to 20030228.
    EXPECT_EQ(r.LimitYear * 10000 + r.LimitMonth * 100 + r.LimitDay, 20030228);
    EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("平成"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("15"));
    EXPECT_EQ(text(QStringLiteral("txtTuki_0")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtHi_0")), QStringLiteral("28"));
}

TEST_F(SafeKeeper, ChangingTheEraConvertsTheYear)
{
    open();
    struct Case
    {
        QString from;
        QString year, month, day;
        QString to;
        QString yearAfter;
    };
    // 1989 alone gives no 平成 year, because that year belongs partly to 昭和64 and partly to 平成1.
    // With a full date the answer is clear: 1990 - 1988 = 2. Back to the Western calendar 平成15 is
    // 1988 + 15 = 2003. 平成15 has no 昭和 year, that era having ended in 1989, so the box is emptied.
    const Case cases[] = {
        {QStringLiteral("西暦"), QStringLiteral("1989"), {}, {}, QStringLiteral("平成"), {}},
        {QStringLiteral("西暦"), QStringLiteral("1990"), QStringLiteral("5"), QStringLiteral("1"),
         QStringLiteral("平成"), QStringLiteral("2")},
        {QStringLiteral("平成"),
         QStringLiteral("15"),
         {},
         {},
         QStringLiteral("西暦"),
         QStringLiteral("2003")},
        {QStringLiteral("平成"), QStringLiteral("15"), {}, {}, QStringLiteral("昭和"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from + c.year + QStringLiteral("→") + c.to).toStdString());
        // A new card clears ChgFlg and the date boxes, so the flag checked at the end of the round
        // comes from this case.
        cc::basCard::SubCardNew();
        era(0, c.from);
        type(QStringLiteral("txtNen_0"), c.year);
        type(QStringLiteral("txtTuki_0"), c.month);
        type(QStringLiteral("txtHi_0"), c.day);
        era(0, c.to);
        EXPECT_EQ(text(QStringLiteral("txtNen_0")), c.yearAfter);
        // The box takes four places for a Western year and two for an era year. The length has to
        // follow the era, or 2003 could not be typed after a change to 西暦.
        EXPECT_EQ(common::numberbox::FncNumberBoxLength(get<QLineEdit>(QStringLiteral("txtNen_0"))),
                  c.to == QStringLiteral("西暦") ? 4 : 2);
        EXPECT_EQ(cc::cardState().ChgFlg, 1);
    }
}

TEST_F(SafeKeeper, AnAddedListStoresAnEraYearAloneAsItsWesternYear)
{
    open();
    SeiriState& s = seiri();
    s.gCardSetCount = 8;
    // Seven fixed lists fill places 0 to 6 with codes 1 to 7; the added list comes behind them.
    // Its code 11 stands for card type 508, and its title and captions are read from row 1 of the
    // added-list tables.
    for (int16_t i = 0; i < 7; ++i) s.gCardSetTab[size_t(i)] = {3, int16_t(i + 1), {}, 1, 0};
    s.gCardSetTab[0].TitleNm = QStringLiteral("預金");
    s.gCardSetTab[7] = {3, 11, QStringLiteral("宝石"), 1, 8};
    cc::cards().TuikaTitleNm[1] = QStringLiteral("宝石");
    // The caption tables count from 1 and the labels from 0, so entry 1 is shown by lbl_0 and
    // entry 5 by lbl_4.
    cc::cards().TuikaKoumokuNm[1][1] = QStringLiteral("品名");
    cc::cards().TuikaKoumokuNm[1][5] = QStringLiteral("購入日");
    // PROSelelct is called directly, because the place of the list in the table (7) leads to type
    // 508 here and the fixture's tab() is used for the fixed kinds.
    win->PROSelelct(7);
    ASSERT_EQ(cc::cardState().CardType, 508);
    EXPECT_EQ(cc::cardForms().MainForm->windowTitle(), QStringLiteral("ziv(宝石 カード)"));
    EXPECT_EQ(text(QStringLiteral("lbl_0")), QStringLiteral("品名"));
    EXPECT_EQ(text(QStringLiteral("lbl_4")), QStringLiteral("購入日"));
    EXPECT_EQ(get<QPushButton>(QStringLiteral("btnGazou_1"))->property("TabIndex").toInt(), 12);
    // Nothing has been typed yet, so the card is marked as changed by hand. The save then gets as
    // far as the check of the first field, whose refusal uses the caption the user gave the list.
    cc::cardState().ChgFlg = 1;
    click(QStringLiteral("imgToolIcon_1"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("品名 を入力してください"));
    type(QStringLiteral("txtData_0"), QStringLiteral("指輪"));
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    click(QStringLiteral("imgToolIcon_1"));
    const TuikaRecord& r = s.TuikaRec;
    EXPECT_EQ(r.Title1, QStringLiteral("指輪"));
    EXPECT_EQ(r.RekiFlg, 1);
    // A year without month and day is kept as a year: 1988 + 15 = 2003, with month and day 0. The
    // era flag stays, so the card can show it as 平成 again.
    EXPECT_EQ(r.LongYear, 2003);
    EXPECT_EQ(r.LongMonth, 0);
    EXPECT_EQ(r.LongDay, 0);
}

// An added-list card shows a stored choice that its list no longer holds, and a cleared one
// is back on the Western year with empty date boxes and blank choices.
TEST_F(SafeKeeper, AnAddedListCardShowsAChoiceGoneFromItsListAndClearsToTheWesternYear)
{
    open();
    SeiriState& s = seiri();
    s.gCardSetCount = 8;
    for (int16_t i = 0; i < 7; ++i) s.gCardSetTab[size_t(i)] = {3, int16_t(i + 1), {}, 1, 0};
    s.gCardSetTab[7] = {3, 11, QStringLiteral("宝石"), 1, 8};
    cc::cards().TuikaTitleNm[1] = QStringLiteral("宝石");
    cc::cards().TuikaKoumokuNm[1][1] = QStringLiteral("品名");
    win->PROSelelct(7);
    ASSERT_EQ(cc::cardState().CardType, 508);
    type(QStringLiteral("txtData_0"), QStringLiteral("指輪"));
    // The name is typed into the combo and is not one of its entries. That makes the stored card
    // hold a choice the list does not offer.
    type(QStringLiteral("cboData_0"), QStringLiteral("真珠"));
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("4"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("1"));
    click(QStringLiteral("imgToolIcon_1"));
    ASSERT_EQ(s.TuikaRec.RecSeqCd, 1);
    EXPECT_EQ(s.TuikaRec.BunruiNm1, QStringLiteral("真珠"));

    cc::basCard::SubCardDisp(1);
    auto* choice = get<QComboBox>(QStringLiteral("cboData_0"));
    // Not found in the list, yet shown: the combo has to take the stored name as free text.
    // Selecting it by its index alone would leave the box blank and a later save would lose the
    // name.
    EXPECT_EQ(choice->findText(QStringLiteral("真珠")), -1);
    EXPECT_EQ(choice->currentText(), QStringLiteral("真珠"));
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("指輪"));
    EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("平成"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("15"));

    // A made-up picture path, set so that its removal can be seen. Without it the last check would
    // pass on a path that was empty all along.
    cc::cardState().PhotoNm = QStringLiteral("/tmp/none.bmp");
    QString no;
    win->CardNotify(1, no);
    EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("西暦"));
    for (const char* name : {"txtNen_0", "txtTuki_0", "txtHi_0", "txtData_0", "cboData_0"})
        EXPECT_EQ(text(QString::fromLatin1(name)), QString()) << name;
    // Index 0 is the blank entry, so the combo has a blank choice and not merely an emptied text.
    EXPECT_EQ(choice->currentIndex(), 0);
    // The width has to go back together with the era: left at the two places of 平成, the box could
    // not take a Western year.
    EXPECT_EQ(common::numberbox::FncNumberBoxLength(get<QLineEdit>(QStringLiteral("txtNen_0"))), 4);
    EXPECT_EQ(text(QStringLiteral("lblHukidasi")), QString());
    EXPECT_EQ(cc::cardState().PhotoNm, QString());
}

TEST_F(SafeKeeper, EachKindPutsThePictureButtonBehindItsFields)
{
    open();
    // The picture button's TabIndex for the seven kinds. It follows the number of fields in front
    // of it, and FncNextTabIndex has to give the same figure for the same kind. A field added to a
    // card changes its number here.
    const int expected[7] = {18, 21, 18, 21, 16, 16, 23};
    // The refusal shown when the first field is empty, kind by kind. The deposit's text has no
    // blank before を and the other six have one, so the strings must be kept exactly.
    const char* required[7] = {"種類を入力してください",    "種類 を入力してください",
                               "会社名 を入力してください", "種類 を入力してください",
                               "種類 を入力してください",   "年金種類 を入力してください",
                               "品名 を入力してください"};
    for (int16_t t = 0; t < 7; ++t) {
        SCOPED_TRACE(t);
        tab(t);
        EXPECT_EQ(get<QPushButton>(QStringLiteral("btnGazou_1"))->property("TabIndex").toInt(),
                  expected[t]);
        EXPECT_EQ(safekeeper::FncNextTabIndex(int16_t(501 + t)), expected[t]);
        EXPECT_TRUE(get<QLabel>(QStringLiteral("lbl_0"))->isVisibleTo(win));
        // The payment card alone among these kinds starts with a combo. The other six start with a
        // plain text box.
        EXPECT_EQ(get<QWidget>(QStringLiteral("cboData_0"))->isVisibleTo(win), t == 1);
        asked.clear();
        // Each kind is opened empty, so the change flag is set by hand to let the save reach its
        // first check.
        cc::cardState().ChgFlg = 1;
        click(QStringLiteral("imgToolIcon_1"));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], QString::fromUtf8(required[t]));
    }
    // The stock card's share units and transfer frame go with it.
    tab(2);
    EXPECT_TRUE(get<QWidget>(QStringLiteral("fraKabu"))->isVisibleTo(win));
    EXPECT_EQ(text(QStringLiteral("lblKabuTani_1")), QStringLiteral("株"));
    tab(0);
    EXPECT_FALSE(get<QWidget>(QStringLiteral("fraKabu"))->isVisibleTo(win));
    EXPECT_FALSE(get<QWidget>(QStringLiteral("lblKabuTani_1"))->isVisibleTo(win));
    // The first caption stands at the fields' left edge and ends where its field begins.
    EXPECT_EQ(get<QLabel>(QStringLiteral("lbl_0"))->x(), 1840 / 15);
    // QRect::bottom() is the last row inside the rectangle, one less than y + height. Adding 1
    // gives the first row below the caption, which is where the field starts.
    EXPECT_EQ(get<QLabel>(QStringLiteral("lbl_0"))->geometry().bottom() + 1,
              get<QWidget>(QStringLiteral("txtData_0"))->y());
}

TEST_F(SafeKeeper, EveryShowingOfTheGoodsCardEndsWithoutALoan)
{
    open();
    tab(6);
    auto* none = get<QRadioButton>(QStringLiteral("optBuppin_0"));
    auto* loan = get<QRadioButton>(QStringLiteral("optBuppin_1"));
    auto* count = get<QLineEdit>(QStringLiteral("txtDataNum_1"));
    auto* price = get<QLineEdit>(QStringLiteral("txtKingaku_3"));
    // The first round looks at the card as it is first opened. It then fills in a loan and chooses
    // the card again, so the second round proves that this showing clears what was there.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(none->isChecked());
        for (const char* name : {"txtKingaku_3", "txtKingaku_4", "txtDataNum_1"}) {
            auto* box = get<QLineEdit>(QString::fromLatin1(name));
            EXPECT_TRUE(box->text().isEmpty()) << name;
            EXPECT_FALSE(box->isEnabled()) << name;
            EXPECT_TRUE(box->styleSheet().contains(QStringLiteral("C0C0C0"))) << name;
        }
        EXPECT_FALSE(get<QLabel>(QStringLiteral("lblRoon_0"))->isEnabled());
        // Choosing the loan opens its boxes. They are disabled before that, and keys typed into a
        // disabled box would be lost.
        QTest::mouseClick(loan, Qt::LeftButton);
        EXPECT_TRUE(price->isEnabled());
        type(QStringLiteral("txtKingaku_3"), QStringLiteral("3"));
        unit(3, 2);
        type(QStringLiteral("txtDataNum_1"), QStringLiteral("12"));
        EXPECT_EQ(count->text(), QStringLiteral("12"));
        tab(6);
    }
    // The card after it finds the shared box white and enabled.
    QTest::mouseClick(loan, Qt::LeftButton);
    // txtDataNum_1 is one widget with two uses, the instalment count here and the PIN on the
    // payment card. The grey, disabled look of a card without a loan must not follow it there, or
    // no PIN could be typed.
    tab(1);
    EXPECT_TRUE(count->isEnabled());
    EXPECT_TRUE(count->isVisibleTo(win));
    EXPECT_TRUE(count->styleSheet().contains(QStringLiteral("FFFFFF")));
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblEn_3"))->text(), QStringLiteral("円"));
}

// The goods card's loan frame names its rows in 9.75-point proportional Gothic, beside the
// fields' 9.75-point Gothic; each name is drawn whole in its place.
TEST_F(SafeKeeper, TheLoanFramesNamesStandInProportionalType)
{
    open();
    tab(6);
    for (const char* name : {"lblRoon_0", "lblRoon_1", "lblRoon_2"}) {
        auto* label = get<QLabel>(QString::fromLatin1(name));
        // The expected family goes through the same substitution as the window's fonts, so the
        // check also holds where the Microsoft font is not installed and another one takes its
        // place.
        EXPECT_EQ(label->font().family(),
                  platform::ui::substituteFontFamily(QStringLiteral("ＭＳ Ｐゴシック")))
            << name;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75) << name;
        // What is drawn of the name, not the spacing after its last character.
        EXPECT_LE(label->fontMetrics().tightBoundingRect(label->text()).right(), label->width())
            << name;
    }
    EXPECT_DOUBLE_EQ(get<QWidget>(QStringLiteral("picPage_0"))->font().pointSizeF(), 9.75);
}

TEST_F(SafeKeeper, BadInputIsCutOrEmptied)
{
    open();
    tab(1);
    struct Case
    {
        // The box tried, the keys sent, what has to be left in it, and the caption a refusal
        // names. A null caption means that no message may appear.
        QString box;
        QString typed;
        QString left;
        const char* told;  // the name the refusal gives, or nothing
    };
    // A day that is no number stays for correcting, told naming the day: a dropped key would let
    // the keys after it make another day.
    const Case cases[] = {
        {QStringLiteral("txtDay_0"), QStringLiteral("32"), QStringLiteral("3"), nullptr},
        {QStringLiteral("txtDay_0"), QStringLiteral("31"), QStringLiteral("31"), nullptr},
        {QStringLiteral("txtDay_1"), QStringLiteral("3a"), QStringLiteral("3a"), "引落日"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString() + " " + c.typed.toStdString());
        asked.clear();
        type(c.box, c.typed);
        // Runs pending events before asked is read, so that a message that comes later than the
        // key is counted too.
        QApplication::processEvents();
        EXPECT_EQ(text(c.box), c.left);
        if (c.told)
            EXPECT_EQ(asked, std::vector<QString>{common::numberbox::FncNotANumberMessage(
                                 QString::fromUtf8(c.told))});
        else
            EXPECT_TRUE(asked.empty());
    }
    // The 3a is still in the box. It is taken out so that a later check of the number boxes cannot
    // report it in the middle of the next part.
    get<QLineEdit>(QStringLiteral("txtDay_1"))->clear();
    // Put in at once, a day above 31 goes in not at all (its first digit would be another day),
    // told naming the day by its caption.
    for (const auto way :
         {platform::testing::InputWay::Paste, platform::testing::InputWay::Commit}) {
        SCOPED_TRACE(platform::testing::inputWayName(way));
        auto* day = get<QLineEdit>(QStringLiteral("txtDay_0"));
        asked.clear();
        // The figures are full-width. They are read as ordinary digits, so ３２ is out of range,
        // while ３１ goes in and stands there as the half-width 31.
        platform::testing::putInto(day, way, QStringLiteral("３２"));
        EXPECT_EQ(day->text(), QString());
        EXPECT_EQ(asked,
                  std::vector<QString>{safekeeper::msg::dayOutOfRange(QStringLiteral("締日"))});
        asked.clear();
        platform::testing::putInto(day, way, QStringLiteral("３１"));
        EXPECT_EQ(day->text(), QStringLiteral("31"));
        EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
        day->clear();
    }
    // An amount that is no number, typed or pasted, stays whole for correcting, told naming the
    // amount by its caption: a dropped key would make another amount ("1x2" 12), an emptied paste
    // an amount of 0.
    tab(0);
    auto* amount = get<QLineEdit>(QStringLiteral("txtKingaku_0"));
    // The two ways reach the box differently, key by key and in one piece, and have to end alike.
    // The caption in the message is the deposit's own, 預入金額.
    for (const auto way : {platform::testing::InputWay::Keys, platform::testing::InputWay::Paste}) {
        SCOPED_TRACE(platform::testing::inputWayName(way));
        asked.clear();
        platform::testing::putInto(amount, way, QStringLiteral("1x2"));
        EXPECT_EQ(amount->text(), QStringLiteral("1x2"));
        EXPECT_EQ(asked, std::vector<QString>{
                             common::numberbox::FncNotANumberMessage(QStringLiteral("預入金額"))});
    }
    amount->clear();
}

TEST_F(SafeKeeper, TypingIntoTheRhythmListStopsAtSixBytes)
{
    open();
    tab(3);  // 保険: its entries are longer than what can be typed
    ASSERT_EQ(cc::cardState().CardType, 504);
    auto* rhythm = get<QComboBox>(QStringLiteral("cboTuki_0"));
    QLineEdit* line = rhythm->lineEdit();
    line->setFocus();
    // Eight half-width letters are eight bytes. The first six are taken and the g and h dropped;
    // Backspace still works on the full box.
    QTest::keyClicks(line, QStringLiteral("abcdefgh"));
    EXPECT_EQ(line->text(), QStringLiteral("abcdef"));
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), QStringLiteral("abcde"));
    // A committed word of the input method is taken up to the sixth byte.
    line->clear();
    QInputMethodEvent commit;
    // Five full-width characters are ten bytes. Three of them make up the six allowed, so 月払い is
    // kept and です is cut off.
    commit.setCommitString(QStringLiteral("月払いです"));
    QCoreApplication::sendEvent(line, &commit);
    EXPECT_EQ(line->text(), QStringLiteral("月払い"));
    // An entry of the list is taken whole, though it is longer.
    rhythm->setCurrentIndex(0);
    // 一時払い is four full-width characters, eight bytes. The limit must apply to typing and not to
    // the text as such, or the list's own entries would be cut.
    EXPECT_EQ(rhythm->currentText(), QStringLiteral("一時払い"));
    // The payment card's debit month stops there too.
    tab(1);
    ASSERT_EQ(cc::cardState().CardType, 502);
    // The insurance card and the payment card share this combo, so the line edit fetched before
    // the change of card is still the right one.
    line->clear();
    QTest::keyClicks(line, QStringLiteral("1234567"));
    EXPECT_EQ(line->text(), QStringLiteral("123456"));
}

TEST_F(SafeKeeper, AFailedInsertKeepsTheCardWithTheShellsMessage)
{
    open();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(501);
    ASSERT_TRUE(db);
    // Taking the deposit table away makes the insert fail, while the memo and picture tables are
    // still there to receive rows. That allows the check that nothing was written to them.
    ASSERT_TRUE(db->DbExecute(QStringLiteral("DROP TABLE 預金メイン")));
    type(QStringLiteral("txtData_0"), QStringLiteral("残る預金"));
    cc::cardState().MemoText = QStringLiteral("残るメモ");
    click(QStringLiteral("imgToolIcon_1"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              QStringLiteral("カードを保存できませんでした。入力した内容は画面に残っています。"));
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("残る預金"));
    EXPECT_EQ(cc::cardState().MemoText, QStringLiteral("残るメモ"));
    // The card still counts as changed, so the typed text is known to be unsaved.
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    for (const char* table : {"メモ", "画像"})
        EXPECT_EQ(db->GetRcCount(QString::fromUtf8(table), QString()), 0) << table;
}

// A new card takes the next number of its table and writes its memo and picture rows under it
// even when both are empty; deleting it takes all three rows away.
TEST_F(SafeKeeper, ANewCardWritesItsMemoAndPictureRowsAndDeletingTakesThemAway)
{
    open();
    tab(6);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(507);
    ASSERT_TRUE(db);
    // Two cards are stored, so that the numbering can be seen to go on (1, then 2) and the
    // deletion has a neighbour that it must leave alone.
    for (const char* name : {"冷蔵庫", "洗濯機"}) {
        type(QStringLiteral("txtData_0"), QString::fromUtf8(name));
        click(QStringLiteral("imgToolIcon_1"));
        EXPECT_TRUE(asked.empty());
    }
    EXPECT_EQ(seiri().BuppinRec.RecSeqCd, 2);
    for (const char* table : {"物品メイン", "メモ", "画像"})
        for (int key = 1; key <= 2; ++key)
            EXPECT_EQ(
                db->GetRcCount(QString::fromUtf8(table), QStringLiteral("RecSeqCd=%1").arg(key)), 1)
                << table << " " << key;

    cc::basCard::SubCardDisp(1);
    // Makes sure that the card about to be deleted is the first one.
    ASSERT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("冷蔵庫"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    answers.push_back(ms::vbYes);
    click(QStringLiteral("imgToolIcon_3"));
    for (const char* table : {"物品メイン", "メモ", "画像"}) {
        EXPECT_EQ(db->GetRcCount(QString::fromUtf8(table), QStringLiteral("RecSeqCd=1")), 0)
            << table;
        // Card 2 must keep its three rows: the deletion goes by number and not by table.
        EXPECT_EQ(db->GetRcCount(QString::fromUtf8(table), QStringLiteral("RecSeqCd=2")), 1)
            << table;
    }
}

TEST_F(SafeKeeper, TheBoxPasswordIsStoredOnlyAsAHashAndChecked)
{
    open();
    // The first password is set with an empty current one, because no lock exists yet.
    setPassword(QString(), QStringLiteral("ab12"));
    // Setting a password says that a lost one cannot be recovered.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("パスワードを忘れると、zivのデータは開けなくなります。パスワ"
                                       "ードは復元できませんので、忘れないようにしてください。"));
    QString stored;
    // FncPassWordRead returns 1 when a password is set and 0 when there is none, and fills in what
    // is stored for it. That text is what FncPassWordMatch and the unlocking of the files need.
    EXPECT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 1);
    EXPECT_FALSE(stored.contains(QStringLiteral("ab12")));
    // Looks in the settings file itself, so that a password written in clear would be found even
    // if the reading function hid it.
    EXPECT_TRUE(rows(QStringLiteral("ZozUravi.dir"),
                     QStringLiteral("SELECT KinkoPassWord FROM パスワード WHERE KinkoPassWord "
                                    "LIKE '%ab12%'"))
                    .isEmpty());

    struct Case
    {
        QString current, next, message;
    };
    // A wrong current password is refused although the new one is well formed, and a new password
    // of three characters is refused although the current one is right. The two checks are thus
    // tried apart.
    const Case refused[] = {
        {QStringLiteral("zz99"), QStringLiteral("cd34"),
         QStringLiteral("現在のパスワードが正しくありません。入力しなおしてください。")},
        {QStringLiteral("ab12"), QStringLiteral("abc"),
         QStringLiteral("パスワードは半角英数字４文字で入力してください。")}};
    for (const Case& c : refused) {
        asked.clear();
        setPassword(c.current, c.next);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0], c.message);
        // The dialog stays open after a refusal. It is closed here so that the next setPassword()
        // does not pick the old one out of the top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmPassword")) w->close();
        QApplication::processEvents();
        EXPECT_TRUE(basMDBSetSeiri::FncPassWordMatch(QStringLiteral("ab12"), stored));
    }

    // An empty new password takes the lock off.
    setPassword(QStringLiteral("ab12"), QString());
    EXPECT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 0);
}

TEST_F(SafeKeeper, TheSheetMasksThePinUnlessAskedAndPrintsRowsByTheirRules)
{
    // No window is opened: the sheet's rows are made from the records in seiri(), so filling those
    // is enough. Each record is reset first, so that a value from elsewhere cannot reach the rows.
    SeiriState& s = seiri();
    s.CardRec = CardRecord{};
    s.CardRec.BunruiNm = QStringLiteral("クレジット");
    s.CardRec.CardPassWord = QStringLiteral("1234");
    s.CardRec.HikiDay = 27;
    // Finds a row by its caption. The text (none) marks a missing row and so keeps it apart from a
    // row that is there with an empty value, which two of the checks expect.
    auto value = [](int16_t kind, bool secret, const QString& label) {
        for (const auto& row : safekeeper::sheet::FncSheetRows(kind, secret))
            if (row.label == label) return row.value;
        return QStringLiteral("(none)");
    };
    EXPECT_EQ(value(502, false, QStringLiteral("<暗証番号>")), QStringLiteral("****"));
    EXPECT_EQ(value(502, true, QStringLiteral("<暗証番号>")), QStringLiteral("1234"));
    EXPECT_EQ(value(502, false, QStringLiteral("<締め日>")), QString());
    // The debit row shows the day alone when no month was chosen, and the closing-day row stays
    // empty because its day is 0.
    EXPECT_EQ(value(502, false, QStringLiteral("<引落月>")), QStringLiteral("27日"));

    s.HokenRec = HokenRecord{};
    s.HokenRec.HokenPayRhythm = QStringLiteral("年払い");
    s.HokenRec.HokenPayTani = 1;
    // The premium has a rhythm and a unit but no amount. The row still shows both, 年払い 千円, while
    // the maturity amount, of which nothing was set, stays empty.
    EXPECT_EQ(value(504, false, QStringLiteral("<保険料>")), QStringLiteral("年払い 千円"));
    EXPECT_EQ(value(504, false, QStringLiteral("<満期額>")), QString());

    s.BuppinRec = BuppinRecord{};
    auto urlRow = [] {
        for (const auto& row : safekeeper::sheet::FncSheetRows(507, false))
            if (row.label == QStringLiteral("<URL>")) return row.row;
        // The row number is what matters here, so -1 stands for a missing row.
        return -1;
    };
    // The address stands on row 10 without a loan. A loan puts three rows in front of it, which
    // moves it to 13.
    EXPECT_EQ(urlRow(), 10);
    s.BuppinRec.RoonFlg = 1;
    EXPECT_EQ(urlRow(), 13);
}

// A PIN is never shown in the list in clear unless the user asks: not in the row a save writes,
// not in the row an overwrite writes again, not after the list is read again.
TEST_F(SafeKeeper, ThePinStaysMaskedInTheListAfterSaveOverwriteAndReread)
{
    open();
    // The list's own tab click is used, because the grid has to show the payment cards too.
    list->SubSubTabClick(1);
    ASSERT_EQ(cc::cardState().CardType, 502);
    auto* grid = list->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grid"));
    ASSERT_TRUE(grid);
    // The column is found by its heading in row 0, so the test does not depend on the order of the
    // columns. If it is not found, -1 fails the check after the loop.
    int pinColumn = -1;
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->TextMatrix(0, c) == QStringLiteral("暗証番号")) pinColumn = c;
    ASSERT_GT(pinColumn, 0);

    type(QStringLiteral("cboData_0"), QStringLiteral("キャッシュ"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("1234"));
    click(QStringLiteral("imgToolIcon_1"));
    // Two rows are the heading and the one card stored.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, pinColumn), QStringLiteral("****"));

    cc::basCard::SubCardDisp(1);
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("5678"));
    click(QStringLiteral("imgToolIcon_2"));
    for (const QString& a : asked) ADD_FAILURE() << a.toStdString();
    // The card window shows the PIN as typed while the list beside it masks it. The mask belongs
    // to the display in the list and must not get into the stored value.
    EXPECT_EQ(text(QStringLiteral("txtDataNum_1")), QStringLiteral("5678"));
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, pinColumn), QStringLiteral("****"));

    list->SubSubTabClick(0);
    // Going to another kind and back makes the list read its rows from the table again, a
    // different path from the single row that a save writes.
    list->SubSubTabClick(1);
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, pinColumn), QStringLiteral("****"));

    // Asked for, the PIN shows, also in the row the next overwrite writes.
    list->findChild<QAction*>(QStringLiteral("mnuOptionItem2"))->trigger();
    EXPECT_EQ(grid->TextMatrix(1, pinColumn), QStringLiteral("5678"));
    cc::basCard::SubCardDisp(1);
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("9012"));
    click(QStringLiteral("imgToolIcon_2"));
    EXPECT_EQ(grid->TextMatrix(1, pinColumn), QStringLiteral("9012"));
    list->findChild<QAction*>(QStringLiteral("mnuOptionItem2"))->trigger();
    EXPECT_EQ(grid->TextMatrix(1, pinColumn), QStringLiteral("****"));
}

namespace boxkey {

// Runs the stock shell on a database file and returns what it printed. Errors are merged into the
// same text, because the tests look for wording such as "not a database". If the program cannot be
// started, a text in brackets comes back that shows up in the failure.
QString sqlcipherShell(const QString& path, const QString& script)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("sqlcipher"), {path});
    if (!p.waitForStarted()) return QStringLiteral("(no sqlcipher)");
    p.write(script.toUtf8());
    // Closing the input tells the shell that the script has ended. Without it the shell would wait
    // for more and waitForFinished() would run into its time limit.
    p.closeWriteChannel();
    p.waitForFinished();
    return QString::fromUtf8(p.readAll());
}

// The target is removed first, so that files which the source does not have cannot survive in the
// copy. The calls with an error code do not throw; the result tells whether the copying went well.
bool copyTree(const QString& from, const QString& to)
{
    std::error_code e;
    std::filesystem::remove_all(to.toStdString(), e);
    std::filesystem::copy(from.toStdString(), to.toStdString(),
                          std::filesystem::copy_options::recursive, e);
    return !e;
}

// The PIN of card 1 read from "Card.mdb" with the key of a password (empty: the suite's).
QString pinWith(const QString& folder, const QString& password, const QString& stored)
{
    // The key is forgotten before and after, so that what can be read depends on the password
    // given here, and the next caller does not inherit it. With an empty password no unlocking
    // takes place.
    platform::jet::ownkey::forgetKey();
    if (!password.isEmpty()) common::OrbBox::SubUnlock(password, stored);
    platform::jet::Error e;
    auto db = platform::jet::Database::open(folder + "Card.mdb", true, &e);
    // If the file does not open, the error number is returned in place of the PIN. A failed
    // comparison then shows the reason.
    QString pin = QStringLiteral("(no open: %1)").arg(e.number);
    if (db) {
        auto rs = db->openRecordset(QStringLiteral("SELECT CardPassWord FROM カードメイン"), &e);
        if (rs && !rs->eof()) pin = rs->value(0).toString();
    }
    // The database is closed while its key is still known, and the key is dropped after that.
    db.reset();
    platform::jet::ownkey::forgetKey();
    return pin;
}

}  // namespace boxkey

// With a box password the box's files carry a key derived from it: the stock sqlcipher shell
// with the suite's key reads nothing of them, the organizer opens them only after the
// password, and clearing the password gives them the suite's key back.
TEST_F(SafeKeeper, TheBoxPasswordKeysItsFiles)
{
    open();
    list->SubSubTabClick(1);
    type(QStringLiteral("cboData_0"), QStringLiteral("キャッシュ"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("1234"));
    click(QStringLiteral("imgToolIcon_1"));
    // The key has to be the first statement of the script, because SQLCipher needs it before the
    // first read of the file.
    const QString suiteKey = "PRAGMA key='" + platform::jet::databasePassword() + "';\n";
    const QString card = orbFolder() + "Card.mdb";
    // The same query finds the PIN before the password is set. That shows that the later failures
    // come from the key and not from a wrong table name or a missing row.
    EXPECT_TRUE(boxkey::sqlcipherShell(card, suiteKey + "SELECT CardPassWord FROM カードメイン;\n")
                    .contains("1234"));

    setPassword(QString(), QStringLiteral("ab12"));
    asked.clear();
    // The list of names may hold files that do not exist in this folder, so only those on disk are
    // tried.
    QStringList boxFiles;
    for (const QString& name : common::OrbBox::FncBoxFileNames())
        if (QFile::exists(orbFolder() + name)) boxFiles << name;
    EXPECT_GE(boxFiles.size(), 2);  // the deposits shown first and the cards
    for (const QString& name : boxFiles) {
        // Counting the tables forces the shell to read the file. Giving a wrong key is not an
        // error by itself; it shows at the first read as "not a database".
        const QString out = boxkey::sqlcipherShell(
            orbFolder() + name, suiteKey + "SELECT count(*) FROM sqlite_master;\n");
        EXPECT_TRUE(out.contains("not a database")) << name.toStdString() << out.toStdString();
    }
    EXPECT_FALSE(boxkey::sqlcipherShell(card, suiteKey + "SELECT CardPassWord FROM カードメイン;\n")
                     .contains("1234"));
    // The settings keep the suite's key (the password row is read before the password).
    EXPECT_FALSE(boxkey::sqlcipherShell(orbFolder() + "ZozUravi.dir",
                                        suiteKey + "SELECT KinkoPassWordFlg FROM パスワード;\n")
                     .contains("not a database"));

    // The organizer ends and starts again: nothing opens the box's files before the password.
    ASSERT_TRUE(cls->FncEndCheck(0));
    delete cls;
    // Windows given to deleteLater() go when their DeferredDelete events are handled. Sending
    // those here removes the old windows before new ones are made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A new process would not know the key. The test stays in one process, so the key has to be
    // forgotten by hand, or the opening below would succeed.
    platform::jet::ownkey::forgetKey();
    platform::jet::Error e;
    EXPECT_FALSE(platform::jet::Database::open(card, true, &e));
    EXPECT_EQ(e.number, platform::jet::kErrKeyNeeded);
    cls = new clsSeiri();
    // The password is queued before MainShow(), because it is asked for while the box is being
    // opened.
    answerPassword(QStringLiteral("ab12"));
    cls->MainShow(QStringLiteral("3"));
    list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->ActMainTabIdx(), 2);
    bind();
    list->SubSubTabClick(1);
    ASSERT_EQ(cc::cardState().CardType, 502);
    cc::basCard::SubCardDisp(1);
    // The PIN comes back through the key derived from the password, so the re-keyed files kept
    // their contents.
    EXPECT_EQ(text(QStringLiteral("txtDataNum_1")), QStringLiteral("1234"));

    // Clearing the password gives the files the suite's key again.
    setPassword(QStringLiteral("ab12"), QString());
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(boxkey::sqlcipherShell(card, suiteKey + "SELECT CardPassWord FROM カードメイン;\n")
                    .contains("1234"));
}

namespace boxkey {

// Returns the permission bits with setuid, setgid and sticky, and without the file type. If stat()
// fails the zeroed structure gives 0, which matches neither of the rights expected below.
mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// The stock shell run as another account (nobody) on a box file with the suite's key; only
// where this test may change its account (as root), else empty.
QString sqlcipherAsOther(const QString& path, const QString& script)
{
    // An empty result means that the attempt was not made, not that it was refused. The caller has
    // to test for that before it expects an error text.
    if (::geteuid() != 0) return QString();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The supplementary groups are dropped together with the user and group ids. Otherwise the
    // process could still belong to the folder's group and get in by the group's rights.
    p.start(QStringLiteral("setpriv"),
            {"--reuid=65534", "--regid=65534", "--clear-groups", "sqlcipher", path});
    if (!p.waitForStarted()) return QStringLiteral("(no setpriv)");
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    return QString::fromUtf8(p.readAll());
}

}  // namespace boxkey

// Setting and clearing the box password under the usual umasks leaves every box file with the
// rights it had: the user's alone (0600), or the household's where the folder is shared
// (0660), never readable by others; another account's stock shell cannot open them.
TEST_F(SafeKeeper, TheBoxPasswordKeepsTheRightsOfItsFiles)
{
    // The umask belongs to the whole process, so the old one is kept and put back at the end;
    // tests that run afterwards create their files under it.
    const mode_t umaskBefore = ::umask(022);
    open();
    list->SubSubTabClick(1);
    type(QStringLiteral("cboData_0"), QStringLiteral("キャッシュ"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("1234"));
    click(QStringLiteral("imgToolIcon_1"));
    QStringList boxFiles;
    for (const QString& name : common::OrbBox::FncBoxFileNames())
        if (QFile::exists(orbFolder() + name)) boxFiles << name;
    ASSERT_GE(boxFiles.size(), 2);
    // Every folder on the way may be passed by the other account: only the files' own rights
    // keep it out.
    for (QString f = orbFolder(); f.size() > 1; f = QFileInfo(f.chopped(1)).path() + u'/') {
        // Walks up from the data folder and adds the right to pass for others, leaving the
        // remaining bits as they were. Cutting off the trailing slash makes path() return the
        // parent folder.
        struct stat st
        {
        };
        ::stat(QFile::encodeName(f).constData(), &st);
        ::chmod(QFile::encodeName(f).constData(), (st.st_mode & 07777) | 0001);
        // The walk ends at the temporary folder. The loop's own condition would carry it on up to
        // the root.
        if (f == QDir::tempPath() + u'/') break;
    }
    const QString suiteKey = "PRAGMA key='" + platform::jet::databasePassword() + "';\n";
    // A kind of folder with its own rights and those of its files. 0701 lets others pass but not
    // list. 02771 has the setgid bit, which gives new files the folder's group, as a shared folder
    // needs.
    struct Folder
    {
        const char* what;
        mode_t folder;
        mode_t files;
    };
    // Two umasks, two kinds of folder and two password changes make eight runs. The umask matters
    // because a file that is written anew starts with rights derived from it and not with those of
    // the file it replaces.
    for (const mode_t mask : {mode_t(022), mode_t(002)})
        for (const Folder& f : {Folder{"the user's folder", 0701, 0600},
                                Folder{"a folder the household shares", 02771, 0660}}) {
            SCOPED_TRACE(f.what);
            SCOPED_TRACE(mask == 022 ? "umask 022" : "umask 002");
            ::umask(mask);
            // As the install's folder-permission step leaves a shared folder and its files.
            ASSERT_EQ(::chmod(QFile::encodeName(orbFolder()).constData(), f.folder), 0);
            // The files are put back to the expected rights for each kind of folder, so that a
            // round does not judge what the one before it left.
            for (const QString& name : boxFiles)
                ASSERT_EQ(::chmod(QFile::encodeName(orbFolder() + name).constData(), f.files), 0);
            // The password is set and then cleared, so each round ends without a lock, as the next
            // one needs it at its start.
            for (const auto& [current, next] : {std::pair{QString(), QStringLiteral("ab12")},
                                                std::pair{QStringLiteral("ab12"), QString()}}) {
                setPassword(current, next);
                asked.clear();
                for (const QString& name : boxFiles) {
                    const QString path = orbFolder() + name;
                    // The whole mode is compared, so rights that were lost count as a failure just
                    // as rights that were gained.
                    EXPECT_EQ(boxkey::modeOf(path), f.files) << name.toStdString();
                    const QString other = boxkey::sqlcipherAsOther(
                        path, suiteKey + "SELECT CardPassWord FROM カードメイン;\n");
                    EXPECT_FALSE(other.contains("1234"))
                        << name.toStdString() << other.toStdString();
                    // Once the password is cleared the suite's key fits the files again, so the
                    // key can no longer keep the other account out. The wording "unable to open"
                    // shows that the file rights did it.
                    if (!other.isEmpty())
                        EXPECT_TRUE(other.contains("unable to open")) << other.toStdString();
                }
            }
            // Every database of the folder, the box's and the others.
            for (const QString& e : QDir(orbFolder()).entryList({"*.mdb", "*.dir"}, QDir::Files))
                EXPECT_EQ(boxkey::modeOf(orbFolder() + e) & 0007, 0u) << e.toStdString();
        }
    ::umask(umaskBefore);
}

// A re-keying that dies half way: at the next start the box's files and its password row
// agree again, on the old password or on the new one, and the PIN reads with that one.
struct RekeyCrash
{
    // Becomes the last part of the test's name, so it may hold letters and digits only.
    const char* name;
    int at;             // the step of the swap at which the machine "dies" (-1: made final)
    const char* reads;  // the password the files open with afterwards
};

// The fixture and the parameter are joined here, so that the crash cases can use the helpers of
// SafeKeeper and read their case with GetParam().
class SafeKeeperRekeyCrash : public SafeKeeper, public ::testing::WithParamInterface<RekeyCrash>
{
};

TEST_P(SafeKeeperRekeyCrash, LeavesTheFilesOnTheOldOrTheNewKey)
{
    const RekeyCrash& c = GetParam();
    open();
    list->SubSubTabClick(1);
    type(QStringLiteral("cboData_0"), QStringLiteral("キャッシュ"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("1234"));
    click(QStringLiteral("imgToolIcon_1"));
    // The first password is set before the fault is installed. The files thus start out keyed with
    // ab12, and the change that follows is the one that is interrupted.
    setPassword(QString(), QStringLiteral("ab12"));

    const QString crashed = m_root + "crashed/";
    bool copied = false;
    // The swap is not stopped: at the chosen step the folder is copied as it stands, and true lets
    // the swap go on. The copy is the disk that a machine would leave if it died at that moment.
    common::cards::StagedSwap::SubSetRenameFault([&](int step) {
        if (step == c.at) copied = boxkey::copyTree(orbFolder(), crashed);
        return true;
    });
    setPassword(QStringLiteral("ab12"), QStringLiteral("cd34"));
    // The hook refers to local variables of this test, so it has to be removed before they go.
    common::cards::StagedSwap::SubSetRenameFault(nullptr);
    // Fails if the swap never reported the chosen step, in which case there would be no crash to
    // recover from.
    ASSERT_TRUE(copied);

    // The disk as the crash left it, and a new start.
    ASSERT_TRUE(cls->FncEndCheck(0));
    delete cls;
    cls = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every connection goes with the process.
    for (int16_t kind = 501; kind <= 511; ++kind) basMDBIoOrb::FncDBClose(kind);
    basMDBIoOrb::FncDBClose(600);
    basMDBIoOrb::FncDBClose(0);
    ASSERT_EQ(platform::jet::openConnectionCount(), 0);
    platform::jet::ownkey::forgetKey();
    ASSERT_TRUE(boxkey::copyTree(crashed, orbFolder()));
    // The check made at the start has to finish or undo the half-done swap by itself. No staging
    // folder may be left over once it has run.
    EXPECT_TRUE(cc::basOperateCheckOrb::FncOperateCheck());
    EXPECT_TRUE(QDir(orbFolder()).entryList({".stage-*"}, QDir::Dirs | QDir::Hidden).isEmpty());

    QString stored;
    ASSERT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 1);
    // The reading above opened the settings, so they are closed again before the card file is
    // opened with the key of the password.
    basMDBIoOrb::FncDBClose(600);
    EXPECT_TRUE(basMDBSetSeiri::FncPassWordMatch(QString::fromLatin1(c.reads), stored));
    EXPECT_EQ(boxkey::pinWith(orbFolder(), QString::fromLatin1(c.reads), stored),
              QStringLiteral("1234"));
    // The other password has to fail. If both could read the PIN, the files would not be keyed by
    // the password at all.
    const QString other = QString::fromLatin1(c.reads) == "ab12" ? "cd34" : "ab12";
    EXPECT_NE(boxkey::pinWith(orbFolder(), other, stored), QStringLiteral("1234"));
    cls = new clsSeiri();
}

// At steps 0 and 1 the new password is not yet saved, so the files have to come back to ab12. At
// -1 the swap has been made final, so they have to be on cd34. The last argument takes the name of
// each test from its case.
INSTANTIATE_TEST_SUITE_P(Cases, SafeKeeperRekeyCrash,
                         ::testing::Values(RekeyCrash{"BeforeTheFirstMove", 0, "ab12"},
                                           RekeyCrash{"InTheMiddleOfTheSwap", 1, "ab12"},
                                           RekeyCrash{"AfterThePasswordWasSaved", -1, "cd34"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new user's round: the box locked and asked for again, a deposit in 万円, goods with a loan
// and a bonus, a card with a PIN; saved, paged, the organizer reopened: all back, and the sheet.
TEST_F(SafeKeeper, ANewUsersRoundComesBackWhole)
{
    open();
    setPassword(QString(), QStringLiteral("ab12"));
    asked.clear();
    // Leave the box and come back: the password is asked.
    list->SubMainTabClick(0);
    // An empty answer is a refusal: the list has to stay on main tab 0, with the box closed.
    answerPassword(QString());
    list->SubMainTabClick(2);
    EXPECT_EQ(list->ActMainTabIdx(), 0);
    answerPassword(QStringLiteral("ab12"));
    list->SubMainTabClick(2);
    ASSERT_EQ(list->ActMainTabIdx(), 2);
    // The box was left and entered again, so the card window is looked up anew.
    bind();
    ASSERT_EQ(cc::cardState().CardType, 501);

    type(QStringLiteral("txtData_0"), QStringLiteral("普通預金"));
    type(QStringLiteral("txtKingaku_0"), QStringLiteral("30"));
    unit(0, 2);
    click(QStringLiteral("imgToolIcon_1"));

    list->SubSubTabClick(6);
    ASSERT_EQ(cc::cardState().CardType, 507);
    type(QStringLiteral("txtData_0"), QStringLiteral("テレビ"));
    type(QStringLiteral("txtKingaku_0"), QStringLiteral("12"));
    unit(0, 2);
    // The loan has to be chosen before its amounts are typed, because its boxes are disabled until
    // then.
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
    type(QStringLiteral("txtKingaku_3"), QStringLiteral("5000"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("24"));
    type(QStringLiteral("txtKingaku_4"), QStringLiteral("2"));
    unit(4, 2);
    type(QStringLiteral("txtURL"), QStringLiteral("https://example.com/tv"));
    click(QStringLiteral("imgToolIcon_1"));
    type(QStringLiteral("txtData_0"), QStringLiteral("冷蔵庫"));
    click(QStringLiteral("imgToolIcon_1"));
    // With two goods stored ListLastRow is 1. The same figure is expected again after the restart.
    EXPECT_EQ(cc::cardState().ListLastRow, 1);
    // Lists each unexpected message as a failure of its own, so the log shows the texts and not
    // just a count.
    for (const QString& a : asked) ADD_FAILURE() << a.toStdString();

    list->SubSubTabClick(1);
    ASSERT_EQ(cc::cardState().CardType, 502);
    type(QStringLiteral("cboData_0"), QStringLiteral("キャッシュ"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("4321"));
    // In this mode Qt shows the characters while they are being typed and hides them otherwise.
    EXPECT_EQ(get<QLineEdit>(QStringLiteral("txtDataNum_1"))->echoMode(),
              QLineEdit::PasswordEchoOnEdit);
    type(QStringLiteral("txtDay_0"), QStringLiteral("15"));
    get<QComboBox>(QStringLiteral("cboTuki_0"))->setCurrentIndex(1);
    click(QStringLiteral("imgToolIcon_1"));

    // The organizer closes and starts again: the password is asked before the box opens.
    ASSERT_TRUE(cls->FncEndCheck(0));
    delete cls;
    // The closed organizer's windows go before the new ones come, as the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cls = new clsSeiri();
    answerPassword(QStringLiteral("ab12"));
    cls->MainShow(QStringLiteral("3"));
    list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->ActMainTabIdx(), 2);
    bind();
    // The box opens on the tab it was left on.
    EXPECT_EQ(cc::cardState().CardType, 502);
    // Nothing is shown right after the box opens, so the first step forward brings the first card.
    click(QStringLiteral("imgToolIcon_11"));
    EXPECT_EQ(text(QStringLiteral("cboData_0")), QStringLiteral("キャッシュ"));
    EXPECT_EQ(text(QStringLiteral("txtDataNum_1")), QStringLiteral("4321"));
    EXPECT_EQ(text(QStringLiteral("txtDay_0")), QStringLiteral("15"));
    EXPECT_EQ(text(QStringLiteral("cboTuki_0")), QStringLiteral("翌月"));
    list->SubSubTabClick(6);
    EXPECT_EQ(cc::cardState().ListLastRow, 1);

    // The tab that is already shown is clicked once more. This must not change the last row or the
    // place from which paging starts.
    list->SubSubTabClick(6);
    ASSERT_EQ(cc::cardState().CardType, 507);
    EXPECT_EQ(cc::cardState().ListLastRow, 1);
    click(QStringLiteral("imgToolIcon_11"));
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("テレビ"));
    EXPECT_EQ(text(QStringLiteral("lblEn_0")), QStringLiteral("万円"));
    EXPECT_TRUE(get<QRadioButton>(QStringLiteral("optBuppin_1"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("txtKingaku_3")), QStringLiteral("5000"));
    EXPECT_EQ(text(QStringLiteral("txtDataNum_1")), QStringLiteral("24"));
    EXPECT_EQ(text(QStringLiteral("txtKingaku_4")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("lblEn_4")), QStringLiteral("万円"));
    EXPECT_TRUE(get<QLineEdit>(QStringLiteral("txtKingaku_3"))->isEnabled());
    // The second step reaches the other goods card, which has no loan. The loan choice of the
    // first card must not stay behind on it.
    click(QStringLiteral("imgToolIcon_11"));
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("冷蔵庫"));
    EXPECT_TRUE(get<QRadioButton>(QStringLiteral("optBuppin_0"))->isChecked());

    list->SubSubTabClick(0);
    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("普通預金"));
    EXPECT_EQ(text(QStringLiteral("txtKingaku_0")), QStringLiteral("30"));
    EXPECT_EQ(text(QStringLiteral("lblEn_0")), QStringLiteral("万円"));

    list->SubSubTabClick(1);
    click(QStringLiteral("imgToolIcon_11"));
    ASSERT_EQ(text(QStringLiteral("cboData_0")), QStringLiteral("キャッシュ"));
    // The sheet masks the PIN unless the tick box asks for it.
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("kinkosheet"));
    auto& printer = platform::printer::systemPrinter();
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    // An edit not yet saved stays on screen and out of the sheet.
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("9999"));
    cc::cardState().MemoText = QStringLiteral("未保存メモ");
    // The print command of the window opens the dialog.
    click(QStringLiteral("imgToolIcon_4"));
    auto* dialog =
        qobject_cast<cc::frmPrint*>(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));
    ASSERT_TRUE(dialog);
    auto* secret = dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"));
    ASSERT_TRUE(secret);
    EXPECT_TRUE(secret->isVisible());
    EXPECT_FALSE(secret->isChecked());
    EXPECT_EQ(secret->text(), QStringLiteral("暗証番号・パスワードを印刷する"));
    // The same card is printed twice from one dialog, first masked and then with the PIN, each
    // time into a file of its own.
    for (bool tick : {false, true}) {
        const QString pdf =
            folder + (tick ? QStringLiteral("pin.pdf") : QStringLiteral("mask.pdf"));
        printer.setOutputPdf(pdf);
        secret->setChecked(tick);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")),
                          Qt::LeftButton);
        const pdftext::Document sheet = pdftext::read(pdf);
        ASSERT_TRUE(sheet.ok) << sheet.error.toStdString();
        EXPECT_TRUE(sheet.find(QStringLiteral("カード")));
        EXPECT_TRUE(sheet.find(QStringLiteral("キャッシュ")));
        // The two checks are mirror images. With the tick the PIN stands in clear and no mask is
        // found; without it the mask is there and the PIN is not.
        EXPECT_EQ(sheet.find(QStringLiteral("4321")) != nullptr, tick);
        EXPECT_EQ(sheet.find(QStringLiteral("****")) != nullptr, !tick);
        EXPECT_TRUE(sheet.find(QStringLiteral("15日")));
        EXPECT_FALSE(sheet.find(QStringLiteral("9999")));
    }
    EXPECT_EQ(text(QStringLiteral("txtDataNum_0")), QStringLiteral("9999"));
    EXPECT_EQ(cc::cardState().MemoText, QStringLiteral("未保存メモ"));
    // Printing must not count as saving: the edit is still there and still marked as unsaved.
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    // The cancel window outlives the dialog, so it is unloaded by hand before the test ends.
    common::frmPrCancel::Unload();
}

}  // namespace
}  // namespace organizer

namespace organizer {
namespace {

TEST_F(SafeKeeper, AFailedPasswordSaveSaysSoAndKeepsTheOldLock)
{
    open();
    setPassword(QString(), QStringLiteral("ab12"));
    // One column more: the insert of the new lock's two values fails.
    basMDBIoOrb::SubDBOpen(600);
    common::clsDBIO* db = basMDBIoOrb::FncSettingsDb();
    ASSERT_TRUE(db);
    // The extra column makes the password insert fail inside the database, after the user's input
    // has passed its checks. The settings are closed afterwards, so that the save opens them with
    // the changed table.
    ASSERT_TRUE(db->DbExecute(QStringLiteral("ALTER TABLE パスワード ADD COLUMN Extra LONG")));
    basMDBIoOrb::SubCloseSettings();
    asked.clear();
    setPassword(QStringLiteral("ab12"), QStringLiteral("cd34"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("パスワードを設定できませんでした。"));
    QString stored;
    // The old entry is read again from the table. The failed save must not have removed it before
    // the new one was in, or the box would be without a lock while its files are still keyed.
    EXPECT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 1);
    EXPECT_TRUE(basMDBSetSeiri::FncPassWordMatch(QStringLiteral("ab12"), stored));
}

TEST_F(SafeKeeper, EditingAChoiceListOpensItsEditorAndTheComboOffersTheName)
{
    open();
    // A kind, one of its combos and the title its editor has to show. The payment card's titles
    // carry the name of the kind in front of the field.
    struct Case
    {
        int16_t tab;
        QString combo;
        QString title;
    };
    const Case cases[] = {{0, QStringLiteral("cboSitenNm"), QStringLiteral("支店名")},
                          {0, QStringLiteral("cboBankNm"), QStringLiteral("金融機関名")},
                          {1, QStringLiteral("cboData_1"), QStringLiteral("カード ： カード名称")},
                          {1, QStringLiteral("cboData_0"), QStringLiteral("カード ： 種類")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo.toStdString());
        tab(c.tab);
        auto* box = get<QComboBox>(c.combo);
        // The entry that opens the editor comes last in the list, behind the names.
        ASSERT_EQ(box->itemText(box->count() - 1), QStringLiteral("<<編集>>"));
        box->setCurrentIndex(box->count() - 1);
        Q_EMIT box->activated(box->count() - 1);
        QWidget* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmSyurui") && w->isVisible()) editor = w;
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->windowTitle(), c.title);
        // The editing entry must not remain chosen, or its text would be saved as if it were a
        // bank or a branch.
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(cc::cardState().ChgFlg, 1);
        editor->findChild<QLineEdit*>(QStringLiteral("txt"))->setText(QStringLiteral("新しい名前"));
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdAdd")),
                          Qt::LeftButton);
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
        QApplication::processEvents();
        // The name is offered again whenever the kind is chosen anew.
        tab(c.tab == 0 ? 3 : c.tab);
        tab(c.tab);
        // Place 0 belongs to the blank entry, so a name that was added is found at 1 or further
        // down.
        EXPECT_GE(box->findText(QStringLiteral("新しい名前")), 1);
    }
}

TEST_F(SafeKeeper, TheFamilyEditorRefillsTheOwnerList)
{
    open();
    {
        // The family database is made in a block of its own, so that it is closed before the
        // editor function opens the same file to add a member.
        platform::jet::Error error;
        auto db = platform::jet::Database::create(cc::comFolder() + "Family.mdb", &error);
        ASSERT_TRUE(db) << error.text.toStdString();
        ASSERT_TRUE(db->execute(
            "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
            "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
            "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
            "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
            &error));
    }
    int16_t modalWhileOpen = 0;
    platform::familyctl::ComFamily::SetEditor(
        [&modalWhileOpen](QWidget*, const QString& folder, int16_t) {
            modalWhileOpen = ms::FncGetModalFlg();
            return platform::familyctl::FncAddMember(folder, QStringLiteral("次郎"), nullptr) > 0;
        });
    auto* owner = get<QComboBox>(QStringLiteral("cboPersonNm"));
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    owner->setCurrentIndex(owner->count() - 1);
    Q_EMIT owner->activated(owner->count() - 1);
    // The function holds a reference to a local variable, so it is taken out again before the test
    // ends.
    platform::familyctl::ComFamily::SetEditor({});
    // The flag is 1 while the editor is open and 0 afterwards. If it stayed at 1, the other
    // windows would go on believing that a dialog is open.
    EXPECT_EQ(modalWhileOpen, 1);
    EXPECT_EQ(ms::FncGetModalFlg(), 0);
    EXPECT_GE(owner->findText(QStringLiteral("次郎")), 1);
    // Choosing the editing entry replaced the typed 花子, and the box is left empty instead of
    // showing <<編集>>.
    EXPECT_EQ(owner->currentText(), QString());
    EXPECT_EQ(owner->itemText(owner->count() - 1), QStringLiteral("<<編集>>"));
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
}

TEST_F(SafeKeeper, ARefreshKeepsWhatIsTyped)
{
    open();
    type(QStringLiteral("txtData_0"), QStringLiteral("入力中"));
    type(QStringLiteral("txtKingaku_0"), QStringLiteral("7"));
    ASSERT_EQ(cc::cardState().ChgFlg, 1);
    seiri().gCardSetCount = 1;
    // Gives the first list a new title, which the refresh has to bring into the window title and
    // the tab's label.
    seiri().gCardSetTab[0] = {3, 1, QStringLiteral("貯金"), 1, 1};
    // 99 is no list: it asks for a refresh of the kind that is shown. Unlike choosing the kind by
    // its own index, it must not clear the card.
    win->PROSelelct(99);
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("入力中"));
    EXPECT_EQ(text(QStringLiteral("txtKingaku_0")), QStringLiteral("7"));
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    EXPECT_EQ(cc::cardForms().MainForm->windowTitle(), QStringLiteral("ziv(貯金 カード)"));
    EXPECT_EQ(text(QStringLiteral("lblSubTabNm_0")), QStringLiteral("貯金"));

    // The goods card keeps its loan through a refresh.
    seiri().gCardSetCount = 0;
    tab(6);
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
    type(QStringLiteral("txtKingaku_3"), QStringLiteral("800"));
    win->PROSelelct(99);
    // The refresh must not fall back to "no loan", as a fresh showing of the goods card does, or
    // the typed amount would go with it.
    EXPECT_TRUE(get<QRadioButton>(QStringLiteral("optBuppin_1"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("txtKingaku_3")), QStringLiteral("800"));
    EXPECT_TRUE(get<QLineEdit>(QStringLiteral("txtKingaku_3"))->isEnabled());
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
}

TEST_F(SafeKeeper, TheGoodsSheetMovesItsAddressBelowTheLoanRows)
{
    open();
    tab(6);
    type(QStringLiteral("txtData_0"), QStringLiteral("カメラ"));
    type(QStringLiteral("txtURL"), QStringLiteral("https://example.com/"));
    click(QStringLiteral("imgToolIcon_1"));
    type(QStringLiteral("txtData_0"), QStringLiteral("ピアノ"));
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
    type(QStringLiteral("txtKingaku_3"), QStringLiteral("9000"));
    type(QStringLiteral("txtURL"), QStringLiteral("https://example.com/"));
    click(QStringLiteral("imgToolIcon_1"));

    const QString folder = platform::testing::makeTempFolder(QStringLiteral("goodssheet"));
    auto& printer = platform::printer::systemPrinter();
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    // Rows are 4 mm apart: the address on row 10 without a loan and on row 13 with one.
    const std::pair<int32_t, int> cards[] = {{1, 10}, {2, 13}};
    for (const auto& card : cards) {
        cc::basCard::SubCardNew();
        cc::basCard::SubCardDisp(card.first);
        ASSERT_EQ(cc::cardState().RecSeqCd, card.first);
        const QString pdf = folder + QStringLiteral("goods%1.pdf").arg(card.first);
        printer.setOutputPdf(pdf);
        // The dialog is built directly, not through the tool button, so the direction and the
        // window to print have to be handed to it. The 1 asks for landscape, which the check of
        // the printed page confirms.
        cc::frmPrint dialog;
        dialog.ProPrintMukiFlg(1);
        dialog.SubSetForm(win);
        // The tick box for secrets is hidden, because the goods card has no PIN or password to
        // show.
        EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("chkPassWord"))->isHidden());
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_0")),
                          Qt::LeftButton);
        ASSERT_TRUE(printer.lastDocument().pages.size() == 1);
        EXPECT_TRUE(printer.lastDocument().pages[0].landscape);
        const pdftext::Document sheet = pdftext::read(pdf);
        ASSERT_TRUE(sheet.ok) << sheet.error.toStdString();
        const pdftext::Word* first = sheet.find(QStringLiteral("<品名>"));
        const pdftext::Word* url = sheet.find(QStringLiteral("<URL>"));
        ASSERT_TRUE(first && url);
        // PDF positions are in points of 1/72 inch. The distance is turned into millimetres and
        // divided by the 4 mm of a row: 113.4 points are 40 mm, which is 10 rows. The tolerance of
        // 0.2 allows 0.8 mm for the placing of the type.
        const double rows = (url->yMin - first->yMin) / 72.0 * 25.4 / 4.0;
        EXPECT_NEAR(rows, card.second, 0.2);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_2")),
                          Qt::LeftButton);
        common::frmPrCancel::Unload();
    }
}

}  // namespace
}  // namespace organizer

namespace organizer {
namespace {

TEST_F(SafeKeeper, PrintingAsksForAStoredCardThenOffersThePinTickBox)
{
    open();
    tab(1);
    // An empty card is on the screen, so there is nothing stored to print. The user is told to
    // choose one, and no dialog may be created.
    click(QStringLiteral("imgToolIcon_4"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("一覧表から、印刷するデータを１件選択してください。"));
    EXPECT_FALSE(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));

    type(QStringLiteral("cboData_0"), QStringLiteral("クレジット"));
    click(QStringLiteral("imgToolIcon_1"));
    // After saving, the card is empty again. It has to be shown once more before it counts as a
    // stored card that can be printed.
    cc::basCard::SubCardDisp(1);
    click(QStringLiteral("imgToolIcon_4"));
    QWidget* dialog = cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
              QStringLiteral("表示中のカードカードを印刷します"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblPRType_0"))->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。"));
    auto* secret = dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"));
    EXPECT_FALSE(secret->isHidden());
    EXPECT_FALSE(secret->isChecked());
    dialog->close();
}

TEST_F(SafeKeeper, DateBoxesCutWhatCannotBeAndTidyOnLeaving)
{
    open();
    era(0, QStringLiteral("昭和"));
    auto* year = get<QLineEdit>(QStringLiteral("txtNen_0"));
    // A year beyond its era stays whole for storing to refuse, never its first digit.
    QTest::keyClicks(year, QStringLiteral("65"));
    EXPECT_EQ(year->text(), QStringLiteral("65"));
    auto* month = get<QLineEdit>(QStringLiteral("txtTuki_0"));
    // Months do end at 12 in every era, so the 3 that would make 13 is dropped and the 1 stays.
    QTest::keyClicks(month, QStringLiteral("13"));
    EXPECT_EQ(month->text(), QStringLiteral("1"));
    month->setText(QStringLiteral("05"));
    // The focus event is sent by hand, because the tidying happens when the box is left.
    // sendEvent() does not take the event over, so the same one on the stack can be used several
    // times.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(month, &out);
    EXPECT_EQ(month->text(), QStringLiteral("5"));
    // Zero is no month, so leaving the box empties it. The 05 before it lost its leading zero
    // only.
    month->setText(QStringLiteral("00"));
    QApplication::sendEvent(month, &out);
    EXPECT_EQ(month->text(), QString());
    // A letter is no key dropped: it stays for correcting, told naming the day, and leaving the
    // box keeps it as it is.
    auto* day = get<QLineEdit>(QStringLiteral("txtHi_0"));
    asked.clear();
    QTest::keyClicks(day, QStringLiteral("x"));
    QApplication::processEvents();
    EXPECT_EQ(day->text(), QStringLiteral("x"));
    EXPECT_EQ(asked,
              std::vector<QString>{common::numberbox::FncNotANumberMessage(QStringLiteral("日"))});
    QApplication::sendEvent(day, &out);
    EXPECT_EQ(day->text(), QStringLiteral("x"));
}

// A typed day that the month cannot hold is cut back to its first digit.
TEST_F(SafeKeeper, ADayTheMonthCannotHoldIsCutBack)
{
    open();
    struct Case
    {
        QString era;
        QString year;
        QString month;
        QString typed;
        QString left;
    };
    // April ends at 30, so both 32 and 31 lose their second digit. 2003 is no leap year and 2004
    // is one, and 平成15 and 平成16 are the same two years, so 29 February is cut in the first of each
    // pair and kept in the second. Without a month the limit is 31.
    const Case cases[] = {
        {QStringLiteral("西暦"), QString(), QStringLiteral("4"), QStringLiteral("32"),
         QStringLiteral("3")},
        {QStringLiteral("西暦"), QString(), QStringLiteral("4"), QStringLiteral("31"),
         QStringLiteral("3")},
        {QStringLiteral("西暦"), QStringLiteral("2003"), QStringLiteral("2"), QStringLiteral("29"),
         QStringLiteral("2")},
        {QStringLiteral("西暦"), QStringLiteral("2004"), QStringLiteral("2"), QStringLiteral("29"),
         QStringLiteral("29")},
        {QStringLiteral("平成"), QStringLiteral("15"), QStringLiteral("2"), QStringLiteral("29"),
         QStringLiteral("2")},
        {QStringLiteral("平成"), QStringLiteral("16"), QStringLiteral("2"), QStringLiteral("29"),
         QStringLiteral("29")},
        {QStringLiteral("西暦"), QString(), QString(), QStringLiteral("31"), QStringLiteral("31")},
        {QStringLiteral("西暦"), QString(), QString(), QStringLiteral("32"), QStringLiteral("3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.era + " " + c.year + "/" + c.month + "/" + c.typed).toStdString());
        // Year and month are emptied before the era changes, so that the change has no old year to
        // convert.
        get<QLineEdit>(QStringLiteral("txtNen_0"))->clear();
        get<QLineEdit>(QStringLiteral("txtTuki_0"))->clear();
        era(0, c.era);
        type(QStringLiteral("txtNen_0"), c.year);
        // The month has to be in place before the day is typed, because the limit is worked out
        // while the keys come in.
        type(QStringLiteral("txtTuki_0"), c.month);
        type(QStringLiteral("txtHi_0"), c.typed);
        EXPECT_EQ(text(QStringLiteral("txtHi_0")), c.left);
    }
}

// Once a name list holds 20 bytes, only Backspace still gets through.
TEST_F(SafeKeeper, TypingIntoTheBankListStopsAtTwentyBytes)
{
    open();
    auto* bank = get<QComboBox>(QStringLiteral("cboBankNm"));
    bank->setFocus();
    bank->setEditText(QStringLiteral("みどり銀行駅前支店"));  // 18 bytes
    // Nine full-width characters take 18 bytes. The a and b fill the 20, and the c would be the
    // 21st and is dropped.
    QTest::keyClicks(bank->lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(bank->currentText(), QStringLiteral("みどり銀行駅前支店ab"));
    QTest::keyClick(bank->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(bank->currentText(), QStringLiteral("みどり銀行駅前支店a"));
}

// The number of instalments is a number box on the goods card only: a letter there is told
// naming the count and refused on storing; on the payment card and the insurance card the same
// box is a text again (a PIN, an account number), with its own limit, taking letters and
// telling nothing.
TEST_F(SafeKeeper, TheInstalmentBoxTakesLettersOnlyOffTheGoodsCard)
{
    open();
    auto* box = get<QLineEdit>(QStringLiteral("txtDataNum_1"));
    // Tries the box as a plain text on one kind: keys first, with what the length limit leaves of
    // them, and then a committed 1e3. A number box would object to the e; here it goes in and no
    // message may come.
    const auto asText = [&](int16_t kind, const QString& typed, const QString& kept) {
        SCOPED_TRACE(kind);
        tab(int16_t(kind - 501));
        asked.clear();
        platform::testing::putInto(box, platform::testing::InputWay::Keys, typed);
        EXPECT_EQ(box->text(), kept);
        platform::testing::putInto(box, platform::testing::InputWay::Commit, QStringLiteral("1e3"));
        EXPECT_EQ(box->text(), QStringLiteral("1e3"));
        EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
    };
    // Five letters and figures are typed and four are kept, the length of a PIN.
    asText(502, QStringLiteral("a1b2c"), QStringLiteral("a1b2"));  // four bytes
    tab(6);
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
    asked.clear();
    platform::testing::putInto(box, platform::testing::InputWay::Keys, QStringLiteral("a1"));
    EXPECT_EQ(box->text(), QStringLiteral("a1"));
    EXPECT_EQ(asked, std::vector<QString>{
                         common::numberbox::FncNotANumberMessage(QStringLiteral("回払い"))});
    // The first field is filled in, so that the refusal on saving can come from the instalment
    // count and from nothing else.
    type(QStringLiteral("txtData_0"), QStringLiteral("冷蔵庫"));
    asked.clear();
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_EQ(asked, std::vector<QString>{
                         common::numberbox::FncNotANumberMessage(QStringLiteral("回払い"))});
    EXPECT_EQ(seiri().BuppinRec.RecSeqCd, 0);
    // Two places, a full-width figure taken as it is meant.
    platform::testing::putInto(box, platform::testing::InputWay::Commit, QStringLiteral("１２３"));
    EXPECT_EQ(box->text(), QString());
    platform::testing::putInto(box, platform::testing::InputWay::Commit, QStringLiteral("２４"));
    EXPECT_EQ(box->text(), QStringLiteral("24"));
    // After the goods card the box has to be a text again. It is tried on two kinds, because each
    // of them sets up the box for its own use.
    asText(504, QStringLiteral("a1-2"), QStringLiteral("a1-2"));
    asText(502, QStringLiteral("x9"), QStringLiteral("x9"));
    tab(6);
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
    asked.clear();
    platform::testing::putInto(box, platform::testing::InputWay::Paste, QStringLiteral("1e3"));
    EXPECT_EQ(asked, std::vector<QString>{
                         common::numberbox::FncNotANumberMessage(QStringLiteral("回払い"))});
}

// On a stored goods card, taking the loan away empties its boxes and putting it back brings
// the stored amounts and count again.
TEST_F(SafeKeeper, PuttingTheLoanBackOnAStoredGoodsCardBringsItsStoredValues)
{
    open();
    tab(6);
    type(QStringLiteral("txtData_0"), QStringLiteral("冷蔵庫"));
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
    type(QStringLiteral("txtKingaku_3"), QStringLiteral("30"));
    // The unit 千円 is chosen so that the return to 円 can be seen when the loan is taken away.
    unit(3, 1);
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("12"));
    type(QStringLiteral("txtKingaku_4"), QStringLiteral("5"));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(seiri().BuppinRec.RecSeqCd, 1);

    cc::basCard::SubCardDisp(1);
    ASSERT_EQ(cc::cardState().StoredFlg, 1);
    EXPECT_EQ(text(QStringLiteral("txtKingaku_3")), QStringLiteral("30"));
    EXPECT_EQ(text(QStringLiteral("lblEn_3")), QStringLiteral("千円"));
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_0")), Qt::LeftButton);
    for (const char* name : {"txtKingaku_3", "txtKingaku_4", "txtDataNum_1"}) {
        auto* box = get<QLineEdit>(QString::fromLatin1(name));
        EXPECT_EQ(box->text(), QString()) << name;
        EXPECT_FALSE(box->isEnabled()) << name;
        EXPECT_TRUE(box->styleSheet().contains(QStringLiteral("C0C0C0"))) << name;
    }
    // The units go back to 円 together with the emptied amounts, in the label and in the combo
    // behind it.
    EXPECT_EQ(text(QStringLiteral("lblEn_3")), QStringLiteral("円"));
    EXPECT_EQ(text(QStringLiteral("lblEn_4")), QStringLiteral("円"));
    EXPECT_EQ(get<QComboBox>(QStringLiteral("cboEn_3"))->currentIndex(), 0);
    EXPECT_EQ(cc::cardState().ChgFlg, 1);

    QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
    // The values come from the stored card and were not typed again: the boxes had been emptied
    // before. A loan taken away by mistake can thus be put back without typing.
    EXPECT_EQ(text(QStringLiteral("txtKingaku_3")), QStringLiteral("30"));
    EXPECT_EQ(text(QStringLiteral("txtDataNum_1")), QStringLiteral("12"));
    EXPECT_EQ(text(QStringLiteral("txtKingaku_4")), QStringLiteral("5"));
    for (const char* name : {"txtKingaku_3", "txtKingaku_4", "txtDataNum_1"}) {
        auto* box = get<QLineEdit>(QString::fromLatin1(name));
        EXPECT_TRUE(box->isEnabled()) << name;
        EXPECT_TRUE(box->styleSheet().contains(QStringLiteral("FFFFFF"))) << name;
    }
    EXPECT_TRUE(get<QLabel>(QStringLiteral("lblRoon_2"))->isEnabled());
}

}  // namespace
}  // namespace organizer

namespace organizer {
namespace {

// The fields the Tab key visits from the first one, in order, up to the picture button.
QStringList tabVisits(QWidget* win, QWidget* first)
{
    QStringList out;
    QWidget* w = first;
    // The focus chain is a ring, so a walk that misses the picture button would never end. The
    // guard stops it after 500 steps.
    for (int guard = 0; w && guard < 500; ++guard, w = w->nextInFocusChain()) {
        // An editable combo has a line edit of its own in the chain. It is counted under the name
        // of the combo, as the user sees a single field.
        QWidget* owner = qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        // Leaves out what the Tab key passes over: hidden fields, disabled ones and those that do
        // not take the focus by Tab. The hidden ones include fields of the other kinds, which are
        // in the same window.
        if (!owner->isVisibleTo(win) || !owner->isEnabled() ||
            !(owner->focusPolicy() & Qt::TabFocus))
            continue;
        // The combo and its line edit follow each other in the chain and would otherwise be listed
        // twice.
        if (!out.isEmpty() && out.back() == owner->objectName()) continue;
        out << owner->objectName();
        if (owner->objectName() == QStringLiteral("btnGazou_1")) break;
    }
    return out;
}

// Leaving a one-line box or an editable combo puts its caret back to the start, so that a long
// text shows its beginning.
TEST_F(SafeKeeper, LeavingATextBoxShowsItsTextFromTheStart)
{
    open();
    orbtest::expectCaretBackToStartOnLeaving(
        win, {"txtData_0", "cboData_0", "cboBankNm", "cboPlaceNm", "cboPersonNm", "cboSitenNm",
              "cboTuki_0", "txtTel_0", "txtURL"});
}

TEST_F(SafeKeeper, TheTabKeyVisitsADepositsFieldsInOrder)
{
    open();
    // The whole order of the deposit card, from its first field to the picture button. A field
    // added, removed or moved on the card has to be changed here too.
    const QStringList expected = {
        "txtData_0",    "cboReki_0",    "txtNen_0",   "txtTuki_0",  "txtHi_0",   "txtData_1",
        "txtKingaku_0", "cboPersonNm",  "cboPlaceNm", "txtDataB_0", "cboBankNm", "cboSitenNm",
        "txtTel_0",     "txtDataNum_0", "txtData_2",  "txtURL",     "cmdURL",    "btnGazou_1"};
    EXPECT_EQ(tabVisits(win, get<QWidget>(QStringLiteral("txtData_0"))), expected);
    // Shown once more after another kind, the same order.
    tab(6);
    tab(0);
    EXPECT_EQ(tabVisits(win, get<QWidget>(QStringLiteral("txtData_0"))), expected);
}

}  // namespace
}  // namespace organizer

namespace organizer {
namespace {

// Account numbers are the user's secrets as PINs are: the sheet masks them unless its tick
// asks, and the kinds without the tick always.
TEST_F(SafeKeeper, TheSheetMasksAccountNumbersOfEveryKindUnlessAsked)
{
    SeiriState& s = seiri();
    s.YokinRec = YokinRecord{};
    s.CardRec = CardRecord{};
    s.KabukenRec = KabukenRecord{};
    s.HokenRec = HokenRecord{};
    s.NenkinRec = NenkinRecord{};
    // The same number is written into the five records by way of pointers to their fields. The
    // list of kinds further down names the five that go with them, so the two have to be kept in
    // step.
    for (QString* number : {&s.YokinRec.KouzaNo, &s.CardRec.KouzaNo, &s.KabukenRec.KouzaNo,
                            &s.HokenRec.KouzaNo, &s.NenkinRec.KouzaNo})
        *number = QStringLiteral("7654321");
    auto value = [](int16_t kind, bool secret) {
        for (const auto& row : safekeeper::sheet::FncSheetRows(kind, secret))
            if (row.label == QStringLiteral("<口座番号>")) return row.value;
        return QStringLiteral("(none)");
    };
    // 505 and 507 are left out, as no account number was set for them.
    for (int16_t kind : {501, 502, 503, 504, 506}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(value(kind, false), QStringLiteral("****"));
        EXPECT_EQ(value(kind, true), QStringLiteral("7654321"));
    }
    // No number, no mask.
    s.YokinRec.KouzaNo.clear();
    EXPECT_EQ(value(501, false), QString());
}

// The list masks an account number unless secrets are shown, the card window shows it as
// typed, and the printed sheet masks it unless the print dialog's tick asks (the deposit's
// dialog has no tick: its sheet always masks it).
TEST_F(SafeKeeper, AccountNumbersAreMaskedInTheListAndOnTheSheetUnlessAsked)
{
    open();
    // One kind to try: the field it needs, the box of its account number and whether its print
    // dialog offers the tick. The number stands in another box on each card, txtDataNum_0 on the
    // deposit and txtDataNum_2 on the payment card.
    struct Case
    {
        int16_t tab;
        const char* required;
        const char* number;
        bool tick;
    };
    const Case cases[] = {{0, "txtData_0", "txtDataNum_0", false},
                          {1, "cboData_0", "txtDataNum_2", true}};
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("kouzasheet"));
    auto& printer = platform::printer::systemPrinter();
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    auto* grid = list->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grid"));
    ASSERT_TRUE(grid);
    auto* show = list->findChild<QAction*>(QStringLiteral("mnuOptionItem2"));
    ASSERT_TRUE(show);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        list->SubSubTabClick(c.tab);
        ASSERT_EQ(cc::cardState().CardType, 501 + c.tab);
        int column = -1;
        for (int k = 0; k < grid->Cols(); ++k)
            if (grid->TextMatrix(0, k) == QStringLiteral("口座番号")) column = k;
        ASSERT_GT(column, 0);
        type(QString::fromLatin1(c.required), QStringLiteral("口座甲"));
        type(QString::fromLatin1(c.number), QStringLiteral("7654321"));
        click(QStringLiteral("imgToolIcon_1"));
        for (const QString& a : asked) ADD_FAILURE() << a.toStdString();
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->TextMatrix(1, column), QStringLiteral("****"));
        // Shows the secrets and hides them again, so that the second kind starts with a masked
        // list too.
        show->trigger();
        EXPECT_EQ(grid->TextMatrix(1, column), QStringLiteral("7654321"));
        show->trigger();
        EXPECT_EQ(grid->TextMatrix(1, column), QStringLiteral("****"));

        cc::basCard::SubCardDisp(1);
        EXPECT_EQ(text(QString::fromLatin1(c.number)), QStringLiteral("7654321"));
        click(QStringLiteral("imgToolIcon_4"));
        auto* dialog =
            qobject_cast<cc::frmPrint*>(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));
        ASSERT_TRUE(dialog);
        auto* secret = dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"));
        ASSERT_TRUE(secret);
        EXPECT_EQ(!secret->isHidden(), c.tick);
        // A dialog without the tick is printed once and has to give a masked sheet. With the tick
        // both settings are printed.
        const std::vector<bool> ticks =
            c.tick ? std::vector<bool>{false, true} : std::vector<bool>{false};
        for (bool tick : ticks) {
            const QString pdf = folder + QStringLiteral("kouza%1-%2.pdf").arg(c.tab).arg(tick);
            printer.setOutputPdf(pdf);
            if (c.tick) secret->setChecked(tick);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")),
                              Qt::LeftButton);
            const pdftext::Document sheet = pdftext::read(pdf);
            ASSERT_TRUE(sheet.ok) << sheet.error.toStdString();
            EXPECT_TRUE(sheet.find(QStringLiteral("<口座番号>")));
            EXPECT_EQ(sheet.find(QStringLiteral("7654321")) != nullptr, tick);
            EXPECT_EQ(sheet.find(QStringLiteral("****")) != nullptr, !tick);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")),
                          Qt::LeftButton);
        common::frmPrCancel::Unload();
        // Empties the messages, because the next kind treats each message it finds after saving as
        // a failure.
        asked.clear();
    }
}

// A date part left uncorrected on the health-insurance card's second date, or an amount on the
// insurance card's sum insured, stays in its hidden box when the family turns to the deposits;
// the deposit card, which has no such box, is stored.
TEST_F(SafeKeeper, ADatePartLeftOnAnotherKindsCardDoesNotStopThisCard)
{
    struct Case
    {
        int16_t tab;
        const char* box;
        const char* name;
    };
    const Case cases[] = {{4, "txtHi_1", "日"}, {3, "txtKingaku_2", "保険金額"}};
    open();
    // Counts the deposits stored so far. Each case must add exactly one, so the comparison raises
    // it by one first.
    int32_t stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        tab(c.tab);
        auto* left = get<QLineEdit>(QString::fromLatin1(c.box));
        asked.clear();
        // 1e3 is no date part and no amount here, so it is told and kept. That leaves a box with a
        // bad value on a card which is then hidden.
        platform::testing::putInto(left, platform::testing::InputWay::Paste, QStringLiteral("1e3"));
        EXPECT_EQ(asked, std::vector<QString>{
                             common::numberbox::FncNotANumberMessage(QString::fromUtf8(c.name))});
        asked.clear();
        tab(0);
        // The box has to be hidden, not emptied, for the case to mean something: it makes sure
        // that the check on saving passes over boxes which the card does not show.
        ASSERT_FALSE(left->isVisibleTo(win));
        type(QStringLiteral("txtData_0"), QStringLiteral("定期預金"));
        type(QStringLiteral("txtHi_0"), QStringLiteral("15"));
        click(QStringLiteral("imgToolIcon_1"));
        EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(501);
        ASSERT_TRUE(db);
        EXPECT_EQ(db->GetRcCount(QStringLiteral("預金メイン"), QString()), ++stored);
    }
}

// The date parts and the days of the month as the suite tries every number box, and with a yen
// sign, two lines pasted or a point for a separator: storing the card keeps the figure read, or
// it is refused naming the box and nothing is stored.
TEST_F(SafeKeeper, TheDateBoxesReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    struct Row
    {
        int16_t tab;
        const char* table;
        const char* required;  // the kind's first field, which a card needs
        const char* column;    // a date column (yyyymmdd) or a day's
        SuiteNumberBox box;
    };
    // The same box can carry another name on another card: txtDay_0 is 締日 on the payment card and
    // 受取日 on the pension card. The refusal has to use the name of the card that is shown, so both
    // are listed.
    const Row rows[] = {
        {0,
         "預金メイン",
         "txtData_0",
         "StartDate",
         {"organizer", "frmKinko", "txtNen_0", "年", K::Whole, "2004"}},
        {0,
         "預金メイン",
         "txtData_0",
         "StartDate",
         {"organizer", "frmKinko", "txtTuki_0", "月", K::Whole, "5"}},
        {0,
         "預金メイン",
         "txtData_0",
         "StartDate",
         {"organizer", "frmKinko", "txtHi_0", "日", K::Whole, "15"}},
        {4,
         "健康保険証メイン",
         "txtData_0",
         "LimitDate",
         {"organizer", "frmKinko", "txtNen_1", "年", K::Whole, "2004"}},
        {4,
         "健康保険証メイン",
         "txtData_0",
         "LimitDate",
         {"organizer", "frmKinko", "txtTuki_1", "月", K::Whole, "5"}},
        {4,
         "健康保険証メイン",
         "txtData_0",
         "LimitDate",
         {"organizer", "frmKinko", "txtHi_1", "日", K::Whole, "15"}},
        {1,
         "カードメイン",
         "cboData_0",
         "SimeDay",
         {"organizer", "frmKinko", "txtDay_0", "締日", K::Whole, "20"}},
        {1,
         "カードメイン",
         "cboData_0",
         "HikiDay",
         {"organizer", "frmKinko", "txtDay_1", "引落日", K::Whole, "27"}},
        {5,
         "年金メイン",
         "txtData_0",
         "UkeDay",
         {"organizer", "frmKinko", "txtDay_0", "受取日", K::Whole, "15"}},
    };
    open();
    QStringList told;
    // The messages go into told for the time of this test, because the shared number cases read
    // them from there. The function refers to that local list, so it is replaced before the test
    // ends.
    ms::SetMsgBoxAnswerer([&told](const ms::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(ms::vbOK);
    });
    for (const Row& row : rows) {
        const SuiteNumberBox& b = row.box;
        SCOPED_TRACE(std::to_string(501 + row.tab) + " " + b.box);
        tab(row.tab);
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(int16_t(501 + row.tab));
        ASSERT_TRUE(db);
        const QString table = QString::fromUtf8(row.table);
        const QString box = QString::fromLatin1(b.box);
        const bool datePart = !box.startsWith(QLatin1String("txtDay"));
        // The last character of a date box's name is the number of its date row, which the era
        // combo of the same row carries too.
        const QString dateRow = box.right(1);
        platform::testing::SuiteNumberWindow window;
        // Makes a card that could be stored but for the box being tried. The whole date 2004/5/15
        // is put in and then the one box emptied, so that the value of the case decides alone
        // whether the card is accepted.
        window.open = [&]() -> QWidget* {
            type(QString::fromLatin1(row.required), QStringLiteral("普通"));
            if (datePart) {
                // The Western calendar comes first, because the year box takes four places only
                // then.
                era(dateRow.toInt(), QStringLiteral("西暦"));
                for (const char* part : {"txtNen_", "txtTuki_", "txtHi_"})
                    get<QLineEdit>(QString::fromLatin1(part) + dateRow)->clear();
                type(QStringLiteral("txtNen_") + dateRow, QStringLiteral("2004"));
                type(QStringLiteral("txtTuki_") + dateRow, QStringLiteral("5"));
                type(QStringLiteral("txtHi_") + dateRow, QStringLiteral("15"));
            }
            get<QLineEdit>(box)->clear();
            return win;
        };
        // Tries to store the card and reports the figure that reached the table. An unchanged
        // number of rows means that the card was refused, which is told as no value.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            const int32_t before = db->GetRcCount(table, QString());
            click(QStringLiteral("imgToolIcon_1"));
            if (db->GetRcCount(table, QString()) == before) return std::nullopt;
            // The highest number is the row just stored. It is read from the table itself and not
            // from the record in memory.
            const int16_t h =
                db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + table,
                           QStringLiteral(" ORDER BY RecSeqCd DESC"));
            if (h < 1) return std::nullopt;
            const int value = db->GetData(h, QString::fromLatin1(row.column), 0).toInt();
            db->RcClose(h);
            if (!datePart) return value;
            // Takes the part asked for out of the yyyymmdd figure: from 20040515, / 10000 gives
            // 2004, / 100 % 100 gives 5 and % 100 gives 15.
            if (box.startsWith(QLatin1String("txtNen"))) return value / 10000;
            if (box.startsWith(QLatin1String("txtTuki"))) return value / 100 % 100;
            return value % 100;
        };
        platform::testing::expectSuiteNumberCases(b, window, told);
        // The second run uses the cases meant for pasting, on the same window and the same boxes.
        platform::testing::expectSuiteNumberCases(b, window, told,
                                                  platform::testing::suiteNumberPastedCases(b));
    }
    // What is asked after the test goes where the fixture's own answers go.
    ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
        asked.push_back(r.prompt);
        return int16_t(ms::vbOK);
    });
}

// The amounts and the goods card's number of instalments as the suite tries every number box,
// and with a yen sign, two lines pasted or a point for a separator, each on every card kind that
// shows it and named as that card labels it: storing the card keeps the figure read in its table,
// or it is refused naming the box and nothing is stored.
TEST_F(SafeKeeper, TheAmountBoxesReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    // As in the date test, but with the loan as a mark of its own. The column has to be the one
    // that the box is stored in on this card, because the same box goes to different columns.
    struct Row
    {
        int16_t tab;
        const char* table;
        const char* column;
        bool loan;  // a box of the goods card's loan frame, open only with a loan
        SuiteNumberBox box;
    };
    // txtKingaku_0 alone appears under four names: 預入金額, 額面金額, 満期額 and 購入金額. Each row therefore
    // checks that the caption in the message changes with the card.
    const Row rows[] = {
        {0,
         "預金メイン",
         "Balance",
         false,
         {"organizer", "frmKinko", "txtKingaku_0", "預入金額", K::Whole, "3000", false, true}},
        {2,
         "株券メイン",
         "Gakumen",
         false,
         {"organizer", "frmKinko", "txtKingaku_0", "額面金額", K::Whole, "50000", false, true}},
        {2,
         "株券メイン",
         "KabuNum",
         false,
         {"organizer", "frmKinko", "txtKingaku_1", "株数", K::Whole, "1000", false, true}},
        {2,
         "株券メイン",
         "Tanka",
         false,
         {"organizer", "frmKinko", "txtKingaku_2", "購入単価", K::Whole, "2500", false, true}},
        {3,
         "保険メイン",
         "MankiCost",
         false,
         {"organizer", "frmKinko", "txtKingaku_0", "満期額", K::Whole, "3000000", false, true}},
        {3,
         "保険メイン",
         "HokenPay",
         false,
         {"organizer", "frmKinko", "txtKingaku_1", "保険料", K::Whole, "12000", false, true}},
        {3,
         "保険メイン",
         "HokenCost",
         false,
         {"organizer", "frmKinko", "txtKingaku_2", "保険金額", K::Whole, "10000000", false, true}},
        {6,
         "物品メイン",
         "Price",
         false,
         {"organizer", "frmKinko", "txtKingaku_0", "購入金額", K::Whole, "98000", false, true}},
        {6,
         "物品メイン",
         "RoonPrice",
         true,
         {"organizer", "frmKinko", "txtKingaku_3", "支払い金額", K::Whole, "8000", false, true}},
        {6,
         "物品メイン",
         "RoonCount",
         true,
         {"organizer", "frmKinko", "txtDataNum_1", "回払い", K::Whole, "12", false, true}},
        {6,
         "物品メイン",
         "BonusPrice",
         true,
         {"organizer", "frmKinko", "txtKingaku_4", "ﾎﾞｰﾅｽ時", K::Whole, "20000", false, true}},
        {6,
         "物品メイン",
         "GoingPrice",
         false,
         {"organizer", "frmKinko", "txtKingaku_1", "時価", K::Whole, "50000", false, true}},
    };
    open();
    QStringList told;
    ms::SetMsgBoxAnswerer([&told](const ms::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(ms::vbOK);
    });
    for (const Row& row : rows) {
        const SuiteNumberBox& b = row.box;
        SCOPED_TRACE(std::to_string(501 + row.tab) + " " + b.box);
        tab(row.tab);
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(int16_t(501 + row.tab));
        ASSERT_TRUE(db);
        const QString table = QString::fromUtf8(row.table);
        const QString box = QString::fromLatin1(b.box);
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            type(QStringLiteral("txtData_0"), QStringLiteral("普通"));
            // A stored card is followed by an empty one without a loan, so the loan is chosen
            // again for each case. Otherwise its boxes would be disabled.
            if (row.loan)
                QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
            get<QLineEdit>(box)->clear();
            return win;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            const int32_t before = db->GetRcCount(table, QString());
            click(QStringLiteral("imgToolIcon_1"));
            // No new row means a refusal. The newest row is read only when there is one, so an
            // older card cannot be taken for the result.
            if (db->GetRcCount(table, QString()) == before) return std::nullopt;
            const int16_t h =
                db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + table,
                           QStringLiteral(" ORDER BY RecSeqCd DESC"));
            if (h < 1) return std::nullopt;
            const double value = db->GetData(h, QString::fromLatin1(row.column), 0).toDouble();
            db->RcClose(h);
            return value;
        };
        platform::testing::expectSuiteNumberCases(b, window, told);
        platform::testing::expectSuiteNumberCases(b, window, told,
                                                  platform::testing::suiteNumberPastedCases(b));
    }
    // What is asked after the test goes where the fixture's own answers go.
    ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
        asked.push_back(r.prompt);
        return int16_t(ms::vbOK);
    });
}

// A date pasted or committed that the calendar does not have is refused on storing, naming the
// date by its caption, and nothing is stored; a date that can be goes in as before
// (orbtest::cardDateCases). An era year beyond its era (昭和 70) stays whole, typed too, and is
// refused the same way.
TEST_F(SafeKeeper, ADateThatCannotBeIsRefusedNamingItAndNothingIsStored)
{
    // The card and its table, the column of the date, the number of its date row in the window and
    // the caption that the refusal has to name.
    struct Row
    {
        int16_t tab;
        const char* table;
        const char* column;
        int row;
        const char* caption;
    };
    const Row rows[] = {{0, "預金メイン", "StartDate", 0, "預入日"},
                        {4, "健康保険証メイン", "LimitDate", 1, "有効期限"}};
    open();
    for (const Row& row : rows) {
        tab(row.tab);
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(int16_t(501 + row.tab));
        ASSERT_TRUE(db);
        const QString table = QString::fromUtf8(row.table);
        const QString r = QString::number(row.row);
        auto* year = get<QLineEdit>(QStringLiteral("txtNen_") + r);
        auto* month = get<QLineEdit>(QStringLiteral("txtTuki_") + r);
        auto* day = get<QLineEdit>(QStringLiteral("txtHi_") + r);
        for (const auto& [way, c] : orbtest::cardDateRuns()) {
            SCOPED_TRACE(std::string(row.caption) + " " + platform::testing::inputWayName(way) +
                         " " + c.era + c.year + "/" + c.month + "/" + c.day);
            type(QStringLiteral("txtData_0"), QStringLiteral("普通"));
            era(row.row, QString::fromUtf8(c.era));
            // The boxes are emptied after the era is chosen. A refused date stays on the card for
            // correcting, and choosing the era could convert its year.
            for (QLineEdit* part : {year, month, day}) part->clear();
            orbtest::putCardDate(year, month, day, {way, c});
            asked.clear();
            const int32_t before = db->GetRcCount(table, QString());
            click(QStringLiteral("imgToolIcon_1"));
            // A stored value of 0 marks a date that cannot be. Such a case ends here, and the rest
            // of the loop is for dates that have to be in the table.
            if (c.stored == 0) {
                EXPECT_EQ(asked,
                          std::vector<QString>{cc::msg::badDate(QString::fromUtf8(row.caption))});
                // The count has to be unchanged: a message alone would not show that the card was
                // held back.
                EXPECT_EQ(db->GetRcCount(table, QString()), before);
                continue;
            }
            EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
            // Exactly one row more is needed before the newest is read, or the figure compared
            // would belong to an earlier card.
            ASSERT_EQ(db->GetRcCount(table, QString()), before + 1);
            const int16_t h =
                db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + table,
                           QStringLiteral(" ORDER BY RecSeqCd DESC"));
            ASSERT_GT(h, 0);
            EXPECT_EQ(db->GetData(h, QString::fromUtf8(row.column), 0).toInt(), c.stored);
            db->RcClose(h);
        }
    }
}

// A figure pasted or committed longer than the box's places goes in not at all, told naming the
// box and its places; the box keeps the amount it held, and storing keeps that amount.
TEST_F(SafeKeeper, AnAmountTooLongForItsBoxIsToldAndTheBoxKeepsItsAmount)
{
    open();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(501);
    ASSERT_TRUE(db);
    auto* amount = get<QLineEdit>(QStringLiteral("txtKingaku_0"));
    for (const auto way :
         {platform::testing::InputWay::Commit, platform::testing::InputWay::Paste}) {
        SCOPED_TRACE(platform::testing::inputWayName(way));
        type(QStringLiteral("txtData_0"), QStringLiteral("普通"));
        type(QStringLiteral("txtKingaku_0"), QStringLiteral("3000"));
        asked.clear();
        amount->setFocus();
        // The old amount is selected, so accepted input would replace it. That it still reads 3000
        // afterwards shows that the new figure was turned away before the selection was removed.
        amount->selectAll();
        if (way == platform::testing::InputWay::Paste) {
            // Without its commas this is ten digits, one more than the nine places of the box. The
            // committed figure has ten as well, in full-width form.
            QApplication::clipboard()->setText(QStringLiteral("1,234,567,890"));
            QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("１２３４５６７８９０"));
            QApplication::sendEvent(amount, &commit);
        }
        QApplication::processEvents();
        EXPECT_EQ(amount->text(), QStringLiteral("3000"));
        EXPECT_EQ(asked, std::vector<QString>{
                             common::numberbox::FncTooLongMessage(QStringLiteral("預入金額"), 9)});
        asked.clear();
        click(QStringLiteral("imgToolIcon_1"));
        EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
        const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM 預金メイン"),
                                     QStringLiteral(" ORDER BY RecSeqCd DESC"));
        ASSERT_GT(h, 0);
        // Cutting the long figure to nine places would have stored an amount nobody entered. The
        // row has to hold the 3000 that the box kept.
        EXPECT_EQ(db->GetData(h, QStringLiteral("Balance"), 0).toInt(), 3000);
        db->RcClose(h);
    }
}

// The amounts, the number of shares and the number of instalments are never below zero (their
// keys took digits only): a minus typed, committed or pasted is told at once naming the box, kept
// for correcting, and storing the card refuses it, storing nothing.
TEST_F(SafeKeeper, AMinusInAnAmountIsToldNamingTheBoxAndNothingIsStored)
{
    struct Row
    {
        int16_t tab;
        const char* table;
        bool loan;
        const char* box;
        const char* name;
    };
    const Row rows[] = {
        {0, "預金メイン", false, "txtKingaku_0", "預入金額"},
        {2, "株券メイン", false, "txtKingaku_0", "額面金額"},
        {2, "株券メイン", false, "txtKingaku_1", "株数"},
        {2, "株券メイン", false, "txtKingaku_2", "購入単価"},
        {3, "保険メイン", false, "txtKingaku_0", "満期額"},
        {3, "保険メイン", false, "txtKingaku_1", "保険料"},
        {3, "保険メイン", false, "txtKingaku_2", "保険金額"},
        {6, "物品メイン", false, "txtKingaku_0", "購入金額"},
        {6, "物品メイン", false, "txtKingaku_1", "時価"},
        {6, "物品メイン", true, "txtKingaku_3", "支払い金額"},
        {6, "物品メイン", true, "txtKingaku_4", "ﾎﾞｰﾅｽ時"},
        {6, "物品メイン", true, "txtDataNum_1", "回払い"},
    };
    open();
    for (const Row& row : rows) {
        tab(row.tab);
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(int16_t(501 + row.tab));
        ASSERT_TRUE(db);
        const QString table = QString::fromUtf8(row.table);
        const QString message = common::numberbox::FncBelowZeroMessage(QString::fromUtf8(row.name));
        // The minus comes by keys, by the input method in full-width form and by pasting. -0 is
        // among them because the sign itself is refused, although the value would not be below
        // zero.
        for (const auto& [way, put] :
             {std::pair{platform::testing::InputWay::Keys, QStringLiteral("-5")},
              std::pair{platform::testing::InputWay::Commit, QStringLiteral("－５")},
              std::pair{platform::testing::InputWay::Paste, QStringLiteral("-5")},
              std::pair{platform::testing::InputWay::Paste, QStringLiteral("-0")}}) {
            SCOPED_TRACE(std::string(row.box) + " " + platform::testing::inputWayName(way) + " " +
                         put.toStdString());
            type(QStringLiteral("txtData_0"), QStringLiteral("普通"));
            // The card is empty after each successful save, so the loan has to be chosen again
            // before its boxes can take the input.
            if (row.loan)
                QTest::mouseClick(get<QRadioButton>(QStringLiteral("optBuppin_1")), Qt::LeftButton);
            auto* box = get<QLineEdit>(QString::fromLatin1(row.box));
            asked.clear();
            platform::testing::putInto(box, way, put);
            EXPECT_EQ(asked, std::vector<QString>{message});
            // The full-width minus and figure are turned into -5 in the box. The other inputs stay
            // as they were put in.
            EXPECT_EQ(box->text(),
                      put.size() == 2 && put.at(0) == u'－' ? QStringLiteral("-5") : put);
            asked.clear();
            const int32_t before = db->GetRcCount(table, QString());
            click(QStringLiteral("imgToolIcon_1"));
            // The same message comes a second time, now from the save, because the box was left
            // uncorrected.
            EXPECT_EQ(asked, std::vector<QString>{message});
            EXPECT_EQ(db->GetRcCount(table, QString()), before);
            // Corrected, the figure is stored.
            platform::testing::putInto(box, platform::testing::InputWay::Keys, QStringLiteral("5"));
            asked.clear();
            click(QStringLiteral("imgToolIcon_1"));
            EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
            EXPECT_EQ(db->GetRcCount(table, QString()), before + 1);
        }
    }
}

// The box of the goods card's number of instalments is a number box only while that card is
// shown: on the payment card (its PIN) and the pension card (an account number) it is a plain
// text, which no check of the window's number boxes takes for a figure and which keeps a
// full-width text as it was put in.
TEST_F(SafeKeeper, TheInstalmentBoxIsANumberBoxOnlyOnTheGoodsCard)
{
    open();
    auto* box = get<QLineEdit>(QStringLiteral("txtDataNum_1"));
    // The order goes into the goods card from two different kinds and out of it to two. The
    // setting therefore has to be made and undone on each change, not only the first time.
    for (const int16_t t : {int16_t(1), int16_t(6), int16_t(5), int16_t(6), int16_t(1)}) {
        SCOPED_TRACE(501 + t);
        tab(t);
        const bool goods = t == 6;
        EXPECT_EQ(common::numberbox::FncIsNumberBox(box), goods);
        if (goods) {
            // The instalment count has two places, so 99 is the largest.
            EXPECT_EQ(common::numberbox::FncNumberBoxLength(box), 2);
            continue;
        }
        asked.clear();
        // A number box would turn １２ into 12. A text must not be changed, because a PIN or an
        // account number is kept as it was written.
        platform::testing::putInto(box, platform::testing::InputWay::Commit,
                                   QStringLiteral("１２"));
        EXPECT_EQ(box->text(), QStringLiteral("１２"));
        // Runs the window's check of its number boxes while the text is in the box. It has to pass
        // without a message, since the box does not count as a number box on this card.
        EXPECT_TRUE(common::numberbox::FncCheckNumberBoxes(win));
        EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
        box->clear();
    }
}

}  // namespace
}  // namespace organizer
