#pragma once

// The card-style entry dialog's interface lives with the entry dialogs.
#include "homeledger/entryaids/SuitouEntryDialog.h"
