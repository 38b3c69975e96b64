#include "socialbook/app/basMenu.h"

#include <QGuiApplication>
#include <QWidget>

namespace socialbook::basMenu {

void SubTopMostShow(QWidget* form, int16_t mode)
{
    if (!form || (mode != 0 && mode != 1)) return;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // Changing the flag re-creates the native window, which hides it; it is shown again
        // in place, and above the others without taking the focus.
        const QPoint at = form->pos();
        form->setAttribute(Qt::WA_ShowWithoutActivating, mode == 1);
        form->setWindowFlag(Qt::WindowStaysOnTopHint, mode == 1);
        form->move(at);
    }
    form->show();
}

}  // namespace socialbook::basMenu
