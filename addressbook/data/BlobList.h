#pragma once

#include <QByteArray>
#include <algorithm>
#include <functional>
#include <vector>

// A list of copied byte blocks that can be walked and sorted; the item sort of the record index
// collects its pairs in one. A vector underneath: walking and sorting need no links.
namespace addressbook {

class BlobList
{
public:
    void InitBlobList() { m_blobs.clear(), m_cursor = 0; }
    // Copies the bytes (zeros when none are given) and returns the copy.
    QByteArray* AppendBlob(const char* bytes, int length)
    {
        m_blobs.push_back(bytes ? QByteArray(bytes, length) : QByteArray(length, '\0'));
        return &m_blobs.back();
    }
    const QByteArray* FirstBlob()
    {
        m_cursor = 0;
        return NextBlob();
    }
    const QByteArray* NextBlob()
    {
        if (m_cursor >= m_blobs.size()) return nullptr;
        return &m_blobs[m_cursor++];
    }
    // Calls back with each blob until the callback answers nonzero; its last answer (0 for an
    // empty list).
    int ForEachBlob(const std::function<int(const QByteArray&)>& callback) const
    {
        int result = 0;
        for (const auto& b : m_blobs)
            if ((result = callback(b)) != 0) break;
        return result;
    }
    void FreeBlobs() { InitBlobList(); }
    // Orders the blobs by the comparison (negative: a before b); equal blobs may change order.
    int SortBlobs(const std::function<int(const QByteArray&, const QByteArray&)>& compare)
    {
        std::sort(m_blobs.begin(), m_blobs.end(),
                  [&](const QByteArray& a, const QByteArray& b) { return compare(a, b) < 0; });
        return 0;
    }
    int Count() const { return int(m_blobs.size()); }

private:
    std::vector<QByteArray> m_blobs;
    size_t m_cursor = 0;
};

}  // namespace addressbook
