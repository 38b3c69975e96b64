#pragma once

#include <QString>

// What the layer refused while the panel runs (a link, a FIFO or a device where Osirase.ini, a
// forecast or another file of the panel belongs) is told to the family once per cause: the same
// name with the same thing there is not told again at the next read or timer tick, while a new
// name, or another thing at the same name, is.
namespace infopanel::PanelRefusals {

// The refusals noted since the last call that were not told before, one per line ("" when
// none); they count as told from now on.
QString notYetTold();
// Tells notYetTold() in a box, after the event that read or wrote the file (never inside a
// paint). Nothing while the start holds them: the start tells what it met itself.
void tell();
// While held (the panel's start), tell() leaves the refusals for the start to tell.
void setHeld(bool held);
// Tests: every cause untold again.
void forgetForTests();

}  // namespace infopanel::PanelRefusals
