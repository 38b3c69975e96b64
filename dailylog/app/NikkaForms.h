#pragma once

#include "common/ui/CtrForms.h"

// The daily log's two window collections: the window list of the tab windows and the dialog
// list of the dialogs, each keyed by form name.
namespace dailylog {

common::CtrForms& NikkaWindows();
common::CtrForms& NikkaDialogs();

}  // namespace dailylog
