#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// The health graph control library's module data: the suite's folders fixed at start, the
// three settings of "PanelSet.ini", the value tables of the last redraw and the clock. Tests
// start each case from resetKenkoG().
namespace panelctl::healthgraph {

// Cells are Singles, 0 = nothing recorded; index 0 of both dimensions is unused.
// Day measures: 1 weight, 2 temperature, 3 pressure high, 4 low, 5 body fat, 6 pulse, 7 kcal.
using DayValues = std::array<std::array<float, 8>, 32>;
// Month and year measures: 1 weight, 2 height, 3 high, 4 low, 5 body fat, 6 pulse.
using MonthValues = std::array<std::array<float, 7>, 13>;
using YearValues = std::array<std::array<float, 7>, 101>;

struct KenkoGState
{
    QString gAppPath;
    QString gDataPath;
    QString gOrbPath = QStringLiteral("orb/");
    QString gComPath = QStringLiteral("com/");
    QString gPanelSetIni;
    QString gPerson;
    QString gType1 = QStringLiteral("1");
    QString gType2 = QStringLiteral("1");
    int16_t gGraphKind = 208;
    DayValues gDayValues{};
    MonthValues gMonthValues{};
    YearValues gYearValues{};
    std::function<QDate()> clock;

    QDate today() const { return clock ? clock() : QDate::currentDate(); }
};

KenkoGState& kenkoG();
void resetKenkoG();

}  // namespace panelctl::healthgraph
