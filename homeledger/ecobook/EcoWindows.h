#pragma once

#include "homeledger/ecobook/frmPackSet.h"

// Registers the environmental book's windows under their form names. deliver hands the
// packaging editor's notices to windows of other areas that follow packaging kinds.
namespace homeledger::eco {

void SubRegisterEcoWindows(const frmPackSet::Deliver& deliver);

}  // namespace homeledger::eco
