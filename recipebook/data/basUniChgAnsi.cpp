/*
 * Turns integers and floats into their bit patterns and lays the bytes out by shifting, so the
 * result does not depend on the machine's own byte order.
 */
#include "recipebook/data/basUniChgAnsi.h"

#include <bit>
#include <cstring>

namespace recipebook::basUniChgAnsi {
namespace {
void putLe(std::span<uint8_t> buffer, uint32_t bits, size_t bytes)
{
    if (buffer.size() < bytes) return;
    // 0x0102 gives 02, then 01.
    for (size_t i = 0; i < bytes; ++i) buffer[i] = uint8_t((bits >> (8 * i)) & 0xFF);
}
}  // namespace

void SubPutBtrInt(std::span<uint8_t> buffer, int16_t value) { putLe(buffer, uint16_t(value), 2); }

void SubPutBtrLong(std::span<uint8_t> buffer, int32_t value) { putLe(buffer, uint32_t(value), 4); }

void SubPutBtrSingle(std::span<uint8_t> buffer, float value)
{
    putLe(buffer, std::bit_cast<uint32_t>(value), 4);
}

}  // namespace recipebook::basUniChgAnsi
