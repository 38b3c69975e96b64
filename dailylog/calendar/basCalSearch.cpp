/*
 * Finds the dates of rows whose text contains a phrase, in the calendar table or in the diary,
 * which has one database file per year. Both searches pass an open connection to the same query
 * helper, which appends to their list. The diary search moves the shared NikkiYear and diary
 * connection through the years and then restores them.
 */
#include "dailylog/calendar/basCalSearch.h"

#include <QFile>

#include "common/db/SqlText.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"

namespace dailylog::basCalSearch {
namespace {

// 20240305 splits into 2024, 3 and 5.
QDate fromYmd(int32_t v) { return QDate(v / 10000, v / 100 % 100, v % 100); }

// Adds the days of a result in order, each once.
void collect(common::clsDBIO& db, const QString& table, const QString& dateColumn,
             const QString& textColumn, int32_t from, int32_t to, const QString& text,
             QList<QDate>& days)
{
    // The sort is needed by the duplicate test below, which compares with the last day only.
    // Column and text are filled in by one arg call, so a typed "%1" is not taken for a
    // placeholder.
    const QString cond = QStringLiteral("WHERE %1 BETWEEN %2 AND %3 AND %4 LIKE '*%5*' ORDER BY %1")
                             .arg(dateColumn)
                             .arg(from)
                             .arg(to)
                             .arg(textColumn, common::FncLikeEscape(text));
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table, cond);
    if (h <= 0) return;
    do {
        const QDate day = fromYmd(db.GetData(h, dateColumn, 0).toInt());
        if (!day.isValid() || (!days.isEmpty() && days.last() == day)) continue;
        days << day;
    } while (db.RCNext(h));
    db.RcClose(h);
}

}  // namespace

QList<QDate> FncSearchCalender(int32_t from, int32_t to, const QString& text)
{
    QList<QDate> days;
    auto& s = nikka();
    if (s.DbCalender)
        collect(*s.DbCalender, QStringLiteral("カレンダー"), QStringLiteral("CalDate"),
                QStringLiteral("CalMemo"), from, to, text, days);
    return days;
}

QList<QDate> FncSearchNikki(int32_t from, int32_t to, const QString& text)
{
    QList<QDate> days;
    auto& s = nikka();
    if (s.NikkiFolder.isEmpty()) return days;
    const int16_t before = s.NikkiYear;
    const bool wasOpen = s.DbNikki != nullptr;
    // 20231215 to 20240110 visits 2023 and 2024; ascending years keep the joined list in date
    // order.
    for (int year = from / 10000; year <= to / 10000; ++year) {
        basMDBIoOrb::FncDBClose(206);
        s.NikkiYear = int16_t(year);
        const QString file = s.DataFolder() + s.NikkiFolder + QStringLiteral("Nikki") +
                             QString::number(year).right(2) + QStringLiteral(".mdb");
        if (!QFile::exists(file)) continue;
        basMDBIoOrb::SubDBOpen(206);
        if (s.DbNikki)
            collect(*s.DbNikki, QStringLiteral("日記"), QStringLiteral("NikkiDate"),
                    QStringLiteral("Nikki"), from, to, text, days);
    }
    // The year is put back between close and reopen, and the diary is reopened only if it was open
    // at the start.
    basMDBIoOrb::FncDBClose(206);
    s.NikkiYear = before;
    if (wasOpen) basMDBIoOrb::SubDBOpen(206);
    return days;
}

QString FncDayText(const QDate& date)
{
    // dayOfWeek counts Monday as 1, hence the - 1. The date must be valid, as an invalid one gives
    // 0 and an index of -1.
    static const QString week = QStringLiteral("月火水木金土日");
    return date.toString(QStringLiteral("yyyy年MM月dd日(")) + week.at(date.dayOfWeek() - 1) +
           QLatin1Char(')');
}

}  // namespace dailylog::basCalSearch
