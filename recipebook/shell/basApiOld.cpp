/*
 * Maps numeric system-menu commands to captions and to Qt window hints, so that a form can regain
 * its title-bar buttons. The two functions share the command numbers but no table, and they cover
 * different sets.
 */
#include "recipebook/shell/basApiOld.h"

#include <QWidget>

#include "platform/ui/WindowPlace.h"

namespace recipebook::basApiOld {

const char* FncSysMenuCaption(int32_t commandId)
{
    switch (commandId) {
        case 61440:
            return "サイズ変更(&S)";
        case 61456:
            return "移動(&M)";
        case 61472:
            return "最小化(&N)";
        case 61488:
            return "最大化(&X)";
        case 61536:
            return "閉じる(&C)";
        case 61728:
            return "元のサイズに戻す(R&)";
        default:
            return "";
    }
}

void SubInsertSysMenu(QWidget* form, int32_t position, int32_t flags, int32_t commandId)
{
    Q_UNUSED(position);
    Q_UNUSED(flags);
    if (!form) return;
    Qt::WindowFlags add;
    switch (commandId) {
        case 61536:
            add = Qt::WindowCloseButtonHint;
            break;
        case 61472:
            add = Qt::WindowMinimizeButtonHint;
            break;
        case 61488:
            add = Qt::WindowMaximizeButtonHint;
            break;
        case 61728:
            add = Qt::WindowMinMaxButtonsHint;
            break;
        // 61440 and 61456 have captions above but no hint here; they leave before the form is
        // touched.
        default:
            return;
    }
    // An open window is told through the window it has and keeps its place and size.
    platform::ui::setWindowHint(form, Qt::CustomizeWindowHint, true);
    // 61728 carries both the minimise and the maximise bit, so it passes two of the three tests;
    // 61536 passes one.
    for (const Qt::WindowType hint :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        if (add.testFlag(hint)) platform::ui::setWindowHint(form, hint, true);
}

}  // namespace recipebook::basApiOld
