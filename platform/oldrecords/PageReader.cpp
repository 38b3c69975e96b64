#include "platform/oldrecords/PageReader.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace platform::oldrecords {

namespace {

constexpr size_t kMaxKeys = 119;      // the record manager's own limit
constexpr size_t kMaxSegments = 420;  // no header page holds more segment definitions than this
constexpr uint32_t kNone = 0xFFFFFFFFu;

// Bounds-checked little-endian reads over one span; out of range reads give 0 and mark the
// view bad, so a caller checks once after a group of reads.
class View
{
public:
    explicit View(std::span<const uint8_t> bytes) : m_b(bytes) {}
    size_t size() const { return m_b.size(); }
    bool has(size_t off, size_t n) const { return off <= m_b.size() && n <= m_b.size() - off; }
    uint8_t u8(size_t off)
    {
        if (!has(off, 1)) return fail();
        return m_b[off];
    }
    uint16_t u16(size_t off)
    {
        if (!has(off, 2)) return fail();
        return uint16_t(m_b[off] | (m_b[off + 1] << 8));
    }
    uint32_t u32(size_t off)
    {
        if (!has(off, 4)) return fail();
        return uint32_t(m_b[off]) | uint32_t(m_b[off + 1]) << 8 | uint32_t(m_b[off + 2]) << 16 |
               uint32_t(m_b[off + 3]) << 24;
    }
    // High 16-bit word first.
    uint32_t ws32(size_t off) { return uint32_t(u16(off)) << 16 | u16(off + 2); }
    std::span<const uint8_t> sub(size_t off, size_t n)
    {
        if (!has(off, n)) {
            fail();
            return {};
        }
        return m_b.subspan(off, n);
    }
    bool bad() const { return m_bad; }

private:
    uint8_t fail()
    {
        m_bad = true;
        return 0;
    }
    std::span<const uint8_t> m_b;
    bool m_bad = false;
};

bool validPageSize(uint32_t ps) { return ps >= 512 && ps <= 4096 && ps % 512 == 0; }

// Refusals that both formats share: what the file flags say about records whose layout has not
// been published.
Status checkFileFlags(uint16_t flags, uint8_t variableMark)
{
    if (flags & 0x8) return CompressedRecords;
    if (flags & 0x10) return KeyOnlyFile;
    if (flags & 0x800) return VariableAllocationTables;
    if ((flags & 0x2) || variableMark == 0xFD) return BlankTruncation;
    return Ok;
}

class Reader
{
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_file(bytes) {}

    Status read(FileImage& image)
    {
        if (m_file.size() < 512) return m_file.size() == 0 ? NotARecordFile : IoError;
        View head(m_file.first(512));
        if (head.u8(0) == 'F' && head.u8(1) == 'C' && head.u8(2) == 0 && head.u8(3) == 0)
            return readV6(image);
        if (head.u32(0) == 0) return readPre6(image);
        return NotARecordFile;
    }

private:
    std::span<const uint8_t> page(uint32_t physical)
    {
        if (physical >= m_physicalPages) return {};
        return m_file.subspan(size_t(physical) * m_ps, m_ps);
    }

    // Key segment definitions: 'first' is the offset of a key's first segment definition in the
    // header page.
    Status readKey(View& header, size_t first, bool v6, KeyDefinition& key)
    {
        size_t off = first;
        for (;;) {
            if (++m_segments > kMaxSegments || !header.has(off, kSegmentBytes)) return IoError;
            KeySegment seg;
            seg.flags = header.u16(off + 0x08);
            uint16_t position = header.u16(off + 0x14);
            seg.length = header.u16(off + 0x16);
            seg.type = (seg.flags & KeyExtendedType) ? header.u8(off + 0x1C) : uint8_t(TypeString);
            if (v6) {
                // 6.x counts the position from the start of the slot, whose first two bytes are the
                // usage word.
                if (position < 2) return IoError;
                seg.offset = uint16_t(position - 2);
            } else {
                seg.offset = position;
            }
            if (seg.flags & KeyAlternateCollation) {
                uint16_t number = v6 ? header.u16(off + 0x1A) : 0;
                seg.collation = number >= 1 ? number - 1 : 0;
            }
            if (seg.length == 0 || uint32_t(seg.offset) + seg.length > m_recordLength)
                return IoError;
            key.segments.push_back(seg);
            if (!(seg.flags & KeySegmented)) break;
            off += kSegmentBytes;
        }
        return header.bad() ? IoError : Ok;
    }

    Status readCollation(std::span<const uint8_t> p, Collation& c)
    {
        View v(p);
        if (v.u8(6) != 0xAC) return IoError;
        std::span<const uint8_t> name = v.sub(7, 8);
        std::span<const uint8_t> table = v.sub(0x0F, 256);
        if (v.bad()) return IoError;
        for (uint8_t ch : name) {
            if (ch == 0) break;
            c.name.push_back(char(ch));
        }
        while (!c.name.empty() && c.name.back() == ' ') c.name.pop_back();
        std::copy(table.begin(), table.end(), c.table.begin());
        return Ok;
    }

    Status readCommonHeader(View& h)
    {
        uint16_t flags = h.u16(0x106);
        uint8_t variableMark = h.u8(0x38);
        if (Status s = checkFileFlags(flags, variableMark); s != Ok) return s;
        m_layout.variable = (flags & 0x1) || variableMark == 0xFF;
        m_keyCount = h.u16(0x14);
        m_recordLength = h.u16(0x16);
        m_slotLength = h.u16(0x18);
        m_recordCount = h.ws32(0x1A);
        if (h.bad() || m_keyCount > kMaxKeys || m_recordLength == 0) return IoError;
        m_layout.recordLength = m_recordLength;
        m_layout.pageSize = uint16_t(m_ps);
        return Ok;
    }

    // The variable part of a record: fragments in chain order, each used at most once in the
    // whole file, so no chain loops and the bytes gathered never exceed the file's size.
    Status readVariablePart(uint32_t pointer, std::vector<uint8_t>& out)
    {
        const bool v6 = m_layout.format == PageFormat::V6;
        while (pointer != kNone) {
            uint32_t b0 = pointer & 0xFF, b1 = (pointer >> 8) & 0xFF, b2 = (pointer >> 16) & 0xFF;
            uint32_t fragment = pointer >> 24;
            uint32_t number = b0 << 16 | b2 << 8 | b1;
            uint32_t physical = number;
            if (v6) {
                auto it = m_pat.find(number);
                if (it == m_pat.end() || it->second.first != 'V') return IoError;
                physical = it->second.second;
            } else if (number == 0 || number >= m_pageCount) {
                return IoError;
            }
            std::span<const uint8_t> p = page(physical);
            if (p.empty()) return IoError;
            if (!m_usedFragments.insert(uint64_t(physical) << 8 | fragment).second) return IoError;
            View v(p);
            uint32_t count = v.u16(0x0A);
            if (fragment >= count || 2 * (size_t(count) + 1) > m_ps - 0x0C) return IoError;
            const size_t tableStart = m_ps - 2 * (size_t(count) + 1);
            auto entry = [&](uint32_t k) { return v.u16(m_ps - 2 * (size_t(k) + 1)); };
            uint16_t own = entry(fragment);
            if (own == 0xFFFF) return IoError;
            uint32_t end = 0;
            bool found = false;
            for (uint32_t k = fragment + 1; k <= count; ++k) {
                uint16_t e = entry(k);
                if (e != 0xFFFF) {
                    end = e & 0x7FFF;
                    found = true;
                    break;
                }
            }
            uint32_t start = own & 0x7FFF;
            if (!found || start < 0x0C || start > end || end > tableStart) return IoError;
            bool chained = v6 || (own & 0x8000);
            uint32_t next = kNone;
            if (chained) {
                if (end - start < 4) return IoError;
                next = v.u32(start);
                start += 4;
            }
            std::span<const uint8_t> data = v.sub(start, end - start);
            if (v.bad()) return IoError;
            out.insert(out.end(), data.begin(), data.end());
            pointer = next;
        }
        return Ok;
    }

    Status takeRecord(std::span<const uint8_t> slot, size_t dataStart, FileImage& image)
    {
        std::vector<uint8_t> record(slot.begin() + dataStart,
                                    slot.begin() + dataStart + m_recordLength);
        if (m_layout.variable) {
            View v(slot);
            uint32_t pointer = v.u32(dataStart + m_recordLength);
            if (Status s = readVariablePart(pointer, record); s != Ok) return s;
        }
        image.records.push_back(std::move(record));
        return Ok;
    }

    Status readPre6(FileImage& image)
    {
        View h0(m_file);
        m_ps = h0.u16(0x08);
        if (!validPageSize(m_ps)) return NotARecordFile;
        m_physicalPages = uint32_t(m_file.size() / m_ps);
        m_layout.format = PageFormat::Pre6;
        View h(page(0));
        if (h.size() == 0) return IoError;
        m_pageCount = h.ws32(0x26);
        if (m_pageCount == 0 || m_pageCount > m_physicalPages) return IoError;
        if (h.u16(0x22) == 0xFFFF) return NeedsRecovery;
        if (Status s = readCommonHeader(h); s != Ok) return s;
        const size_t extra = m_layout.variable ? 4 : 0;
        if (m_slotLength < std::max<size_t>(4, m_recordLength + extra) || m_slotLength > m_ps - 6)
            return IoError;
        size_t off = kFirstSegment;
        bool collated = false;
        for (uint32_t k = 0; k < m_keyCount; ++k) {
            KeyDefinition key;
            if (Status s = readKey(h, off, false, key); s != Ok) return s;
            off += key.segments.size() * kSegmentBytes;
            for (const KeySegment& seg : key.segments) collated |= seg.collation >= 0;
            m_layout.keys.push_back(std::move(key));
        }
        if (collated) {
            std::span<const uint8_t> p = page(1);
            View v(p);
            if (p.empty() || v.ws32(0) != 1) return IoError;
            Collation c;
            if (Status s = readCollation(p, c); s != Ok) return s;
            m_layout.collations.push_back(std::move(c));
        }

        // Data pages and their slots, in page order.
        const uint32_t perPage = uint32_t((m_ps - 6) / m_slotLength);
        std::vector<uint32_t> dataPages;
        std::set<uint32_t> isData;
        for (uint32_t n = 1; n < m_pageCount; ++n) {
            View v(page(n));
            uint32_t number = v.ws32(0);
            uint16_t usage = v.u16(4);
            if (!(usage & 0x8000) || number != n) continue;
            if (collated && n == 1) continue;
            dataPages.push_back(n);
            isData.insert(n);
        }
        // The free-slot chain: file offsets of deleted slots.
        std::set<uint64_t> freeSlots;
        uint32_t link = h.ws32(0x10);
        while (link != kNone) {
            uint32_t n = link / m_ps, within = link % m_ps;
            if (!isData.count(n) || within < 6 || (within - 6) % m_slotLength != 0 ||
                (within - 6) / m_slotLength >= perPage)
                return IoError;
            if (!freeSlots.insert(link).second) return IoError;  // a loop
            View v(page(n));
            link = v.ws32(within);
        }
        struct Slot
        {
            std::span<const uint8_t> bytes;
        };
        std::vector<Slot> live;
        for (uint32_t n : dataPages) {
            std::span<const uint8_t> p = page(n);
            for (uint32_t s = 0; s < perPage; ++s) {
                size_t at = 6 + size_t(s) * m_slotLength;
                if (freeSlots.count(uint64_t(n) * m_ps + at)) continue;
                live.push_back({p.subspan(at, m_slotLength)});
            }
        }
        // Slots a page has never used stand at the end, all zero; the header's count says how many
        // records there are.
        while (live.size() > m_recordCount &&
               std::all_of(live.back().bytes.begin(), live.back().bytes.end(),
                           [](uint8_t b) { return b == 0; }))
            live.pop_back();
        if (live.size() != m_recordCount) return IoError;
        image.records.reserve(live.size());
        for (const Slot& slot : live)
            if (Status s = takeRecord(slot.bytes, 0, image); s != Ok) return s;
        return Ok;
    }

    Status readV6(FileImage& image)
    {
        View first(m_file);
        m_ps = first.u16(0x08);
        if (!validPageSize(m_ps)) return NotARecordFile;
        if (m_file.size() % m_ps != 0) return IoError;
        m_physicalPages = uint32_t(m_file.size() / m_ps);
        if (m_physicalPages < 4) return IoError;
        m_layout.format = PageFormat::V6;
        const uint32_t entries = (m_ps - 8) / 4;
        if (m_physicalPages > 4 + entries) return SeveralAllocationGroups;

        // The header pair: the copy with the higher usage count is current.
        auto currentOf = [&](uint32_t a, char m0, char m1) -> int {
            int best = -1;
            uint32_t bestUsage = 0;
            for (uint32_t n = a; n < a + 2; ++n) {
                View v(page(n));
                if (v.u8(0) != uint8_t(m0) || v.u8(1) != uint8_t(m1) || v.bad()) continue;
                uint32_t usage = v.u32(4);
                if (best < 0 || usage > bestUsage) {
                    best = int(n);
                    bestUsage = usage;
                }
            }
            return best;
        };
        int headerPage = currentOf(0, 'F', 'C');
        int patPage = currentOf(2, 'P', 'P');
        if (headerPage < 0 || patPage < 0) return IoError;
        View h(page(uint32_t(headerPage)));
        if (h.u16(0x08) != m_ps) return IoError;
        // Later versions keep the same signature; what they changed is not published.
        if ((h.u16(0x4A) >> 8) != 0x06) return UnsupportedVersion;
        if (Status s = readCommonHeader(h); s != Ok) return s;
        const size_t extra = m_layout.variable ? 4 : 0;
        if (m_slotLength < 2 + m_recordLength + extra || m_slotLength > m_ps - 6) return IoError;

        // The page-allocation table: logical page -> (type, physical page).
        View pat(page(uint32_t(patPage)));
        for (uint32_t n = 1; n <= entries; ++n) {
            size_t at = 4 + 4 * size_t(n);
            uint8_t type = pat.u8(at + 1);
            if (type == 0) continue;
            uint32_t physical =
                uint32_t(pat.u8(at)) << 16 | pat.u8(at + 2) | uint32_t(pat.u8(at + 3)) << 8;
            if (type == 'D' || type == 'V' || type == 'A') {
                if (physical < 4 || physical >= m_physicalPages) return IoError;
            }
            m_pat[n] = {type, physical};
        }
        if (pat.bad()) return IoError;

        for (const auto& [logical, entry] : m_pat) {
            if (entry.first != 'A') continue;
            Collation c;
            if (Status s = readCollation(page(entry.second), c); s != Ok) return s;
            m_layout.collations.push_back(std::move(c));
        }

        uint32_t attributes = h.u8(0x76);
        uint16_t table = h.u16(0x78);
        if (h.bad() || attributes != m_keyCount || !h.has(table, 2 * size_t(m_keyCount)))
            return IoError;
        for (uint32_t k = 0; k < m_keyCount; ++k) {
            KeyDefinition key;
            if (Status s = readKey(h, h.u16(table + 2 * k), true, key); s != Ok) return s;
            for (const KeySegment& seg : key.segments)
                if (seg.collation >= int(m_layout.collations.size())) return IoError;
            m_layout.keys.push_back(std::move(key));
        }

        const uint32_t perPage = uint32_t((m_ps - 6) / m_slotLength);
        size_t found = 0;
        std::vector<std::span<const uint8_t>> live;
        for (const auto& [logical, entry] : m_pat) {
            if (entry.first != 'D') continue;
            std::span<const uint8_t> p = page(entry.second);
            View v(p);
            uint32_t number = uint32_t(v.u8(0)) << 16 | v.u8(2) | uint32_t(v.u8(3)) << 8;
            if (v.u8(1) != 'D' || number != logical || v.bad()) return IoError;
            for (uint32_t s = 0; s < perPage; ++s) {
                size_t at = 6 + size_t(s) * m_slotLength;
                if (v.u16(at) == 0) continue;
                if (++found > m_recordCount) return IoError;
                live.push_back(p.subspan(at, m_slotLength));
            }
        }
        if (found != m_recordCount) return IoError;
        image.records.reserve(live.size());
        for (std::span<const uint8_t> slot : live)
            if (Status s = takeRecord(slot, 2, image); s != Ok) return s;
        return Ok;
    }

public:
    FileLayout m_layout;

private:
    std::span<const uint8_t> m_file;
    uint32_t m_ps = 0;
    uint32_t m_physicalPages = 0;
    uint32_t m_pageCount = 0;
    uint32_t m_keyCount = 0;
    uint32_t m_recordLength = 0;
    uint32_t m_slotLength = 0;
    uint32_t m_recordCount = 0;
    size_t m_segments = 0;
    std::map<uint32_t, std::pair<uint8_t, uint32_t>> m_pat;
    std::set<uint64_t> m_usedFragments;
};

}  // namespace

Status readPageFile(std::span<const uint8_t> bytes, FileImage& image)
{
    image = FileImage();
    Reader reader(bytes);
    FileImage read;
    Status s = reader.read(read);
    if (s != Ok) return s;
    read.layout = std::move(reader.m_layout);
    image = std::move(read);
    return Ok;
}

}  // namespace platform::oldrecords
