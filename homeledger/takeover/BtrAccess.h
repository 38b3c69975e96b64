#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/oldrecords/RecordManager.h"

// The access layer of the take-over to the older ledger files: open, read and close one file
// of a file type (1-21) in a buffer set, through the record manager's call, with the record,
// key and position buffers that the converters fill and read. The old files are only ever
// read: every open is read-only.
namespace homeledger::takeover {

class BtrAccess
{
public:
    // Record-manager operation codes the converters use.
    static constexpr int16_t kGetEqual = 5;
    static constexpr int16_t kGetNext = 6;
    static constexpr int16_t kGetGreaterOrEqual = 9;
    static constexpr int16_t kGetFirst = 12;
    static constexpr int16_t kFileNotFound = 12;

    BtrAccess();

    // The type of the file the next calls work on; it selects the record buffers.
    int16_t BtrFileType = 0;
    std::array<uint8_t, 254> BtrKeyBuf{};
    std::array<uint8_t, 254> BtrKeyBuf2{};
    int16_t BtrKeyNum = 0;
    int16_t BtrKeyNum2 = 0;

    // Opens name (+ the last two digits of year when year is not 0) + ".dat" in folder, set 0
    // or 2; any other set makes no call and answers 0. The status: 0 opened, 12 no such file.
    // A file that the page reader refuses is read as an unload of the record manager with
    // the type's key definitions (OldLedgerLayouts.h); when that fails too, the page reader's
    // status stands.
    int16_t FncBtrOpen(const QString& folder, const QString& name, int16_t year, uint8_t set);
    // One read (get first, next, equal, greater or equal) into the buffer of the type and set.
    int16_t FncBtrGet(int16_t operation, uint8_t set);
    int16_t FncBtrClose(uint8_t set);
    // A 4-byte day number (days after 30 December 1899) as yyyymmdd; 0 stays 0.
    static int32_t FncBtrDate(std::span<const uint8_t> field);

    // The record buffer of the current type for a set (0 main, 2 second, 3 the third of type
    // 8); empty for a pair without one.
    std::span<uint8_t> buffer(uint8_t set);
    // Field readers over the buffer of a set, as the converters map records.
    int16_t i16(uint8_t set, int offset);
    int32_t i32(uint8_t set, int offset);
    uint8_t u8(uint8_t set, int offset);
    float f32(uint8_t set, int offset);
    int32_t date(uint8_t set, int offset);
    // The field as text, blanks stripped at both ends; NUL bytes that pad the field at its
    // end are dropped with the blanks (inner NULs stay).
    QString text(uint8_t set, int offset, int width);
    // The field as text up to its first NUL, trimmed.
    QString textNul(uint8_t set, int offset, int width);

    // Key buffer helpers: clear, then put values from a byte offset.
    static void clearKey(std::array<uint8_t, 254>& key) { key.fill(0); }
    static void putKey16(std::array<uint8_t, 254>& key, int offset, int16_t value);
    static void putKey32(std::array<uint8_t, 254>& key, int offset, int32_t value);

    int16_t keyLength() const { return m_keyLength; }
    // The path of the last open of a set (for log lines).
    const QString& lastPath() const { return m_lastPath; }

private:
    QByteArray field(uint8_t set, int offset, int width);

    std::array<platform::oldrecords::PositionBlock, 2> m_pos;
    std::array<std::vector<uint8_t>, 22> m_main;
    std::array<std::vector<uint8_t>, 22> m_second;
    std::vector<uint8_t> m_third;  // type 8, set 3
    int32_t m_dataLength0 = 0;
    int32_t m_dataLength2 = 0;
    int16_t m_keyLength = 1;
    std::array<uint8_t, 254> m_pathBuf{};
    QString m_lastPath;
};

}  // namespace homeledger::takeover
