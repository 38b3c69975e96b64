/*
 * Turns the ledger's amounts into printed bar graphs. Draw picks a layout from the kind and level;
 * the layout fills Names, Values and CompValues, and fill then works out the axis, draws the page
 * header and lays out grid and bars slot by slot. AxisMax, AxisMin and Scale are shared members:
 * PR_GraphGrid and PR_GraphData only read them, so fill has to set them first. Coordinates are
 * millimetres with y growing downwards, so a larger amount has a smaller y.
 */
#include "homeledger/graphs/GraphPrint.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/print/clsPrint.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/graphs/GraphPalette.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
constexpr int16_t kPositions = 13;
// The highest axis end. Rounding a larger amount such as 2,100,000,000 would give 3,000,000,000,
// which an int32_t cannot hold.
constexpr int32_t kCap = 2000000000;

QString legendOf(int16_t mode)
{
    if (mode == 1) return QStringLiteral("予算との比較");
    if (mode == 2) return QStringLiteral("前月との比較");
    return QStringLiteral("前年との比較");
}

// The first digit up when any digit after it is not zero: 11 → 20, 950 → 1,000; 7, 10 and
// 300 stay.
int64_t roundFirstDigitUp(int64_t value)
{
    if (value < 10) return value;
    // For 950 the loop stops at power 100; the remainder 50 is not zero, so the result is (9 + 1)
    // * 100 = 1,000.
    int64_t power = 1;
    while (value / power >= 10) power *= 10;
    if (value % power == 0) return value;
    return (value / power + 1) * power;
}

// Steps below 1 need decimals: an axis up to 7 has steps of 0.7, labelled 0.70, 1.40 and so on,
// which whole numbers would blur into repeats.
QString labelText(double value, float step)
{
    return platform::vb::Format(value,
                                step >= 1 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00"));
}

}  // namespace

GraphPrint::GraphPrint(common::clsPrint& print, const GraphPrintInput& input,
                       std::function<bool()> cancelled)
    : m_print(print),
      m_in(input),
      m_cancelled(std::move(cancelled)),
      m_itemSide(itemSideOf(input.opt2))
{
}

// Kinds other than 0 and 3 give 0. That includes the account and card kinds, whose own layouts do
// not look at the side.
int16_t GraphPrint::itemSideOf(int16_t opt2)
{
    if (opt2 == 0) return 1;
    if (opt2 == 3) return 2;
    return 0;
}

// An index outside the amounts handed over counts as 0, so a list longer than its amounts prints
// flat bars instead of reading past the vector.
int32_t GraphPrint::dataAt(int index) const
{
    return index >= 0 && size_t(index) < m_in.data.size() ? m_in.data[size_t(index)] : 0;
}

int32_t GraphPrint::compAt(int index) const
{
    return index >= 0 && size_t(index) < m_in.comp.size() ? m_in.comp[size_t(index)] : 0;
}

GraphPrint::Result GraphPrint::Draw()
{
    if (m_in.syori == 0) {
        switch (m_in.opt2) {
            case 0:
            case 1:
            case 3:
                return PR_Suitou();
            case 2:
                return PR_Kouza();
            case 4:
            case 5:
                return PR_Credit();
            default:
                return Result::Done;
        }
    }
    // At the two lower levels the kind no longer picks the layout; it only decides, through
    // m_itemSide, which table PR_Suitou reads.
    if (m_in.syori == 1 || m_in.syori == 2) return PR_Suitou();
    return Result::Done;
}

void GraphPrint::header(const QString& title, float periodWidth, bool legend)
{
    common::clsPrint& p = m_print;
    p.FontName(kGothic);
    p.FontSize(12);
    if (!title.isEmpty()) p.SubPrStrInrectCenter(X0, Y0, X0 + 180, Y0 + 8, title);
    p.FontSize(9);
    p.SubPrStrInrectCenter(X0, Y0 + 6, X0 + periodWidth, Y0 + 11, m_in.period);
    p.FontSize(8);
    p.SubPrStrInrectRight(X0 + 164, Y0, Y0 + 15,
                          QStringLiteral("Page : ") + QString::number(p.PageNum()));
    if (legend && m_in.mode != 0) {
        p.FontSize(9);
        p.SubPrStrInrectLeft(X0 + 146, Y0 + 11, Y0 + 16, legendOf(m_in.mode));
        // Index 11 is also the colour fill gives the comparison bars; the two must change together
        // or the legend points at the wrong bars.
        p.LineBF(X0 + 142, Y0 + 12, X0 + 145, Y0 + 15, graphcolors::cgaRgb(11));
    }
    // Size 8 stays in force after the header, and PR_GraphGrid writes its labels without choosing
    // a size of its own.
    p.FontSize(8);
    p.SubPrStrInrectLeft(X0, Y0 + 3, Y0 + 3, kakei().KakeiNm.trimmed());
}

void GraphPrint::PR_KouzaMidasi() { header(QStringLiteral("集計グラフ(口座残高)"), 168, false); }

void GraphPrint::PR_CreditMidasi()
{
    header(m_in.opt2 == 4 ? QStringLiteral("クレジット使用金額グラフ")
                          : QStringLiteral("クレジット引落金額グラフ"),
           168, true);
}

// The breakdown levels take their title from entry 1 of the breakdown tables, the first one in use
// there: level 1 gives 集計グラフ(A), level 2 gives 集計グラフ(A-B). An empty table leaves its name blank.
// Free totals at those levels get no title, and header then skips the title line.
void GraphPrint::PR_SuitouMidasi()
{
    QString title;
    const bool income = m_itemSide == 1;
    if (m_in.syori == 0) {
        if (m_itemSide == 0) title = QStringLiteral("集計グラフ(支出費目)");
        if (m_itemSide == 1) title = QStringLiteral("集計グラフ(収入費目)");
        if (m_itemSide == 2) title = QStringLiteral("集計グラフ(自由集計)");
    } else if (m_itemSide != 2) {
        const HimokuTbl& sub = income ? kakei().UtiwakeInTbl : kakei().UtiwakeOutTbl;
        const QString a = tblCount(sub) >= 1 ? sub[1].HmkNm.trimmed() : QString();
        if (m_in.syori == 1) {
            title = QStringLiteral("集計グラフ(") + a + QStringLiteral(")");
        } else {
            const HimokuTbl& sub2 = income ? kakei().Utiwake2InTbl : kakei().Utiwake2OutTbl;
            const QString b = tblCount(sub2) >= 1 ? sub2[1].HmkNm.trimmed() : QString();
            title =
                QStringLiteral("集計グラフ(") + a + QStringLiteral("-") + b + QStringLiteral(")");
        }
    }
    header(title, 180, true);
}

void GraphPrint::YMAXMin(int32_t& ymax, int32_t& ymin)
{
    if (ymax > kCap)
        ymax = kCap;
    else
        ymax = int32_t(roundFirstDigitUp(ymax));
    // 64 bits, because negating the lowest int32_t or rounding -2,100,000,000 to -3,000,000,000
    // would overflow 32.
    int64_t low = ymin;
    if (low < 0) low = -roundFirstDigitUp(-low);
    const float step = float(ymax) / 10;
    // Puts the lower end on a grid line. With ymax 3,000 and ymin -130, low is first -200; a step
    // is 300, so it becomes -(0 + 1) * 300 = -300. A ymax below 10 has a fractional step or none,
    // and low then stays as rounded.
    if (step >= 1 && low < 0) {
        const int64_t whole = std::llround(double(step));
        if (whole > 0 && (-low) % whole != 0)
            low = -int64_t(std::floor(double(-low) / double(step)) + 1) * whole;
    }
    ymin = low < INT32_MIN ? INT32_MIN : int32_t(low);
}

// x, y is the lower left corner of a plot 130 wide and 80 high. The zero line lies on y unless
// there are negative amounts, which lift it: with the axis from -300 to 3,000, Scale is 80 / 3,300
// and zero stands about 7.3 above y.
void GraphPrint::PR_GraphGrid(float x, float y, int16_t positions, const QString& unit)
{
    common::clsPrint& p = m_print;
    p.DrawStyle(0);
    p.LineA(x, y, x, y - 80);
    p.LineA(x, y, x + 130, y);
    float step = float(AxisMax) / 10;
    // Without positive amounts the step comes from the negative end: -500 gives 50, hence ten
    // lines below zero.
    if (step == 0) step = std::fabs(float(AxisMin) / 10);
    const float zero = AxisMin < 0 ? y + Scale * float(AxisMin) : y;
    if (AxisMin < 0 && step > 0) {
        p.LineA(x, zero, x + 130, zero);
        // Rounded rather than cut off, so that a float quotient just under a whole number does not
        // lose the lowest line.
        const int n = int(std::nearbyint(std::fabs(double(AxisMin) / double(step))));
        for (int i = 1; i <= n; ++i) {
            const float yy = zero + step * Scale * float(i);
            p.LineA(x, yy, x + 130, yy);
            p.SubPrStrInrectRight(x - 2, yy, yy, labelText(-double(step) * i, step));
        }
    }
    p.SubPrStrInrectRight(x - 2, zero, zero, QStringLiteral("0"));
    for (int i = 1; i < positions; ++i) {
        const float xx = x + 130.0f / float(positions) * float(i);
        p.LineA(xx, zero - 1, xx, zero + 1);
    }
    if (AxisMax > 0) {
        for (int i = 1; i <= 10; ++i) {
            const float yy = zero - step * Scale * float(i);
            p.LineA(x, yy, x + 130, yy);
            p.SubPrStrInrectRight(x - 2, yy, yy, labelText(double(step) * i, step));
        }
    }
    p.SubPrStrInrectRight(x - 5, y - 85, y - 85, unit);
}

// Draws one slot's bars from entry first on, stopping early when the entries run out. Bars start
// at the zero line, so negative amounts hang below it. With namesFlag 1 the names are written
// downwards, one character under the other, beneath the plot's lower edge rather than the zero
// line, which keeps them clear of negative bars.
void GraphPrint::PR_GraphData(float x, float y, const std::vector<int32_t>& values, int first,
                              int16_t positions, const QStringList& names, float zero, int count,
                              int16_t namesFlag, int16_t width, int16_t colour)
{
    common::clsPrint& p = m_print;
    p.FontSize(8);
    for (int pos = 0; pos < positions; ++pos) {
        const int i = first + pos;
        if (i >= count || size_t(i) >= values.size()) break;
        // Colour 0 means a colour by position: 13 positions take palette indices 1 to 13, starting
        // again in the next slot.
        const int index = colour == 0 ? pos + 1 : colour;
        const float left = x + 130.0f / float(positions) * float(pos);
        // A position is 130 / 13 = 10 wide, so a bar of width 7 has 1.5 free on both sides.
        p.LineBF(left + 1.5f, zero, left + 1.5f + float(width),
                 zero - Scale * float(values[size_t(i)]), graphcolors::cgaRgb(index));
        if (namesFlag != 1 || i >= names.size()) continue;
        float top = y + 2;
        for (QChar c : names[i].trimmed()) {
            QString ch(c);
            // An upright stroke stands for the long marks in vertical writing.
            if (ch == QStringLiteral("-") || ch == QStringLiteral("ー") ||
                ch == QStringLiteral("－"))
                ch = QStringLiteral("l");
            const float h = p.FncStrHeight(ch);
            p.SubPrStrInrectCenter(left + 2, top, left + 9, top + h, ch);
            top += h;
        }
    }
}

GraphPrint::Result GraphPrint::PR_Kouza()
{
    const std::vector<KouzaListRec>& list = kakei().KouzaTbl;
    if (list.empty()) return Result::Empty;
    Names.clear();
    Values.clear();
    // Cleared although accounts have no comparison: fill takes whatever is in CompValues into the
    // axis range.
    CompValues.clear();
    for (size_t j = 0; j < list.size(); ++j) {
        Names << list[j].BankNm;
        // Account and card amounts are counted from 0, like their lists; the item tables in
        // PR_Suitou are counted from 1.
        Values.push_back(dataAt(int(j)));
    }
    return fill(Header::Kouza, false);
}

GraphPrint::Result GraphPrint::PR_Credit()
{
    const std::vector<CreditListRec>& list = kakei().CreditTbl;
    if (list.empty()) return Result::Empty;
    const bool comparison = m_in.mode != 0;
    Names.clear();
    Values.clear();
    CompValues.clear();
    for (size_t j = 0; j < list.size(); ++j) {
        Names << list[j].CreditNm;
        Values.push_back(dataAt(int(j)));
        if (comparison) CompValues.push_back(compAt(int(j)));
    }
    return fill(Header::Credit, comparison);
}

GraphPrint::Result GraphPrint::PR_Suitou()
{
    const KakeiState& k = kakei();
    const bool income = m_itemSide == 1;
    const HimokuTbl* list = nullptr;
    if (m_itemSide == 2)
        list = &k.JiyuTbl;
    else if (m_in.syori == 0)
        list = income ? &k.HimokuInTbl : &k.HimokuOutTbl;
    else if (m_in.syori == 1)
        list = income ? &k.UtiwakeInTbl : &k.UtiwakeOutTbl;
    else
        list = income ? &k.Utiwake2InTbl : &k.Utiwake2OutTbl;
    // Free totals at the top level go by the bound handed over, not by the list's length;
    // positions beyond the list keep their amount but have an empty name.
    const int n = m_itemSide == 2 && m_in.syori == 0 ? m_in.tableBound : tblCount(*list);
    const bool comparison = m_in.mode != 0;
    Names.clear();
    Values.clear();
    CompValues.clear();
    for (int j = 0; j < n; ++j) {
        Names << (j + 1 <= tblCount(*list) ? (*list)[size_t(j + 1)].HmkNm.trimmed() : QString());
        Values.push_back(dataAt(j + 1));
        if (comparison) CompValues.push_back(compAt(j + 1));
    }
    return fill(Header::Suitou, comparison);
}

GraphPrint::Result GraphPrint::fill(Header which, bool comparison)
{
    const int n = int(Values.size());
    // Starting both ends at 0 keeps the zero line within the range even when all amounts have the
    // same sign.
    AxisMax = 0;
    AxisMin = 0;
    for (int32_t v : Values) {
        AxisMax = std::max(AxisMax, v);
        AxisMin = std::min(AxisMin, v);
    }
    for (int32_t v : CompValues) {
        AxisMax = std::max(AxisMax, v);
        AxisMin = std::min(AxisMin, v);
    }
    YMAXMin(AxisMax, AxisMin);
    QString unit = QStringLiteral("(円)");
    // Tested after rounding: 150,000,000 has become 200,000,000, so the axis ends at 20,000 in
    // units of 10,000 yen, while exactly 100,000,000 stays in yen. Axis ends and both sets of
    // amounts must be converted together, or the bars would no longer fit the grid.
    if (AxisMax > 100000000) {
        auto tenThousands = [](int32_t v) {
            return v == 0 ? 0 : int32_t(std::nearbyint(double(v) / 10000));
        };
        AxisMax = tenThousands(AxisMax);
        AxisMin = tenThousands(AxisMin);
        for (int32_t& v : Values) v = tenThousands(v);
        for (int32_t& v : CompValues) v = tenThousands(v);
        unit = QStringLiteral("(万円)");
    }
    // Millimetres per unit over the plot's height of 80. The subtraction is done in 64 bits since
    // the two ends can lie further apart than an int32_t holds; an axis of nothing but zeros takes
    // 1 to avoid dividing by zero.
    Scale = AxisMax == AxisMin ? 1.0f : 80.0f / float(int64_t(AxisMax) - int64_t(AxisMin));

    auto drawHeader = [&] {
        if (which == Header::Kouza) PR_KouzaMidasi();
        if (which == Header::Credit) PR_CreditMidasi();
        if (which == Header::Suitou) PR_SuitouMidasi();
    };
    drawHeader();
    int slot = 1;
    int first = 0;
    // Runs at least once, so an item table without entries still prints an empty grid.
    do {
        if (m_cancelled && m_cancelled()) return Result::Cancelled;
        // The page changes only when another slot is due: 26 entries fill one page exactly, the
        // 27th opens the second.
        if (slot == 3) {
            m_print.NewPage();
            drawHeader();
            slot = 1;
        }
        const float ox = X0 + 35;
        const float oy = slot == 1 ? Y0 + 100 : Y0 + 225;
        PR_GraphGrid(ox, oy, kPositions, unit);
        // Must match the zero line PR_GraphGrid works out for itself, or the bars would float off
        // it.
        const float zero = AxisMin < 0 ? oy + Scale * float(AxisMin) : oy;
        if (which == Header::Kouza || !comparison) {
            PR_GraphData(ox, oy, Values, first, kPositions, Names, zero, n, 1, 7, 0);
        } else {
            // Paired bars are 3 wide: the amount covers 1.5 to 4.5 of its position and the
            // comparison, shifted by 4, 5.5 to 8.5. Only the first call writes the names, which
            // would otherwise be printed twice.
            PR_GraphData(ox, oy, Values, first, kPositions, Names, zero, n, 1, 3, 9);
            PR_GraphData(ox + 4, oy, CompValues, first, kPositions, Names, zero, n, 0, 3, 11);
        }
        ++slot;
        first += kPositions;
    } while (first < n);
    return Result::Done;
}

}  // namespace homeledger
