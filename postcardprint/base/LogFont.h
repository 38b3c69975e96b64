#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

namespace postcardprint {

class Archive;

// A font description in the form the layout files and the drawing engine use. Heights are in
// the units of the context the font is made for (0.1 mm in a stored object); the face name is
// Shift-JIS, at most 31 bytes and a NUL.
struct LOGFONT
{
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::array<char, 32> lfFaceName{};

    QByteArray faceName() const;
    // Cut to 31 bytes; the rest of the field is cleared.
    void setFaceName(const QByteArray& name);
    bool operator==(const LOGFONT& o) const = default;
};

constexpr uint8_t SHIFTJIS_CHARSET = 128;

// Choice flags of the frame font dialog, with the values the views pass.
constexpr int CF_PRINTERFONTS = 0x2;
constexpr int CF_INITTOLOGFONTSTRUCT = 0x40;
constexpr int CF_EFFECTS = 0x100;
constexpr int CF_FIXEDPITCHONLY = 0x4000;
constexpr int CF_FORCEFONTEXIST = 0x10000;
constexpr int CF_SCALABLEONLY = 0x20000;
constexpr int CF_NOSIZESEL = 0x200000;
constexpr uint8_t CLIP_LH_ANGLES = 16;

// The 50-byte stored form of a LOGFONT.
using FontRecord50 = std::array<uint8_t, 50>;

// Keeps the low 16 bits of the five 32-bit members; the face name is copied up to its NUL.
void LogFontToRecord50(FontRecord50& record, const LOGFONT& font);
// Sign-extends the 16-bit members; at most 31 bytes of face name, always terminated.
void Record50ToLogFont(const FontRecord50& record, LOGFONT& font);

void writeFont(Archive& ar, const LOGFONT& font);
LOGFONT readFont(Archive& ar);

}  // namespace postcardprint
