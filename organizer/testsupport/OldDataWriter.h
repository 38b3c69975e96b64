#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/cards/testsupport/OldRecordWriter.h"

// Older record files for the take-over's tests and benchmark, written in the record manager's
// page format by the suite's own writer: records are built field by field at the older
// layouts' offsets (texts in CP932, blank-padded; numbers little-endian).
namespace organizer::orbtest {

using common::cards::test::OldKey;
using common::cards::test::OldRecord;
using common::cards::test::writeListFile;
using common::cards::test::writeMemoFile;
using common::cards::test::writeOldFile;

// The layouts of the older files the take-over reads: card files keyed by their code (the
// split files "on" and "irui" also by their sub-kind).
bool writeCardFile(const QString& folder, const QString& name, int recordLength,
                   const std::vector<OldRecord>& records);

}  // namespace organizer::orbtest
