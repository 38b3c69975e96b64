#include <QApplication>
#include <QStyle>

#include "common/text/basMoji.h"
#include "platform/ui/Twips.h"

// The one measure of basMoji that asks the screen's style; the text routines stay widget-free.
namespace common::basMoji {

int32_t FncVScrollWidth()
{
    const int pixels = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return platform::ui::pixelsToTwipsX(pixels);
}

}  // namespace common::basMoji
