#include "infopanel/parts/OwnParts.h"

#include <cstring>

#include "infopanel/parts/ClockPlugin.h"
#include "infopanel/parts/TimerPlugin.h"

namespace infopanel {

PanelPart* createOwnPart(const char* name, QWidget* parent)
{
    if (std::strcmp(name, "ctlClock") == 0) return new ClockPlugin(parent);
    if (std::strcmp(name, "ctlTimer") == 0) return new TimerPlugin(parent);
    return nullptr;
}

}  // namespace infopanel
