#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

using namespace platform::ini;

namespace {
QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = platform::testing::makeTempFolder() + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// A write to a file its user cannot read must be refused. Tests run as root can read anything,
// so there the attempt runs in a child turned into the user "nobody".
void expectRefusedUnreadable(const QString& file, const std::function<bool()>& attempt)
{
    if (::geteuid() != 0) {
        EXPECT_FALSE(attempt());
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "no user 'nobody' to drop to";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(3);
        // Proof that the child really cannot read it.
        if (QFile(file).open(QIODevice::ReadOnly)) ::_exit(4);
        ::_exit(attempt() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a write went through; 3: setuid; 4: readable";
}
}  // namespace

TEST(Profile, ReadsWithWindowsSemantics)
{
    const QString file = writeFile(
        QStringLiteral("a.ini"),
        QByteArray("; comment\r\n[DirName]\r\n  KakeiPath = kakeibo2 \r\ncomPath=\"com x\"\r\n"
                   "garbage line\r\n[Other]\r\nn=42abc\r\nneg=-7\r\nhex=0x1F\r\ntext=abc\r\n"));
    EXPECT_EQ(getString(file, QStringLiteral("dirname"), QStringLiteral("kakeipath")),
              QStringLiteral("kakeibo2"));
    EXPECT_EQ(getString(file, QStringLiteral("DirName"), QStringLiteral("comPath")),
              QStringLiteral("com x"));
    EXPECT_EQ(getString(file, QStringLiteral("DirName"), QStringLiteral("missing"),
                        QStringLiteral("kakeibo")),
              QStringLiteral("kakeibo"));
    EXPECT_EQ(getString(file, QStringLiteral("DirName"), QStringLiteral("missing")), QString());
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("n"), 5), 42);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("neg"), 5), -7);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("hex"), 5), 31);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("text"), 5), 0);
    EXPECT_EQ(getInt(file, QStringLiteral("Other"), QStringLiteral("none"), 5), 5);
    EXPECT_EQ(getInt(file + QStringLiteral("x"), QStringLiteral("Other"), QStringLiteral("n"), 9),
              9);
}

TEST(Profile, JapaneseValueComesBackWholeAndLongValuesAreCutInBytes)
{
    const QString dir = platform::testing::makeTempFolder();
    const QString file = dir + QStringLiteral("j.ini");
    const QString ten = QString::fromUtf8("家計簿家計簿家計簿家");
    ASSERT_TRUE(writeString(file, QString::fromUtf8("ｵﾌﾟｼｮﾝ"), QStringLiteral("name"), ten));
    EXPECT_EQ(getString(file, QString::fromUtf8("ｵﾌﾟｼｮﾝ"), QStringLiteral("name"), QString(), 256),
              ten);
    // A 6-byte buffer holds 5 bytes: two whole characters.
    EXPECT_EQ(getString(file, QString::fromUtf8("ｵﾌﾟｼｮﾝ"), QStringLiteral("name"), QString(), 6),
              QString::fromUtf8("家計"));
}

TEST(Profile, OlderCp932FilesAreRead)
{
    const QString file =
        writeFile(QStringLiteral("old.ini"),
                  platform::text::toCp932(QString::fromUtf8("[費目･内訳]\r\n名前=食費\r\n")));
    EXPECT_EQ(getString(file, QString::fromUtf8("費目･内訳"), QString::fromUtf8("名前")),
              QString::fromUtf8("食費"));
}

TEST(Profile, WriteCreatesFileAndSectionAndKeepsOtherLines)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("new/sub/b.ini");
    ASSERT_TRUE(writeString(file, QStringLiteral("S1"), QStringLiteral("k"), QStringLiteral("1")));
    ASSERT_TRUE(writeString(file, QStringLiteral("S2"), QStringLiteral("k"), QStringLiteral("2")));
    ASSERT_TRUE(writeString(file, QStringLiteral("s1"), QStringLiteral("K"), QStringLiteral("3")));
    ASSERT_TRUE(writeString(file, QStringLiteral("S1"), QStringLiteral("j"), QStringLiteral("4")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[S1]\r\nK=3\r\nj=4\r\n[S2]\r\nk=2\r\n"));
    EXPECT_EQ(sectionNames(file), QStringList({QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(keyNames(file, QStringLiteral("s1")),
              QStringList({QStringLiteral("K"), QStringLiteral("j")}));
    ASSERT_TRUE(deleteKey(file, QStringLiteral("S1"), QStringLiteral("k")));
    EXPECT_EQ(getString(file, QStringLiteral("S1"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"));
    ASSERT_TRUE(deleteSection(file, QStringLiteral("S2")));
    EXPECT_EQ(sectionNames(file), QStringList({QStringLiteral("S1")}));
}

TEST(Profile, EmptySectionAndKeyAreAllowed)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("marker.pre");
    ASSERT_TRUE(writeString(file, QString(), QString(), QStringLiteral("x")));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(getString(file, QString(), QString()), QStringLiteral("x"));
}

// Runs only as the child of the test below (disabled in an ordinary run): rewrites one key forever
// with two values of different lengths.
TEST(ProfileChild, DISABLED_WriteLoop)
{
    const QString file = qEnvironmentVariable("INI_CHILD_FILE");
    if (file.isEmpty()) GTEST_SKIP() << "child process only";
    for (int i = 0;; ++i)
        writeString(file, QStringLiteral("S"), QStringLiteral("v"),
                    QString(i % 2 ? 3000 : 2000, i % 2 ? u'b' : u'a'));
}

TEST(Profile, KilledWriterNeverLeavesHalfAFile)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("k.ini");
    const QString a(2000, u'a'), b(3000, u'b');
    ASSERT_TRUE(writeString(file, QStringLiteral("S"), QStringLiteral("v"), a));
    for (int round = 0; round < 8; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("INI_CHILD_FILE"), file);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=ProfileChild.DISABLED_WriteLoop")});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(30 + 17 * round);
        child.kill();  // SIGKILL, wherever the writer is
        child.waitForFinished();
        const QString v =
            getString(file, QStringLiteral("S"), QStringLiteral("v"), QString(), 4096);
        EXPECT_TRUE(v == a || v == b) << "round " << round << " length " << v.size();
    }
}

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}
}  // namespace

// Entries that would change the file's structure are refused, the file stays byte for byte,
// and nothing of the refused text shows as a section or key afterwards.
TEST(Profile, EntriesThatWouldBreakTheFileAreRefused)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("suitou.ini");
    const QString opt = QString::fromUtf8("ｵﾌﾟｼｮﾝ");
    ASSERT_TRUE(writeString(file, opt, QStringLiteral("税率"), QStringLiteral("10")));
    const QByteArray before = bytesOf(file);
    struct Case
    {
        const char* what;
        QString section, key, value;
    };
    const Case refused[] = {
        {"value with CR LF and a section", opt, QStringLiteral("Memo"),
         QString::fromUtf8("hello\r\n[起動時]\r\n家計簿選択画面=1")},
        {"value with LF", opt, QStringLiteral("Memo"), QStringLiteral("a\nb=c")},
        {"value with CR", opt, QStringLiteral("Memo"), QStringLiteral("a\rb")},
        {"key with =", opt, QStringLiteral("a=b"), QStringLiteral("x")},
        {"key starting with [", opt, QStringLiteral("[x]"), QStringLiteral("1")},
        {"key starting with [ after blanks", opt, QStringLiteral("  [x"), QStringLiteral("1")},
        {"key starting with ;", opt, QStringLiteral(";k"), QStringLiteral("1")},
        {"key with LF", opt, QStringLiteral("k\n[s]"), QStringLiteral("1")},
        {"key with CR", opt, QStringLiteral("k\r"), QStringLiteral("1")},
        {"section with ]", QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("1")},
        {"section with LF", QStringLiteral("a\n[b"), QStringLiteral("k"), QStringLiteral("1")},
        {"section with CR", QStringLiteral("a\r"), QStringLiteral("k"), QStringLiteral("1")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(writeString(file, c.section, c.key, c.value));
        EXPECT_EQ(bytesOf(file), before);
    }
    EXPECT_FALSE(deleteKey(file, opt, QStringLiteral("a=b")));
    EXPECT_FALSE(deleteSection(file, QStringLiteral("a]b")));
    EXPECT_FALSE(ensureSection(file, QStringLiteral("x\r\n[y")));
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(sectionNames(file), QStringList{opt});
    EXPECT_EQ(keyNames(file, opt), QStringList{QString::fromUtf8("税率")});

    // What stays allowed: "=" and "[" inside a value, "]" in a key, blanks, the empty names.
    const Case accepted[] = {
        {"= and [ in a value", opt, QStringLiteral("Memo"), QStringLiteral("a=b [c]")},
        {"] in a key", opt, QStringLiteral("k]"), QStringLiteral("1")},
        {"[ inside a section", QStringLiteral("a[b"), QStringLiteral("k"), QStringLiteral("2")},
        {"empty section and key", QString(), QString(), QStringLiteral("3")},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(writeString(file, c.section, c.key, c.value));
        EXPECT_EQ(getString(file, c.section, c.key), c.value);
    }
}

// Runs only as a child of the test below (disabled in an ordinary run): writes its own key COUNT
// times (values 1..COUNT).
TEST(ProfileChild, DISABLED_WriteOwnKey)
{
    const QString file = qEnvironmentVariable("INI_CHILD_FILE");
    if (file.isEmpty()) GTEST_SKIP() << "child process only";
    const QString key = qEnvironmentVariable("INI_CHILD_KEY");
    const int count = qEnvironmentVariableIntValue("INI_CHILD_COUNT");
    for (int i = 1; i <= count; ++i)
        ASSERT_TRUE(writeString(file, QStringLiteral("Operation"), key, QString::number(i)));
}

// Two processes write their own key of one file 200 times each, 20 runs: no update is lost.
TEST(Profile, TwoProcessesWritingTheirOwnKeysLoseNoUpdate)
{
    constexpr int kRuns = 20;
    constexpr int kWrites = 200;
    // On a memory file system when there is one: the same locks and renames without waiting
    // 8,000 times for the disk.
    QTemporaryDir shm(QStringLiteral("/dev/shm/lumora-ini-XXXXXX"));
    const QString folder = shm.isValid() ? shm.path() + u'/' : platform::testing::makeTempFolder();
    for (int run = 0; run < kRuns; ++run) {
        const QString file = folder + QStringLiteral("Operate%1.log").arg(run);
        std::vector<std::unique_ptr<QProcess>> children;
        for (const char* key : {"Kakeibo", "Orb"}) {
            auto child = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("INI_CHILD_FILE"), file);
            env.insert(QStringLiteral("INI_CHILD_KEY"), QString::fromLatin1(key));
            env.insert(QStringLiteral("INI_CHILD_COUNT"), QString::number(kWrites));
            child->setProcessEnvironment(env);
            child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_also_run_disabled_tests"),
                          QStringLiteral("--gtest_filter=ProfileChild.DISABLED_WriteOwnKey")});
            ASSERT_TRUE(child->waitForStarted());
            children.push_back(std::move(child));
        }
        for (auto& child : children) {
            ASSERT_TRUE(child->waitForFinished(120000));
            EXPECT_EQ(child->exitCode(), 0);
        }
        EXPECT_EQ(getInt(file, QStringLiteral("Operation"), QStringLiteral("Kakeibo"), 0), kWrites)
            << "run " << run;
        EXPECT_EQ(getInt(file, QStringLiteral("Operation"), QStringLiteral("Orb"), 0), kWrites)
            << "run " << run;
    }
}

// A file that exists but cannot be read is never rewritten from nothing. The writer runs as a
// user without the right to read it ("nobody" in a forked child when the tests run as root),
// in a folder where it could otherwise replace the file.
TEST(Profile, UnreadableFileStaysByteForByte)
{
    QByteArray folderTemplate = QDir::tempPath().toUtf8() + "/lumora-ini-unreadable-XXXXXX";
    ASSERT_NE(::mkdtemp(folderTemplate.data()), nullptr);
    const QString folder = QString::fromUtf8(folderTemplate) + u'/';
    ASSERT_EQ(::chmod(folderTemplate.constData(), 0777), 0);
    const QString file = folder + QStringLiteral("Operate.log");
    const QByteArray content("[Operation]\r\nKakeibo=1\r\nOrb=0\r\nRyori=1\r\n");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);

    const auto attempt = [&] {
        return writeString(file, QStringLiteral("Operation"), QStringLiteral("Life"),
                           QStringLiteral("1")) ||
               deleteKey(file, QStringLiteral("Operation"), QStringLiteral("Orb")) ||
               deleteSection(file, QStringLiteral("Operation")) ||
               ensureSection(file, QStringLiteral("Other"));
    };
    expectRefusedUnreadable(file, attempt);
    ::chmod(QFile::encodeName(file).constData(), 0644);
    EXPECT_EQ(bytesOf(file), content);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1) << "no stray temporary file";
    QDir(folder).removeRecursively();
}

// The lock file is the writer's own: never writable by others, also when an older one was.
// In a folder the household shares (set-group-ID) the group may take the lock too.
TEST(Profile, TheLockFileIsNotWritableByOthers)
{
    struct Case
    {
        const char* what;
        mode_t folderMode;
        int oldLockMode;  // -1: no lock file yet
        mode_t expected;
    };
    const Case cases[] = {
        {"private folder", 0700, -1, 0600},
        {"household folder", 02770, -1, 0660},
        {"lock file left writable by everyone", 0755, 0666, 0600},
        {"household folder, lock file writable by everyone", 02775, 0666, 0660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = platform::testing::makeTempFolder();
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        const QByteArray lock = QFile::encodeName(folder + QStringLiteral(".inilock"));
        if (c.oldLockMode >= 0) {
            const int fd = ::open(lock.constData(), O_CREAT | O_WRONLY, 0600);
            ASSERT_GE(fd, 0);
            ::fchmod(fd, mode_t(c.oldLockMode));
            ::close(fd);
        }
        EXPECT_TRUE(writeString(folder + QStringLiteral("Operate.log"), QStringLiteral("Operation"),
                                QStringLiteral("Orb"), QStringLiteral("1")));
        struct stat st
        {
        };
        ASSERT_EQ(::stat(lock.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.expected);
    }
}

// A writer that cannot get the lock (another writer holds it and does not let go) gives up
// after the bound and fails; the file stays as it was. Once the lock is free, writes go
// through again.
TEST(Profile, AWriteBehindAHeldLockFailsWithinTheBound)
{
    const QString folder = platform::testing::makeTempFolder();
    const QString file = folder + QStringLiteral("Operate.log");
    ASSERT_TRUE(
        writeString(file, QStringLiteral("Operation"), QStringLiteral("Orb"), QStringLiteral("0")));
    const QByteArray before = bytesOf(file);
    // Another open of the lock file: flock locks of two opens exclude each other even in one
    // process, as those of two processes do.
    const int holder =
        ::open(QFile::encodeName(folder + QStringLiteral(".inilock")).constData(), O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(
        writeString(file, QStringLiteral("Operation"), QStringLiteral("Orb"), QStringLiteral("1")));
    EXPECT_FALSE(deleteSection(file, QStringLiteral("Operation")));
    const qint64 waited = timer.elapsed();
    EXPECT_GE(waited, 2 * kLockWaitMs);
    EXPECT_LT(waited, 2 * kLockWaitMs + 5000) << "the wait is bounded";
    EXPECT_EQ(bytesOf(file), before);
    ::close(holder);
    EXPECT_TRUE(
        writeString(file, QStringLiteral("Operation"), QStringLiteral("Orb"), QStringLiteral("1")));
    EXPECT_EQ(getInt(file, QStringLiteral("Operation"), QStringLiteral("Orb"), 0), 1);
}

TEST(Profile, ABatchReadsEachFileOnceAndStillSeesItsOwnWrites)
{
    const QString file =
        writeFile(QStringLiteral("batch.ini"), QByteArray("[Settings]\r\nFontSize=37\r\n"));
    const QString missing = QFileInfo(file).absolutePath() + QStringLiteral("/later.ini");
    auto replaceBehind = [](const QString& path, const QByteArray& bytes) {
        // As another process would: a whole new file, not through this layer.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    {
        ReadBatch batch;
        EXPECT_EQ(getInt(file, QStringLiteral("Settings"), QStringLiteral("FontSize"), 0), 37);
        EXPECT_EQ(getInt(missing, QStringLiteral("Settings"), QStringLiteral("FontSize"), 5), 5);
        replaceBehind(file, "[Settings]\r\nFontSize=12\r\nFontName=x\r\n");
        replaceBehind(missing, "[Settings]\r\nFontSize=9\r\n");
        // Within the batch each file answers as first read, whatever is asked of it.
        EXPECT_EQ(getInt(file, QStringLiteral("settings"), QStringLiteral("fontsize"), 0), 37);
        EXPECT_EQ(getString(file, QStringLiteral("Settings"), QStringLiteral("FontName"), "d"),
                  QStringLiteral("d"));
        EXPECT_EQ(keyNames(file, QStringLiteral("Settings")), QStringList{"FontSize"});
        EXPECT_EQ(getInt(missing, QStringLiteral("Settings"), QStringLiteral("FontSize"), 5), 5);
        {
            ReadBatch inner;
            EXPECT_EQ(getInt(file, QStringLiteral("Settings"), QStringLiteral("FontSize"), 0), 37);
        }
        // The inner batch ending keeps the outer one's copies.
        EXPECT_EQ(getInt(file, QStringLiteral("Settings"), QStringLiteral("FontSize"), 0), 37);
        // A write through the layer reads back at once, with what the file held beside it.
        ASSERT_TRUE(writeString(file, QStringLiteral("Settings"), QStringLiteral("Bold"),
                                QStringLiteral("700")));
        EXPECT_EQ(getInt(file, QStringLiteral("Settings"), QStringLiteral("Bold"), 0), 700);
        EXPECT_EQ(getString(file, QStringLiteral("Settings"), QStringLiteral("FontName")),
                  QStringLiteral("x"));
        EXPECT_EQ(getInt(missing, QStringLiteral("Settings"), QStringLiteral("FontSize"), 5), 9);
        replaceBehind(file, "[Settings]\r\nFontSize=20\r\n");
    }
    // After the batch every read goes to the file again.
    EXPECT_EQ(getInt(file, QStringLiteral("Settings"), QStringLiteral("FontSize"), 0), 20);
    replaceBehind(file, "[Settings]\r\nFontSize=21\r\n");
    EXPECT_EQ(getInt(file, QStringLiteral("Settings"), QStringLiteral("FontSize"), 0), 21);
}

TEST(Profile, ABatchOnOneThreadLeavesAnotherThreadReadingTheFile)
{
    const QString file = writeFile(QStringLiteral("threads.ini"), QByteArray("[S]\r\nk=1\r\n"));
    ReadBatch batch;
    EXPECT_EQ(getInt(file, QStringLiteral("S"), QStringLiteral("k"), 0), 1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[S]\r\nk=2\r\n");
    f.close();
    int seen = 0;
    std::unique_ptr<QThread> other(
        QThread::create([&] { seen = getInt(file, QStringLiteral("S"), QStringLiteral("k"), 0); }));
    other->start();
    other->wait();
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(getInt(file, QStringLiteral("S"), QStringLiteral("k"), 0), 1);
}

// Several keys written at once leave the file byte for byte as the same keys written one by one
// would: keys replaced in place, new keys after the section's last entry and before the blank
// lines that part sections, a new section at the end. A refused entry is skipped alone.
TEST(Profile, SeveralKeysAtOnceLeaveTheFileAsOneByOne)
{
    using Entries = QList<std::pair<QString, QString>>;
    struct Case
    {
        const char* what;
        QByteArray before;  // empty: no file yet
        QString section;
        Entries entries;
        bool ok;
    };
    const QString main = QStringLiteral("main");
    const Entries position = {{QStringLiteral("Top"), QStringLiteral("1400")},
                              {QStringLiteral("Left"), QStringLiteral("0")},
                              {QStringLiteral("Height"), QStringLiteral("7220")},
                              {QStringLiteral("Width"), QStringLiteral("12000")}};
    const Case cases[] = {
        {"no file yet", QByteArray(), main, position, true},
        {"section missing", "[seldata]\r\nKojinCd=3\r\n", main, position, true},
        {"keys present in another case and order",
         "[MAIN]\r\nwidth=1\r\n; note\r\nTOP=2\r\n\r\n[seldata]\r\nKojinCd=3\r\n", main, position,
         true},
        {"some keys present, blank line before the next section",
         "[main]\r\nLeft=5\r\n\r\n\r\n[x]\r\na=1\r\n", main, position, true},
        {"the same key twice",
         "[main]\r\n",
         main,
         {{QStringLiteral("Top"), QStringLiteral("1")},
          {QStringLiteral("top"), QStringLiteral("2")}},
         true},
        {"older CP932 text kept",
         platform::text::toCp932(QString::fromUtf8("[費目･内訳]\r\n名前=食費\r\n")),
         QString::fromUtf8("費目･内訳"),
         {{QString::fromUtf8("名前"), QString::fromUtf8("日用品")},
          {QStringLiteral("n"), QStringLiteral("2")}},
         true},
        {"a refused entry among good ones",
         "[main]\r\nTop=9\r\n",
         main,
         {{QStringLiteral("Top"), QStringLiteral("1")},
          {QStringLiteral("a=b"), QStringLiteral("x")},
          {QStringLiteral("Memo"), QStringLiteral("a\r\n[x]")},
          {QStringLiteral("Left"), QStringLiteral("2")}},
         false},
        {"only refused entries",
         "[main]\r\nTop=9\r\n",
         main,
         {{QStringLiteral(";k"), QStringLiteral("1")}},
         false},
        {"refused section", "[main]\r\nTop=9\r\n", QStringLiteral("a]b"), position, false},
        {"nothing to write", "[main]\r\nTop=9\r\n", main, Entries(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = platform::testing::makeTempFolder();
        const QString oneByOne = dir + QStringLiteral("one/Life.ini");
        const QString atOnce = dir + QStringLiteral("all/Life.ini");
        if (!c.before.isEmpty()) {
            for (const QString& path : {oneByOne, atOnce}) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(c.before);
            }
        }
        bool allWritten = true;
        for (const auto& [key, value] : c.entries)
            allWritten = writeString(oneByOne, c.section, key, value) && allWritten;
        EXPECT_EQ(writeStrings(atOnce, c.section, c.entries), c.ok);
        EXPECT_EQ(allWritten, c.ok);
        EXPECT_EQ(QFile::exists(atOnce), QFile::exists(oneByOne));
        EXPECT_EQ(bytesOf(atOnce), bytesOf(oneByOne));
    }
}

// A file that exists but cannot be read is never rewritten by a write of several keys either
// (tried by "nobody" in a forked child when the tests run as root).
TEST(Profile, SeveralKeysAtOnceLeaveAnUnreadableFileAlone)
{
    QByteArray folderTemplate = QDir::tempPath().toUtf8() + "/lumora-ini-unreadable-XXXXXX";
    ASSERT_NE(::mkdtemp(folderTemplate.data()), nullptr);
    const QString folder = QString::fromUtf8(folderTemplate) + u'/';
    ASSERT_EQ(::chmod(folderTemplate.constData(), 0777), 0);
    const QString file = folder + QStringLiteral("Life.ini");
    const QByteArray content("[main]\r\nTop=9\r\n");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
    const auto attempt = [&] {
        return writeStrings(file, QStringLiteral("main"),
                            {{QStringLiteral("Top"), QStringLiteral("1")},
                             {QStringLiteral("Left"), QStringLiteral("2")}});
    };
    expectRefusedUnreadable(file, attempt);
    ::chmod(QFile::encodeName(file).constData(), 0644);
    EXPECT_EQ(bytesOf(file), content);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1) << "no stray temporary file";
    QDir(folder).removeRecursively();
}

// A link another account left at a settings file's name in a shared folder is neither written
// through nor read through: it is kept as it is (and noted for the family), the write fails,
// and the file it led to stays as it was.
TEST(Profile, AWriteNeverGoesThroughALinkAtTheFilesName)
{
    const QString dir = platform::testing::makeTempFolder();
    ASSERT_TRUE(QDir().mkpath(dir + "data"));
    QFile victim(dir + "victim.txt");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("[ORBWIDE]\r\nKey=the victim's own words\r\n");
    victim.close();
    ASSERT_TRUE(QFile::link(dir + "victim.txt", dir + "data/Orbwide6.ini"));
    platform::dataroot::takeNotice();
    EXPECT_FALSE(platform::ini::writeString(dir + "data/Orbwide6.ini", "ORBWIDE", "Key", "1"));
    EXPECT_TRUE(QFileInfo(dir + "data/Orbwide6.ini").isSymLink());
    EXPECT_EQ(platform::ini::getString(dir + "data/Orbwide6.ini", "ORBWIDE", "Key", "none"),
              "none");
    EXPECT_TRUE(platform::dataroot::takeNotice().contains(
        QDir::toNativeSeparators(dir + "data/Orbwide6.ini")));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("[ORBWIDE]\r\nKey=the victim's own words\r\n"));
}
