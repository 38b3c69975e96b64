#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/postdict/PostDict.h"
#include "platform/testing/TestSupport.h"

namespace platform::postdict {
namespace {

TEST(PostDict, FindsByCodeAndByAddress)
{
    const QString dict = DefaultDictionaryPath();
    struct Hit
    {
        QString pref, city, town, code;
    };
    std::vector<Hit> hits;
    auto collect = [&](const QString& p, const QString& c, const QString& t, const QString&,
                       const QString& code7, int) {
        hits.push_back({p, c, t, code7});
        return 1;
    };
    EXPECT_EQ(Search(dict, QStringLiteral("060-0042"), collect), 1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].pref + hits[0].city + hits[0].town, "北海道札幌市中央区大通西");

    hits.clear();
    EXPECT_GT(Search(dict, QStringLiteral("札幌市 中央区大通"), collect), 0);
    ASSERT_FALSE(hits.empty());
    for (const Hit& h : hits) EXPECT_TRUE(h.code.startsWith("06")) << h.code.toStdString();

    // A zero answer ends the search at the first hit.
    int calls = 0;
    Search(dict, QStringLiteral("100"), [&](auto&&...) { return ++calls, 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Search(dict, QStringLiteral("存在しない町名ｘｙｚ"), collect), 0);
    EXPECT_EQ(Search(QStringLiteral("/no/such/file.csv"), QStringLiteral("100"), collect), -1);
}

// The four calls of a search session: the hits one by one, no five-digit code (the table has
// none), the parts cut at their byte lengths; an unreadable file is -1.
TEST(PostDict, SessionGivesTheHitsOneByOne)
{
    const QString dict = DefaultDictionaryPath();
    EXPECT_EQ(BeginPostdictSearch(QStringLiteral("0600042"), dict), 0);
    ASSERT_EQ(GetPostdictTotal(), 1);
    QString p1, p2, p3, c5, c7;
    EXPECT_EQ(GetPostdictData(p1, p2, p3, c5, c7), 1);
    EXPECT_EQ(p1 + p2 + p3, QStringLiteral("北海道札幌市中央区大通西"));
    EXPECT_EQ(c7, QStringLiteral("0600042"));
    EXPECT_EQ(c5, QString()) << "the post's table has no 5-digit codes; none is made up";
    EXPECT_EQ(GetPostdictData(p1, p2, p3, c5, c7), 0);
    EndPostdictSearch();
    EXPECT_EQ(GetPostdictTotal(), 0);

    EXPECT_EQ(BeginPostdictSearch(QStringLiteral("大通"), dict), 0);
    const long n = GetPostdictTotal();
    EXPECT_GT(n, 1);
    for (long i = 1; i <= n; ++i) {
        ASSERT_EQ(GetPostdictData(p1, p2, p3, c5, c7), i);
        for (const auto& [part, bytes] : {std::pair{p1, 10}, {p2, 30}}) {
            int b = 0;
            for (QChar ch : part) b += ch.unicode() < 0x80 ? 1 : 2;
            EXPECT_LE(b, bytes);
        }
    }
    EndPostdictSearch();
    EXPECT_EQ(BeginPostdictSearch(QStringLiteral("100"), QStringLiteral("/no/such/file")), -1);
    EndPostdictSearch();
}

// The large offices' codes, whole towns and codes typed in full-width digits.
TEST(PostDict, OfficeCodesWholeTownsAndFullWidthDigits)
{
    const QString dict = DefaultDictionaryPath();
    QStringList found;
    auto collect = [&](const QString& p, const QString& c, const QString& t, const QString&,
                       const QString& code7, int) {
        found << code7 + QLatin1Char('|') + p + c + t;
        return 1;
    };
    const struct
    {
        const char* text;
        const char* hit;
    } cases[] = {
        {"0018501", "0018501|北海道札幌市北区北二十九条西２丁目１番１号"},
        {"151-8674", "1518674|東京都渋谷区代々木２丁目１２－２（代々木郵便局私書箱第６５号）"},
        {"０６０００４２", "0600042|北海道札幌市中央区大通西"},
        {"０６０－００４２", "0600042|北海道札幌市中央区大通西"},
        {"〒060-0042", "0600042|北海道札幌市中央区大通西"},
        {"〒１００－０００１", "1000001|東京都千代田区千代田"},
        {"〒 100-0001", "1000001|東京都千代田区千代田"},
    };
    for (const auto& c : cases) {
        found.clear();
        EXPECT_EQ(Search(dict, QString::fromUtf8(c.text), collect), 1) << c.text;
        EXPECT_EQ(found, QStringList{QString::fromUtf8(c.hit)}) << c.text;
    }
    // An address finds the town's code, not a building's on it.
    found.clear();
    Search(dict, QStringLiteral("北海道札幌市中央区大通西１０丁目"), collect);
    for (const QString& f : found) EXPECT_FALSE(f.startsWith("0608")) << f.toStdString();
    EXPECT_FALSE(found.isEmpty());

    // The session gives the town whole, past 50 bytes.
    ASSERT_EQ(BeginPostdictSearch(QStringLiteral("1506210"), dict), 0);
    ASSERT_EQ(GetPostdictTotal(), 1);
    QString p1, p2, p3, c5, c7;
    ASSERT_EQ(GetPostdictData(p1, p2, p3, c5, c7), 1);
    EXPECT_EQ(p3, QStringLiteral(
                      "桜丘町渋谷サクラステージＳＨＩＢＵＹＡサイドＳＨＩＢＵＹＡタワー１０階"));
    EndPostdictSearch();
}

TEST(PostDict, AnAddressWithAHouseNumberFindsItsTownNotItsCity)
{
    const QString dict = DefaultDictionaryPath();
    QStringList codes;
    auto collect = [&](const QString&, const QString&, const QString&, const QString&,
                       const QString& code7, int) {
        codes << code7;
        return 1;
    };
    struct Case
    {
        const char* text;
        QStringList codes;
    } cases[] = {
        {"東京都千代田区千代田1-1", {"1000001"}},
        {"東京都千代田区千代田１番１号　皇居", {"1000001"}},
        {"北海道札幌市中央区大通東5丁目", {"0600041"}},
        // Nothing the town begins with: the city's catch-all row.
        {"東京都千代田区どこか1-1", {"1000000"}},
        // 大字 and 字 before the town, and Kyoto's way from a crossing, are passed over.
        {"埼玉県比企郡嵐山町大字吉田123", {"3550202"}},
        {"比企郡嵐山町大字吉田123", {"3550202"}},
        {"北海道苫小牧市字勇払132", {"0591372"}},
        {"京都府京都市中京区寺町通御池下ル上本能寺前町488", {"6040925"}},
        {"京都市中京区寺町通御池下る上本能寺前町488", {"6040925"}},
    };
    for (const Case& c : cases) {
        codes.clear();
        EXPECT_EQ(Search(dict, QString::fromUtf8(c.text), collect), c.codes.size()) << c.text;
        EXPECT_EQ(codes, c.codes) << c.text;
    }
}

TEST(PostDict, EveryPrefectureOnce)
{
    QStringList names;
    EXPECT_EQ(Prefectures(DefaultDictionaryPath(),
                          [&](const QString& p) {
                              names << p;
                              return 1;
                          }),
              47);
    EXPECT_EQ(names.size(), 47);
    EXPECT_TRUE(names.contains("沖縄県"));
    EXPECT_EQ(names.removeDuplicates(), 0);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The dictionary file made from a table: smaller than the table, the hits in the table's order
// with every part as the table spells it, and nothing but a dictionary file read as one.
TEST(PostDictFile, MadeFromATableItGivesBackEveryRowInItsOrder)
{
    const QString dir = platform::testing::makeTempFolder("postdict-file");
    QByteArray csv = "postal_code,prefecture,city,town,prefecture_kana,city_kana,town_kana,code\n";
    csv += "9071801,沖縄県,八重山郡与那国町,与那国,ｵｷﾅﾜｹﾝ,ﾔｴﾔﾏｸﾞﾝﾖﾅｸﾞﾆﾁｮｳ,ﾖﾅｸﾞﾆ,47382\n";
    csv += "0600042,北海道,札幌市中央区,大通西（１～１９丁目）,ﾎｯｶｲﾄﾞｳ,x,y,01101\n";
    csv += "0600000,北海道,札幌市中央区,,ﾎｯｶｲﾄﾞｳ,x,,01101\n";
    for (int i = 0; i < 200; ++i)
        csv += QByteArray("10000") + QByteArray::number(10 + i % 90) + ",東京都,千代田区,町" +
               QByteArray::number(i) + ",ﾄｳｷｮｳﾄ,ﾁﾖﾀﾞｸ,ﾏﾁ,13101\n";
    ASSERT_NO_FATAL_FAILURE(writeFile(dir + "table.csv", csv));
    QString error;
    ASSERT_TRUE(BuildDictionary(dir + "table.csv", dir + "postdict.dat", &error))
        << error.toStdString();
    EXPECT_LT(QFileInfo(dir + "postdict.dat").size(), csv.size() / 2);

    QStringList hits;
    auto collect = [&](const QString& p, const QString& c, const QString& t, const QString& c5,
                       const QString& code7, int) {
        hits << code7 + "|" + p + "|" + c + "|" + t + "|" + c5;
        return 1;
    };
    EXPECT_EQ(Search(dir + "postdict.dat", "060", collect), 2);
    EXPECT_EQ(hits, QStringList({"0600042|北海道|札幌市中央区|大通西（１～１９丁目）|",
                                 "0600000|北海道|札幌市中央区||"}));
    hits.clear();
    EXPECT_EQ(Search(dir + "postdict.dat", "与那国", collect), 1);
    EXPECT_EQ(hits, QStringList({"9071801|沖縄県|八重山郡与那国町|与那国|"}));
    EXPECT_EQ(Search(dir + "postdict.dat", "千代田区町19", {}), 11);
    QStringList prefectures;
    Prefectures(dir + "postdict.dat", [&](const QString& p) { return prefectures << p, 1; });
    EXPECT_EQ(prefectures, QStringList({"沖縄県", "北海道", "東京都"}));

    // With a table of offices: their codes are found, their street behind the town, and an
    // address search passes them over.
    ASSERT_NO_FATAL_FAILURE(writeFile(
        dir + "offices.csv",
        "postal_code,prefecture,city,town,street,office_name,a,b,c,d\n"
        "0608510,北海道,札幌市中央区,大通西,１０丁目札幌第２合同庁舎,国税局,x,y,z,01101\n"));
    ASSERT_TRUE(BuildDictionary(QStringList{dir + "table.csv", dir + "offices.csv"},
                                dir + "both.dat", &error))
        << error.toStdString();
    hits.clear();
    EXPECT_EQ(Search(dir + "both.dat", "060", collect), 3);
    EXPECT_EQ(hits.last(), "0608510|北海道|札幌市中央区|大通西１０丁目札幌第２合同庁舎|");
    EXPECT_EQ(Search(dir + "both.dat", "大通西", {}), 1);

    // The table itself, a cut file and a file of another kind are no dictionary.
    QFile::copy(dir + "postdict.dat", dir + "whole.dat");
    QFile whole(dir + "whole.dat");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    ASSERT_NO_FATAL_FAILURE(writeFile(dir + "cut.dat", bytes.left(bytes.size() / 2)));
    ASSERT_NO_FATAL_FAILURE(writeFile(dir + "other.dat", "LPDICT"));
    for (const char* name : {"table.csv", "cut.dat", "other.dat"})
        EXPECT_EQ(Search(dir + name, "060", collect), -1) << name;
}

TEST(PostDictFile, ATableWithARowThatIsNoPostalCodeMakesNoFile)
{
    const QString dir = platform::testing::makeTempFolder("postdict-bad");
    struct Case
    {
        const char* name;
        QByteArray row;
    } cases[] = {{"letters", "06O0042,北海道,札幌市中央区,大通西\n"},
                 {"short code", "060004,北海道,札幌市中央区,大通西\n"},
                 {"too few columns", "0600042,北海道,札幌市中央区\n"}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(
            writeFile(dir + "t.csv", "postal_code,prefecture,city,town\n" + c.row));
        QString error;
        EXPECT_FALSE(BuildDictionary(dir + "t.csv", dir + "p.dat", &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(dir + "p.dat")) << c.name;
    }
    EXPECT_FALSE(BuildDictionary(dir + "none.csv", dir + "p.dat", nullptr));
}

}  // namespace
}  // namespace platform::postdict

namespace {

// A damaged dictionary that declares more entries than it holds, or an unpacked size of
// gigabytes, is no dictionary: the search answers -1 instead of making room for them (which
// ended the program).
TEST(PostDictDamage, CountsAndSizesPastTheFileAreRefused)
{
    const QString dir =
        QDir::tempPath() +
        QStringLiteral("/postdict-damage-%1/").arg(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir + name;
    };
    const QByteArray mark = QByteArrayLiteral("LPDICT\x00\x02");
    // No prefecture, then a city count of four thousand million.
    const QByteArray lying = QByteArray::fromHex("00000000ffffffff");
    const QString counts = write(QStringLiteral("counts.dat"), mark + qCompress(lying));
    EXPECT_EQ(platform::postdict::Search(counts, QStringLiteral("100"), {}), -1);
    QByteArray huge = mark + qCompress(QByteArray(16, '\0'));
    huge[8] = char(0x7f);  // the unpacked size the file declares: about 2 GB
    const QString sized = write(QStringLiteral("sized.dat"), huge);
    EXPECT_EQ(platform::postdict::Search(sized, QStringLiteral("100"), {}), -1);
    QDir(dir).removeRecursively();
}

}  // namespace
