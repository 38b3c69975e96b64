/*
 * Reopens a settings window by driving the main window's own tab and menu action, then looks the
 * resulting window up by its object name.
 */
#include "homeledger/app/SettingsDraftOpen.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "homeledger/app/frmMain.h"

namespace homeledger {

QWidget* FncShownWindow(const QString& form)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == form && w->isWindow() && w->isVisible()) return w;
    return nullptr;
}

QWidget* FncOpenFromTabMenu(int16_t tab, const QString& tabWindow, const QString& entry,
                            const QString& form)
{
    frmMain* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmMain*>(w); found && found->isVisible()) main = found;
    if (!main) return nullptr;
    main->TabClick(tab);
    QWidget* owner = nullptr;
    for (QWidget* w : main->findChildren<QWidget*>(tabWindow))
        if (w->isVisible()) owner = w;
    if (!owner) return nullptr;
    auto* action = owner->findChild<QAction*>(entry);
    // trigger() does nothing on a disabled action; returning here keeps a window of that name that
    // was already open from being taken for the result.
    if (!action || !action->isEnabled()) return nullptr;
    action->trigger();
    return FncShownWindow(form);
}

}  // namespace homeledger
