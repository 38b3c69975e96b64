/*
 * Exercises how one day's garbage figures are saved, read back, counted and printed. Each test
 * starts from the fixture's database with two packaging items registered, saves a DayValues under
 * a yyyymmdd integer date, then checks it through load, undisposed or printDays, or by querying
 * the tables directly. The direct queries show what a loaded day would hide, such as stale columns
 * or rows left behind.
 */
#include <gtest/gtest.h>

#include "homeledger/ecobook/KankyoDay.h"
#include "homeledger/ecobook/tests/EcoFixture.h"

namespace homeledger {
namespace {

using eco::DayValues;
using eco::KankyoDay;

class KankyoDayTest : public ecotest::EcoTest
{
protected:
    void SetUp() override
    {
        EcoTest::SetUp();
        pack(1, "レジ袋", "枚", 0);
        pack(2, "ペットボトル", "本", 0);
    }
    // The order matters to undisposed, whose result lists one number per code in this order.
    const std::vector<int16_t> codes{1, 2};
};

// Slots 1, 2 and 4 are filled with gaps. Slot 2 has a remark but no name, so it is dropped, and 電池
// moves up from slot 4 to slot 1. Surrounding blanks are trimmed.
TEST_F(KankyoDayTest, OtherGarbageRowsCloseUpAndComeBackInOrder)
{
    DayValues v;
    v.big = 2;
    v.others[1] = {"  粗大ごみ ", " 椅子 "};
    v.others[2] = {"", "備考だけ"};
    v.others[4] = {"電池", ""};
    v.packs[2] = {3, 0};
    ASSERT_TRUE(KankyoDay::save(20050410, v, codes));
    const DayValues back = KankyoDay::load(20050410, codes);
    EXPECT_EQ(back.big, 2);
    EXPECT_EQ(back.others[0].name, "粗大ごみ");
    EXPECT_EQ(back.others[0].remark, "椅子");
    EXPECT_EQ(back.others[1].name, "電池");
    EXPECT_TRUE(back.others[2].name.isEmpty());
    EXPECT_EQ(back.packs.at(2), std::make_pair(3, 0));
    // Code 1 was given no figures, so it comes back with no entry, not as a pair of zeros.
    EXPECT_EQ(back.packs.count(1), 0u);
}

TEST_F(KankyoDayTest, AnAllZeroDayLeavesNoRows)
{
    DayValues v;
    v.sml = 1;
    v.packs[1] = {0, 4};
    ASSERT_TRUE(KankyoDay::save(20050410, v, codes));
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 生粗大ごみ").toInt(), 1);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 家庭ごみ").toInt(), 1);
    // Saving an empty day over a filled one has to delete the row in both tables.
    ASSERT_TRUE(KankyoDay::save(20050410, DayValues{}, codes));
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 生粗大ごみ").toInt(), 0);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 家庭ごみ").toInt(), 0);
}

TEST_F(KankyoDayTest, UpdatingToFewerEntriesKeepsTheHigherSlots)
{
    DayValues v;
    v.others[0] = {"a", ""};
    v.others[1] = {"b", ""};
    v.others[2] = {"c", ""};
    ASSERT_TRUE(KankyoDay::save(20050410, v, codes));
    v.others[1] = v.others[2] = {};
    ASSERT_TRUE(KankyoDay::save(20050410, v, codes));
    EXPECT_EQ(scalar(data(), "SELECT SonotaDustNum FROM 生粗大ごみ").toInt(), 1);
    // The third name stays in its column after the count falls to 1, yet load still returns an
    // empty second entry.
    EXPECT_EQ(scalar(data(), "SELECT SonotaDustNm3 FROM 生粗大ごみ").toString(), "c");
    EXPECT_TRUE(KankyoDay::load(20050410, codes).others[1].name.isEmpty());
}

TEST_F(KankyoDayTest, AFailedSaveWritesNothing)
{
    // Without this table the packaging figures cannot be stored, so the save must also leave no
    // trace of big in the other table.
    exec(data(), "DROP TABLE 家庭ごみ");
    DayValues v;
    v.big = 1;
    v.packs[1] = {1, 0};
    EXPECT_FALSE(KankyoDay::save(20050410, v, codes));
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 生粗大ごみ").toInt(), 0);
}

TEST_F(KankyoDayTest, UndisposedUnitsCountUpToTheDayBefore)
{
    purchase(20050401, 5, 1, 100, 1, 5, 1);
    purchase(20050405, 5, 1, 100, 2, 2, 2);
    purchase(20050410, 5, 1, 100, 1, 9, 3);  // the shown day: not yet counted
    DayValues v;
    v.packs[1] = {1, 1};
    v.packs[2] = {4, 1};
    ASSERT_TRUE(KankyoDay::save(20050406, v, codes));
    EXPECT_EQ(KankyoDay::undisposed(20050401, codes), (std::vector<int64_t>{0, 0}));
    // Code 1 has 5 bought less 1 + 1 disposed of, giving 3; code 2 has 2 less 4 + 1, giving -3, so
    // the result may go negative.
    EXPECT_EQ(KankyoDay::undisposed(20050410, codes), (std::vector<int64_t>{3, -3}));
}

TEST_F(KankyoDayTest, DatesRollOverAsADateSerialDoes)
{
    EXPECT_EQ(KankyoDay::formDate(2005, 4, 31), 20050501);
    // February 2024 has 29 days, so day 31 runs two days over, to 2 March.
    EXPECT_EQ(KankyoDay::formDate(2024, 2, 31), 20240302);
    EXPECT_EQ(KankyoDay::formDate(2005, 13, 1), 20060101);
}

TEST_F(KankyoDayTest, PrintedDaysCarryWeightsAndLines)
{
    bags(1000, 500, 250);
    DayValues v;
    v.big = 1;
    v.sml = 2;
    v.others[0] = {"粗大ごみ", "椅子"};
    ASSERT_TRUE(KankyoDay::save(20050403, v, codes));
    DayValues w;
    w.packs[1] = {2, 0};
    ASSERT_TRUE(KankyoDay::save(20050407, w, codes));
    // Code 9 has no registered item, so its printed line shows asterisks for the name.
    exec(data(), "INSERT INTO 家庭ごみ VALUES(20050407,9,1,1)");
    const auto days = KankyoDay::printDays(20050401, 20050430);
    ASSERT_EQ(days.size(), 2u);
    // One big bag of 1000 and two small ones of 250 make 1500 g, printed as 1.50 kg; the unused
    // middle size prints blank.
    EXPECT_EQ(days[0].weight, "1.50");
    EXPECT_EQ(days[0].mdl, "");
    EXPECT_EQ(days[0].others.size(), 1u);
    ASSERT_EQ(days[1].lines.size(), 2u);
    EXPECT_EQ(days[1].lines[0].name, "レジ袋(枚)");
    EXPECT_EQ(days[1].lines[1].name, "**********");
}

}  // namespace
}  // namespace homeledger
