/*
 * Holds the logic of the month calendar: which day belongs in which cell, what text a cell shows,
 * and how stickers are dropped, stored and removed. A month is read once into CalMonthData, and
 * the cell functions work on that copy. Sticker changes go to the database through the shared
 * CalenderRec, so the copy has to be brought in line after each one. Cells count from 1, days and
 * slots too; slot 1 is the weather and slots 2 to 4 are the stickers.
 */
#include "dailylog/calendar/basCalMonth.h"

#include <QDate>
#include <QMimeData>
#include <QStringList>
#include <algorithm>

#include "common/text/basMoji.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKinen.h"

namespace dailylog::basCalMonth {

namespace {

int32_t ymd(int y, int m, int d) { return y * 10000 + m * 100 + d; }

}  // namespace

void SubMonthLayout(int year, int month, int& monthDays, int& startIndex)
{
    const QDate first(year, month, 1);
    monthDays = (year == 9999 && month == 12) ? 31 : first.daysInMonth();
    // Qt numbers Monday 1 to Sunday 7, so the remainder gives the empty cells before the 1st in a
    // week starting on Sunday. 1 February 2024, a Thursday, gives 4.
    startIndex = first.dayOfWeek() % 7;
}

CalMonthData FncReadMonth(int year, int month)
{
    CalMonthData m;
    m.year = year;
    m.month = month;
    SubMonthLayout(year, month, m.monthDays, m.startIndex);
    auto& s = nikka();
    if (s.DbCalender) {
        auto& db = *s.DbCalender;
        const int16_t h =
            db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM カレンダー"),
                      QStringLiteral("WHERE CalDate BETWEEN %1 AND %2 ORDER BY CalDate")
                          .arg(ymd(year, month, 1))
                          .arg(ymd(year, month, m.monthDays)));
        if (h > 0) {
            do {
                // Each row passes through the shared CalenderRec, so whatever it held before is
                // lost.
                basMDBCalender::SubReadCalenderRow(db, h);
                const auto& r = s.CalenderRec;
                // In a do-while loop, continue still runs the RCNext condition, so a skipped row
                // can't stall the loop. The check also keeps the array indexes below in range.
                if (r.Day < 1 || r.Day > m.monthDays || r.CalCd < 1 || r.CalCd > 4) continue;
                m.days[size_t(r.Day)].seal[size_t(r.CalCd)] = r.SealNo;
                m.days[size_t(r.Day)].memo[size_t(r.CalCd)] = r.CalMemo;
            } while (db.RCNext(h));
            db.RcClose(h);
        }
    }
    // Almanac and anniversaries are filled in even when the calendar database is missing or has no
    // rows for the month.
    for (int d = 1; d <= m.monthDays; ++d) {
        auto& day = m.days[size_t(d)];
        day.koyomi = basMDBKinen::FncGetKoyomi(ymd(year, month, d), day.koyomiText);
        QString name;
        day.kinen = basMDBKinen::FncGetKinenNm(ymd(year, month, d), name) != 0;
    }
    return m;
}

int FncCellDay(const CalMonthData& m, int index, bool& other)
{
    // With a start index of 4 (February 2024), cell 5 is the 1st. Cell 1 gives -3, which counts
    // back from the 31 days of January to the 28th; cell 34 gives 30, past the 29 days, so 1
    // March.
    const int n = index - m.startIndex;
    other = n < 1 || n > m.monthDays;
    if (n < 1) {
        const QDate prev = QDate(m.year, m.month, 1).addMonths(-1);
        return prev.daysInMonth() + n;
    }
    if (n > m.monthDays) return n - m.monthDays;
    return n;
}

void SubDayCell(int startIndex, int day, int& pRow, int& pCol, int& index)
{
    // The reverse of FncCellDay: with start index 4, day 10 falls in row 1, column 6, cell 14. Row
    // and column count from 0, the cell from 1.
    pRow = (startIndex + day - 1) / 7;
    pCol = (startIndex + day - 1) % 7;
    index = pRow * 7 + pCol + 1;
}

QString FncFitMemo(const QString& text, uint8_t sizeType)
{
    // The CR LF pairs must go before the single LFs, or their CRs would stay in the text.
    QString t = text;
    // Memos typed in the suite's text boxes break lines with LF alone.
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x3000));
    t.remove(QLatin1Char('\t'));
    if (t.isEmpty()) return {};
    if (sizeType == 0) return common::basMoji::FncCutByte(t, 8);
    QStringList lines;
    QString rest = t;
    for (int i = 0; i < 3; ++i) {
        const QString line = common::basMoji::FncCutByte(rest, 14);
        lines << line;
        // The cut is made in bytes, but the rest moves on by the characters really taken, so none
        // is lost or repeated between lines. Text beyond the third line is dropped.
        rest = rest.mid(line.size());
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.join(QStringLiteral("\r\n"));
}

QString FncFitAlmanacName(const QString& text)
{
    QString t = text;
    for (const QString& blank : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral(" "),
                                 QStringLiteral("\u3000"), QStringLiteral("\t")})
        t.remove(blank);
    return t;
}

QString FncThirdLine(const CalMonthData& m, int day, int16_t dispKoumoku, bool& red)
{
    red = false;
    if (day < 1 || day > m.monthDays) return {};
    const auto& d = m.days[size_t(day)];
    // Shows the memo of slot 2, the first sticker slot, as stored and not in red.
    if (dispKoumoku == 1) return d.memo[2];
    if (dispKoumoku != 0 || d.koyomiText.isEmpty()) return {};
    // From 3 upwards the day is shown in red; exactly 3 replaces the almanac text with the fixed
    // holiday name.
    red = d.koyomi >= 3;
    return d.koyomi == 3 ? QStringLiteral("振替休日") : d.koyomiText;
}

DropPlan FncPlanDrop(const CalDay& day, int dayNo, int kind, int16_t code, int dropPos)
{
    DropPlan p;
    if (kind == 1) {
        p.slot = 1;
        // The same weather is already there, so the plan goes back with its default action.
        if (day.seal[1] == code) return p;
        if (day.seal[1] != 0) {
            p.action = DropPlan::Ask;
            p.question = QString::number(dayNo) + QStringLiteral("日の 天気を置き換えます。");
        } else {
            p.action = DropPlan::Place;
        }
        return p;
    }
    // All three slots are checked for the same sticker before a free one is sought, or a duplicate
    // could be placed. With 5, 0, 7 stored, dropping 7 changes nothing and dropping 9 goes to slot
    // 3.
    for (int slot = 2; slot <= 4; ++slot)
        if (day.seal[size_t(slot)] == code) return p;
    for (int slot = 2; slot <= 4; ++slot) {
        if (day.seal[size_t(slot)] == 0) {
            p.action = DropPlan::Place;
            p.slot = slot;
            return p;
        }
    }
    static const char* const where[] = {"左", "真ん中", "右"};
    // The drop position counts only when all three slots are full: 0, 1 and 2 mean slots 2, 3 and
    // 4. Anything larger, such as the 99 of SubGetCellArea, is taken as the right one.
    const int pos = std::clamp(dropPos, 0, 2);
    p.action = DropPlan::Ask;
    p.slot = pos + 2;
    p.question = QString::number(dayNo) + QStringLiteral("日の ") + QString::fromUtf8(where[pos]) +
                 QStringLiteral("のシールを置き換えます。");
    return p;
}

bool FncPutSeal(int year, int month, int day, int slot, int16_t code)
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    const QString cond = basMDBCalender::FncCalJouken(ymd(year, month, day), int16_t(slot));
    auto& r = s.CalenderRec;
    r = {};
    r.Year = int16_t(year);
    r.Month = int16_t(month);
    r.Day = int16_t(day);
    r.CalCd = int16_t(slot);
    r.SealNo = code;
    // A row may already exist because of its memo, so it is updated rather than inserted a second
    // time.
    if (basMDBIoOrb::FncRecExist(*s.DbCalender, QStringLiteral("カレンダー"), cond))
        return basMDBCalender::FncUpdateCalender(cond, 2);
    r.PlanFlg = 1;
    return basMDBCalender::FncInsertCalender();
}

bool FncTakeSeal(int year, int month, int day, int slot)
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    auto& db = *s.DbCalender;
    const QString cond = basMDBCalender::FncCalJouken(ymd(year, month, day), int16_t(slot));
    const int16_t h = db.RcOpen(QStringLiteral("SELECT CalMemo"), QStringLiteral("FROM カレンダー"),
                                QStringLiteral("WHERE ") + cond);
    if (h < 0) return false;
    // Without a row there is no sticker to take, which counts as success.
    if (h == 0) return true;
    const QString memo = db.GetData(h, QStringLiteral("CalMemo"), QString()).toString();
    db.RcClose(h);
    // Mirrors FncWritePage: a row with neither sticker nor memo is deleted, while one with a memo
    // stays and only loses its sticker.
    if (memo.trimmed().isEmpty()) return basMDBCalender::FncDeleteCalender(cond);
    s.CalenderRec.SealNo = 0;
    return basMDBCalender::FncUpdateCalender(cond, 2);
}

QString FncSealMemo(int year, int month, int day, int slot)
{
    auto& s = nikka();
    if (!s.DbCalender || day < 1) return {};
    auto& db = *s.DbCalender;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT CalMemo"), QStringLiteral("FROM カレンダー"),
                  QStringLiteral("WHERE ") +
                      basMDBCalender::FncCalJouken(ymd(year, month, day), int16_t(slot)));
    if (h <= 0) return {};
    const QString memo = db.GetData(h, QStringLiteral("CalMemo"), QString()).toString();
    db.RcClose(h);
    return common::basMoji::FncCutByte(memo, 8);
}

void SubGetCellArea(int colSel, int rowSel, int& place, int& line)
{
    place = 99;
    line = 99;
    if (colSel < 0 || colSel > 34) return;
    const int blockCol = colSel % 5;
    place = blockCol <= 1 ? 0 : blockCol <= 3 ? 1 : 2;
    line = rowSel % 3 == 2 && blockCol == 4 ? 2 : 1;
}

QMimeData* FncDragMime(const char* format, const SealDrag& drag)
{
    // The caller owns the new object. FncReadDrag reads the seven numbers by position, so their
    // order must match there.
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(format), QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                                   .arg(drag.kind)
                                                   .arg(drag.code)
                                                   .arg(drag.cell)
                                                   .arg(drag.place)
                                                   .arg(drag.line)
                                                   .arg(drag.gridCol)
                                                   .arg(drag.gridRow)
                                                   .toLatin1());
    return mime;
}

bool FncReadDrag(const QMimeData* mime, const char* format, SealDrag& drag)
{
    if (!mime || !mime->hasFormat(QString::fromLatin1(format))) return false;
    const QList<QByteArray> f = mime->data(QString::fromLatin1(format)).split(' ');
    if (f.size() != 7) return false;
    drag.kind = f[0].toInt();
    drag.code = int16_t(f[1].toInt());
    drag.cell = f[2].toInt();
    drag.place = f[3].toInt();
    drag.line = f[4].toInt();
    drag.gridCol = f[5].toInt();
    drag.gridRow = f[6].toInt();
    // A field that isn't a number reads as 0, so a bad kind is refused here. The drag has been
    // overwritten by then, and cell and slot are left for FncTrashDrop to check.
    return drag.kind == 1 || drag.kind == 2;
}

TrashResult FncTrashDrop(CalMonthData& m, const SealDrag& drag, int& day, int& row, int& col)
{
    // The cell is turned into a day with this month's start index, so m must be the month the drag
    // began in.
    day = drag.cell - m.startIndex;
    const int slot = drag.slot();
    if (drag.cell <= 0 || day < 1 || day > m.monthDays || slot < 1 || slot > 4)
        return TrashResult::Nothing;
    if (!FncTakeSeal(m.year, m.month, day, slot)) return TrashResult::Failed;
    // The copy is changed only after the database agreed, so a failure leaves both showing the
    // sticker.
    m.days[size_t(day)].seal[size_t(slot)] = 0;
    row = (drag.cell - 1) / 7 * 3 + drag.line;
    col = (drag.cell - 1) % 7 * 5 + drag.place * 2;
    return TrashResult::Taken;
}

}  // namespace dailylog::basCalMonth
