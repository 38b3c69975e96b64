/*
 * Checks the yearly totals and their CSV form. Tests set the start day, factors and rows in the
 * fixture's databases first, then build a KankyoTotals, run a compute call and read cells as text.
 * In table(view, part), part 0 is the month grid with captions in column 0 and months from column
 * 1, and part 1 holds the year totals; view 4 adds grand totals in parts 2 and 3. The last tests
 * pass the tables to KankyoCsv and check the lines and the bytes written.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "homeledger/ecobook/KankyoCsv.h"
#include "homeledger/ecobook/KankyoDay.h"
#include "homeledger/ecobook/KankyoTotals.h"
#include "homeledger/ecobook/tests/EcoFixture.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace homeledger {
namespace {

using eco::KankyoTotals;

class KankyoTotalsTest : public ecotest::EcoTest
{
protected:
    // The parameters run from big to small but the SQL columns from small to big, so the arg calls
    // reverse the order.
    static void dust(int32_t date, int big, int mdl = 0, int sml = 0)
    {
        exec(data(), QString("INSERT INTO 生粗大ごみ (DustDate,SmlDustNum,MdlDustNum,BigDustNum,"
                             "SonotaDustNum) VALUES(%1,%2,%3,%4,0)")
                         .arg(date)
                         .arg(sml)
                         .arg(mdl)
                         .arg(big));
    }
    // hmk ties the item to purchases booked under the same code. A factor of 0 counts as not
    // registered.
    static void item(int code, const QString& name, const QString& unit, int32_t hmk, float co2,
                     float n2 = 0)
    {
        exec(set(), QString("INSERT INTO 環境費目 VALUES(2,%1,'%2','%3',%4,%5,1,%6,0)")
                        .arg(code)
                        .arg(name, unit)
                        .arg(co2)
                        .arg(n2)
                        .arg(hmk));
    }
};

struct StartCase
{
    const char* name;
    int day;
    int columns;
    QStringList firstAndLast;
};

// A year starting on the 15th ends on the 14th of the next April, so April heads both the first
// and the thirteenth column. The grid has one more column than there are months, for the captions.
class MonthColumns : public KankyoTotalsTest, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(MonthColumns, FollowTheStartDay)
{
    startOn(4, GetParam().day);
    KankyoTotals t;
    EXPECT_EQ(t.MonthCnt(), GetParam().columns);
    const QStringList heads = t.monthHeadings();
    EXPECT_EQ(QStringList({heads.first(), heads.last()}), GetParam().firstAndLast);
    EXPECT_EQ(t.table(2, 0).cols(), GetParam().columns + 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, MonthColumns,
                         ::testing::Values(StartCase{"FirstOfApril", 1, 12, {"4月", "3月"}},
                                           StartCase{"FifteenthOfApril", 15, 13, {"4月", "4月"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KankyoTotalsTest, TheNextYearsFirstFortnightLandsInColumnThirteen)
{
    startOn(4, 15);
    bags(1000, 0, 0);
    dust(20050415, 1);
    // 10 April 2006 still belongs to the year begun on 15 April 2005, and must not be added to
    // that first April column.
    dust(20060410, 3);
    KankyoTotals t;
    t.computeDust();
    EXPECT_EQ(t.table(2, 0).at(1, 1), "1");
    EXPECT_EQ(t.table(2, 0).at(1, 13), "3");
    EXPECT_EQ(t.table(2, 1).at(1, 0), "4");
}

TEST_F(KankyoTotalsTest, BagWeightsRoundHalfToEvenAndLoadsShowThreeDecimals)
{
    bags(500, 0, 0, 0.34f);
    dust(20050410, 5);
    dust(20050510, 7);
    KankyoTotals t;
    t.computeCo2(true, true, true, 0);
    const auto& m = t.table(2, 0);
    // Five bags of 500 g weigh 2.5 kg and round down to 2, while seven weigh 3.5 kg and round up
    // to 4, the even neighbour each time.
    EXPECT_EQ(m.at(5, 1), "2");
    EXPECT_EQ(m.at(5, 2), "4");
    // The load is taken from the rounded weight: 4 x 0.34 = 1.360, where 3.5 kg would give 1.190.
    EXPECT_EQ(m.at(8, 2), "1.360");
    EXPECT_EQ(m.at(8, 3), "0");
    EXPECT_EQ(m.at(11, 2), "");  // no nitrogen factor
    EXPECT_EQ(t.table(2, 1).at(11, 0), "係数未定義");
    EXPECT_EQ(t.table(4, 0).at(1, 2), "1.360");
    EXPECT_EQ(t.table(4, 0).at(1, 0), "生ごみ" + QString(15, ' ') + "ＣＯ2");
    EXPECT_EQ(t.table(4, 2).at(1, 2), "1.360");
}

TEST_F(KankyoTotalsTest, AYearWithoutGarbageTotalsZero)
{
    bags(500, 0, 0, 0.34f);
    KankyoTotals t;
    t.computeDust();
    // The year's load keeps its three decimals at zero, whereas an empty month shows a bare 0.
    EXPECT_EQ(t.table(2, 1).at(8, 0), "0.000");
    EXPECT_EQ(t.table(2, 0).at(8, 1), "0");
}

TEST_F(KankyoTotalsTest, ItemLoadsAndTheMissingFactorMarker)
{
    item(1, "電気", "kWh", 22, 0.123456f);
    item(2, "水道", "", 24, 0);
    purchase(20050420, 22, 100, 3000);
    purchase(20050421, 24, 7, 900, 0, 0, 2);
    KankyoTotals t;
    t.computeItem(0);
    EXPECT_EQ(t.table(1, 0).at(1, 0), " 購入量(kWh)");
    EXPECT_EQ(t.table(1, 0).at(4, 1), "3,000");
    // 100 units x 0.123456 = 12.3456, shown to three decimals.
    EXPECT_EQ(t.table(1, 0).at(7, 1), "12.346");
    EXPECT_EQ(t.table(1, 1).at(10, 0), "係数未登録");
    t.computeItem(1);
    // An item with an empty unit gets no brackets after its caption.
    EXPECT_EQ(t.table(1, 0).at(1, 0), " 購入量");
    EXPECT_EQ(t.table(1, 0).at(7, 1), "");
    EXPECT_EQ(t.table(1, 1).at(7, 0), "係数未登録");
    t.computeCo2(false, true, false, 0);
    EXPECT_EQ(t.table(4, 0).at(1, 1), "12.346");
    // The second item has no factor and adds nothing, so the grand total equals the first item's
    // load.
    EXPECT_EQ(t.table(4, 2).at(1, 1), "12.346");
    EXPECT_EQ(t.table(4, 0).rows(), 20);
}

// The CO2 view's rows by the components chosen: nothing chosen leaves the heading and 19 empty
// rows with every grand total "0"; the purchases chosen without any item add one plain row, so
// the packaging rows begin on it; item captions are cut or padded to 20 bytes before " ＣＯ2".
TEST_F(KankyoTotalsTest, TheCo2RowsFollowTheChosenComponents)
{
    pack(1, "ペットボトル", "本", 0.5f);
    {
        KankyoTotals t;
        t.computeCo2(false, false, false, 0);
        EXPECT_EQ(t.table(4, 0).rows(), 20);
        EXPECT_EQ(t.table(4, 1).rows(), 20);
        for (int r = 1; r < 20; ++r) EXPECT_EQ(t.table(4, 0).at(r, 0), "") << r;
        for (int j = 1; j <= t.MonthCnt(); ++j)
            for (int r : {1, 2}) EXPECT_EQ(t.table(4, 2).at(r, j), "0") << r << "," << j;
        EXPECT_EQ(t.table(4, 3).at(1, 0), "0");
        EXPECT_EQ(t.table(4, 3).at(2, 0), "0");
        // Redraws the same object with other components chosen, without computing again.
        t.drawCo2(false, true, true, 0);
        EXPECT_EQ(t.table(4, 0).at(1, 0), "ペットボトル" + QString(8, ' ') + " ＣＯ2");
        for (int r = 1; r < 20; ++r) EXPECT_FALSE(t.table(4, 0).looks[size_t(r)] & eco::kSpacer);
    }
    item(1, "あいうえおかきくけこさ", "", 22, 0);
    item(2, "電気", "kWh", 23, 0);
    // Built anew now that the two items are registered.
    KankyoTotals t;
    t.computeCo2(false, true, false, 0);
    // Eleven wide characters take 22 bytes in CP932, so the last one is cut; 電気 takes 4 and gets
    // 16 blanks.
    EXPECT_EQ(t.table(4, 0).at(1, 0), "あいうえおかきくけこ ＣＯ2");
    EXPECT_EQ(t.table(4, 0).at(2, 0), QString(16, ' ') + "窒素酸化物");
    EXPECT_EQ(t.table(4, 0).at(3, 0), "電気" + QString(16, ' ') + " ＣＯ2");
    // Two items fill rows 1 to 4, a CO2 and a nitrogen row apiece, and the spacer follows them.
    EXPECT_TRUE(t.table(4, 0).looks[5] & eco::kSpacer);
    EXPECT_EQ(t.table(4, 0).at(1, 1), "0");
}

TEST_F(KankyoTotalsTest, RecycledUnitsCarryTheirLoadInViewThreeOnly)
{
    pack(1, "ペットボトル", "本", 0.5f);
    exec(data(), "INSERT INTO 家庭ごみ VALUES(20050501,1,3,0)");
    KankyoTotals t;
    t.computePack(0);
    EXPECT_EQ(t.table(3, 0).at(6, 2), "3");
    // Three units at 0.5 each give 1.500 in May, the second column; the same units add 0 to view 4
    // below.
    EXPECT_EQ(t.table(3, 0).at(8, 2), "1.500");
    t.computeCo2(false, false, true, 0);
    EXPECT_EQ(t.table(4, 0).at(1, 2), "0");
}

TEST_F(KankyoTotalsTest, ThePreviousYearIsReadBesideTheOpenYear)
{
    bags(1000, 0, 0, 1);
    dust(20050410, 2);
    // ASSERT_TRUE returns only from this lambda on failure, so the rest of the test would still
    // run.
    previousYear([](common::clsDBIO& db) {
        ASSERT_TRUE(
            db.DbExecute("INSERT INTO 生粗大ごみ (DustDate,SmlDustNum,MdlDustNum,"
                         "BigDustNum,SonotaDustNum) VALUES(20040601,0,0,5,0)"));
    });
    // Kept to verify that reading the previous year leaves the open year and its connection as
    // they were.
    common::clsDBIO* open = data();
    KankyoTotals t;
    t.computeDust();
    EXPECT_EQ(t.table(2, 0).at(5, 1), "2");
    // The previous year's figures sit in the row below the open year's, with June 2004 in the
    // third column.
    EXPECT_EQ(t.table(2, 0).at(6, 3), "5");
    EXPECT_EQ(t.table(2, 0).at(9, 3), "5.000");
    EXPECT_EQ(kakei().CurDataYear, 2005);
    EXPECT_EQ(data(), open);
}

TEST_F(KankyoTotalsTest, PurchasesCloseUpThePickedRows)
{
    purchase(20050420, 7, 3, 300);
    purchase(20060320, 7, 2, 300, 0, 0, 2);
    KankyoTotals t;
    // Picks with code 0 drop out and the others move up without gaps. The same code may be picked
    // twice and then fills two rows.
    const auto kept = t.computePurchases({{"", 0}, {"米(kg)", 7}, {"無し", 0}, {"米(kg)", 7}});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(t.purchaseCount(), 2);
    EXPECT_EQ(t.table(0, 0).at(2, 0), "米(kg)");
    EXPECT_EQ(t.table(0, 0).at(2, 12), "2");
    EXPECT_EQ(t.table(0, 1).at(1, 0), "5");
    EXPECT_EQ(t.purchaseTable()[1][13], 5);
}

TEST_F(KankyoTotalsTest, CsvLinesHaveAFieldPerMonthAndTheYear)
{
    for (int day : {1, 15}) {
        startOn(4, day);
        bags(1000, 0, 0);
        KankyoTotals t;
        t.computeDust();
        const auto lines = eco::KankyoCsv::lines(t, 2, QString(), 0);
        ASSERT_GE(lines.size(), 2u);
        // A caption, 12 or 13 months and the year total make 14 or 15 fields.
        EXPECT_EQ(lines[1].size(), day == 1 ? 14 : 15);
        EXPECT_EQ(lines[1].last(), "年合計");
        // Empties the item table so that the second pass can set its bags afresh.
        exec(set(), "DELETE FROM 環境費目");
    }
    // The loop left the start day at 15; the title checked below needs a year from 1 April to 31
    // March.
    startOn(4, 1);
    KankyoTotals t;
    t.computeCo2(false, false, false, 0);
    const auto lines = eco::KankyoCsv::lines(t, 4, QString(), 0);
    EXPECT_EQ(lines[0],
              (QStringList{"ＣＯ2･窒素酸化物排出量の集計(2005年4月1日から2006年3月31日まで)",
                           "【 ＣＯ２排出量 】"}));
    // The heading row of the month grid, then the grand totals from their first row on.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2][0], "");
    EXPECT_EQ(lines[3][1], "0");
}

TEST_F(KankyoTotalsTest, TheCsvReplacesALinkAtItsNameAndLeavesWhatItPointedAtAlone)
{
    const QString path =
        platform::testing::makeTempFolder(QStringLiteral("kcsv")) + QStringLiteral("k.csv");
    // Puts a link at the target name before writing. The write must leave a plain file there and
    // the linked file unchanged.
    const QString outside = platform::testing::plantLinkElsewhere(path);
    ASSERT_FALSE(outside.isEmpty());
    ASSERT_TRUE(eco::KankyoCsv::write(path, {{QStringLiteral("年"), QStringLiteral("1")}}));
    EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
    ASSERT_TRUE(platform::testing::isPlainFile(path));
    QFile f(path);
    // Opened without text mode, so the CRLF line end is compared byte for byte along with the
    // CP932 text.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), platform::text::toCp932(QStringLiteral("\"年\",\"1\"")) + "\r\n");
}

}  // namespace
}  // namespace homeledger
