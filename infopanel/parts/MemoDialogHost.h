#pragma once

#include <cstdint>

namespace infopanel {

// What the memo edit dialog asks of the panel that owns it: the panel hands both calls on to its
// memo part. The parts know the panel only through this, so they stay below the panel's control.
class MemoDialogHost
{
public:
    virtual ~MemoDialogHost() = default;
    // The dialog's load step: the memo part fills the dialog; false when it could not.
    virtual bool memo_dialog_load() = 0;
    // One command of the dialog (0 OK, 1 close, 2 apply, 3 delete) and whether the memo changed.
    virtual void memo_dialog_action(int32_t& lngCommand, bool& bChanged) = 0;
};

}  // namespace infopanel
