#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// The record index: one small entry per record, kept sorted by the record's reading key; the
// visible list is what the record list shows after the kana tab, the classification filter and
// the sort. Entry and visible positions are 32-bit, so a book of any size the store accepts is
// indexed whole.
namespace addressbook {

struct IndexEntry
{
    QByteArray key;           // CP932 bytes, at most 60, compared as unsigned bytes
    std::uint32_t bits = 0;   // classification bits
    std::int32_t record = 0;  // 1-based row of the working database
    std::int32_t rank = 0;    // position in the item sort or the custom order
    std::int32_t order = 0;   // order number of the custom order
};

class recindex_c
{
public:
    // Frees everything; page size 1000; filter, sort and custom order cleared.
    void Reset();
    // Reset, then room for the expected count and a visible list listing every entry.
    int Init(int pageSize, int expected);

    int Count() const { return int(m_entries.size()); }
    int VisibleCount() const { return int(m_visible.size()); }
    const IndexEntry* EntryAt(int n) const;
    IndexEntry* EntryAt(int n);
    // Inserts at the first position whose key is not less than the entry's; the position.
    int Insert(const IndexEntry& entry, bool updateVisible);
    // Collects entries without ordering them; FinishBulk sorts them as repeated Insert calls
    // would have (among equal keys the one added last first) and rebuilds the visible list.
    void AppendBulk(const IndexEntry& entry) { m_entries.push_back(entry); }
    void FinishBulk();
    void RemoveEntry(int n);
    void RemoveVisible(int position);  // 0-based
    void ReplaceVisible(int position, const IndexEntry& entry);
    int ApplyFilter(char group, std::uint32_t mask, std::uint32_t classBits, bool allMatch);
    int Reapply() { return ApplyFilter(m_group, m_mask, m_class, m_allMatch); }
    bool Passes(const IndexEntry& e) const;
    // The entry number at a 0-based visible position, -1 outside.
    int EntryOfVisible(int position) const;
    // The record number at a 0-based visible position, 0 when out of range.
    int RecordAt(int position) const;
    // The 0-based visible position of a record, -1 when not visible.
    int PositionOf(int record) const;
    int EntryOfRecord(int record) const;

    // The key of a reading, and the group character of a key ('.' for 他).
    static QByteArray KeyOf(const QString& reading);
    static char GroupOf(const QByteArray& key);
    // The group of tab t: 0-9 the kana rows, 10 and above '.', negative none (0).
    static char GroupOfTab(int tab);

    int m_pageSize = 1000;
    char m_group = 0;
    std::uint32_t m_mask = 0;
    std::uint32_t m_class = 0;
    bool m_allMatch = false;
    int m_sortItem = 0;  // item + 1, 0 = none
    bool m_customOrder = false;
    std::vector<IndexEntry> m_entries;
    std::vector<std::int32_t> m_visible;

private:
    void sortVisibleByRank();
};

}  // namespace addressbook
