/*
 * Checks reading cards by kind number and the hooks through which the common card code reaches the
 * organizer's data. Each test opens a kind, inserts a card from the record in seiri(), and reads
 * it back through CardAccess or the installed hooks. The record is shared state, so it is reset or
 * spoiled before a read to show that the values came from the database.
 */
#include <gtest/gtest.h>

#include "common/cards/CardsState.h"
#include "common/cards/basMDBOrbCom.h"
#include "organizer/data/CardAccess.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/testsupport/OrbDataFixture.h"

using namespace organizer;
using organizer::orbtest::OrbDataTest;

namespace {

class CardAccessTest : public OrbDataTest
{
};

TEST_F(CardAccessTest, ReadsACardByKindAndGivesItsFieldsByName)
{
    basMDBIoOrb::SubDBOpen(301);
    BookRecord& r = seiri().BookRec;
    r = {};
    r.RecSeqCd = 4;
    r.BookNm = "O'Neil";
    r.BuyYear = 2005;
    r.BuyMonth = 4;
    r.BuyDay = 12;
    r.Price = 1500;
    ASSERT_TRUE(basMDBBook::FncBookInsert());
    // Emptied so that the checks below cannot pass on values left from the insert.
    r = {};
    EXPECT_FALSE(CardAccess::FncReadCard(301, 5));
    ASSERT_TRUE(CardAccess::FncReadCard(301, 4));
    // The lower-case name finds BookNm, so field names match regardless of case.
    EXPECT_EQ(CardAccess::FncCardField(301, "booknm").toString(), "O'Neil");
    // The date comes back as one number: 2005 * 10000 + 4 * 100 + 12 = 20050412.
    EXPECT_EQ(CardAccess::FncCardField(301, "BuyDate").toInt(), 20050412);
    EXPECT_EQ(CardAccess::FncCardField(301, "Price").toInt(), 1500);
    EXPECT_FALSE(CardAccess::FncCardField(301, "NoSuch").isValid());
    EXPECT_FALSE(CardAccess::FncCardField(999, "BookNm").isValid());
    EXPECT_FALSE(CardAccess::FncReadCard(302, 4));  // not open
}

TEST_F(CardAccessTest, GolfCardComesWithItsLinesAndMissingLinesStayEmpty)
{
    basMDBIoOrb::SubDBOpen(401);
    seiri().GolfRec = {};
    seiri().GolfRec.RecSeqCd = 3;
    ASSERT_TRUE(basMDBGolf::FncGolfInsert());
    auto& rows = seiri().GolfScoreRow;
    rows[2] = {};
    rows[2].RecSeqCd = 3;
    rows[2].RecSeqCdSub = 2;
    rows[2].PlayerNm = "次郎";
    ASSERT_TRUE(basMDBGolf::FncGolfScoreInsert(2));
    rows[1].PlayerNm = "stale";
    ASSERT_TRUE(CardAccess::FncReadCard(401, 3));
    EXPECT_EQ(rows[1].PlayerNm, "");
    EXPECT_EQ(rows[2].PlayerNm, "次郎");
}

TEST_F(CardAccessTest, InstalledHooksReachTheDataLayer)
{
    CardAccess::SubInstallCardData();
    auto& data = common::cards::cards().Data;
    basMDBIoOrb::SubDBOpen(406);
    EXPECT_EQ(data.Connection(406), basMDBIoOrb::FncGetDBIO(406));
    seiri().FreeRec = {};
    seiri().FreeRec.RecSeqCd = 1;
    seiri().FreeRec.FreeMemo = "本文";
    ASSERT_TRUE(basMDBFree::FncFreeInsert());
    ASSERT_TRUE(common::cards::basMDBOrbCom::FncMemoPhotoSave(*basMDBIoOrb::FncGetDBIO(406), 1,
                                                              "使わない", "/p.jpg"));
    ASSERT_TRUE(data.ReadCard(406, 1));
    EXPECT_EQ(data.Field(406, "FreeMemo").toString(), "本文");
    // Preset to a non-empty text, so the empty result below proves that the hook wrote to it.
    QString memo = "x", photo;
    data.ReadMemoPhoto(406, 1, memo, photo);
    EXPECT_EQ(memo, "");  // the free card keeps its text in the card
    EXPECT_EQ(photo, "/p.jpg");
    data.CloseDb(406);
    // Closing through the hook must close the organizer's own connection, the one compared above.
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(406), nullptr);
}

}  // namespace
