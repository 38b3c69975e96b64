// What a backup or restore leaves behind: nothing in the data root's Tmp/ (its collection of
// older ledger archives aside), whatever the job's end; and a restore finds the ledger's folder
// whatever its letter case on the disk.
#include <QDirIterator>

#include "common/db/clsDBIO.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/backup/tests/BackupFixture.h"

namespace suiteutil::backup::testing {
namespace {

class WorkFolders : public BackupFixture
{
protected:
    // Every file under Tmp/ except the collection of older ledger archives.
    QStringList leftInTmp() const
    {
        QStringList out;
        const QString tmp = utility().DataRoot + "Tmp/";
        QDirIterator it(tmp, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next().mid(tmp.size());
            if (!path.startsWith("KakeiOld/")) out << path;
        }
        return out;
    }
    int rowsOf2008(const QString& folder)
    {
        common::clsDBIO db;
        if (!db.DbOpen(folder, "kakei08.mdb")) return -1;
        const int n = db.GetRcCount("出納帳", QString());
        db.DbClose();
        return n;
    }
};

TEST_F(WorkFolders, ALedgerBackupAndItsRestoreLeaveNothingInTmp)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401, 5);
    putBytes(utility().DataRoot + "Tmp/KakeiOld/家計2003(x).LZH", "collected");
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
    EXPECT_EQ(leftInTmp(), QStringList());
    makeLedgerYear(1, 2008, 20080401, 9);
    ASSERT_TRUE(
        FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1, "生活費", ui()));
    EXPECT_EQ(rowsOf2008(ledgerRoot() + "kakeibo1/"), 5);
    EXPECT_EQ(leftInTmp(), QStringList());
    EXPECT_EQ(bytesOf(utility().DataRoot + "Tmp/KakeiOld/家計2003(x).LZH"), "collected");
}

// Two jobs of one item at once (a restore waiting for its name while a backup runs) each work
// in a folder of their own: the second's start empties nothing of the first's.
TEST_F(WorkFolders, EachJobHasAWorkFolderOfItsOwn)
{
    const QString first = SubMakeWorkFolder(AreaLedger, QStringLiteral("1"));
    ASSERT_FALSE(first.isEmpty());
    putBytes(first + "kakei08.mdb", "the first job's");
    const QString second = SubMakeWorkFolder(AreaLedger, QStringLiteral("1"));
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(bytesOf(first + "kakei08.mdb"), "the first job's");
    {
        const WorkFolderCleanup done(second);
    }
    EXPECT_EQ(bytesOf(first + "kakei08.mdb"), "the first job's");
    {
        const WorkFolderCleanup done(first);
    }
    EXPECT_EQ(leftInTmp(), QStringList());
}

TEST_F(WorkFolders, ARefusedOrFailedRestoreLeavesNothingInTmp)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401, 5);
    const struct
    {
        const char* what;
        QByteArray archiveBytes;
    } cases[] = {
        {"no archive at all", QByteArray("not an archive, just text")},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases) {
        putBytes(m_out + QStringLiteral("家計簿2008(生活費).lzh"), c.archiveBytes);
        boxes.clear();
        EXPECT_FALSE(
            FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1, "生活費", ui()))
            << c.what;
        EXPECT_EQ(boxes.value(0), msg::kRecoverFailed) << c.what;
        EXPECT_EQ(leftInTmp(), QStringList()) << c.what;
    }
    // A damaged database inside a good archive.
    const QString src = m_root + "bad/";
    putBytes(src + "kakeiset.mdb", bytesOf(ledgerRoot() + "kakeibo1/kakeiset.mdb"));
    putBytes(src + "kakei08.mdb", QByteArray("SQLite format 3") + QByteArray(5000, '\x5a'));
    ASSERT_TRUE(FncLzhPack(src, QStringLiteral("家計簿2008(生活費).lzh")));
    EXPECT_FALSE(FncRecoverKakei(src, QStringLiteral("家計簿2008(生活費).lzh"), 1, "生活費", ui()));
    EXPECT_EQ(leftInTmp(), QStringList());
}

TEST_F(WorkFolders, AnAreaBackupAndRestoreLeaveNothingInTmp)
{
    putBytes(utility().DataRoot + "ryori/Ryori.mdb", QByteArray());
    makeDb(utility().DataRoot + "ryori/Ryori.mdb",
           {QStringLiteral("CREATE TABLE 料理 (Cd LONG, Nm TEXT(50))"),
            QStringLiteral("INSERT INTO 料理 VALUES (1, 'カレー')")});
    utility().RyoriPath = "ryori/";
    const QByteArray before = bytesOf(utility().DataRoot + "ryori/Ryori.mdb");
    ASSERT_TRUE(FncBackupItems(m_out, AreaRecipes, {2}, ui())) << boxes.join("|").toStdString();
    EXPECT_EQ(leftInTmp(), QStringList());
    const ItemFiles item = SubGetItemFiles(AreaRecipes, 2);
    ASSERT_TRUE(QFileInfo::exists(m_out + item.backupName));
    makeDb(utility().DataRoot + "ryori/Ryori.mdb",
           {QStringLiteral("CREATE TABLE 料理 (Cd LONG, Nm TEXT(50))")});
    ASSERT_TRUE(FncRecoverItems(m_out, AreaRecipes, 2, ui())) << boxes.join("|").toStdString();
    EXPECT_EQ(bytesOf(utility().DataRoot + "ryori/Ryori.mdb"), before);
    EXPECT_EQ(leftInTmp(), QStringList());
}

// The deletion code and older installations spell the folder "Kakeibo1"; the restore finds it
// as every program of the suite does and replaces the year there.
TEST_F(WorkFolders, ARestoreIntoALedgerFolderSpelledKakeibo1Succeeds)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401, 5);
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
    ASSERT_TRUE(QDir().rename(ledgerRoot() + "kakeibo1", ledgerRoot() + "Kakeibo1"));
    makeDb(ledgerRoot() + "Kakeibo1/kakei08.mdb", {kStartTable, kCashTable});
    ASSERT_EQ(rowsOf2008(ledgerRoot() + "Kakeibo1/"), 0);
    ASSERT_TRUE(FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1, "生活費", ui()))
        << boxes.join("|").toStdString();
    EXPECT_EQ(rowsOf2008(ledgerRoot() + "Kakeibo1/"), 5);
    EXPECT_FALSE(QFileInfo::exists(ledgerRoot() + "kakeibo1"));
    EXPECT_TRUE(QFileInfo::exists(utility().DataRoot + "backup/kakeibo/kakeibo1/kakei08.mdb"));
    EXPECT_EQ(leftInTmp(), QStringList());
}

}  // namespace
}  // namespace suiteutil::backup::testing

namespace suiteutil::backup::testing {
namespace {

// The folder the backup window offers first lies outside the data root.
TEST_F(WorkFolders, TheOfferedBackupFolderLiesOutsideTheDataRoot)
{
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QString home = m_root + "home";
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    const struct
    {
        const char* what;
        QString dataRoot;
        QString offered;
    } cases[] = {
        {"data root of its own", m_root + "data/", home + "/Documents/lumora6-backup/"},
        {"data root in the documents folder", home + "/Documents/", home + "/lumora6-backup/"},
        {"data root beside it in the documents folder", home + "/Documents/lumora6/",
         home + "/Documents/lumora6-backup/"},
    };
    for (const auto& c : cases) {
        utility().DataRoot = c.dataRoot;
        EXPECT_EQ(FncDefaultBackupFolder(), c.offered) << c.what;
        EXPECT_FALSE(FncDefaultBackupFolder().startsWith(c.dataRoot)) << c.what;
    }
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

}  // namespace
}  // namespace suiteutil::backup::testing
