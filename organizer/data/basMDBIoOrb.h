#pragma once

#include <QString>
#include <cstdint>

#include "common/cards/basMDBIoOrb.h"
#include "common/db/clsDBIO.h"

// The organizer's card databases by kind: which file and main table each kind code has, its
// cached connection, opening on demand (a missing file copied from its template in
// data root + "Def/Orbdef/"), closing, and clearing a kind before a job rebuilds it.
//
// Kinds: 301-306, 401-406, 501-507 one database each; 307-310, 407-410 and 508-511 the twelve
// added lists ("TuikaML", "TuikaKR", "TuikaKN" + n + ".mdb"), which share one connection, so
// one added list is open at a time; 600 the settings database "ZozUravi.dir"; 0 the shared
// choice lists "ComCard.mdb", opened and closed together with any kind.
namespace organizer::basMDBIoOrb {

using common::cards::basMDBIoOrb::FncDBFileCheck;
using common::cards::basMDBIoOrb::FncDBFileKill;
using common::cards::basMDBIoOrb::FncNextCode;
using common::cards::basMDBIoOrb::FncPreName;
using common::cards::basMDBIoOrb::FncRecExist;

// The database file of a kind ("" for a code without one).
QString FncDBFileName(int16_t kind);
// The main table of a kind ("" for 600, 0 and any other code).
QString FncMainTableName(int16_t kind);
// True for 307-310, 407-410, 508-511.
bool FncIsTuika(int16_t kind);

// Makes sure the kind's database is open (a failed open still leaves the connection, whose
// operations then fail with its own messages), then "ComCard.mdb". When the kind's file is
// missing and cannot be copied from its template, the kind stays closed and "ComCard.mdb" is
// not opened. Opening another added list than the one open closes that one first.
void SubDBOpen(int16_t kind);
// Closes the kind's connection when it is open, then "ComCard.mdb" (unless keepShared: a job
// that finds a card window using the shared lists leaves them open). Any other code closes
// "ComCard.mdb" alone. True.
bool FncDBClose(int16_t kind, bool keepShared = false);
// Closes the settings database alone, leaving "ComCard.mdb" to the card window that uses it.
void SubCloseSettings();
// The kind's connection (nullptr when it is not open, and for 600, 0 and any other code).
common::clsDBIO* FncGetDBIO(int16_t kind);
// The connection of "ComCard.mdb" and of the settings database (nullptr when not open).
common::clsDBIO* FncComDb();
common::clsDBIO* FncSettingsDb();

// The memo and picture of the card in view stored with (or, for a deleted card, removed from)
// the card recSeqCd in the kind's database. False when that database is not open or the write
// failed.
bool FncCardMemoPhotoSave(int16_t kind, int32_t recSeqCd);
bool FncCardMemoPhotoDelete(int16_t kind, int32_t recSeqCd);

// Whether the kind's database file is held open, by a connection of this program (a card
// window) or by another program. Jobs that replace a kind's file refuse while it is.
bool FncIsHeldOpen(int16_t kind);

// Mode other than 0: deletes the kind's file(s) and marker(s) (an added-list kind: all four of
// its box; 0 "ComCard.mdb"; 600 "ZozUravi.dir"); the connection must be closed. Mode 0:
// deletes the rows matching the condition from the kind's tables through its open connection,
// stopping at the first failed delete. True when everything asked was done.
bool FncDBClear(int16_t mode, int16_t kind, const QString& condition);

}  // namespace organizer::basMDBIoOrb
