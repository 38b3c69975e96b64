/*
 * Checks archives with level 2 headers and Japanese names in both directions: lhasa unpacks what
 * the writer makes, and the project's reader unpacks what jlha makes. Both results are read from
 * disk through tree() and compared with japaneseTree(), which must therefore give the same bytes
 * on each call. A second part builds headers byte by byte, as the writer would not make them, and
 * expects the extraction to refuse the whole archive without writing anything. The last test
 * unpacks over existing files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>

#include "platform/lzh/Lh5Encoder.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

using namespace platform::lzh;

namespace {

// Makes the parent folders first, so names such as "sub/b.mdb" can be passed as they are. A failed
// ASSERT returns from this helper only, not from the test.
void putFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

// Runs an archiver in a folder; the output is kept as bytes, since names in it are CP932.
QByteArray run(const QString& program, const QStringList& args, const QString& workDir,
               int* exitCode)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    // Starts from the system's environment so that PATH and the like stay, then fixes the locale,
    // so the archivers do not depend on the machine's own setting.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // jlha runs on Java, whose virtual machine keeps a statistics file in /tmp whatever the
    // temporary folder is; the test leaves nothing outside its own folder.
    env.insert(QStringLiteral("JAVA_TOOL_OPTIONS"), QStringLiteral("-XX:-UsePerfData"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Also false when the program cannot be started; exitCode is not written then.
    if (!p.waitForFinished(120000)) return QByteArray("<did not finish>");
    *exitCode = p.exitCode();
    return p.readAllStandardOutput() + p.readAllStandardError();
}

// Comma-separated numbers and Japanese words, repeatable for a given seed. The last round may
// overshoot, and the cut at the end may fall inside a UTF-8 character, which does no harm because
// the result is compared as bytes only.
QByteArray sampleData(int size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray out;
    while (out.size() < size) {
        out += QByteArray::number(rng.bounded(5000)) + ",";
        out += (rng.bounded(3) == 0) ? QByteArray("食費,") : QByteArray("給与,");
    }
    return out.left(size);
}

// Every file under root by its path relative to root, read back from the CP932 bytes the
// other archivers write on disk (walked as bytes: Qt would read such names as UTF-8).
QMap<QString, QByteArray> tree(const QString& root)
{
    namespace fs = std::filesystem;
    QMap<QString, QByteArray> out;
    const fs::path base(QFile::encodeName(root).toStdString());
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        // Folders get no entry of their own; they show only in the paths of the files they hold.
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), base).native();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), {});
        // Names may be in either encoding: lhasa leaves CP932 bytes on disk, while the project's
        // extraction writes through Qt. Decoding both lets the keys match the names in
        // japaneseTree().
        out.insert(platform::text::decodeUtf8OrCp932(QByteArray::fromStdString(rel)),
                   QByteArray::fromStdString(data));
    }
    return out;
}

// How the lha command prints a stored name: bytes outside ASCII as "?".
QByteArray shown(const QString& name)
{
    QByteArray bytes = platform::text::toCp932(name);
    for (auto& c : bytes)
        if (uint8_t(c) >= 0x80) c = '?';
    return bytes;
}

// Members with Japanese names in Japanese folders, with data that compresses, one that does
// not, and an empty one.
QList<QPair<QString, QByteArray>> japaneseTree()
{
    QByteArray noise(30000, Qt::Uninitialized);
    QRandomGenerator rng(9);
    for (auto& c : noise) c = char(rng.bounded(256));
    // The character 表 is 95 5C in CP932, and 5C is also the backslash. Code that looked for
    // separators byte by byte would cut "日記の表.txt" in two, so keep this name in the set.
    return {{QStringLiteral("kakeiset.mdb"), sampleData(90000, 1)},
            {QStringLiteral("家計簿/kakei08.mdb"), sampleData(50000, 2)},
            {QStringLiteral("日記/2008年/日記の表.txt"), sampleData(3000, 3)},
            {QStringLiteral("日記/写真.bin"), noise},
            {QStringLiteral("日記/空.dat"), QByteArray()}};
}

}  // namespace

TEST(LzhLevelTwo, DebiansLhaListsAndExtractsJapaneseNamesAndFoldersByteForByte)
{
    const QString dir = platform::testing::makeTempFolder("lzh2");
    QList<Member> members;
    for (const auto& [name, data] : japaneseTree()) {
        putFile(dir + "src/" + name, data);
        members.append({name, dir + "src/" + name});
    }
    QString error;
    ASSERT_TRUE(writeArchive(dir + "b.lzh", members, &error, HeaderLevel::Two))
        << error.toStdString();

    int code = -1;
    const QByteArray listing = run("lhasa", {"l", dir + "b.lzh"}, dir, &code);
    EXPECT_EQ(code, 0);
    for (const auto& [name, data] : japaneseTree())
        EXPECT_TRUE(listing.contains(shown(name)))
            << name.toStdString() << "\n"
            << platform::text::decodeUtf8OrCp932(listing).toStdString();

    QDir().mkpath(dir + "out");
    run("lhasa", {"x", dir + "b.lzh"}, dir + "out", &code);
    EXPECT_EQ(code, 0);
    const QMap<QString, QByteArray> got = tree(dir + "out");
    // Together with the comparison of each name below, the equal count rules out extra files.
    EXPECT_EQ(got.size(), japaneseTree().size());
    for (const auto& [name, data] : japaneseTree())
        EXPECT_EQ(got.value(name, "<missing>"), data) << name.toStdString();

    // The names are stored in CP932, never as UTF-8.
    const QByteArray bytes = fileBytes(dir + "b.lzh");
    // Only the file name is searched for, not its whole path, since a level 2 header keeps the
    // folder in a separate field.
    EXPECT_TRUE(bytes.contains(platform::text::toCp932(QStringLiteral("日記の表.txt"))));
    EXPECT_FALSE(bytes.contains(QStringLiteral("日記の表").toUtf8()));

    QList<Entry> entries;
    ASSERT_TRUE(listArchive(dir + "b.lzh", &entries, &error));
    QStringList names;
    for (const Entry& e : entries) names << e.path;
    EXPECT_TRUE(names.contains(QStringLiteral("日記/2008年/日記の表.txt")));
}

TEST(LzhLevelTwo, ArchivesOfTheJavaArchiverUnpackThroughOurs)
{
    const QString jlha = QStandardPaths::findExecutable(QStringLiteral("jlha"));
    if (jlha.isEmpty()) GTEST_SKIP() << "jlha (jlha-utils) is not installed";
    const QString dir = platform::testing::makeTempFolder("lzhj");
    // The names are relative to src, which is why jlha runs in that folder below.
    QStringList names;
    for (const auto& [name, data] : japaneseTree()) {
        putFile(dir + "src/" + name, data);
        names << name;
    }
    // Each option string gets its own archive and its own target folder, so one round cannot pass
    // on files left by another.
    for (const QString& options :
         {QStringLiteral("ay"), QStringLiteral("a1y"), QStringLiteral("a0y")}) {
        SCOPED_TRACE(options.toStdString());
        const QString archive = dir + options + ".lzh";
        int code = -1;
        const QByteArray out = run(jlha, QStringList{options, archive} + names, dir + "src", &code);
        ASSERT_EQ(code, 0) << out.toStdString();
        QString error;
        const QString target = dir + "un-" + options + "/";
        ASSERT_TRUE(extractArchive(archive, target, &error)) << error.toStdString();
        const QMap<QString, QByteArray> got = tree(target);
        for (const auto& [name, data] : japaneseTree())
            EXPECT_EQ(got.value(name, "<missing>"), data) << name.toStdString();
    }
}

namespace {

// Gives the n low bytes of v, lowest first: leBytes(300, 4) is 2C 01 00 00.
QByteArray leBytes(uint32_t v, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// Archives as an archiver elsewhere could make them, with stored members ("-lh0-").
QByteArray levelZero(const QByteArray& name, const QByteArray& data, const QByteArray& method)
{
    // The size is written twice, as packed and as original, because stored data has the same
    // length in both. The fixed fields take 22 bytes, so "first.txt" gives a body of 31. That
    // length goes into a single byte, which limits a name to 233 bytes.
    QByteArray body = method + leBytes(uint32_t(data.size()), 4) +
                      leBytes(uint32_t(data.size()), 4) + leBytes(0, 4) + char(0x20) + char(0) +
                      char(name.size()) + name + leBytes(lzhCrc16(data), 2);
    uint8_t sum = 0;
    // The sum covers the body only, modulo 256; the size byte and the checksum byte themselves are
    // left out.
    for (char c : body) sum = uint8_t(sum + uint8_t(c));
    return QByteArray(1, char(body.size())) + char(sum) + body + data;
}

QByteArray levelTwo(const QByteArray& name, const QByteArray& data, const QByteArray& method,
                    const QByteArray& folder, int unixMode)
{
    // Each entry is a type byte and its content: 0 the header's CRC, still zero here, 1 the file
    // name, 2 the folder with 0xFF as separator, 0x50 the Unix mode. The CRC entry must stay
    // first, because its place is written as a fixed offset below.
    QList<QByteArray> ext{QByteArray(1, char(0)) + QByteArray(2, char(0)),
                          QByteArray(1, char(1)) + name};
    if (!folder.isEmpty()) ext.append(QByteArray(1, char(2)) + folder);
    if (unixMode >= 0) ext.append(QByteArray(1, char(0x50)) + leBytes(uint32_t(unixMode), 2));
    QByteArray tail;
    // An entry's size counts its own two size bytes: the name "x" is two bytes with its type, so 4
    // is written. A size of 0 ends the chain.
    for (const QByteArray& e : ext) tail += leBytes(uint32_t(e.size() + 2), 2) + e;
    tail += leBytes(0, 2);
    const QByteArray head = method + leBytes(uint32_t(data.size()), 4) +
                            leBytes(uint32_t(data.size()), 4) + leBytes(0, 4) + char(0x20) +
                            char(2) + leBytes(lzhCrc16(data), 2) + 'U';
    // The first field is the length of the whole header, itself included. With the name "x", no
    // folder and no mode it is 2 + 22 + 11 = 35.
    QByteArray h = leBytes(uint32_t(2 + head.size() + tail.size()), 2) + head + tail;
    // The CRC is taken while its own field is still zero, and only then filled in. The field lies
    // at 27 and 28: 24 bytes of fixed fields, two of the entry's size and one of its type come
    // before it. Patching it earlier, or changing the header afterwards, would make the CRC wrong.
    const uint16_t crc = lzhCrc16(h);
    h[27] = char(crc & 0xFF);
    h[28] = char(crc >> 8);
    return h + data;
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores. The archive is one or more members without the closing zero byte, which the
// test appends.
struct Hostile
{
    const char* label;
    QByteArray archive;
};

}  // namespace

class LzhRefusal : public ::testing::TestWithParam<Hostile>
{
};

TEST_P(LzhRefusal, TheWholeArchiveIsRefusedAndNothingIsWritten)
{
    const QString dir = platform::testing::makeTempFolder("lzhbad");
    // Where "../../x" leads from the destination: up from work/inner/ to work/, then to the test's
    // own folder.
    const QString outside = dir + "x";
    // A harmless member first, so that an extraction that went member by member would have
    // written something before it met the hostile one.
    const QByteArray archive =
        levelZero("first.txt", "harmless", "-lh0-") + GetParam().archive + char(0);
    putFile(dir + "bad.lzh", archive);
    const QString dest = dir + "work/inner/";
    QDir().mkpath(dest);
    QString error;
    EXPECT_FALSE(extractArchive(dir + "bad.lzh", dest, &error));
    EXPECT_FALSE(error.isEmpty());
    // Hidden entries are counted too, so a working folder left behind would fail the test as well
    // as an extracted member.
    EXPECT_TRUE(
        QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // One level up, "inner" must still be alone, so nothing was put beside the destination either.
    EXPECT_EQ(QDir(dir + "work").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"inner"});
    EXPECT_FALSE(QFileInfo::exists(outside));
}

// In the level 2 cases the folder "..\xff..\xff" and the name "x" together read "../../x". The
// modes 0120777, 020644 and 010644 mark a symbolic link, a character device and a named pipe. The
// damaged member has its data changed after its CRC was computed, so only the CRC gives it away.
// When adding a folder, mind that a hex escape takes in any hex digits that follow: after \xff, a
// name starting with a to f or a digit needs a split literal.
INSTANTIATE_TEST_SUITE_P(
    Hostile, LzhRefusal,
    ::testing::Values(
        Hostile{"climbing_level0", levelZero("../../x", "evil", "-lh0-")},
        Hostile{"climbing_backslash", levelZero("..\\..\\x", "evil", "-lh0-")},
        Hostile{"absolute_level0", levelZero("/tmp/x", "evil", "-lh0-")},
        Hostile{"climbing_folder_level2", levelTwo("x", "evil", "-lh0-", "..\xff..\xff", -1)},
        Hostile{"absolute_folder_level2", levelTwo("x", "evil", "-lh0-", "\xfftmp\xff", -1)},
        Hostile{"symbolic_link", levelTwo("ln|/etc/passwd", "", "-lhd-", "", 0120777)},
        Hostile{"link_notation", levelZero("ln|/etc/passwd", "", "-lhd-")},
        Hostile{"character_device", levelTwo("dev", "", "-lh0-", "", 020644)},
        Hostile{"named_pipe", levelTwo("fifo", "", "-lh0-", "", 010644)},
        Hostile{"damaged_data", levelZero("second.txt", "evil", "-lh0-").replace("evil", "EVIL")},
        // One name as a folder and as a file: the folder was made and left behind when the
        // file could not be moved onto it.
        Hostile{"folder_then_file_of_one_name",
                levelZero("x\\", "", "-lhd-") + levelZero("x", "evil", "-lh0-")},
        Hostile{"file_then_folder_of_one_name",
                levelZero("x", "evil", "-lh0-") + levelZero("x\\", "", "-lhd-")},
        Hostile{"folder_below_a_file",
                levelZero("x", "evil", "-lh0-") + levelTwo("", "", "-lhd-", "x\xffy\xff", -1)}),
    [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.label); });

TEST(LzhLevelTwo, AnUnpackReplacesFilesOfTheSameNameAndKeepsOthers)
{
    const QString dir = platform::testing::makeTempFolder("lzhrep");
    putFile(dir + "src/a.mdb", "new a");
    putFile(dir + "src/sub/b.mdb", "new b");
    ASSERT_TRUE(writeArchive(dir + "r.lzh",
                             {{"a.mdb", dir + "src/a.mdb"}, {"sub/b.mdb", dir + "src/sub/b.mdb"}},
                             nullptr, HeaderLevel::Two));
    putFile(dir + "dest/a.mdb", "old a");
    putFile(dir + "dest/keep.ini", "kept");
    QString error;
    ASSERT_TRUE(extractArchive(dir + "r.lzh", dir + "dest/", &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(dir + "dest/a.mdb"), QByteArray("new a"));
    EXPECT_EQ(fileBytes(dir + "dest/sub/b.mdb"), QByteArray("new b"));
    EXPECT_EQ(fileBytes(dir + "dest/keep.ini"), QByteArray("kept"));
    // A successful unpack must also leave no hidden folder with ".unpack" in its name in the
    // destination.
    EXPECT_TRUE(QDir(dir + "dest")
                    .entryList(QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)
                    .filter(".unpack")
                    .isEmpty());
}
