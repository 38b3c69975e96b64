/*
 * Keeps one diary page in memory and moves it between days and years. openDiary picks an entry of
 * nikka().NikkiList, load fills text and pictures from the open year's database, the setters mark
 * the page as changed, and save writes it back under the shown date. The moves therefore save
 * first, then switch database and date, and load last.
 */
#include "dailylog/diary/NikkiBook.h"

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basNikkaNikki.h"

namespace dailylog::diary {

// Counts days from the base date, so 1 January 1900 is 2 and earlier dates are negative; FncDateOf
// is the inverse.
int32_t FncDayNumber(const QDate& date) { return int32_t(QDate(1899, 12, 30).daysTo(date)); }

QDate FncDateOf(int32_t dayNumber) { return QDate(1899, 12, 30).addDays(dayNumber); }

QDate FncAddDays(const QDate& date, int n) { return date.addDays(n); }

QDate FncAddMonths(const QDate& date, int n) { return date.addMonths(n); }

QDate FncAddYears(const QDate& date, int n)
{
    const int y = date.year() + n;
    if (QDate::isValid(y, date.month(), date.day())) return QDate(y, date.month(), date.day());
    // Counting on from the 1st makes the overflow: 29 February 2024 plus one year is 1 February
    // 2025 plus 28 days, 1 March.
    return QDate(y, date.month(), 1).addDays(date.day() - 1);
}

MonthGrid FncMonthGrid(int year, int month)
{
    MonthGrid g{};
    const QDate first(year, month, 1);
    const int lead = first.dayOfWeek() % 7;  // Sunday 0
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        // June 2024 begins on a Saturday, so lead is 6 and day 30 falls in cell 35: row 5, column
        // 0. The largest possible cell is 6 + 31 - 1 = 36, inside the 42.
        const int cell = lead + d - 1;
        g[size_t(cell / 7)][size_t(cell % 7)] = d;
    }
    return g;
}

int32_t NikkiBook::nikkiSeqCd() const
{
    const auto& list = nikka().NikkiList;
    return m_index >= 0 && m_index < list.size() ? list[m_index].NikkiSeqCd : 0;
}

bool NikkiBook::openDiary(int index, const QDate& day)
{
    const auto& list = nikka().NikkiList;
    if (index < 0 || index >= list.size()) return false;
    // A copy, so the entry does not depend on the shared list while the diary is being opened.
    const NikkiListEntry e = list[index];
    m_index = index;
    m_date = day.isValid() ? day : QDate::currentDate();
    basNikkaNikki::FncOpenNikki(e.KazokuFlg, e.NikkiCd, e.NikkiSeqCd, FncDayNumber(m_date));
    load();
    return true;
}

bool NikkiBook::setDate(const QDate& day)
{
    if (!day.isValid()) return false;
    // Must come before m_date changes, because save stores the page under m_date.
    if (m_date.isValid() && !save()) return false;
    m_date = day;
    // The new year's database has to be in place before load reads from it.
    basNikkaNikki::FncChgNikkiYear(day.year());
    load();
    return true;
}

bool NikkiBook::moveYears(int n)
{
    if (!save()) return false;
    const QDate day = FncAddYears(m_date, n);
    const auto& list = nikka().NikkiList;
    if (m_index >= 0 && m_index < list.size()) {
        const NikkiListEntry e = list[m_index];
        basNikkaNikki::FncOpenNikki(e.KazokuFlg, e.NikkiCd, e.NikkiSeqCd, FncDayNumber(day));
    }
    m_date = day;
    load();
    return true;
}

void NikkiBook::setText(const QString& text)
{
    // Setting the same text again does not mark the page, so it causes no needless write.
    if (text == m_text) return;
    m_text = text;
    m_changed = true;
}

void NikkiBook::setPhotos(const QList<QString>& photos)
{
    QList<QString> p = photos;
    // Padded or cut to five so that the comparison with m_photos, which also holds five, is
    // meaningful.
    p.resize(5);
    if (p == m_photos) return;
    m_photos = p;
    m_changed = true;
}

bool NikkiBook::save()
{
    // Nothing to store counts as success; otherwise an untouched page would block the moves.
    if (m_index < 0 || !m_changed || !m_date.isValid()) return true;
    if (!basNikkaNikki::FncSaveNikkiPage(m_date.year(), m_date.month(), m_date.day(), m_text,
                                         m_photos))
        return false;
    // Cleared only after a successful write, so a failed page stays marked and the next save tries
    // again.
    m_changed = false;
    return true;
}

void NikkiBook::load()
{
    // Emptied first, so that without an open diary or date the page is blank. Unsaved typing is
    // lost here, which is why the moves save before they load.
    m_text.clear();
    m_photos = QList<QString>(5);
    if (m_index >= 0 && m_date.isValid()) {
        m_text = basNikkaNikki::FncGetNikki(m_date.year(), m_date.month(), m_date.day());
        m_photos = basNikkaNikki::FncGetNikkiPhotos(m_date.year(), m_date.month(), m_date.day());
    }
    m_changed = false;
}

QList<int> NikkiBook::markedDays() const
{
    if (m_index < 0 || !m_date.isValid()) return {};
    return basNikkaNikki::FncDiaryDays(m_date.year(), m_date.month());
}

}  // namespace dailylog::diary
