/*
 * Turns a period number into two dates, lists the planned memos between them and clears the plan
 * mark of a single memo. Reading and confirming both go through the shared CalenderRec, so its
 * earlier contents do not survive these calls.
 */
#include "dailylog/calendar/basYotei.h"

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"

namespace dailylog::basYotei {

namespace {

int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

}  // namespace

void SubPeriod(int index, const QDate& today, QDate& first, QDate& last)
{
    first = today;
    switch (index) {
        case 0:
            first = QDate(today.year(), today.month(), 1);
            last = first.addMonths(1).addDays(-1);
            break;
        case 1:
            // Both ends count, so three days are today plus 2.
            last = today.addDays(2);
            break;
        case 2:
            last = today.addDays(6);
            break;
        case 3:
            last = today.addDays(9);
            break;
        case 4: {
            const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
            // From 31 January 2023: 1 February plus 30 days is 3 March, less one is 2 March.
            // Calling addMonths on today itself would stop at 28 February.
            last = next.addDays(today.day() - 1).addDays(-1);
            break;
        }
        default:
            first = QDate(today.year(), 1, 1);
            last = QDate(today.year(), 12, 31);
            break;
    }
}

QList<YoteiRow> FncReadYotei(const QDate& first, const QDate& last)
{
    QList<YoteiRow> out;
    auto& s = nikka();
    if (!s.DbCalender) return out;
    auto& db = *s.DbCalender;
    const int16_t h = db.RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral("FROM カレンダー"),
        QStringLiteral("WHERE CalDate BETWEEN %1 AND %2 AND PlanFlg=1 ORDER BY CalDate,CalCd")
            .arg(ymd(first))
            .arg(ymd(last)));
    if (h <= 0) return out;
    do {
        basMDBCalender::SubReadCalenderRow(db, h);
        // r refers to the shared record that the next row is read into, so its values are copied
        // into the list at once.
        const auto& r = s.CalenderRec;
        // Only an empty memo stays off the list; one of blanks or line breaks alone is listed
        // (its cell shows nothing), so its mark can still be ticked away.
        if (r.CalMemo.isEmpty()) continue;
        out << YoteiRow{QDate(r.Year, r.Month, r.Day), r.CalCd, r.CalMemo};
    } while (db.RCNext(h));
    db.RcClose(h);
    return out;
}

bool FncConfirm(const YoteiRow& row)
{
    // The new flag travels in the shared record; date and CalCd pick the row, and row.memo plays
    // no part.
    nikka().CalenderRec.PlanFlg = 0;
    return basMDBCalender::FncUpdateCalender(basMDBCalender::FncCalJouken(ymd(row.date), row.CalCd),
                                             3);
}

}  // namespace dailylog::basYotei
