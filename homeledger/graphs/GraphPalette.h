#pragma once

#include <QColor>
#include <array>
#include <cstdint>

#include "platform/printer/Color.h"

// The colours of the ledger's graphs.
namespace homeledger::graphcolors {

// The 16 colours of the CGA standard, by index: the printed graphs' bars and legend box.
inline constexpr std::array<uint32_t, 16> kCga = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// The trend graph's 20 line colours; row r of its list takes entry r mod 20.
inline constexpr std::array<uint32_t, 20> kLines = {
    0x00006F, 0x007FBF, 0x0600FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x3F3F3F,
    0x7F0000, 0x007F00, 0xFF9F9F, 0x7F7F00, 0x7F007F, 0x007F7F, 0xB0B8B0,
    0xFF3F3F, 0x3FFF3F, 0x3F3FFF, 0xFFFF3F, 0xFF3FFF, 0x3FFFFF};

inline QColor toQColor(uint32_t rgb) { return QColor::fromRgb(QRgb(rgb)); }

// The printing layer's colour value (red in the low byte) of a CGA index; 0 for an index
// outside the palette.
inline platform::printer::RgbValue cgaRgb(int index)
{
    if (index < 0 || index >= int(kCga.size())) return 0;
    const uint32_t c = kCga[size_t(index)];
    return platform::printer::RgbValue(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16));
}

}  // namespace homeledger::graphcolors
