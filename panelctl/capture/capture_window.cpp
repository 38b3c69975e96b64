#include "panelctl/capture/capture_window.h"

#include <QPainter>
#include <QWidget>

namespace panelctl {

QPixmap capture_window(QWidget* window, int16_t area, int width, int height)
{
    Q_UNUSED(area);
    if (!window || width <= 0 || height <= 0) return {};
    QPixmap picture(width, height);
    picture.fill(window->palette().color(window->backgroundRole()));
    // Rendering draws what the window paints without the screen, so a covered or offscreen
    // panel still prints whole.
    window->render(&picture, QPoint(), QRegion(0, 0, width, height),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

}  // namespace panelctl
