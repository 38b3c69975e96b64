// The derived key is kept beside the password setting, so a start derives it only when the
// password changed or the kept key cannot be trusted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>

#include "platform/jet/Jet.h"
#include "platform/jet/KeyCache_p.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

using namespace platform::jet;
using platform::jet::detail::keyCachePath;
using platform::jet::detail::keyDerivations;

namespace {

const QString kOther = QStringLiteral("OtherPass02");

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setPassword(const QString& password)
{
    using namespace platform::registry;
    if (password.isEmpty())
        deleteValue(Root::LocalMachine, kSuiteKey, QStringLiteral("DbPassword"));
    else
        setString(Root::LocalMachine, kSuiteKey, QStringLiteral("DbPassword"), password);
    resetKey();
}

// A new process's start: the key is read again, from the cache or derived.
bool opensAsANewStart(const QString& path)
{
    resetKey();
    Error e;
    return bool(Database::open(path, false, &e));
}

bool sqlcipherReads(const QString& path, const QString& password)
{
    QProcess p;
    p.start(QStringLiteral("sqlcipher"), {path});
    p.write(("PRAGMA key='" + password + "';\nSELECT a FROM t;\n").toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(20000);
    return p.readAllStandardOutput().contains("7");
}

class KeyCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(platform::registry::configFolder() + "registry"));
        setPassword(QString());
        QFile::remove(keyCachePath());
        m_file = platform::testing::makeTempFolder() + "kept.mdb";
        Error e;
        auto db = Database::create(m_file, &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE t (a LONG)", &e));
        ASSERT_TRUE(db->execute("INSERT INTO t VALUES(7)", &e));
    }
    void TearDown() override { setPassword(QString()); }

    QString m_file;
};

TEST_F(KeyCacheTest, TheFirstStartDerivesAndKeepsTheKeyForTheUserAlone)
{
    EXPECT_EQ(modeOf(keyCachePath()), 0600u);
    const int derived = keyDerivations();
    for (int start = 0; start < 3; ++start) EXPECT_TRUE(opensAsANewStart(m_file));
    EXPECT_EQ(keyDerivations(), derived);
    // Files stay readable with the password alone; the cache holds no password.
    EXPECT_TRUE(sqlcipherReads(m_file, databasePassword()));
    EXPECT_FALSE(readAll(keyCachePath()).contains(databasePassword().toUtf8()));
}

struct SpoiledCache
{
    const char* name;
    std::function<void(const QString& cache)> spoil;
};

class KeyCacheSpoiled : public KeyCacheTest, public ::testing::WithParamInterface<SpoiledCache>
{
};

TEST_P(KeyCacheSpoiled, IsNotUsedAndIsWrittenAnewForTheUserAlone)
{
    const QByteArray good = readAll(keyCachePath());
    GetParam().spoil(keyCachePath());
    const int derived = keyDerivations();
    EXPECT_TRUE(opensAsANewStart(m_file));
    EXPECT_EQ(keyDerivations(), derived + 1);
    EXPECT_EQ(modeOf(keyCachePath()), 0600u);
    EXPECT_EQ(readAll(keyCachePath()), good);
    EXPECT_TRUE(opensAsANewStart(m_file));
    EXPECT_EQ(keyDerivations(), derived + 1);
}

void overwrite(const QString& cache, const QByteArray& text)
{
    QFile f(cache);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCacheSpoiled,
    ::testing::Values(
        SpoiledCache{"Removed", [](const QString& c) { QFile::remove(c); }},
        SpoiledCache{"ReadableByOthers",
                     [](const QString& c) { ::chmod(QFile::encodeName(c).constData(), 0644); }},
        SpoiledCache{"Truncated", [](const QString& c) { overwrite(c, readAll(c).left(40)); }},
        // A key that does not match its check value (a forged or damaged key).
        SpoiledCache{"KeyChanged",
                     [](const QString& c) {
                         QByteArray text = readAll(c);
                         const int last = text.lastIndexOf('\n', -2);
                         text[last + 1] = text[last + 1] == '0' ? '1' : '0';
                         overwrite(c, text);
                     }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(KeyCacheTest, AChangedPasswordDerivesAgainOpensItsFilesAndReplacesTheOldCache)
{
    // A file of the other password, made while it was set.
    setPassword(kOther);
    const QString other = platform::testing::makeTempFolder() + "other.mdb";
    {
        Error e;
        auto db = Database::create(other, &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE t (a LONG)", &e));
        ASSERT_TRUE(db->execute("INSERT INTO t VALUES(7)", &e));
    }
    setPassword(QString());
    EXPECT_TRUE(opensAsANewStart(m_file));
    const QByteArray before = readAll(keyCachePath());

    setPassword(kOther);
    const int derived = keyDerivations();
    EXPECT_TRUE(opensAsANewStart(other));
    EXPECT_EQ(keyDerivations(), derived + 1);
    EXPECT_NE(readAll(keyCachePath()), before);
    EXPECT_EQ(modeOf(keyCachePath()), 0600u);
    EXPECT_FALSE(opensAsANewStart(m_file));  // that file needs the first password
    EXPECT_TRUE(opensAsANewStart(other));
    EXPECT_EQ(keyDerivations(), derived + 1);
    EXPECT_TRUE(sqlcipherReads(other, kOther));
    // The folder holds the one cache and no temporary file.
    EXPECT_EQ(QDir(platform::registry::configFolder() + "registry")
                  .entryList({"DbKey*"}, QDir::Files | QDir::Hidden),
              QStringList{"DbKey.cache"});
}

}  // namespace

// A file with a key of its own (the safe keeper's box password) is never kept in the cache:
// the cache stays the suite key's, and a new start needs the own key again.
TEST_F(KeyCacheTest, AFileOfItsOwnKeyLeavesTheCacheAsItWas)
{
    const QString folder = platform::testing::makeTempFolder();
    const QString own = folder + "box.mdb";
    const QByteArray ownKey = "x'" + QByteArray(32, '\x5a').toHex() + "'";
    const QByteArray before = readAll(keyCachePath());
    ownkey::setRule([folder](const QString& path) { return path.startsWith(folder); });
    ownkey::setKey(ownKey);
    {
        Error e;
        auto db = Database::create(own, &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE t (a LONG)", &e));
    }
    EXPECT_TRUE(opensAsANewStart(own));
    EXPECT_EQ(readAll(keyCachePath()), before);
    EXPECT_FALSE(readAll(keyCachePath()).contains(QByteArray(32, '\x5a').toHex()));
    ownkey::forgetKey();
    Error e;
    resetKey();
    EXPECT_FALSE(Database::open(own, false, &e));
    EXPECT_EQ(e.number, kErrKeyNeeded);
    ownkey::setRule({});
}

// The same promises seen from the next start of a program: a new process, with nothing of
// this one's state, reading the kept key from the disk.
namespace {

struct Start
{
    bool opened = false;
    int derived = -1;
};

Start startOpening(const QStringList& files)
{
    QProcess p;
    p.start(QStringLiteral(KEY_START_PROBE), files);
    Start s;
    if (!p.waitForFinished(60000)) return s;
    s.opened = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const QByteArray out = p.readAllStandardOutput().trimmed();
    if (out.startsWith("derived ")) s.derived = out.mid(8).toInt();
    return s;
}

class KeyCacheNextStart : public KeyCacheTest
{
protected:
    // A second file of the current password, so a start opens more than one.
    QStringList files()
    {
        if (m_second.isEmpty()) {
            m_second = platform::testing::makeTempFolder() + "second.mdb";
            Error e;
            auto db = Database::create(m_second, &e);
            EXPECT_TRUE(db) << e.text.toStdString();
            if (db) {
                EXPECT_TRUE(db->execute("CREATE TABLE t (a LONG)", &e));
                EXPECT_TRUE(db->execute("INSERT INTO t VALUES(7)", &e));
            }
        }
        return {m_file, m_second};
    }
    QString m_second;
};

TEST_F(KeyCacheNextStart, ReadsTheKeptKeyAndDerivesNothing)
{
    const Start start = startOpening(files());
    EXPECT_TRUE(start.opened);
    EXPECT_EQ(start.derived, 0);
}

TEST_F(KeyCacheNextStart, AfterAPasswordChangeDerivesOnceOpensEveryFileAndDropsTheOldKey)
{
    const QStringList before = files();
    const QByteArray oldCache = readAll(keyCachePath());
    ASSERT_FALSE(oldCache.isEmpty());
    // The family's files under the new password, as a rekey leaves them.
    setPassword(kOther);
    QStringList after;
    for (const char* name : {"a.mdb", "b.mdb", "c.mdb"}) {
        const QString path = platform::testing::makeTempFolder() + name;
        Error e;
        auto db = Database::create(path, &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE t (a LONG)", &e));
        ASSERT_TRUE(db->execute("INSERT INTO t VALUES(7)", &e));
        after << path;
    }
    // This process made the files with the new password; the cache is the next start's.
    ::chmod(QFile::encodeName(keyCachePath()).constData(), 0600);
    overwrite(keyCachePath(), oldCache);

    const Start changed = startOpening(after);
    EXPECT_TRUE(changed.opened);
    EXPECT_EQ(changed.derived, 1);
    const QByteArray newCache = readAll(keyCachePath());
    EXPECT_NE(newCache, oldCache);
    EXPECT_FALSE(newCache.contains(oldCache.split('\n').value(2)));
    EXPECT_EQ(modeOf(keyCachePath()), 0600u);
    EXPECT_EQ(QDir(platform::registry::configFolder() + "registry")
                  .entryList({"DbKey*"}, QDir::Files | QDir::Hidden),
              QStringList{"DbKey.cache"});

    const Start next = startOpening(after);
    EXPECT_TRUE(next.opened);
    EXPECT_EQ(next.derived, 0);
    for (const QString& f : after) EXPECT_TRUE(sqlcipherReads(f, kOther)) << f.toStdString();
    // The files of the old password need it again.
    EXPECT_FALSE(startOpening(before).opened);
}

TEST_F(KeyCacheNextStart, RefusesAKeptKeyOthersMayReadAndWritesItAgainForTheUserAlone)
{
    const QByteArray good = readAll(keyCachePath());
    ASSERT_EQ(::chmod(QFile::encodeName(keyCachePath()).constData(), 0644), 0);
    const Start refused = startOpening(files());
    EXPECT_TRUE(refused.opened);
    EXPECT_EQ(refused.derived, 1);
    EXPECT_EQ(modeOf(keyCachePath()), 0600u);
    EXPECT_EQ(readAll(keyCachePath()), good);
    const Start next = startOpening(files());
    EXPECT_TRUE(next.opened);
    EXPECT_EQ(next.derived, 0);
}

}  // namespace
