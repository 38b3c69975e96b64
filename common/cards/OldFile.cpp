#include "common/cards/OldFile.h"

#include <algorithm>

#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace common::cards {

using namespace platform::oldrecords;

FileLayout OldFile::unloadLayout(const QString& name)
{
    // Every key the take-over reads by is a text at the start of the record (the grades file's
    // code stands at 89); what follows the keys is read field by field, bytes beyond a short
    // record as zero, so the fixed part is the keys and records may be longer.
    const auto make = [](std::initializer_list<std::pair<int, int>> keys, bool duplicates) {
        FileLayout layout;
        layout.format = PageFormat::Pre6;
        layout.pageSize = 4096;
        layout.variable = true;
        for (const auto& [offset, length] : keys) {
            KeySegment seg;
            seg.offset = uint16_t(offset);
            seg.length = uint16_t(length);
            seg.type = TypeString;
            seg.flags = uint16_t(duplicates || layout.keys.size() > 0 ? KeyDuplicates : 0);
            layout.keys.push_back({{seg}});
            layout.recordLength =
                std::max<uint16_t>(layout.recordLength, uint16_t(offset + length));
        }
        return layout;
    };
    const QString n = name.toLower();
    if (n.startsWith(u"memo") || n.startsWith(u"photo")) return make({{0, 8}}, false);
    if (n.startsWith(u"syurui")) return make({{0, 3}}, true);
    if (n == u"seiseki") return make({{89, 6}}, false);
    if (n == u"golf2" || n == u"seiseki2" || n == u"kamoku") return make({{0, 6}}, true);
    if (n == u"on" || n == u"irui" || n == u"otu") return make({{0, 6}, {6, 1}}, false);
    // The social book's files: family rows by card (key 1), addresses by card and place.
    if (n == u"kankei") return make({{0, 10}, {0, 6}}, false);
    if (n == u"addsub1") return make({{0, 6}, {0, 8}}, true);
    return make({{0, 6}}, false);
}

int16_t OldFile::open(const QString& folder, const QString& name, const QByteArray& owner)
{
    close();
    const QString path =
        platform::paths::withSlash(platform::paths::fromWindows(folder)) + name + ".dat";
    const Status status = m_file.open(path, owner, OldRecordFile::Access::ReadOnly);
    if (status == Ok || status == FileNotFound) return int16_t(status);
    // A file the page reader refuses may be an unload that the older version's own utility
    // wrote: it is read with the keys the take-over reads by.
    if (m_file.openUnload(platform::paths::resolve(path), unloadLayout(name)) == Ok) return 0;
    return int16_t(status);
}

void OldFile::close()
{
    if (m_file.isOpen()) m_file.close();
}

int16_t OldFile::getFirst(int key)
{
    if (!m_file.isOpen()) return FileNotOpen;
    m_key = key;
    return int16_t(m_file.getFirst(key));
}

int16_t OldFile::getNext()
{
    if (!m_file.isOpen()) return FileNotOpen;
    return int16_t(m_file.getNext(m_key));
}

int16_t OldFile::getEqual(int key, const QString& keyText)
{
    if (!m_file.isOpen()) return FileNotOpen;
    if (key < 0 || key >= int(m_file.layout().keys.size())) return InvalidKeyNumber;
    m_key = key;
    QByteArray value = platform::text::toCp932(keyText);
    const int length = m_file.layout().keys[size_t(key)].length();
    if (value.size() < length) value.append(QByteArray(length - value.size(), ' '));
    value.truncate(length);
    return int16_t(m_file.getEqual(
        key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(value.constData()),
                                      size_t(value.size()))));
}

const std::vector<uint8_t>& OldFile::record() const
{
    return m_file.isOpen() ? m_file.record() : m_empty;
}

QString OldFile::keyText() const { return m_file.isOpen() ? m_file.keyText() : QString(); }

}  // namespace common::cards
