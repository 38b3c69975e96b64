/*
 * Tests how changes in the family registry reach the linked persons of the plans. Each test fills
 * a fresh database with persons and stickers, calls the sync with members made by hand, and reads
 * single columns back as text. The registry files and the planner's own connection are not
 * involved.
 */
#include <gtest/gtest.h>

#include "common/cards/CardsData.h"
#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/basLife.h"
#include "platform/testing/TestSupport.h"

using namespace lifeplanner;
using common::cards::KazokuMember;

namespace {

class SyncFamilyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString root = platform::testing::makeTempFolder(QStringLiteral("lifesync"));
        folder = root + QStringLiteral("life/");
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, folder));
        ASSERT_TRUE(db.DbOpenWt(folder, QStringLiteral("Life.mdb")));
        // Plan 1: main person (not linked) and member 7 of the registry; plan 2: member 7 as
        // its main person; member 8 linked in plan 1 and unchanged.
        for (const char* row : {"1, 1, '父', 1, 19700101, '本人', 2000, 0, 0",
                                "1, 2, '花子', 1, 20100505, '子', 0, 1, 7",
                                "2, 1, '花子', 1, 20100505, '本人', 2030, 1, 7",
                                "1, 3, '母', 2, 19720202, '妻', 0, 1, 8"})
            ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
        // The second value is the person, the fourth the age and the seventh the sticker. Person 2
        // has the education stickers 13 and 15 and the ordinary sticker 6; person 1 also has a 13.
        for (const char* row : {"1, 2, 1, 4, 1, 2, 13, 50, 50", "1, 2, 1, 7, 1, 2, 15, 100, 100",
                                "1, 2, 1, 8, 1, 2, 6, 30, 30", "1, 1, 1, 40, 1, 2, 13, 50, 50"})
            ASSERT_TRUE(db.DbInsert(QStringLiteral("L_ライフプラン"), QString::fromUtf8(row)));
    }
    QString value(const char* column, const char* table, const char* where)
    {
        const int16_t h = db.RcOpen(QStringLiteral("SELECT ") + QString::fromUtf8(column),
                                    QStringLiteral(" FROM ") + QString::fromUtf8(table),
                                    QStringLiteral(" WHERE ") + QString::fromUtf8(where));
        // A missing row gives a text that no test expects, so it cannot pass for an empty value.
        if (h < 1) return QStringLiteral("<none>");
        const QString v = db.GetData(h, QString::fromUtf8(column), QString()).toString();
        db.RcClose(h);
        return v;
    }
    // Sets just the four fields the sync reads.
    static KazokuMember member(int32_t cd, const QString& name, uint8_t sex, int32_t birth)
    {
        KazokuMember m;
        m.KazokuCd = cd;
        m.KazokuNm = name;
        m.SexFlg = sex;
        m.BirthDate = birth;
        return m;
    }

    QString folder;
    common::clsDBIO db;
};

TEST_F(SyncFamilyTest, ANameWithAnApostropheReachesEveryLinkedRow)
{
    // Unquoted, the apostrophe would end the SQL text early and the update would fail. Member 9 is
    // linked nowhere and must be skipped without failing the sync.
    ASSERT_TRUE(basLife::SubSyncFamily(db, {member(7, QStringLiteral("Hana's"), 1, 20100606),
                                            member(9, QStringLiteral("誰"), 1, 0)}));
    for (const char* where : {"KojinCd = 1 AND SubKojinCd = 2", "KojinCd = 2 AND SubKojinCd = 1"}) {
        EXPECT_EQ(value("Nm", "L_家族", where), QStringLiteral("Hana's")) << where;
        EXPECT_EQ(value("Birthday", "L_家族", where), QStringLiteral("20100606")) << where;
    }
    EXPECT_EQ(value("Nm", "L_家族", "KojinCd = 1 AND SubKojinCd = 1"), QStringLiteral("父"));
    // Same sex: the stickers stay.
    EXPECT_EQ(value("SealCd", "L_ライフプラン", "SubKojinCd = 2 AND Age = 4"),
              QStringLiteral("13"));
}

TEST_F(SyncFamilyTest, ASexChangeTurnsTheEducationStickersOfThatPerson)
{
    // Name and birth date equal the stored ones, so the sex alone has to trigger the update. In
    // plan 2 the member has no stickers, which must not count as an error.
    ASSERT_TRUE(basLife::SubSyncFamily(db, {member(7, QStringLiteral("花子"), 2, 20100505)}));
    EXPECT_EQ(value("Sex", "L_家族", "KojinCd = 1 AND SubKojinCd = 2"), QStringLiteral("2"));
    EXPECT_EQ(value("SealCd", "L_ライフプラン", "SubKojinCd = 2 AND Age = 4"),
              QStringLiteral("12"));
    EXPECT_EQ(value("SealCd", "L_ライフプラン", "SubKojinCd = 2 AND Age = 7"),
              QStringLiteral("14"));
    // Sticker 6 is not an education sticker and stays.
    EXPECT_EQ(value("SealCd", "L_ライフプラン", "SubKojinCd = 2 AND Age = 8"), QStringLiteral("6"));
    // Another person's sticker 13 is not theirs.
    EXPECT_EQ(value("SealCd", "L_ライフプラン", "SubKojinCd = 1 AND Age = 40"),
              QStringLiteral("13"));
}

}  // namespace
