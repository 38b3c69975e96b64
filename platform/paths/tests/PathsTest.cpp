/*
 * Exercises the path helpers mostly against real folders, files, links and a pipe, since their
 * answers depend on what is on disk. Each test that touches the disk makes its own root with
 * makeTempFolder and appends names to it without a separator. Setup steps use ASSERT, so a test
 * stops where its later checks would mean nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/paths/Paths.h"
#include "platform/testing/TestSupport.h"

using namespace platform::paths;

TEST(Paths, SeparatorsAndTrailingSlash)
{
    EXPECT_EQ(fromWindows(QStringLiteral("def\\kakdef\\")), QStringLiteral("def/kakdef/"));
    EXPECT_EQ(withSlash(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(withSlash(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
    // An empty path stays empty: a slash added to it would name the file system's root.
    EXPECT_EQ(withSlash(QString()), QString());
}

TEST(Paths, ExistingNamesAreFoundWhateverTheirCase)
{
    const QString root = platform::testing::makeTempFolder();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("Def/KakDef")));
    QFile f(root + QStringLiteral("Def/KakDef/Kakeibo.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(resolve(root + QStringLiteral("def/kakdef/")), root + QStringLiteral("Def/KakDef/"));
    // Backslashes go straight into resolve here, with no call to fromWindows first.
    EXPECT_EQ(resolve(root + QStringLiteral("def\\kakdef\\KAKEIBO.MDB")),
              root + QStringLiteral("Def/KakDef/Kakeibo.mdb"));
    // Only levels that exist take the spelling on disk: "def" becomes "Def", while the missing
    // "new/x.mdb" comes back as written.
    EXPECT_EQ(resolve(root + QStringLiteral("def/new/x.mdb")),
              root + QStringLiteral("Def/new/x.mdb"));
    EXPECT_TRUE(fileExists(root + QStringLiteral("DEF/kakdef/kakeibo.mdb")));
    EXPECT_TRUE(folderExists(root + QStringLiteral("DEF/kakdef")));
    EXPECT_FALSE(folderExists(root + QStringLiteral("DEF/kakdef/kakeibo.mdb")));
}

TEST(Paths, MakePathKeepsTheGivenSpellingAndExistingLevels)
{
    const QString root = platform::testing::makeTempFolder();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("Data")));
    // "data" is to be matched to the existing "Data", and only "Kakeibo" and "0001" are made below
    // it.
    ASSERT_TRUE(makePath(root + QStringLiteral("data/Kakeibo/0001/")));
    EXPECT_TRUE(QDir(root + QStringLiteral("Data/Kakeibo/0001")).exists());
    // This needs a case-sensitive file system; elsewhere "data" would find "Data" and the check
    // would fail.
    EXPECT_FALSE(QDir(root + QStringLiteral("data")).exists());
    QFile f(root + QStringLiteral("file"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(makePath(root + QStringLiteral("file/sub")));
}

// Two programs (or two build steps) making the same folder at the same moment both succeed: a
// level another one made between the look and the making is there, which is what was asked.
TEST(Paths, MakePathSucceedsWhenAnotherMakesTheSameFolderMeanwhile)
{
    const QString root = platform::testing::makeTempFolder();
    for (int round = 0; round < 40; ++round) {
        // A fresh name each round leaves all three levels missing at the start; a reused one would
        // leave nothing to race for after round 0.
        const QString folder = root + QStringLiteral("r%1/Def/Orbdef/").arg(round);
        std::atomic<int> ready{0};
        std::atomic<int> failed{0};
        std::vector<std::thread> makers;
        for (int i = 0; i < 8; ++i)
            makers.emplace_back([&] {
                // Each thread counts itself in and waits for the rest, so the makePath calls start
                // close together. The 8 awaited must equal the number of threads started, or the
                // wait never ends.
                ++ready;
                while (ready < 8) std::this_thread::yield();
                // Failures are counted and checked after the join, because an ASSERT here would
                // leave only the lambda.
                if (!makePath(folder)) ++failed;
            });
        for (std::thread& t : makers) t.join();
        ASSERT_EQ(failed, 0) << "round " << round;
        ASSERT_TRUE(QDir(folder).exists());
    }
}

TEST(Paths, OutsidePathsAreRefused)
{
    const QString root = platform::testing::makeTempFolder();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("data/in")));
    struct Case
    {
        QString path;
        bool inside;
    };
    // A missing folder below the base still counts as inside, while "data/./x.csv" is refused
    // although it would land there. "database" begins with the letters of "data", so a comparison
    // that ignored the base's slash would let it in.
    const Case cases[] = {{root + QStringLiteral("data/in/x.csv"), true},
                          {root + QStringLiteral("data/new/x.csv"), true},
                          {root + QStringLiteral("data/../x.csv"), false},
                          {root + QStringLiteral("data/./x.csv"), false},
                          {QStringLiteral("x.csv"), false},
                          {root + QStringLiteral("database/x.csv"), false},
                          {QStringLiteral("/etc/passwd"), false}};
    for (const Case& c : cases)
        EXPECT_EQ(isInside(c.path, root + QStringLiteral("data/")), c.inside)
            << c.path.toStdString();
    // By its text the path lies below "data", so only following the link shows that it leads out.
    // The base has no trailing slash this time.
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), root + QStringLiteral("data/link")));
    EXPECT_FALSE(
        isInside(root + QStringLiteral("data/link/passwd"), root + QStringLiteral("data")));
}

// A chosen path that is there but is no plain file is refused with the family's message; a
// plain file, a link to one, a missing path and no path at all are left to the caller.
TEST(Paths, OnlyPlainFilesPassTheChosenFileCheck)
{
    const QString root = platform::testing::makeTempFolder();
    QFile f(root + QStringLiteral("picture.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(
        QFile::link(root + QStringLiteral("picture.bmp"), root + QStringLiteral("link.bmp")));
    // Opening a pipe for reading normally blocks until a writer comes, so a check that did so
    // would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("fifo.bmp")).constData(), 0600), 0);
    const struct
    {
        QString path;
        bool refused;
    } cases[] = {{root + QStringLiteral("picture.bmp"), false},
                 {root + QStringLiteral("link.bmp"), false},
                 {root + QStringLiteral("missing.bmp"), false},
                 {QString(), false},
                 {root + QStringLiteral("fifo.bmp"), true},
                 {root, true},
                 {QStringLiteral("/dev/null"), true}};
    for (const auto& c : cases) {
        const QString refusal = notPlainFileRefusal(c.path);
        // An empty refusal means the path passes.
        EXPECT_EQ(refusal.isEmpty(), !c.refused) << c.path.toStdString();
        if (c.refused)
            EXPECT_EQ(refusal,
                      QStringLiteral("%1 はファイルではないため、開けません。").arg(c.path));
    }
}
