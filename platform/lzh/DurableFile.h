#pragma once

// The durable writes live with the data root's layer; the archive code and its callers keep
// their names for them.
#include "platform/dataroot/DurableFile.h"

namespace platform::lzh {
using platform::dataroot::copyDurable;
using platform::dataroot::renameDurable;
using platform::dataroot::setStepHook;
using platform::dataroot::step;
using platform::dataroot::StepHook;
using platform::dataroot::syncFile;
}  // namespace platform::lzh
