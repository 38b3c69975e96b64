/*
 * Turns byte ranges of one record into typed values. Each getter fetches its range through
 * bytes(), which pads a short record; the text-based ones then decode through FncBtrText() and
 * parse, while the binary ones assemble the bytes themselves. The record is held by reference, so
 * it must outlive the object.
 */
#include "common/cards/OldFields.h"

#include <QByteArray>
#include <cmath>
#include <cstring>

#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace common::cards {

namespace {

// A whole number written as text (blanks around it allowed), as the runtime converts it.
bool wholeNumber(const QString& text, double& value)
{
    const QString t = platform::vb::Trim(text);
    if (t.isEmpty()) return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

}  // namespace

QString FncBtrText(std::span<const uint8_t> field)
{
    QByteArray b(reinterpret_cast<const char*>(field.data()), qsizetype(field.size()));
    const qsizetype nul = b.indexOf('\0');
    if (nul >= 0) b.truncate(nul);
    return platform::vb::Trim(platform::text::fromCp932(b));
}

std::vector<uint8_t> OldFields::bytes(int offset, int width) const
{
    std::vector<uint8_t> out(size_t(width), 0);
    for (int i = 0; i < width; ++i) {
        // With a 10-byte record, offset 8 and width 4 give two real bytes and two zeros.
        const size_t at = size_t(offset + i);
        if (at < m_record.size()) out[size_t(i)] = m_record[at];
    }
    return out;
}

QString OldFields::text(int offset, int width) const { return FncBtrText(bytes(offset, width)); }

int32_t OldFields::code(int offset, int width) const
{
    // The range is tested before the cast, since converting an out-of-range double to an integer
    // is undefined.
    double v = 0;
    if (!wholeNumber(text(offset, width), v) || v != std::floor(v) || v < INT32_MIN ||
        v > INT32_MAX)
        throw OldFieldError("card code is not a number");
    return int32_t(v);
}

uint8_t OldFields::flag(int offset, int width) const
{
    const double v = platform::vb::Val(text(offset, width));
    // Tested before rounding, so 254.6 becomes 255 but 255.4 throws.
    if (v < 0 || v > 255) throw OldFieldError("flag out of range");
    return uint8_t(platform::vb::Round(v));
}

uint8_t OldFields::strictFlag(int offset, int width) const
{
    double v = 0;
    if (!wholeNumber(text(offset, width), v)) throw OldFieldError("flag is not a number");
    bool ok = false;
    const uint8_t b = platform::vb::CByte(v, &ok);
    if (!ok) throw OldFieldError("flag out of range");
    return b;
}

int16_t OldFields::int16(int offset) const
{
    const auto b = bytes(offset, 2);
    return int16_t(uint16_t(b[0]) | uint16_t(b[1]) << 8);
}

int32_t OldFields::int32(int offset) const
{
    const auto b = bytes(offset, 4);
    // Widening to unsigned first keeps the shift by 24 out of a signed int's sign bit.
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                   uint32_t(b[3]) << 24);
}

float OldFields::single(int offset) const
{
    const uint32_t bits = uint32_t(int32(offset));
    float f = 0;
    // Copies the bit pattern instead of converting the number: bytes 00 00 80 3F give 1.0.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

uint8_t OldFields::unit(int offset) const
{
    const int16_t v = int16(offset);
    // Bytes FF FF read as -1 and throw instead of being cut down to 255.
    if (v < 0 || v > 255) throw OldFieldError("unit out of range");
    return uint8_t(v);
}

int16_t OldFields::textNumber(int offset, int width) const
{
    double v = 0;
    if (!wholeNumber(text(offset, width), v)) throw OldFieldError("date part is not a number");
    bool ok = false;
    const int16_t n = platform::vb::CInt(v, &ok);
    if (!ok) throw OldFieldError("date part out of range");
    return n;
}

}  // namespace common::cards
