/*
 * Splits yyyymmdd numbers into parts, converts them to and from day serials, and keeps the working
 * date inside the data year. The part getters and FncYmdToDate share one length test, so a value
 * of another length yields 0 instead of a wrong part.
 */
#include "homeledger/data/basKakeiDate.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::basKakeiDate {
namespace {

namespace vb = platform::vb;

// The decimal text of a yyyymmdd value when it has exactly eight characters, else empty.
QString eight(int32_t ymd)
{
    // Only the length is tested, not the calendar: 20241399 passes, and its month reads as 13.
    const QString s = QString::number(ymd);
    return s.size() == 8 ? s : QString();
}

}  // namespace

int32_t FncYmdFromDate(int32_t serial) { return vb::toYmd(vb::dateFromSerial(serial)); }

int16_t FncGetDay(int32_t ymd)
{
    const QString s = eight(ymd);
    return s.isEmpty() ? 0 : static_cast<int16_t>(s.mid(6, 2).toInt());
}

int16_t FncGetMonth(int32_t ymd)
{
    const QString s = eight(ymd);
    return s.isEmpty() ? 0 : static_cast<int16_t>(s.mid(4, 2).toInt());
}

int16_t FncGetYear(int32_t ymd)
{
    const QString s = eight(ymd);
    return s.isEmpty() ? 0 : static_cast<int16_t>(s.left(4).toInt());
}

int32_t FncYmdToDate(int32_t ymd)
{
    if (eight(ymd).isEmpty()) return 0;
    const QDate d = vb::DateSerial(FncGetYear(ymd), FncGetMonth(ymd), FncGetDay(ymd));
    return d.isValid() ? vb::serialFromDate(d) : 0;
}

void SubWorkDateInNendo()
{
    // For a data year from 20240401 to 20250331 with NendoYear 2024, 10 February first gives
    // 20240210, which lies before the start, so the year becomes 2025. A WorkDate already inside
    // the range is kept.
    if (kakei().WorkDate < kakei().NendoFrDate || kakei().WorkDate > kakei().NendoToDate) {
        const int32_t d =
            vb::toYmd(vb::DateSerial(kakei().NendoYear, kakei().WorkMonth, kakei().WorkDay));
        int year = kakei().NendoYear;
        if (d < kakei().NendoFrDate)
            year = kakei().NendoYear + 1;
        else if (d > kakei().NendoToDate)
            year = kakei().NendoYear - 1;
        kakei().WorkDate = vb::toYmd(vb::DateSerial(year, kakei().WorkMonth, kakei().WorkDay));
    }
    // Taken from the final WorkDate, because the step above may have changed its year.
    kakei().WorkYear = FncGetYear(kakei().WorkDate);
    kakei().KouzaWorkYear = kakei().WorkYear;
    kakei().KouzaWorkMonth = kakei().WorkMonth;
}

}  // namespace homeledger::basKakeiDate
