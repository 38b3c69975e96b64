// Values typed into the cells of the cash book.
#include "homeledger/cashbook/SuitouBook.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Period 1 of the data year runs from 25 April to 24 May 2005.
void setPeriods()
{
    // The two periods join without a gap and carry the month in which they end. Days 25 to 30 of
    // the first lie in April and 1 to 24 in May, so a day number alone settles the month, and day
    // 31 has no date in it.
    kakei().KikanTbl[1] = KikanType{2005, 5, 20050425, 20050524};
    kakei().KikanTbl[2] = KikanType{2005, 6, 20050525, 20050624};
}

// Fixture with one expense row in a book held in memory. A test types a text into a cell through
// type() and then looks at the row, the collected messages and the month cell.
class Typed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ledger state behind kakei() is shared between tests, so it is reset before the
        // periods are filled in; the other order could lose them.
        resetKakei();
        setPeriods();
        // Messages are collected in a list instead of being shown, so a test can compare exactly
        // what the user would be told.
        book.ShowMessage = [this](const QString& m) { messages << m; };
        index = book.SubRowAdd(0);
        book.SuitouTbl[size_t(index)].HmkType = 1;
        book.SuitouTbl[size_t(index)].HmkSeqCd = 1;
    }
    // Stands for typing text into the cell of column col. FncInputCheck may rewrite the text and
    // the month it is given, so both are passed as local copies: the rewritten text must equal the
    // returned one, and the month is kept in monthAfter.
    QString type(SuitouCol col, const QString& text, QString month = QString(),
                 const QString& day = QString())
    {
        QString t = text;
        const QString result = book.FncInputCheck(col, index, t, month, day, 1, "2005年5月");
        monthAfter = month;
        EXPECT_EQ(t, result);
        return result;
    }
    // Looked up afresh on each call, so it does not depend on a reference taken before the table
    // grew.
    SuitouRecord& rec() { return book.SuitouTbl[size_t(index)]; }

    SuitouBook book;
    int16_t index = 0;
    QStringList messages;
    QString monthAfter;
};

// One typed amount, the text the cell shows afterwards and the price the row then holds.
struct AmountCase
{
    const char* typed;
    const char* shown;
    int32_t price;
};

class TypedAmount : public Typed, public ::testing::WithParamInterface<AmountCase>
{
};

TEST_P(TypedAmount, IsStoredAndFormatted)
{
    const AmountCase c = GetParam();
    // The price starts at 77 so that the cases expecting 0 prove that a zero was really stored.
    rec().Price = 77;
    EXPECT_EQ(type(SuitouCol::Out, c.typed), c.shown);
    EXPECT_EQ(rec().Price, c.price);
    EXPECT_EQ(book.ChgFlg, 1);
    EXPECT_TRUE(messages.isEmpty());
}

// Both "0" and an empty text store 0 and show an empty cell. Separators typed by the user are
// accepted, and a minus amount passes because this row has no card.
INSTANTIATE_TEST_SUITE_P(Cells, TypedAmount,
                         ::testing::Values(AmountCase{"1234567", "1,234,567", 1234567},
                                           AmountCase{"0", "", 0}, AmountCase{"", "", 0},
                                           AmountCase{"-500", "-500", -500},
                                           AmountCase{"999,999,999", "999,999,999", 999999999}));

// The same -500 that TypedAmount accepts is turned down once the row carries a card: the cell is
// emptied and the stored 800 stays.
TEST_F(Typed, MinusOnACardPurchaseIsRefused)
{
    rec().CreditCd = 1;
    rec().Price = 800;
    EXPECT_EQ(type(SuitouCol::In, "-500"), "");
    EXPECT_EQ(rec().Price, 800);
    EXPECT_EQ(messages, QStringList{SuitouMsg::kCreditMinus});
}

// The text is refused as a whole; it is not read as 12 up to the first letter.
TEST_F(Typed, PastedTextThatIsNoNumberIsRefused)
{
    rec().Price = 800;
    EXPECT_EQ(type(SuitouCol::Out, "12a"), "");
    EXPECT_EQ(rec().Price, 800);
    EXPECT_EQ(messages, QStringList{SuitouMsg::kNotNumber});
}

TEST_F(Typed, QuantitiesAndPackCounts)
{
    EXPECT_EQ(type(SuitouCol::Bunryo, "1500"), "1,500");
    EXPECT_EQ(rec().HmkBunryo, 1500);
    EXPECT_EQ(type(SuitouCol::PackBunryo, "3"), "3");
    EXPECT_EQ(rec().PackBunryo, 3);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // Emptying the pack count is allowed and stores 0, although a typed "0" is refused in the test
    // below.
    EXPECT_EQ(type(SuitouCol::PackBunryo, ""), "");
    EXPECT_EQ(rec().PackBunryo, 0);
}

// A count below what its column takes is told naming the column; the row keeps its count and
// the cell shows it again, never an empty cell over a stored count.
TEST_F(Typed, ACountBelowItsColumnsLeastIsToldAndTheCellShowsTheCountKept)
{
    struct Case
    {
        SuitouCol col;
        const char* typed;
        QString message;
    };
    // The pairs mark the limits: -1 is already too low for Bunryo, and PackBunryo refuses 0 as
    // well.
    const Case cases[] = {
        {SuitouCol::Bunryo, "-5", SuitouCountMsg::kBunryoBelow},
        {SuitouCol::Bunryo, "-1", SuitouCountMsg::kBunryoBelow},
        {SuitouCol::PackBunryo, "0", SuitouCountMsg::kPackBunryoBelow},
        {SuitouCol::PackBunryo, "-5", SuitouCountMsg::kPackBunryoBelow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool pack = c.col == SuitouCol::PackBunryo;
        // The reference stays valid through the case because no row is added while it is in use.
        int32_t& count = pack ? rec().PackBunryo : rec().HmkBunryo;
        count = 1500;
        // Change flag and messages are cleared for each case; otherwise a flag or message left by
        // the case before would blur the checks below.
        book.ClearChanged();
        messages.clear();
        EXPECT_EQ(type(c.col, c.typed), "1,500");
        EXPECT_EQ(count, 1500);
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(book.ChgFlg, 0);
    }
}

TEST_F(Typed, DayWhoseMonthDoesNotFitMovesIntoThePeriod)
{
    // 10 April lies before the period's first day, 25 April, so the day is kept and the month cell
    // becomes 5: the date stored is 10 May.
    EXPECT_EQ(type(SuitouCol::Day, "10", "4"), "10");
    EXPECT_EQ(monthAfter, "5");
    EXPECT_EQ(rec().SuitouDate, 20050510);
    EXPECT_EQ(rec().EditFlg, 1);
    // The sequence number is 0 after the date is set; a row gets its number when the book is
    // written.
    EXPECT_EQ(rec().SuitouSeqNo, 0);
}

TEST_F(Typed, DatesInsideThePeriodAndOutside)
{
    // 26 April is inside the period, so month 4 stands. Typing month 5 beside day 3 then moves the
    // row to 3 May.
    EXPECT_EQ(type(SuitouCol::Day, "26", "4"), "26");
    EXPECT_EQ(rec().SuitouDate, 20050426);
    EXPECT_EQ(type(SuitouCol::Month, "5", "", "3"), "5");
    EXPECT_EQ(rec().SuitouDate, 20050503);
    // In a period of 1-30 April no date is a 31st: refused.
    kakei().KikanTbl[1] = KikanType{2005, 5, 20050401, 20050430};
    EXPECT_EQ(type(SuitouCol::Day, "31", "4"), "");
    EXPECT_EQ(messages, QStringList{SuitouMsg::outOfPeriod("2005年5月")});
    // The refused day leaves the date from the step before, 3 May.
    EXPECT_EQ(rec().SuitouDate, 20050503);
}

// A date needs both cells. Month 0 or a letter empties the cell without a message, even with a day
// beside it.
TEST_F(Typed, MonthOrDayAloneStoresNoDate)
{
    EXPECT_EQ(type(SuitouCol::Month, "5"), "5");
    EXPECT_EQ(type(SuitouCol::Day, "5"), "5");
    EXPECT_EQ(rec().SuitouDate, 0);
    EXPECT_EQ(type(SuitouCol::Month, "0", "", "3"), "");
    EXPECT_EQ(type(SuitouCol::Month, "x", "", "3"), "");
    EXPECT_EQ(rec().SuitouDate, 0);
    EXPECT_TRUE(messages.isEmpty());
}

TEST(Tax, OutsideTaxIsAddedHalvesUp)
{
    // The tax rate is shared state, so the old one is put back at the end. EXPECT lets the test
    // run on after a mismatch, so that line is still reached.
    const int16_t saved = kakei().ZeiRitu;
    kakei().ZeiRitu = 5;
    EXPECT_EQ(SuitouBook::FncAddTax(1000), 1050);
    // 5 percent on 10 makes 10.5, which goes up to 11.
    EXPECT_EQ(SuitouBook::FncAddTax(10), 11);
    kakei().ZeiRitu = saved;
}

TEST(Kikan, YearAndDateOfThePeriod)
{
    setPeriods();
    // 25 April is the first day of period 1 and gives its year; 24 April is one day too early and
    // gives 0.
    EXPECT_EQ(basKikan::FncKikanYear(1, 4, 25), 2005);
    EXPECT_EQ(basKikan::FncKikanYear(1, 4, 24), 0);
    EXPECT_EQ(basKikan::FncKikanDate(1, 10), 20050510);
    EXPECT_EQ(basKikan::FncKikanDate(1, 31), 0);
}

// Built on LedgerTest rather than Typed because the card has to be read from a database table.
class TypedCard : public LedgerTest
{
};

TEST_F(TypedCard, NewAmountTurnsInstalmentsIntoOnePayment)
{
    // Card 1 closes on the 15th and withdraws on the 10th.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,'カード',1,15,2,10,0,0,0,0,0,0,"
         "0,0,0,0,0,0,0,0,0,0,0,8,1,0,1)");
    kakei().NendoYear = 2005;
    kakei().NendoStartMonth = 4;
    setPeriods();
    SuitouBook book;
    const int16_t i = book.SubRowAdd(0);
    SuitouRecord& r = book.SuitouTbl[size_t(i)];
    r.HmkType = 1;
    r.HmkSeqCd = 1;
    r.CreditCd = 1;
    r.SuitouDate = 20050426;
    r.SuitouSeqNo = 3;
    r.Price = 30000;
    int16_t cnt = 0;
    book.SubBunkatuAddOne(r, cnt);
    book.BunkatuCnt = cnt;
    // Plan 1 is overwritten by hand with three payments of 10,000, and BunkatuNo ties the purchase
    // to it. Plans count from 1, as rows do.
    book.BunkatuTbl[1] = BunkatuPlan{3, {10000, 10000, 10000}, {20050610, 20050710, 20050810}};
    r.BunkatuNo = 1;

    QString text = "24000", month, day;
    EXPECT_EQ(book.FncInputCheck(SuitouCol::Out, i, text, month, day, 1, "x"), "24,000");
    // The new 24,000 replaces the three payments with a single one for the full amount, on the
    // first of the old dates, 10 June.
    EXPECT_EQ(book.BunkatuTbl[1].Count, 1);
    EXPECT_EQ(book.BunkatuTbl[1].Prices, std::vector<int32_t>{24000});
    EXPECT_EQ(book.BunkatuTbl[1].Dates, std::vector<int32_t>{20050610});
    EXPECT_EQ(book.CreditSkipFlg, 1);

    // A new date computes the withdrawal anew from the card's closing and withdrawal days.
    text = "10";
    month = "5";
    EXPECT_EQ(book.FncInputCheck(SuitouCol::Day, i, text, month, day, 1, "x"), "10");
    EXPECT_EQ(book.SuitouTbl[size_t(i)].SuitouDate, 20050510);
    // The plan keeps its single payment; of its new date the test asks only that it falls after
    // the purchase on 10 May.
    EXPECT_EQ(book.BunkatuTbl[1].Dates.size(), 1u);
    EXPECT_GT(book.BunkatuTbl[1].Dates[0], 20050510);
}

}  // namespace
}  // namespace homeledger
