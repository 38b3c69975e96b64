/*
 * Checks the card-style entry dialog, first through the pure calculations behind it and then
 * through the live window driven with clicks, keys, input-method commits and pastes. The window
 * tests share one fixture that seeds a small ledger, answers message boxes and opens a card on a
 * row. A finished row does not travel in the dialog's signal: the signal names the button, and the
 * handler fetches the row from the store in basSuitouInput and keeps it for the assertions. Helper
 * windows such as the calculator and the list editors are mostly replaced by plain widgets
 * registered under the same form name, and their news is sent by hand through the notifiers.
 * Tables, lists and working date must be in place before a card opens, and an owning passbook must
 * outlive its card.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <tuple>

#include "common/print/PrintState.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/BaseNotify.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/CCREDIT.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/SuitouCard.h"
#include "homeledger/entryaids/SuitouDialogOwner.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/entryaids/frmBikouSet.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;
using ledgertest::LedgerTest;

// One amount before tax and the total that FncSotozei is to return for it at a rate of 5 percent.
struct TaxCase
{
    const char* name;
    int64_t amount;
    int32_t expected;
};

class OutsideTax : public ::testing::TestWithParam<TaxCase>
{
};

// The rate is read from the shared state, not passed in, so each case sets it before the call.
TEST_P(OutsideTax, AddsFivePercentHalfUpWithinNineDigits)
{
    // This suite does not build on the ledger fixture, so it resets the shared state itself, and
    // it does so before setting the rate.
    resetKakei();
    kakei().ZeiRitu = 5;
    EXPECT_EQ(SuitouCard::FncSotozei(GetParam().amount), GetParam().expected);
}

// 99 gives 103.95 and rounds to 104. 999999990 would give 1049999989.5, which has ten digits, so
// the result is held at 999999999.
INSTANTIATE_TEST_SUITE_P(Amounts, OutsideTax,
                         ::testing::Values(TaxCase{"Thousand", 1000, 1050},
                                           TaxCase{"NinetyNine", 99, 104},
                                           TaxCase{"Largest", 999999990, 999999999}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal is reported through ok and not through the returned number, so callers have to look at
// ok before they use the figure.
TEST(SuitouCardNumbers, CommasAreReadAndMoreThan32BitsRefused)
{
    bool ok = false;
    EXPECT_EQ(SuitouCard::FncNumber("1,500", ok), 1500);
    EXPECT_TRUE(ok);
    // 4294967296 is 2 to the power of 32; cut down to 32 bits it would read as 0. The flag is
    // still true from the call before, so finding it false proves that this call set it.
    SuitouCard::FncNumber("4294967296", ok);
    EXPECT_FALSE(ok);
    SuitouCard::FncNumber("1.5kg", ok);
    EXPECT_FALSE(ok);
}

// With no place stored the card stands further in on a wide screen and near the corner on a
// screen of 9000 twips or less, so that it stays on the screen.
TEST(SuitouCardPlace, TheDefaultPlaceFollowsTheScreenWidth)
{
    // 9001 and 9000 pin the boundary: 9000 itself already takes the place near the corner. A width
    // of 0 falls into the same branch.
    const struct
    {
        int screenTwips, top, left;
    } cases[] = {{12000, 3000, 4000}, {9001, 3000, 4000}, {9000, 1800, 1800}, {0, 1800, 1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenTwips);
        const SuitouCard::Place p = SuitouCard::FncDefaultPlace(c.screenTwips);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.left, c.left);
    }
}

// Dates are whole numbers in year, month, day form, so days cannot simply be added: three days
// after 20051230 is 20060102. An item with 0 days yields 0, meaning no date, and not the entry
// date itself.
TEST(SuitouCardPullDate, CountsCalendarDaysFromTheEntryDate)
{
    EXPECT_EQ(SuitouCard::FncPullDate(20050510, 3), 20050513);
    EXPECT_EQ(SuitouCard::FncPullDate(20051230, 3), 20060102);
    EXPECT_EQ(SuitouCard::FncPullDate(20050510, 0), 0);
}

// A ledger (0 for the cash book, 1 for the passbook) and an item, with the account kind the card
// is to choose for them.
struct KindCase
{
    const char* name;
    int16_t suitouType;
    uint8_t hmkType;
    int32_t seq;
    // The code of the item's main entry, handed over beside the record. For a sub-item it differs
    // from seq: the card payment 71 stands under 7.
    int32_t cd1;
    int16_t kind;
};

class KouzaKind : public ::testing::TestWithParam<KindCase>
{
};

// The ledger matters as much as the item: expense 3 gives kind 2 in the cash book but 4 in the
// passbook.
TEST_P(KouzaKind, FollowsLedgerAndItem)
{
    SuitouRecord r;
    r.HmkType = GetParam().hmkType;
    r.HmkSeqCd = GetParam().seq;
    EXPECT_EQ(SuitouCard::FncKouzaKind(GetParam().suitouType, r, GetParam().cd1), GetParam().kind);
}

// An empty record and an income item both have type 0, and the item code tells them apart: code 0
// gives kind 2 like an expense, code 1 gives 3. The card payment is recognised by its main code 7,
// not by its own 71.
INSTANTIATE_TEST_SUITE_P(Items, KouzaKind,
                         ::testing::Values(KindCase{"CashNoItem", 0, 0, 0, 0, 2},
                                           KindCase{"CashExpense", 0, 1, 3, 3, 2},
                                           KindCase{"CashIncome", 0, 0, 1, 1, 3},
                                           KindCase{"CashDeposit", 0, 2, 1, 1, 0},
                                           KindCase{"CashAsset", 0, 2, 4, 4, 1},
                                           KindCase{"CashCardLoan", 0, 2, 10, 10, 2},
                                           KindCase{"BookExpense", 1, 1, 3, 3, 4},
                                           KindCase{"BookTransfer", 1, 2, 6, 6, 4},
                                           KindCase{"BookCardPayment", 1, 2, 71, 7, 0},
                                           KindCase{"BookAsset", 1, 2, 3, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The passbook as the card sees it: a stand-in with a fixed answer.
class StandInPassbook : public QWidget, public SuitouDialogOwner
{
public:
    int16_t ProGetFurikaeKouza() const override { return otherSide; }
    // Differs from the cash book's 12 April and from the withdrawal day, 27 April, so a date shown
    // on the card reveals which source it came from.
    int32_t KouzaWorkDate() const override { return 20050420; }
    // Answers with the account and day of withdrawal and records the name asked for. The first
    // three arguments are left as the caller set them.
    bool FncCreditChk(int32_t&, int32_t&, int32_t&, const QString& name, int16_t& creditCd,
                      int16_t& kouzaCd, int32_t& hikiDate) override
    {
        asked = name;
        creditCd = 1;
        kouzaCd = withdrawFrom;
        hikiDate = 20050427;
        return false;
    }
    int16_t otherSide = 0;
    // The account a card payment is drawn from. The card compares it with the account of the
    // passbook it was opened on.
    int16_t withdrawFrom = 1;
    QString asked;
};

// Holds the seeded ledger and everything a card reports back: prompts, entered rows and closings.
// Tests that need a parameter as well derive from it.
class Card : public LedgerTest
{
protected:
    // Seeds the items, accounts, units and packagings the tests refer to by code and name. The
    // steps build on each other: the database comes from the base fixture, the rows follow, and
    // the lists are loaded last.
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().ZeiRitu = 5;
        kakei().WorkDate = 20050412;
        // Stands in for the message box, which would otherwise wait for a person. The reply is
        // looked up at each prompt, so a test can change it between two clicks.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(answer);
        });
        auto* db = kakei().DbKakeiset.get();
        // Emptying the tables first keeps codes and names unique; pickItem insists on exactly one
        // tree node with the given name.
        for (const char* t : {"費目", "口座", "単位", "容器包装"})
            exec(db, QString("DELETE FROM ") + t);
        // 食費 has no unit, no packaging and no use-by days, so tests that need those fields empty
        // pick this item.
        exec(db, "INSERT INTO 費目 VALUES(1,20,20,0,0,'食費','しょくひ','',0,0,0,1,0)");
        // パン brings unit 個, packaging 1 and three use-by days, which the card fills in when the
        // item is picked.
        exec(db, "INSERT INTO 費目 VALUES(1,21,20,21,1,'パン','ぱん','個',1,3,0,1,0)");
        exec(db, "INSERT INTO 費目 VALUES(2,1,1,0,0,'口座預入れ','','',0,0,0,1,0)");
        exec(db, "INSERT INTO 費目 VALUES(2,5,5,0,0,'口座振替え(出金）','','',0,0,0,2,0)");
        exec(db, "INSERT INTO 費目 VALUES(2,7,7,0,0,'クレジット支払','','',0,0,0,3,0)");
        // The payment of one particular card, a sub-item of クレジット支払. Its main code 7 marks it as a
        // card payment.
        exec(db, "INSERT INTO 費目 VALUES(2,71,7,71,1,'Ａカード支払','','',0,0,0,1,0)");
        // The second column is the account type: 0 for the bank account, 1 for the asset account,
        // 2 for electronic money. The deposit and card payment tests depend on these codes and
        // types.
        exec(db, "INSERT INTO 口座 VALUES(1,0,'銀行','','','',0,'',0,1)");
        exec(db, "INSERT INTO 口座 VALUES(2,1,'定期預金','','','',0,'',0,2)");
        exec(db, "INSERT INTO 口座 VALUES(3,2,'電子マネー','','','',0,'',0,3)");
        exec(db, "INSERT INTO 単位 VALUES(1,'個',1)");
        exec(db, "INSERT INTO 容器包装 VALUES(1,'袋','枚','',0,0,1)");
        // The in-memory account table repeats the three database rows, here with the type first
        // and the code third. Change both together, or the card sees accounts that disagree with
        // the database.
        kakei().KouzaTbl = {KouzaListRec{0, "銀行", 1, 0, 0, {}},
                            KouzaListRec{1, "定期預金", 2, 0, 0, {}},
                            KouzaListRec{2, "電子マネー", 3, 0, 0, {}}};
        // The choices offered by the card's drop-down lists. Loading comes after the rows and
        // KouzaTbl are filled, so that the lists hold entries such as 個 and 袋 when a card opens.
        basSuitouInput::SubLoadKouzaList();
        basSuitouInput::SubLoadTaniList();
        basSuitouInput::SubLoadPackList();
        basSuitouInput::SubLoadBikouList();
        basSuitouInput::SubLoadCreditList();
    }
    void TearDown() override
    {
        // The answerer captures this fixture, so it is taken out before the fixture goes away.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Opens the card as a ledger window does, on the given row.
    std::unique_ptr<frmSuitouDialog> open(const SuitouRecord& row, int16_t type = 0,
                                          int16_t bank = 0, QWidget* owner = nullptr,
                                          int32_t fr = 20050401, int32_t to = 20050430)
    {
        // The row, the ledger type, the account and the date range are all handed over before
        // SetForm and show; SubDispSuitou then fills the fields from them.
        auto d = std::make_unique<frmSuitouDialog>();
        d->SubSetSuitouRec(row);
        d->ProSuitouType = type;
        d->ProBankCode = bank;
        d->ProFrDate = fr;
        d->ProToDate = to;
        d->SetForm(owner);
        // The signal's other arguments are ignored here. The row is copied out of the shared store
        // while the signal is being handled, so each element of entered is a snapshot of its own.
        // The number is 1 for cmdEdit_0, which enters and closes, and 2 for cmdEdit_1, which
        // enters and stays open.
        QObject::connect(d.get(), &SuitouEntryDialog::SuitouInput, [this](int16_t no, auto...) {
            SuitouRecord r;
            basSuitouInput::SubGetSuitouRec(r);
            entered.push_back({no, r});
        });
        QObject::connect(d.get(), &SuitouEntryDialog::HideForm, [this] { ++hidden; });
        d->show();
        d->SubDispSuitou();
        QCoreApplication::processEvents();
        return d;
    }
    // Finds the button by object name and presses it with the mouse. The ASSERT returns from this
    // helper alone: the test is marked as failed, but its next statements still run.
    static void click(QWidget* w, const QString& name)
    {
        auto* b = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Clicks the tree node of the item, as a person would.
    static void pickItem(QWidget* w, int type, const QString& name)
    {
        // The type button decides which items the tree holds, so it is pressed before the search.
        // Type 1 shows the expenses and 2 the account movements.
        click(w, QStringLiteral("OptHimokuType_%1").arg(type));
        auto* tree = w->findChild<QTreeWidget*>("treTekiyou");
        // A node under a closed parent has no rectangle to click on, so the whole tree is opened
        // first.
        tree->expandAll();
        const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        tree->scrollToItem(found[0]);
        // Item rectangles are measured in the viewport, so the click goes there and not to the
        // tree widget itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(found[0]).center());
        QCoreApplication::processEvents();
    }
    // Empties the box before typing, so the text replaces the old content. The characters arrive
    // as single key presses and pass through the box's own key handling.
    static void type(QWidget* w, const char* name, const QString& text)
    {
        auto* e = w->findChild<QLineEdit*>(name);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, text);
    }
    // Looks for a label, then a line edit, then a combo box of that name. The name must belong to
    // one of the three, since the last lookup is used unchecked.
    static QString text(QWidget* w, const char* name)
    {
        if (auto* l = w->findChild<QLabel*>(name)) return l->text();
        if (auto* e = w->findChild<QLineEdit*>(name)) return e->text();
        return w->findChild<QComboBox*>(name)->currentText();
    }

    QStringList prompts;
    // The reply to the next message box. Yes unless a test sets it otherwise.
    int answer = common::basModalShow::vbYes;
    // Button number and row of each entry, in the order they were made.
    std::vector<std::pair<int16_t, SuitouRecord>> entered;
    int hidden = 0;
};

// On the smallest screen the card opens wholly inside the work area, at the size it shows with
// its tree and fields filled, also from a place stored where a wider screen had room.
TEST_F(Card, OpensInsideTheWorkAreaOfTheSmallestScreen)
{
    // The first pass uses the default place, the second a stored place of 6000 by 4000.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        if (stored) {
            // A settings file in a temporary folder, so the stored place touches no other
            // settings. It has to be written before the card opens.
            kakei().SuitouIniPath = platform::testing::makeTempFolder() + "suitou.ini";
            common::basApi::SubWriteIni(QStringLiteral("カード式入力"), QStringLiteral("Left"),
                                        QStringLiteral("6000"), kakei().SuitouIniPath);
            common::basApi::SubWriteIni(QStringLiteral("カード式入力"), QStringLiteral("Top"),
                                        QStringLiteral("4000"), kakei().SuitouIniPath);
        }
        SuitouRecord row;
        row.SuitouDate = 20050412;
        auto d = open(row);
        // The size of the window frame is known only once the window system has shown the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        const QRect area = d->screen()->availableGeometry();
        // The frame includes the title bar and borders, which the widget's own geometry would
        // leave out.
        const QRect frame = d->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
            << " in " << area.width() << "x" << area.height();
    }
}

// The amount and the quantity as a person puts them in, by key, by the input method and by a
// paste: the row takes the figure the box shows, or the box refuses the input at once naming
// itself and the row takes nothing of it.
TEST_F(Card, TheAmountReadsEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    // One card serves all rounds. cmdEdit_1 leaves it open and empties it, so every round picks
    // its item again.
    auto d = open(SuitouRecord{});
    // Full-width digits, Arabic-Indic digits and either form of the comma are read. A space, a
    // point, an exponent or a currency sign is refused: 3.000 becomes neither 3 nor 3000.
    const struct
    {
        const char* box;
        const char* name;
        const char* text;
        int stored;  // -1: refused
    } cases[] = {
        {"txtKingaku", "金額", "３０００", 3000},   {"txtKingaku", "金額", "3,000", 3000},
        {"txtKingaku", "金額", "３，０００", 3000}, {"txtKingaku", "金額", "٣٠٠٠", 3000},
        {"txtKingaku", "金額", "３　０００", -1},   {"txtKingaku", "金額", "3.000", -1},
        {"txtKingaku", "金額", "1e3", -1},          {"txtKingaku", "金額", "￥3,000", -1},
        {"txtRyo", "購入量", "１，５００", 1500},   {"txtRyo", "購入量", "1 500", -1},
    };
    // Rows entered so far. Five of the ten cases are accepted, so the three ways of input end with
    // 15.
    size_t rows = 0;
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + platform::testing::inputWayName(way) + " " +
                         c.text);
            // The card needs an item before it enters anything; without one, the prompt would be
            // about the item and not about the number.
            pickItem(d.get(), 1, "パン");
            auto* box = d->findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            prompts.clear();
            platform::testing::putInto(box, way, QString::fromUtf8(c.text));
            if (c.stored < 0) {
                EXPECT_TRUE(prompts.contains(
                    common::numberbox::FncNotANumberMessage(QString::fromUtf8(c.name))))
                    << prompts.join("|").toStdString();
                // Kept as put for correcting; 入力 refuses it naming the box, entering nothing.
                EXPECT_EQ(box->text(),
                          platform::testing::keptAsPut(QString::fromUtf8(c.text),
                                                       platform::text::NumberKind::Whole));
                // Cleared so that the message checked next can only come from the button, not from
                // the input before it.
                prompts.clear();
                click(d.get(), "cmdEdit_1");
                EXPECT_TRUE(prompts.contains(
                    common::numberbox::FncNotANumberMessage(QString::fromUtf8(c.name))))
                    << prompts.join("|").toStdString();
                EXPECT_EQ(entered.size(), rows);
                // The refused text would otherwise still be in the box when the next case begins.
                box->clear();
                continue;
            }
            EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
            // A quantity case gets a plain amount as well, so that the row goes in with both
            // figures.
            if (QLatin1String(c.box) != QLatin1String("txtKingaku"))
                platform::testing::putInto(d->findChild<QLineEdit*>("txtKingaku"), InputWay::Keys,
                                           QStringLiteral("100"));
            click(d.get(), "cmdEdit_1");
            // The expected count is raised inside the assertion, which evaluates it once, so each
            // accepted case must add exactly one row.
            ASSERT_EQ(entered.size(), ++rows);
            const SuitouRecord& r = entered.back().second;
            EXPECT_EQ(QLatin1String(c.box) == QLatin1String("txtKingaku") ? r.Price : r.HmkBunryo,
                      c.stored);
        }
    }
}

// Follows two rows through one card: the first with cmdEdit_1, which keeps the card open for the
// next row, the second with cmdEdit_0, which closes it.
TEST_F(Card, RowsEnteredOneAfterAnotherComeBackThroughTheStore)
{
    auto d = open(SuitouRecord{});
    // 入力 marks a new row; on an existing one the same button reads 上書き保存.
    EXPECT_EQ(d->findChild<QPushButton*>("cmdEdit_0")->text(), "入力");
    EXPECT_EQ(text(d.get(), "cboDate_0"), "2005年 4月12日");  // the working date
    // Nothing is chosen yet, so the card asks for an item and emits no row.
    click(d.get(), "cmdEdit_1");
    EXPECT_EQ(prompts, QStringList{"費目を入力してください。"});
    EXPECT_TRUE(entered.empty());

    // Unit and packaging come from the item's own row in 費目, and a packaging brings a count of one
    // with it.
    pickItem(d.get(), 1, "パン");
    EXPECT_EQ(text(d.get(), "lblTekiyou"), "パン");
    EXPECT_EQ(text(d.get(), "cboTani"), "個");
    EXPECT_EQ(text(d.get(), "cboPack"), "袋");
    EXPECT_EQ(text(d.get(), "txtPackNum"), "1");
    EXPECT_EQ(text(d.get(), "cboCredit"), "現金");
    type(d.get(), "txtKingaku", "1,200");
    type(d.get(), "txtRyo", "1,500");
    click(d.get(), "cmdEdit_1");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].first, 2);
    const SuitouRecord& r = entered[0].second;
    EXPECT_EQ(r.HmkType, 1);
    EXPECT_EQ(r.HmkSeqCd, 21);
    EXPECT_EQ(r.SuitouDate, 20050412);
    EXPECT_EQ(r.Price, 1200);
    EXPECT_EQ(r.HmkBunryo, 1500);
    EXPECT_EQ(r.HmkTaniNm, "個");
    EXPECT_EQ(r.PackCd, 1);
    // The entry date of 12 April plus the three days of パン.
    EXPECT_EQ(r.PullDate, 20050415);
    // The card is empty again but keeps the date.
    EXPECT_TRUE(text(d.get(), "lblTekiyou").isEmpty());
    EXPECT_EQ(text(d.get(), "cboDate_0"), "2005年 4月12日");
    EXPECT_TRUE(d->isVisible());

    // Moves the entry date on by one day, to the 13 April expected in the second row.
    click(d.get(), "cmdDate_1");
    pickItem(d.get(), 1, "食費");
    type(d.get(), "txtKingaku", "1000");
    click(d.get(), "imgSotozei");
    EXPECT_EQ(text(d.get(), "txtKingaku"), "1,050");
    // Pressed again, the tax is added again.
    click(d.get(), "imgSotozei");
    // 1050 plus 5 percent is 1102.5, and the half rounds up to 1103.
    EXPECT_EQ(text(d.get(), "txtKingaku"), "1,103");
    // Typing the amount anew starts from the untaxed figure, so one press gives 1,050 once more.
    type(d.get(), "txtKingaku", "1000");
    click(d.get(), "imgSotozei");
    EXPECT_EQ(text(d.get(), "txtKingaku"), "1,050");
    click(d.get(), "cmdEdit_0");
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[1].first, 1);
    EXPECT_EQ(entered[1].second.SuitouDate, 20050413);
    EXPECT_EQ(entered[1].second.Price, 1050);
    // Entering through cmdEdit_0 hides the card and reports this once through HideForm.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(hidden, 1);
}

// The card names no default button: Enter in its boxes, lists and tree enters, prints, opens or
// closes nothing (its amount boxes swallow Enter, the others leave it to no button).
TEST_F(Card, EnterInABoxOrTheTreePressesNoButton)
{
    auto d = open(SuitouRecord{});
    // Keyboard focus, which the loop moves from box to box, works only in the active window.
    QApplication::setActiveWindow(d.get());
    // With an item and an amount in place, a press of an enter button would succeed and show up in
    // entered; an empty card would merely have refused it.
    pickItem(d.get(), 1, "パン");
    type(d.get(), "txtKingaku", "300");
    QList<QWidget*> boxes;
    // The boxes are gathered from the window itself, so fields added later are covered too. The
    // line edit inside a combo box is left out, as the combo stands for it.
    for (QWidget* c : d->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
             qobject_cast<QTreeWidget*>(c)) &&
            c->isVisible() && c->isEnabled() && !qobject_cast<QComboBox*>(c->parentWidget()))
            boxes << c;
    // With no boxes found the loop would check nothing and still pass.
    ASSERT_FALSE(boxes.isEmpty());
    for (QWidget* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        // The main Enter key and the one on the number pad are different keys to Qt, so both are
        // pressed.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(entered.empty());
        EXPECT_EQ(hidden, 0);
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
        // A button such as the calculator or the calendar would show itself by a second visible
        // window.
        QStringList others;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != d.get() && top->isVisible()) others << top->objectName();
        EXPECT_TRUE(others.isEmpty()) << others.join("|").toStdString();
    }
}

TEST_F(Card, AnExistingRowIsOverwrittenAndAFilledCardAsksBeforeClosing)
{
    // The arguments are item type, item code, date and amount, here 食費 on 5 April for 800.
    SuitouRecord row = LedgerTest::row(1, 20, 20050405, 800);
    row.DispHmkNm = "食費";
    auto d = open(row);
    EXPECT_EQ(d->findChild<QPushButton*>("cmdEdit_0")->text(), "上書き保存");
    // Enter-and-continue is meant for new rows and is switched off while an existing one is being
    // edited.
    EXPECT_FALSE(d->findChild<QPushButton*>("cmdEdit_1")->isEnabled());
    EXPECT_EQ(text(d.get(), "txtKingaku"), "800");
    // With No the card stays open and keeps its content; the second press asks again and gets Yes.
    // Neither way emits a row.
    answer = common::basModalShow::vbNo;
    click(d.get(), "cmdEdit_2");
    EXPECT_EQ(prompts, QStringList{"編集中のデータがあります。画面を閉じますか？"});
    EXPECT_TRUE(d->isVisible());
    answer = common::basModalShow::vbYes;
    click(d.get(), "cmdEdit_2");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(entered.empty());
}

// A card purchase edited on the card and given an item again leaves its card and its payment
// plan behind: the cash book then keeps no plan for a row that has no card.
TEST_F(Card, AnotherItemForACardPurchaseDropsTheCardAndItsPlan)
{
    // The row starts with card 3 and plan 2. Picking another item has to set both back to 0, as a
    // plan left without its card would belong to nothing.
    SuitouRecord row = LedgerTest::row(1, 20, 20050405, 800);
    row.DispHmkNm = "食費";
    row.CreditCd = 3;
    row.BunkatuNo = 2;
    auto d = open(row);
    pickItem(d.get(), 1, QStringLiteral("パン"));
    click(d.get(), "cmdEdit_0");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].second.HmkSeqCd, 21);
    EXPECT_EQ(entered[0].second.CreditCd, 0);
    EXPECT_EQ(entered[0].second.BunkatuNo, 0);
}

// In the cash book a transfer between accounts is turned away and leaves no item on the card. A
// deposit is accepted, and the list of accounts takes the place of the list of payment methods.
TEST_F(Card, TheCashBookSendsTransfersToThePassbook)
{
    auto d = open(SuitouRecord{});
    pickItem(d.get(), 2, "口座振替え(出金）");
    EXPECT_EQ(prompts, QStringList{"「口座振替」の入力は[口座・通帳]でおこなってください。"});
    EXPECT_TRUE(text(d.get(), "lblTekiyou").isEmpty());
    pickItem(d.get(), 2, "口座預入れ");
    // isHidden looks at the widget's own state, whatever its parents do, so it shows which of the
    // two lists the card has switched off.
    EXPECT_FALSE(d->findChild<QComboBox*>("cboKouza_0")->isHidden());
    EXPECT_TRUE(d->findChild<QComboBox*>("cboCredit")->isHidden());
}

// One click on an arrow of the use-by field: up steps forward, down steps back.
void step(QWidget* d, int index, bool up)
{
    // Index 0 steps the year and month, index 1 the day. A scroll bar counts downwards, so its
    // upper arrow subtracts a step although the date moves forward.
    auto* bar = d->findChild<QScrollBar*>(QStringLiteral("scrPullDate_%1").arg(index));
    bar->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                          : QAbstractSlider::SliderSingleStepAdd);
}

// The date is shown in two boxes, one for year and month and one for the day; together they read
// as a single date.
QString pullShown(QWidget* d)
{
    return d->findChild<QLineEdit*>("txtPullDate_0")->text() +
           d->findChild<QLineEdit*>("txtPullDate_1")->text();
}

// One month after 31 January is 28 February, since 2005 has no 29th. The shortened day then stays:
// the next step gives 28 March, not 31 March.
TEST_F(Card, MonthStepsKeepTheDayWithinEachMonth)
{
    SuitouRecord row;
    row.PullDate = 20050131;
    auto d = open(row);
    EXPECT_EQ(pullShown(d.get()), "2005年 1月31日");
    step(d.get(), 0, true);
    EXPECT_EQ(pullShown(d.get()), "2005年 2月28日");
    step(d.get(), 0, true);
    EXPECT_EQ(pullShown(d.get()), "2005年 3月28日");
    step(d.get(), 1, false);
    EXPECT_EQ(pullShown(d.get()), "2005年 3月27日");
}

// One month before January 1990 would be December 1989, so the step is refused with a message and
// the date stays as it was.
TEST_F(Card, NothingBefore1990)
{
    SuitouRecord row;
    row.PullDate = 19900115;
    auto d = open(row);
    step(d.get(), 0, false);
    EXPECT_EQ(prompts, QStringList{"1990年より前は指定できません。"});
    EXPECT_EQ(pullShown(d.get()), "1990年 1月15日");
}

TEST_F(Card, TheItemsUseByDateFollowsTheEntryDateUntilSetByHand)
{
    // The working date is set before the card opens, because a new row takes its entry date from
    // it. The date range passed to open moves to May along with it.
    kakei().WorkDate = 20050510;
    auto d = open(SuitouRecord{}, 0, 0, nullptr, 20050501, 20050531);
    pickItem(d.get(), 1, "パン");  // three days
    EXPECT_EQ(pullShown(d.get()), "2005年 5月13日");
    // Two days later the entry date is 12 May, and the three days of パン lead to 15 May.
    click(d.get(), "cmdDate_1");
    click(d.get(), "cmdDate_1");
    EXPECT_EQ(pullShown(d.get()), "2005年 5月15日");
    step(d.get(), 1, true);  // set by hand
    EXPECT_EQ(pullShown(d.get()), "2005年 5月16日");
    // The entry date goes back to 11 May, which would give 14 May by the item's days. The date set
    // by hand stays at 16 May.
    click(d.get(), "cmdDate_0");
    EXPECT_EQ(pullShown(d.get()), "2005年 5月16日");
    // Delete clears it.
    auto* bar = d->findChild<QScrollBar*>("scrPullDate_1");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Delete);
    EXPECT_EQ(pullShown(d.get()), "    年  月  日");
    click(d.get(), "cmdEdit_1");
    ASSERT_EQ(entered.size(), 1u);
    // A cleared date goes into the row as -1, so neither the item's three days nor an older date
    // comes back.
    EXPECT_EQ(entered[0].second.PullDate, -1);
}

// A click on a use-by box hands the focus to its arrow, which highlights both boxes until the
// focus moves on; with no date yet the click starts the date at the entry date.
TEST_F(Card, AUseByBoxHandsTheFocusToItsArrowWhichHighlightsBothBoxes)
{
    auto d = open(SuitouRecord{});
    // Focus changes reach the boxes only in an active window, so the test waits for it before
    // clicking.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    auto* year = d->findChild<QLineEdit*>("txtPullDate_0");
    auto* day = d->findChild<QLineEdit*>("txtPullDate_1");
    auto* arrow = d->findChild<QScrollBar*>("scrPullDate_1");
    QTest::mouseClick(day, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), arrow);
    // No item has been picked, so no days are added and the date begins at the entry date, 12
    // April.
    EXPECT_EQ(text(d.get(), "txtPullDate_0") + text(d.get(), "txtPullDate_1"), "2005年 4月12日");
    for (QLineEdit* box : {year, day}) {
        // The highlight is made with the palette and not by selecting text, which is why no
        // selection may be present.
        EXPECT_EQ(box->palette().color(QPalette::Base), d->palette().color(QPalette::Highlight));
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_FALSE(box->hasSelectedText());
    }
    // Any other field would do; what counts is that the arrow loses the focus and both boxes
    // return to black on white.
    d->findChild<QLineEdit*>("txtKingaku")->setFocus();
    QCoreApplication::processEvents();
    for (QLineEdit* box : {year, day}) {
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

// The FeliCa items of income and expense stay out of the card's tree unless the ledger reads
// FeliCa cards; the account in/out tree shows them either way.
TEST_F(Card, FelicaItemsShowOnlyWhenTheLedgerReadsFelicaCards)
{
    auto* db = kakei().DbKakeiset.get();
    // The eleventh value marks a FeliCa item. One is an expense and one an account movement, as
    // the two trees treat the mark differently.
    exec(db, "INSERT INTO 費目 VALUES(1,30,30,0,0,'フェリカ買物','','',0,0,1,2,0)");
    exec(db, "INSERT INTO 費目 VALUES(2,11,11,0,0,'フェリカチャージ','','',0,0,1,4,0)");
    // Switches the tree and reports whether the item is in it. pickItem would not do here, because
    // it takes a missing item as a failure and also selects the item.
    const auto shown = [](QWidget* w, int type, const QString& name) {
        auto* b = w->findChild<QRadioButton*>(QStringLiteral("OptHimokuType_%1").arg(type));
        QTest::mouseClick(b, Qt::LeftButton);
        auto* tree = w->findChild<QTreeWidget*>("treTekiyou");
        return !tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
    };
    for (const uint8_t felica : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(felica));
        // Set before the card opens, so that its trees are built with this setting.
        kakei().FelicaFlg = felica;
        auto d = open(SuitouRecord{});
        EXPECT_EQ(shown(d.get(), 1, "フェリカ買物"), felica == 1);
        // An ordinary expense is there either way, which shows that the tree was really filled
        // when the FeliCa item is missing.
        EXPECT_TRUE(shown(d.get(), 1, "食費"));
        EXPECT_TRUE(shown(d.get(), 2, "フェリカチャージ"));
    }
    kakei().FelicaFlg = 0;
}

// Siblings stand as in the item window: by display number, one without a number taking its
// place in the reading.
TEST_F(Card, SiblingsStandByDisplayNumberAndAnItemWithoutOneByItsPlace)
{
    auto* db = kakei().DbKakeiset.get();
    // The twelfth value is the display number: 文具 has 3, 電池 has none and 切手 has 1. By their codes
    // they would stand in the order 文具, 電池, 切手.
    exec(db, "INSERT INTO 費目 VALUES(1,40,40,0,0,'雑費','','',0,0,0,2,0)");
    exec(db, "INSERT INTO 費目 VALUES(1,41,40,41,1,'文具','','',0,0,0,3,0)");
    exec(db, "INSERT INTO 費目 VALUES(1,42,40,42,1,'電池','','',0,0,0,0,0)");
    exec(db, "INSERT INTO 費目 VALUES(1,43,40,43,1,'切手','','',0,0,0,1,0)");
    auto d = open(SuitouRecord{});
    click(d.get(), "OptHimokuType_1");
    auto* tree = d->findChild<QTreeWidget*>("treTekiyou");
    const auto found = tree->findItems("雑費", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    QStringList children;
    for (int i = 0; i < found[0]->childCount(); ++i) children << found[0]->child(i)->text(0);
    // 電池 is the second child by code and so ranks as 2, between 切手 with 1 and 文具 with 3. Sorted by
    // its bare 0 it would come first.
    EXPECT_EQ(children, (QStringList{"切手", "電池", "文具"}));
    QStringList top;
    // The tree has one root node, and the main items hang below it.
    for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
        top << tree->topLevelItem(0)->child(i)->text(0);
    EXPECT_EQ(top, (QStringList{"食費", "雑費"}));
}

struct FixedCase
{
    const char* name;
    // The code of the account whose passbook the card is opened on, as seeded by the fixture.
    int16_t bank;
    const char* refusal;  // empty: accepted
};

// Card already descends from the test base class, so the parameter comes in through the interface
// alone; TestWithParam would bring in that base a second time.
class PassbookFixed : public Card, public ::testing::WithParamInterface<FixedCase>
{
};

TEST_P(PassbookFixed, DepositsFitOnlyOrdinaryAccounts)
{
    // Declared before the card so that it is destroyed after it; the card keeps asking its owner
    // questions.
    StandInPassbook book;
    auto d = open(SuitouRecord{}, 1, GetParam().bank, &book);
    pickItem(d.get(), 2, "口座預入れ");
    if (QString(GetParam().refusal).isEmpty()) {
        EXPECT_TRUE(prompts.isEmpty());
        EXPECT_EQ(text(d.get(), "lblTekiyou"), "口座預入れ");
    } else {
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(prompts[0].startsWith(GetParam().refusal)) << prompts[0].toStdString();
    }
}

// Of the three seeded accounts only the asset account 2 turns a deposit down. Electronic money,
// account 3, accepts it like the bank account.
INSTANTIATE_TEST_SUITE_P(Accounts, PassbookFixed,
                         ::testing::Values(FixedCase{"Asset", 2, "定期預金 は資産口座なので"},
                                           FixedCase{"Ordinary", 1, ""},
                                           FixedCase{"Felica", 3, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Card, ACardPaymentFromAnotherAccountIsRefusedByName)
{
    StandInPassbook book;
    // The payment is drawn from account 1 while the card stands on the passbook of account 2, so
    // the two do not match.
    book.withdrawFrom = 1;
    auto d = open(SuitouRecord{}, 1, 2, &book);
    pickItem(d.get(), 2, "Ａカード支払");
    EXPECT_EQ(book.asked, "Ａカード支払");
    EXPECT_EQ(prompts, QStringList{"「Ａカード支払」の引落口座ではありません。"});

    // From its own account the payment is taken, dated on the withdrawal day.
    prompts.clear();
    // The same card is used again: it asks its owner at every pick, so the changed answer counts
    // at once.
    book.withdrawFrom = 2;
    pickItem(d.get(), 2, "Ａカード支払");
    EXPECT_TRUE(prompts.isEmpty());
    // The day comes from the passbook's answer and replaces the entry date the card opened with.
    EXPECT_EQ(text(d.get(), "cboDate_0"), "2005年 4月27日");
    EXPECT_EQ(text(d.get(), "cboKouza_1"), "定期預金");
}

// 費目一覧印刷 prints the ledger's items as the item window does.
TEST_F(Card, TheItemListPrintsAsPdf)
{
    auto d = open(SuitouRecord{});
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "card-item-list.pdf";
    // A PDF left over from an earlier run would otherwise satisfy the checks even if nothing was
    // printed.
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    // The print target is a global pointer to a local printer, so it is set back to null as soon
    // as printing is done.
    common::PrnTarget = &printer;
    EXPECT_EQ(d->PRStart(0), 0);
    common::PrnTarget = nullptr;
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("食費")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("パン")), nullptr);
}

// The calculator opens beside the card; its answer becomes the amount, never for a card
// payment and never beyond 32 bits.
TEST_F(Card, TheCalculatorsAnswerGoesIntoTheAmount)
{
    QPointer<QWidget> pad;
    // For the life of this object the form name frmNumpad opens a bare window. The weak pointer
    // becomes null by itself if the window is deleted along with its parent.
    common::WindowRegistry::Scoped numpad("frmNumpad", [&pad](QWidget* parent) {
        pad = new QWidget(parent, Qt::Window);
        return pad.data();
    });
    auto d = open(SuitouRecord{});
    pickItem(d.get(), 1, "食費");
    type(d.get(), "txtKingaku", "1,200");
    click(d.get(), "imgDentaku");
    ASSERT_FALSE(pad.isNull());
    EXPECT_TRUE(pad->isVisible());
    // The calculator receives the amount as bare digits, without the separators shown in the box,
    // together with the other settings as widget properties.
    EXPECT_EQ(pad->property("atai").toString(), "1200");
    EXPECT_EQ(pad->property("TextLen").toInt(), 10);
    EXPECT_EQ(pad->property("ProDispFlag").toInt(), 1);
    // Notify takes its text by reference, so the answer needs a variable. It hides the fixture's
    // member of the same name, which holds the message box reply.
    QString answer = QStringLiteral("23,160");
    common::BaseNotify().Notify(QStringLiteral("Numpad_frm"), answer);
    EXPECT_EQ(text(d.get(), "txtKingaku"), "23,160");
    // This is 2 to the power of 32. The card refuses it with a message and keeps 23,160, the
    // figure that later reaches the row.
    answer = QStringLiteral("4,294,967,296");
    common::BaseNotify().Notify(QStringLiteral("Numpad_frm"), answer);
    EXPECT_EQ(text(d.get(), "txtKingaku"), "23,160");
    EXPECT_EQ(prompts, QStringList{"金額を正しく入力してください。"});
    click(d.get(), "cmdEdit_0");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].second.Price, 23160);
}

// Another window that took the pad's results before.
class PadFollower : public QObject, public common::CalcSubscriber
{
public:
    // The key under which the notifier knows this subscriber and by which it is removed again.
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void CalcNotify(QString& sMessage) override { heard << sMessage; }
    QStringList heard;
};

TEST_F(Card, ThePadsResultReachesTheCardAlone)
{
    PadFollower follower;
    // Subscribed before the card opens the calculator, so the test shows that opening it shuts out
    // followers already present.
    common::BaseNotify().Add(&follower);
    QPointer<QWidget> pad;
    common::WindowRegistry::Scoped numpad("frmNumpad", [&pad](QWidget* parent) {
        pad = new QWidget(parent, Qt::Window);
        return pad.data();
    });
    auto d = open(SuitouRecord{});
    pickItem(d.get(), 1, "食費");
    click(d.get(), "imgDentaku");
    ASSERT_FALSE(pad.isNull());
    QString answer = QStringLiteral("1,500");
    common::BaseNotify().Notify(QStringLiteral("Numpad_frm"), answer);
    EXPECT_EQ(text(d.get(), "txtKingaku"), "1,500");
    EXPECT_TRUE(follower.heard.isEmpty());
    // The follower lives on the stack while the notifier was given its address, so it is taken off
    // the list before the test ends.
    common::BaseNotify().Remove(follower.Keyget());
}

TEST_F(Card, ACardPaymentTakesNoCalculatorAnswer)
{
    // The card is opened with account 0, that is, for no particular account, and the payment is
    // then accepted although it is drawn from account 1. The one prompt expected below thus comes
    // from the calculator button.
    StandInPassbook owner;
    auto d = open(SuitouRecord{}, 1, 0, &owner);
    pickItem(d.get(), 2, "Ａカード支払");
    ASSERT_EQ(text(d.get(), "lblTekiyou"), "Ａカード支払");
    click(d.get(), "imgDentaku");
    ASSERT_EQ(prompts.size(), 1);
    // The start and the end of the message are checked: where such amounts are entered, and which
    // item to click there.
    EXPECT_TRUE(prompts[0].startsWith("クレジットカード支払いの金額は[クレジット支払い明細]"));
    EXPECT_TRUE(
        prompts[0].endsWith("[口座・通帳]で「Ａカード支払」の支出欄をクリックしてください。"));
}

// The calendar button sets the use-by date by hand; its クリア clears it.
TEST_F(Card, TheCalendarSetsAndClearsTheUseByDate)
{
    auto d = open(SuitouRecord{});
    pickItem(d.get(), 1, "パン");
    click(d.get(), "imgKigen");
    QPointer<common::frmCal> cal;
    // The calendar is a window of its own, so it is searched for among the top-level windows;
    // hidden calendars are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<common::frmCal*>(w); c && c->isVisible()) cal = c;
    ASSERT_FALSE(cal.isNull());
    // The signal is sent directly in place of a click on a day. Without it the date would be 15
    // April, three days after the entry date.
    Q_EMIT cal->CalenderClick(20050501);
    EXPECT_EQ(text(d.get(), "txtPullDate_0"), "2005年 5月");
    EXPECT_EQ(text(d.get(), "txtPullDate_1"), " 1日");
    // A date set by hand stays when the entry date moves.
    click(d.get(), "cmdDate_1");
    EXPECT_EQ(text(d.get(), "txtPullDate_1"), " 1日");
    // The value -1 stands for no date, both in the calendar's signal and in the row entered
    // afterwards.
    Q_EMIT cal->CalenderClick(-1);
    click(d.get(), "cmdEdit_0");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].second.PullDate, -1);
    // The calendar may already have gone, in which case the weak pointer is null.
    if (cal) cal->close();
}

// "<<編集>>" opens each list's editor over the disabled card; the editor's closing news give
// the card back and the changed lists are reported when the card unloads.
struct EditorCase
{
    const char* combo;
    // Serves as the name the editor is registered under, as the sender of its news and as the name
    // of the test case.
    const char* form;
    // 0 opens the card for the cash book, 1 for the passbook, which also needs an owner.
    int16_t suitouType;
};

class CardEditors : public Card, public ::testing::WithParamInterface<EditorCase>
{
};

TEST_P(CardEditors, OpenFromTheirEditEntries)
{
    const EditorCase c = GetParam();
    QPointer<QWidget> editor;
    // A bare window takes the editor's place, so the test itself sends the news a real editor
    // would send.
    common::WindowRegistry::Scoped registered(c.form, [&editor](QWidget* parent) {
        editor = new QWidget(parent, Qt::Window);
        editor->setObjectName("editor");
        return editor.data();
    });
    StandInPassbook owner;
    auto d = open(SuitouRecord{}, c.suitouType, 0, c.suitouType == 1 ? &owner : nullptr);
    // The account list belongs to deposits and is put to use only once such an item has been
    // picked.
    if (QString(c.combo) == "cboKouza_0") pickItem(d.get(), 2, "口座預入れ");
    auto* combo = d->findChild<QComboBox*>(c.combo);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->itemText(combo->count() - 1), "<<編集>>");
    combo->setCurrentIndex(combo->count() - 1);
    // Setting the index in code does not raise activated, which Qt reserves for a choice by the
    // user, so it is sent by hand.
    Q_EMIT combo->activated(combo->count() - 1);
    ASSERT_FALSE(editor.isNull()) << c.form;
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(d->isEnabled());
    // Disabling a widget also disables its children, child windows among them, unless they are
    // enabled again. The editor must stay usable while the card is not.
    EXPECT_TRUE(editor->isEnabled());
    // Must listen before the card closes, as the changed lists are reported at that moment.
    QSignalSpy unloads(d.get(), &SuitouEntryDialog::UloadForm);
    QString message;
    // News 2 reports a change in the list and 4 the closing of the editor. They are variables
    // because the notifiers take their arguments by reference.
    int16_t code = 9, changed = 2, closed = 4, opt = 0;
    const QString form = c.form;
    if (form == "frmKouzaSet") {
        EXPECT_EQ(editor->property("hensyu").toInt(), 1);
        EXPECT_EQ(editor->property("ProKouzaFlag").toString(), "0");
        cKouza().Notify(form, message, code, changed, opt);
        cKouza().Notify(form, message, code, closed, opt);
    } else if (form == "frmCreditSet") {
        CCREDIT().Notify(form, message, code, changed);
        CCREDIT().Notify(form, message, code, closed);
        // After the editor has closed, the list shows a real choice again and does not stay on
        // <<編集>>.
        EXPECT_EQ(combo->currentText(), "現金");
    } else if (form == "frmPackSet") {
        // The packaging editor is given the card itself and calls PackNotify on it directly, so no
        // notifier is involved here.
        EXPECT_EQ(editor->property("SetForm").value<QObject*>(), d.get());
        d->PackNotify(QString(), 0, 2);
        d->PackNotify(QString(), 0, 4);
    }
    EXPECT_TRUE(d->isEnabled());
    d->close();
    ASSERT_EQ(unloads.size(), 1);
    // The position of each list's flag among the arguments of UloadForm: 1 for accounts, 2 for
    // cards, 3 for packagings. Position 0 belongs to the remark phrases.
    const int flag = form == "frmKouzaSet" ? 1 : form == "frmCreditSet" ? 2 : 3;
    EXPECT_EQ(unloads[0][flag].toInt(), 1) << c.form;
    delete editor.data();
}

INSTANTIATE_TEST_SUITE_P(Lists, CardEditors,
                         ::testing::Values(EditorCase{"cboKouza_0", "frmKouzaSet", 0},
                                           EditorCase{"cboCredit", "frmCreditSet", 0},
                                           EditorCase{"cboPack", "frmPackSet", 0}),
                         [](const auto& info) { return std::string(info.param.form); });

// The phrase editor opens from the remark list; the phrases added there come back into the list
// and the ledger window is handed the editor.
TEST_F(Card, ThePhraseEditorOpensFromTheRemarkList)
{
    // Here the real phrase editor is used, so the phrase passes through its own boxes and buttons.
    common::WindowRegistry::Scoped phrases(frmBikouSet::kFormName,
                                           [](QWidget* parent) { return new frmBikouSet(parent); });
    // A plain widget is enough as the ledger window, because the editor is handed over as a
    // property.
    QWidget owner;
    auto d = open(SuitouRecord{}, 0, 0, &owner);
    auto* combo = d->findChild<QComboBox*>("cboBikou");
    combo->setCurrentIndex(combo->count() - 1);
    Q_EMIT combo->activated(combo->count() - 1);
    QPointer<QWidget> editor = d->findChild<QWidget*>(frmBikouSet::kFormName);
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(owner.property("bikouSetForm").value<QObject*>(), editor.data());
    EXPECT_FALSE(d->isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    auto* box = editor->findChild<QLineEdit*>("txtBikou");
    box->setText(QStringLiteral("特売"));
    click(editor, "insert");
    click(editor, "btn2");
    // The closing editor is deleted later through a posted event, which processEvents leaves
    // waiting here. Sending such events directly completes the deletion before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d->isEnabled());
    // The phrase goes in before <<編集>>, which has to remain the last entry because the card treats
    // that place as the way into the editor.
    EXPECT_EQ(combo->itemText(combo->count() - 2), QStringLiteral("特売"));
    EXPECT_EQ(combo->itemText(combo->count() - 1), "<<編集>>");
}

// The passbook's transfer takes its accounts from the transfer window.
TEST_F(Card, TheTransferWindowsAnswerSetsBothAccounts)
{
    StandInPassbook owner;
    auto d = open(SuitouRecord{}, 1, 0, &owner);
    pickItem(d.get(), 2, "口座振替え(出金）");
    ASSERT_EQ(text(d.get(), "lblTekiyou"), "口座振替え(出金）");
    // Called directly, as the transfer window would do: first the names of both accounts, then
    // their codes.
    d->Kouza2Notify(QStringLiteral("銀行"), QStringLiteral("定期預金"), 1, 2);
    auto* both = d->findChild<QComboBox*>("cboKouza_2");
    EXPECT_FALSE(both->isHidden());
    EXPECT_EQ(both->currentData().toInt(), 1);
    // A cancelled window keeps the accounts chosen before.
    d->Kouza2Notify(QString(), QString(), -1, -1);
    EXPECT_EQ(both->currentData().toInt(), 1);
    // The fixture's own handler drops the account names and codes, so a second handler on the same
    // signal records them.
    std::vector<std::tuple<QString, QString, int, int>> sent;
    QObject::connect(d.get(), &SuitouEntryDialog::SuitouInput,
                     [&sent](int16_t, const QString& n1, const QString& n2, int16_t c1,
                             int16_t c2) { sent.emplace_back(n1, n2, c1, c2); });
    type(d.get(), "txtKingaku", "5000");
    click(d.get(), "cmdEdit_0");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_tuple(QStringLiteral("銀行"), QStringLiteral("定期預金"), 1, 2));
    ASSERT_EQ(entered.size(), 1u);
    // The row itself carries the first of the two accounts; the second is passed on by the signal.
    EXPECT_EQ(entered[0].second.KouzaCd, 1);
}

// 費目編集: while the item editor is open the card waits; the editor's closing news rebuild the
// tree on the editor's last type with its open nodes.
TEST_F(Card, TheTreeFollowsTheItemEditor)
{
    QPointer<QWidget> editor;
    common::WindowRegistry::Scoped items("frmHimoku", [&editor](QWidget* parent) {
        editor = new QWidget(parent, Qt::Window);
        auto* tree = new QTreeWidget(editor);
        tree->setObjectName("treTekiyou");
        auto* root = new QTreeWidgetItem(tree, QStringList{"費目"});
        root->setData(0, Qt::UserRole, "a");
        auto* food = new QTreeWidgetItem(root, QStringList{"食費"});
        food->setData(0, Qt::UserRole, "a120");
        root->setExpanded(true);
        food->setExpanded(true);
        tree->setCurrentItem(food);
        return editor.data();
    });
    auto d = open(SuitouRecord{});
    // The card starts on another item type, so the change to expenses made by the closing news can
    // be seen.
    click(d.get(), "OptHimokuType_2");
    click(d.get(), "btnHensyu");
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(editor->property("hensyu").toInt(), 1);
    EXPECT_FALSE(d->isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    // An item added in the editor, then the editor closes on the expenses.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,22,20,22,1,'牛乳','ぎゅうにゅう','',0,0,0,2,0)");
    // 2 tells of an added item and 4 of the closing; type 1 is the expense tree the editor was
    // last on.
    int16_t added = 2, closed = 4, type = 1, pack = 0, days = 0;
    QString name, unit;
    // The codes of the new row: item 22 under the main item 20.
    int32_t c0 = 22, c1 = 20, c2 = 22;
    CHimoku().Notify("frmHimoku", added, name, type, c0, c1, c2, unit, pack, days);
    // The closing news comes last. The new row has to be in the table by then, because the tree is
    // rebuilt from it.
    CHimoku().Notify("frmHimoku", closed, name, type, c0, c1, c2, unit, pack, days);
    EXPECT_TRUE(d->isEnabled());
    EXPECT_TRUE(d->findChild<QRadioButton*>("OptHimokuType_1")->isChecked());
    auto* tree = d->findChild<QTreeWidget*>("treTekiyou");
    const auto milk = tree->findItems("牛乳", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(milk.size(), 1);
    // 食費 was open in the editor's tree, so the new item's parent is open on the card as well.
    EXPECT_TRUE(milk[0]->parent()->isExpanded());
    EXPECT_EQ(tree->currentItem()->text(0), "食費");
    delete editor.data();
}

// 費目編集 gives the item news to the card and its ledger window alone: a window that followed
// them before hears nothing of the editor.
TEST_F(Card, TheItemEditorsNewsReachTheCardAlone)
{
    QPointer<QWidget> editor;
    common::WindowRegistry::Scoped items("frmHimoku", [&editor](QWidget* parent) {
        editor = new QWidget(parent, Qt::Window);
        auto* tree = new QTreeWidget(editor);
        tree->setObjectName("treTekiyou");
        return editor.data();
    });
    // Counts the news it hears. It subscribes before the card opens, as a window already on the
    // screen would have done.
    struct Listener : QObject, HimokuSubscriber
    {
        int heard = 0;
        QString Keyget() const override { return QStringLiteral("frmListener"); }
        void TekiyouNotify(int16_t&, QString&, int16_t&, int32_t&, int32_t&, int32_t&, QString&,
                           int16_t&, int16_t&) override
        {
            ++heard;
        }
    } listener;
    CHimoku().Add(&listener);
    auto d = open(SuitouRecord{});
    click(d.get(), "btnHensyu");
    ASSERT_FALSE(editor.isNull());
    int16_t added = 2, closed = 4, type = 0, pack = 0, days = 0;
    QString name, unit;
    int32_t c0 = 0, c1 = 0, c2 = 0;
    CHimoku().Notify("frmHimoku", added, name, type, c0, c1, c2, unit, pack, days);
    CHimoku().Notify("frmHimoku", closed, name, type, c0, c1, c2, unit, pack, days);
    // The news did arrive somewhere: the card is enabled again, although the listener heard
    // nothing.
    EXPECT_EQ(listener.heard, 0);
    EXPECT_TRUE(d->isEnabled());
    delete editor.data();
}

// A typed remark that is no phrase yet can be registered from the card.
TEST_F(Card, ATypedRemarkIsRegisteredAsAPhrase)
{
    auto d = open(SuitouRecord{});
    auto* combo = d->findChild<QComboBox*>("cboBikou");
    auto* button = d->findChild<QPushButton*>("imgBikou");
    // Blanks alone count as no remark, so there is nothing to register.
    combo->setEditText(QStringLiteral("  "));
    EXPECT_FALSE(button->isEnabled());
    combo->setEditText(QStringLiteral(" 特売日 "));
    ASSERT_TRUE(button->isEnabled());
    click(d.get(), "imgBikou");
    EXPECT_FALSE(button->isEnabled());
    // The phrase is stored without the surrounding blanks and placed just before <<編集>>.
    EXPECT_EQ(combo->itemText(combo->count() - 2), QStringLiteral("特売日"));
    EXPECT_EQ(combo->itemText(combo->count() - 1), "<<編集>>");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("備考", "Bikou='特売日'"), 1);
    // Now a phrase: the button stays inactive for it.
    combo->setEditText(QStringLiteral("特売日 "));
    EXPECT_FALSE(button->isEnabled());
    QSignalSpy unloads(d.get(), &SuitouEntryDialog::UloadForm);
    d->close();
    ASSERT_EQ(unloads.size(), 1);
    // Position 0 of UloadForm tells the ledger window that the remark phrases have changed.
    EXPECT_EQ(unloads[0][0].toInt(), 1);
}

// The remark stops at the column's 60 bytes while it is typed, as in the grid: 35 full-width
// characters typed leave 30, and nothing is cut silently on the way to the row.
TEST_F(Card, TheRemarkStopsAtSixtyBytesWhileTyping)
{
    auto d = open(SuitouRecord{});
    auto* combo = d->findChild<QComboBox*>("cboBikou");
    QLineEdit* edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Each character as the input method commits it.
    const auto type = [&](const QString& text) {
        // One commit per character, so the limit is tested at each step and not against a single
        // long text.
        for (const QChar c : text) {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(edit, &commit);
        }
    };
    type(QString(35, QChar(u'あ')));
    // A full-width character counts as two bytes: 30 of them fill the 60, and the remaining five
    // are refused.
    EXPECT_EQ(combo->currentText(), QString(30, QChar(u'あ')));
    // The column is full, so even a character of one byte is turned away.
    QTest::keyClicks(edit, QStringLiteral("a"));
    EXPECT_EQ(combo->currentText(), QString(30, QChar(u'あ')));
    edit->clear();
    // 59 bytes leave room for one more. The full-width character would make 61 and is refused
    // whole, while the single-byte b fits.
    QTest::keyClicks(edit, QString(59, QChar(u'a')));
    type(QStringLiteral("あ"));
    QTest::keyClicks(edit, QStringLiteral("b"));
    EXPECT_EQ(combo->currentText(), QString(59, QChar(u'a')) + QStringLiteral("b"));
}

// Choosing a packaging kind counts one pack; choosing none clears the count.
TEST_F(Card, APackagingKindCountsOnePack)
{
    auto d = open(SuitouRecord{});
    // 食費 has no packaging of its own, so the count starts out empty.
    pickItem(d.get(), 1, "食費");
    auto* packs = d->findChild<QComboBox*>("cboPack");
    const int bag = packs->findText("袋");
    packs->setCurrentIndex(bag);
    // Selecting by index does not count as a user's choice in Qt, so the signal that makes the
    // card react is sent separately.
    Q_EMIT packs->activated(bag);
    EXPECT_EQ(text(d.get(), "txtPackNum"), "1");
    type(d.get(), "txtPackNum", "3");
    // Choosing the same kind again leaves a count already entered alone: 3 does not fall back to
    // 1.
    Q_EMIT packs->activated(bag);
    EXPECT_EQ(text(d.get(), "txtPackNum"), "3");
    // The first entry of the list means no packaging.
    packs->setCurrentIndex(0);
    Q_EMIT packs->activated(0);
    EXPECT_TRUE(text(d.get(), "txtPackNum").isEmpty());
}

// Leaving a number field shows its number with separators; entering it shows plain digits.
TEST_F(Card, NumberFieldsShowSeparatorsOutsideAndDigitsInside)
{
    auto d = open(SuitouRecord{});
    // The number boxes change their form when the focus moves, and that needs an active window.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    pickItem(d.get(), 1, "食費");
    auto* amount = d->findChild<QLineEdit*>("txtKingaku");
    auto* quantity = d->findChild<QLineEdit*>("txtRyo");
    amount->setFocus();
    QTest::keyClicks(amount, "1,050");
    QTest::keyClick(amount, Qt::Key_Return);  // swallowed: the card stays
    EXPECT_TRUE(entered.empty());
    quantity->setFocus();
    EXPECT_EQ(amount->text(), "1,050");
    QTest::keyClicks(quantity, "1,500");
    amount->setFocus();
    EXPECT_EQ(quantity->text(), "1,500");
    EXPECT_EQ(amount->text(), "1050");
    quantity->setFocus();
    EXPECT_EQ(quantity->text(), "1500");
    quantity->clear();
    // A quantity of 0 counts as none: the box is left empty and the row gets 0.
    QTest::keyClicks(quantity, "0");
    amount->setFocus();
    EXPECT_TRUE(quantity->text().isEmpty());
    // Digits are typed half-width, the remark in Japanese.
    EXPECT_TRUE(amount->inputMethodHints() & Qt::ImhPreferLatin);
    auto* remark = d->findChild<QComboBox*>("cboBikou");
    remark->setFocus();
    // The hint is read from the line edit inside the combo box, as that is where the typing goes.
    EXPECT_FALSE(remark->lineEdit()->inputMethodHints() & Qt::ImhPreferLatin);
    click(d.get(), "cmdEdit_0");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].second.Price, 1050);
    EXPECT_EQ(entered[0].second.HmkBunryo, 0);
}

// The card offers only the fields whose columns the cash book shows: a hidden column greys its
// field with its caption, and the other fields stay open.
TEST_F(Card, AFieldWhoseColumnIsHiddenIsGreyedWithItsCaption)
{
    // A column of the cash book with the caption and the fields on the card that depend on it.
    struct Case
    {
        const char* column;
        const char* caption;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"済み/消費期限日",
         "lblPullDate",
         {"txtPullDate_0", "txtPullDate_1", "scrPullDate_0", "scrPullDate_1", "imgKigen"}},
        {"備考", "lblBikou", {"cboBikou"}},
        {"購入量", "lblRyo", {"txtRyo"}},
        {"単位", "lblTani", {"cboTani"}},
        {"容器包装", "lblPack", {"cboPack"}},
        {"容器数", "lblPackNum", {"txtPackNum"}},
        {"費目", "lblTeki", {"lblTekiyou"}},
    };
    // The complete set of column titles, so that in each round one column is hidden while the
    // others are shown.
    const QStringList titles = {"費目",   "収入", "支出",     "ｸﾚｼﾞｯﾄ･口座", "備考",
                                "購入量", "単位", "容器包装", "容器数",      "済み/消費期限日"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        kakei().SuitouKoumoku.clear();
        // The third value is 0 for the hidden column and 10 for the others. The card treats 0 as
        // not shown.
        for (const QString& t : titles)
            kakei().SuitouKoumoku.push_back(KoumokuType{t, 1, int16_t(t == c.column ? 0 : 10), 0});
        // Each round opens a new card after the columns are set, so that it starts from the
        // current column list.
        auto d = open(SuitouRecord{});
        auto* caption = d->findChild<QLabel*>(c.caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(caption->isEnabled());
        for (const char* f : c.fields) {
            auto* w = d->findChild<QWidget*>(f);
            ASSERT_NE(w, nullptr) << f;
            EXPECT_FALSE(w->isEnabled()) << f;
        }
        // The amount and the account caption serve as a control: hiding one of these columns must
        // not grey the whole card.
        EXPECT_TRUE(d->findChild<QLabel*>("lblKingaku")->isEnabled());
        EXPECT_TRUE(d->findChild<QLineEdit*>("txtKingaku")->isEnabled());
        EXPECT_TRUE(d->findChild<QLabel*>("lblBank")->isEnabled());
    }
    // The column list is shared state, so it is emptied again when the rounds are over.
    kakei().SuitouKoumoku.clear();
}

}  // namespace
}  // namespace homeledger
