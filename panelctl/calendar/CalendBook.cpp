/*
 * Reads the daily log's calendar through state shared with it: the connections and the sticker and
 * weather lists all live in dailylog::nikka(), not in this class. FncOpen comes first, then
 * SubLoadLists, because FncSealPicture looks codes up in those lists and finds no picture while
 * they are empty. FncReadMonth and FncPopUpDay turn stored codes into pictures that way. SubClose
 * drops both connections, after which FncOpen can open them again.
 */
#include "panelctl/calendar/CalendBook.h"

#include <QDate>
#include <QFileInfo>

#include "common/cards/basMDBIoOrb.h"
#include "dailylog/calendar/basCalMemo.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "panelctl/calendar/basCalMini.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"

namespace panelctl::calendar {

namespace {

// A connection already held is kept and reported as open, so repeated calls do no harm. After a
// failed open the pointer is null again, which is what isOpen and the null checks rely on.
bool openExisting(std::unique_ptr<common::clsDBIO>& conn, const QString& folder,
                  const QString& file, bool writable)
{
    if (conn) return true;
    if (!platform::paths::fileExists(folder + file)) return false;
    conn = std::make_unique<common::clsDBIO>();
    const bool ok = writable ? conn->DbOpenWt(folder, file) : conn->DbOpen(folder, file);
    if (!ok) conn.reset();
    return ok;
}

std::function<QDate()>& clock()
{
    static std::function<QDate()> c;
    return c;
}

}  // namespace

QDate CalendBook::today() { return clock() ? clock()() : QDate::currentDate(); }

void CalendBook::setClock(std::function<QDate()> c) { clock() = std::move(c); }

bool CalendBook::FncOpen()
{
    auto& s = dailylog::nikka();
    const QString folder = s.RealDataFolder();
    // The result is ignored on purpose of the return value: only Calender.mdb decides whether the
    // open succeeded.
    openExisting(s.DbKinen, folder, QStringLiteral("Kinen.mdb"), false);
    return openExisting(s.DbCalender, folder, QStringLiteral("Calender.mdb"), true);
}

void CalendBook::SubClose()
{
    auto& s = dailylog::nikka();
    for (auto* conn : {&s.DbCalender, &s.DbKinen}) {
        if (*conn) (*conn)->DbClose();
        conn->reset();
    }
}

bool CalendBook::isOpen() { return dailylog::nikka().DbCalender != nullptr; }

int16_t CalendBook::FncDispItem()
{
    return int16_t(platform::ini::getInt(basCalMini::FncIniPath(1), QStringLiteral("カレンダー"),
                                         QStringLiteral("表示項目"), 0));
}

void CalendBook::SubLoadLists()
{
    auto& s = dailylog::nikka();
    // Emptied before the connection is checked, so without a calendar no entries of an earlier
    // load remain.
    s.SealCdList.clear();
    s.SealPathList.clear();
    s.TenkiCdList.clear();
    s.TenkiPathList.clear();
    s.SealListCount = {0, 0};
    if (s.DbCalender) dailylog::basMDBCalender::SubLoadPalettes();
}

QPixmap CalendBook::FncSealPicture(int kind, int16_t code)
{
    const auto& s = dailylog::nikka();
    const QString path =
        kind == 1 ? dailylog::basMDBCalender::FncGetSealNm(s.TenkiCdList, s.TenkiPathList, code)
                  : dailylog::basMDBCalender::FncGetSealNm(s.SealCdList, s.SealPathList, code);
    if (path.trimmed().isEmpty()) return {};
    return QPixmap(path);  // null when the file does not open as a picture
}

CalendBook::Month CalendBook::FncReadMonth(int year, int month)
{
    Month m;
    m.data = dailylog::basCalMonth::FncReadMonth(year, month);
    // Days and slots count from 1 and index 0 stays unused, hence the array sizes 32 and 5.
    for (int d = 1; d <= m.data.monthDays; ++d) {
        const auto& day = m.data.days[size_t(d)];
        for (int slot = 1; slot <= 4; ++slot) {
            if (day.seal[size_t(slot)] == 0) continue;
            // Slot 1 holds a weather code, slots 2 to 4 sticker codes; the same number means
            // different pictures in the two lists.
            m.pictures[size_t(d)][size_t(slot)] =
                FncSealPicture(slot == 1 ? 1 : 2, day.seal[size_t(slot)]);
        }
    }
    return m;
}

CalendBook::PopUpDay CalendBook::FncPopUpDay(int year, int month, int day)
{
    PopUpDay pop;
    auto& s = dailylog::nikka();
    if (!s.DbCalender || !QDate(year, month, day).isValid()) return pop;
    auto& db = *s.DbCalender;
    // The day is matched as one number: 18 December 2024 is 2024 * 10000 + 12 * 100 + 18 =
    // 20241218. A handle of 0 or less leaves found false.
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM カレンダー"),
                  QStringLiteral("WHERE CalDate=%1").arg(year * 10000 + month * 100 + day));
    if (h <= 0) return pop;
    pop.found = true;
    // Every row is looked at, so a weather row stored after the right sticker still shows.
    do {
        const int calCd = db.GetData(h, QStringLiteral("CalCd"), 0).toInt();
        const auto code = int16_t(db.GetData(h, QStringLiteral("SealNo"), 0).toInt());
        // The weather row also carries the day's memo, so the memo is taken even when its code is
        // 0.
        if (calCd == 1) {
            if (code != 0) pop.pictures[1] = FncSealPicture(1, code);
            pop.memo = dailylog::basCalMonth::FncFitMemo(
                db.GetData(h, QStringLiteral("CalMemo"), QString()).toString().trimmed(), 0);
        } else if (calCd >= 2 && calCd <= 4 && code != 0) {
            pop.pictures[size_t(calCd)] = FncSealPicture(2, code);
        }
    } while (db.RCNext(h));
    db.RcClose(h);
    return pop;
}

void CalendBook::SubChgGrdIchi(int colSel, int rowSel, int& pCol, int& pRow, int& index)
{
    // The grid has 35 columns (7 days of 5) and 18 rows (6 weeks of 3). Column 12, row 7 gives
    // pCol 2, pRow 2 and index 2 * 7 + 2 + 1 = 17; the last cell, 34 and 17, gives 42.
    if (colSel < 0 || colSel > 34 || rowSel < 0 || rowSel > 17) {
        pCol = 0;
        pRow = 0;
        index = 0;
        return;
    }
    pRow = rowSel / 3;
    pCol = colSel / 5;
    index = pRow * 7 + pCol + 1;
}

QString CalendBook::FncGetMemoTip(int year, int month, int day, int slot)
{
    return dailylog::basCalMonth::FncSealMemo(year, month, day, slot);
}

QString CalendBook::FncStoredMemo(int year, int month, int day, int page)
{
    const QDate date(year, month, day);
    // A day that does not exist, such as 30 February, gives an empty text without a read.
    if (!date.isValid()) return {};
    return dailylog::basCalMemo::FncReadPage(date, page).memo;
}

}  // namespace panelctl::calendar
