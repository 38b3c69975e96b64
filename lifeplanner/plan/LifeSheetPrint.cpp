/*
 * Prints the whole plan as a series of ruled pages, one block of ten year columns after another.
 * FncPrintSheet owns the print job and the page breaks, while SheetPage draws the frame and the
 * rows at the positions it is given. Ruled lines and texts are placed separately but share the X
 * and Y functions and the Y constants, so a changed measure must still fit both. The job ends
 * either with EndDoc, once the last block is drawn, or with KillDoc and a false result.
 */
#include "lifeplanner/plan/LifeSheetPrint.h"

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "lifeplanner/data/basLife.h"
#include "lifeplanner/plan/basLifePlan.h"
#include "platform/printer/TargetError.h"

namespace lifeplanner::LifeSheetPrint {
namespace {

constexpr int kBlocks = 8;
constexpr int kBlockCols = 10;
constexpr int kFirstPagePersons = 5;
constexpr int kPagePersons = 8;

// Millimetres on the page.
constexpr float X0 = 15, X1 = 70;
constexpr float Y0 = 10, Y1 = 25, Y2 = 30, Y7 = 90, Y8 = 190, Y9 = 195;

// Left edge of column k: 0 is the label column, 1 to 10 are years, and 11 is the right border.
// X(2) is 90 and X(11) is 270.
float X(int k) { return k == 0 ? X0 : k == 1 ? X1 : X1 + 20.0f * float(k - 1); }
// Above k = 2 each step is one goal row of 12 mm, so Y(3) is 42 and Y(7) is 90, the same height as
// Y7 where the person rows begin.
float Y(int k) { return k <= 2 ? (k == 0 ? Y0 : k == 1 ? Y1 : Y2) : Y2 + 12.0f * float(k - 2); }

class SheetPage
{
public:
    SheetPage(common::clsPrint& pr, LifePlanModel& model, const PrintRun& run)
        : m_pr(pr), m_model(model), m_run(run)
    {
    }

    void SubPrintHead(int subPage, int block, int first)
    {
        m_pr.DrawStyle(0);
        m_pr.DrawWidth(3);
        m_pr.LineB(X0, Y1, X(11), Y9);
        m_pr.LineA(X1, Y1, X1, Y9);
        m_pr.DrawWidth(1);
        for (int k = 2; k <= 10; ++k) m_pr.LineA(X(k), Y1, X(k), Y9);
        m_pr.DrawWidth(3);
        m_pr.LineA(X0, Y2, X(11), Y2);
        if (subPage == 1) {
            for (int k = 3; k <= 6; ++k) m_pr.LineA(X0, Y(k), X(11), Y(k));
            m_pr.DrawWidth(1);
            m_pr.LineA(X0, Y7, X(11), Y7);
            // Five person rows of 20 mm run from 90 to 190. Pages without goals fit eight from 30
            // to 190, so the total row sits at Y8 on either kind of page.
            for (int k = 1; k <= 5; ++k) m_pr.LineA(X0, Y7 + 20.0f * k, X(11), Y7 + 20.0f * k);
        } else {
            m_pr.DrawWidth(1);
            for (int k = 1; k <= 8; ++k) m_pr.LineA(X0, Y2 + 20.0f * k, X(11), Y2 + 20.0f * k);
        }
        m_pr.DrawWidth(3);
        m_pr.LineA(X0, Y8, X(11), Y8);

        m_pr.FontSize(14);
        m_pr.SubPrStrInrectLeft(X0, Y0, Y1, QStringLiteral("ライフデザインシート"));
        m_pr.FontSize(12);
        m_pr.SubPrStrInrectRight(X(11), Y0, Y1, QStringLiteral("＜単位：万円＞"));
        m_pr.FontSize(11);
        m_pr.SubPrStrInrectCenter(X0, Y1, X1, Y2, QStringLiteral("年度"));
        // Here first counts year columns from 1 and k counts from 1 within the block, hence the -
        // 2 for an array index. Block 1 starts at index 0; block 8 has first = 71 and ends at 71 +
        // 10 - 2 = 79.
        for (int k = 1; k <= kBlockCols; ++k)
            m_pr.SubPrStrInrectCenter(X(k), Y1, X(k + 1), Y2,
                                      m_run.yearTexts[size_t(first + k - 2)]);
        m_pr.SubPrStrInrectRight(X(11), Y9, Y9 + 5,
                                 QStringLiteral("page:%1-%2").arg(block).arg(subPage));
        m_pr.DrawWidth(1);
        m_pr.DrawStyle(0);
    }

    void sticker(const LifeCellRec& cell, int k, float top)
    {
        if (cell.SealCd <= 0) return;
        if (!cell.SealBmpPath.isEmpty() && basLife::FncFileOpenChk(cell.SealBmpPath) == 0) {
            // Either size is centred in a person row 10 mm high: 1 + 8 + 1 or 2 + 6 + 2.
            const float s = cell.SealPoint == 1 ? 8 : 6;
            const float d = cell.SealPoint == 1 ? 1 : 2;
            m_pr.PaintPicture(cell.SealBmpPath, X(k) + d, top + d, s, s);
        }
    }

    void SubPrintGoalRow(float top, int first, int goal)
    {
        // One character for each goal number, so goal must lie between 1 and 5.
        static const QString digits = QStringLiteral("１２３４５");
        m_pr.FontSize(10.5f);
        m_pr.SubPrStrInrectCenter(X0, top, X1, top + 12,
                                  QStringLiteral("家族の目標") + digits.at(goal - 1));
        for (int k = 1; k <= kBlockCols; ++k) {
            const LifeCellRec& cell = m_model.GoalCells[size_t(goal - 1)][size_t(first + k - 2)];
            if (cell.SealCd <= 0) continue;
            sticker(cell, k, top);
            m_pr.SubPrStrInrectRight(X(k + 1), top + 6, top + 12,
                                     QString::number(cell.LoanKingaku));
        }
    }

    // A person takes two neighbouring entries of MemberRows, and index is that of the first, which
    // also supplies the relationship, the name and the ages. In the upper row the age fills the
    // top 5 mm and the amount the lower 5 mm; a negative age prints nothing.
    void SubPrintPersonRows(float top, int first, int index)
    {
        m_pr.FontName(QStringLiteral("ＭＳ 明朝"));
        m_pr.FontSize(10.5f);
        const LifeRowRec& person = m_model.MemberRows[size_t(index)];
        m_pr.SubPrStrInrectCenter(X0, top + 5, X1, top + 10, person.Zokugara);
        m_pr.SubPrStrInrectCenter(X0, top + 10, X1, top + 15, person.Nm);
        for (int r = 0; r < 2; ++r) {
            const float rowTop = top + 10.0f * float(r);
            const LifeRowRec& row = m_model.MemberRows[size_t(index + r)];
            for (int k = 1; k <= kBlockCols; ++k) {
                const LifeCellRec& cell = row.Cells[size_t(first + k - 2)];
                if (cell.SealCd > 0) {
                    sticker(cell, k, rowTop);
                    m_pr.SubPrStrInrectRight(X(k + 1), rowTop + 5, rowTop + 10,
                                             QString::number(cell.LoanKingaku));
                }
                if (r == 0 && cell.Age >= 0)
                    m_pr.SubPrStrInrectRight(X(k + 1), rowTop, rowTop + 5,
                                             QString::number(cell.Age) + QStringLiteral("歳"));
            }
        }
    }

    void SubPrintTotalRow(int first)
    {
        m_pr.FontName(QStringLiteral("ＭＳ 明朝"));
        m_pr.FontSize(10.5f);
        m_pr.SubPrStrInrectCenter(X0, Y8, X1, Y9, QStringLiteral("予算合計"));
        for (int k = 1; k <= kBlockCols; ++k) {
            // ColTotal is read only after FncColTotal has returned true for this same column, so
            // the call has to stay in the condition.
            const int col = first + k - 2;
            // A total beyond 32 bits prints the same mark the screen shows.
            const QString text = basLifePlan::FncColTotal(m_model, col)
                                     ? QString::number(m_model.ColTotal)
                                     : QStringLiteral("######");
            m_pr.SubPrStrInrectRight(X(k + 1), Y8, Y9, text);
        }
    }

private:
    // References only: the page object must not outlive the print object, model and run it was
    // built from.
    common::clsPrint& m_pr;
    LifePlanModel& m_model;
    const PrintRun& m_run;
};

}  // namespace

// Adding kPagePersons - 1 rounds the division up. Five persons give 8 pages, 6 to 13 give 16, and
// 14 give 8 * (1 + 16 / 8) = 24. This must agree with the page breaks in FncPrintSheet.
int FncPageCount(int persons)
{
    const int rest = std::max(0, persons - kFirstPagePersons);
    return kBlocks * (1 + (rest + kPagePersons - 1) / kPagePersons);
}

bool FncPrintSheet(LifePlanModel& model, const PrintRun& run)
{
    common::clsPrint pr;
    pr.SubSetObj(run.target ? run.target : common::currentPrintTarget());
    try {
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        pr.SubPrNew();
        pr.ScaleMode(6);
        pr.FillStyle(1);
        pr.FontName(QStringLiteral("ＭＳ 明朝"));
        SheetPage page(pr, model, run);
        const int persons = model.PersonCount();
        for (int b = 1; b <= kBlocks; ++b) {
            const int first = kBlockCols * (b - 1) + 1;
            // An empty callback means the run cannot be cancelled. Within a block nothing is
            // asked, so its follow-up pages are finished first.
            if (run.cancelled && run.cancelled()) {
                pr.KillDoc();
                return false;
            }
            if (b > 1) {
                pr.NewPage();
                pr.SubPrNew();
            }
            int subPage = 1;
            page.SubPrintHead(subPage, b, first);
            for (int n = 1; n <= kGoalRows; ++n) page.SubPrintGoalRow(Y(n + 1), first, n);
            int p = 0;
            for (; p < kFirstPagePersons && p < persons; ++p)
                page.SubPrintPersonRows(Y7 + 20.0f * float(p), first, 2 * p);
            // Carries on with the p left by the loop above, while m is the row on the follow-up
            // page. Person index 5 opens sub-page 2, and index 13 brings m back to 0 and opens
            // sub-page 3. With five persons or fewer the loop does not run.
            for (int m = 0; p < persons; ++p, m = (m + 1) % kPagePersons) {
                if (m == 0) {
                    pr.NewPage();
                    pr.SubPrNew();
                    page.SubPrintHead(++subPage, b, first);
                }
                page.SubPrintPersonRows(Y2 + 20.0f * float(m), first, 2 * p);
            }
            // Draws on whichever page is current, so it must follow the last person row of the
            // block.
            page.SubPrintTotalRow(first);
        }
        pr.EndDoc();
        return true;
    } catch (const platform::printer::TargetError&) {
        // A page the printer refused: the job is thrown away whole.
        pr.KillDoc();
        return false;
    }
}

}  // namespace lifeplanner::LifeSheetPrint
