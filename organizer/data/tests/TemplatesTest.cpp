/*
 * Checks the template databases that new data starts from. The first two tests open the files in
 * the template folder directly and compare tables and column order; the last one lets basMDBIoOrb
 * open the settings and the shared lists, then counts and reads their initial rows. The expected
 * lists are written out in full because stored data and SQL depend on these names and positions.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "organizer/data/OrbTemplates.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/jet/Jet.h"

using namespace organizer;
using organizer::orbtest::OrbDataTest;

namespace {

// Gives the column names in stored order. A file that does not open and a table that does not
// exist both give an empty list, so callers can test for either with isEmpty.
QStringList columnsOf(const QString& path, const QString& table)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::open(path, true, &e);
    if (!db) return {};
    auto rs = db->openRecordset("SELECT * FROM " + table, &e);
    if (!rs) return {};
    QStringList names;
    for (int i = 0; i < rs->fieldCount(); ++i) names << rs->fieldName(i);
    return names;
}

class Templates : public OrbDataTest
{
};

TEST_F(Templates, EveryKindHasItsDatabaseWithTheSharedTables)
{
    // Builds 10 + 10 + 11 = 31 kinds.
    QList<int16_t> kinds;
    for (int k = 301; k <= 310; ++k) kinds << int16_t(k);
    for (int k = 401; k <= 410; ++k) kinds << int16_t(k);
    for (int k = 501; k <= 511; ++k) kinds << int16_t(k);
    const QString folder = m_root + "Def/Orbdef/";
    for (int16_t kind : kinds) {
        const QString path = folder + basMDBIoOrb::FncDBFileName(kind);
        ASSERT_FALSE(columnsOf(path, basMDBIoOrb::FncMainTableName(kind)).isEmpty()) << kind;
        EXPECT_EQ(columnsOf(path, "メモ"), QStringList({"RecSeqCd", "CardMemo"})) << kind;
        EXPECT_EQ(columnsOf(path, "画像"), QStringList({"RecSeqCd", "PhotoName"})) << kind;
        EXPECT_EQ(columnsOf(path, "選択入力項目"), QStringList({"KubunCd", "Name"})) << kind;
    }
    // Two files more than the 31 kinds checked above; a stray or lost template changes the count.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 33);
}

TEST_F(Templates, StoredLayoutsKeepTheirColumnOrder)
{
    const QString folder = m_root + "Def/Orbdef/";
    // Order matters, not just presence: an INSERT without a column list fills columns by position.
    EXPECT_EQ(columnsOf(folder + "Book.mdb", "書籍メイン"),
              QStringList({"RecSeqCd", "BookNm", "WriterNm", "GenreNm", "BunruiNm1", "BunruiNm2",
                           "BuyRekiFlg", "BuyDate", "SaleRekiFlg", "SaleDate", "PlaceNm", "Price",
                           "ShopNm", "CompanyNm", "PersonNm", "HPaddress"}));
    EXPECT_EQ(columnsOf(folder + "Kabuken.mdb", "株券メイン"),
              QStringList({"RecSeqCd", "CompanyNm", "BuyRekiFlg", "BuyDate", "Gakumen", "KabuNum",
                           "Tanka", "PersonNm", "BankNm", "SitenNm", "KouzaNo", "DairiNm",
                           "KakikaeFlg", "PlaceNm", "HPaddress"}));
    EXPECT_EQ(columnsOf(folder + "Golf.mdb", "ゴルフスコア").size(), 40);
    EXPECT_EQ(columnsOf(folder + "Seiseki.mdb", "成績表"),
              QStringList({"RecSeqCd", "RecSeqCdSub", "SubjectNm", "Score", "ClassCurve",
                           "AverageScore", "Ranking"}));
}

TEST_F(Templates, SettingsHoldTheTabsAndItemNamesOfTheThreeBoxes)
{
    // The queries below go to the file itself, so the module opens the database once and closes it
    // first.
    basMDBIoOrb::SubDBOpen(600);
    basMDBIoOrb::FncDBClose(600);
    // Box 3 has 11 cards, which leaves 10 for each of the other two.
    EXPECT_EQ(scalar("ZozUravi.dir", "SELECT COUNT(*) FROM カード設定").toInt(), 31);
    EXPECT_EQ(scalar("ZozUravi.dir", "SELECT COUNT(*) FROM 入力項目名").toInt(), 12);
    EXPECT_EQ(scalar("ZozUravi.dir", "SELECT COUNT(*) FROM パスワード").toInt(), 0);
    EXPECT_EQ(rows("ZozUravi.dir",
                   "SELECT MenuFlg, COUNT(*) FROM カード設定 WHERE DispFlg=1 GROUP BY MenuFlg"),
              QStringList({"1|6", "2|6", "3|7"}));
    // Code 12 is the second card of its group, hence the number 2 in the title.
    EXPECT_EQ(rows("ZozUravi.dir",
                   "SELECT TitleNm FROM カード設定 WHERE MenuFlg=3 AND "
                   "KoumokuCd=12"),
              QStringList({"カード[2]"}));
    EXPECT_EQ(rows("ZozUravi.dir",
                   "SELECT KoumokuNm1, KoumokuNm5, KoumokuNm6, KoumokuNm9 FROM "
                   "入力項目名 WHERE MenuFlg=2 AND KoumokuCd=14"),
              QStringList({"項目1|日付|項目3|分類5"}));
    // Opening a card kind also opens the shared lists, which are checked next.
    basMDBIoOrb::SubDBOpen(301);
    basMDBIoOrb::FncDBClose(301);
    EXPECT_EQ(scalar("ComCard.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=1").toString(),
              "本棚");
}

}  // namespace
