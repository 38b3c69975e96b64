/*
 * Shows a month's income and expenses against their budgets in three stacked grids and keeps them
 * current while rows are edited. SubGekkeiRead fetches the month's totals, displays them, and then
 * takes the held rows' share out to leave a base; SubGekkeiCalc later adds the rows' present share
 * to that base without fetching again. A read must therefore come before a recalculation, and both
 * must gather the rows in the same way. Both end in SubGekkeiDisp, which fills the cells and keeps
 * the sums that FncPrintSums hands to printing. An amount beyond the Long range is carried as a
 * marker value, which has to be tested for before any arithmetic.
 */
#include "homeledger/cashbook/SuitouTotals.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <map>

#include "homeledger/app/basNew4.h"
#include "homeledger/cashbook/SuitouBook.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger {

using platform::flexgrid::FlexGrid;

namespace {

constexpr int kTotalsRowTwips = 280;

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// a - b, or the marker when either is the marker or the result leaves the Long range.
int64_t difference(int64_t a, int64_t b)
{
    // The marker is itself a number and would otherwise be subtracted like an amount.
    if (a == kOverflowMark || b == kOverflowMark) return kOverflowMark;
    // Worked out in 64 bits, so the result cannot wrap before its range is tested.
    const int64_t d = a - b;
    return outOfLong(d) ? kOverflowMark : d;
}

// Sum of entries 1..count; the marker once a step leaves the Long range.
int64_t saturatedSum(const basKeisan::Totals& values, int16_t count)
{
    int64_t sum = 0;
    // Entry 0 is passed over, so count is the index of the last entry: count 2 with {0, 300, 500}
    // gives 800. A table shorter than count ends the sum early.
    for (int k = 1; k <= count && k < int(values.size()); ++k) {
        sum += values[size_t(k)];
        if (outOfLong(sum)) return kOverflowMark;
    }
    return sum;
}

// The two grey lines across the one cell of the panel that has no value (the budget
// comparison of the month's balance).
class CrossedCell : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, 0);
    }
};

int64_t at(const basKeisan::Totals& values, int k)
{
    // An entry past the end of the table counts as 0; k must not be negative.
    return k < int(values.size()) ? values[size_t(k)] : 0;
}

}  // namespace

QString FncGekkeiText(int64_t value)
{
    if (value == kOverflowMark) return QStringLiteral("#########");
    // The sign is set apart while the commas go in, or -123456 would become "-,123,456". From the
    // right, 1234567 gets its commas at 4 and then 1, giving "1,234,567".
    QString digits = QString::number(value < 0 ? -value : value);
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

SuitouTotals::SuitouTotals(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picSyukei"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The captions of the first grid set the widths of all three: their spaces are part of
    // the design, and the other grids line up under them.
    const QString captions[4] = {QStringLiteral("費目") + QString(8, QLatin1Char(' ')),
                                 QStringLiteral("合計金額 "), QStringLiteral("予算金額 "),
                                 QStringLiteral("予算比較")};
    int widths[4] = {};
    const QFontMetrics fm(font());
    for (int c = 0; c < 4; ++c)
        widths[c] = platform::ui::pixelsToTwipsX(fm.horizontalAdvance(captions[c])) + 120;
    for (int i = 0; i < 3; ++i) {
        FlexGrid* g = grdSyukei[i] = new FlexGrid(this);
        g->setObjectName(QStringLiteral("grdSyukei_%1").arg(i));
        g->setCols(4);
        g->setFixedCols(0);
        // The first grid holds the headings and the income row, the last one the expense total and
        // the balance. The middle one starts empty and gets a row per expense item in
        // SubGekkeiDisp.
        g->setRows(i == 1 ? 0 : 2);
        g->setFixedRows(i == 0 ? 1 : 0);
        g->setEditable(0);
        for (int c = 0; c < 4; ++c) g->setColWidth(c, widths[c]);
        g->setRowHeightMin(kTotalsRowTwips);
        // Only the middle grid stretches, so it takes whatever height the two fixed grids leave.
        box->addWidget(g, i == 1 ? 1 : 0);
    }
    const int twoRows = platform::ui::twipsToPixelsY(2 * kTotalsRowTwips) + 4;
    grdSyukei[0]->setFixedHeight(twoRows);
    grdSyukei[2]->setFixedHeight(twoRows);
    int total = 0;
    for (int w : widths) total += platform::ui::twipsToPixelsX(w);
    setFixedWidth(total + 24);
    for (int c = 0; c < 4; ++c) grdSyukei[0]->setTextMatrix(0, c, captions[c]);
    grdSyukei[0]->setTextMatrix(1, 0, QStringLiteral("収入合計"));
    grdSyukei[2]->setTextMatrix(0, 0, QStringLiteral("支出合計"));
    grdSyukei[2]->setTextMatrix(1, 0, QStringLiteral("収支差額"));

    // A child of the viewport, because visualRect in placeCross answers in the viewport's
    // coordinates.
    linSyukei = new CrossedCell(grdSyukei[2]->viewport());
    linSyukei->setObjectName(QStringLiteral("linSyukei"));
    // Clicks on the cross go through to the grid beneath.
    linSyukei->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblGekkeiMsg = new QLabel(QStringLiteral("支出の費目が登録されていません"), grdSyukei[1]);
    lblGekkeiMsg->setObjectName(QStringLiteral("lblGekkeiMsg"));
    lblGekkeiMsg->move(8, 8);
    // Sized to its text when it is first shown (showNoItemsNote): most ledgers never show it.
    lblGekkeiMsg->hide();
    // The month totals read the items' level-0 parents from the work table of the yearly
    // database; it must follow the items as they are when the window opens. It is checked
    // now, and written anew from the items, as every opening of the window writes it, just
    // after the window's first paint: the table already holds what the rewrite writes, and its
    // transaction (a journal, a flush to disk) need not hold up the first picture.
    basKeisan::SubQuerySuitouSync();
    // A hidden widget gets no paint event, and this panel may be hidden a few lines below.
    // Watching the parent keeps the rewrite from waiting until the panel is shown.
    m_rewriteAfterPaint = parent ? parent : this;
    m_rewriteAfterPaint->installEventFilter(this);
    basHimoku::SubLoadHimokuTbl();
    // The ledger's stored choice: shown unless it says "0".
    if (basNew4::FncGetGekkeiDisp() == QLatin1String("0")) {
        GekkeiDispFlg = 0;
        hide();
    }
}

bool SuitouTotals::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rewriteAfterPaint && event->type() == QEvent::Paint) {
        // Removed at the first paint, so the rewrite is scheduled once.
        m_rewriteAfterPaint->removeEventFilter(this);
        m_rewriteAfterPaint = nullptr;
        // After the paint and the flush that ends it.
        QTimer::singleShot(0, this, [] { basKeisan::SubMakeQuerySuitou(); });
    }
    // The paint event itself must go on to the watched widget.
    return QWidget::eventFilter(watched, event);
}

void SuitouTotals::showNoItemsNote(bool shown)
{
    if (shown && !m_noItemsNoteSized) {
        lblGekkeiMsg->adjustSize();
        m_noItemsNoteSized = true;
    }
    lblGekkeiMsg->setVisible(shown);
}

void SuitouTotals::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCross();
}

void SuitouTotals::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeCross();
}

void SuitouTotals::placeCross()
{
    FlexGrid* g = grdSyukei[2];
    // Row 1, column 3 is the balance's budget comparison. Its rectangle changes with the layout,
    // so it is fetched anew on each resize and show.
    linSyukei->setGeometry(g->visualRect(g->model()->index(1, 3)));
    linSyukei->raise();
}

int16_t SuitouTotals::FncPeriodOf(const SuitouBook& book, int16_t chosenPeriod)
{
    // Mode 0 uses the month selector; in other modes the month is the one whose range holds the
    // work date, both ends included. Either way 0 means no month, and SubGekkeiRead then leaves
    // the cells blank.
    if (book.DispMode == 0) return chosenPeriod >= 1 && chosenPeriod <= 12 ? chosenPeriod : 0;
    for (int16_t n = 1; n <= 12; ++n) {
        const KikanType& k = kakei().KikanTbl[size_t(n)];
        // An entry with start date 0 is passed over, as it describes no range.
        if (k.KikanStartDate != 0 && kakei().WorkDate >= k.KikanStartDate &&
            kakei().WorkDate <= k.KikanEndDate)
            return n;
    }
    return 0;
}

void SuitouTotals::SubRowSyukei(const SuitouBook& book, Totals& totals, uint8_t hmkType)
{
    SubRowSyukei(book.SuitouTbl, book.SuitouCnt, totals, hmkType);
}

void SuitouTotals::SubRowSyukei(const std::vector<SuitouRecord>& rows, int16_t count,
                                Totals& totals, uint8_t hmkType)
{
    // Each item's level-0 parent is looked up once per call, not once per row.
    std::map<int32_t, int32_t> parentOf;
    // SubAddSyukei takes this running sum as well, but it is not returned: callers sum the totals
    // table themselves.
    int32_t total = 0;
    // Rows count from 1; entry 0 is not a row.
    for (int16_t i = 1; i <= count && size_t(i) < rows.size(); ++i) {
        const SuitouRecord& r = rows[size_t(i)];
        // Rows with OrgFlg 2 are left to SubKyuyoSyukei, so no row is counted by both methods.
        // EditFlg 3 excludes a row from both.
        if (r.HmkType != hmkType || r.HmkSeqCd == 0 || r.EditFlg == 3 || r.OrgFlg == 2) continue;
        // A row with a CreditCd counts only while SyukeiOpt is 1.
        if (kakei().SyukeiOpt != 1 && r.CreditCd != 0) continue;
        auto found = parentOf.find(r.HmkSeqCd);
        // A result of 0 is remembered too, so an item that is gone costs one lookup however many
        // rows use it.
        if (found == parentOf.end())
            found =
                parentOf.emplace(r.HmkSeqCd, basHimoku::FncGetHmkCd1(r.HmkType, r.HmkSeqCd)).first;
        if (found->second == 0) continue;  // the item is gone from 費目
        basKeisan::SubAddSyukei(0, hmkType, found->second, totals, total, r.Price);
    }
}

void SuitouTotals::SubKyuyoSyukei(const SuitouBook& book, Totals& outTotals, Totals& inTotals)
{
    SubKyuyoSyukei(book.SuitouTbl, book.SuitouCnt, outTotals, inTotals);
}

void SuitouTotals::SubKyuyoSyukei(const std::vector<SuitouRecord>& rows, int16_t count,
                                  Totals& outTotals, Totals& inTotals)
{
    for (int16_t i = 1; i <= count && size_t(i) < rows.size(); ++i) {
        const SuitouRecord& r = rows[size_t(i)];
        // The counterpart of the test in SubRowSyukei. One such row can touch both tables, which
        // is why this pass takes expenses and income together and has no type to choose.
        if (r.EditFlg == 3 || r.OrgFlg != 2) continue;
        basKeisan::SubKyuyoRowSyukei(r, outTotals, inTotals);
    }
}

void SuitouTotals::clearValues()
{
    grdSyukei[1]->setRows(0);
    // Column 0 holds the captions and stays.
    for (int c = 1; c <= 3; ++c) {
        grdSyukei[0]->setTextMatrix(1, c, QString());
        grdSyukei[2]->setTextMatrix(0, c, QString());
        // The crossed cell in column 3 carries no text to clear.
        if (c < 3) grdSyukei[2]->setTextMatrix(1, c, QString());
    }
}

void SuitouTotals::SubGekkeiRead(const SuitouBook& book, int16_t chosenPeriod)
{
    SubGekkeiRead(book.SuitouTbl, book.SuitouCnt, FncPeriodOf(book, chosenPeriod));
}

void SuitouTotals::SubGekkeiRead(const std::vector<SuitouRecord>& rows, int16_t count,
                                 int16_t period)
{
    const int16_t b = period >= 1 && period <= 12 ? period : int16_t(0);
    // Set before the early returns, so that SubGekkeiCalc sees 0 and does nothing when no month
    // could be read.
    GekkeiKikanNo = b;
    clearValues();
    GekkeiInBase.clear();
    GekkeiOutBase.clear();
    if (tblCount(kakei().HimokuOutTbl) == 0) {
        showNoItemsNote(true);
        return;
    }
    showNoItemsNote(false);
    // A date outside the data year (or no month chosen) has no month to show.
    if (b == 0) return;
    const KikanType& k = kakei().KikanTbl[size_t(b)];
    const int16_t ni = tblCount(kakei().HimokuInTbl);
    const int16_t ne = tblCount(kakei().HimokuOutTbl);

    Totals e, in;
    int32_t eTotal = 0, iTotal = 0;
    basKeisan::SubSyukeiHimoku(k.KikanStartDate, k.KikanEndDate, e, in, eTotal, iTotal);
    // The base starts as the full totals; the held rows' share comes out at the end, after the
    // full totals have been displayed.
    GekkeiOutBase = e;
    GekkeiInBase = in;
    if (ni > 0)
        basKeisan::SubYosanSum(YosanInTbl, k.KikanMonth, 1, kakei().HimokuInTbl, ni, 0);
    else
        YosanInTbl.assign(2, 0);
    basKeisan::SubYosanSum(YosanOutTbl, k.KikanMonth, 1, kakei().HimokuOutTbl, ne, 0);
    SubGekkeiDisp(kakei().HimokuOutTbl, in, e, YosanInTbl, YosanOutTbl, ni, ne);

    // What the held rows add now is added back on every recalculation, so it leaves the base.
    Totals rowsOut(size_t(ne) + 1, 0), rowsIn(size_t(ni) + 1, 0);
    SubRowSyukei(rows, count, rowsOut, 1);
    if (ni > 0) {
        SubRowSyukei(rows, count, rowsIn, 0);
        SubKyuyoSyukei(rows, count, rowsOut, rowsIn);
    }
    auto subtract = [](Totals& base, const Totals& rows) {
        // If an item's total is 5000 and the held rows give 1200 of it, the base is 3800. When the
        // rows later come to 1500, SubGekkeiCalc shows 5300.
        for (size_t n = 1; n < base.size() && n < rows.size(); ++n) {
            const int64_t v = int64_t(base[n]) - rows[n];
            base[n] = outOfLong(v) ? kOverflowMark : int32_t(v);
        }
    };
    subtract(GekkeiOutBase, rowsOut);
    subtract(GekkeiInBase, rowsIn);
}

void SuitouTotals::SubGekkeiCalc(const SuitouBook& book)
{
    SubGekkeiCalc(book.SuitouTbl, book.SuitouCnt);
}

void SuitouTotals::SubGekkeiCalc(const std::vector<SuitouRecord>& rows, int16_t count)
{
    if (tblCount(kakei().HimokuOutTbl) == 0) {
        showNoItemsNote(true);
        return;
    }
    showNoItemsNote(false);
    if (GekkeiKikanNo == 0) return;
    const int16_t ni = tblCount(kakei().HimokuInTbl);
    const int16_t ne = tblCount(kakei().HimokuOutTbl);
    Totals rowsOut(size_t(ne) + 1, 0), rowsIn(size_t(ni) + 1, 0);
    // The same steps under the same condition as in SubGekkeiRead. If one of them changed alone,
    // the difference would appear as an amount nobody entered.
    SubRowSyukei(rows, count, rowsOut, 1);
    if (ni > 0) {
        SubRowSyukei(rows, count, rowsIn, 0);
        SubKyuyoSyukei(rows, count, rowsOut, rowsIn);
    }
    auto add = [](const Totals& base, const Totals& rows) {
        // Sized by the present items, not by the base: an item the base does not reach starts from
        // 0.
        Totals sum(rows.size(), 0);
        for (size_t n = 1; n < sum.size(); ++n) {
            const int64_t v = int64_t(n < base.size() ? base[n] : 0) + rows[n];
            sum[n] = outOfLong(v) ? kOverflowMark : int32_t(v);
        }
        return sum;
    };
    const Totals e = add(GekkeiOutBase, rowsOut);
    const Totals in = ni > 0 ? add(GekkeiInBase, rowsIn) : Totals(2, 0);
    // The budgets are those of the last read; a changed budget shows only after SubGekkeiRead.
    SubGekkeiDisp(kakei().HimokuOutTbl, in, e, YosanInTbl, YosanOutTbl, ni, ne);
}

void SuitouTotals::SubGekkeiDisp(const HimokuTbl& outItems, const Totals& inTotals,
                                 const Totals& outTotals, const Totals& inBudgets,
                                 const Totals& outBudgets, int16_t inCount, int16_t outCount)
{
    auto colour = [](FlexGrid* g, int row, int64_t value) {
        g->setCellForeColor(row, 3, value < 0 ? kRed : kBlack);
    };
    const int64_t inSum = saturatedSum(inTotals, inCount);
    const int64_t inBudget = saturatedSum(inBudgets, inCount);
    grdSyukei[0]->setTextMatrix(1, 1, FncGekkeiText(inSum));
    grdSyukei[0]->setTextMatrix(1, 2, FncGekkeiText(inBudget));
    // Income is total minus budget, while expenses below are budget minus total, so a negative
    // figure is the unfavourable one on both sides. Income of 300,000 against 320,000 gives
    // -20,000; expenses of 45,000 against 40,000 give -5,000, both in red.
    const int64_t inDiff = difference(inSum, inBudget);
    grdSyukei[0]->setTextMatrix(1, 3, FncGekkeiText(inDiff));
    // The marker is coloured as 0, so it shows in black whatever its sign.
    colour(grdSyukei[0], 1, inDiff == kOverflowMark ? 0 : inDiff);

    FlexGrid* g = grdSyukei[1];
    // The earlier state is put back afterwards, so a caller that had already switched redrawing
    // off keeps it off.
    const bool redraw = g->Redraw();
    g->setRedraw(false);
    g->setRows(outCount);
    g->setRowHeightMin(kTotalsRowTwips);
    int64_t outSum = 0, outBudget = 0;
    for (int k = 1; k <= outCount; ++k) {
        // This grid has no heading row, so item 1 stands in row 0.
        const int row = k - 1;
        const int64_t total = at(outTotals, k);
        const int64_t budget = at(outBudgets, k);
        g->setTextMatrix(
            row, 0, k < int(outItems.size()) ? outItems[size_t(k)].HmkNm.trimmed() : QString());
        g->setTextMatrix(row, 1, FncGekkeiText(total));
        g->setTextMatrix(row, 2, FncGekkeiText(budget));
        const int64_t diff = difference(budget, total);
        g->setTextMatrix(row, 3, FncGekkeiText(diff));
        colour(g, row, diff == kOverflowMark ? 0 : diff);
        // An amount that would push a sum out of the Long range is left out of it.
        if (total != kOverflowMark && !outOfLong(outSum + total)) outSum += total;
        if (budget != kOverflowMark && !outOfLong(outBudget + budget)) outBudget += budget;
    }
    g->setRedraw(redraw);

    FlexGrid* s = grdSyukei[2];
    s->setTextMatrix(0, 1, FncGekkeiText(outSum));
    s->setTextMatrix(0, 2, FncGekkeiText(outBudget));
    s->setTextMatrix(0, 3, FncGekkeiText(difference(outBudget, outSum)));
    // The balance is income minus expenses; if the income sum is the marker, the balance is too.
    s->setTextMatrix(1, 1, FncGekkeiText(difference(inSum, outSum)));
    s->setTextMatrix(1, 2, FncGekkeiText(difference(inBudget, outBudget)));

    // Each sum was held to the Long range or replaced by the marker on the way, so narrowing to 32
    // bits leaves the amounts intact.
    GekkeiInSum = int32_t(inSum);
    GekkeiOutSum = int32_t(outSum);
    GekkeiInYosan = int32_t(inBudget);
    GekkeiOutYosan = int32_t(outBudget);
    GekkeiOutTbl = outTotals;
}

void SuitouTotals::SubSetGekkeiDisp(bool shown, const SuitouBook& book, int16_t chosenPeriod)
{
    GekkeiDispFlg = shown ? 1 : 0;
    // The choice is stored before anything is read, so it is kept for hiding as well as showing.
    basNew4::SubSetGekkeiDisp(shown ? QStringLiteral("1") : QStringLiteral("0"));
    setVisible(shown);
    if (!shown) return;
    SubCaptionsSet();
    // The items are loaded before the read, which sizes its tables and the grid by their number.
    basHimoku::SubLoadHimokuTbl();
    SubGekkeiRead(book, chosenPeriod);
}

void SuitouTotals::SubCaptionsSet()
{
    grdSyukei[0]->setTextMatrix(1, 0, QStringLiteral("収入合計"));
    grdSyukei[2]->setTextMatrix(0, 0, QStringLiteral("支出合計"));
    grdSyukei[2]->setTextMatrix(1, 0, QStringLiteral("収支差額"));
}

SuitouPrintSums SuitouTotals::FncPrintSums() const
{
    // Everything is copied from the last display without recalculating, so a print under way keeps
    // its figures when the panel changes.
    SuitouPrintSums sums;
    sums.InSum = GekkeiInSum;
    sums.OutSum = GekkeiOutSum;
    sums.InYosan = GekkeiInYosan;
    sums.OutYosan = GekkeiOutYosan;
    sums.OutTbl = GekkeiOutTbl;
    sums.YosanOutTbl = YosanOutTbl;
    return sums;
}

}  // namespace homeledger
