#pragma once

#include "common/cards/OldFile.h"

// The older record files are read by the card services' shared reader.
namespace organizer::takeover {
using common::cards::OldFile;
}  // namespace organizer::takeover
