#pragma once

#include <cstdint>
#include <span>

#include "platform/oldrecords/RecordFormat.h"

namespace platform::oldrecords {

// Reads a whole file of the record manager's page format (5.x and earlier, and 6.x) held in
// memory: header, key definitions, collating sequences and every live record, with its
// variable part. Deleted records (free-slot chain before 6, usage word 0 in 6.x) and stale
// shadow pages of 6.x are never returned. Every offset, length and page number taken from the
// file is checked, so a damaged or hostile file gives a status (IoError, NotARecordFile, or one
// of the refusals for unpublished formats), never a read outside the bytes, an endless loop or
// an allocation larger than the file. On a status other than Ok, image is left empty.
Status readPageFile(std::span<const uint8_t> bytes, FileImage& image);

}  // namespace platform::oldrecords
