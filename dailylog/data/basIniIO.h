#pragma once

#include <QString>
#include <cstdint>

// The daily log's view settings files in its data folder, and its own switches in
// "Orbwide6.ini". Nothing is cached: a value written is seen by the next read of any window.
namespace dailylog::basIniIO {

// 1 "Orbwide6.ini", 2 "OrbList.ini", 3 "CalBmp/OrbCal.ini"; "" for any other type.
QString FncIniPath(int16_t type);
QString FncGetDiarySelectScreen();
void SubSaveDiarySelectScreen(const QString& value);
int16_t FncGetCardTab(const QString& key);
void SubSaveCardTab(const QString& key, int16_t index);
int16_t FncGetCalScroll();
void SubSaveCalScroll(int16_t value);
int16_t FncGetYearAgo();
void SubSaveYearAgo(uint8_t value);
int16_t FncGetEcoStart();
void SubSaveEcoStart();
int16_t FncGetBioStart();
void SubSaveBioStart();
// The calendar's display item of the third lines ("Orbwide5.ini", default 0).
int16_t FncGetCalDispKoumoku();
void SubSaveCalDispKoumoku(int16_t value);

}  // namespace dailylog::basIniIO
