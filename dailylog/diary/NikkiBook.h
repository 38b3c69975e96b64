#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// The diary page window's work without widgets: which diary is open, the shown day, its text
// and five picture slots, whether they changed, and the moves between days, months and years.
// A page is saved when the user leaves it; a move whose save fails does not happen and the
// page stays as typed.
namespace dailylog::diary {

// Day numbers as windows pass dates (day 0 is 30 December 1899).
int32_t FncDayNumber(const QDate& date);
QDate FncDateOf(int32_t dayNumber);
// The day before or after; month ± n with the day cut to the new month's length; year ± n
// with an impossible day (29 February) rolling into the next month.
QDate FncAddDays(const QDate& date, int n);
QDate FncAddMonths(const QDate& date, int n);
QDate FncAddYears(const QDate& date, int n);

// The month sheet: six weeks of seven days, Sunday first; 0 for a cell outside the month.
using MonthGrid = std::array<std::array<int, 7>, 6>;
MonthGrid FncMonthGrid(int year, int month);

class NikkiBook
{
public:
    // Opens the diary at the list position for the day (no save: the caller saved first).
    // False when the position is not listed.
    bool openDiary(int index, const QDate& day);
    int index() const { return m_index; }
    int32_t nikkiSeqCd() const;
    QDate date() const { return m_date; }

    // Saves the shown page, then shows the day (reopening the year's database when the year
    // changes). False, with everything as it was, when the save failed.
    bool setDate(const QDate& day);
    // The year move: save, open the diary again for the new date, show it.
    bool moveYears(int n);

    // The page as shown.
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const QList<QString>& photos() const { return m_photos; }
    void setPhotos(const QList<QString>& photos);
    bool changed() const { return m_changed; }

    // Saves the page when it changed; true when there was nothing to save or it was stored.
    bool save();
    // Reads the shown day's page from the open year's database.
    void load();
    // The days of the shown month that have text.
    QList<int> markedDays() const;

private:
    int m_index = -1;
    QDate m_date;
    QString m_text;
    QList<QString> m_photos = QList<QString>(5);
    bool m_changed = false;
};

}  // namespace dailylog::diary
