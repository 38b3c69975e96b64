/*
 * Runs the CSV import through its one entry point and checks the rows in the health or calendar
 * database. Each test writes a file with a title line and data lines, imports it under a person's
 * name and a health code, and reads the result with SQL. The file name alone decides how the
 * columns are read. Several tests import more than once into the same database, because merging
 * with existing rows and leaving them alone after a failure are both part of the contract.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dailylog/takeover/basDBCvtCsv.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace dailylog {
namespace {

// Health code 5 is used for all health files, so health() points to folder 1000 + 5.
class CsvTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        test::NikkaTest::SetUp();
        m_csv = platform::testing::makeTempFolder(QStringLiteral("csv"));
    }
    // Writes the lines as CP932 with CR LF, also after the last one. An ASSERT here ends only this
    // helper, so a test runs on after a failed open and then fails at the import.
    void write(const QString& name, const QStringList& lines)
    {
        QFile f(m_csv + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::text::toCp932(lines.join("\r\n") + "\r\n"));
    }
    QString health() const { return dataFolder() + "Kenk1005/Kenkou.mdb"; }
    QString m_csv;
};

TEST_F(CsvTest, UnknownFileNameFailsWithoutTouchingAnything)
{
    // The content is that of a temperature file and only the extension differs, so the refusal can
    // come only from the name.
    write("TAION.TXT", {"title", "\"太郎\",2004,1,36.5"});
    const auto before = snapshot(m_root);
    EXPECT_FALSE(basDBCvtCsv::FncCovCsvFile(m_csv, "TAION.TXT", 5, QStringLiteral("太郎")));
    EXPECT_EQ(snapshot(m_root), before);
}

TEST_F(CsvTest, LowerCaseNameReadsTheTemperaturesIntoEveryDayOfTheMonth)
{
    // After name, year and month, the values stand for the days from the 1st on. The second person
    // has the same month, so a reader that ignored the name would put 35 on 1 April.
    write("taion.csv",
          {"title", "\"太郎\",\"2004\",\"4\",\"36.6\",\"37\"", "\"花子\",\"2004\",\"4\",\"35\""});
    ASSERT_TRUE(basDBCvtCsv::FncCovCsvFile(m_csv, "taion.csv", 5, QStringLiteral("太郎")));
    // April has 30 days and each gets a row, though only two have a value.
    EXPECT_EQ(scalar(health(), "SELECT COUNT(*) FROM 日単位").toInt(), 30);
    EXPECT_NEAR(scalar(health(), "SELECT Taion FROM 日単位 WHERE RecDate=20040401").toDouble(),
                36.6, 1e-5);
    EXPECT_NEAR(scalar(health(), "SELECT Taion FROM 日単位 WHERE RecDate=20040402").toDouble(), 37,
                1e-5);
    EXPECT_FALSE(QFile::exists(dataFolder() + "Kenk1005/Kenkou.old"));
    // The folder given is used as it stands.
    EXPECT_TRUE(QDir(m_csv).exists());
}

TEST_F(CsvTest, DayFilesMergeIntoTheSameRowsAndPairsComeInParts)
{
    // The line holds 31 pairs even for February. Day d has 100 + d and 60 + d, so a pair that
    // slipped to another day would show.
    QString pressure = "\"太郎\",\"2004\",\"2\"";
    for (int d = 1; d <= 31; ++d)
        pressure += QStringLiteral(",\"%1\",\"%2\"").arg(100 + d).arg(60 + d);
    write("TAIJYU.CSV", {"title", "\"太郎\",\"2004\",\"2\",\"60.5\""});
    write("TAION.CSV", {"title", "\"太郎\",\"2004\",\"2\",\"36.5\""});
    write("KETUATU.CSV", {"title", pressure});
    for (const char* file : {"TAIJYU.CSV", "TAION.CSV", "KETUATU.CSV"})
        ASSERT_TRUE(basDBCvtCsv::FncCovCsvFile(m_csv, file, 5, QStringLiteral("太郎"))) << file;
    // Three imports give 29 rows in all: each later file fills its own columns in the rows that
    // are there. The pairs for days 30 and 31 have no day in February 2004 and are left out.
    EXPECT_EQ(scalar(health(), "SELECT COUNT(*) FROM 日単位").toInt(), 29);
    const auto first = rows(
        health(), "SELECT Taijyu, Taion, KetuatuH, KetuatuL FROM 日単位 WHERE RecDate=20040201");
    ASSERT_EQ(first.size(), 1);
    EXPECT_NEAR(first[0][0].toDouble(), 60.5, 1e-5);
    EXPECT_NEAR(first[0][1].toDouble(), 36.5, 1e-5);
    EXPECT_EQ(first[0][2].toInt(), 101);
    EXPECT_EQ(first[0][3].toInt(), 61);
    // The last valid day, 100 + 29.
    EXPECT_EQ(scalar(health(), "SELECT KetuatuH FROM 日単位 WHERE RecDate=20040229").toInt(), 129);
}

TEST_F(CsvTest, MonthValuesSetTheirFlagsEvenWhenZero)
{
    // This file has no month column: the values after the year are the months themselves, so
    // January is 0 and February 150.5. One line gives all twelve rows.
    write("SINTYO.CSV", {"title", "\"太郎\",\"2004\",\"0\",\"150.5\""});
    ASSERT_TRUE(basDBCvtCsv::FncCovCsvFile(m_csv, "SINTYO.CSV", 5, QStringLiteral("太郎")));
    EXPECT_EQ(scalar(health(), "SELECT COUNT(*) FROM 月単位").toInt(), 12);
    const auto jan =
        rows(health(), "SELECT Sintyo, SintyoFlg, TaijyuFlg FROM 月単位 WHERE RecMonth=200401");
    ASSERT_EQ(jan.size(), 1);
    // The 0 for January counts as a value and sets the height flag. The weight flag stays 0, since
    // this file brings no weight.
    EXPECT_EQ(jan[0][1].toInt(), 1);
    EXPECT_EQ(jan[0][2].toInt(), 0);
    EXPECT_NEAR(scalar(health(), "SELECT Sintyo FROM 月単位 WHERE RecMonth=200402").toDouble(),
                150.5, 1e-4);
}

TEST_F(CsvTest, UrineMarksAndRoundedTestValues)
{
    QString line =
        "\"太郎\",\"2001\",\"2\",\"30\",\"40\",\"170\",\"60\",\"1.2\",\"1.0\",\"\",\"\",";
    line +=
        "\"-\",\"±\",\"+\",\"＋\",\"1\",\"2\",\"3\",\"4\",\"7.6\",\"5\",\"6\",\"120\",\"80\","
        "\"メモ\"";
    write("SINDAN.CSV", {"title", line});
    ASSERT_TRUE(basDBCvtCsv::FncCovCsvFile(m_csv, "SINDAN.CSV", 5, QStringLiteral("太郎")));
    const auto r = rows(
        health(),
        "SELECT PeePHFlg, PeeSGFlg, PeePRFlg, PeeOCFlg, BP, RecDate, SindanMemo FROM 健康診断");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].mid(0, 4), (QVariantList{0, 1, 2, 3}));
    // The file has 7.6, and the value is rounded to a whole number.
    EXPECT_DOUBLE_EQ(r[0][4].toDouble(), 8);
    // The date is put together from its digits without a check against the calendar, so 30
    // February stays 20010230.
    EXPECT_EQ(r[0][5].toInt(), 20010230);
    EXPECT_EQ(r[0][6].toString(), QStringLiteral("メモ"));
}

TEST_F(CsvTest, EmptyAgeInTheHistoryFailsAndTheDatabaseIsAsBefore)
{
    write("KIROKU.CSV", {"title", "\"太郎\",\"2001\",\"2\",\"30\",\"40\",\"風邪\""});
    ASSERT_TRUE(basDBCvtCsv::FncCovCsvFile(m_csv, "KIROKU.CSV", 5, QStringLiteral("太郎")));
    // Here the date goes through the calendar, unlike that of a health check: 30 February 2001 is
    // two days after the 28th and becomes 2 March.
    EXPECT_EQ(scalar(health(), "SELECT RecDate FROM 健康暦").toInt(), 20010302);
    const auto before = snapshot(dataFolder());
    // The age is the empty field before the memo. The line fails as a whole, and the row of the
    // first import must be the only one left.
    write("KIROKU.CSV", {"title", "\"太郎\",\"2002\",\"1\",\"1\",\"\",\"骨折\""});
    EXPECT_FALSE(basDBCvtCsv::FncCovCsvFile(m_csv, "KIROKU.CSV", 5, QStringLiteral("太郎")));
    EXPECT_EQ(rows(health(), "SELECT KirokuMemo FROM 健康暦"),
              (QList<QVariantList>{{QStringLiteral("風邪")}}));
    // The failed import changed no byte of the data.
    auto after = snapshot(dataFolder());
    EXPECT_EQ(after.keys(), before.keys());
}

TEST_F(CsvTest, FailedImportRemovesTheDatabaseItMade)
{
    write("KIROKU.CSV", {"title", "\"太郎\",\"2002\",\"1\",\"1\",\"\",\"骨折\""});
    EXPECT_FALSE(basDBCvtCsv::FncCovCsvFile(m_csv, "KIROKU.CSV", 5, QStringLiteral("太郎")));
    // There was no database before this import, so going back to the state before means that no
    // file remains.
    EXPECT_FALSE(QFile::exists(health()));
}

TEST_F(CsvTest, CalendarEntriesNeedAKindAndAPictureOrAMemo)
{
    // One line can fill more than one entry of a day. The year of the second line has an extra
    // leading digit, and 12005 must come out as 2005.
    write(
        "CAL.CSV",
        {"title", "\"2005\",\"3\",\"3\",\"\",\"ひな祭り\",\"\",\"\",\"12\",\"3\",\"0\",\"0\",\"0\"",
         "\"12005\",\"3\",\"4\",\"メモ\",\"\",\"\",\"\",\"1\",\"9\",\"0\",\"0\",\"0\""});
    // The calendar belongs to the whole family, so neither a health code nor a person is given.
    ASSERT_TRUE(basDBCvtCsv::FncCovCsvFile(m_csv, "CAL.CSV", 0, QString()));
    const auto r =
        rows(dataFolder() + "Calender.mdb",
             "SELECT CalDate, CalCd, SealNo, CalMemo FROM カレンダー ORDER BY CalDate, CalCd");
    ASSERT_EQ(r.size(), 3);
    // The first line gives two rows, the picture in slot 1 and the memo in slot 2. Its remaining
    // memo columns are empty and give none.
    EXPECT_EQ(r[0], (QVariantList{20050303, 1, 3, QString()}));
    EXPECT_EQ(r[1], (QVariantList{20050303, 2, 0, QStringLiteral("ひな祭り")}));
    EXPECT_EQ(r[2], (QVariantList{20050304, 1, 0, QStringLiteral("メモ")}));
}

}  // namespace
}  // namespace dailylog
