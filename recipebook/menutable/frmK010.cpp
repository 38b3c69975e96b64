/*
 * Runs the menu table window's life from opening to closing, and its copy, paste, insert and
 * delete of rows. Opening builds the controls, opens five databases, reads the family and shows
 * today's plan; closing first saves the day and stops if that fails. The row operations act on the
 * current grid and meal and must keep three things in step: the cells on screen, the rows in the
 * KondtDay, and the nutrient amounts. Person 0 is the whole family, whose edits are carried over
 * to the members' rows, while persons from 1 up are single members.
 */
#include "recipebook/menutable/frmK010.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/menutable/MenuReads.h"
#include "recipebook/menutable/frmK010Parts.h"
#include "recipebook/menutable/frmK014.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/shell/MenuCollectionWindow.h"
#include "recipebook/shell/PeriodPrintDialog.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/shell/frmSub1.h"

namespace recipebook::menutable {

namespace mb = common::basModalShow;
namespace bs = nutrition::basSeibun;
using platform::flexgrid::FlexGrid;

using namespace frmK010_parts;

// ---- Opening ---------------------------------------------------------------------------------

void frmK010::SetTodayProvider(std::function<QDate()> provider)
{
    todayProvider() = std::move(provider);
}

// The order matters: the controls must exist before anything is displayed, and the family must be
// read before its tabs are set. The window registers as the menu table link only after the first
// day is shown, so other windows never reach a half-built one through it.
frmK010::frmK010(QWidget* parent) : RyoriTabWindow(parent)
{
    setObjectName(QStringLiteral("frmK010"));
    setWindowTitle(msg::kCaption);
    buildControls();
    SubFitMainArea();
    if (QWidget* main = ryori().MainForm)
        main->setWindowTitle(QStringLiteral("料理") + QStringLiteral("（") + msg::kCaption +
                             QStringLiteral("）"));
    openDatabases();
    basKazoku::FncFamilyRead();
    SubSetFamilyTabs(0, true);
    nutrition::bas000::SubKijunAutoEntry([](const QString& title, const QString& text) {
        mb::FncMsgBox(text, mb::vbOKOnly, title);
    });
    SubInitView();
    ryori().MenuTable = this;
    mergeMenus();
}

void frmK010::mergeMenus()
{
    // Inside the recipe book's frame the menus join the frame's menu bar, as every tab's do.
    auto* main = qobject_cast<QMainWindow*>(ryori().MainForm.data());
    // Without a main window as frame, the menus stay in this window's own bar, which then remains
    // visible.
    if (!main) return;
    for (QMenu* menu : m_menus)
        if (menu) main->menuBar()->addMenu(menu);
    m_menuBar->hide();
}

// Called from both closeEvent and the destructor. Entries are set to null as they go, so the
// second call finds nothing to do.
void frmK010::removeMenus()
{
    auto* main = qobject_cast<QMainWindow*>(ryori().MainForm.data());
    for (QPointer<QMenu>& menu : m_menus) {
        if (!menu) continue;
        if (main) main->menuBar()->removeAction(menu->menuAction());
        // Gone from the frame at once, even while one of its own items runs.
        menu->setObjectName(QString());
        for (QAction* a : menu->actions()) a->setObjectName(QString());
        menu->deleteLater();
        menu = nullptr;
    }
}

frmK010::~frmK010()
{
    // The windows this one owns go first, while the members their handlers touch still exist.
    m_unloading = true;
    removeMenus();
    const auto owned = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : owned)
        if (child->isWindow()) delete child;
    // The link is cleared only while it still points here, so a menu table registered since then
    // keeps its own.
    if (ryori().MenuTable == this) ryori().MenuTable = nullptr;
    if (ryori().Bas000Owner == this) nutrition::bas000::SubClearDbRefs();
}

void frmK010::openDatabases()
{
    const QString folder = RyoriDataFolder();
    // A failed open resets the pointer, so a null member means "not available" and code using
    // these databases has to test for it. The user is told which file failed, and opening goes on
    // with the next one.
    auto open = [&folder](std::unique_ptr<common::clsDBIO>& db, const char* file, bool writable) {
        db = std::make_unique<common::clsDBIO>();
        const QString name = QString::fromLatin1(file);
        const bool ok = writable ? db->DbOpenWt(folder, name) : db->DbOpen(folder, name);
        if (!ok) {
            db.reset();
            basMsg::SubFileErrMsg(msg::kCaption, name);
        }
    };
    open(DbShoku, "Shoku.mdb", false);
    open(DbRyori, "Ryori.mdb", false);
    open(DbKondt, "Kondt.mdb", true);
    open(DbKjnKo, "KJNKo.mdb", true);
    open(DbShoku2, "Shoku2.mdb", true);
}

void frmK010::SubInitView()
{
    const QDate d = today();
    m_day.SetDate(int16_t(d.year()), int16_t(d.month()), int16_t(d.day()));
    SubLoadServings();
    FncLoadShownDay();
    CurPerson = 0;
    SubDispKondt(0);
    SubSelectTab(0);
    // Grid index and meal number go together, one apart: grid 0 is meal 1 and grid 4 is meal 5.
    // Grid 5 with meal 6 is the extra grid of the check page.
    m_CurGrid = 0;
    m_CurMeal = 1;
}

void frmK010::showEvent(QShowEvent* event)
{
    RyoriTabWindow::showEvent(event);
    FormActivate();
    m_shown = true;
}

void frmK010::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    RyoriTabWindow::changeEvent(event);
}

void frmK010::resizeEvent(QResizeEvent* event)
{
    RyoriTabWindow::resizeEvent(event);
    // A card open for reference covers the same area as the menu table.
    for (QWidget* card : {EvtRycard.data(), EvtShokuCard.data()})
        if (card && card->isVisible() && !card->isMinimized()) card->resize(size());
}

// Runs on showing and again on each activation, so the nutrition code's shared database references
// point at this window's databases whenever it is the active one. Activated also tells closeEvent
// that there are references to clear.
void frmK010::FormActivate()
{
    Activated = 1;
    nutrition::bas000::SubSetDbRefs(this, DbShoku.get(), DbRyori.get(), DbRyori.get());
}

void frmK010::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Saving comes first, while the databases are open and the day is still filled. A refusal here
    // leaves the window, its sub-windows and the edits untouched.
    if (!FncSaveKondt()) {
        event->ignore();
        return;
    }
    m_unloading = true;
    SubCloseSubForms(0);
    m_day.SubInitRows();
    if (Activated == 1) {
        for (auto* db : {&DbShoku, &DbRyori, &DbKondt, &DbKjnKo, &DbShoku2})
            if (*db) (*db)->DbClose();
        nutrition::bas000::SubClearDbRefs();
    }
    if (ryori().MenuTable == this) ryori().MenuTable = nullptr;
    removeMenus();
    // A later close event is then accepted at once, without saving a day whose rows have already
    // been cleared.
    m_unloaded = true;
    RyoriTabWindow::closeEvent(event);
}

void frmK010::FrmUnload(int16_t& cancel)
{
    // A disabled window refuses without trying to close. Otherwise close() returns false when
    // closeEvent ignored the event, for example after a failed save, and that becomes cancel = 1.
    if (!isEnabled()) {
        cancel = 1;
        return;
    }
    cancel = close() ? 0 : 1;
}

void frmK010::showMessage(const QString& text, int32_t buttons, const QString& title)
{
    mb::FncMsgBox(text, buttons, title);
}

// ---- Controls --------------------------------------------------------------------------------

// ---- The day ---------------------------------------------------------------------------------

// ---- Row operations --------------------------------------------------------------------------

void frmK010::clearGridRow(FlexGrid* grid, int16_t row)
{
    if (row < 0 || row >= grid->Rows()) return;
    // Column 0 is left alone; a caller that wants it emptied does so itself, as SubRowInsert does.
    for (int c = 1; c < grid->Cols(); ++c) {
        grid->setTextMatrix(row, c, QString());
        grid->setCellBackColor(row, c, palette().color(QPalette::Base));
        grid->setCellForeColor(row, c, palette().color(QPalette::Text));
    }
}

// Applies one operation to the current grid from its current row: 0 copies, 1 pastes, 2 inserts, 3
// clears. Copying keeps two parallel buffers, the day's rows in CopyRows and the cell text in
// CopyText, so that pasting can restore the display without looking names up again.
void frmK010::SubRowEdit(int16_t operation)
{
    FlexGrid* g = m_CurGrid > 4 ? checkGrid(5) : planGrid(std::max<int>(0, m_CurGrid));
    const int row = g->Row();
    if (row < 0) return;
    const int meal = m_CurMeal;
    switch (operation) {
        case 0: {
            CopyText.clear();
            const int sel = g->RowSel() < 0 ? row : g->RowSel();
            // The selection may run upwards: Row 5 with RowSel 2 gives top 2 and bottom 5.
            // CopyLast is then 3, the index of the last copied row and not the count, which is 4.
            CopyTop = int16_t(std::min(row, sel));
            CopyBottom = int16_t(std::max(row, sel));
            // In list-box selection the selected rows stand for the range.
            if (g->SelectedRows() > 1) {
                CopyTop = int16_t(g->SelectedRow(0));
                CopyBottom = int16_t(g->SelectedRow(g->SelectedRows() - 1));
            }
            CopyLast = int16_t(CopyBottom - CopyTop);
            CopyRows.assign(size_t(CopyLast) + 1, MenuRow{});
            for (int i = 0; i <= CopyLast; ++i) {
                // The grid can show more rows than the day holds, so the day is extended before
                // the row is read.
                m_day.SubExtendRows(int16_t(CopyTop + i), CurPerson, 0);
                CopyRows[size_t(i)] = m_day.row(CurPerson, meal, CopyTop + i);
                if (i > 0) CopyText += QChar(13);
                for (int c = 1; c < g->Cols(); ++c) {
                    // Cells are joined by tabs and rows by carriage returns, starting at column 1.
                    // Pasting therefore puts cell c - 1 into column c.
                    CopyText += g->TextMatrix(CopyTop + i, c);
                    if (c < g->Cols() - 1) CopyText += QChar(9);
                }
            }
            break;
        }
        case 1: {
            if (CopyRows.empty()) return;
            CopyLast = int16_t(CopyRows.size() - 1);
            g->setRedraw(false);
            const int lastTarget = row + CopyLast;
            // Makes room beyond the last pasted row. Four rows pasted at row 8 end at row 11, so a
            // grid of 13 rows or fewer is asked to reach row 12.
            if (g->Rows() <= lastTarget + 2)
                SubEnsureGridRows(int16_t(meal - 1), int16_t(lastTarget + 1), 0);
            const QStringList lines = CopyText.split(QChar(13));
            for (int i = 0; i <= CopyLast; ++i) {
                const MenuRow& src = CopyRows[size_t(i)];
                // An empty copied row leaves its target as it is, in the tables and on screen.
                if (src.KoZaiType == 0) continue;
                const int16_t r = int16_t(row + i);
                m_day.SubExtendRows(r, 0, -1);
                m_day.row(CurPerson, meal, r) = src;
                // A paste on the family tab goes to every member at the same row index. Each copy
                // takes its eaten flag from that member's servings for the meal, not from the
                // copied row. Persons count from 1 in row() but from 0 in eats().
                if (CurPerson == 0) {
                    for (int p = 1; p <= m_day.memberCount(); ++p) {
                        MenuRow m = src;
                        if (m.KoZaiType == 2) m.KoBunryou = 1;
                        m.KoEiFlg = m_day.eats(p - 1, meal) ? 1 : 0;
                        m.NutrientsSet = 0;
                        m_day.row(p, meal, r) = m;
                    }
                }
                MenuRow& shown = m_day.row(CurPerson, meal, r);
                shown.KoEiFlg = 1;
                // The flag came along with the copied row, so it is cleared to have the amounts
                // worked out again for the new place.
                shown.NutrientsSet = 0;
                const QStringList cells =
                    i < lines.size() ? lines[i].split(QChar(9)) : QStringList();
                for (int c = 1; c < g->Cols() && c - 1 < cells.size(); ++c)
                    g->setTextMatrix(r, c, cells[c - 1]);
                if (CurPerson > 0 && meal == 6) {
                    // calcRow has to run first, because the next line reads the amount it
                    // produces. Columns 4 and 5 replace the text just pasted, which belonged to
                    // the source row.
                    calcRow(CurPerson, 6, r);
                    g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(6, r)[1], 1, 0));
                    g->setTextMatrix(r, 5, QStringLiteral("◎"));
                }
                if (CurPerson == 0) checkGrid(meal - 1)->setTextMatrix(r, 1, g->TextMatrix(r, 1));
            }
            g->setRedraw(true);
            m_day.Modified = true;
            if (CurPerson > 0) SubDispTotal();
            break;
        }
        case 2:
            SubRowInsert(g, int16_t(row));
            m_day.Modified = true;
            // The selection follows the row that was pushed down, unless it was already the last
            // one in the grid.
            g->Select(row + 1 < g->Rows() ? row + 1 : row, 0);
            // As a click in the selection column: the sub-windows of the row that moved close.
            if (m_CurGrid > 4)
                onCheckClick(5);
            else
                onPlanClick(std::max<int>(0, m_CurGrid));
            break;
        case 3:
            if (g->Rows() > 2) {
                SubClearSelRows(g);
                m_day.Modified = true;
            }
            break;
        default:
            break;
    }
}

// Opens an empty row at q by moving everything from q down by one, in the grid, the day's rows and
// the nutrient amounts. All the loops run from the bottom up, so no row is overwritten before it
// has been copied. With q = 2 and a last row of 4, row 4 goes to 5, 3 to 4 and 2 to 3, and row 2
// is then cleared.
void frmK010::SubRowInsert(FlexGrid* grid, int16_t q)
{
    const int16_t d = m_day.lastRow(CurPerson);
    if (q > d) return;
    // The shift below writes to row d + 1, which must exist first.
    m_day.SubExtendRows(int16_t(d + 1), 0, -1);
    const int meal = m_CurMeal;
    grid->setRows(grid->Rows() + 1);
    for (int r = grid->Rows() - 1; r > q; --r)
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, grid->TextMatrix(r - 1, c));
    // On the family tab the check grid of the same meal shows the same items, so it has to shift
    // along with the plan grid.
    FlexGrid* memberGrid = CurPerson == 0 && meal <= 5 ? checkGrid(meal - 1) : nullptr;
    if (memberGrid) {
        memberGrid->setRows(std::max(memberGrid->Rows(), grid->Rows()));
        for (int r = memberGrid->Rows() - 1; r > q; --r)
            for (int c = 0; c < memberGrid->Cols(); ++c)
                memberGrid->setTextMatrix(r, c, memberGrid->TextMatrix(r - 1, c));
    }
    for (int p = 0; p <= m_day.memberCount(); ++p) {
        // The family's insert shifts all persons, which keeps one item at one row index for
        // everybody. A member's insert moves that member's rows only.
        if (CurPerson != 0 && p != CurPerson) continue;
        for (int k = d; k >= q; --k) m_day.row(p, meal, k + 1) = m_day.row(p, meal, k);
        KondtDay::SubClearRow(m_day.row(p, meal, q));
    }
    // The amounts move with their rows, so the totals and calories stay with what they count.
    for (int k = d; k >= q; --k) m_day.nutrients(meal, k + 1) = m_day.nutrients(meal, k);
    // Amounts are indexed by meal and row without a person, so they move once, outside the person
    // loop.
    m_day.SubClearRowNutrients(meal, q);
    clearGridRow(grid, q);
    // The shift copied column 0 as well and clearGridRow starts at column 1, so the old text of
    // column 0 is removed here.
    grid->setTextMatrix(q, 0, QString());
    if (memberGrid) clearGridRow(memberGrid, q);
}

// Empties the selected rows in place; the rows below don't move up. The row numbers are gathered
// first, from the list selection if there is one and otherwise from the range between Row and
// RowSel in either direction.
void frmK010::SubClearSelRows(FlexGrid* grid)
{
    std::vector<int> rows;
    if (grid->SelectedRows() > 0) {
        for (int i = 0; i < grid->SelectedRows(); ++i) rows.push_back(grid->SelectedRow(i));
    } else {
        const int a = std::min(grid->Row(), grid->RowSel()),
                  b = std::max(grid->Row(), grid->RowSel());
        for (int d = a; d <= b; ++d) rows.push_back(d);
    }
    grid->setRedraw(false);
    const int meal = m_CurMeal;
    for (int d : rows) {
        if (grid->TextMatrix(d, 1).isEmpty()) continue;
        // Rows past the day's last one have nothing stored to clear. Ending the loop here, instead
        // of skipping the row, relies on the row numbers being in ascending order.
        if (d > m_day.lastRow(CurPerson)) break;
        KondtDay::SubClearRow(m_day.row(CurPerson, meal, d));
        clearGridRow(grid, int16_t(d));
        if (CurPerson > 0) m_day.SubClearRowNutrients(meal, int16_t(d));
        // Meals 1 to 5 are shared, so the item is also cleared from every member's rows and from
        // the check grid. Meal 6 belongs to the shown member alone, and the other members keep
        // theirs.
        if (meal != 6) {
            for (int p = 1; p <= m_day.memberCount(); ++p)
                KondtDay::SubClearRow(m_day.row(p, meal, d));
            clearGridRow(checkGrid(meal - 1), int16_t(d));
        }
    }
    // The day's total is shown for a single member only, so the family tab has none to refresh.
    if (CurPerson > 0) SubDispTotal();
    grid->setRedraw(true);
}

}  // namespace recipebook::menutable
