// The page reader and the unload reader over any bytes. What reads without a status is walked
// in the order of every key, and written again by the page writer: reading that back must give
// the same records. An input whose first byte is 0xA5 (no record file begins so) is no file but
// a layout and records: the page writer writes them, deleted ones among them, in the format,
// page size and header copy the bytes choose, and the reader must give back exactly the live
// records, in their order, with their variable parts, and the layout written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/oldrecords/KeyOrder.h"
#include "platform/oldrecords/PageReader.h"
#include "platform/oldrecords/PageWriter.h"
#include "platform/oldrecords/UnloadReader.h"

namespace orec = platform::oldrecords;

namespace {

void walk(const orec::FileImage& image)
{
    for (const orec::KeyDefinition& key : image.layout.keys) {
        if (!key.supported()) continue;
        orec::KeyIndex index(image.layout, key, image.records);
        for (size_t rank = 0; rank < index.size(); ++rank) {
            uint32_t record = index.recordAt(rank);
            if (index.rankOf(record) != rank) abort();
            if (index.lowerBound(index.imageOf(record), false) > rank) abort();
        }
    }
}

[[noreturn]] void fail(const char* what, long got, long want)
{
    std::fprintf(stderr, "property failed: %s (read %ld, written %ld)\n", what, got, want);
    std::abort();
}

void knownRecords(const uint8_t* d, size_t n)
{
    size_t at = 0;
    const auto take = [&]() -> uint8_t { return at < n ? d[at++] : 0; };
    orec::FileLayout layout;
    const uint8_t shape = take();
    layout.format = shape & 1 ? orec::PageFormat::V6 : orec::PageFormat::Pre6;
    layout.pageSize = uint16_t(512 * (1 + (shape >> 1) % 8));
    layout.variable = shape & 0x10;
    layout.recordLength = uint16_t(4 + take() % 120);
    orec::KeySegment seg;
    seg.offset = take() % (layout.recordLength - 3);
    seg.length = 1 + take() % 3;
    seg.type = shape & 0x20 ? orec::TypeString : orec::TypeUnsigned;
    // The writer marks every segment's type as given (the extended type flag), string or not.
    seg.flags = orec::KeyDuplicates | orec::KeyExtendedType;
    layout.keys.push_back({{seg}});
    orec::WriteOptions options;
    options.currentCopy = shape >> 6 & 1;
    options.staleShadow = shape >> 7 & 1;
    std::vector<orec::WriteSlot> slots;
    std::vector<std::vector<uint8_t>> live;
    while (at < n && slots.size() < 64) {
        const uint8_t kind = take();
        std::vector<uint8_t> record(layout.recordLength);
        for (uint8_t& b : record) b = take();
        if (layout.variable)
            for (int extra = (kind >> 1) * 23 % 700; extra > 0; --extra) record.push_back(take());
        const bool deleted = kind & 1;
        if (!deleted) live.push_back(record);
        slots.push_back({record, deleted});
    }
    std::vector<uint8_t> bytes;
    if (orec::writePageFile(layout, slots, bytes, options) != orec::Ok) return;
    orec::FileImage image;
    const orec::Status status = orec::readPageFile(bytes, image);
    if (status != orec::Ok) fail("a written file refused", status, 0);
    if (image.records.size() != live.size())
        fail("the number of records", long(image.records.size()), long(live.size()));
    for (size_t i = 0; i < live.size(); ++i)
        if (image.records[i] != live[i])
            fail("a record's bytes (its length)", long(image.records[i].size()),
                 long(live[i].size()));
    const orec::FileLayout& got = image.layout;
    if (got.format != layout.format || got.pageSize != layout.pageSize ||
        got.recordLength != layout.recordLength || got.variable != layout.variable)
        fail("the layout (record length)", got.recordLength, layout.recordLength);
    if (got.keys.size() != 1 || got.keys[0].segments.size() != 1)
        fail("the number of keys", long(got.keys.size()), 1);
    const orec::KeySegment& k = got.keys[0].segments[0];
    if (k.offset != seg.offset || k.length != seg.length || k.type != seg.type ||
        (k.flags & ~orec::KeyExtendedType) != (seg.flags & ~orec::KeyExtendedType))
        fail("the key segment (offset)", k.offset, seg.offset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 1 && data[0] == 0xA5) {
        knownRecords(data + 1, size - 1);
        return 0;
    }
    std::span<const uint8_t> bytes(data, size);
    orec::FileImage image;
    if (orec::readPageFile(bytes, image) == orec::Ok) {
        walk(image);
        std::vector<orec::WriteSlot> slots;
        for (const auto& r : image.records) slots.push_back({r, false});
        std::vector<uint8_t> written;
        if (orec::writePageFile(image.layout, slots, written) == orec::Ok) {
            orec::FileImage again;
            if (orec::readPageFile(written, again) != orec::Ok || again.records != image.records)
                abort();
        }
    }
    orec::FileLayout layout;
    layout.recordLength = 4;
    layout.variable = true;
    orec::KeySegment s;
    s.length = 4;
    s.type = orec::TypeInteger;
    layout.keys.push_back({{s}});
    if (orec::readUnload(bytes, layout, image) == orec::Ok) walk(image);
    return 0;
}
