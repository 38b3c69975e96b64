#pragma once

#include <QString>
#include <cstdint>

// The card record of a belongings kind (301-310) reached by column name, and its table
// module's insert, update and delete, so the window moves values by its layout tables.
namespace organizer::belongings::records {

// Empties the kind's card record.
void SubClear(int16_t kind);
QString FncText(int16_t kind, const QString& column);
void SubSetText(int16_t kind, const QString& column, const QString& value);
// Long, Integer and Byte columns.
int64_t FncNumber(int16_t kind, const QString& column);
void SubSetNumber(int16_t kind, const QString& column, int64_t value);
void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day);
void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day);

// The table module's writes of the card record; the condition is "RecSeqCd=" and the number.
bool FncInsert(int16_t kind);
bool FncUpdate(int16_t kind, const QString& condition);
bool FncDelete(int16_t kind, const QString& condition);

}  // namespace organizer::belongings::records
