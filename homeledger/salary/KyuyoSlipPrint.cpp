/*
 * Prints one salary slip as a table with income, deductions and account deposits side by side.
 * FncPrintSlip refuses a slip without a date or without lines, then hands LedgerListPrint a
 * callback that draws the frame and fills it row by row, starting a new framed page when one is
 * full. The helpers place text relative to the origin L, T and the column edges C, so the frame
 * and the rows stay aligned. Cancelling is shared with the progress window through its
 * ProFlgCancel value.
 */
#include "homeledger/salary/KyuyoSlipPrint.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>

#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basMoji.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/LedgerListPrint.h"
#include "platform/vb/Vb.h"

namespace homeledger::salary {
namespace {

constexpr float L = 10;
constexpr float T = 10;
// Eight edges bound seven columns, measured from L: column c runs from C[c] to C[c + 1], so the
// first amount column lies between 42 and 63. Edges 2 and 4 separate the three sections.
constexpr std::array<float, 8> C = {0, 32, 53, 85, 106, 127, 159, 180};
constexpr int kLinesPerPage = 46;

bool cancelled() { return common::frmPrCancel::Instance()->ProFlgCancel() == -1; }

// Sets the cancel value as well as showing the message, so cancelled() reports true after a
// refusal.
void refuse(const QString& message)
{
    common::basModalShow::FncMsgBox(message, common::basModalShow::vbOKOnly);
    common::frmPrCancel::Instance()->setProFlgCancel(-1);
}

// Runs once per page, since the page number and the lines have to be drawn anew after NewPage.
void frame(common::clsPrint& p, const SlipPrintData& d)
{
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.FontSize(12);
    const QString title = QStringLiteral("＜") + d.kyuyoNm.trimmed() + QStringLiteral("＞ ") +
                          (d.type == 0 ? QStringLiteral("給与明細") : QStringLiteral("賞与明細")) +
                          QString::number(d.date / 10000) + QStringLiteral("年") +
                          QString::number(d.date / 100 % 100) + QStringLiteral("月") +
                          QString::number(d.date % 100) + QStringLiteral("日支給") +
                          QStringLiteral("    ") + d.payment;
    p.SubPrStrInrectCenter(L + C[0], T, L + C[7], T + 5, title);
    p.FontSize(11);
    const QString net = d.net == QStringLiteral("0") ? QStringLiteral("        ") : d.net;
    p.SubPrStrInrectRight(L + C[6], T, T + 15,
                          QStringLiteral("差引支給額 : ") + net + QStringLiteral("円"));
    p.FontSize(8);
    p.SubPrStrInrectRight(L + C[7], T, T + 15, "Page : " + QString::number(p.PageNum()));
    p.FontSize(9);
    p.SubPrStrInrectCenter(L + C[0], T + 10, L + C[2], T + 17, QStringLiteral("収入項目"));
    p.SubPrStrInrectCenter(L + C[2], T + 10, L + C[4], T + 17, QStringLiteral("支出項目"));
    p.SubPrStrInrectCenter(L + C[4], T + 10, L + C[7], T + 17, QStringLiteral("口座預け入れ"));
    const char* heads[7] = {"費目名", "金額", "費目名", "金額", "費目名", "口座", "金額"};
    for (size_t c = 0; c < 7; ++c)
        p.SubPrStrInrectCenter(L + C[c], T + 17, L + C[c + 1], T + 25, QString::fromUtf8(heads[c]));
    p.DrawStyle(0);
    for (size_t c : {size_t(2), size_t(4)}) p.LineA(L + C[c], T + 10, L + C[c], T + 260);
    for (float y : {T + 10, T + 17, T + 25}) p.LineA(L + C[0], y, L + C[7], y);
    // Style 2 is for the column lines inside a section; style 0 is set again below so that later
    // drawing does not inherit it.
    p.DrawStyle(2);
    p.DrawWidth(1);
    for (size_t c : {size_t(1), size_t(3), size_t(5), size_t(6)})
        p.LineA(L + C[c], T + 17, L + C[c], T + 260);
    p.DrawStyle(0);
}

void name(common::clsPrint& p, float left, float top, const QString& text)
{
    const QString t = text.trimmed();
    // A name longer than 18 by FncLenB gets the smaller font to help it fit its column.
    p.FontSize(common::basMoji::FncLenB(t) > 18 ? 8 : 9);
    p.SubPrStrInrectLeft(left + 0.5f, top, top + 5, t);
}

void amount(common::clsPrint& p, float right, float top, const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty() || t == QStringLiteral("0")) return;
    p.FontSize(9);
    p.SubPrStrInrectRight(
        right - 0.5f, top, top + 5,
        platform::vb::Format(t.toDouble(), QStringLiteral("###,###,###,###,###0")));
}

}  // namespace

bool FncPrintSlip(const SlipPrintData& d)
{
    if (d.date == 0) {
        refuse(kMsgSelectDateFirst);
        return false;
    }
    size_t lines = 0;
    // The longest section sets the number of rows: sections of 5, 2 and 1 items give 5, and the
    // shorter ones leave their cells empty.
    for (const auto& s : d.sections) lines = std::max(lines, s.size());
    if (lines == 0) {
        refuse(kMsgNoPrintData);
        return false;
    }
    return LedgerListPrint::FncPrintDocument([&d, lines](common::clsPrint& p) {
        frame(p, d);
        int n = 1;
        for (size_t i = 0; i < lines; ++i, ++n) {
            // Lets a click on the cancel window be handled during the loop; without it the check
            // below would not see the click.
            QCoreApplication::processEvents();
            if (cancelled()) return false;
            // Row 47 finds n at 47, opens a new page and goes back to n = 1, the first line under
            // the headings.
            if (n > kLinesPerPage) {
                p.NewPage();
                frame(p, d);
                n = 1;
            }
            const float top = T + 25 + 5 * float(n - 1);
            if (i < d.sections[0].size()) {
                name(p, L + C[0], top, d.sections[0][i].name);
                amount(p, L + C[2], top, d.sections[0][i].amount);
            }
            if (i < d.sections[1].size()) {
                name(p, L + C[2], top, d.sections[1][i].name);
                amount(p, L + C[4], top, d.sections[1][i].amount);
            }
            if (i < d.sections[2].size()) {
                p.FontSize(9);
                p.SubPrStrInrectLeft(L + C[4] + 0.5f, top, top + 5, QStringLiteral("口座預入れ"));
                name(p, L + C[5], top, d.sections[2][i].name);
                amount(p, L + C[7], top, d.sections[2][i].amount);
            }
        }
        return true;
    });
}

}  // namespace homeledger::salary
