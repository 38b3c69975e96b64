/*
 * Checks the column layout of the ledger grids, and with it the main window's column lists, a
 * folder list and the sorts. A layout starts from built-in column definitions, which
 * SubReadColumnOrder overlays with the order and item entries of an ini file. The result lands in
 * shared state and is read back through FncColumnDef.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/text/basApi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basCommon.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

class NarabTest : public ::testing::Test
{
protected:
    // A folder of its own keeps one test's stored layout from reaching the next. The definitions
    // are set up after the reset, before any test reads an order.
    void SetUp() override
    {
        resetKakei();
        kakei().SuitouIniPath = platform::testing::makeTempFolder("narab") + "suitou.ini";
        basNarab::SubInitColumnDefs();
    }
    void put(const QString& section, const QString& key, const QString& value)
    {
        common::basApi::SubWriteIni(section, key, value, kakei().SuitouIniPath);
    }
};

TEST_F(NarabTest, NewLedgerShowsEveryColumnOfTheDefaultOrder)
{
    basNarab::SubReadColumnOrder(1);
    const KoumokuType* month = basNarab::FncColumnDef(1, "月");
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->Width, 9);
    EXPECT_EQ(month->GridCol, 1);
    EXPECT_EQ(basNarab::FncColumnDef(1, "備考")->Width, 8);
    EXPECT_EQ(basNarab::FncColumnDef(2, "備考")->Width, 8);
    EXPECT_EQ(basNarab::FncColumnDef(1, "備考")->GridCol, 8);
    EXPECT_EQ(kakei().ShownColWidths.size(), 12u);
    EXPECT_EQ(kakei().ShownColWidths[2], 9 * 90);
}

struct ItemCase
{
    const char* text;
    const char* title;
    int width;
    int shown;
};
class ParseItemTest : public ::testing::TestWithParam<ItemCase>
{
};

TEST_P(ParseItemTest, ReadsTitleWidthAndFlag)
{
    const ItemCase& c = GetParam();
    QString item = QString::fromUtf8(c.text);
    QString title;
    int16_t width = 0, shown = 0;
    basNarab::SubParseColumnItem(item, title, width, shown);
    EXPECT_EQ(title, QString::fromUtf8(c.title));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(shown, c.shown);
}

// An item reads "title,width:shown", with blanks trimmed. A missing or zero width becomes 9, and a
// missing or unreadable flag becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Items, ParseItemTest,
    ::testing::Values(ItemCase{"備考,8:1", "備考", 8, 1}, ItemCase{" 備考,:1 ", "備考", 9, 1},
                      ItemCase{"費目,0:1", "費目", 9, 1}, ItemCase{"費目,12:0", "費目", 12, 0},
                      ItemCase{"単位", "単位", 9, 0}, ItemCase{"単位,3:x", "単位", 3, 0}));

TEST_F(NarabTest, StoredLayoutMovesHidesAndWidens)
{
    // The order entry for place 3 names item 8, and item 8 holds the title, so 備考 moves to grid
    // column 3 and 費目 to 8. A width of 1 is raised to 2, and a flag of 0 hides a column by setting
    // its width to 0, whatever width was stored.
    put("出納帳", "順番3", "8");
    put("出納帳", "項目8", "備考,1:1");
    put("出納帳", "順番8", "3");
    put("出納帳", "項目3", "費目,12:0");
    put("出納帳", "順番4", "4");
    put("出納帳", "項目4", "知らない列,5:1");
    basNarab::SubReadColumnOrder(1);
    EXPECT_EQ(basNarab::FncColumnDef(1, "備考")->GridCol, 3);
    EXPECT_EQ(basNarab::FncColumnDef(1, "備考")->Width, 2);
    EXPECT_EQ(basNarab::FncColumnDef(1, "費目")->GridCol, 8);
    EXPECT_EQ(basNarab::FncColumnDef(1, "費目")->Width, 0);
    // The unknown title leaves 収入 where its definition was.
    EXPECT_EQ(basNarab::FncColumnDef(1, "収入")->GridCol, 4);
}

TEST_F(NarabTest, ColumnListsOfTheMainWindow)
{
    basNarab::SubReadColumnOrder(1);
    basNarab::SubReadColumnOrder(2);
    EXPECT_TRUE(frmMain::SubMakeKoumokuList(1).startsWith("2,0,3,1,4,1,5,1,7,1,"));
    // split keeps empty parts, so a trailing comma would count here.
    EXPECT_EQ(frmMain::SubMakeKoumokuList(2).split(',').size(), 22);
}

TEST_F(NarabTest, FeliCaOrderOfThePassbook)
{
    kakei().FelicaFlg = 1;
    QStringList titles;
    std::vector<int16_t> widths;
    int16_t count = 0;
    basNarab::SubDefaultColumns(2, titles, widths, count);
    EXPECT_EQ(count, 13);
    EXPECT_EQ(titles[3], QStringLiteral("口座"));
    // count still holds 13 from the call before, so this shows that kind 3 sets it to 0.
    basNarab::SubDefaultColumns(3, titles, widths, count);
    EXPECT_EQ(count, 0);
    kakei().FelicaFlg = 0;
}

TEST(DirList, ListsPlainFoldersOnly)
{
    const QString root = platform::testing::makeTempFolder("dirlist");
    QStringList names;
    EXPECT_EQ(basNarab::FncDirList(root, 16, names), 0);
    QDir().mkpath(root + "kakeibo1");
    QDir().mkpath(root + ".hidden");
    QFile f(root + "file.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(basNarab::FncDirList(root, 16, names), 1);
    EXPECT_EQ(names, QStringList{"kakeibo1"});
}

TEST(QuickSort, SortsByKeyAndLeavesShortRangesAlone)
{
    std::vector<basCommon::LongSortRec> recs{{5, 0}, {3, 1}, {9, 2}, {1, 3}, {3, 4}, {7, 5}};
    // Both bounds are inclusive. The two records with key 3 may end in either order, as only the
    // keys are compared.
    basCommon::SubQSortRec(recs, 0, 5);
    for (size_t i = 1; i < recs.size(); ++i) EXPECT_LE(recs[i - 1].Key, recs[i].Key);
    std::vector<basCommon::LongSortRec> one{{4, 0}, {2, 1}};
    // A range whose left bound is past the right is left as it is: 4 stays before 2.
    basCommon::SubQSortRec(one, 1, 0);
    EXPECT_EQ(one[0].Key, 4);
    std::vector<basCommon::IntSortRec> ints{{3, "c", 0}, {1, "a", 1}, {2, "b", 2}};
    basCommon::SubQSortInt(ints, 0, 2);
    EXPECT_EQ(ints[0].Text, "a");
    EXPECT_EQ(ints[2].Text, "c");
}

}  // namespace
}  // namespace homeledger
