#pragma once

// The windows of the life-planner program, registered by form name where the other windows
// find them.
namespace lifeplanner {

class frmPlan;

void SubRegisterProgramWindows();

// Gives the design sheet its pad and its print dialog when it asks for them, each owned by the
// main window (the sheet itself when there is none), opened by form name.
void SubConnectPlanDialogs(frmPlan* sheet);

}  // namespace lifeplanner
