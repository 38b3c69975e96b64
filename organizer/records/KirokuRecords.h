#pragma once

#include <QString>
#include <cstdint>

// The card record of a record kind (401-410) reached by column name, and the writes of a card
// with its detail rows: the five golf score rows and the 23 grades rows. Every write answers
// whether each statement succeeded, so the caller's transaction can roll the card back whole.
namespace organizer::records::rows {

QString FncText(int16_t kind, const QString& column);
void SubSetText(int16_t kind, const QString& column, const QString& value);
// Long, Integer and Byte columns.
int64_t FncNumber(int16_t kind, const QString& column);
void SubSetNumber(int16_t kind, const QString& column, int64_t value);
void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day);
void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day);

// The table module's writes of the main row; the condition is "RecSeqCd=" and the number.
bool FncInsert(int16_t kind);
bool FncUpdate(int16_t kind, const QString& condition);
bool FncDelete(int16_t kind, const QString& condition);

// Lines 1-5 of seiri().GolfScoreRow keyed to the card (RecSeqCdSub 1-5) and written; with
// replace, the card's rows are deleted first.
bool FncGolfScoreWrite(int32_t code, bool replace);
// Lines 1-23 of seiri().SeisekiHyoRow keyed to the card (RecSeqCdSub 1-23): inserted, or with
// update each line overwritten where its row exists and inserted where it is missing.
bool FncSeisekiHyoWrite(int32_t code, bool update);
// The card's detail rows (golf score rows or grades rows) of the kind; true for other kinds.
bool FncDetailDelete(int16_t kind, const QString& condition);

}  // namespace organizer::records::rows
