#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// Older record files for the take-over's tests and benchmark, written in the record manager's
// page format by the suite's own writer: records are built field by field at the older
// layouts' offsets (texts in CP932, blank-padded; numbers little-endian).
namespace organizer::orbtest {

class OldRecord
{
public:
    explicit OldRecord(int length) : m_bytes(size_t(length), 0) {}
    OldRecord& text(int offset, int width, const QString& value);
    OldRecord& raw(int offset, const std::vector<uint8_t>& bytes);
    OldRecord& i16(int offset, int16_t value);
    OldRecord& i32(int offset, int32_t value);
    OldRecord& f32(int offset, float value);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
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
bool writeOldFile(const QString& folder, const QString& name, int recordLength,
                  const std::vector<OldKey>& keys, const std::vector<OldRecord>& records,
                  bool variable = false);

// The layouts of the older files the take-over reads: card files keyed by their code (the
// split files "on" and "irui" also by their sub-kind), memo, picture and list files.
bool writeCardFile(const QString& folder, const QString& name, int recordLength,
                   const std::vector<OldRecord>& records);
bool writeMemoFile(const QString& folder, const QString& kindNo,
                   const std::vector<std::pair<QString, QString>>& keyAndText, bool photo = false);
bool writeListFile(const QString& folder, const QString& part,
                   const std::vector<std::pair<QString, QString>>& groupAndName);

}  // namespace organizer::orbtest
