#pragma once

#include <QStringList>
#include <cstdint>

// The anniversary tables 記念日マスタ and 記念日サブ of "Kinen.mdb", on the anniversaries
// connection, from the row KinenRec of the state; and what a date is: the kind of day from
// the one public-holiday calendar and the user's almanac days, and its anniversaries.
namespace dailylog::basMDBKinen {

bool FncInsertKinenMaster();
bool FncInsertKinenSub();

// The kind of day of yyyymmdd (a day past a month's end moves into the next month):
// 4 a public holiday (text: its name) or an almanac day ticked as a day off (its name),
// 3 a substitute holiday (text: the holiday it stands in for), 2 Sunday, 1 Saturday, 0 other;
// for kinds 0-2 the text is the name of an almanac day on it, or "". Each date is judged on
// its own. CaRecSeqCd of KinenRec names the almanac entry found (0 for none).
uint8_t FncGetKoyomi(int32_t date, QString& text);
// -1 and the name when the first anniversary on the day has started by its year; 0 and "".
int16_t FncGetKinenNm(int32_t date, QString& text);
// The names of every anniversary on the day that has started by its year.
int16_t FncGetKinenList(int32_t date, QStringList& names);

}  // namespace dailylog::basMDBKinen
