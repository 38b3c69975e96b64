#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The field rules of the older versions' record images, for every codec of a take-over: texts
// in CP932 padded with blanks, 16- and 32-bit integers and singles little-endian, at any byte
// offset (records are packed). A field that lies beyond the buffer reads as zero bytes and is
// not written.
namespace platform::oldrecords::fields {

// The field's CP932 text with blanks removed at both ends; with cutAtNul the text ends before
// its first NUL first (else NUL bytes stay in the text as characters).
QString getText(std::span<const uint8_t> record, size_t offset, size_t width,
                bool cutAtNul = false);
// Zeroes the field, copies at most width CP932 bytes of the text (cutting inside a double-byte
// character when it must) and fills the rest with blanks.
void putText(std::span<uint8_t> record, size_t offset, size_t width, const QString& text);

int16_t getI16(std::span<const uint8_t> record, size_t offset);
int32_t getI32(std::span<const uint8_t> record, size_t offset);
float getF32(std::span<const uint8_t> record, size_t offset);
void putI16(std::span<uint8_t> record, size_t offset, int16_t value);
void putI32(std::span<uint8_t> record, size_t offset, int32_t value);
void putF32(std::span<uint8_t> record, size_t offset, float value);

// The key buffer of every call: the text's CP932 bytes, blank-padded (cut at 254 bytes).
using KeyBuffer = std::array<uint8_t, 254>;
KeyBuffer keyBuffer(const QString& text);
// The buffer's text up to its first NUL, blanks removed at both ends.
QString keyBufferText(std::span<const uint8_t> buffer);

// One key segment of a create call's file definition: 1-based position, length, flags
// (1 duplicates, 2 modifiable, 16 segmented).
struct SegmentSpec
{
    uint16_t position = 1;
    uint16_t length = 1;
    uint16_t flags = 0;
};
// The create call's file definition: 16 bytes describing the file (record length, page
// size, number of keys, file flags 0), then 16 bytes per segment (string keys).
std::vector<uint8_t> createDefinition(uint16_t recordLength, uint16_t pageSize, uint16_t keys,
                                      const std::vector<SegmentSpec>& segments);

}  // namespace platform::oldrecords::fields
