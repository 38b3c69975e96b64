/*
 * Moves the cursor through a book's grid, keeps the row marks in column 0, places the list editor
 * and proposes dates for empty cells. The functions hold no state of their own: they work on the
 * grid passed in, and the date prefill also reads the shared accounting period table. Cell
 * rectangles come from the grid in twips and are turned into pixels before a Qt widget is placed.
 */
#include "homeledger/suitou/SuitouGrid.h"

#include <QComboBox>
#include <QDate>
#include <algorithm>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKikan.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger::suitou {

using platform::flexgrid::FlexGrid;

void SubNextCell(FlexGrid* grid, int col, int row)
{
    // Zero-width columns are skipped. With columns 3 and 4 hidden, a move from 2 lands on 5; if
    // nothing shown is left, c reaches Cols() and the row changes.
    int c = col + 1;
    while (c < grid->Cols() && grid->ColWidth(c) == 0) ++c;
    if (c >= grid->Cols()) {
        // On the last row the cursor stays where it is, as no row is added here.
        if (row + 1 >= grid->Rows()) return;
        grid->setEnabled(false);
        grid->setRow(row + 1);
        grid->setEnabled(true);
        c = 0;
    }
    grid->setCol(c);
    grid->ShowCell(grid->Row(), c);
}

void SubPrevCell(FlexGrid* grid, int col, int row)
{
    int c = col - 1;
    while (c >= 1 && grid->ColWidth(c) == 0) --c;
    // Column 0 is not a stop on the way back, so reaching it means going to the row above; from
    // row 1 there is only the caption row, and the cursor stays.
    if (c < 1) {
        if (row <= 1) return;
        grid->setEnabled(false);
        grid->setRow(row - 1);
        grid->setEnabled(true);
        c = grid->Cols() - 1;
        while (c >= 1 && grid->ColWidth(c) == 0) --c;
    }
    grid->setCol(c);
    grid->ShowCell(grid->Row(), c);
}

void SubRowMarkSet(FlexGrid* grid, int16_t mode, int from, int to)
{
    // The caller's redraw state is put back at the end, so a caller that had already switched
    // drawing off does not get it switched on early.
    const bool redraw = grid->Redraw();
    grid->setRedraw(false);
    if (mode == 1) {
        // The range is clipped to the data rows: from 0 starts at 1, and a to beyond the grid ends
        // at the last row. Marks outside the range are left alone.
        for (int r = std::max(1, from); r <= to && r < grid->Rows(); ++r) {
            grid->setTextMatrix(r, 0, QStringLiteral(" ●"));
            grid->setIsSelected(r, true);
        }
    } else {
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, grid->IsSelected(r) ? QStringLiteral(" ●") : QString());
    }
    grid->setRedraw(redraw);
}

void SubCboInputMove(FlexGrid* grid, QComboBox* list)
{
    const int row = grid->Row();
    const int col = grid->Col();
    if (row < 1 || col < 1) {
        list->hide();
        return;
    }
    const int x =
        platform::ui::twipsToPixelsX(grid->Cell(platform::flexgrid::flexcpLeft, row, col).toInt());
    const int y =
        platform::ui::twipsToPixelsY(grid->Cell(platform::flexgrid::flexcpTop, row, col).toInt());
    const int w = platform::ui::twipsToPixelsX(grid->ColWidth(col));
    const int h = platform::ui::twipsToPixelsY(kRowTwips);
    // The list may be larger than its cell: it is at least 60 pixels wide and as tall as its size
    // hint asks.
    list->setGeometry(x, y, std::max(w, 60), std::max(h, list->sizeHint().height()));
}

void SubDatePrefill(FlexGrid* grid, int row, int monthCol, int dayCol, bool monthCell,
                    int16_t period)
{
    // The period indexes KikanTbl directly, so it has to be checked before the table is read.
    if (period < 1 || period > 12 || monthCol < 1 || dayCol < 1) return;
    const int month = int(platform::vb::Val(grid->TextMatrix(row, monthCol)));
    const int day = int(platform::vb::Val(grid->TextMatrix(row, dayCol)));
    const QDate today = kakeibo::FncToday();
    const KikanType& k = kakei().KikanTbl[size_t(period)];
    // The dates are yyyymmdd, so dividing by 100 leaves yyyymm: 20240325 gives 202403, which
    // compares correctly across a year's end.
    const int32_t fromMonth = k.KikanStartDate / 100;
    const int32_t toMonth = k.KikanEndDate / 100;
    const int32_t todayMonth = today.year() * 100 + today.month();
    if (monthCell && month == 0) {
        int fill = 0;
        // Both cells are empty, so only months are compared. For a period from 20240325 to
        // 20240424, a today in April 2024 gives 4, a later month gives the end's month 4, and an
        // earlier one the start's month 3.
        if (day == 0) {
            if (todayMonth >= fromMonth && todayMonth <= toMonth)
                fill = today.month();
            else if (toMonth < todayMonth)
                fill = int(toMonth % 100);
            else
                fill = int(fromMonth % 100);
        } else {
            // The day is already there, so the month must fit it. A day that today's month lacks,
            // such as 31 in April, makes an invalid date and falls through to the period's own
            // search.
            const QDate d(today.year(), today.month(), day);
            const int32_t ymd = d.isValid() ? platform::vb::toYmd(d) : 0;
            if (ymd != 0 && ymd >= k.KikanStartDate && ymd <= k.KikanEndDate) {
                fill = today.month();
            } else {
                const int32_t found = basKikan::FncKikanDate(period, int16_t(day), 0);
                // Takes the month out of yyyymmdd: 20240325 / 100 is 202403, and % 100 leaves 3.
                // With no date found, fill stays 0 and the cell stays empty.
                if (found > 0) fill = int(found / 100 % 100);
            }
        }
        if (fill > 0) grid->setTextMatrix(row, monthCol, QString::number(fill));
    } else if (!monthCell && day == 0) {
        if (month == 0) {
            // Today's day inside the chosen month: its month is the calendar month that day
            // falls in within the period (today's month when today lies in it), so the row
            // never gets a date outside the period it is typed into.
            const int32_t found = basKikan::FncKikanDate(period, int16_t(today.day()), 0);
            if (found > 0) {
                const bool inPeriod = platform::vb::toYmd(today) >= k.KikanStartDate &&
                                      platform::vb::toYmd(today) <= k.KikanEndDate;
                grid->setTextMatrix(
                    row, monthCol,
                    QString::number(inPeriod ? today.month() : int(found / 100 % 100)));
                grid->setTextMatrix(row, dayCol, QString::number(today.day()));
            }
        } else if (basKikan::FncKikanYear(period, int16_t(month), int16_t(today.day())) > 0) {
            grid->setTextMatrix(row, dayCol, QString::number(today.day()));
        }
    }
}

}  // namespace homeledger::suitou
