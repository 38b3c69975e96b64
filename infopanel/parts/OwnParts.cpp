#include "infopanel/parts/OwnParts.h"

#include <cstring>

#include "infopanel/parts/ClockPlugin.h"

namespace infopanel {

PanelPart* createOwnPart(const char* name, QWidget* parent)
{
    if (std::strcmp(name, "ctlClock") == 0) return new ClockPlugin(parent);
    return nullptr;
}

}  // namespace infopanel
