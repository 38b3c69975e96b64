#include "homeledger/app/KakeiCalledWindow.h"

#include "common/ui/WindowRegistry.h"

namespace homeledger {

bool FncOpenCalledWindow(const QString& formName, int16_t kakeiCd, QWidget* caller)
{
    KakeiCalledWindow* window = common::WindowRegistry::CreateAs<KakeiCalledWindow>(formName);
    if (!window) return false;
    if (!window->SubCallStart(kakeiCd, caller)) delete window;
    return true;
}

}  // namespace homeledger
