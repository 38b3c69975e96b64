#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// The conversion rules of the older versions' record files: fixed-width fields of a record,
// texts in CP932 (ending at the first zero byte or padded with blanks), little-endian numbers.
// A field that lies beyond a short record reads as zero bytes. A rule whose field cannot be
// converted (a code or strict flag that is no number, a value too large for its column) throws
// OldFieldError, which ends the conversion of the file as failed.
namespace common::cards {

class OldFieldError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class OldFields
{
public:
    explicit OldFields(const std::vector<uint8_t>& record) : m_record(record) {}

    // The bytes of a field (zero bytes beyond the record's end).
    std::vector<uint8_t> bytes(int offset, int width) const;
    // text: decoded, cut before the first NUL, ASCII blanks removed at both ends.
    QString text(int offset, int width) const;
    // code: the text as a 32-bit integer; not a whole number throws.
    int32_t code(int offset, int width = 6) const;
    // flag: the value of the text's leading digits (blank gives 0), 0-255.
    uint8_t flag(int offset, int width = 1) const;
    // strict flag: the text as a number 0-255; blank or not a number throws.
    uint8_t strictFlag(int offset, int width = 1) const;
    int16_t int16(int offset) const;
    int32_t int32(int offset) const;
    float single(int offset) const;
    // unit: a 16-bit integer that must lie in 0-255.
    uint8_t unit(int offset) const;
    // text number: the text as a 16-bit integer; blank or not a number throws.
    int16_t textNumber(int offset, int width) const;

private:
    const std::vector<uint8_t>& m_record;
};

// The text rule on bytes already taken from a record.
QString FncBtrText(std::span<const uint8_t> field);

}  // namespace common::cards
