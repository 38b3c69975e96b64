#pragma once

#include <QVariant>
#include <cstdint>

namespace infopanel {
class MenuControl;
}

// Starts the suite's applications through the menu control and counts those still running,
// from which the panel decides when to leave menu mode.
namespace infopanel::modLumora {

bool SetMenuControl(MenuControl* menu);
MenuControl* menuControl();
// Starts application `code` with sub-command `sub`; the text is not passed on. False when the
// menu control refused the start (the count is then unchanged).
bool LaunchApp(uint8_t code, const QVariant& sub, const QString& text = QString());
bool CloseAllApps();
// An application ended: the count falls by one (never below 0) and is returned.
int32_t lumora_close_function();
int32_t execCount();

}  // namespace infopanel::modLumora
