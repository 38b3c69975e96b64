/*
 * Lays the plan's rows out on a fixed grid and sends them to the printer. FncPrintSheet drives the
 * work: it opens the job, walks the ten-year groups and their blocks, and keeps the current row
 * and page number. SheetPages draws the single pieces at the height it is given and keeps no
 * position of its own, so page breaks are decided in FncPrintSheet alone. A cancel leaves the
 * nested loops as an exception and ends where the job is discarded.
 */
#include "lifeplanner/money/MoneySheetPrint.h"

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "platform/printer/TargetError.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::MoneySheetPrint {
namespace {

constexpr int kGroups = 8;
// Counted in rows of 5 below Y3. The body holds (195 - 35) / 5 = 32 of them, and row 30 is the
// last one an item or block total may use.
constexpr int kRowLimit = 30;
constexpr float Y0 = 10, Y1 = 25, Y2 = 30, Y3 = 35, Y4 = 195;

// Column edges: the first four bound the label columns, and year i lies between X(3 + i) and X(4 +
// i). Year 0 runs from 70 to 90, and X(13) = 270 is the right edge.
float X(int k)
{
    static const float xs[] = {15, 25, 60, 70};
    return k < 4 ? xs[k] : 90.0f + 20.0f * float(k - 4);
}

// A printed total: the overflow mark has no value and prints as it shows.
QString totalText(const QString& cell)
{
    const QString t = platform::vb::Trim(cell);
    if (t == basMoney::kOverflow) return t;
    return QString::number(qint64(platform::vb::Val(t)));
}

class Canceled
{
};

class SheetPages
{
public:
    SheetPages(common::clsPrint& pr, const basMoney::MoneyPlan& plan, const PrintRun& run)
        : m_pr(pr), m_plan(plan), m_run(run)
    {
    }

    void check()
    {
        if (m_run.cancelled && m_run.cancelled()) throw Canceled();
    }

    // n is the page within the group and g the group, but the foot prints the group first: the
    // second page of group 3 reads page:3-2. y0 is the index of the group's first year.
    void head(int n, int g, int y0)
    {
        m_pr.DrawWidth(3);
        m_pr.LineB(X(0), Y1, X(13), Y4);
        m_pr.LineA(X(2), Y1, X(2), Y3);
        m_pr.LineA(X(3), Y1, X(3), Y4);
        m_pr.DrawWidth(1);
        for (int k = 4; k <= 12; ++k) m_pr.LineA(X(k), Y1, X(k), Y4);
        m_pr.DrawWidth(3);
        m_pr.LineA(X(0), Y2, X(13), Y2);
        m_pr.LineA(X(0), Y3, X(13), Y3);
        m_pr.FontSize(14);
        m_pr.SubPrStrInrectLeft(X(0), Y0, Y1, QStringLiteral("マネーコーディネートシート"));
        m_pr.FontSize(12);
        m_pr.SubPrStrInrectRight(X(13), Y0, Y1, QStringLiteral("＜単位：万円＞"));
        m_pr.FontSize(11);
        m_pr.SubPrStrInrectCenter(X(0), Y1, X(2), Y2, m_plan.planName);
        m_pr.SubPrStrInrectCenter(X(0), Y2, X(2), Y3, QStringLiteral("項    目"));
        m_pr.SubPrStrInrectCenter(X(2), Y1, X(3), Y2, QStringLiteral("年度"));
        m_pr.SubPrStrInrectCenter(X(2), Y2, X(3), Y3, QStringLiteral("年齢"));
        for (int i = 0; i < 10; ++i) {
            m_pr.SubPrStrInrectCenter(X(3 + i), Y1, X(4 + i), Y2, m_plan.yearTexts[size_t(y0 + i)]);
            m_pr.SubPrStrInrectCenter(X(3 + i), Y2, X(4 + i), Y3,
                                      platform::vb::Trim(m_plan.ageTexts[size_t(y0 + i)]));
        }
        m_pr.SubPrStrInrectRight(X(13), Y4, Y4 + 5, QStringLiteral("page:%1-%2").arg(g).arg(n));
    }

    void row(float top, const basMoney::MoneyRow& row, int y0)
    {
        m_pr.FontSize(10.5f);
        m_pr.SubPrStrInrectLeft(X(1), top, top + 5, row.name);
        m_pr.SubPrStrInrectRight(X(3), top, top + 5, row.rate);
        for (int i = 0; i < 10; ++i)
            m_pr.SubPrStrInrectRight(X(4 + i), top, top + 5, row.amounts[size_t(y0 + i)]);
    }

    void blockTotal(float top, int b, int y0)
    {
        static const char* const labels[] = {"収入合計", "貯蓄合計", "支出合計"};
        m_pr.SubPrStrInrectCenter(X(0), top, X(3), top + 5, QString::fromUtf8(labels[b - 1]));
        for (int i = 0; i < 10; ++i)
            m_pr.SubPrStrInrectRight(X(4 + i), top, top + 5,
                                     totalText(m_plan.block(b).total[size_t(y0 + i)]));
    }

    // The three totals sit at fixed heights, 180, 185 and 190, wherever the last block ended, so
    // the caller must have left that space free. The labels follow the order of plan.allTotal.
    void allTotal(int y0)
    {
        m_pr.DrawWidth(3);
        for (float y : {Y4 - 15, Y4 - 10, Y4 - 5}) m_pr.LineA(X(0), y, X(13), y);
        m_pr.LineA(X(1), Y3, X(1), Y4 - 15);
        static const char* const labels[] = {"支出合計(貯蓄+支出)", "年間収支(収入-支出)",
                                             "貯蓄残高（★累計）"};
        for (int k = 0; k < 3; ++k) {
            const float top = Y4 - 15 + 5.0f * float(k);
            m_pr.SubPrStrInrectCenter(X(0), top, X(3), top + 5, QString::fromUtf8(labels[k]));
            for (int i = 0; i < 10; ++i)
                m_pr.SubPrStrInrectRight(X(4 + i), top, top + 5,
                                         totalText(m_plan.allTotal[size_t(k)][size_t(y0 + i)]));
        }
    }

private:
    common::clsPrint& m_pr;
    const basMoney::MoneyPlan& m_plan;
    const PrintRun& m_run;
};

}  // namespace

bool FncPrintSheet(const basMoney::MoneyPlan& plan, const PrintRun& run)
{
    common::clsPrint pr;
    pr.SubSetObj(run.target ? run.target : common::currentPrintTarget());
    // Named rows per block, counted ahead so that a block's height is known before its first row
    // is drawn.
    std::array<int, 3> counts{};
    for (int b = 1; b <= 3; ++b)
        for (const basMoney::MoneyRow& row : plan.block(b).rows)
            if (!row.name.isEmpty()) ++counts[size_t(b - 1)];
    try {
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        pr.SubPrNew();
        pr.ScaleMode(6);
        pr.FontName(QStringLiteral("ＭＳ 明朝"));
        SheetPages page(pr, plan, run);
        const auto bodyY = [](int r) { return Y3 + 5.0f * float(r); };
        for (int g = 1; g <= kGroups; ++g) {
            const int y0 = 10 * (g - 1);
            int n = 1;
            page.check();
            if (g > 1) {
                pr.NewPage();
                pr.SubPrNew();
            }
            int r = 0;
            int s = 0;
            // Draws the item lines down to the foot and opens the group's next page. s goes back
            // to 0 with r, because the running block's vertical line then starts at the top of the
            // new page.
            const auto closePage = [&] {
                pr.DrawWidth(3);
                pr.LineA(X(2), bodyY(s), X(2), Y4);
                pr.LineA(X(1), Y3, X(1), Y4);
                pr.NewPage();
                pr.SubPrNew();
                ++n;
                page.head(n, g, y0);
                r = 0;
                s = 0;
            };
            for (int b = 1; b <= 3; ++b) {
                page.check();
                // A later block moves to a fresh page when its rows and total would reach the
                // limit here but not on an empty page. With r = 20, nine named rows give 10 >= 10
                // and move, while eight stay. A block of 29 or more rows starts where it is and is
                // split by the row check below.
                if (b == 1) {
                    page.head(n, g, y0);
                    r = 0;
                } else if (counts[size_t(b - 1)] + 1 >= kRowLimit - r &&
                           counts[size_t(b - 1)] + 1 < kRowLimit) {
                    closePage();
                }
                static const char* const labels[] = {"収入", "貯蓄", "支出"};
                pr.SubPrStrInrectCenter(X(0), bodyY(r), X(1), bodyY(r) + 5,
                                        QString::fromUtf8(labels[b - 1]));
                s = r;
                bool first = true;
                for (const basMoney::MoneyRow& row : plan.block(b).rows) {
                    page.check();
                    if (row.name.isEmpty()) continue;
                    // The separator is the lower edge of the row before it, so it is drawn before
                    // a page change can set r back to 0.
                    if (!first) {
                        pr.DrawWidth(1);
                        pr.LineA(X(1), bodyY(r), X(13), bodyY(r));
                    }
                    first = false;
                    if (r > kRowLimit) closePage();
                    page.row(bodyY(r), row, y0);
                    ++r;
                }
                // The total needs a row of its own: once rows 0 to 30 are used it goes to a new
                // page.
                if (r > kRowLimit) closePage();
                pr.DrawWidth(3);
                pr.LineA(X(2), bodyY(s), X(2), bodyY(r));
                pr.LineA(X(1), bodyY(r), X(13), bodyY(r));
                pr.LineA(X(0), bodyY(r + 1), X(13), bodyY(r + 1));
                page.blockTotal(bodyY(r), b, y0);
                ++r;
            }
            // The grand totals begin at row 29; from r = 27 on they get a page of their own.
            if (kRowLimit - r <= 3) {
                pr.NewPage();
                pr.SubPrNew();
                ++n;
                page.head(n, g, y0);
                r = 0;
            }
            page.allTotal(y0);
        }
        pr.EndDoc();
        return true;
    } catch (const Canceled&) {
        pr.KillDoc();
        return false;
    } catch (const platform::printer::TargetError&) {
        pr.KillDoc();
        return false;
    }
}

}  // namespace lifeplanner::MoneySheetPrint
