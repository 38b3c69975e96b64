#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/oldrecords/RecordFormat.h"

namespace platform::oldrecords {

// Reads an unload written by the record manager's own utility: per record its length in
// decimal, a comma, the record's bytes and CR LF; a 0x1A byte ends the file. The unload holds
// no key definitions, so the caller gives them in 'layout' (its recordLength is the fixed
// part: a fixed-length layout needs every record to have exactly that length, a variable one
// at least that length). A length that does not fit the bytes left, a missing separator or a
// missing end mark gives IoError; on any status other than Ok, image is left empty.
Status readUnload(std::span<const uint8_t> bytes, const FileLayout& layout, FileImage& image);

// The records in the unload form above (for test fixtures: the suite never writes unloads).
std::vector<uint8_t> unloadBytes(const std::vector<std::vector<uint8_t>>& records);

}  // namespace platform::oldrecords
