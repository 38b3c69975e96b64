/*
 * Checks moves, ordering, hiding, the name check, the use check and deletion of items against a
 * ledger database, reading the rows back with SQL. The fixture replaces the expense rows of 費目
 * with a five-row tree small enough to follow by hand. An item is addressed by its level and a
 * Codes triple: own code, HmkCd1, HmkCd2. For the use check, yearFileWith builds a further year
 * file and closes it before the check looks for it. cell reads one column of an expense row, and
 * an invalid QVariant from it means that the row is gone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/masters/HimokuMaster.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using HimokuMaster::Codes;

class HimokuMasterTest : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // The base set-up must come first: the statements below already use the settings database.
        LedgerTest::SetUp();
        // 食費 (expense 5) with 野菜 (23) and its two sub-items 葉物 (40), 根菜 (41).
        exec(db(), "DELETE FROM 費目 WHERE HmkType=1");
        // The values are type, own code, HmkCd1, HmkCd2, level, name, reading, unit, PackCd,
        // PullDays, NoDelFlg, DispNo, HideFlg. A level 1 row has its parent's code in HmkCd1 and
        // its own in HmkCd2; level 2 rows repeat their parent's pair, here 5 and 23.
        exec(db(), "INSERT INTO 費目 VALUES(1,5,5,0,0,'食費','しょくひ','',0,0,0,1,0)");
        exec(db(), "INSERT INTO 費目 VALUES(1,23,5,23,1,'野菜','やさい','',0,0,0,1,0)");
        exec(db(), "INSERT INTO 費目 VALUES(1,40,5,23,2,'葉物','はもの','',0,0,0,1,0)");
        exec(db(), "INSERT INTO 費目 VALUES(1,41,5,23,2,'根菜','こんさい','',0,0,0,2,0)");
        exec(db(), "INSERT INTO 費目 VALUES(1,12,12,0,0,'保険料','ほけんりょう','',0,0,0,2,0)");
    }
    static common::clsDBIO* db() { return kakei().DbKakeiset.get(); }
    static QVariant cell(const QString& column, int32_t seq)
    {
        return scalar(db(), "SELECT " + column +
                                " FROM 費目 WHERE HmkType=1 AND HmkSeqCd=" + QString::number(seq));
    }
    // A year file of the ledger with one cash-book row of the item.
    void yearFileWith(int yy, uint8_t type, int32_t seq)
    {
        // The year is padded to two digits: 98 gives kakei98.mdb, 5 would give kakei05.mdb.
        const QString file =
            kakei().KakeiFolder + QString("kakei%1.mdb").arg(yy, 2, 10, QChar('0'));
        ASSERT_TRUE(QFile::copy(templateRoot() + KakeiTemplates::kFolder + "kakeidat.mdb", file));
        // QFile::copy takes over the source's permissions, so a copy of a read-only template could
        // not be opened for writing.
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        common::clsDBIO year;
        ASSERT_TRUE(year.DbOpenWt(kakei().KakeiFolder, QFileInfo(file).fileName()));
        exec(&year,
             QString("INSERT INTO 出納帳 (HmkType, HmkSeqCd, SuitouDate, SuitouSeqNo, Price) "
                     "VALUES(%1,%2,19980401,1,100)")
                 .arg(type)
                 .arg(seq));
        year.DbClose();
    }
};

TEST_F(HimokuMasterTest, MovingALevelOneItemToTheRootMakesItLevelZeroWithItsChildrenLevelOne)
{
    // Level -1 with zero codes names the root as the target; the last argument becomes the moved
    // item's DispNo.
    ASSERT_TRUE(HimokuMaster::FncMove(1, -1, Codes{0, 0, 0}, 1, Codes{23, 5, 23}, 3));
    EXPECT_EQ(cell("HmkLevel", 23).toInt(), 0);
    EXPECT_EQ(cell("HmkCd1", 23).toInt(), 23);
    EXPECT_EQ(cell("HmkCd2", 23).toInt(), 0);
    EXPECT_EQ(cell("DispNo", 23).toInt(), 3);
    // Sub-item 40 goes from level 2 with codes 5, 23 to level 1 with codes 23, 40, so it stays
    // under item 23.
    for (int32_t child : {40, 41}) {
        EXPECT_EQ(cell("HmkLevel", child).toInt(), 1);
        EXPECT_EQ(cell("HmkCd1", child).toInt(), 23);
        EXPECT_EQ(cell("HmkCd2", child).toInt(), child);
    }
    HimokuRecord moved;
    ASSERT_TRUE(HimokuMaster::FncGet(1, 23, moved));
    // The key joins the given letter, the type 1 and the code 23.
    EXPECT_EQ(HimokuMaster::FncNodeKey("a", moved), "a123");
}

TEST_F(HimokuMasterTest, AMoveWhoseSecondUpdateFailsLeavesTheTableUnchanged)
{
    // The moved item and its first sub-item are written; the second sub-item is refused.
    kakei().HimokuWriteFault = 3;
    // The two updates that had succeeded must be undone as well, so items 23 and 40 show their old
    // level and codes.
    EXPECT_FALSE(HimokuMaster::FncMove(1, -1, Codes{0, 0, 0}, 1, Codes{23, 5, 23}, 3));
    EXPECT_EQ(cell("HmkLevel", 23).toInt(), 1);
    EXPECT_EQ(cell("HmkCd1", 23).toInt(), 5);
    EXPECT_EQ(cell("HmkCd2", 23).toInt(), 23);
    EXPECT_EQ(cell("HmkLevel", 40).toInt(), 2);
}

TEST_F(HimokuMasterTest, SavingAnOrderNumbersTheGivenItemsAndLeavesAHiddenSiblingAlone)
{
    exec(db(), "INSERT INTO 費目 VALUES(1,24,5,24,1,'果物','くだもの','',0,0,0,2,0)");
    exec(db(), "INSERT INTO 費目 VALUES(1,25,5,25,1,'肉','にく','',0,0,0,3,1)");
    exec(db(), "INSERT INTO 費目 VALUES(1,26,5,26,1,'魚','さかな','',0,0,0,4,0)");
    ASSERT_TRUE(HimokuMaster::FncSaveOrder(1, {26, 23, 24}));
    EXPECT_EQ(cell("DispNo", 26).toInt(), 1);
    EXPECT_EQ(cell("DispNo", 23).toInt(), 2);
    EXPECT_EQ(cell("DispNo", 24).toInt(), 3);
    // The hidden item keeps its 3 although item 24 now has 3 too; equal numbers are accepted here.
    EXPECT_EQ(cell("DispNo", 25).toInt(), 3);
}

TEST_F(HimokuMasterTest, LevelRowsAreSortedByDispNoWithZeroTakingItsPlaceInTheReading)
{
    exec(db(), "DELETE FROM 費目 WHERE HmkType=1 AND HmkLevel=1");
    exec(db(), "INSERT INTO 費目 VALUES(1,30,5,30,1,'A','','',0,0,0,3,0)");
    exec(db(), "INSERT INTO 費目 VALUES(1,31,5,31,1,'B','','',0,0,0,0,0)");
    exec(db(), "INSERT INTO 費目 VALUES(1,32,5,32,1,'C','','',0,0,0,1,0)");
    // Sorting the stored numbers 3, 0, 1 as they are would put B first. B's zero counts as 2, its
    // place among the three rows, and so falls between C's 1 and A's 3.
    const auto rows = HimokuMaster::FncLevelRows(1, 1, 5, 0, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].HmkNm, "C");
    EXPECT_EQ(rows[1].HmkNm, "B");
    EXPECT_EQ(rows[2].HmkNm, "A");
}

TEST_F(HimokuMasterTest, HidingALevelZeroItemHidesItsWholeSubtree)
{
    ASSERT_TRUE(HimokuMaster::FncSetHidden(1, 0, Codes{5, 5, 0}, true));
    for (int32_t seq : {5, 23, 40, 41}) EXPECT_EQ(cell("HideFlg", seq).toInt(), 1) << seq;
    // Item 12 has another HmkCd1 and lies outside the subtree of item 5.
    EXPECT_EQ(cell("HideFlg", 12).toInt(), 0);
}

TEST_F(HimokuMasterTest, TheNameCheckComparesTypeAndCode)
{
    exec(db(), "INSERT INTO 費目 VALUES(0,12,12,0,0,'臨時収入','','',0,0,0,9,0)");
    // Expense 12's own name is free for it, even though income 12 exists.
    EXPECT_FALSE(HimokuMaster::FncSameName("保険料", 1, 12));
    // Income 12 may not take the name of expense 12.
    EXPECT_TRUE(HimokuMaster::FncSameName("保険料", 0, 12));
    // Code 0 belongs to no stored item, so a new item gets no exemption for a name already in the
    // table.
    EXPECT_TRUE(HimokuMaster::FncSameName("保険料", 1, 0));
    EXPECT_FALSE(HimokuMaster::FncSameName("未使用の名前", 1, 0));
}

// rowType and rowSeq describe the cash-book row that is written; level and codes describe the
// expense item that is asked about.
struct UseCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    uint8_t rowType;
    int32_t rowSeq;
    int16_t level;
    Codes codes;
    HimokuMaster::UseResult expected;
};

class UseCheck : public HimokuMasterTest, public ::testing::WithParamInterface<UseCase>
{
};

TEST_P(UseCheck, MatchesByTypeAndCodeOverTheSubtreeInEveryYearFile)
{
    const UseCase& c = GetParam();
    yearFileWith(98, c.rowType, c.rowSeq);
    EXPECT_EQ(HimokuMaster::FncHimokuUseCheck(1, c.level, c.codes), c.expected);
    // The data year's file is still the open one.
    ASSERT_TRUE(kakei().DbKakeiData);
    EXPECT_GE(kakei().DbKakeiData->GetRcCount("出納帳", ""), 0);
}

// Row 41 has HmkCd1 5 and HmkCd2 23, so it counts for item 23 at level 1. Asked about item 40 at
// level 2, the same row does not count, although both share those two codes.
INSTANTIATE_TEST_SUITE_P(
    Items, UseCheck,
    ::testing::Values(UseCase{"IncomeTwelveDoesNotBlockExpenseTwelve", 0, 12, 0, Codes{12, 12, 0},
                              HimokuMaster::UseResult::Unused},
                      UseCase{"ExpenseTwelveUsedIn1998", 1, 12, 0, Codes{12, 12, 0},
                              HimokuMaster::UseResult::Used},
                      UseCase{"UsedSubItemBlocksItsLevelOneParent", 1, 41, 1, Codes{23, 5, 23},
                              HimokuMaster::UseResult::Used},
                      UseCase{"UsedSubItemBlocksItsLevelZeroAncestor", 1, 40, 0, Codes{5, 5, 0},
                              HimokuMaster::UseResult::Used},
                      UseCase{"SiblingUseDoesNotCount", 1, 41, 2, Codes{40, 5, 23},
                              HimokuMaster::UseResult::Unused}),
    [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

TEST_F(HimokuMasterTest, AYearFileThatCannotBeReadRefusesTheTest)
{
    QFile bad(kakei().KakeiFolder + "kakei99.mdb");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    QString file;
    // An unreadable year has a result of its own, so it cannot be mistaken for Unused, and the
    // file's name comes back without its folder.
    EXPECT_EQ(HimokuMaster::FncHimokuUseCheck(1, 0, Codes{12, 12, 0}, &file),
              HimokuMaster::UseResult::Unreadable);
    EXPECT_EQ(file, "kakei99.mdb");
}

TEST_F(HimokuMasterTest, YearFilesFollowTheNinetiesRule)
{
    for (const char* name : {"kakei98.mdb", "kakei89.mdb", "kakei90.mdb", "kakeiXX.mdb"}) {
        QFile f(kakei().KakeiFolder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // 90 and 98 become 1990 and 1998, 89 becomes 2089, and the name without digits is skipped.
    // 2005 comes from the ledger already in the folder. The files made here are empty, so their
    // names alone must be enough.
    EXPECT_EQ(HimokuMaster::FncKakeiFileYears(), (std::vector<int>{1990, 1998, 2005, 2089}));
}

TEST_F(HimokuMasterTest, DeletingALevelOneItemTakesItsSubItemsOnly)
{
    ASSERT_TRUE(HimokuMaster::FncDelete(1, 1, Codes{23, 5, 23}));
    EXPECT_FALSE(cell("HmkSeqCd", 23).isValid());
    EXPECT_FALSE(cell("HmkSeqCd", 40).isValid());
    EXPECT_EQ(cell("HmkSeqCd", 5).toInt(), 5);
}

}  // namespace
}  // namespace homeledger
