/*
 * Turns amounts into cell texts, with one grouping function shared by the price, count and sum
 * forms.
 */
#include "homeledger/suitou/SuitouTypes.h"

namespace homeledger {

QString FncGroupDigits(int64_t value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString FncPriceText(int32_t price)
{
    if (price == kOverflowMark) return QStringLiteral("#########");
    if (price == 0) return QString();
    return FncGroupDigits(price);
}

QString FncCountText(int32_t value) { return value > 0 ? FncGroupDigits(value) : QString(); }

QString FncSumText(int32_t value) { return FncGroupDigits(value); }

}  // namespace homeledger
