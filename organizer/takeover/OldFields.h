#pragma once

#include "common/cards/OldFields.h"

// The conversion rules of the older record files are the card services' shared ones.
namespace organizer::takeover {
using common::cards::FncBtrText;
using common::cards::OldFieldError;
using common::cards::OldFields;
}  // namespace organizer::takeover
