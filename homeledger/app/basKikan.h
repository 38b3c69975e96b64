#pragma once

// The accounting months live in the data layer (the panel's ledger control reads them too).
#include "homeledger/data/basKikan.h"
