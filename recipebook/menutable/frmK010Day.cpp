/*
 * Moves the menu screen from day to day, draws either the family's plan page or one member's check
 * page, and writes clicks and picked values into the rows of m_day. CurPerson chooses page and
 * rows: 0 is the family, 1 and up a member. m_CurGrid (from 0) and m_CurMeal (from 1) name the
 * meal that picks, amounts and units go to, so mouse and click handlers set them first. The date
 * buttons save before they reload and redraw. Units and food amounts entered for the family are
 * passed on to the members' rows, and edits on a member's page end in a fresh nutrient total.
 */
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
#include "recipebook/menutable/frmK010.h"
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

// Returns false both without a database and on a failed read, but only the failed read shows a
// message. Without a database the rows are still laid out, so the page can be drawn from them.
bool frmK010::FncLoadShownDay()
{
    if (!DbKondt) {
        m_day.SubInitRows();
        m_day.SetUnreadable();
        return false;
    }
    if (!m_day.FncLoadDayRows(*DbKondt)) {
        showMessage(msg::kLoadFailed, mb::vbOKOnly | mb::vbExclamation, msg::kCaption);
        return false;
    }
    return true;
}

// The labels are rewritten even without a database, from the servings m_day already holds. Only
// meals 1 to 5 have a servings label.
void frmK010::SubLoadServings()
{
    if (DbKondt) m_day.SubLoadServings(*DbKondt);
    for (int m = 1; m <= 5; ++m)
        lblNIN[size_t(m)]->setText(QString::number(m_day.servings(m)) + msg::kServingsUnit);
}

// Callers take false as an order to stay on the day. Without a database there is nowhere to save
// to, so the change flag is dropped and true is returned; otherwise no date move could ever go
// through.
bool frmK010::FncSaveKondt()
{
    if (!DbKondt) {
        m_day.Modified = false;
        return true;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SaveOutcome out = m_day.FncSaveKondt(*DbKondt, msg::kCaption);
    QApplication::restoreOverrideCursor();
    // The message waits until the normal cursor is back, so the user doesn't answer a dialog under
    // the wait cursor.
    if (!out.ok) showMessage(out.message, mb::vbOKOnly, msg::kCaption);
    return out.ok;
}

// Does not save: rows in memory are reloaded, so a caller with unsaved edits must run FncSaveKondt
// first. The date has to be set before servings and rows are read for it. The result is true even
// when loading failed, and the page is drawn all the same.
bool frmK010::FncSetDate(int16_t year, int16_t month, int16_t day)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_day.SetDate(year, month, day);
    MovedDate = m_day.dayKey();
    SubLoadServings();
    FncLoadShownDay();
    // Redrawing by member code keeps the open member's page across the move; 0 stands for the
    // family page.
    SubDispKondt(CurPerson > 0 ? m_day.memberCode(CurPerson) : 0);
    QApplication::restoreOverrideCursor();
    return true;
}

// Sub-windows are closed before the save, so none of them stays open over a day that is about to
// change. False means the save failed and the caller must not move on.
bool frmK010::saveBeforeLeaving()
{
    SubCloseSubForms(0);
    return FncSaveKondt();
}

bool frmK010::moveTo(const QDate& date)
{
    if (!saveBeforeLeaving()) return false;
    return FncSetDate(int16_t(date.year()), int16_t(date.month()), int16_t(date.day()));
}

// Index 0 goes back and any other index goes forward. addDays carries over month and year ends, so
// 31 December plus one day is 1 January of the next year.
void frmK010::btnDay_Click(int index)
{
    const QDate d(m_day.year(), m_day.month(), m_day.day());
    moveTo(d.addDays(index == 0 ? -1 : 1));
}

// Month and year are wrapped by hand: from December 2024 forward, m becomes 13, then 1, and y
// becomes 2025.
void frmK010::btnMonth_Click(int index)
{
    int y = m_day.year(), m = m_day.month() + (index == 0 ? -1 : 1);
    if (m == 0) {
        m = 12;
        --y;
    } else if (m == 13) {
        m = 1;
        ++y;
    }
    // QDate is invalid for a day the month lacks, such as 31 April, so the day goes through
    // FncDayLimit with the new year and month before the date is built.
    const int d = common::basUniChgAnsi::FncDayLimit(int16_t(y), int16_t(m), m_day.day());
    moveTo(QDate(y, m, d));
}

void frmK010::btnYear_Click(int index)
{
    moveTo(
        platform::vb::DateSerial(m_day.year() + (index == 0 ? -1 : 1), m_day.month(), m_day.day()));
}

void frmK010::btnToday_Click() { moveTo(today()); }

void frmK010::btnJUMP_Click()
{
    if (!saveBeforeLeaving()) return;
    // An earlier picker is unloaded first, so that EvtCalender refers to the one picker whose
    // signals are handled below.
    if (EvtCalender) {
        EvtCalender->FrmUnload();
        EvtCalender = nullptr;
    }
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    auto* cal = new frmCal(owner);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    EvtCalender = cal;
    cal->ProDate(dayText(m_day.dayKey()));
    if (auto* close = cal->findChild<QPushButton*>(QStringLiteral("btnClose")))
        close->setVisible(true);
    connect(cal, &frmCal::CalDate, this, [this](int16_t y, int16_t m, int16_t d) {
        // Edits made while the picker was open are saved before the picked day is shown; a
        // failed save keeps them and the day.
        if (!FncSaveKondt()) return;
        FncSetDate(y, m, d);
        if (EvtCalender) EvtCalender->FrmUnload();
    });
    // Clearing the pointer when the picker unloads keeps later calls from reaching a window that
    // deletes itself on close.
    connect(cal, &frmCal::ULoadForm, this, [this] { EvtCalender = nullptr; });
    // Positions are in twips while widget widths are in pixels, hence the conversions. The
    // picker's right edge is lined up with the owner's: with widths of 1000 and 300 pixels it
    // starts 700 pixels, in twips, from the owner's left edge.
    const int32_t top = basFrPos::FormTop(owner);
    const int32_t left = basFrPos::FormLeft(owner) +
                         int32_t(owner->width() * common::ui::twipsPerPixel()) -
                         int32_t(cal->width() * common::ui::twipsPerPixel());
    basFrPos::MoveForm(cal, top, left);
    cal->show();
}

void frmK010::SubDispDate()
{
    const QDate d(m_day.year(), m_day.month(), m_day.day());
    lblDate[0]->setText(QString::number(m_day.year()) + QStringLiteral("年"));
    lblDate[1]->setText(QString::number(m_day.month()) + QStringLiteral("月"));
    lblDate[2]->setText(QString::number(m_day.day()) + QStringLiteral("日"));
    // In VB's date patterns "aaa" is the short Japanese weekday name.
    lblDate[3]->setText(platform::vb::Format(d, QStringLiteral("aaa")));
}

// The item type picks the database: 1 reads DbShoku, 2 reads DbRyori, and any other type, such as
// the 3 used for the sixth meal, reads DbShoku2. If that database isn't open the name is empty and
// the cell stays blank.
QString frmK010::itemName(const MenuRow& r) const
{
    common::clsDBIO* db = r.KoZaiType == 1   ? DbShoku.get()
                          : r.KoZaiType == 2 ? DbRyori.get()
                                             : DbShoku2.get();
    if (!db) return QString();
    return bas001::FncGetItemName(*db, r.KoZaiType, r.KoZaiKubun, r.KoZaiRyCd, r.KoZaiShCd,
                                  r.KoZaiCdSub);
}

// Fills columns 2 and 3 from one stored amount. For items other than foods the callers overwrite
// column 3 afterwards with the servings unit.
void frmK010::SubDispQuantity(float quantity, int16_t unit, uint8_t dispType, FlexGrid* grid,
                              int16_t row)
{
    QString text, unitName;
    bs::SubFormatQuantity(quantity, unit, dispType, text, unitName);
    grid->setTextMatrix(row, 2, text);
    grid->setTextMatrix(row, 3, unitName);
}

// Fills the nutrient slot of one row and marks the row as calculated. The slots are addressed by
// meal and row but not by person, so they hold one member's values at a time. The family (person
// 0) and rows outside the laid-out range are ignored.
void frmK010::calcRow(int person, int meal, int16_t r)
{
    if (person <= 0 || r < 0 || r > m_day.lastRow(person)) return;
    MenuRow& row = m_day.row(person, meal, r);
    if (meal == 6) {
        // Meal 6 has its own calculation, and the slot is emptied first so that nothing of the
        // row's former item remains in it.
        m_day.SubClearRowNutrients(6, r);
        m_day.SubCalcGaisyokuRow(DbShoku2.get(), person, r);
    } else {
        bs::SeibunList all{0};
        // These are the same nutrient numbers, 1 to 46, that SubDispTotal adds up.
        for (int16_t n = 1; n <= 46; ++n) all.push_back(n);
        nutrition::bas000::SubCalcKondtRow(m_day.nutrients(meal, r), row, all);
    }
    row.NutrientsSet = 1;
}

// SubDispKondt writes only the cells of filled rows, so the old text must be gone before it
// starts. Going through 0 rows drops the contents, and 11 is the size of an empty grid. The null
// test is needed because the index runs over six meals while the plan page uses five.
void frmK010::SubClearGrids()
{
    for (int i = 0; i < 6; ++i) {
        for (FlexGrid* g : {planGrid(i), checkGrid(i)}) {
            if (!g) continue;
            g->setRedraw(false);
            g->setRows(0);
            g->setRows(11);
            g->setTopRow(0);
            g->setRow(-1);
            g->setRedraw(true);
        }
    }
}

// Keeps a meal's plan and check grids at the same row count. Index 5, the sixth meal, has only a
// check grid, so that one is measured and resized alone.
void frmK010::SubEnsureGridRows(int16_t index, int16_t row, int16_t force)
{
    FlexGrid* check = index == 5 ? checkGrid(5) : planGrid(index);
    if (!check) return;
    // At least one spare line must follow the given row: with 11 rows, row 9 passes, but row 10
    // makes the grids grow to 12. A force of 1 sets the size regardless, which can also shrink a
    // grid.
    if (check->Rows() > row + 1 && force != 1) return;
    // A grid never has fewer than the 11 rows a cleared grid shows.
    const int rows = std::max(row + 2, 11);
    if (index != 5) planGrid(index)->setRows(rows);
    checkGrid(index)->setRows(rows);
}

// Redraws the whole page for a member code. Code 0, or one that is not among the tabs, draws the
// family page. CurPerson must already match the code, because SubDispTotal goes by CurPerson and
// not by the argument.
void frmK010::SubDispKondt(int32_t kazokuCd)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SubClearGrids();
    SubDispDate();
    int person = 0;
    if (kazokuCd != 0) {
        const auto it = std::find(m_familyCodes.begin(), m_familyCodes.end(), kazokuCd);
        person = it == m_familyCodes.end() ? 0 : int(it - m_familyCodes.begin()) + 1;
    }
    const int16_t last = m_day.lastRow(person);
    const int meals = person > 0 ? 6 : 5;
    for (int m = 1; m <= meals; ++m) {
        FlexGrid* g = person > 0 ? checkGrid(m - 1) : planGrid(m - 1);
        g->setRedraw(false);
        if (last > 5) SubEnsureGridRows(int16_t(m - 1), last, 1);
        for (int16_t r = 0; r <= last; ++r) {
            const MenuRow& row = m_day.row(person, m, r);
            // Type 0 marks an empty row; its cells are already blank from SubClearGrids.
            if (row.KoZaiType == 0) continue;
            g->setTextMatrix(r, 1, itemName(row));
            SubDispQuantity(row.KoBunryou, row.KoZaiTaniCd, row.KoDispType, g, r);
            // Recipes and meals of type 3 are counted in servings, so this replaces the unit that
            // SubDispQuantity has just written.
            if (row.KoZaiType != 1) g->setTextMatrix(r, 3, msg::kServingsUnit);
            if (person > 0 && row.KoEiFlg == 1) {
                g->setTextMatrix(r, 5, QStringLiteral("◎"));
                // The nutrient slots may still hold another member's values, so each eaten row is
                // calculated again here, before SubDispTotal adds them up.
                m_day.row(person, m, r).NutrientsSet = 0;
                calcRow(person, m, r);
                g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(m, r)[1], 1, 0));
            }
        }
        g->setTopRow(0);
        g->setRedraw(true);
    }
    if (person > 0) {
        SubDispTotal();
        for (int i = 0; i < 5; ++i) {
            FlexGrid* g = checkGrid(i);
            g->setRedraw(false);
            for (int r = 0; r < g->Rows(); ++r)
                for (int c : {1, 4}) g->setCellBackColor(r, c, kLightBlue);
            g->setRow(-1);
            g->setTopRow(0);
            g->setRedraw(true);
            SubClearSelection(g);
        }
    }
    // The shown page starts on its first meal.
    m_CurGrid = -1;
    SubResetOtherGrids(0, person > 0 ? 2 : 1);
    m_CurGrid = 0;
    m_CurMeal = 1;
    FlexGrid* first = person > 0 ? checkGrid(0) : planGrid(0);
    first->Select(0, 0);
    SubMarkSelected(first);
    QApplication::restoreOverrideCursor();
}

// Adds the nutrients of the eaten rows over all six meals, then derives the ratios for the chart.
// Sums and ratios live in the shared ryori() state. The nutrient slots must have been calculated
// for CurPerson beforehand; on the family page nothing happens.
void frmK010::SubDispTotal()
{
    if (CurPerson <= 0) return;
    auto& s = ryori();
    s.SeibunSumTbl.fill(0);
    const int16_t last = m_day.lastRow(CurPerson);
    for (int m = 1; m <= 6; ++m)
        for (int16_t r = 0; r <= last; ++r) {
            // A row that isn't marked as eaten may still have values in its slot, so the flag
            // decides what counts, not the slot.
            if (m_day.row(CurPerson, m, r).KoEiFlg != 1) continue;
            const SeibunArray& v = m_day.nutrients(m, r);
            for (int n = 1; n <= 46; ++n) s.SeibunSumTbl[size_t(n)] += v[size_t(n)];
        }
    bs::SubCalcJyusokuRitsu(s.SeibunSumTbl, s.JyusokuRitsuTbl);
    picChart->ratios = s.JyusokuRitsuTbl;
    picChart->update();
    lblTotal->setText(QStringLiteral("合計：") + bs::FncFormatSeibun(s.SeibunSumTbl[1], 1, 0) +
                      QStringLiteral("Kcal"));
}

// ---- Tabs ------------------------------------------------------------------------------------

void frmK010::SubSetFamilyTabs(int16_t first, bool reset)
{
    // Reads the family again and shows up to three members from the given position. With reset,
    // the day is also laid out for the members just read. Otherwise names and seals are refreshed
    // only while the codes and their order are unchanged, because a person number is a position in
    // this list.
    basKazoku::FncFamilyRead();
    const auto& family = common::cards::cardsData();
    // The count is held between 0 and the array's size, so the loop below can't read past the
    // stored members.
    const int read =
        std::max<int>(0, std::min<int>(family.gKazokuCount, int(family.gKazoku.size())));
    std::vector<int32_t> codes;
    std::vector<QString> names;
    std::vector<int16_t> seals;
    for (int i = 0; i < read; ++i) {
        codes.push_back(family.gKazoku[size_t(i)].KazokuCd);
        names.push_back(family.gKazoku[size_t(i)].KazokuNm.trimmed());
        seals.push_back(family.gKazoku[size_t(i)].IconCd);
    }
    // The tabs always stand for the members the day in memory was laid out for: a family
    // that changed meanwhile takes its place only when the day is laid out again.
    if (reset || codes == m_familyCodes) {
        m_familyCodes = codes;
        m_familyNames = names;
        m_familySeals = seals;
    }
    const int count = int(m_familyCodes.size());
    // The last position still fills three tabs: with 5 members it is 2, showing the third to the
    // fifth. With three members or fewer it is 0.
    if (first > std::max(0, count - 3)) first = int16_t(std::max(0, count - 3));
    TabTop = first;
    for (int t = 1; t <= 3; ++t) lblKonTab[size_t(t)]->hide();
    for (int t = 1; t <= 3; ++t) {
        const int i = first + t - 1;
        if (i >= count) break;
        QLabel* l = lblKonTab[size_t(t)];
        const QString name = m_familyNames[size_t(i)];
        // A long name is split over two lines. The second line starts at the actual length of the
        // cut part, so no character is lost or doubled wherever the cut fell.
        if (common::basMoji::FncLenB(name) > 12) {
            const QString head = common::basMoji::FncCutByte(name, 10);
            l->setText(head + QStringLiteral("\n") + name.mid(head.size()));
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            l->setText(name);
            l->setAlignment(Qt::AlignCenter);
        }
        const QString seal = common::cards::basMDBFamily::FncSealPicturePath(
            ryori().DataRoot + ryori().ComFolder, m_familySeals[size_t(i)]);
        imgFamily[size_t(t)]->setPixmap(seal.isEmpty() ? QPixmap() : QPixmap(seal));
        l->show();
    }
    for (auto* b : cmdPage) b->setVisible(count > 3);
    // The day must take its members in the same order as the tabs, since person p in m_day is
    // entry p - 1 of m_familyCodes.
    if (reset) {
        const std::vector<int32_t> members = m_familyCodes;
        m_day.SetMembers(members);
    }
}

// The argument is a position on screen, not a person number: 0 is the family's tab and 1 to 3 are
// whichever members are scrolled into view.
void frmK010::SubSelectTab(int16_t tab)
{
    for (int t = 0; t < 4; ++t) {
        QLabel* l = lblKonTab[size_t(t)];
        QPalette pal = l->palette();
        const bool on = t == tab;
        pal.setColor(QPalette::WindowText, on ? Qt::red : Qt::black);
        pal.setColor(QPalette::Window, on ? QColor(255, 255, 255) : QColor(220, 220, 220));
        l->setPalette(pal);
    }
}

// The choice is filed under the member's code rather than the tab position, so it still fits after
// scrolling or a change of order. It reads CurPerson and the combo box, so it must run before
// either is switched to another member.
void frmK010::storeKijunChoice()
{
    if (CurPerson <= 0 || cboKijun->currentIndex() < 0) return;
    basFrPos::SubPutEnvInt(QStringLiteral("KJN") + QString::number(m_day.memberCode(CurPerson)),
                           QStringLiteral("Idno3"), int16_t(cboKijun->currentData().toInt()));
}

void frmK010::lblKonTab_Click(int16_t tab)
{
    // The visible position is turned into a person number: tab 2 with TabTop 1 is member 3.
    const int target = tab == 0 ? 0 : tab + TabTop;
    if (target == CurPerson) return;
    if (target > int(m_familyCodes.size())) return;
    // Storing the choice and clearing the marks both concern the page being left, so they come
    // before CurPerson changes.
    storeKijunChoice();
    SubResetOtherGrids(0, CurPerson == 0 ? 1 : 2);
    SubCloseSubForms(0);
    SubSelectTab(tab);
    auto* pages = qobject_cast<QStackedWidget*>(picKondt[0]->parentWidget());
    if (tab > 0) {
        CurPerson = int16_t(tab + TabTop);
        pages->setCurrentIndex(1);
        lblGuide->setText(QStringLiteral("食べた量（予定）を確認して、成分値をチェックします。"));
        picCmdBase3->hide();
        picCmdBase->hide();
        // The combo box goes first so that the member's standard is loaded when SubDispKondt works
        // out the ratios. The total drawn on the way may still rest on another member's nutrient
        // slots; SubDispKondt calculates them anew and replaces it.
        SubSetKijunCombo();
        SubDispKondt(m_day.memberCode(CurPerson));
    } else {
        CurPerson = 0;
        pages->setCurrentIndex(0);
        lblGuide->setText(QStringLiteral("献立の予定をたてます。"));
        picCmdBase3->show();
        picCmdBase->show();
        SubDispKondt(0);
    }
    CurTab = tab;
}

void frmK010::SubSetKijunCombo()
{
    cboKijun->clear();
    const int32_t code = m_day.memberCode(CurPerson);
    const std::vector<KijunSet> sets =
        DbKjnKo ? FncReadKijunSets(*DbKjnKo, code) : std::vector<KijunSet>{};
    const QString own = CurPerson > 0 ? m_familyNames[size_t(CurPerson - 1)] : QString();
    // A set numbered below 1 is shown under the member's own name. The number travels as item
    // data, which is how the stored choice is found again.
    for (const KijunSet& s : sets) cboKijun->addItem(s.idNo3 < 1 ? own : s.name, int(s.idNo3));
    // With a single set there is nothing to choose, so the box is hidden, but that set is still
    // selected and applied below.
    cboKijun->setVisible(sets.size() >= 2);
    if (cboKijun->count() == 0) return;
    int index = 0;
    if (cboKijun->count() > 1) {
        const int16_t stored = basFrPos::FncGetEnvInt(QStringLiteral("KJN") + QString::number(code),
                                                      QStringLiteral("Idno3"), 0);
        const int found = cboKijun->findData(int(stored));
        // A stored number that no longer exists among the sets falls back to the first entry.
        index = found >= 0 ? found : 0;
    }
    cboKijun->setCurrentIndex(index);
    // Setting an index that is already current changes nothing, so the handler is called directly
    // to make sure the standard is loaded.
    cboKijun_Click();
}

// The ratios depend on the standard as well as on the sums, so the total is worked out again once
// the new standard is loaded.
void frmK010::cboKijun_Click()
{
    if (CurPerson <= 0 || cboKijun->currentIndex() < 0 || !DbKjnKo) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bs::SubGetKojinKijun(*DbKjnKo, 1, m_day.memberCode(CurPerson),
                         int16_t(cboKijun->currentData().toInt()), 0);
    SubDispTotal();
    QApplication::restoreOverrideCursor();
}

// Scrolls the tabs by one member and stops at either end. On a member's page a member stays open:
// the same one if still visible, otherwise the nearest visible one.
void frmK010::cmdPage_Click(int16_t index)
{
    const int count = int(m_familyCodes.size());
    if (index == 0) {
        if (TabTop == 0) return;
        --TabTop;
    } else {
        if (TabTop + 3 >= count) return;
        ++TabTop;
    }
    SubSetFamilyTabs(TabTop, false);
    if (CurPerson == 0) return;
    const int shown = CurPerson;
    int16_t tab;
    // If member 1 is open and the tabs scroll forward to members 2 to 4, tab 1 opens member 2. A
    // member still in view keeps its page but sits one place over: scrolling forward moves tab 2
    // to tab 1.
    if (shown < TabTop + 1 || shown > TabTop + 3)
        tab = index == 1 ? 1 : 3;
    else
        tab = int16_t(CurTab + (index == 0 ? 1 : -1));
    // Without this, lblKonTab_Click would see the same person as already open and return before
    // marking the new tab.
    CurPerson = 0;
    lblKonTab_Click(tab);
}

// ---- Grids -----------------------------------------------------------------------------------

void frmK010::SubClearSelection(FlexGrid* grid)
{
    // Only the selection flags are cleared here. The dots in column 0 stay until SubMarkSelected
    // is called or the column is blanked.
    grid->setRedraw(false);
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) grid->setIsSelected(r, false);
    grid->setRedraw(true);
}

// Column 0 mirrors the selection: selected rows get the dot and all others are blanked, so it has
// to be called after each change of the flags.
void frmK010::SubMarkSelected(FlexGrid* grid)
{
    grid->setRedraw(false);
    for (int r = 0; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 0, grid->IsSelected(r) ? QStringLiteral("●") : QString());
    grid->setRedraw(true);
}

// Clears dots, selection and current row in every grid of the page but the given one; page 1 has
// five grids, the other six. It does nothing if that grid is already current, so callers must run
// it before they set m_CurGrid.
void frmK010::SubResetOtherGrids(int16_t index, int page)
{
    if (m_CurGrid == index) return;
    const int count = page == 1 ? 5 : 6;
    for (int i = 0; i < count; ++i) {
        if (i == index) continue;
        FlexGrid* g = page == 1 ? planGrid(i) : checkGrid(i);
        g->setRedraw(false);
        for (int r = 0; r < g->Rows(); ++r) g->setTextMatrix(r, 0, QString());
        g->setRedraw(true);
        SubClearSelection(g);
        g->setRow(-1);
    }
}

// Gives the grid that amounts and units are written to. No current grid (-1) counts as the first,
// and the plan page stops at index 4 because the sixth meal has no plan grid.
FlexGrid* frmK010::viewGrid() const
{
    const int g = std::max<int>(0, m_CurGrid);
    return CurPerson > 0 ? checkGrid(g) : planGrid(std::min(g, 4));
}

void frmK010::onPlanMouseDown(int index, int button)
{
    SubResetOtherGrids(int16_t(index), 1);
    m_CurGrid = int16_t(index);
    m_CurMeal = uint8_t(index + 1);
    if (button == 2) mnuEdit->popup(QCursor::pos());
}

void frmK010::onCheckMouseDown(int index, int button)
{
    SubResetOtherGrids(int16_t(index), 2);
    m_CurGrid = int16_t(index);
    m_CurMeal = uint8_t(index + 1);
    // On the check page the edit menu belongs to the sixth meal only; the other meals are edited
    // on the plan page.
    if (button == 2 && index == 5) mnuEdit->popup(QCursor::pos());
}

// A click on either page makes its grid and meal current; a click that lands on no cell takes
// the first item cell. Gives the cell as (column, row).
QPoint frmK010::takeClick(FlexGrid* grid, int index)
{
    m_CurGrid = int16_t(index);
    m_CurMeal = uint8_t(index + 1);
    if (grid->Row() < 0 || grid->Col() < 0) grid->Select(1, 1);
    return QPoint(grid->Col(), grid->Row());
}

void frmK010::markOnly(FlexGrid* grid, int row)
{
    SubClearSelection(grid);
    grid->setIsSelected(row, true);
    SubMarkSelected(grid);
}

void frmK010::onPlanClick(int index)
{
    FlexGrid* g = planGrid(index);
    const QPoint cell = takeClick(g, index);
    const int r = cell.y(), c = cell.x();
    // From column 2 on a filled row is required, since amount and unit belong to an item; column 1
    // also works on an empty row, to pick one. The range test comes first so that row() isn't
    // asked for a row beyond the last.
    if (c >= 2) {
        if (r > m_day.lastRow(CurPerson) || m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 0)
            return;
    }
    // A click in column 0 leaves the selection as it is; clicks in other columns reduce it to the
    // clicked row.
    if (c != 0) markOnly(g, r);
    SubCloseSubForms(2);
    if (c == 1) {
        SubShowSearch();
    } else if (c == 2) {
        SubShowNumpad();
    } else if (c == 3) {
        // Only foods (type 1) have a choice of units; the others are shown in servings.
        if (m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 1) SubShowTaniList();
    }
}

void frmK010::onCheckClick(int index)
{
    FlexGrid* g = checkGrid(index);
    const QPoint cell = takeClick(g, index);
    const int r = cell.y(), c = cell.x();
    // Unlike the plan page, the check page closes the sub-windows before it looks at the row.
    SubCloseSubForms(index == 5 ? 1 : 2);
    if (c >= 2 &&
        (r > m_day.lastRow(CurPerson) || m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 0))
        return;
    if (c != 0) markOnly(g, r);
    picCmdBase->setVisible(index == 5);
    switch (c) {
        case 1:
            if (index == 5) {
                // One list window is reused while it is open. It deletes itself on close, so the
                // unload signal has to clear the pointer before the next click tests it.
                if (!EvtGaisyokuList) {
                    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
                    auto* list = new frmS004(owner);
                    list->setAttribute(Qt::WA_DeleteOnClose);
                    EvtGaisyokuList = list;
                    connect(list, &frmS004::ListClick, this,
                            [this](uint8_t k, int32_t n, const QString& name) {
                                EvtGaisyokuList_ListClick(k, n, name);
                            });
                    connect(list, &RyoriChildWindow::ULoadForm, this, [this] {
                        EvtGaisyokuList = nullptr;
                        FormActivate();
                    });
                }
                EvtGaisyokuList->show();
                EvtGaisyokuList->raise();
            }
            break;
        case 2:
            SubShowNumpad();
            break;
        case 3:
            if (index < 5 && m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 1) SubShowTaniList();
            break;
        case 5:
            toggleEaten(index, int16_t(r));
            break;
        default:
            break;
    }
}

// Switches one row in or out of the member's total. Unmarking blanks the cells but leaves the
// nutrient slot alone, since SubDispTotal skips the row by its flag.
void frmK010::toggleEaten(int index, int16_t r)
{
    FlexGrid* g = checkGrid(index);
    MenuRow& row = m_day.row(CurPerson, index + 1, r);
    m_day.Modified = true;
    if (row.KoEiFlg == 1) {
        g->setTextMatrix(r, 5, QString());
        g->setTextMatrix(r, 4, QString());
        row.KoEiFlg = 0;
    } else {
        g->setTextMatrix(r, 5, QStringLiteral("◎"));
        row.KoEiFlg = 1;
        if (row.NutrientsSet == 0) calcRow(CurPerson, index + 1, r);
        g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(index + 1, r)[1], 1, 0));
    }
    SubDispTotal();
}

void frmK010::SubShowGridRow(int16_t row)
{
    FlexGrid* g = planGrid(std::min<int>(std::max<int>(0, m_CurGrid), 4));
    if (row < g->TopRow()) {
        g->setTopRow(row);
    } else if (row + 1 > g->BottomRow()) {
        // Scrolling down leaves seven rows above the wanted one: row 12 puts row 5 at the top.
        // Rows up to 7 become the top row themselves.
        g->setTopRow(row > 7 ? row - 7 : row);
    }
}

// ---- Picking ---------------------------------------------------------------------------------

void frmK010::SubSetRowItem(uint8_t kind, uint8_t kubun, int32_t recipeCd, const QString& foodCd,
                            int16_t sub, int16_t r)
{
    // The row must exist in m_day and in both grids before it is addressed and written below.
    m_day.SubExtendRows(r, 0, -1);
    SubEnsureGridRows(m_CurGrid, r, 0);
    MenuRow& row = m_day.row(CurPerson, m_CurMeal, r);
    row.KoZaiType = kind;
    row.KoZaiKubun = kubun;
    row.KoZaiShCd = foodCd;
    row.KoZaiRyCd = recipeCd;
    row.KoZaiCdSub = sub;
    const QString name = itemName(row);
    planGrid(m_CurGrid)->setTextMatrix(r, 1, name);
    checkGrid(m_CurGrid)->setTextMatrix(r, 1, name);
    // Moving to the amount column leaves the row current, so an amount typed next on the plan page
    // lands on this item.
    planGrid(m_CurGrid)->Select(r, 2);
}

// Puts a picked food or recipe into the current row of the first five meals. Picking the same item
// again changes nothing, so its amount survives; a different one replaces the old after a
// question. A food without an amount then opens the number pad, while a recipe takes the meal's
// servings and moves on to the next row.
void frmK010::SubPutPickedItem(uint8_t kind, uint8_t kubun, int32_t recipeCd, const QString& foodCd,
                               int16_t sub)
{
    if (m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    const int16_t r = int16_t(std::max(0, plan->Row()));
    const int meal = m_CurMeal;
    bool wasEmpty = true;
    if (r <= m_day.lastRow(CurPerson) && m_day.row(CurPerson, meal, r).KoZaiType != 0) {
        const MenuRow& old = m_day.row(CurPerson, meal, r);
        if (old.KoZaiType == kind && old.KoZaiKubun == kubun && old.KoZaiRyCd == recipeCd &&
            old.KoZaiShCd == foodCd && old.KoZaiCdSub == sub)
            return;
        const QString word = kind == 1 ? QStringLiteral("食品") : QStringLiteral("料理");
        // On a member's page the row's name stands in that member's grid, not in the plan.
        const QString question =
            viewGrid()->TextMatrix(r, 1).trimmed() + msg::kReplaceHead + word + msg::kReplaceTail;
        if (mb::FncMsgBox(question, mb::vbYesNo | mb::vbQuestion, msg::kCaption) != mb::vbYes)
            return;
        if (EvtNumpad) EvtNumpad->hide();
        if (EvtTani) EvtTani->hide();
        // The replaced item leaves nothing behind, in the family's row or in any member's.
        for (int p = 0; p <= m_day.memberCount(); ++p)
            if (CurPerson == 0 || p == CurPerson) KondtDay::SubClearRow(m_day.row(p, meal, r));
        clearGridRow(plan, r);
        clearGridRow(checkGrid(m_CurGrid), r);
        if (CurPerson > 0) {
            m_day.SubClearRowNutrients(meal, r);
            SubDispTotal();
        }
        wasEmpty = false;
    }
    SubSetRowItem(kind, kubun, recipeCd, foodCd, sub, r);
    MenuRow& shown = m_day.row(CurPerson, meal, r);
    // A pick on the family page goes to every member too, but only what the item is; amounts and
    // eaten flags are set further down.
    if (CurPerson == 0) {
        for (int p = 1; p <= m_day.memberCount(); ++p) {
            MenuRow& m = m_day.row(p, meal, r);
            m.KoZaiNo = shown.KoZaiNo;
            m.KoZaiType = shown.KoZaiType;
            m.KoZaiKubun = shown.KoZaiKubun;
            m.KoZaiRyCd = shown.KoZaiRyCd;
            m.KoZaiShCd = shown.KoZaiShCd;
            m.KoZaiCdSub = shown.KoZaiCdSub;
            m.KoDispType = shown.KoDispType;
        }
        shown.KoEiFlg = 1;
    }
    if (wasEmpty) {
        for (int p = 0; p <= m_day.memberCount(); ++p) {
            if (CurPerson != 0 && p != CurPerson) continue;
            MenuRow& m = m_day.row(p, meal, r);
            m.KoKubun = uint8_t(meal);
            m.KoBunruiCd1 = 0;
            m.KoBunruiCd2 = 0;
            m.KoBunruiCd3 = 0;
        }
    }
    // Keeps free lines below the last row for further picks: with a last row of 8 in an 11-row
    // grid, row 13 is asked for and the grid grows to 15.
    SubEnsureGridRows(m_CurGrid, int16_t(m_day.lastRow(CurPerson) + 5), 0);
    m_day.Modified = true;
    // eats() counts members from 0 while row() counts them from 1, hence p - 1. The nutrient flag
    // is dropped so that the new item gets calculated.
    auto markEaters = [this, meal, r] {
        for (int p = 1; p <= m_day.memberCount(); ++p)
            if (m_day.eats(p - 1, meal)) {
                m_day.row(p, meal, r).KoEiFlg = 1;
                m_day.row(p, meal, r).NutrientsSet = 0;
            }
    };
    if (kind == 1) {
        if (shown.KoBunryou == 0) {
            SubShowNumpad();
        } else if (CurPerson > 0) {
            SubDispTotal();
        }
        markEaters();
        return;
    }
    // The family's row holds what is cooked and each member's row one serving: for a meal with 4
    // servings the family gets 4 and every member 1.
    const int32_t servings = m_day.servings(meal);
    plan->setTextMatrix(r, 2, QString::number(servings));
    plan->setTextMatrix(r, 3, msg::kServingsUnit);
    shown.KoBunryou = float(servings);
    shown.KoZaiTaniCd = 0;
    checkGrid(m_CurGrid)->setTextMatrix(r, 2, QStringLiteral("1"));
    checkGrid(m_CurGrid)->setTextMatrix(r, 3, msg::kServingsUnit);
    for (int p = 1; p <= m_day.memberCount(); ++p) {
        MenuRow& m = m_day.row(p, meal, r);
        m.KoBunryou = 1;
        m.KoZaiTaniCd = 0;
    }
    markEaters();
    // The next row's name cell becomes current and the search opens again, so several recipes can
    // be picked one after another.
    plan->Select(r + 1, 1);
    SubShowGridRow(int16_t(r + 1));
    SubShowSearch();
    if (CurPerson > 0) {
        if (shown.NutrientsSet == 0) calcRow(CurPerson, meal, r);
        SubDispTotal();
    }
}

// Writes the typed amount into the current row of the visible page. A row without an item is
// ignored, and an amount over the limit is refused before anything is changed.
void frmK010::EvtNumpad_CmdClick(const QString& text, float value, int16_t fraction)
{
    FlexGrid* g = viewGrid();
    const int16_t r = int16_t(g->Row());
    if (r < 0 || g->TextMatrix(r, 1).isEmpty() || r > m_day.lastRow(CurPerson)) return;
    const int meal = m_CurMeal;
    MenuRow& row = m_day.row(CurPerson, meal, r);
    // Recipes must stay below 1000, while foods may go up to and including 9999.
    if (row.KoZaiType == 2 && value >= 1000) {
        showMessage(msg::kRecipeLimit, mb::vbOKOnly | mb::vbExclamation, msg::kCaption);
        return;
    }
    if (row.KoZaiType == 1 && value > 9999) {
        showMessage(msg::kFoodLimit, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
        return;
    }
    g->setTextMatrix(r, 2, text);
    row.KoBunryou = value;
    int16_t f = fraction;
    // For a fraction that wasn't typed in its reduced form, the display type keeps how far it was
    // expanded: if 2/4 was typed and the reduced text is 1/2, f is 4 / 2 = 2. Both denominators
    // must be above 0, which also rules out a division by zero.
    if (f != 0) {
        const QString reduced = bs::FncFractionText(value, 10, 1);
        const QString typed = text.trimmed();
        if (typed != reduced) {
            const int gden = reduced.mid(reduced.indexOf(u'/') + 1).toInt();
            const int dden = typed.mid(typed.indexOf(u'/') + 1).toInt();
            if (reduced.contains(u'/') && typed.contains(u'/') && gden > 0 && dden > 0)
                f = int16_t(platform::vb::Round(double(dden) / double(gden)));
        }
    }
    row.KoDispType = uint8_t(f);
    if (row.KoZaiType == 1 && CurPerson == 0) {
        // The family's amount is what is made: those who eat the meal share it, as they share
        // the servings of a recipe, so each member's row holds one share.
        const int32_t share = std::max<int32_t>(1, m_day.servings(meal));
        // An amount of 300 at 4 servings gives each member 75. A divided amount no longer matches
        // the fraction typed, so its display type is 0 unless there is just one share.
        for (int p = 1; p <= m_day.memberCount(); ++p) {
            MenuRow& m = m_day.row(p, meal, r);
            m.KoBunryou = value / float(share);
            m.KoDispType = share == 1 ? uint8_t(f) : uint8_t(0);
            m.NutrientsSet = 0;
        }
    }
    if (row.KoZaiType == 1) {
        if (row.KoZaiTaniCd == 0) {
            // A food with an amount needs a unit, so the list opens while none is set. Units 10
            // and 20 go without an amount (see EvtTani_ListClick), so typing one drops such a unit
            // and asks again.
            SubShowTaniList();
        } else if (row.KoZaiTaniCd == 10 || row.KoZaiTaniCd == 20) {
            row.KoZaiTaniCd = 0;
            g->setTextMatrix(r, 3, QString());
            SubShowTaniList();
        }
    }
    row.NutrientsSet = 0;
    if (CurPerson > 0) {
        calcRow(CurPerson, meal, r);
        g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(meal, r)[1], 1, 0));
        SubDispTotal();
    }
    if (EvtNumpad) EvtNumpad->hide();
    m_day.Modified = true;
}

void frmK010::EvtTani_ListClick(const QString& name, int16_t unit)
{
    FlexGrid* g = viewGrid();
    const int16_t r = int16_t(g->Row());
    if (r < 0 || g->TextMatrix(r, 1).isEmpty() || r > m_day.lastRow(CurPerson)) return;
    const int meal = m_CurMeal;
    MenuRow& row = m_day.row(CurPerson, meal, r);
    g->setTextMatrix(r, 3, name);
    const bool noQuantity = unit == 10 || unit == 20;
    // Units 10 and 20 stand alone, so the amount is wiped from the cell and from the row.
    if (noQuantity) {
        g->setTextMatrix(r, 2, QString());
        row.KoBunryou = 0;
        row.KoDispType = 0;
    }
    row.KoZaiTaniCd = unit;
    if (CurPerson == 0) {
        for (int p = 1; p <= m_day.memberCount(); ++p) {
            m_day.row(p, meal, r).KoZaiTaniCd = unit;
            m_day.row(p, meal, r).NutrientsSet = 0;
        }
    }
    if (EvtTani) EvtTani->hide();
    if (!noQuantity) {
        if (row.KoBunryou == 0) {
            // With no amount yet and no number pad open, the pad is shown and the method stops
            // here. The row stays current, so the amount typed next reaches it.
            if (!EvtNumpad) {
                SubShowNumpad();
                m_day.Modified = true;
                return;
            }
            EvtNumpad->SubRequestInput();
        } else if (EvtNumpad && !EvtNumpad->display().trimmed().isEmpty()) {
            EvtNumpad->SubRequestInput();
        }
    } else if (EvtNumpad) {
        EvtNumpad->hide();
    }
    m_day.Modified = true;
    // The step to the next row comes after the number pad has been dealt with, because
    // EvtNumpad_CmdClick writes to the grid's current row.
    g->Select(r + 1, 1);
    SubShowGridRow(int16_t(r + 1));
    m_day.row(CurPerson, meal, r).NutrientsSet = 0;
    if (CurPerson > 0) {
        calcRow(CurPerson, meal, r);
        g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(meal, r)[1], 1, 0));
        SubDispTotal();
    } else {
        SubShowSearch();
    }
}

// Enters an item of type 3 in the open member's sixth meal, as one serving already marked as
// eaten. Number 0 and the family page are ignored.
void frmK010::EvtGaisyokuList_ListClick(uint8_t kind, int32_t number, const QString& name)
{
    if (number == 0 || CurPerson <= 0) return;
    m_day.Modified = true;
    FlexGrid* g = checkGrid(5);
    const int16_t r = int16_t(std::max(0, g->Row()));
    m_day.SubExtendRows(r, CurPerson, 0);
    MenuRow& row = m_day.row(CurPerson, 6, r);
    row.KoZaiNo = r;
    row.KoZaiType = 3;
    row.KoZaiKubun = kind;
    row.KoZaiRyCd = number;
    row.KoDispType = 0;
    row.KoBunryou = 1;
    row.KoZaiTaniCd = 0;
    row.KoEiFlg = 1;
    row.KoKubun = 6;
    g->setTextMatrix(r, 1, name);
    g->setTextMatrix(r, 2, QStringLiteral("1"));
    g->setTextMatrix(r, 3, msg::kServingsUnit);
    // The row must be complete by now, since the calculation reads it, and the total below reads
    // the result.
    calcRow(CurPerson, 6, r);
    g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(6, r)[1], 1, 0));
    g->setTextMatrix(r, 5, QStringLiteral("◎"));
    SubDispTotal();
    // Another line is added when the item took the last one, so that there is a row to select
    // next.
    if (r + 1 >= g->Rows()) g->setRows(g->Rows() + 1);
    g->Select(r + 1, 1);
    if (!(r >= g->TopRow() && r + 1 <= g->BottomRow())) g->setTopRow(r);
}

// Adds a row handed over from elsewhere to the first free row of a meal, for the family and all
// members at once. It is accepted only while the family page is open and only for meals 1 to 5.
void frmK010::acceptRow(const MenuRowHandOver& in)
{
    if (CurPerson != 0 || in.meal < 1 || in.meal > 5) return;
    const int meal = in.meal;
    // The meal that takes the rows becomes the one the row commands work on.
    SubResetOtherGrids(int16_t(meal - 1), 2);
    m_CurGrid = int16_t(meal - 1);
    m_CurMeal = uint8_t(meal);
    int16_t p = 0;
    // If no row is free, p ends one past the last: with rows 0 to 7 filled it is 8, and
    // SubExtendRows is called to make room before the row is written.
    const int16_t last = m_day.lastRow(0);
    while (p <= last && m_day.row(0, meal, p).KoZaiType != 0) ++p;
    m_day.SubExtendRows(p, 0, -1);
    SubEnsureGridRows(int16_t(meal - 1), int16_t(m_day.lastRow(0) + 5), 0);
    const int32_t servings = m_day.servings(meal);
    for (int person = 0; person <= m_day.memberCount(); ++person) {
        MenuRow& row = m_day.row(person, meal, p);
        row.KoGroupCd = 1;
        row.KoKubun = uint8_t(meal);
        row.KoZaiType = uint8_t(in.itemType);
        row.KoZaiKubun = uint8_t(in.itemKind);
        row.KoZaiRyCd = in.recipeCode;
        row.KoZaiShCd = in.foodCode;
        row.KoZaiCdSub = int16_t(in.subCode);
        row.KoDispType = uint8_t(in.displayType);
        row.KoZaiTaniCd = int16_t(in.unitCode);
        row.NutrientsSet = 0;
        // The quantity handed over is for one person: 50 at 4 servings puts 200 in the family's
        // row and 50 in each member's. The family's row is always marked as eaten, a member's only
        // if that member eats the meal.
        if (person == 0) {
            row.KoBunryou = float(in.quantity * servings);
            row.KoEiFlg = 1;
        } else {
            row.KoBunryou = float(in.quantity);
            if (in.itemType == 2) row.KoZaiTaniCd = 0;
            row.KoEiFlg = m_day.eats(person - 1, meal) ? 1 : 0;
        }
    }
    const MenuRow& family = m_day.row(0, meal, p);
    const QString name = itemName(family);
    FlexGrid* plan = planGrid(meal - 1);
    FlexGrid* check = checkGrid(meal - 1);
    plan->setTextMatrix(p, 1, name);
    // The check grid gets only the name here; a member's amounts are drawn when SubDispKondt
    // builds that page.
    check->setTextMatrix(p, 1, name);
    SubDispQuantity(family.KoBunryou, family.KoZaiTaniCd, family.KoDispType, plan, p);
    if (family.KoZaiType != 1) plan->setTextMatrix(p, 3, msg::kServingsUnit);
    m_day.Modified = true;
    SubMarkSelected(plan);
}

// ---- Borrowed windows ------------------------------------------------------------------------

}  // namespace recipebook::menutable
