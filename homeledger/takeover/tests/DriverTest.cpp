// The whole take-over as the start routine runs it, on real old files: the log, the add mode's
// numbering, the years and nendo.ini; and the guard: every refused or failed run leaves the
// ledger area byte for byte as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <map>

#include "common/text/basApi.h"
#include "homeledger/app/basMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "homeledger/takeover/tests/OldLedger.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace homeledger::takeovertest {
namespace {

// Each test lays old files in m_old, starts a run through a command string and then reads the log
// and the new ledgers under m_root. In that string the folder follows the command number, then
// comes the old version; for command 14 the last field is the mode, 0 to add and 1 to replace,
// while command 19 ends with the code of the ledger to restore.
class Driver : public apptest::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        basDbCnvKakeibo::SubRegisterConvertJob();
        m_old = platform::testing::makeTempFolder("old-install");
    }
    void TearDown() override
    {
        // The registered job is held outside the fixture, so it is cleared here or it would still
        // be set for later tests in the same process.
        basMain::SubSetConvertJob(nullptr);
        AppTest::TearDown();
    }
    // A log that cannot be opened gives an empty list, so a run that wrote none fails in the
    // caller's comparison.
    QStringList logLines() const
    {
        QFile f(m_root + "cvtkakei.log");
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = platform::text::fromCp932(bytes).split("\r\n");
        // Splitting after a closing line break leaves one empty piece at the end: "a\r\nb\r\n"
        // gives "a", "b" and "". That piece is dropped.
        lines.removeLast();
        return lines;
    }
    // Every file of the ledger area by its path inside it, with its bytes.
    std::map<QString, QByteArray> ledgerArea() const
    {
        std::map<QString, QByteArray> out;
        const QString area = m_root + "kakeibo/";
        // Hidden entries and folders are listed too, so a leftover working folder with a dotted
        // name shows up in the comparison.
        QDirIterator it(area, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            const QString rel = path.mid(area.size());
            if (QFileInfo(path).isDir()) {
                // A folder is kept as its path with a slash and no bytes. An empty folder that
                // appears or vanishes therefore counts as a difference.
                out[rel + "/"] = QByteArray();
            } else if (f.open(QIODevice::ReadOnly)) {
                out[rel] = f.readAll();
            }
        }
        return out;
    }
    QString m_old;
};

// The old folder is empty here. A missing kankyou.dat ends the run early but still as a success,
// and no ledger folder is made.
TEST_F(Driver, NoLedgerListEndsTrueWithItsFiveLines)
{
    ASSERT_TRUE(basMain::FncKakeiboStart("14," + m_old + ",4,1"));
    EXPECT_EQ(logLines(), (QStringList{"---家計簿コンバート処理開始", "データ引継ぎ",
                                       "環境ファイルの確認　　" + m_old + "kankyou.dat", "終了処理",
                                       "---家計簿コンバート処理終了"}));
    EXPECT_FALSE(QDir(m_root + "kakeibo/kakeibo1").exists());
}

// Ledgers 1 and 4 exist, so the three old ones become 5, 6 and 7; the free numbers 2 and 3 are not
// filled.
TEST_F(Driver, AddModeNumbersAfterTheHighestLedger)
{
    addLedger(1, "一");
    addLedger(4, "四");
    writeOld(m_old, "kankyou.dat", 1, {kankyou(1, "A"), kankyou(2, "B"), kankyou(3, "C")});
    for (int n = 1; n <= 3; ++n)
        writeSmallLedger(m_old + "kakeibo" + QString::number(n) + "/", {2003});
    // The second keeps its own year; the others get the last year converted.
    QFile nendo(m_old + "kakeibo2/nendo.ini");
    ASSERT_TRUE(nendo.open(QIODevice::WriteOnly));
    nendo.write("[年度]\r\n年度=2002\r\n");
    // Closing flushes the buffered text to disk; the run reads the file by its path, not through
    // this object.
    nendo.close();
    ASSERT_TRUE(basMain::FncKakeiboStart("14," + m_old + ",4,0"))
        << logLines().join('\n').toStdString();
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    EXPECT_EQ(
        scalar(kakei().DbKakeibo.get(), "SELECT COUNT(*) FROM 家計簿設定 WHERE KakeiCd IN (5,6,7)")
            .toInt(),
        3);
    for (int n = 5; n <= 7; ++n) {
        const QString folder = m_root + "kakeibo/kakeibo" + QString::number(n) + "/";
        EXPECT_TRUE(QFile::exists(folder + "kakeiset.mdb")) << n;
        EXPECT_TRUE(QFile::exists(folder + "kakei03.mdb")) << n;
    }
    // Ledger 5 comes from the first old ledger, which has no nendo.ini, so it takes its last
    // converted year, 2003.
    EXPECT_EQ(
        common::basApi::FncGetIniStr("年度", "年度", "", 16, m_root + "kakeibo/kakeibo5/nendo.ini"),
        QStringLiteral("2003"));
    // Ledger 6 comes from the second old ledger and keeps 2002 from its own file, although the
    // only year converted for it is 2003.
    EXPECT_EQ(
        common::basApi::FncGetIniStr("年度", "年度", "", 16, m_root + "kakeibo/kakeibo6/nendo.ini"),
        QStringLiteral("2002"));
    // Nothing of the run is left beside the ledgers.
    EXPECT_TRUE(
        QDir(m_root + "kakeibo").entryList({".cnvkeep*"}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// The file names carry only two digits of the year. Sorted by those digits the order would be 00,
// 01, 99; the run has to give 1999, 2000, 2001.
TEST_F(Driver, YearsComeInOrderAndTheLastIsTheLedgersYear)
{
    // Version 2 names its ledger folder by an absolute Windows path; it is found by its last
    // name under the old data folder.
    writeOld(m_old, "kankyou.dat", 1, {kankyou(1, "A", "C:\\KAKEI\\DATA1\\")});
    const QString ledger = m_old + "DATA1/";
    // With no years given, this writes just the files shared by all years. The start files follow
    // by hand, out of order, so that the order of writing cannot produce the expected result.
    writeSmallLedger(ledger, {});
    writeOld(ledger, "start01.dat", 11, {start(2001, 2001, 1, 1)});
    writeOld(ledger, "start99.dat", 11, {start(1999, 1999, 1, 1)});
    writeOld(ledger, "start00.dat", 11, {start(2000, 2000, 1, 1)});
    ASSERT_TRUE(basMain::FncKakeiboStart("14," + m_old + ",2,1"));
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("\t\t年度ごとのコンバート　　（3年間　1999-2001）"));
    const int y99 = int(lines.indexOf("\t\t▼1999年度"));
    const int y00 = int(lines.indexOf("\t\t▼2000年度"));
    const int y01 = int(lines.indexOf("\t\t▼2001年度"));
    // A missing line has index -1. Asking for y99 >= 0 and strictly rising positions proves that
    // all three lines are there as well as in order.
    EXPECT_TRUE(y99 >= 0 && y99 < y00 && y00 < y01);
    EXPECT_EQ(
        common::basApi::FncGetIniStr("年度", "年度", "", 16, m_root + "kakeibo/kakeibo1/nendo.ini"),
        QStringLiteral("2001"));
    EXPECT_EQ(lines.last(), QStringLiteral("---家計簿コンバート処理終了"));
    EXPECT_TRUE(lines.contains("終了処理"));
}

// The whole log is compared as one list, so a missing, extra, renamed or moved step fails the
// test. A deliberate change to the steps has to be made here too.
TEST_F(Driver, ReplaceRunWritesEveryStepToTheLog)
{
    writeOld(m_old, "kankyou.dat", 1, {kankyou(1, "A")});
    writeSmallLedger(m_old + "kakeibo1/", {2003});
    ASSERT_TRUE(basMain::FncKakeiboStart("14," + m_old + ",4,1"));
    const QString ledger = m_root + "kakeibo/kakeibo1/";
    QStringList expected = {"---家計簿コンバート処理開始",
                            "データ引継ぎ",
                            "環境ファイルの確認　　" + m_old + "kankyou.dat",
                            "初回起動時のデータ削除",
                            "家計簿環境ファイルをコンバート",
                            "Kakei.iniのコンバート",
                            "家計簿ごとのコンバート　　（1個）",
                            "●1個目",
                            "\tデータフォルダ作成　　" + ledger,
                            "\t空データコピー　　" + m_root + "def/kakdef/kakeiset.mdb",
                            "\t空データコピー　　" + ledger + "kakeiset.mdb",
                            "\t設定データオープン",
                            "\t口座設定",
                            "\tクレジット設定",
                            "\t備考設定",
                            "\t単位設定",
                            "\t費目設定",
                            "\t自動記入設定",
                            "\t給与明細設定",
                            "\t\t\t給与明細名",
                            "\tリサイクル設定",
                            "\t容器包装設定",
                            "\t年度取得",
                            "\t\t年度ごとのコンバート　　（1年間　2003-2003）",
                            "\t\t▼2003年度",
                            "\t\t年度データ用意コピー　　" + m_root + "def/kakdef/kakeidat.mdb",
                            "\t\t年度データ用意コピー　　" + ledger + "kakei03.mdb",
                            "\t\t年度データオープン"};
    // These are the steps inside one year, in the order they run, each logged with two tabs. The
    // old ledger has a single year, so the block appears once.
    for (const char* step :
         {"開始データ", "残高データ", "給与明細データ", "出納帳データ", "分割払いデータ",
          "リボ払い１データ", "リボ払い２データ", "予算データ", "集計データ", "ごみ１データ",
          "ごみ２データ", "出納帳リボテーブルの整合性を取る", "費目情報集計セット",
          "年度データクローズ"})
        expected << "\t\t" + QString::fromUtf8(step);
    expected << "\t設定データクローズ"
             << "\tnendo.ini"
             << "\t初回ウィザードが不要設定"
             << "\t費目変換テーブルクリア"
             << "全家計簿終了"
             << "終了処理"
             << "---家計簿コンバート処理終了";
    EXPECT_EQ(logLines(), expected);
    EXPECT_EQ(common::basApi::FncGetIniStr("給与", "初回起動", "", 16, ledger + "suitou.ini"),
              QStringLiteral("1"));
}

// Each value selects one way to spoil an otherwise good run, set up in the switch of the test
// below. Only FifthConverter lets the run begin; the others must be refused beforehand.
enum class Fault {
    UnreadableList,
    EmptyList,
    TruncatedCashBook,
    YearWithoutDigits,
    LedgerWithoutYears,
    FifthConverter,
    NoSuchLedger,
    SourceInsideTheLedgerArea
};

struct GuardCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    Fault fault;
};

// Driver already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Guard : public Driver, public testing::WithParamInterface<GuardCase>
{
};

// Builds a filled ledger area and a sound old installation, spoils one thing, and compares the
// area before and after the failed run. The case decides only the damage and the arguments; the
// checks are shared.
TEST_P(Guard, FailureLeavesTheLedgerAreaAsItWas)
{
    addLedger(1, "一", 1);
    addLedger(2, "二");
    openLedger(1);
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 出納帳 VALUES (1,1,20050703,0,0,1,1,'',3000,0,0,0,0,0,'',1,0,0,1)");
    // Closed before the snapshot so that the inserted row is in the file and the bytes compared
    // later are settled.
    basFileIO::SubDbCloseAll();
    common::basApi::SubWriteIni("起動時", "家計簿選択画面", "1", m_root + "kakeibo/kakei.ini");

    writeOld(m_old, "kankyou.dat", 1, {kankyou(1, "A"), kankyou(2, "B")});
    writeSmallLedger(m_old + "kakeibo1/", {2003});
    writeSmallLedger(m_old + "kakeibo2/", {2003, 2004});
    // The defaults describe a replace run over the whole old installation. The restore cases below
    // switch to mode 2 and name a ledger code and a source folder.
    uint8_t mode = 1;
    int16_t code = 0;
    QString folder = m_old;
    basDbCnvKakeibo::FailHook hook;
    switch (GetParam().fault) {
        // The braces matter: the QFile closes at their end, so the bytes are on disk before the
        // run reads them.
        case Fault::UnreadableList: {
            QFile f(m_old + "kankyou.dat");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(700, '\x5a'));
            break;
        }
        case Fault::EmptyList:
            writeOld(m_old, "kankyou.dat", 1, {});
            break;
        case Fault::TruncatedCashBook: {
            QFile f(m_old + "kakeibo2/suitou03.dat");
            // ReadWrite keeps the content. WriteOnly alone would empty the file on opening, and
            // the size taken in the next line would be 0.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(f.size() - 300));
            break;
        }
        case Fault::YearWithoutDigits:
            // The record itself is valid; only the name, with "ab" where the two digits of the
            // year belong, is wrong.
            writeOld(m_old + "kakeibo2/", "startab.dat", 11, {start(2003, 2003, 1, 1)});
            break;
        case Fault::LedgerWithoutYears:
            // The balance and cash book files of 2003 stay, so the start files alone decide which
            // years a ledger has.
            for (const QString& f : QDir(m_old + "kakeibo1").entryList({"start*"}))
                ASSERT_TRUE(QFile::remove(m_old + "kakeibo1/" + f));
            break;
        case Fault::FifthConverter:
            // Makes the fifth converter report a failure, after the run has already changed the
            // area. This is the case that exercises putting the data back.
            hook = [](int n) { return n == 5; };
            break;
        // The source is a good ledger, but only ledgers 1 and 2 exist, so code 9 has no target.
        case Fault::NoSuchLedger:
            mode = 2;
            code = 9;
            folder = m_old + "kakeibo2/";
            break;
        case Fault::SourceInsideTheLedgerArea:
            mode = 2;
            code = 2;
            folder = m_root + "kakeibo/kakeibo2/";
            // The old files go into the ledger's own folder before the snapshot, so they belong to
            // the expected state and the location is the only thing wrong.
            writeSmallLedger(folder, {2003});
            break;
    }
    // Taken after all the damage is set up and before the ledger list is opened; the second
    // snapshot likewise waits until the databases are closed.
    const auto before = ledgerArea();
    // As the start routine leaves things: the ledger list open.
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    QStringList lines;
    // Called directly instead of through a command string, because the test needs to pass the
    // failing hook and collect the log lines itself.
    EXPECT_FALSE(basDbCnvKakeibo::FncDbConvert(
        folder, 4, code, mode, [&](const QString& l) { lines << l; }, hook));
    EXPECT_EQ(lines.last(), QStringLiteral("【Error】"));
    // Refused before anything was touched, or put back after the run had begun.
    EXPECT_EQ(lines.contains("\t元のデータに戻しました"), GetParam().fault == Fault::FifthConverter)
        << lines.join('\n').toStdString();
    basFileIO::SubDbCloseAll();
    const auto after = ledgerArea();
    EXPECT_EQ(after.size(), before.size());
    // This direction finds files lost or changed, the loop after it finds files added. The fatal
    // check on the iterator keeps the end position from being dereferenced.
    for (const auto& [path, bytes] : before) {
        auto it = after.find(path);
        ASSERT_NE(it, after.end()) << path.toStdString();
        EXPECT_TRUE(it->second == bytes) << path.toStdString();
    }
    for (const auto& [path, bytes] : after)
        EXPECT_TRUE(before.count(path)) << "left behind: " << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Guard,
    testing::Values(GuardCase{"UnreadableLedgerList", Fault::UnreadableList},
                    GuardCase{"EmptyLedgerList", Fault::EmptyList},
                    GuardCase{"TruncatedCashBook", Fault::TruncatedCashBook},
                    GuardCase{"YearFileWithoutDigits", Fault::YearWithoutDigits},
                    GuardCase{"LedgerWithoutYears", Fault::LedgerWithoutYears},
                    GuardCase{"FailureInTheFifthConverter", Fault::FifthConverter},
                    GuardCase{"RestoreIntoNoLedger", Fault::NoSuchLedger},
                    GuardCase{"RestoreFromInsideTheLedgerArea", Fault::SourceInsideTheLedgerArea}),
    [](const auto& info) { return std::string(info.param.name); });

// The backup is a single ledger's files directly in m_old, without a ledger list. It goes into
// ledger 3, named by the last field of the command.
TEST_F(Driver, RestoreReplacesTheLedgersYearsFromTheBackup)
{
    addLedger(3, "三", 0, {}, 2005);
    writeSmallLedger(m_old, {2003});
    // A revolving purchase in the backup's cash book, a card and its first statement; the
    // backup has no revolving-purchase file, so the rows come from the cash book.
    Rec card(60);
    card.i16(0, 1).text(2, 20, "Aカード").i16(24, 10).i16(26, 2).i16(28, 15).i16(30, 1);
    writeOld(m_old, "credit.dat", 3, {card});
    Rec revolving = suitou(1, 1, 0, 0, 2003, 1, 20, 3, 4000);
    // These two fields set the row apart from the plain purchase beside it; the 1 at offset 11
    // matches the code of the card above.
    revolving.i16(11, 1).u8(45, 1);
    writeOld(m_old, "suitou03.dat", 13, {suitou(1, 1, 0, 0, 2003, 1, 5, 1, 1200), revolving});
    Rec statement(50);
    statement.i16(0, 1).day(2, 2003, 2, 10).i32(12, 4000).i32(16, 6000);
    writeOld(m_old, "revo03.dat", 16, {statement});
    ASSERT_TRUE(basMain::FncKakeiboStart("19," + m_old + ",4,,3"));
    const QStringList lines = logLines();
    EXPECT_EQ(lines.first(), QStringLiteral("---家計簿コンバート処理開始(旧ﾘｶﾊﾞﾘ)"));
    EXPECT_TRUE(lines.contains("リカバリ"));
    const QString folder = m_root + "kakeibo/kakeibo3/";
    // The year of the backup is new, the ledger's own year stays.
    EXPECT_TRUE(QFile::exists(folder + "kakei03.mdb"));
    EXPECT_TRUE(QFile::exists(folder + "kakei05.mdb"));
    // The current year moves to 2003, the last year of the backup, although the ledger also keeps
    // the later 2005.
    EXPECT_EQ(common::basApi::FncGetIniStr("年度", "年度", "", 16, folder + "nendo.ini"),
              QStringLiteral("2003"));
    // The open call takes no arguments; folder and year are handed over through the shared state
    // and must be set first.
    kakei().KakeiFolder = folder;
    kakei().CurDataYear = 2003;
    ASSERT_TRUE(basFileIO::FncOpenKakeiData());
    platform::jet::Error error;
    auto rs = kakei().DbKakeiData->FncGetDatabase()->openRecordset(
        "SELECT HmkSeqCd, SuitouDate, CreditCd, SuitouSeqNo, Price FROM 出納帳リボ "
        "ORDER BY SuitouSeqNo",
        &error);
    ASSERT_TRUE(rs);
    QStringList got;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->fieldCount(); ++i) cells << rs->value(i).toString();
        got << cells.join('|');
    }
    // The second row is the purchase of 20 January with its number 3 and price 4000. The first has
    // -1 for category and number, and its 10000 equals the statement's 4000 and 6000 together. The
    // plain purchase of 1200 must not appear.
    EXPECT_EQ(got, (QStringList{"-1|20030115|1|-1|10000", "1|20030120|1|3|4000"}));
}

// Ledger 1 already exists, so of the two settings in the old Kakei.ini only the start-up one may
// come over.
TEST_F(Driver, ExpiryListSettingComesOverOnlyIntoAnEmptyLedgerList)
{
    addLedger(1, "一");
    common::basApi::SubWriteIni("起動時", "家計簿選択画面", "1", m_old + "Kakei.ini");
    common::basApi::SubWriteIni("賞味期限", "家計簿", "2", m_old + "Kakei.ini");
    writeOld(m_old, "kankyou.dat", 1, {kankyou(1, "A")});
    writeSmallLedger(m_old + "kakeibo1/", {2003});
    ASSERT_TRUE(basMain::FncKakeiboStart("14," + m_old + ",4,1"));
    // Shows that the old ini file was read at all; otherwise the empty result below would prove
    // nothing.
    EXPECT_EQ(common::basApi::FncGetIniStr("起動時", "家計簿選択画面", "", 16, kakeiIni()),
              QStringLiteral("1"));
    EXPECT_EQ(common::basApi::FncGetIniStr("賞味期限", "家計簿", "", 16, kakeiIni()), QString());
}

}  // namespace
}  // namespace homeledger::takeovertest
