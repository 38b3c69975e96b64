#include "organizer/testsupport/OldDataWriter.h"

#include <cstring>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

namespace organizer::orbtest {

namespace orec = platform::oldrecords;

OldRecord& OldRecord::text(int offset, int width, const QString& value)
{
    const QByteArray b = platform::text::toCp932(value);
    for (int i = 0; i < width; ++i)
        m_bytes.at(size_t(offset + i)) = i < b.size() ? uint8_t(b[i]) : ' ';
    return *this;
}

OldRecord& OldRecord::raw(int offset, const std::vector<uint8_t>& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) m_bytes.at(size_t(offset) + i) = bytes[i];
    return *this;
}

OldRecord& OldRecord::i16(int offset, int16_t value)
{
    std::memcpy(m_bytes.data() + offset, &value, 2);
    return *this;
}

OldRecord& OldRecord::i32(int offset, int32_t value)
{
    std::memcpy(m_bytes.data() + offset, &value, 4);
    return *this;
}

OldRecord& OldRecord::f32(int offset, float value)
{
    std::memcpy(m_bytes.data() + offset, &value, 4);
    return *this;
}

bool writeOldFile(const QString& folder, const QString& name, int recordLength,
                  const std::vector<OldKey>& keys, const std::vector<OldRecord>& records,
                  bool variable)
{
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

bool writeCardFile(const QString& folder, const QString& name, int recordLength,
                   const std::vector<OldRecord>& records)
{
    std::vector<OldKey> keys;
    if (name == "seiseki")
        keys.push_back({89, 6});
    else
        keys.push_back({0, 6, name == "golf2" || name == "seiseki2" || name == "kamoku"});
    if (name == "on" || name == "irui") keys.push_back({6, 1, true});
    return writeOldFile(folder, name, recordLength, keys, records);
}

bool writeMemoFile(const QString& folder, const QString& kindNo,
                   const std::vector<std::pair<QString, QString>>& keyAndText, bool photo)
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

bool writeListFile(const QString& folder, const QString& part,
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

}  // namespace organizer::orbtest
