/*
 * Loads the choice lists for cash-book entry from the master database into the shared kakei()
 * state and supplies helpers for the entry grids. The loaders run through loadRows, which opens a
 * record set, walks it with the table's own first and next functions and turns the shared record
 * into a list item at each row. The getters only copy what was loaded, so a loader has to run
 * before its getter has anything to give. The grid helpers place a highlight or button by
 * converting the current cell's rectangle into the coordinates of the widget's parent.
 */
#include "homeledger/entryaids/basSuitouInput.h"

#include <QHeaderView>
#include <QLocale>
#include <QWidget>
#include <algorithm>

#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOTani.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger::basSuitouInput {

namespace {

// Leading and trailing half-width blanks only; a full-width space stays.
QString trimAscii(const QString& s) { return platform::vb::Trim(s); }

// Runs "SELECT *" on the master database and hands each row to read(); the list stays empty
// when the query finds nothing or fails.
template <class First, class Next, class Take>
void loadRows(const QString& table, const QString& condition, std::vector<ListItemRec>& list,
              First first, Next next, Take take)
{
    // Clearing comes before the connection test, so entries of an earlier load do not remain when
    // no database is open.
    list.clear();
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), "FROM " + table, condition);
    if (h <= 0) return;
    // A positive handle means there is a row to read, hence the do loop. take() has no argument:
    // it reads the shared record of its table, so it must run after first() or next() and before
    // the following step.
    first(h);
    do list.push_back(take());
    while (next(h));
    db->RcClose(h);
}

void loadKouza(uint8_t bankType, std::vector<ListItemRec>& list)
{
    // FncKouzaWhere receives only a number, so the operator and the values to compare are put into
    // the shared state before it is called. Whatever KouzaRec held before is overwritten, here and
    // again by the walk through the rows.
    kakei().JokenOpe = QStringLiteral("=");
    kakei().KouzaRec.BankType = bankType;
    kakei().KouzaRec.CancelFlg = 0;
    loadRows(basIOKouza::kTable, "WHERE " + basIOKouza::FncKouzaWhere(3), list,
             basIOKouza::SubKouzaFirst, basIOKouza::FncKouzaNext, [] {
                 return ListItemRec{kakei().KouzaRec.BankCd, trimAscii(kakei().KouzaRec.BankNm)};
             });
}

void copyList(const std::vector<ListItemRec>& from, std::vector<ListItemRec>& to, int32_t& count)
{
    to = from;
    count = int32_t(to.size());
}

}  // namespace

void SubLoadKouzaList()
{
    kakei().KouzaList.clear();
    kakei().ShisanList.clear();
    // Bank type 0 goes to the account list and type 1 to the second list; an account of another
    // type appears in neither.
    loadKouza(0, kakei().KouzaList);
    loadKouza(1, kakei().ShisanList);
}

void SubLoadCreditList()
{
    // As with the accounts, operator and flag must be in place before FncCreditWhere builds the
    // condition.
    kakei().JokenOpe = QStringLiteral("=");
    kakei().CreditRec.CancelFlg = 0;
    loadRows(
        basIOCredit::kTable, "WHERE " + basIOCredit::FncCreditWhere(4), kakei().CreditList,
        basIOCredit::SubCreditFirst, basIOCredit::FncCreditNext, [] {
            return ListItemRec{kakei().CreditRec.CreditCd, trimAscii(kakei().CreditRec.CreditNm)};
        });
}

void SubLoadTaniList()
{
    // The empty condition takes the whole table, with no filter and no order asked for.
    loadRows(basIOTani::kTable, QString(), kakei().TaniList, basIOTani::SubTaniFirst,
             basIOTani::FncTaniNext, [] {
                 return ListItemRec{kakei().TaniRec.TaniCd, trimAscii(kakei().TaniRec.TaniNm)};
             });
}

void SubLoadPackList()
{
    // Packaging names keep their blanks: they are matched against stored rows as they are.
    loadRows(basIOPack::kTable, QString(), kakei().PackList, basIOPack::SubPackFirst,
             basIOPack::FncPackNext, [] {
                 return ListItemRec{kakei().PackRec.PackCd, kakei().PackRec.PackNm};
             });
}

void SubLoadBikouList()
{
    loadRows(basIOBikou::kTable, basIOBikou::FncBikouWhere(2), kakei().BikouList,
             basIOBikou::SubBikouFirst, basIOBikou::FncBikouNext, [] {
                 return ListItemRec{kakei().BikouRec.BikouCd, trimAscii(kakei().BikouRec.Bikou)};
             });
}

void SubGetKouzaList(std::vector<ListItemRec>& kouza, int32_t& kouzaCount,
                     std::vector<ListItemRec>& shisan, int32_t& shisanCount)
{
    copyList(kakei().KouzaList, kouza, kouzaCount);
    copyList(kakei().ShisanList, shisan, shisanCount);
}

void SubGetCreditList(std::vector<ListItemRec>& list, int32_t& count)
{
    copyList(kakei().CreditList, list, count);
}

void SubGetTaniList(std::vector<ListItemRec>& list, int32_t& count)
{
    copyList(kakei().TaniList, list, count);
}

void SubGetPackList(std::vector<ListItemRec>& list, int32_t& count)
{
    copyList(kakei().PackList, list, count);
}

void SubGetBikouList(std::vector<ListItemRec>& list, int32_t& count)
{
    copyList(kakei().BikouList, list, count);
}

void SubSetSuitouRec(const SuitouRecord& row) { kakei().SuitouInputRec = row; }

void SubGetSuitouRec(SuitouRecord& row) { row = kakei().SuitouInputRec; }

bool FncRowEmpty(const SuitouRecord& r)
{
    // The two texts are tested untrimmed, so a row holding just one blank in its remark counts as
    // filled.
    return r.SuitouDate == 0 && r.HmkSeqCd == 0 && r.Price == 0 && r.CreditCd == 0 &&
           r.KouzaCd == 0 && r.PullDate == 0 && r.HmkBunryo == 0 && r.PackCd == 0 &&
           r.PackBunryo == 0 && r.SMemo.isEmpty() && r.HmkTaniNm.isEmpty();
}

namespace {

// The current cell's rectangle and the shown part of the grid, in the coordinates of the
// widget that holds the shape or button (the grid itself or its viewport); null when no data
// cell is current or the grid is disabled.
QRect currentCellRect(platform::flexgrid::FlexGrid* grid, QWidget* holder)
{
    if (!grid || !grid->isEnabled() || grid->Row() <= 0 || grid->Col() < 0 || !grid->model())
        return {};
    const QModelIndex index = grid->model()->index(grid->Row(), grid->Col());
    const QRect inViewport = grid->visualRect(index);
    if (!inViewport.isValid()) return {};
    // visualRect is relative to the viewport, while a child widget is placed relative to its
    // parent. If the viewport starts at (40, 20) inside the grid, a cell at (100, 60) moves to
    // (140, 80); when the viewport itself is the holder, the shift is zero.
    return inViewport.translated(grid->viewport()->mapTo(holder, QPoint(0, 0)));
}

QRect shownRect(platform::flexgrid::FlexGrid* grid, QWidget* holder)
{
    return QRect(grid->viewport()->mapTo(holder, QPoint(0, 0)), grid->viewport()->size());
}

QWidget* holderOf(platform::flexgrid::FlexGrid* grid, QWidget* w)
{
    QWidget* parent = w->parentWidget();
    // Any parent other than the viewport is treated as the grid, so the widget must be a child of
    // one of the two for its position to be right.
    return parent == grid->viewport() ? parent : static_cast<QWidget*>(grid);
}

}  // namespace

void SubCellShapeSet(platform::flexgrid::FlexGrid* grid, QWidget* shape)
{
    if (!grid || !shape || !grid->isEnabled() || grid->Row() <= 0) return;
    QWidget* holder = holderOf(grid, shape);
    const QRect cell = currentCellRect(grid, holder);
    const QRect view = shownRect(grid, holder);
    // A cell that starts left of or above the visible part is hidden even if some of it shows,
    // because the shape would cover the headings. A cell cut off at the right or bottom still gets
    // its highlight.
    if (!cell.isValid() || cell.left() < view.left() || cell.top() < view.top() ||
        !view.intersects(cell)) {
        shape->setVisible(false);
        return;
    }
    shape->setGeometry(cell);
    shape->setVisible(true);
    shape->raise();
}

void SubCellButtonSet(platform::flexgrid::FlexGrid* grid, QWidget* button)
{
    if (!grid || !button || !grid->isEnabled() || grid->Row() <= 0) return;
    QWidget* holder = holderOf(grid, button);
    const QRect cell = currentCellRect(grid, holder);
    if (!cell.isValid()) return;
    const QRect view = shownRect(grid, holder);
    // Searches from the right past hidden and zero-width columns, since the highest column number
    // need not be on screen.
    int lastShown = -1;
    for (int c = grid->Cols() - 1; c >= 0; --c)
        if (!grid->isColumnHidden(c) && grid->ColWidth(c) > 0) {
            lastShown = c;
            break;
        }
    // QRect::right() is the last pixel inside, so + 1 gives the edge. With the view ending at
    // pixel 199 and a button 20 wide, a cell ending at 179 gives 200 > 200, which is false, and
    // the button fits; one ending at 180 gives 201 and sends it to the left.
    const bool onLeft =
        grid->Col() == lastShown || cell.right() + 1 + button->width() > view.right() + 1;
    const int left = onLeft ? cell.left() - button->width() : cell.right() + 1;
    button->move(left, cell.top());
    button->raise();
    button->update();
}

int16_t FncBikouAdd(const QString& text)
{
    const int32_t code = basFileIO::FncNewCode(QStringLiteral("BikouCd"), basIOBikou::kTable, {});
    const int32_t dispNo = basFileIO::FncNewCode(QStringLiteral("DispNo"), basIOBikou::kTable, {});
    // The code is stored in 16 bits, so 32768 and above are refused here, before the cast could
    // turn them into another number.
    if (code <= 0 || dispNo <= 0 || code > INT16_MAX) return 0;
    // FncBikouInsert takes no argument, so the new row must stand in BikouRec first. The display
    // number is capped at 32767 instead of refused, which lets later phrases share the last place.
    kakei().BikouRec = BikouRecord{int16_t(code), 0, text, int16_t(std::min(dispNo, 32767))};
    // A phrase that was not stored has no code: the caller must not list it.
    return basIOBikou::FncBikouInsert() ? int16_t(code) : int16_t(0);
}

QString FncKingakuFormat(const QString& text, int16_t mode)
{
    if (mode != 0 && mode != 1) return {};
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // The text must be a whole number once outer blanks are removed: "12.5" and an empty text end
    // here.
    if (!ok) return {};
    if (mode == 1) return QString::number(value);
    QLocale c = QLocale::c();
    // The C locale leaves out group separators by default; resetting the options brings them back,
    // so 1234567 becomes "1,234,567" in mode 0, against "1234567" in mode 1.
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(value);
}

}  // namespace homeledger::basSuitouInput
