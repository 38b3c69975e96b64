#include "socialbook/app/basMenu.h"

#include <QGuiApplication>
#include <QWidget>

#include "platform/ui/WindowPlace.h"

namespace socialbook::basMenu {

void SubTopMostShow(QWidget* form, int16_t mode)
{
    if (!form || (mode != 0 && mode != 1)) return;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // Above the others without taking the focus; the window is told through the window it
        // has, so it keeps its place and size on the desktop (a window made anew would open
        // where its frame stood, a border and a title bar up and left).
        form->setAttribute(Qt::WA_ShowWithoutActivating, mode == 1);
        platform::ui::setWindowHint(form, Qt::WindowStaysOnTopHint, mode == 1);
    }
    form->show();
}

}  // namespace socialbook::basMenu
