/*
 * Collects the distinct days of one month that have menu rows, using dates stored as yyyymmdd
 * numbers.
 */
#include "recipebook/data/basCalMark.h"

#include <QString>

#include "common/db/clsDBIO.h"

namespace recipebook::basCalMark {

QList<int> FncMenuDays(common::clsDBIO& kondt, int year, int month)
{
    QList<int> days;
    if (!kondt.isOpen()) return days;
    // The month is padded to two digits: 2024 and 3 give "202403", so the range runs from 20240301
    // to 20240331. Being a plain number, the bound 31 also serves shorter months.
    const QString ym = QStringLiteral("%1%2").arg(year).arg(month, 2, 10, QChar(u'0'));
    const int16_t h =
        kondt.RcOpen(QStringLiteral("SELECT DISTINCT KoDate "), QStringLiteral("FROM K_献立材料"),
                     QStringLiteral("WHERE KoGroupCd=1  AND KoDate>=") + ym +
                         QStringLiteral("01 AND KoDate<=") + ym + QStringLiteral("31"));
    if (h <= 0) return days;
    do {
        const int date = kondt.GetData(h, QStringLiteral("KoDate"), 0).toInt();
        if (date != 0) days << date % 100;
    } while (kondt.RCNext(h));
    kondt.RcClose(h);
    return days;
}

}  // namespace recipebook::basCalMark
