// The safe-keeper register's card rows as the ledger's card settings take them over.
#include <gtest/gtest.h>

#include "common/db/basOrb.h"
#include "homeledger/data/basIOKinko.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

// Checks how card rows in a Jet file are listed and read one at a time. Each test gets its own
// temporary folder, which basOrb is pointed at before any read, and makeCards puts Card.mdb there
// for the tests that need rows. The list comes back as a value, while a single read reports
// success and leaves its row in the shared KinkoCardRec.
class KinkoRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = platform::testing::makeTempFolder();
        common::basOrb::SubSetOrbFolder(folder);
    }
    void TearDown() override
    {
        // Closing numbers 1 to 4 keeps a database opened from this test's folder from staying open
        // into the next test.
        for (int k = 1; k <= 4; ++k) common::basOrb::FncOrbDbClose(int16_t(k));
    }
    void makeCards()
    {
        platform::jet::Error e;
        auto db = platform::jet::Database::create(folder + "Card.mdb", &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        // Code 8 goes in before code 7, so a reader that kept insertion order would fail the order
        // check.
        for (const char* s :
             {"CREATE TABLE カードメイン (RecSeqCd LONG, BunruiNm TEXT(20), CardNm TEXT(20), "
              "CardNo TEXT(20), CardPassWord TEXT(10), LimitRekiFlg BYTE, LimitDate LONG, "
              "PersonNm TEXT(20), BankNm TEXT(20), SitenNm TEXT(20), KouzaNo TEXT(20), SimeDay "
              "SHORT, HikiMonth TEXT(10), HikiDay SHORT, Contact TEXT(50), UseTime TEXT(50), "
              "Tokutyo MEMO, PlaceNm TEXT(50), HPaddress TEXT(100))",
              "INSERT INTO カードメイン VALUES(8, '買物', 'Ｙカード', '5678', NULL, 0, 0, '花子', "
              "'南北銀行', NULL, NULL, 20, '翌々月', 5, NULL, NULL, NULL, NULL, NULL)",
              "INSERT INTO カードメイン VALUES(7, '買物', 'Ｘカード', '1234', NULL, 0, 0, '太郎', "
              "'東西銀行', '本店', '999', 15, '翌月', 10, '', '', NULL, '金庫', '')"})
            ASSERT_TRUE(db->execute(QString::fromUtf8(s), &e)) << e.text.toStdString();
    }
    // Must end in a path separator, because makeCards appends the file name directly.
    QString folder;
};

TEST_F(KinkoRead, CardsComeInRecordOrderAndOneIsReadByItsCode)
{
    makeCards();
    const auto cards = basIOKinko::FncCardList();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].RecSeqCd, 7);
    EXPECT_EQ(cards[0].CardNm, "Ｘカード");
    EXPECT_EQ(cards[1].BankNm, "南北銀行");
    ASSERT_TRUE(basIOKinko::FncCardRead(8));
    EXPECT_EQ(common::basOrb::KinkoCardRec.CardNm, "Ｙカード");
    EXPECT_EQ(common::basOrb::KinkoCardRec.SimeDay, 20);
    EXPECT_FALSE(basIOKinko::FncCardRead(99));
    EXPECT_EQ(common::basOrb::KinkoCardRec.CardNm, "Ｙカード") << "no row leaves the record alone";
}

// makeCards is not called, so the folder holds no Card.mdb: lists come back empty and reads return
// false.
TEST_F(KinkoRead, AMissingRegisterGivesNothing)
{
    EXPECT_TRUE(basIOKinko::FncCardList().empty());
    EXPECT_TRUE(basIOKinko::FncYokinList().empty());
    EXPECT_FALSE(basIOKinko::FncCardRead(7));
    EXPECT_FALSE(basIOKinko::FncYokinRead(7));
}

}  // namespace
}  // namespace homeledger
