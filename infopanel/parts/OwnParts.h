#pragma once

#include <functional>

#include "common/ui/WindowRegistry.h"

class QString;
class QWidget;

namespace infopanel {

class MemoDialogHost;
class PanelPart;

// The parts the panel window carries itself, made for it by name ("ctlClock", ...). nullptr for
// a name that is not one of them.
PanelPart* createOwnPart(const char* name, QWidget* parent);

// The windows of those parts (the memo's edit dialog), handed to the panel's registration.
void registerOwnPartWindows(
    const std::function<void(const QString&, common::WindowRegistry::Factory)>& add,
    MemoDialogHost* panel);

}  // namespace infopanel
