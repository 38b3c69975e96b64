/*
 * Turns typed cell text into numbers and, for a month or day cell, into the row's date.
 * FncDateCell reads both cells through FncLeadingNumber and lets the accounting period supply the
 * year, so the user never types one. Results go out through reference parameters, which are
 * written only on success, except refusal, which is cleared at the start.
 */
#include "homeledger/suitou/SuitouInput.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "homeledger/app/basKikan.h"
#include "homeledger/data/basKakeiDate.h"

namespace homeledger::suitou {

bool FncWholeNumber(const QString& text, int32_t& value)
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+$"));
    QString t = text.trimmed();
    // Commas go before the pattern is tried, wherever they stand: "1,234" is read as 1234.
    t.remove(QLatin1Char(','));
    if (!re.match(t).hasMatch()) return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // The value is range-checked in 64 bits, because narrowing first would let 2147483648 through
    // as a different number.
    if (!ok || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return false;
    value = int32_t(v);
    return true;
}

int32_t FncLeadingNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(-?[0-9]+)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    // Ten characters, sign included, cannot overflow 64 bits, so a long run of digits reaches the
    // clamp: "123456" gives 99999, and "12abc" gives 12.
    const qlonglong v = m.captured(1).left(10).toLongLong(&ok);
    return ok ? int32_t(std::clamp<qlonglong>(v, -99999, 99999)) : 0;
}

DateCell FncDateCell(const DateCellInput& in, int32_t& date, int16_t& shown, QString& refusal)
{
    refusal.clear();
    const int32_t lead = FncLeadingNumber(in.text);
    if (lead <= 0) return DateCell::Refused;
    int16_t month = 0, day = 0, year = 0;
    if (in.col == SuitouCol::Month) {
        month = int16_t(lead);
        day = int16_t(std::max(0, FncLeadingNumber(in.dayCell)));
        if (day == 0) return DateCell::Incomplete;
        year = basKikan::FncKikanYear(in.period, month, day);
    } else {
        month = int16_t(std::max(0, FncLeadingNumber(in.monthCell)));
        day = int16_t(lead);
        if (month == 0) return DateCell::Incomplete;
        year = basKikan::FncKikanYear(in.period, month, day);
        // The typed month and day do not lie in the period together, so the day is kept and the
        // month is looked up from it. monthCell is a reference, so writing it changes the caller's
        // cell although in is const.
        if (year == 0) {
            const int32_t d = basKikan::FncKikanDate(in.period, day, in.dayOpt);
            if (d >= 1) {
                year = basKakeiDate::FncGetYear(d);
                month = basKakeiDate::FncGetMonth(d);
                in.monthCell = QString::number(month);
            }
        }
    }
    if (year == 0) {
        refusal = SuitouMsg::outOfPeriod(in.periodText);
        return DateCell::Refused;
    }
    // Builds yyyymmdd: 2024, 3 and 25 give 20240325.
    date = year * 10000 + month * 100 + day;
    shown = in.col == SuitouCol::Month ? month : day;
    return DateCell::Set;
}

}  // namespace homeledger::suitou
