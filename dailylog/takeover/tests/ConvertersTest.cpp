/*
 * Builds small files in the older version's record layout, runs the real take-over on them and
 * queries the databases it makes. The helper functions below each lay out one kind of record by
 * byte offset, and a test then changes only the fields it is about. Records are written to the
 * folder m_old first, takeOver() is called with a mask that selects one kind, and the rows are
 * read with SQL from the data folder. Expected numbers can therefore be traced from an offset in a
 * record to a column in a table.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "common/db/PasswordHash.h"
#include "common/text/basApi.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "dailylog/testsupport/OldFiles.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/UnloadReader.h"
#include "platform/testing/TestSupport.h"
#include "platform/vb/Vb.h"

namespace dailylog {
namespace {

using test::OldRecord;
using test::writeKindFile;

// The fixture adds a source folder to the data folder of the base class. Each test gets its own
// m_old, so a kind file written by one test is never read by another.
class ConvertersTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the older folder is an addition to it.
        test::NikkaTest::SetUp();
        m_old = platform::testing::makeTempFolder(QStringLiteral("old"));
    }
    // The position of the 1 in the mask picks the kind: 100000 calendar, 010000 stickers, 001000
    // anniversaries, 000100 diaries, 000010 eco check, 000001 health. The version matters for
    // kinds whose meaning changed between versions, as the calendar test shows.
    bool takeOver(const QString& mask, int version = 5, const QString& flag = QStringLiteral("1"))
    {
        return basDBCovOrb::FncCovOldNikka(m_old, int16_t(version), QString(), mask, flag);
    }
    QString m_old;
};

TEST_F(ConvertersTest, EcoGridIsStoredColumnByColumnAndBecomesRowByRow)
{
    OldRecord grid(80);
    // Each column holds five cells of two bytes, so a column is 10 bytes wide and the first cell
    // is at offset 2. Column 7, row 5 is at 2 + 60 + 8 = 70 and holds 705. The value names its own
    // column and row, so a swapped index shows up in the expected number.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 5; ++r)
            grid.int16(2 + (c - 1) * 10 + (r - 1) * 2, int16_t(100 * c + r));
    writeKindFile(m_old, "memoset", {grid});
    const int32_t first = platform::vb::serialFromDate(QDate(2005, 3, 1));
    // Two days of the same month, both with a value at offset 36. They tell apart what goes into
    // the day table and what goes into the month table: two day rows are expected but one month
    // row.
    writeKindFile(m_old, "ecochk",
                  {OldRecord(64)
                       .int32(0, first)
                       .text(4, 12, "節電")
                       .int16(16, 7)
                       .int32(36, 300)
                       .int32(40, 20)
                       .int32(44, 15)
                       .real(48, 1.5),
                   OldRecord(64).int32(0, first + 1).int32(36, 999)});
    ASSERT_TRUE(takeOver("000010"));
    const QString db = dataFolder() + "EcoCheck.mdb";
    // offset 2 (column 1, row 1), offset 12 (column 2, row 1), offset 4 (column 1, row 2)
    EXPECT_EQ(scalar(db, "SELECT MemoCd FROM エコチェックメモ WHERE MemoNo=1").toInt(), 101);
    // The new numbering runs along a row of seven: MemoNo = (row - 1) * 7 + column. Number 2 is
    // thus row 1, column 2 (201), and number 8 is the first cell of row 2 (102).
    EXPECT_EQ(scalar(db, "SELECT MemoCd FROM エコチェックメモ WHERE MemoNo=2").toInt(), 201);
    EXPECT_EQ(scalar(db, "SELECT MemoCd FROM エコチェックメモ WHERE MemoNo=8").toInt(), 102);
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM エコチェック日単位").toInt(), 2);
    const auto month = rows(db, "SELECT EcoDate, Denki, Co2 FROM エコチェック月単位");
    // The month row carries the 300 of the first day. The 999 of the second day is neither added
    // to it nor put in its place.
    ASSERT_EQ(month.size(), 1);
    // The month key is year * 100 + month, here 2005 * 100 + 3.
    EXPECT_EQ(month[0][0].toInt(), 200503);
    EXPECT_EQ(month[0][1].toInt(), 300);
    EXPECT_DOUBLE_EQ(month[0][2].toDouble(), 1.5);
    // No memo text file: the template's texts stay.
    EXPECT_GT(scalar(db, "SELECT COUNT(*) FROM メモリスト").toInt(), 0);
}

// Makes a yearly anniversary in July with the full year range 0001 to 9999. The bound is free text
// at offset 33, and the tests vary it to show how a year range is read from it. Offsets follow
// each other without a gap up to the rule: 33 + 80 = 113.
OldRecord almanac(const QString& name, const QString& bound, const QString& rule = "0",
                  const QString& day = "15")
{
    return OldRecord(128)
        .text(0, 4, "0001")
        .text(4, 4, "9999")
        .text(8, 2, "07")
        .text(10, 2, day)
        .text(12, 20, name)
        .text(32, 1, "1")
        .text(33, 80, bound)
        .text(113, 1, rule);
}

TEST_F(ConvertersTest, AnniversariesSkipNationalHolidaysAndReadYearBounds)
{
    // One record for each path: a national holiday, a bound with only an end, a bound with only a
    // start, a rule by weekday, and a dated entry. The last one leaves offset 32 unset and carries
    // its year at offset 4, where the almanac records have 9999.
    writeKindFile(
        m_old, "kinen",
        {almanac(QStringLiteral("海の日"), ""), almanac(QStringLiteral("祭り"), "-1995"),
         almanac(QStringLiteral("行事"), "2001"), almanac(QStringLiteral("第3水曜"), "", "2", "3"),
         OldRecord(128)
             .text(0, 4, "0005")
             .text(4, 4, "1990")
             .text(8, 2, "01")
             .text(10, 2, "01")
             .text(12, 20, QStringLiteral("元旦"))
             .text(33, 80, QStringLiteral("結婚"))});
    ASSERT_TRUE(takeOver("001000"));
    const QString db = dataFolder() + "Kinen.mdb";
    // A national holiday must not come in as an anniversary of the family.
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM 記念日マスタ WHERE CaNm='海の日'").toInt(), 0);
    const auto r =
        rows(db,
             "SELECT s.CaStartYear, s.CaEndYear, s.CaRecSeqCd FROM 記念日サブ s INNER JOIN "
             "記念日マスタ m ON s.CaRecSeqCd=m.CaRecSeqCd WHERE m.CaNm='祭り'");
    ASSERT_EQ(r.size(), 1);
    // The bound "-1995" has nothing before the dash, so the start is 0 and the end 1995. 0 stands
    // for the open side; the 0001 and 9999 of the record are not used as the bounds.
    EXPECT_EQ(r[0][0].toInt(), 0);
    EXPECT_EQ(r[0][1].toInt(), 1995);
    EXPECT_EQ(r[0][2].toInt(), 11);  // after the template's ten almanac days
    EXPECT_EQ(scalar(db,
                     "SELECT s.CaStartYear FROM 記念日サブ s INNER JOIN 記念日マスタ m ON "
                     "s.CaRecSeqCd=m.CaRecSeqCd WHERE m.CaNm='行事'")
                  .toInt(),
              2001);
    const auto rule =
        rows(db,
             "SELECT s.CaDispFlg, s.CaDay, s.CaDayCount, s.CaWeek FROM 記念日サブ s "
             "INNER JOIN 記念日マスタ m ON s.CaRecSeqCd=m.CaRecSeqCd WHERE m.CaNm='第3水曜'");
    ASSERT_EQ(rule.size(), 1);
    // With rule 2 the day field is not a day of the month: its 3 goes to CaDayCount, and CaDay
    // stays 0.
    EXPECT_EQ(rule[0], (QVariantList{2, 0, 3, 1}));
    const auto dated =
        rows(db,
             "SELECT m.CaHanteiFlg, s.CaStartYear, m.CaMemo FROM 記念日サブ s INNER JOIN "
             "記念日マスタ m ON s.CaRecSeqCd=m.CaRecSeqCd WHERE m.CaNm='元旦'");
    ASSERT_EQ(dated.size(), 1);
    // For a dated entry the year 1990 at offset 4 becomes the start year, and the text at offset
    // 33 is kept as the memo instead of being read as a year bound.
    EXPECT_EQ(dated[0], (QVariantList{2, 1990, QStringLiteral("結婚")}));
}

// A file the older version's record manager could no longer use, unloaded with its utility
// (records out of key order, no key definitions): taken over as the file itself would be.
TEST_F(ConvertersTest, AnniversariesAreTakenOverFromAnUnload)
{
    writeKindFile(
        m_old, "kinen",
        {almanac(QStringLiteral("祭り"), "-1995"), almanac(QStringLiteral("行事"), "2001")});
    const QString path = m_old + "kinen.dat";
    // The records are declared outside the block because they must outlive the reader. The reader
    // is gone at the end of the block, before the same path is opened for writing.
    std::vector<std::vector<uint8_t>> records;
    {
        platform::oldrecords::OldRecordFile page;
        // The ordinary file is read back so that the unload holds the very same record bytes. Only
        // the container differs between the two forms.
        ASSERT_EQ(page.open(path, QByteArray()), platform::oldrecords::Ok);
        records = page.records();
    }
    // Reversing the records makes sure that the take-over does not lean on the order in which they
    // were written.
    std::reverse(records.begin(), records.end());
    // The unload replaces the kind file under the same name, so the take-over can tell the two
    // forms apart only by their content.
    const std::vector<uint8_t> unload = platform::oldrecords::unloadBytes(records);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(reinterpret_cast<const char*>(unload.data()), qsizetype(unload.size()));
    // Closing flushes the bytes to disk; the take-over opens the file by its path and would
    // otherwise read a short one.
    out.close();
    ASSERT_TRUE(takeOver("001000"));
    const QString db = dataFolder() + "Kinen.mdb";
    EXPECT_EQ(rows(db,
                   "SELECT m.CaNm, s.CaStartYear, s.CaEndYear FROM 記念日サブ s INNER JOIN "
                   "記念日マスタ m ON s.CaRecSeqCd=m.CaRecSeqCd WHERE s.CaRecSeqCd > 11 "
                   "ORDER BY s.CaStartYear"),
              (QList<QVariantList>{{QStringLiteral("祭り"), 0, 1995},
                                   {QStringLiteral("行事"), 2001, 0}}));
}

// The older version lists user pictures in an INI file beside them, one key for each number. The
// test leaves out number 38 to show that a gap is passed over and uses up no display number.
TEST_F(ConvertersTest, UserStickersKeepTheirNumbersAndGetDisplayNumbersFrom1001)
{
    QDir().mkpath(m_old + "calbmp");
    const QString ini = m_old + "calbmp/OrbCal.ini";
    for (int n : {37, 39, 40}) {
        const QString name = QStringLiteral("USER%1.BMP").arg(n);
        common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ%1").arg(n), name,
                                    ini);
        // Two bytes are enough as a picture, since the test checks only that the file arrives.
        QFile f(m_old + "calbmp/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM");
    }
    // The count is the highest number in use, 40, and not the three pictures that exist. A smaller
    // value here would not cover sticker 40.
    common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ数"), "40", ini);
    // A weather picture is entered in the INI file only, with no W7.BMP in the folder. Its row is
    // still expected below.
    common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("天気7"), "W7.BMP", ini);
    common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("天気数"), "7", ini);
    // A picture the user added in this version stays in the picture folder.
    QDir().mkpath(dataFolder() + "CalBmp");
    // MINE.BMP is in no older INI file. It shows that the older pictures are added to the folder
    // and do not replace it as a whole.
    QFile own(dataFolder() + "CalBmp/MINE.BMP");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    ASSERT_TRUE(takeOver("010000", 4, "0"));
    const auto r = rows(dataFolder() + "Calender.mdb",
                        "SELECT SealCd, DispNo FROM カレンダーシール WHERE DefaltFlg=0 AND "
                        "SealFlg=1 ORDER BY SealCd");
    ASSERT_EQ(r.size(), 3);
    // SealCd keeps the older number, while DispNo counts on from 1001 without a gap: 37, 39 and 40
    // become 1001, 1002 and 1003.
    EXPECT_EQ(r[0], (QVariantList{37, 1001}));
    EXPECT_EQ(r[1], (QVariantList{39, 1002}));
    EXPECT_EQ(r[2], (QVariantList{40, 1003}));
    // Weather stickers (SealFlg 2) count their display numbers apart from the others, so 1001 is
    // given a second time here.
    EXPECT_EQ(scalar(dataFolder() + "Calender.mdb",
                     "SELECT DispNo FROM カレンダーシール WHERE SealFlg=2 AND SealCd=7")
                  .toInt(),
              1001);
    EXPECT_TRUE(QFile::exists(dataFolder() + "CalBmp/USER39.BMP"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "CalBmp/MINE.BMP"));
    // The count must arrive in the INI file of the new picture folder as well, besides the rows in
    // the database.
    EXPECT_EQ(common::basApi::FncGetIniInt(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("天気数"), 0,
                                           dataFolder() + "CalBmp/OrbCal.ini"),
              7);
}

TEST_F(ConvertersTest, CalendarMemosOfOldVersionsAreSchedules)
{
    // The slot is a single digit at offset 8, followed by the sticker number as two bytes at 9 and
    // the text at 11. The flag sits right behind the text, at 11 + 300 = 311.
    auto memo = [](const char* day, int slot, const QString& text, const char* flag) {
        return OldRecord(320)
            .text(0, 4, "2004")
            .text(4, 2, "02")
            .text(6, 2, day)
            .text(8, 1, QString::number(slot))
            .int16(9, 12)
            .text(11, 300, text)
            .text(311, 1, flag);
    };
    // Versions 1 and 2 knew no schedule flag: every memo is a schedule. From version 3 on a
    // memo with text keeps its flag and an empty one becomes a schedule.
    struct Case
    {
        int16_t version;
        int written;  // PlanFlg of the memo with text
        int empty;    // PlanFlg of the empty memo
    };
    // Both memos carry the flag "0". A PlanFlg of 1 in the result therefore comes from the version
    // rule or from the empty text, never from the record.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 1}, Case{3, 0, 1}, Case{5, 0, 1}}) {
        // All rounds share one data folder. The calendar must be replaced in each round, or the
        // count of two rows would fail from the second round on.
        writeKindFile(
            m_old, "cal",
            {memo("29", 2, QStringLiteral("歯医者"), "0"), memo("28", 1, QString(), "0")});
        ASSERT_TRUE(takeOver("100000", c.version)) << c.version;
        const auto r = rows(dataFolder() + "Calender.mdb",
                            "SELECT CalDate, CalCd, SealNo, PlanFlg, CalMemo FROM カレンダー "
                            "ORDER BY CalDate");
        ASSERT_EQ(r.size(), 2) << c.version;
        // The date is one number, year * 10000 + month * 100 + day, so 28 February 2004 is
        // 20040228.
        EXPECT_EQ(r[0], (QVariantList{20040228, 1, 12, c.empty, QString()})) << c.version;
        EXPECT_EQ(r[1], (QVariantList{20040229, 2, 12, c.written, QStringLiteral("歯医者")}))
            << c.version;
    }
}

// Makes the record that names a diary and its owner. The code is also the number in the name of
// the file with the entries: code 7 goes with nikki7. The password flag at 27 is "0" here, and the
// four bytes from 28 to 31 stay free for a password.
OldRecord diaryOwner(const QString& code, const QString& name, const QString& inUse = "0")
{
    return OldRecord(498)
        .text(0, 1, inUse)
        .text(1, 6, code)
        .text(7, 20, name)
        .text(27, 1, "0")
        .text(32, 100, QStringLiteral("ＭＳ 明朝"))
        .int16(132, 12);
}

// Makes one line of a day's entry; a longer entry is several records with the same date. The line
// number is padded to two digits, so 2 becomes "02". The text takes 1000 bytes of UTF-16, which is
// 500 code units, and fills the record up to 10 + 1000 = 1010.
OldRecord diaryLine(const QString& date, int line, const QString& text)
{
    return OldRecord(1010)
        .text(0, 8, date)
        .text(8, 2, QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0')))
        .utf16(10, 1000, text);
}

TEST_F(ConvertersTest, DiariesGoToMembersAndOtherPersons)
{
    // The last value of a member is the code of the older diary. Two members claim diary 7 and one
    // has none; diary 9 is claimed by nobody.
    setFamily({{1, QStringLiteral("父"), {}, 7},
               {2, QStringLiteral("母"), {}, 7},
               {3, QStringLiteral("子"), {}, 0}});
    writeKindFile(
        m_old, "nikki",
        {diaryOwner("7", QStringLiteral("家族")), diaryOwner("9", QStringLiteral("友人"))});
    writeKindFile(m_old, "nikki7",
                  {diaryLine("20041231", 2, QStringLiteral("大晦日")),
                   diaryLine("20041231", 3, QStringLiteral("続き")),
                   diaryLine("20050101", 3, QStringLiteral("02がない")),
                   diaryLine("20050101", 98, QStringLiteral("a.jpg"))});
    ASSERT_TRUE(takeOver("000100"));
    const auto set =
        rows(dataFolder() + "SetNikki.mdb",
             "SELECT NikkiSeqCd, KazokuFlg, NikkiCd, NikkiNm FROM 日記設定 ORDER BY NikkiSeqCd");
    // Two older diaries and three members make four rows. Diary 7 becomes that of member 1, diary
    // 9 that of a person outside the family (KazokuFlg 0), and the two members left over follow.
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[0], (QVariantList{1, 1, 1, QString()}));
    EXPECT_EQ(set[1], (QVariantList{2, 0, 1, QStringLiteral("友人")}));
    // The second member with the same older code gets an empty diary, as does the member without.
    EXPECT_EQ(set[2], (QVariantList{3, 1, 2, QString()}));
    EXPECT_EQ(set[3], (QVariantList{4, 1, 3, QString()}));
    // A member who does not get the diary asked for is not passed over in silence: the notes of
    // the run name the code.
    EXPECT_TRUE(basDBCovOrb::lastRunNotes().join("\n").contains(QStringLiteral("家族コード2")));
    // Entries are split into one database for each year, 2004 in Nikki04 and 2005 in Nikki05.
    EXPECT_EQ(scalar(dataFolder() + "Nikk1001/Nikki04.mdb", "SELECT Nikki FROM 日記").toString(),
              QStringLiteral("大晦日続き"));
    EXPECT_EQ(scalar(dataFolder() + "Nikk1001/Nikki05.mdb", "SELECT COUNT(*) FROM 日記").toInt(),
              0);
    EXPECT_EQ(rows(dataFolder() + "Nikk1001/Nikki05.mdb",
                   "SELECT NikkiDate, PhotoCd, PhotoName FROM 日記画像")[0],
              (QVariantList{20050101, 2, QStringLiteral("a.jpg")}));
}

TEST_F(ConvertersTest, DiaryPasswordsAreHashedOnTheWayIn)
{
    // The flag at 27 says that there is a password, and the password itself follows in the four
    // bytes at 28.
    writeKindFile(m_old, "nikki",
                  {diaryOwner("3", QStringLiteral("秘密")).text(27, 1, "1").text(28, 4, "abcd")});
    ASSERT_TRUE(takeOver("000100"));
    const QString stored =
        scalar(dataFolder() + "SetNikki.mdb", "SELECT NikkiPassWord FROM 日記設定").toString();
    EXPECT_NE(stored, QStringLiteral("abcd"));
    // The stored text is checked through the verify function and not against a fixed value, so the
    // test does not depend on the form of the hash.
    EXPECT_TRUE(common::PasswordHash::FncVerifyPassword(QStringLiteral("abcd"), stored));
}

TEST_F(ConvertersTest, BadStrictFieldInADiaryLeavesTheDiariesAsTheyWere)
{
    setFamily({{1, QStringLiteral("父"), {}, 7}});
    writeKindFile(m_old, "nikki", {diaryOwner("7", QStringLiteral("家族"))});
    // The first run makes valid diary databases, so the failing run has something it could damage.
    ASSERT_TRUE(takeOver("000100"));
    const auto before = snapshot(dataFolder());
    // The date has letters in the place of the month. The take-over must refuse it, and not read
    // it as 0 or skip the line.
    writeKindFile(m_old, "nikki7", {diaryLine("2004AB31", 2, QStringLiteral("x"))});
    EXPECT_FALSE(takeOver("000100"));
    EXPECT_EQ(snapshot(dataFolder()), before);
}

// Makes one health check. The number at offset 0 becomes the key of the row. A blood pressure
// value is split over two fields, a whole part as an integer at 77 and a fraction as a single at
// 211.
OldRecord sindan(const QString& number, const QString& name, float bs)
{
    return OldRecord(229)
        .text(0, 6, number)
        .text(6, 20, name)
        .text(26, 1, "0")
        .text(27, 4, "2004")
        .text(31, 2, "04")
        .text(33, 2, "01")
        .int16(35, 40)
        .text(45, 3, "1.2")
        .text(57, 1, "1")
        .text(58, 1, "0")
        .text(59, 1, "2")
        .text(60, 1, "0")
        .int16(77, 13)
        .single(199, bs)
        .single(211, 0.4f);
}

TEST_F(ConvertersTest, HealthChecksRoundHalvesToEvenAndNamesAlikeGoToTheFirstMember)
{
    // Two members have the same full name and the third has none. Older health records know a
    // person only by name, so the first member with that name gets them all.
    setFamily({{1, QStringLiteral("父"), QStringLiteral("山田太郎"), 0},
               {2, QStringLiteral("祖父"), QStringLiteral("山田太郎"), 0},
               {3, QStringLiteral("母"), QString(), 0}});
    writeKindFile(m_old, "health",
                  {OldRecord(82).text(0, 20, QStringLiteral("山田太郎")).single(21, 60.5f)});
    // The halves are chosen so that the rounding shows: 99.5 goes to 100 and 98.5 to 98, where
    // rounding halves up would give 99. The third record belongs to nobody in the family and must
    // be dropped.
    writeKindFile(m_old, "sindan",
                  {sindan("000003", QStringLiteral("山田太郎"), 99.5f),
                   sindan("000008", QStringLiteral("山田太郎"), 98.5f),
                   sindan("000009", QStringLiteral("他人"), 1.0f)});
    // The memo is found by a key made of the file's own 18 and the number of the check: 18 +
    // 000003. Only check 3 has such a memo.
    writeKindFile(m_old, "memo18",
                  {OldRecord(808).text(0, 8, "18000003").text(8, 800, QStringLiteral("再検査"))});
    // A temperature record covers a month, and its values start at offset 26 with day 1. Only that
    // day is set.
    OldRecord temp(192);
    temp.text(0, 20, QStringLiteral("山田太郎"))
        .text(20, 4, "2004")
        .text(24, 2, "02")
        .single(26, 36.5f);
    writeKindFile(m_old, "taion", {temp});
    ASSERT_TRUE(takeOver("000001"));
    const QString db = dataFolder() + "Kenk1001/Kenkou.mdb";
    const auto checks = rows(
        db,
        "SELECT RecSeqCd, BS, BP, EyeRight, PeePRFlg, SindanMemo FROM 健康診断 ORDER BY RecSeqCd");
    ASSERT_EQ(checks.size(), 2);
    EXPECT_EQ(checks[0][0].toInt(), 3);
    EXPECT_EQ(checks[0][1].toInt(), 100);
    // 13 from offset 77 plus 0.4 from offset 211. The tolerance is needed because 0.4 has no exact
    // single value.
    EXPECT_NEAR(checks[0][2].toDouble(), 13.4, 1e-5);
    EXPECT_NEAR(checks[0][3].toDouble(), 1.2, 1e-5);
    EXPECT_EQ(checks[0][4].toInt(), 2);
    EXPECT_EQ(checks[0][5].toString(), QStringLiteral("再検査"));
    EXPECT_EQ(checks[1][1].toInt(), 98);
    EXPECT_EQ(checks[1][5].toString(), QString());
    // Every day of the leap February, measured or not.
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM 日単位").toInt(), 29);
    EXPECT_NEAR(scalar(db, "SELECT Taion FROM 日単位 WHERE RecDate=20040201").toDouble(), 36.5,
                1e-5);
    const auto set = rows(
        dataFolder() + "SetKenko.mdb",
        "SELECT KenkouSeqCd, KenkouCd, DNaviWeight, GoalTaijyu FROM 健康設定 ORDER BY KenkouSeqCd");
    // Every member gets a row of settings, also those without any older health data.
    ASSERT_EQ(set.size(), 3);
    EXPECT_EQ(set[0][2].toInt(), 55);
    // The goal weight is the single at offset 21 of the older health record, stored under the
    // first member.
    EXPECT_NEAR(set[0][3].toDouble(), 60.5, 1e-5);
    EXPECT_EQ(set[1][2].toInt(), 0);
    EXPECT_EQ(set[2][1].toInt(), 3);
    // A folder is made only for a member who has records, so the namesake and the member without a
    // name have none.
    EXPECT_FALSE(QDir(dataFolder() + "Kenk1002").exists());
    EXPECT_FALSE(QDir(dataFolder() + "Kenk1003").exists());
}

TEST_F(ConvertersTest, YearsHistoryAndFirstYearOfTheMember)
{
    // The member code is 7 and not 1, which shows that the folder name follows the code (1000 + 7)
    // and not the position in the family.
    setFamily({{7, QStringLiteral("父"), QStringLiteral("山田"), 0}});
    const QString name = test::nameField(QStringLiteral("山田"));
    // The byte at offset 20 splits the records: "0" holds the values of a year, "1" the first year
    // to show, here 1999.
    writeKindFile(m_old, "nen",
                  {OldRecord(33)
                       .text(0, 20, name)
                       .text(20, 1, "0")
                       .text(21, 4, "2003")
                       .single(25, 170)
                       .single(29, 0),
                   OldRecord(33).text(0, 20, name).text(20, 1, "1").text(21, 4, "1999")});
    writeKindFile(m_old, "reki",
                  {OldRecord(837)
                       .text(0, 6, "000012")
                       .text(6, 20, name)
                       .text(26, 1, "0")
                       .text(27, 4, "2004")
                       .text(31, 2, "05")
                       .text(33, 2, "06")
                       .int16(35, 41)
                       .text(37, 800, QStringLiteral("骨折")),
                   OldRecord(837).text(0, 6, "000013").text(6, 20, QStringLiteral("他人"))});
    ASSERT_TRUE(takeOver("000001"));
    const QString db = dataFolder() + "Kenk1007/Kenkou.mdb";
    const auto years =
        rows(db, "SELECT RecYear, Sintyo, SintyoFlg, TaijyuFlg FROM 年単位 WHERE RecYear=2003");
    ASSERT_EQ(years.size(), 1);
    // The flags follow the values: 170 is a measured height and sets its flag, while a weight of 0
    // counts as not measured.
    EXPECT_EQ(years[0][2].toInt(), 1);
    EXPECT_EQ(years[0][3].toInt(), 0);
    EXPECT_EQ(scalar(dataFolder() + "SetKenko.mdb", "SELECT StartYearTani FROM 健康設定").toInt(),
              1999);
    const auto history = rows(db, "SELECT RecSeqCd, RecDate, Age, KirokuMemo FROM 健康暦");
    ASSERT_EQ(history.size(), 1);
    // The key 12, the date put together from three text fields, and the age 41 come from the
    // record unchanged. The record with the other name is left out.
    EXPECT_EQ(history[0], (QVariantList{12, 20040506, 41, QStringLiteral("骨折")}));
}

}  // namespace
}  // namespace dailylog
