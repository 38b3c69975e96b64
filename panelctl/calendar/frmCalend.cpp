/*
 * Shows the current month in a large or a small grid and turns the mouse and drag events of its
 * child widgets into drags, memo dialogs and double-click signals. The constructor opens the
 * calendar files and builds both grids; a size call then sets mSizeType and runs DrawData, which
 * reads the month into m_month and draws the chosen grid from it. Both grids place day d in cell
 * startIndex + d - 1 of 42, counted from 0. Clicks and hovers come in through eventFilter, which
 * leaves the clicked cell in members for a delayed timer to pick up.
 */
#include "panelctl/calendar/frmCalend.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <cmath>

#include "common/ui/basModalShow.h"
#include "dailylog/data/NikkaState.h"
#include "panelctl/calendar/CalendMessages.h"
#include "panelctl/calendar/frmCalMemo.h"
#include "panelctl/capture/capture_window.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace panelctl::calendar {

namespace {

using platform::flexgrid::FlexGrid;
namespace bcm = dailylog::basCalMonth;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);
const QColor kPaleCyan(192, 255, 255);

// Layout figures are in twips: at 15 twips to the pixel, 300 twips become 20 pixels. Rounding to
// the nearest pixel rather than down makes 100 twips 7 pixels, not 6.
int pxX(double twips) { return int(std::lround(twips / platform::ui::twipsPerPixelX())); }
int pxY(double twips) { return int(std::lround(twips / platform::ui::twipsPerPixelY())); }

// The pixmap is cleared to transparent first because a new QPixmap holds undefined pixels; what
// draw leaves untouched then lets the widget behind show through. The callback runs before the
// return, so callers may capture their locals by reference.
QPixmap drawnPicture(int w, int h, const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}

// The big button's five looks: at rest, two steps of the animation, its end, pressed.
QPixmap bigButtonPicture(int index, QSize size)
{
    return drawnPicture(size.width(), size.height(), [&](QPainter& p) {
        const QRectF r(2, 2, size.width() - 4, size.height() - 4);
        // Looks 0 to 3 step the hue by 25, giving 30, 55, 80 and 105. The pressed look 4 has its
        // own orange, a thicker outline and a top-left corner moved in by 2 pixels, so the button
        // seems pushed down.
        const QColor fill = index == 4 ? QColor(0xF0, 0xA0, 0x40)
                                       : QColor::fromHsv((30 + index * 25) % 360, 120, 250);
        p.setBrush(fill);
        p.setPen(QPen(QColor(0x70, 0x50, 0x30), index == 4 ? 2 : 1));
        p.drawRoundedRect(r.adjusted(index == 4 ? 2 : 0, index == 4 ? 2 : 0, 0, 0), 6, 6);
        // Looks 0 and 1 get one dot, look 2 two, looks 3 and 4 three. The dots divide the width
        // evenly: two of them sit at one third and two thirds.
        const int stars = index == 0 ? 1 : std::min(index, 3);
        p.setBrush(QColor(0xFF, 0xE0, 0x40));
        for (int i = 0; i < stars; ++i) {
            const QPointF c(r.left() + r.width() * (i + 1) / (stars + 1), r.top() + r.height() / 3);
            p.drawEllipse(c, 5, 5);
        }
        p.setPen(Qt::black);
        p.drawText(r.adjusted(0, r.height() / 2, 0, 0), Qt::AlignCenter, msg::kSealTip);
    });
}

// The shapes are placed by fractions of the size, so they keep their proportions when the box is
// scaled. The ribs stand at 0.375, 0.5 and 0.625 of the width, cutting the body, which runs from
// 0.25 to 0.75, into four equal parts.
QPixmap trashPicture(QSize size)
{
    return drawnPicture(size.width(), size.height(), [&](QPainter& p) {
        const qreal w = size.width(), h = size.height();
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
        p.setBrush(QColor(0xA0, 0xB0, 0xB8));
        p.drawRect(QRectF(w * 0.25, h * 0.3, w * 0.5, h * 0.6));
        p.drawRect(QRectF(w * 0.18, h * 0.18, w * 0.64, h * 0.1));
        p.drawRect(QRectF(w * 0.42, h * 0.1, w * 0.16, h * 0.08));
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(w * (0.25 + 0.125 * i), h * 0.38),
                       QPointF(w * (0.25 + 0.125 * i), h * 0.82));
    });
}

}  // namespace

// Builds the children once and leaves the month unread until a size call runs DrawData. buildGrid2
// has to come before buildPopup, because the pop-up is a child of the second grid's viewport.
frmCalend::frmCalend(QWidget* parent) : PanelControl(parent)
{
    setObjectName(QStringLiteral("frmCalend"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    setPalette(pal);
    // Initialize: the calendar files are opened once for the life of the control.
    CalendBook::FncOpen();
    // Multiplying a twips figure by this factor keeps its pixel count on other screens. At 12
    // twips to the pixel the factor is 0.8, so 300 twips become 240, which is again 20 pixels.
    mScale = platform::ui::twipsPerPixelX() / 15.0;
    mBigBtnIndex = -1;
    for (QTimer* t : {&Tim1BigBtn, &Tim2BigBtn, &TimMemoShow, &TimPopup}) t->setSingleShot(true);
    TimMemoShow.setInterval(800);
    TimPopup.setInterval(1000);
    Tim1BigBtn.setInterval(100);
    Tim2BigBtn.setInterval(100);
    buildGrid1();
    buildGrid2();
    buildPalette();
    buildBigButton();
    buildTrash();
    buildPopup();
    // Opens the memo for the cell the last click stored, unless a double-click has come in
    // meanwhile. The argument counts cells from 1: week 2 and column 3, both counted from 0, give
    // 2 * 7 + 3 + 1 = 18.
    connect(&TimMemoShow, &QTimer::timeout, this, [this] {
        if (mDblClickFlg) return;
        SubCalMemoShow(mClickWeek * 7 + mClickCol + 1);
    });
    connect(&TimPopup, &QTimer::timeout, this, [this] { picDiske->show(); });
    // The button's animation is a chain: the pointer handler shows look 1 and starts this timer,
    // which shows look 2 and starts the next, which ends on look 3. An index of -1 means the
    // pointer has left, so both steps check it before they go on.
    connect(&Tim1BigBtn, &QTimer::timeout, this, [this] {
        if (mBigBtnIndex == -1) return SubBigBtnStop();
        showBigBtn(2);
        Tim2BigBtn.start();
    });
    connect(&Tim2BigBtn, &QTimer::timeout, this, [this] {
        if (mBigBtnIndex == -1) return SubBigBtnStop();
        showBigBtn(3);
    });
    resize(pxX(8400), pxY(5070));
}

// The dialog has to close first because it saves its page through the calendar connection that
// SubClose ends. The timers stop before that too, so a pending click cannot ask for a memo once
// the files are closed.
frmCalend::~frmCalend()
{
    // Terminate: the memo dialog saves and closes, then the files close.
    if (EvtfrmCalMemo) EvtfrmCalMemo->close();
    for (QTimer* t : {&Tim1BigBtn, &Tim2BigBtn, &TimMemoShow, &TimPopup}) t->stop();
    CalendBook::SubClose();
    // These lists belong to the daily log's shared state and not to the control, so they would
    // outlive it with their old entries if they were not emptied here.
    auto& s = dailylog::nikka();
    s.SealCdList.clear();
    s.SealPathList.clear();
    s.TenkiCdList.clear();
    s.TenkiPathList.clear();
    s.SealListCount = {0, 0};
    mLineLoaded = 0;
}

// ---- Building the children ----------------------------------------------------------------

void frmCalend::buildGrid1()
{
    grdCal1 = new FlexGrid(this);
    grdCal1->setObjectName(QStringLiteral("grdCal1"));
    grdCal1->setFixedRows(0);
    grdCal1->setFixedCols(0);
    // A week takes three rows and a day five columns, hence 6 * 3 = 18 and 7 * 5 = 35. The first
    // row of a block holds the day number and memo, the second up to three stickers, the third a
    // line of text and one more picture.
    grdCal1->setRows(18);
    grdCal1->setCols(35);
    // Free merging joins neighbouring cells of equal text. The memo drawing relies on it: it
    // writes the same string into four cells of a row so that they appear as one. The middle row
    // of each week is left unmerged because its cells hold separate pictures.
    grdCal1->setMergeCells(platform::flexgrid::flexMergeFree);
    for (int w = 0; w < 6; ++w) {
        grdCal1->setMergeRow(3 * w, true);
        grdCal1->setMergeRow(3 * w + 2, true);
    }
    grdCal1->setHighLight(platform::flexgrid::flexHighlightNever);
    grdCal1->setShowGrid(false);
    grdCal1->horizontalHeader()->hide();
    grdCal1->verticalHeader()->hide();
    grdCal1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCal1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCal1->setFrameShape(QFrame::NoFrame);
    grdCal1->viewport()->setAcceptDrops(true);
    grdCal1->viewport()->setMouseTracking(true);
    grdCal1->viewport()->installEventFilter(this);
    grdCal1->hide();
    // Numbering starts at 1, and the other loops over picLine do the same: 1 to 6 are the upright
    // lines between days, 7 to 11 the level lines between weeks. They let the mouse through, so a
    // press on a line still reaches the grid below.
    for (size_t i = 1; i < picLine.size(); ++i) {
        picLine[i] = new QFrame(this);
        picLine[i]->setObjectName(QStringLiteral("picLine%1").arg(i));
        picLine[i]->setStyleSheet(QStringLiteral("background: black"));
        picLine[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        picLine[i]->hide();
    }
}

void frmCalend::buildGrid2()
{
    grdCal2 = new FlexGrid(this);
    grdCal2->setObjectName(QStringLiteral("grdCal2"));
    grdCal2->setFixedRows(0);
    grdCal2->setFixedCols(0);
    grdCal2->setRows(6);
    grdCal2->setCols(7);
    grdCal2->setHighLight(platform::flexgrid::flexHighlightNever);
    grdCal2->setShowGrid(false);
    grdCal2->horizontalHeader()->hide();
    grdCal2->verticalHeader()->hide();
    grdCal2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCal2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCal2->setFrameShape(QFrame::NoFrame);
    grdCal2->viewport()->setMouseTracking(true);
    grdCal2->viewport()->installEventFilter(this);
    // One frame lies over each day cell, under the same index from 0 as the cell. Frames are
    // children of the viewport and would catch the pointer, so they are made transparent to the
    // mouse; otherwise the hover that brings the pop-up would not reach the grid.
    for (size_t i = 0; i < sha.size(); ++i) {
        sha[i] = new QFrame(grdCal2->viewport());
        sha[i]->setObjectName(QStringLiteral("sha%1").arg(i));
        sha[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    grdCal2->hide();
}

// The palette is a child placed to the right of the grid, past the control's normal width. It is
// therefore shown and hidden by changing the width of the control, not by its own visibility.
void frmCalend::buildPalette()
{
    picSealArea = new QWidget(this);
    picSealArea->setObjectName(QStringLiteral("picSealArea"));
    picSealArea->setAutoFillBackground(true);
    picSealArea->resize(pxX(2190), pxY(3690));
    picSealArea->installEventFilter(this);
    scrSeal = new QScrollBar(Qt::Vertical, picSealArea);
    scrSeal->setObjectName(QStringLiteral("scrSeal"));
    scrSeal->setGeometry(pxX(1925), pxY(345), pxX(240), pxY(3330));
    connect(scrSeal, &QScrollBar::valueChanged, this, &frmCalend::scrollPalette);
    cmdSealClose = new QPushButton(QStringLiteral("×"), picSealArea);
    cmdSealClose->setObjectName(QStringLiteral("cmdSealClose"));
    cmdSealClose->setGeometry(pxX(1875), 0, pxX(300), pxY(300));
    // Shrinking the control back to the width of the grid cuts the palette off from view, and the
    // big button returns to rest.
    connect(cmdSealClose, &QPushButton::clicked, this, [this] {
        resize(visibleWidth(), height());
        SubBigBtnStop();
    });
    sheSealSel = new QFrame(picSealArea);
    sheSealSel->setObjectName(QStringLiteral("sheSealSel"));
    sheSealSel->setStyleSheet(QStringLiteral("border: 2px solid rgb(255,0,0)"));
    sheSealSel->resize(pxX(375), pxY(375));
    sheSealSel->setAttribute(Qt::WA_TransparentForMouseEvents);
    sheSealSel->hide();
}

// The looks are separate labels stacked in the same place, with look 0 visible at the start. The
// box around them tracks the mouse as well, since a move over its bare margin is the sign that the
// pointer has left the button.
void frmCalend::buildBigButton()
{
    picSealCall = new QWidget(this);
    picSealCall->setObjectName(QStringLiteral("picSealCall"));
    picSealCall->setAutoFillBackground(true);
    QPalette pal = picSealCall->palette();
    pal.setColor(QPalette::Window, kLightGrey);
    picSealCall->setPalette(pal);
    picSealCall->setMouseTracking(true);
    picSealCall->installEventFilter(this);
    for (size_t i = 0; i < imgBigBtn.size(); ++i) {
        imgBigBtn[i] = new QLabel(picSealCall);
        imgBigBtn[i]->setObjectName(QStringLiteral("imgBigBtn%1").arg(i));
        imgBigBtn[i]->setMouseTracking(true);
        imgBigBtn[i]->installEventFilter(this);
        imgBigBtn[i]->setToolTip(i == 0 || i == 3 ? msg::kSealTip : QString());
        imgBigBtn[i]->setVisible(i == 0);
    }
    picSealCall->hide();
}

void frmCalend::buildTrash()
{
    picGomiBako = new QLabel(this);
    picGomiBako->setObjectName(QStringLiteral("picGomiBako"));
    picGomiBako->setAutoFillBackground(true);
    QPalette pal = picGomiBako->palette();
    pal.setColor(QPalette::Window, kLightGrey);
    picGomiBako->setPalette(pal);
    // Both the box and the picture inside it accept drops and are filtered. The picture covers the
    // middle of the box, so a drag over it is offered to the picture first.
    picGomiBako->setAcceptDrops(true);
    picGomiBako->installEventFilter(this);
    picDust = new QLabel(picGomiBako);
    picDust->setObjectName(QStringLiteral("picDust"));
    picDust->setAcceptDrops(true);
    picDust->installEventFilter(this);
    picGomiBako->hide();
}

void frmCalend::buildPopup()
{
    picDiske = new QFrame(grdCal2->viewport());
    picDiske->setObjectName(QStringLiteral("picDiske"));
    picDiske->setAutoFillBackground(true);
    QPalette pal = picDiske->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    picDiske->setPalette(pal);
    picDiske->resize(pxX(1600), pxY(685));
    picDiske->installEventFilter(this);
    // The entry at 0 is not used, so that i matches the slot numbers of a day's pictures. Slots 2,
    // 3 and 4 run from left to right and slot 1 stands at the far right, as in the large grid.
    const int lefts[5] = {0, 1230, 60, 420, 780};
    for (int i = 1; i <= 4; ++i) {
        picDay[size_t(i)] = new QLabel(picDiske);
        picDay[size_t(i)]->setObjectName(QStringLiteral("picDay%1").arg(i));
        picDay[size_t(i)]->setGeometry(pxX(lefts[i]), pxY(90), pxX(315), pxY(345));
        picDay[size_t(i)]->setAlignment(Qt::AlignCenter);
        picDay[size_t(i)]->setVisible(i == 2);
        picDay[size_t(i)]->installEventFilter(this);
    }
    lblDay = new QLabel(QStringLiteral("**日"), picDiske);
    lblDay->setObjectName(QStringLiteral("lblDay"));
    lblDay->setGeometry(pxX(120), pxY(480), pxX(435), pxY(195));
    lblDay->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 8.25, true));
    lblDay->installEventFilter(this);
    lblMemo = new QLabel(QStringLiteral("KOKO"), picDiske);
    lblMemo->setObjectName(QStringLiteral("lblMemo"));
    lblMemo->setGeometry(pxX(600), pxY(480), pxX(915), pxY(225));
    lblMemo->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    lblMemo->installEventFilter(this);
    picDiske->hide();
}

// ---- Drawing -------------------------------------------------------------------------------

int32_t frmCalend::PLUGIN_set_1024_mode()
{
    // The layout is chosen before DrawData, which looks at mSizeType to decide which grid to lay
    // out and fill. Calling it again for the same size is a full redraw with a fresh read of the
    // month.
    mSizeType = 1;
    DrawData();
    return 0;
}

int32_t frmCalend::PLUGIN_set_800_mode()
{
    mSizeType = 0;
    DrawData();
    return 0;
}

// Days run from 1 to 31 and kinds from 1 to 4; anything outside gives 0, the same answer as an
// empty slot, so callers need no range check of their own.
int16_t frmCalend::daySeal(int day, int kind) const
{
    if (day < 1 || day > 31 || kind < 1 || kind > 4) return 0;
    return mDaySeal[size_t(day)][size_t(kind)];
}

frmCalMemo* frmCalend::memoDialog() const { return EvtfrmCalMemo; }

// These widths have to agree with the ones SubChgSizeType sets, because closing the palette
// shrinks the control to this value.
int frmCalend::visibleWidth() const { return mSizeType == 1 ? 518 : 366; }

// The order matters. Layout comes first because clearing copies the grid's font into the cells,
// and the month is read before anything is drawn from it. Clearing comes before the drawing steps,
// since it wipes texts, pictures and mDaySeal alike. The override cursor is a stack in Qt, so the
// call at the start needs its matching restore at the end.
void frmCalend::DrawData()
{
    CalDispItem = CalendBook::FncDispItem();
    dailylog::nikka().CalDispKoumoku = CalDispItem;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QDate today = CalendBook::today();
    if (mSizeType == 1) {
        // Painting is held back while hundreds of cells change, so the user sees the finished
        // month at once; it has to be switched on again after the last drawing step.
        grdCal1->setRedraw(false);
        SubSetSealArea();
        SubSetGrd1();
        m_month = CalendBook::FncReadMonth(today.year(), today.month());
        SubClearGrd1();
        SubDrawDays(0);
        SubDrawMemo2Show();
        SubDrawCalData();
        grdCal1->setRedraw(true);
    } else if (mSizeType == 0) {
        CalendBook::SubLoadLists();
        SubSetGrd2();
        m_month = CalendBook::FncReadMonth(today.year(), today.month());
        grdCal2->setRedraw(false);
        SubDrawDays2();
        SubDrawCalData2();
        grdCal2->setRedraw(true);
    }
    SubChgSizeType();
    QApplication::restoreOverrideCursor();
    mLineLoaded = 1;
}

// Shows the widgets of one layout, hides those of the other and sets the control's size in pixels.
// As the width goes back to that of the grid, a palette that was open is out of view again after a
// redraw.
void frmCalend::SubChgSizeType()
{
    const bool big = mSizeType == 1;
    grdCal1->setVisible(big);
    picSealCall->setVisible(big);
    picSealArea->setVisible(big);
    picGomiBako->setVisible(big);
    for (size_t i = 1; i < picLine.size(); ++i) picLine[i]->setVisible(big);
    grdCal2->setVisible(!big);
    if (big) {
        picSealArea->move(518, 0);
        resize(518, 342);
        // On a screen of other twips per pixel the palette's close button and scroll bar keep
        // their pixels.
        if (mScale != 1.0) {
            const double s = mScale;
            cmdSealClose->setGeometry(pxX(1875 * s), 0, pxX(300 * s), pxY(300 * s));
            scrSeal->setGeometry(pxX(1925 * s), pxY(345 * s), pxX(240 * s), pxY(3330 * s));
        }
    } else {
        resize(366, 216);
    }
}

void frmCalend::SubSetGrd1()
{
    const double s = mScale;
    grdCal1->move(0, 0);
    grdCal1->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9 * s));
    // The narrow columns are the second and fourth of a day: 300 + 100 + 300 + 100 + 300 = 1100
    // twips. The three wide ones carry the stickers, the narrow ones are the gaps between them.
    for (int c = 0; c < 35; ++c)
        grdCal1->setColWidth(c, int(std::lround((c % 5 == 1 || c % 5 == 3 ? 100 : 300) * s)));
    for (int r = 0; r < 18; ++r) grdCal1->setRowHeight(r, int(std::lround(280 * s)));
    int width = 0, height = 0;
    for (int c = 0; c < 35; ++c) width += grdCal1->columnWidth(c);
    for (int r = 0; r < 18; ++r) height += grdCal1->rowHeight(r);
    grdCal1->resize(width, height);
    // Edges are summed from the widths the grid really uses, not computed from twips. Each column
    // is rounded to whole pixels on its own, so a computed edge could drift away from the cells
    // further right.
    const auto colX = [&](int c) {
        int x = 0;
        for (int i = 0; i < c; ++i) x += grdCal1->columnWidth(i);
        return x;
    };
    const auto rowY = [&](int r) {
        int y = 0;
        for (int i = 0; i < r; ++i) y += grdCal1->rowHeight(i);
        return y;
    };
    for (int i = 1; i <= 6; ++i) {
        picLine[size_t(i)]->setGeometry(colX(5 * i), 0, 1, height);
        picLine[size_t(i)]->raise();
    }
    for (int k = 1; k <= 5; ++k) {
        picLine[size_t(6 + k)]->setGeometry(0, rowY(3 * k), width, 1);
        picLine[size_t(6 + k)]->raise();
    }
    const int margin = std::max(1, pxX(20 * s));
    // The button covers cell 40 and the trash box cell 41, the last two of the sixth week. With at
    // most 6 leading days and 31 days in the month, 37 cells are taken, so neither ever hides a
    // day of the month. The margin leaves the separating lines visible around them.
    const QRect bigBlock(colX(25), rowY(15), colX(30) - colX(25), rowY(18) - rowY(15));
    picSealCall->setGeometry(bigBlock.adjusted(margin, margin, -margin, -margin));
    for (size_t i = 0; i < imgBigBtn.size(); ++i) {
        imgBigBtn[i]->setGeometry(pxX(90 * s) / 2, pxY(120 * s) / 2,
                                  picSealCall->width() - pxX(90 * s),
                                  picSealCall->height() - pxY(120 * s));
        imgBigBtn[i]->setPixmap(bigButtonPicture(int(i), imgBigBtn[i]->size()));
    }
    picSealCall->raise();
    const QRect trashBlock(colX(30), rowY(15), colX(35) - colX(30), rowY(18) - rowY(15));
    picGomiBako->setGeometry(trashBlock.adjusted(margin, margin, -margin, -margin));
    // The picture's own size at this scale, in the middle of the box (the panel's start draws
    // twice, so a first centring by the designed size never stays).
    const QSize dust(pxX(840 * s), pxY(720 * s));
    picDust->setGeometry((picGomiBako->width() - dust.width()) / 2,
                         (picGomiBako->height() - dust.height()) / 2, dust.width(), dust.height());
    picDust->setPixmap(trashPicture(dust));
    picGomiBako->raise();
}

void frmCalend::SubSetGrd2()
{
    const double s = mScale;
    grdCal2->setGeometry(pxX(105), pxY(15), pxX(5340), pxY(3210));
    grdCal2->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 11 * s));
    for (int c = 0; c < 7; ++c) grdCal2->setColWidth(c, int(std::lround(770 * s)));
    for (int r = 0; r < 6; ++r) grdCal2->setRowHeight(r, int(std::lround(533 * s)));
    for (size_t i = 0; i < sha.size(); ++i) {
        // The index gives column and row by remainder and quotient: frame 16 has column 2 and row
        // 2, so it starts at 1530 and 1080 twips before scaling.
        sha[i]->setGeometry(pxX((i % 7) * 765 * s), pxY((i / 7) * 540 * s), pxX(675 * s),
                            pxY(460 * s));
    }
}

// Writes the number of one day and colours its cell in either grid. Later tests win: Qt counts
// Monday as 1, so 7 is Sunday in red and 6 Saturday in blue, and a koyomi value of 3 or 4 turns
// even a Saturday red. The background depends on kinen alone, so it can go with any of the text
// colours.
void frmCalend::colourDay(FlexGrid* grid, int row, int col, int day)
{
    const auto& d = m_month.data.days[size_t(day)];
    const QDate date(m_month.data.year, m_month.data.month, day);
    grid->setTextMatrix(row, col, QString::number(day));
    QColor fore = Qt::black;
    if (date.dayOfWeek() == 7)
        fore = kRed;
    else if (date.dayOfWeek() == 6)
        fore = kBlue;
    if (d.koyomi == 3 || d.koyomi == 4) fore = kRed;
    grid->setCellForeColor(row, col, fore);
    grid->setCellBackColor(row, col, d.kinen ? kPaleCyan : QColor(Qt::white));
}

// Resets text, picture, colours and font of the whole large grid. The font matters because today's
// cell is bold and underlined, and the mark would otherwise stay on that cell when the day
// changes. The table of stored pictures is emptied too and is filled again by SubDrawCalData.
void frmCalend::SubClearGrd1()
{
    for (int r = 0; r < 18; ++r) {
        for (int c = 0; c < 35; ++c) {
            grdCal1->setTextMatrix(r, c, QString());
            grdCal1->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, QPixmap());
            grdCal1->setCellBackColor(r, c, Qt::white);
            grdCal1->setCellForeColor(r, c, Qt::black);
            grdCal1->setCellFontBold(r, c, false);
            grdCal1->setCellFont(r, c, grdCal1->font());
        }
    }
    mDaySeal = {};
}

// With 0 it draws the full month, including the grey neighbours and the mark for today; with any
// other value it only rewrites the numbers and colours of the month's own days, leaving memos and
// pictures alone.
void frmCalend::SubDrawDays(uint8_t pRedrawOnly)
{
    const auto& m = m_month.data;
    const auto block = [&](int cell, const QColor& fore, const QColor& back) {
        // A cell number becomes the top left corner of its block: cell 17 is in week 2 and column
        // 3, so its block starts at row 6 and column 15.
        const int r0 = cell / 7 * 3, c0 = cell % 7 * 5;
        for (int r = r0; r < r0 + 3; ++r) {
            for (int c = c0; c < c0 + 5; ++c) {
                grdCal1->setCellForeColor(r, c, fore);
                grdCal1->setCellBackColor(r, c, back);
            }
        }
    };
    if (pRedrawOnly == 0) {
        const int prevDays = QDate(m.year, m.month, 1).addMonths(-1).daysInMonth();
        for (int i = 1; i <= m.startIndex; ++i) {
            block(i - 1, kGrey, kLightGrey);
            // Counts up to the last day of the previous month. With 3 leading cells and a previous
            // month of 30 days, i from 1 to 3 gives 28, 29 and 30.
            grdCal1->setTextMatrix((i - 1) / 7 * 3, (i - 1) % 7 * 5,
                                   QString::number(prevDays + i - m.startIndex));
        }
    }
    for (int d = 1; d <= m.monthDays; ++d) {
        const int cell = m.startIndex + d - 1;
        colourDay(grdCal1, cell / 7 * 3, cell % 7 * 5, d);
    }
    if (pRedrawOnly == 0) {
        // Starts right after the last day and numbers from 1. With 3 leading cells and 31 days,
        // cells 34 to 41 get the numbers 1 to 8.
        for (int cell = m.startIndex + m.monthDays, n = 1; cell < 42; ++cell, ++n) {
            block(cell, kGrey, kLightGrey);
            grdCal1->setTextMatrix(cell / 7 * 3, cell % 7 * 5, QString::number(n));
        }
        // Comparing the day number alone is enough here, because DrawData, which asks for the full
        // drawing, has just read the month that holds today.
        const int today = CalendBook::today().day();
        if (today >= 1 && today <= m.monthDays) {
            const int cell = m.startIndex + today - 1;
            QFont f = grdCal1->font();
            f.setBold(true);
            f.setUnderline(true);
            grdCal1->setCellFont(cell / 7 * 3, cell % 7 * 5, f);
        }
    }
}

// Fills mDaySeal and draws the pictures and the first memo line of each day. It has to follow
// SubClearGrd1, which would wipe its work.
void frmCalend::SubDrawCalData()
{
    const auto& m = m_month.data;
    for (int d = 1; d <= m.monthDays; ++d) {
        const int cell = m.startIndex + d - 1;
        const int r0 = cell / 7 * 3, c0 = cell % 7 * 5;
        const auto& day = m.days[size_t(d)];
        for (int slot = 1; slot <= 4; ++slot) {
            const int16_t code = day.seal[size_t(slot)];
            // The slots follow what is stored, shown or not, so a drop never writes over a
            // stored picture it did not know about.
            mDaySeal[size_t(d)][size_t(slot)] = code;
            const QPixmap& pm = m_month.pictures[size_t(d)][size_t(slot)];
            if (code == 0 || pm.isNull()) continue;
            // Slot 1 goes to the right end of the third row. Slots 2, 3 and 4 go to the second row
            // at offsets 0, 2 and 4, which are the wide columns.
            const int r = slot == 1 ? r0 + 2 : r0 + 1;
            const int c = slot == 1 ? c0 + 4 : c0 + 2 * (slot - 2);
            grdCal1->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, pm);
        }
        // SubDrawMemo takes a reference it may change, which the read-only month data cannot give,
        // so a copy is passed.
        QString memo = day.memo[1];
        SubDrawMemo(memo, d);
    }
}

// Puts the fitted memo into the four cells right of the day number; being equal, they merge into
// one line. An empty memo blanks the line. A day that would fall outside the 42 cells is ignored.
void frmCalend::SubDrawMemo(QString& pTxtMemo, int pHi)
{
    const QString t = bcm::FncFitMemo(pTxtMemo, 0);
    const int k = m_month.data.startIndex + pHi - 1;
    if (k < 0 || k > 41) return;
    const int row = k / 7 * 3, c0 = k % 7 * 5;
    for (int c = c0 + 1; c <= c0 + 4; ++c) grdCal1->setTextMatrix(row, c, t);
}

// Same as SubDrawMemo but for the third row, where the text takes the first four cells and leaves
// the fifth to the picture of slot 1. Almanac names are shortened by a rule of their own.
void frmCalend::SubDrawMemo2(QString& pTxtMemo, int pHi, bool almanac)
{
    const QString t = almanac ? bcm::FncFitAlmanacName(pTxtMemo) : bcm::FncFitMemo(pTxtMemo, 0);
    const int k = m_month.data.startIndex + pHi - 1;
    if (k < 0 || k > 41) return;
    const int row = k / 7 * 3 + 2, c0 = k % 7 * 5;
    for (int c = c0; c <= c0 + 3; ++c) grdCal1->setTextMatrix(row, c, t);
}

// Redraws the third line for the whole month according to CalDispItem, where 0 selects the
// almanac. Old texts and red colour are removed first, since days without a text are skipped below
// and would otherwise keep what they had. The fifth cell has only its colour reset, because no
// text is written there.
void frmCalend::SubDrawMemo2Show()
{
    if (mSizeType == 0) return;
    for (int w = 0; w < 6; ++w) {
        for (int c = 0; c < 7; ++c) {
            for (int i = 0; i < 5; ++i) grdCal1->setCellForeColor(3 * w + 2, 5 * c + i, Qt::black);
            for (int i = 0; i < 4; ++i) grdCal1->setTextMatrix(3 * w + 2, 5 * c + i, QString());
        }
    }
    const auto& m = m_month.data;
    for (int d = 1; d <= m.monthDays; ++d) {
        bool red = false;
        QString text = bcm::FncThirdLine(m, d, CalDispItem, red);
        if (text.isEmpty()) continue;
        SubDrawMemo2(text, d, CalDispItem == 0);
        if (red) {
            const int k = m.startIndex + d - 1;
            for (int c = k % 7 * 5; c <= k % 7 * 5 + 3; ++c)
                grdCal1->setCellForeColor(k / 7 * 3 + 2, c, kRed);
        }
    }
}

// Refreshes the anniversary and almanac marks after they have changed. Only those three fields are
// copied from the new read, so the memos and pictures already held in m_month stay as they are.
// The third line is redrawn only while it shows the almanac.
void frmCalend::SubKinenRedraw()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fresh = CalendBook::FncReadMonth(m_month.data.year, m_month.data.month);
    for (int d = 1; d <= m_month.data.monthDays; ++d) {
        m_month.data.days[size_t(d)].kinen = fresh.data.days[size_t(d)].kinen;
        m_month.data.days[size_t(d)].koyomi = fresh.data.days[size_t(d)].koyomi;
        m_month.data.days[size_t(d)].koyomiText = fresh.data.days[size_t(d)].koyomiText;
    }
    SubDrawDays(1);
    if (CalDispItem == 0) SubDrawMemo2Show();
    QApplication::restoreOverrideCursor();
}

// Prepares all 42 cells of the small grid. Cells outside the month stay without a number, unlike
// in the large grid. It removes the old pictures, so it has to run before SubDrawCalData2 sets the
// new ones.
void frmCalend::SubDrawDays2()
{
    const auto& m = m_month.data;
    for (int c = 0; c < 7; ++c) grdCal2->setColAlignment(c, platform::flexgrid::flexAlignLeftTop);
    for (int n = 0; n < 42; ++n) {
        const int r = n / 7, c = n % 7;
        const bool inMonth = n >= m.startIndex && n < m.startIndex + m.monthDays;
        grdCal2->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, QPixmap());
        if (!inMonth) {
            grdCal2->setTextMatrix(r, c, QString());
            grdCal2->setCellForeColor(r, c, kGrey);
            grdCal2->setCellBackColor(r, c, kLightGrey);
            // The frame lies over the cell, so a filled grey one covers it completely, while the
            // transparent one used for days of the month lets number and picture show through.
            sha[size_t(n)]->setStyleSheet(
                QStringLiteral("background: rgb(192,192,192); border: 1px solid rgb(128,128,128)"));
        } else {
            grdCal2->setCellBackColor(r, c, Qt::white);
            grdCal2->setCellForeColor(r, c, Qt::black);
            sha[size_t(n)]->setStyleSheet(
                QStringLiteral("background: transparent; border: 1px solid rgb(128,128,128)"));
            colourDay(grdCal2, r, c, n - m.startIndex + 1);
        }
    }
}

void frmCalend::SubDrawCalData2()
{
    // A redraw hides the pop-up; the next pointer move over a day fills it anew.
    picDiske->hide();
    TimPopup.stop();
    mPopDay = 0;
    mPopHoverDay = 0;
    const auto& m = m_month.data;
    for (int d = 1; d <= m.monthDays; ++d) {
        const int n = m.startIndex + d - 1;
        // One picture a cell: of several stickers the last place shown wins.
        for (int slot = 4; slot >= 2; --slot) {
            const QPixmap& pm = m_month.pictures[size_t(d)][size_t(slot)];
            if (pm.isNull()) continue;
            grdCal2->setCell(platform::flexgrid::flexcpPicture, n / 7, n % 7, n / 7, n % 7, pm);
            break;
        }
    }
}

// ---- Capture ----------------------------------------------------------------------------------

QPixmap frmCalend::PLUGIN_capture()
{
    // The control's own size: while the palette stands open the widened part stays blank, the
    // palette is never printed.
    const int w = width();
    const int h = height();
    QPixmap picture(w, h);
    picture.fill(palette().color(QPalette::Window));
    QPainter p(&picture);
    // The picture is put together from the separate widgets, grid first and the two boxes over it.
    // The lines are widgets of their own beside the grid, so they are drawn again from their
    // positions.
    if (mSizeType == 1) {
        for (QWidget* child : std::initializer_list<QWidget*>{grdCal1, picSealCall, picGomiBako})
            p.drawPixmap(child->pos(), capture_window(child, -1, child->width(), child->height()));
        p.setPen(QPen(Qt::black, 1));
        for (int i = 1; i <= 6; ++i)
            p.drawLine(picLine[size_t(i)]->x(), 0, picLine[size_t(i)]->x(),
                       picLine[size_t(i)]->height());
        for (int i = 7; i <= 11; ++i)
            p.drawLine(0, picLine[size_t(i)]->y(), picLine[size_t(i)]->width(),
                       picLine[size_t(i)]->y());
        p.setPen(QPen(Qt::black, 2));
        // The pen is 2 pixels wide and centred on the rectangle, so moving it in by 1 keeps the
        // whole border inside the picture.
        p.drawRect(QRect(1, 1, w - 2, h - 2));
    } else {
        p.drawPixmap(grdCal2->pos(),
                     capture_window(grdCal2, -1, grdCal2->width(), grdCal2->height()));
    }
    return picture;
}

// ---- Events -----------------------------------------------------------------------------------

bool frmCalend::eventFilter(QObject* watched, QEvent* event)
{
    const bool onGrid1 = grdCal1 && watched == grdCal1->viewport();
    const bool onTrash = watched == picGomiBako || watched == picDust;
    if (onGrid1 || onTrash) {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* e = static_cast<QDragMoveEvent*>(event);
                // Only drags carrying the calendar's own picture format are taken here.
                // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
                if (e->mimeData()->hasFormat(QString::fromLatin1(kSealMime))) {
                    e->acceptProposedAction();
                    return true;
                }
                break;
            }
            case QEvent::Drop: {
                auto* e = static_cast<QDropEvent*>(event);
                if (onGrid1)
                    dropOnGrid(e->mimeData(), e->position().toPoint());
                else
                    dropOnTrash(e->mimeData());
                e->acceptProposedAction();
                return true;
            }
            case QEvent::MouseButtonDblClick:
                if (watched == picGomiBako) {
                    Q_EMIT DblClick();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    if (onGrid1) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const auto* e = static_cast<QMouseEvent*>(event);
                // Remembers where the press began, in pixels and as a grid cell. The later move
                // uses it to tell a drag from a click, and the release to see whether the pointer
                // is still on the same cell.
                m_pressPos = e->position().toPoint();
                m_pressRow = grdCal1->rowAt(m_pressPos.y());
                m_pressCol = grdCal1->columnAt(m_pressPos.x());
                return true;
            }
            case QEvent::MouseMove: {
                const auto* e = static_cast<QMouseEvent*>(event);
                const QPoint pos = e->position().toPoint();
                // A drag begins only once the pointer has gone Qt's usual distance, so a slightly
                // shaky click stays a click. m_pressRow is set to -1 before the drag starts, so
                // that no further move begins a second one from the same press.
                if ((e->buttons() & Qt::LeftButton) && m_pressRow >= 0 &&
                    (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
                    const int row = m_pressRow, col = m_pressCol;
                    m_pressRow = -1;
                    startGridDrag(row, col);
                    return true;
                }
                const int row = grdCal1->rowAt(pos.y()), col = grdCal1->columnAt(pos.x());
                int pCol = 0, pRow = 0, index = 0, place = 99, line = 99;
                CalendBook::SubChgGrdIchi(col, row, pCol, pRow, index);
                bcm::SubGetCellArea(col, row, place, line);
                QString tip;
                // Only items in the sticker line have a tip. Page 1 of a day's memos belongs to
                // the day itself and pages 2 to 4 to its stickers, so place 0 asks for page 2. In
                // other spots the empty text removes the tip of the last sticker.
                if (line == 1 && index - m_month.data.startIndex >= 1)
                    tip = CalendBook::FncGetMemoTip(m_month.data.year, m_month.data.month,
                                                    index - m_month.data.startIndex, place + 2);
                grdCal1->viewport()->setToolTip(tip);
                return false;
            }
            case QEvent::MouseButtonRelease: {
                const auto* e = static_cast<QMouseEvent*>(event);
                const int row = grdCal1->rowAt(e->position().toPoint().y());
                const int col = grdCal1->columnAt(e->position().toPoint().x());
                const bool pressedHere = m_pressRow == row && m_pressCol == col;
                m_pressRow = -1;
                if (mDblClickFlg) {
                    // The release that ends a double-click opens no memo.
                    mDblClickFlg = false;
                    return true;
                }
                // This has to be tested before the divisions: -1 / 3 is 0 in C++, so a release
                // outside the grid would otherwise count as one in the first week or column.
                if (row < 0 || col < 0) return true;
                // Row 7 and column 16 give 2 * 7 + 3 + 1 = 18, and with 3 leading cells that is
                // day 15. The timer later rebuilds the same 18 from the stored week and column.
                const int index = row / 3 * 7 + col / 5 + 1;
                const int day = index - m_month.data.startIndex;
                if (day < 1 || day > m_month.data.monthDays) return true;  // grey
                // A press on a day's item takes it up at once; let go where it was taken, it
                // counts as a click on the item and opens the day's memo without the delay.
                if (pressedHere && FncItemSlot(row, col) != 0) {
                    TimMemoShow.stop();
                    SubCalMemoShow(index);
                    return true;
                }
                mClickCol = col / 5;
                mClickWeek = row / 3;
                TimMemoShow.start();
                return true;
            }
            case QEvent::MouseButtonDblClick:
                // Qt sends press, release, double-click, release. The first release has already
                // started the memo timer, so it is stopped here, and the flag tells the second
                // release not to start it again.
                TimMemoShow.stop();
                mDblClickFlg = true;
                Q_EMIT DblClick();
                return true;
            default:
                break;
        }
    }
    if (grdCal2 && watched == grdCal2->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            SubShowPopup(static_cast<QMouseEvent*>(event)->position().toPoint());
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            Q_EMIT DblClick();
            return true;
        }
    }
    // The pop-up covers the day under it, so the grid cannot see clicks there. A single click on
    // the pop-up or its parts therefore counts as a double-click on the calendar.
    if (watched == picDiske || watched == lblDay || watched == lblMemo ||
        std::find(picDay.begin(), picDay.end(), watched) != picDay.end()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            Q_EMIT DblClick();
            return true;
        }
    }
    if (watched == picSealArea && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT DblClick();
        return true;
    }
    // Palette pictures are recognised by their place in the two lists. The second argument names
    // the list, 1 for imgSeal and 2 for imgTenki, and the position is passed on counted from 1.
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* l = qobject_cast<QLabel*>(watched)) {
            if (const int i = int(imgSeal.indexOf(l)); i >= 0) {
                startPaletteDrag(l, 1, i + 1);
                return true;
            }
            if (const int i = int(imgTenki.indexOf(l)); i >= 0) {
                startPaletteDrag(l, 2, i + 1);
                return true;
            }
        }
    }
    const auto big = std::find(imgBigBtn.begin(), imgBigBtn.end(), watched);
    if (big != imgBigBtn.end()) {
        const int k = int(big - imgBigBtn.begin());
        // The cast holds only for mouse events, so the pointer is used inside the mouse cases
        // alone; other events also pass through here.
        const auto* e = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseMove: {
                // mBigBtnIndex follows the look under the pointer, so further moves over the same
                // one change nothing and do not restart the animation.
                if (k == mBigBtnIndex) return true;
                const QPoint p = e->position().toPoint();
                const QSize size = imgBigBtn[0]->size();
                const int edge = pxX(100);
                const bool inner = p.x() > edge && p.x() < size.width() - edge && p.y() > edge &&
                                   p.y() < size.height() - edge;
                // A rim of 100 twips, 7 pixels at 15 twips to the pixel, counts as outside. From
                // look 0 the inner part starts the animation; over a later look only the index is
                // brought up to date, as the timers are already at work.
                if (!inner) {
                    SubBigBtnStop();
                } else if (k == 0) {
                    mBigBtnIndex = 0;
                    showBigBtn(1);
                    Tim1BigBtn.start();
                } else {
                    mBigBtnIndex = k;
                }
                return true;
            }
            case QEvent::MouseButtonPress:
                showBigBtn(4);
                return true;
            case QEvent::MouseButtonRelease: {
                showBigBtn(3);
                const QPoint p = e->position().toPoint();
                // The palette opens only if the pointer is still within the label on release, so a
                // press can be called off by sliding away first.
                if (p.x() > 0 && p.x() < imgBigBtn[size_t(k)]->width() && p.y() > 0 &&
                    p.y() < imgBigBtn[size_t(k)]->height())
                    SubSealAreaOpen();
                return true;
            }
            default:
                break;
        }
    }
    // Moves over the margin around the looks end the animation. At -1 the button is already at
    // rest, and the event goes on to the base class.
    if (watched == picSealCall && event->type() == QEvent::MouseMove && mBigBtnIndex >= 0) {
        SubBigBtnStop();
        return true;
    }
    return PanelControl::eventFilter(watched, event);
}

}  // namespace panelctl::calendar
