/*
 * Checks the settings database: which card tabs are shown and in what order, the titles and item
 * names of cards, and the password. Tests change rows with plain SQL through exec, call
 * basMDBSetSeiri, then look at the shared seiri() state or query the file directly. Several tests
 * also watch which databases are open, since loading settings has to leave the connections as it
 * found them.
 */
#include <gtest/gtest.h>

#include "common/db/PasswordHash.h"
#include "common/db/basOrb.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/testsupport/OrbDataFixture.h"

using namespace organizer;
using organizer::orbtest::OrbDataTest;

namespace {

class Settings : public OrbDataTest
{
protected:
    // Opens and closes the settings database around one statement, so that the function under test
    // starts with it closed. It has to return void because ASSERT_TRUE leaves through a plain
    // return.
    void exec(const QString& sql)
    {
        basMDBIoOrb::SubDBOpen(600);
        ASSERT_TRUE(basMDBIoOrb::FncSettingsDb()->DbExecute(sql)) << sql.toStdString();
        basMDBIoOrb::FncDBClose(600);
    }
};

TEST_F(Settings, AtMostSevenTabsWithTheLowestPlaces)
{
    exec("UPDATE カード設定 SET DispFlg=1 WHERE MenuFlg=1");  // ten shown
    // Place 0 sorts card 14 ahead of the others.
    exec("UPDATE カード設定 SET DispTurnNo=0 WHERE MenuFlg=1 AND KoumokuCd=14");
    basMDBSetSeiri::SubCardTabLoad(1);
    // Ten cards are shown but only seven fit: card 14 at index 0, then the six next lowest places
    // at indexes 1 to 6.
    ASSERT_EQ(seiri().gCardSetCount, 7);
    EXPECT_EQ(seiri().gCardSetTab[0].KoumokuCd, 14);
    EXPECT_EQ(seiri().gCardSetTab[1].TitleNm, "書籍");
    EXPECT_EQ(seiri().gCardSetTab[6].KoumokuCd, 6);
    EXPECT_EQ(basMDBIoOrb::FncSettingsDb(), nullptr);  // closed again
}

TEST_F(Settings, LoadingLeavesTheCardWindowsSharedListsOpen)
{
    basMDBIoOrb::SubDBOpen(301);
    // The pointer is kept so the test can tell that the load left this very connection open.
    common::clsDBIO* com = basMDBIoOrb::FncComDb();
    ASSERT_NE(com, nullptr);
    basMDBSetSeiri::SubCardTabLoad(1);
    EXPECT_EQ(basMDBIoOrb::FncComDb(), com);
    EXPECT_EQ(basMDBIoOrb::FncSettingsDb(), nullptr);
    basMDBIoOrb::FncDBClose(301);
    // With no card window's database open, the load has to close the shared lists again as well.
    basMDBSetSeiri::SubCardTabLoad(1);
    EXPECT_EQ(basMDBIoOrb::FncComDb(), nullptr);
}

TEST_F(Settings, AllHiddenGivesNoTab)
{
    exec("UPDATE カード設定 SET DispFlg=0 WHERE MenuFlg=2");
    basMDBSetSeiri::SubCardTabLoad(2);
    EXPECT_EQ(seiri().gCardSetCount, 0);
}

TEST_F(Settings, TitlesAndItemNamesWithApostrophesRoundTrip)
{
    basMDBIoOrb::SubDBOpen(600);
    CardSetRecord card;
    card.TitleNm = "Mom's list";
    card.DispFlg = 1;
    card.DispTurnNo = 2;
    // DispFlg and DispTurnNo are set on purpose although the last argument is 1; the final check
    // shows that the flag did not reach the row.
    ASSERT_TRUE(basMDBSetSeiri::FncCardSetUpdate("MenuFlg=1 AND KoumokuCd=12", card, 1));
    KoumokuNmRecord names;
    for (int n = 1; n <= 9; ++n) names.KoumokuNm[size_t(n)] = QString("項'%1").arg(n);
    ASSERT_TRUE(basMDBSetSeiri::FncKoumokuNmUpdate("MenuFlg=1 AND KoumokuCd=12", names));
    basMDBIoOrb::FncDBClose(600);

    basMDBSetSeiri::SubKoumokuNmLoad(1);
    // Code 12 comes back at index 2, because these cards are stored under their number plus 10.
    // Card 1 was not touched and keeps its default title.
    EXPECT_EQ(seiri().gTuikaTitle[2], "Mom's list");
    EXPECT_EQ(seiri().gTuikaTitle[1], "カード[1]");
    EXPECT_EQ(seiri().gTuikaKoumokuNm[2].KoumokuNm[9], "項'9");
    // Mode 1 changed only the title.
    EXPECT_EQ(
        scalar("ZozUravi.dir", "SELECT DispFlg FROM カード設定 WHERE MenuFlg=1 AND KoumokuCd=12")
            .toInt(),
        0);
}

TEST_F(Settings, LoadAllAndSaveWriteTheShownFlagAndPlace)
{
    std::vector<CardSetRecord> all;
    int16_t count = 0;
    basMDBSetSeiri::SubCardSetLoadAll(all, count, 3);
    ASSERT_EQ(count, 11);
    // Entries count from 1, so this is the first card of box 3.
    all[1].DispFlg = 0;
    all[1].DispTurnNo = 11;
    basMDBSetSeiri::SubCardSetSave(all, count, 3);
    EXPECT_EQ(
        rows("ZozUravi.dir", QString("SELECT DispFlg, DispTurnNo FROM カード設定 WHERE MenuFlg=3 "
                                     "AND KoumokuCd=%1")
                                 .arg(all[1].KoumokuCd)),
        QStringList({"0|11"}));
}

TEST_F(Settings, PasswordIsStoredAsAHashAndMatchesOnlyExactly)
{
    // The preset text shows that reading without a stored password clears the argument as well as
    // returning 0.
    QString stored = "x";
    EXPECT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 0);
    EXPECT_EQ(stored, "");
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave("Ab12", 1));
    EXPECT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 1);
    EXPECT_TRUE(common::PasswordHash::FncIsHashed(stored));
    EXPECT_FALSE(stored.contains("Ab12"));
    EXPECT_EQ(scalar("ZozUravi.dir", "SELECT COUNT(*) FROM パスワード").toInt(), 1);
    EXPECT_TRUE(basMDBSetSeiri::FncPassWordMatch("Ab12", stored));
    EXPECT_FALSE(basMDBSetSeiri::FncPassWordMatch("aB12", stored));
    EXPECT_FALSE(basMDBSetSeiri::FncPassWordMatch("", stored));
}

TEST_F(Settings, EmptyPasswordLeavesOneRowWithFlagZero)
{
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave("Ab12", 1));
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave("", 0));
    // Saving an empty password replaces the earlier row instead of adding one, and stores flag 0
    // with an empty text.
    EXPECT_EQ(rows("ZozUravi.dir", "SELECT KinkoPassWordFlg, KinkoPassWord FROM パスワード"),
              QStringList({"0|"}));
    // A password of blanks counts as none, even with the flag set to 1.
    exec("UPDATE パスワード SET KinkoPassWordFlg=1, KinkoPassWord='   '");
    QString stored;
    EXPECT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 0);
}

TEST_F(Settings, FailedPasswordSaveKeepsThePreviousOne)
{
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave("Ab12", 1));
    exec("ALTER TABLE パスワード ADD COLUMN Extra LONG");  // the insert of two values fails
    // The failed save must leave no trace: the row from the first save is still there and still
    // matches.
    EXPECT_FALSE(basMDBSetSeiri::SubPassWordSave("Zz99", 1));
    QString stored;
    EXPECT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 1);
    EXPECT_TRUE(basMDBSetSeiri::FncPassWordMatch("Ab12", stored));
}

TEST_F(Settings, HouseholdAccountsStillReadTheLock)
{
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave("Ab12", 1));
    // The same password is now read through the common module, which is told the data folder
    // first.
    common::basOrb::SubSetOrbFolder(orbFolder());
    QString stored;
    EXPECT_EQ(common::basOrb::FncGetOrbPass(stored), 1);
    EXPECT_TRUE(common::PasswordHash::FncVerifyPassword("Ab12", stored));
    EXPECT_FALSE(common::PasswordHash::FncVerifyPassword("ab12", stored));
}

TEST_F(Settings, PlainPasswordOfOlderDataStillMatches)
{
    // The text is stored unhashed here. Matching has to accept it too, and still tell upper from
    // lower case.
    exec("INSERT INTO パスワード VALUES (1, 'abcd')");
    QString stored;
    ASSERT_EQ(basMDBSetSeiri::FncPassWordRead(stored), 1);
    EXPECT_TRUE(basMDBSetSeiri::FncPassWordMatch("abcd", stored));
    EXPECT_FALSE(basMDBSetSeiri::FncPassWordMatch("ABCD", stored));
}

}  // namespace
