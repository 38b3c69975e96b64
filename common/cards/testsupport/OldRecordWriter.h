#pragma once

#include <QString>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

// Older record files for the take-over tests and benchmarks of the card programs, written in the
// record manager's page format by the suite's own writer: records are built field by field at
// the older layouts' offsets (texts in CP932, blank-padded; numbers little-endian).
namespace common::cards::test {

class OldRecord
{
public:
    // A record of length bytes, each fill until a field is written over it.
    explicit OldRecord(int length, uint8_t fill = 0) : m_bytes(size_t(length), fill) {}
    OldRecord& text(int offset, int width, const QString& value)
    {
        const QByteArray b = platform::text::toCp932(value);
        for (int i = 0; i < width; ++i)
            m_bytes.at(size_t(offset + i)) = i < b.size() ? uint8_t(b[i]) : uint8_t(' ');
        return *this;
    }
    OldRecord& raw(int offset, const std::vector<uint8_t>& bytes)
    {
        for (size_t i = 0; i < bytes.size(); ++i) m_bytes.at(size_t(offset) + i) = bytes[i];
        return *this;
    }
    OldRecord& i16(int offset, int16_t value) { return put(offset, &value, 2); }
    OldRecord& i32(int offset, int32_t value) { return put(offset, &value, 4); }
    OldRecord& f32(int offset, float value) { return put(offset, &value, 4); }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    OldRecord& put(int offset, const void* value, size_t size)
    {
        std::memcpy(m_bytes.data() + offset, value, size);
        return *this;
    }

    std::vector<uint8_t> m_bytes;
};

// A key of one string segment: offset and length in the record; duplicates allowed or not.
struct OldKey
{
    int offset;
    int length;
    bool duplicates = false;
};

// Writes folder + name + ".dat" with records of recordLength and the keys given. With
// variable, recordLength is the fixed part and records may be longer (as the older memo files
// keep only the bytes a memo has).
inline bool writeOldFile(const QString& folder, const QString& name, int recordLength,
                         const std::vector<OldKey>& keys, const std::vector<OldRecord>& records,
                         bool variable = false)
{
    namespace orec = platform::oldrecords;
    orec::FileLayout layout;
    layout.format = orec::PageFormat::Pre6;
    layout.pageSize = 4096;
    layout.recordLength = uint16_t(recordLength);
    layout.variable = variable;
    for (const OldKey& k : keys) {
        orec::KeySegment s;
        s.offset = uint16_t(k.offset);
        s.length = uint16_t(k.length);
        s.type = orec::TypeString;
        s.flags = uint16_t(k.duplicates ? orec::KeyDuplicates : 0);
        layout.keys.push_back({{s}});
    }
    std::vector<orec::WriteSlot> slots;
    for (const OldRecord& r : records) slots.push_back({r.bytes(), false});
    return orec::OldRecordFile::writeFile(folder + name + ".dat", layout, slots) == orec::Ok;
}

// A memo or picture file of a kind: keys of 8 characters (prefix and six digits).
inline bool writeMemoFile(const QString& folder, const QString& kindNo,
                          const std::vector<std::pair<QString, QString>>& keyAndText,
                          bool photo = false)
{
    const int width = photo ? 300 : 800;
    std::vector<OldRecord> records;
    for (const auto& [key, text] : keyAndText) {
        OldRecord r(8 + width);
        r.text(0, 8, key).text(8, width, text);
        records.push_back(r);
    }
    return writeOldFile(folder, (photo ? "photo" : "memo") + kindNo, 8 + width, {{0, 8}}, records);
}

// A choice-list file of a part: keys of 3 characters (the group).
inline bool writeListFile(const QString& folder, const QString& part,
                          const std::vector<std::pair<QString, QString>>& groupAndName)
{
    std::vector<OldRecord> records;
    for (const auto& [group, name] : groupAndName) {
        OldRecord r(43);
        r.text(0, 3, group).text(3, 40, name);
        records.push_back(r);
    }
    return writeOldFile(folder, "syurui" + part, 43, {{0, 3, true}}, records);
}

}  // namespace common::cards::test
