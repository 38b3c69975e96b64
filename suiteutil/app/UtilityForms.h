#pragma once

#include "common/ui/CtrForms.h"

namespace suiteutil {

// The utility's one collection of open windows: windows add themselves when they load and
// remove themselves when they unload.
common::CtrForms& utilityForms();

}  // namespace suiteutil
