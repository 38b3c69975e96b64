#pragma once

#include <QList>
#include <QStringList>
#include <cstdint>

#include "dailylog/data/NikkaRecords.h"

// The anniversary tables 記念日マスタ and 記念日サブ of "Kinen.mdb", on the anniversaries
// connection, from the row KinenRec of the state; and what a date is: the kind of day from
// the one public-holiday calendar and the user's almanac days, and its anniversaries.
namespace dailylog::basMDBKinen {

bool FncInsertKinenMaster();
bool FncInsertKinenSub();

// The entries of one kind (1 almanac days, 2 anniversaries) in key order, each with the rule
// in force in `year`: the first setting that has started by then, else the last one read.
QList<KinenRecord> FncListKinen(uint8_t kind, int32_t year);
// Reads the entry `key` of the kind and its first rule into KinenRec; false when it is gone.
bool FncReadKinen(uint8_t kind, int32_t key);
// The rules of the entry, in setting order.
QList<KinenRecord> FncReadKinenRules(uint8_t kind, int32_t key);
// The key a new entry of either kind gets: the highest key plus 1; -1 when the highest key
// cannot be read or the next one would pass 32767.
int32_t FncNewCaRecSeqCd();
// How many entries of the kind bear `name`, leaving out the entry `exceptKey`; -1 on error.
int32_t FncCountKinenName(uint8_t kind, const QString& name, int32_t exceptKey);
// Writes an entry in one transaction: its old rows (when `replace`) go, then its rules and
// its master row are inserted. Either everything is stored or nothing changed.
bool FncSaveKinen(const KinenRecord& master, const QList<KinenRecord>& rules, bool replace);
// Deletes an entry's master row and rules in one transaction.
bool FncDeleteKinen(uint8_t kind, int32_t key);

// The kind of day of yyyymmdd (a day past a month's end moves into the next month):
// 4 a public holiday (text: its name) or an almanac day ticked as a day off (its name),
// 3 a substitute holiday (text: the holiday it stands in for; also the Monday after an almanac
// day off on a Sunday), 2 Sunday, 1 Saturday, 0 other;
// for kinds 0-2 the text is the name of an almanac day on it, or "". Each date is judged on
// its own. CaRecSeqCd of KinenRec names the almanac entry found (0 for none).
uint8_t FncGetKoyomi(int32_t date, QString& text);
// -1 and the name when the first anniversary on the day has started by its year; 0 and "".
int16_t FncGetKinenNm(int32_t date, QString& text);
// The names of every anniversary on the day that has started by its year.
int16_t FncGetKinenList(int32_t date, QStringList& names);

}  // namespace dailylog::basMDBKinen
