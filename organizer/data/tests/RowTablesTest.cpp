/*
 * Exercises the tables that keep several numbered rows for one code: golf score rows, grade rows
 * and the detail rows of subject patterns. Each test opens a database by its kind number, fills
 * the shared seiri() state, and lets the table functions write from it. To read back, it opens a
 * recordset, passes the handle to the module's read function and closes the handle itself. Because
 * writing and reading use the same state, the target record is blanked in between, so the checked
 * values can only come from the database.
 */
#include <gtest/gtest.h>

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/testsupport/OrbDataFixture.h"

using namespace organizer;
using organizer::orbtest::OrbDataTest;

namespace {

class RowTables : public OrbDataTest
{
};

TEST_F(RowTables, GolfSheetIsReplacedAsAWhole)
{
    basMDBIoOrb::SubDBOpen(401);
    auto& rows5 = seiri().GolfScoreRow;
    for (int card : {1, 2}) {
        for (int i = 1; i <= 5; ++i) {
            // Both cards reuse slots 1 to 5, so each slot is blanked before it is filled.
            rows5[size_t(i)] = {};
            rows5[size_t(i)].RecSeqCd = card;
            rows5[size_t(i)].RecSeqCdSub = int16_t(i);
            // Row 1 tests an empty name, the others an apostrophe inside the SQL text.
            rows5[size_t(i)].PlayerNm = i == 1 ? "" : QString("O'Neil%1").arg(i);
            // The score differs by row: row 3 gets 4 + 3 = 7, the value expected after the read.
            rows5[size_t(i)].Score[1] = int16_t(4 + i);
            rows5[size_t(i)].ScorePutt[18] = 2;
            ASSERT_TRUE(basMDBGolf::FncGolfScoreInsert(i));
        }
    }
    // Only card 1 goes; the five rows of card 2 must survive.
    ASSERT_TRUE(basMDBGolf::FncGolfScoreDelete("RecSeqCd=1"));
    EXPECT_EQ(scalar("Golf.mdb", "SELECT COUNT(*) FROM ゴルフスコア WHERE RecSeqCd=2").toInt(), 5);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(401);
    const int16_t h =
        db->RcOpen("SELECT *", "FROM ゴルフスコア", "WHERE RecSeqCd = 2 AND RecSeqCdSub = 3");
    ASSERT_GT(h, 0);
    rows5[3] = {};
    basMDBGolf::SubGolfScoreRead(*db, h, 3);
    db->RcClose(h);
    EXPECT_EQ(rows5[3].PlayerNm, "O'Neil3");
    EXPECT_EQ(rows5[3].Score[1], 7);
    EXPECT_EQ(rows5[3].ScorePutt[18], 2);
    EXPECT_EQ(rows5[3].RecSeqCdSub, 3);
}

TEST_F(RowTables, GradeRowsKeepSinglesAndUpdateInPlace)
{
    basMDBIoOrb::SubDBOpen(404);
    auto& hyo = seiri().SeisekiHyoRow;
    for (int i = 1; i <= 23; ++i) {
        hyo[size_t(i)] = {};
        hyo[size_t(i)].RecSeqCd = 9;
        hyo[size_t(i)].RecSeqCdSub = i;
        ASSERT_TRUE(basMDBSeiseki::FncSeisekiHyoInsert(i));
    }
    hyo[5].SubjectNm = "数学";
    // Both fractions are exact in binary, so they can be compared as text below.
    hyo[5].AverageScore = 61.25f;
    hyo[5].ClassCurve = 52.5f;
    hyo[5].Score = 80;
    // The condition selects the stored row, while the second argument selects the slot the values
    // come from.
    ASSERT_TRUE(basMDBSeiseki::FncSeisekiHyoUpdate("RecSeqCd=9 AND RecSeqCdSub = 5", 5));
    EXPECT_EQ(rows("Seiseki.mdb",
                   "SELECT RecSeqCdSub, SubjectNm, Score, AverageScore, ClassCurve FROM 成績表 "
                   "WHERE SubjectNm<>''"),
              QStringList({"5|数学|80|61.25|52.5"}));
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    const int16_t h =
        db->RcOpen("SELECT *", "FROM 成績表", "WHERE RecSeqCd = 9 AND RecSeqCdSub = 5");
    ASSERT_GT(h, 0);
    // Row 5 is read into slot 1, which shows that the argument decides the slot, not the stored
    // row number.
    hyo[1] = {};
    basMDBSeiseki::SubSeisekiHyoRead(*db, h, 1);
    db->RcClose(h);
    EXPECT_FLOAT_EQ(hyo[1].AverageScore, 61.25f);
    ASSERT_TRUE(basMDBSeiseki::FncSeisekiHyoDelete("RecSeqCd=9"));
    EXPECT_EQ(db->GetRcCount("成績表", ""), 0);
}

TEST_F(RowTables, SubjectPatternsAreReplacedKeepingTheirCode)
{
    basMDBIoOrb::SubDBOpen(404);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    auto& p = seiri().KamokuPattern;
    p = {};
    // The table is still empty, so the next code is 1.
    p.KmkPtnCd = basMDBIoOrb::FncNextCode(*db, "科目パターン", "", "KmkPtnCd");
    EXPECT_EQ(p.KmkPtnCd, 1);
    p.KmkPtnNm = "中学'1年";
    p.SubjectNm[1] = "国語";
    ASSERT_TRUE(basMDBSeiseki::FncKamokuInsert());
    for (int i = 1; i <= 23; ++i) ASSERT_TRUE(basMDBSeiseki::FncKamokuMeisaiInsert(i));
    // Replacing a pattern updates its header in place, but deletes and reinserts the 23 detail
    // rows, so the old subject must not remain.
    p.SubjectNm[1] = "";
    ASSERT_TRUE(basMDBSeiseki::FncKamokuUpdate("KmkPtnCd=1"));
    ASSERT_TRUE(basMDBSeiseki::FncKamokuMeisaiDelete("KmkPtnCd=1"));
    for (int i = 1; i <= 23; ++i) ASSERT_TRUE(basMDBSeiseki::FncKamokuMeisaiInsert(i));
    EXPECT_EQ(db->GetRcCount("科目パターン明細", "KmkPtnCd=1"), 23);
    EXPECT_EQ(db->GetRcCount("科目パターン明細", "SubjectNm='国語'"), 0);
    const int16_t h = db->RcOpen("SELECT *", "FROM 科目パターン", "ORDER BY KmkPtnCd");
    ASSERT_GT(h, 0);
    p = {};
    basMDBSeiseki::SubKamokuRead(*db, h);
    db->RcClose(h);
    EXPECT_EQ(p.KmkPtnNm, "中学'1年");
}

}  // namespace
