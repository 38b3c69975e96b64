#pragma once

// The list editor's entries are shared by both books.
#include "homeledger/suitou/SuitouLists.h"
