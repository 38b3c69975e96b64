// The template databases a ledger is made from.
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Checks the databases a new ledger starts with and how their connections are opened and closed.
// Most checks go through GetRcCount, where 0 means that the table exists and is empty, while -1 is
// the answer for a table that is not there. The connections are shared pointers of state in
// kakei(), so closing one is seen everywhere as a null pointer.
class Templates : public LedgerTest
{
};

TEST_F(Templates, FreshLedgerOpensWithItsTablesInColumnOrder)
{
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", "HmkType=2 AND HmkLevel=0"), 10);
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", "HmkType=0 AND HmkSeqCd IN (1,2)"), 2);
    EXPECT_EQ(kakeibo::FncGetHimokuNm(2, 7), "クレジット支払");
    EXPECT_EQ(kakeibo::FncGetHimokuNm(2, 5), "口座振替え(出金）");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("環境費目", "DataType=1"), 3);

    platform::jet::Error error;
    auto rs = kakei().DbKakeiData->FncGetDatabase()->openRecordset("SELECT * FROM 出納帳", &error);
    ASSERT_TRUE(rs) << error.text.toStdString();
    // Stops here on a wrong column count, before the last name is asked for. The order matters
    // because rows are also inserted by position, without column names.
    ASSERT_EQ(rs->fieldCount(), 19);
    EXPECT_EQ(rs->fieldName(0), "HmkType");
    EXPECT_EQ(rs->fieldName(18), "DispNo");
    for (const char* table :
         {"開始情報", "予算", "残高", "集計", "生粗大ごみ", "家庭ごみ", "クレジット分割",
          "出納帳リボ", "クレジットリボ", "給与支給日", "給与支給金額", "QuerySuitou"})
        EXPECT_EQ(kakei().DbKakeiData->GetRcCount(table, ""), 0) << table;
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("Q_出納帳", ""), 0);
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("Q_分割", ""), 0);
    EXPECT_EQ(kakei().DbKakeibo->GetRcCount("家計簿設定", ""), 0);
}

TEST_F(Templates, NineItemSetsEachWithTheReservedItems)
{
    // The item sets have a connection of their own, which has to be opened before the loop can
    // count anything.
    ASSERT_TRUE(basFileIO::FncOpenHimokdef());
    for (int n = 1; n <= 9; ++n) {
        const QString table = QString("費目%1").arg(n);
        EXPECT_EQ(kakei().DbHimokdef->GetRcCount(table, "HmkType=0 AND HmkSeqCd<=2 AND HmkLevel=0"),
                  2)
            << n;
        EXPECT_EQ(
            kakei().DbHimokdef->GetRcCount(table, "HmkType=2 AND HmkSeqCd<=10 AND HmkLevel=0"), 10)
            << n;
        // Every level-0 item holds its own code in HmkCd1; sub-items their parent's.
        EXPECT_EQ(
            kakei().DbHimokdef->GetRcCount(table, "HmkLevel=0 AND (HmkCd1<>HmkSeqCd OR HmkCd2<>0)"),
            0);
        // A level-1 item repeats its own code in HmkCd2, as an item 500 under parent 1 holds 1 and
        // 500.
        EXPECT_EQ(kakei().DbHimokdef->GetRcCount(table, "HmkLevel=1 AND HmkCd2<>HmkSeqCd"), 0);
        const int eco = kakei().DbHimokdef->GetRcCount(QString("環境費目%1").arg(n), "");
        // The sixth set has no such table, so the count fails with -1; the other eight have at
        // least three rows.
        if (n == 6)
            EXPECT_EQ(eco, -1);
        else
            EXPECT_GE(eco, 3) << n;
    }
    EXPECT_GT(kakei().DbHimokdef->GetRcCount("容器包装", ""), 0);
    EXPECT_GT(kakei().DbHimokdef->GetRcCount("単位", ""), 0);
}

TEST_F(Templates, OpeningTwiceKeepsTheFirstYearAndYearNames)
{
    // Only the last two digits of the year are used, with a leading zero kept, so years a century
    // apart share a file name.
    EXPECT_EQ(basFileIO::FncKakeiDataFileName(2010), "kakei10.mdb");
    EXPECT_EQ(basFileIO::FncKakeiDataFileName(2000), "kakei00.mdb");
    EXPECT_EQ(basFileIO::FncKakeiDataFileName(1999), "kakei99.mdb");
    common::clsDBIO* first = kakei().DbKakeiData.get();
    // Changing the year does not reach a connection that is already open: the call succeeds but
    // keeps the first file. The old connection must be closed before another year can be opened.
    kakei().CurDataYear = 2010;
    EXPECT_TRUE(basFileIO::FncOpenKakeiData());
    EXPECT_EQ(kakei().DbKakeiData.get(), first);
    basFileIO::SubCloseKakeiData();
    EXPECT_FALSE(basFileIO::FncOpenKakeiData());  // kakei10.mdb does not exist
    EXPECT_EQ(kakei().DbKakeiData, nullptr);
    basFileIO::SubCloseKakeiData();  // closing an absent connection is harmless
}

// SubDbCloseAll closes the three ledger connections but, despite its name, not DbHimokdef, which
// stays usable afterwards.
TEST_F(Templates, CloseAllLeavesTheItemSetsOpen)
{
    ASSERT_TRUE(basFileIO::FncOpenHimokdef());
    basFileIO::SubDbCloseAll();
    EXPECT_EQ(kakei().DbKakeibo, nullptr);
    EXPECT_EQ(kakei().DbKakeiset, nullptr);
    EXPECT_EQ(kakei().DbKakeiData, nullptr);
    EXPECT_NE(kakei().DbHimokdef, nullptr);
}

}  // namespace
}  // namespace homeledger
