#pragma once

#include <QString>
#include <cstdint>

#include "homeledger/data/basRevo.h"

// The data modules return their failures as message texts; these are the forms the windows
// call, which show the text in the application's message box and otherwise do exactly what
// the data module does. They keep the modules' names and namespaces.
namespace homeledger {

namespace basKyuyo {
// True, after showing kMsgSameName, when another slip than kyuyoCd has the name.
bool FncKyuyoNmCheck(int16_t kyuyoCd, const QString& name);
}  // namespace basKyuyo

namespace basRevo {
// basRevo::SubMakeRevo, showing the message of a failed build.
void SubMakeRevo(int16_t& result);
// basRevo::SubGetRevoTbl, showing the message of a failed build.
void SubGetRevoTbl(RevoTbl& table0, RevoTbl& table1, int16_t& count0, int16_t& count1);
}  // namespace basRevo

}  // namespace homeledger
