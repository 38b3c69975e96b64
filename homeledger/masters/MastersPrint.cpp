/*
 * Draws the account list and the asset table by handing LedgerListPrint::FncPrintDocument a
 * function that paints the document. The account list leaves paging to FncDrawRows and supplies
 * only a page head and a row painter, while the asset table keeps its own column and row position.
 * Both test for data before a document is started, and both place everything relative to the frame
 * origin L and T.
 */
#include "homeledger/masters/MastersPrint.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <limits>
#include <vector>

#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/LedgerListPrint.h"
#include "homeledger/masters/KouzaMaster.h"
#include "platform/vb/Vb.h"

namespace homeledger::MastersPrint {

namespace {
constexpr float L = LedgerListPrint::kLeft;
constexpr float T = LedgerListPrint::kTop;
constexpr float kSolid = 0;
constexpr float kDot = 2;

// The progress window's flag uses -1 for cancelled, the same value the print functions set
// themselves when there is no data.
bool cancelled() { return common::frmPrCancel::Instance()->ProFlgCancel() == -1; }

// Runs again on later pages, after rows have switched the font, so it sets face and weight itself.
void pageHead(common::clsPrint& p, const QString& title)
{
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontBold(false);
    LedgerListPrint::SubTitle(p, title);
    LedgerListPrint::SubLedgerName(p, T + 1, T + 5);
}
}  // namespace

// Gives "1,234,567" for 1234567. The overflow mark is an ordinary int32_t value, so an amount of
// exactly 2147483647 prints as the mark too.
QString FncAmount(int32_t value)
{
    if (value == std::numeric_limits<int32_t>::max()) return QStringLiteral("########");
    return platform::vb::Format(double(value), QStringLiteral("#,##0"));
}

bool FncKouzaListPrint()
{
    const std::vector<KouzaMaster::PrintLine> lines = KouzaMaster::FncPrintLines();
    if (lines.empty()) {
        common::basModalShow::FncMsgBox(kMsgNoData, common::basModalShow::vbOKOnly);
        // Raising the cancel flag lets code that reads it treat an empty list like a cancelled
        // print.
        common::frmPrCancel::Instance()->setProFlgCancel(-1);
        return false;
    }
    return LedgerListPrint::FncPrintDocument([&lines](common::clsPrint& doc) {
        // Seven edges, as offsets from L, bound six columns. The last one, 173 to 180, holds the
        // account kind and gets no caption.
        const float cols[7] = {0, 35, 70, 105, 140, 173, 180};
        const auto head = [&cols](common::clsPrint& p) {
            pageHead(p, QStringLiteral("口座一覧"));
            p.FontName(QStringLiteral("ＭＳ 明朝"));
            p.FontSize(11);
            const char* captions[5] = {"口座名", "支店名", "名義人", "口座番号", "開始残高"};
            for (int c = 0; c < 5; ++c) {
                p.SubPrStrInrectCenter(L + cols[c], LedgerListPrint::FncLineY(0), L + cols[c + 1],
                                       LedgerListPrint::FncLineY(2),
                                       QString::fromUtf8(captions[c]));
            }
            LedgerListPrint::SubGrid(p, cols);
        };
        return LedgerListPrint::FncDrawRows(
            doc, lines.size(), head,
            [&lines, &cols](common::clsPrint& p, size_t row, float top, float bottom) {
                const KouzaMaster::PrintLine& l = lines[row];
                // The account number is the user's secret and this page has no tick to print
                // secrets: it prints masked, as the card lists mask it.
                const QString number = l.row.BankNo.trimmed();
                // Only a number that exists is masked, so an account without one shows an empty
                // cell.
                const QString texts[4] = {l.row.BankNm.trimmed(), l.row.BranchNm.trimmed(),
                                          l.row.AccountNm.trimmed(),
                                          number.isEmpty() ? number : QStringLiteral("****")};
                for (int c = 0; c < 4; ++c)
                    p.SubPrStrInrectLeft(L + cols[c] + 1, top, bottom, texts[c]);
                p.SubPrStrInrectRight(
                    L + 173 - 1, top, bottom,
                    platform::vb::Format(double(l.balance), QStringLiteral("#,##0")) +
                        QStringLiteral("円"));
                // FncPrintLines leaves out BankType 2, so whatever is not 0 here is printed as an
                // asset account.
                p.SubPrStrInrectCenter(
                    L + 173, top, L + 180, bottom,
                    l.row.BankType == 0 ? QStringLiteral("通") : QStringLiteral("資"));
            });
    });
}

bool FncSisanPrint(const SisanPrintData& data)
{
    // Locked stocks count as no data: with no accounts and a locked register the user gets the
    // message and no page is drawn.
    const bool stocks = !data.stocksLocked && !data.stocks.empty();
    if (data.accounts.empty() && !stocks) {
        common::basModalShow::FncMsgBox(kMsgNoData, common::basModalShow::vbOKOnly);
        common::frmPrCancel::Instance()->setProFlgCancel(-1);
        return false;
    }
    return LedgerListPrint::FncPrintDocument([&data, stocks](common::clsPrint& p) {
        const QString title = QStringLiteral("資  産  表") + "(" + QString::number(data.year) +
                              "年" + QString::number(data.month) + "月)";
        // Column c is 0 or 1 and row r runs from 0 to 29; the helpers below share and advance
        // both.
        int c = 0;
        int r = 0;
        const auto x = [&c] { return L + 90 * float(c); };
        // Rows are 8 high from T + 15, so row 29 ends at T + 255, inside the dividing line that
        // stops at T + 260.
        const auto y = [](int row) { return T + 15 + 8 * float(row); };
        const auto head = [&] {
            pageHead(p, title);
            p.DrawStyle(kSolid);
            p.LineA(L + 90, T + 15, L + 90, T + 260);
        };
        // Moves to the next column (and page) when the rows needed do not fit this column.
        const auto room = [&](int rows) {
            // Row 29 is the last one. A two-row heading still fits at r = 28 (28 + 2 - 1 = 29) but
            // moves on at r = 29.
            if (r + rows - 1 <= 29) return;
            r = 0;
            // Leaving the left column only changes c to 1; leaving the right one starts a page,
            // whose head must be drawn before any row.
            if (++c > 1) {
                p.NewPage();
                head();
                c = 0;
            }
        };
        const auto heading = [&](const QString& text) {
            // A heading never hangs below the frame: it starts the next column instead.
            room(2);
            p.DrawStyle(kSolid);
            p.LineB(x() + 2, y(r) + 1, x() + 37, y(r + 2) - 1);
            p.FontName(QStringLiteral("ＭＳ ゴシック"));
            p.FontBold(false);
            p.FontSize(11);
            p.SubPrStrInrectLeft(x() + 4, y(r) + 1, y(r + 2) - 1, text);
            r += 2;
        };
        const auto line = [&](const QString& name, int32_t amount) {
            // Must come before the drawing, because x() and y(r) read the position it may change.
            room(1);
            p.FontName(QStringLiteral("ＭＳ 明朝"));
            p.FontSize(10);
            p.FontBold(true);
            p.SubPrStrInrectLeft(x() + 2, y(r), y(r + 1), name);
            p.SubPrStrInrectRight(x() + 86, y(r), y(r + 1), FncAmount(amount));
            p.FontBold(false);
            // The rule under the row is dotted; the style goes back to solid so that later frames
            // and lines are not dotted.
            p.DrawStyle(kDot);
            p.LineA(x() + 1, y(r + 1), x() + 86, y(r + 1));
            p.DrawStyle(kSolid);
            ++r;
        };
        head();
        heading(QStringLiteral("家計簿資産口座"));
        for (const SisanLine& l : data.accounts) {
            // Lets the progress window handle a click on cancel between rows; returning false then
            // discards the document.
            QCoreApplication::processEvents();
            if (cancelled()) return false;
            line(l.name, l.amount);
        }
        // The heading above is printed even without accounts, when only stocks are listed, but the
        // total line is then left out.
        if (!data.accounts.empty()) line(QStringLiteral("合　　　計"), data.accountTotal);
        if (stocks) {
            heading(QStringLiteral("ziv株券情報"));
            for (const SisanLine& l : data.stocks) {
                QCoreApplication::processEvents();
                if (cancelled()) return false;
                line(l.name, l.amount);
            }
            line(QStringLiteral("合　　　計"), data.stockTotal);
        }
        return true;
    });
}

}  // namespace homeledger::MastersPrint
