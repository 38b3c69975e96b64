/*
 * Takes the default picture by rendering the control at its current size.
 */
#include "panelctl/capture/PanelControl.h"

#include "panelctl/capture/capture_window.h"

namespace panelctl {

QPixmap PanelControl::PLUGIN_capture() { return capture_window(this, -1, width(), height()); }

}  // namespace panelctl
