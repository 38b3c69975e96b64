/*
 * Keeps the records in reading-key order and works out which of them the list shows. Entries stay
 * sorted by the key that KeyOf makes, and the visible list holds entry numbers, not records, so a
 * change to the entries has to renumber it too. ApplyFilter remembers its settings and rebuilds
 * that list, which lets Reapply repeat it after a bulk load or a new ranking. Ranks come from
 * outside and count only while an item sort or the custom order is on.
 */
#include "addressbook/data/recindex.h"

#include <algorithm>

#include "addressbook/data/KanaConvert.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

// Each underscore opens a row, and the kana after it names the row. In CP932 a half-width kana is
// one byte, so a byte offset is also a kana position.
const QByteArray& kanaRows()
{
    static const QByteArray rows = platform::text::toCp932(
        QStringLiteral("_ｱｲｳｴｵ_ｶｷｸｹｺ_ｻｼｽｾｿ_ﾀﾁﾂﾃﾄ_ﾅﾆﾇﾈﾉ_ﾊﾋﾌﾍﾎ_ﾏﾐﾑﾒﾓ_ﾔﾕﾖ_ﾗﾘﾙﾚﾛ_ﾜ"));
    return rows;
}

const QByteArray& tabGroups()
{
    static const QByteArray groups = platform::text::toCp932(QStringLiteral("ｱｶｻﾀﾅﾊﾏﾔﾗﾜ"));
    return groups;
}

bool keyLess(const QByteArray& a, const QByteArray& b)
{
    return a < b;  // memcmp order: unsigned bytes, a prefix first
}

}  // namespace

// A first byte found in kanaRows leaves the key as it is; any other, or an empty reading, gets a
// leading dot. The dot (0x2E) sorts below the kana bytes, so these entries come first, and cutting
// to 59 keeps the key within 60 bytes.
QByteArray recindex_c::KeyOf(const QString& reading)
{
    const QByteArray head = platform::text::leftBytes(reading, 120);
    const QByteArray half = ToHalfWidthBytes(head, kWithHiragana);
    const int at = half.isEmpty() ? -1 : kanaRows().indexOf(half.at(0));
    if (at >= 0 && half.at(0) != '_') return half.left(60);
    return QByteArray(".") + half.left(59);
}

char recindex_c::GroupOf(const QByteArray& key)
{
    if (key.isEmpty()) return '.';
    const QByteArray& rows = kanaRows();
    const int at = rows.indexOf(key.at(0));
    if (at < 0 || key.at(0) == '_') return '.';
    // A key starting with ｸ is found at 9, the underscore before it is at 6, and the byte at 7, ｶ,
    // is the group.
    const int mark = rows.lastIndexOf('_', at);
    return rows.at(mark + 1);
}

char recindex_c::GroupOfTab(int tab)
{
    if (tab < 0) return 0;
    if (tab >= 10) return '.';
    return tabGroups().at(tab);
}

void recindex_c::Reset()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_visible.clear();
    m_visible.shrink_to_fit();
    m_pageSize = 1000;
    m_group = 0;
    m_mask = m_class = 0;
    m_allMatch = false;
    m_sortItem = 0;
    m_customOrder = false;
}

int recindex_c::Init(int pageSize, int expected)
{
    Reset();
    m_pageSize = pageSize > 0 ? pageSize : 1000;
    // Rounds up to whole pages, one at least: 2500 expected records with a page of 1000 reserve
    // room for 3000.
    const int pages = std::max(1, (expected + m_pageSize - 1) / m_pageSize);
    m_entries.reserve(size_t(pages) * size_t(m_pageSize));
    m_visible.reserve(size_t(pages) * size_t(m_pageSize));
    return 0;
}

const IndexEntry* recindex_c::EntryAt(int n) const
{
    if (n < 0 || n >= Count()) return nullptr;
    return &m_entries[size_t(n)];
}

IndexEntry* recindex_c::EntryAt(int n)
{
    if (n < 0 || n >= Count()) return nullptr;
    return &m_entries[size_t(n)];
}

// With allMatch each masked bit must equal its class bit; otherwise one agreeing bit is enough,
// and a bit clear in both agrees too. Mask 0110 with class 0010 lets bits 0000 through without
// allMatch, as bit 2 is clear in both, but not with it.
bool recindex_c::Passes(const IndexEntry& e) const
{
    if (m_mask != 0) {
        if (m_allMatch) {
            if ((e.bits & m_mask) != (m_class & m_mask)) return false;
        } else if ((e.bits & m_mask & m_class) == 0 && (~e.bits & m_mask & ~m_class) == 0) {
            return false;
        }
    }
    if (m_group != 0 && GroupOf(e.key) != m_group) return false;
    return true;
}

int recindex_c::Insert(const IndexEntry& entry, bool updateVisible)
{
    // An order number unlike the record number asks for a place inside the custom order, so the
    // entries from there on move up by one.
    if (entry.order != entry.record && !m_entries.empty()) {
        for (auto& e : m_entries)
            if (e.order >= entry.order) ++e.order;
    }
    const auto it = std::lower_bound(
        m_entries.begin(), m_entries.end(), entry.key,
        [](const IndexEntry& e, const QByteArray& key) { return keyLess(e.key, key); });
    const int n = int(it - m_entries.begin());
    m_entries.insert(it, entry);
    if (updateVisible && m_sortItem == 0) {
        // Entry numbers from n on have shifted: with n = 2, a visible list of 1, 2, 5 becomes 1,
        // 3, 6 and then takes the 2 in between.
        for (auto& v : m_visible)
            if (v >= n) ++v;
        if (Passes(entry))
            m_visible.insert(std::lower_bound(m_visible.begin(), m_visible.end(), n), n);
    }
    return n;
}

void recindex_c::FinishBulk()
{
    // Record numbers grow with every record added, so among equal keys the higher number is
    // the one added last.
    std::sort(m_entries.begin(), m_entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
        if (a.key != b.key) return keyLess(a.key, b.key);
        return a.record > b.record;
    });
    Reapply();
}

void recindex_c::RemoveEntry(int n)
{
    if (n < 0 || n >= Count()) return;
    m_entries.erase(m_entries.begin() + n);
    auto it = std::find(m_visible.begin(), m_visible.end(), n);
    if (it != m_visible.end()) m_visible.erase(it);
    for (auto& v : m_visible)
        if (v > n) --v;
}

void recindex_c::RemoveVisible(int position)
{
    const int n = EntryOfVisible(position);
    if (n >= 0) RemoveEntry(n);
}

void recindex_c::ReplaceVisible(int position, const IndexEntry& entry)
{
    const int n = EntryOfVisible(position);
    if (n < 0) return;
    IndexEntry e = entry;
    IndexEntry& old = m_entries[size_t(n)];
    e.order = old.order;
    // With the same key and bits neither the place in the key order nor the filter result can
    // change, so taking over the record number is enough.
    if (old.key == e.key && old.bits == e.bits) {
        old.record = e.record;
        return;
    }
    RemoveEntry(n);
    e.order = e.record;  // keeps the order numbers of the others as they are
    const std::int32_t keep = old.order;
    const int at = Insert(e, true);
    m_entries[size_t(at)].order = keep;
}

int recindex_c::ApplyFilter(char group, std::uint32_t mask, std::uint32_t classBits, bool allMatch)
{
    m_group = group;
    m_mask = mask;
    m_class = classBits;
    m_allMatch = allMatch;
    m_visible.clear();
    int begin = 0;
    int end = Count();
    if (group != 0) {
        // The group's entries are one run of the key order: found by binary search.
        auto groupRank = [](char g) -> int { return g == '.' ? -1 : int(uchar(g)); };
        const int wanted = groupRank(group);
        // Binary search works because groups do not step back along the key order: dot keys first,
        // then the rows by rising kana byte.
        const auto lo = std::partition_point(
            m_entries.begin(), m_entries.end(),
            [&](const IndexEntry& e) { return groupRank(GroupOf(e.key)) < wanted; });
        const auto hi = std::partition_point(lo, m_entries.end(), [&](const IndexEntry& e) {
            return groupRank(GroupOf(e.key)) <= wanted;
        });
        begin = int(lo - m_entries.begin());
        end = int(hi - m_entries.begin());
    }
    for (int i = begin; i < end; ++i)
        if (Passes(m_entries[size_t(i)])) m_visible.push_back(i);
    if (m_sortItem != 0 || m_customOrder) sortVisibleByRank();
    return VisibleCount();
}

void recindex_c::sortVisibleByRank()
{
    // Stable, so entries of equal rank stay in key order.
    std::stable_sort(m_visible.begin(), m_visible.end(), [this](int a, int b) {
        return m_entries[size_t(a)].rank < m_entries[size_t(b)].rank;
    });
}

int recindex_c::EntryOfVisible(int position) const
{
    if (position < 0 || position >= VisibleCount()) return -1;
    return m_visible[size_t(position)];
}

int recindex_c::RecordAt(int position) const
{
    const int n = EntryOfVisible(position);
    return n < 0 ? 0 : m_entries[size_t(n)].record;
}

int recindex_c::PositionOf(int record) const
{
    for (int i = 0; i < VisibleCount(); ++i)
        if (m_entries[size_t(m_visible[size_t(i)])].record == record) return i;
    return -1;
}

int recindex_c::EntryOfRecord(int record) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_entries[size_t(i)].record == record) return i;
    return -1;
}

}  // namespace addressbook
