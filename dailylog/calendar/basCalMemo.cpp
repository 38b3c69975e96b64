/*
 * Reads and saves one memo page of a day as a row of the calendar table, and works out the dates
 * the memo window moves to. A row is found by day and slot and holds both a memo and a sticker
 * code, so saving a memo has to respect the sticker. Writes pass their values through the shared
 * CalenderRec, which must be filled just before the insert or update.
 */
#include "dailylog/calendar/basCalMemo.h"

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"

namespace dailylog::basCalMemo {

namespace {

// Packs a date into one number: 29 February 2024 gives 20240229.
int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

struct Stored
{
    int16_t handle = 0;
    int16_t sealNo = 0;
    QString memo;
    uint8_t planFlg = 0;
};

}  // namespace

Page FncReadPage(const QDate& day, int page)
{
    Page p;
    auto& s = nikka();
    if (!s.DbCalender || !day.isValid()) return p;
    auto& db = *s.DbCalender;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT PlanFlg, CalMemo"), QStringLiteral("FROM カレンダー"),
                  QStringLiteral("WHERE ") + basMDBCalender::FncCalJouken(ymd(day), int16_t(page)));
    // No row and a failed query look alike to the caller: found stays false and the defaults are
    // returned.
    if (h <= 0) return p;
    p.found = true;
    p.memo = db.GetData(h, QStringLiteral("CalMemo"), QString()).toString();
    p.planFlg = db.GetData(h, QStringLiteral("PlanFlg"), 0).toInt() == 1 ? 1 : 0;
    db.RcClose(h);
    return p;
}

bool FncWritePage(const QDate& day, int page, const QString& text, uint8_t planFlg,
                  bool keepPlanFlg)
{
    auto& s = nikka();
    if (!s.DbCalender || !day.isValid()) return false;
    auto& db = *s.DbCalender;
    const QString memo = text.trimmed();
    const QString cond = basMDBCalender::FncCalJouken(ymd(day), int16_t(page));
    const int16_t h = db.RcOpen(QStringLiteral("SELECT SealNo, CalMemo, PlanFlg"),
                                QStringLiteral("FROM カレンダー"), QStringLiteral("WHERE ") + cond);
    if (h < 0) return false;
    auto& r = s.CalenderRec;
    // Zero means the query worked but found no row, so an empty memo has nothing to save.
    if (h == 0) {
        if (memo.isEmpty()) return true;
        // Clears what an earlier read or write left in the shared record, so that it can't get
        // into the new row.
        r = {};
        r.Year = int16_t(day.year());
        r.Month = int16_t(day.month());
        r.Day = int16_t(day.day());
        r.CalCd = int16_t(page);
        r.PlanFlg = keepPlanFlg ? 1 : planFlg;
        r.CalMemo = memo;
        return basMDBCalender::FncInsertCalender();
    }
    const int16_t sealNo = int16_t(db.GetData(h, QStringLiteral("SealNo"), 0).toInt());
    const QString storedMemo = db.GetData(h, QStringLiteral("CalMemo"), QString()).toString();
    const uint8_t storedFlg = uint8_t(db.GetData(h, QStringLiteral("PlanFlg"), 0).toInt());
    db.RcClose(h);
    // The row goes only when it has neither memo nor sticker; otherwise deleting it would lose the
    // sticker.
    if (memo.isEmpty() && sealNo == 0) return basMDBCalender::FncDeleteCalender(cond);
    const uint8_t flag = keepPlanFlg ? storedFlg : (memo.isEmpty() ? 1 : planFlg);
    // Blanks around the stored memo don't count as a change, so no statement is run for them.
    if (storedMemo.trimmed() == memo && storedFlg == flag) return true;
    // Only these two fields are set here; the update is called with 1, where the sticker changes
    // in basCalMonth pass 2.
    r.PlanFlg = flag;
    r.CalMemo = memo;
    return basMDBCalender::FncUpdateCalender(cond, 1);
}

int16_t FncPageSealNo(const QDate& day, int page)
{
    auto& s = nikka();
    if (!s.DbCalender || !day.isValid()) return 0;
    auto& db = *s.DbCalender;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT SealNo"), QStringLiteral("FROM カレンダー"),
                  QStringLiteral("WHERE ") + basMDBCalender::FncCalJouken(ymd(day), int16_t(page)));
    // A failed query also gives 0, the same as a page without a sticker.
    if (h <= 0) return 0;
    const int16_t code = int16_t(db.GetData(h, QStringLiteral("SealNo"), 0).toInt());
    db.RcClose(h);
    return code;
}

QDate FncYearEarlier(const QDate& day)
{
    if (!day.isValid()) return {};
    const int y = day.year() - 1;
    const int d = std::min(day.day(), QDate(y, day.month(), 1).daysInMonth());
    return QDate(y, day.month(), d);
}

QDate FncStepDay(const QDate& day, int unit, int step)
{
    if (!day.isValid()) return {};
    if (unit == 2) return day.addDays(step);
    int year = day.year() + (unit == 1 ? step : 0);
    int month = day.month() + (unit == 0 ? step : 0);
    while (month < 1) month += 12, --year;
    while (month > 12) month -= 12, ++year;
    // Counting on from the 1st carries extra days over: 31 January 2024 plus a month is 1 February
    // plus 30 days, 2 March.
    return QDate(year, month, 1).addDays(day.day() - 1);
}

int FncStepLimit(const QDate& day, int unit, int step)
{
    const int y = day.year();
    const int m = day.month();
    // Only the sign of the step counts, so this fits steps of one. A month back is refused from
    // January 1900 but allowed from February.
    if (step < 0 && (unit == 1 ? y - 1 < 1900 : (y - 1 < 1900 && m == 1))) return -1;
    if (step > 0 && (unit == 1 ? y + 1 > 9999 : (y + 1 > 9999 && m == 12))) return 1;
    return 0;
}

}  // namespace dailylog::basCalMemo
