/*
 * Runs the ledger backup and restore against small ledgers built in the fixture's folders, and
 * compares the files, the ledger list and the messages they leave. The backup tests pack one
 * ledger year into an LZH archive and look at its members, its name and the start information line
 * that travels with it. The restore tests begin with an archive, made by the backup itself or
 * packed by hand, then change the ledger and bring the archive back. The fixture's ui() stands for
 * the user: message texts gather in boxes and start date questions in asked, so both can be
 * checked after a call.
 */
#include <QDir>

#include "common/db/clsDBIO.h"
#include "platform/ini/Profile.h"
#include "platform/lzh/LzhArchive.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/backup/tests/BackupFixture.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;

namespace {

class LedgerBackup : public BackupFixture
{
};

// Sorted, so that a test can compare the member names without depending on the order in which they
// were packed.
QStringList memberNames(const QString& archive)
{
    QList<platform::lzh::Entry> entries;
    platform::lzh::listArchive(archive, &entries, nullptr);
    QStringList names;
    for (const auto& e : entries) names << e.path;
    names.sort();
    return names;
}

}  // namespace

TEST_F(LedgerBackup, AYearWithoutStartRowIsPackedWithItsStartInformationFile)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    // The 0 leaves the ledger without a start date, so the backup has to fall back on 1 January of
    // the year, which gives "生活費,2008,1,1,2008" below.
    makeLedgerYear(1, 2008, 0);
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), QStringLiteral("2008"), ui()));
    const QString archive = m_out + QStringLiteral("家計簿2008(生活費).lzh");
    ASSERT_TRUE(QFileInfo::exists(archive)) << boxes.join("|").toStdString();
    EXPECT_EQ(memberNames(archive), (QStringList{"2008.tmp", "kakei08.mdb", "kakeiset.mdb"}));

    // Debian's lha reads it, and what it unpacks is the ledger byte for byte.
    const QString x = m_root + "lha/";
    QDir().mkpath(x);
    int code = -1;
    lha({"x", archive}, x, &code);
    EXPECT_EQ(code, 0);
    // The fields are the ledger's name, the year, month and day it starts, and the ledger year.
    // The line is CP932 and ends in CR LF.
    EXPECT_EQ(bytesOf(x + "2008.tmp"),
              platform::text::toCp932(QStringLiteral("生活費,2008,1,1,2008")) + "\r\n");
    EXPECT_EQ(bytesOf(x + "kakei08.mdb"), bytesOf(ledgerRoot() + "kakeibo1/kakei08.mdb"));
    EXPECT_EQ(bytesOf(x + "kakeiset.mdb"), bytesOf(ledgerRoot() + "kakeibo1/kakeiset.mdb"));
    EXPECT_TRUE(boxes.isEmpty());
}

// The two uses of the name are treated differently. In the archive's name only the slash becomes
// full-width, as a plain one would split the path: 夫/妻,共用 gives 夫／妻,共用. In the start information
// the comma becomes full-width too, because a plain one would move the date fields one place
// along.
TEST_F(LedgerBackup, NamesAreMadeSafeAndCommasKeepTheFieldsInPlace)
{
    makeLedgerList({{2, QStringLiteral("夫/妻,共用"), QString()}});
    makeLedgerYear(2, 2009, 20090401);
    ASSERT_TRUE(
        FncBackupKakei(m_out, 2, QStringLiteral("夫/妻,共用"), QStringLiteral("2009"), ui()));
    const QString archive = m_out + QStringLiteral("家計簿2009(夫／妻,共用).lzh");
    ASSERT_TRUE(QFileInfo::exists(archive));
    const QString x = m_root + "x/";
    ASSERT_TRUE(FncLzhUnpack(archive, x));
    EXPECT_EQ(bytesOf(x + "2009.tmp"),
              platform::text::toCp932(QStringLiteral("夫／妻，共用,2009,4,1,2009")) + "\r\n");
    StartInfo info;
    ASSERT_TRUE(FncReadStartInfo(x + "2009.tmp", 2009, info));
    // Reading does not turn the full-width characters back, so the name returns as it was written
    // to the file and not as the ledger list has it.
    EXPECT_EQ(info.name, QStringLiteral("夫／妻，共用"));
    EXPECT_EQ(info.year, 2009);
    EXPECT_EQ(info.month, 4);
}

// Writing through the link would change a file outside the folder. The link itself has to give way
// to a plain file, while the file it pointed to keeps its content.
TEST_F(LedgerBackup, TheStartInformationReplacesALinkAtItsName)
{
    const QString path = m_root + QStringLiteral("2009.tmp");
    const QString outside = platform::testing::plantLinkElsewhere(path);
    ASSERT_FALSE(outside.isEmpty());
    ASSERT_TRUE(FncWriteStartInfo(path, QStringLiteral("わが家"), 2009, 4, 1, 2009, QString()));
    EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
    ASSERT_TRUE(platform::testing::isPlainFile(path));
    EXPECT_EQ(bytesOf(path),
              platform::text::toCp932(QStringLiteral("わが家,2009,4,1,2009")) + "\r\n");
}

TEST_F(LedgerBackup, AnExistingBackupIsKeptWhenTheUserSaysNo)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 0);
    const QString archive = m_out + QStringLiteral("家計簿2008(生活費).lzh");
    putBytes(archive, "older backup");
    // A copy of the usual answers in which only the message box differs: it still records the text
    // but returns 7, the refusal. The backup must then return false and leave the older archive's
    // bytes alone.
    BackupUi no = ui();
    no.msgBox = [this](const QString& text, int32_t) {
        boxes << text;
        return int16_t(7);
    };
    EXPECT_FALSE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), QStringLiteral("2008"), no));
    EXPECT_EQ(bytesOf(archive), QByteArray("older backup"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("指定のバックアップ先に同じ名前")));
}

// One line of start information and what reading it must give. The date fields and name are the
// expected results, and exists is the expected return value, which depends on the file being there
// and not on its fields being good.
struct StartCase
{
    const char* label;
    const char* line;  // nullptr: no file
    int16_t year, month, day;
    const char* name;
    bool exists;
};

class StartInfoRead : public BackupFixture, public ::testing::WithParamInterface<StartCase>
{
};

// Each field is judged by itself: a bad one falls back to its default while its neighbours are
// still used. The defaults are the year passed in, here 2008, month 1, day 1 and an empty name.
TEST_P(StartInfoRead, FieldsOutOfRangeKeepTheirDefaults)
{
    const StartCase& c = GetParam();
    const QString path = m_root + "2008.tmp";
    if (c.line) putBytes(path, platform::text::toCp932(QString::fromUtf8(c.line)) + "\r\n");
    StartInfo info;
    EXPECT_EQ(FncReadStartInfo(path, 2008, info), c.exists);
    EXPECT_EQ(info.year, c.year);
    EXPECT_EQ(info.month, c.month);
    EXPECT_EQ(info.day, c.day);
    EXPECT_EQ(info.name, QString::fromUtf8(c.name));
}

// A plain comma in a name shifts the fields: "a,b,2008,4,1,2008" gives the name "a", then "b"
// fails as a year, 2008 fails as a month, and 4 is taken as the day, so the result is 2008, 1, 4.
// The year 5000 would fit an int16_t and is still refused, so the limit is narrower than the type.
// Signs are refused, while blanks around a number and a leading zero are accepted.
INSTANTIATE_TEST_SUITE_P(
    Lines, StartInfoRead,
    ::testing::Values(
        StartCase{"whole", "生活費,2007,4,1,2008", 2007, 4, 1, "生活費", true},
        StartCase{"bad_fields", "生活費,,13,0,2008", 2008, 1, 1, "生活費", true},
        StartCase{"missing_file", nullptr, 2008, 1, 1, "", false},
        StartCase{"year_too_small", "a,1900,12,31,2008", 2008, 12, 31, "a", true},
        StartCase{"comma_in_name", "a,b,2008,4,1,2008", 2008, 1, 4, "a", true},
        StartCase{"only_name", "家計", 2008, 1, 1, "家計", true},
        // Numbers are taken only when written as numbers within their ranges.
        StartCase{"year_past_its_range", "a,40000,4,1,2008", 2008, 4, 1, "a", true},
        StartCase{"year_of_many_digits", "a,19000000,4,1,2008", 2008, 4, 1, "a", true},
        StartCase{"year_5000", "a,5000,4,1,2008", 2008, 4, 1, "a", true},
        StartCase{"digits_then_letters", "a,2007x,10x,1x,2008", 2008, 1, 1, "a", true},
        StartCase{"signs", "a,+2007,-4,+1,2008", 2008, 1, 1, "a", true},
        StartCase{"blanks_around", "a, 2007 , 4 ,01,2008", 2007, 4, 1, "a", true}),
    [](const auto& info) { return std::string(info.param.label); });

// Two digits from 90 up belong to the 1900s and those up to 89 to the 2000s, so kakei90 is 1990
// and kakei89 is 2089. The list is in order of the full year, not of the file names. The
// extension's case does not matter, and names without two digits after the prefix are passed over.
TEST_F(LedgerBackup, YearFilesGiveFourDigitYears)
{
    const QString f = m_root + "years/";
    for (const char* name : {"kakei89.mdb", "kakei90.mdb", "kakei00.mdb", "kakeiset.mdb",
                             "kakei08.MDB", "nikki05.mdb", "kakei1x.mdb"})
        putBytes(f + name, "x");
    EXPECT_EQ(SubSetNendoList(f, "kakei"), (QStringList{"1990", "2000", "2008", "2089"}));
    EXPECT_EQ(SubSetNendoList(f, "nikki"), QStringList{"2005"});
}

// A ledger year ends on the day before its start date comes round again. A start on 29 February
// 2008 has no such day in 2009, and the end is then 28 February, not the 27th. An archive name
// without digits where the year belongs gives 0.
TEST_F(LedgerBackup, FiscalYearEnds)
{
    EXPECT_EQ(FncFiscalYearEnd(20080401), 20090331);
    EXPECT_EQ(FncFiscalYearEnd(20080101), 20081231);
    EXPECT_EQ(FncFiscalYearEnd(20080229), 20090228);
    EXPECT_EQ(FncArchiveYear(QStringLiteral("家計簿2008(生活費).lzh")), 2008);
    EXPECT_EQ(FncArchiveYear(QStringLiteral("家計簿abcd.lzh")), 0);
}

// Shared starting point of the restore tests. A test calls backupOf2008 first and changes the
// ledger afterwards, because the call writes both the ledger list and the year anew.
class LedgerRestore : public BackupFixture
{
protected:
    // A backup of ledger 1 (生活費) of 2008 with a start on 1 April, made by the backup itself.
    QString backupOf2008(const QString& password = QString())
    {
        makeLedgerList({{1, QStringLiteral("生活費"), password}});
        // The last argument is the number of rows in the year's 出納帳; the tests use other counts
        // later to tell the restored file from the one it replaced.
        makeLedgerYear(1, 2008, 20080401, 5);
        // EXPECT and not ASSERT, since a googletest ASSERT returns without a value and cannot be
        // used in a function that returns a QString.
        EXPECT_TRUE(
            FncBackupKakei(m_out, 1, QStringLiteral("生活費"), QStringLiteral("2008"), ui()));
        return QStringLiteral("家計簿2008(生活費).lzh");
    }
    // The raw bytes of the 2008 database of the ledger with this code, used to see whether a
    // restore touched the file.
    QByteArray yearBytes(int code) const
    {
        return bytesOf(ledgerRoot() + QStringLiteral("kakeibo%1/kakei08.mdb").arg(code));
    }
};

TEST_F(LedgerRestore, AnExistingLedgerGetsTheBackupBackByteForByteExceptItsStartRow)
{
    const QString archive = backupOf2008();
    // The ledger moves on after the backup: more rows.
    makeLedgerYear(1, 2008, 20080401, 40);
    const QByteArray afterwards = yearBytes(1);
    ASSERT_TRUE(FncRecoverKakei(m_out, archive, 1, QStringLiteral("生活費"), ui()))
        << boxes.join("|").toStdString();
    EXPECT_NE(yearBytes(1), afterwards);
    // The start date is asked for once, with the date from the archive already filled in.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].sdate, 20080401);
    EXPECT_EQ(asked[0].name, QStringLiteral("生活費"));
    EXPECT_EQ(asked[0].nameEdit, 0);
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(ledgerRoot() + "kakeibo1/", "kakei08.mdb"));
    // 5 rows are those of the backup; 40 would mean that the later file was still in place.
    EXPECT_EQ(db.GetRcCount("出納帳", QString()), 5);
    db.DbClose();
    EXPECT_EQ(platform::ini::getString(ledgerRoot() + "kakeibo1/suitou.ini", "給与", "初回起動"),
              "1");
    EXPECT_TRUE(QFileInfo::exists(utility().DataRoot + "backup/kakeibo/kakeibo1/kakei08.mdb"));
}

TEST_F(LedgerRestore, AYearTheLedgerNoLongerHasIsAddedAndItsMasterReplaced)
{
    const QString archive = backupOf2008();
    const QByteArray master = bytesOf(ledgerRoot() + "kakeibo1/kakeiset.mdb");
    ASSERT_TRUE(QFile::remove(ledgerRoot() + "kakeibo1/kakei08.mdb"));
    // The master is made different from the one in the archive, so the comparison at the end can
    // hold only if the restore replaced it.
    makeDb(ledgerRoot() + "kakeibo1/kakeiset.mdb", {QStringLiteral("CREATE TABLE 別 (Cd LONG)")});
    ASSERT_TRUE(FncRecoverKakei(m_out, archive, 1, QStringLiteral("生活費"), ui()))
        << boxes.join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(ledgerRoot() + "kakeibo1/kakei08.mdb"));
    EXPECT_EQ(bytesOf(ledgerRoot() + "kakeibo1/kakeiset.mdb"), master);
}

TEST_F(LedgerRestore, AnArchiveWithoutAStartFileLeavesNoEarlierOneInTheLedger)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401);
    // Packed by hand from the two databases alone, because an archive made by the backup would
    // carry a start information file.
    const QString src = m_root + "plain/";
    for (const char* f : {"kakeiset.mdb", "kakei08.mdb"})
        putBytes(src + f, bytesOf(ledgerRoot() + "kakeibo1/" + f));
    ASSERT_TRUE(FncLzhPack(src, QStringLiteral("家計簿2008(生活費).lzh")));
    // Left over from something earlier. If it survived the restore, reading the start of 2008
    // would give 1 April 2007 from a file that has nothing to do with this archive.
    putBytes(ledgerRoot() + "kakeibo1/2008.tmp", "旅行,2007,4,1,2008\r\n");
    ASSERT_TRUE(FncRecoverKakei(src, QStringLiteral("家計簿2008(生活費).lzh"), 1,
                                QStringLiteral("生活費"), ui()))
        << boxes.join("|").toStdString();
    EXPECT_FALSE(QFileInfo::exists(ledgerRoot() + "kakeibo1/2008.tmp"));
}

// The ledger program (here this test's own connection) holds the year open: its later writes
// would go to a replaced file, so nothing is replaced, and the family is told why.
TEST_F(LedgerRestore, AYearAProgramHoldsOpenIsNotReplaced)
{
    const QString archive = backupOf2008();
    makeLedgerYear(1, 2008, 20080401, 40);
    const QByteArray afterwards = yearBytes(1);
    common::clsDBIO open;
    ASSERT_TRUE(open.DbOpen(ledgerRoot() + "kakeibo1/", "kakei08.mdb"));
    // Drops what was recorded so far, so that the last message can only come from the refused
    // restore.
    boxes.clear();
    EXPECT_FALSE(FncRecoverKakei(m_out, archive, 1, QStringLiteral("生活費"), ui()));
    EXPECT_EQ(yearBytes(1), afterwards);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("ほかのプログラムが開いているため")))
        << boxes.join("|").toStdString();
    // The open connection still sees its own 40 rows, so the file was not exchanged beneath it.
    EXPECT_EQ(open.GetRcCount("出納帳", QString()), 40);
    open.DbClose();
    // Closed, the same restore goes through.
    EXPECT_TRUE(FncRecoverKakei(m_out, archive, 1, QStringLiteral("生活費"), ui()))
        << boxes.join("|").toStdString();
    EXPECT_NE(yearBytes(1), afterwards);
}

// Target 0 asks for a new ledger. Its code is one above the highest in use, so 1 and 3 give 4, and
// the gap at 2 is not filled.
TEST_F(LedgerRestore, ANewLedgerBesideCodesOneAndThreeGetsCodeFourAndKeepsItsPassword)
{
    const QString archive = backupOf2008(QStringLiteral("himitsu"));
    // Rewrites the list after the backup, this time without a password, so the one checked below
    // cannot have come from the list.
    makeLedgerList(
        {{1, QStringLiteral("生活費"), QString()}, {3, QStringLiteral("旅行"), QString()}});
    int16_t code = 0;
    ASSERT_TRUE(FncRecoverKakei(m_out, archive, 0, {}, ui(), &code))
        << boxes.join("|").toStdString();
    EXPECT_EQ(code, 4);
    EXPECT_TRUE(QFileInfo::exists(ledgerRoot() + "kakeibo4/kakei08.mdb"));
    const QList<LedgerRow> rows = FncReadLedgers();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].KakeiCd, 4);
    EXPECT_EQ(rows[2].KakeiNm, QStringLiteral("生活費"));
    // The new ledger does not become the active one when others are already listed; only the first
    // ledger of an empty list does, as the next test shows.
    EXPECT_EQ(rows[2].ActiveFlg, 0);
    EXPECT_EQ(rows[2].PasswordFlg, 1);
    // KakeiPass holds a hash, so the password is verified against it and not compared as text.
    EXPECT_TRUE(common::PasswordHash::FncVerifyPassword("himitsu", rows[2].KakeiPass));
    EXPECT_EQ(platform::ini::getString(ledgerRoot() + "kakeibo4/nendo.ini", "年度", "年度"),
              "2008");
}

// With no rows in the list there is no highest code to count from, and numbering starts at 1.
TEST_F(LedgerRestore, TheFirstLedgerOfAnEmptyListIsCodeOneAndActive)
{
    const QString archive = backupOf2008();
    makeLedgerList({});
    QDir(ledgerRoot() + "kakeibo1").removeRecursively();
    int16_t code = 0;
    ASSERT_TRUE(FncRecoverKakei(m_out, archive, 0, {}, ui(), &code));
    EXPECT_EQ(code, 1);
    const QList<LedgerRow> rows = FncReadLedgers();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].ActiveFlg, 1);
    EXPECT_TRUE(QFileInfo::exists(ledgerRoot() + "kakeibo1/kakeiset.mdb"));
}

TEST_F(LedgerRestore, ADamagedDatabaseInTheArchiveTouchesNothing)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401);
    // An archive whose year database is no database at all, made as a backup would be.
    const QString src = m_root + "bad/";
    putBytes(src + "kakeiset.mdb", bytesOf(ledgerRoot() + "kakeibo1/kakeiset.mdb"));
    // The opening bytes look like those of an SQLite file but the rest is filler, so a check of
    // the opening text alone would let it pass.
    putBytes(src + "kakei08.mdb", QByteArray("SQLite format 3") + QByteArray(5000, '\x5a'));
    ASSERT_TRUE(FncLzhPack(src, QStringLiteral("家計簿2008(生活費).lzh")));
    const QByteArray before = yearBytes(1);
    const QByteArray listBefore = bytesOf(ledgerRoot() + "kakeibo.mdb");
    // Both ways are tried: 1 restores over the existing ledger and 0 makes a new one. With only
    // code 1 listed, a new ledger would be code 2, hence the look for kakeibo2.
    for (int16_t target : {int16_t(1), int16_t(0)}) {
        boxes.clear();
        EXPECT_FALSE(FncRecoverKakei(src, QStringLiteral("家計簿2008(生活費).lzh"), target,
                                     QStringLiteral("生活費"), ui()));
        // The damage, then the restore's failure, as every failed ledger restore ends.
        EXPECT_EQ(boxes, (QStringList{msg::kDamaged, msg::kRecoverFailed}));
        EXPECT_EQ(yearBytes(1), before);
        EXPECT_EQ(bytesOf(ledgerRoot() + "kakeibo.mdb"), listBefore);
        EXPECT_FALSE(QFileInfo::exists(ledgerRoot() + "kakeibo2"));
        EXPECT_TRUE(asked.isEmpty());
    }
}

TEST_F(LedgerRestore, AnArchiveThatClimbsOutIsRefusedBeforeAnythingIsWritten)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401);
    const QByteArray before = yearBytes(1);
    // A member named "../kakei08.mdb" would land in the ledger folder's parent.
    const QString src = m_root + "evil/";
    putBytes(src + "zzkakei08.mdb", "evil");
    ASSERT_TRUE(platform::lzh::writeArchive(src + QStringLiteral("家計簿2008(x).lzh"),
                                            {{"zzkakei08.mdb", src + "zzkakei08.mdb"}}, nullptr));
    QByteArray bytes = bytesOf(src + QStringLiteral("家計簿2008(x).lzh"));
    const int at = int(bytes.indexOf("zzkakei08"));
    // Three bytes take the place of three, so the sizes recorded in the archive still hold.
    bytes.replace(at, 3, "../");
    // The header's second byte is the sum, modulo 256, of the header bytes after it, and the first
    // byte says how many there are. It is worked out again so that the archive is refused for its
    // member name and not for a wrong checksum.
    uint8_t sum = 0;
    for (int i = 2; i < 2 + uint8_t(bytes[0]); ++i) sum = uint8_t(sum + uint8_t(bytes[i]));
    bytes[1] = char(sum);
    putBytes(src + QStringLiteral("家計簿2008(x).lzh"), bytes);
    EXPECT_FALSE(FncRecoverKakei(src, QStringLiteral("家計簿2008(x).lzh"), 1,
                                 QStringLiteral("生活費"), ui()));
    EXPECT_EQ(yearBytes(1), before);
    EXPECT_FALSE(QFileInfo::exists(utility().DataRoot + "Tmp/kakeibo/kakeibo1/kakei08.mdb"));
    EXPECT_FALSE(QFileInfo::exists(utility().DataRoot + "Tmp/kakeibo/kakei08.mdb"));
}
