#pragma once

#include <cstdint>

#include "platform/oldrecords/RecordFormat.h"

// The older ledger files by file type (1-21): record lengths and the keys the converters read
// by. A file in the page format brings its own key definitions; an unload of the record
// manager brings none, so it is read with these, which give each key the segments that the
// converters' reads position on (and the test fixtures are written with the same ones).
namespace homeledger::takeover {

inline constexpr int16_t kFirstFileType = 1;
inline constexpr int16_t kLastFileType = 21;

// The record length of the main file of the type, or of its second file (credit2, kikan,
// suisub; the further buffers of type 8 have the main length). 0 for a type outside 1-21.
uint16_t FncOldRecordLength(int16_t fileType, bool second = false);

// The layout (page format before 6, 512-byte pages) with the keys of the type's main or second
// file. An empty layout (no keys) for a type outside 1-21.
platform::oldrecords::FileLayout FncOldLayout(int16_t fileType, bool second = false);

}  // namespace homeledger::takeover
