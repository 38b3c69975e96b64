#pragma once

#include <QList>

#include "dailylog/data/NikkaRecords.h"

// The rows the health print lists, from the current person's "Kenkou.mdb": the history and the
// checks in date order (as the view lists them; equal dates by their code).
namespace dailylog::healthgraph::KenkouPrintRows {

// False when the table cannot be read; an empty table gives true and no row.
bool FncHistory(QList<KenkouRekiRecord>& rows);
bool FncChecks(QList<KenkouSindanRecord>& rows);
// Whether the table of kind 211 (history) or 212 (checks) holds a row.
bool FncHasRows(int16_t kind);

}  // namespace dailylog::healthgraph::KenkouPrintRows
