/*
 * Writes LZH archives from generated samples and reads them back twice, once with the external
 * lhasa program and once with the project's own reader, comparing bytes both times. Further tests
 * feed the reader and writer input they must refuse, replace members in an existing archive and
 * check the CRC. Paths are built by plain joining, so the temporary folder's path must end in a
 * slash. The sample data has to come out the same on each call, because tests generate it once for
 * writing and again for comparing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include "platform/lzh/Lh5Encoder.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/testing/TestSupport.h"

using namespace platform::lzh;

namespace {

// Returns void because the ASSERT macros need it; a failed one leaves only this helper, and the
// calling test runs on with the failure recorded. The parent folder must already exist, since
// QFile makes none.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

// A file that cannot be opened gives a marker text instead of no bytes, so a missing empty.dat is
// not taken for a correctly extracted empty one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

// Runs Debian's lhasa by its own name (the "lha" alternative may be another archiver): "l" lists,
// "x" extracts into the working folder.
QString lha(const QStringList& args, const QString& workDir, int* exitCode = nullptr)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral("lhasa"), args);
    // Also false when the program could not be started. The exit code is then left as the caller
    // set it.
    if (!p.waitForFinished(30000)) return QStringLiteral("<lha did not finish>");
    if (exitCode) *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

struct Sample
{
    const char* name;
    QByteArray data;
};

QByteArray repeated(const QByteArray& unit, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

// The fixed seed makes the bytes repeatable: samples() runs anew for each comparison and must give
// what was written.
QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (auto& c : out) c = char(rng.bounded(256));
    return out;
}

// Texts, long runs, a one-byte file, an empty file, data that does not compress, and a mixed
// file longer than one block and than the window.
QList<Sample> samples()
{
    // Numbers below 1013 with a comma after each, or a line end where i is a multiple of 17: i = 0
    // gives "0" and a line end, i = 1 gives 7919 % 1013 = 828 and a comma. Noise and then a
    // repeated phrase follow, so one file holds stretches that compress very differently.
    QByteArray mixed;
    for (int i = 0; i < 30000; ++i)
        mixed += QByteArray::number(i * 7919 % 1013) + (i % 17 ? "," : "\r\n");
    mixed += noise(20000, 7) + repeated("献立表の材料", 3000);
    // The order counts: the reader test expects Ryori.mdb at index 0 and empty.dat at index 3.
    return {{"Ryori.mdb", repeated("SQLite format 3\0recipe-row;", 4000)},
            {"run.bin", QByteArray(70000, 'a')},
            {"one.txt", QByteArray("x")},
            {"empty.dat", QByteArray()},
            {"noise.bin", noise(40000, 42)},
            {"mixed.csv", mixed}};
}

}  // namespace

TEST(LzhArchive, DebiansLhaListsAndExtractsWhatWeWriteByteForByte)
{
    const QString dir = platform::testing::makeTempFolder("lzh");
    QDir().mkpath(dir + "src");
    QList<Member> members;
    for (const Sample& s : samples()) {
        writeFile(dir + "src/" + s.name, s.data);
        members.append({QString::fromLatin1(s.name), dir + "src/" + s.name});
    }
    QString error;
    ASSERT_TRUE(writeArchive(dir + "backup.lzh", members, &error)) << error.toStdString();

    int code = -1;
    const QString listing = lha({"l", dir + "backup.lzh"}, dir, &code);
    EXPECT_EQ(code, 0) << listing.toStdString();
    for (const Sample& s : samples()) EXPECT_TRUE(listing.contains(s.name)) << s.name;

    QDir().mkpath(dir + "out");
    const QString extracted = lha({"x", dir + "backup.lzh"}, dir + "out", &code);
    EXPECT_EQ(code, 0) << extracted.toStdString();
    for (const Sample& s : samples()) EXPECT_EQ(readFile(dir + "out/" + s.name), s.data) << s.name;

    // lha's own test pass checks every CRC.
    const QString tested = lha({"t", dir + "backup.lzh"}, dir, &code);
    EXPECT_EQ(code, 0) << tested.toStdString();
}

TEST(LzhArchive, OurReaderListsAndExtractsOurArchive)
{
    const QString dir = platform::testing::makeTempFolder("lzh");
    QList<Member> members;
    for (const Sample& s : samples()) {
        writeFile(dir + s.name, s.data);
        members.append({QString::fromLatin1(s.name), dir + s.name});
    }
    ASSERT_TRUE(writeArchive(dir + "a.lzh", members, nullptr));
    QList<Entry> entries;
    ASSERT_TRUE(listArchive(dir + "a.lzh", &entries, nullptr));
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(entries.size(), members.size());
    EXPECT_EQ(entries[0].path, QStringLiteral("Ryori.mdb"));
    EXPECT_EQ(entries[0].method, QStringLiteral("-lh5-"));
    EXPECT_EQ(entries[3].method, QStringLiteral("-lh0-"));  // the empty file is stored

    QString error;
    ASSERT_TRUE(extractArchive(dir + "a.lzh", dir + "x/", &error)) << error.toStdString();
    for (const Sample& s : samples()) EXPECT_EQ(readFile(dir + "x/" + s.name), s.data) << s.name;
}

TEST(LzhArchive, AFileThatIsNoArchiveIsRefused)
{
    const QString dir = platform::testing::makeTempFolder("lzh");
    writeFile(dir + "plain.lzh", "this is just text, not an archive\n");
    QList<Entry> entries;
    QString error;
    EXPECT_FALSE(listArchive(dir + "plain.lzh", &entries, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(extractArchive(dir + "plain.lzh", dir + "x/", &error));
    // Only the result is checked, because error still holds the text of the refusals above.
    EXPECT_FALSE(listArchive(dir + "missing.lzh", &entries, &error));
}

TEST(LzhArchive, NamesThatLeaveTheFolderAreNeitherWrittenNorExtracted)
{
    const QString dir = platform::testing::makeTempFolder("lzh");
    writeFile(dir + "f.txt", "data");
    // The third name looks harmless at its start: "a/.." cancels out and "../f.txt" is left. The
    // empty name is refused as well.
    for (const QString& bad : {QStringLiteral("../f.txt"), QStringLiteral("/etc/f.txt"),
                               QStringLiteral("a/../../f.txt"), QString()}) {
        EXPECT_FALSE(writeArchive(dir + "bad.lzh", {{bad, dir + "f.txt"}}, nullptr))
            << bad.toStdString();
    }
    // An archive made elsewhere with a member climbing out: its header is patched from one of
    // ours.
    writeFile(dir + "g.txt", "evil");
    ASSERT_TRUE(
        writeArchive(dir + "evil.lzh", {{QStringLiteral("zzzf.txt"), dir + "g.txt"}}, nullptr));
    QByteArray bytes = readFile(dir + "evil.lzh");
    const int at = int(bytes.indexOf("zzzf.txt"));
    ASSERT_GT(at, 0);
    // Three bytes replace three, so "zzzf.txt" becomes "../f.txt" and the lengths and offsets in
    // the header still hold.
    bytes.replace(at, 3, "../");
    uint8_t sum = 0;
    // The checksum must be redone, or the archive would be refused for its damage and not for its
    // name. Byte 0 gives how many bytes are summed, starting at byte 2: a value of 33 covers bytes
    // 2 to 34. The sum is kept modulo 256 in byte 1.
    for (int i = 2; i < 2 + uint8_t(bytes[0]); ++i) sum = uint8_t(sum + uint8_t(bytes[i]));
    bytes[1] = char(sum);
    writeFile(dir + "evil.lzh", bytes);
    QDir().mkpath(dir + "in");
    // The reader drops the climbing part or the extraction refuses the member: either way
    // nothing outside the destination is written.
    QString error;
    if (extractArchive(dir + "evil.lzh", dir + "in/", &error))
        EXPECT_EQ(QDir(dir + "in").entryList(QDir::Files), QStringList{"f.txt"});
    // The member holds "evil" and this file "data", so an overwrite through the climbing name
    // would show.
    EXPECT_EQ(readFile(dir + "f.txt"), QByteArray("data"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).count(QStringLiteral("f.txt")), 1);
}

TEST(LzhArchive, AddingKeepsTheOtherMembersAndReplacesSameNames)
{
    const QString dir = platform::testing::makeTempFolder("lzh");
    writeFile(dir + "a.mdb", "first a");
    writeFile(dir + "b.ini", "b");
    ASSERT_TRUE(addToArchive(dir + "x.lzh", {{"a.mdb", dir + "a.mdb"}}, nullptr));
    writeFile(dir + "a2.mdb", "second a");
    ASSERT_TRUE(addToArchive(dir + "x.lzh", {{"b.ini", dir + "b.ini"}, {"A.MDB", dir + "a2.mdb"}},
                             nullptr));
    QList<Entry> entries;
    ASSERT_TRUE(listArchive(dir + "x.lzh", &entries, nullptr));
    QStringList names;
    for (const Entry& e : entries) names << e.path;
    // The stored a.mdb gives way to A.MDB, so names are matched without regard to letter case, and
    // the new spelling is kept. The added members stand in the order given.
    EXPECT_EQ(names, (QStringList{"b.ini", "A.MDB"}));
    QDir().mkpath(dir + "out");
    int code = -1;
    lha({"x", dir + "x.lzh"}, dir + "out", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(dir + "out/A.MDB"), QByteArray("second a"));
    writeFile(dir + "plain.txt", "not an archive");
    EXPECT_FALSE(addToArchive(dir + "plain.txt", {{"b.ini", dir + "b.ini"}}, nullptr));
    // A refused addition must also leave the file it was pointed at unchanged.
    EXPECT_EQ(readFile(dir + "plain.txt"), QByteArray("not an archive"));
}

TEST(Lh5Encoder, CrcOfTheArchiverIsTheReflectedA001Polynomial)
{
    // 0xBB3D is the published check value of this CRC for the digits 1 to 9; with a start value of
    // 0, empty input gives 0.
    EXPECT_EQ(lzhCrc16(QByteArray("123456789")), 0xBB3D);
    EXPECT_EQ(lzhCrc16(QByteArray()), 0);
}
