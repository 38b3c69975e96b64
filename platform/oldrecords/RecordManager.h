#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/oldrecords/OldRecordFile.h"

// The record manager's one call, as the take-over code makes it: an operation code, the
// file's position block, the data buffer with its length, the key buffer, the key length and
// the key number, answering a status.
namespace platform::oldrecords {

enum Operation : int16_t {
    OpOpen = 0,
    OpClose = 1,
    OpInsert = 2,
    OpUpdate = 3,
    OpGetEqual = 5,
    OpGetNext = 6,
    OpGetGreater = 8,
    OpGetGreaterOrEqual = 9,
    OpGetFirst = 12,
    OpCreate = 14,
    OpSetOwner = 29,
};

// One caller's handle on one file. workFolder names the folder of the caller's work copies:
// a file opened or created inside it may be written; every other file opens read-only, and
// inserts, updates and owner changes on it answer AccessDenied.
//
// unloadLayout gives the key definitions of a file by its path: a file (outside the work folder)
// that the page reader refuses is then read as an unload of the record manager with them, as
// the older versions' own utility writes one from a file it can no longer use. No function, or
// a layout without keys, leaves the page reader's status.
struct PositionBlock
{
    OldRecordFile file;
    QString workFolder;
    std::function<FileLayout(const QString& path)> unloadLayout;
};

// Open: data holds the owner name (up to a NUL), the key buffer the path (CP932, blank- or
// NUL-padded, "\" or "/"). Gets: the record is copied into data, never more than the smaller
// of dataLength and data.size(); dataLength comes back as the record's real length, and a
// record longer than the buffer answers DataBufferTooShort with the part that fits. The key of
// the record read is written at the start of the key buffer (as much as it holds); the rest of
// the buffer is left as the caller filled it. Get Equal and Get Greater(-or-Equal) take the
// key value from the start of the key buffer. Create takes the file definition in data
// (16 bytes, then 16 per key segment) and answers FileExists for key number -1 when the file
// is there. keyLength is accepted for the callers' sake: the spans give the real sizes.
int16_t BTRV(int16_t operation, PositionBlock& position, std::span<uint8_t> data,
             int32_t& dataLength, std::span<uint8_t> keyBuffer, int16_t keyLength,
             int16_t keyNumber);

// Copies count bytes, never more than either buffer holds.
void BCOPY(std::span<uint8_t> destination, std::span<const uint8_t> source, int count);

}  // namespace platform::oldrecords
