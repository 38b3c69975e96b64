#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

// The schedule list without widgets: the periods it offers and the memos marked for it.
namespace dailylog::basYotei {

// First and last day of period 0-5 ("今月は", "３日以内に", "１週間以内に", "１０日以内に",
// "１ヶ月以内に", "今年１年間は") counted from today. One month ends the day before the same day
// of the next month, a day past that month's end carrying into the month after.
void SubPeriod(int index, const QDate& today, QDate& first, QDate& last);

struct YoteiRow
{
    QDate date;
    int16_t CalCd = 0;
    QString memo;
};
// The memos with PlanFlg 1 and a text, in date and slot order, within the period.
QList<YoteiRow> FncReadYotei(const QDate& first, const QDate& last);
// Takes a confirmed memo off the list (PlanFlg 0). False when the database refused.
bool FncConfirm(const YoteiRow& row);

}  // namespace dailylog::basYotei
