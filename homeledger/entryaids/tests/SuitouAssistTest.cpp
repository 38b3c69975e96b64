#include <gtest/gtest.h>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIoSuitouAssist.h"
#include "homeledger/entryaids/SuitouAssist.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

class QuickInput : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(kakei().DbKakeiset.get(), "DELETE FROM よく入力する項目");
    }
    static int count() { return kakei().DbKakeiset->GetRcCount(basIoSuitouAssist::kTable, ""); }
};

TEST_F(QuickInput, OneRegistrationGetsConsecutiveCodesAfterTheLargest)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(5,1,3,100,'',2)");
    ASSERT_EQ(SuitouAssist::FncRegister({{1, 25, 1200, "パン"}, {1, 26, 300, "it's"}}),
              SuitouAssist::Result::Done);
    const auto list = SuitouAssist::FncList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].AssistSeqCd, 6);
    EXPECT_EQ(list[2].AssistSeqCd, 7);
    EXPECT_EQ(list[2].SMemo, "it's");
    EXPECT_EQ(list[1].AssistCount, 0);
    // The statement as it reaches the database.
    kakei().AssistRec = AssistRecord{7, 1, 25, 1200, "パン", 0};
    EXPECT_EQ("INSERT INTO よく入力する項目 VALUES(" + basIoSuitouAssist::FncAssistValues() + ")",
              "INSERT INTO よく入力する項目 VALUES(7,1,25,1200,'パン',0)");
}

TEST_F(QuickInput, UpdateChangesAmountRemarkAndCountOfOneCode)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(7,1,25,100,'x',0)");
    kakei().AssistRec = AssistRecord{7, 1, 25, 1200, "パン", 3};
    kakei().JokenOpe = "=";
    ASSERT_TRUE(basIoSuitouAssist::FncAssistUpdate(basIoSuitouAssist::FncAssistWhere(0), 1));
    const auto list = SuitouAssist::FncList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Price, 1200);
    EXPECT_EQ(list[0].SMemo, "パン");
    EXPECT_EQ(list[0].AssistCount, 3);
}

TEST_F(QuickInput, ARefusedOrFailedRegistrationStoresNothing)
{
    EXPECT_EQ(SuitouAssist::FncRegister({{1, 25, 1200, "a"}, {1, 26, 4294967296LL, "b"}}),
              SuitouAssist::Result::TooLarge);
    EXPECT_EQ(count(), 0);
    // A remark the column cannot hold fails the second insert: the first is rolled back.
    exec(kakei().DbKakeiset.get(), "DROP TABLE よく入力する項目");
    exec(kakei().DbKakeiset.get(),
         "CREATE TABLE よく入力する項目 (AssistSeqCd LONG, HmkType BYTE, HmkSeqCd LONG, Price "
         "LONG, SMemo TEXT(120), AssistCount LONG, Extra LONG)");
    EXPECT_EQ(SuitouAssist::FncRegister({{1, 25, 1200, "a"}}), SuitouAssist::Result::Failed);
    EXPECT_EQ(count(), 0);
}

// The first entry of an empty table gets code 1; once the largest code is deleted the next
// entry takes it again; a Null remark reads back empty; an update of a code not in the table
// changes no row.
TEST_F(QuickInput, CodesStartAtOneAndTheLargestIsReusedAfterItsDeletion)
{
    std::vector<int32_t> codes;
    ASSERT_EQ(SuitouAssist::FncRegister({{1, 25, 100, ""}, {1, 26, 200, "b"}}, &codes),
              SuitouAssist::Result::Done);
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 2}));
    exec(kakei().DbKakeiset.get(), "DELETE FROM よく入力する項目 WHERE AssistSeqCd=2");
    codes.clear();
    ASSERT_EQ(SuitouAssist::FncRegister({{1, 27, 300, "c"}}, &codes), SuitouAssist::Result::Done);
    EXPECT_EQ(codes, (std::vector<int32_t>{2}));
    exec(kakei().DbKakeiset.get(), "UPDATE よく入力する項目 SET SMemo=NULL WHERE AssistSeqCd=1");
    kakei().AssistRec = AssistRecord{9, 1, 25, 999, "x", 5};
    kakei().JokenOpe = "=";
    basIoSuitouAssist::FncAssistUpdate(basIoSuitouAssist::FncAssistWhere(0), 1);
    const auto list = SuitouAssist::FncList();
    ASSERT_EQ(list.size(), 2u);
    for (const auto& e : list) {
        EXPECT_NE(e.Price, 999);
        if (e.AssistSeqCd == 1) EXPECT_TRUE(e.SMemo.isEmpty());
    }
}

}  // namespace
}  // namespace homeledger
