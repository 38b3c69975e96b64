#pragma once

#include <cstdint>
#include <span>

// Writers of numbers into the record and key buffers of the older versions' record files
// (platform/oldrecords): the buffer is a view that begins at the field's own place, and the
// value fills its first 2 or 4 bytes, little-endian. A view too short for the value is left
// untouched (the older code would have written past the field).
namespace recipebook::basUniChgAnsi {

void SubPutBtrInt(std::span<uint8_t> buffer, int16_t value);
void SubPutBtrLong(std::span<uint8_t> buffer, int32_t value);
void SubPutBtrSingle(std::span<uint8_t> buffer, float value);

}  // namespace recipebook::basUniChgAnsi
