#pragma once

#include <QString>
#include <cstdint>

// The five older record files the utility reads itself: the persons of the older daily log,
// recipe book and common folder, appended to the person lists of utility(), and the number of
// older ledgers. A file that is missing or cannot be read leaves its list as it was; a read
// error in the middle ends the list at the records read so far. Nothing is shown.
namespace suiteutil::basBtrIoCvtDB {

void SubReadKojin();     // "Kojin.dat" of OldComPath into OldKojinTbl
void SubReadNikki();     // "Nikki.dat" of OldOrbPath into OldNikkiTbl
void SubReadSyuruiNa();  // "SyuruiNa.dat" of OldOrbPath into OldKenkouTbl
// "Kijun.dat" (versions "3", "4") or "Kijun5.dat" ("5", "6") of OldRyoriPath into OldKijunTbl;
// the sample person delivered with the older recipe book is skipped.
void SubReadKijun(const QString& version);
// The records of "Kankyou.dat" in OldKakeiPath; 0 when it cannot be read.
int16_t FncCountKankyou();

}  // namespace suiteutil::basBtrIoCvtDB
