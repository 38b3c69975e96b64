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

// True when folder + file exists or a template was copied there (kind 101 "Address.mdb", 204
// "Nikki.mdb", 208 "Kenkou.mdb", else the template of the same name). Empty template folder:
// the data root's "Def/Orbdef/"; empty folder: the data folder.
bool FncDBFileCheck(int16_t kind, const QString& templateFolder, const QString& folder,
                    const QString& fileName);
// Flag 1 only. Mode 0 deletes folder + name and its change marker; mode 16 deletes every
// sub-folder of the folder whose name begins with name (letters compared without case), with
// everything in it.
bool FncDBFileKill(uint8_t flag, int16_t mode, const QString& folder, const QString& name);
// The column's highest value under the condition ("WHERE ..." or empty) plus 1; 1 for none.
int32_t FncNextCode(common::clsDBIO& db, const QString& table, const QString& condition,
                    const QString& column);
// True when the table holds a row under the condition (every row for an empty one).
bool FncRecExist(common::clsDBIO& db, const QString& table, const QString& condition);

// The change marker that belongs to a database file (base name + ".pre").
QString markerOf(const QString& path);

}  // namespace dailylog::basMDBIoOrb
