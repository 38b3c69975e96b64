#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/oldrecords/RecordFields.h"

namespace recipebook::takeover {

// A text field of a record image, blanks removed (cut at its first NUL when asked).
inline QString text(const std::vector<uint8_t>& rec, size_t offset, size_t width, bool cut = false)
{
    return platform::oldrecords::fields::getText(rec, offset, width, cut);
}

}  // namespace recipebook::takeover
