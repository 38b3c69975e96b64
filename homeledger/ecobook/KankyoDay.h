#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// The work of the environmental book without its widgets: the packaging kinds, one day's
// garbage (kitchen-garbage bags, other garbage, packaging units recycled or thrown away), the
// units of each kind still undisposed at the start of a day, and the days a month's printed
// record holds. Reads and writes the open year's database (DbKakeiData) and the ledger's
// master database (DbKakeiset).
namespace homeledger::eco {

struct PackKind
{
    int16_t code = 0;
    QString name;
    QString unit;
    QString recycle;
    float co2 = 0;
    float n2 = 0;
};

struct OtherDust
{
    QString name;
    QString remark;
};

// One day as the window shows it: bag counts, the ten other-garbage rows in screen order and
// the recycled and thrown-away units of each packaging code.
struct DayValues
{
    int16_t big = 0, mdl = 0, sml = 0;
    std::array<OtherDust, 10> others;
    std::map<int16_t, std::pair<int32_t, int32_t>> packs;
};

// One day of the printed garbage record.
struct PrintDay
{
    int32_t date = 0;
    QString big, mdl, sml;  // empty when 0
    QString weight;         // "###,###,##0.00" kg, empty when 0.00
    std::vector<OtherDust> others;
    struct Line
    {
        QString name, recycled, dumped;
    };
    std::vector<Line> lines;
};

class KankyoDay
{
public:
    // Every row of 容器包装 in the order the table gives them; empty when it cannot be read.
    static std::vector<PackKind> packKinds();
    // The stored day; other-garbage entry n stands in row n. Empty when nothing is stored or
    // the read fails.
    static DayValues load(int32_t date, const std::vector<int16_t>& codes);
    // Writes the day in one transaction: an all-zero day leaves no 生粗大ごみ row, an empty
    // kind row no 家庭ごみ row; rows of other garbage are closed up in screen order and their
    // names and remarks trimmed. Rows of kinds not in codes stay as they are. False, with
    // nothing written, when a statement fails.
    static bool save(int32_t date, const DayValues& values, const std::vector<int16_t>& codes);
    // Units bought since the first day of the accounting year less those recycled or thrown
    // away, both up to the day before date, for each code (0 on the first day).
    static std::vector<int64_t> undisposed(int32_t date, const std::vector<int16_t>& codes);
    // The date a date-serial computation forms (month 13 is January of the next year, a day
    // past the month's end runs into the next month), yyyymmdd.
    static int32_t formDate(int year, int month, int day);
    // The days of from..to that hold garbage, with their texts; grams per bag of 大, 中, 小
    // are the first three 環境費目 rows of data type 1.
    static std::vector<PrintDay> printDays(int32_t from, int32_t to);
};

}  // namespace homeledger::eco
