#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

// The biorhythm of one family member today, without widgets: the first member the daily log's
// biorhythm view shows with a birth date ("Orbwide6.ini", section "Bio"), else the first
// member of the family registry with one. Nothing is written.
namespace panelctl::biorhythm {

struct TodayRhythm
{
    QString name;
    int32_t birth = 0;             // day number; 0 when nobody has a birth date
    std::array<int, 3> percent{};  // physical, emotional, intellectual, -100..100
};

// orbIni: the daily log's "Orbwide6.ini"; comFolder: the folder of "Family.mdb".
TodayRhythm FncTodayRhythm(const QString& orbIni, const QString& comFolder, const QDate& today);
// The three rhythms of a birth day number on a day, in percent (rounded).
std::array<int, 3> FncRhythms(int32_t birthSerial, const QDate& day);

}  // namespace panelctl::biorhythm
