/*
 * Converts years between the Western count and the Japanese eras from one table, whose row order
 * is also the index used by the functions here. An era's offset is the Western year before its
 * first year, so 平成15 is 1988 + 15 = 2003. Both directions normalise the date through DateSerial
 * before the year is taken.
 */
#include "common/cards/basFixed.h"

#include <QDate>

#include "platform/vb/Vb.h"

namespace common::cards::basFixed {

namespace {
struct EraRow
{
    const char* name;
    int offset;
    int limit;
};
// In combo order; index 0 is the Western year.
constexpr EraRow kEras[kGengoCount] = {{"西暦", 0, 0},     {"令和", 2018, 100}, {"平成", 1988, 32},
                                       {"昭和", 1925, 65}, {"大正", 1911, 16},  {"明治", 1867, 46}};
}  // namespace

const QStringList& GengoNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const EraRow& row : kEras) list << QString::fromUtf8(row.name);
        return list;
    }();
    return names;
}

int FncGengoIndex(const QString& eraText)
{
    // Unknown text gives -1, which the offset and limit functions treat like the Western index 0.
    return int(GengoNames().indexOf(platform::vb::Trim(eraText)));
}

int FncEraOffset(int index) { return index > 0 && index < kGengoCount ? kEras[index].offset : 0; }

int FncEraYearLimit(int index) { return index > 0 && index < kGengoCount ? kEras[index].limit : 0; }

int FncNewestWesternYear() { return kEras[1].offset + kNewestEraMaxYear; }

void SubSeirekiToWareki(QString& era, int16_t& year, int16_t month, int16_t day)
{
    const QDate date = platform::vb::DateSerial(year, month, day);
    const platform::vb::Era found =
        date.isValid() ? platform::vb::eraOf(date) : platform::vb::Era{};
    // An invalid date, or one without an era, falls to the last row, 明治.
    const int index = found.name.isEmpty() ? kGengoCount - 1 : FncGengoIndex(found.name);
    const int western = date.isValid() ? date.year() : year;
    era = GengoNames().at(index);
    year = int16_t(western - kEras[index].offset);
}

void SubStoredDateEra(QString& era, int16_t& year, int16_t month, int16_t day)
{
    // Missing parts count as 1, so 1989 alone is taken as 1 January, still 昭和64.
    SubSeirekiToWareki(era, year, int16_t(month == 0 ? 1 : month), int16_t(day == 0 ? 1 : day));
}

void SubWarekiToSeireki(const QString& era, int16_t& year, int16_t& month, int16_t& day)
{
    if (year <= 0 || month == 0 || day == 0) return;
    const int index = FncGengoIndex(era);
    const int western = year + (index > 0 ? kEras[index].offset : 0);
    // Days past the month's end carry over: 令和 1/4/31 becomes 2019-05-01.
    const QDate date = platform::vb::DateSerial(western, month, day);
    if (!date.isValid()) return;
    year = int16_t(date.year());
    month = int16_t(date.month());
    day = int16_t(date.day());
}

}  // namespace common::cards::basFixed
