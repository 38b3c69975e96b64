#pragma once

#include <QString>
#include <cstdint>

// The card record of a safe-keeper kind (501-507, and the added lists 508-511) reached by column
// name, and its table module's insert, update and delete, so the window and its sheet move
// values by their layout tables.
namespace organizer::safekeeper::records {

QString FncText(int16_t kind, const QString& column);
void SubSetText(int16_t kind, const QString& column, const QString& value);
// Long, Integer and Byte columns.
int64_t FncNumber(int16_t kind, const QString& column);
void SubSetNumber(int16_t kind, const QString& column, int64_t value);
void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day);
void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day);

// The table module's writes of the card record; the condition is "RecSeqCd=" and the number.
// An empty delete condition deletes nothing.
bool FncInsert(int16_t kind);
bool FncUpdate(int16_t kind, const QString& condition);
bool FncDelete(int16_t kind, const QString& condition);

}  // namespace organizer::safekeeper::records
