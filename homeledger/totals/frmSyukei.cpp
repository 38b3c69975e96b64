/*
 * Runs the totals window of the household ledger: page 0 totals a chosen period, page 1 covers the
 * months of the year and page 2 edits budgets. On page 0 the option buttons become SyukeiKind,
 * KikanKind and HikakuKind, SubSetKikanSyukeiGrid lays out the grids from them, and SubSyukeiExec
 * calculates into m_result and fills the cells. A successful run unlocks graph and print, which
 * reuse the kept results; changing a choice or page locks them again. While m_laying is set,
 * signals raised by the window's own widget changes are ignored. Typed budgets are saved on
 * leaving page 2 and on closing, and a failed save stops either step.
 */
#include "homeledger/totals/frmSyukei.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basSyukeiSuii.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/graphs/PrintStartDialog.h"
#include "homeledger/graphs/SyukeiGraphWindows.h"
#include "homeledger/graphs/basPrSyukeiSuii.h"
#include "homeledger/totals/SyukeiIcons.h"
#include "homeledger/totals/frmSyukei2.h"
#include "homeledger/totals/frmSyukeiParts.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using namespace frmSyukei_parts;

// closeEvent does both of these as well; here they cover a window destroyed without being closed.
// Deleting a null pointer does nothing, so a dialog that has already gone is no problem.
frmSyukei::~frmSyukei()
{
    delete mfrmPrSelect3.data();
    TabForms().Remove(objectName());
}

// Returns false on the first call for a ledger and true afterwards, because asking also stores "1"
// in the ini file. A missing key reads as the default "0" and so counts as the first time. Call it
// once per load, since a second call gets a different answer.
bool frmSyukei::FncYosanFirstCheck()
{
    const QString seen =
        common::basApi::FncGetIniStr(QStringLiteral("予算集計"), QStringLiteral("予算"),
                                     QStringLiteral("0"), 256, kakei().SuitouIniPath);
    if (seen != QStringLiteral("0")) return true;
    common::basApi::SubWriteIni(QStringLiteral("予算集計"), QStringLiteral("予算"),
                                QStringLiteral("1"), kakei().SuitouIniPath);
    return false;
}

void frmSyukei::showEvent(QShowEvent* event)
{
    // Loading waits for the first show and is done once; later shows find m_loaded set.
    if (!m_loaded) loadWindow();
    KakeiTabWindow::showEvent(event);
}

// The order matters: m_months must be ready before fillPeriodCombos looks for the current month,
// and the item table is loaded before the first page opens.
void frmSyukei::loadWindow()
{
    // closeEvent reads this flag too: a window that was never loaded has no typed budget to save.
    m_loaded = true;
    lblKName->setText(kakei().KakeiNm);
    SuiiYosanFlg = 0;
    SuiiFlg = 0;
    m_months = SyukeiKikan::FncMonths();
    SubSuiiInit();
    fillPeriodCombos();
    {
        // The buttons are set with m_laying on so that their handlers stay quiet; the matching
        // kind fields are then set by hand below. The start is kind 0, free dates (0) and no
        // comparison (2).
        m_laying = true;
        opt2[0]->setChecked(true);
        opt3[2]->setChecked(true);
        optKikan[0]->setChecked(true);
        m_laying = false;
    }
    SyukeiKind = 0;
    HikakuKind = 2;
    KikanKind = 0;
    SubSetKikanSyukeiGrid();
    TabForms().Add(this);
    basHimoku::SubLoadHimokuTbl();
    // FncYosanFirstCheck stands on the left of || so that it runs, and marks the page as seen,
    // whatever YosanDispFlg holds.
    const bool budgetFirst = !FncYosanFirstCheck() || kakei().YosanDispFlg == 1;
    const int first = budgetFirst ? 2 : 0;
    // m_page holds the page being left, which tabChanged needs to decide whether a budget has to
    // be saved.
    m_page = tabSyukei->currentIndex();
    // QTabWidget signals only a real change of index, so when the wanted page is already current
    // tabChanged has to be called directly.
    if (tabSyukei->currentIndex() == first)
        tabChanged(first);
    else
        tabSyukei->setCurrentIndex(first);
    optYosan[1]->setEnabled(!kakei().KouzaTbl.empty());
    setAvailable(false);
}

// Fills the period lists and preselects the working date as both start and end, and the month that
// contains it in cmb2.
void frmSyukei::fillPeriodCombos()
{
    m_laying = true;
    for (QComboBox* c : cmb1) c->clear();
    cmb2->clear();
    basKakeiDate::SubSetKikanCombo(cmb1[0], cmb1[1], 1);
    basKakeiDate::SubSetKikanCombo(cmb1[2], cmb1[3], 1);
    basKakeiDate::SubSetKikanCombo(cmb2, nullptr, 0);
    const int32_t work = kakei().WorkDate;
    // The text must match the list entries exactly, including the space that pads one-digit
    // numbers. WorkDate 20240305 gives "2024年 3月" here and " 5日" below. If findText finds nothing
    // it returns -1 and the list stays without a choice.
    const QString monthText =
        QStringLiteral("%1年%2月").arg(work / 10000).arg(work / 100 % 100, 2, 10, QChar(' '));
    const QString dayText = QStringLiteral("%1日").arg(work % 100, 2, 10, QChar(' '));
    // Entries 0 and 2 of cmb1 are the month lists for start and end; the day list of each follows
    // it at i + 1.
    for (int i : {0, 2}) {
        cmb1[size_t(i)]->setCurrentIndex(cmb1[size_t(i)]->findText(monthText));
        cmb1[size_t(i + 1)]->setCurrentIndex(cmb1[size_t(i + 1)]->findText(dayText));
    }
    cmb2->setCurrentIndex(-1);
    // Months are numbered from 1 in m_months but from 0 in the list, hence m - 1. If no month
    // contains the working date, cmb2 stays at -1 and SubSyukeiExec asks for a month before it
    // runs.
    for (int m = 1; m <= 12; ++m) {
        if (m_months.SuiiFrDate[size_t(m)] <= work && work <= m_months.SuiiToDate[size_t(m)]) {
            cmb2->setCurrentIndex(m - 1);
            break;
        }
    }
    m_laying = false;
}

// Lowers the chosen day to the last one its month has. index may be either list of a pair: 2 and 3
// both lead to month list 2 and day list 3.
void frmSyukei::clampDay(int index)
{
    const int monthIndex = index % 2 == 0 ? index : index - 1;
    QComboBox* month = cmb1[size_t(monthIndex)];
    QComboBox* day = cmb1[size_t(monthIndex + 1)];
    if (month->currentIndex() < 0 || day->currentIndex() < 0) return;
    int m = month->currentData().toInt();
    int year = kakei().NendoFrDate / 10000;
    // Month values run past 12 into the year after the one in which the ledger year starts. With
    // NendoFrDate 20240401 the value 14 becomes February 2025, which has 28 days, so a chosen 31
    // drops to 28.
    if (m > 12) {
        m -= 12;
        ++year;
    }
    // An entry without a number converts to 0, which is no month.
    if (m < 1) return;
    const int last = QDate(year, m, 1).daysInMonth();
    if (day->currentData().toInt() > last) {
        const int at = day->findData(last);
        if (at >= 0) day->setCurrentIndex(at);
    }
}

// Lays out page 0 from the option buttons and empties its grids, so amounts have to be filled in
// after this call, not before. It first switches off combinations that the kind does not allow,
// then reads KikanKind and HikakuKind back from the buttons.
void frmSyukei::SubSetKikanSyukeiGrid()
{
    // The method checks buttons itself; the flag keeps their signals from starting it again
    // halfway through.
    if (m_laying) return;
    m_laying = true;
    const int16_t before = HikakuKind;
    const bool syuusi = SyukeiKind == 0;
    const bool jiyu = SyukeiKind == 1;
    const bool credit = SyukeiKind >= 2;
    // The period types: card withdrawals are listed a month at a time.
    optKikan[0]->setEnabled(SyukeiKind != 3);
    optKikan[2]->setEnabled(SyukeiKind != 3);
    if (SyukeiKind == 3 && !optKikan[1]->isChecked()) optKikan[1]->setChecked(true);
    // Read after the forced change above, so that KikanKind agrees with what the buttons show.
    for (int i = 0; i < 3; ++i)
        if (optKikan[size_t(i)]->isChecked()) KikanKind = int16_t(i);
    // Which comparisons the period type allows; a choice made here counts as the user's.
    if (KikanKind == 0) {
        // Free dates have no earlier period or budget to set beside them, so the choice falls back
        // to 2, no comparison.
        opt3[0]->setEnabled(false);
        opt3[1]->setEnabled(false);
        opt3[2]->setChecked(true);
    } else if (KikanKind == 1) {
        opt3[0]->setEnabled(true);
        opt3[0]->setText(QStringLiteral("前月との比較"));
        opt3[1]->setEnabled(syuusi);
        // A budget comparison exists for kind 0 alone. A button that is disabled stays checked, so
        // the choice has to be moved to 2 explicitly.
        if (!syuusi && opt3[1]->isChecked()) opt3[2]->setChecked(true);
    } else {
        opt3[0]->setEnabled(syuusi);
        opt3[1]->setEnabled(syuusi);
        opt3[0]->setText(QStringLiteral("前年との比較"));
        // Over a whole year, the free selection and the card kinds have no comparison at all.
        if (!syuusi) opt3[2]->setChecked(true);
    }
    for (int i = 0; i < 3; ++i)
        if (opt3[size_t(i)]->isChecked()) HikakuKind = int16_t(i);
    for (QComboBox* c : cmb1) c->setVisible(KikanKind == 0);
    for (QLabel* l : lbl) l->setVisible(KikanKind == 0);
    cmb2->setVisible(KikanKind == 1);
    Label3->setVisible(KikanKind == 1);
    Label9->setVisible(KikanKind == 2);
    lblAdvice->setVisible(KikanKind == 2 && syuusi);
    Frame1->setTitle(SyukeiKind == 3 ? QString() : QStringLiteral("集計期間"));
    // Kind 3 has a fixed text. Otherwise the tip of the chosen month is shown; SuiiTip counts from
    // 1, hence the + 1 on the list index.
    if (SyukeiKind == 3)
        Label3->setText(QStringLiteral("分の支払い一覧を計算"));
    else if (cmb2->currentIndex() >= 0)
        Label3->setText(m_months.SuiiTip[size_t(cmb2->currentIndex() + 1)]);
    // The date is a number in the form yyyymmdd: 20240401 shows as 2024年4月1日から1年間, here without
    // padding.
    const int32_t start = kakei().NendoFrDate;
    Label9->setText(QStringLiteral("%1年%2月%3日から1年間")
                        .arg(start / 10000)
                        .arg(start / 100 % 100)
                        .arg(start % 100));

    // Which grids the kind shows.
    grdKikanSyukei[1]->setVisible(syuusi || credit);
    // For the card kinds grid 1 stays visible as the detail list, but it has no totals row.
    grdTotal[1]->setVisible(syuusi);
    grdKikanSyukei[2]->setVisible(syuusi);
    grdTotal[2]->setVisible(syuusi);
    lblTitle[2]->setVisible(syuusi);
    lblTitle[1]->setVisible(!jiyu);
    lblTitle[0]->setText(credit ? QStringLiteral("クレジット") : QStringLiteral("支出"));
    lblTitle[1]->setText(credit ? QStringLiteral("利用明細") : QStringLiteral("収入"));

    QString heading;
    if (HikakuKind == 0)
        heading = KikanKind == 2 ? QStringLiteral("前年金額") : QStringLiteral("前月金額");
    if (HikakuKind == 1) heading = QStringLiteral("予算金額");
    if (credit && HikakuKind == 0)
        heading = SyukeiKind == 2 ? QStringLiteral("前月利用") : QStringLiteral("前月引落");
    // HikakuKind is 0 for the earlier period, 1 for the budget and 2 for none; heading stays empty
    // for 2, where no comparison column exists.
    const bool compared = HikakuKind != 2;
    const QColor normal = palette().color(QPalette::WindowText);
    // Kind 0 lays out grids 0 to 2, kind 1 grids 0 and 1 although 1 is hidden, and the card kinds
    // grid 0 alone, since grid 1 gets its own three columns further down.
    const int last = syuusi ? 2 : 0;
    for (int i = 0; i <= std::max(last, jiyu ? 1 : 0); ++i) {
        if (credit && i > 0) break;
        FlexGrid* g = grdKikanSyukei[size_t(i)];
        FlexGrid* t = grdTotal[size_t(i)];
        // Four columns are name, amount, compared amount and difference. The account grid (2)
        // keeps two, as balances are not compared here.
        const int cols = compared && i < 2 ? 4 : 2;
        // Going down to one row first drops what a longer earlier run left behind. The 20 rows are
        // a minimum that SubGridSyukeiSet, SubKouzaGridSet and SubCreditGridSet can only raise;
        // SubJiyuGridSet sets a count of its own.
        g->setRows(1);
        g->setCols(cols);
        g->setFixedRows(1);
        g->setRows(20);
        for (int r = 1; r < g->Rows(); ++r) {
            // Row data 0 marks a row without an entry; gridClick, SubJiyuTblPack and TekiyouNotify
            // depend on it. The colour is reset as well, because SubSetSagaku may have turned
            // cells red.
            g->setRowData(r, 0);
            for (int c = 0; c < cols; ++c) {
                g->setTextMatrix(r, c, QString());
                g->setCellForeColor(r, c, normal);
            }
        }
        g->setColWidth(0, 1440);
        if (credit) {
            g->setTextMatrix(0, 0, QStringLiteral("クレジット名"));
            g->setTextMatrix(0, 1, QStringLiteral("金額"));
        } else {
            g->setTextMatrix(0, 0, i == 2 ? QStringLiteral("口座名") : QStringLiteral("費目"));
            g->setTextMatrix(0, 1, i == 2 ? QStringLiteral("残高") : QStringLiteral("金額"));
        }
        g->setCellAlignment(0, 1, Qt::AlignCenter);
        g->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        t->setRows(1);
        t->setFixedRows(0);
        t->setCols(cols);
        t->setColWidth(0, 1440);
        for (int c = 0; c < cols; ++c) {
            t->setTextMatrix(0, c, QString());
            t->setCellForeColor(0, c, normal);
        }
        t->setTextMatrix(0, 0, QStringLiteral("合計金額"));
        t->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (cols == 4) {
            for (FlexGrid* x : {g, t}) {
                x->setColWidth(1, 1080);
                x->setColWidth(2, 1080);
                x->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
                x->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            }
            g->setTextMatrix(0, 2, heading);
            g->setTextMatrix(0, 3, QStringLiteral("差額"));
            g->setCellAlignment(0, 2, Qt::AlignCenter);
            g->setCellAlignment(0, 3, Qt::AlignCenter);
        }
    }
    if (credit) {
        // The detail list of one card, as tall as the card grid and its totals row.
        FlexGrid* d = grdKikanSyukei[1];
        d->setRows(1);
        d->setCols(3);
        d->setFixedRows(1);
        d->setRows(20);
        for (int r = 1; r < d->Rows(); ++r)
            for (int c = 0; c < 3; ++c) {
                d->setTextMatrix(r, c, QString());
                d->setCellForeColor(r, c, normal);
            }
        d->setTextMatrix(0, 0, QStringLiteral("日付"));
        d->setTextMatrix(0, 1, QStringLiteral("費目"));
        d->setTextMatrix(0, 2, QStringLiteral("金額"));
        d->setColWidth(0, 1200);
        d->setColWidth(1, 1440);
        d->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
        d->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_laying = false;
    // If the layout had to change the comparison, the results on hand no longer fit the choice, so
    // graph and print are locked. SubSyukeiExec unlocks them after its own call to this method.
    if (HikakuKind != before) setAvailable(false);
}

// SyukeiKind is set before the layout that reads it, and the free items are loaded after the
// layout, which would otherwise wipe their names from grid 0.
void frmSyukei::applyKindChoice(int kind)
{
    if (m_laying) return;
    SyukeiKind = int16_t(kind);
    SubSetKikanSyukeiGrid();
    picCmdBase->setVisible(kind == 1);
    if (kind == 1) SubJiyuLoad();
    stale();
}

// Entering page 2 loads the stored budget; leaving it saves what was typed. m_page moves on only
// once that has worked.
void frmSyukei::tabChanged(int page)
{
    if (m_laying) return;
    const int previous = m_page;
    if (page == 2) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SubYosanSet0();
        YosanChgFlg = 0;
        QApplication::restoreOverrideCursor();
    } else if (previous == 2 && !SubYosanSaveCheck(m_yosanKind)) {
        // The budget could not be saved: the page stays with what was typed.
        m_laying = true;
        // m_laying makes the nested call caused by this switch return at once. m_page is still 2,
        // so the next attempt to leave checks the budget again.
        tabSyukei->setCurrentIndex(2);
        m_laying = false;
        return;
    }
    m_page = page;
    SubPageChange(page);
    SubToolBarSet(page);
}

void frmSyukei::SubPageChange(int page)
{
    if (page == 1) {
        // Checking a button that is already checked raises no signal, so in that case the widths
        // are set directly.
        if (optSyukeiType[2]->isChecked())
            SubSuiiWidth(2);
        else
            optSyukeiType[2]->setChecked(true);
    }
    if (page == 2) {
        // The button is set silently and its handler called once by hand, so the grid is filled
        // even when button 0 was already checked.
        m_laying = true;
        optYosan[0]->setChecked(true);
        m_laying = false;
        // The grid is laid out and filled afresh from the stored budget.
        YosanChgFlg = 0;
        optYosanClick(0);
    }
}

// Each page change locks graph and print, even when an earlier run is still in memory: the page
// now open has to be run first.
void frmSyukei::SubToolBarSet(int page)
{
    const bool periodPages = page != 2;
    imgToolIcon[5]->setVisible(periodPages);
    mnuRun->setEnabled(periodPages);
    setAvailable(false);
    if (!periodPages) {
        for (QToolButton* b : {imgToolIcon[0], imgToolIcon[1], imgToolIconF[0], imgToolIconF[1]})
            b->setVisible(false);
    }
}

// On pages 0 and 1 the normal icons and their faded twins swap places, so one of each pair is
// visible; on page 2 both are hidden. SubGraphShow and SubPrintShow check m_available themselves
// as well.
void frmSyukei::setAvailable(bool available)
{
    m_available = available;
    const bool periodPages = tabSyukei->currentIndex() != 2;
    imgToolIcon[0]->setVisible(available && periodPages);
    imgToolIcon[1]->setVisible(available && periodPages);
    imgToolIconF[0]->setVisible(!available && periodPages);
    imgToolIconF[1]->setVisible(!available && periodPages);
    mnuGraph->setEnabled(available);
    mnuPrint->setEnabled(available);
}

void frmSyukei::stale()
{
    if (!m_laying) setAvailable(false);
}

void frmSyukei::fadedClicked()
{
    common::basModalShow::FncMsgBox(
        kRunFirst, common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
}

// Runs the open page and returns true when results are shown. Page 2 has nothing to run and
// returns false, as does page 0 without a month or after a failed calculation.
bool frmSyukei::SubSyukeiExec()
{
    const int page = tabSyukei->currentIndex();
    if (page == 1) {
        if (!optSyukeiType[0]->isChecked() && !optSyukeiType[1]->isChecked() &&
            !optSyukeiType[2]->isChecked())
            optSyukeiType[2]->setChecked(true);
        SubSuiiSyukei();
        setAvailable(true);
        return true;
    }
    if (page != 0) return false;
    SyukeiKikan::Choice c;
    c.SyukeiKind = SyukeiKind;
    c.HikakuKind = HikakuKind;
    c.KikanKind = KikanKind;
    // With no month chosen the index is -1 and Month becomes 0; the check below stops that case
    // when the period is a month.
    c.Month = int16_t(cmb2->currentIndex() + 1);
    c.FrMonth = int16_t(cmb1[0]->currentData().toInt());
    c.FrDay = int16_t(cmb1[1]->currentData().toInt());
    c.ToMonth = int16_t(cmb1[2]->currentData().toInt());
    c.ToDay = int16_t(cmb1[3]->currentData().toInt());
    if (KikanKind == 1 && cmb2->currentIndex() < 0) {
        common::basModalShow::FncMsgBox(
            SyukeiKikan::kNoMonth,
            common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        return false;
    }
    // Rows may have been added or removed since the last run. Packing makes row and entry numbers
    // agree again, which the result lists and SubGridSyukeiSet need.
    if (SyukeiKind == 1) SubJiyuTblPack();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so the callback takes the wait cursor off while its message is
    // open and puts it back afterwards. That keeps the count right for the single restore at the
    // end.
    const bool ok = SyukeiKikan::FncSyukei(c, m_months, m_result, [](const QString& m) {
        QApplication::restoreOverrideCursor();
        common::basModalShow::FncMsgBox(
            m, common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    if (ok) {
        // The detail list goes with the run, the last card's name stays over it.
        const QString detailTitle = lblTitle[1]->text();
        // Empties the grids before the new amounts go in; it also resets the title, which is why
        // the text was kept above.
        SubSetKikanSyukeiGrid();
        if (SyukeiKind >= 2) lblTitle[1]->setText(detailTitle);
        if (SyukeiKind == 0) {
            const int outCount = tblCount(kakei().HimokuOutTbl);
            const int inCount = tblCount(kakei().HimokuInTbl);
            if (outCount > 0) {
                SubGridSyukeiSet(kakei().HimokuOutTbl, m_result.OutJisseki, 1, 0);
                SubSetGoukei(0, 1, m_result.OutSyukeiSum);
            }
            if (inCount > 0) {
                SubGridSyukeiSet(kakei().HimokuInTbl, m_result.InJisseki, 1, 1);
                SubSetGoukei(1, 1, m_result.InSyukeiSum);
            }
            // Without comparison figures column 2 stays empty. Otherwise it takes the budget lists
            // for HikakuKind 1 and the earlier period's lists for 0.
            if (m_result.HasHikaku) {
                const bool budget = HikakuKind == 1;
                if (outCount > 0) {
                    SubGridSyukeiSet(kakei().HimokuOutTbl,
                                     budget ? m_result.OutYosan : m_result.OutHikaku, 2, 0);
                    SubSetGoukei(0, 2, budget ? m_result.OutYosanSum : m_result.OutHikakuSum);
                }
                if (inCount > 0) {
                    SubGridSyukeiSet(kakei().HimokuInTbl,
                                     budget ? m_result.InYosan : m_result.InHikaku, 2, 1);
                    SubSetGoukei(1, 2, budget ? m_result.InYosanSum : m_result.InHikakuSum);
                }
            }
            if (!kakei().KouzaTbl.empty()) SubKouzaGridSet();
        } else if (SyukeiKind == 1) {
            JiyuCount = int16_t(tblCount(kakei().JiyuTbl));
            // This writes the names and blanks all other cells, so it has to come before the
            // amounts.
            SubJiyuGridSet();
            SubGridSyukeiSet(kakei().JiyuTbl, m_result.JiyuJisseki, 1, 0);
            SubSetGoukei(0, 1, m_result.JiyuSum);
            if (m_result.HasHikaku) {
                SubGridSyukeiSet(kakei().JiyuTbl, m_result.JiyuHikaku, 2, 0);
                SubSetGoukei(0, 2, m_result.JiyuHikakuSum);
            }
        } else {
            SubCreditGridSet();
        }
        // The differences are worked out from the text of columns 1 and 2, so both must be filled
        // first.
        if (HikakuKind != 2) SubSetSagaku();
        for (FlexGrid* g : grdKikanSyukei) g->setTopRow(1);
        setAvailable(true);
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

// The card list counts from 0, so card k stands in row k + 1. The row data holds the card's code,
// not its position, and SubMeisaiShow looks the details up by that code. A card without an amount
// counts as 0.
void frmSyukei::SubCreditGridSet()
{
    FlexGrid* g = grdKikanSyukei[0];
    const auto& cards = kakei().CreditTbl;
    g->setRows(std::max(int(cards.size()) + 1, g->Rows()));
    // Thousands are separated and zero still shows: 1234567 becomes "1,234,567" and 0 becomes "0".
    const auto text = [](int32_t v) {
        return platform::vb::Format(double(v), QStringLiteral("###,###,##0"));
    };
    int32_t sum = 0, previous = 0;
    for (size_t k = 0; k < cards.size(); ++k) {
        const int r = int(k) + 1;
        const int32_t v = k < m_result.CreditJisseki.size() ? m_result.CreditJisseki[k] : 0;
        g->setTextMatrix(r, 0, cards[k].CreditNm.trimmed());
        g->setTextMatrix(r, 1, text(v));
        g->setRowData(r, cards[k].CreditCd);
        basKeisan::addSaturated(sum, v);
        if (m_result.HasHikaku) {
            const int32_t p = k < m_result.CreditHikaku.size() ? m_result.CreditHikaku[k] : 0;
            g->setTextMatrix(r, 2, text(p));
            basKeisan::addSaturated(previous, p);
        }
    }
    SubSetGoukei(0, 1, sum);
    if (m_result.HasHikaku) SubSetGoukei(0, 2, previous);
}

// A click acts on the cell under the mouse, which becomes the current cell.
void followMouse(FlexGrid* g)
{
    const int row = g->MouseRow();
    const int col = g->MouseCol();
    // A click on the heading or outside the cells leaves the current cell as it was.
    if (row < g->FixedRows() || col < 0) return;
    if (g->Row() != row || g->Col() != col) g->Select(row, col);
}

// What a click does depends on the kind: a breakdown for kind 0, the item list for kind 1 and card
// details for kinds 2 and 3. Clicks in the comparison and difference columns do nothing.
void frmSyukei::gridClick(int index)
{
    FlexGrid* g = grdKikanSyukei[size_t(index)];
    followMouse(g);
    if (g->Col() >= 2) return;
    const int row = g->Row();
    if (SyukeiKind == 0 && index < 2) {
        // For kind 0 the row data is the entry's number in the item table; 0 means an empty row.
        const int k = g->RowData(row).toInt();
        if (k != 0) openBreakdown(index, k);
    } else if (SyukeiKind == 1 && index == 0) {
        openItemPicker();
    } else if (SyukeiKind >= 2 && index == 0) {
        SubMeisaiShow(row);
    }
}

// Grid 0 holds expenses and grid 1 income, while the breakdown type counts the other way round: 1
// for expenses, 0 for income. With fewer than two entries there is nothing to break down, and a
// message is shown instead.
void frmSyukei::openBreakdown(int grid, int k)
{
    const int16_t type = grid == 0 ? 1 : 0;
    basKeisan::SubLoadUtiwakeTbl(int16_t(k), type);
    const HimokuTbl& table = type == 1 ? kakei().UtiwakeOutTbl : kakei().UtiwakeInTbl;
    if (tblCount(table) <= 1) {
        common::basModalShow::FncMsgBox(
            QStringLiteral("内訳データがありません"),
            common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        return;
    }
    auto* w =
        common::WindowRegistry::CreateAs<frmSyukei2>(QStringLiteral("frmSyukei2"), ownerOf(this));
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setOpt(type);
    // Mode 0 is passed when comparing with the month before. A yearly comparison, like a budget or
    // none, passes 2.
    w->setMode(HikakuKind == 0 && KikanKind != 2 ? 0 : 2);
    w->setKikan(KikanKind);
    w->setUchiwakeCode(int16_t(k));
    w->setInSum1(m_result.InSyukeiSum);
    w->setOutSum1(m_result.OutSyukeiSum);
    w->SubSetDispIndex({});
    w->show();
}

// Lists the entries of the card in the given row for the current period: usage for kind 2,
// withdrawals for kind 3. An empty row has code 0 and gives an empty list, which clears the
// details.
void frmSyukei::SubMeisaiShow(int row)
{
    int32_t from = 0, to = 0;
    kakeibo::SubGetKikanDate(from, to);
    FlexGrid* cards = grdKikanSyukei[0];
    const int code = cards->RowData(row).toInt();
    std::vector<SyukeiKikan::CreditMeisaiRec> list;
    if (code != 0) {
        if (SyukeiKind == 2)
            SyukeiKikan::SubGetCreditRiyou(from, to, int16_t(code), list);
        else
            SyukeiKikan::SubGetCreditHiki(from, to, int16_t(code), list);
    }
    SyukeiKikan::SubSortMeisai(list);
    FlexGrid* d = grdKikanSyukei[1];
    for (int r = 1; r < d->Rows(); ++r)
        for (int c = 0; c < d->Cols(); ++c) d->setTextMatrix(r, c, QString());
    d->setRows(int(list.size()) + 1);
    d->setColWidth(0, 1200);
    d->setColWidth(1, 1440);
    d->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    for (size_t i = 0; i < list.size(); ++i) {
        const int r = int(i) + 1;
        const int32_t date = list[i].Date;
        // Zero-padded, so 20240305 shows as 2024/03/05.
        d->setTextMatrix(r, 0,
                         QStringLiteral("%1/%2/%3")
                             .arg(date / 10000, 4, 10, QChar('0'))
                             .arg(date / 100 % 100, 2, 10, QChar('0'))
                             .arg(date % 100, 2, 10, QChar('0')));
        d->setTextMatrix(r, 1, list[i].HmkNm.trimmed());
        d->setTextMatrix(
            r, 2, platform::vb::Format(double(list[i].Price), QStringLiteral("###,###,##0")));
    }
    lblTitle[1]->setText(cards->TextMatrix(row, 0) + QStringLiteral(" 利用明細"));
}

void frmSyukei::SubJiyuLoad()
{
    JiyuCount = 0;
    kakei().JiyuTbl = SyukeiKikan::FncJiyuLoad();
    JiyuCount = int16_t(tblCount(kakei().JiyuTbl));
    SubJiyuGridSet();
}

// Shows the free items, leaving out those marked removed (HmkType 3). Row data keeps each item's
// place in JiyuTbl, because the two drift apart: with items 1, 2 and 3 and item 2 removed, row 2
// carries 3.
void frmSyukei::SubJiyuGridSet()
{
    FlexGrid* g = grdKikanSyukei[0];
    const HimokuTbl& entries = kakei().JiyuTbl;
    int k = 0;
    for (int i = 1; i <= JiyuCount && i < int(entries.size()); ++i)
        if (entries[size_t(i)].HmkType != 3) ++k;
    // One row for the heading, k for the items and one empty row to take the next pick.
    g->setRows(k + 2);
    for (int r = 1; r < g->Rows(); ++r) {
        g->setRowData(r, 0);
        for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(r, c, QString());
    }
    int r = 1;
    for (int i = 1; i <= JiyuCount && i < int(entries.size()); ++i) {
        if (entries[size_t(i)].HmkType == 3) continue;
        g->setTextMatrix(r, 0, entries[size_t(i)].HmkNm.trimmed());
        g->setRowData(r, i);
        ++r;
    }
}

// Rebuilds JiyuTbl in the order of the grid rows and renumbers them: rows carrying 1 and 3 end up
// carrying 1 and 2. Slot 0 is an unused placeholder, as in the other item tables. The old table is
// replaced after the loop, since the loop still reads from it.
void frmSyukei::SubJiyuTblPack()
{
    FlexGrid* g = grdKikanSyukei[0];
    HimokuTbl packed(1);
    for (int r = 1; r < g->Rows(); ++r) {
        const int i = g->RowData(r).toInt();
        if (i <= 0 || i >= int(kakei().JiyuTbl.size())) continue;
        packed.push_back(kakei().JiyuTbl[size_t(i)]);
        g->setRowData(r, int(packed.size()) - 1);
    }
    kakei().JiyuTbl = packed;
    JiyuCount = int16_t(tblCount(packed));
}

void frmSyukei::openItemPicker()
{
    // The pick comes back through a fresh item broadcast that only this window follows.
    CHimoku().Clear();
    CHimoku().Add(this);
    // Created without an owner, so closeEvent has to delete it through m_picker.
    QWidget* list = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), nullptr);
    if (!list) return;
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setProperty("hensyu", 0);
    // With income and transfers disabled and the expense button clicked below, the list offers
    // expense items.
    if (auto* income = list->findChild<QRadioButton*>(QStringLiteral("Opt_0")))
        income->setEnabled(false);
    if (auto* transfer = list->findChild<QRadioButton*>(QStringLiteral("Opt_2")))
        transfer->setEnabled(false);
    list->show();
    // At the screen's left edge, clear of the totals: the list places itself from its stored
    // place while it is first shown, so the edge is set after that.
    list->move(0, list->y());
    if (auto* expense = list->findChild<QRadioButton*>(QStringLiteral("Opt_1"))) expense->click();
    m_picker = list;
}

// Takes the item picked in the list and puts it in the current row. It is ignored unless the free
// selection is on and pSyori is 0.
void frmSyukei::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                              int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, QString&, int16_t&,
                              int16_t&)
{
    if (!opt2[1]->isChecked() || pSyori != 0) return;
    FlexGrid* g = grdKikanSyukei[0];
    const int r = g->Row();
    if (r < 1) return;
    int index = g->RowData(r).toInt();
    HimokuTbl& entries = kakei().JiyuTbl;
    // An empty row gets a new entry at the end of the table: with two items the table has three
    // slots, so the new one gets number 3. A further empty row is then added for the next pick. A
    // row that already has an entry is overwritten in place.
    if (index == 0) {
        entries.push_back(HimokuTblRec{});
        JiyuCount = int16_t(tblCount(entries));
        index = JiyuCount;
        g->setRowData(r, index);
        g->setRows(g->Rows() + 1);
        g->setRowData(g->Rows() - 1, 0);
    }
    g->setTextMatrix(r, 0, sMessage);
    // The reference is taken after push_back, which may move the table in memory and leave an
    // earlier reference dangling.
    HimokuTblRec& e = entries[size_t(index)];
    e.HmkNm = sMessage.trimmed();
    e.HmkType = pTekiyouFlg;
    e.HmkSeqCd = pCode0;
    e.HmkCd1 = pCode1;
    e.HmkCd2 = pCode2;
}

void frmSyukei::rowDelete()
{
    FlexGrid* g = grdKikanSyukei[0];
    const int r = g->Row();
    const int index = r >= 1 ? g->RowData(r).toInt() : 0;
    if (index > 0 && index < int(kakei().JiyuTbl.size())) {
        // The entry is marked rather than erased, so that the numbers held by the other rows stay
        // valid. SubJiyuTblPack drops it before the next run.
        kakei().JiyuTbl[size_t(index)].HmkType = 3;
        g->RemoveItem(r);
    }
    setAvailable(false);
}

// A dialog blocks here until it is closed; other windows are merely shown and the call returns at
// once.
void frmSyukei::SubSyukeiSetShow()
{
    auto* dialog = common::WindowRegistry::Create(QStringLiteral("frmSyukeiSet"), ownerOf(this));
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* d = qobject_cast<QDialog*>(dialog))
        d->exec();
    else
        dialog->show();
}

// Writes entry i to row i, counting from 1. Call it for column 1 first, since that pass also sets
// the names and adds rows. If amounts is shorter than the items, the rest show as 0.
void frmSyukei::SubGridSyukeiSet(const HimokuTbl& items, const basKeisan::Totals& amounts,
                                 int column, int grid)
{
    FlexGrid* g = grdKikanSyukei[size_t(grid)];
    const int count = tblCount(items);
    if (column == 1) g->setRows(std::max(count + 1, g->Rows()));
    for (int i = 1; i <= count; ++i) {
        if (column == 1) g->setTextMatrix(i, 0, items[size_t(i)].HmkNm.trimmed());
        const int32_t v = i < int(amounts.size()) ? amounts[size_t(i)] : 0;
        g->setTextMatrix(i, column, SyukeiKikan::FncAmount(v));
        g->setRowData(i, i);
    }
}

// Accounts and their balances count from 0, unlike the item tables. No row data is set, so these
// rows lead nowhere when clicked.
void frmSyukei::SubKouzaGridSet()
{
    FlexGrid* g = grdKikanSyukei[2];
    const auto& accounts = kakei().KouzaTbl;
    g->setRows(std::max(int(accounts.size()) + 1, g->Rows()));
    for (size_t k = 0; k < accounts.size(); ++k) {
        g->setTextMatrix(int(k) + 1, 0, accounts[k].BankNm.trimmed());
        g->setTextMatrix(
            int(k) + 1, 1,
            SyukeiKikan::FncAmount(k < m_result.KouzaZan.size() ? m_result.KouzaZan[k] : 0));
    }
    SubSetGoukei(2, 1, m_result.KouzaZanSum);
}

void frmSyukei::SubSetGoukei(int grid, int column, int32_t amount)
{
    grdTotal[size_t(grid)]->setTextMatrix(0, column, SyukeiKikan::FncAmount(amount));
}

void frmSyukei::SubSetSagaku()
{
    const QColor normal = palette().color(QPalette::WindowText);
    for (int i = 0; i < 2; ++i) {
        FlexGrid* g = grdKikanSyukei[size_t(i)];
        // The detail list of the card kinds has three columns and a grid without comparison two,
        // so both are passed over.
        if (g->Cols() < 4) continue;
        const bool income = i == 1;
        for (int r = 1; r < g->Rows(); ++r) {
            if (g->TextMatrix(r, 0).isEmpty()) continue;
            const SyukeiKikan::Sagaku s =
                SyukeiKikan::FncSagaku(g->TextMatrix(r, 1), g->TextMatrix(r, 2), income);
            g->setTextMatrix(r, 3, s.Text);
            g->setCellForeColor(r, 3, s.Red ? kRed : normal);
        }
        FlexGrid* t = grdTotal[size_t(i)];
        const SyukeiKikan::Sagaku s =
            SyukeiKikan::FncSagaku(t->TextMatrix(0, 1), t->TextMatrix(0, 2), income);
        t->setTextMatrix(0, 3, s.Text);
        t->setCellForeColor(0, 3, s.Red ? kRed : normal);
    }
}

// Draws the results of the last run without calculating again, and shows nothing if the run is out
// of date or there are no entries.
void frmSyukei::SubGraphShow()
{
    if (!m_available) return;
    const int page = tabSyukei->currentIndex();
    if (page == 1) {
        basSyukeiSuii::SubSetSuiiTbl(SuiiJisseki);
        delete m_line.data();
        QWidget* lineWindow =
            common::WindowRegistry::Create(QStringLiteral("frmSyukeiGraphLine"), ownerOf(this));
        auto* line = dynamic_cast<SyukeiLineGraph*>(lineWindow);
        if (!line) {
            delete lineWindow;
            return;
        }
        m_line = lineWindow;
        lineWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Slot 0 is copied too, so index m still means month m in the list passed on.
        std::vector<int32_t> firstDays(m_months.SuiiFrDate.begin(), m_months.SuiiFrDate.end());
        line->SetKikanGrh(firstDays, m_months.SuiiCnt);
        lineWindow->show();
        return;
    }
    if (page != 0) return;
    const bool hasIn = tblCount(kakei().HimokuInTbl) > 0;
    const bool hasOut = tblCount(kakei().HimokuOutTbl) > 0;
    const bool hasKouza = !kakei().KouzaTbl.empty();
    const bool hasCard = !kakei().CreditTbl.empty();
    if (SyukeiKind == 0 && !hasIn && !hasOut && !hasKouza) return;
    if (SyukeiKind == 1 && JiyuCount == 0) return;
    if (SyukeiKind >= 2 && !hasCard) return;
    // One graph at a time: a new run's graph replaces the one shown.
    delete m_graph.data();
    QWidget* graphWindow =
        common::WindowRegistry::Create(QStringLiteral("frmSyukeiGraphBar"), ownerOf(this));
    auto* graph = dynamic_cast<SyukeiBarGraph*>(graphWindow);
    if (!graph) {
        delete graphWindow;
        return;
    }
    m_graph = graphWindow;
    graphWindow->setAttribute(Qt::WA_DeleteOnClose);
    if (SyukeiKind == 0) {
        graph->setOpt(0);
        if (hasIn) graph->SetTbl(m_result.InJisseki, 0);
        if (hasOut) graph->SetTbl(m_result.OutJisseki, 1);
        if (hasKouza) graph->SetTbl(m_result.KouzaZan, 2);
        // The earlier year counts only if NoZennenFlg says there is one; the earlier month has no
        // such test.
        const bool previous =
            HikakuKind == 0 && (KikanKind == 1 || (KikanKind == 2 && m_result.NoZennenFlg == 0));
        if (HikakuKind == 1) {
            if (hasIn) graph->PreSetTbl(m_result.InYosan, 0);
            if (hasOut) graph->PreSetTbl(m_result.OutYosan, 1);
            if (hasKouza) graph->PreSetTbl(m_result.KouzaYosan, 2);
        } else if (previous) {
            if (hasIn) graph->PreSetTbl(m_result.InHikaku, 0);
            if (hasOut) graph->PreSetTbl(m_result.OutHikaku, 1);
            if (hasKouza) graph->PreSetTbl(m_result.KouzaHikaku, 2);
        }
    } else if (SyukeiKind == 1) {
        graph->setOpt(3);
        graph->SetTbl(m_result.JiyuJisseki, 0);
        if (HikakuKind != 2) graph->PreSetTbl(m_result.JiyuHikaku, 0);
    } else {
        graph->setOpt(SyukeiKind == 2 ? 4 : 5);
        graph->SetTbl(m_result.CreditJisseki, 0);
        if (HikakuKind == 0) graph->PreSetTbl(m_result.CreditHikaku, 0);
    }
    int16_t mode = 0;
    if (HikakuKind == 1) mode = 1;
    // Free dates force HikakuKind to 2, so 0 here means a month or a year. The modes are 0 for no
    // comparison, 1 for budget, 2 for the month before and 3 for the year before.
    if (HikakuKind == 0) mode = KikanKind == 1 ? 2 : (m_result.NoZennenFlg == 1 ? 0 : 3);
    graph->setHikakuMode(mode);
    graph->setSyori(0);
    graphWindow->show();
}

// Hands the results to the print dialog and disables this window until the dialog reports that it
// has closed. The budget page is not printed from here.
void frmSyukei::SubPrintShow()
{
    const int page = tabSyukei->currentIndex();
    if (!m_available || page > 1) return;
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!mfrmPrSelect3) {
        mfrmPrSelect3 =
            common::WindowRegistry::Create(QStringLiteral("frmPRSELECT3"), ownerOf(this));
        if (!mfrmPrSelect3) return;
        mfrmPrSelect3->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (auto* dialog = dynamic_cast<SyukeiPrintStart*>(mfrmPrSelect3.data())) {
        if (page == 1) {
            dialog->setOpt1(4);
            const int mode = suiiMode();
            // The print code numbers the comparisons differently: mode 0 (budget) becomes 1 and
            // mode 1 (year before) becomes 0. The tables have numbers of their own: 0 actual, 1
            // year before, 2 budget.
            basPrSyukeiSuii::SubSetPrintMode(int16_t(mode == 0 ? 1 : (mode == 1 ? 0 : 2)));
            basPrSyukeiSuii::SubSetPrintTbl(SuiiJisseki, 0);
            if (mode == 0) basPrSyukeiSuii::SubSetPrintTbl(SuiiYosan, 2);
            if (mode == 1) basPrSyukeiSuii::SubSetPrintTbl(SuiiZennen, 1);
            std::vector<int32_t> firstDays(m_months.SuiiFrDate.begin(), m_months.SuiiFrDate.end());
            basPrSyukeiSuii::SubSetPrintTbl2(firstDays, m_months.SuiiCnt);
        } else if (SyukeiKind == 0) {
            dialog->setOpt1(0);
            dialog->setProCompFlg(HikakuKind == 1 ? 1 : 0);
            if (!kakei().KouzaTbl.empty()) dialog->SetTbl(m_result.KouzaZan);
            dialog->SubSetYosanTbl(m_result.InYosan, m_result.OutYosan, m_result.KouzaYosan);
        } else if (SyukeiKind == 1) {
            dialog->setOpt1(3);
            if (tblCount(kakei().JiyuTbl) > 0) dialog->SetFreeTbl(m_result.JiyuJisseki);
        } else {
            dialog->setOpt1(SyukeiKind == 2 ? 2 : 5);
            if (!kakei().CreditTbl.empty()) dialog->SetTbl(m_result.CreditJisseki);
        }
        dialog->SetForm(this);
        // Undoes the setEnabled(false) below. Clearing the pointer makes the next print create a
        // new dialog.
        connect(qobject_cast<PrintStartDialog*>(mfrmPrSelect3.data()), &PrintStartDialog::ULoadForm,
                this, [this] {
                    mfrmPrSelect3 = nullptr;
                    setEnabled(true);
                });
    }
    mfrmPrSelect3->show();
    setEnabled(false);
}

void frmSyukei::SubEnd()
{
    close();
    // closeEvent sets this flag to -1 when a budget could not be saved; the main window then stays
    // open too.
    if (TabForms().cancelflag() != -1) {
        if (QWidget* main = window(); main && main != this) main->close();
    }
}

// Answers a request to close: pCancel is 1 when a modal window is open or closeEvent refused,
// otherwise 0.
void frmSyukei::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = TabForms().cancelflag() == -1 ? 1 : 0;
}

void frmSyukei::closeEvent(QCloseEvent* event)
{
    // The clean-up runs once; a later close event is simply accepted.
    if (!m_unloaded) {
        // Typed budgets go first; one that cannot be saved keeps the window open.
        if (m_loaded && !SubYosanSaveCheck(m_yosanKind)) {
            TabForms().setCancelflag(-1);
            event->ignore();
            return;
        }
        // Set before the clean-up so that a close arriving in the middle of it does not start it
        // again.
        m_unloaded = true;
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("集計"), kakei().SuitouIniPath);
        kakei().YosanDispFlg = 0;
        TabForms().setCancelflag(0);
        // These tables are shared through kakei(). They are reset to the single placeholder slot
        // rather than emptied, which is the form in which they count as having no entries.
        for (HimokuTbl* t : {&kakei().HimokuInTbl, &kakei().UtiwakeInTbl, &kakei().Utiwake2InTbl,
                             &kakei().HimokuOutTbl, &kakei().UtiwakeOutTbl, &kakei().Utiwake2OutTbl,
                             &kakei().JiyuTbl})
            t->assign(1, HimokuTblRec{});
        m_result = SyukeiKikanResult{};
        SuiiJisseki.clear();
        SuiiZennen.clear();
        SuiiYosan.clear();
        delete mfrmPrSelect3.data();
        delete m_graph.data();
        delete m_line.data();
        delete m_picker.data();
        DlgForms().AllClose(objectName());
        TabForms().Remove(objectName());
        CHimoku().Remove(Keyget());
        // Sent last, when the dependent windows are gone and this one is off the shared lists.
        Q_EMIT ULoadForm();
    }
    event->accept();
}

}  // namespace homeledger
