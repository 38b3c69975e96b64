/*
 * Converts between the unload byte stream and records in memory, in both directions. The reader
 * walks the bytes with one cursor, steps over each record by its stated length, and hands over its
 * result only once the end mark is reached; the writer produces the same form, so its output can
 * be read back.
 */
#include "platform/oldrecords/UnloadReader.h"

#include <string>

namespace platform::oldrecords {

Status readUnload(std::span<const uint8_t> bytes, const FileLayout& layout, FileImage& image)
{
    image = FileImage();
    // Checked before any record is read, so every accepted record, being at least recordLength
    // long, holds all its key segments.
    for (const KeyDefinition& key : layout.keys)
        for (const KeySegment& s : key.segments)
            if (s.length == 0 || size_t(s.offset) + s.length > layout.recordLength) return IoError;
    FileImage read;
    read.layout = layout;
    size_t at = 0;
    const size_t size = bytes.size();
    for (;;) {
        if (at >= size) return IoError;  // no end mark: the unload was cut short
        if (bytes[at] == 0x1A) break;
        size_t length = 0;
        size_t digits = 0;
        // Seven digits cap the length at 9,999,999; an eighth digit fails the comma test below.
        while (at < size && bytes[at] >= '0' && bytes[at] <= '9' && digits < 7) {
            length = length * 10 + size_t(bytes[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || at >= size || bytes[at] != ',') return IoError;
        ++at;
        // Subtracting from size, not adding to at, keeps a huge length from wrapping round. The
        // two bytes are for CR LF.
        if (length > size - at || size - at - length < 2) return IoError;
        if (layout.variable ? length < layout.recordLength : length != layout.recordLength)
            return IoError;
        read.records.emplace_back(bytes.begin() + at, bytes.begin() + at + length);
        at += length;
        if (bytes[at] != '\r' || bytes[at + 1] != '\n') return IoError;
        at += 2;
    }
    image = std::move(read);
    return Ok;
}

std::vector<uint8_t> unloadBytes(const std::vector<std::vector<uint8_t>>& records)
{
    std::vector<uint8_t> out;
    for (const std::vector<uint8_t>& r : records) {
        const std::string length = std::to_string(r.size()) + ',';
        out.insert(out.end(), length.begin(), length.end());
        out.insert(out.end(), r.begin(), r.end());
        out.push_back('\r');
        out.push_back('\n');
    }
    out.push_back(0x1A);
    return out;
}

}  // namespace platform::oldrecords
