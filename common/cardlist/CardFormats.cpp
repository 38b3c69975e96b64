/*
 * Prints the card lists that have a layout of their own (golf rounds, grades, free records,
 * address rows) and supplies captions and cells for the gift lists. For each list row the card is
 * read first, its fields are then copied into the job's CellValue, and a drawing routine places
 * those cells on the page. ListPrintJob holds what these steps share: cells, position, page and
 * card counts, and the range of the golf graph. The order matters, because the field helpers give
 * the values of the card read last. Grades and free records draw their cards first and the frame
 * around them when the page ends.
 */
#include "common/cardlist/CardFormats.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

#include "common/cardlist/ListOrder.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basGraph.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/cards/basOrbPrint.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "platform/printer/Color.h"
#include "platform/vb/Vb.h"

namespace common::cardlist {

namespace cc = common::cards;
namespace vb = platform::vb;

namespace {

// The Field callback may be unset. The result is then an invalid QVariant, which textOf turns into
// an empty string and numberOf into 0, so callers need no check of their own.
QVariant fieldOf(int16_t kind, const char* column)
{
    const auto& f = cc::cards().Data.Field;
    return f ? f(kind, QString::fromLatin1(column)) : QVariant();
}

QString textOf(int16_t kind, const char* column) { return fieldOf(kind, column).toString(); }

int32_t numberOf(int16_t kind, const char* column) { return fieldOf(kind, column).toInt(); }

// Takes a date packed as year, month and day apart: 20050401 gives 2005, 4 and 1. A value of 0
// gives three zeros, which the score columns leave unprinted.
void splitDate(int32_t v, int16_t& y, int16_t& m, int16_t& d)
{
    y = int16_t(v / 10000);
    m = int16_t(v / 100 % 100);
    d = int16_t(v % 100);
}

// The date's flag sits in a column of its own and goes to FncDateText together with the three
// parts, so both column names must belong to the same date.
QString dateText(int16_t kind, const char* flag, const char* column)
{
    int16_t y = 0, m = 0, d = 0;
    splitDate(numberOf(kind, column), y, m, d);
    return cc::basOrb2::FncDateText(uint8_t(numberOf(kind, flag)), y, m, d);
}

// The memo's lines run together: line breaks (CR LF, or the LF of a multi-line box) and TABs
// removed, trimmed.
QString joinedLines(const QString& value)
{
    QString out = vb::Trim(value);
    cc::basOrb::SubReplaceLineBreaks(out, QString());
    common::basMojiOld::SubRemoveStr(out, QStringLiteral("\t"));
    // Removing a break or a TAB at either end can bring the blanks beside it to the edge, hence
    // the second trim.
    return vb::Trim(out);
}

// Turns a thickness in twips (1440 to the inch) into pixels, so that a rule looks equally thick at
// any printer resolution. At 2.4 twips a pixel, 10 twips give a pen of about 4.2. Without a known
// resolution the pen is one pixel.
float twipsPen(clsPrint& p, float twips)
{
    const float perPixel = p.TwipsPerPixelY();
    return perPixel > 0 ? twips / perPixel : 1;
}

// Reads the card of list row n; a card that cannot be read any more is counted and skipped.
bool readRow(ListPrintJob& job, const ListRows& rows, int n, bool count = true)
{
    // count is false on the second golf pass: a row reaching it has already been counted in
    // printedRows, so a failure there must not add it to skipped as well.
    if (cc::basCard::FncCardRead(rows.code(n))) return true;
    if (count) ++job.skipped;
    return false;
}

bool taken(const ListRows& rows, int selCount, int n)
{
    // With nothing selected the whole list prints; otherwise only the selected rows do.
    return selCount == 0 || rows.isSelected(n);
}

// ---- golf --------------------------------------------------------------------------------

constexpr int kGraphCols = 10;
// Ten columns of 15 after the caption column, which ends at 25, bring the score table to 175.
constexpr float kScoreColWidth = 15;
// The axis is 160 long and is divided by eleven, not ten, so the tenth point stands one step
// (about 14.5) short of its end.
constexpr float kGraphStep = 160.0f / float(kGraphCols + 1);

// The marker colours of the screen graph: IN red, OUT blue, TOTAL green.
constexpr int16_t kSeriesColor[5] = {0, 12, 9, 2, 0};

// Also sets the font, a solid style and a 10-twip pen, which SubPrGolfListHead relies on for its
// rules. The search keys are printed on the list pages only; score pages pass false.
void golfHeading(ListPrintJob& job, bool keys)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft, T = job.PrTop;
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.DrawWidth(twipsPen(p, 10));
    p.DrawStyle(0);
    p.FontSize(13.5f);
    p.SubPrStrInrectCenter(
        L + 50, T, L + 120, T + 8,
        QStringLiteral("<<    ") + job.KindTitle + QStringLiteral("    >>・・・記録"));
    p.FontSize(10.8f);
    p.SubPrStrInrectRight(L + 175, T + 8, T + 15,
                          QString::number(job.PrPageNo) + QStringLiteral("ページ"));
    if (!keys) return;
    for (int i = 0; i < 4; ++i) {
        const QString& key = job.SearchKey[size_t(i)];
        if (!key.isEmpty()) p.SubPrStrInrectLeft(L + 5 + 30.0f * float(i), T + 8, T + 15, key);
    }
}

// The table runs from 15 to 250 below the page top: 15 for the captions and eleven rounds of 20
// each. The column rules come from ColX, which SubPrGolfSheets does not fill, so it has to be set
// before the print starts.
void SubPrGolfListHead(ListPrintJob& job)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft, T = job.PrTop;
    golfHeading(job, true);
    p.LineB(L, T + 15, L + job.ColX[7], T + 250);
    for (int i = 1; i <= 11; ++i) {
        const float y = T + 30 + 20.0f * float(i - 1);
        p.LineA(L, y, L + job.ColX[7], y);
    }
    for (int i = 1; i <= 6; ++i)
        p.LineA(L + job.ColX[size_t(i)], T + 15, L + job.ColX[size_t(i)], T + 250);
    struct Caption
    {
        const char* text;
        float x1, x2, y1, y2;
    };
    // The captions stand at fixed offsets from the page corner, as do the texts in
    // SubPrGolfListRow, while the rules follow ColX. A change of column widths has to be made in
    // all three places.
    static const Caption captions[] = {
        {"OUT", 0, 10, 15, 23},           {"IN", 0, 10, 23, 31},
        {"TOTAL", 10, 20, 15, 19},        {"ﾊﾝﾃﾞｨ", 10, 20, 15, 31},
        {"ﾊﾟｯﾄ数", 10, 20, 26, 30},       {"プレー年月日", 20, 50, 15, 19},
        {"コース名", 20, 50, 19, 23},     {"コンペ名", 20, 50, 27, 30},
        {"スタート時間", 50, 80, 15, 19}, {"天　気", 50, 80, 19, 23},
        {"費　用", 50, 80, 23, 27},       {"賞", 50, 80, 27, 30},
        {"名　前", 80, 110, 15, 19},      {"幹　事", 80, 110, 19, 23},
        {"電話番号", 80, 110, 23, 27},    {"同伴プレーヤー", 110, 145, 15, 31},
        {"メ　モ", 145, 180, 15, 19},     {"URL", 145, 180, 23, 27},
    };
    p.FontSize(8);
    for (const Caption& c : captions)
        p.SubPrStrInrectCenter(L + c.x1, T + c.y1, L + c.x2, T + c.y2, QString::fromUtf8(c.text));
}

void SubPrGolfListRow(ListPrintJob& job, int line)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft;
    const float Y = job.PrTop + 31 + float(line - 1) * job.PrRowH;
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(8);
    auto right = [&](size_t slot, float x, float y1, float y2) {
        p.SubPrStrInrectRight(L + x, Y + y1, Y + y2, job.cell(slot));
    };
    auto left = [&](size_t slot, float x, float y1, float y2) {
        p.SubPrStrInrectLeft(L + x, Y + y1, Y + y2, job.cell(slot));
    };
    auto wrap = [&](QString value, float x, float y, int bytes, int lines) {
        cc::basOrbPrint::SubPrStrWrap(L + x, Y + y, 0, 2, bytes, lines - 1, value, p);
    };
    right(1, 9, 0, 10);
    right(2, 9, 10, 20);
    right(3, 19, 0, 7);
    right(12, 19, 7, 13);
    right(4, 19, 13, 20);
    left(5, 20, 0, 5);
    wrap(job.cell(11), 20, 5, 20, 3);
    left(6, 20, 15, 20);
    left(14, 50, 0, 5);
    left(9, 50, 5, 10);
    right(10, 80, 10, 15);
    left(15, 50, 15, 20);
    left(7, 80, 0, 5);
    left(16, 80, 5, 10);
    wrap(job.cell(13), 80, 10, 20, 3);
    wrap(job.cell(8), 110, 0, 22, 5);
    // The memo comes from the card state and not from a cell, so the row has to be drawn before
    // another card is read. It shares the last column with the web address, which starts 10 lower,
    // halfway down the row.
    const QString memo = cc::basOrb::FncCrLfToSpace(vb::Trim(cc::cardState().MemoText));
    if (!memo.isEmpty()) wrap(memo, 145, 0, 22, 2);
    wrap(cc::basOrb::FncCrLfToSpace(vb::Trim(cc::basOrb::FncCutNull(job.cell(17)))), 145, 10, 22,
         2);
}

void SubPrGolfLegend(ListPrintJob& job, int top)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft;
    const float y = float(top);
    p.FontSize(10.8f);
    const char* names[] = {"ＯＵＴ", "ＩＮ", "ＴＯＴＡＬ", "ＰＵＴＴ"};
    for (int i = 0; i < 4; ++i)
        p.SubPrStrInrectCenter(L + 30, y - 4 + 8.0f * float(i), L + 60, y + 4 + 8.0f * float(i),
                               QString::fromUtf8(names[i]));
    struct Sample
    {
        float style;
        float twips;  // 0: one pixel
    };
    // The legend lists OUT before IN, while the series are numbered IN 1 and OUT 2. Style 3 for
    // OUT and style 1 for IN therefore match what SubPrGolfPlotSeries draws, and the two must be
    // changed together.
    const Sample samples[] = {{3, 0}, {1, 0}, {0, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i) {
        const float sy = y + 8.0f * float(i);
        p.DrawStyle(samples[i].style);
        p.DrawWidth(samples[i].twips > 0 ? twipsPen(p, samples[i].twips) : 1);
        p.LineA(L + 10, sy, L + 20, sy);
        p.DrawStyle(0);
        p.DrawWidth(twipsPen(p, 10));
        for (float x : {L + 10, L + 20}) {
            // The first three samples end in circles and PUTT in crosses, the same marks that the
            // graph gives its series.
            if (i < 3) {
                p.CircleA(x, sy, 0.5f);
            } else {
                p.LineA(x - 0.8f, sy + 0.8f, x + 0.8f, sy - 0.8f);
                p.LineA(x - 0.8f, sy - 0.8f, x + 0.8f, sy + 0.8f);
            }
        }
    }
}

// T is the top of the score table, 100 high: a number row of 10 and six rows of 15. With the page
// top at 10 the sheet stacks up as graph (axis from 35 to 100), legend (around 120 to 144) and
// table (160 to 260).
void SubPrGolfScoreHead(ListPrintJob& job, float T)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft;
    golfHeading(job, false);
    const float right = 25 + kGraphCols * kScoreColWidth;
    p.DrawStyle(0);
    p.DrawWidth(twipsPen(p, 20));
    p.LineB(L + 5, T, L + right, T + 100);
    p.LineA(L + 25, T, L + 25, T + 100);
    p.LineA(L + 5, T + 10, L + right, T + 10);
    p.DrawWidth(twipsPen(p, 10));
    for (int i = 1; i <= 6; ++i) p.LineA(L + 5, T + 10 + 15.0f * i, L + right, T + 10 + 15.0f * i);
    for (int i = 1; i <= kGraphCols; ++i)
        p.LineA(L + 25 + kScoreColWidth * i, T, L + 25 + kScoreColWidth * i, T + 100);
    p.FontSize(10.8f);
    const char* rowsCaptions[] = {"＼ＮＯ", "年",         "月日",    "ＯＵＴ",
                                  "ＩＮ",   "ＴＯＴＡＬ", "ＰＵＴＴ"};
    const float tops[] = {0, 10, 25, 40, 55, 70, 85, 100};
    for (int i = 0; i < 7; ++i)
        p.SubPrStrInrectCenter(L + 5, T + tops[i], L + 25, T + tops[i + 1],
                               QString::fromUtf8(rowsCaptions[i]));
    SubPrGolfLegend(job, int(std::lround(T - 40)));
}

// Prints the card read last as column n, counted from 1. With the page's left edge at 5, column 1
// covers 30 to 45 and column 10 covers 165 to 180. n must not pass kGraphCols, or the column
// leaves the table.
void SubPrGolfScoreColumn(ListPrintJob& job, float T, int n)
{
    clsPrint& p = *job.print;
    const float x1 = job.PrLeft + 25 + kScoreColWidth * float(n - 1);
    const float x2 = x1 + kScoreColWidth;
    int16_t y = 0, m = 0, d = 0;
    splitDate(numberOf(401, "PlayDate"), y, m, d);
    const int16_t in = int16_t(numberOf(401, "ScoreIn"));
    const int16_t out = int16_t(numberOf(401, "ScoreOut"));
    p.FontSize(10.8f);
    p.SubPrStrInrectCenter(x1, T, x2, T + 10, QString::number(n));
    // Parts of the date that are 0 are left out, so a round with only a year prints the year above
    // an empty month and day cell.
    if (y > 0) p.SubPrStrInrectCenter(x1, T + 10, x2, T + 25, QString::number(y));
    QString monthDay;
    if (m > 0) monthDay += QString::number(m) + QStringLiteral("月");
    if (d > 0) monthDay += QString::number(d) + QStringLiteral("日");
    p.FontSize(9);
    p.SubPrStrInrectCenter(x1, T + 25, x2, T + 40, monthDay);
    p.FontSize(10.8f);
    p.SubPrStrInrectCenter(x1, T + 40, x2, T + 55, QString::number(out));
    p.SubPrStrInrectCenter(x1, T + 55, x2, T + 70, QString::number(in));
    p.SubPrStrInrectCenter(x1, T + 70, x2, T + 85, QString::number(int16_t(in + out)));
    p.SubPrStrInrectCenter(x1, T + 85, x2, T + 100, QString::number(numberOf(401, "ScorePutt")));
}

// x0 and y0 are the lower left corner. The axes are 160 wide and 65 high, and the height stands
// for the span from GraphMin to GraphMax, so the range has to be final before this runs. Without a
// span neither scale lines nor scale labels are drawn.
void SubPrGolfGraphAxes(ListPrintJob& job, float x0, float y0)
{
    clsPrint& p = *job.print;
    p.DrawStyle(0);
    p.DrawWidth(twipsPen(p, 20));
    p.LineA(x0, y0, x0 + 160, y0);
    p.LineA(x0, y0 - 65, x0, y0);
    p.FontSize(10.8f);
    p.SubPrStrInrectRight(x0, y0 - 80, y0 - 75, QStringLiteral("スコア"));
    p.SubPrStrInrectLeft(x0 + 163, y0, y0 + 5, QStringLiteral("/NO"));
    p.DrawWidth(1);
    p.DrawStyle(2);
    for (int i = 1; i <= kGraphCols; ++i) {
        const float x = x0 + float(i) * kGraphStep;
        p.SubPrStrInrectCenter(x - kGraphStep / 2, y0, x + kGraphStep / 2, y0 + 5,
                               QString::number(i));
        p.LineA(x, y0 - 1, x, y0);
    }
    const float span = job.GraphMax - job.GraphMin;
    if (span > 0) {
        const int d = cc::basGraph::FncScaleCount(job.GraphMax, job.GraphMin);
        // Each scale step is 65 / d high. With GraphMin 70, GraphMax 120 and d = 5, step 2 is
        // labelled 90 and lies 26 above the axis. The test of d in the loop condition keeps the
        // divisions away from zero.
        for (int i = 0; d > 0 && i <= d; ++i) {
            const QString label = vb::SingleToString(job.GraphMin + span * float(i) / float(d));
            const float c = 65.0f * float(i) / float(d);
            // Steps more than 6 high all get a line and a label: ten steps are 6.5 each. When they
            // are closer, as with 13 steps of 5, only labels ending in 0 or 5 keep theirs, so that
            // the labels do not run into each other.
            if (!(65.0f / float(d) > 6 || label.endsWith(QLatin1Char('0')) ||
                  label.endsWith(QLatin1Char('5'))))
                continue;
            p.LineA(x0, y0 - c, x0 + 160, y0 - c);
            p.SubPrStrInrectRight(x0 - 3, y0 - c - 3, y0 - c + 3, label);
        }
    }
    p.DrawStyle(0);
}

// values are counted from 1 and hold heights above GraphMin, not scores; a negative entry means no
// point. k chooses line and mark: 1 IN, 2 OUT, 3 TOTAL, 4 PUTT.
void SubPrGolfPlotSeries(ListPrintJob& job, int k, const std::vector<float>& values, int count,
                         float x0, float y0)
{
    clsPrint& p = *job.print;
    const float span = job.GraphMax - job.GraphMin;
    const int last = std::min(kGraphCols, int(values.size()) - 1);
    // Scales a height to the 65 of the axis: 20 in a span of 50 lies 26 above the base. If all
    // scores are equal there is no span, and the points stay on the base line.
    auto yOf = [&](float v) { return span > 0 ? y0 - v * 65.0f / span : y0; };
    auto mark = [&](float x, float y) {
        p.DrawStyle(0);
        p.DrawWidth(twipsPen(p, 10));
        if (k == 4) {
            p.LineA(x - 0.8f, y + 0.8f, x + 0.8f, y - 0.8f);
            p.LineA(x - 0.8f, y - 0.8f, x + 0.8f, y + 0.8f);
        } else {
            p.CircleA(
                x, y, 0.5f,
                platform::printer::fromQColor(cc::basGraph::FncPaletteColor(kSeriesColor[k])));
        }
    };
    // The line begins at the first entry that holds a point. A series without one draws nothing.
    int j = 1;
    while (j <= last && values[size_t(j)] < 0) ++j;
    if (j > last) return;
    float px = x0 + float(j) * kGraphStep;
    float py = yOf(values[size_t(j)]);
    mark(px, py);
    int plotted = 1;
    for (++j; j <= last && plotted < count; ++j) {
        if (values[size_t(j)] < 0) continue;
        const float x = px + kGraphStep;
        const float y = yOf(values[size_t(j)]);
        // The pen is set again for each segment because mark() leaves it solid and 10 twips wide.
        // IN and OUT take a one-pixel pen with their own line style, the other two a solid,
        // thicker one.
        if (k <= 2) {
            p.DrawWidth(1);
            p.DrawStyle(k == 1 ? 1 : 3);
        } else {
            p.DrawStyle(0);
            p.DrawWidth(twipsPen(p, 15));
        }
        p.LineA(px, py, x, y);
        mark(x, y);
        px = x;
        py = y;
        ++plotted;
    }
}

void SubPrGolfGraphSeries(ListPrintJob& job, int k, std::vector<float> values, int count, float x0,
                          float y0)
{
    // Series 1 prepares the graph for the other three, so it has to be drawn first on each page.
    // The range is rescaled only once in a job, and GraphScaled keeps later pages on the same
    // scale.
    if (k == 1) {
        if (job.GraphScaled == 0) {
            cc::basGraph::SubGraphScale(job.GraphMax, job.GraphMin);
            job.GraphScaled = 1;
        }
        SubPrGolfGraphAxes(job, x0, y0);
    }
    // Changes the copy of the scores into heights: with GraphMin 30 a score of 45 becomes 15. Only
    // positive values are moved, so the -1 of an unused column keeps its meaning.
    for (int j = 1; j <= count; ++j)
        if (values[size_t(j)] > 0) values[size_t(j)] -= job.GraphMin;
    job.print->DrawStyle(0);
    job.print->DrawWidth(twipsPen(*job.print, 10));
    SubPrGolfPlotSeries(job, k, values, count, x0, y0);
}

// Draws the four series of one score page from the first n slots of GolfScores. Entries beyond n
// stay at -1 and give no point. The vector has eleven places, so n may be at most ten.
void golfGraph(ListPrintJob& job, int n)
{
    for (int k = 1; k <= 4; ++k) {
        std::vector<float> values(size_t(kGraphCols) + 1, -1);
        for (int j = 1; j <= n; ++j)
            values[size_t(j)] = float(job.GolfScores[size_t(j - 1)][size_t(k)]);
        SubPrGolfGraphSeries(job, k, values, n, job.PrLeft + 10, job.PrTop + 90);
    }
}

// Keeps the scores of the card read last and widens the graph's range by them. The list pass
// stores by list row to find the range of the whole job; the score pass reuses the slots by
// column, where golfGraph looks for them.
void storeGolfScores(ListPrintJob& job, size_t slot)
{
    const int16_t in = int16_t(numberOf(401, "ScoreIn"));
    const int16_t out = int16_t(numberOf(401, "ScoreOut"));
    const int16_t putt = int16_t(numberOf(401, "ScorePutt"));
    if (job.GolfScores.size() <= slot) job.GolfScores.resize(slot + 1);
    // The unused 0 in front makes the index equal to the series number k that golfGraph counts by.
    job.GolfScores[slot] = {0, in, out, int16_t(in + out), putt};
    for (int16_t v : {in, out, int16_t(in + out), putt}) {
        // A negative score is kept in its slot but does not stretch the scale.
        if (v < 0) continue;
        if (float(v) > job.GraphMax) job.GraphMax = float(v);
        if (float(v) < job.GraphMin) job.GraphMin = float(v);
    }
}

// ---- grades -------------------------------------------------------------------------------

float seisekiTop(const ListPrintJob& job, int slot) { return job.PrTop + 15 + 63.0f * float(slot); }

// The 23 subject rows of a grades card are addressed by adding the row to the column name, so row
// 3 of Score is asked for as "Score#3".
QString rowField(const char* column, int row)
{
    const auto& f = cc::cards().Data.Field;
    return f ? f(404, QString::fromLatin1(column) + QLatin1Char('#') + QString::number(row))
                   .toString()
             : QString();
}

// PrCardCnt is the slot to draw in, 0 to 3, and the caller raises it only afterwards. Slots are 63
// apart, so slot 3 starts 204 below the page top.
void SubPrSeisekiCard(ListPrintJob& job)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft;
    const float T = seisekiTop(job, job.PrCardCnt);
    p.FontSize(9.75f);
    p.SubPrStrInrectLeft(L + 1, T - 5, T,
                         QStringLiteral("［") + job.CardPersonNm + QStringLiteral("］"));
    p.SubPrStrInrectLeft(L + 1, T, T + 5, job.cell(1));
    p.SubPrStrInrectLeft(L + 46, T, T + 5, job.cell(2));
    p.SubPrStrInrectLeft(L + 91, T, T + 5, job.cell(3));
    p.SubPrStrInrectLeft(L + 136, T, T + 5, job.cell(4));
    p.FontSize(8);
    struct Caption
    {
        const char* text;
        float x1, x2;
    };
    static const Caption captions[] = {
        {"科目", 0, 30},           {"点数", 30, 39},
        {"平均点", 39, 51},        {"偏差値", 51, 63},
        {"備考･順位など", 63, 92}, {"科目", 90, 120},
        {"点数", 120, 129},        {"平均", 129, 141},
        {"偏差値", 141, 153},      {"備考･順位など", 153, 182},
    };
    for (const Caption& c : captions)
        p.SubPrStrInrectCenter(L + c.x1, T + 5, L + c.x2, T + 10, QString::fromUtf8(c.text));
    p.FontSize(9);
    // Subjects 1 to 12 fill the left table and 13 to 23 the right one. Each takes five cells from
    // 6 on: subject 13 is the first row on the right and prints cells 66 to 70, and subject 23
    // ends with cell 120.
    for (int i = 1; i <= 23; ++i) {
        const bool leftTable = i <= 12;
        const int r = leftTable ? i : i - 12;
        const float y1 = T + 10 + 3.75f * float(r - 1);
        const float y2 = y1 + 3.75f;
        const size_t base = size_t(6 + 5 * (i - 1));
        p.SubPrStrInrectLeft(L + (leftTable ? 1 : 92), y1, y2, job.cell(base));
        p.SubPrStrInrectRight(L + (leftTable ? 38 : 128), y1, y2, job.cell(base + 1));
        p.SubPrStrInrectRight(L + (leftTable ? 50 : 140), y1, y2, job.cell(base + 2));
        p.SubPrStrInrectRight(L + (leftTable ? 62 : 152), y1, y2, job.cell(base + 3));
        p.SubPrStrInrectLeft(L + (leftTable ? 63 : 152), y1, y2, job.cell(base + 4));
    }
}

// Draws the page head and the boxes for the PrCardCnt cards already on the page. It therefore runs
// after the cards and before the count is reset, and a last page with two cards gets two boxes.
void SubPrSeisekiFrame(ListPrintJob& job)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft;
    SubPrPageHead(job, QStringLiteral("・・・記録"));
    p.FontSize(9.75f);
    for (int i = 0; i < 4; ++i) {
        const QString& key = job.SearchKey[size_t(i)];
        if (!key.isEmpty())
            p.SubPrStrInrectLeft(L + 5 + 30.0f * float(i), job.PrTop + 4, job.PrTop + 10, key);
    }
    for (int j = 0; j < job.PrCardCnt; ++j) {
        const float T = seisekiTop(job, j);
        p.DrawStyle(0);
        p.DrawWidth(twipsPen(p, 20));
        p.LineB(L, T, L + 184, T + 55);
        p.DrawWidth(twipsPen(p, 10));
        p.LineA(L, T + 5, L + 184, T + 5);
        p.LineA(L, T + 10, L + 184, T + 10);
        p.LineA(L + 92, T + 5, L + 92, T + 55);
        p.DrawStyle(2);
        // Eleven rules divide the 45 below the captions into the twelve rows of 3.75 that
        // SubPrSeisekiCard prints on.
        for (int k = 1; k <= 11; ++k) p.LineA(L, T + 10 + 3.75f * k, L + 184, T + 10 + 3.75f * k);
        for (float x : {30.0f, 39.0f, 51.0f, 63.0f, 120.0f, 129.0f, 141.0f, 153.0f})
            p.LineA(L + x, T + 5, L + x, T + 55);
        p.DrawStyle(0);
    }
}

// ---- free records ---------------------------------------------------------------------------

float freeTop(const ListPrintJob& job, int slot) { return job.PrTop + 24 + 75.0f * float(slot); }

// Like the grades frame, this is drawn once the page's cards are there, because the side rules and
// dividers depend on their number. A card takes 75: 14 for its heading fields and the rest for the
// memo.
void SubPrFreeFrame(ListPrintJob& job)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft, T = job.PrTop;
    const int n = job.PrCardCnt;
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    SubPrPageHead(job, QStringLiteral("・・・記録"));
    // The keys stand above the table, clear of its captions.
    for (int i = 0; i < 4; ++i) {
        const QString& key = job.SearchKey[size_t(i)];
        if (!key.isEmpty()) p.SubPrStrInrectLeft(L + 5 + 30.0f * float(i), T + 4, T + 10, key);
    }
    p.DrawStyle(0);
    p.LineA(L, T + 10, L + 180, T + 10);
    const float bottom = T + 24 + 75.0f * float(n);
    p.LineA(L, T + 10, L, bottom);
    p.LineA(L + 180, T + 10, L + 180, bottom);
    p.SubPrStrInrectLeft(L, T + 10, T + 15, QStringLiteral("タイトル"));
    p.SubPrStrInrectLeft(L, T + 15, T + 19, QStringLiteral("日付"));
    p.SubPrStrInrectLeft(L, T + 19, T + 24, QStringLiteral("＜メモ＞"));
    p.SubPrStrInrectLeft(L + 55, T + 10, T + 15, QStringLiteral("分類１"));
    p.SubPrStrInrectLeft(L + 55, T + 15, T + 19, QStringLiteral("分類２"));
    p.SubPrStrInrectLeft(L + 55, T + 19, T + 24, QStringLiteral("名前"));
    p.SubPrStrInrectLeft(L + 91, T + 10, T + 24, QStringLiteral("URL"));
    p.LineA(L, T + 24, L + 180, T + 24);
    for (int k = 0; k < n; ++k) {
        const float C = freeTop(job, k);
        p.DrawStyle(0);
        p.LineA(L, C, L + 180, C);
        p.DrawStyle(2);
        p.LineA(L, C + 14, L + 180, C + 14);
        p.LineA(L + 90, C + 14, L + 90, C + 75);
    }
    p.DrawStyle(0);
    for (int k = 0; k < n - 1; ++k) {
        const float C = freeTop(job, k);
        // Lies 1 below the top rule of the next card, which is at C + 75, and so makes a double
        // line between two cards. The last card needs none.
        p.LineA(L, C + 76, L + 180, C + 76);
    }
    // With one card or more this meets the lower end of the side rules: three cards give 99 + 150
    // = 249, the same as 24 + 225.
    const float closing = T + 99 + 75.0f * float(std::max(n - 1, 0));
    p.LineA(L, closing, L + 180, closing);
}

// Prints into slot PrCardCnt, 0 to 2, from the cells that SubSetFreeValues filled. The caller
// raises the count afterwards.
void SubPrFreeCard(ListPrintJob& job)
{
    clsPrint& p = *job.print;
    const float L = job.PrLeft;
    const float C = freeTop(job, job.PrCardCnt);
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(9);
    p.SubPrStrInrectLeft(L, C + 1, C + 6, job.cell(1));
    p.SubPrStrInrectLeft(L, C + 6, C + 11, job.cell(4));
    p.SubPrStrInrectLeft(L + 55, C + 1, C + 5, job.cell(2));
    p.SubPrStrInrectLeft(L + 55, C + 5, C + 9, job.cell(5));
    p.SubPrStrInrectLeft(L + 55, C + 9, C + 13, job.cell(3));
    QString url = job.cell(7);
    cc::basOrbPrint::SubPrStrWrap(L + 90, C + 1, 0, 2, 54, 2, url, p);
    // The memo in two columns of 16 lines; the 17th line taken in the first column heads the
    // second, whose 17 lines share the column's height, so 33 lines print.
    p.FontSize(9.75f);
    // Works on a copy, since SubTakeLine takes each printed line off the front. What the left
    // column leaves in rest is what the right column goes on with, and text beyond the last line
    // is not printed.
    QString rest = job.cell(6);
    for (int i = 0; i < 16 && !rest.isEmpty(); ++i) {
        const float y = C + 15 + 3.75f * float(i);
        p.SubPrStrInrectLeft(L, y, y + 3.75f, SubTakeLine(rest, 50));
    }
    // About 3.53 a line against 3.75 on the left: 17 lines here and 16 there both take 60 and end
    // at C + 75, the lower edge of the card.
    const float pitch = 60.0f / 17.0f;
    for (int i = 0; i < 17 && !rest.isEmpty(); ++i) {
        const float y = C + 15 + pitch * float(i);
        p.SubPrStrInrectLeft(L + 90, y, y + pitch, SubTakeLine(rest, 50));
    }
}

}  // namespace

// ---- golf ---------------------------------------------------------------------------------

void SubSetGolfValues(ListPrintJob& job)
{
    const int16_t k = 401;
    // Starting from empty cells keeps the previous card's text from showing through. Index 0 stays
    // unused. SubPrGolfListRow prints by these numbers, so a cell can only be moved in both places
    // at once.
    job.CellValue.assign(18, QString());
    const int16_t in = int16_t(numberOf(k, "ScoreIn"));
    const int16_t out = int16_t(numberOf(k, "ScoreOut"));
    job.CellValue[1] = QString::number(out);
    job.CellValue[2] = QString::number(in);
    job.CellValue[3] = QString::number(int16_t(in + out));
    job.CellValue[4] = QString::number(numberOf(k, "ScorePutt"));
    int16_t y = 0, m = 0, d = 0;
    splitDate(numberOf(k, "PlayDate"), y, m, d);
    job.CellValue[5] = cc::basOrb::FncListDateText(y, m, d);
    job.CellValue[6] = textOf(k, "CompeNm");
    job.CellValue[7] = textOf(k, "PersonNm");
    job.CellValue[8] = cc::basOrb::FncCrLfToSpace(textOf(k, "Player"));
    job.CellValue[9] = textOf(k, "Weather").left(5);
    const int32_t price = numberOf(k, "Price");
    // A fee of 0 leaves the cell empty instead of printing a zero; 12500 prints as "12,500円".
    job.CellValue[10] = price == 0 ? QString()
                                   : vb::Format(double(price), QStringLiteral("###,###,##0")) +
                                         QStringLiteral("円");
    job.CellValue[11] = textOf(k, "CourseNm");
    job.CellValue[12] = QString::number(numberOf(k, "Handicap"));
    job.CellValue[13] = textOf(k, "CourseTel");
    job.CellValue[14] = textOf(k, "PlayTime");
    job.CellValue[15] = textOf(k, "AwardNm");
    job.CellValue[16] = textOf(k, "KanjiNm");
    job.CellValue[17] = textOf(k, "HPaddress");
}

// Goes over the rows twice. The list pages come first and gather the lowest and highest score of
// the whole job, which must be known before the first graph is drawn. The score pages then read
// the cards again. Cancelling in the first pass also leaves out the score pages.
void SubPrGolfSheets(ListPrintJob& job, const ListRows& rows, int selCount)
{
    clsPrint& p = *job.print;
    job.PrLeft = 5;
    job.PrTop = 10;
    job.PrRowH = 5;
    job.PrPageNo = 1;
    // The range starts inverted, so the first score from 0 to 998 sets both ends.
    job.GraphMax = 0;
    job.GraphMin = 999;
    // At least ten slots, because the second pass stores by column 0 to 9 even when the list has
    // fewer rows.
    job.GolfScores.assign(size_t(std::max(rows.lastRow() + 1, kGraphCols)), {});
    SubPrGolfListHead(job);
    // Pass 1: the list, eleven rounds a page.
    std::vector<bool> read(size_t(rows.lastRow() + 1), false);
    int line = 1;
    for (int n = 0; n <= rows.lastRow(); ++n) {
        if (FncCancelled(job)) return;
        if (!taken(rows, selCount, n)) continue;
        if (!readRow(job, rows, n)) continue;
        // The second pass visits only the rows marked here, so a card already counted as skipped
        // is not tried again.
        read[size_t(n)] = true;
        SubSetGolfValues(job);
        storeGolfScores(job, size_t(n));
        if (line > 44) {
            p.NewPage();
            p.SubPrNew();
            ++job.PrPageNo;
            SubPrGolfListHead(job);
            line = 1;
        }
        SubPrGolfListRow(job, line);
        ++job.printedRows;
        line += 4;
    }
    // Pass 2: score pages of ten rounds, every graph on the job's one scale.
    const float T = job.PrTop + 150;
    // The score pages are numbered from 1 again, apart from the list pages.
    job.PrPageNo = 1;
    p.NewPage();
    p.SubPrNew();
    SubPrGolfScoreHead(job, T);
    int n = 0;
    for (int r = 0; r <= rows.lastRow(); ++r) {
        if (!taken(rows, selCount, r) || !read[size_t(r)]) continue;
        if (FncCancelled(job)) return;
        // A full page gets its graph when the eleventh round arrives, before the new page begins.
        // With exactly ten rounds this never runs, and the call after the loop draws the graph
        // instead.
        if (n == kGraphCols) {
            golfGraph(job, n);
            ++job.PrPageNo;
            p.NewPage();
            p.SubPrNew();
            SubPrGolfScoreHead(job, T);
            n = 0;
        }
        // The column number goes up only after a successful read, so a card that has become
        // unreadable leaves no empty column.
        if (!readRow(job, rows, r, false)) continue;
        SubSetGolfValues(job);
        storeGolfScores(job, size_t(n));
        ++n;
        SubPrGolfScoreColumn(job, T, n);
    }
    if (n > 0) golfGraph(job, n);
}

// ---- grades -------------------------------------------------------------------------------

QString FncSeisekiNumber(float value)
{
    // Gives whole averages one decimal so that they line up with the others: 70 becomes "70.0",
    // while 65.5 stays as it is. A whole number of five characters is left without the decimal.
    const QString s = vb::SingleToString(value);
    if (s.contains(QLatin1Char('.')) || s.size() == 5) return s;
    return vb::Format(double(value), QStringLiteral("####0.0"));
}

void SubSetSeisekiValues(ListPrintJob& job)
{
    const int16_t k = 404;
    // Cells 1 to 4 hold the heading and 23 subjects of five cells follow from 6, so the last index
    // is 6 + 5 * 22 + 4 = 120. SubPrSeisekiCard computes the same base.
    job.CellValue.assign(121, QString());
    job.CellValue[1] = dateText(k, "TestRekiFlg", "TestDate");
    job.CellValue[2] = textOf(k, "SchoolNm");
    job.CellValue[3] = textOf(k, "BunruiNm");
    job.CellValue[4] = textOf(k, "GakkiNm");
    for (int i = 1; i <= 23; ++i) {
        const size_t base = size_t(6 + 5 * (i - 1));
        job.CellValue[base] = rowField("SubjectNm", i);
        const int score = rowField("Score", i).toInt();
        // A score of 0 prints as blank, just like a row without a score; average and deviation
        // below are treated the same way.
        job.CellValue[base + 1] = score == 0 ? QString() : QString::number(score);
        const float average = rowField("AverageScore", i).toFloat();
        job.CellValue[base + 2] = average == 0 ? QString() : FncSeisekiNumber(average);
        const float curve = rowField("ClassCurve", i).toFloat();
        job.CellValue[base + 3] = curve == 0 ? QString() : FncSeisekiNumber(curve);
        job.CellValue[base + 4] = rowField("Ranking", i);
    }
}

// Starts from the PrLeft, PrTop and PrCardCnt that the job already holds, so the count has to be 0
// on entry.
void SubPrSeisekiCards(ListPrintJob& job, const ListRows& rows, int selCount)
{
    clsPrint& p = *job.print;
    p.SubPrNew();
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.FontSize(9.75f);
    for (int n = 0; n <= rows.lastRow(); ++n) {
        if (!taken(rows, selCount, n)) continue;
        // Leaves the loop instead of returning, so that the cards already on the page still get
        // their frame.
        if (FncCancelled(job)) break;
        if (!readRow(job, rows, n)) continue;
        job.CardPersonNm = vb::Trim(textOf(404, "PersonNm"));
        SubSetSeisekiValues(job);
        // The fifth card finds the page full: the frame goes around the four cards before it, and
        // only then does the page change and the count return to 0. Testing here and not after
        // drawing avoids an empty last page.
        if (job.PrCardCnt == 4) {
            SubPrSeisekiFrame(job);
            p.NewPage();
            p.SubPrNew();
            p.FontName(QStringLiteral("ＭＳ 明朝"));
            p.FontSize(9.75f);
            job.PrCardCnt = 0;
        }
        SubPrSeisekiCard(job);
        ++job.PrCardCnt;
        ++job.printedRows;
    }
    SubPrSeisekiFrame(job);
}

// ---- free records ---------------------------------------------------------------------------

void SubSetFreeValues(ListPrintJob& job)
{
    const int16_t k = 406;
    job.CellValue.assign(8, QString());
    job.CellValue[1] = vb::Trim(textOf(k, "TitleNm"));
    job.CellValue[2] = vb::Trim(textOf(k, "BunruiNm1"));
    job.CellValue[3] = vb::Trim(textOf(k, "PersonNm"));
    job.CellValue[4] = dateText(k, "FreeRekiFlg", "FreeDate");
    job.CellValue[5] = vb::Trim(textOf(k, "BunruiNm2"));
    // The memo is stored as one run of text because SubPrFreeCard divides it into lines of its own
    // width; the line breaks of the card are not kept.
    job.CellValue[6] = joinedLines(cc::basOrb::FncCutNull(textOf(k, "FreeMemo")));
    job.CellValue[7] = vb::Trim(textOf(k, "HPaddress"));
}

// Works like SubPrSeisekiCards with three cards to a page: cards first, frame when the fourth
// arrives or the rows end. It too expects PrCardCnt to be 0 on entry, and a cancelled run still
// frames the page it has begun.
void SubPrFreeCards(ListPrintJob& job, const ListRows& rows, int selCount)
{
    clsPrint& p = *job.print;
    p.SubPrNew();
    for (int n = 0; n <= rows.lastRow(); ++n) {
        if (!taken(rows, selCount, n)) continue;
        if (FncCancelled(job)) break;
        if (!readRow(job, rows, n)) continue;
        SubSetFreeValues(job);
        if (job.PrCardCnt == 3) {
            SubPrFreeFrame(job);
            p.NewPage();
            p.SubPrNew();
            job.PrCardCnt = 0;
        }
        SubPrFreeCard(job);
        ++job.PrCardCnt;
        ++job.printedRows;
    }
    SubPrFreeFrame(job);
}

// ---- address rows ---------------------------------------------------------------------------

void SubPrAddressPart(ListPrintJob& job, int line)
{
    // Prints one part of an address entry from the given line: the home part takes four rows, the
    // work part three. The same cell numbers mean different things in the two parts, so the cells
    // must have been filled for the part that AddrPartKind names.
    clsPrint& p = *job.print;
    const float L = job.PrLeft, h = job.PrRowH;
    const float X1 = job.ColX[1], X2 = job.ColX[2];
    const float y = job.PrTop + float(line - 1) * h;
    auto at = [&](int j, float x, float size, const QString& value) {
        p.FontSize(size);
        p.SubPrStrInrectLeft(x, y + float(j - 1) * h, y + float(j) * h, value);
    };
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    const bool home = job.AddrPartKind == 0;
    QString address;
    int addressLines = 0;
    if (home) {
        at(1, L + 1, 10, job.cell(1));
        at(1, L + 1 + X1, 8, job.cell(2));
        at(2, L + 1, 8, QStringLiteral("【自宅】"));
        at(3, L + 1, 8, QStringLiteral("TEL ") + job.cell(3));
        at(3, L + 1 + X1 / 2, 8, QStringLiteral("携帯  ") + job.cell(5));
        at(4, L + 1, 8, QStringLiteral("FAX ") + job.cell(4));
        at(4, L + 1 + X1 / 2, 8, QStringLiteral("ﾎﾟｹﾍﾞﾙ ") + job.cell(6));
        address = job.cell(7);
        addressLines = 3;
    } else {
        at(1, L + 1, 8, QStringLiteral("【勤務先】"));
        at(1, L + 16, 9, job.cell(1));
        // A department name of more than 52 bytes, that is 26 full-width characters, is set
        // smaller because the post is printed further along the same row.
        at(1, L + 1 + X1, common::basMoji::FncLenB(job.cell(2)) > 52 ? 8 : 9,
           QStringLiteral("【部署】") + job.cell(2));
        at(1, L + 1 + X2, 9, QStringLiteral("【役職】") + job.cell(3));
        at(2, L + 1, 8, QStringLiteral("TEL ") + job.cell(4));
        at(2, L + 1 + X1 / 2, 8, QStringLiteral("携帯 ") + job.cell(6));
        at(3, L + 1, 8, QStringLiteral("FAX ") + job.cell(5));
        at(3, L + 1 + X1 / 2, 8, QStringLiteral("ﾎﾟｹﾍﾞﾙ ") + job.cell(7));
        address = job.cell(8);
        // The work part keeps its address to its own two lines below the office name.
        addressLines = 2;
    }
    // Prints up to 80 bytes a row, starting in the part's second row. An address of 200 bytes
    // fills three rows at home with 80, 80 and 40; the work part stops after two. The rest is
    // measured by the untrimmed piece, not by 80, so a shorter piece loses no text.
    for (int j = 2; j < 2 + addressLines && !address.isEmpty(); ++j) {
        const QString piece = common::basMoji::FncCutByte(address, 80);
        at(j, L + 1 + X1 + 10, 9, vb::Trim(piece));
        address = common::basMoji::FncRightB(
            address, common::basMoji::FncLenB(address) - common::basMoji::FncLenB(piece));
    }
    const float bottom = y + (home ? 4 : 3) * h;
    // A thin rule in style 2 ties the home part to the work part that follows; a heavier solid
    // rule closes the entry.
    if (home && job.AddrNextPart == 1) {
        p.DrawStyle(2);
        p.DrawWidth(1);
    } else {
        p.DrawStyle(0);
        p.DrawWidth(3);
    }
    p.LineA(L, bottom, L + 260, bottom);
    p.DrawStyle(0);
}

// The provider fills the cells of each part. AddrPartKind and AddrNextPart are only read in this
// code, so they must be right once SubSetAddressPart returns: the first chooses the layout, the
// second tells whether a work part follows.
void SubPrAddressList(ListPrintJob& job, const ListRows& rows, int selCount,
                      ListPrintProvider& provider)
{
    clsPrint& p = *job.print;
    job.PrLeft = 15;
    job.PrTop = 15;
    job.PrRowH = 5;
    job.ColCount = 4;
    job.ColX.fill(0);
    job.ColX[1] = 115;
    job.ColX[2] = 210;
    job.ColX[3] = 260;
    int line = 1;
    job.PrCardCnt = 0;
    // The page head is drawn onto the finished page, so it has to come before NewPage. The line
    // then returns to 1 for the next part.
    auto breakPage = [&] {
        SubPrCardPageHead(job);
        p.NewPage();
        p.SubPrNew();
        line = 1;
        SubResetCardPage(job);
    };
    for (int n = 0; n <= rows.lastRow(); ++n) {
        if (FncCancelled(job)) return;
        if (!taken(rows, selCount, n)) continue;
        if (!readRow(job, rows, n)) continue;
        job.CellValue.assign(9, QString());
        provider.SubSetAddressPart(job, 0);
        if (line > 33 || (job.PrCardCnt >= 9 && job.AddrNextPart == 1)) breakPage();
        SubPrAddressPart(job, line);
        ++job.PrCardCnt;
        line += 4;
        ++job.printedRows;
        if (job.AddrNextPart != 1) continue;
        // Cleared again so that cells the provider leaves alone do not repeat the home part's
        // text.
        job.CellValue.assign(9, QString());
        provider.SubSetAddressPart(job, 1);
        if (line > 33) breakPage();
        SubPrAddressPart(job, line);
        ++job.PrCardCnt;
        line += 3;
    }
    // The last page gets its head here, as breakPage only serves the pages before it.
    SubPrCardPageHead(job);
}

// ---- the social book's gift lists ------------------------------------------------------------

bool SocialBookListPrint::SubSetKindCaptions(ListPrintJob& job)
{
    // Other kinds are refused before anything in the job is changed.
    if (job.kind != 102 && job.kind != 103) return false;
    job.KindTitle = job.kind == 102 ? QStringLiteral("おくり物") : QStringLiteral("いただき物");
    job.ColCaption.fill(QString());
    const char* captions[] = {"分 類",  "品 物", "日付け", "金 額",
                              "誰から", "誰 に", "お返し", "金 額"};
    // Captions go to places 1 to 8, matching the cells that SubSetFixedValues fills. "金 額" stands
    // twice on purpose: place 4 is the gift's price and place 8 that of the return gift.
    for (size_t i = 0; i < 8; ++i) job.ColCaption[i + 1] = QString::fromUtf8(captions[i]);
    return true;
}

bool SocialBookListPrint::SubSetFixedValues(ListPrintJob& job)
{
    const int16_t k = job.kind;
    if (k != 102 && k != 103) return false;
    // Nine places for eight columns, with index 0 unused. Clearing them drops the previous card's
    // values.
    job.CellValue.assign(9, QString());
    job.CellValue[1] = textOf(k, "BunruiNm");
    job.CellValue[2] = textOf(k, "SinaNm");
    job.CellValue[3] = dateText(k, "GiftRekiFlg", "GiftDate");
    job.CellValue[4] = SubKingakuText(numberOf(k, "SPrice"));
    job.CellValue[5] = textOf(k, "FromPersonNm");
    job.CellValue[6] = textOf(k, "ToPersonNm");
    job.CellValue[7] = textOf(k, "OkaesiNm");
    job.CellValue[8] = SubKingakuText(numberOf(k, "OPrice"));
    return true;
}

}  // namespace common::cardlist
