// Damaged, hostile and unpublished files give a status: never a crash, an endless loop, a read
// outside the file or a huge allocation (the fuzz target goes on from here).
#include <gtest/gtest.h>

#include <QFile>
#include <random>
#include <set>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/PageReader.h"
#include "platform/testing/TestSupport.h"

namespace orec = platform::oldrecords;

namespace {

// Loads a test file into a buffer the caller may damage freely. A file that does not open is
// reported as a failure, but the test goes on with whatever was read, because EXPECT does not stop
// it.
std::vector<uint8_t> fixture(const char* name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QByteArray b = file.readAll();
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Stores the low byte first: 0x4000 becomes 00 40. at() throws on an offset past the end, so a
// wrong offset in a case shows up as a failed test.
void set16(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
    b.at(at) = uint8_t(v);
    b.at(at + 1) = uint8_t(v >> 8);
}
// Stores the high word first, with each word's own low byte first: 0xA06 becomes 00 00 06 0A. A
// plain little-endian write would put the words in the wrong order for the counts and pointers
// changed below.
void setWs32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    set16(b, at, uint16_t(v >> 16));
    set16(b, at + 2, uint16_t(v));
}

// Reads the bytes and also checks, for every refusal, that no records or keys are left in the
// image. Callers that ignore the returned status still get this check.
orec::Status parse(const std::vector<uint8_t>& bytes)
{
    orec::FileImage image;
    orec::Status s = orec::readPageFile(bytes, image);
    if (s != orec::Ok) {
        EXPECT_TRUE(image.records.empty() && image.layout.keys.empty());
    }
    return s;
}

// One row of the table below: the starting bytes, the change made to them and the status the
// reader must answer. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct DamageCase
{
    const char* name;
    const char* file;  // nullptr: start from no bytes
    std::function<void(std::vector<uint8_t>&)> damage;
    orec::Status expected;
};

class OldRecordsDamaged : public testing::TestWithParam<DamageCase>
{
};

}  // namespace

TEST_P(OldRecordsDamaged, GivesItsStatus)
{
    const DamageCase& c = GetParam();
    std::vector<uint8_t> bytes = c.file ? fixture(c.file) : std::vector<uint8_t>();
    c.damage(bytes);
    EXPECT_EQ(parse(bytes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OldRecordsDamaged,
    testing::Values(
        DamageCase{"Empty", nullptr, [](auto&) {}, orec::NotARecordFile},
        DamageCase{"Zeros", nullptr, [](auto& b) { b.assign(8192, 0); }, orec::NotARecordFile},
        DamageCase{"PageSizeZero", "MBBSEMU.DAT", [](auto& b) { set16(b, 0x08, 0); },
                   orec::NotARecordFile},
        DamageCase{"PageSize65535", "MBBSEMU.DAT", [](auto& b) { set16(b, 0x08, 0xFFFF); },
                   orec::NotARecordFile},
        DamageCase{"PageSize65535V6", "GALTELA.DAT", [](auto& b) { set16(b, 0x08, 0xFFFF); },
                   orec::NotARecordFile},
        DamageCase{"NotARecordFile", "MBBSEMU.DAT", [](auto& b) { b[0] = 'M'; },
                   orec::NotARecordFile},
        DamageCase{"TruncatedPre6", "MBBSEMU.DAT", [](auto& b) { b.resize(1000); }, orec::IoError},
        DamageCase{"TruncatedInHeader", "MBBSEMU.DAT", [](auto& b) { b.resize(100); },
                   orec::IoError},
        DamageCase{"TruncatedV6", "GALTELA.DAT", [](auto& b) { b.resize(3 * 4096 + 100); },
                   orec::IoError},
        DamageCase{"TruncatedVariable", "VARIABLE.DAT", [](auto& b) { b.resize(b.size() / 2); },
                   orec::IoError},
        DamageCase{"Compressed", "MBBSEMU.DAT", [](auto& b) { b[0x106] |= 0x8; },
                   orec::CompressedRecords},
        DamageCase{"CompressedV6", "GALTELA.DAT", [](auto& b) { b[4096 + 0x106] |= 0x8; },
                   orec::CompressedRecords},
        DamageCase{"BlankTruncationMark", "VARIABLE.DAT", [](auto& b) { b[0x38] = 0xFD; },
                   orec::BlankTruncation},
        DamageCase{"BlankTruncationFlag", "MBBSEMU.DAT", [](auto& b) { b[0x106] |= 0x2; },
                   orec::BlankTruncation},
        DamageCase{"VariableAllocationTables", "VARIABLE.DAT", [](auto& b) { b[0x107] |= 0x8; },
                   orec::VariableAllocationTables},
        DamageCase{"KeyOnly", "MBBSEMU.DAT", [](auto& b) { b[0x106] |= 0x10; }, orec::KeyOnlyFile},
        DamageCase{"NeedsRecovery", "MBBSEMU.DAT", [](auto& b) { set16(b, 0x22, 0xFFFF); },
                   orec::NeedsRecovery},
        DamageCase{"SeveralAllocationGroups", "GALTELA.DAT",
                   [](auto& b) { b.resize(size_t(4 + 1022 + 1) * 4096, 0); },
                   orec::SeveralAllocationGroups},
        DamageCase{"FreeChainLoop", "MBBSEMU.DAT",
                   [](auto& b) {
                       // The head of the free chain is pointed at 0xA06, and the slot there is
                       // made to name itself as the next one. Following the chain without a limit
                       // would never end.
                       setWs32(b, 0x10, 0xA06);
                       setWs32(b, 0xA06, 0xA06);
                   },
                   orec::IoError},
        DamageCase{"FreeChainIntoTheHeader", "MBBSEMU.DAT", [](auto& b) { setWs32(b, 0x10, 0x10); },
                   orec::IoError},
        DamageCase{"MoreRecordsThanSlots", "MBBSEMU.DAT", [](auto& b) { setWs32(b, 0x1A, 6); },
                   orec::IoError},
        DamageCase{"HugeRecordCount", "GALTELA.DAT",
                   [](auto& b) { setWs32(b, 4096 + 0x1A, 0xFFFFFFFF); }, orec::IoError},
        DamageCase{"PagesBeyondTheFile", "MBBSEMU.DAT", [](auto& b) { setWs32(b, 0x26, 7); },
                   orec::IoError},
        DamageCase{"VariablePointerToPageZero", "VARIABLE.DAT",
                   [](auto& b) { setWs32(b, 5 * 512 + 6 + 8, 0); }, orec::IoError},
        DamageCase{"VariableChainLoop", "VARIABLE.DAT",
                   [](auto& b) {
                       // Page 123's first fragment points at itself.
                       b[123 * 512 + 0x0C + 1] = 123;
                       b[123 * 512 + 0x0C + 3] = 0;
                   },
                   orec::IoError},
        DamageCase{"FragmentCountPastThePage", "VARIABLE.DAT",
                   [](auto& b) { set16(b, 4 * 512 + 0x0A, 0xFFFF); }, orec::IoError},
        DamageCase{"PageTableOutsideTheFile", "GALTELA.DAT",
                   [](auto& b) {
                       // Aims at entry 5 of a table of 4-byte entries that begins 4 bytes into
                       // page 3: 12288 + 4 + 20 = 12312. Both changed bytes become 0xFF, so the
                       // page number points far past the file.
                       b[3 * 4096 + 4 + 4 * 5 + 2] = 0xFF;
                       b[3 * 4096 + 4 + 4 * 5 + 3] = 0xFF;
                   },
                   orec::IoError},
        DamageCase{"DataPageOfAnotherNumber", "GALTELA.DAT", [](auto& b) { b[12 * 4096 + 2] = 9; },
                   orec::IoError},
        DamageCase{"KeyOutsideTheRecord", "MBBSEMU.DAT", [](auto& b) { set16(b, 0x124, 70); },
                   orec::IoError},
        DamageCase{"TooManyKeys", "MBBSEMU.DAT", [](auto& b) { set16(b, 0x14, 500); },
                   orec::IoError},
        DamageCase{"SegmentsRunOffThePage", "MBBSEMU.DAT",
                   [](auto& b) {
                       // Sets the flag that says another segment follows in all eight 30-byte
                       // definitions from 0x110 up to the page's end (272, 302, ... 482). The key
                       // list then has no last segment, and the reader must stop at the page's
                       // edge.
                       for (size_t at = 0x110; at + 30 <= 512; at += 30) b[at + 8] |= 0x10;
                   },
                   orec::IoError},
        DamageCase{"KeyAttributeTableOffThePage", "GALTELA.DAT",
                   [](auto& b) { set16(b, 4096 + 0x78, 0xFFFF); }, orec::IoError},
        DamageCase{"LaterVersion", "GALTELA.DAT", [](auto& b) { b[4096 + 0x4B] = 0x07; },
                   orec::UnsupportedVersion},
        DamageCase{"SlotLongerThanAPage", "MBBSEMU.DAT", [](auto& b) { set16(b, 0x18, 0x4000); },
                   orec::IoError}),
    [](const testing::TestParamInfo<DamageCase>& p) { return p.param.name; });

// Two sweeps: noise, where whatever status comes back is accepted, and cut-off fixtures, where Ok
// is a failure.
TEST(OldRecordsDamagedSweep, RandomBytesAndEveryTruncationGiveAStatus)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20261217);
    for (int i = 0; i < 50; ++i) {
        std::vector<uint8_t> bytes(size_t(random() % 20000));
        for (auto& b : bytes) b = uint8_t(random());
        // Every second round is made to look like a record file; the others stay pure noise and
        // test the first checks.
        if (i % 2 && bytes.size() >= 16) {
            // Past the signature and page size, so the page walk itself meets the noise.
            bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0;
            bytes[8] = 0;
            // With the zero before it this is 0x0200, a page size of 512.
            bytes[9] = 2;
        }
        parse(bytes);
    }
    for (const char* name : {"MBBSEMU.DAT", "GALTELA.DAT", "MULTIACS.DAT"}) {
        std::vector<uint8_t> whole = fixture(name);
        // Steps of 509, not 512, make the cuts drift through the pages: 0, 509, 1018, 1527. The
        // full size is left out, so each buffer lacks at least one byte and must not read as Ok.
        for (size_t size = 0; size < whole.size(); size += 509)
            EXPECT_NE(parse(std::vector<uint8_t>(whole.begin(), whole.begin() + long(size))),
                      orec::Ok)
                << name << " cut at " << size;
    }
}

TEST(OldRecordsDamagedSweep, SingleByteChangesNeverCrash)
{
    std::mt19937 random(7);
    for (const char* name : {"MBBSEMU.DAT", "VARIABLE.DAT", "GALTELA.DAT", "MULTIACS.DAT"}) {
        const std::vector<uint8_t> whole = fixture(name);
        // Each round copies and parses the whole file, so files over 200,000 bytes get a tenth of
        // the rounds to keep the test short.
        const size_t budget = whole.size() > 200000 ? 150 : 1500;
        for (size_t i = 0; i < budget; ++i) {
            // A fresh copy each round keeps the damage to one byte; changes do not add up.
            std::vector<uint8_t> bytes = whole;
            // Mostly the header and tables, where one byte steers the whole walk.
            size_t at =
                i % 3 ? random() % std::min<size_t>(bytes.size(), 16384) : random() % bytes.size();
            // The new value may equal the old one, or fall where the reader does not look, so Ok
            // is a valid answer here and the status is not compared.
            bytes[at] = uint8_t(random());
            parse(bytes);
        }
    }
}

// Checks that a refusal by the page reader comes through OldRecordFile unchanged and leaves the
// handle closed.
TEST(OldRecordsDamagedSweep, TheFileInterfaceAnswersWithTheStatus)
{
    const QString path = platform::testing::makeTempFolder("oldrecords") + "Kouza.dat";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\0'));
    // Closed before the open below, so that the written bytes have reached the file when it is
    // read.
    f.close();
    orec::OldRecordFile file;
    EXPECT_EQ(file.open(path, "abcd"), orec::NotARecordFile);
    EXPECT_FALSE(file.isOpen());
    // After the failed open a get answers FileNotOpen; it does not repeat the reason for the
    // refusal.
    EXPECT_EQ(file.getFirst(0), orec::FileNotOpen);
    EXPECT_FALSE(QString::fromStdString(orec::statusMessage(orec::NotARecordFile)).isEmpty());
}

// The list is written by hand: a new status with its own message has to be added here as well as
// to the switch in statusMessage.
TEST(OldRecordsMessages, EveryRefusalHasItsOwnJapaneseMessage)
{
    std::set<std::string> seen;
    for (orec::Status s :
         {orec::IoError, orec::NotARecordFile, orec::FileNotFound, orec::CompressedRecords,
          orec::EncryptedRecords, orec::BlankTruncation, orec::VariableAllocationTables,
          orec::SeveralAllocationGroups, orec::NeedsRecovery, orec::KeyOnlyFile,
          orec::UnsupportedKey, orec::UnsupportedVersion, orec::AccessDenied}) {
        const std::string m = orec::statusMessage(s);
        // rfind with position 0 can match only at the start, so this tests the common opening
        // words. A status that fell to the default branch would pass this line too.
        EXPECT_EQ(m.rfind("旧データのファイル", 0), 0u) << s << " " << m;
        // insert reports false for a text already in the set, which catches two statuses sharing
        // one message.
        EXPECT_TRUE(seen.insert(m).second) << s << " " << m;
    }
    EXPECT_EQ(orec::statusMessage(orec::Ok), "");
    // 18 has no case in the switch, so this pins the default text and the number at its end.
    EXPECT_EQ(orec::statusMessage(18), "旧データのファイルを読み込めませんでした。(18)");
}
