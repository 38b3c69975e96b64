#pragma once

// The windows of the life-planner program, registered by form name where the other windows
// find them.
namespace lifeplanner {

class frmPlan;
class frmMoney;
class frmLineGraph;

void SubRegisterProgramWindows();

// Gives the design sheet its pad and its print dialog when it asks for them, each owned by the
// main window (the sheet itself when there is none), opened by form name.
void SubConnectPlanDialogs(frmPlan* sheet);

// Gives the money plan and its graph their print dialog when they ask for it.
void SubConnectMoneyDialogs(frmMoney* sheet);
void SubConnectGraphDialogs(frmLineGraph* graph);

}  // namespace lifeplanner
