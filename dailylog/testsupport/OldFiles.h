#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Older record files for the take-over's tests, written with the suite's page writer: one
// builder per record, and the files with the key definitions the take-over relies on.
namespace dailylog::test {

// A record of fixed length, zero-filled, filled field by field.
class OldRecord
{
public:
    explicit OldRecord(int length) : m_bytes(size_t(length), 0) {}
    // CP932 text, blank-filled to the width.
    OldRecord& text(int offset, int width, const QString& value);
    OldRecord& int16(int offset, int16_t value);
    OldRecord& int32(int offset, int32_t value);
    OldRecord& single(int offset, float value);
    OldRecord& real(int offset, double value);
    // UTF-16LE characters, NUL-terminated when shorter than the width.
    OldRecord& utf16(int offset, int width, const QString& value);
    OldRecord& fill(int offset, int width, char value);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Writes folder + base + ".dat" with the record length and keys (each a list of
// offset/length string segments), records in the given order.
void writeOldFile(const QString& folder, const QString& base, int recordLength,
                  const std::vector<std::vector<std::pair<int, int>>>& keys,
                  const std::vector<OldRecord>& records);

// The files with the keys of the older version, by base name ("cal", "nikki", "nikki7",
// "health", "taion", …, "memo18").
void writeKindFile(const QString& folder, const QString& base,
                   const std::vector<OldRecord>& records);

// The name key of the health files: the name blank-filled to 20 CP932 bytes.
QString nameField(const QString& name);

}  // namespace dailylog::test
