/*
 * Starts the shared breakdown dialog at level 2, for a sub-item.
 */
#include "homeledger/totals/frmSyukei3.h"

namespace homeledger {

frmSyukei3::frmSyukei3(QWidget* parent) : frmSyukei2(parent, 2) {}

}  // namespace homeledger
