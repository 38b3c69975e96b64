#pragma once

// Registers the salary windows that others open by form name: the slip window "frmKyuyo", the
// definitions list "frmKyuyoNameList" (which the new-ledger wizard opens too), the yearly list
// "frmKyuyoList" and the copy dialog "frmKyuyoCopy".
namespace homeledger::salary {
void SubRegisterSalaryWindows();
}
