#pragma once

#include <cstdint>
#include <vector>

#include "platform/oldrecords/RecordFormat.h"

namespace platform::oldrecords {

// One slot to write: a record, or a deleted record whose bytes stay in the file the way the
// record manager leaves them (in the free-slot chain before 6, with usage word 0 in 6.x).
struct WriteSlot
{
    std::vector<uint8_t> bytes;
    bool deleted = false;
};

struct WriteOptions
{
    // 6.x: which copy of the header pair and of the page-allocation-table pair is current (0 or
    // 1); the other copy is written as an older one, with a lower usage count and no records.
    int currentCopy = 1;
    // 6.x: the older page-allocation table maps the first data page to a stale shadow copy at
    // the end of the file, holding records that a reader must never return.
    bool staleShadow = false;
};

// Writes a whole file of the page format in layout.format, with the slots in the order given
// (records are read back in that order). Only the pages a reader needs are written (header,
// page-allocation tables, collating sequences, data and variable pages): no index pages, so
// the files are for the suite's own reader. Returns InvalidOperation when the layout cannot be
// written (a key outside the fixed part, a fixed record of another length, more than one
// collating sequence before 6, too many key segments for the header page).
Status writePageFile(const FileLayout& layout, const std::vector<WriteSlot>& slots,
                     std::vector<uint8_t>& out, const WriteOptions& options = {});

}  // namespace platform::oldrecords
