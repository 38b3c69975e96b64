/*
 * Supplies the family calendar with its data and text rules, without widgets. A member's month is
 * read by pointing the shared diary connection, number 206, at that member's folder and year,
 * letting FncMonthYotei read through it, and then putting the connection back. The remaining
 * functions work from their arguments alone, apart from the month length, which comes from
 * basCalMonth.
 */
#include "dailylog/personal/basCalFamily.h"

#include <QDate>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include "common/db/clsDBIO.h"
#include "dailylog/calendar/basCalMonth.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/personal/basCalKojin.h"

namespace dailylog::personal {

namespace {

// Keeps the diary connection another window holds: closed while a member's year is read and
// opened again on the same diary and year afterwards.
class DiaryConnectionKeeper
{
public:
    DiaryConnectionKeeper()
    {
        // Folder and year are noted even when no diary is open, because the reading overwrites
        // both.
        NikkaState& s = nikka();
        m_folder = s.NikkiFolder;
        m_year = s.NikkiYear;
        m_wasOpen = s.DbNikki != nullptr;
        if (m_wasOpen) basMDBIoOrb::FncDBClose(206);
    }
    ~DiaryConnectionKeeper()
    {
        NikkaState& s = nikka();
        // The member's diary is closed first, then folder and year are put back, and then the
        // diary is opened, since the open takes no folder or year of its own.
        basMDBIoOrb::FncDBClose(206);
        s.NikkiFolder = m_folder;
        s.NikkiYear = m_year;
        if (m_wasOpen) basMDBIoOrb::SubDBOpen(206);
    }
    DiaryConnectionKeeper(const DiaryConnectionKeeper&) = delete;
    DiaryConnectionKeeper& operator=(const DiaryConnectionKeeper&) = delete;

private:
    QString m_folder;
    int16_t m_year = 0;
    bool m_wasOpen = false;
};

}  // namespace

int FncMonthDays(int year, int month)
{
    int days = 0;
    int start = 0;
    basCalMonth::SubMonthLayout(year, month, days, start);
    return days;
}

QStringList FncReadMemberYotei(int32_t kazokuCd, int year, int month, bool* opened)
{
    const int days = FncMonthDays(year, month);
    QStringList out;
    // One blank entry a day is made before anything can fail, so the caller may index by day even
    // when the diary did not open.
    for (int d = 0; d < days; ++d) out << QString();
    if (opened) *opened = false;
    // Must stand before folder and year are changed below. Its destructor runs on both returns,
    // after the month has been read.
    DiaryConnectionKeeper keep;
    NikkaState& s = nikka();
    s.NikkiFolder = basMDBFamily::FncNikkiFolder(1, kazokuCd);
    s.NikkiYear = int16_t(year);
    basMDBIoOrb::SubDBOpen(206);
    if (!s.DbNikki) return out;
    if (opened) *opened = true;
    out = FncMonthYotei(year, month);
    return out;
}

QString FncDayLabel(int year, int month, int day)
{
    static const char* const kWeek[] = {"月", "火", "水", "木", "金", "土", "日"};
    const QDate date(year, month, day);
    return QString::number(day) + QStringLiteral("日\r\n(") +
           QString::fromUtf8(kWeek[date.dayOfWeek() - 1]) + QStringLiteral(")");
}

QColor FncDayColor(uint8_t kind)
{
    switch (kind) {
        case 1:
            return QColor(0, 255, 0);
        case 2:
        case 3:
        case 4:
            return QColor(255, 0, 0);
        default:
            return QColor(0, 0, 0);
    }
}

// Year and month change only when the move is allowed. Button 1 in January 2024 gives December
// 2023, and button 3 in December 2023 gives January 2024. A button outside 0 to 3 answers false
// and leaves refusal as it was, so there may be no message to show.
bool FncMoveMonth(int button, int& year, int& month, QString& refusal)
{
    const QString early = QStringLiteral("カレンダーは1900年以降です。");
    const QString late = QStringLiteral("カレンダーは9999年までです。");
    switch (button) {
        case 0:
            // The year buttons keep the month, so checking the year is enough here; the month
            // buttons must look at both.
            if (year - 1 < 1900) {
                refusal = early;
                return false;
            }
            --year;
            return true;
        case 1:
            if (year == 1900 && month == 1) {
                refusal = early;
                return false;
            }
            if (month == 1) {
                month = 12;
                --year;
            } else {
                --month;
            }
            return true;
        case 2:
            if (year + 1 > 9999) {
                refusal = late;
                return false;
            }
            ++year;
            return true;
        case 3:
            if (year == 9999 && month == 12) {
                refusal = late;
                return false;
            }
            if (month == 12) {
                month = 1;
                ++year;
            } else {
                ++month;
            }
            return true;
        default:
            return false;
    }
}

// Splits at line breaks first and then wraps each paragraph by itself, measured in the given font.
// An empty text gives one empty line.
QStringList FncWrapLines(const QString& text, const QFont& font, int widthPx)
{
    QStringList lines;
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        // A blank line has no text to lay out but must still take up a display line: "a", two
        // breaks and "b" give three lines.
        if (para.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(para, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            // The width decides how much text the line takes, so it is set before start and length
            // are read. At least 1 pixel is used, for a column with no width yet.
            line.setLineWidth(qMax(1, widthPx));
            // A display line holds at most 255 characters.
            lines << para.mid(line.textStart(), line.textLength()).left(255);
        }
        layout.endLayout();
    }
    return lines;
}

QFont FncYoteiFont()
{
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(9);
    // Where the named font is not installed, this asks Qt for a fixed-width one in its place.
    f.setStyleHint(QFont::Monospace);
    return f;
}

}  // namespace dailylog::personal
