#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// What the health graph shows, without widgets: the graph the settings choose, the values of
// the period read from the person's health file (opened read-only and closed again; a missing
// file is never made), the year table, the rounded value range, and the plan of one drawing.
namespace panelctl::healthgraph::basKenkoG {

// Graph unit from Type1: 208 days of the month, 209 months of the year, 210 years.
int16_t FncGraphKind(const QString& type1);
// Measure index 0-4 from Type2 ("1" weight ... "5" pulse; anything else is index 1).
int16_t FncMeasure(const QString& type2);
// The value row of a measure index: 1, 2, 3 (with 4), 5, 6.
int16_t FncMeasureRow(int16_t measure);

// The person's health folder: data root + shared folder + "Kenk1" + code (three digits) + "/".
QString FncKenkouFolder(int32_t person);
// The period's values (tables emptied first); a missing or unreadable file leaves them empty.
void SubLoadDay(int32_t person, int16_t year, int16_t month);
void SubLoadMonth(int32_t person, int16_t year);
void SubLoadYears(int32_t person, int16_t firstYear);
// The member's own first year of the year graph; today's year without one.
int16_t FncStartYear(int32_t person);

// The range over the values other than 0 of positions 1..count of a measure.
void SubGetMaxMin(const float* values, int stride, int16_t measure, int16_t count, float& top,
                  float& bottom);
// Rounds a found range outwards; nothing when top is 0 or bottom 999 (no value found).
void SubRoundRange(float& top, float& bottom);
// Value-axis steps of the normal and of the enlarged display.
int16_t FncScaleCountS(float top, float bottom);
int16_t FncScaleCountL(float top, float bottom);
// Prepares series positions 1..count relative to bottom: gaps bridged by straight lines,
// everything outside the first and last value negative. The number of present positions.
int16_t SubGraphDataSet(std::vector<float>& series, float bottom, int16_t count);

struct YearTable
{
    int16_t firstYear = 0;
    int16_t count = 0;
    std::array<int16_t, 111> years{};              // 1..count ascending
    std::array<std::array<float, 111>, 7> data{};  // [measure][k], -1 missing
    std::array<int16_t, 7> valueCount{};
    std::array<float, 7> top{}, bottom{};
};
YearTable FncYearTable(int16_t firstYear);

// One drawing: the axes' range and steps, one or two series with their palette colours, the
// positions' labels, the title and tooltip; empty when there is nothing to draw.
struct GraphPlan
{
    bool empty = true;
    int16_t kind = 208;
    int16_t count = 0;
    float top = 0, bottom = 0;
    std::vector<int16_t> labels;  // from index 1; 0 prints nothing
    struct Series
    {
        std::vector<float> values;  // from index 1, relative to bottom, negative = missing
        int16_t points = 0;
        int16_t color = 9;  // palette number
    };
    std::vector<Series> series;
    std::vector<float> guides;  // guide values within the range, drawn across the plot
    QString title;
    QString tooltip;
};

// Guide lines of the graph: off unless switched on; one value per value row 1-6 (0 = none).
// A row's guide widens its range before the rounding; height (row 2 outside the day unit)
// has none.
struct Guides
{
    bool on = false;
    std::array<float, 7> value{};
};

// Loads the period of today for the settings and plans the drawing.
GraphPlan FncPlan(const QString& person, const QString& type1, const QString& type2,
                  const Guides& guides = {});

}  // namespace panelctl::healthgraph::basKenkoG
