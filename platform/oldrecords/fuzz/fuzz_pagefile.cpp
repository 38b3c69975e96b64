// The page reader and the unload reader over any bytes. What reads without a status is walked
// in the order of every key, and written again by the page writer: reading that back must give
// the same records.
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
