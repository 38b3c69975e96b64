#include "homeledger/program/KakeiProgram.h"

#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/setup/SetupDialogs.h"
#include "homeledger/wizard/frmKakeiboNavi.h"

namespace homeledger {

void SubRegisterProgramWindows()
{
    SubRegisterSuitouTab();
    SetupDialogs::RegisterShellHooks();
    // The ledger selection starts the new-ledger wizard, which lives above the shell.
    frmKakeiboNavi::SubInstall();
}

}  // namespace homeledger
