// The steps of the take-over one by one, on small files made by the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/jet/Jet.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/RecordFields.h"
#include "platform/text/Cp932.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/takeover/OldLayouts.h"
#include "recipebook/takeover/basBtrConv.h"
#include "recipebook/takeover/basRyoriConv.h"
#include "recipebook/takeover/tests/OldInstall.h"

namespace recipebook::takeovertest {
namespace {

namespace fields = platform::oldrecords::fields;
namespace layouts = takeover::layouts;
using takeover::TakeoverJob;

// SubMergeSeibun fills the nutrient places from an older food's integers, longs and singles. Place
// 9 takes the sodium of long 0 when that is not zero, and otherwise a figure worked out from the
// salt in integer 26. The expected values agree with grams × 1000 / 2.54, rounded to a whole
// number: 10 tenths are 1.0 g and give 393.7, so 394; 25 tenths give 984.25, so 984.
TEST(MergeSeibun, SodiumFromSaltOnlyWhenMissing)
{
    struct Case
    {
        int32_t sodium;      // long 0 → place 9
        int16_t saltTenths;  // integer 26 → place 47
        float expected9;
    };
    // In turn: salt alone, neither, both, and salt alone again with a result that rounds down.
    // With both present the sodium wins: 250 stays 250, although 1.0 g of salt would give 394.
    const Case cases[] = {{0, 10, 394.f}, {0, 0, 0.f}, {250, 10, 250.f}, {0, 25, 984.f}};
    for (const Case& c : cases) {
        takeover::basBtrConv::SeibunArray values{};
        // A value other than zero marks a place the merge must leave alone; among zeros, a stray
        // write of 0 would go unnoticed.
        values[27] = 7.f;
        std::array<int16_t, 45> ints{};
        std::array<int32_t, 10> longs{};
        std::array<float, 10> singles{};
        ints[26] = c.saltTenths;
        // Integers 5 and 6 are added up into place 7 and scaled from tenths: (12 + 3) × 0.1 = 1.5.
        ints[5] = 12;
        ints[6] = 3;
        longs[0] = c.sodium;
        takeover::basBtrConv::SubMergeSeibun(values, ints, longs, singles);
        EXPECT_FLOAT_EQ(values[9], c.expected9) << c.sodium << " " << c.saltTenths;
        // The salt itself goes to place 47 in grams whether or not it served for the sodium, so
        // the case with 250 still gives 1.0 here.
        EXPECT_FLOAT_EQ(values[47], c.saltTenths * 0.1f);
        EXPECT_FLOAT_EQ(values[7], 1.5f);
        EXPECT_FLOAT_EQ(values[27], 7.f);  // not written
    }
}

// FncGroupCdConv takes a whole seven-digit food code but returns only a group of two digits,
// renumbered from the code's first two.
TEST(GroupCd, OlderGroupsMapToTheFifthVersion)
{
    // Groups 04, 12 and 15 change their number, while 01, 18 and 99 come back as they are. The
    // pairs 04 → 15 and 12 → 06 show up again in the keys that FncShokuConvert gives its foods.
    const std::pair<const char*, const char*> cases[] = {{"0400100", "15"}, {"0100100", "01"},
                                                         {"1200300", "06"}, {"1500100", "09"},
                                                         {"1800000", "18"}, {"9900000", "99"}};
    for (const auto& c : cases)
        EXPECT_EQ(takeover::basBtrConv::FncGroupCdConv(c.first), QString::fromLatin1(c.second))
            << c.first;
}

TEST(OldFood, ConversionToTheFifthVersionLayout)
{
    // The last two figures are unit code 3 and 125 tenths of a gram, so the first conversion
    // weight has to come out as 12.5.
    std::vector<uint8_t> r = foodRecord({"1", "0100100", "00", "こめ", 356, 0, 3, 125});
    // The integers start at byte 144 with two bytes each, so these two lines set integers 14 and
    // 20. Integer 14 moves out: 2500 becomes 2.5 in single 5 and its old place is zeroed. Integer
    // 20 stays where it is but changes its scale, 120 / 40 = 3, the same ratio that place 20 has
    // in the persons' standards.
    fields::putI16(r, 144 + 2 * 14, 2500);
    fields::putI16(r, 144 + 2 * 20, 120);
    // Byte 357 is emptied before the conversion, and srch still has to come out as "1".
    fields::putText(r, 357, 1, QString());
    const layouts::FoodRec f = layouts::convOldFood(r);
    EXPECT_FLOAT_EQ(f.gram[0], 12.5f);
    EXPECT_FLOAT_EQ(f.singles[5], 2.5f);
    EXPECT_EQ(f.ints[14], 0);
    EXPECT_EQ(f.ints[20], 3);
    EXPECT_EQ(f.srch, QStringLiteral("1"));
    EXPECT_EQ(f.ints[0], 356);
    // A code shorter than seven bytes decodes padded with blanks in the fifth-version layout.
    std::vector<uint8_t> rec(380, 0);
    // The blanks stand in front here. A decoder that just kept the seven bytes would return them
    // unchanged; the expected code has them behind the digits, the form in which the other tests
    // write short codes such as "01088  ".
    fields::putText(rec, 1, 7, QStringLiteral("  12345"));
    EXPECT_EQ(layouts::decodeFood5(rec).code, QStringLiteral("12345  "));
}

// Runs single steps of a TakeoverJob on folders made for the test. A test writes its step's input
// with writeOld, calls the step and reads the result back: page files in WorkRoot or V5Folder
// through OldRecordFile, databases in V6Folder through v6 and v6Rows. A step that reads another
// step's output can thus be tried without running that one first.
class Steps : public TakeoverTest
{
protected:
    // The assertion sits in a void helper, so a failure marks the test as failed but returns only
    // from here, not from the test. QFile::copy does not overwrite, so the target must not exist
    // yet.
    static void copyFileForTest(const QString& from, const QString& to)
    {
        ASSERT_TRUE(QFile::copy(from, to));
    }
    void SetUp() override
    {
        // The base class goes first because the job's folders are laid out under m_root; the loop
        // below reads the job's folder names only after SubSetFolders has been given that root.
        TakeoverTest::SetUp();
        job.SubSetFolders(m_root, QStringLiteral("ryori/"), QStringLiteral("com/"));
        for (const QString& f : {job.WorkRoot, job.V5Folder, job.V6Folder})
            ASSERT_TRUE(QDir().mkpath(f));
        // The steps run as a take-over from the fourth version unless a test changes this, as the
        // one for fifth-version system foods does with 5.
        job.Kind = 4;
    }
    // Returns the first field of the first row. A file that does not open, a refused query and an
    // empty result all give an invalid QVariant, which reads as 0 or as an empty string, so a
    // count of 0 alone does not prove that the table was read.
    QVariant v6(const QString& file, const QString& sql)
    {
        platform::jet::Error err;
        auto db = platform::jet::Database::open(job.V6Folder + file, true, &err);
        if (!db) return QVariant();
        auto rs = db->openRecordset(sql, &err);
        if (!rs || rs->eof()) return QVariant();
        return rs->value(0);
    }
    // Turns each row into one string with its fields joined by commas, so a whole result can be
    // compared with a QStringList. The rows keep the order of the query, which is why queries that
    // give several rows need ORDER BY. A refused query gives an empty list.
    QStringList v6Rows(const QString& file, const QString& sql)
    {
        platform::jet::Error err;
        auto db = platform::jet::Database::open(job.V6Folder + file, true, &err);
        QStringList out;
        auto rs = db->openRecordset(sql, &err);
        for (; rs && !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i) row << rs->value(i).toString();
            out << row.join(u',');
        }
        return out;
    }
    // The test framework builds a new fixture for every test, so flags and log lines set by one
    // test do not reach the next.
    TakeoverJob job;
};

TEST_F(Steps, UserFoodOfGroup04GetsKind8AndGroup15)
{
    // One food of the family's own (kind 8) and one system food (kind 1), each in a group that
    // gets a new number.
    writeOld(m_old + "shokum.dat", layouts::shokum(),
             {foodRecord({"8", "0400100", "00", "わが家のみそ"}),
              foodRecord({"1", "1200300", "01", "にんじん"})});
    ASSERT_TRUE(job.FncShokuConvert(m_old));
    platform::oldrecords::OldRecordFile convinf;
    ASSERT_EQ(convinf.open(job.WorkRoot + "Convinf.dat", "lumo"), platform::oldrecords::Ok);
    // Both foods get a conversion record, the system food included.
    ASSERT_EQ(convinf.records().size(), 2u);
    // The key is the record type followed by the older food key: "3", then kind "8", code
    // "0400100" and shape "00". The new key has the same ten-byte form without the type and stands
    // at byte 11, so group 04 turning into 15 gives "8150010000".
    const auto key = fields::keyBuffer(QStringLiteral("38040010000"));
    ASSERT_EQ(convinf.getEqual(1, key), platform::oldrecords::Ok);
    EXPECT_EQ(fields::getText(convinf.record(), 11, 10), QStringLiteral("8150010000"));
    platform::oldrecords::OldRecordFile shokum5;
    ASSERT_EQ(shokum5.open(job.V5Folder + "shokum5.dat", "lumo"), platform::oldrecords::Ok);
    ASSERT_EQ(shokum5.records().size(), 2u);
    ASSERT_EQ(shokum5.getEqual(0, fields::keyBuffer("8150010000")), platform::oldrecords::Ok);
    EXPECT_EQ(fields::getText(shokum5.record(), 10, 30), QStringLiteral("わが家のみそ"));
    // The older system food no list carries over came over as the family's own, group 06.
    EXPECT_EQ(shokum5.getEqual(0, fields::keyBuffer("8060030001")), platform::oldrecords::Ok);
    // The system food now counts as the family's own, and the log has to name it.
    EXPECT_TRUE(job.LogLines.join(" ").contains(QStringLiteral("にんじん")));
}

TEST_F(Steps, Kind8FoodsGetNewCodesAndConversionRows)
{
    job.FlgShoku = 1;
    std::vector<std::vector<uint8_t>> foods;
    // Two foods share a group and the third is in another one, so the expected codes show the
    // numbering within a group and across groups.
    for (const char* code : {"0800001", "0800002", "1200003"}) {
        auto r = foodRecord({"8", code, "00", QStringLiteral("食品%1").arg(code)});
        layouts::FoodRec f = layouts::decodeFood5(r);  // fifth-version layout from here on
        f = layouts::convOldFood(r);
        std::vector<uint8_t> rec(380, 0);
        // SubShoku6Convert reads the fifth-version layout, so each older record is first converted
        // and then encoded into a buffer of 380 bytes, the size used for these foods throughout.
        layouts::encodeFood5(f, rec, true);
        foods.push_back(rec);
    }
    writeOld(job.V5Folder + "Shokum5.dat", layouts::shokum5(), foods);
    // No older shapes, so the results below come from the foods alone.
    writeOld(job.V5Folder + "Code5.dat", layouts::code5(), {});
    QString f = job.V5Folder;
    job.SubShoku6Convert(f);
    // Kind 8 becomes 101. The two group digits stay, and the number moves up two places to leave
    // "00" at the end: 0800001 becomes 0800100 and 1200003 becomes 1200300.
    EXPECT_EQ(
        v6Rows(
            "Shoku.mdb",
            "SELECT ShKubun, ShCd, ShKeijyoCd FROM S_食品マスタ WHERE ShKubun=101 ORDER BY ShCd"),
        (QStringList{"101,0800100,0", "101,0800200,0", "101,1200300,0"}));
    // Each conversion row holds the older kind, code and shape and then the new ones, so a
    // reference to 8,0800001,0 can be led to 101,0800100,0.
    EXPECT_EQ(v6Rows("変換.mdb", "SELECT * FROM ユーザー変換 ORDER BY ShCd2"),
              (QStringList{"8,0800001,0,101,0800100,0", "8,0800002,0,101,0800200,0",
                           "8,1200003,0,101,1200300,0"}));
    EXPECT_EQ(v6("Shoku.mdb", "SELECT COUNT(*) FROM S_栄養成分値 WHERE ShKubun=101").toInt(), 15);
}

// A family's own food keeps the units it was weighed in, under their own numbers, and its name
// as typed; the family's own shapes (codes from "80") come over, the delivered ones do not.
TEST_F(Steps, OwnFoodsKeepTheirUnitsNamesAndShapes)
{
    job.FlgShoku = 1;
    layouts::FoodRec food = layouts::convOldFood(foodRecord({"8", "0800001", "80", "母's みそ"}));
    // Units stand in the first and third of the five places, with a gap between them. The rows
    // must be numbered 1 and 3; closing the gap would give the second unit another number than the
    // one it was used under.
    food.taniCd = {5, 0, 7, 0, 0};
    food.gram = {12.5f, 0.f, 30.f, 0.f, 0.f};
    std::vector<uint8_t> rec(380, 0);
    layouts::encodeFood5(food, rec, true);
    writeOld(job.V5Folder + "Shokum5.dat", layouts::shokum5(), {rec});
    std::vector<std::vector<uint8_t>> shapes;
    // The first of the three characters counts too: "180" ends in 80 but is not one of the
    // family's shapes and must not come over, nor may "079", which lies just below the limit.
    for (const char* s : {"079", "080", "085", "180"}) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 3, s);
        fields::putText(r, 3, 20, QStringLiteral("形%1").arg(s));
        shapes.push_back(r);
    }
    writeOld(job.V5Folder + "Code5.dat", layouts::code5(), shapes);
    QString f = job.V5Folder;
    job.SubShoku6Convert(f);
    EXPECT_EQ(v6Rows("Shoku.mdb",
                     "SELECT ShKubun, ShCd, ShKeijyoCd, ShKanzanNo, ShTaniCd, "
                     "ShKanzanGram FROM S_換算値 ORDER BY ShKanzanNo"),
              (QStringList{"101,0800100,80,1,5,12.5", "101,0800100,80,3,7,30"}));
    // An apostrophe ends a text literal in SQL, so this name arrives whole only if the step passes
    // it on in a form that allows for that.
    EXPECT_EQ(v6("Shoku.mdb", "SELECT ShNm1 FROM S_食品マスタ WHERE ShKubun=101").toString(),
              QStringLiteral("母's みそ"));
    // The query starts at 79 rather than 80, so a shape 79 or 180 carried over by mistake would
    // appear in the result.
    EXPECT_EQ(v6Rows("Shoku.mdb",
                     "SELECT ShKeijyoCd, ShKeijyoNm FROM S_形状 WHERE ShKeijyoCd>=79 "
                     "ORDER BY ShKeijyoCd"),
              (QStringList{"80,形080", "85,形085"}));
}
// The delivered shape names replace the older ones and fill the codes the older table lacks;
// the family's own shapes keep their names, and a code the template does not name is not made
// up from the code before it.
TEST_F(Steps, ShapeNamesComeFromTheTemplate)
{
    std::vector<std::vector<uint8_t>> codes;
    // Code 001 is one the template names, so its older name must go; 080 belongs to the family and
    // must keep its own.
    for (const auto& [code, name] :
         {std::pair<const char*, const char*>{"001", "旧みじん"}, {"080", "わが家切り"}}) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 3, code);
        fields::putText(r, 3, 20, QString::fromUtf8(name));
        codes.push_back(r);
    }
    writeOld(m_old + "code.dat", layouts::code5(), codes);
    ASSERT_TRUE(job.FncCode5Update(m_old));
    platform::oldrecords::OldRecordFile code5;
    ASSERT_EQ(code5.open(job.V5Folder + "code5.dat", "lumo"), platform::oldrecords::Ok);
    QStringList names;
    for (const auto& r : code5.records())
        names << fields::getText(r, 0, 3) + u':' + fields::getText(r, 3, 20);
    // The check is on content and not on the order of the file. As each entry begins with its
    // three-digit code, sorting puts the entries in code order.
    names.sort();
    const QStringList shapes = RyoriTemplates::shapeNames();
    // The template's first name belongs to code 001, its second to 002 and so on. The family's 080
    // is appended last, which matches the sorted list only while the template has fewer than 80
    // names.
    QStringList expected;
    for (int i = 0; i < shapes.size(); ++i)
        expected << QStringLiteral("0%1:%2").arg(i + 1, 2, 10, QChar(u'0')).arg(shapes[i]);
    expected << QStringLiteral("080:わが家切り");
    EXPECT_EQ(names, expected);
}

TEST_F(Steps, StandardsOfTheFourthVersionInFifthVersionUnits)
{
    OldInstall d;
    // The last two figures are the values of places 18 and 20 in the older units.
    d.persons = {{3, "父", 300, 400}, {4, "母", 301, 420}};
    writeOld(m_old + "kijun.dat", layouts::kijun(), {});
    writeVersion4(m_old, d);
    ASSERT_TRUE(job.FncKijun5Update(m_old));
    platform::oldrecords::OldRecordFile kijun;
    ASSERT_EQ(kijun.open(job.V5Folder + "kijun5.dat", "lumo"), platform::oldrecords::Ok);
    ASSERT_EQ(kijun.records().size(), 2u);
    // The values start at byte 39 with two bytes each, so place 18 is at 39 + 36 and place 20 at
    // 39 + 40. Place 18 is multiplied by 0.333 and place 20 divided by 40: 300 gives 99.9, stored
    // as 100, and 420 gives 10.5. A half goes to the even neighbour, so that is 10, where rounding
    // halves up would give 11.
    EXPECT_EQ(fields::getI16(kijun.records()[0], 39 + 36), 100);  // 99.9
    EXPECT_EQ(fields::getI16(kijun.records()[0], 39 + 40), 10);
    EXPECT_EQ(fields::getI16(kijun.records()[1], 39 + 36), 100);  // 100.233
    EXPECT_EQ(fields::getI16(kijun.records()[1], 39 + 40), 10);   // 10.5 to even
    EXPECT_EQ(fields::getI16(kijun.records()[0], 39), 2000);      // the others unchanged
}

// Each member linked to an older person gets that person's standards: one person row, one
// history row and one value row per place that has a nutrient number; a member linked to no
// one, and an older person no member names, give nothing.
TEST_F(Steps, MembersTakeTheStandardsOfTheirLinkedPersons)
{
    job.FlgKijun = 1;
    OldInstall d;
    // The registry's two members are linked to persons 3 and 12. Person 7 has no member and must
    // leave no trace in the counts below.
    d.persons = {{3, "父", 300, 400}, {7, "祖母", 280, 380}, {12, "母", 270, 360}};
    writeVersion4(m_old, d);
    // This has to run before FncKojinConvert, which is given the fifth-version folder and takes
    // the standards already converted there. That is why member 2 ends up with 90 for nutrient 23:
    // person 12 has 270, and 270 × 0.333 = 89.91.
    ASSERT_TRUE(job.FncKijun5Update(m_old));
    QString f = job.V5Folder;
    job.FncKojinConvert(f);
    EXPECT_EQ(v6Rows("KJNKo.mdb", "SELECT KkIdNo2, KkBDate, KkSex FROM KK_個人 ORDER BY KkIdNo2"),
              (QStringList{"1,19700503,1", "2,19700503,1"}));
    EXPECT_EQ(v6Rows("KJNKo.mdb", "SELECT KkIdNo2, COUNT(*) FROM KK_個人累積 GROUP BY KkIdNo2"),
              (QStringList{"1,1", "2,1"}));
    EXPECT_EQ(v6Rows("KJNKo.mdb", "SELECT KkIdNo2, COUNT(*) FROM KK_個人累積値 GROUP BY KkIdNo2"),
              (QStringList{"1,18", "2,18"}));
    // Place 18 (updated to the fifth-version unit) is nutrient 23, place 0 the energy.
    EXPECT_EQ(v6Rows("KJNKo.mdb",
                     "SELECT KkIdNo2, KKNo1, KKNum FROM KK_個人累積値 "
                     "WHERE KKNo1 IN (1, 23) ORDER BY KkIdNo2, KKNo1"),
              (QStringList{"1,1,2000", "1,23,100", "2,1,2000", "2,23,90"}));
    // Sodium and salt equivalent are kept as upper limits, as the recipe book reads them.
    EXPECT_EQ(v6Rows("KJNKo.mdb",
                     "SELECT KKNo1, KKKubun FROM KK_個人累積値 WHERE KkIdNo2 = 1 AND "
                     "KKNo1 IN (1, 8, 23, 46) ORDER BY KKNo1"),
              (QStringList{"1,3", "8,4", "23,3", "46,4"}));
}

TEST_F(Steps, MethodLinesAreCutAt400BytesAndNumberedInTurn)
{
    job.FlgRyori = 1;
    // The recipe files are kept in one folder per collection; "rd03" goes with the "03" that
    // starts each record made here.
    const QString rd = job.V5Folder + "rd03/";
    ASSERT_TRUE(QDir().mkpath(rd));
    // Builds the ten bytes that recipe and method records have in common: collection, six-digit
    // recipe number and line number. The rest stays zero for the caller to fill.
    auto head = [](size_t length, const char* line) {
        std::vector<uint8_t> r(length, 0);
        fields::putText(r, 0, 2, "03");
        fields::putText(r, 2, 6, "000007");
        fields::putText(r, 8, 2, line);
        return r;
    };
    auto m = head(192, "00");
    fields::putText(m, 16, 60, QString(40, QChar(u'あ')));  // 80 bytes, cut to 56
    writeOld(rd + "Ryorim5.dat", layouts::ryorim(), {m});
    writeOld(rd + "Rzai5.dat", layouts::rzai(), {});
    writeOld(rd + "Ryokey5.dat", layouts::ryokey(), {});
    writeOld(rd + "Rmemo5.dat", layouts::lines(), {});
    writeOld(rd + "Rphoto5.dat", layouts::lines(), {});
    // Method records vary in length. The buffer has room for the ten-byte head and 1000 bytes of
    // text and is then cut to what the text needs, so the empty line "03" becomes a record of ten
    // bytes with no text at all.
    auto line = [&](const char* n, const QString& t) {
        std::vector<uint8_t> r(1010, 0);
        auto h = head(10, n);
        std::copy(h.begin(), h.end(), r.begin());
        const QByteArray b = platform::text::toCp932(t);
        std::copy(b.begin(), b.end(), r.begin() + 10);
        r.resize(10 + size_t(b.size()));
        return r;
    };
    // The first text is 300 characters of two bytes each, 600 in all, and so has to be split into
    // 400 and 200.
    writeOld(rd + "Rhouhou5.dat", layouts::lines(),
             {line("01", QString(300, QChar(u'い'))), line("02", QStringLiteral("盛り付ける")),
              line("03", QString())});
    QString f = job.V5Folder;
    job.SubRyoriConvert(f);
    const QStringList rows =
        v6Rows("Ryori.mdb",
               "SELECT RyHouHouNo, RyHouHou FROM R_料理作り方 WHERE RyCd=7 ORDER BY RyHouHouNo");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(platform::text::cp932Length(rows[0].section(u',', 1)), 400);
    EXPECT_EQ(platform::text::cp932Length(rows[1].section(u',', 1)), 200);
    EXPECT_EQ(rows[2], QStringLiteral("3,盛り付ける"));
    // An empty line is kept as a single blank, so it still takes its number.
    EXPECT_EQ(rows[3], QStringLiteral("4, "));
    EXPECT_EQ(rows[0].section(u',', 0, 0), QStringLiteral("1"));
    EXPECT_EQ(rows[1].section(u',', 0, 0), QStringLiteral("2"));
    EXPECT_EQ(platform::text::cp932Length(
                  v6("Ryori.mdb", "SELECT RyNm FROM R_料理マスタ WHERE RyCd=7").toString()),
              56);
}

// A comment list of the recipe card is replaced only when the older file has comments of that
// list; the other list stays as delivered.
TEST_F(Steps, CommentListsAreReplacedOnlyWhereTheOlderFileHasSome)
{
    job.FlgRyori = 1;
    {
        // One comment is put into each of the template's two lists before the step runs. The block
        // ends the life of tpl, so the test no longer holds the database when SubRyoriConvert
        // works from it.
        platform::jet::Error err;
        auto tpl = platform::jet::Database::open(job.TplFolder + "Ryori.mdb", false, &err);
        ASSERT_TRUE(tpl);
        ASSERT_TRUE(tpl->execute("INSERT INTO R_料理コメント VALUES (0, 1, '家族に好評')", &err));
        ASSERT_TRUE(tpl->execute("INSERT INTO R_料理コメント VALUES (1, 1, '朝食向き')", &err));
    }
    const QString rd = job.V5Folder + "rd03/";
    ASSERT_TRUE(QDir().mkpath(rd));
    // The recipe files are there but empty, so the comment table is the only thing this run can
    // change.
    writeOld(rd + "Ryorim5.dat", layouts::ryorim(), {});
    writeOld(rd + "Rzai5.dat", layouts::rzai(), {});
    writeOld(rd + "Ryokey5.dat", layouts::ryokey(), {});
    for (const char* f : {"Rhouhou5.dat", "Rmemo5.dat", "Rphoto5.dat"})
        writeOld(rd + f, layouts::lines(), {});
    std::vector<std::vector<uint8_t>> comments;
    for (const auto& [number, text] :
         {std::pair<const char*, const char*>{"0001", "お弁当向き"}, {"0002", "母's 作り置き"}}) {
        std::vector<uint8_t> r(64, 0);
        // Both older comments belong to list "1". The delivered comment 1 of that list must give
        // way to the older one with the same number, while list 0 has nothing to replace it.
        fields::putText(r, 0, 1, "1");
        fields::putText(r, 1, 4, number);
        fields::putText(r, 5, 40, QString::fromUtf8(text));
        comments.push_back(r);
    }
    writeOld(job.V5Folder + "rycom.dat", layouts::rycom(), comments);
    QString f = job.V5Folder;
    job.SubRyoriConvert(f);
    EXPECT_EQ(v6Rows("Ryori.mdb",
                     "SELECT RyKubun, RyCommentCd, RyComment FROM R_料理コメント "
                     "ORDER BY RyKubun, RyCommentCd"),
              (QStringList{"0,1,家族に好評", "1,1,お弁当向き", "1,2,母's 作り置き"}));
}

// A row the database refuses is noted in the log and skipped; the rows after it still come.
TEST_F(Steps, ARefusedRowIsLoggedAndTheStepGoesOn)
{
    job.FlgRyori = 1;
    {
        platform::jet::Error err;
        auto tpl = platform::jet::Database::open(job.TplFolder + "Ryori.mdb", false, &err);
        ASSERT_TRUE(tpl);
        // The unique index on the name gives the database a reason to refuse a row. It is made in
        // the template, and the refusal expected below shows that it also holds in the database
        // the step writes.
        ASSERT_TRUE(tpl->execute("CREATE UNIQUE INDEX OneName ON R_料理マスタ (RyNm)", &err))
            << err.text.toStdString();
    }
    const QString rd = job.V5Folder + "rd03/";
    ASSERT_TRUE(QDir().mkpath(rd));
    std::vector<std::vector<uint8_t>> recipes;
    // Recipe 8 repeats the name of recipe 7 and is refused. Recipe 9 comes after it and shows that
    // the step went on.
    for (const auto& [number, name] : {std::pair<const char*, const char*>{"000007", "煮物"},
                                       {"000008", "煮物"},
                                       {"000009", "焼き魚"}}) {
        std::vector<uint8_t> r(192, 0);
        fields::putText(r, 0, 2, "03");
        fields::putText(r, 2, 6, number);
        fields::putText(r, 8, 2, "00");
        fields::putText(r, 16, 60, QString::fromUtf8(name));
        recipes.push_back(r);
    }
    writeOld(rd + "Ryorim5.dat", layouts::ryorim(), recipes);
    writeOld(rd + "Rzai5.dat", layouts::rzai(), {});
    writeOld(rd + "Ryokey5.dat", layouts::ryokey(), {});
    for (const char* f : {"Rhouhou5.dat", "Rmemo5.dat", "Rphoto5.dat"})
        writeOld(rd + f, layouts::lines(), {});
    QString f = job.V5Folder;
    job.SubRyoriConvert(f);
    EXPECT_EQ(v6Rows("Ryori.mdb",
                     "SELECT RyCd, RyNm FROM R_料理マスタ WHERE RyKubun=101 "
                     "ORDER BY RyCd"),
              (QStringList{"7,煮物", "9,焼き魚"}));
    // Exactly one line may report a skipped row, and it must name the table and the row's key,
    // 101,8,0, so that the recipe can be found again.
    const QStringList skipped = job.LogLines.filter(QStringLiteral("飛ばしました"));
    ASSERT_EQ(skipped.size(), 1) << job.LogLines.join(u' ').toStdString();
    EXPECT_TRUE(skipped[0].contains(QStringLiteral("R_料理マスタ"))) << skipped[0].toStdString();
    EXPECT_TRUE(skipped[0].contains(QStringLiteral("101,8,0"))) << skipped[0].toStdString();
}

TEST_F(Steps, SnackMealsFollowTheDaysMeal4Rows)
{
    job.FlgKondt = 1;
    std::vector<std::vector<uint8_t>> rows;
    int n = 0;
    // Meals 6 and 7 are both to become meal 4, behind the two rows that meal 4 already has that
    // day.
    for (const char* meal : {"1", "4", "4", "6", "7"}) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 6, "000001");
        fields::putText(r, 6, 8, "20040301");
        // The item number runs on through the day as "001" to "005", so no two records share the
        // same leading bytes.
        fields::putText(r, 14, 3, QStringLiteral("%1").arg(++n, 3, 10, QChar(u'0')));
        fields::putText(r, 19, 1, meal);
        fields::putText(r, 20, 1, "1");
        fields::putText(r, 21, 9, "010010000");
        fields::putF32(r, 30, 1.f);
        rows.push_back(r);
    }
    writeOld(job.V5Folder + "kondt5.dat", layouts::kondt5(), rows);
    QString f = job.V5Folder;
    ASSERT_TRUE(job.FncKondt6Convert(f));
    // The numbers start again at 0 within each meal. Items 002 and 003 take 0 and 1 of meal 4, and
    // items 004 and 005, from meals 6 and 7, follow as 2 and 3.
    EXPECT_EQ(
        v6Rows(
            "Kondt.mdb",
            "SELECT KoKubun, KoSeqNo FROM K_献立材料 WHERE KoGroupCd=1 ORDER BY KoKubun, KoSeqNo"),
        (QStringList{"1,0", "4,0", "4,1", "4,2", "4,3"}));
}

// Menu items by their older item type: recipes of the collections by the code's first two
// characters (the recipe number behind them), bought dishes as foods of kind 2, and an item
// type the older versions never had left out.
TEST_F(Steps, MenuItemsKeepTheirRecipesAndFoods)
{
    job.FlgKondt = 1;
    // Type 9 is a recipe: "03" leads to kind 101 and "01" to kind 1, with the number behind it, 7
    // or 12. Type 3 is a food whose nine characters split into code 1200300 and shape 01. Type 5
    // is the one to be left out.
    const std::pair<const char*, const char*> items[] = {
        {"9", "03000007"}, {"9", "01000012"}, {"3", "120030001"}, {"5", "010010000"}};
    std::vector<std::vector<uint8_t>> rows;
    int n = 0;
    for (const auto& [type, item] : items) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 6, "000001");
        fields::putText(r, 6, 8, "20040301");
        fields::putText(r, 14, 3, QStringLiteral("%1").arg(++n, 3, 10, QChar(u'0')));
        fields::putText(r, 19, 1, "2");
        fields::putText(r, 20, 1, type);
        fields::putText(r, 21, 9, item);
        fields::putF32(r, 30, 1.f);
        rows.push_back(r);
    }
    writeOld(job.V5Folder + "kondt5.dat", layouts::kondt5(), rows);
    QString f = job.V5Folder;
    ASSERT_TRUE(job.FncKondt6Convert(f));
    // Recipes are written as type 2 with a food code of 0, and foods as type 1 with a recipe
    // number of 0.
    EXPECT_EQ(v6Rows("Kondt.mdb",
                     "SELECT KoSeqNo, KoZaiType, KoZaiKubun, KoZaiRyCd, KoZaiShCd, "
                     "KoZaiCdSub FROM K_献立材料 WHERE KoGroupCd=1 ORDER BY KoSeqNo"),
              (QStringList{"0,2,101,7,0,0", "1,2,1,12,0,0", "2,1,2,0,1200300,1"}));
}

// Conversion tables put in the templates later work as they say: an older system food listed
// in "Convinf2.dat" with a record of type "2" comes over under its new key, with its own
// names and the values of the fifth-version food of that key.
TEST_F(Steps, ConversionRecordsCarryOlderSystemFoods)
{
    // Names the older food by kind, code and shape; the conversion record below repeats these ten
    // bytes as its old key and adds the new one.
    std::vector<uint8_t> listed(16, 0);
    fields::putText(listed, 0, 1, "0");
    fields::putText(listed, 1, 1, "1");
    fields::putText(listed, 2, 7, "0100100");
    fields::putText(listed, 9, 2, "00");
    writeOld(job.CnvFolder + "Convinf2.dat", layouts::convinf2(), {listed});
    std::vector<uint8_t> conv(32, 0);
    fields::putText(conv, 0, 1, "2");
    fields::putText(conv, 1, 1, "1");
    fields::putText(conv, 2, 7, "0100100");
    fields::putText(conv, 9, 2, "00");
    fields::putText(conv, 11, 1, "1");
    // The new code has five characters in a field of seven. The fifth-version food must carry the
    // same code padded with two blanks, or the two would not match.
    fields::putText(conv, 12, 7, "01088");
    fields::putText(conv, 19, 2, "00");
    writeOld(job.CnvFolder + "Convinf.dat", layouts::convinf(), {conv});
    std::vector<uint8_t> fifth(380, 0);
    layouts::FoodRec f = layouts::clearFood();
    f.kind = "1";
    f.code = "01088  ";
    f.name1 = QStringLiteral("めし");
    f.snm = QStringLiteral("ごはん");
    f.ints[0] = 156;
    layouts::encodeFood5(f, fifth, true);
    writeOld(job.CnvFolder + "Shokum5.org", layouts::shokum5(), {fifth});
    writeOld(m_old + "shokum.dat", layouts::shokum(),
             {foodRecord({"1", "0100100", "00", "こめ", 356})});
    ASSERT_TRUE(job.FncShokuConvert(m_old));
    platform::oldrecords::OldRecordFile shokum5;
    ASSERT_EQ(shokum5.open(job.V5Folder + "shokum5.dat", "lumo"), platform::oldrecords::Ok);
    // A single record, so the food came over under its new key and was not added a second time as
    // the family's own.
    ASSERT_EQ(shokum5.records().size(), 1u);
    const layouts::FoodRec got = layouts::decodeFood5(shokum5.records()[0]);
    EXPECT_EQ(got.code, QStringLiteral("01088  "));
    // The result is a mixture: name1 stays that of the older food, while snm and the energy, 156
    // instead of 356, are those of the fifth-version food.
    EXPECT_EQ(got.name1, QStringLiteral("こめ"));
    EXPECT_EQ(got.snm, QStringLiteral("ごはん"));
    EXPECT_EQ(got.ints[0], 156);
    // A food covered by the conversion records is not logged, unlike the system food that had to
    // become the family's own.
    EXPECT_TRUE(job.LogLines.isEmpty()) << job.LogLines.join(" ").toStdString();
}

// The menu rows' foods take their new keys from the conversion records, each row once: a row
// a record has translated is not found again by a later record that names its new key.
TEST_F(Steps, MenuRowsTakeTheirNewFoodKeysOnce)
{
    auto conversion = [](const char* type, const char* oldKey, const char* newKey) {
        std::vector<uint8_t> c(32, 0);
        fields::putText(c, 0, 1, type);
        fields::putText(c, 1, 10, oldKey);
        fields::putText(c, 11, 10, newKey);
        return c;
    };
    // The two records form a chain, since the first one's new key is the second one's old key.
    // They are written straight into WorkRoot, where FncShokuConvert leaves its conversion
    // records, so this step can run without it.
    writeOld(job.WorkRoot + "Convinf.dat", layouts::convinf(),
             {conversion("3",
                         "10100100"
                         "00",
                         "20200200"
                         "00"),
              conversion("2",
                         "20200200"
                         "00",
                         "10300300"
                         "00")});
    // The ten bytes at 20 are the item type and the nine-character item code. Together they have
    // the form of a food key and can be compared with a conversion record directly.
    auto row = [](const char* id, const char* food) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 17, id);
        fields::putText(r, 20, 10, food);
        return r;
    };
    const struct
    {
        const char* id;
        const char* before;
        const char* after;
    } rows[] = {{"20030401010000001", "1010010000", "2020020000"},
                {"20030401010000002", "2020020000", "1030030000"},
                {"20030401020000001", "1999999900", "1999999900"}};
    std::vector<std::vector<uint8_t>> old;
    for (const auto& r : rows) old.push_back(row(r.id, r.before));
    writeOld(m_old + "kondt.dat", layouts::kondt5(), old);
    writeOld(m_old + "Knin.dat", layouts::knin(), {});
    QString folder = m_old;
    ASSERT_TRUE(job.FncKondtConvert(folder));
    platform::oldrecords::OldRecordFile kondt5;
    ASSERT_EQ(kondt5.open(job.V5Folder + "kondt5.dat", "lumo"), platform::oldrecords::Ok);
    // Rows without a conversion must be kept too, so the number of records may not change.
    ASSERT_EQ(kondt5.records().size(), std::size(rows));
    for (const auto& r : rows) {
        // Rows are looked up by their id because changing food keys may alter the order of the
        // records.
        ASSERT_EQ(kondt5.getEqual(1, fields::keyBuffer(QString::fromLatin1(r.id))),
                  platform::oldrecords::Ok)
            << r.id;
        EXPECT_EQ(fields::getText(kondt5.record(), 20, 10), QString::fromLatin1(r.after)) << r.id;
    }
}

// The recipes' ingredient rows, listed or not (flag 1 or 0), take their new food keys the same
// way.
TEST_F(Steps, IngredientRowsTakeTheirNewFoodKeysOnce)
{
    auto conversion = [](const char* type, const char* oldKey, const char* newKey) {
        std::vector<uint8_t> c(32, 0);
        fields::putText(c, 0, 1, type);
        fields::putText(c, 1, 10, oldKey);
        fields::putText(c, 11, 10, newKey);
        return c;
    };
    writeOld(
        job.WorkRoot + "Convinf.dat", layouts::convinf(),
        {conversion("3", "1010010000", "2020020000"), conversion("2", "2020020000", "1030030000")});
    const struct
    {
        const char* id;
        const char* flag;
        const char* before;
        // The first two rows differ only in their flag and must end up the same, so both values of
        // the flag take part in the conversion.
        const char* after;
    } rows[] = {{"0300000101", "0", "1010010000", "2020020000"},
                {"0300000102", "1", "1010010000", "2020020000"},
                {"0300000103", "1", "2020020000", "1030030000"},
                {"0300000104", "0", "1999999900", "1999999900"}};
    std::vector<std::vector<uint8_t>> old;
    for (const auto& r : rows) {
        std::vector<uint8_t> rec(128, 0);
        fields::putText(rec, 0, 10, r.id);
        fields::putText(rec, 20, 10, r.before);
        fields::putText(rec, 84, 1, r.flag);
        old.push_back(rec);
    }
    // SubRzaiCodeConv takes no folder and returns nothing. It works on the collection folders
    // below WorkRoot and changes the file in place, so the result is read from the same path.
    ASSERT_TRUE(QDir().mkpath(job.WorkRoot + "rd03/"));
    writeOld(job.WorkRoot + "rd03/Rzai5.dat", layouts::rzai(), old);
    job.SubRzaiCodeConv();
    platform::oldrecords::OldRecordFile rzai;
    ASSERT_EQ(rzai.open(job.WorkRoot + "rd03/Rzai5.dat", "lumo"), platform::oldrecords::Ok);
    for (const auto& r : rows) {
        ASSERT_EQ(rzai.getEqual(1, fields::keyBuffer(QString::fromLatin1(r.id))),
                  platform::oldrecords::Ok)
            << r.id;
        EXPECT_EQ(fields::getText(rzai.record(), 20, 10), QString::fromLatin1(r.after)) << r.id;
    }
}

// A fifth-version system food the delivered tables lack comes over as the family's own; one
// they hold is left to them.
TEST_F(Steps, FifthVersionSystemFoodsTheTablesLack)
{
    job.Kind = 5;
    // Puts 01088 into the delivered table under a name that differs from the "食品01088" of the
    // source, so the result shows which of the two was kept.
    exec(m_root + "Def/Ryodef/", "Shoku.mdb",
         "INSERT INTO S_食品マスタ "
         "VALUES(1,'01088',0,'めし','','','','','','',2020,20201225,0,0,0,0,0)");
    std::vector<std::vector<uint8_t>> foods;
    for (const char* code : {"01088", "99999"}) {
        layouts::FoodRec f = layouts::clearFood();
        f.kind = "1";
        // Five-character codes are padded to the seven bytes that the layout needs.
        f.code = layouts::code7(code);
        f.name1 = QStringLiteral("食品%1").arg(code);
        f.update = "20030101";
        std::vector<uint8_t> r(380, 0);
        layouts::encodeFood5(f, r, true);
        foods.push_back(r);
    }
    writeOld(job.V5Folder + "Shokum5.dat", layouts::shokum5(), foods);
    writeOld(job.V5Folder + "Code5.dat", layouts::code5(), {});
    QString folder = job.V5Folder;
    job.SubShoku6Convert(folder);
    // Food 01088 appears once, with its delivered name. Food 99999 gets kind 101 and a code made
    // from its first two digits: 99, then 001, then 00.
    EXPECT_EQ(
        v6Rows("Shoku.mdb", "SELECT ShKubun, ShCd, ShNm1 FROM S_食品マスタ ORDER BY ShKubun"),
        (QStringList{QStringLiteral("1,01088,めし"), QStringLiteral("101,9900100,食品99999")}));
    // Only the food that changed its key has a conversion row; 01088 keeps its key and needs none.
    EXPECT_EQ(v6Rows("変換.mdb", "SELECT * FROM ユーザー変換"),
              QStringList{"1,99999,0,101,9900100,0"});
    EXPECT_TRUE(job.LogLines.join(" ").contains(QStringLiteral("食品99999")));
}

// The recommended menus of the template stay unless the source has some.
TEST_F(Steps, RecommendedMenusReplacedOnlyWhenTheSourceHasSome)
{
    job.FlgKondt = 1;
    // FncKosusume6Convert works on a Kondt.mdb that is already in the output folder, so one is put
    // there first, with a single recommended menu as the delivered one.
    copyFileForTest(m_root + "Def/Ryodef/Kondt.mdb", job.V6Folder + "Kondt.mdb");
    exec(job.V6Folder, "Kondt.mdb", "INSERT INTO K_おすすめ献立 VALUES(2,1,6,0,0,5,0,'旬の献立')");
    writeOld(job.V5Folder + "Kosusume5.dat", layouts::kosusume5(), {});
    QString folder = job.V5Folder;
    // A source without records is not a failure: the step returns true and leaves the delivered
    // menu in place.
    EXPECT_TRUE(job.FncKosusume6Convert(folder));
    EXPECT_EQ(v6("Kondt.mdb", "SELECT COUNT(*) FROM K_おすすめ献立").toInt(), 1);
    std::vector<uint8_t> title(76, 0), row(76, 0);
    // Both records belong to menu 000009. Item "000" carries the title and item "001" a food, so
    // together they make one menu with one dish.
    for (auto* r : {&title, &row}) {
        fields::putText(*r, 0, 6, "000009");
        fields::putText(*r, 6, 8, "00000000");
        fields::putText(*r, 70, 1, "9");
    }
    fields::putText(title, 14, 3, "000");
    fields::putText(title, 40, 30, QStringLiteral("秋の献立"));
    fields::putText(row, 14, 3, "001");
    fields::putText(row, 19, 1, "2");
    fields::putText(row, 20, 1, "1");
    fields::putText(row, 21, 9, "010010000");
    writeOld(job.V5Folder + "Kosusume5.dat", layouts::kosusume5(), {title, row});
    EXPECT_TRUE(job.FncKosusume6Convert(folder));
    // The delivered menu is gone and the one from the source stands alone, its number 000009 now
    // in KoDate.
    EXPECT_EQ(v6Rows("Kondt.mdb", "SELECT KoKubun, KoDate, KoTitle FROM K_おすすめ献立"),
              QStringList{QStringLiteral("3,9,秋の献立")});
    // Recommended dishes share the table with the ordinary menus and are told apart by KoGroupCd,
    // 2 instead of 1. Item 001 keeps the number 1 here, whereas the rows of ordinary menus count
    // from 0.
    EXPECT_EQ(
        v6Rows("Kondt.mdb",
               "SELECT KoKubun, KoBunruiCd1, KoSeqNo, KoZaiShCd FROM K_献立材料 WHERE KoGroupCd=2"),
        QStringList{QStringLiteral("2,6,1,0100100")});
}

}  // namespace
}  // namespace recipebook::takeovertest
