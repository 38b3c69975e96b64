// The application's state object: a second ledger opened in the same process after a reset
// sees nothing of the first one, and the first one's files are no longer held.
#include <QDir>
#include <QFile>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

class TwoLedgers : public LedgerTest
{
protected:
    // A second data root with its own ledger 1 and year 2005, opened the way the fixture opens
    // the first.
    void openSecondLedger()
    {
        const QString templates = templateRoot() + KakeiTemplates::kFolder;
        m_second = platform::testing::makeTempFolder("ledger-b");
        kakei().DataRootPath = m_second;
        kakei().KakeiFolder = m_second + "kakeibo/kakeibo1/";
        kakei().CurDataYear = 2005;
        ASSERT_TRUE(QDir().mkpath(kakei().KakeiFolder));
        ASSERT_TRUE(QFile::copy(templates + "Kakeibo.mdb", m_second + "kakeibo/Kakeibo.mdb"));
        for (const char* f : {"kakeiset.mdb", "himokdef.mdb"})
            ASSERT_TRUE(QFile::copy(templates + f, kakei().KakeiFolder + f));
        ASSERT_TRUE(QFile::copy(templates + "kakeidat.mdb", kakei().KakeiFolder + "kakei05.mdb"));
        ASSERT_TRUE(basFileIO::FncOpenKakeibo());
        ASSERT_TRUE(basFileIO::FncOpenKakeiset());
        ASSERT_TRUE(basFileIO::FncOpenKakeiData());
    }
    QString m_second;
};

TEST_F(TwoLedgers, ASecondLedgerAfterAResetSeesNothingOfTheFirst)
{
    // The first ledger: an account, a cash-book row and the lookups and options a session sets.
    kakei().KouzaRec = KouzaRecord{};
    kakei().KouzaRec.BankCd = 1;
    kakei().KouzaRec.BankNm = "第一銀行";
    kakei().KouzaRec.StartBalance = 5000;
    ASSERT_TRUE(basIOKouza::FncKouzaInsert());
    kakei().SuitouRec = row(1, 3, 20050510, 1200);
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    int16_t count = 0;
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, count);
    ASSERT_EQ(count, 1);
    kakei().FelicaFlg = 1;
    kakei().KakeiCd = 1;
    kakei().HozonMode = 1;
    kakei().JokenOpe = "<==>";
    kakei().JokenToDate = 20050531;
    kakei().WorkDate = 20050510;
    const QString firstYear = kakei().KakeiFolder + "kakei05.mdb";
    EXPECT_FALSE(platform::jet::ExclusiveUse(firstYear).acquired());

    resetKakei();

    // Nothing of the first ledger is left, and its files are free.
    EXPECT_FALSE(kakei().DbKakeibo || kakei().DbKakeiset || kakei().DbHimokdef ||
                 kakei().DbKakeiData);
    EXPECT_TRUE(platform::jet::ExclusiveUse(firstYear).acquired());
    EXPECT_TRUE(kakei().KouzaTbl.empty());
    EXPECT_EQ(kakei().FelicaFlg, 0);
    EXPECT_EQ(kakei().KakeiCd, 0);
    EXPECT_EQ(kakei().HozonMode, 0);
    EXPECT_TRUE(kakei().JokenOpe.isEmpty());
    EXPECT_EQ(kakei().JokenToDate, 0);
    EXPECT_EQ(kakei().WorkDate, 19900101);
    EXPECT_EQ(kakei().SuitouRec.Price, 0);
    EXPECT_TRUE(kakei().KouzaRec.BankNm.isEmpty());
    EXPECT_EQ(kakei().KakeiSubDir, "kakeibo/");

    // The second ledger starts empty.
    openSecondLedger();
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳").toInt(), 0);
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 口座").toInt(), 0);
}

}  // namespace
}  // namespace homeledger
