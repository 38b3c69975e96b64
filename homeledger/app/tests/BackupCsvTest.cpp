/*
 * Tests the CSV export of a ledger's cash book and the backup steps at program start and end. The
 * export tests share a fixture that builds ledger 3 with one bank account and one card, closes the
 * databases and compares the written file byte for byte or line by line. The refusal cases reuse
 * that fixture and expect no file in the output folder. The last two tests use the plain AppTest
 * fixture and follow the operate flag together with the .pre marker files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/db/basRegist.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basBackup.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace homeledger::apptest {
namespace {

struct CleanCase
{
    const char* in;
    const char* out;
};
class CsvTextTest : public ::testing::TestWithParam<CleanCase>
{
};

TEST_P(CsvTextTest, RemovesWhatWouldBreakTheLine)
{
    EXPECT_EQ(basBackup::FncCsvText(QString::fromUtf8(GetParam().in)),
              QString::fromUtf8(GetParam().out));
}

// Commas, double quotes, tabs and CR LF pairs vanish, and half-width blanks at the ends are
// trimmed. A lone LF stays, and so do full-width blanks, even at the ends.
INSTANTIATE_TEST_SUITE_P(Texts, CsvTextTest,
                         ::testing::Values(CleanCase{"a,b\r\nc", "abc"},
                                           CleanCase{"  x\t\"y\"  ", "xy"},
                                           CleanCase{"a\nb", "a\nb"},
                                           CleanCase{"　全角　", "　全角　"}, CleanCase{"", ""}));

// Account 1 and card 2 give the rows of the tests a name to look up; a code of 0 stands for none
// and comes out as an empty field.
class CsvExportTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        addLedger(3, "わが家");
        openLedger(3);
        exec(kakei().DbKakeiset.get(),
             "INSERT INTO 口座 (BankType, BankCd, BankNm, CancelFlg) VALUES (0, 1, '中央銀行', 0)");
        exec(kakei().DbKakeiset.get(),
             "INSERT INTO クレジットカード (CreditCd, CreditNm, BankCd) VALUES (2, 'みどりカード', "
             "1)");
        // The export gets only the ledger number and has to open the databases itself, so the
        // fixture leaves none open.
        basFileIO::SubDbCloseAll();
        m_out = platform::testing::makeTempFolder("csv");
    }
    // A file that cannot be opened gives empty bytes, which never equal kHeader, so a missing
    // export fails the comparison. Names are appended directly, so m_out has to end with a
    // separator.
    QByteArray written(const QString& name)
    {
        QFile f(m_out + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The values must cover every column of the table in order, since the INSERT names none. The
    // ledger is opened and closed again around each row.
    void addRow(const QString& values)
    {
        openLedger(3);
        exec(kakei().DbKakeiData.get(), "INSERT INTO 出納帳 VALUES (" + values + ")");
        basFileIO::SubDbCloseAll();
    }
    QString m_out;
};

// The expected first line in the export's own encoding; the line end is part of it, so an empty
// year must give exactly these bytes.
const QByteArray kHeader = platform::text::toCp932(
    "\"年\",\"月\",\"日\",\"費目の名前\",\"金額\",\"口座名\",\"クレジット名\",\"購入量\",\"単位\","
    "\"容器包装名\",\"容器包装数量\",\"備考\"\r\n");

TEST_F(CsvExportTest, EmptyYearWritesTheHeaderAlone)
{
    ASSERT_TRUE(basBackup::FncSuitouCsvOut(3, "2005", m_out, "a.csv"));
    EXPECT_EQ(written("a.csv"), kHeader);
}

// A link at the name to a file elsewhere is refused (the name must stay in the folder); one to
// a file beside it is replaced by the export, and that file keeps its bytes.
TEST_F(CsvExportTest, ALinkAtTheNameIsReplacedOrRefusedNeverWrittenThrough)
{
    const QString elsewhere = platform::testing::plantLinkElsewhere(m_out + "a.csv");
    ASSERT_FALSE(elsewhere.isEmpty());
    EXPECT_FALSE(basBackup::FncSuitouCsvOut(3, "2005", m_out, "a.csv"));
    EXPECT_TRUE(platform::testing::linkedFileIntact(elsewhere));

    QFile beside(m_out + "b.csv");
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.write("kept");
    beside.close();
    // Removing the link leaves its target alone and frees the name for the second link, which
    // points to b.csv in the same folder.
    QFile::remove(m_out + "a.csv");
    ASSERT_TRUE(QFile::link(m_out + "b.csv", m_out + "a.csv"));
    ASSERT_TRUE(basBackup::FncSuitouCsvOut(3, "2005", m_out, "a.csv"));
    // Checked before a.csv, because an export that followed the link would have put the header
    // here.
    EXPECT_EQ(written("b.csv"), QByteArray("kept"));
    EXPECT_TRUE(platform::testing::isPlainFile(m_out + "a.csv"));
    EXPECT_EQ(written("a.csv"), kHeader);
}

TEST_F(CsvExportTest, RowsInCp932WithNamesAndCleanedRemarks)
{
    // HmkType, HmkSeqCd, SuitouDate, CreditCd, KouzaCd, SuitouSeqNo, HmkBunryo, HmkTaniNm, Price,
    // RevoFlg, PackCd, PackBunryo, PullDate, PullChkFlg, SMemo, SyuruiFlg, OrgFlg, TenkiCd, DispNo
    addRow("1,999,20050703,2,0,1,1,'',3000,0,0,0,0,0,'a,b\r\nc',1,0,0,1");
    // Inserted after the row of 3 July but dated 2 July, so the expected order shows that the
    // export sorts by date.
    addRow("1,999,20050702,0,1,1,2,'本',150,0,0,3,0,0,'',2,0,0,1");
    ASSERT_TRUE(basBackup::FncSuitouCsvOut(3, "2005", m_out, "b.csv"));
    const QString text = platform::text::fromCp932(written("b.csv"));
    const QStringList lines = text.split("\r\n");
    // Header, two rows and the empty piece after the final CR LF make four.
    ASSERT_EQ(lines.size(), 4);
    // Account 1 appears by name, item 999 as asterisks, and the container quantity 3 is the one
    // field without quotes.
    EXPECT_EQ(lines[1],
              "\"2005\",\"7\",\"2\",\"******\",\"150\",\"中央銀行\",\"\",\"2\",\"本\",\"\",3,\"\"");
    EXPECT_EQ(
        lines[2],
        "\"2005\",\"7\",\"3\",\"******\",\"3000\",\"\",\"みどりカード\",\"1\",\"\",\"\",0,\"abc\"");
    EXPECT_EQ(lines[3], "");
}

// Unit names are written as they are stored; a quote in one is doubled so that its field,
// and the fields after it, read back whole.
TEST_F(CsvExportTest, AQuoteInAUnitNameIsWrittenTwice)
{
    addRow("1,999,20050704,0,1,1,2,'L\"缶',150,0,0,0,0,0,'',2,0,0,1");
    ASSERT_TRUE(basBackup::FncSuitouCsvOut(3, "2005", m_out, "q.csv"));
    const QStringList lines = platform::text::fromCp932(written("q.csv")).split("\r\n");
    // One row only: the header, the row and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(
        lines[1],
        "\"2005\",\"7\",\"4\",\"******\",\"150\",\"中央銀行\",\"\",\"2\",\"L\"\"缶\",\"\",0,\"\"");
}

struct BadJob
{
    const char* name;
    const char* year;
    bool absoluteFolder;
    const char* file;
};
// The fixture already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class CsvRefusalTest : public CsvExportTest, public ::testing::WithParamInterface<BadJob>
{
};

TEST_P(CsvRefusalTest, FailsWithoutWriting)
{
    const BadJob& b = GetParam();
    const QString folder = b.absoluteFolder ? m_out : QStringLiteral("relative/");
    EXPECT_FALSE(basBackup::FncSuitouCsvOut(3, b.year, folder, QString::fromUtf8(b.file)));
    EXPECT_TRUE(QDir(m_out).entryList(QDir::Files).isEmpty());
}

// Each case spoils one part of an otherwise good job. The names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Jobs, CsvRefusalTest,
                         ::testing::Values(BadJob{"YearNotANumber", "abc", true, "a.csv"},
                                           BadJob{"RelativeFolder", "2005", false, "a.csv"},
                                           BadJob{"FileClimbsOut", "2005", true, "../a.csv"},
                                           BadJob{"EmptyFile", "2005", true, ""},
                                           BadJob{"YearWithoutDatabase", "2007", true, "a.csv"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A flag of 1 and a leftover kakeiset.pre stand for a run that did not finish. The start check
// must remove the marker, leave a backup copy of the database and keep the flag at 1 for the run
// now starting; only the end backup sets it to 0.
TEST_F(AppTest, StartCheckRepairsABrokenRunAndEndBackupClearsTheMarker)
{
    addLedger(1, "家計簿");
    kakei().KakeiPath = "kakeibo/";
    ASSERT_TRUE(common::basRegist::SubSetOperateFlg(m_root, "Kakeibo", 1));
    QFile marker(m_root + "kakeibo/kakeibo1/kakeiset.pre");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_TRUE(basBackup::FncBackupStart());
    EXPECT_FALSE(QFile::exists(m_root + "kakeibo/kakeibo1/kakeiset.pre"));
    EXPECT_TRUE(QFile::exists(m_root + "backup/kakeibo/kakeibo1/kakeiset.mdb"));
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"), 1);
    EXPECT_TRUE(basBackup::SubBackupEnd());
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"), 0);
}

// There is no database beside gone.pre, so the end backup reports failure and the flag stays at 1,
// the same state from which the start check above begins its repair.
TEST_F(AppTest, EndBackupKeepsTheMarkerOfAVanishedDatabase)
{
    kakei().KakeiPath = "kakeibo/";
    ASSERT_TRUE(common::basRegist::SubSetOperateFlg(m_root, "Kakeibo", 1));
    QFile marker(m_root + "kakeibo/gone.pre");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_FALSE(basBackup::SubBackupEnd());
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"), 1);
}

}  // namespace
}  // namespace homeledger::apptest
