// The fuzz target drives the mail dialogue without a panel to tell the family anything: a
// refusal the weather's save notes stays noted, as it does in the panel until it is shown.
#include "infopanel/data/PanelRefusals.h"

namespace infopanel::PanelRefusals {

QString notYetTold() { return {}; }
void tell() {}
void setHeld(bool) {}
void forgetForTests() {}

}  // namespace infopanel::PanelRefusals
