// The trend page of the totals window: the twelve accounting months of the open year and the
// year beside them, in three bands (income items, expense items, accounts), each with its
// totals row, and beside every amount the budget or the previous year and the difference.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/totals/frmSyukei.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using platform::flexgrid::FlexGrid;
const QColor kSuiiRed(192, 0, 0);
const QColor kCompareBack(255, 255, 192);
const QColor kDiffBack(192, 192, 255);
// Doubles as a marker: suiiTotal writes it for a sum at the limit and shownOf recognises it when
// the cell is read back, so both must use the same text.
const QString kHashes = QStringLiteral("#########");

QString suiiNumber(double v) { return platform::vb::Format(v, QStringLiteral("###,###,##0")); }
QString suiiTotal(int64_t v) { return v >= basKeisan::kSumMax ? kHashes : suiiNumber(double(v)); }

// The amount a cell shows; the overflow mark reads as the largest Long, an empty cell as 0.
double shownOf(FlexGrid* g, int r, int c)
{
    const QString text = g->TextMatrix(r, c);
    if (text == kHashes) return basKeisan::kSumMax;
    QString digits = text;
    digits.remove(',');
    return digits.trimmed().toDouble();
}
// Gives 64 bits so that two Longs can be subtracted without overflow; clampLong brings the result
// back into range.
int64_t longOf(FlexGrid* g, int r, int c) { return int64_t(shownOf(g, r, c)); }

int32_t at(const std::vector<int32_t>& t, int i)
{
    // A table can be shorter than the current list of items or accounts; a missing entry counts as
    // 0 instead of being read past the end.
    return i >= 0 && i < int(t.size()) ? t[size_t(i)] : 0;
}
}  // namespace

// Lays out three bands by three parts: part 0 holds the names, part 1 the months, part 2 the year.
// Amount columns run in threes: the amount, its comparison and the difference. A band's main grid
// sits in layout row 2 * band and its totals grid in the row below, so band 2 takes rows 4 and 5.
// SubSuiiInit later sizes the columns and SubSuiiDisp fills the cells.
void frmSyukei::buildTrendPage(QWidget* picNenkanSuii)
{
    auto* page = new QVBoxLayout(picNenkanSuii);
    auto* frame = new QGroupBox(QStringLiteral("オプション"), picNenkanSuii);
    auto* options = new QHBoxLayout(frame);
    const char* names[3] = {"予算との比較", "前年との比較", "比較しない"};
    for (int i = 0; i < 3; ++i) {
        optSyukeiType[size_t(i)] = new QRadioButton(QString::fromUtf8(names[i]), frame);
        optSyukeiType[size_t(i)]->setObjectName(QStringLiteral("optSyukeiType_%1").arg(i));
        options->addWidget(optSyukeiType[size_t(i)]);
        connect(optSyukeiType[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the button being switched off, and for settings made before
            // the window is loaded; both are passed over, so a change of mode runs once.
            if (!on || !m_loaded) return;
            SubSuiiWidth(i);
            // Before the first computation there is nothing to redraw. A full SubSuiiDisp also
            // empties the row comparisons of the mode left behind.
            if (SuiiFlg == 1) SubSuiiDisp();
        });
    }
    options->addStretch(1);
    page->addWidget(frame);

    auto* bands = new QGridLayout;
    bands->setSpacing(0);
    const auto make = [picNenkanSuii](const QString& name, int i) {
        auto* g = new FlexGrid(picNenkanSuii);
        g->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        return g;
    };
    const char* totalNames[3] = {"収入合計", "支出合計", "残高合計"};
    std::array<std::array<FlexGrid*, 3>*, 3> grids{&grdHimokuIn, &grdHimokuOut, &grdKouza};
    std::array<std::array<FlexGrid*, 3>*, 3> totals{&grdHimokuInTotal, &grdHimokuOutTotal,
                                                    &grdKouzaTotal};
    const char* gridNames[3] = {"grdHimokuIn", "grdHimokuOut", "grdKouza"};
    const char* totalGridNames[3] = {"grdHimokuInTotal", "grdHimokuOutTotal", "grdKouzaTotal"};
    for (int band = 0; band < 3; ++band) {
        for (int i = 0; i < 3; ++i) {
            FlexGrid* g = make(QString::fromUtf8(gridNames[band]), i);
            FlexGrid* t = make(QString::fromUtf8(totalGridNames[band]), i);
            (*grids[size_t(band)])[size_t(i)] = g;
            (*totals[size_t(band)])[size_t(i)] = t;
            g->setRows(1);
            g->setFixedRows(1);
            g->setFixedCols(0);
            t->setRows(1);
            t->setFixedRows(0);
            t->setFixedCols(0);
            const bool leads = band == 2 && i == 1;  // the accounts' month totals scroll all
            // Where the scroll bar is always on, its thickness is added to the height, otherwise
            // it would take the room of the one row.
            t->setFixedHeight(platform::ui::twipsToPixelsY(300) + 6 +
                              (leads ? t->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0));
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setHorizontalScrollBarPolicy(leads ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // A band may shrink to its heading and one row (the year grid scrolls the rest):
            // three bands at a grid's usual least height made the page taller than the main
            // window's document area on the smallest screen.
            g->setMinimumHeight(2 * platform::ui::twipsToPixelsY(300));
            g->setCols(i == 1 ? 36 : (i == 2 ? 3 : 1));
            t->setCols(i == 1 ? 36 : (i == 2 ? 3 : 1));
            if (i == 0) {
                g->setFixedWidth(platform::ui::twipsToPixelsX(1800));
                t->setFixedWidth(platform::ui::twipsToPixelsX(1800));
                g->setColWidth(0, 1740);
                t->setColWidth(0, 1740);
                t->setTextMatrix(0, 0, QString::fromUtf8(totalNames[band]));
                g->setTextMatrix(0, 0, QStringLiteral("項目"));
            }
            if (i != 2) g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            bands->addWidget(g, band * 2, i);
            bands->addWidget(t, band * 2 + 1, i, Qt::AlignTop);
            // Tool tips follow the mouse without a button held.
            g->setMouseTracking(true);
            t->setMouseTracking(true);
            connect(g, &FlexGrid::MouseMove, this,
                    [this, g, band, i](int, int, double, double) { suiiToolTip(g, band, i); });
            // The 3 in place of the band tells suiiToolTip that this grid has no heading row.
            connect(t, &FlexGrid::MouseMove, this,
                    [this, t, i](int, int, double, double) { suiiToolTip(t, 3, i); });
        }
        // The year grid leads the band's vertical scroll.
        FlexGrid* year = (*grids[size_t(band)])[2];
        // The lambda copies the array of pointers, not the member arrays they point to, so it
        // stays usable after this function has returned.
        connect(year->verticalScrollBar(), &QScrollBar::valueChanged, this, [year, band, grids] {
            for (int i = 0; i < 2; ++i)
                (*grids[size_t(band)])[size_t(i)]->setTopRow(year->TopRow());
        });
    }
    // One horizontal bar serves all the months: it passes its value to the five other month grids,
    // which fits because SubSuiiInit and SubSuiiWidth give all six the same columns.
    connect(grdKouzaTotal[1]->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) {
                for (FlexGrid* g : {grdHimokuIn[1], grdHimokuOut[1], grdHimokuInTotal[1],
                                    grdHimokuOutTotal[1], grdKouza[1]})
                    g->horizontalScrollBar()->setValue(v);
            });
    bands->setColumnStretch(1, 1);
    bands->setRowStretch(0, 1);
    bands->setRowStretch(2, 2);
    bands->setRowStretch(4, 1);
    page->addLayout(bands, 1);
}

// Sizes the columns once m_months is known: 12 months give 36 columns. It belongs before
// SubSuiiDisp, which writes to column 3 * m - 3 for every month up to SuiiCnt.
void frmSyukei::SubSuiiInit()
{
    for (auto* band : {&grdHimokuIn, &grdHimokuInTotal, &grdHimokuOut, &grdHimokuOutTotal,
                       &grdKouza, &grdKouzaTotal}) {
        FlexGrid* months = (*band)[1];
        FlexGrid* year = (*band)[2];
        months->setCols(3 * m_months.SuiiCnt);
        for (int c = 0; c < months->Cols(); ++c) {
            months->setColWidth(c, 1100);
            months->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        year->setCols(3);
        for (int c = 0; c < 3; ++c) {
            year->setColWidth(c, c == 0 ? 1000 : 880);
            year->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

int frmSyukei::suiiMode() const
{
    if (optSyukeiType[0]->isChecked()) return 0;
    if (optSyukeiType[1]->isChecked()) return 1;
    return 2;
}

// Keeps the budget table between calls: SuiiYosanFlg is 1 while SuiiYosan is filled, and
// SubYosanSave sets it back to 0 so that the next call reads the saved amounts.
void frmSyukei::SubYosanSet0()
{
    // Reloaded when items or accounts were added since it was filled.
    if (SuiiYosanFlg == 1 && !SyukeiSuii::FncYosanStale(SuiiYosan)) return;
    SyukeiSuii::SubYosanSuii(m_months, SuiiYosan);
    SuiiYosanFlg = 1;
}

void frmSyukei::SubSuiiSyukei()
{
    // Override cursors stack, so this one needs the restore at the end; a return added in between
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SyukeiSuii::SubSuiiJisseki(m_months, SuiiJisseki);
    SubYosanSet0();
    SyukeiSuii::SubSuiiZennen(SuiiZennen);
    SubSuiiDisp();
    QApplication::restoreOverrideCursor();
}

// Writes the actual amounts into the first column of each month and of the year, then leaves the
// comparison to SubSuiiHikaku. A change of mode calls it again on the tables already loaded.
void frmSyukei::SubSuiiDisp()
{
    // The sums come first, because the totals rows below take InSum, OutSum and ZanSum from the
    // records.
    SyukeiSuii::SubSuiiSums(SuiiJisseki, SuiiZennen, SuiiYosan);
    const HimokuTbl& ins = kakei().HimokuInTbl;
    const HimokuTbl& outs = kakei().HimokuOutTbl;
    const auto& accounts = kakei().KouzaTbl;
    const int nIn = tblCount(ins), nOut = tblCount(outs), nK = int(accounts.size());
    const int months = m_months.SuiiCnt;
    // Row 0 is the heading, so n entries need n + 1 rows. Blanking the data cells matters for the
    // comparison columns: an empty cell reads as 0 in SubSuiiHikaku, while a left-over figure
    // would be subtracted.
    const auto rows = [](std::array<FlexGrid*, 3>& band, int n) {
        for (FlexGrid* g : band) {
            g->setRows(n + 1);
            for (int r = 1; r <= n; ++r)
                for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(r, c, QString());
        }
    };
    rows(grdHimokuIn, nIn);
    rows(grdHimokuOut, nOut);
    rows(grdKouza, nK);
    // The comparison and difference columns keep their colours on every row.
    for (auto* band : {&grdHimokuIn, &grdHimokuOut, &grdKouza, &grdHimokuInTotal,
                       &grdHimokuOutTotal, &grdKouzaTotal}) {
        const bool total =
            band == &grdHimokuInTotal || band == &grdHimokuOutTotal || band == &grdKouzaTotal;
        for (int i = 1; i <= 2; ++i) {
            FlexGrid* g = (*band)[size_t(i)];
            for (int r = total ? 0 : 1; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c) {
                    // Column 4 gives 4 % 3 = 1 and is the second month's comparison, column 5
                    // gives 2 and is its difference. The three year columns follow the same
                    // pattern.
                    if (c % 3 == 1) g->setCellBackColor(r, c, kCompareBack);
                    if (c % 3 == 2) g->setCellBackColor(r, c, kDiffBack);
                }
        }
    }
    // The item tables are read from index 1, the account table from 0, hence k - 1 for the
    // accounts here and below.
    for (int j = 1; j <= nIn; ++j)
        grdHimokuIn[0]->setTextMatrix(j, 0, ins[size_t(j)].HmkNm.trimmed());
    for (int j = 1; j <= nOut; ++j)
        grdHimokuOut[0]->setTextMatrix(j, 0, outs[size_t(j)].HmkNm.trimmed());
    for (int k = 1; k <= nK; ++k)
        grdKouza[0]->setTextMatrix(k, 0, accounts[size_t(k - 1)].BankNm.trimmed());

    int32_t yearOut = 0, yearIn = 0;
    for (int m = 1; m <= months; ++m) {
        // Month 1 starts at column 0, month 2 at 3 and month 12 at 33.
        const int c = 3 * m - 3;
        const SuiiRec& rec = SuiiJisseki[size_t(m)];
        for (FlexGrid* g : {grdHimokuIn[1], grdHimokuOut[1], grdKouza[1]})
            g->setTextMatrix(0, c, m_months.SuiiTitle[size_t(m)]);
        grdHimokuOutTotal[1]->setTextMatrix(0, c, suiiTotal(rec.OutSum));
        grdHimokuInTotal[1]->setTextMatrix(0, c, suiiTotal(rec.InSum));
        grdKouzaTotal[1]->setTextMatrix(0, c, suiiTotal(rec.ZanSum));
        // The year's totals are built from the months' totals, while the year figures of the rows
        // further down come from record 13.
        basKeisan::addSaturated(yearOut, rec.OutSum);
        basKeisan::addSaturated(yearIn, rec.InSum);
    }
    grdHimokuOutTotal[2]->setTextMatrix(0, 0, suiiTotal(yearOut));
    grdHimokuInTotal[2]->setTextMatrix(0, 0, suiiTotal(yearIn));
    // Balances are not added up over the months: the year shows the balance total of the last
    // month.
    grdKouzaTotal[2]->setTextMatrix(0, 0, suiiTotal(SuiiJisseki[size_t(months)].ZanSum));
    grdHimokuIn[2]->setTextMatrix(0, 0, QStringLiteral("合計"));
    grdHimokuOut[2]->setTextMatrix(0, 0, QStringLiteral("合計"));
    grdKouza[2]->setTextMatrix(0, 0, QStringLiteral("残高"));
    for (int j = 1; j <= nIn; ++j) {
        for (int m = 1; m <= months; ++m)
            grdHimokuIn[1]->setTextMatrix(j, 3 * m - 3,
                                          suiiNumber(at(SuiiJisseki[size_t(m)].InTbl, j)));
        // Record 13 holds the year, after the months from 1 on, so the table needs at least 14
        // entries.
        grdHimokuIn[2]->setTextMatrix(j, 0, suiiTotal(at(SuiiJisseki[13].InTbl, j)));
    }
    for (int j = 1; j <= nOut; ++j) {
        for (int m = 1; m <= months; ++m)
            grdHimokuOut[1]->setTextMatrix(j, 3 * m - 3,
                                           suiiNumber(at(SuiiJisseki[size_t(m)].OutTbl, j)));
        grdHimokuOut[2]->setTextMatrix(j, 0, suiiTotal(at(SuiiJisseki[13].OutTbl, j)));
    }
    for (int k = 1; k <= nK; ++k) {
        for (int m = 1; m <= months; ++m)
            grdKouza[1]->setTextMatrix(k, 3 * m - 3,
                                       suiiNumber(at(SuiiJisseki[size_t(m)].ZanTbl, k - 1)));
        grdKouza[2]->setTextMatrix(k, 0, suiiNumber(at(SuiiJisseki[13].ZanTbl, k - 1)));
    }
    SuiiFlg = 1;
    // Last, because the comparison reads the actual amounts back out of the cells just written.
    SubSuiiHikaku(suiiMode());
}

// Fills the comparison and difference columns from the table that belongs to the mode. Income and
// balances are actual minus comparison, expenses comparison minus actual, so a negative difference
// is the unfavourable one in every band: 250,000 earned against 300,000 gives -50,000, and 90,000
// spent against 80,000 gives -10,000, both in red.
void frmSyukei::SubSuiiHikaku(int mode)
{
    const SyukeiSuii::SuiiTable* t = mode == 0 ? &SuiiYosan : (mode == 1 ? &SuiiZennen : nullptr);
    const QColor normal = palette().color(QPalette::WindowText);
    const auto diff = [&normal](FlexGrid* g, int r, int c, double value, bool zeroWarns) {
        g->setTextMatrix(r, c, suiiNumber(value));
        // With zeroWarns a difference of exactly 0 is red too: an expense budget of 80,000 with
        // 80,000 spent is used up.
        const bool warn = zeroWarns ? value <= 0 : value < 0;
        // The colour is set in both cases, since the cell may still be red from an earlier fill.
        g->setCellForeColor(r, c, warn ? kSuiiRed : normal);
    };
    const auto cmp = [](FlexGrid* g, int r, int c, int64_t value, bool overflowRule) {
        g->setTextMatrix(
            r, c,
            overflowRule && value >= basKeisan::kSumMax ? kHashes : suiiNumber(double(value)));
    };
    // Two Longs can differ by more than a Long holds: 2,000,000,000 - (-1,000,000,000) =
    // 3,000,000,000 is cut to kSumMax.
    const auto clampLong = [](int64_t v) {
        return double(std::clamp<int64_t>(v, INT32_MIN, basKeisan::kSumMax));
    };
    const int nIn = tblCount(kakei().HimokuInTbl), nOut = tblCount(kakei().HimokuOutTbl);
    const int nK = int(kakei().KouzaTbl.size());
    // The months start at 1 and the year is at 13. A shorter table, or mode 2 with none, leaves
    // the comparison cells of the rows and months unwritten; in mode 2 SubSuiiWidth hides those
    // columns.
    const bool have = t && t->size() >= 14;
    const QString itemHead = mode == 0 ? QStringLiteral("予算") : QStringLiteral("前年");
    const QString kouzaHead = mode == 0 ? QStringLiteral("目標残高") : QStringLiteral("前年");
    for (int m = 1; m <= m_months.SuiiCnt; ++m) {
        const int a = 3 * m - 3, c = a + 1, d = a + 2;
        const SuiiRec* rec = have ? &(*t)[size_t(m)] : nullptr;
        for (int r = 1; r <= nIn && r < grdHimokuIn[1]->Rows(); ++r) {
            if (rec) cmp(grdHimokuIn[1], r, c, at(rec->InTbl, r), false);
            diff(grdHimokuIn[1], r, d,
                 shownOf(grdHimokuIn[1], r, a) - shownOf(grdHimokuIn[1], r, c), false);
        }
        if (rec) cmp(grdHimokuInTotal[1], 0, c, rec->InSum, true);
        // A total shown as hashes counts as kSumMax here, so its difference is taken from the
        // limit and not from the true sum.
        diff(grdHimokuInTotal[1], 0, d,
             clampLong(longOf(grdHimokuInTotal[1], 0, a) - longOf(grdHimokuInTotal[1], 0, c)),
             false);
        for (int r = 1; r <= nOut && r < grdHimokuOut[1]->Rows(); ++r) {
            if (rec) cmp(grdHimokuOut[1], r, c, at(rec->OutTbl, r), false);
            diff(grdHimokuOut[1], r, d,
                 shownOf(grdHimokuOut[1], r, c) - shownOf(grdHimokuOut[1], r, a), true);
        }
        if (rec) cmp(grdHimokuOutTotal[1], 0, c, rec->OutSum, true);
        diff(grdHimokuOutTotal[1], 0, d,
             clampLong(longOf(grdHimokuOutTotal[1], 0, c) - longOf(grdHimokuOutTotal[1], 0, a)),
             true);
        for (int r = 1; r <= nK && r < grdKouza[1]->Rows(); ++r) {
            if (rec) cmp(grdKouza[1], r, c, at(rec->ZanTbl, r - 1), false);
            diff(grdKouza[1], r, d, shownOf(grdKouza[1], r, a) - shownOf(grdKouza[1], r, c), false);
        }
        if (rec) cmp(grdKouzaTotal[1], 0, c, rec->ZanSum, true);
        diff(grdKouzaTotal[1], 0, d,
             clampLong(longOf(grdKouzaTotal[1], 0, a) - longOf(grdKouzaTotal[1], 0, c)), false);
        grdHimokuIn[1]->setTextMatrix(0, c, itemHead);
        grdHimokuOut[1]->setTextMatrix(0, c, itemHead);
        grdKouza[1]->setTextMatrix(0, c, kouzaHead);
        for (FlexGrid* g : {grdHimokuIn[1], grdHimokuOut[1], grdKouza[1]})
            g->setTextMatrix(0, d, QStringLiteral("比較"));
    }
    // The year: its comparison totals are the sums of the rows' comparisons.
    const SuiiRec* year = have ? &(*t)[13] : nullptr;
    // These grow only while there is a year record, so without one the year's comparison totals
    // are 0.
    int32_t inSum = 0, outSum = 0, kSum = 0;
    for (int r = 1; r <= nIn && r < grdHimokuIn[2]->Rows(); ++r) {
        if (year) {
            cmp(grdHimokuIn[2], r, 1, at(year->InTbl, r), true);
            basKeisan::addSaturated(inSum, at(year->InTbl, r));
        }
        diff(grdHimokuIn[2], r, 2,
             clampLong(longOf(grdHimokuIn[2], r, 0) - longOf(grdHimokuIn[2], r, 1)), false);
    }
    cmp(grdHimokuInTotal[2], 0, 1, inSum, false);
    diff(grdHimokuInTotal[2], 0, 2,
         shownOf(grdHimokuInTotal[2], 0, 0) - shownOf(grdHimokuInTotal[2], 0, 1), false);
    for (int r = 1; r <= nOut && r < grdHimokuOut[2]->Rows(); ++r) {
        if (year) {
            cmp(grdHimokuOut[2], r, 1, at(year->OutTbl, r), true);
            basKeisan::addSaturated(outSum, at(year->OutTbl, r));
        }
        diff(grdHimokuOut[2], r, 2, shownOf(grdHimokuOut[2], r, 1) - shownOf(grdHimokuOut[2], r, 0),
             true);
    }
    cmp(grdHimokuOutTotal[2], 0, 1, outSum, false);
    diff(grdHimokuOutTotal[2], 0, 2,
         shownOf(grdHimokuOutTotal[2], 0, 1) - shownOf(grdHimokuOutTotal[2], 0, 0), false);
    for (int r = 1; r <= nK && r < grdKouza[2]->Rows(); ++r) {
        if (year) {
            cmp(grdKouza[2], r, 1, at(year->ZanTbl, r - 1), false);
            basKeisan::addSaturated(kSum, at(year->ZanTbl, r - 1));
        }
        diff(grdKouza[2], r, 2, shownOf(grdKouza[2], r, 0) - shownOf(grdKouza[2], r, 1), false);
    }
    cmp(grdKouzaTotal[2], 0, 1, kSum, false);
    diff(grdKouzaTotal[2], 0, 2, shownOf(grdKouzaTotal[2], 0, 0) - shownOf(grdKouzaTotal[2], 0, 1),
         false);
    grdHimokuIn[2]->setTextMatrix(0, 1, itemHead);
    grdHimokuOut[2]->setTextMatrix(0, 1, itemHead);
    grdKouza[2]->setTextMatrix(0, 1, kouzaHead);
    for (FlexGrid* g : {grdHimokuIn[2], grdHimokuOut[2], grdKouza[2]})
        g->setTextMatrix(0, 2, QStringLiteral("比較"));
}

// Hides or shows the comparison and difference columns, leaving the amounts in place, and sets the
// width of the year part to suit. Month 1 hides columns 1 and 2, month 2 columns 4 and 5. The
// totals grids get the same treatment, or the shared horizontal scroll would no longer line up.
void frmSyukei::SubSuiiWidth(int mode)
{
    const bool hide = mode == 2;
    for (auto* band : {&grdHimokuIn, &grdHimokuInTotal, &grdHimokuOut, &grdHimokuOutTotal,
                       &grdKouza, &grdKouzaTotal}) {
        FlexGrid* months = (*band)[1];
        for (int m = 1; m <= m_months.SuiiCnt; ++m) {
            months->setColHidden(3 * m - 2, hide);
            months->setColHidden(3 * m - 1, hide);
        }
        FlexGrid* year = (*band)[2];
        year->setColHidden(1, hide);
        year->setColHidden(2, hide);
        const bool total =
            band == &grdHimokuInTotal || band == &grdHimokuOutTotal || band == &grdKouzaTotal;
        // The totals grid is 210 twips narrower than the grid above it in both cases; its upright
        // scroll bar is switched off.
        const int twips = hide ? (total ? 1035 : 1245) : (total ? 2835 : 3045);
        year->setFixedWidth(platform::ui::twipsToPixelsX(twips));
    }
}

// band 3 stands for the totals rows.
void frmSyukei::suiiToolTip(FlexGrid* g, int band, int part)
{
    if (SuiiFlg != 1 || part == 0) return;
    const int r = g->MouseRow();
    const int c = g->MouseCol();
    QString tip;
    if (band == 3) {
        if (r >= 0 && c >= 0) tip = g->TextMatrix(r, c);
    } else if (part == 1 && r == 0 && c >= 0) {
        // Three columns share one month: column 7 gives 7 / 3 + 1 = 3. The cap keeps the index at
        // 12 or below.
        tip = m_months.SuiiTip[size_t(std::min(c / 3 + 1, 12))];
    } else if (r >= 1 && c >= 0) {
        tip = g->TextMatrix(r, c);
    }
    // Set even when empty, so that the tip of the previous cell goes away.
    g->setToolTip(tip);
}

}  // namespace homeledger
