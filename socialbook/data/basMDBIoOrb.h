#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The social book's databases by kind: 101 the active address book, 102 gifts given, 103 gifts
// received (one shared connection), 104 the list of books. Missing files are copied from the
// data root's templates on open. A kind that could not be opened has no connection, and
// FncGetDBIO answers null for it.
namespace socialbook::basMDBIoOrb {

void SubDBOpen(int16_t kind);
bool FncDBClose(int16_t kind);
common::clsDBIO* FncGetDBIO(int16_t kind);

}  // namespace socialbook::basMDBIoOrb
