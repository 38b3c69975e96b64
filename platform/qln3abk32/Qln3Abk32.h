#pragma once

#include <QByteArray>
#include <QString>

// The address library of the postcard product: the line break that an address printed on a
// card gets before the name of its building.
namespace platform::qln3abk32 {

// The address with a line feed before its building part: the text that follows the first
// house number (a run of digits that holds a dash, 番, 地 or 号, such as "4-2-8" or
// "6丁目10番1号"). An address without such a run, or with nothing after it, comes back as it
// is.
QString insertBuildingBreak(const QString& address);

// The same on CP932 bytes: reads the NUL-terminated address from input, writes the result with
// its NUL into output (outputSize bytes at most, NUL included). When the result does not fit,
// the address is written unchanged (cut at a whole character). Returns the length written.
int address_ins_CRLF(const char* input, char* output, int outputSize);

}  // namespace platform::qln3abk32
