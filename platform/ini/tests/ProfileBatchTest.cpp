/*
 * Checks how long a ReadBatch keeps answering from its first read of a file, and when a write
 * leaves the file alone. The tests change the file with writeOutside, which the INI layer does not
 * notice, then compare what getString and getInt return with what is on disk. Batches end with
 * their scope, so the braces decide which reads still see the old content.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <thread>

#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"

using namespace platform::ini;

namespace {

// Replaces the file the way another program would, without this process's INI layer.
void writeOutside(const QString& path, const QByteArray& bytes)
{
    // ASSERT_TRUE returns from the function it stands in, which must therefore return void. The
    // bytes are flushed when f goes out of scope.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString newFile(const QByteArray& bytes)
{
    const QString path = platform::testing::makeTempFolder() + QStringLiteral("batch.ini");
    writeOutside(path, bytes);
    return path;
}

}  // namespace

TEST(ProfileBatch, ReadsTheFileAsItStoodAtTheFirstReadUntilTheBatchEnds)
{
    const QString file = newFile("[S]\r\nA=1\r\n");
    {
        const ReadBatch batch;
        EXPECT_EQ(getString(file, "S", "A"), "1");
        writeOutside(file, "[S]\r\nA=2\r\nB=5\r\n");
        EXPECT_EQ(getString(file, "S", "A"), "1");
        // B is on disk by now; the default -1 shows that a key absent at the first read stays
        // absent for the batch.
        EXPECT_EQ(getInt(file, "S", "B", -1), -1);
        {
            const ReadBatch inner;
            EXPECT_EQ(getString(file, "S", "A"), "1");
        }
        // The inner batch's end leaves the outer one's reads.
        EXPECT_EQ(getString(file, "S", "A"), "1");
    }
    EXPECT_EQ(getString(file, "S", "A"), "2");
    EXPECT_EQ(getInt(file, "S", "B", -1), 5);
}

TEST(ProfileBatch, OwnWritesAreReadBackAndStartFromTheFileOnDisk)
{
    const QString file = newFile("[S]\r\nA=1\r\n");
    const ReadBatch batch;
    EXPECT_EQ(getString(file, "S", "A"), "1");
    // B reaches the disk after the batch has read the file, so a write built on the batch's copy
    // would lose it.
    writeOutside(file, "[S]\r\nA=1\r\nB=2\r\n");
    ASSERT_TRUE(writeString(file, "S", "C", "3"));
    // The write kept what the other writer added, and the batch reads the new file.
    EXPECT_EQ(getString(file, "S", "B"), "2");
    EXPECT_EQ(getString(file, "S", "C"), "3");
    ASSERT_TRUE(deleteKey(file, "S", "A"));
    EXPECT_EQ(getString(file, "S", "A", "none"), "none");
}

TEST(ProfileBatch, AMissingFileGivesDefaultsAndIsSeenOnceWritten)
{
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("later.ini");
    const ReadBatch batch;
    EXPECT_EQ(getString(file, "S", "A", "d"), "d");
    ASSERT_TRUE(writeString(file, "S", "A", "x"));
    EXPECT_EQ(getString(file, "S", "A", "d"), "x");
}

TEST(ProfileBatch, OtherThreadsReadTheFileAsItIs)
{
    const QString file = newFile("[S]\r\nA=1\r\n");
    const ReadBatch batch;
    EXPECT_EQ(getString(file, "S", "A"), "1");
    writeOutside(file, "[S]\r\nA=7\r\n");
    QString seen;
    // The batch is still open here, so "7" shows that its copy serves its own thread only. The
    // join comes before seen is read.
    std::thread other([&] { seen = getString(file, "S", "A"); });
    other.join();
    EXPECT_EQ(seen, "7");
}

TEST(ProfileWrite, AValueWrittenAgainAsItStandsLeavesTheFileInPlace)
{
    const QString file = newFile("[S]\r\nA=1\r\n");
    struct stat before
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    ASSERT_TRUE(writeString(file, "S", "A", "1"));
    struct stat after
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
    // Replacing the file by a rename would give it another inode; the same number shows it was not
    // replaced.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // A new value, or the file in another form than the one written, is written out.
    ASSERT_TRUE(writeString(file, "S", "A", "2"));
    EXPECT_EQ(getString(file, "S", "A"), "2");
    // The value is already 2 and only the line ends differ, so the next write has to bring back CR
    // LF.
    writeOutside(file, "[S]\nA=2\n");
    ASSERT_TRUE(writeString(file, "S", "A", "2"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[S]\r\nA=2\r\n"));
}
