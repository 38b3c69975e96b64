/*
 * Prints the health records of one person: graphs with a value table for a month, a year or
 * ten-year pages, or boxed list pages of illness history or check-ups, chosen by kind.
 * FncChkPrData loads the graph figures into series or yearTbl and reports whether there is
 * anything to print; FncPrRun does not load them again, so the check comes first for kinds 208 to
 * 210. The list kinds fetch their rows from KenkouPrintRows during the run itself. The drawing
 * methods share the origin L and T, the scale bounds, the value buffers and the column step as
 * members, so each graph is prepared, framed and then drawn in that order. A cancel callback is
 * polled between steps, and a cancelled run kills the document before ending it.
 */
#include "dailylog/healthgraph/KenkouPrint.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "common/cards/basGraph.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "common/ui/basModalShow.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/healthgraph/KenkouPrintRows.h"
#include "platform/printer/Color.h"
#include "platform/vb/Vb.h"

namespace dailylog::healthgraph {

namespace cg = common::cards::basGraph;
using platform::printer::rgbValue;

namespace {

QString num(float v) { return platform::vb::SingleToString(v); }
QString num(int v) { return QString::number(v); }

// Converts a graph palette colour to the printer's own colour type, which the line and circle
// calls take.
platform::printer::RgbValue palette(int16_t n)
{
    return platform::printer::fromQColor(cg::FncPaletteColor(n));
}

// An acuity as the health view shows it: one decimal, a half rounded up.
QString tenth(float v) { return platform::vb::Format(double(v), QStringLiteral("0.0")); }

int bytesOf(QChar c) { return common::basMoji::FncLenB(QString(c)); }

// Half-width blanks at both ends go; a full-width blank is part of the text.
QString trimBlanks(QString text)
{
    while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

}  // namespace

// Defined here, where clsPrint is a complete type, as deleting the object held by m_pr needs that.
KenkouPrint::KenkouPrint() = default;
KenkouPrint::~KenkouPrint() = default;

// The callback is optional: with none set, a run cannot be cancelled.
bool KenkouPrint::isCancelled() const { return cancelled && cancelled(); }

// ---- the period ----

void KenkouPrint::SubReadData()
{
    // Slot 0 stays unused, so days, months and table columns index from 1. Row 0 holds the labels
    // and rows 1 to 6 the six measurements; a zero value means nothing was recorded. Clearing
    // first keeps a shorter month from showing the tail of a longer one.
    for (auto& s : series) s.assign(33, 0.0F);
    for (auto& s : yearTbl) s.assign(101, 0.0F);
    seriesLen = 0;
    yearCount = 0;
    if (kind == 208) {
        // The month is clamped to 1..12 and its length is the day before the first of the next
        // month, so February 2024 gives 29. A year QDate rejects leaves seriesLen at 0.
        const QDate first(ProYear, std::clamp<int>(ProMonth, 1, 12), 1);
        seriesLen = int16_t(first.isValid() ? first.addMonths(1).addDays(-1).day() : 0);
        for (int d = 1; d <= seriesLen; ++d) {
            series[0][size_t(d)] = float(d);
            for (int k = 1; k <= 6; ++k)
                series[size_t(k)][size_t(d)] = dayVal[size_t(d)][size_t(k)];
        }
    } else if (kind == 209) {
        seriesLen = 12;
        for (int m = 1; m <= 12; ++m) {
            series[0][size_t(m)] = float(m);
            for (int k = 1; k <= 6; ++k)
                series[size_t(k)][size_t(m)] = monthVal[size_t(m)][size_t(k)];
        }
    } else if (kind == 210) {
        // Year rows count from the person's start year unless startYear overrides it. With a start
        // of 1990, row 3 is labelled 1992.
        const int b = startYear != 0 ? startYear : basNikkaKenkou::FncGetStartYear(ProCd);
        for (int i = 1; i <= 100; ++i) {
            const auto& row = yearVal[size_t(i)];
            // Years without a single value are dropped and the others move up, so yearTbl has no
            // holes and yearCount is its length. The label has to be stored with each row because
            // the position no longer tells the year. Element 0 of the row is not a measurement and
            // is left out of the test.
            if (std::none_of(row.begin() + 1, row.end(), [](float v) { return v != 0; })) continue;
            ++yearCount;
            yearTbl[0][size_t(yearCount)] = float(b + i - 1);
            for (int k = 1; k <= 6; ++k) yearTbl[size_t(k)][size_t(yearCount)] = row[size_t(k)];
        }
    }
    SubReadKenkoSet();
}

// Copies ten packed years, starting at the 1-based index first, into series, so that the graph and
// table code for months serves years as well. With 13 years and first = 11, slots 1 to 3 are
// filled and 4 to 10 stay zero.
void KenkouPrint::SubSetYearPage(int first)
{
    for (auto& s : series) s.assign(33, 0.0F);
    // The length stays 10 on a part-filled last page too, which keeps the column spacing equal
    // from page to page.
    seriesLen = 10;
    for (int j = 0; j < 10 && first + j <= yearCount; ++j)
        for (int k = 0; k <= 6; ++k)
            series[size_t(k)][size_t(j + 1)] = yearTbl[size_t(k)][size_t(first + j)];
}

// Goals are cleared before the read, so when it fails no goals of a previously loaded person
// remain and goalFlg 0 turns the goal marks off.
void KenkouPrint::SubReadKenkoSet()
{
    goals = {};
    goalFlg = 0;
    if (!health::basKenkouCards::FncReadGoals(ProCd)) return;
    const KenkouSetRecord& r = nikka().KenkouSetRec;
    // The order matches the rows of series: weight, temperature, upper and lower pressure, body
    // fat, pulse. SubGoalRange relies on this when it uses one index for both.
    goals = {0,
             r.GoalTaijyu,
             r.GoalTaion,
             float(r.GoalKetuatuH),
             float(r.GoalKetuatuL),
             float(r.GoalSibouRate),
             float(r.GoalMyaku)};
    goalFlg = r.GoalUseFlg;
}

void KenkouPrint::SubSetTitle()
{
    switch (kind) {
        case 208:
            title = QStringLiteral("体重、体温、血圧、体脂肪率、脈拍の記録（日）");
            break;
        case 209:
            title = QStringLiteral("体重、身長、血圧、体脂肪率、脈拍の記録（月）");
            break;
        case 210:
            title = QStringLiteral("体重、身長、血圧、体脂肪率、脈拍の記録（年）");
            break;
        case 211:
            title = QStringLiteral("病歴、予防注射の記録");
            break;
        case 212:
            title = QStringLiteral("健康診断の記録");
            break;
        default:
            title.clear();
    }
}

// ---- the data check and the run ----

bool KenkouPrint::FncChkPrData()
{
    // Counts recorded values among the chosen graph boxes only, so a period whose data all belongs
    // to unticked boxes is refused with a message. Loading the data here also fills the tables
    // that FncPrRun prints from.
    int count = 0;
    if (kind >= 208 && kind <= 210) {
        SubReadData();
        // Years are checked in yearTbl, since series is not filled for them until SubSetYearPage
        // runs for a page.
        const int slots = kind == 210 ? yearCount : seriesLen;
        const auto& table = kind == 210 ? yearTbl : series;
        // Maps the five boxes to series rows. Row 4, the lower pressure, has no box of its own:
        // box 3 covers both pressures, so a value in either one counts.
        static const int seriesOf[5] = {1, 2, 3, 5, 6};
        for (int box = 0; box < 5; ++box) {
            if (!items[size_t(box)]) continue;
            const int k = seriesOf[box];
            for (int i = 1; i <= slots; ++i) {
                bool has = table[size_t(k)][size_t(i)] > 0;
                if (k == 3) has = has || table[4][size_t(i)] > 0;
                if (has) ++count;
            }
        }
    } else if (kind == 211 || kind == 212) {
        count = KenkouPrintRows::FncHasRows(kind) ? 1 : 0;
    } else {
        // Any other kind passes unchecked, with no data loaded.
        return true;
    }
    if (count > 0) return true;
    common::basModalShow::FncMsgBox(health::msg::kNoPrintData, common::basModalShow::vbExclamation);
    return false;
}

// Starts a follow-on page within a period: the font is set again and the page head repeated, and
// used goes back to 0 so that the next graph takes the top place.
void KenkouPrint::newGraphPage(int& used)
{
    m_pr->NewPage();
    m_pr->SubPrNew();
    m_pr->FontName(QStringLiteral("ＭＳ ゴシック"));
    ++pageNo;
    SubPrPageHead();
    used = 0;
}

// Prints the ticked graphs and then the table for whatever series holds now. It expects the page
// to be open and the title set. False means a cancel seen before a graph.
bool KenkouPrint::printPeriod()
{
    SubPrPageHead();
    int used = 0;
    int printed = 0;
    for (int box = 0; box < 5; ++box) {
        if (isCancelled()) return false;
        if (!items[size_t(box)]) continue;
        // A page has three places, 85 apart. The break waits until another graph really needs
        // room, so three graphs do not leave an empty page behind them.
        if (used == 3) newGraphPage(used);
        pointCount = seriesLen;
        // The y passed is the base line of the graph, which is drawn upwards from it. With T = 10
        // the three base lines are at 100, 185 and 270.
        SubPrGraph(box + 1, L + 10, T + 90 + 85 * float(used));
        ++used;
        // The running number starts again at 1 on each call, thus for every ten-year group as
        // well.
        if (afterGraph) afterGraph(++printed);
    }
    // The table takes one place like a graph, so after three graphs it moves to a new page. After
    // two, its top is at T + 15 + 170 = 195.
    if (used == 3) newGraphPage(used);
    FncPrTable(T + 15 + 85 * float(used));
    return true;
}

// Runs the whole print job and returns false if it was cancelled. L and T are set before anything
// is drawn, because every position is an offset from them.
bool KenkouPrint::FncPrRun()
{
    L = 18;
    T = 10;
    m_pr = std::make_unique<common::clsPrint>();
    m_pr->SubSetObj(common::currentPrintTarget());
    m_pr->ScaleMode(6);
    m_pr->FontName(QStringLiteral("ＭＳ ゴシック"));
    pageNo = 1;
    SubSetTitle();
    if (kind == 208 || kind == 209) {
        printPeriod();
    } else if (kind == 210) {
        // Each pass prints ten packed years: 23 years give starts at 1, 11 and 21. The first group
        // uses the page that is already open, so only later groups ask for a new one.
        for (int s = 1; s <= yearCount; s += 10) {
            if (isCancelled()) break;
            SubSetYearPage(s);
            if (s > 1) {
                m_pr->NewPage();
                m_pr->SubPrNew();
                m_pr->FontName(QStringLiteral("ＭＳ ゴシック"));
                ++pageNo;
            }
            if (!printPeriod()) break;
        }
    } else if (kind == 211 || kind == 212) {
        const bool history = kind == 211;
        QList<KenkouRekiRecord> entries;
        QList<KenkouSindanRecord> checks;
        const bool read =
            history ? KenkouPrintRows::FncHistory(entries) : KenkouPrintRows::FncChecks(checks);
        const int total = history ? int(entries.size()) : int(checks.size());
        if (read && total > 0) {
            // Column edges as offsets from L. The history pages use only the second entry, the
            // line between date and memo; the check-up pages use all six as the right edges of
            // their columns.
            colPos = history ? std::array<int16_t, 6>{0, 45, 65, 105, 140, 175}
                             : std::array<int16_t, 6>{30, 50, 82, 115, 150, 175};
            // Both counts fill the page to the same depth. Five rows of 50 below T + 25 and twelve
            // rows of 20 below T + 35 both end at T + 275.
            const int perPage = history ? 5 : 12;
            if (history)
                SubPrRekiHead();
            else
                SubPrSindanHead();
            int onPage = 0;
            for (int i = 0; i < total; ++i) {
                if (isCancelled()) break;
                // The break comes before a row that no longer fits, so a total that is an exact
                // multiple of perPage does not end with a page holding only a heading.
                if (onPage == perPage) {
                    m_pr->NewPage();
                    m_pr->SubPrNew();
                    onPage = 0;
                    if (history)
                        SubPrRekiHead();
                    else
                        SubPrSindanHead();
                }
                ++onPage;
                if (history)
                    SubPrRekiRow(onPage, entries[i]);
                else
                    SubPrSindanRow(onPage, checks[i]);
            }
        }
    }
    // Asked once and kept, so that killing the document and the return value cannot disagree if
    // the callback changes its answer in between.
    const bool cancel = isCancelled();
    if (cancel) m_pr->KillDoc();
    m_pr->EndDoc();
    return !cancel;
}

// ---- graph pages ----

void KenkouPrint::SubPrPageHead()
{
    m_pr->FontSize(14);
    m_pr->DrawStyle(0);
    // A width of 10 twips turned into device pixels: at 2.4 twips per pixel it is about 4.2. The
    // lower bound of 1 prevents a division by zero.
    m_pr->DrawWidth(10 / std::max(m_pr->TwipsPerPixelY(), 1.0F));
    m_pr->ForeColor(rgbValue(0, 0, 0));
    m_pr->SubPrStrInrectCenter(L + 50, T, L + 120, T + 8,
                               QStringLiteral("<<  ") + title + QStringLiteral("  >>・・健康"));
    m_pr->FontSize(12);
    QString period;
    if (kind == 208)
        period = QString::number(ProYear) + QStringLiteral("年") + QString::number(ProMonth) +
                 QStringLiteral("月 ") + ProNm.trimmed();
    else if (kind == 209)
        period = QString::number(ProYear) + QStringLiteral("年 ") + ProNm.trimmed();
    else
        period = ProNm.trimmed();
    m_pr->SubPrStrInrectCenter(L, T + 8, L + 160, T + 11, period);
    m_pr->FontSize(8);
    m_pr->SubPrStrInrectRight(L + 160, T + 8, T + 11, QStringLiteral("page: ") + num(pageNo));
}

// Widens the scale so that the goal lies inside the axis, where SubPrGraphMeyasu can mark it. A
// goal of 0 counts as not set.
void KenkouPrint::SubGoalRange(float& maximum, float& minimum, int k) const
{
    if (goalFlg == 0 || goals[size_t(k)] == 0) return;
    const float g = goals[size_t(k)];
    if (minimum > g) minimum = g;
    if (maximum < g) maximum = g;
}

// Loads row k into the drawing buffers and widens scaleMin and scaleMax by its values. The bounds
// are not reset here: the caller sets them first, and two calls in a row build one scale for both
// rows.
void KenkouPrint::SubSetSeries(int k)
{
    for (int i = 1; i <= 32; ++i) {
        valueBuf[size_t(i)] = 0;
        present[size_t(i)] = 0;
        labelBuf[size_t(i)] = 0;
    }
    for (int i = 1; i <= seriesLen && i <= 32; ++i) {
        const float v = series[size_t(k)][size_t(i)];
        valueBuf[size_t(i)] = v;
        // Remembers which points were measured. The value buffer is later passed to the gap fill,
        // so it can no longer tell this.
        present[size_t(i)] = v != 0 ? 1 : 0;
        if (v != 0) {
            scaleMin = std::min(scaleMin, v);
            scaleMax = std::max(scaleMax, v);
        }
        labelBuf[size_t(i)] = int16_t(platform::vb::Round(double(series[0][size_t(i)])));
    }
    // Row 2 is temperature for days only; for months and years it holds height, which must not be
    // limited to 34..41. A single reading of 30 therefore starts the axis at 34 unless the goal,
    // applied next, lies lower.
    if (kind == 208 && k == 2) {
        if (scaleMin < 34) scaleMin = 34;
        if (scaleMax > 41) scaleMax = 41;
    }
    // The goal for row 2 is a temperature, so it is left out where the row holds heights; it would
    // otherwise stretch a height axis down to about 37.
    if (kind == 208 || k != 2) SubGoalRange(scaleMax, scaleMin, k);
    cg::SubGraphScale(scaleMax, scaleMin);
}

// Draws one graph with its base line's left end at x, y. item is 1 to 5; printPeriod must have set
// pointCount. The order is scale, frame, goal marks, gap fill, line, each step using what the one
// before left in the members.
void KenkouPrint::SubPrGraph(int item, float x, float y)
{
    static const int seriesOf[6] = {0, 1, 2, 3, 5, 6};
    static const int16_t colorOf[6] = {0, 2, 9, 9, 2, 2};
    static const char* titles[6] = {"",           "体重(Kg)",   "体温(度)",
                                    "血圧(mmg/)", "体脂肪(％)", "脈拍(回／分)"};
    // Starting bounds that the first recorded value replaces, provided it is below 999 and above
    // 0.
    scaleMin = 999;
    scaleMax = 0;
    // For blood pressure the lower row is loaded first, purely to widen the scale. The second call
    // replaces the buffers with the upper row but keeps the widened bounds, so lows of 70 and
    // highs of 140 fit one axis.
    if (item == 3) SubSetSeries(4);
    SubSetSeries(seriesOf[item]);
    colorNo = colorOf[item];
    QString axisTitle = QString::fromUtf8(titles[item]);
    if (item == 2 && kind != 208) axisTitle = QStringLiteral("身長(Cm)");
    const QString unit = kind == 208   ? QStringLiteral("(日)")
                         : kind == 209 ? QStringLiteral("(月)")
                                       : QStringLiteral("(年)");
    SubPrGraphFrame(x, y, axisTitle, unit);
    if (!(item == 2 && kind != 208)) SubPrGraphMeyasu(item, x, y);
    cg::SubFillGraphGap(valueBuf, scaleMin, pointCount, drawnPoints);
    m_pr->DrawStyle(0);
    SubPrGraphLine(item, pointCount, valueBuf, scaleMax - scaleMin, drawnPoints, x, y);
    if (item == 3) {
        // Loading the lower row runs the scaling again on bounds that are already scaled. The
        // values the frame was drawn with are put back, so that both lines match the printed axis.
        const float keptMin = scaleMin, keptMax = scaleMax;
        colorNo = 2;
        SubSetSeries(4);
        scaleMin = keptMin;
        scaleMax = keptMax;
        // The first line counted drawnPoints down, so the gap fill runs again for the new values
        // before the second line.
        cg::SubFillGraphGap(valueBuf, scaleMin, pointCount, drawnPoints);
        // Passing 4 instead of 3 gives the lower pressure round markers, against crosses for the
        // upper one.
        SubPrGraphLine(4, pointCount, valueBuf, scaleMax - scaleMin, drawnPoints, x, y);
    }
}

// Draws the axes, 140 wide and 65 high, with the labels and scale lines, and sets colStep for
// SubPrGraphLine, which therefore has to come later.
void KenkouPrint::SubPrGraphFrame(float x, float y, const QString& axisTitle, const QString& unit)
{
    m_pr->ForeColor(rgbValue(0, 0, 0));
    m_pr->DrawWidth(20 / std::max(m_pr->TwipsPerPixelY(), 1.0F));
    m_pr->DrawStyle(0);
    m_pr->LineA(x, y, x + 140, y);
    m_pr->LineA(x, y - 65, x, y);
    m_pr->SubPrStrInrectRight(x, y - 70, y - 70, axisTitle);
    m_pr->SubPrStrInrectLeft(x + 140.5F, y, y + 5, unit);
    m_pr->DrawWidth(1);
    m_pr->DrawStyle(2);
    // One step more than there are points leaves a margin at both ends. For 31 days the step is
    // 140 / 32 = 4.375, and day 31 sits 4.375 short of the right end.
    colStep = 140.0F / float(pointCount + 1);
    for (int i = 1; i <= pointCount; ++i) {
        const float cx = x + float(i) * colStep;
        // A zero label is an unfilled slot on a last year page; it gets a tick but no number.
        if (labelBuf[size_t(i)] != 0)
            m_pr->SubPrStrInrectCenter(cx - colStep / 2, y, cx + colStep / 2, y + 5,
                                       num(int(labelBuf[size_t(i)])));
        m_pr->LineA(cx, y - 1, cx, y);
    }
    const float span = scaleMax - scaleMin;
    if (!(span > 0)) return;
    const int16_t n = cg::FncScaleCount(scaleMax, scaleMin);
    // A span too small to divide: its two bounds only.
    const int steps = n > 0 ? n : 1;
    // Both bounds are included, so n divisions give n + 1 numbers. With a scale of 40 to 60 in
    // four steps, k = 1 prints 45 at a height of 16.25.
    for (int k = 0; k <= steps; ++k) {
        const float v = scaleMin + float(k) * span / float(steps);
        const float h = float(k) * 65.0F / float(steps);
        if (n > 0) m_pr->LineA(x, y - h, x + 140, y - h);
        m_pr->SubPrStrInrectRight(x - 3, y - h - 3, y - h + 3, num(v));
    }
}

// Marks the goals just right of the graph, in its current scale. The item numbers differ from the
// goal indexes after 3 because pressure takes two goals: item 4 reads goal 5 and item 5 reads goal
// 6.
void KenkouPrint::SubPrGraphMeyasu(int item, float x, float y)
{
    if (goalFlg == 0) return;
    std::vector<float> values;
    switch (item) {
        case 1:
            values = {goals[1]};
            break;
        case 2:
            values = {goals[2]};
            break;
        case 3:
            values = {goals[3], goals[4]};
            break;
        case 4:
            values = {goals[5]};
            break;
        case 5:
            values = {goals[6]};
            break;
        default:
            return;
    }
    m_pr->ForeColor(rgbValue(128, 0, 0));
    m_pr->DrawWidth(1);
    m_pr->DrawStyle(3);
    m_pr->FontSize(8);
    // Guards the division below when the scale has no height.
    if (!(scaleMax > scaleMin)) return;
    for (float v : values) {
        if (!(v > 0) || v < scaleMin || v > scaleMax) continue;
        // The same 65-high mapping as the axis: a goal of 60 on a scale from 50 to 70 lies 32.5
        // above the base line.
        const float h = y - (v - scaleMin) * 65.0F / (scaleMax - scaleMin);
        m_pr->LineA(x + 141, h, x + 148, h);
        m_pr->SubPrStrInrectLeft(x + 148, h, h, QStringLiteral("めやす"));
        m_pr->SubPrStrInrectLeft(x + 148, h + 3, h + 3,
                                 QStringLiteral("(") + num(v) + QStringLiteral(")"));
    }
}

// Draws the line and markers for values that are already offsets from the bottom of the scale:
// scaleMin is not subtracted here. Negative entries are skipped. points is taken by reference and
// counted down with each segment.
void KenkouPrint::SubPrGraphLine(int item, int16_t count, const std::vector<float>& values,
                                 float span, int16_t& points, float x, float y)
{
    const platform::printer::RgbValue color = palette(colorNo);
    m_pr->ForeColor(color);
    m_pr->DrawWidth(2);
    if (!(span > 0)) return;
    auto marker = [&](float px, float py) {
        if (item == 3) {
            m_pr->LineA(px - 0.8F, py + 0.8F, px + 0.8F, py - 0.8F, color);
            m_pr->LineA(px - 0.8F, py - 0.8F, px + 0.8F, py + 0.8F, color);
        } else {
            m_pr->CircleA(px, py, 0.5F, color);
        }
    };
    int i = 1;
    while (i <= count && values[size_t(i)] < 0) ++i;
    if (i > count) return;
    float px = x + float(i) * colStep;
    // An offset of 10 in a span of 20 is drawn 32.5 above the base line.
    float py = y - values[size_t(i)] * 65.0F / span;
    // Only measured points get a marker; a value put in by the gap fill carries the line but shows
    // no mark.
    if (present[size_t(i)] == 1) marker(px, py);
    if (points == 1) {
        m_pr->DrawWidth(1);
        return;
    }
    // n points need n - 1 segments, so the loop stops when points reaches 1 and the line does not
    // run on past the last counted point.
    for (int j = i + 1; j <= count && points > 1; ++j) {
        if (values[size_t(j)] < 0) continue;
        const float nx = x + float(j) * colStep;
        const float ny = y - values[size_t(j)] * 65.0F / span;
        --points;
        m_pr->LineA(px, py, nx, ny, color);
        if (present[size_t(j)] == 1) marker(nx, ny);
        px = nx;
        py = ny;
    }
}

// Prints the values of series as a grid below the graphs, with zero values left blank. Days are
// split into two blocks of 16 columns, months take 12 columns and years 10. False means the run
// was cancelled between columns.
bool KenkouPrint::FncPrTable(float top)
{
    const float fine = 10 / std::max(m_pr->TwipsPerPixelY(), 1.0F);
    m_pr->DrawWidth(fine);
    m_pr->DrawStyle(0);
    m_pr->ForeColor(rgbValue(0, 0, 0));
    const int blocks = kind == 208 ? 2 : 1;
    const int cols = kind == 208 ? 16 : kind == 209 ? 12 : 10;
    const float width = kind == 208 ? 10 : kind == 209 ? 12 : 14;
    const float rowH = kind == 208 ? 5 : 7;
    const QStringList labels = {
        QStringLiteral("体重"),     kind == 208 ? QStringLiteral("体温") : QStringLiteral("身長"),
        QStringLiteral("最高血圧"), QStringLiteral("最低血圧"),
        QStringLiteral("体脂肪率"), QStringLiteral("脈拍")};
    // A day block is seven rows of 5, so 35 high, and the second one starts 40 down, leaving a gap
    // of 5.
    auto blockTop = [&](int b) { return b == 0 ? top : top + 40; };
    const float right = L + 15 + float(cols) * width;
    for (int b = 0; b < blocks; ++b) {
        const float bt = blockTop(b), bb = bt + 7 * rowH;
        m_pr->DrawWidth(3);
        m_pr->LineB(L, bt, right, bb);
        m_pr->LineA(L, bt + rowH, right, bt + rowH);
        m_pr->LineA(L + 15, bt, L + 15, bb);
        m_pr->DrawWidth(1);
        for (int r = 2; r <= 6; ++r)
            m_pr->LineA(L, bt + float(r) * rowH, right, bt + float(r) * rowH);
        for (int c = 1; c < cols; ++c)
            m_pr->LineA(L + 15 + float(c) * width, bt, L + 15 + float(c) * width, bb);
        for (int r = 1; r <= 6; ++r)
            m_pr->SubPrStrInrectCenter(L, bt + float(r) * rowH, L + 15, bt + float(r + 1) * rowH,
                                       labels[r - 1]);
    }
    const int last = kind == 208 ? 32 : seriesLen;
    for (int slot = 1; slot <= last; ++slot) {
        if (isCancelled()) return false;
        const float label = series[0][size_t(slot)];
        // Day labels run without holes, so the first zero marks the end of the month: slot 31 for
        // a month of 30 days.
        if (kind == 208 && label == 0) break;
        bool empty = label == 0;
        for (int k = 1; k <= 6; ++k) empty = empty && series[size_t(k)][size_t(slot)] == 0;
        // Skips the unfilled slots of a last year page, which would otherwise be headed with year
        // 0.
        if (kind == 210 && empty) continue;
        // Day 17 goes to the first column of the second block, since 17 - 16 = 1.
        const int b = kind == 208 && slot > 16 ? 1 : 0;
        const int col = kind == 208 && slot > 16 ? slot - 16 : slot;
        const float bt = blockTop(b);
        const float cx = L + 15 + float(col - 1) * width;
        QString head = num(int(label));
        if (kind == 209) head += QStringLiteral("月");
        if (kind == 210) head += QStringLiteral("年");
        m_pr->SubPrStrInrectCenter(cx, bt, cx + width, bt + rowH, head);
        for (int k = 1; k <= 6; ++k) {
            const float v = series[size_t(k)][size_t(slot)];
            if (v != 0)
                m_pr->SubPrStrInrectCenter(cx, bt + float(k) * rowH, cx + width,
                                           bt + float(k + 1) * rowH, num(v));
        }
    }
    return true;
}

// ---- list pages ----

QStringList KenkouPrint::FncMemoLines(const QString& memo)
{
    // Turns a memo into at most 12 printable lines of up to 74 bytes, as FncLenB counts them. Text
    // beyond the twelfth line is not printed.
    QString text = memo;
    // Cuts at the first NUL, so padding or leftovers after it do not reach the paper.
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0) text.truncate(nul);
    // The record's memo box breaks lines with LF alone, older records with CR LF.
    common::cards::basOrb::SubReplaceLineBreaks(text, QString());
    text.remove(QLatin1Char('\t'));
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    QStringList lines;
    int pos = 0;
    while (pos < text.size() && lines.size() < 12) {
        int bytes = 0;
        int end = pos;
        while (end < text.size() && bytes + bytesOf(text[end]) <= 74) bytes += bytesOf(text[end++]);
        // Blanks are trimmed from the printed piece only; pos still moves on by the untrimmed
        // length, so no text is repeated or lost.
        lines << trimBlanks(text.mid(pos, end - pos));
        pos = end;
    }
    return lines;
}

void KenkouPrint::SubPrRekiHead()
{
    const float c2 = colPos[1];
    m_pr->FontName(QStringLiteral("ＭＳ ゴシック"));
    m_pr->FontSize(14);
    m_pr->FontBold(true);
    m_pr->DrawStyle(0);
    m_pr->DrawWidth(10 / std::max(m_pr->TwipsPerPixelY(), 1.0F));
    m_pr->SubPrStrInrectCenter(L + 50, T, L + 120, T + 8,
                               QStringLiteral("<<    ") + ProNm + QStringLiteral("さんの") + title +
                                   QStringLiteral("    >>・・・健康"));
    m_pr->LineB(L, T + 15, L + 175, T + 25);
    m_pr->FontBold(false);
    m_pr->LineA(L + c2, T + 15, L + c2, T + 25);
    m_pr->FontSize(9.75F);
    m_pr->FontBold(true);
    m_pr->SubPrStrInrectCenter(L, T + 15, L + c2, T + 25, QStringLiteral("年 月 日"));
    m_pr->SubPrStrInrectCenter(L + c2, T + 15, L + 175, T + 25, QStringLiteral("メ モ"));
    m_pr->FontBold(false);
}

// Prints history entry n, counted from 1 on each page, in a box 50 high. The twelve memo lines, 4
// apart after a margin of 2, exactly fill that height.
void KenkouPrint::SubPrRekiRow(int n, const KenkouRekiRecord& row)
{
    const float c2 = colPos[1];
    const float y = T + 25 + 50 * float(n - 1);
    m_pr->LineB(L, y, L + 175, y + 50);
    m_pr->LineA(L + c2, y, L + c2, y + 50);
    m_pr->FontName(QStringLiteral("ＭＳ 明朝"));
    m_pr->FontSize(10);
    m_pr->SubPrStrInrectCenter(
        L, y, L + c2 + 0.5F, y + 50,
        common::cards::basOrb2::FncDateText(row.RecRekiFlg, row.Year, row.Month, row.Day) +
            QStringLiteral("(") + num(int(row.Age)) + QStringLiteral("歳)"));
    m_pr->FontSize(9.75F);
    const QStringList lines = FncMemoLines(row.KirokuMemo);
    for (int i = 1; i <= lines.size(); ++i)
        m_pr->SubPrStrInrectLeft(L + c2, y + 2 + 4 * float(i - 1), y + 2 + 4 * float(i),
                                 lines[i - 1]);
}

void KenkouPrint::SubPrSindanHead()
{
    // Column edges by number: 0 is the left border L and 1 to 6 come from colPos, so c(1) is L +
    // 30 and c(6) is L + 175. FncPrRun has to set colPos before the head is drawn.
    const auto c = [this](int i) { return L + float(i == 0 ? 0 : colPos[size_t(i - 1)]); };
    m_pr->FontName(QStringLiteral("ＭＳ ゴシック"));
    m_pr->FontSize(14);
    m_pr->FontBold(false);
    m_pr->DrawStyle(0);
    const float fine = 10 / std::max(m_pr->TwipsPerPixelY(), 1.0F);
    m_pr->DrawWidth(fine);
    m_pr->SubPrStrInrectCenter(L + 50, T, L + 120, T + 8,
                               QStringLiteral("<<    ") + ProNm + QStringLiteral("さんの") + title +
                                   QStringLiteral("    >>・・・健康"));
    m_pr->FontSize(9.75F);
    m_pr->DrawWidth(6);
    m_pr->FontBold(true);
    m_pr->LineB(L, T + 15, L + 175, T + 35);
    m_pr->FontBold(false);
    m_pr->DrawWidth(1);
    // Edge 3 gets no line because the columns on both sides of it hold blood values and form one
    // field. SubPrSindanRow leaves out the same line.
    for (int i : {1, 2, 4, 5}) m_pr->LineA(c(i), T + 15, c(i), T + 35);
    m_pr->DrawWidth(fine);
    const auto band = [this](int b) { return T + 15 + 5 * float(b - 1); };
    struct Column
    {
        float size;
        const char* texts[4];
    };
    const Column cols[6] = {
        {9, {"受診年月日", "年  齢", "身  長", "体  重"}},
        {9, {"尿 ( Ph )", "   ( 糖 )", "   (蛋白)", "   (潜血)"}},
        {8.25F, {"赤血球", "白血球", "総ｺﾚｽﾃﾛｰﾙ", "HDLｺﾚｽﾃﾛｰﾙ"}},
        {8.25F, {"血　　糖", "尿　　酸", "中性脂肪", "血色素量(ﾍﾓｸﾞﾛﾋﾞﾝ)"}},
        {9, {"< 肝機能 >ＧＯＴ", "          ＧＰＴ", "<血圧>  最高血圧", "        最低血圧"}},
        {9, {"< 視力 >", "裸眼(右／左)", nullptr, nullptr}}};
    for (int col = 0; col < 6; ++col) {
        m_pr->FontSize(cols[col].size);
        for (int b = 1; b <= 4; ++b) {
            // The last column has only two texts; its lower heading is placed after the loop,
            // across the third and fourth bands.
            if (!cols[col].texts[b - 1]) continue;
            m_pr->SubPrStrInrectCenter(c(col), band(b), c(col + 1), band(b) + 5,
                                       QString::fromUtf8(cols[col].texts[b - 1]));
        }
        if (col == 2)
            m_pr->SubPrStrInrectLeft(c(2) + 1, band(1), band(1) + 5, QStringLiteral("血液"));
    }
    m_pr->FontSize(9);
    m_pr->SubPrStrInrectCenter(c(5), T + 27, c(6), T + 32, QStringLiteral("補正(右／左)"));
}

// Prints check-up n, counted from 1 on each page, as a box 20 high with four bands of 5 that
// follow the heading's bands. The vision column is split in two halves of 10 instead.
void KenkouPrint::SubPrSindanRow(int n, const KenkouSindanRecord& row)
{
    const auto c = [this](int i) { return L + float(i == 0 ? 0 : colPos[size_t(i - 1)]); };
    const float r = T + 35 + 20 * float(n - 1);
    m_pr->FontName(QStringLiteral("ＭＳ 明朝"));
    m_pr->FontSize(9.75F);
    m_pr->DrawWidth(3);
    m_pr->FontBold(true);
    m_pr->LineB(L, r, L + 175, r + 20);
    m_pr->FontBold(false);
    m_pr->DrawWidth(1);
    for (int i : {1, 2, 4, 5}) m_pr->LineA(c(i), r, c(i), r + 20);
    m_pr->DrawWidth(10 / std::max(m_pr->TwipsPerPixelY(), 1.0F));

    m_pr->SubPrStrInrectCenter(
        c(0), r, c(1), r + 5,
        common::cards::basOrb2::FncDateText(row.RecRekiFlg, row.Year, row.Month, row.Day));
    m_pr->SubPrStrInrectCenter(c(0), r + 5, c(1), r + 9, num(int(row.Age)) + QStringLiteral(" 歳"));
    m_pr->SubPrStrInrectCenter(c(0), r + 10, c(1), r + 14, num(row.Sintyo) + QStringLiteral(" ㎝"));
    m_pr->SubPrStrInrectCenter(c(0), r + 15, c(1), r + 19, num(row.Taijyu) + QStringLiteral(" ㎏"));

    static const char* urine[4] = {"－", "±", "＋", ""};
    const uint8_t flags[4] = {row.PeePHFlg, row.PeeSGFlg, row.PeePRFlg, row.PeeOCFlg};
    for (int b = 0; b < 4; ++b) {
        // Flags 0, 1 and 2 pick minus, plus-minus and plus; a higher value leaves the band empty
        // and keeps the index inside the array.
        if (flags[b] > 2) continue;
        m_pr->SubPrStrInrectCenter(c(1), r + 5 * float(b), c(2), r + 5 * float(b + 1),
                                   QString::fromUtf8(urine[flags[b]]));
    }

    m_pr->FontSize(9);
    const QString mgdl = QStringLiteral("㎎/dl");
    const QString values3[4] = {num(int(row.RBC)), num(int(row.WBC)), num(int(row.AllCL)),
                                num(int(row.HDLCL))};
    const QString units3[4] = {QStringLiteral("万/μl"), QStringLiteral("μl"), mgdl, mgdl};
    const QString values4[4] = {num(int(row.BS)), num(int(row.NF)), num(int(row.UA)), num(row.BP)};
    const QString units4[4] = {mgdl, mgdl, mgdl, QStringLiteral("g/dl")};
    for (int b = 0; b < 4; ++b) {
        const float t = r + 5 * float(b), bo = t + 5;
        // Numbers end 15 before the column's right edge and units start 0.5 later, so both line up
        // from row to row whatever the number of digits.
        m_pr->SubPrStrInrectRight(c(3) - 15, t, bo, values3[b]);
        m_pr->SubPrStrInrectLeft(c(3) - 14.5F, t, bo, units3[b]);
        m_pr->SubPrStrInrectRight(c(4) - 15, t, bo, values4[b]);
        m_pr->SubPrStrInrectLeft(c(4) - 14.5F, t, bo, units4[b]);
    }
    m_pr->FontSize(9.75F);
    const QString liver[4] = {num(int(row.GOT)) + QStringLiteral(" IU/l"),
                              num(int(row.GPT)) + QStringLiteral(" IU/l"),
                              num(int(row.BPHigh)) + QStringLiteral(" mmHg"),
                              num(int(row.BPLow)) + QStringLiteral(" mmHg")};
    for (int b = 0; b < 4; ++b)
        m_pr->SubPrStrInrectCenter(c(4), r + 5 * float(b), c(5), r + 5 * float(b + 1), liver[b]);
    m_pr->SubPrStrInrectCenter(c(5), r, c(6), r + 10,
                               tenth(row.EyeRight) + QStringLiteral("／") + tenth(row.EyeLeft));
    m_pr->SubPrStrInrectCenter(c(5), r + 10, c(6), r + 20,
                               tenth(row.EyeRightC) + QStringLiteral("／") + tenth(row.EyeLeftC));
}

}  // namespace dailylog::healthgraph
