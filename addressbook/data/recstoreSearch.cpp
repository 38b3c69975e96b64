// Searching the open book: the texts of the searched items are read from the working database
// in one statement and kept (and kept up to date as records are written), so that a search over
// 30,000 records walks memory, not the file.
#include <algorithm>

#include "addressbook/data/recstore.h"
#include "addressbook/data/recstoreParts.h"
#include "platform/jet/Jet.h"

namespace addressbook {
namespace {

QString joined(const addressbookrec_c& r, const std::vector<int>& items)
{
    QString out;
    for (size_t k = 0; k < items.size(); ++k) {
        if (k > 0) out += QLatin1Char('\t');
        out += r.m_items[size_t(items[k])];
    }
    return out;
}

bool allInColumns(const std::vector<int>& items)
{
    return std::all_of(items.begin(), items.end(),
                       [](int item) { return MainColumnOfItem(item) >= 0; });
}

}  // namespace

const std::vector<QString>& recstore_c::searchTexts(const std::vector<int>& items)
{
    // The kept texts belong to one working database; another one (a new or loaded book, a
    // save that rebuilt it) reads them again.
    if (m_searchDb != m_output.get()) m_searchTexts.clear();
    m_searchDb = m_output.get();
    for (const auto& [kept, texts] : m_searchTexts)
        if (kept == items) return texts;
    std::vector<QString> texts(size_t(std::max(0, m_workRows)) + 1);
    bool read = false;
    if (m_output && allInColumns(items)) {
        // One column of the items' texts joined in the database: one value a row to read.
        QStringList parts;
        for (int item : items) parts << MainColumns()[MainColumnOfItem(item)];
        platform::jet::Error err;
        auto rs = m_output->openRecordset(QStringLiteral("SELECT rowid, %1 FROM Quillane6")
                                              .arg(parts.join(QStringLiteral(" & Chr(9) & "))),
                                          &err);
        read = rs != nullptr;
        while (rs && !rs->eof()) {
            const qint64 id = rs->value(0).toLongLong();
            if (id >= 1 && id < qint64(texts.size()))
                texts[size_t(id)] = recparts::textOf(rs->value(1));
            rs->moveNext();
        }
    }
    if (!read)
        for (const auto& e : m_recIndex.m_entries)
            if (e.record >= 1 && e.record < int(texts.size()))
                if (const addressbookrec_c* r = FetchRecord(e.record))
                    texts[size_t(e.record)] = joined(*r, items);
    m_searchTexts.emplace_back(items, std::move(texts));
    return m_searchTexts.back().second;
}

void recstore_c::keepSearchTexts(const addressbookrec_c& record, int recordNumber)
{
    if (recordNumber < 1) return;
    for (auto it = m_searchTexts.begin(); it != m_searchTexts.end();) {
        // A text the record derives from its numbers is read again when next searched.
        if (!allInColumns(it->first)) {
            it = m_searchTexts.erase(it);
            continue;
        }
        std::vector<QString>& texts = it->second;
        if (size_t(recordNumber) >= texts.size()) texts.resize(size_t(recordNumber) + 1);
        texts[size_t(recordNumber)] = joined(record, it->first);
        ++it;
    }
}

int recstore_c::SearchItems(const QString& text, int start, const std::vector<int>& items,
                            bool backwards, int* foundPosition, int* foundItem)
{
    std::vector<int> valid;
    for (int item : items)
        if (item >= 0 && item < kItemCount) valid.push_back(item);
    // No item holds a tab, so no text with one is found (nor across two items).
    if (valid.empty() || text.contains(QLatin1Char('\t'))) return 0;
    const std::vector<QString>& texts = searchTexts(valid);
    const int last = VisibleCount();
    const int step = backwards ? -1 : 1;
    for (int p = start; p >= 1 && p <= last; p += step) {
        const int rec = m_recIndex.RecordAt(p - 1);
        if (rec < 1 || rec >= int(texts.size()) || !texts[size_t(rec)].contains(text)) continue;
        if (foundPosition) *foundPosition = p;
        if (foundItem) {
            const QStringList parts = texts[size_t(rec)].split(QLatin1Char('\t'));
            *foundItem = valid.front();
            for (int k = 0; k < parts.size() && k < int(valid.size()); ++k)
                if (parts[k].contains(text)) {
                    *foundItem = valid[size_t(k)];
                    break;
                }
        }
        return 1;
    }
    return 0;
}

}  // namespace addressbook
