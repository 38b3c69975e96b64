/*
 * Draws a month onto a clsPrint that the caller has already pointed at a printer. FncPrintFamily
 * pages through groups of six members and, within a group, the two halves of the month;
 * FncPrintKojin puts one member's month on a single page. Both set the scale to millimetres, start
 * the job and choose the font before they measure or draw, then rule the frame and fill in the
 * text. The pen width and font size stay set on the printer between calls, so the order of those
 * calls decides how the next line or text looks. Both poll the cancel question while they draw and
 * answer false as soon as it says yes.
 */
#include "dailylog/personal/CalPrint.h"

#include <QDate>

#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"

namespace dailylog::personal {

namespace {

// Qt numbers the days from Monday = 1 to Sunday = 7, hence the minus 1. The date must exist: for
// an invalid one Qt answers 0, which would index before the table.
QString weekday(int year, int month, int day)
{
    static const char* const kWeek[] = {"月", "火", "水", "木", "金", "土", "日"};
    return QString::fromUtf8(kWeek[QDate(year, month, day).dayOfWeek() - 1]);
}

// CR LF goes first, as a pair; removing LF first would leave the CR behind in the text.
QString noBreaks(QString text)
{
    return text.remove(QStringLiteral("\r\n")).remove(QLatin1Char('\n'));
}

// A heading in a cell: one line when it fits 10 bytes, else its first 10 bytes above the rest.
void heading(common::clsPrint& pr, float l, float t, float r, float b, const QString& raw)
{
    const QString text = noBreaks(raw);
    if (common::basMoji::FncLenB(text) < 11) {
        pr.SubPrStrInrectCenter(l, t, r, b, text);
        return;
    }
    const QString first = common::basMoji::FncCutByte(text, 10);
    // The two lines are 5 mm high, one from the top and one from the bottom, so in the 10 mm
    // heading band (Y0 = 20 to Y1 = 30) they meet without overlapping.
    pr.SubPrStrInrectCenter(l, t, r, t + 5, first);
    pr.SubPrStrInrectCenter(l, b - 5, r, b, QString(text).remove(first));
}

// Positions on the family page in millimetres: the day numbers lie between X0 and X1, the calendar
// column between X1 and X2, the members from X2 on. Y1 to Y2 is one text line of 5 mm, and a day
// takes three of them, 15 mm. The defaults suit several groups, six columns of 23.7 mm; for a
// single group FncPrintFamily changes w and slots.
struct FamilyGeometry
{
    float X0 = 13, X1 = 23, X2 = 46.7f, X3 = 188.7f, Y0 = 20, Y1 = 30, Y2 = 35;
    float w = 23.7f;
    int slots = 6;
    int kind = 1;
};

// Rules the table for the days first to last and writes title, day numbers and page number. The
// caller must pass rows = last - first + 1, because the lines are ruled by rows and the days
// written by first and last. Sixteen rows end at y = 30 + 15 * 16 = 270, still above the page
// number at 275.
void familyFrame(common::clsPrint& pr, const FamilyPrintData& d, const FamilyGeometry& g, int first,
                 int last, int rows, int pageNo, bool secondHalf)
{
    pr.FontSize(14);
    pr.SubPrStrInrectLeft(g.X1, g.Y0 - 12, g.Y0 - 5,
                          d.yearCaption + d.monthCaption + QStringLiteral("家族カレンダー"));
    const float B = g.Y1 + 15 * rows;
    pr.DrawWidth(5);
    pr.LineA(g.X0, g.Y1, g.X3, g.Y1);
    pr.LineA(g.X0, g.Y0, g.X3, g.Y0);
    pr.DrawWidth(1);
    for (int i = 1; i < rows; ++i) pr.LineA(g.X0, g.Y1 + 15 * i, g.X3, g.Y1 + 15 * i);
    pr.DrawWidth(5);
    pr.LineA(g.X0, B, g.X3, B);
    pr.LineA(g.X2, g.Y0, g.X2, B);
    pr.LineA(g.X0, g.Y0, g.X0, B);
    pr.DrawWidth(1);
    pr.LineA(g.X1, g.Y0, g.X1, B);
    // The columns are ruled for the full number of slots, so a last group with fewer members shows
    // empty columns instead of a narrower table.
    for (int k = 1; k < g.slots; ++k) pr.LineA(g.X2 + k * g.w, g.Y0, g.X2 + k * g.w, B);
    pr.DrawWidth(5);
    pr.LineA(g.X2 + g.slots * g.w, g.Y0, g.X2 + g.slots * g.w, B);
    pr.DrawWidth(1);
    pr.FontSize(10);
    for (int day = first; day <= last; ++day) {
        const int k = day - first;
        pr.SubPrStrInrectCenter(g.X0, g.Y1 + 15 * k + 3.5f, g.X1, g.Y1 + 15 * k + 7.5f,
                                QString::number(day));
        pr.SubPrStrInrectCenter(g.X0, g.Y1 + 15 * k + 7.5f, g.X1, g.Y1 + 15 * k + 11.5f,
                                weekday(d.year, d.month, day));
    }
    // With one group the pages count 1, 2. With more, the first figure is the half of the month
    // and the second the group: 1-1, 2-1, 1-2, 2-2.
    const QString page =
        g.kind == 1 ? QStringLiteral("ページ：") + QString::number(pageNo)
                    : (secondHalf ? QStringLiteral("ページ：2-") : QStringLiteral("ページ：1-")) +
                          QString::number(pageNo);
    pr.SubPrStrInrectRight(g.X3, g.Y0 + 255, g.Y0 + 260, page);
}

// f and l are member numbers counted from 1 over the whole family; the column within the page is m
// - f, so member 8 of the group starting at 7 stands in column 1.
void familyHead(common::clsPrint& pr, const FamilyPrintData& d, const FamilyGeometry& g, int f,
                int l)
{
    heading(pr, g.X1, g.Y0, g.X2, g.Y1, d.calHeading);
    for (int m = f; m <= l; ++m) {
        const int s = m - f;
        heading(pr, g.X2 + s * g.w, g.Y0, g.X2 + (s + 1) * g.w, g.Y1, d.members.value(m - 1));
    }
}

// Writes up to three lines of one member's day, c being the text line on the page where the day
// starts. Text left over after the third line is not printed.
void yoteiLines(common::clsPrint& pr, const FamilyGeometry& g, QString t, int slot, int c,
                int limit)
{
    // A member's memo box breaks lines with LF alone, older memos with CR LF: both become one
    // LF, so that a break cut in half at the column's end cannot reach the paper.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QChar lf = QLatin1Char('\n');
    int j = 0;
    while (j < 3 && !t.isEmpty()) {
        QString p = common::basMoji::FncCutByte(t, limit);
        // A break at the front is dropped without using up one of the three lines, so blank lines
        // in the text take no room.
        if (p.startsWith(lf)) {
            t.remove(0, 1);
            continue;
        }
        // A break inside the piece ends the line there, and the break itself stays at the front of
        // t for the next turn. With a limit of 10, "ab", LF, "cd" prints "ab", then drops the LF,
        // then prints "cd".
        const int at = p.indexOf(lf);
        if (at > 0) p = p.left(at);
        if (p.isEmpty()) break;  // nothing fits the column
        pr.SubPrStrInrectLeft(g.X2 + slot * g.w + 0.5f, g.Y1 + 5 * (c + j), g.Y2 + 5 * (c + j), p);
        t.remove(0, p.size());
        ++j;
    }
}

// A blank file name means that the day has no picture in this place.
void paint(common::clsPrint& pr, const QString& file, float x, float y)
{
    if (!file.trimmed().isEmpty()) pr.PaintPicture(file, x, y, 5, 5);
}

}  // namespace

// Expects one entry in days for each day of the month: the second page is ruled for days - 15
// rows, and the weekdays are worked out from the same numbers.
bool FncPrintFamily(common::clsPrint& pr, const FamilyPrintData& d, const PrintCancelled& cancelled)
{
    pr.DrawStyle(0);
    pr.DrawWidth(1);
    pr.ScaleMode(6);
    pr.SubPrNew();
    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    const int n = int(d.members.size());
    const int days = int(d.days.size());
    // With no members nothing is drawn, yet the answer is true, since false stands for a cancelled
    // drawing. It also keeps n out of the division below.
    if (n <= 0) return true;
    // Rounds up: 6 members give 11 / 6 = 1 group, 7 give 12 / 6 = 2.
    const int groups = (n + 5) / 6;
    FamilyGeometry g;
    if (groups == 1) {
        g.kind = 1;
        // A single group shares the 142 mm between X2 and X3, so four members get 35.5 mm each.
        g.w = 142.0f / float(n);
        g.slots = n;
    } else {
        g.kind = 2;
    }
    // The longest line in bytes: how many letters "B" fit the column, less one. Were a letter 2 mm
    // wide, a column of 23.7 mm would give 11 - 1 = 10.
    const int limit = int(g.w / pr.FncStrWidth(QStringLiteral("B"))) - 1;
    int pageNo = 1;
    for (int group = 1; group <= groups; ++group) {
        if (cancelled()) return false;
        // The first group draws on the page the job began with; a NewPage here for it too would
        // leave that page blank.
        if (group > 1) {
            pr.NewPage();
            ++pageNo;
        }
        // Group 2 covers members 7 to 12, or 7 to 8 when the family has eight.
        const int f = 6 * group - 5;
        const int l = qMin(6 * group, n);
        familyFrame(pr, d, g, 1, qMin(15, days), qMin(15, days), pageNo, false);
        familyHead(pr, d, g, f, l);
        for (int half = 0; half < 2; ++half) {
            const int firstDay = half == 0 ? 1 : 16;
            const int lastDay = half == 0 ? qMin(15, days) : days;
            if (half == 1) {
                pr.NewPage();
                // With several groups both halves keep the same pageNo, because the label already
                // tells them apart.
                if (g.kind == 1) ++pageNo;
                familyFrame(pr, d, g, 16, days, days - 15, pageNo, true);
                familyHead(pr, d, g, f, l);
            }
            for (int day = firstDay; day <= lastDay; ++day) {
                if (cancelled()) return false;
                const FamilyPrintDay& cal = d.days[day - 1];
                // The day's first text line on this page: day 18 is on the second half, so c = 3 *
                // (18 - 16) = 6 and its text starts at y = 30 + 5 * 6 = 60.
                const int c = 3 * (day - firstDay);
                pr.SubPrStrInrectLeft(g.X1 + 1, g.Y1 + 5 * c, g.Y2 + 5 * c, cal.memo);
                // The stickers take the day's second line, between the two memo lines; the weather
                // icon stands below the right sticker, at the end of the third.
                const float xs[] = {g.X1 + 3, g.X1 + 10, g.X1 + 17};
                for (int i = 0; i < 3; ++i)
                    paint(pr, cal.stickers[size_t(i)], xs[i], g.Y1 + 5 * (c + 1) - 0.3f);
                pr.SubPrStrInrectLeft(g.X1 + 1, g.Y1 + 5 * (c + 2), g.Y2 + 5 * (c + 2), cal.memo2);
                paint(pr, cal.weather, g.X1 + 17, g.Y1 + 5 * (c + 2) - 0.3f);
                for (int m = f; m <= l; ++m)
                    yoteiLines(pr, g, d.yoteiText.value(day - 1).value(m - 1), m - f, c, limit);
            }
        }
    }
    return true;
}

// Draws the month as three blocks side by side, days 1 to 10, 11 to 20 and 21 to the end. The
// third block alone changes its height with the month.
bool FncPrintKojin(common::clsPrint& pr, const KojinPrintData& d, const PrintCancelled& cancelled)
{
    pr.DrawStyle(0);
    pr.DrawWidth(1);
    pr.ScaleMode(6);
    pr.SubPrNew();
    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    // Three blocks of 86.7 mm, each a day column of 8, a schedule column of 31.48 and a diary
    // column of 47.22 mm. Block b therefore starts at X[3 * b].
    const float X[] = {13,      21,      52.48f,  99.70f,  107.70f,
                       139.18f, 186.40f, 194.40f, 225.88f, 273.10f};
    float Y[13];
    Y[0] = 13;
    Y[1] = 19.5f;
    for (int i = 2; i <= 12; ++i) Y[i] = Y[i - 1] + 15.5f;
    // The length of the month is taken from the diary list, so nikki needs an entry for a day
    // without text too.
    const int days = int(d.nikki.size());

    // The frame.
    pr.DrawWidth(5);
    pr.LineA(X[0], Y[0], X[9], Y[0]);
    pr.LineA(X[0], Y[1], X[9], Y[1]);
    pr.DrawWidth(1);
    // Rows down to Y[9] run across the three blocks because even the shortest month fills eight
    // rows of the last one.
    for (int i = 2; i <= 9; ++i) pr.LineA(X[0], Y[i], X[9], Y[i]);
    pr.DrawWidth(5);
    for (int i : {0, 3, 6}) pr.LineA(X[i], Y[0], X[i], Y[11]);
    pr.DrawWidth(1);
    for (int i : {1, 2, 4, 5}) pr.LineA(X[i], Y[0], X[i], Y[11]);
    auto thin = [&pr](float x1, float y1, float x2, float y2) {
        pr.DrawWidth(1);
        pr.LineA(x1, y1, x2, y2);
    };
    auto thick = [&pr](float x1, float y1, float x2, float y2) {
        pr.DrawWidth(5);
        pr.LineA(x1, y1, x2, y2);
    };
    // Closes the third block under its last day: Y[9] for 28 days, Y[10] for 29, Y[11] for 30 and
    // Y[12] for 31. The first two blocks end at Y[11] in each case.
    switch (days) {
        case 28:
            thin(X[0], Y[10], X[6], Y[10]);
            thin(X[7], Y[0], X[7], Y[9]);
            thin(X[8], Y[0], X[8], Y[9]);
            thick(X[0], Y[11], X[6], Y[11]);
            thick(X[6], Y[9], X[9], Y[9]);
            thick(X[9], Y[0], X[9], Y[9]);
            break;
        case 29:
            thin(X[0], Y[10], X[9], Y[10]);
            thin(X[7], Y[0], X[7], Y[10]);
            thin(X[8], Y[0], X[8], Y[10]);
            thick(X[6], Y[10], X[9], Y[10]);
            thick(X[0], Y[11], X[6], Y[11]);
            thick(X[9], Y[0], X[9], Y[10]);
            break;
        case 30:
            thin(X[0], Y[10], X[9], Y[10]);
            thin(X[7], Y[0], X[7], Y[11]);
            thin(X[8], Y[0], X[8], Y[11]);
            thick(X[0], Y[11], X[9], Y[11]);
            thick(X[9], Y[0], X[9], Y[11]);
            break;
        default:
            thin(X[0], Y[10], X[9], Y[10]);
            thin(X[6], Y[11], X[9], Y[11]);
            thin(X[7], Y[0], X[7], Y[12]);
            thin(X[8], Y[0], X[8], Y[12]);
            thick(X[0], Y[11], X[6], Y[11]);
            thick(X[6], Y[12], X[9], Y[12]);
            thick(X[6], Y[0], X[6], Y[12]);
            thick(X[9], Y[0], X[9], Y[12]);
            break;
    }
    pr.DrawWidth(1);
    pr.FontSize(10);
    // Two bands of 4 mm for number and weekday, centred in the 15.5 mm row with 3.75 mm above and
    // below.
    const float T0 = Y[1] + 3.75f, T1 = Y[1] + 7.75f, T2 = Y[1] + 11.75f;
    auto dayLabel = [&](int day, int r, float l, float rr) {
        pr.SubPrStrInrectCenter(l, T0 + 15.5f * r, rr, T1 + 15.5f * r, QString::number(day));
        pr.SubPrStrInrectCenter(l, T1 + 15.5f * r, rr, T2 + 15.5f * r,
                                weekday(d.year, d.month, day));
    };
    for (int i = 1; i <= 10; ++i) {
        dayLabel(i, i - 1, X[0], X[1]);
        dayLabel(i + 10, i - 1, X[3], X[4]);
        if (i + 20 <= days) dayLabel(i + 20, i - 1, X[6], X[7]);
    }
    // The 31st is an eleventh row that the third block alone has, so the loop over ten rows cannot
    // reach it.
    if (days == 31) dayLabel(31, 10, X[6], X[7]);
    pr.FontSize(14);
    pr.SubPrStrInrectLeft(
        X[1], Y[0] - 8, Y[0] - 2,
        d.yearCaption + d.monthCaption + d.nameCaption + QStringLiteral("スケジュール"));
    pr.FontSize(12);
    for (int b = 0; b < 3; ++b) {
        pr.SubPrStrInrectCenter(X[3 * b + 1], Y[0], X[3 * b + 2], Y[1], QStringLiteral("予定"));
        pr.SubPrStrInrectCenter(X[3 * b + 2], Y[0], X[3 * b + 3], Y[1], QStringLiteral("日記"));
    }

    // Schedule lines, three of 5.16 mm a day.
    pr.FontSize(10);
    int k = 0;
    float start = X[1];
    for (int i = 1; i <= d.yoteiLines.size(); ++i) {
        if (i == 1 || i == 31 || i == 61) {
            start = X[i == 1 ? 1 : (i == 31 ? 4 : 7)];
            k = 0;
        }
        if (cancelled()) return false;
        pr.SubPrStrInrectLeft(start + 0.5f, Y[1] + 5.16f * k, Y[1] + 5.16f * (k + 1),
                              common::basMoji::FncCutByte(d.yoteiLines[i - 1], 16));
        ++k;
    }
    // Diary: three lines of 25 bytes a day, its line breaks removed.
    pr.FontSize(9.5f);
    k = 0;
    start = X[2];
    for (int i = 1; i <= days; ++i) {
        if (i == 1 || i == 11 || i == 21) {
            start = X[i == 1 ? 2 : (i == 11 ? 5 : 8)];
            k = 0;
        }
        if (cancelled()) return false;
        QString text = d.nikki[i - 1];
        const int nul = text.indexOf(QChar(0));
        // Text from a NUL character on is not printed.
        if (nul >= 0) text = text.left(nul);
        text = noBreaks(text);
        for (int j = 0; j < 3; ++j) {
            if (!text.isEmpty()) {
                const QString part = common::basMoji::FncCutByte(text, 25);
                pr.SubPrStrInrectLeft(start - 0.5f, Y[1] + 5.16f * k, Y[1] + 5.16f * (k + 1), part);
                text.remove(0, qMax(1, int(part.size())));
            }
            // Counted even when the text has run out, so that a short or empty day still takes its
            // three lines and the next day starts in its own row.
            ++k;
        }
    }
    return true;
}

}  // namespace dailylog::personal
