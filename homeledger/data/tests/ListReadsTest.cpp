// The table-module reads and clears that windows use instead of statements of their own: the
// lists they show, the largest codes, the item search and the rows read for one key.
#include "LedgerFixture.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Each test seeds rows with plain SQL through one of the two connections below, then calls
// table-module functions. Most of those take no connection and find it through kakei(), the shared
// ledger state. Expected values are therefore worked out from the inserted rows and not by the
// modules under test.
class ListReads : public LedgerTest
{
protected:
    // The pointer is borrowed from the shared state and fetched again on each call, so a test that
    // closes the database keeps no old copy of it.
    common::clsDBIO* set() const { return kakei().DbKakeiset.get(); }
    common::clsDBIO* data() const { return kakei().DbKakeiData.get(); }
};

// List order comes first and the code settles ties: 個 (code 1) and 本 (code 7) share place 2, so 個
// comes first although 本 was inserted earlier.
TEST_F(ListReads, UnitNamesComeInListOrderTrimmedWithTheLargestCode)
{
    exec(set(), "DELETE FROM 単位");
    EXPECT_TRUE(basIOTani::FncTaniNames().isEmpty());
    // An empty table gives 0, which differs from the -1 of a failed read.
    EXPECT_EQ(basIOTani::FncMaxTaniCd(), 0);
    exec(set(), "INSERT INTO 単位 VALUES(3,'袋  ',1)");
    exec(set(), "INSERT INTO 単位 VALUES(7,'本',2)");
    exec(set(), "INSERT INTO 単位 VALUES(1,'個',2)");
    EXPECT_EQ(basIOTani::FncTaniNames(), (QStringList{"袋", "個", "本"}));
    // The largest code is 7, although the row with code 1 was inserted last.
    EXPECT_EQ(basIOTani::FncMaxTaniCd(), 7);
}

// The phrase with code 2 holds only spaces and has the first place, so it would head the list if
// it were not dropped. The others follow their place, 2 before 3, and not their order of
// insertion.
TEST_F(ListReads, RemarkTextsLeaveOutBlankPhrases)
{
    exec(set(), "DELETE FROM 備考");
    EXPECT_EQ(basIOBikou::FncMaxBikouCd(), 0);
    exec(set(), "INSERT INTO 備考 VALUES(2,0,'  ',1)");
    exec(set(), "INSERT INTO 備考 VALUES(5,0,'特売 ',3)");
    exec(set(), "INSERT INTO 備考 VALUES(4,0,'ポイント',2)");
    EXPECT_EQ(basIOBikou::FncBikouTexts(), (QStringList{"ポイント", "特売"}));
    EXPECT_EQ(basIOBikou::FncMaxBikouCd(), 5);
}

// The row inserted second is listed first, and a NULL unit arrives as an empty string, so callers
// need no separate NULL case. Names lose their trailing spaces.
TEST_F(ListReads, PackagingKindsCarryCodeNameAndUnitAndCanBeCleared)
{
    exec(set(), "DELETE FROM 容器包装");
    exec(set(), "INSERT INTO 容器包装 VALUES(9,'ペットボトル ','本','',0,0,2)");
    exec(set(), "INSERT INTO 容器包装 VALUES(4,'レジ袋',NULL,'',0,0,1)");
    const auto list = basIOPack::FncPackList();
    // The size is asserted, not just expected, because the lines below index the list and must not
    // run on a shorter one.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].PackCd, 4);
    EXPECT_EQ(list[0].PackNm, "レジ袋");
    EXPECT_EQ(list[0].PackTaniNm, "");
    EXPECT_EQ(list[1].PackCd, 9);
    EXPECT_EQ(list[1].PackNm, "ペットボトル");
    EXPECT_EQ(list[1].PackTaniNm, "本");
    EXPECT_TRUE(basIOPack::FncPackDeleteAll());
    EXPECT_TRUE(basIOPack::FncPackList().empty());
}

// With the master database closed, lists come back empty, codes come back as -1 and clears return
// false. An empty list alone therefore does not tell a caller whether the table is empty or out of
// reach.
TEST_F(ListReads, WithoutTheMasterDatabaseListsAreEmptyAndCodesFail)
{
    basFileIO::SubCloseKakeiset();
    EXPECT_TRUE(basIOTani::FncTaniNames().isEmpty());
    EXPECT_TRUE(basIOBikou::FncBikouTexts().isEmpty());
    EXPECT_TRUE(basIOPack::FncPackList().empty());
    EXPECT_TRUE(basIOHimoku::FncHimokuSearch("しょくひ").empty());
    // Code that derives the next number must test for a negative value first: -1 plus 1 gives 0,
    // which looks like a result.
    EXPECT_EQ(basIOTani::FncMaxTaniCd(), -1);
    EXPECT_EQ(basIOBikou::FncMaxBikouCd(), -1);
    EXPECT_EQ(basIOHimoku::FncMaxDispNo(), -1);
    EXPECT_FALSE(basIOHimoku::FncHimokuDeleteAll());
    EXPECT_FALSE(basIOPack::FncPackDeleteAll());
}

// An unknown column, an unknown table and a null connection all end in the same -1, so the caller
// needs one check for them.
TEST_F(ListReads, AFailedQueryIsNoCode)
{
    EXPECT_EQ(basFileIO::FncMaxCode(set(), "NoSuchColumn", "単位"), -1);
    EXPECT_EQ(basFileIO::FncMaxCode(set(), "TaniCd", "NoSuchTable"), -1);
    EXPECT_EQ(basFileIO::FncMaxCode(nullptr, "TaniCd", "単位"), -1);
}

struct SearchCase
{
    // This becomes the suffix of the test's name, and GoogleTest accepts only letters, digits and
    // underscores there.
    const char* name;
    // UTF-8 text, converted with QString::fromUtf8 before the search.
    const char* typed;
    int firstSeqCd;  // 0: no hit
};

// Joins the database fixture with one SearchCase, so each typed text runs as a test of its own on
// a freshly set up ledger.
class ItemSearch : public ListReads, public ::testing::WithParamInterface<SearchCase>
{
};

// Readings are kept in hiragana; whatever kana and width is typed finds them, and the exact
// name comes first.
TEST_P(ItemSearch, FindsItemsByNameOrReading)
{
    // Item 40 is visible and item 41 is hidden by its last column. Both readings begin with しょくひ,
    // so the kana searches would match 41 too if the flag were ignored.
    exec(set(), "INSERT INTO 費目 VALUES(1,40,40,0,0,'食費雑','しょくひざつ','',0,0,0,90,0)");
    exec(set(), "INSERT INTO 費目 VALUES(1,41,41,0,0,'食費隠','しょくひかくし','',0,0,0,91,1)");
    const auto hits = basIOHimoku::FncHimokuSearch(QString::fromUtf8(GetParam().typed));
    // The cases without a hit must leave here, since front() on an empty vector is undefined.
    if (GetParam().firstSeqCd == 0) {
        EXPECT_TRUE(hits.empty());
        return;
    }
    ASSERT_FALSE(hits.empty());
    // Only the first hit is pinned. For 食費雑 it has to be item 40, whose name equals the typed
    // text.
    EXPECT_EQ(hits.front().HmkSeqCd, GetParam().firstSeqCd);
    for (const HimokuHit& h : hits) EXPECT_NE(h.HmkSeqCd, 41) << "hidden items are not offered";
}

// The three kana spellings differ only in script and width and must all lead to item 1. The last
// three texts must find nothing: a lone asterisk does not list every item, and neither do blanks.
INSTANTIATE_TEST_SUITE_P(
    Typed, ItemSearch,
    ::testing::Values(SearchCase{"Hiragana", "しょくひ", 1}, SearchCase{"Katakana", "ショクヒ", 1},
                      SearchCase{"HalfWidth", "ｼｮｸﾋ", 1},
                      SearchCase{"ExactNameFirst", "食費雑", 40}, SearchCase{"Wildcard", "*", 0},
                      SearchCase{"Blank", "  ", 0}, SearchCase{"Quote", "食'", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListReads, ItemsCanBeClearedAndTheirLargestPlaceRead)
{
    // 77 is written to one item so that the expected maximum does not depend on the places the
    // fixture gives.
    exec(set(), "UPDATE 費目 SET DispNo=77 WHERE HmkType=1 AND HmkSeqCd=1");
    EXPECT_EQ(basIOHimoku::FncMaxDispNo(), 77);
    EXPECT_TRUE(basIOHimoku::FncHimokuDeleteAll());
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 費目").toInt(), 0);
    // After the clear the result is 0 and not -1, because the query itself still works on an empty
    // table.
    EXPECT_EQ(basIOHimoku::FncMaxDispNo(), 0);
}

// KankyouRec in the shared state is the exchange record: the insert takes its values from there,
// and a successful read leaves the ledger there. The list is returned separately.
TEST_F(ListReads, LedgerListComesInCodeOrderAndOneLedgerIsReadByItsCode)
{
    EXPECT_TRUE(basIOKankyou::FncKankyouList().empty());
    EXPECT_FALSE(basIOKankyou::FncKankyouRead("KakeiCd=2"));
    // Code 4 is inserted before code 2, so the expected order can only come from sorting. Only
    // ledger 4 gets the active flag.
    for (int cd : {4, 2}) {
        kakei().KankyouRec =
            KankyouRecord{uint8_t(cd == 4), int16_t(cd), QString("家計簿%1").arg(cd), 0, ""};
        ASSERT_TRUE(basIOKankyou::FncKankyouInsert());
    }
    const auto list = basIOKankyou::FncKankyouList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].KakeiCd, 2);
    EXPECT_EQ(list[1].KakeiNm, "家計簿4");
    EXPECT_EQ(list[1].ActiveFlg, 1);
    ASSERT_TRUE(basIOKankyou::FncKankyouRead("KakeiCd=2"));
    EXPECT_EQ(kakei().KankyouRec.KakeiNm, "家計簿2");
}

// StartRec serves both directions: FncStartInsert stores it and FncStartRead fills it.
TEST_F(ListReads, StartInformationOfAYearIsReadAndCounted)
{
    EXPECT_FALSE(basIOStart::FncStartRead(2005));
    EXPECT_EQ(basIOStart::FncStartCount("DataYear=2005"), 0);
    kakei().StartRec = StartRecord{2005, 20050401, 4, {}};
    ASSERT_TRUE(basIOStart::FncStartInsert());
    // The record is blanked after the insert, so that the date found later must come from the
    // table and not from what the test left behind.
    kakei().StartRec = StartRecord{};
    EXPECT_FALSE(basIOStart::FncStartRead(2004));
    EXPECT_EQ(kakei().StartRec.StartDate, 0) << "a year without rows leaves StartRec alone";
    ASSERT_TRUE(basIOStart::FncStartRead(2005));
    EXPECT_EQ(kakei().StartRec.StartDate, 20050401);
    EXPECT_EQ(basIOStart::FncStartCount("DataYear=2005"), 1);
    // A condition that cannot be run gives a negative count, kept apart from the 0 of a year
    // without rows.
    EXPECT_LT(basIOStart::FncStartCount("NoSuchColumn=1"), 0);
}

TEST_F(ListReads, CashBalanceRowsAreCounted)
{
    // The count is compared with its earlier value, so rows that the fixture may already hold do
    // not matter.
    const int32_t before = basIOZan::FncZanCount("KouzaCd=0");
    ASSERT_GE(before, 0);
    kakei().ZanRec = ZanRecord{0, 5000};
    ASSERT_TRUE(basIOZan::FncZanInsert());
    EXPECT_EQ(basIOZan::FncZanCount("KouzaCd=0"), before + 1);
    EXPECT_LT(basIOZan::FncZanCount("NoSuchColumn=1"), 0);
}

// The arguments are month, item type and item code. The two rows differ only in the month, so
// 12000 and 9000 show that the month takes part in the lookup.
TEST_F(ListReads, BudgetOfOneItemAndMonthAndClearingAll)
{
    exec(data(), "DELETE FROM 予算");
    exec(data(), "INSERT INTO 予算 VALUES(1,1,3,12000)");
    exec(data(), "INSERT INTO 予算 VALUES(2,1,3,9000)");
    EXPECT_EQ(basIOYosan::FncYosanPrice(1, 1, 3), 12000);
    EXPECT_EQ(basIOYosan::FncYosanPrice(2, 1, 3), 9000);
    // No row has type 0, and the answer is 0, so a missing budget and a budget of 0 look alike to
    // the caller.
    EXPECT_EQ(basIOYosan::FncYosanPrice(1, 0, 3), 0);
    EXPECT_TRUE(basIOYosan::FncYosanDeleteAll());
    EXPECT_EQ(basIOYosan::FncYosanPrice(1, 1, 3), 0);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 予算").toInt(), 0);
}

// The given rows take the place of the whole table and are not merged with it. When the call
// returns false, the caller may rely on the former budgets still being there.
TEST_F(ListReads, BudgetsAreReplacedWholeOrNotAtAll)
{
    exec(data(), "DELETE FROM 予算");
    exec(data(), "INSERT INTO 予算 VALUES(1,1,3,12000)");
    ASSERT_TRUE(
        basIOYosan::FncYosanReplaceAll({YosanRecord{1, 1, 5, 800}, YosanRecord{2, 1, 5, 900}}));
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 予算").toInt(), 2);
    // The former row for item 3 is gone although no new row has its key.
    EXPECT_EQ(basIOYosan::FncYosanPrice(1, 1, 3), 0);
    EXPECT_EQ(basIOYosan::FncYosanPrice(2, 1, 5), 900);
    // A table that refuses the new rows keeps its old ones.
    exec(data(), "DROP TABLE 予算");
    exec(data(),
         "CREATE TABLE 予算 (YosanMonth SHORT, HmkType BYTE, HmkSeqCd LONG, "
         "YosanPrice LONG, Extra LONG)");
    // The row has a value for the additional fifth column too. The replacement must then fail and
    // leave one row, not an emptied table.
    exec(data(), "INSERT INTO 予算 VALUES(1,1,3,12000,0)");
    EXPECT_FALSE(basIOYosan::FncYosanReplaceAll({YosanRecord{1, 1, 5, 800}}));
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 予算").toInt(), 1);
}

}  // namespace
}  // namespace homeledger
