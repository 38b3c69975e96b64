// The calendar control's palette, drag and drop, trash box, day memo dialog and the 800
// layout's day pop-up.
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

#include "common/ui/basModalShow.h"
#include "dailylog/data/NikkaState.h"
#include "panelctl/calendar/CalendMessages.h"
#include "panelctl/calendar/frmCalMemo.h"
#include "panelctl/calendar/frmCalend.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace panelctl::calendar {

namespace {

namespace bcm = dailylog::basCalMonth;

// Twips become whole pixels, rounded to the nearest: at 15 twips per pixel 55 gives 4 and 315
// gives 21. Code that adds up distances must round the same parts, or its sums drift apart.
int pxX(double twips) { return int(std::lround(twips / platform::ui::twipsPerPixelX())); }
int pxY(double twips) { return int(std::lround(twips / platform::ui::twipsPerPixelY())); }

}  // namespace

// ---- The palette and the big button -----------------------------------------------------------

void frmCalend::SubSetSealArea()
{
    picSealArea->hide();
    // The old labels are deleted and their lists emptied before the new codes are read, so neither
    // list keeps a deleted label and a further call builds the palette from nothing.
    qDeleteAll(imgSeal);
    qDeleteAll(imgTenki);
    imgSeal.clear();
    imgTenki.clear();
    CalendBook::SubLoadLists();
    mScrollMax = 0;
    mSelIndex = 1;
    scrSeal->setFixedWidth(qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const auto& s = dailylog::nikka();
    // Here kind 1 is a sticker and 2 a weather icon. Pictures and drags count the other way round,
    // hence the swap in the FncSealPicture call and again in startPaletteDrag.
    const auto load = [this](const QList<int16_t>& codes, int kind, QList<QLabel*>& images) {
        for (int i = 0; i < codes.size(); ++i) {
            auto* image = new QLabel(picSealArea);
            image->setObjectName(
                QStringLiteral("%1%2")
                    .arg(kind == 1 ? QStringLiteral("imgSeal") : QStringLiteral("imgTenki"))
                    .arg(i + 1));
            image->setFrameShape(QFrame::Box);
            image->setAlignment(Qt::AlignCenter);
            image->setPixmap(CalendBook::FncSealPicture(kind == 1 ? 2 : 1, codes[i]));
            image->installEventFilter(this);
            images.append(image);
        }
    };
    load(s.SealCdList, 1, imgSeal);
    load(s.TenkiCdList, 2, imgTenki);
    sheSealSel->hide();
    // g is the gap, c the cell, p the pitch. Stickers fill four columns (i = 5 lands in column 1
    // of row 1); the weather icons run down a fifth column, set one extra gap to the right.
    const int g = pxX(55 * mScale), c = pxX(315 * mScale), p = g + c;
    for (int i = 0; i < imgSeal.size(); ++i) {
        imgSeal[i]->setGeometry(g / 2 + (i % 4) * p, g / 2 + (i / 4) * p, c, c);
        imgSeal[i]->show();
    }
    for (int i = 0; i < imgTenki.size(); ++i) {
        imgTenki[i]->setGeometry(g / 2 + g + 4 * p, g / 2 + i * p, c, c);
        imgTenki[i]->show();
    }
    // max(1, p) keeps a pitch of zero from dividing by zero. The longer list rules the range: with
    // nine rows showing, 40 stickers are ten rows and give 1, while 3 stickers with 12 icons give
    // 3.
    const int visible = picSealArea->height() / std::max(1, p);
    const int rows = (int(imgSeal.size()) + 3) / 4;
    mScrollMax = std::max({0, rows - visible, int(imgTenki.size()) - visible});
    // The labels were just laid out for position 0, and scrollPalette moves them by the difference
    // from mScrollValue, so value and bar go back together. Blocked signals keep a shrinking range
    // from reporting a value of the old palette.
    mScrollValue = 0;
    scrSeal->blockSignals(true);
    scrSeal->setRange(0, mScrollMax);
    scrSeal->setValue(0);
    scrSeal->blockSignals(false);
    SubSelSealFirst();
    picSealArea->show();
}

void frmCalend::scrollPalette(int value)
{
    // Items move by the difference, not to an absolute place: 0 to 2 lifts them two pitches, then
    // 2 to 1 lowers them by one. The pitch must be rounded as in SubSetSealArea.
    const int d = value - mScrollValue;
    if (d != 0) {
        const int p = pxX(55 * mScale) + pxX(315 * mScale);
        const bool shown = sheSealSel->isVisible();
        for (QLabel* l : imgSeal) l->move(l->x(), l->y() - d * p);
        for (QLabel* l : imgTenki) l->move(l->x(), l->y() - d * p);
        sheSealSel->move(sheSealSel->x(), sheSealSel->y() - d * p);
        sheSealSel->setVisible(shown);
    }
    mScrollValue = value;
}

void frmCalend::SubSelSeal(QLabel* image, int kind, int index)
{
    // Two pixels up and left, so the frame surrounds the item; raised so that labels created after
    // it do not cover it.
    sheSealSel->move(image->x() - 2, image->y() - 2);
    sheSealSel->show();
    sheSealSel->raise();
    mSelKind = kind;
    mSelIndex = index;
}

void frmCalend::SubSelSealFirst()
{
    // Takes the sticker numbered mSelIndex, else the weather icon of that number. With both lists
    // empty, kind and index become 0 and the frame is hidden.
    if (!imgSeal.isEmpty() && mSelIndex <= imgSeal.size())
        SubSelSeal(imgSeal[mSelIndex - 1], 1, mSelIndex);
    else if (!imgTenki.isEmpty() && mSelIndex <= imgTenki.size())
        SubSelSeal(imgTenki[mSelIndex - 1], 2, mSelIndex);
    else {
        mSelIndex = 0;
        mSelKind = 0;
        sheSealSel->hide();
    }
}

void frmCalend::showBigBtn(int index)
{
    // An index outside 0 to 4 hides all five pictures.
    for (size_t i = 0; i < imgBigBtn.size(); ++i) imgBigBtn[i]->setVisible(int(i) == index);
}

void frmCalend::SubBigBtnStop()
{
    // Both timers stop before picture 0 returns, since one left running could still swap it.
    Tim1BigBtn.stop();
    Tim2BigBtn.stop();
    showBigBtn(0);
    mBigBtnIndex = -1;
}

void frmCalend::SubSealAreaOpen()
{
    if (mSizeType == 1) resize(pxX(10230), height());
}

// ---- The day memo dialog ----------------------------------------------------------------------

void frmCalend::SubCalMemoShow(int cell)
{
    if (mLineLoaded == 0 || !CalendBook::isOpen()) return;
    // Cells count from 1: with startIndex 3, cell 13 is the 10th. Cells of the neighbouring months
    // fall below 1 or past monthDays and open nothing.
    const int day = cell - m_month.data.startIndex;
    if (day < 1 || day > m_month.data.monthDays) return;
    // One dialog: opening it for another day first saves and closes the one open.
    if (EvtfrmCalMemo) EvtfrmCalMemo->close();
    auto* dialog = new frmCalMemo(this);
    EvtfrmCalMemo = dialog;
    connect(dialog, &frmCalMemo::MemoRedraw, this, &frmCalend::EvtfrmCalMemo_MemoRedraw);
    // The comparison keeps a late signal from a replaced dialog from clearing the pointer to its
    // successor.
    connect(dialog, &frmCalMemo::UloadForm, this, [this, dialog] {
        if (EvtfrmCalMemo == dialog) EvtfrmCalMemo = nullptr;
    });
    dialog->setProDispDate(
        frmCalMemo::FncDateSerial(QDate(m_month.data.year, m_month.data.month, day)));
    dialog->show();
    dialog->raise();
}

void frmCalend::EvtfrmCalMemo_MemoRedraw(int pYear, int pMonth, int pDay, int pPageNo,
                                         const QString& pMemoTxt)
{
    // The dialog can be moved to other dates while this month stays drawn, so pages of another
    // month are ignored.
    if (pYear != m_month.data.year || pMonth != m_month.data.month) return;
    if (pDay < 1 || pDay > m_month.data.monthDays || (pPageNo != 1 && pPageNo != 2)) return;
    m_month.data.days[size_t(pDay)].memo[size_t(pPageNo)] = pMemoTxt;
    QString memo = pMemoTxt;
    if (pPageNo == 1)
        SubDrawMemo(memo, pDay);
    else
        SubDrawMemo2(memo, pDay);
}

// ---- Drag and drop ----------------------------------------------------------------------------

QMimeData* frmCalend::FncDragMime(int kind, int16_t code, int cell, int place, int line,
                                  int gridCol, int gridRow)
{
    return bcm::FncDragMime(kSealMime, {kind, code, cell, place, line, gridCol, gridRow});
}

void frmCalend::writeFailed()
{
    common::basModalShow::FncMsgBox(msg::kWriteFailed, common::basModalShow::vbOKOnly, msg::kTitle);
    DrawData();
}

void frmCalend::dropOnGrid(const QMimeData* mime, const QPoint& pos)
{
    bcm::SealDrag drag;
    if (!bcm::FncReadDrag(mime, kSealMime, drag)) return;
    const int row = grdCal1->rowAt(pos.y());
    const int col = grdCal1->columnAt(pos.x());
    // 99 stands for a place or line not found; the check below ends the drop before the day is
    // used.
    int pCol = 0, pRow = 0, index = 0, place = 99, line = 99;
    CalendBook::SubChgGrdIchi(col, row, pCol, pRow, index);
    bcm::SubGetCellArea(col, row, place, line);
    if (row < 0 || col < 0 || place == 99) return;
    const int day = index - m_month.data.startIndex;
    if (day < 1 || day > m_month.data.monthDays) return;  // a grey day
    bcm::CalDay shown;
    shown.seal = mDaySeal[size_t(day)];
    const auto plan = bcm::FncPlanDrop(shown, day, drag.kind == 1 ? 1 : 2, drag.code, place);
    if (plan.action == bcm::DropPlan::Nothing) {
        // A drag that ends on the grid cell it began on counts as a click on the item, so the memo
        // opens at once.
        if (drag.gridCol == col && drag.gridRow == row) SubCalMemoShow(index);
        return;
    }
    if (plan.action == bcm::DropPlan::Ask &&
        common::basModalShow::FncMsgBox(
            plan.question, common::basModalShow::vbYesNo | common::basModalShow::vbQuestion,
            msg::kTitle) != common::basModalShow::vbYes)
        return;
    // The file is written first, so a failure leaves nothing in memory to take back. Afterwards
    // mDaySeal, m_month and the grid change together: later drops plan from mDaySeal, and drags
    // take their picture from m_month.
    if (!bcm::FncPutSeal(m_month.data.year, m_month.data.month, day, plan.slot, drag.code)) {
        writeFailed();
        return;
    }
    mDaySeal[size_t(day)][size_t(plan.slot)] = drag.code;
    m_month.data.days[size_t(day)].seal[size_t(plan.slot)] = drag.code;
    const QPixmap pm = CalendBook::FncSealPicture(plan.slot == 1 ? 1 : 2, drag.code);
    m_month.pictures[size_t(day)][size_t(plan.slot)] = pm;
    // A day is a block of 3 rows by 5 columns. Weather sits at its bottom right; slots 2, 3 and 4
    // sit in the middle row at columns 0, 2 and 4. With pRow 1, pCol 5 and slot 3 that is row 4,
    // column 27.
    const int r = plan.slot == 1 ? pRow * 3 + 2 : pRow * 3 + 1;
    const int c = plan.slot == 1 ? pCol * 5 + 4 : pCol * 5 + 2 * (plan.slot - 2);
    grdCal1->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, pm);
}

void frmCalend::dropOnTrash(const QMimeData* mime)
{
    bcm::SealDrag drag;
    if (!bcm::FncReadDrag(mime, kSealMime, drag)) return;
    int day = 0, r = 0, c = 0;
    switch (bcm::FncTrashDrop(m_month.data, drag, day, r, c)) {
        case bcm::TrashResult::Failed:
            writeFailed();
            return;
        case bcm::TrashResult::Nothing:
            return;
        case bcm::TrashResult::Taken:
            break;
    }
    grdCal1->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, QPixmap());
    mDaySeal[size_t(day)][size_t(drag.slot())] = 0;
    m_month.pictures[size_t(day)][size_t(drag.slot())] = QPixmap();
}

int frmCalend::FncItemSlot(int row, int col) const
{
    int pCol = 0, pRow = 0, index = 0, place = 99, line = 99;
    CalendBook::SubChgGrdIchi(col, row, pCol, pRow, index);
    bcm::SubGetCellArea(col, row, place, line);
    const int day = index - m_month.data.startIndex;
    if (row < 0 || day < 1 || day > m_month.data.monthDays || place == 99) return 0;
    // An item is taken up from the weather cell or from the middle row, where places 0 to 2 are
    // slots 2 to 4. Code 0 is an empty slot.
    const bool weather = row % 3 == 2 && col % 5 == 4;
    if (row % 3 != 1 && !weather) return 0;
    const int slot = weather ? 1 : place + 2;
    return mDaySeal[size_t(day)][size_t(slot)] > 0 ? slot : 0;
}

void frmCalend::startGridDrag(int row, int col)
{
    const int slot = FncItemSlot(row, col);
    if (slot == 0) return;
    int pCol = 0, pRow = 0, index = 0, place = 99, line = 99;
    CalendBook::SubChgGrdIchi(col, row, pCol, pRow, index);
    bcm::SubGetCellArea(col, row, place, line);
    const int day = index - m_month.data.startIndex;
    const bool weather = slot == 1;
    const int16_t code = mDaySeal[size_t(day)][size_t(slot)];
    auto* drag = new QDrag(grdCal1);
    // The grid cell goes along so that dropOnGrid can recognise a drop on the starting cell. An
    // item whose picture is missing still drags, without a pixmap.
    drag->setMimeData(FncDragMime(weather ? 1 : 2, code, index, place, line, col, row));
    const QPixmap& pm = m_month.pictures[size_t(day)][size_t(slot)];
    if (!pm.isNull()) drag->setPixmap(pm);
    drag->exec(Qt::CopyAction);
}

void frmCalend::startPaletteDrag(QLabel* image, int kind, int index)
{
    // The press selects the item even when its picture is empty and no drag follows.
    SubSelSeal(image, kind, index);
    if (image->pixmap().isNull()) return;
    const auto& s = dailylog::nikka();
    const int16_t code = kind == 1 ? s.SealCdList.value(index - 1) : s.TenkiCdList.value(index - 1);
    auto* drag = new QDrag(image);
    drag->setMimeData(FncDragMime(kind == 1 ? 2 : 1, code, -1, -1, -1, -1, -1));
    drag->setPixmap(image->pixmap());
    drag->exec(Qt::CopyAction);
}

// ---- The 800 layout's pop-up ------------------------------------------------------------------

void frmCalend::SubShowPopup(const QPoint& pos)
{
    const bool wasVisible = picDiske->isVisible();
    const int r = grdCal2->rowAt(pos.y());
    const int c = grdCal2->columnAt(pos.x());
    int d = 0;
    if (r >= 0 && c >= 0) {
        // An empty cell reads as 0 and so hides the pop-up.
        d = grdCal2->TextMatrix(r, c).toInt();
        if (d == mPopHoverDay) return;
        mPopHoverDay = d;
    }
    const auto hide = [&] {
        mPopDay = 0;
        picDiske->hide();
        TimPopup.stop();
        if (wasVisible) grdCal2->viewport()->update();
    };
    if (d == 0) return hide();
    if (d == mPopDay) return;
    picDiske->hide();
    lblMemo->setText(QString(16, u' '));
    lblDay->setText(QString(8, u' '));
    for (int i = 1; i <= 4; ++i) picDay[size_t(i)]->setPixmap(QPixmap());
    // Read when the pointer comes, so the pop-up shows what is stored now.
    const auto pop = CalendBook::FncPopUpDay(m_month.data.year, m_month.data.month, d);
    if (!pop.found) return hide();
    const double s = mScale;
    // In unscaled twips, column 1 gives 817, column 3 gives 1514 and column 6 gives 3469, so the
    // pop-up moves left of the pointer's column towards the right edge.
    const double left = c <= 1   ? c * 757 + 60
                        : c <= 4 ? (c + 1) * 757 / 2.0
                                 : c * 757 + 757 - 1650 - 3 * 60;
    const double top = r <= 2 ? r * 533 + 533 + 60 : r * 533 - 60;
    picDiske->move(pxX(left * s), pxY(top * s));
    TimPopup.start();
    mPopDay = d;
    for (int slot = 1; slot <= 4; ++slot) {
        if (pop.pictures[size_t(slot)].isNull()) continue;
        picDay[size_t(slot)]->setPixmap(pop.pictures[size_t(slot)]);
        picDay[size_t(slot)]->show();
    }
    if (!pop.memo.isEmpty()) lblMemo->setText(pop.memo);
    lblDay->setText(grdCal2->TextMatrix(r, c) + QStringLiteral("日"));
    QPalette pal = lblDay->palette();
    pal.setColor(QPalette::WindowText, grdCal2->CellForeColor(r, c));
    lblDay->setPalette(pal);
    picDiske->raise();
}

}  // namespace panelctl::calendar
