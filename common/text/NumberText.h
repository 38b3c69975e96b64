#pragma once

#include <QString>

namespace common {

// Reads a text as the runtime's conversion of a text to a number does: blanks around, a sign,
// digit grouping with commas and decimals. False for anything else (an empty text included).
bool readNumberText(const QString& text, double& value);

}  // namespace common
