#include "platform/oldrecords/PageWriter.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace platform::oldrecords {

namespace {

void put16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint32_t v)
{
    put16(p, v);
    put16(p + 2, v >> 16);
}
void putWs32(uint8_t* p, uint32_t v)
{
    put16(p, v >> 16);
    put16(p + 2, v);
}
// [b0 b1 b2 fragment] with page = b0 << 16 | b2 << 8 | b1.
void putPointer(uint8_t* p, uint32_t page, uint32_t fragment)
{
    p[0] = uint8_t(page >> 16);
    p[1] = uint8_t(page);
    p[2] = uint8_t(page >> 8);
    p[3] = uint8_t(fragment);
}
// 6.x page numbers and table entries: [bits 16-23][type][bits 0-7][bits 8-15].
void putLogical(uint8_t* p, uint8_t type, uint32_t page)
{
    p[0] = uint8_t(page >> 16);
    p[1] = type;
    p[2] = uint8_t(page);
    p[3] = uint8_t(page >> 8);
}

struct Fragment
{
    uint32_t page;  // index into the variable pages
    uint16_t start;
    std::vector<uint8_t> bytes;  // with the 4-byte pointer when chained
    bool chained;
};

struct VariablePage
{
    std::vector<Fragment> fragments;
    size_t end = 0x0C;
};

class Writer
{
public:
    Writer(const FileLayout& layout, const WriteOptions& options)
        : m_l(layout), m_o(options), m_v6(layout.format == PageFormat::V6), m_ps(layout.pageSize)
    {
    }

    Status write(const std::vector<WriteSlot>& slots, std::vector<uint8_t>& out)
    {
        if (m_ps < 512 || m_ps > 4096 || m_ps % 512 != 0 || m_l.recordLength == 0)
            return InvalidOperation;
        size_t segments = 0;
        for (const KeyDefinition& k : m_l.keys) {
            if (k.segments.empty()) return InvalidOperation;
            for (const KeySegment& s : k.segments) {
                if (s.length == 0 || size_t(s.offset) + s.length > m_l.recordLength)
                    return InvalidOperation;
                if (s.collation >= int(m_l.collations.size())) return InvalidOperation;
                ++segments;
            }
            if (k.duplicates()) m_dupPointers += 8;
        }
        size_t tableBytes = m_v6 ? 2 * m_l.keys.size() : 0;
        if (kFirstSegment + segments * kSegmentBytes + tableBytes > m_ps) return InvalidOperation;
        if (!m_v6 && m_l.collations.size() > 1) return InvalidOperation;
        m_slotLength = (m_v6 ? 2 : 0) + m_l.recordLength + (m_l.variable ? 4 : 0) + m_dupPointers;
        if (m_slotLength < 4 || m_slotLength > m_ps - 6) return InvalidOperation;
        for (const WriteSlot& s : slots) {
            if (m_l.variable ? s.bytes.size() < m_l.recordLength
                             : s.bytes.size() != m_l.recordLength)
                return InvalidOperation;
        }
        m_perPage = (m_ps - 6) / m_slotLength;
        const size_t dataPages = std::max<size_t>(1, (slots.size() + m_perPage - 1) / m_perPage);

        // Logical (6.x) or physical (pre-6) numbers of every page kind.
        const uint32_t firstCollation = 1;
        const uint32_t firstData = firstCollation + uint32_t(m_l.collations.size());
        m_firstVariable = firstData + uint32_t(dataPages);

        std::vector<std::vector<uint32_t>> pointers(slots.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!m_l.variable || slots[i].deleted || slots[i].bytes.size() == m_l.recordLength)
                continue;
            placeVariable(std::span(slots[i].bytes).subspan(m_l.recordLength));
            pointers[i] = {m_lastFirstPage, m_lastFirstFragment};
        }
        const uint32_t lastPage = m_firstVariable + uint32_t(m_pages.size());  // one past
        // Physical layout: pre-6 page n at n; 6.x logical n at n + 3 after the header and table
        // pairs.
        const uint32_t shift = m_v6 ? 3 : 0;
        uint32_t physicalPages = lastPage + shift;
        const uint32_t shadowPage = physicalPages;
        if (m_v6 && m_o.staleShadow) ++physicalPages;
        if (m_v6 && physicalPages > 4 + (m_ps - 8) / 4) return InvalidOperation;
        out.assign(size_t(physicalPages) * m_ps, 0);
        auto page = [&](uint32_t physical) { return out.data() + size_t(physical) * m_ps; };

        // Collating sequences.
        for (size_t c = 0; c < m_l.collations.size(); ++c) {
            uint32_t n = firstCollation + uint32_t(c);
            uint8_t* p = page(n + shift);
            pageHeader(p, 'A', n, 0);
            p[6] = 0xAC;
            std::memcpy(p + 7, m_l.collations[c].name.data(),
                        std::min<size_t>(8, m_l.collations[c].name.size()));
            std::memcpy(p + 0x0F, m_l.collations[c].table.data(), 256);
        }

        // Data pages; deleted slots keep their bytes behind the free-chain link (pre-6) or usage 0.
        uint32_t liveCount = 0;
        uint32_t firstFree = 0xFFFFFFFFu;
        uint8_t* lastFreeLink = nullptr;
        for (size_t d = 0; d < dataPages; ++d)
            pageHeader(page(firstData + uint32_t(d) + shift), 'D', firstData + uint32_t(d), 0x8001);
        for (size_t i = 0; i < slots.size(); ++i) {
            uint32_t n = firstData + uint32_t(i / m_perPage);
            size_t at = 6 + (i % m_perPage) * m_slotLength;
            uint8_t* slot = page(n + shift) + at;
            uint8_t* data = slot + (m_v6 ? 2 : 0);
            std::memcpy(data, slots[i].bytes.data(), m_l.recordLength);
            uint8_t* tail = data + m_l.recordLength;
            if (m_l.variable) {
                if (pointers[i].empty())
                    put32(tail, 0xFFFFFFFFu);
                else
                    putPointer(tail, pointers[i][0], pointers[i][1]);
                tail += 4;
            }
            std::memset(tail, 0xFF, m_dupPointers);
            if (!slots[i].deleted) {
                ++liveCount;
                if (m_v6) put16(slot, 1);
                continue;
            }
            if (m_v6) {
                put16(slot, 0);
            } else {
                uint32_t offset = uint32_t(n * m_ps + at);
                if (lastFreeLink)
                    putWs32(lastFreeLink, offset);
                else
                    firstFree = offset;
                lastFreeLink = slot;
                putWs32(slot, 0xFFFFFFFFu);
            }
        }

        // Variable pages.
        for (size_t v = 0; v < m_pages.size(); ++v) {
            const VariablePage& vp = m_pages[v];
            uint32_t n = m_firstVariable + uint32_t(v);
            uint8_t* p = page(n + shift);
            pageHeader(p, 'V', n, 1);
            put32(p + 6, 0xFFFFFFFFu);
            put16(p + 0x0A, uint32_t(vp.fragments.size()));
            for (size_t k = 0; k < vp.fragments.size(); ++k) {
                const Fragment& f = vp.fragments[k];
                std::memcpy(p + f.start, f.bytes.data(), f.bytes.size());
                put16(p + m_ps - 2 * (k + 1), f.start | (!m_v6 && f.chained ? 0x8000 : 0));
            }
            put16(p + m_ps - 2 * (vp.fragments.size() + 1), uint32_t(vp.end));
        }

        // Header(s) and, for 6.x, the page-allocation tables.
        if (!m_v6) {
            uint8_t* h = page(0);
            put16(h + 0x04, 1);
            put16(h + 0x06, 0x0500);
            header(h, liveCount, lastPage);
            putWs32(h + 0x10, firstFree);
            return Ok;
        }
        const int current = m_o.currentCopy == 0 ? 0 : 1;
        for (int copy = 0; copy < 2; ++copy) {
            const bool isCurrent = copy == current;
            uint8_t* h = page(uint32_t(copy));
            h[0] = 'F';
            h[1] = 'C';
            put32(h + 4, isCurrent ? 2 : 1);
            header(h, isCurrent ? liveCount : 0, lastPage - 1);
            uint8_t* t = page(2 + uint32_t(copy));
            t[0] = 'P';
            t[1] = 'P';
            put16(t + 2, 1);
            put32(t + 4, isCurrent ? 2 : 1);
            for (uint32_t n = 1; n < lastPage; ++n) {
                uint8_t type = n < firstData ? 'A' : (n < m_firstVariable ? 'D' : 'V');
                uint32_t physical = n + shift;
                if (!isCurrent && m_o.staleShadow && n == firstData) physical = shadowPage;
                putLogical(t + 4 + 4 * n, type, physical);
            }
        }
        if (m_o.staleShadow) {
            // An older copy of the first data page: every slot in use, with bytes no record has.
            uint8_t* p = page(shadowPage);
            pageHeader(p, 'D', firstData, 0x8000);
            for (size_t s = 0; s < m_perPage; ++s) {
                uint8_t* slot = p + 6 + s * m_slotLength;
                put16(slot, 1);
                std::memset(slot + 2, 0xEE, m_l.recordLength);
                if (m_l.variable) put32(slot + 2 + m_l.recordLength, 0xFFFFFFFFu);
            }
        }
        return Ok;
    }

private:
    void pageHeader(uint8_t* p, uint8_t type, uint32_t n, uint16_t usage)
    {
        if (m_v6)
            putLogical(p, type, n);
        else
            putWs32(p, n);
        put16(p + 4, usage);
    }

    void header(uint8_t* h, uint32_t records, uint32_t pages)
    {
        put16(h + 0x08, m_ps);
        put16(h + 0x14, uint32_t(m_l.keys.size()));
        put16(h + 0x16, m_l.recordLength);
        put16(h + 0x18, uint32_t(m_slotLength));
        putWs32(h + 0x1A, records);
        putWs32(h + 0x26, pages);
        if (m_l.variable) {
            h[0x38] = 0xFF;
            put16(h + 0x106, 0x1);
        }
        size_t at = kFirstSegment;
        std::vector<uint16_t> firstSegments;
        for (size_t k = 0; k < m_l.keys.size(); ++k) {
            const KeyDefinition& key = m_l.keys[k];
            firstSegments.push_back(uint16_t(at));
            for (size_t s = 0; s < key.segments.size(); ++s) {
                const KeySegment& seg = key.segments[s];
                uint8_t* p = h + at;
                uint16_t flags =
                    uint16_t(seg.flags & ~(KeySegmented | KeyExtendedType | KeyAlternateCollation));
                if (s + 1 < key.segments.size()) flags |= KeySegmented;
                if (seg.collation >= 0) flags |= KeyAlternateCollation;
                flags |= KeyExtendedType;
                put16(p + 0x08, flags);
                put16(p + 0x14, seg.offset + (m_v6 ? 2 : 0));
                put16(p + 0x16, seg.length);
                if (m_v6) {
                    put16(p + 0x18, 0x80 + uint32_t(k));
                    put16(p + 0x1A, seg.collation >= 0 ? uint32_t(seg.collation + 1) : 0);
                }
                p[0x1C] = seg.type;
                at += kSegmentBytes;
            }
        }
        if (m_v6) {
            put16(h + 0x4A, 0x0600);
            h[0x76] = uint8_t(m_l.keys.size());
            put16(h + 0x78, uint32_t(at));
            for (size_t k = 0; k < firstSegments.size(); ++k)
                put16(h + at + 2 * k, firstSegments[k]);
        }
    }

    // Lays a variable part into fragments; remembers where its first fragment went.
    void placeVariable(std::span<const uint8_t> rest)
    {
        struct Placed
        {
            uint32_t page;
            uint32_t fragment;
        };
        std::vector<Placed> placed;
        while (!rest.empty()) {
            if (m_pages.empty()) m_pages.emplace_back();
            VariablePage* vp = &m_pages.back();
            // Room left when one more fragment (and its table entry) is added.
            auto room = [&](const VariablePage& p) -> long {
                return long(m_ps) - long(2 * (p.fragments.size() + 2)) - long(p.end);
            };
            long space = room(*vp);
            bool last = !m_v6 && long(rest.size()) <= space;
            long overhead = last ? 0 : 4;
            if (space - overhead < 1 || vp->fragments.size() >= 255) {
                m_pages.emplace_back();
                vp = &m_pages.back();
                space = room(*vp);
                last = !m_v6 && long(rest.size()) <= space;
                overhead = last ? 0 : 4;
            }
            size_t take = std::min(rest.size(), size_t(space - overhead));
            Fragment f;
            f.page = uint32_t(m_pages.size() - 1);
            f.start = uint16_t(vp->end);
            f.chained = overhead == 4;
            if (f.chained) f.bytes.assign(4, 0xFF);
            f.bytes.insert(f.bytes.end(), rest.begin(), rest.begin() + long(take));
            vp->end += f.bytes.size();
            placed.push_back({f.page, uint32_t(vp->fragments.size())});
            vp->fragments.push_back(std::move(f));
            rest = rest.subspan(take);
        }
        // Each chained fragment points at the next; the last one (6.x) at nothing.
        for (size_t i = 0; i + 1 < placed.size(); ++i) {
            Fragment& f = m_pages[placed[i].page].fragments[placed[i].fragment];
            putPointer(f.bytes.data(), m_firstVariable + placed[i + 1].page,
                       placed[i + 1].fragment);
        }
        m_lastFirstPage = m_firstVariable + placed.front().page;
        m_lastFirstFragment = placed.front().fragment;
    }

    const FileLayout& m_l;
    const WriteOptions& m_o;
    const bool m_v6;
    const uint32_t m_ps;
    size_t m_dupPointers = 0;
    size_t m_slotLength = 0;
    size_t m_perPage = 0;
    uint32_t m_firstVariable = 0;
    std::vector<VariablePage> m_pages;
    uint32_t m_lastFirstPage = 0;
    uint32_t m_lastFirstFragment = 0;
};

}  // namespace

Status writePageFile(const FileLayout& layout, const std::vector<WriteSlot>& slots,
                     std::vector<uint8_t>& out, const WriteOptions& options)
{
    out.clear();
    Writer writer(layout, options);
    Status s = writer.write(slots, out);
    if (s != Ok) out.clear();
    return s;
}

}  // namespace platform::oldrecords
