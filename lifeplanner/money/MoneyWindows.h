#pragma once

// Registers the money plan's windows by their form names: the sheet and its dialogs.
namespace lifeplanner {

void SubRegisterMoneyWindows();

}  // namespace lifeplanner
