/*
 * Checks the card reading, password check, numbered databases and record sort of basOrb against
 * small databases built in a temporary folder. The fixture puts its own handlers in place of the
 * message box, the password dialog and the modal flag, so the tests run without a window and can
 * compare what was shown. Folder, handlers, open databases and the current card record belong to
 * basOrb and not to the fixture, which is why TearDown has to undo what SetUp and the tests did.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/db/DbMessage.h"
#include "common/db/basOrb.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using namespace common;

namespace {

// Stops at the first statement that fails. The ASSERT leaves only this helper, and the calling
// test goes on with the failure recorded.
void makeDb(const QString& path, const QStringList& statements)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    for (const QString& s : statements) ASSERT_TRUE(db->execute(s, &e)) << e.text.toStdString();
}

class SafeKeeper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = platform::testing::makeTempFolder();
        basOrb::SubSetOrbFolder(folder);
        setDbMessageHandler(
            [this](const QString&, const QString& text, DbMessageIcon) { messages << text; });
        // The third argument, the text typed, is left untouched; the return value alone decides: 0
        // lets the check go on, 1 means cancelled.
        basOrb::SubSetPasswordDialog(
            [this](const QString& prompt, const QString& stored, QString&) {
                dialogs << prompt + u'=' + stored;
                return answer;
            });
        basOrb::SubSetModalFlagSetter([this](int flag) { modal << flag; });
        // Card 7 has its texts filled and a LimitDate of 0; card 8 has Null in most fields and a
        // real date, so the two rows cover both sides of the reading.
        makeDb(folder + "Card.mdb",
               {"CREATE TABLE カードメイン (RecSeqCd LONG, BunruiNm TEXT(20), CardNm TEXT(20), "
                "CardNo TEXT(20), "
                "CardPassWord TEXT(10), LimitRekiFlg BYTE, LimitDate LONG, PersonNm TEXT(20), "
                "BankNm TEXT(20), "
                "SitenNm TEXT(20), KouzaNo TEXT(20), SimeDay SHORT, HikiMonth TEXT(10), HikiDay "
                "SHORT, "
                "Contact TEXT(50), UseTime TEXT(50), Tokutyo MEMO, PlaceNm TEXT(50), HPaddress "
                "TEXT(100))",
                "INSERT INTO カードメイン VALUES(7, '買物', 'Ｘカード', '1234', NULL, 0, 0, "
                "'太郎', '東西銀行', "
                "'本店', '999', 15, '翌月', 10, '', '', NULL, '金庫', '')",
                "INSERT INTO カードメイン VALUES(8, '買物', 'Ｙカード', '5678', NULL, 1, 20300131, "
                "'花子', NULL, "
                "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"});
    }
    void TearDown() override
    {
        // The handlers capture this fixture, so they must go before it is destroyed; a later
        // message would otherwise call into a dead object.
        setDbMessageHandler({});
        basOrb::SubSetPasswordDialog({});
        basOrb::SubSetModalFlagSetter({});
        for (int k = 1; k <= 4; ++k) basOrb::FncOrbDbClose(int16_t(k));
    }
    // Replaces the password file as a whole, so a test gets exactly one row whatever was there
    // before.
    void setPassword(const QString& password, int flag)
    {
        QFile::remove(folder + "ZozUravi.dir");
        makeDb(folder + "ZozUravi.dir",
               {"CREATE TABLE パスワード (KinkoPassWord TEXT(20), KinkoPassWordFlg BYTE)",
                QStringLiteral("INSERT INTO パスワード VALUES('%1', %2)").arg(password).arg(flag)});
    }

    QString folder;
    QStringList messages, dialogs;
    QList<int> modal;
    int answer = 0;
};

TEST_F(SafeKeeper, ReadsCardsWithDefaultsAndSplitDates)
{
    basOrb::FncOrbDbOpen(4);
    clsDBIO& db = *basOrb::FncOrbDb(4);
    const int16_t h = db.RcOpen("SELECT *", "FROM カードメイン", "ORDER BY RecSeqCd");
    ASSERT_GT(h, 0);
    // The row goes into the shared KinkoCardRec, and the next call overwrites it; the values of
    // card 7 must be checked before moving on.
    basOrb::SubReadCardRow(db, h);
    EXPECT_EQ(basOrb::KinkoCardRec.RecSeqCd, 7);
    EXPECT_EQ(basOrb::KinkoCardRec.CardNm, QStringLiteral("Ｘカード"));
    EXPECT_EQ(basOrb::KinkoCardRec.LimitYear, 0);  // LimitDate 0
    EXPECT_EQ(basOrb::KinkoCardRec.LimitMonth, 0);
    EXPECT_EQ(basOrb::KinkoCardRec.LimitDay, 0);
    EXPECT_EQ(basOrb::KinkoCardRec.SimeDay, 15);
    ASSERT_TRUE(db.RCNext(h));
    basOrb::SubReadCardRow(db, h);
    // LimitDate 20300131 is split by its decimal digits into 2030, 1 and 31.
    EXPECT_EQ(basOrb::KinkoCardRec.LimitYear, 2030);
    EXPECT_EQ(basOrb::KinkoCardRec.LimitMonth, 1);
    EXPECT_EQ(basOrb::KinkoCardRec.LimitDay, 31);
    EXPECT_EQ(basOrb::KinkoCardRec.BankNm, QString());  // Null reads as ""
    // A Null number reads as 0, as a Null text reads as "".
    EXPECT_EQ(basOrb::KinkoCardRec.HikiDay, 0);
    db.RcClose(h);
}

TEST_F(SafeKeeper, MissingDatabaseShowsAsAFailedQuery)
{
    // Opening reports nothing by itself. The failure only shows as -1 from the first query, while
    // a number without a database, such as 9, gives a null pointer.
    basOrb::FncOrbDbOpen(3);  // "Yokin.mdb" does not exist
    EXPECT_EQ(basOrb::FncOrbDb(3)->RcOpen("SELECT *", "FROM 預金メイン", ""), -1);
    EXPECT_EQ(basOrb::FncOrbDb(9), nullptr);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SafeKeeper, BlankPasswordDoesNotLock)
{
    // The flag is on, yet a password of blanks only counts as none: no message, no dialog, and the
    // check passes with 0.
    setPassword("   ", 1);
    EXPECT_EQ(basOrb::FncOrbPassCheck(), 0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(SafeKeeper, PasswordAsksAndCancelStops)
{
    setPassword("abcd", 1);
    answer = 1;  // cancelled
    EXPECT_EQ(basOrb::FncOrbPassCheck(), 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("zivにパスワードが設定されています。")});
    EXPECT_EQ(dialogs, QStringList{"ziv=abcd"});
    // The flag is set to 1 around the question and back to 0 afterwards, also when the user
    // cancels. The lists are compared before the second check, which would add to them.
    EXPECT_EQ(modal, (QList<int>{1, 0}));
    answer = 0;  // typed right
    EXPECT_EQ(basOrb::FncOrbPassCheck(), 0);
}

TEST_F(SafeKeeper, PasswordReadClosesItsOwnDatabaseOnly)
{
    setPassword("abcd", 0);
    basOrb::FncOrbDbOpen(4);
    QString password;
    // With the flag at 0 the stored password is still handed out. Reading it uses database number
    // 1, which must be closed again while number 4 stays open.
    EXPECT_EQ(basOrb::FncGetOrbPass(password), 0);
    EXPECT_EQ(password, "abcd");
    EXPECT_FALSE(basOrb::FncOrbDb(1)->isOpen());
    EXPECT_TRUE(basOrb::FncOrbDb(4)->isOpen());
}

TEST(SelSortRec, SortsKeysAndTagsNotStably)
{
    std::vector<SortRecord> r = {{5, 0, 1}, {3, 0, 2}, {3, 0, 3}, {1, 0, 4}};
    // Both bounds are indexes and both are included: with 0 and 3 all four records are sorted.
    basOrb::SubSelSortRec(r, 0, 3);
    QList<int> keys, tags;
    for (const auto& x : r) {
        keys << x.key;
        tags << x.tag;
    }
    EXPECT_EQ(keys, (QList<int>{1, 3, 3, 5}));
    // Exchanging the records tagged 1 and 4 is enough to sort this input, so the two with key 3
    // keep their tags in the order 2, 3.
    EXPECT_EQ(tags, (QList<int>{4, 2, 3, 1}));
}

}  // namespace
