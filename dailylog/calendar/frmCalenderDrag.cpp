// The family calendar's drag and drop: a sticker or the weather taken from the palette or from a
// day, dropped on a day or in the dust bin.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>

#include "common/cards/CardsState.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/SubToolButton.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/DrawDateTarget.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/calendar/frmCalMemo.h"
#include "dailylog/calendar/frmCalSet.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "platform/dataroot/DataPicture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {

using platform::flexgrid::FlexGrid;

// Works out the tip from the cell under the pointer: its picture row has part 1, where position 0
// to 2 becomes sticker slot 2 to 4. Elsewhere, and on days of a neighbouring month, the tip stays
// empty, and setting it empty takes away the text of the cell left before.
void frmCalender::gridMouseMove()
{
    const int row = grdCal->MouseRow();
    const int col = grdCal->MouseCol();
    QString tip;
    if (row >= 0 && col >= 0) {
        int pos = 0, part = 0;
        basCalMonth::SubGetCellArea(col, row, pos, part);
        bool other = false;
        // Days are blocks of 3 rows by 5 columns, seven to a week, counted from 1: row 4, column
        // 12 gives 4 / 3 * 7 + 12 / 5 + 1 = 7 + 2 + 1 = 10.
        const int index = row / 3 * 7 + col / 5 + 1;
        const int day = basCalMonth::FncCellDay(m_month, index, other);
        if (part == 1 && !other)
            tip = basCalMonth::FncSealMemo(m_month.year, m_month.month, day, pos + 2);
    }
    grdCal->setToolTip(tip);
}

QMimeData* frmCalender::FncDragMime(int kind, int16_t code, int index, int pos, int part,
                                    int gridRow, int gridCol)
{
    basCalMonth::SealDrag drag;
    drag.kind = kind;
    drag.code = code;
    drag.cell = index;
    drag.place = pos;
    drag.line = part;
    drag.gridRow = gridRow;
    drag.gridCol = gridCol;
    return basCalMonth::FncDragMime(kSealMime, drag);
}

// Either result can be negative for a point off the cells; dropOnGrid gives up then, before the
// division into day blocks.
void frmCalender::cellOf(const QPoint& pos, int& row, int& col) const
{
    row = grdCal->rowAt(pos.y());
    col = grdCal->columnAt(pos.x());
}

// Kind and code come from the properties SubSealReload put on the label. The three -1 mark a drag
// from the palette, so dropOnGrid can't take it for a click on a day. exec returns only when the
// drag has ended.
void frmCalender::startPaletteDrag(QLabel* image)
{
    if (!image || image->pixmap().isNull()) return;
    auto* drag = new QDrag(image);
    drag->setMimeData(FncDragMime(image->property("sealKind").toInt(),
                                  int16_t(image->property("sealCd").toInt()), -1, -1, -1));
    drag->setPixmap(image->pixmap());
    drag->exec(Qt::CopyAction);
}

void frmCalender::writeFailed()
{
    common::basModalShow::FncMsgBox(QStringLiteral("カレンダーに書き込めませんでした。"));
    SubCalRedraw();
}

// FncPlanDrop decides from the seals shown on the day whether the drop does nothing, needs a yes
// first or goes ahead, and into which slot. The store is written before the cached seals and the
// picture, so a failed write leaves both as they were until writeFailed redraws the month.
void frmCalender::dropOnGrid(const QMimeData* mime, const QPoint& point)
{
    basCalMonth::SealDrag drag;
    if (!basCalMonth::FncReadDrag(mime, kSealMime, drag)) return;
    int row = 0, col = 0;
    cellOf(point, row, col);
    if (row < 0 || col < 0) return;
    int pos = 0, part = 0;
    basCalMonth::SubGetCellArea(col, row, pos, part);
    const int index = row / 3 * 7 + col / 5 + 1;
    bool other = false;
    const int day = basCalMonth::FncCellDay(m_month, index, other);
    if (other) return;
    basCalMonth::CalDay shown;
    shown.seal = m_daySeal[size_t(day)];
    const auto plan = basCalMonth::FncPlanDrop(shown, day, drag.kind, drag.code, pos);
    // Whatever the drop did, the day's date cell ends up as the current cell.
    const auto selectDate = [this, day] {
        int r = 0, c = 0;
        SubDayGrid(day, r, c);
        grdCal->Select(r, c);
    };
    if (plan.action == basCalMonth::DropPlan::Nothing) {
        selectDate();
        // All three must match: the same day block and the very row and column the drag began in.
        // A palette drag carries cell -1, while index is at least 1, so it never opens the memo.
        if (drag.cell == index && drag.gridRow == row && drag.gridCol == col) SubMemoShow(index);
        return;
    }
    if (plan.action == basCalMonth::DropPlan::Ask &&
        common::basModalShow::FncMsgBox(
            plan.question, common::basModalShow::vbYesNo | common::basModalShow::vbQuestion,
            QStringLiteral("カレンダー")) != common::basModalShow::vbYes) {
        selectDate();
        return;
    }
    if (!basCalMonth::FncPutSeal(m_month.year, m_month.month, day, plan.slot, drag.code)) {
        writeFailed();
        return;
    }
    // Both copies of the day's seals change together: the next drop is planned from m_daySeal, and
    // m_month holds the month's own data.
    m_month.days[size_t(day)].seal[size_t(plan.slot)] = drag.code;
    m_daySeal[size_t(day)][size_t(plan.slot)] = drag.code;
    const auto& s = nikka();
    const QString path =
        plan.slot == 1 ? basMDBCalender::FncGetSealNm(s.TenkiCdList, s.TenkiPathList, drag.code)
                       : basMDBCalender::FncGetSealNm(s.SealCdList, s.SealPathList, drag.code);
    int r = 0, c = 0;
    SubDayGrid(day, r, c);
    // Counted from the day's date cell: the weather sits two rows down in the last of the five
    // columns, the stickers one row down in every second column. Slot 3 gives c + 2 * (3 - 2) = c
    // + 2, slot 4 gives c + 4.
    const int tr = plan.slot == 1 ? r + 2 : r + 1;
    const int tc = plan.slot == 1 ? c + 4 : c + 2 * (plan.slot - 2);
    grdCal->setCell(platform::flexgrid::flexcpPicture, tr, tc, tr, tc,
                    platform::dataroot::readPixmap(path));
    grdCal->Select(r, c);
}

// FncTrashDrop does the removal and hands back the day and the grid cell of the picture. Those are
// used only after Taken; the other two results leave before the cell and m_daySeal are touched.
void frmCalender::dropOnDust(const QMimeData* mime)
{
    basCalMonth::SealDrag drag;
    if (!basCalMonth::FncReadDrag(mime, kSealMime, drag)) return;
    int day = 0, r = 0, c = 0;
    switch (basCalMonth::FncTrashDrop(m_month, drag, day, r, c)) {
        case basCalMonth::TrashResult::Failed:
            writeFailed();
            return;
        case basCalMonth::TrashResult::Nothing:
            return;
        case basCalMonth::TrashResult::Taken:
            break;
    }
    grdCal->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, QPixmap());
    m_daySeal[size_t(day)][size_t(drag.slot())] = 0;
    grdCal->Select(0, 0);
}

}  // namespace dailylog
