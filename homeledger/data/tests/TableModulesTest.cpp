// The table-module pattern: statement texts, read modes, defaults, conditions and new codes.
#include <functional>
#include <limits>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIODust1.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOEco.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIORevo.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuiRev.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOSyukei.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Exercises the table modules, which share one way of working: a record in kakei() is the buffer,
// Insert and Update write it, and First and Next fill it from an open handle. The Where functions
// only build condition text from a selector number, the buffer and the operators in JokenOpe and
// JokenOpe2; a database call then uses that text. The tests therefore set the shared state first,
// and often clear the buffer before reading so that the values checked must come from the
// database. The condition texts are checked by a table of cases, one test for each.
class TableModules : public LedgerTest
{
};

// A column's value as a whole number, whatever form the database handed it in.
TEST(LedgerSqlValues, AColumnValueAsAWholeNumber)
{
    struct Case
    {
        QVariant value;
        int64_t expected;
    };
    // The halves show rounding to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where cutting
    // off would give 3 for the latter. True becomes -1, not 1. Text is read up to the first
    // character that is not part of the number, and 5000000000 needs more than 32 bits.
    const Case cases[] = {
        {QVariant(), 0},
        {QVariant(QMetaType(QMetaType::Int)), 0},
        {QVariant(0), 0},
        {QVariant(-7), -7},
        {QVariant(std::numeric_limits<int>::max()), std::numeric_limits<int>::max()},
        {QVariant(std::numeric_limits<int>::min()), std::numeric_limits<int>::min()},
        {QVariant(qlonglong(5000000000)), 5000000000},
        {QVariant(2.5), 2},
        {QVariant(3.5f), 4},
        {QVariant(QStringLiteral(" 12abc")), 12},
        {QVariant(true), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ledgersql::toInteger(c.value), c.expected) << c.value.typeName();
}

// Type 0 starts at 3 and type 2 at 11 even in an empty table, because the codes below are
// reserved; type 1 starts at 1. Above that floor the result is the largest code of the type plus
// one, so gaps stay unused: 1, 2 and 7 give 8.
TEST_F(TableModules, NewHmkSeqCdKeepsTheReservedCodesFree)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 費目");
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), 3);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(1), 1);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(2), 11);

    // A failed ASSERT inside this lambda leaves only the lambda, so the test itself goes on to the
    // next line. The message from the connection tells why an insert failed.
    auto add = [&](int type, int code) {
        kakei().HimokuRec = HimokuRecord{};
        kakei().HimokuRec.HmkType = uint8_t(type);
        kakei().HimokuRec.HmkSeqCd = code;
        kakei().HimokuRec.HmkCd1 = code;
        kakei().HimokuRec.HmkNm = QString("item %1").arg(code);
        ASSERT_TRUE(basIOHimoku::FncHimokuInsert()) << kakei().DbKakeiset->DBErrMsg().toStdString();
    };
    add(0, 1);
    add(0, 2);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), 3);
    add(0, 7);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), 8);
    // Filling all ten reserved codes still gives 11. The 7 stored under type 0 plays no part, as
    // each type is numbered by itself.
    for (int code = 1; code <= 10; ++code) add(2, code);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(2), 11);
    add(2, 12);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(2), 13);
}

TEST_F(TableModules, FailedNewCodeQueryIsAFailureNotACode)
{
    EXPECT_EQ(basFileIO::FncNewCode("NoSuchColumn", "費目", ""), basFileIO::kNewCodeFailed);
    EXPECT_EQ(basFileIO::FncNewCode("HmkSeqCd", "NoSuchTable", ""), basFileIO::kNewCodeFailed);
    // The message has to be looked at before the close below, which drops the connection that
    // holds it.
    EXPECT_FALSE(kakei().DbKakeiset->DBErrMsg().isEmpty());
    basFileIO::SubCloseKakeiset();
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(1), basFileIO::kNewCodeFailed);
    // Type 0 has a lowest code of 3; that floor must not hide the failure value, or a caller would
    // store a row under a code that was never checked.
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), basFileIO::kNewCodeFailed);
}

// With codes 7 and 3 stored the next one is 8. The third argument carries its own WHERE, with or
// without a leading space, and restricts the rows looked at: none with DispNo 9 gives 1, while
// TaniCd 3 has DispNo 2 and gives 3.
TEST_F(TableModules, NewCodeIsLargestPlusOneOrOne)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 単位");
    EXPECT_EQ(basFileIO::FncNewCode("TaniCd", "単位", ""), 1);
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(7,'kg',1)");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(3,'g',2)");
    EXPECT_EQ(basFileIO::FncNewCode("TaniCd", "単位", ""), 8);
    EXPECT_EQ(basFileIO::FncNewCode("TaniCd", "単位", "WHERE DispNo = 9"), 1);
    EXPECT_EQ(basFileIO::FncNewCode("DispNo", "単位", " WHERE TaniCd=3"), 3);
}

// An empty list gives 0, so 0 cannot serve as a real ledger code. The codes are added out of order
// to show that the smallest value counts, not the first row; the next new code is 9 + 1 = 10.
TEST_F(TableModules, MinKakeiCdOfEmptyAndFilledList)
{
    EXPECT_EQ(basFileIO::FncMinKakeiCd(), 0);
    for (int cd : {4, 2, 9}) {
        kakei().KankyouRec = KankyouRecord{0, int16_t(cd), QString("家計簿%1").arg(cd), 0, ""};
        ASSERT_TRUE(basIOKankyou::FncKankyouInsert());
    }
    EXPECT_EQ(basFileIO::FncMinKakeiCd(), 2);
    EXPECT_EQ(basFileIO::FncNewCodeKakeibo("KakeiCd", basIOKankyou::kTable, ""), 10);
}

// An unlisted selector must not give an empty text, since that reads as no condition at all and a
// delete would then hit every row. The builder returns a marker text instead, which both DbDelete
// and RcOpen refuse.
TEST_F(TableModules, UnknownSelectorFailsInsteadOfEmptyingTheTable)
{
    const int before = kakei().DbKakeiset->GetRcCount("単位", "");
    // The table must hold rows at the start, otherwise an unchanged count would prove nothing.
    ASSERT_GT(before, 0);
    kakei().JokenStr = basIOTani::FncTaniWhere(9);
    EXPECT_FALSE(kakei().JokenStr.isEmpty());
    EXPECT_TRUE(ledgersql::isUnknownSelector(kakei().JokenStr));
    EXPECT_FALSE(kakei().DbKakeiset->DbDelete("単位", kakei().JokenStr));
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("単位", ""), before);
    EXPECT_EQ(kakei().DbKakeiset->RcOpen("SELECT *", "FROM 単位", "WHERE " + kakei().JokenStr), -1);

    // Every builder refuses the selectors it does not list.
    const QStringList unknown{basIOKankyou::FncKankyouWhere(2), basIOHimoku::FncHimokuWhere(4),
                              basIOHimoku::FncHimokuWhere(16),  basIOKouza::FncKouzaWhere(4),
                              basIOCredit::FncCreditWhere(5),   basIOBikou::FncBikouWhere(4),
                              basIOPack::FncPackWhere(2),       basIOEco::FncEcoWhere(2),
                              basIOSuitou::FncSuitouWhere(11),  basIOStart::FncStartWhere(1),
                              basIOYosan::FncYosanWhere(4),     basIOZan::FncZanWhere(2),
                              basIOSyukei::FncSyukeiWhere(4),   basIODust1::FncDust1Where(2),
                              basIOBunkatu::FncBunkatuWhere(0), basIOSuiRev::FncSuiRevWhere(2),
                              basIORevo::FncRevoWhere(5)};
    // The numbers tried are not all past the end of a list: FncHimokuWhere refuses 4 although 3, 5
    // and 15 are in use, and FncBunkatuWhere refuses 0.
    for (const QString& c : unknown)
        EXPECT_TRUE(ledgersql::isUnknownSelector(c)) << c.toStdString();
}

TEST_F(TableModules, KankyouUpdateWritesNameThenPasswordSettings)
{
    kakei().KankyouRec = KankyouRecord{1, 1, "我が家", 1, "pw"};
    ASSERT_TRUE(basIOKankyou::FncKankyouInsert());
    kakei().KankyouRec.KakeiNm = "山田家の'家計簿'";
    kakei().KankyouRec.PasswordFlg = 0;
    kakei().KankyouRec.KakeiPass = "";
    // The builder puts this operator between column and value, so it has to be set before
    // FncKankyouWhere is called in the next statement.
    kakei().JokenOpe = "=";
    ASSERT_TRUE(basIOKankyou::FncKankyouUpdate(basIOKankyou::FncKankyouWhere(1), 1));
    EXPECT_EQ(basIOKankyou::FncKankyouWhere(1), "KakeiCd=1");
    // The condition is valid and matches a row; it is the update mode 3 that is refused.
    EXPECT_FALSE(basIOKankyou::FncKankyouUpdate("KakeiCd=1", 3));

    // Emptying the buffer makes sure that the values below were read from the database and are not
    // left over from the update.
    kakei().KankyouRec = KankyouRecord{};
    const int16_t h = kakei().DbKakeibo->RcOpen("SELECT *", "FROM 家計簿設定", "WHERE KakeiCd=1");
    ASSERT_GT(h, 0);
    basIOKankyou::SubKankyouFirst(h);
    kakei().DbKakeibo->RcClose(h);
    EXPECT_EQ(kakei().KankyouRec.ActiveFlg, 1);
    EXPECT_EQ(kakei().KankyouRec.KakeiNm, "山田家の'家計簿'");
    EXPECT_EQ(kakei().KankyouRec.PasswordFlg, 0);
    EXPECT_EQ(kakei().KankyouRec.KakeiPass, "");
}

// The read mode has to fit the SELECT list. Mode 3 takes the seven columns named in the query and
// leaves the other fields as they were; mode 0 expects the full row and replaces them all.
TEST_F(TableModules, HimokuReadModesFillOnlyTheirFields)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,500,1,500,1,'お米',NULL,NULL,3,10,0,4,NULL)");
    kakei().HimokuRec = HimokuRecord{};
    // Marker values for two fields outside the seven columns. They must survive the first read and
    // be replaced by the second.
    kakei().HimokuRec.HmkYomi = "まえ";
    kakei().HimokuRec.HmkCd1 = 77;
    int16_t h = kakei().DbKakeiset->RcOpen(
        "SELECT DISTINCT HmkNm ,HmkType,HmkLevel,HmkSeqCd,HmkTaniNm,PackCd,PullDays", "FROM 費目",
        "WHERE HmkSeqCd=500");
    ASSERT_GT(h, 0);
    basIOHimoku::SubHimokuFirst(h, 3);
    kakei().DbKakeiset->RcClose(h);
    EXPECT_EQ(kakei().HimokuRec.HmkNm, "お米");
    EXPECT_EQ(kakei().HimokuRec.HmkType, 1);
    EXPECT_EQ(kakei().HimokuRec.HmkLevel, 1);
    EXPECT_EQ(kakei().HimokuRec.HmkSeqCd, 500);
    // The column is NULL in the row, and a NULL text reads as an empty string.
    EXPECT_EQ(kakei().HimokuRec.HmkTaniNm, "");
    EXPECT_EQ(kakei().HimokuRec.PackCd, 3);
    EXPECT_EQ(kakei().HimokuRec.PullDays, 10);
    EXPECT_EQ(kakei().HimokuRec.HmkYomi, "まえ");
    EXPECT_EQ(kakei().HimokuRec.HmkCd1, 77);

    // A value the row does not hold, so that the 0 checked below can only come from the full read.
    kakei().HimokuRec.HideFlg = 9;
    h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM 費目", "WHERE HmkSeqCd=500");
    ASSERT_GT(h, 0);
    basIOHimoku::SubHimokuFirst(h, 0);
    kakei().DbKakeiset->RcClose(h);
    EXPECT_EQ(kakei().HimokuRec.HideFlg, 0);
    EXPECT_EQ(kakei().HimokuRec.HmkYomi, "");
    EXPECT_EQ(kakei().HimokuRec.HmkCd1, 1);
    EXPECT_EQ(kakei().HimokuRec.HmkCd2, 500);
    EXPECT_EQ(kakei().HimokuRec.DispNo, 4);
}

// One expected condition text together with the code that produces it.
struct WhereCase
{
    // Also becomes part of the test's name, so it must be unique and may contain only letters,
    // digits and underscores.
    const char* name;
    // A function rather than a finished text: the list is also built while the tests are being
    // registered, and the shared state may only be filled in once the test is running.
    std::function<QString()> build;
    QString expected;
};

// The parameter is an index into whereCases(), not the case itself, so the list must keep the same
// order from one call to the next.
class ConditionTexts : public LedgerTest, public ::testing::WithParamInterface<int>
{
};

// Builds the whole list anew on each call without touching the shared state. A case sets the
// fields its own text depends on, so the cases can run in any order or alone.
std::vector<WhereCase> whereCases()
{
    return {
        {"himoku5",
         [] {
             // An apostrophe in a value must be doubled, or it would end the SQL text early: お'茶
             // becomes 'お''茶'.
             kakei().JokenOpe = "=";
             kakei().HimokuRec.HmkNm = "お'茶";
             return basIOHimoku::FncHimokuWhere(5);
         },
         "HmkNm ='お''茶'"},
        {"himoku3",
         [] {
             kakei().JokenOpe = "=";
             kakei().HimokuRec = HimokuRecord{};
             kakei().HimokuRec.HmkType = 1;
             kakei().HimokuRec.HmkLevel = 2;
             kakei().HimokuRec.HmkCd1 = 4;
             kakei().HimokuRec.HmkCd2 = 40;
             return basIOHimoku::FncHimokuWhere(3);
         },
         "HmkType=1 AND HmkLevel=2 AND HmkCd1=4 AND HmkCd2=40"},
        {"himoku15",
         [] {
             // Same values as in the case before except for the level, which selector 15 leaves
             // out of the text.
             kakei().JokenOpe = "=";
             kakei().HimokuRec = HimokuRecord{};
             kakei().HimokuRec.HmkType = 1;
             kakei().HimokuRec.HmkCd1 = 4;
             kakei().HimokuRec.HmkCd2 = 40;
             return basIOHimoku::FncHimokuWhere(15);
         },
         "HmkType=1 AND HmkCd1=4 AND HmkCd2=40"},
        {"kouza3",
         [] {
             kakei().JokenOpe = "=";
             kakei().KouzaRec = KouzaRecord{};
             return basIOKouza::FncKouzaWhere(3);
         },
         "BankType=0 AND CancelFlg=0"},
        {"kouza2",
         [] {
             kakei().JokenOpe = "=";
             kakei().KouzaRec.BankNm = "O'Hara銀行";
             return basIOKouza::FncKouzaWhere(2);
         },
         "BankNm='O''Hara銀行'"},
        {"credit1",
         [] {
             // The operator is copied into the text as it stands, so the same selector serves for
             // both equal and unequal.
             kakei().JokenOpe = "<>";
             kakei().CreditRec.CreditNm = "A'B";
             return basIOCredit::FncCreditWhere(1);
         },
         "CreditNm<>'A''B'"},
        {"tani2",
         [] {
             // This selector gives only a sort order. The operator is set to show that it has no
             // effect, and the text cannot follow a WHERE.
             kakei().JokenOpe = ">=";
             return basIOTani::FncTaniWhere(2);
         },
         "ORDER BY DispNo"},
        {"bikou2",
         [] {
             kakei().JokenOpe = "<";
             return basIOBikou::FncBikouWhere(2);
         },
         "ORDER BY DispNo"},
        {"tani3",
         [] {
             // Two operators are in play: JokenOpe for the name and JokenOpe2 for the code.
             // Together they look for the same unit name under a different code.
             kakei().JokenOpe = "=";
             kakei().JokenOpe2 = "<>";
             kakei().TaniRec = TaniRecord{5, "kg", 1};
             return basIOTani::FncTaniWhere(3);
         },
         "TaniNm='kg' AND TaniCd<>5"},
        {"pack4",
         [] {
             kakei().JokenOpe = "=";
             kakei().PackRec.PackCd = 6;
             return basIOPack::FncPackWhere(4);
         },
         "PackCd=6"},
        {"pack0",
         [] {
             // Selector 0 gives the same text as selector 4 above.
             kakei().JokenOpe = "=";
             kakei().PackRec.PackCd = 6;
             return basIOPack::FncPackWhere(0);
         },
         "PackCd=6"},
        {"yosan1",
         [] {
             // The text is fixed: neither the operator nor the type 3 in the buffer shows up in
             // it.
             kakei().JokenOpe = "<>";
             kakei().YosanRec.HmkType = 3;
             return basIOYosan::FncYosanWhere(1);
         },
         "HmkType = 0  OR  HmkType = 1"},
        {"dust2_4",
         [] {
             // Always a range from DustDate to JokenToDate, so no operator is set here.
             kakei().Dust2Rec = Dust2Record{20050401, 3, 0, 0};
             kakei().JokenToDate = 20050430;
             return basIODust2::FncDust2Where(4);
         },
         "PackCd=3 AND DustDate>=20050401 AND DustDate<=20050430"},
        {"bunkatu7range",
         [] {
             kakei().JokenOpe = "<==>";
             kakei().BunkatuRec.HikiDate = 20050510;
             kakei().JokenToDate = 20050610;
             return basIOBunkatu::FncBunkatuWhere(7);
         },
         "HikiDate>=20050510 AND HikiDate<=20050610"},
        {"bunkatu7from",
         [] {
             // The same selector as in the range case, but a plain operator uses HikiDate alone
             // and ignores JokenToDate.
             kakei().JokenOpe = ">=";
             kakei().BunkatuRec.HikiDate = 20050510;
             return basIOBunkatu::FncBunkatuWhere(7);
         },
         "HikiDate>=20050510"},
        {"bunkatu8",
         [] {
             kakei().JokenOpe = "=";
             kakei().BunkatuRec.HikiDate = 20050510;
             kakei().BunkatuRec.CreditCd = 2;
             return basIOBunkatu::FncBunkatuWhere(8);
         },
         "HikiDate=20050510 AND CreditCd=2"},
        {"suirev1",
         [] {
             // The sort order is part of the text, so no further condition can be added behind it.
             kakei().JokenOpe = "=";
             kakei().SuiRevRec.CreditCd = 3;
             return basIOSuiRev::FncSuiRevWhere(1);
         },
         "CreditCd=3 ORDER BY SuitouDate"},
        {"revo3",
         [] {
             kakei().JokenOpe = "=";
             kakei().RevoRec = RevoRecord{1, 20050510, 1, 0, 0, 0};
             return basIORevo::FncRevoWhere(3);
         },
         "CreditCd=1 AND HikiDate=20050510 AND DataFlg=1"},
        {"syukei2",
         [] {
             // A month of 14 goes into the text unchanged; the builder does not limit it to 1 to
             // 12.
             kakei().JokenOpe = "=";
             kakei().SyukeiRec = SyukeiRecord{14, 1, 5, "", 0, 0, ""};
             return basIOSyukei::FncSyukeiWhere(2);
         },
         "SyukeiMonth=14 AND HmkType=1 AND HmkSeqCd=5"},
    };
}

TEST_P(ConditionTexts, BuildsTheText)
{
    // The case is copied because the list is a temporary that is gone after this statement; a
    // reference to its element would dangle.
    const WhereCase c = whereCases()[size_t(GetParam())];
    EXPECT_EQ(c.build(), c.expected) << c.name;
}

// The end of the range is exclusive, so the indexes run from 0 to the size less one, and a case
// added to the list is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(AllModules, ConditionTexts, ::testing::Range(0, int(whereCases().size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(whereCases()[size_t(param.param)].name);
                         });

// Bonus months that are not set in the row read as 8 and 1. An update then stores these defaults,
// so merely reading and saving a card changes its row.
TEST_F(TableModules, CreditBonusMonthsDefaultAndWriteBack)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,NULL,1,15,2,10,0,300000,1500,0,0,0,"
         "100000,300000,0,0,0,5000,10000,0,0,0,0,0,0,0,1)");
    int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM クレジットカード", "WHERE CreditCd=1");
    ASSERT_GT(h, 0);
    basIOCredit::SubCreditFirst(h);
    kakei().DbKakeiset->RcClose(h);
    EXPECT_EQ(kakei().CreditRec.CreditNm, "");
    EXPECT_EQ(kakei().CreditRec.Bonus1, 8);
    EXPECT_EQ(kakei().CreditRec.Bonus2, 1);
    // The arrays count from 0, so index 1 is the second step: 300000 in the first group of the row
    // and 10000 in the second.
    EXPECT_EQ(kakei().CreditRec.RevoPayFrom[1], 300000);
    EXPECT_EQ(kakei().CreditRec.RevoPayTo[1], 10000);
    ASSERT_TRUE(basIOCredit::FncCreditUpdate("CreditCd=1", 0));
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT Bonus1 FROM クレジットカード").toInt(), 8);
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT Bonus2 FROM クレジットカード").toInt(), 1);
    EXPECT_FALSE(basIOCredit::FncCreditUpdate("CreditCd=1", 2));

    // A month that is set must win over the default, so 6 comes back as 6.
    exec(kakei().DbKakeiset.get(), "UPDATE クレジットカード SET Bonus1=6");
    h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM クレジットカード", "");
    ASSERT_GT(h, 0);
    basIOCredit::SubCreditFirst(h);
    kakei().DbKakeiset->RcClose(h);
    EXPECT_EQ(kakei().CreditRec.Bonus1, 6);

    // Clearing gives the same default months as reading, not zeros, while the code does go back to
    // 0.
    basIOCredit::SubCreditClear();
    EXPECT_EQ(kakei().CreditRec.Bonus1, 8);
    EXPECT_EQ(kakei().CreditRec.Bonus2, 1);
    EXPECT_EQ(kakei().CreditRec.CreditCd, 0);
}

// The names are stored as empty texts and the memo as NULL; after reading, the two cannot be told
// apart.
TEST_F(TableModules, KouzaEmptyMemoAndNamesReadAsEmptyText)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'','','','',5000,NULL,0,1)");
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM 口座", "");
    ASSERT_GT(h, 0);
    basIOKouza::SubKouzaFirst(h);
    // The table has a single row, so there is no next one. The checks below still find that row in
    // the buffer.
    EXPECT_FALSE(basIOKouza::FncKouzaNext(h));
    kakei().DbKakeiset->RcClose(h);
    EXPECT_EQ(kakei().KouzaRec.KMemo, "");
    EXPECT_EQ(kakei().KouzaRec.BankNm, "");
    EXPECT_EQ(kakei().KouzaRec.StartBalance, 5000);
}

// First loads 個, the first Next loads 本, and the second Next returns false without clearing the
// record. Callers may therefore go on using the last row after their loop has ended.
TEST_F(TableModules, NextAtTheLastRowKeepsTheBuffer)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 単位");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(1,'個',1)");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(2,'本',2)");
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM 単位", "ORDER BY DispNo");
    ASSERT_GT(h, 0);
    basIOTani::SubTaniFirst(h);
    EXPECT_TRUE(basIOTani::FncTaniNext(h));
    EXPECT_FALSE(basIOTani::FncTaniNext(h));
    kakei().DbKakeiset->RcClose(h);
    EXPECT_EQ(kakei().TaniRec.TaniNm, "本");
}

TEST_F(TableModules, InsertFailureLeavesTheReasonOnTheConnection)
{
    // Dropping the table forces the insert to fail. The function itself returns just false, so the
    // cause has to be fetched from the connection.
    exec(kakei().DbKakeiset.get(), "DROP TABLE 備考");
    kakei().BikouRec = BikouRecord{1, 0, "メモ", 1};
    EXPECT_FALSE(basIOBikou::FncBikouInsert());
    EXPECT_FALSE(kakei().DbKakeiset->DBErrMsg().isEmpty());
}

// SonotaDustNum tells how many of the ten entries count. Insert writes that many and leaves the
// rest empty; update writes that many and does not touch the columns behind them.
TEST_F(TableModules, Dust1InsertFillsUnusedEntriesAndUpdateLeavesThem)
{
    kakei().Dust1Rec = Dust1Record{};
    kakei().Dust1Rec.DustDate = 20050401;
    kakei().Dust1Rec.SonotaDustNum = 3;
    // All ten entries are filled although the count is 3, so an empty fourth column shows that
    // insert follows the count and not the contents.
    for (int i = 0; i < 10; ++i) {
        kakei().Dust1Rec.SonotaDustNm[i] = QString("ごみ%1").arg(i + 1);
        kakei().Dust1Rec.SonotaDustBunryo[i] = QString("%1.5").arg(i + 1);
    }
    ASSERT_TRUE(basIODust1::FncDust1Insert()) << kakei().DbKakeiData->DBErrMsg().toStdString();
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT SonotaDustNm3 FROM 生粗大ごみ").toString(),
              "ごみ3");
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT SonotaDustNm4 FROM 生粗大ごみ").toString(),
              "");
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT SonotaDustBunryo10 FROM 生粗大ごみ").toString(),
        "");

    exec(kakei().DbKakeiData.get(), "UPDATE 生粗大ごみ SET SonotaDustNm5='残す'");
    // With a count of 2 only the first two entries are written: the third keeps ごみ3 from the
    // insert, and the fifth keeps the text set directly above.
    kakei().Dust1Rec.SonotaDustNum = 2;
    kakei().Dust1Rec.SonotaDustNm[0] = "新";
    ASSERT_TRUE(basIODust1::FncDust1Update("DustDate=20050401"));
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT SonotaDustNm1 FROM 生粗大ごみ").toString(),
              "新");
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT SonotaDustNm3 FROM 生粗大ごみ").toString(),
              "ごみ3");
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT SonotaDustNm5 FROM 生粗大ごみ").toString(),
              "残す");

    // One more than the ten entries the record holds; the insert must refuse it rather than run
    // past the arrays.
    kakei().Dust1Rec.SonotaDustNum = 11;
    EXPECT_FALSE(basIODust1::FncDust1Insert());

    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 生粗大ごみ (DustDate, SmlDustNum, MdlDustNum, BigDustNum, "
         "SonotaDustNum) VALUES(20050402,1,0,0,0)");
    const int16_t h =
        kakei().DbKakeiData->RcOpen("SELECT *", "FROM 生粗大ごみ", "WHERE DustDate=20050402");
    ASSERT_GT(h, 0);
    // The buffer still has text in its first and last entries from the steps above, so the read
    // has to overwrite them with empty text for the columns left NULL.
    basIODust1::SubDust1First(h);
    kakei().DbKakeiData->RcClose(h);
    EXPECT_EQ(kakei().Dust1Rec.SonotaDustNm[0], "");
    EXPECT_EQ(kakei().Dust1Rec.SonotaDustBunryo[9], "");
}

// The apostrophe is doubled only in the SQL statement; the stored text has a single one again.
TEST_F(TableModules, SyukeiStoresApostrophesDoubledAndReadsBackWhole)
{
    kakei().SyukeiRec = SyukeiRecord{14, 1, 3, "子供's費用", 1200, 1000, ""};
    ASSERT_TRUE(basIOSyukei::FncSyukeiInsert());
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT HmkNm FROM 集計").toString(), "子供's費用");
}

// Widened to double, the float 60.2 is about 60.2000008. Writing it in its shortest form keeps
// those extra digits out of the statement, and reading still gives the same float.
TEST_F(TableModules, SinglesAreWrittenInTheirShortestForm)
{
    kakei().PackRec = PackRecord{11, "瓶", "本", "びん", 60.2f, 0, 11};
    ASSERT_TRUE(basIOPack::FncPackInsert());
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM 容器包装", "WHERE PackCd=11");
    ASSERT_GT(h, 0);
    basIOPack::SubPackClear();
    basIOPack::SubPackFirst(h);
    kakei().DbKakeiset->RcClose(h);
    EXPECT_FLOAT_EQ(kakei().PackRec.Co2Keisu, 60.2f);
    EXPECT_EQ(ledgersql::single(60.2f), "60.2");
}

TEST_F(TableModules, StartInformationRoundTrip)
{
    kakei().StartRec = StartRecord{};
    kakei().StartRec.DataYear = 2005;
    kakei().StartRec.StartDate = 20050401;
    kakei().StartRec.KikanStartMonth = 4;
    // Adding 100 moves the number on by one month without carrying into the year, so the last
    // entry is 20050401 + 1100 = 20051501. It is no calendar date, but it is stored and read as a
    // plain number.
    for (int i = 0; i < 12; ++i) kakei().StartRec.KikanStartDate[i] = 20050401 + i * 100;
    ASSERT_TRUE(basIOStart::FncStartInsert());
    basIOStart::SubStartClear();
    const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM 開始情報", "");
    ASSERT_GT(h, 0);
    basIOStart::SubStartFirst(h);
    kakei().DbKakeiData->RcClose(h);
    EXPECT_EQ(kakei().StartRec.KikanStartDate[11], 20051501);
    // The buffer still holds the row just read, so the condition built from it finds that row
    // while only the start month differs.
    kakei().StartRec.KikanStartMonth = 5;
    kakei().JokenOpe = "=";
    ASSERT_TRUE(basIOStart::FncStartUpdate(basIOStart::FncStartWhere(0)));
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT KikanStartMonth FROM 開始情報").toInt(), 5);
}

}  // namespace
}  // namespace homeledger
