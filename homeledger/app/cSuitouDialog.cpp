/*
 * Holds the single entry-dialog news hub, built on first call.
 */
#include "homeledger/app/cSuitouDialog.h"

namespace homeledger {

cSuitouDialogClass& cSuitouDialog()
{
    static cSuitouDialogClass instance;
    return instance;
}

}  // namespace homeledger
