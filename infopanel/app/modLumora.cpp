/*
 * The menu pointer and the running count live in function-local statics shared by these functions.
 * A successful launch raises the count and lumora_close_function lowers it, so setting a new
 * control starts again from zero.
 */
#include "infopanel/app/modLumora.h"

#include <QPointer>

#include "infopanel/app/MenuControl.h"

namespace infopanel::modLumora {

namespace {
QPointer<MenuControl>& menu()
{
    static QPointer<MenuControl> m;
    return m;
}
int32_t& count()
{
    static int32_t c = 0;
    return c;
}
}  // namespace

bool SetMenuControl(MenuControl* m)
{
    menu() = m;
    count() = 0;
    return true;
}

MenuControl* menuControl() { return menu(); }

bool LaunchApp(uint8_t code, const QVariant& sub, const QString&)
{
    // Raised before start() runs, so anything reading execCount() during the start already
    // includes this application.
    ++count();
    bool started = false;
    if (menu()) {
        menu()->setSubCommand(uint8_t(sub.toUInt()));
        started = menu()->start(code);
    }
    if (!started) --count();
    return started;
}

bool CloseAllApps() { return menu() && menu()->start(99); }

int32_t lumora_close_function()
{
    if (--count() < 0) count() = 0;
    return count();
}

int32_t execCount() { return count(); }

}  // namespace infopanel::modLumora
