#pragma once

// The list window as the shell sees it; the window itself is the list's own (registered as
// "frmList").
#include "socialbook/app/OtukiaiListWindow.h"
