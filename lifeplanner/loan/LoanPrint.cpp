/*
 * Draws a loan simulation's result on paper from texts that are already formatted, so no amount is
 * worked out here. The page runs top to bottom at fixed coordinates: headings, the settings table,
 * the totals table, then the notes. The kind of loan decides the title, the captions and which
 * settings are drawn. The drawing sits between SubPrNew and EndDoc, and a refusal by the printer
 * in between drops the document and comes back as false.
 */
#include "lifeplanner/loan/LoanPrint.h"

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"

namespace lifeplanner::LoanPrint {

bool SubPrintLoan(const LoanSetting& loan, const LoanTable& table,
                  platform::printer::PrintTarget* target)
{
    const bool housing = loan.RoonKind == 1;
    constexpr float x0 = 10, y0 = 10, y1 = 20, y2 = 30, y3 = 40, y4 = 95, y5 = 105, y6 = 135;
    constexpr float h = 5;

    // Declared outside the try so that the handler can still reach it to drop the document.
    common::clsPrint pr;
    pr.SubSetObj(target ? target : common::currentPrintTarget());
    try {
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        pr.SubPrNew();
        pr.ScaleMode(6);
        pr.FillStyle(0);
        pr.FontName(QStringLiteral("ＭＳ 明朝"));
        pr.FontSize(16);

        pr.SubPrStrInrectLeft(x0, y0, y1,
                              housing ? QStringLiteral("住宅ローンシミュレーション")
                                      : QStringLiteral("ローンシミュレーション"));
        pr.FontUnderline(true);
        pr.SubPrStrInrectRight(x0 + 175, y0, y1, QStringLiteral("ローンシミュレーション結果"));
        pr.FontUnderline(false);
        pr.FontSize(14);
        pr.SubPrStrInrectLeft(x0, y2, y3, QStringLiteral("[設定方法]"));
        pr.SubPrStrInrectLeft(x0, y4, y5, QStringLiteral("[返済総額]"));

        pr.FontSize(12);
        // The paper words some captions differently from table.settings, the two rates for
        // example, so only the value column is taken from the table.
        const QStringList labels =
            housing
                ? QStringList{QStringLiteral("購入金額（万円）"),
                              QStringLiteral("自己資金（万円）"),
                              QStringLiteral("期間（年）"),
                              QStringLiteral("ボーナス返済額（万円）"),
                              QStringLiteral("金利（％）10年まで"),
                              QStringLiteral("金利（％）11年から"),
                              QStringLiteral("返済方法"),
                              QStringLiteral("ボーナス返済月"),
                              QStringLiteral("返済開始年月")}
                : QStringList{
                      QStringLiteral("購入金額（万円）"), QStringLiteral("自己資金（万円）"),
                      QStringLiteral("期間（ヶ月）"),     QStringLiteral("ボーナス返済額（万円）"),
                      QStringLiteral("金利（％）"),       QStringLiteral("返済方法"),
                      QStringLiteral("ボーナス返済月"),   QStringLiteral("返済開始年月")};
        // Caption i takes its value from row valueRows[i] of table.settings, so both lists must
        // keep the same length and order. A general loan skips row 6, the second rate: its caption
        // at i = 5 reads row 7, the way of repayment.
        const std::vector<int> valueRows = housing ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                                                   : std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9};
        // One more than the captions, for the heading row: 9 captions give 10 rows from 40 to 90,
        // which ends above the next heading at 95.
        const int rows = int(labels.size()) + 1;
        for (int i = 0; i <= rows; ++i) pr.LineA(x0, y3 + h * i, x0 + 120, y3 + h * i);
        for (float x : {x0, x0 + 70, x0 + 120}) pr.LineA(x, y3, x, y3 + h * rows);
        pr.SubPrStrInrectLeft(x0, y3, y3 + h, QStringLiteral("設定内容"));
        for (int i = 0; i < labels.size(); ++i) {
            const float top = y3 + h * (i + 1);
            pr.SubPrStrInrectLeft(x0, top, top + h, labels[i]);
            pr.SubPrStrInrectRight(x0 + 120, top, top + h, table.settings[valueRows[i]][1]);
        }

        // Four rows and four columns, so one loop draws the five lines each way.
        for (int i = 0; i <= 4; ++i) {
            pr.LineA(x0, y5 + h * i, x0 + 160, y5 + h * i);
            pr.LineA(x0 + 40 * i, y5, x0 + 40 * i, y5 + 20);
        }
        pr.SubPrStrInrectLeft(x0 + 40, y5, y5 + h, QStringLiteral("元金"));
        pr.SubPrStrInrectLeft(x0 + 80, y5, y5 + h, QStringLiteral("利息"));
        pr.SubPrStrInrectLeft(x0 + 120, y5, y5 + h, QStringLiteral("合計"));
        for (int row = 1; row <= 3; ++row) {
            const float top = y5 + h * row;
            pr.SubPrStrInrectLeft(x0, top, top + h, table.totals[row][0]);
            // The grand total has no principal or interest text, so those two cells stay blank.
            if (row < 3) {
                pr.SubPrStrInrectRight(x0 + 80, top, top + h, table.totals[row][1]);
                pr.SubPrStrInrectRight(x0 + 120, top, top + h, table.totals[row][2]);
            }
            pr.SubPrStrInrectRight(x0 + 160, top, top + h, table.totals[row][3]);
        }

        for (int i = 0; i < 3; ++i) {
            const float top = y6 + 10 * i;
            pr.SubPrStrInrectLeft(x0, top, top + h, table.notes[i]);
        }
        pr.EndDoc();
    } catch (const platform::printer::TargetError&) {
        // A page the printer refused is thrown away whole rather than printed in part.
        pr.KillDoc();
        return false;
    }
    return true;
}

}  // namespace lifeplanner::LoanPrint
