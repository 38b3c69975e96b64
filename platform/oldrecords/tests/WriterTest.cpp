// Files the suite writes itself (work copies and test files) read back equal, in both page
// formats, with deleted records that never come back; key order follows the key definitions.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/PageReader.h"
#include "platform/oldrecords/PageWriter.h"
#include "platform/oldrecords/UnloadReader.h"
#include "platform/testing/TestSupport.h"

namespace orec = platform::oldrecords;

namespace {

// Layouts and rows are built in memory, written by the page writer or OldRecordFile, and compared
// with what the reader returns. segment, row and testLayout make the inputs for two parameterized
// suites, one for round trips over formats and page sizes, one for key order, and for the single
// tests. Work copies go through create, insert, update and close before a second object opens them
// from disk, because the reopened file must show the changes. The unload tests feed
// length-prefixed records through the same reading calls. A collation of -1 gives a segment no
// collating sequence.
orec::KeySegment segment(uint16_t offset, uint16_t length, uint8_t type, uint16_t flags = 0,
                         int collation = -1)
{
    orec::KeySegment s;
    s.offset = offset;
    s.length = length;
    s.type = type;
    s.flags = flags;
    s.collation = collation;
    return s;
}

// A record of the test layout: 8 bytes of name, a 32-bit number, 8 bytes of filler.
std::vector<uint8_t> row(const std::string& name, int32_t number, size_t variableBytes = 0)
{
    // A name shorter than 8 bytes is padded with zeros and a longer one is cut. The number is
    // copied in the machine's byte order, so its low byte comes first on a little-endian machine.
    std::vector<uint8_t> r(20, 0);
    std::memcpy(r.data(), name.data(), std::min<size_t>(8, name.size()));
    std::memcpy(r.data() + 8, &number, 4);
    for (size_t i = 0; i < 8; ++i) r[12 + i] = uint8_t(0xA0 + i);
    // The filler depends on the number, so variable parts mixed up between records show: with
    // number 3, byte 2 is 2 * 7 + 3 = 17.
    for (size_t i = 0; i < variableBytes; ++i) r.push_back(uint8_t((i * 7 + number) & 0xFF));
    return r;
}

// Key 0 is the name, which may repeat but not change; key 1 is the number, which may change but
// not repeat. Later tests count on these rules for the status they expect and adjust the flags
// when they need others.
orec::FileLayout testLayout(orec::PageFormat format, bool variable, uint16_t pageSize)
{
    orec::FileLayout l;
    l.format = format;
    l.pageSize = pageSize;
    l.recordLength = 20;
    l.variable = variable;
    l.keys.push_back({{segment(0, 8, orec::TypeString, orec::KeyDuplicates)}});
    l.keys.push_back({{segment(8, 4, orec::TypeInteger, orec::KeyModifiable)}});
    return l;
}

orec::Status readBack(const std::vector<uint8_t>& bytes, orec::FileImage& image)
{
    return orec::readPageFile(bytes, image);
}

// The last two fields go unchanged into the WriteOptions; the Pre6 cases all use 1 and false for
// them.
struct RoundTripCase
{
    const char* name;
    orec::PageFormat format;
    bool variable;
    uint16_t pageSize;
    int currentCopy;
    bool staleShadow;
};

// Empty on purpose: it only ties the parameter type to the suite name that TEST_P uses.
class OldRecordsRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

}  // namespace

TEST_P(OldRecordsRoundTrip, WrittenFilesReadBackEqualWithoutDeletedRecords)
{
    const RoundTripCase& c = GetParam();
    orec::FileLayout layout = testLayout(c.format, c.variable, c.pageSize);
    std::vector<orec::WriteSlot> slots;
    std::vector<std::vector<uint8_t>> live;
    for (int i = 0; i < 60; ++i) {
        // Variable parts from nothing to several pages long.
        size_t extra = c.variable ? size_t((i * 97) % 1700) : 0;
        // Names repeat every seven rows, which key 0 allows, while i keeps the unique key 1
        // distinct. The variable length is 0 for row 0, 1649 for row 17, and wraps to 46 for row
        // 18.
        auto r = row("N" + std::to_string(i % 7), i, extra);
        // Rows 1, 5, 9 and so on up to 57 are deleted: 15 of the 60, leaving 45 live.
        bool deleted = i % 4 == 1;
        // Marks the bytes of a deleted slot, so that one coming back is easy to recognise in a
        // failed comparison.
        if (deleted) std::memcpy(r.data(), "DELETED", 7);
        slots.push_back({r, deleted});
        if (!deleted) live.push_back(r);
    }
    orec::WriteOptions options;
    options.currentCopy = c.currentCopy;
    options.staleShadow = c.staleShadow;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(orec::writePageFile(layout, slots, bytes, options), orec::Ok);
    orec::FileImage image;
    ASSERT_EQ(readBack(bytes, image), orec::Ok);
    EXPECT_EQ(image.layout.format, c.format);
    EXPECT_EQ(image.layout.variable, c.variable);
    EXPECT_EQ(image.layout.recordLength, 20);
    ASSERT_EQ(image.layout.keys.size(), 2u);
    EXPECT_EQ(image.layout.keys[0].segments[0].offset, 0);
    EXPECT_EQ(image.layout.keys[1].segments[0].offset, 8);
    EXPECT_TRUE(image.layout.keys[0].duplicates());
    EXPECT_TRUE(image.layout.keys[1].modifiable());
    // Compares content and order at once: live records must come back in slot order, with the
    // deleted ones left out and not replaced by gaps.
    EXPECT_EQ(image.records, live);
}

// The last argument names each instance by its case, so those names must be unique and hold only
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Formats, OldRecordsRoundTrip,
    testing::Values(
        RoundTripCase{"Pre6Fixed", orec::PageFormat::Pre6, false, 512, 1, false},
        RoundTripCase{"Pre6Variable", orec::PageFormat::Pre6, true, 512, 1, false},
        RoundTripCase{"Pre6Variable4096", orec::PageFormat::Pre6, true, 4096, 1, false},
        RoundTripCase{"V6Fixed", orec::PageFormat::V6, false, 4096, 1, false},
        RoundTripCase{"V6FixedFirstCopyCurrent", orec::PageFormat::V6, false, 1024, 0, false},
        RoundTripCase{"V6FixedStaleShadow", orec::PageFormat::V6, false, 1024, 1, true},
        RoundTripCase{"V6VariableStaleShadow", orec::PageFormat::V6, true, 2048, 0, true}),
    [](const testing::TestParamInfo<RoundTripCase>& p) { return p.param.name; });

TEST(OldRecordsWriter, ANeverUsedSlotIsNoRecordButAZeroRecordIs)
{
    orec::FileLayout layout = testLayout(orec::PageFormat::Pre6, false, 512);
    // Only the name key stays.
    layout.keys.pop_back();
    layout.keys[0].segments[0].flags = 0;  // no duplicate pointers: a zero record is all zero
    std::vector<orec::WriteSlot> slots = {{row("A", 1), false},
                                          {std::vector<uint8_t>(20, 0), false}};
    std::vector<uint8_t> bytes;
    ASSERT_EQ(orec::writePageFile(layout, slots, bytes), orec::Ok);
    orec::FileImage image;
    ASSERT_EQ(readBack(bytes, image), orec::Ok);
    // The page has room for more 20-byte slots than the two written. Exactly two must come back:
    // the zero record is kept, and the unused slots after it are not counted.
    ASSERT_EQ(image.records.size(), 2u);
    EXPECT_EQ(image.records[1], std::vector<uint8_t>(20, 0));
}

namespace {

// Rows are written in the order given and expected holds their indexes as the key should deliver
// them. Names are std::string so that they can contain a NUL.
struct OrderCase
{
    const char* name;
    std::vector<orec::KeySegment> segments;
    std::vector<std::pair<std::string, int32_t>> rows;
    std::vector<int> expected;  // row numbers in key order
};

class OldRecordsKeyOrder : public testing::TestWithParam<OrderCase>
{
};

orec::Collation lowerCase()
{
    orec::Collation c;
    c.name = "LOWER";
    // Only A to Z move: 'C' is 67 and becomes 99, the code of 'c'; other bytes map to themselves.
    for (int i = 0; i < 256; ++i) c.table[size_t(i)] = uint8_t(i >= 'A' && i <= 'Z' ? i + 32 : i);
    return c;
}

}  // namespace

TEST_P(OldRecordsKeyOrder, GetFirstAndNextFollowTheKeyDefinition)
{
    const OrderCase& c = GetParam();
    for (orec::PageFormat format : {orec::PageFormat::Pre6, orec::PageFormat::V6}) {
        SCOPED_TRACE(format == orec::PageFormat::V6 ? "6.x" : "pre-6");
        orec::FileLayout layout;
        layout.format = format;
        layout.pageSize = format == orec::PageFormat::V6 ? 4096 : 512;
        layout.recordLength = 20;
        // This is collation 0. It takes effect only for a segment that names index 0; the others
        // carry -1 and ignore it.
        layout.collations.push_back(lowerCase());
        orec::KeyDefinition key{c.segments};
        // Several cases hold rows with equal keys, such as "a" and "A" when case is ignored, so
        // the key must allow duplicates. Ties are expected in the order of insertion.
        key.segments[0].flags |= orec::KeyDuplicates;
        layout.keys.push_back(key);
        std::vector<orec::WriteSlot> slots;
        for (const auto& [name, number] : c.rows) slots.push_back({row(name, number), false});
        std::vector<uint8_t> bytes;
        ASSERT_EQ(orec::writePageFile(layout, slots, bytes), orec::Ok);
        orec::FileImage image;
        ASSERT_EQ(readBack(bytes, image), orec::Ok);
        // Copied before the image is moved into the file below, since its contents cannot be
        // relied on afterwards.
        std::vector<std::vector<uint8_t>> records = image.records;
        orec::OldRecordFile file;
        file.openImage(std::move(image));
        std::vector<int> order;
        // Each record is turned into its row number by searching the copy, which works because no
        // two rows of a case are equal. A record not found gives the row count, an index that no
        // expected list contains.
        for (orec::Status s = file.getFirst(0); s == orec::Ok; s = file.getNext(0))
            order.push_back(
                int(std::find(records.begin(), records.end(), file.record()) - records.begin()));
        EXPECT_EQ(order, c.expected);
    }
}

// Some orders worked out: bytewise, "A", "C", "a", "b" have the codes 65, 67, 97, 98, giving rows
// 1, 3, 2, 0. As a signed integer -1 comes first; as an unsigned one it is the largest, and with
// three bytes still 16777215. In the six-byte case row 0 is 65536 + 2 = 65538 and row 1 is 65536 +
// 257 = 65793. The Zstring rows 0 and 2 are both "ab" up to the NUL, so they tie. With two
// segments, the number rises first, and within one number the name falls.
INSTANTIATE_TEST_SUITE_P(
    Keys, OldRecordsKeyOrder,
    testing::Values(
        OrderCase{"StringBytewise",
                  {segment(0, 8, orec::TypeString)},
                  {{"b", 0}, {"A", 1}, {"a", 2}, {"C", 3}},
                  {1, 3, 2, 0}},
        OrderCase{"CaseInsensitive",
                  {segment(0, 8, orec::TypeString, orec::KeyCaseInsensitive)},
                  {{"b", 0}, {"a", 1}, {"A", 2}, {"C", 3}},
                  {1, 2, 0, 3}},
        OrderCase{"Descending",
                  {segment(0, 8, orec::TypeString, orec::KeyDescending)},
                  {{"b", 0}, {"A", 1}, {"a", 2}, {"C", 3}},
                  {0, 2, 3, 1}},
        OrderCase{"CollatingSequence",
                  {segment(0, 8, orec::TypeString, 0, 0)},
                  {{"b", 0}, {"A", 1}, {"a", 2}, {"C", 3}},
                  {1, 2, 0, 3}},
        OrderCase{"IntegerByValue",
                  {segment(8, 4, orec::TypeInteger)},
                  {{"", 5}, {"", -1}, {"", 300}, {"", 0}},
                  {1, 3, 0, 2}},
        OrderCase{"UnsignedByValue",
                  {segment(8, 4, orec::TypeUnsigned)},
                  {{"", 5}, {"", -1}, {"", 300}, {"", 0}},
                  {3, 0, 2, 1}},
        OrderCase{"UnsignedOfThreeBytesByValue",
                  {segment(8, 3, orec::TypeUnsigned)},
                  {{"", 5}, {"", -1}, {"", 300}, {"", 0}},
                  {3, 0, 2, 1}},
        // Bytes 6 and 7 of the name are the low bytes of the 6-byte number, the
        // integer after them the high ones: byte order would put row 1 before 0.
        OrderCase{
            "UnsignedOfSixBytesByValue",
            {segment(6, 6, orec::TypeUnsigned)},
            {{"aaaaaa\x02", 1}, {"aaaaaa\x01\x01", 1}, {"aaaaaa", 0}, {"aaaaaa\x05", 0}, {"", 2}},
            {2, 3, 0, 1, 4}},
        OrderCase{"UnsignedOfSixBytesDescending",
                  {segment(6, 6, orec::TypeUnsigned, orec::KeyDescending)},
                  {{"aaaaaa\x02", 1}, {"aaaaaa", 0}, {"", 2}},
                  {2, 0, 1}},
        OrderCase{"ZstringStopsAtNul",
                  {segment(0, 8, orec::TypeZstring)},
                  {{std::string("ab\0z", 4), 0}, {"aa", 1}, {std::string("ab\0a", 4), 2}},
                  {1, 0, 2}},
        OrderCase{"TwoSegmentsSecondDescending",
                  {segment(8, 4, orec::TypeInteger, orec::KeySegmented),
                   segment(0, 8, orec::TypeString, orec::KeyDescending)},
                  {{"a", 2}, {"b", 1}, {"c", 2}, {"a", 1}},
                  {1, 3, 2, 0}}),
    [](const testing::TestParamInfo<OrderCase>& p) { return p.param.name; });

TEST(OldRecordsWorkCopy, CreateInsertUpdateAndReadBackFromDisk)
{
    const QString folder = platform::testing::makeTempFolder("oldrecords");
    const QString path = folder + "WkSh5.dat";
    orec::FileLayout layout = testLayout(orec::PageFormat::Pre6, false, 1024);
    // testLayout leaves the name fixed; without this flag the update from "A" to "Z" below would
    // be refused.
    layout.keys[0].segments[0].flags |= orec::KeyModifiable;
    orec::OldRecordFile file;
    ASSERT_EQ(file.create(path, layout, true), orec::Ok);
    ASSERT_EQ(file.insert(row("B", 2)), orec::Ok);
    ASSERT_EQ(file.insert(row("A", 1)), orec::Ok);
    // Key 1 has no duplicates: the same number again changes nothing.
    EXPECT_EQ(file.insert(row("C", 2)), orec::DuplicateKey);
    EXPECT_EQ(file.records().size(), 2u);
    // The number 1 as four bytes, low byte first. The search also makes that record current, which
    // the updates below need.
    const uint8_t one[4] = {1, 0, 0, 0};
    ASSERT_EQ(file.getEqual(1, one), orec::Ok);
    // The number stays 1, and the record's own old key must not count as a duplicate of it.
    EXPECT_EQ(file.update(row("Z", 1)), orec::Ok);
    // Number 2 belongs to row "B", so the update is refused and the record stays as "Z" with 1, as
    // the reopened file shows.
    EXPECT_EQ(file.update(row("Z", 2)), orec::DuplicateKey);
    EXPECT_EQ(file.setOwner("abcd"), orec::Ok);
    ASSERT_EQ(file.close(), orec::Ok);
    // The name is taken even for the object that made the file, so create does not overwrite it.
    EXPECT_EQ(file.create(path, layout, true), orec::FileExists);

    orec::OldRecordFile again;
    ASSERT_EQ(again.open(folder + "WKSH5.DAT", "abcd"), orec::Ok);
    // An update keeps the record's place: "Z" is still second, where "A" was inserted.
    EXPECT_EQ(again.records(), (std::vector<std::vector<uint8_t>>{row("B", 2), row("Z", 1)}));
    // Opened read-only: the file is not the suite's to change.
    EXPECT_EQ(again.insert(row("D", 4)), orec::AccessDenied);
    // Sets a current record, so that the refusal below is about access. The key text still reads
    // "B" after it.
    ASSERT_EQ(again.getFirst(0), orec::Ok);
    EXPECT_EQ(again.update(row("B", 3)), orec::AccessDenied);
    EXPECT_EQ(again.keyText(), "B");
}

TEST(OldRecordsWorkCopy, AnUnmodifiableKeyCannotChange)
{
    const QString path = platform::testing::makeTempFolder("oldrecords") + "Convinf.dat";
    orec::FileLayout layout = testLayout(orec::PageFormat::Pre6, false, 512);
    orec::OldRecordFile file;
    ASSERT_EQ(file.create(path, layout, false), orec::Ok);
    ASSERT_EQ(file.insert(row("A", 1)), orec::Ok);
    ASSERT_EQ(file.getFirst(0), orec::Ok);
    // The name is key 0, which may not change; the next update changes only the number, which may.
    EXPECT_EQ(file.update(row("B", 1)), orec::KeyNotModifiable);
    EXPECT_EQ(file.update(row("A", 7)), orec::Ok);
    // 20 + 3 = 23 bytes do not fit a layout with fixed records of 20.
    EXPECT_EQ(file.insert(row("A", 8, 3)), orec::DataBufferTooShort);  // fixed length only
}

namespace {

// Each record becomes its length in decimal, a comma, its bytes and CR LF, and a single 0x1A ends
// the whole. A 20-byte row takes 3 + 20 + 2 = 25 bytes; no records at all give just the end mark.
std::vector<uint8_t> unload(const std::vector<std::vector<uint8_t>>& records)
{
    std::vector<uint8_t> out;
    for (const auto& r : records) {
        std::string head = std::to_string(r.size()) + ",";
        out.insert(out.end(), head.begin(), head.end());
        out.insert(out.end(), r.begin(), r.end());
        out.push_back('\r');
        out.push_back('\n');
    }
    out.push_back(0x1A);
    return out;
}

}  // namespace

TEST(OldRecordsUnload, ReadsThroughTheSameInterfaceWithTheCallersKeys)
{
    orec::FileLayout layout = testLayout(orec::PageFormat::Pre6, true, 512);
    std::vector<std::vector<uint8_t>> records = {row("b", 3, 5), row("a", 1), row("c", 2, 300)};
    const QString path = platform::testing::makeTempFolder("oldrecords") + "Rmemo5.unl";
    std::vector<uint8_t> bytes = unload(records);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    // Closed before the reader opens it, so that all buffered bytes are on disk.
    f.close();
    orec::OldRecordFile file;
    // The unload built here holds only lengths and record bytes, so the layout with its keys has
    // to come from the caller.
    ASSERT_EQ(file.openUnload(path, layout), orec::Ok);
    std::vector<std::vector<uint8_t>> byNumber;
    for (orec::Status s = file.getFirst(1); s == orec::Ok; s = file.getNext(1))
        byNumber.push_back(file.record());
    // The numbers are 3, 1, 2 in file order, so key 1 delivers records 1, 2 and 0, each with its
    // variable part of 0, 300 or 5 bytes.
    EXPECT_EQ(byNumber, (std::vector<std::vector<uint8_t>>{records[1], records[2], records[0]}));
    EXPECT_EQ(file.insert(row("d", 4)), orec::AccessDenied);
}

TEST(OldRecordsUnload, ADamagedUnloadIsRefused)
{
    orec::FileLayout layout = testLayout(orec::PageFormat::Pre6, false, 512);
    // Two rows of 25 bytes and the end mark: 51 bytes, which the cases below damage one way each.
    const std::vector<uint8_t> good = unload({row("a", 1), row("b", 2)});
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"no end mark", std::vector<uint8_t>(good.begin(), good.end() - 1)});
    // 15 bytes are the three of "20," and only 12 of the 20 that it announces.
    cases.push_back({"cut in a record", std::vector<uint8_t>(good.begin(), good.begin() + 15)});
    auto longer = good;
    longer[0] = '9';  // "90," runs past the end
    cases.push_back({"length past the end", longer});
    auto noCrLf = good;
    // Index 23 is the first byte after the "20," and the 20 record bytes, where the CR belongs.
    noCrLf[3 + 20] = 'x';
    cases.push_back({"no CR LF", noCrLf});
    // The unload is well formed, but its record has 22 bytes and the layout has fixed records of
    // 20.
    cases.push_back({"wrong fixed length", unload({row("a", 1, 2)})});
    // Without even an end mark, empty input is an error and not a file with no records.
    cases.push_back({"empty", {}});
    for (const Case& c : cases) {
        orec::FileImage image;
        EXPECT_EQ(orec::readUnload(c.bytes, layout, image), orec::IoError) << c.name;
        // In some cases the first record, or even both, can be read before the damage is met; none
        // of them may remain in the image.
        EXPECT_TRUE(image.records.empty()) << c.name;
    }
    orec::FileImage image;
    // The undamaged bytes must be accepted, which shows that the refusals above come from the
    // changes made.
    ASSERT_EQ(orec::readUnload(good, layout, image), orec::Ok);
    EXPECT_EQ(image.records.size(), 2u);
}

TEST(OldRecordsWriter, ATestFileOnDiskOpensThroughTheInterface)
{
    const QString path = platform::testing::makeTempFolder("oldrecords") + "Kondt5.dat";
    orec::FileLayout layout = testLayout(orec::PageFormat::V6, true, 1024);
    // The deleted row lies between two live ones, so the reader has to step over it and go on;
    // slots 0 and 2 are expected.
    std::vector<orec::WriteSlot> slots = {
        {row("A", 1, 700), false}, {row("B", 2, 10), true}, {row("C", 3), false}};
    orec::WriteOptions options;
    options.staleShadow = true;
    ASSERT_EQ(orec::OldRecordFile::writeFile(path, layout, slots, options), orec::Ok);
    orec::OldRecordFile file;
    ASSERT_EQ(file.open(path, "abcd"), orec::Ok);
    EXPECT_EQ(file.records(), (std::vector<std::vector<uint8_t>>{slots[0].bytes, slots[2].bytes}));
}

TEST(OldRecordsWriter, ALinkAtTheNameIsReplacedNotWrittenThrough)
{
    const QString path = platform::testing::makeTempFolder("oldrecords") + "Kondt5.dat";
    const QString outside = platform::testing::plantLinkElsewhere(path);
    // An empty name means that the link could not be set up, and the test would then prove
    // nothing.
    ASSERT_FALSE(outside.isEmpty());
    const orec::FileLayout layout = testLayout(orec::PageFormat::V6, true, 1024);
    const std::vector<orec::WriteSlot> slots = {{row("A", 1, 700), false}};
    ASSERT_EQ(orec::OldRecordFile::writeFile(path, layout, slots), orec::Ok);
    // Two things have to hold: the file the link pointed to is unchanged, and the name itself is
    // now a plain file. Reading it back below shows that the records went there.
    EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
    ASSERT_TRUE(platform::testing::isPlainFile(path));
    orec::OldRecordFile file;
    ASSERT_EQ(file.open(path, "abcd"), orec::Ok);
    EXPECT_EQ(file.records(), (std::vector<std::vector<uint8_t>>{slots[0].bytes}));
}
