#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"

// The daily log's databases by kind code: one connection per file, opened only when it is not
// open yet, made from its empty template first when the file is missing. No message is shown:
// a connection whose file cannot be made stays closed and the caller's next call on it fails.
namespace dailylog::basMDBIoOrb {

// Opens the connections of the kind that are not open yet (101, 104, 201, 204-213; any other
// kind opens nothing).
void SubDBOpen(int16_t kind);
// Closes the connections of the kind that are open.
void FncDBClose(int16_t kind);
// With flag 1 deletes the database files (or the per-person folders) of the kind. The kind's
// connections must be closed. False at the first failure; what was deleted before stays
// deleted.
bool FncClearData(uint8_t flag, int16_t kind, const QString& condition);

// The shared card-database routines (file check, deletion, next code, row check, change
// marker) are common::cards::basMDBIoOrb's; these name them for the daily log's callers.
QString markerOf(const QString& path);
int32_t FncNextCode(common::clsDBIO& db, const QString& table, const QString& condition,
                    const QString& column);
bool FncRecExist(common::clsDBIO& db, const QString& table, const QString& condition);

}  // namespace dailylog::basMDBIoOrb
