/*
 * Orders the records of a file by a key made of segments. keyImage copies a record's segments into
 * one fixed-width run of bytes, compareKeys compares two such images segment by segment, and
 * KeyIndex keeps the image of every record together with two arrays, record by rank and rank by
 * record, which must stay each other's inverse. Building, appending and replacing share one rule
 * for equal keys: file order. A key should pass supported() first, since the comparisons read
 * segments at the lengths checked there.
 */
#include "platform/oldrecords/KeyOrder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace platform::oldrecords {

int KeyDefinition::length() const
{
    int n = 0;
    for (const KeySegment& s : segments) n += s.length;
    return n;
}

bool KeyDefinition::supported() const
{
    if (segments.empty()) return false;
    for (const KeySegment& s : segments) {
        // Null keys and manual keys leave records out of the index by rules that are not published.
        if (s.flags & (KeyNullable | KeyManual)) return false;
        switch (s.type) {
            case TypeString:
            case TypeZstring:
                break;
            case TypeLstring:
                if (s.length < 1) return false;
                break;
            case TypeUnsigned:
                // An unsigned binary number of any length: compared by value, from its last
                // (most significant) byte down.
                if (s.length < 1) return false;
                break;
            case TypeInteger:
            case TypeAutoIncrement:
            case TypeLogical:
                if (s.length != 1 && s.length != 2 && s.length != 4 && s.length != 8) return false;
                break;
            case TypeFloat:
                if (s.length != 4 && s.length != 8) return false;
                break;
            case TypeDate:
            case TypeTime:
                if (s.length != 4) return false;
                break;
            default:
                return false;
        }
    }
    return true;
}

// out must have room for key.length() bytes. Bytes past the end of a short record read as 0: a
// segment at offset 10 of length 4 in a 12-byte record gives two bytes and two zeros.
void keyImage(const KeyDefinition& key, std::span<const uint8_t> record, uint8_t* out)
{
    for (const KeySegment& s : key.segments) {
        for (size_t i = 0; i < s.length; ++i) {
            size_t at = size_t(s.offset) + i;
            *out++ = at < record.size() ? record[at] : 0;
        }
    }
}

std::vector<uint8_t> keyImage(const KeyDefinition& key, std::span<const uint8_t> record)
{
    std::vector<uint8_t> out(size_t(key.length()));
    keyImage(key, record, out.data());
    return out;
}

namespace {

uint64_t unsignedValue(const uint8_t* p, size_t n)
{
    uint64_t v = 0;
    // From the last byte down, as the number is stored little-endian: 34 12 gives 0x1234. More
    // than 8 bytes would push the high ones out, hence compareUnsigned for longer numbers.
    for (size_t i = n; i-- > 0;) v = v << 8 | p[i];
    return v;
}

int64_t signedValue(const uint8_t* p, size_t n)
{
    uint64_t v = unsignedValue(p, n);
    // Copies the sign bit upward: FE FF is 0xFFFE, bit 15 is set, and the result is -2. With 8
    // bytes nothing is left to fill, and a shift by 64 would be undefined.
    if (n < 8 && (v >> (8 * n - 1)) & 1) v |= ~uint64_t(0) << (8 * n);
    return int64_t(v);
}

// Two unsigned little-endian numbers of n bytes, any n.
int compareUnsigned(const uint8_t* a, const uint8_t* b, size_t n)
{
    for (size_t i = n; i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

template <typename T>
int order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Floats by value. A NaN, which only a damaged record holds, is neither less nor greater than
// any number, and would make the order no order at all: sorting would be undefined and a search
// would miss records. It stands after every number, equal to any other NaN.
template <typename T>
int orderFloat(T a, T b)
{
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    return nanA || nanB ? order(nanA, nanB) : order(a, b);
}

int compareText(const FileLayout& layout, const KeySegment& s, const uint8_t* a, size_t la,
                const uint8_t* b, size_t lb)
{
    // A valid collation takes precedence over the case flag; an index outside the list falls back
    // to plain bytes, or to folding if the flag is set.
    const uint8_t* table = s.collation >= 0 && size_t(s.collation) < layout.collations.size()
                               ? layout.collations[size_t(s.collation)].table.data()
                               : nullptr;
    const bool fold = !table && (s.flags & KeyCaseInsensitive);
    size_t n = std::min(la, lb);
    for (size_t i = 0; i < n; ++i) {
        uint8_t x = a[i], y = b[i];
        if (table) {
            x = table[x];
            y = table[y];
        } else if (fold) {
            if (x >= 'a' && x <= 'z') x = uint8_t(x - 32);
            if (y >= 'a' && y <= 'z') y = uint8_t(y - 32);
        }
        if (x != y) return x < y ? -1 : 1;
    }
    return order(la, lb);
}

int compareSegment(const FileLayout& layout, const KeySegment& s, const uint8_t* a,
                   const uint8_t* b)
{
    const size_t n = s.length;
    switch (s.type) {
        case TypeString:
            return compareText(layout, s, a, n, b, n);
        case TypeZstring:
            return compareText(layout, s, a, strnlen(reinterpret_cast<const char*>(a), n), b,
                               strnlen(reinterpret_cast<const char*>(b), n));
        case TypeLstring:
            // The stored length is capped at n - 1, so a damaged length byte cannot lead past the
            // segment.
            return compareText(layout, s, a + 1, std::min<size_t>(a[0], n - 1), b + 1,
                               std::min<size_t>(b[0], n - 1));
        case TypeInteger:
        case TypeAutoIncrement:
            return order(signedValue(a, n), signedValue(b, n));
        case TypeUnsigned:
            return compareUnsigned(a, b, n);
        case TypeLogical:
            return order(unsignedValue(a, n), unsignedValue(b, n));
        case TypeFloat:
            if (n == 4) {
                float x, y;
                std::memcpy(&x, a, 4);
                std::memcpy(&y, b, 4);
                return orderFloat(x, y);
            } else {
                double x, y;
                std::memcpy(&x, a, 8);
                std::memcpy(&y, b, 8);
                return orderFloat(x, y);
            }
        case TypeDate:  // day, month, year (16-bit)
            // Puts the year on top, then the month, then the day: day 15, month 3 and year 2000
            // (D0 07) give 0x07D0030F, so plain number order is calendar order.
            return order(uint32_t(a[2] | a[3] << 8) << 16 | a[1] << 8 | a[0],
                         uint32_t(b[2] | b[3] << 8) << 16 | b[1] << 8 | b[0]);
        case TypeTime:  // hundredths, seconds, minutes, hours
            return order(unsignedValue(a, 4), unsignedValue(b, 4));
        default:
            return std::memcmp(a, b, n) < 0 ? -1 : (std::memcmp(a, b, n) > 0 ? 1 : 0);
    }
}

}  // namespace

int compareKeys(const FileLayout& layout, const KeyDefinition& key, const uint8_t* a,
                const uint8_t* b)
{
    for (const KeySegment& s : key.segments) {
        int c = compareSegment(layout, s, a, b);
        // The first differing segment decides, and the flag reverses that segment alone.
        if (c != 0) return (s.flags & KeyDescending) ? -c : c;
        a += s.length;
        b += s.length;
    }
    return 0;
}

// Keeps pointers to layout and key, so both must outlive the index; the records are copied as
// images and may go.
KeyIndex::KeyIndex(const FileLayout& layout, const KeyDefinition& key,
                   const std::vector<std::vector<uint8_t>>& records)
    : m_layout(&layout), m_key(&key), m_width(size_t(key.length()))
{
    m_images.resize(m_width * records.size());
    for (size_t i = 0; i < records.size(); ++i)
        keyImage(key, records[i], m_images.data() + i * m_width);
    m_order.resize(records.size());
    std::iota(m_order.begin(), m_order.end(), 0u);
    // m_order starts as 0, 1, 2 and so on, so a stable sort leaves equal keys in file order, the
    // rule placeOf relies on.
    std::stable_sort(m_order.begin(), m_order.end(), [this](uint32_t x, uint32_t y) {
        return compare(imageOf(x), imageOf(y)) < 0;
    });
    m_rank.resize(records.size());
    // The inverse of m_order: the order 2, 0, 1 gives the ranks 1, 2, 0.
    for (size_t r = 0; r < m_order.size(); ++r) m_rank[m_order[r]] = uint32_t(r);
}

int KeyIndex::compare(const uint8_t* a, const uint8_t* b) const
{
    return compareKeys(*m_layout, *m_key, a, b);
}

// value is a key image of the index's width. With keys 5, 7, 7, 9 and value 7, after = false gives
// 1, the first 7, and after = true gives 3, just past the last.
size_t KeyIndex::lowerBound(const uint8_t* value, bool after) const
{
    auto it = std::partition_point(m_order.begin(), m_order.end(), [&](uint32_t r) {
        int c = compare(imageOf(r), value);
        return after ? c <= 0 : c < 0;
    });
    return size_t(it - m_order.begin());
}

// The rank a record takes by its key image: after every smaller key, and after equal keys of
// records that stand before it in the file.
size_t KeyIndex::placeOf(uint32_t record) const
{
    const uint8_t* image = imageOf(record);
    // The search needs m_order sorted by key, then record number, and the record itself must not
    // be in it: its image may be new while its place is old.
    auto it = std::partition_point(m_order.begin(), m_order.end(), [&](uint32_t r) {
        const int c = compare(imageOf(r), image);
        return c < 0 || (c == 0 && r < record);
    });
    return size_t(it - m_order.begin());
}

void KeyIndex::renumber(size_t from)
{
    for (size_t r = from; r < m_order.size(); ++r) m_rank[m_order[r]] = uint32_t(r);
}

void KeyIndex::append(std::span<const uint8_t> record)
{
    const uint32_t number = uint32_t(m_rank.size());
    m_images.resize(m_images.size() + m_width);
    keyImage(*m_key, record, m_images.data() + size_t(number) * m_width);
    m_rank.push_back(0);
    const size_t place = placeOf(number);
    m_order.insert(m_order.begin() + std::ptrdiff_t(place), number);
    renumber(place);
}

void KeyIndex::replace(uint32_t record, std::span<const uint8_t> bytes)
{
    const size_t old = m_rank[record];
    // Taken out by its old rank before the new image is written, so placeOf searches an order that
    // is still sorted.
    m_order.erase(m_order.begin() + std::ptrdiff_t(old));
    keyImage(*m_key, bytes, m_images.data() + size_t(record) * m_width);
    const size_t place = placeOf(record);
    m_order.insert(m_order.begin() + std::ptrdiff_t(place), record);
    // Ranks below both the old and the new place stay as they are: for a move from 4 to 1,
    // numbering starts again at 1.
    renumber(std::min(old, place));
}

}  // namespace platform::oldrecords
