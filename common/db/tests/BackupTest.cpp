#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>

#include "common/db/DbMessage.h"
#include "common/db/basAutoBack.h"
#include "common/db/basDBPack.h"
#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/testing/TestSupport.h"

using namespace common;

namespace {

// A data root with the area folder "orb/" and a sub-folder "kakeibo1/"; messages are caught.
class DataRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder();
        QDir().mkpath(root + "orb/kakeibo1");
        setDbMessageHandler([this](const QString& title, const QString& text, DbMessageIcon) {
            messages << title + u'|' + text;
        });
    }
    void TearDown() override { setDbMessageHandler({}); }

    // A database with rows, changed through clsDBIO so that it carries its marker.
    void makeChanged(const QString& folder, const QString& file, int rows = 3)
    {
        {
            platform::jet::Error e;
            auto db = platform::jet::Database::create(folder + file, &e);
            ASSERT_TRUE(db) << e.text.toStdString();
            ASSERT_TRUE(db->execute("CREATE TABLE t (v LONG)", &e));
        }
        clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, file));
        for (int i = 0; i < rows; ++i) ASSERT_TRUE(db.DbInsert("t", QString::number(i)));
        db.DbClose();
    }

    int rowsIn(const QString& path)
    {
        clsDBIO db;
        if (!db.DbOpen(QString(), path)) return -1;
        return db.GetRcCount("t", "");
    }

    QString root;
    QStringList messages;
};

TEST_F(DataRoot, OperateFlagStartsAtZeroAndKeepsOtherKeys)
{
    EXPECT_EQ(basRegist::FncGetOperateFlg(root, "Kakeibo"), 0);
    EXPECT_FALSE(QFileInfo::exists(root + "backup"));
    ASSERT_TRUE(basRegist::SubSetOperateFlg(root, "Kakeibo", 1));
    EXPECT_TRUE(QFileInfo::exists(root + "backup/Operate.log"));
    EXPECT_EQ(basRegist::FncGetOperateFlg(root, "Kakeibo"), 1);
    ASSERT_TRUE(basRegist::SubSetOperateFlg(root, "Orb", 1));
    ASSERT_TRUE(basRegist::SubSetOperateFlg(root, "Kakeibo", 0));
    EXPECT_EQ(basRegist::FncGetOperateFlg(root, "Kakeibo"), 0);
    EXPECT_EQ(basRegist::FncGetOperateFlg(root, "Orb"), 1);
    EXPECT_EQ(platform::ini::getString(root + "backup/Operate.log", "Operation", "Orb"), "1");
}

TEST_F(DataRoot, CleanEndBacksUpEveryMarkedDatabase)
{
    makeChanged(root + "orb/", "Card.mdb", 4);
    makeChanged(root + "orb/", "ZozUravi.dir", 2);  // a marker "ZozUravi.pre" of a ".dir" file
    makeChanged(root + "orb/kakeibo1/", "kakei24.mdb", 5);
    ASSERT_TRUE(QFileInfo::exists(root + "orb/Card.pre"));
    ASSERT_TRUE(QFileInfo::exists(root + "orb/ZozUravi.pre"));
    EXPECT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));
    EXPECT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "kakeibo1/", 1));
    EXPECT_EQ(rowsIn(root + "backup/orb/Card.mdb"), 4);
    EXPECT_EQ(rowsIn(root + "backup/orb/ZozUravi.dir"), 2);
    EXPECT_EQ(rowsIn(root + "backup/orb/kakeibo1/kakei24.mdb"), 5);
    EXPECT_TRUE(QDir(root + "orb").entryList({"*.pre*"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(root + "orb/kakeibo1").entryList({"*.pre*"}, QDir::Files).isEmpty());
    EXPECT_EQ(rowsIn(root + "orb/Card.mdb"), 4);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DataRoot, MarkerWithMoreTextAfterPreCounts)
{
    makeChanged(root + "orb/", "Card.mdb");
    QFile::rename(root + "orb/Card.pre", root + "orb/Card.pre~old");
    EXPECT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));
    EXPECT_FALSE(QFileInfo::exists(root + "orb/Card.pre~old"));
    EXPECT_EQ(rowsIn(root + "backup/orb/Card.mdb"), 3);
}

TEST_F(DataRoot, MarkerOfADeletedDatabase)
{
    QFile(root + "orb/Gone.pre").open(QIODevice::WriteOnly);
    // At the start (mode 1) it goes silently.
    EXPECT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 1));
    EXPECT_FALSE(QFileInfo::exists(root + "orb/Gone.pre"));
    EXPECT_TRUE(messages.isEmpty());
    // At the end of the area folder (mode 0) its compaction fails and says so.
    QFile(root + "orb/Gone.pre").open(QIODevice::WriteOnly);
    EXPECT_FALSE(basAutoBack::FncPreBackup(root, "orb/", "", 0));
    EXPECT_TRUE(QFileInfo::exists(root + "orb/Gone.pre"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("Gone.mdbの最適化に失敗しました"));
}

TEST_F(DataRoot, CompactionDeletesALeftoverTemporaryFile)
{
    makeChanged(root + "orb/", "Card.mdb");
    QFile junk(root + "orb/tmpCard.mdb");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("half a copy");
    junk.close();
    EXPECT_TRUE(basDBPack::FncDbPack(root + "orb/Card.mdb", platform::jet::databasePassword()));
    EXPECT_FALSE(QFileInfo::exists(root + "orb/tmpCard.mdb"));
    EXPECT_EQ(rowsIn(root + "orb/Card.mdb"), 3);
}

TEST_F(DataRoot, FailedCompactionLeavesTheOriginalUntouched)
{
    QFile bad(root + "orb/Card.mdb");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(3000, 'q'));
    bad.close();
    EXPECT_FALSE(basDBPack::FncDbPack(root + "orb/Card.mdb", platform::jet::databasePassword()));
    QFile check(root + "orb/Card.mdb");
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray(3000, 'q'));
    EXPECT_FALSE(QFileInfo::exists(root + "orb/tmpCard.mdb"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("の最適化に失敗しました"));
    EXPECT_FALSE(basDBPack::FncDbPack(root + "orb/Card.mdb", "wrong-password"));
}

// How a database can be found damaged at the next start.
enum class Damage { Truncated, NotADatabase, WrongKey };

class DamagedAtStart : public DataRoot, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedAtStart, RepairRestoresFromTheBackup)
{
    makeChanged(root + "orb/", "Card.mdb", 4);
    ASSERT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));
    // The next run adds rows and breaks off with the file damaged.
    makeChanged(root + "orb/", "Card2.mdb");
    {
        clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(root + "orb/", "Card.mdb"));
        ASSERT_TRUE(db.DbInsert("t", "99"));
    }
    const QString path = root + "orb/Card.mdb";
    switch (GetParam()) {
        case Damage::Truncated: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.resize(f.size() - 300);
            break;
        }
        case Damage::NotADatabase: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a database at all");
            break;
        }
        case Damage::WrongKey: {
            QFile::remove(path);
            QProcess tool;
            tool.start("sqlcipher", {path});
            tool.write("PRAGMA key='someone-else';\nCREATE TABLE t (v);\n");
            tool.closeWriteChannel();
            ASSERT_TRUE(tool.waitForFinished(20000));
            break;
        }
    }
    clsDBIO db;
    EXPECT_FALSE(db.DbOpenWt(root + "orb/", "Card.mdb"));
    EXPECT_NE(db.DBErrNo(), 0);
    EXPECT_TRUE(db.DBErrMsg().contains(QStringLiteral("dbOpen 失敗")));

    EXPECT_TRUE(basAutoBack::FncRepairFolder(root, "orb/", "", 1));
    EXPECT_EQ(rowsIn(root + "orb/Card.mdb"), 4);            // as of the last backup
    EXPECT_TRUE(QFileInfo::exists(root + "orb/Card.pre"));  // backed up again at the next end
    EXPECT_EQ(rowsIn(root + "backup/orb/Card2.mdb"), 3);    // the sound one was backed up
    EXPECT_TRUE(messages.contains(
        QStringLiteral("ﾃﾞｰﾀの修復|データが破損しています。修復します。\nデータ名：") + root +
        "orb/Card.mdb"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedAtStart,
                         ::testing::Values(Damage::Truncated, Damage::NotADatabase,
                                           Damage::WrongKey),
                         [](const auto& p) {
                             return p.param == Damage::Truncated      ? std::string("Truncated")
                                    : p.param == Damage::NotADatabase ? std::string("NotADatabase")
                                                                      : std::string("WrongKey");
                         });

TEST_F(DataRoot, DamagedDatabaseWithoutBackupStopsTheStart)
{
    makeChanged(root + "orb/", "Card.mdb");
    QFile f(root + "orb/Card.mdb");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(2048, 'x'));
    f.close();
    EXPECT_FALSE(basAutoBack::FncRepairFolder(root, "orb/", "", 1));
    EXPECT_TRUE(messages.last().startsWith(
        QStringLiteral("ﾃﾞｰﾀの破損|"
                       "データが破損しています。以下の内容をご確認いただきサポートセンターへ連絡し"
                       "てください。\nデータ名：")));
    QFile check(root + "orb/Card.mdb");
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray(2048, 'x'));  // nothing changed
}

TEST_F(DataRoot, PasswordSwitchKeepsTheFileEncrypted)
{
    makeChanged(root + "orb/", "Card.mdb");
    const QByteArray before = [&] {
        QFile f(root + "orb/Card.mdb");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_TRUE(basDBPack::FncDbPassword(1, root + "orb/Card.mdb"));
    EXPECT_TRUE(basDBPack::FncDbPassword(2, root + "orb/Card.mdb"));
    EXPECT_FALSE(basDBPack::FncDbPassword(3, root + "orb/Card.mdb"));
    EXPECT_FALSE(basDBPack::FncDbPassword(1, root + "orb/Missing.mdb"));
    QFile f(root + "orb/Card.mdb");
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}

struct SplitCase
{
    const char* path;
    const char* drive;
    const char* folder;
    const char* base;
    const char* ext;
};

class SplitPath : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitPath, GivesFourParts)
{
    QString d, f, b, e;
    basDBPack::SubSplitPath(QString::fromUtf8(GetParam().path), d, f, b, e);
    EXPECT_EQ(d.toStdString(), GetParam().drive);
    EXPECT_EQ(f.toStdString(), GetParam().folder);
    EXPECT_EQ(b.toStdString(), GetParam().base);
    EXPECT_EQ(e.toStdString(), GetParam().ext);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SplitPath,
    ::testing::Values(
        SplitCase{"C:\\data\\kakeibo\\Card.mdb", "C:", "\\data\\kakeibo\\", "Card", ".mdb"},
        SplitCase{"/home/u/data/kakei24.old.mdb", "", "/home/u/data/", "kakei24", ".old.mdb"},
        SplitCase{"/home/u/data/noext", "", "/home/u/data/", "noext", ""},
        SplitCase{"C:Card.mdb", "C:", "", "Card", ".mdb"},
        SplitCase{"Card.mdb", "", "", "Card", ".mdb"}, SplitCase{"Card", "", "", "Card", ""}));

}  // namespace

namespace {

// Another process that has a database open through the engine (idle, no transaction) until
// its pipe closes.
class OtherProcessHolding
{
public:
    explicit OtherProcessHolding(const QString& path)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            platform::jet::Error e;
            auto db = platform::jet::Database::open(path, false, &e);
            const char ok = db ? '1' : '0';
            (void)!::write(ready[1], &ok, 1);
            char c;
            (void)!::read(release[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char ok = '0';
        m_open = ::read(ready[0], &ok, 1) == 1 && ok == '1';
        ::close(ready[0]);
    }
    ~OtherProcessHolding() { end(); }
    bool open() const { return m_open; }
    void end()
    {
        if (m_release >= 0) ::close(m_release);
        m_release = -1;
        if (m_pid > 0) ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_open = false;
};

ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// Compaction and restore leave a database alone while another process has it open: the pass
// skips it (its marker stays, the file is the same file) and takes it up once it is free.
TEST_F(DataRoot, DatabaseOpenInAnotherProcessIsNeitherCompactedNorRestored)
{
    const QString folder = root + "orb/";
    makeChanged(folder, "Card.mdb");
    ASSERT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));  // a backup copy exists
    makeChanged(folder + "", "Card2.mdb");
    {
        clsDBIO db;  // a new change: the marker comes back
        ASSERT_TRUE(db.DbOpenWt(folder, "Card.mdb"));
        ASSERT_TRUE(db.DbInsert("t", "9"));
        db.DbClose();
    }
    const ino_t before = inodeOf(folder + "Card.mdb");
    OtherProcessHolding other(folder + "Card.mdb");
    ASSERT_TRUE(other.open());
    EXPECT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));
    EXPECT_TRUE(QFile::exists(folder + "Card.pre"));
    EXPECT_FALSE(QFile::exists(folder + "Card2.pre")) << "the free file is still handled";
    EXPECT_EQ(inodeOf(folder + "Card.mdb"), before);
    EXPECT_FALSE(basAutoBack::FncRestoreMdb("Card.mdb", root, "orb/", ""));
    EXPECT_EQ(inodeOf(folder + "Card.mdb"), before);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    other.end();
    EXPECT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));
    EXPECT_FALSE(QFile::exists(folder + "Card.pre"));
    EXPECT_NE(inodeOf(folder + "Card.mdb"), before);
    EXPECT_EQ(rowsIn(folder + "Card.mdb"), 4);
}

namespace {

// The repair after a run that broke off, when the compaction of a changed database fails.
// Only a damaged file is replaced by its backup copy (and kept aside); a sound one that could
// not be compacted keeps every row saved since the last backup.
// HotJournal: another run broke off in the middle of a commit; its journal is still there.
enum class Live { Sound, GarbageOverFirstPage, GarbageOverLaterPage, HotJournal };
// The engine's page size: the test databases hold two pages (the schema and the table).
constexpr qint64 kPage = 1024;
// How the repair runs: as it is, unable to write a file larger than a page, or as a user who
// may read the folder but not write in it.
enum class RunAs { AsIs, FileSizeLimit, Nobody };

struct RepairCase
{
    const char* name;
    Live live;
    RunAs run;
    bool result;     // what the repair gives
    bool restored;   // the backup copy is put in place, the damaged file kept aside
    bool compacted;  // the compaction succeeded: fresh backup, marker gone
};

class RepairAfterCrash : public ::testing::TestWithParam<RepairCase>
{
protected:
    void SetUp() override
    {
        // Outside the test run's private folder, so that "nobody" can read in it.
        QByteArray folderTemplate = QDir::tempPath().toUtf8() + "/lumora-repair-XXXXXX";
        ASSERT_NE(::mkdtemp(folderTemplate.data()), nullptr);
        ASSERT_EQ(::chmod(folderTemplate.constData(), 0755), 0);
        root = QString::fromUtf8(folderTemplate) + u'/';
        ASSERT_TRUE(QDir().mkpath(root + "orb"));
        setDbMessageHandler([this](const QString& title, const QString& text, DbMessageIcon) {
            messages << title + u'|' + text;
        });
    }
    void TearDown() override
    {
        setDbMessageHandler({});
        QDir(root).removeRecursively();
    }

    // Runs the repair in a child process with the case's limits; its result and the messages
    // it showed come back through a pipe.
    bool repairInChild(RunAs run)
    {
        // Another account's view of the data: as that account where root can become it, else
        // as this one with every right taken back to what others have (a folder others may
        // enter but not write, a file they may only read, and what they may not read at all),
        // given back when the repair has run.
        QList<std::pair<QByteArray, mode_t>> given;
        if (run == RunAs::Nobody && ::geteuid() != 0) {
            QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            QList<QByteArray> paths{QFile::encodeName(root)};
            while (it.hasNext()) paths << QFile::encodeName(it.next());
            for (const QByteArray& path : paths) {
                struct stat st;
                if (::lstat(path.constData(), &st) == 0 && !S_ISLNK(st.st_mode))
                    given.append({path, st.st_mode & 07777});
            }
            // Deepest first, so that every folder can still be entered while it is done.
            for (auto it = given.crbegin(); it != given.crend(); ++it)
                if (::chmod(it->first.constData(), (it->second & 07) * 0111) != 0) return false;
        }
        struct GiveBack
        {
            const QList<std::pair<QByteArray, mode_t>>& given;
            ~GiveBack()
            {
                for (const auto& [path, mode] : given) ::chmod(path.constData(), mode);
            }
        } giveBack{given};
        int out[2];
        if (::pipe(out) != 0) return false;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(out[0]);
            if (run == RunAs::FileSizeLimit) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit rl{kPage, kPage};
                if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) ::_exit(10);
            } else if (run == RunAs::Nobody) {
                const passwd* nobody = ::getpwnam("nobody");
                if (::geteuid() == 0 &&
                    (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0))
                    ::_exit(11);
                if (QFile(root + "orb/probe").open(QIODevice::WriteOnly)) ::_exit(12);
            }
            const bool ok = basAutoBack::FncRepairFolder(root, "orb/", "", 1);
            const QByteArray text = messages.join(QChar(0x1e)).toUtf8();
            (void)!::write(out[1], text.constData(), size_t(text.size()));
            ::_exit(ok ? 0 : 1);
        }
        ::close(out[1]);
        QByteArray text;
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, n);
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        childExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (!text.isEmpty()) messages = QString::fromUtf8(text).split(QChar(0x1e));
        return childExit == 0;
    }

    QString root;
    QStringList messages;
    int childExit = -1;
};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int rowsOf(const QString& path)
{
    clsDBIO db;
    if (!db.DbOpen(QString(), path)) return -1;
    return db.GetRcCount("t", "");
}

void overwrite(const QString& path, qint64 offset, qint64 length)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GE(f.size(), offset + length);
    f.seek(offset);
    QByteArray garbage(length, '\0');
    for (qint64 i = 0; i < length; ++i) garbage[i] = char((i * 131 + 7) & 0xff);
    f.write(garbage);
}

TEST_P(RepairAfterCrash, ReplacesOnlyADamagedFile)
{
    const RepairCase& c = GetParam();
    if (c.run == RunAs::Nobody && ::geteuid() == 0) ASSERT_NE(::getpwnam("nobody"), nullptr);
    const QString folder = root + "orb/";
    const QString live = folder + "Card.mdb";
    {
        platform::jet::Error e;
        auto db = platform::jet::Database::create(live, &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE t (v LONG)", &e));
    }
    {
        clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, "Card.mdb"));
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(db.DbInsert("t", QString::number(i)));
    }
    ASSERT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));  // the backup: 4 rows
    {
        // The run that breaks off saves two more rows.
        clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, "Card.mdb"));
        ASSERT_TRUE(db.DbInsert("t", "98"));
        ASSERT_TRUE(db.DbInsert("t", "99"));
    }
    ASSERT_TRUE(QFileInfo::exists(folder + "Card.pre"));
    switch (c.live) {
        case Live::Sound:
            break;
        case Live::GarbageOverFirstPage:  // the salt at its start stays
            overwrite(live, 16, kPage - 16);
            break;
        case Live::GarbageOverLaterPage:  // the table's page: the file still opens
            overwrite(live, kPage, kPage);
            break;
        case Live::HotJournal: {
            // A one-page cache writes the file during the transaction; the program dies before
            // its commit.
            QProcess tool;
            tool.start("sqlcipher", {live});
            ASSERT_TRUE(tool.waitForStarted(20000));
            tool.write("PRAGMA key='" + platform::jet::databasePassword().toUtf8() +
                       "';\nPRAGMA cipher_compatibility=3;\nPRAGMA cache_size=1;\nBEGIN;\n"
                       "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c WHERE i<300) "
                       "INSERT INTO t SELECT randomblob(200) FROM c;\nSELECT 'mid';\n");
            QByteArray out;
            while (!out.contains("mid") && tool.waitForReadyRead(20000))
                out += tool.readAllStandardOutput();
            ASSERT_TRUE(out.contains("mid")) << tool.readAllStandardError().toStdString();
            tool.kill();
            tool.waitForFinished(20000);
            ASSERT_GT(QFileInfo(live + "-journal").size(), 0);
            break;
        }
    }
    if (c.run == RunAs::Nobody) {
        // The other account may read the files but not write the folder (the suite makes its
        // databases its user's alone).
        for (const QString& f : {live, live + "-journal"})
            if (QFileInfo::exists(f)) ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0644), 0);
    }
    const QByteArray before = bytesOf(live);
    const QByteArray journal = bytesOf(live + "-journal");
    const ino_t inode = inodeOf(live);
    messages.clear();

    EXPECT_EQ(repairInChild(c.run), c.result) << "child exit " << childExit;

    const QStringList aside = QDir(folder).entryList({"Card.mdb.damaged-*"}, QDir::Files);
    const QString repaired =
        QStringLiteral("ﾃﾞｰﾀの修復|データが破損しています。修復します。\nデータ名：") + live;
    if (c.restored) {
        EXPECT_EQ(rowsOf(live), 4) << "as of the last backup";
        ASSERT_EQ(aside.size(), 1) << aside.join(", ").toStdString();
        EXPECT_EQ(bytesOf(folder + aside[0]), before) << "the damaged file is kept as it was";
        EXPECT_TRUE(messages.contains(repaired));
        EXPECT_TRUE(QFileInfo::exists(folder + "Card.pre")) << "backed up at the next end";
    } else {
        EXPECT_TRUE(aside.isEmpty()) << aside.join(", ").toStdString();
        EXPECT_FALSE(messages.contains(repaired));
        if (!c.compacted) {  // before anything opens it (which would play a journal)
            EXPECT_EQ(bytesOf(live), before);
            EXPECT_EQ(inodeOf(live), inode);
            EXPECT_EQ(bytesOf(live + "-journal"), journal);
        }
        EXPECT_EQ(rowsOf(live), 6) << "every row saved since the backup is kept";
    }
    if (c.compacted) {
        EXPECT_FALSE(QFileInfo::exists(folder + "Card.pre"));
        EXPECT_EQ(rowsOf(root + "backup/orb/Card.mdb"), 6);
        EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    } else {
        EXPECT_TRUE(QFileInfo::exists(folder + "Card.pre"));
        EXPECT_EQ(rowsOf(root + "backup/orb/Card.mdb"), 4);
        EXPECT_TRUE(messages.contains(QString("|") + live + "の最適化に失敗しました"))
            << messages.join("; ").toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder + "tmpCard.mdb"));
    EXPECT_TRUE(QDir(folder).entryList({"*.copying"}, QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepairAfterCrash,
    ::testing::Values(
        RepairCase{"SoundAndCompacted", Live::Sound, RunAs::AsIs, true, false, true},
        RepairCase{"SoundButFileSizeLimit", Live::Sound, RunAs::FileSizeLimit, true, false, false},
        RepairCase{"SoundButFolderNotWritable", Live::Sound, RunAs::Nobody, true, false, false},
        RepairCase{"GarbageOverFirstPage", Live::GarbageOverFirstPage, RunAs::AsIs, true, true,
                   false},
        RepairCase{"GarbageOverLaterPage", Live::GarbageOverLaterPage, RunAs::AsIs, true, true,
                   false},
        // The journal is played back: the file is sound again and compacts.
        RepairCase{"HotJournal", Live::HotJournal, RunAs::AsIs, true, false, true},
        // It cannot be played back here, so nothing can be told of the file: it is neither
        // replaced nor trusted, and the start stops.
        RepairCase{"HotJournalFolderNotWritable", Live::HotJournal, RunAs::Nobody, false, false,
                   false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
