#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// The memo pages of a day (page n = slot CalCd n) without widgets: reading a page, saving it
// as the day memo window does, and the day one year earlier.
namespace dailylog::basCalMemo {

struct Page
{
    bool found = false;
    QString memo;
    uint8_t planFlg = 1;  // a page without row is ticked for the schedule list
};

Page FncReadPage(const QDate& day, int page);
// Saves a page: an emptied page without picture loses its row; an emptied page with a picture
// keeps the row with an empty memo and PlanFlg 1; a changed page is updated; a new memo is
// inserted. keepPlanFlg: the year-earlier memo keeps the stored flag (new rows get 1).
// False when the database refused (nothing half-written: one statement per save).
bool FncWritePage(const QDate& day, int page, const QString& text, uint8_t planFlg,
                  bool keepPlanFlg = false);
// The picture code stored in a page's slot, 0 for none.
int16_t FncPageSealNo(const QDate& day, int page);
// The same day one year earlier; 29 February gives 28 February.
QDate FncYearEarlier(const QDate& day);

// A move of the day memo window: unit 0 a month, 1 a year, 2 a day; step +1 forward, -1 back.
// Month and year moves keep the day of the month and carry a day past the month's end into
// the month after (31 January forward a month gives 3 March, 29 February forward a year
// 1 March).
QDate FncStepDay(const QDate& day, int unit, int step);
// Whether the calendar's years (1900 to 9999) allow the move: 0 yes, -1 it would leave 1900
// behind ("ｶﾚﾝﾀﾞｰは1900年以降です。"), 1 it would pass 9999 ("ｶﾚﾝﾀﾞｰは9999年までです。").
int FncStepLimit(const QDate& day, int unit, int step);

}  // namespace dailylog::basCalMemo
