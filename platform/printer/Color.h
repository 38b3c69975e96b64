#pragma once

#include <QColor>
#include <cstdint>

namespace platform::printer {

// Colours travel as the runtime's 32-bit RGB values: red in the low byte, then green, then
// blue (what RGB(r, g, b) gives), so stored colours keep their numbers.
using RgbValue = uint32_t;

constexpr RgbValue rgbValue(int red, int green, int blue)
{
    return static_cast<RgbValue>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

inline QColor toQColor(RgbValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline RgbValue fromQColor(const QColor& color)
{
    return rgbValue(color.red(), color.green(), color.blue());
}

}  // namespace platform::printer
