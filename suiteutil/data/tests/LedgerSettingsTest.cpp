#include <gtest/gtest.h>

#include "common/db/clsDBIO.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/basIOKankyou.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"

// The ledger list's table as the utility reads and writes it: texts come back exactly as they
// were stored, apostrophes included, and an empty password column reads as no password.
namespace suiteutil {
namespace {

namespace io = basIOKankyou;

class LedgerSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = platform::testing::makeTempFolder("ledgerlist");
        testfiles::makeDb(m_folder + "Kakeibo.mdb",
                          {"CREATE TABLE 家計簿設定 (ActiveFlg BYTE, KakeiCd SHORT, KakeiNm "
                           "TEXT(50), PasswordFlg BYTE, KakeiPass TEXT(255))",
                           "INSERT INTO 家計簿設定 VALUES (0, 3, '予備', 0, NULL)"});
        ASSERT_TRUE(m_db.DbOpenWt(m_folder, "Kakeibo.mdb"));
    }
    void TearDown() override { m_db.DbClose(); }

    // Every row in code order, read with the first and next readers.
    std::vector<io::KankyouRow> rows()
    {
        std::vector<io::KankyouRow> out;
        const int16_t h = m_db.RcOpen("SELECT *", "FROM 家計簿設定", "ORDER BY KakeiCd");
        if (h <= 0) return out;
        io::KankyouRow row;
        io::SubKankyouFirst(m_db, h, row);
        do {
            out.push_back(row);
        } while (io::FncKankyouNext(m_db, h, row));
        m_db.RcClose(h);
        return out;
    }

    QString m_folder;
    common::clsDBIO m_db;
};

TEST_F(LedgerSettings, NamesWithApostrophesAndEmptyPasswordsComeBackAsStored)
{
    io::KankyouRow mine;
    mine.ActiveFlg = 1;
    mine.KakeiCd = 1;
    mine.KakeiNm = "O'Hara家の'家計簿'";
    mine.PasswordFlg = 0;
    ASSERT_TRUE(io::FncKankyouInsert(m_db, mine));
    const auto read = rows();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].KakeiCd, 1);
    EXPECT_EQ(read[0].ActiveFlg, 1);
    EXPECT_EQ(read[0].KakeiNm, "O'Hara家の'家計簿'");
    EXPECT_EQ(read[0].KakeiPass, "");
    // A column with nothing in it reads as no password.
    EXPECT_EQ(read[1].KakeiCd, 3);
    EXPECT_EQ(read[1].KakeiNm, "予備");
    EXPECT_TRUE(read[1].KakeiPass.isEmpty());
}

TEST_F(LedgerSettings, UpdatesWriteEveryColumnOrAllButTheKeyUnderTheCondition)
{
    io::KankyouRow row = rows().at(0);
    EXPECT_EQ(io::FncKankyouWhere(row, 0), "ActiveFlg=0");
    EXPECT_EQ(io::FncKankyouWhere(row, 1), "KakeiCd=3");
    // Selector 1 leaves the flag and the code; the name may hold an apostrophe.
    row.ActiveFlg = 1;
    row.KakeiNm = "母's家計簿";
    ASSERT_TRUE(io::FncKankyouUpdate(m_db, row, 1, io::FncKankyouWhere(row, 1)));
    io::KankyouRow back = rows().at(0);
    EXPECT_EQ(back.KakeiNm, "母's家計簿");
    EXPECT_EQ(back.ActiveFlg, 0);
    // Selector 0 writes them too.
    ASSERT_TRUE(io::FncKankyouUpdate(m_db, row, 0, io::FncKankyouWhere(row, 1)));
    EXPECT_EQ(rows().at(0).ActiveFlg, 1);
    // No other selector is used, and no update runs without a condition.
    EXPECT_FALSE(io::FncKankyouUpdate(m_db, row, 2, io::FncKankyouWhere(row, 1)));
    EXPECT_FALSE(io::FncKankyouUpdate(m_db, row, 0, QString()));
}

}  // namespace
}  // namespace suiteutil
