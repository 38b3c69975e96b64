// Archives of any size pass through a few blocks of memory, an archive that declares more than
// the limit is refused before it fills the disk, and the archive on the disk is the earlier one
// or the new one, whole, whatever stops the writer.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>

#include "platform/lzh/DurableFile.h"
#include "platform/lzh/Lh5Encoder.h"
#include "platform/lzh/LzhArchive.h"

using namespace platform::lzh;

namespace streaming {

void putBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

QByteArray rowsData(int size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray out;
    while (out.size() < size) {
        // Rows that repeat with changes, as the databases do, and some noise.
        out += "row " + QByteArray::number(rng.bounded(5000)) +
               ";金額=" + QByteArray::number(rng.bounded(100000)) + "\r\n";
        if (rng.bounded(50) == 0) {
            QByteArray n(int(rng.bounded(300)), Qt::Uninitialized);
            for (auto& c : n) c = char(rng.bounded(256));
            out += n;
        }
    }
    out.truncate(size);
    return out;
}

qint64 bytesUnder(const QString& folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) total += QFileInfo(it.next()).size();
    return total;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

}  // namespace streaming

using namespace streaming;

// The pieces the stream is fed in do not change a single output byte.
TEST(Lh5Stream, AnyCuttingOfTheInputGivesTheBytesOfTheWholeCompression)
{
    const QByteArray data = rowsData(3 << 20, 11);
    const QByteArray whole = lh5Compress(data);
    for (const qsizetype piece : {qsizetype(1) << 20, qsizetype(65536), qsizetype(4099)}) {
        Lh5Stream stream;
        QByteArray out;
        for (qsizetype at = 0; at < data.size(); at += piece) {
            stream.feed(data.constData() + at, qMin(piece, data.size() - at));
            out += stream.take();
        }
        stream.finish();
        out += stream.take();
        EXPECT_EQ(out, whole) << "pieces of " << piece;
    }
}

// A member whose header declares 2 GB, in an archive of a few kilobytes: refused before a byte of
// it lies in the destination, and nothing is left there.
TEST(LzhLimits, AnArchiveDeclaringMoreThanTheLimitIsRefusedBeforeItReachesTheDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.path() + "/zero.bin";
    putBytes(src, QByteArray(3 << 20, '\0'));
    const QString archive = dir.path() + "/bomb.lzh";
    ASSERT_TRUE(writeArchive(archive, {{"zero.bin", src}}, nullptr));
    QByteArray bytes = bytesOf(archive);
    std::printf("archive of %lld bytes\n", qlonglong(bytes.size()));
    ASSERT_LT(bytes.size(), 16 * 1024);
    // Level-1 header: the original size at offset 11, the header checksum over the bytes
    // after the first two.
    const quint32 declared = 2u * 1024 * 1024 * 1024;
    for (int i = 0; i < 4; ++i) bytes[11 + i] = char((declared >> (8 * i)) & 0xFF);
    const int headerSize = uint8_t(bytes[0]);
    uint8_t sum = 0;
    for (int i = 2; i < 2 + headerSize; ++i) sum = uint8_t(sum + uint8_t(bytes[i]));
    bytes[1] = char(sum);
    putBytes(archive, bytes);
    QList<Entry> entries;
    ASSERT_TRUE(listArchive(archive, &entries, nullptr));
    ASSERT_EQ(entries.value(0).length, qint64(declared));

    const QString dest = dir.path() + "/Tmp/ryori/";
    QString error;
    EXPECT_FALSE(extractArchive(archive, dest, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("大きすぎる"))) << error.toStdString();
    EXPECT_LT(bytesUnder(dir.path() + "/Tmp"), 64ll << 20);
    EXPECT_EQ(entriesOf(dest), QStringList());
}

// A member whose bytes do not match its header leaves the destination as it was.
TEST(LzhLimits, AMemberThatGivesOtherBytesThanDeclaredLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.path() + "/a.bin";
    putBytes(src, rowsData(200000, 3));
    const QString archive = dir.path() + "/a.lzh";
    ASSERT_TRUE(writeArchive(archive, {{"a.bin", src}}, nullptr));
    QByteArray bytes = bytesOf(archive);
    const quint32 declared = 100000;  // fewer than the member gives
    for (int i = 0; i < 4; ++i) bytes[11 + i] = char((declared >> (8 * i)) & 0xFF);
    uint8_t sum = 0;
    for (int i = 2; i < 2 + uint8_t(bytes[0]); ++i) sum = uint8_t(sum + uint8_t(bytes[i]));
    bytes[1] = char(sum);
    putBytes(archive, bytes);
    const QString dest = dir.path() + "/out/";
    EXPECT_FALSE(extractArchive(archive, dest, nullptr));
    EXPECT_EQ(entriesOf(dest), QStringList());
}

namespace streaming {

struct WriteCase
{
    QString folder, archive, reference;
    QList<Member> members;
    QByteArray old;
};

WriteCase prepareWrite(const QString& root)
{
    WriteCase c;
    c.folder = root + "/dest/";
    QDir().mkpath(c.folder);
    QDir().mkpath(root + "/src");
    for (int i = 0; i < 3; ++i) {
        const QString path = root + QStringLiteral("/src/f%1.mdb").arg(i);
        putBytes(path, rowsData(200000 + i * 1000, quint32(20 + i)));
        c.members.append({QStringLiteral("f%1.mdb").arg(i), path});
    }
    c.archive = c.folder + QStringLiteral("料理.lzh");
    c.old = QByteArray("an earlier backup of the same name ") + rowsData(50000, 99);
    putBytes(c.archive, c.old);
    c.reference = root + "/reference.lzh";
    EXPECT_TRUE(writeArchive(c.reference, c.members, nullptr));
    return c;
}

// Writes past 32 KB fail as on a full disk (EFBIG instead of ENOSPC); 3 when the writer said so.
[[noreturn]] void writeOnAFullMedium(const WriteCase& c)
{
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 15, 1 << 15};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    QString error;
    const bool ok = writeArchive(c.archive, c.members, &error);
    std::_Exit(!ok && error.contains(QStringLiteral("書けません")) ? 3 : 4);
}

[[noreturn]] void writeKilledAt(const WriteCase& c, int n)
{
    int at = 0;
    setStepHook([&at, n](const char*) {
        if (at++ == n) ::raise(SIGKILL);
    });
    writeArchive(c.archive, c.members, nullptr);
    std::_Exit(0);
}

}  // namespace streaming

// A kill at every write and at the rename of a new archive over an earlier one: the file of
// the archive's name is the earlier archive byte for byte, or the new one whole.
TEST(LzhDurableWrite, AKillAtAnyStepLeavesTheEarlierArchiveOrTheNewOneWhole)
{
    // Forked children work on this test's own folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const WriteCase c = prepareWrite(dir.path());
    int steps = 0;
    setStepHook([&steps](const char*) { ++steps; });
    QFile::remove(dir.path() + "/count.lzh");
    ASSERT_TRUE(writeArchive(dir.path() + "/count.lzh", c.members, nullptr));
    setStepHook({});
    ASSERT_GT(steps, 5);
    int sawOld = 0, sawNew = 0, sawPart = 0;
    for (int n = 0; n < steps; ++n) {
        putBytes(c.archive, c.old);
        EXPECT_EXIT(writeKilledAt(c, n), ::testing::KilledBySignal(SIGKILL), "") << "step " << n;
        const QByteArray now = bytesOf(c.archive);
        const bool old = now == c.old;
        const bool whole = now == bytesOf(c.reference);
        EXPECT_TRUE(old || whole) << "step " << n << ": " << now.size() << " bytes";
        sawOld += old;
        sawNew += whole;
        // The kill left the part it was writing beside the archive.
        sawPart += entriesOf(c.folder).size() > 1;
        // The next backup of the same name finds the part the kill left and removes it.
        ASSERT_TRUE(writeArchive(c.archive, c.members, nullptr));
        EXPECT_EQ(entriesOf(c.folder), QStringList{QStringLiteral("料理.lzh")}) << "step " << n;
    }
    EXPECT_EQ(sawOld, steps);  // the rename is the last step
    EXPECT_EQ(sawNew, 0);
    EXPECT_EQ(sawPart, steps);
}

// A medium that fills up while the archive is written: the write fails, and the earlier
// archive and the folder are as they were.
TEST(LzhDurableWrite, AFullMediumLeavesTheEarlierArchiveByteForByte)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const WriteCase c = prepareWrite(dir.path());
    const QString part = c.folder + QStringLiteral(".料理.lzh.part-planted");
    putBytes(part, "a part a kill left");  // the writer removes it too
    EXPECT_EXIT(writeOnAFullMedium(c), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(bytesOf(c.archive), c.old);
    EXPECT_EQ(entriesOf(c.folder), QStringList{QStringLiteral("料理.lzh")});
}
