#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "common/db/clsDBIO.h"

// The card-database routines that the organizer, the daily log and the social book share:
// whether a row exists, the next free code, the marker name of a database, making sure a
// database file exists (copied from its template), and deleting a database or numbered
// sub-folders before a job rebuilds them. Opening and closing the kinds' connections is each
// application's own (the organizer's is organizer::basMDBIoOrb).
namespace common::cards::basMDBIoOrb {

// "SELECT Count(*) as RCCOUNT FROM table [WHERE condition]": true when it counts a row; false
// when it counts none or the query fails.
bool FncRecExist(clsDBIO& db, const QString& table, const QString& condition);

// MAX(field) (RecSeqCd when field is empty) + 1 over "FROM table" and the where text as given
// (a whole "WHERE …" clause or ""). An empty table and a failed query count as 0, so the first
// code is 1.
int32_t FncNextCode(clsDBIO& db, const QString& table, const QString& whereText,
                    const QString& field);

// The change marker of a database path: the path up to the first dot of its file-name part,
// followed by ".pre" ("…/Book.mdb" gives "…/Book.pre").
QString FncPreName(const QString& path);

// Makes sure dataFolder + fileName exists: found whatever its letter case, or the data folder
// created and the template copied in (kind 101 copies "Address.mdb", 204 "Nikki.mdb", 208
// "Kenkou.mdb", every other kind the template of the same name). An empty template folder
// means data root + "Def/Orbdef/", an empty data folder the organizer's data folder. false
// when the template is missing or the copy fails; a copy is whole or absent.
bool FncDBFileCheck(int16_t kind, const QString& templateFolder, const QString& dataFolder,
                    const QString& fileName);

// Mode other than 1: nothing, true. Target 0: deletes folder + name and its change marker when
// they exist; true unless a delete fails. Target 16: deletes every plain sub-folder of the
// folder whose name begins with name (letter case ignored) with its files; false at the first
// one that cannot be removed (a read-only file stops it).
bool FncDBFileKill(int16_t mode, int16_t target, const QString& folder, const QString& name);

// An application's connection of one kind: opened writable on folder + file when it has none
// (left empty when the open fails), and closed and emptied.
void SubConnOpenWt(std::unique_ptr<clsDBIO>& conn, const QString& folder, const QString& file);
void SubConnClose(std::unique_ptr<clsDBIO>& conn);

}  // namespace common::cards::basMDBIoOrb
