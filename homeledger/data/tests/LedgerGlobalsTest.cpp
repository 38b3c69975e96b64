// Ledger globals and lookups.
#include <QComboBox>
#include <QFile>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/ini/Profile.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Checks the ledger's global state and the kakeibo functions that fill it or look things up. The
// tests insert rows or set fields of kakei(), call a function, then compare the fields, out
// parameters or combo entries it leaves. Start date and clock must be set before SubLoadStartInfo,
// which works out the year's bounds and the working date. KouzaCombo extends the fixture with a
// loaded account table that its combo tests draw on.
class Globals : public LedgerTest
{
protected:
    void startOn(int32_t start)
    {
        // Beginning with an empty record keeps values from earlier loads out of the inserted row.
        // The year is cut from the date: 20050401 / 10000 = 2005.
        kakei().StartRec = StartRecord{};
        kakei().StartRec.DataYear = int16_t(start / 10000);
        kakei().StartRec.StartDate = start;
        ASSERT_TRUE(basIOStart::FncStartInsert());
    }
    void today(QDate d)
    {
        // The date is captured by value because the clock is called after this helper has
        // returned.
        kakeibo::SubSetClock([d] { return d; });
    }
};

TEST_F(Globals, YearWithoutStartRowIsTheCalendarYear)
{
    today(QDate(2007, 6, 15));
    kakeibo::SubLoadStartInfo();
    EXPECT_EQ(kakei().NendoYear, 2007);
    EXPECT_EQ(kakei().NendoFrDate, 20070101);
    EXPECT_EQ(kakei().NendoToDate, 20071231);
    EXPECT_EQ(kakei().WorkDate, 20070615);
    EXPECT_EQ(kakei().KouzaWorkDate, 20070615);
}

TEST_F(Globals, YearStartingInAprilAndTheWorkingDate)
{
    startOn(20050401);
    today(QDate(2006, 2, 10));
    kakeibo::SubLoadStartInfo();
    EXPECT_EQ(kakei().NendoFrDate, 20050401);
    EXPECT_EQ(kakei().NendoToDate, 20060331);
    EXPECT_EQ(kakei().WorkDate, 20060210);

    // 10 May 2006 lies past the year's end, 20060331, so month 5 and day 10 are kept but placed in
    // 2005, where they fall between the bounds.
    today(QDate(2006, 5, 10));
    kakei().WorkMonth = 5;
    kakei().WorkDay = 10;
    kakeibo::SubLoadStartInfo();
    EXPECT_EQ(kakei().WorkDate, 20050510);
    EXPECT_EQ(kakei().WorkYear, 2005);
    EXPECT_EQ(kakei().KouzaWorkDate, 20050510);

    // A month and day before the year's start move into the following calendar year.
    kakei().WorkMonth = 2;
    kakei().WorkDay = 3;
    // The clock still says 10 May, so a result of 3 February shows that WorkMonth and WorkDay
    // decide here.
    kakeibo::SubLoadStartInfo();
    EXPECT_EQ(kakei().WorkDate, 20060203);
}

TEST_F(Globals, CashStartZan)
{
    kakeibo::SubLoadCashZan();
    EXPECT_EQ(kakei().CashStartZan, 0);
    // Key 2 goes in first to show that the cash balance is looked up under key 0 and not taken
    // from the first row.
    exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES(2,700)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES(0,12345)");
    kakeibo::SubLoadCashZan();
    EXPECT_EQ(kakei().CashStartZan, 12345);
}

// The result is the highest number for one date across both tables: 3 beats the 2 inserted after
// it, then 5 from クレジット分割 beats 3. A date without rows gives 0.
TEST_F(Globals, MaxSeqNoOverBothTables)
{
    EXPECT_EQ(kakeibo::FncGetMaxSeqNo(20050501), 0);
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 出納帳 VALUES(1,1,20050501,0,0,3,0,'',100,0,0,0,0,0,'',1,0,0,1)");
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 出納帳 VALUES(1,1,20050501,0,0,2,0,'',100,0,0,0,0,0,'',1,0,0,2)");
    EXPECT_EQ(kakeibo::FncGetMaxSeqNo(20050501), 3);
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20050501,5,1,1,20050610,100,1)");
    EXPECT_EQ(kakeibo::FncGetMaxSeqNo(20050501), 5);
    EXPECT_EQ(kakeibo::FncGetMaxSeqNo(20050502), 0);
}

TEST_F(Globals, NameLookupsAndTheirFallbacks)
{
    QString yomi = "keep";
    EXPECT_EQ(kakeibo::FncGetHimokuNm(1, 1, yomi), "食費");
    EXPECT_EQ(yomi, "しょくひ");
    // The reading is passed by reference. A miss returns the starred, blank-padded name and leaves
    // the caller's text as it was.
    yomi = "keep";
    EXPECT_EQ(kakeibo::FncGetHimokuNm(1, 9999, yomi), "******              ");
    EXPECT_EQ(yomi, "keep");

    // The 1 next to last marks the account as cancelled. Its name comes back plain with 0 as the
    // second argument and with the 解約済 prefix with 1.
    exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'みずほ','','','',0,NULL,1,1)");
    EXPECT_EQ(kakeibo::FncGetKouzaNm(1, 0), "みずほ");
    EXPECT_EQ(kakeibo::FncGetKouzaNm(1, 1), "解約済：みずほ");
    EXPECT_EQ(kakeibo::FncGetKouzaNm(2, 1), kakeibo::kNoName);
    EXPECT_EQ(kakeibo::FncGetCreditNm(1), kakeibo::kNoName);
    EXPECT_EQ(kakeibo::FncGetPackNm(2), "ペットボトル");
    EXPECT_EQ(kakeibo::FncGetPackNm(99), "");
}

TEST_F(Globals, CardListPutsCancelledCardsLastAndFindsPaymentItems)
{
    // %1 fills both the code and the last column; %3 is the cancelled flag.
    auto card = [&](int cd, const QString& name, int cancel) {
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO クレジットカード VALUES(%1,'%2',1,15,2,10,0,0,0,0,0,0,"
                     "0,0,0,0,0,0,0,0,0,0,0,8,1,%3,%1)")
                 .arg(cd)
                 .arg(name)
                 .arg(cancel));
    };
    card(1, "Aカード ", 1);
    card(2, "Bカード", 0);
    card(3, "Cカード", 0);
    // A payment item is found by the card name followed by 支払. Card 1 is stored with a trailing
    // blank and still finds its item, so the blank does not count. Card 2 has no item and gets
    // code 0 and an empty name.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(2,11,7,11,1,'Aカード支払','','',0,0,0,1,0)");
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(2,12,7,12,1,'Cカード支払','','',0,0,0,2,0)");
    int16_t count = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(kakei().CreditTbl[0].CreditCd, 2);
    EXPECT_EQ(kakei().CreditTbl[0].PayHmkSeqCd, 0);
    EXPECT_EQ(kakei().CreditTbl[0].PayHmkNm, "");
    EXPECT_EQ(kakei().CreditTbl[1].CreditCd, 3);
    EXPECT_EQ(kakei().CreditTbl[1].PayHmkSeqCd, 12);
    EXPECT_EQ(kakei().CreditTbl[2].CreditCd, 1);
    EXPECT_EQ(kakei().CreditTbl[2].PayHmkNm, "Aカード支払");
    EXPECT_EQ(kakei().CreditTbl[2].PayHmkSeqCd, 11);

    CreditRecord record;
    record.CreditNm = "unchanged";
    EXPECT_FALSE(kakeibo::FncGetCredit(record, 9));
    EXPECT_EQ(record.CreditNm, "unchanged");
    EXPECT_TRUE(kakeibo::FncGetCredit(record, 3));
    EXPECT_EQ(record.CreditNm, "Cカード");
}

class KouzaCombo : public Globals
{
protected:
    void SetUp() override
    {
        // The base setup has to run first, since the inserts below use its database handles.
        Globals::SetUp();
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(3,1,'資産','','','',0,'',0,1)");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'普通A','','','',0,'',1,2)");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(2,0,'普通B','','','',0,'',0,3)");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(4,2,'Suica','1','','',0,'',0,4)");
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES(2,50000)");
        int16_t count = 0;
        // The combo calls are given no table, so they depend on kakei().KouzaTbl being loaded
        // here.
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, count, 0);
        ASSERT_EQ(count, 4);
    }
    QStringList texts(const QComboBox& combo)
    {
        QStringList out;
        for (int i = 0; i < combo.count(); ++i) out << combo.itemText(i);
        return out;
    }
};

// Cancelled account 1 goes last despite its low code. The last column does not decide the order of
// open accounts: account 3 has 1 there and account 2 has 3, yet 2 comes first.
TEST_F(KouzaCombo, ListOrdersOpenAccountsFirstWithOpeningBalances)
{
    EXPECT_EQ(kakei().KouzaTbl[0].BankCd, 2);
    EXPECT_EQ(kakei().KouzaTbl[0].StartZan, 50000);
    EXPECT_EQ(kakei().KouzaTbl[1].BankCd, 3);
    EXPECT_EQ(kakei().KouzaTbl[2].BankCd, 4);
    EXPECT_EQ(kakei().KouzaTbl[2].FelicaText, "");
    EXPECT_EQ(kakei().KouzaTbl[3].BankCd, 1);
}

TEST_F(KouzaCombo, ModesOfTheAccountCombo)
{
    QComboBox combo;
    // With 3 and 1 as the last arguments Suica is left out and the cancelled account is prefixed;
    // with 0 and 0 further down, all four appear and the cancelled name is plain.
    kakeibo::SubSetKouzaCombo(3, &combo, 3, 1);
    EXPECT_EQ(texts(combo), (QStringList{"普通B", "資産", "解約済：普通A"}));
    combo.clear();
    kakeibo::SubSetKouzaCombo(0, &combo, 1, 0);
    EXPECT_EQ(texts(combo), (QStringList{"普通B"}));
    // The entry carries the account code, 2, not its row in the table, 0.
    EXPECT_EQ(combo.itemData(0).toInt(), 2);
    combo.clear();
    kakeibo::SubSetKouzaCombo(3, &combo, 0, 0);
    EXPECT_EQ(texts(combo), (QStringList{"普通B", "資産", "Suica", "普通A"}));
    combo.clear();
    kakeibo::SubSetKouzaCombo(3, &combo, 2, 0);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(Globals, LedgerAndUnitCombos)
{
    QComboBox ledgers;
    kakeibo::SubSetKakeiboCombo(&ledgers);
    EXPECT_EQ(ledgers.count(), 0);
    // Rows go in as 2, 1, 3 by their second column. The combo sorts on that column, stores it as
    // item data and selects the first entry.
    exec(kakei().DbKakeibo.get(), "INSERT INTO 家計簿設定 VALUES(0,2,'二番',0,'')");
    exec(kakei().DbKakeibo.get(), "INSERT INTO 家計簿設定 VALUES(1,1,'一番',0,'')");
    exec(kakei().DbKakeibo.get(), "INSERT INTO 家計簿設定 VALUES(0,3,'三番',0,'')");
    kakeibo::SubSetKakeiboCombo(&ledgers);
    ASSERT_EQ(ledgers.count(), 3);
    EXPECT_EQ(ledgers.itemText(0), "一番");
    EXPECT_EQ(ledgers.currentIndex(), 0);
    EXPECT_EQ(ledgers.itemData(2).toInt(), 3);

    QComboBox units;
    kakeibo::SubSetTaniCombo(&units);
    EXPECT_EQ(units.itemText(0), QString(10, ' '));
    EXPECT_EQ(units.itemText(1), "個");
    EXPECT_EQ(units.itemData(1).toInt(), 1);
    // The closing edit entry carries 0, which is no unit's code, so its data cannot be saved as a
    // unit choice.
    EXPECT_EQ(units.itemText(units.count() - 1), "<<編集>>");
    EXPECT_EQ(units.itemData(units.count() - 1).toInt(), 0);
}

TEST_F(Globals, PeriodBoundsMoveIntoTheDataYear)
{
    kakei().NendoYear = 2003;
    kakei().NendoFrDate = 20030401;
    kakei().NendoToDate = 20040331;
    kakeibo::SubSetKikanFrMonth(3);
    kakeibo::SubSetKikanFrDay(1);
    kakeibo::SubSetKikanToMonth(2);
    kakeibo::SubSetKikanToDay(29);
    int32_t from = 0, to = 0;
    kakeibo::SubGetKikanDate(from, to);
    // Each bound is placed on its own: 1 March 2003 precedes the year's start and moves to 2004,
    // as does 29 February. The start may therefore end up after the end.
    EXPECT_EQ(from, 20040301);
    EXPECT_EQ(to, 20040229);

    kakei().NendoFrDate = 20030101;
    kakei().NendoToDate = 20031231;
    kakeibo::SubGetKikanDate(from, to);
    // 2003 has no 29 February, and the end becomes the last day of the year, not 28 February.
    EXPECT_EQ(to, 20031231);

    kakeibo::SubSetKikanToDay(0);
    // With day 0 there is no period, and both out parameters keep the caller's 7.
    from = to = 7;
    kakeibo::SubGetKikanDate(from, to);
    EXPECT_EQ(from, 7);
    EXPECT_EQ(to, 7);
}

// The start goes back one month and the end becomes the day before the old start. From 20050420
// that would give 20050320, before the year begins, so the start is held at 20050401.
TEST_F(Globals, PreviousMonthStopsAtTheYearStart)
{
    kakei().NendoFrDate = 20050401;
    int32_t date = 20050615, to = 0;
    kakeibo::SubPrevMonthKikan(date, to);
    EXPECT_EQ(date, 20050515);
    EXPECT_EQ(to, 20050614);
    date = 20050420;
    kakeibo::SubPrevMonthKikan(date, to);
    EXPECT_EQ(date, 20050401);
}

TEST_F(Globals, YearFilesAndYearSetting)
{
    // Empty files are enough, since the year is taken from the name: 98 reads as 1998 and 10 as
    // 2010.
    for (const char* name : {"kakei98.mdb", "kakei10.mdb"}) {
        QFile f(kakei().KakeiFolder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList years;
    int16_t count = 0;
    kakeibo::SubGetNendoList("kakei", years, count, kakei().KakeiFolder);
    EXPECT_EQ(count, 3);
    years.sort();
    EXPECT_EQ(years, (QStringList{"1998", "2005", "2010"}));

    kakei().WorkYear = 2011;
    EXPECT_EQ(kakeibo::FncGetNendo(), "2011");
    platform::ini::writeString(kakei().KakeiFolder + "nendo.ini", "年度", "年度", "2004");
    EXPECT_EQ(kakeibo::FncGetNendo(), "2004");
    // A year that is no year reads as the current one.
    for (const char* text : {"abc", "0", "", "-3"}) {
        platform::ini::writeString(kakei().KakeiFolder + "nendo.ini", "年度", "年度", text);
        EXPECT_EQ(kakeibo::FncGetNendo(), "2011") << text;
    }
}

TEST_F(Globals, KeyFilters)
{
    // point and minus say whether '.' (46) and '-' (45) are allowed. A refused key becomes 0,
    // while backspace (8) and digits pass regardless.
    struct Case
    {
        int key;
        int16_t point, minus;
        int expected;
    };
    for (const Case& c :
         {Case{8, 0, 0, 8}, Case{'5', 0, 0, '5'}, Case{46, 1, 0, 46}, Case{46, 0, 0, 0},
          Case{45, 0, 1, 45}, Case{45, 0, 0, 0}, Case{'a', 1, 1, 0}}) {
        int key = c.key;
        kakeibo::SubNumKeyCheck(key, c.point, c.minus);
        EXPECT_EQ(key, c.expected) << c.key;
    }
    int key = '1';
    kakeibo::SubLenKeyCheck("123456789", key, 9);
    EXPECT_EQ(key, 0);
    key = '1';
    // This text is also nine characters long, but the leading minus is not counted, so a ninth
    // digit still fits.
    kakeibo::SubLenKeyCheck("-12345678", key, 9);
    EXPECT_EQ(key, '1');
    key = 8;
    kakeibo::SubLenKeyCheck("123456789", key, 9);
    EXPECT_EQ(key, 8);
}

}  // namespace
}  // namespace homeledger
