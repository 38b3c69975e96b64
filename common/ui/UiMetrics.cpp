/*
 * Turns twip measures into whole pixels, using the horizontal scale for both axes, and places
 * captions over their fields.
 */
#include "common/ui/UiMetrics.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Twips.h"

namespace common::ui {

double twipsPerPixel() { return platform::ui::twipsPerPixelX(); }

QRect twipsRect(double left, double top, double width, double height)
{
    const double tpp = twipsPerPixel();
    // Position and size are rounded separately: at 15 twips a pixel, left 100 and width 100 both
    // give 7.
    return QRect(
        static_cast<int>(std::lround(left / tpp)), static_cast<int>(std::lround(top / tpp)),
        static_cast<int>(std::lround(width / tpp)), static_cast<int>(std::lround(height / tpp)));
}

QFont suiteFont(const QString& windowsName, double pointSize, bool bold)
{
    return platform::ui::makeFont(windowsName, pointSize, bold);
}

QRect captionAbove(const QFontMetrics& caption, const QString& text, const QRect& field, int widest)
{
    const int line = caption.height();
    // The limit widest wins even over the field's own width: field 60, text 90 and widest 80 give
    // 80.
    const int width =
        std::min(widest, std::max(field.width(), caption.horizontalAdvance(text) + 4));
    return {field.left(), field.top() - line, width, line};
}

}  // namespace common::ui
