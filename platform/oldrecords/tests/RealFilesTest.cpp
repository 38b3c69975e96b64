// The reader against files that the record manager's own engines wrote (see data/README.md).
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/PageReader.h"

namespace orec = platform::oldrecords;

namespace {

// Decoded fixture files are checked at two levels: some tests pass the raw bytes through
// readPageFile and inspect the resulting image, others open the same files through OldRecordFile
// and walk them by key. Expected key layouts are written as SegmentCase rows and compared by
// expectSegments, while littleEndian takes number fields out of raw record bytes. The tests only
// read the fixtures and share nothing but this folder name, whose closing slash lets a file name
// be appended directly.
const QString kData = QStringLiteral(TEST_DATA_DIR "/");

// The checks are EXPECT because ASSERT cannot be used in a function that returns a value. A
// fixture that fails to load therefore still returns an image, and callers assert record and key
// counts before they index into it.
orec::FileImage readFixture(const char* name)
{
    QFile file(kData + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QByteArray bytes = file.readAll();
    orec::FileImage image;
    EXPECT_EQ(orec::readPageFile(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           size_t(bytes.size())),
                                 image),
              orec::Ok)
        << name;
    return image;
}

// Reads n bytes from the highest down and extends the sign: the bytes FF FF with n = 2 give
// 0xFFFF, bit 15 is set, and the result is -1. n must be 1 to 8; r.at throws if the field runs
// past the record.
int64_t littleEndian(const std::vector<uint8_t>& r, size_t at, size_t n)
{
    uint64_t v = 0;
    for (size_t i = n; i-- > 0;) v = v << 8 | r.at(at + i);
    // The n < 8 test keeps the left shift below 64 bits, which would be undefined; eight bytes
    // already carry their sign into the cast.
    if (n < 8 && (v >> (8 * n - 1)) & 1) v |= ~uint64_t(0) << (8 * n);
    return int64_t(v);
}

// The last two flags belong to the whole key, so a key with two segments repeats them in both of
// its rows.
struct SegmentCase
{
    int key, segment, offset, length, type;
    bool duplicates, modifiable;
};

void expectSegments(const orec::FileLayout& layout, const std::vector<SegmentCase>& cases)
{
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " segment " << c.segment);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_LT(size_t(c.key), layout.keys.size());
        const orec::KeyDefinition& key = layout.keys[size_t(c.key)];
        ASSERT_LT(size_t(c.segment), key.segments.size());
        const orec::KeySegment& s = key.segments[size_t(c.segment)];
        EXPECT_EQ(s.offset, c.offset);
        EXPECT_EQ(s.length, c.length);
        EXPECT_EQ(s.type, c.type);
        EXPECT_EQ(key.duplicates(), c.duplicates);
        EXPECT_EQ(key.modifiable(), c.modifiable);
    }
}

// Every record of the file through one key, by Get First and Get Next.
std::vector<std::vector<uint8_t>> allByKey(orec::OldRecordFile& file, int key)
{
    std::vector<std::vector<uint8_t>> out;
    // Any status but Ok ends the walk, so a read error looks like the end of the file. Callers
    // assert the row count to tell the two apart.
    for (orec::Status s = file.getFirst(key); s == orec::Ok; s = file.getNext(key))
        out.push_back(file.record());
    return out;
}

}  // namespace

TEST(OldRecordsRealFiles, MbbsemuHasFourRecordsAndTheReadmesKeys)
{
    orec::FileImage image = readFixture("MBBSEMU.DAT");
    EXPECT_EQ(image.layout.format, orec::PageFormat::Pre6);
    EXPECT_EQ(image.layout.pageSize, 512);
    EXPECT_EQ(image.layout.recordLength, 74);
    EXPECT_FALSE(image.layout.variable);
    ASSERT_EQ(image.records.size(), 4u);
    for (const auto& r : image.records) EXPECT_EQ(r.size(), 74u);
    ASSERT_EQ(image.layout.keys.size(), 4u);
    // Offsets count from 0 and the keys adjoin: 2 + 32 = 34, 34 + 4 = 38, 38 + 32 = 70, and 70 + 4
    // = 74, the record length.
    expectSegments(image.layout, {{0, 0, 2, 32, orec::TypeZstring, true, false},
                                  {1, 0, 34, 4, orec::TypeInteger, false, true},
                                  {2, 0, 38, 32, orec::TypeZstring, true, true},
                                  {3, 0, 70, 4, orec::TypeAutoIncrement, false, false}});
}

TEST(OldRecordsRealFiles, MbbsemuByKeyOneComesInTheOrderOfThatInteger)
{
    orec::OldRecordFile file;
    ASSERT_EQ(file.open(kData + "mbbsemu.dat", "abcd"), orec::Ok);  // found whatever the case
    auto rows = allByKey(file, 1);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<int64_t> values;
    for (const auto& r : rows) values.push_back(littleEndian(r, 34, 4));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // is_sorted lets equal neighbours pass; four distinct values make the order strictly rising.
    EXPECT_EQ(std::set<int64_t>(values.begin(), values.end()).size(), 4u);
    // The key comes back as the record's integer bytes.
    std::vector<uint8_t> last = file.record();
    // Asking again after the end must repeat EndOfFile and not start over.
    EXPECT_EQ(file.getNext(1), orec::EndOfFile);
    EXPECT_EQ(file.close(), orec::Ok);
    EXPECT_EQ(littleEndian(last, 34, 4), values.back());
}

TEST(OldRecordsRealFiles, VariableHasAllRecordsWithTheirVariableParts)
{
    orec::FileImage image = readFixture("VARIABLE.DAT");
    EXPECT_TRUE(image.layout.variable);
    EXPECT_EQ(image.layout.recordLength, 8);
    ASSERT_EQ(image.records.size(), 1024u);
    for (size_t i = 0; i < image.records.size(); ++i) {
        const auto& r = image.records[i];
        // Record i has 8 fixed bytes and i variable ones, so record 0 has no variable part and
        // record 1023 is 1031 bytes long.
        ASSERT_EQ(r.size(), 8 + i) << i;
        // The top bit of this value is set, so littleEndian returns it negative; the mask drops
        // the extended sign bits.
        ASSERT_EQ(littleEndian(r, 0, 4) & 0xFFFFFFFF, 0xDEADBEEF) << i;
        ASSERT_EQ(littleEndian(r, 4, 2), int64_t(i % 64)) << i;
        ASSERT_EQ(littleEndian(r, 6, 2), int64_t(i)) << i;
        // The filler repeats after 256 bytes: byte 300 of a variable part is 44.
        for (size_t j = 0; j < i; ++j) ASSERT_EQ(r[8 + j], uint8_t(j & 0xFF)) << i << " byte " << j;
    }
    expectSegments(image.layout, {{0, 0, 4, 2, orec::TypeInteger, true, false},
                                  {1, 0, 6, 2, orec::TypeInteger, false, false}});
}

TEST(OldRecordsRealFiles, VariableGetEqualAndGreaterOrEqual)
{
    orec::OldRecordFile file;
    ASSERT_EQ(file.open(kData + "VARIABLE.DAT", "abcd"), orec::Ok);
    // 700 is 0x02BC, stored low byte first as BC 02.
    const uint8_t seven00[2] = {700 & 0xFF, 700 >> 8};
    ASSERT_EQ(file.getEqual(1, seven00), orec::Ok);
    EXPECT_EQ(file.record().size(), 708u);
    EXPECT_EQ(littleEndian(file.record(), 6, 2), 700);
    EXPECT_EQ(file.keyBytes(), std::vector<uint8_t>({seven00[0], seven00[1]}));

    const uint8_t sixtyThree[2] = {63, 0};
    ASSERT_EQ(file.getGreaterOrEqual(0, sixtyThree), orec::Ok);
    EXPECT_EQ(littleEndian(file.record(), 6, 2), 63);  // the first of the duplicates
    // Duplicates of key 0 follow in insertion order: 63, 127, 191, ...
    for (int i = 1; i < 16; ++i) {
        ASSERT_EQ(file.getNext(0), orec::Ok);
        EXPECT_EQ(littleEndian(file.record(), 6, 2), 63 + 64 * i);
    }
    EXPECT_EQ(file.getNext(0), orec::EndOfFile);

    // These bytes are 4096, above every value of both keys: an exact search finds no key, a search
    // upwards runs off the end. Key 2 does not exist, as the file has keys 0 and 1 only.
    const uint8_t missing[2] = {0x00, 0x10};
    EXPECT_EQ(file.getEqual(1, missing), orec::KeyNotFound);
    EXPECT_EQ(file.getGreaterOrEqual(0, missing), orec::EndOfFile);
    EXPECT_EQ(file.getEqual(2, missing), orec::InvalidKeyNumber);
}

TEST(OldRecordsRealFiles, GaltelaTakesTheCurrentHeaderAndPages)
{
    orec::FileImage image = readFixture("GALTELA.DAT");
    EXPECT_EQ(image.layout.format, orec::PageFormat::V6);
    EXPECT_EQ(image.layout.pageSize, 4096);
    EXPECT_EQ(image.layout.recordLength, 950);
    ASSERT_EQ(image.records.size(), 73u);  // page 0 says 0: the copy on page 1 is current
    for (const auto& r : image.records) EXPECT_EQ(r.size(), 950u);
    ASSERT_EQ(image.layout.keys.size(), 3u);
    EXPECT_EQ(image.layout.keys[0].segments.size(), 2u);
    EXPECT_EQ(image.layout.keys[0].length(), 32);
    // Key 0 joins the two 16-byte halves and is unique; keys 1 and 2 take one half each and allow
    // duplicates, so a half may repeat but the pair may not.
    expectSegments(image.layout, {{0, 0, 0, 16, orec::TypeZstring, false, false},
                                  {0, 1, 16, 16, orec::TypeZstring, false, false},
                                  {1, 0, 0, 16, orec::TypeZstring, true, false},
                                  {2, 0, 16, 16, orec::TypeZstring, true, false}});
    // No record comes from the stale shadow page: every record is different.
    std::set<std::vector<uint8_t>> distinct(image.records.begin(), image.records.end());
    EXPECT_EQ(distinct.size(), 73u);
}

TEST(OldRecordsRealFiles, GaltelaKeyZeroFollowsItsCollatingSequence)
{
    orec::OldRecordFile file;
    ASSERT_EQ(file.open(kData + "GALTELA.DAT", "abcd"), orec::Ok);
    ASSERT_EQ(file.layout().collations.size(), 1u);
    const auto& table = file.layout().collations[0].table;
    auto rows = allByKey(file, 0);
    ASSERT_EQ(rows.size(), 73u);
    // Rebuilds the sort value of key 0 without the reader: each half is cut at its NUL and mapped
    // through the table. The NUL between the halves makes a shorter first half sort first, so "AB"
    // comes before "ABC" whatever the second half holds.
    auto collated = [&](const std::vector<uint8_t>& r) {
        std::string s;
        for (size_t i = 0; i < 16 && r[i]; ++i) s.push_back(char(table[r[i]]));
        s.push_back('\0');
        for (size_t i = 16; i < 32 && r[i]; ++i) s.push_back(char(table[r[i]]));
        return s;
    };
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(collated(rows[i - 1]), collated(rows[i])) << i;
    EXPECT_EQ(file.getFirst(1), orec::Ok);
    EXPECT_FALSE(file.keyText().isEmpty());
}

TEST(OldRecordsRealFiles, MultiacsHasNoRecordsAndTwoCollatingSequences)
{
    orec::FileImage image = readFixture("MULTIACS.DAT");
    EXPECT_EQ(image.layout.format, orec::PageFormat::V6);
    EXPECT_TRUE(image.layout.variable);
    EXPECT_EQ(image.layout.recordLength, 128);
    EXPECT_TRUE(image.records.empty());
    ASSERT_EQ(image.layout.keys.size(), 3u);
    // A negative index means that the segment has no collating sequence, shown here as an empty
    // name.
    auto collationOf = [&](int key) -> std::string {
        int c = image.layout.keys[size_t(key)].segments[0].collation;
        return c < 0 ? std::string() : image.layout.collations.at(size_t(c)).name;
    };
    EXPECT_EQ(collationOf(0), "ALLCAPS");
    EXPECT_EQ(collationOf(1), "");
    EXPECT_EQ(collationOf(2), "LOWER");
    EXPECT_EQ(image.layout.collations.at(0).table['a'], 'A');
    EXPECT_EQ(image.layout.collations.at(1).table['A'], 'a');

    orec::OldRecordFile file;
    ASSERT_EQ(file.open(kData + "MULTIACS.DAT", "abcd"), orec::Ok);
    // A file without records opens normally, and its first read reports the end, not an error.
    EXPECT_EQ(file.getFirst(0), orec::EndOfFile);
}

TEST(OldRecordsRealFiles, AMissingFileIsStatusTwelve)
{
    orec::OldRecordFile file;
    EXPECT_EQ(file.open(kData + "NOSUCH.DAT", "abcd"), orec::FileNotFound);
    // A failed open leaves the object closed, and a later read answers with a status.
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.getFirst(0), orec::FileNotOpen);
}
