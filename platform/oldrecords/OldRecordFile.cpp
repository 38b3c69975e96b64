#include "platform/oldrecords/OldRecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "platform/dataroot/DataRoot.h"
#include "platform/oldrecords/PageReader.h"
#include "platform/oldrecords/PageWriter.h"
#include "platform/oldrecords/UnloadReader.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/text/Cp932.h"

namespace platform::oldrecords {

namespace {

Status writeImage(const QString& path, const FileImage& image)
{
    std::vector<WriteSlot> slots;
    slots.reserve(image.records.size());
    for (const auto& r : image.records) slots.push_back({r, false});
    return OldRecordFile::writeFile(path, image.layout, slots);
}

}  // namespace

Status OldRecordFile::writeFile(const QString& path, const FileLayout& layout,
                                const std::vector<WriteSlot>& slots, const WriteOptions& options)
{
    std::vector<uint8_t> bytes;
    if (Status s = writePageFile(layout, slots, bytes, options); s != Ok) return s;
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    return platform::recovery::replaceFile(path, data) ? Ok : IoError;
}

OldRecordFile::~OldRecordFile()
{
    if (m_open) close();
}

void OldRecordFile::reset()
{
    m_image = FileImage();
    m_indexes.clear();
    m_open = m_writable = m_dirty = false;
    m_path.clear();
    m_owner.clear();
    m_positionKey = -1;
}

Status OldRecordFile::openBytes(const QString& path, QByteArray& bytes)
{
    if (m_open) close();
    const QString resolved = platform::paths::resolve(platform::paths::fromWindows(path));
    if (resolved.isEmpty()) return FileNotFound;
    // Opened without following a link at its name and without blocking until the descriptor
    // shows a plain file, looked at only once: a link, a FIFO or a device by that name (put
    // there before or after any look by the caller) is refused, kept and noted for the family,
    // never followed or waited on. Such a name is no file of records, as a missing one.
    QFile file;
    if (!platform::dataroot::openFile(file, QFileInfo(resolved).absoluteFilePath(),
                                      QIODevice::ReadOnly))
        return errno == ENOENT || errno == EINVAL || errno == ENOTDIR ? FileNotFound : IoError;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return IoError;
    m_path = resolved;
    return Ok;
}

Status OldRecordFile::open(const QString& path, const QByteArray& ownerName, Access access)
{
    QByteArray bytes;
    if (Status s = openBytes(path, bytes); s != Ok) return s;
    FileImage image;
    Status s = readPageFile(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
        image);
    if (s != Ok) {
        reset();
        return s;
    }
    QString kept = m_path;
    openImage(std::move(image));
    m_path = kept;
    m_owner = ownerName;
    m_writable = access == Access::WorkCopy;
    return Ok;
}

Status OldRecordFile::openUnload(const QString& path, const FileLayout& layout)
{
    QByteArray bytes;
    if (Status s = openBytes(path, bytes); s != Ok) return s;
    FileImage image;
    Status s = readUnload(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
        layout, image);
    if (s != Ok) {
        reset();
        return s;
    }
    QString kept = m_path;
    openImage(std::move(image));
    m_path = kept;
    return Ok;
}

Status OldRecordFile::openImage(FileImage image)
{
    if (m_open) close();
    reset();
    m_image = std::move(image);
    m_indexes.resize(m_image.layout.keys.size());
    m_open = true;
    return Ok;
}

Status OldRecordFile::create(const QString& path, const FileLayout& layout, bool keepExisting)
{
    if (m_open) close();
    const QString resolved = platform::paths::resolve(platform::paths::fromWindows(path));
    if (resolved.isEmpty() || resolved.endsWith('/')) return InvalidFileName;
    if (QFileInfo::exists(resolved) && keepExisting) return FileExists;
    FileImage image;
    image.layout = layout;
    if (Status s = writeImage(resolved, image); s != Ok) return s;
    openImage(std::move(image));
    m_path = resolved;
    m_writable = true;
    return Ok;
}

Status OldRecordFile::close()
{
    if (!m_open) return FileNotOpen;
    Status s = flush();
    reset();
    return s;
}

Status OldRecordFile::flush()
{
    if (!m_open) return FileNotOpen;
    if (!m_dirty) return Ok;
    Status s = writeImage(m_path, m_image);
    if (s == Ok) m_dirty = false;
    return s;
}

Status OldRecordFile::checkKey(int key) const
{
    if (!m_open) return FileNotOpen;
    if (key < 0 || size_t(key) >= m_image.layout.keys.size()) return InvalidKeyNumber;
    if (!m_image.layout.keys[size_t(key)].supported()) return UnsupportedKey;
    return Ok;
}

const KeyIndex& OldRecordFile::index(int key)
{
    auto& slot = m_indexes[size_t(key)];
    if (!slot)
        slot = std::make_unique<KeyIndex>(m_image.layout, m_image.layout.keys[size_t(key)],
                                          m_image.records);
    return *slot;
}

Status OldRecordFile::positionAt(int key, size_t rank)
{
    const KeyIndex& idx = index(key);
    if (rank >= idx.size()) return EndOfFile;
    m_positionKey = key;
    m_positionRecord = idx.recordAt(rank);
    return Ok;
}

Status OldRecordFile::getFirst(int key)
{
    if (Status s = checkKey(key); s != Ok) return s;
    return positionAt(key, 0);
}

Status OldRecordFile::getNext(int key)
{
    if (Status s = checkKey(key); s != Ok) return s;
    if (m_positionKey < 0) return InvalidPositioning;
    if (key != m_positionKey) return DifferentKeyNumber;
    const KeyIndex& idx = index(key);
    return positionAt(key, idx.rankOf(m_positionRecord) + 1);
}

Status OldRecordFile::search(int key, std::span<const uint8_t> value, bool after, bool exact)
{
    if (Status s = checkKey(key); s != Ok) return s;
    const KeyIndex& idx = index(key);
    const size_t width = size_t(m_image.layout.keys[size_t(key)].length());
    if (value.size() < width) return KeyBufferTooShort;
    size_t rank = idx.lowerBound(value.data(), after);
    if (rank >= idx.size()) {
        m_positionKey = -1;
        return exact ? KeyNotFound : EndOfFile;
    }
    if (exact && idx.compare(idx.imageOf(idx.recordAt(rank)), value.data()) != 0) {
        m_positionKey = -1;
        return KeyNotFound;
    }
    return positionAt(key, rank);
}

Status OldRecordFile::getEqual(int key, std::span<const uint8_t> value)
{
    return search(key, value, false, true);
}

Status OldRecordFile::getGreaterOrEqual(int key, std::span<const uint8_t> value)
{
    return search(key, value, false, false);
}

Status OldRecordFile::getGreater(int key, std::span<const uint8_t> value)
{
    return search(key, value, true, false);
}

const std::vector<uint8_t>& OldRecordFile::record() const
{
    static const std::vector<uint8_t> none;
    if (!m_open || m_positionKey < 0 || m_positionRecord >= m_image.records.size()) return none;
    return m_image.records[m_positionRecord];
}

std::vector<uint8_t> OldRecordFile::keyBytes() const
{
    if (!m_open || m_positionKey < 0) return {};
    return keyImage(m_image.layout.keys[size_t(m_positionKey)], record());
}

QString OldRecordFile::keyText() const
{
    std::vector<uint8_t> bytes = keyBytes();
    auto end = std::find(bytes.begin(), bytes.end(), uint8_t(0));
    QByteArray text(reinterpret_cast<const char*>(bytes.data()), int(end - bytes.begin()));
    QString s = platform::text::fromCp932(text);
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

Status OldRecordFile::checkRecord(std::span<const uint8_t> record) const
{
    if (!m_open) return FileNotOpen;
    if (!m_writable) return AccessDenied;
    const FileLayout& l = m_image.layout;
    if (l.variable ? record.size() < l.recordLength : record.size() != l.recordLength)
        return DataBufferTooShort;
    return Ok;
}

Status OldRecordFile::insert(std::span<const uint8_t> record, int key)
{
    if (Status s = checkRecord(record); s != Ok) return s;
    const FileLayout& l = m_image.layout;
    for (size_t k = 0; k < l.keys.size(); ++k) {
        if (l.keys[k].duplicates() || !l.keys[k].supported()) continue;
        std::vector<uint8_t> value = keyImage(l.keys[k], record);
        const KeyIndex& idx = index(int(k));
        size_t rank = idx.lowerBound(value.data(), false);
        if (rank < idx.size() && idx.compare(idx.imageOf(idx.recordAt(rank)), value.data()) == 0)
            return DuplicateKey;
    }
    m_image.records.emplace_back(record.begin(), record.end());
    for (auto& i : m_indexes)
        if (i) i->append(m_image.records.back());
    m_dirty = true;
    m_positionKey = key >= 0 && size_t(key) < l.keys.size() ? key : -1;
    m_positionRecord = uint32_t(m_image.records.size() - 1);
    return Ok;
}

Status OldRecordFile::update(std::span<const uint8_t> record, int key)
{
    if (Status s = checkRecord(record); s != Ok) return s;
    if (m_positionKey < 0) return InvalidPositioning;
    const FileLayout& l = m_image.layout;
    const std::vector<uint8_t>& old = m_image.records[m_positionRecord];
    for (size_t k = 0; k < l.keys.size(); ++k) {
        std::vector<uint8_t> value = keyImage(l.keys[k], record);
        if (!l.keys[k].modifiable() && value != keyImage(l.keys[k], old)) return KeyNotModifiable;
        if (l.keys[k].duplicates() || !l.keys[k].supported()) continue;
        const KeyIndex& idx = index(int(k));
        for (size_t rank = idx.lowerBound(value.data(), false);
             rank < idx.size() && idx.compare(idx.imageOf(idx.recordAt(rank)), value.data()) == 0;
             ++rank)
            if (idx.recordAt(rank) != m_positionRecord) return DuplicateKey;
    }
    m_image.records[m_positionRecord].assign(record.begin(), record.end());
    for (auto& i : m_indexes)
        if (i) i->replace(m_positionRecord, m_image.records[m_positionRecord]);
    m_dirty = true;
    if (key >= 0 && size_t(key) < l.keys.size()) m_positionKey = key;
    return Ok;
}

Status OldRecordFile::setOwner(const QByteArray& ownerName)
{
    if (!m_open) return FileNotOpen;
    if (!m_writable) return AccessDenied;
    m_owner = ownerName;
    return Ok;
}

}  // namespace platform::oldrecords
