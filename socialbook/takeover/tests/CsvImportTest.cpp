/*
 * Runs the CSV import from end to end against a temporary data folder. Each import test writes a
 * CP932 file into its own input folder, calls FncCsvImport, then reopens the databases and counts
 * the rows that match a condition. Messages the import shows are gathered in one list, so a test
 * can tell silent success from a reported failure. The failure cases compare the bytes of the data
 * folder's files from before and after the call. The date composition is checked apart from this,
 * with no databases.
 */
#include <QDirIterator>
#include <QMap>

#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/takeover/basAutoBack.h"
#include "socialbook/takeover/basDBCvtCsv.h"

namespace socialbook::test {
namespace {

using takeover::basAutoBack::FncCsvImport;

class CsvImportTest : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        otukiai().ShowMessage = [this](const QString& text, const QString& title) {
            shown << title + QLatin1Char('|') + text;
        };
        m_in = platform::testing::makeTempFolder(QStringLiteral("csv-in"));
        otukiai().ActiveAddressCd = 1;
        // Opening kind 101 with book 1 active puts that book's database in place, so the INSERT
        // below finds its table. It is closed again before the tests import into it or read its
        // bytes.
        basMDBIoOrb::SubDBOpen(101);
        basMDBIoOrb::FncDBClose(101);
        // Card 9 marks the old content: an import into book 1 must remove it, and an import into
        // another book must leave it.
        exec(dataFolder() + "Address1/Address.mdb",
             QStringLiteral("INSERT INTO 住所録メイン (RecSeqCd, PersonNm) VALUES (9, '今の人')"));
    }
    void write(const QString& name, const QStringList& lines)
    {
        // The file closes when this helper returns, so its lines are on disk before the import
        // starts. An empty string becomes a bare CR LF, which is how a test makes a blank line.
        QFile f(m_in + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : lines) f.write(platform::text::toCp932(l) + "\r\n");
    }
    int rows(const QString& file, const QString& table, const QString& cond = QString()) const
    {
        common::clsDBIO db;
        const QFileInfo info(dataFolder() + file);
        // A database that cannot be opened gives -2, so it is not mistaken for an empty table.
        if (!db.DbOpen(info.path() + "/", info.fileName())) return -2;
        const int n = db.GetRcCount(table, cond);
        db.DbClose();
        return n;
    }
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        // Hidden entries are included so that files left in a hidden working folder show up as
        // extra keys. The map sorts by relative path, which makes two snapshots comparable
        // whatever order the iterator takes.
        QDirIterator it(dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            files.insert(path.mid(dataFolder().size()), f.readAll());
        }
        return files;
    }
    // An "ADD.CSV" line: 20 card fields, then the family groups given.
    static QString addLine(const QString& name, const QString& y, const QString& m,
                           const QString& d, const QString& family = QString())
    {
        QStringList f = {name,       QStringLiteral("ﾔﾏﾀﾞ"),
                         "100-0001", "東京都",
                         "03-1",     "03-2",
                         y,          m,
                         d,          "会社",
                         "部",       "課長",
                         "",         "",
                         "",         "",
                         "友人",     "",
                         "",         "メモ,です"};
        // The fields are joined without quoting, so the comma in the memo above would give 21
        // fields instead of 20. This text without a comma takes its place.
        f[19] = QStringLiteral("メモです");
        QString line = f.join(QLatin1Char(','));
        if (!family.isEmpty()) line += QLatin1Char(',') + family;
        return line;
    }
    static QString member(const QString& name)
    {
        // 23 fields: name, relation and a flag, then four events of five fields each (name, flag,
        // year, month, day). Only the first event is filled, with year 90, month 1 and day 2.
        return name + QStringLiteral(",子,1,誕生日,1,90,1,2,,0,0,0,0,,0,0,0,0,,0,0,0,0");
    }

    QString m_in;
    QStringList shown;
};

TEST_F(CsvImportTest, AddressFileReplacesTheBook)
{
    // The blank line takes no card number, so O'Hara becomes card 2. February 30 of year 65 rolls
    // over to 19650302, while a year of 0 keeps the parts as they stand: 0 * 10000 + 3 * 100 + 3 =
    // 303.
    write("add.csv", {"header", addLine("山田", "65", "2", "30"), "",
                      addLine("O'Hara", "0", "3", "3", member("花子") + "," + member("太郎"))});
    // The lower-case name must be recognised as the "ADD.CSV" layout.
    ASSERT_TRUE(FncCsvImport(m_in, QStringLiteral("add.csv"), 1, QString()));
    EXPECT_TRUE(shown.isEmpty());
    const QString book = "Address1/Address.mdb";
    EXPECT_EQ(rows(book, "住所録メイン"), 2);
    EXPECT_EQ(rows(book, "住所録メイン", "RecSeqCd=1 AND BirthDate=19650302 AND Yomi2='やまだ'"),
              1);
    EXPECT_EQ(rows(book, "住所録メイン", "RecSeqCd=2 AND BirthDate=303 AND PersonNm='O''Hara'"), 1);
    EXPECT_EQ(rows(book, "住所録ウェブアドレス", "RecSeqCd=2"), 1);
    EXPECT_EQ(rows(book, "メモ", "RecSeqCd=1 AND CardMemo='メモです'"), 1);
    // No family group: the person alone with the birthday; two groups: members 1 and 2.
    EXPECT_EQ(rows(book, "住所録家族メイン", "RecSeqCd=1 AND KzkSeqCd=1 AND Zokugara='本人'"), 1);
    EXPECT_EQ(
        rows(book, "住所録家族行事", "RecSeqCd=1 AND GyoujiNm='誕生日' AND GyoujiDate=19650302"),
        1);
    EXPECT_EQ(rows(book, "住所録家族メイン", "RecSeqCd=2"), 2);
    EXPECT_EQ(rows(book, "住所録家族メイン", "RecSeqCd=2 AND Zokugara='本人'"), 0);
    // An event's year is not expanded as a birth year is: 90, 1, 2 gives 90 * 10000 + 100 + 2 =
    // 900102.
    EXPECT_EQ(rows(book, "住所録家族行事", "RecSeqCd=2 AND GyoujiDate=900102 AND GyoujiNen=90"), 2);
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "Address1/Address.pre"));
}

TEST_F(CsvImportTest, NewBookNumberGetsItsRow)
{
    write("ADD3.CSV",
          {"h", "甲,こう,,,,,090,,a@example.jp,1980,1,2,,,,,,,,,,b@example.jp,,,,memo"});
    ASSERT_TRUE(FncCsvImport(m_in, QStringLiteral("ADD3.CSV"), 4, QString()));
    EXPECT_EQ(
        rows("SetAdd.mdb", "住所録設定", "AddressCd=4 AND ActiveFlg=0 AND AddressNm='住所録4'"), 1);
    // The file holds just the number 090; the label of the mobile entry comes from the import.
    EXPECT_EQ(
        rows("Address4/Address.mdb", "住所録自宅", "KeitaiNm1='自宅携帯' AND KeitaiTel1='090'"), 1);
    EXPECT_EQ(rows("Address4/Address.mdb", "住所録ウェブアドレス",
                   "Email1='a@example.jp' AND Email2='b@example.jp'"),
              1);
    EXPECT_EQ(rows("Address1/Address.mdb", "住所録メイン"), 1);
}

TEST_F(CsvImportTest, GiftFileWithOnlyItsHeaderEmptiesBothGiftBooks)
{
    // The fixture prepares only the address book, so both gift databases are put in place here
    // before a row is inserted.
    for (int16_t kind : {int16_t(102), int16_t(103)}) {
        basMDBIoOrb::SubDBOpen(kind);
        basMDBIoOrb::FncDBClose(kind);
    }
    exec(dataFolder() + "Okurimon.mdb",
         QStringLiteral("INSERT INTO おくり物メイン (RecSeqCd, SinaNm) VALUES (4, '今の品')"));
    // A file with nothing after its header is a valid import of no gifts, so the old gift must go
    // rather than be kept.
    write("OTU.CSV", {"h"});
    ASSERT_TRUE(FncCsvImport(m_in, QStringLiteral("OTU.CSV"), 0, QString()));
    EXPECT_EQ(rows("Okurimon.mdb", "おくり物メイン"), 0);
    EXPECT_EQ(rows("Itadakim.mdb", "いただき物メイン"), 0);
    // The last field chooses the kind: 1 given, 2 received. A 3 must not make the import fail.
    // Year 01 gives 20010715, and blank date parts give 0. Numbering runs per kind, so the second
    // line becomes received gift 1.
    write("OTU.CSV", {"h", "お中元,01,7,15,甲,乙,ハム,5000,,0,礼状,1",
                      "お歳暮,,,,甲,乙,茶,300,,0,,2", "x,,,,,,,0,,0,,3"});
    ASSERT_TRUE(FncCsvImport(m_in, QStringLiteral("OTU.CSV"), 0, QString()));
    EXPECT_EQ(rows("Okurimon.mdb", "おくり物メイン", "RecSeqCd=1 AND GiftDate=20010715"), 1);
    EXPECT_EQ(rows("Okurimon.mdb", "メモ", "CardMemo='礼状'"), 1);
    EXPECT_EQ(rows("Itadakim.mdb", "いただき物メイン", "RecSeqCd=1 AND GiftDate=0"), 1);
}

struct CsvGuard
{
    const char* name;
    // The name passed to the import. The test writes only "ADD.CSV", so with another name there is
    // no such file in the folder either.
    const char* file;
    int book;
    int badLine;  // 0 none; else the line number (after the header) that fails
};

class CsvGuardTest : public CsvImportTest, public ::testing::WithParamInterface<CsvGuard>
{
};

// A failed import leaves every database as it was, and a set-aside file of an earlier run.
TEST_P(CsvGuardTest, FailureChangesNothing)
{
    const CsvGuard& c = GetParam();
    // Planted before the first snapshot, so the comparison also proves that a failed run neither
    // removes nor overwrites it.
    QFile old(dataFolder() + "Address1/Address.old");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier run");
    old.close();
    QStringList lines = {"header"};
    // A birth year of "x" is not a whole number and stops the import at that line, after the good
    // cards before it have been read.
    for (int i = 1; i <= 100; ++i)
        lines << (i == c.badLine ? addLine("壊れ", "x", "1", "1")
                                 : addLine("甲", "1970", "1", "1"));
    write("ADD.CSV", lines);
    const auto before = snapshot();
    EXPECT_FALSE(FncCsvImport(m_in, QString::fromLatin1(c.file), c.book, QString()));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QStringLiteral("ユーティリティ|ＣＳＶファイルの読込に失敗しました。"));
    const auto after = snapshot();
    // Equal key lists rule out both a lost file and a new one, such as a folder for the unlisted
    // book; the loop then compares the contents.
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

// LastLine fails after 99 good cards. NewBookFirstLine aims at the unlisted book 6, which must not
// appear. Books 0 and -2 are below the lowest number allowed. "ADD2.CSV" is not a known name,
// while "ADD3.CSV" is known but absent.
INSTANTIATE_TEST_SUITE_P(Files, CsvGuardTest,
                         ::testing::Values(CsvGuard{"LastLine", "ADD.CSV", 1, 100},
                                           CsvGuard{"NewBookFirstLine", "ADD.CSV", 6, 1},
                                           CsvGuard{"BookZero", "ADD.CSV", 0, 0},
                                           CsvGuard{"NegativeBook", "ADD.CSV", -2, 0},
                                           CsvGuard{"OtherName", "ADD2.CSV", 1, 0},
                                           CsvGuard{"Missing", "ADD3.CSV", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateCase
{
    const char* name;
    int y, m, d;
    int32_t expected;
};

class CsvDateTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(CsvDateTest, TwoDigitYearsAndRollOver)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(takeover::basDBCvtCsv::FncCsvDate(c.y, c.m, c.d), c.expected);
}

// 65 becomes 1965 and 29 becomes 2029. February 2000 has 29 days, so day 30 rolls to March 1. A
// part of 0 turns rolling off: 1990, 4, 0 stays 19900400.
INSTANTIATE_TEST_SUITE_P(Dates, CsvDateTest,
                         ::testing::Values(DateCase{"Sixties", 65, 2, 30, 19650302},
                                           DateCase{"Twenties", 29, 12, 31, 20291231},
                                           DateCase{"LeapYear", 2000, 2, 30, 20000301},
                                           DateCase{"NoYear", 0, 3, 3, 303},
                                           DateCase{"NoDay", 1990, 4, 0, 19900400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace socialbook::test
