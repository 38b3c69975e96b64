/*
 * Prints one month's garbage records as a table with fixed columns. The entry function limits the
 * month to the accounting year, fetches the days and lays them out row by row, calling header for
 * each page and dayLine for the first row of each day. The progress window's cancel flag is shared
 * state: -1 asks to stop, and it is put back to 0 at the end. A run without data or a cancelled
 * one goes through the same closing steps, which discard the document.
 */
#include "homeledger/ecobook/GarbagePrint.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <array>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basMoji.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/KankyoDay.h"
#include "platform/vb/Vb.h"

namespace homeledger::eco {
namespace {

constexpr float L = 10;
constexpr float T = 10;
// Column edges from left to right, 10 to 190. Edges 1 to 5 enclose the kitchen waste, whose inner
// edges 2 to 4 separate the bag sizes and the weight; header and dayLine both place their text by
// these indexes.
constexpr std::array<float, 9> X{L,       L + 10,  L + 30,  L + 50, L + 70,
                                 L + 102, L + 160, L + 170, L + 180};
// Row 59 starts at 10 + 20 + 236 = 266 and ends at 270, exactly where the vertical lines drawn by
// header end (T + 260). Changing the row height or this count means changing that length too.
constexpr int kLines = 60;

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kMincho = QStringLiteral("ＭＳ 明朝");

float lineTop(int k) { return T + 20 + 4 * float(k); }

// Leaves the font at Mincho 9 and the line style at 0, the settings the rows below it use.
void header(common::clsPrint& p, int year, int month)
{
    p.DrawStyle(0);
    p.FontName(kGothic);
    p.FontSize(8);
    p.SubPrStrInrectLeft(X[0], T + 3, T + 3, kakei().KakeiNm.trimmed());
    p.FontSize(12);
    p.SubPrStrInrectCenter(X[0], T, X[0] + 180, T + 15,
                           QStringLiteral("ごみの記録（") + QString::number(year) +
                               QStringLiteral("年") + QString::number(month) +
                               QStringLiteral("月）"));
    p.FontSize(8);
    p.SubPrStrInrectRight(X[0] + 180, T, T + 15, "Page : " + QString::number(p.PageNum()));
    p.FontName(kMincho);
    p.FontSize(9);
    // Pairs of edge indexes that each heading is centred between; {1, 5} spans all the kitchen
    // waste columns with one heading.
    const std::array<std::pair<size_t, size_t>, 5> cols{{{0, 1}, {1, 5}, {5, 6}, {6, 7}, {7, 8}}};
    const char* heads[5] = {"日付", "生ごみ", "家庭ごみ", "ﾘｻｲｸﾙ", "捨てた"};
    for (size_t i = 0; i < 5; ++i)
        p.SubPrStrInrectCenter(X[cols[i].first], T + 15, X[cols[i].second], T + 20,
                               QString::fromUtf8(heads[i]));
    p.LineA(X[0], T + 15, X[0] + 180, T + 15);
    p.LineA(X[0], T + 20, X[0] + 180, T + 20);
    for (float x : {X[1], X[5], X[5] + 1, X[6], X[7]}) p.LineA(x, T + 15, x, T + 260);
}

void dayLine(common::clsPrint& p, const PrintDay& d, int k)
{
    const float top = lineTop(k), bottom = top + 4;
    // Takes month and day out of a yyyymmdd number: 20240305 gives 3 and 5, printed as 03/05.
    p.SubPrStrInrectLeft(X[0] + 1, top, bottom,
                         QString::number(d.date / 100 % 100).rightJustified(2, '0') + "/" +
                             QString::number(d.date % 100).rightJustified(2, '0'));
    p.SubPrStrInrectLeft(X[1] + 1, top, bottom, QStringLiteral("(大)"));
    p.SubPrStrInrectRight(X[2] - 3, top, bottom, d.big + QStringLiteral("個"));
    p.SubPrStrInrectLeft(X[2] + 1, top, bottom, QStringLiteral("(中)"));
    p.SubPrStrInrectRight(X[3] - 3, top, bottom, d.mdl + QStringLiteral("個"));
    p.SubPrStrInrectLeft(X[3] + 1, top, bottom, QStringLiteral("(小)"));
    p.SubPrStrInrectRight(X[4] - 3, top, bottom, d.sml + QStringLiteral("個"));
    p.SubPrStrInrectRight(X[4] + 12, top, bottom, QStringLiteral("(重量)"));
    p.SubPrStrInrectRight(X[5] - 3, top, bottom, d.weight + QStringLiteral(" Kg"));
    // Only the line below the kitchen waste uses style 2; the style goes back to 0 for the lines
    // that follow.
    p.DrawStyle(2);
    p.LineA(X[1], bottom, X[5], bottom);
    p.DrawStyle(0);
}

}  // namespace

bool FncPrintGarbageRecord(int32_t shownDate)
{
    const int year = shownDate / 10000, month = shownDate / 100 % 100;
    // The dates are yyyymmdd numbers, so comparing them as integers compares them in time. For a
    // shown date in April 2024 the range is 20240401 to 20240430; an accounting year that starts
    // on 20240410 moves the first day to that date.
    const int32_t first = std::max(year * 10000 + month * 100 + 1, kakei().NendoFrDate);
    const int32_t last = std::min(
        year * 10000 + month * 100 + platform::vb::daysInMonth(year, month), kakei().NendoToDate);
    common::frmPrCancel* progress = common::frmPrCancel::Instance();
    const std::vector<PrintDay> days = KankyoDay::printDays(first, last);
    if (days.empty()) {
        common::basModalShow::FncMsgBox(kMsgNoPrintData, common::basModalShow::vbOKOnly);
        // Marks the empty month as cancelled, so that the closing steps discard the document just
        // as after a real cancel.
        progress->setProFlgCancel(-1);
    }
    common::clsPrint p;
    p.SubSetObj(common::currentPrintTarget());
    p.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    p.DrawStyle(0);
    p.DrawWidth(1);
    p.FontName(kMincho);
    bool drawn = !days.empty();
    if (drawn) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        header(p, year, month);
        int k = 0;
        for (const PrintDay& d : days) {
            // Lets the progress window handle its clicks during the loop; without it the flag
            // tested next could not change while the pages are drawn.
            QCoreApplication::processEvents();
            if (progress->ProFlgCancel() == -1) {
                drawn = false;
                break;
            }
            // The other items start on the day's second row, as the first holds the bag counts,
            // hence the + 1. Three recycling lines and three others need max(3, 4, 1) = 4 rows,
            // and a day with neither still takes one.
            const int n = std::max<int>({int(d.lines.size()), int(d.others.size()) + 1, 1});
            for (int i = 0; i < n; ++i, ++k) {
                // The page turns only when another row is waiting, so exactly 60 rows do not leave
                // an empty second page.
                if (k == kLines) {
                    p.NewPage();
                    header(p, year, month);
                    k = 0;
                    // A day that runs over the page end gets its date again at the top. At i == 0
                    // dayLine prints the date itself, so it would appear twice.
                    if (i > 0) {
                        p.FontName(kMincho);
                        p.FontSize(9);
                        p.SubPrStrInrectLeft(X[0] + 1, lineTop(0), lineTop(0) + 4,
                                             common::basMoji::FncDateFormat(d.date, 9));
                    }
                }
                const float top = lineTop(k), bottom = top + 4;
                p.FontName(kMincho);
                p.FontSize(9);
                if (i == 0) dayLine(p, d, k);
                if (i == 1 && !d.others.empty())
                    p.SubPrStrInrectLeft(X[1] + 1, top, bottom, QStringLiteral("(他)"));
                if (i < int(d.lines.size())) {
                    const PrintDay::Line& line = d.lines[size_t(i)];
                    p.SubPrStrInrectLeft(X[5] + 2, top, bottom, line.name);
                    p.SubPrStrInrectRight(X[7] - 2, top, bottom, line.recycled);
                    p.SubPrStrInrectRight(X[8] - 2, top, bottom, line.dumped);
                }
                if (i >= 1 && i - 1 < int(d.others.size())) {
                    const OtherDust& o = d.others[size_t(i - 1)];
                    p.FontSize(6);
                    p.SubPrStrInrectLeft(X[1] + 8, top, bottom, o.name);
                    if (!o.remark.isEmpty())
                        p.SubPrStrInrectLeft(X[1] + 40, top, bottom, "(" + o.remark + ")");
                    p.FontSize(9);
                }
                // Closes the day's block across the full width, below whichever side has more
                // rows.
                if (i == n - 1) p.LineA(X[0], bottom, X[8], bottom);
            }
        }
        QGuiApplication::restoreOverrideCursor();
    }
    // Looks at the flag once more, for a cancel that came after the last test in the loop.
    if (!drawn || progress->ProFlgCancel() != 0) {
        p.KillDoc();
        drawn = false;
    }
    p.EndDoc();
    // The progress window is one shared instance, so a flag left at -1 would stop the next print
    // at its first day.
    progress->setProFlgCancel(0);
    return drawn;
}

}  // namespace homeledger::eco
