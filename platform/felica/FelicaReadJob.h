#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/felica/FelicaReader.h"

// One read of a card: the reader opened, one system polled, services read in order, the
// reader closed again.
namespace platform::felica {

struct ServiceRead
{
    uint16_t serviceCode = 0;
    int blockCount = 0;
};

struct ReadRequest
{
    QString readerSetting;  // see FncOpenReader
    uint16_t systemCode = 0;
    std::vector<ServiceRead> services;
};

enum class ReadStatus {
    Ok,
    NoReader,    // no reader found or opened
    NoLibrary,   // no reader library could be loaded at all; message holds the loader's reasons
    NoCard,      // no card of that system answered the poll
    ReadFailed,  // a block read failed: nothing of this read is kept
    TimedOut     // the reader did not finish in time; its late answer is dropped
};

struct ReadResult
{
    ReadStatus status = ReadStatus::NoReader;
    QString reader;   // the kind of reader that was used
    QString message;  // why a read ended without blocks (not for the user)
    Idm idm{};
    std::vector<std::vector<Block>> blocks;  // one list per service of the request
};

// The whole read on the calling thread.
ReadResult FncReadCard(const ReadRequest& request);

// The same read on a thread of its own. The calling thread keeps handling its events while it
// waits, and gets TimedOut when the read has not finished within timeoutMs; the worker then
// finishes on its own and its result is dropped.
ReadResult FncReadCardAsync(const ReadRequest& request, int timeoutMs);

}  // namespace platform::felica
