/*
 * Prints one view of the environmental totals as line graphs above a table split into two blocks
 * of months. SubPrintMain first fixes the plot size and month labels, then draws the heading, the
 * graph frames with their legends, the graphs and last the table. drawGraph derives m_max, m_min
 * and m_scale from its series, and drawAxis and drawLine depend on them, so these two only work
 * from inside it. Positions are given relative to the origin O, and y grows down the page. A
 * cancel noticed in drawGraph is kept in m_stopped and decides the final result.
 */
#include "homeledger/ecobook/KankyoReport.h"

#include <QCoreApplication>
#include <cmath>

#include "common/print/clsPrint.h"
#include "homeledger/graphs/GraphPalette.h"
#include "platform/vb/Vb.h"

namespace homeledger::eco {
namespace {

constexpr float O = 10;  // origin of every offset
const QString kRepGothic = QStringLiteral("ＭＳ ゴシック");
const QString kRepMincho = QStringLiteral("ＭＳ 明朝");
// Column edges of the table: a title column 43 wide, then eight columns of 17 each, the last
// ending at 43 + 8 * 17 = 179.
constexpr std::array<float, 10> C{0, 43, 60, 77, 94, 111, 128, 145, 162, 179};

// Horizontal edges of the upper table block: the first two enclose the month heading, each further
// pair one row. Gaps of 1, such as 170 to 171, are thin separators and count as rows, so titles
// and values need an empty entry there.
std::vector<float> rowsOf(int kind)
{
    switch (kind) {
        case 0:
            return {120, 127, 132, 137, 142, 147, 152, 157, 162, 167, 172, 177, 182, 187};
        case 1:
            return {153, 160, 165, 170, 171, 176, 181, 182, 187, 192, 193, 198, 203};
        case 2:
            return {153, 160, 165, 170, 175, 176, 181, 186, 187, 192, 197, 198, 203, 208};
        case 3:
            return {120, 127, 132, 137, 142, 147, 148, 153, 158, 163, 168, 169, 174, 179, 184, 189};
        default:
            return {160, 167, 172, 177};
    }
}

// The number a table text shows: digit-group commas disregarded, 0 unless it begins with a
// number.
float valueOf(const QString& text)
{
    // Val stops at a comma, so with the commas left in "1,234" would read as 1.
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return float(platform::vb::Val(t));
}

QString repDayText(int32_t ymd)
{
    return platform::vb::Format(platform::vb::fromYmd(ymd), QStringLiteral("yyyy年m月d日"));
}

// The titles must keep the order and number of the rows in rowsOf, with an empty text at each thin
// separator. View 0 gets none here because its rows are named after the items.
QStringList rowTitles(int kind, const QString& unit)
{
    const QString co2 = " ＣＯ2排出量    (Kg)", prevCo2 = "   前年度ＣＯ2";
    switch (kind) {
        case 1:
            return {" 購入量", "   前年度購入量", "", " 料金           (円)", "   前年度料金", "",
                    co2,       prevCo2,           "", " 窒素酸化物     (Kg)", "   前年度窒素"};
        case 2:
            return {" 生ごみ個数 大  (個)",
                    " 生ごみ個数 中  (個)",
                    " 生ごみ個数 小  (個)",
                    "",
                    " 重量合計       (Kg)",
                    "   前年度重量",
                    "",
                    co2,
                    prevCo2,
                    "",
                    " 窒素酸化物     (Kg)",
                    "   前年度窒素"};
        case 3:
            return {" 購入した数量(" + unit + ")",  "   前年度数量", co2, prevCo2, "",
                    " ﾘｻｲｸﾙした数量(" + unit + ")", "   前年度数量", co2, prevCo2, "",
                    " 捨てた数量(" + unit + ")",    "   前年度数量", co2, prevCo2};
        case 4:
            return {" ＣＯ2排出量(Kg)", "  窒素酸化物(Kg)"};
        default:
            return {};
    }
}

}  // namespace

KankyoReport::KankyoReport(common::clsPrint& print, ReportInput input,
                           std::function<bool()> cancelled)
    : m_p(print), m_in(std::move(input)), m_cancelled(std::move(cancelled))
{
}

// Rounds the limits outwards to a leading digit followed by zeros: 347 becomes 400, while 400 and
// 7.3 stay as they are. A negative minimum is then stretched to a whole number of tenths of the
// maximum, so that the grid lines meet the bottom. With max 400 and min -50, t is 40, 50 % 40 is
// not 0, and min becomes -40 * (1 + 1) = -80.
void KankyoReport::SubRoundScale(float& max, float& min)
{
    auto up = [](float v) {
        // The cap keeps both limits inside the 32-bit range that CLng converts to below.
        if (v > 2000000000.0f) return 2000000000.0f;
        const QString digits = QString::number(static_cast<long long>(std::floor(v)));
        if (digits.size() > 1 && digits.mid(1).count(QLatin1Char('0')) != digits.size() - 1)
            return float((digits.left(1).toInt() + 1) * std::pow(10.0, digits.size() - 1));
        return v;
    };
    max = up(max);
    if (min < 0) min = -up(-min);
    const float t = max / 10;
    if (t >= 1 && min < 0) {
        // Both are rounded as the runtime converts to an integer: a half goes to the even one.
        const int32_t a = platform::vb::CLng(std::fabs(min)), b = platform::vb::CLng(t);
        if (b != 0 && a % b != 0) min = -t * (std::floor(std::fabs(min) / t) + 1);
    }
}

void KankyoReport::header(const QString& title)
{
    m_p.FontName(kRepGothic);
    m_p.FontSize(12);
    m_p.SubPrStrInrectCenter(O, O, O + 180, O + 8, title);
    m_p.FontSize(9);
    m_p.SubPrStrInrectCenter(O, O, O + 180, O + 17,
                             "(" + repDayText(m_in.from) + "から" + repDayText(m_in.to) + "まで)");
    m_p.FontSize(8);
    m_p.SubPrStrInrectRight(O + 175, O, O + 15, "Page : " + QString::number(m_p.PageNum()));
    m_p.SubPrStrInrectLeft(O, O + 3, O + 3, m_in.ledgerName.trimmed());
}

// gx and gy name the lower left corner; the frame rises 60 from there, or 80 in view 4. The
// caption arrives with its bracket open, and the unit and closing bracket are added here. A
// taniRow outside the list leaves the unit empty.
void KankyoReport::graphFrame(float gx, float gy, const QString& caption, int taniRow)
{
    const bool big = m_in.kind == 4;
    m_p.DrawStyle(0);
    m_p.DrawWidth(1);
    const float top = gy - (big ? 80 : 60);
    m_p.LineB(O + gx, O + top, O + gx + (big ? 128 : 88), O + gy);
    m_p.FontSize(8);
    const float a = m_p.TextHeight(QStringLiteral("A"));
    const QString unit =
        taniRow >= 0 && taniRow < int(m_in.tani.size()) ? m_in.tani[size_t(taniRow)].first : "";
    m_p.SubPrStrInrectLeft(O + gx + 2, O + top - a / 2, O + top - a / 2, caption + unit + ") ");
}

// Kind 1 is a circle and kind 2 a diagonal cross; for another value, such as 0, the line stays
// without marks.
void KankyoReport::mark(int kind, float x, float y, int colour, float r)
{
    const auto c = graphcolors::cgaRgb(colour);
    if (kind == 1) m_p.CircleA(x, y, r, c);
    if (kind == 2) {
        m_p.LineA(x - r, y - r, x + r, y + r, c);
        m_p.LineA(x - r, y + r, x + r, y - r, c);
    }
}

// The sample stroke carries the marker at both ends, as a segment of the graph does, so the two
// can be matched by eye.
void KankyoReport::legend(const LineStyle& st, const QString& text, float x, float y)
{
    m_p.DrawWidth(st.width);
    m_p.LineA(O + x + 10, O + y + 4, O + x + 15, O + y + 4, graphcolors::cgaRgb(st.colour));
    mark(st.marker, O + x + 10, O + y + 4, st.colour, 0.5f);
    mark(st.marker, O + x + 15, O + y + 4, st.colour, 0.5f);
    m_p.SubPrStrInrectLeft(O + x + 15, O + y + 4, O + y + 4, text);
}

void KankyoReport::legend2(const LineStyle& a, const LineStyle& b, const QString& text, float x,
                           float y)
{
    legend(a, text, x, y);
    legend(b, QStringLiteral("前年度 "), x, y + 3);
}

bool KankyoReport::drawGraph(const std::vector<std::vector<float>>& series, float x, float y,
                             const std::vector<LineStyle>& styles)
{
    m_p.FontSize(8);
    // Starting from 0 instead of the first value keeps the zero line inside the plot even when all
    // values lie on one side.
    m_max = 0;
    m_min = 0;
    for (const std::vector<float>& s : series) {
        for (int i = 0; i < m_in.monthCount && i < int(s.size()); ++i) {
            m_max = std::max(m_max, s[size_t(i)]);
            m_min = std::min(m_min, s[size_t(i)]);
        }
        // Rounding after each series works on the running limits, so the last call leaves one
        // scale that fits them all.
        SubRoundScale(m_max, m_min);
    }
    // With max 400, min -80 and a height of 40, one unit of value is 40 / 480 = 0.083 on paper. If
    // all values are 0, the scale is 1 and the division by zero is avoided.
    m_scale = m_max - m_min > 0 ? m_h / (m_max - m_min) : 1;
    // Pending events are handled first so that a cancel request made during printing can reach the
    // callback asked next.
    QCoreApplication::processEvents();
    if (m_cancelled && m_cancelled()) {
        m_stopped = true;
        return false;
    }
    x += O;
    y += O;
    drawAxis(x, y);
    // y is the bottom of the plot, so a negative minimum lifts the zero line: -80 at 0.083 puts it
    // 6.7 above the bottom. drawAxis repeats this formula, and the two must agree or the lines
    // leave their grid.
    const float y0 = m_min >= 0 ? y : y + m_min * m_scale;
    for (size_t i = 0; i < series.size(); ++i)
        drawLine(x, y, series[i], y0, i < styles.size() ? styles[i] : LineStyle{});
    return true;
}

void KankyoReport::drawAxis(float x, float y)
{
    m_p.DrawStyle(0);
    m_p.FontSize(8);
    m_p.LineA(x, y, x, y - m_h);
    m_p.LineA(x, y, x + m_w, y);
    float t = m_max / 10, b = m_max;
    // Without positive values the grid step comes from the minimum instead, which gives ten lines
    // below zero and none above.
    if (t == 0) {
        t = std::fabs(m_min) / 10;
        b = std::fabs(m_min);
    }
    // Steps below 1 need two decimals, or neighbouring grid lines would show the same rounded
    // number.
    const int decimals = t >= 1 ? 0 : 2;
    const float y0 = m_min >= 0 ? y : y + m_min * m_scale;
    if (m_min < 0 && t > 0) {
        m_p.LineA(x, y0, x + m_w, y0);
        // SubRoundScale made the minimum a multiple of t when t is at least 1; rounding the
        // quotient absorbs the float error, so -80 with t = 40 gives exactly two lines, labelled
        // -40 and -80.
        const int k = platform::vb::CLng(std::fabs(m_min) / t);
        for (int i = 1; i <= k; ++i) {
            const float ly = y0 + t * m_scale * float(i);
            m_p.LineA(x, ly, x + m_w, ly);
            m_p.SubPrStrInrectRight(x, ly, ly,
                                    KankyoTotals::fmt(-(b / 10) * float(i), decimals, true));
        }
    }
    m_p.SubPrStrInrectRight(x, y0, y0, QStringLiteral("0"));
    const int m = m_in.monthCount;
    for (int i = 1; i < m; ++i) {
        const float tx = x + m_w / float(m) * float(i);
        m_p.LineA(tx, y0 - 1, tx, y0 + 1);
    }
    if (m_max > 0) {
        for (int i = 1; i <= 10; ++i) {
            const float ly = y0 - t * m_scale * float(i);
            m_p.LineA(x, ly, x + m_w, ly);
            m_p.SubPrStrInrectRight(x, ly, ly,
                                    KankyoTotals::fmt((b / 10) * float(i), decimals, true));
        }
    }
}

void KankyoReport::drawLine(float x, float y, const std::vector<float>& v, float y0,
                            const LineStyle& st)
{
    const int m = m_in.monthCount;
    const float step = m_w / float(m);
    // The first month stands one step right of the axis and the last on the right edge: with a
    // width of 65 and 12 months the points run from 5.4 to 65.
    auto px = [&](int i) { return x + step * float(i + 1); };
    // A series shorter than the year is drawn as 0 for its missing months.
    auto py = [&](int i) { return y0 - m_scale * (i < int(v.size()) ? v[size_t(i)] : 0.0f); };
    const auto colour = graphcolors::cgaRgb(st.colour);
    m_p.FontSize(8);
    for (int i = 0; i < m; ++i) {
        if (i < m - 1) {
            m_p.DrawWidth(st.width);
            m_p.LineA(px(i), py(i), px(i + 1), py(i + 1), colour);
        }
        mark(st.marker, px(i), py(i), st.colour, 0.5f);
        // Labels hang from the bottom y, not from y0, so they stay below the plot when values are
        // negative. Each series prints them again at the same place.
        if (i < m_labels.size()) m_p.SubPrStrInrectCenter(px(i), y + 2, px(i), y + 7, m_labels[i]);
    }
}

// The graph reads back the texts of the month table, so it shows the rounded values the table
// prints. Month columns count from 1.
std::vector<float> KankyoReport::seriesOfRow(int row) const
{
    std::vector<float> s;
    for (int k = 1; k <= m_in.monthCount; ++k) s.push_back(valueOf(m_in.month.at(row, k)));
    return s;
}

// Draws the same rows twice, the later months and the year total in a lower block. Each entry of
// values holds the months from index 0 with the total after them; short or empty entries leave
// their cells blank.
void KankyoReport::table(const QStringList& titles, const std::vector<QStringList>& values,
                         const std::vector<float>& r)
{
    const int m = m_in.monthCount;
    // Twelve months split into 6 and 6. Otherwise the upper block takes 7, so a 13-month year
    // splits into 7 and 6, since the lower block has room for only six months beside the total.
    const int u = m == 12 ? 6 : 7;
    const int n = int(r.size()) - 1;
    // Distance between the blocks, the block height plus a gap of 5: for view 4, 177 - 160 + 5 =
    // 22, so the lower block starts at 182.
    const float d = (r[size_t(n)] - r[0]) + 5;
    m_p.FontName(kRepMincho);
    m_p.FontSize(9);
    m_p.DrawWidth(1);
    m_p.DrawStyle(0);
    m_p.LineB(O + C[0], O + r[0], O + C[size_t(u + 1)], O + r[size_t(n)]);
    m_p.LineB(O + C[0], O + r[0] + d, O + C[9], O + r[size_t(n)] + d);
    for (int j = 1; j <= n; ++j) {
        m_p.LineA(O + C[0], O + r[size_t(j)], O + C[size_t(u + 1)], O + r[size_t(j)]);
        m_p.LineA(O + C[0], O + r[size_t(j)] + d, O + C[9], O + r[size_t(j)] + d);
    }
    for (int c = 1; c <= u; ++c)
        m_p.LineA(O + C[size_t(c)], O + r[0], O + C[size_t(c)], O + r[size_t(n)]);
    // The rules stop at column 7, so the year total gets the double width from 145 to 179.
    for (int c = 1; c <= 7; ++c)
        m_p.LineA(O + C[size_t(c)], O + r[0] + d, O + C[size_t(c)], O + r[size_t(n)] + d);
    m_p.LineA(O + C[1] - 1, O + r[0], O + C[1] - 1, O + r[size_t(n)]);
    m_p.LineA(O + C[1] - 1, O + r[0] + d, O + C[1] - 1, O + r[size_t(n)] + d);
    m_p.LineA(O + C[7] + 1, O + r[0] + d, O + C[7] + 1, O + r[size_t(n)] + d);
    for (int j = 1; j < n; ++j) {
        const QString title = j - 1 < titles.size() ? titles[j - 1] : QString();
        for (float off : {0.0f, d})
            m_p.SubPrStrInrectLeft(O + C[0], O + r[size_t(j)] + off, O + r[size_t(j + 1)] + off,
                                   title);
    }
    for (int i = 0; i < m; ++i) {
        const QString head = (i < m_labels.size() ? m_labels[i] : QString()) + " 月";
        if (i < u)
            m_p.SubPrStrInrectCenter(O + C[size_t(i + 1)], O + r[0], O + C[size_t(i + 2)], O + r[1],
                                     head);
        else
            m_p.SubPrStrInrectCenter(O + C[size_t(i - u + 1)], O + r[0] + d,
                                     O + C[size_t(i - u + 2)], O + r[1] + d, head);
    }
    m_p.SubPrStrInrectCenter(O + C[7], O + r[0] + d, O + C[9], O + r[1] + d,
                             QStringLiteral("年 合 計"));
    for (int j = 1; j < n && j - 1 < int(values.size()); ++j) {
        const QStringList& row = values[size_t(j - 1)];
        for (int i = 0; i < m && i < row.size(); ++i) {
            if (i < u)
                m_p.SubPrStrInrectRight(O + C[size_t(i + 2)], O + r[size_t(j)],
                                        O + r[size_t(j + 1)], row[i]);
            else
                m_p.SubPrStrInrectRight(O + C[size_t(i - u + 2)], O + r[size_t(j)] + d,
                                        O + r[size_t(j + 1)] + d, row[i]);
        }
        if (m < row.size())
            m_p.SubPrStrInrectRight(O + C[9], O + r[size_t(j)] + d, O + r[size_t(j + 1)] + d,
                                    row[m]);
    }
}

bool KankyoReport::SubPrintMain()
{
    static const char* titles[5] = {"購入量の集計", "購入量より環境集計", "生ごみ量の集計",
                                    "家庭ごみの集計", "ＣＯ2、窒素酸化物 排出量の集計"};
    const int kind = std::clamp(m_in.kind, 0, 4);
    const QString title = QString::fromUtf8(titles[kind]);
    const std::vector<float> rows = rowsOf(kind);
    // Plot size, width and labels are members read by every graph and by the table, so they are
    // set before anything is drawn.
    m_h = kind == 4 ? 60 : 40;
    m_w = kind == 4 ? 98 : 65;
    m_labels.clear();
    // The month numbers wrap after December: with startMonth 4, i = 8 gives 12 and i = 9 gives 12
    // % 12 + 1 = 1.
    for (int i = 0; i < m_in.monthCount; ++i)
        m_labels << QString::number((m_in.startMonth - 1 + i) % 12 + 1);
    auto g = [this](size_t k) { return k < m_in.gRow.size() ? int(m_in.gRow[k]) : 0; };

    header(title);
    if (kind == 1 || kind == 3) {
        m_p.FontSize(12);
        m_p.SubPrStrInrectLeft(O, O + 14, O + 14, "【 " + m_in.listText + " 】");
        m_p.FontSize(8);
    }
    if (kind == 0) {
        // Items start at index 1 in both the table and the names, so row 0 is not counted.
        const int count = int(m_in.table.size()) - 1;
        // Rounded up to whole pages of twelve: 25 items need (25 + 11) / 12 = 3 pages. Without
        // items one page with an empty graph and table is still printed.
        const int pages = std::max(1, (count + 11) / 12);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                m_p.NewPage();
                header(title);
                m_p.FontSize(8);
            }
            const int first = page * 12 + 1;
            const int n = std::min(12, count - page * 12);
            for (int graph = 0; graph < 2; ++graph) {
                const int from = graph * 6, upto = std::min(n, graph * 6 + 6);
                // The right-hand frame appears only when the page has more than six items; the
                // left one is drawn in any case.
                if (from >= upto && graph == 1) break;
                const float gx = graph == 0 ? 0 : 92, gy = 100;
                m_p.DrawStyle(0);
                m_p.DrawWidth(1);
                m_p.LineB(O + gx, O + gy - 60, O + gx + 88, O + gy);
                std::vector<std::vector<float>> series;
                std::vector<LineStyle> styles;
                for (int j = 0; j < upto - from; ++j) {
                    // Width alternates by two and marker by three, so the six lines of a graph all
                    // differ although they share one colour.
                    const LineStyle st{1, j % 2 == 0 ? 1.0f : 3.0f, j % 3};
                    const int item = first + from + j;
                    legend(st, m_in.names.value(item), gx + 40 * float(j / 3),
                           20 + 7 * float(j % 3));
                    std::vector<float> s;
                    for (int k = 0; k < m_in.monthCount; ++k)
                        s.push_back(float(m_in.table[size_t(item)][size_t(k)]));
                    series.push_back(s);
                    styles.push_back(st);
                }
                drawGraph(series, gx + 16, gy - 8, styles);
            }
            QStringList rowNames;
            std::vector<QStringList> values;
            // The table has twelve fixed rows, so a page with fewer items is filled up with empty
            // names and values.
            for (int j = 0; j < 12; ++j) {
                const int item = first + j;
                if (j < n) {
                    rowNames << m_in.names.value(item);
                    QStringList texts;
                    // This loop runs one further than the graph's, to include the year total
                    // behind the months.
                    for (int k = 0; k <= m_in.monthCount; ++k)
                        texts << QString::number(m_in.table[size_t(item)][size_t(k)]);
                    values.push_back(texts);
                } else {
                    rowNames << QString();
                    values.push_back({});
                }
            }
            table(rowNames, values, rows);
        }
        return !m_stopped;
    }

    const LineStyle s0{1, 3, 1}, s1{9, 1, 1};
    // Draws one measure against the year before, and relies on the previous year's row standing
    // directly below the current one in the month table.
    auto pair = [&](float gx, float gy, const QString& caption, int unitRow, int row,
                    int legendRow) {
        graphFrame(gx, gy, caption, unitRow);
        legend2(s0, s1,
                legendRow < int(m_in.tani.size()) ? m_in.tani[size_t(legendRow)].second : "", gx,
                gy - 60);
        drawGraph({seriesOfRow(row), seriesOfRow(row + 1)}, gx + 16, gy - 8, {s0, s1});
    };
    if (kind == 1) {
        pair(0, 80, " 購入量(", 0, g(0), 0);
        pair(0, 145, " 料金(", 1, g(1), 1);
        pair(92, 80, " CO2排出量(", 2, g(2), 2);
        pair(92, 145, " 窒素排出量(", 3, g(3), 3);
    } else if (kind == 2) {
        pair(0, 80, " 重量(", 0, g(1), 0);
        pair(0, 145, " CO2排出量(", 1, g(2), 1);
        pair(92, 145, " 窒素排出量(", 2, g(3), 2);
    } else if (kind == 3) {
        // Current and previous year alternate here in the order in which the series are pushed
        // below, since drawGraph matches styles to series by position.
        const std::vector<LineStyle> st{{1, 3, 0},  {9, 1, 0}, {2, 3, 1},
                                        {10, 1, 1}, {5, 3, 2}, {13, 1, 2}};
        const std::array<const char*, 3> qty{"購入量", "ﾘｻｲｸﾙ量", "廃棄量"};
        const std::array<const char*, 3> co2{"購入分", "ﾘｻｲｸﾙ分", "廃棄分"};
        for (int graph = 0; graph < 2; ++graph) {
            const float gx = graph == 0 ? 0 : 92, gy = 100;
            graphFrame(gx, gy, graph == 0 ? " 数量(" : " CO2排出量(", graph);
            std::vector<std::vector<float>> series;
            for (int k = 0; k < 3; ++k) {
                legend2(st[size_t(2 * k)], st[size_t(2 * k + 1)],
                        QString::fromUtf8(graph == 0 ? qty[size_t(k)] : co2[size_t(k)]),
                        gx + 25 * float(k), gy - 60);
                // gRow alternates quantity and CO2 for each of the three groups: the CO2 graph
                // (graph = 1) takes entries 1, 3 and 5.
                const int row = g(size_t(2 * k + graph));
                series.push_back(seriesOfRow(row));
                series.push_back(seriesOfRow(row + 1));
            }
            drawGraph(series, gx + 16, gy - 8, st);
        }
    } else {
        const std::vector<LineStyle> st{{1, 3, 0}, {2, 3, 1}};
        graphFrame(0, 130, " 排出量(", 0);
        legend(st[0], QStringLiteral("ＣＯ2排出量"), 0, 50);
        legend(st[1], QStringLiteral("窒素酸化物排出量"), 30, 50);
        drawGraph({seriesOfRow(g(0)), seriesOfRow(g(1))}, 16, 122, st);
    }
    std::vector<QStringList> values;
    const int n = int(rows.size()) - 1;
    for (int i = 1; i < n; ++i) {
        QStringList texts;
        for (int k = 1; k <= m_in.monthCount; ++k) texts << m_in.month.at(i, k);
        // The total goes in last, at index monthCount, which is where table looks for it.
        texts << m_in.total.at(i, 0);
        values.push_back(texts);
    }
    table(rowTitles(kind, m_in.tani.empty() ? QString() : m_in.tani[0].first), values, rows);
    return !m_stopped;
}

}  // namespace homeledger::eco
