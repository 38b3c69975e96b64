/*
 * Builds the older installation that the take-over tests convert, and reads back what the
 * conversion left. smallInstall and largeInstall give plain data; writeVersion4 turns it into
 * fixed-offset records and writes one older file for each kind of data, the recipe files below
 * "rd03/". TakeoverTest::SetUp prepares the receiving side and an empty older folder, so a test
 * calls writeVersion4 before it converts. Afterwards foodReferences, snapshot and scalar look at
 * the recipe folder on disk. Folders are joined to file names by plain concatenation, so a folder
 * passed in must end with "/".
 */
#include "recipebook/takeover/tests/OldInstall.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "platform/jet/Jet.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/RecordFields.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/takeover/CnvTemplates.h"
#include "recipebook/takeover/OldLayouts.h"

namespace recipebook::takeovertest {

namespace fields = platform::oldrecords::fields;
namespace layouts = takeover::layouts;

// An empty list gives a file that exists but holds no record. A failed assertion leaves only this
// function: the test is marked as failed while the caller goes on to its next file.
void writeOld(const QString& path, const platform::oldrecords::FileLayout& layout,
              const std::vector<std::vector<uint8_t>>& records)
{
    std::vector<platform::oldrecords::WriteSlot> slots;
    for (const auto& r : records) slots.push_back({r, false});
    ASSERT_EQ(platform::oldrecords::OldRecordFile::writeFile(path, layout, slots),
              platform::oldrecords::Ok)
        << path.toStdString();
}

// Lays one food out as a 380-byte record. Kind, seven-character code and two-character shape fill
// the first ten bytes, the same parts by which ingredients and menu rows name a food. Bytes not
// set here stay zero.
std::vector<uint8_t> foodRecord(const OldFood& f)
{
    std::vector<uint8_t> r(380, 0);
    fields::putText(r, 0, 1, f.kind);
    fields::putText(r, 1, 7, f.code);
    fields::putText(r, 8, 2, f.shape);
    fields::putText(r, 10, 30, f.name);
    fields::putText(r, 40, 30, QString());
    fields::putText(r, 70, 10, QStringLiteral("ﾖﾐ"));
    fields::putI16(r, 122, f.unit);
    fields::putI16(r, 124, f.gramTenths);
    fields::putI16(r, 142, 10);
    // The food's values are 16-bit numbers in a row from offset 144: energy is value 0 and salt
    // value 26, at 144 + 52 = 196.
    fields::putI16(r, 144, f.energy);
    fields::putI16(r, 144 + 2 * 26, f.salt);
    fields::putText(r, 346, 8, QStringLiteral("19990401"));
    fields::putText(r, 356, 1, QStringLiteral("1"));
    return r;
}

// The tests' expected counts come from this data: 4 foods, 2 recipes with 4 ingredients, 7 days of
// 4 menu rows = 28, 2 persons and 2 goods. Changing a row here means changing those numbers in
// DriverTest.cpp too.
OldInstall smallInstall()
{
    OldInstall d;
    d.foods = {{"1", "0100100", "00", "こめ", 356, 0, 0, 0},
               {"1", "1200300", "00", "にんじん", 37, 1, 5, 1500},
               {"8", "0400100", "00", "わが家のみそ", 190, 120, 0, 0},
               {"8", "0800500", "00", "自家製ベーコン", 400, 25, 0, 0}};
    // An ingredient names its food by kind, then code and shape run together: "1200300" and "00"
    // give "120030000". Each pair has its food in the list above, as the tests expect no missing
    // reference.
    d.recipes = {{"000001",
                  "にんじんごはん",
                  {{"1", "120030000"}, {"8", "040010000"}},
                  {QStringLiteral("米を洗う"), QStringLiteral("にんじんを切る")}},
                 {"000002",
                  "ベーコン炒め",
                  {{"8", "080050000"}, {"1", "010010000"}},
                  {QStringLiteral("炒める")}}};
    for (int day = 1; day <= 7; ++day) {
        const QString date = QStringLiteral("200403%1").arg(day, 2, 10, QChar(u'0'));
        d.menus.push_back({date, "001", "1", "1", "010010000", 1});
        d.menus.push_back({date, "002", "2", "8", "040010000", 0.5f});
        // The one recipe row of the day: "03", the recipe number "000001" and a blank to fill the
        // nine-character code field. It is no food reference, which leaves 3 x 7 = 21 food rows.
        d.menus.push_back({date, "003", "3", "3", "03000001 ", 1});
        d.menus.push_back({date, "004", "3", "8", "080050000", 2});
    }
    // The numbers 3 and 12 are the ones the family registry made in SetUp links to its members 1
    // and 2.
    d.persons = {{3, "父", 300, 400}, {12, "母", 270, 360}};
    d.goods = {QStringLiteral("洗剤"), QStringLiteral("ラップ")};
    return d;
}

// Generates an installation of a chosen size without random numbers, so the same arguments give
// the same data. Indexes wrap by modulo: foods must be above zero once there are recipes or days,
// and recipes above zero once there are days.
OldInstall largeInstall(int foods, int recipes, int days)
{
    OldInstall d;
    // The code is a two-digit group from 01 to 18 and the five-digit index, which keeps codes
    // distinct up to index 99999. Food 20 gets group 1 + 20 % 18 = 3, so "0300020", and kind "1",
    // as 20 is no multiple of 3.
    for (int i = 0; i < foods; ++i)
        d.foods.push_back(
            {i % 3 ? "1" : "8",
             QStringLiteral("%1%2").arg(1 + i % 18, 2, 10, QChar(u'0')).arg(i, 5, 10, QChar(u'0')),
             "00", QStringLiteral("食品%1").arg(i), int16_t(i % 500), int16_t(i % 30), 0, 0});
    auto item = [&](int i) {
        const auto& f = d.foods[size_t(i % foods)];
        return f.code + f.shape;
    };
    for (int r = 1; r <= recipes; ++r) {
        OldRecipe rec{QStringLiteral("%1").arg(r, 6, 10, QChar(u'0')),
                      QStringLiteral("料理%1").arg(r),
                      {},
                      {}};
        // Kind and code must come from the same wrapped index, or the pair would name no food.
        // Recipe 1 takes foods 7 to 12, recipe 2 foods 14 to 19, as far as the list reaches.
        for (int k = 0; k < 6; ++k)
            rec.items.push_back({d.foods[size_t((r * 7 + k) % foods)].kind, item(r * 7 + k)});
        rec.methods << QStringLiteral("下ごしらえをする") << QStringLiteral("煮る");
        d.recipes.push_back(rec);
    }
    QDate day(2001, 1, 1);
    for (int n = 0; n < days; ++n, day = day.addDays(1)) {
        const QString date = day.toString(QStringLiteral("yyyyMMdd"));
        int row = 0;
        for (const char* meal : {"1", "2", "3"}) {
            // Braced initialisers run left to right, so ++row has taken effect when the recipe
            // number is worked out. On day 0 the first row is "001" with recipe 1 + (0 + 1) %
            // recipes, which is 2 when there are two or more.
            d.menus.push_back(
                {date, QStringLiteral("%1").arg(++row, 3, 10, QChar(u'0')), meal, "9",
                 QStringLiteral("03%1 ").arg(1 + (n + row) % recipes, 6, 10, QChar(u'0')), 1});
            // The food is picked before row is raised again: on day 0 it is food 1 (given more
            // than one) for row "002". A day ends with six rows, a recipe and a food for each
            // meal.
            const auto& f = d.foods[size_t((n * 3 + row) % foods)];
            d.menus.push_back({date, QStringLiteral("%1").arg(++row, 3, 10, QChar(u'0')), meal,
                               f.kind, f.code + f.shape, 1});
        }
    }
    for (int p = 1; p <= 4; ++p) d.persons.push_back({p, QStringLiteral("人%1").arg(p), 300, 400});
    return d;
}

// Writes the whole older folder. Text goes in as fixed-width fields and numbers as binary, so each
// offset must agree with the layout passed to writeOld and with what the take-over reads there.
void writeVersion4(const QString& folder, const OldInstall& d)
{
    QDir().mkpath(folder + "rd03");
    std::vector<std::vector<uint8_t>> foods;
    for (const auto& f : d.foods) foods.push_back(foodRecord(f));
    writeOld(folder + "shokum.dat", layouts::shokum(), foods);

    std::vector<std::vector<uint8_t>> codes;
    for (const char* c : {"01", "02", "80", "85"}) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 1, "0");
        fields::putText(r, 1, 2, c);
        fields::putText(r, 3, 20, QStringLiteral("旧形状%1").arg(c));
        codes.push_back(r);
    }
    writeOld(folder + "code.dat", layouts::code5(), codes);

    std::vector<std::vector<uint8_t>> persons;
    for (const auto& p : d.persons) {
        std::vector<uint8_t> r(128, 0);
        fields::putText(r, 0, 1, "1");
        fields::putText(r, 1, 6, QStringLiteral("%1").arg(p.number, 6, 10, QChar(u'0')));
        fields::putText(r, 7, 20, p.name);
        fields::putText(r, 27, 1, "1");
        // Each person gets 1970, 5, 3, which equals the registry's 19700503 for member 1 but not
        // the 19720101 of member 2.
        fields::putI16(r, 28, 1970);
        fields::putI16(r, 30, 5);
        fields::putI16(r, 32, 3);
        fields::putText(r, 38, 1, "2");
        fields::putI16(r, 39, 2000);  // value 0: energy
        // Values are two bytes each from the odd offset 39, so value 18 lies at 75 and value 20 at
        // 79.
        fields::putI16(r, 39 + 2 * 18, p.v18);
        fields::putI16(r, 39 + 2 * 20, p.v20);
        fields::putText(r, 107, 1, "0");
        persons.push_back(r);
    }
    writeOld(folder + "kijun.dat", layouts::kijun(), persons);

    std::vector<std::vector<uint8_t>> menus;
    for (const auto& m : d.menus) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 6, "000001");
        fields::putText(r, 6, 8, m.date);
        fields::putText(r, 14, 3, m.itemNo);
        fields::putText(r, 19, 1, m.meal);
        fields::putText(r, 20, 1, m.type);
        fields::putText(r, 21, 9, m.code);
        fields::putF32(r, 30, m.quantity);
        fields::putI16(r, 38, 1);
        menus.push_back(r);
    }
    // DriverTest.cpp damages this file by the same lower-case name; on a case-sensitive file
    // system another spelling here would leave it two files.
    writeOld(folder + "kondt.dat", layouts::kondt5(), menus);
    writeOld(folder + "Knin.dat", layouts::knin(), {});

    std::vector<std::vector<uint8_t>> goods;
    int g = 0;
    for (const QString& name : d.goods) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 1, "1");
        fields::putText(r, 1, 4, QStringLiteral("%1").arg(++g, 4, 10, QChar(u'0')));
        fields::putText(r, 5, 40, name);
        fields::putText(r, 45, 19, QString());
        goods.push_back(r);
    }
    writeOld(folder + "goods.dat", layouts::goods(), goods);

    std::vector<std::vector<uint8_t>> comments;
    {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 1, "1");
        fields::putText(r, 1, 4, "0001");
        fields::putText(r, 5, 40, QStringLiteral("子どもが喜ぶ"));
        comments.push_back(r);
    }
    writeOld(folder + "rycom.dat", layouts::rycom(), comments);

    std::vector<std::vector<uint8_t>> masters, items, keys, methods, photos, keywords;
    for (const auto& rec : d.recipes) {
        // Starts a recipe record with the ten bytes the recipe files share: "03", the six-digit
        // recipe number and a two-digit sub number. The first ingredient of recipe 000001 begins
        // with "0300000101". Records that occur once per recipe use "00", the photo "01".
        auto head = [&](size_t length, const QString& sub) {
            std::vector<uint8_t> r(length, 0);
            fields::putText(r, 0, 2, "03");
            fields::putText(r, 2, 6, rec.number);
            fields::putText(r, 8, 2, sub);
            return r;
        };
        auto m = head(192, "00");
        fields::putText(m, 10, 2, "01");
        fields::putText(m, 12, 2, "02");
        fields::putText(m, 14, 2, "03");
        fields::putText(m, 16, 60, rec.name);
        fields::putText(m, 76, 20, QStringLiteral("ﾘｮｳﾘ"));
        fields::putI16(m, 96, 4);
        masters.push_back(m);
        auto k = head(220, "00");
        int n = 0;
        for (const auto& it : rec.items) {
            auto z = head(128, QStringLiteral("%1").arg(++n, 2, 10, QChar(u'0')));
            fields::putText(z, 10, 10, QStringLiteral("大さじ1"));
            fields::putText(z, 20, 1, it.first);
            fields::putText(z, 21, 9, it.second);
            fields::putF32(z, 30, 50.f);
            fields::putText(z, 44, 40, QString());
            fields::putText(z, 84, 1, " ");
            items.push_back(z);
        }
        fields::putI16(k, 10, 1);
        keys.push_back(k);
        // Method lines count from 01 again, independently of the ingredients.
        n = 0;
        for (const QString& line : rec.methods) {
            auto h = head(10, QStringLiteral("%1").arg(++n, 2, 10, QChar(u'0')));
            const QByteArray bytes = line.toUtf8();
            std::vector<uint8_t> text(10, 0);
            text = h;
            // Built at full size, 10 bytes of key and 1000 of text, and then cut, because putText
            // fills a field of fixed width.
            std::vector<uint8_t> body(1010, 0);
            std::copy(h.begin(), h.end(), body.begin());
            fields::putText(body, 10, 1000, line);
            // A line record ends after its text.
            size_t end = 1010;
            while (end > 10 && body[end - 1] == ' ') --end;
            // Trailing blanks are dropped but never the key: the loop stops at 10, so an empty
            // line would leave a record of ten bytes.
            body.resize(end);
            methods.push_back(body);
        }
        auto p = head(10, "01");
        // Unlike the method lines, the photo record keeps its blank-filled text and is 310 bytes
        // long.
        p.resize(310, 0);
        fields::putText(p, 10, 300, QStringLiteral("/home/pic/%1.jpg").arg(rec.number));
        photos.push_back(p);
        auto kw = head(32, "00");
        // Two runs of ten "0"/"1" flags, from offsets 10 and 20. One is set in each, at different
        // places (offsets 12 and 24), so that mixing up the runs or shifting one shows.
        for (size_t i = 0; i < 10; ++i) fields::putText(kw, 10 + i, 1, i == 2 ? "1" : "0");
        for (size_t i = 0; i < 10; ++i) fields::putText(kw, 20 + i, 1, i == 4 ? "1" : "0");
        keywords.push_back(kw);
    }
    writeOld(folder + "rd03/ryorim.dat", layouts::ryorim(), masters);
    writeOld(folder + "rd03/Rzai.dat", layouts::rzai(), items);
    writeOld(folder + "rd03/rzaikey.dat", layouts::rzaiKey(), keys);
    writeOld(folder + "rd03/rhouhou.dat", layouts::lines(), methods);
    writeOld(folder + "rd03/rmemo.dat", layouts::lines(), {});
    writeOld(folder + "rd03/rphoto.dat", layouts::lines(), photos);
    writeOld(folder + "rd03/ryokey.dat", layouts::ryokey(), keywords);
}

// Counts the food references of the converted recipes and menus and those that do not lead to
// exactly one food. If a database cannot be opened the counters stay 0, and so does missing; a
// test should therefore check the number of references as well.
FoodRefs foodReferences(const QString& folder)
{
    FoodRefs refs;
    platform::jet::Error err;
    auto shoku = platform::jet::Database::open(folder + "Shoku.mdb", true, &err);
    if (!shoku) return refs;
    // The query must select kind, code and shape in this order, as the columns are read by
    // position.
    auto check = [&](const QString& file, const QString& sql, int& counter) {
        auto db = platform::jet::Database::open(folder + file, true, &err);
        auto rs = db ? db->openRecordset(sql, &err) : nullptr;
        for (; rs && !rs->eof(); rs->moveNext()) {
            ++counter;
            auto found = shoku->openRecordset(
                QStringLiteral("SELECT COUNT(*) FROM S_食品マスタ WHERE ShKubun=%1 AND ShCd='%2' "
                               "AND ShKeijyoCd=%3")
                    .arg(rs->value(0).toInt())
                    .arg(rs->value(1).toString())
                    .arg(rs->value(2).toInt()),
                &err);
            // Two matching foods count as missing too: a reference has to be unique, not merely
            // found.
            if (!found || found->eof() || found->value(0).toInt() != 1) {
                ++refs.missing;
                refs.missingCodes << rs->value(0).toString() + u' ' + rs->value(1).toString();
            }
        }
    };
    check(QStringLiteral("Ryori.mdb"),
          QStringLiteral(
              "SELECT RyZaiKubun, RyZaiCd, RyZaiKeijyoCd FROM R_料理材料 WHERE RyKubun=101"),
          refs.ingredients);
    // KoZaiType=1 keeps the rows that name a food; recipe rows have no entry in the food table and
    // would be counted as missing.
    check(
        QStringLiteral("Kondt.mdb"),
        QStringLiteral("SELECT KoZaiKubun, KoZaiShCd, KoZaiCdSub FROM K_献立材料 WHERE KoGroupCd=1 "
                       "AND KoZaiType=1"),
        refs.menuFoods);
    return refs;
}

void TakeoverTest::TearDown()
{
    if (!m_install.isEmpty()) qputenv("LUMORA6_INSTALL_DIR", m_install);
    RyoriTest::TearDown();
}

// Runs after the base fixture, whose data root it fills. The older folder is left empty, for each
// test to write the installation it needs.
void TakeoverTest::SetUp()
{
    RyoriTest::SetUp();
    QString error;
    ASSERT_TRUE(takeover::buildTakeoverTemplates(m_root, &error)) << error.toStdString();
    // QFile::copy neither creates folders nor overwrites, so the "Cnv/" folder must already exist
    // and must not hold this template yet.
    const QString cnv = RyoriTemplates::kFolder + QStringLiteral("Cnv/");
    ASSERT_TRUE(QFile::copy(templateRoot() + cnv + QStringLiteral("変換.mdb"),
                            m_root + cnv + QStringLiteral("変換.mdb")));
    // The take-over reads its templates from the install's tree: here the test's own "Def/".
    m_install = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", m_root.toUtf8());
    ryori().DataRoot = m_root;
    // The family registry: members 1 and 2 linked to the older persons 3 and 12, member 5
    // without a link.
    ASSERT_TRUE(QDir().mkpath(m_root + "com"));
    platform::jet::Error err;
    auto db = platform::jet::Database::create(m_root + "com/Family.mdb", &err);
    ASSERT_TRUE(db) << err.text.toStdString();
    // The INSERT rows go by column position: the twelfth value is OLDRKijyunCd, the link to the
    // older person (3, 12, and 0 for none).
    for (const char* sql :
         {"CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
          "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
          "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
          "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
          "INSERT INTO 家族メンバー VALUES(1,'父',0,19700503,1,0,1,0,'',0,'',3,'父',0,'')",
          "INSERT INTO 家族メンバー VALUES(2,'母',0,19720101,2,0,2,0,'',0,'',12,'母',0,'')",
          "INSERT INTO 家族メンバー VALUES(5,'子',0,20000101,1,0,3,0,'',0,'',0,'',0,'')"})
        ASSERT_TRUE(db->execute(QString::fromUtf8(sql), &err)) << err.text.toStdString();
    // Lets go of the registry before a test's take-over opens the file.
    db.reset();
    m_old = platform::testing::makeTempFolder("old-install");
}

// Returns each file below the recipe folder, hidden ones included, with its path relative to that
// folder and its bytes. Empty folders do not appear, so two snapshots can be equal although such a
// folder came or went.
std::vector<std::pair<QString, QByteArray>> TakeoverTest::snapshot() const
{
    std::vector<std::pair<QString, QByteArray>> files;
    const QDir base(ryoriFolder());
    QDirIterator it(ryoriFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.emplace_back(base.relativeFilePath(path), f.readAll());
    }
    // Directory order is not fixed; sorting makes two snapshots comparable with == and gives the
    // restore test its changed names in a set order.
    std::sort(files.begin(), files.end());
    return files;
}

// Answers the first column of the first row, or an invalid QVariant when the file, the query or
// the row is not there. Converted with toInt() that becomes 0, so an expected count of 0 would not
// tell a missing file from an empty table.
QVariant TakeoverTest::scalar(const QString& file, const QString& sql) const
{
    platform::jet::Error err;
    auto db = platform::jet::Database::open(ryoriFolder() + file, true, &err);
    if (!db) return QVariant();
    auto rs = db->openRecordset(sql, &err);
    if (!rs || rs->eof()) return QVariant();
    return rs->value(0);
}

}  // namespace recipebook::takeovertest
