/*
 * Converts a LOGFONT to and from its fixed 50-byte record and moves that record through an
 * Archive. The record holds five 16-bit little-endian numbers at offsets 0 to 8, eight single
 * bytes at 10 to 17 and a 32-byte face name from 18. Both directions must keep the same offsets,
 * or stored fonts change their meaning.
 */
#include "postcardprint/base/LogFont.h"

#include <QtEndian>
#include <cstring>

#include "postcardprint/base/Archive.h"

namespace postcardprint {

QByteArray LOGFONT::faceName() const
{
    // The bounded search stops at the field's end even if no NUL is there.
    const auto len = ::strnlen(lfFaceName.data(), lfFaceName.size());
    return QByteArray(lfFaceName.data(), static_cast<qsizetype>(len));
}

void LOGFONT::setFaceName(const QByteArray& name)
{
    // Equality compares all 32 bytes, so remains of a longer earlier name would make two fonts
    // with the same name differ.
    lfFaceName.fill(0);
    const auto n = std::min<qsizetype>(name.size(), 31);
    std::memcpy(lfFaceName.data(), name.constData(), static_cast<size_t>(n));
}

void LogFontToRecord50(FontRecord50& r, const LOGFONT& f)
{
    // Clearing first pads the name and leaves its last byte, r[49], as the NUL, since at most 31
    // bytes are copied.
    r.fill(0);
    auto put16 = [&](int offset, int32_t v) {
        // A height of -100 is stored as 0xFF9C and get16() brings it back as -100. Values outside
        // -32768 to 32767 do not survive: 40000 reads back as -25536.
        qToLittleEndian<uint16_t>(static_cast<uint16_t>(v & 0xFFFF), r.data() + offset);
    };
    put16(0, f.lfHeight);
    put16(2, f.lfWidth);
    put16(4, f.lfEscapement);
    put16(6, f.lfOrientation);
    put16(8, f.lfWeight);
    r[10] = f.lfItalic;
    r[11] = f.lfUnderline;
    r[12] = f.lfStrikeOut;
    r[13] = f.lfCharSet;
    r[14] = f.lfOutPrecision;
    r[15] = f.lfClipPrecision;
    r[16] = f.lfQuality;
    r[17] = f.lfPitchAndFamily;
    const auto len = ::strnlen(f.lfFaceName.data(), 31);
    std::memcpy(r.data() + 18, f.lfFaceName.data(), len);
}

void Record50ToLogFont(const FontRecord50& r, LOGFONT& f)
{
    auto get16 = [&](int offset) {
        return static_cast<int32_t>(
            static_cast<int16_t>(qFromLittleEndian<uint16_t>(r.data() + offset)));
    };
    f.lfHeight = get16(0);
    f.lfWidth = get16(2);
    f.lfEscapement = get16(4);
    f.lfOrientation = get16(6);
    f.lfWeight = get16(8);
    f.lfItalic = r[10];
    f.lfUnderline = r[11];
    f.lfStrikeOut = r[12];
    f.lfCharSet = r[13];
    f.lfOutPrecision = r[14];
    f.lfClipPrecision = r[15];
    f.lfQuality = r[16];
    f.lfPitchAndFamily = r[17];
    f.lfFaceName.fill(0);
    const auto* name = reinterpret_cast<const char*>(r.data() + 18);
    std::memcpy(f.lfFaceName.data(), name, ::strnlen(name, 31));
}

void writeFont(Archive& ar, const LOGFONT& font)
{
    FontRecord50 r;
    LogFontToRecord50(r, font);
    ar.writeBytes(QByteArray(reinterpret_cast<const char*>(r.data()), 50));
}

LOGFONT readFont(Archive& ar)
{
    // Throws when fewer than 50 bytes remain, so the copy below has its full length.
    const QByteArray bytes = ar.readBytes(50);
    FontRecord50 r;
    std::memcpy(r.data(), bytes.constData(), 50);
    LOGFONT f;
    Record50ToLogFont(r, f);
    return f;
}

}  // namespace postcardprint
