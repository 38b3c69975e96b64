// The list editor's entries and registrations without the window, on a real ledger.
#include "homeledger/cashbook/SuitouLists.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/data/tests/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Loads the choices offered for a cash book column and registers new items, units and remarks by
// calling SuitouLists directly. The tests first set the small master tables by SQL where codes and
// order must be known, then call a load or a registration. Loads are checked through Entries and
// Hits, registrations by reading the row back from the same database.
class Lists : public LedgerTest
{
protected:
    // Keeps the order of the entries, so comparing the result checks the order as well as the
    // names.
    static QStringList names(const SuitouLists& lists)
    {
        QStringList n;
        for (const SuitouListEntry& e : lists.Entries) n << e.Name;
        return n;
    }
    common::clsDBIO* set() const { return kakei().DbKakeiset.get(); }
};

struct LoadCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    SuitouCol what;
    const char* typed;
    QStringList expected;
};

class ListsOfAColumn : public Lists, public ::testing::WithParamInterface<LoadCase>
{
};

// Entries begin with what is typed; every column but the item ends with the entry that
// registers a new one.
TEST_P(ListsOfAColumn, OffersTheEntriesBeginningWithTheText)
{
    // The fixture's own rows would show up among the expected entries, so the tables are emptied
    // first.
    exec(set(), "DELETE FROM 単位");
    exec(set(), "INSERT INTO 単位 VALUES(1,'袋',1)");
    exec(set(), "INSERT INTO 単位 VALUES(2,'本',2)");
    // Shares its beginning with 袋: typing 袋 offers codes 1 and 3 and drops 本.
    exec(set(), "INSERT INTO 単位 VALUES(3,'袋入り',3)");
    exec(set(), "DELETE FROM 備考");
    exec(set(), "INSERT INTO 備考 VALUES(1,0,'特売',1)");
    exec(set(), "DELETE FROM 容器包装");
    // The unit is shown in brackets, レジ袋(枚); トレイ below has an empty unit and gets no brackets.
    exec(set(), "INSERT INTO 容器包装 VALUES(4,'レジ袋','枚','',0,0,1)");
    exec(set(), "INSERT INTO 容器包装 VALUES(5,'トレイ','','',0,0,2)");
    SuitouLists lists;
    lists.SubLoad(GetParam().what, 0, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(names(lists), GetParam().expected);
}

// A lone blank counts as nothing typed, so 特売 is still offered. A blank item offers nothing at
// all, and a column without a list leaves just the register entry.
INSTANTIATE_TEST_SUITE_P(
    Columns, ListsOfAColumn,
    ::testing::Values(
        LoadCase{"UnitsAll", SuitouCol::Tani, "", {"袋", "本", "袋入り", SuitouLists::kAdd}},
        LoadCase{"UnitsTyped", SuitouCol::Tani, "袋", {"袋", "袋入り", SuitouLists::kAdd}},
        LoadCase{"Remarks", SuitouCol::Bikou, " ", {"特売", SuitouLists::kAdd}},
        LoadCase{
            "PackagingWithUnit", SuitouCol::Pack, "", {"レジ袋(枚)", "トレイ", SuitouLists::kAdd}},
        LoadCase{"ItemBlank", SuitouCol::Himoku, "", {}},
        LoadCase{"ItemByReading", SuitouCol::Himoku, "しょくひ", {"食費"}},
        LoadCase{"NoColumn", SuitouCol::Month, "", {SuitouLists::kAdd}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lists, FindsEntriesAndItemHitsByName)
{
    exec(set(), "DELETE FROM 単位");
    exec(set(), "INSERT INTO 単位 VALUES(1,'袋',1)");
    SuitouLists lists;
    lists.SubLoad(SuitouCol::Tani, 0, QString());
    ASSERT_NE(lists.FncFind("袋"), nullptr);
    EXPECT_EQ(lists.FncFind("袋")->Name, "袋");
    EXPECT_EQ(lists.FncFind("本"), nullptr);
    EXPECT_EQ(lists.FncFind(SuitouLists::kAdd), nullptr) << "the register entry is no entry";
    lists.SubLoad(SuitouCol::Himoku, 0, "しょくひ");
    ASSERT_NE(lists.FncHit("食費"), nullptr);
    EXPECT_EQ(lists.FncHit("食費")->HmkSeqCd, 1);
    // The whole name must match; a beginning is not enough here, unlike in SubLoad.
    EXPECT_EQ(lists.FncHit("食"), nullptr);
    lists.SubClear();
    EXPECT_TRUE(lists.Entries.empty());
    EXPECT_TRUE(lists.Hits.empty());
}

TEST_F(Lists, ARegisteredItemIsATopLevelItemListedLastAndFoundByItsReading)
{
    EXPECT_EQ(SuitouLists::FncItemAdd("  ", "", 1), SuitouLists::AddResult::Skipped);
    // Read before registering, since afterwards it would already count the new item.
    const int32_t lastPlace = basIOHimoku::FncMaxDispNo();
    // The reading goes in as katakana and is stored and searched as hiragana.
    ASSERT_EQ(SuitouLists::FncItemAdd("猫の餌", "ネコノエサ", 1), SuitouLists::AddResult::Added);
    const auto hits = basIOHimoku::FncHimokuSearch("ねこのえさ");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().HmkNm, "猫の餌");
    EXPECT_EQ(scalar(set(), "SELECT HmkYomi FROM 費目 WHERE HmkNm='猫の餌'").toString(),
              "ねこのえさ");
    EXPECT_EQ(scalar(set(), "SELECT DispNo FROM 費目 WHERE HmkNm='猫の餌'").toInt(), lastPlace + 1);
    EXPECT_EQ(scalar(set(), "SELECT HmkLevel FROM 費目 WHERE HmkNm='猫の餌'").toInt(), 0);
}

TEST_F(Lists, UnitsAndRemarksTakeTheNextCode)
{
    exec(set(), "DELETE FROM 単位");
    // With 6 as the one code in use the next is 7, which shows that the highest code counts and
    // not the number of rows.
    exec(set(), "INSERT INTO 単位 VALUES(6,'袋',1)");
    EXPECT_EQ(SuitouLists::FncUnitAdd(" "), SuitouLists::AddResult::Skipped);
    ASSERT_EQ(SuitouLists::FncUnitAdd("ダース"), SuitouLists::AddResult::Added);
    EXPECT_EQ(scalar(set(), "SELECT TaniCd FROM 単位 WHERE TaniNm='ダース'").toInt(), 7);
    exec(set(), "DELETE FROM 備考");
    // Returns the new code itself, starting at 1 in an empty table; a result below 1 means
    // failure.
    EXPECT_EQ(SuitouLists::FncBikouAdd("特売"), 1);
    EXPECT_EQ(SuitouLists::FncBikouAdd("ポイント"), 2);
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 備考").toInt(), 2);
}

TEST_F(Lists, RegistrationsFailWhenTheTablesCannotBeWritten)
{
    exec(set(), "DROP TABLE 単位");
    EXPECT_EQ(SuitouLists::FncUnitAdd("ダース"), SuitouLists::AddResult::Skipped);
    exec(set(), "DROP TABLE 備考");
    EXPECT_LT(SuitouLists::FncBikouAdd("特売"), 1);
    // The table exists again but has no column for the text, so the remark still cannot be stored.
    exec(set(), "CREATE TABLE 備考 (BikouCd SHORT)");
    EXPECT_LT(SuitouLists::FncBikouAdd("特売"), 1);
}

}  // namespace
}  // namespace homeledger
