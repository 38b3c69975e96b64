#pragma once

class QWidget;

namespace infopanel {

class PanelPart;

// The parts the panel window carries itself, made for it by name ("ctlClock", ...). nullptr for
// a name that is not one of them.
PanelPart* createOwnPart(const char* name, QWidget* parent);

}  // namespace infopanel
