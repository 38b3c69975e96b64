#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/oldrecords/RecordFormat.h"

// The order of records by one key, computed from the key's definition as the record manager
// orders it: integers by value (unsigned binary numbers of any length too), strings byte by byte
// (after the alternate collating sequence or letter-case folding when the key asks for it),
// descending segments reversed, and equal keys in the records' own order.
namespace platform::oldrecords {

// The key's bytes in a record, its segments one after another; bytes that lie beyond a short
// record read as zero. 'out' must hold key.length() bytes.
void keyImage(const KeyDefinition& key, std::span<const uint8_t> record, uint8_t* out);
std::vector<uint8_t> keyImage(const KeyDefinition& key, std::span<const uint8_t> record);

// Compares two key images of one key: negative, zero or positive. The key must be supported().
int compareKeys(const FileLayout& layout, const KeyDefinition& key, const uint8_t* a,
                const uint8_t* b);

// One key's index over a set of records: the record numbers in key order, each record's rank
// in that order, and the key images used for searching.
class KeyIndex
{
public:
    KeyIndex(const FileLayout& layout, const KeyDefinition& key,
             const std::vector<std::vector<uint8_t>>& records);

    size_t size() const { return m_order.size(); }
    uint32_t recordAt(size_t rank) const { return m_order[rank]; }
    size_t rankOf(uint32_t record) const { return m_rank[record]; }
    const uint8_t* imageOf(uint32_t record) const
    {
        return m_images.data() + size_t(record) * m_width;
    }
    // The first rank whose key is not less than (or, with 'after', greater than) the value.
    size_t lowerBound(const uint8_t* value, bool after) const;
    int compare(const uint8_t* a, const uint8_t* b) const;

    // Keeps the index in step with its records without sorting them again: a record added
    // after the last one, or the new bytes of a record. Equal keys stay in record order.
    void append(std::span<const uint8_t> record);
    void replace(uint32_t record, std::span<const uint8_t> bytes);

private:
    size_t placeOf(uint32_t record) const;
    void renumber(size_t from);

    const FileLayout* m_layout;
    const KeyDefinition* m_key;
    size_t m_width = 0;
    std::vector<uint8_t> m_images;
    std::vector<uint32_t> m_order;
    std::vector<uint32_t> m_rank;
};

}  // namespace platform::oldrecords
