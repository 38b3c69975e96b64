#pragma once

// Puts together the recipe book's windows at start: registers under their form names the
// windows other areas open ("frmCal", "frmSub1", "frmSyokai", the search "frmP001", the compact
// food search "frmP006", the food card "frmF010", the number pad "frmP002", the list picker
// "frmP003", the printing box "frmP005"). The tab windows and the settings windows of the later
// areas register themselves here as they come; until then the main window and the settings window
// show stand-ins.
namespace recipebook {

void SubRegisterProgramWindows();

// The part of it that registers the windows the card, menu and shopping windows open beside
// themselves: the search "frmP001", the number pad "frmP002" (also as "frmNumpad"), the list
// picker "frmP003", the printing box "frmP005", the compact food search "frmP006", the recipe
// card "frmC010", the food card "frmF010" and the nutrient detail "frmKOSeibun".
void SubRegisterSharedWindows();

}  // namespace recipebook
