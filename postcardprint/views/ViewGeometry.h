#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "postcardprint/base/DrawContext.h"

// The arithmetic of the postcard views, without windows: the mapping of the screen at each
// zoom step and in whole-page mode, the zoom steps from a measured scale, the printer's origin
// with the print offsets, the pages of an address print run and the record pane's text. The
// views and the print renderers call these; the tests check the figures directly.
namespace postcardprint::geometry {

// Zoom index: 0 50 %, 1 75 %, 2 100 %, 3 150 %, 4 200 %, 5 whole page.
constexpr int kWholePage = 5;
// Numerator and denominator of a zoom index (whole page counts as 1 / 1).
QPair<int, int> GetZoomFactor(int zoom);

// The page the view scrolls over: the paper and a 10 mm margin on every side.
QSize PageSize(QSize paper);

// The screen mapping (logical units 0.1 mm, y down) at a zoom index, for a client area, a
// screen resolution and a scroll position in device pixels. Whole page scales both axes alike
// by whichever of width and height decides; a zero extent becomes 1. The other steps scale the
// device's 0.1-mm extents, truncating toward zero.
Mapping ScreenMapping(int zoom, QSize paper, QSize client, int dpi, QPoint scroll = {});
// The viewport extent of the 0.1-mm mode scaled by a zoom index, truncating toward zero.
QSize ScaleViewportExtent(int zoom, QSize extent);

// The measured scale of a whole-page view: the device length of 100 units over the device's
// pixels per 10 mm.
double MeasuredScale(const Mapping& mapping, int dpi);
// The next index from whole page: in from the measured scale, or out; whole page again when
// the scale is already past the last step.
int ZoomInFromScale(double scale);
int ZoomOutFromScale(double scale);
// The next index of a step (in or out) from any index, with the measured scale for whole page.
int ZoomIn(int zoom, double scale);
int ZoomOut(int zoom, double scale);
// Whether zooming in (out) can go anywhere: not past 200 % (50 %), nor, from the whole page,
// when the page is already shown at 200 % or more (50 % or less).
bool CanZoomIn(int zoom, double scale);
bool CanZoomOut(int zoom, double scale);

// The window origin of a printing context: the printer's unprintable margin (device pixels at
// dpi) in 0.1 mm less the offsets of the side (horizontal right, vertical down).
QPoint PrintWindowOrigin(QPoint physicalOffset, int dpi, int horizontal, int vertical);

// One printed page of the address side: the first record (from 0; -1 none) and how many
// labels it holds (1 for a card).
struct PrintPage
{
    int firstRecord = -1;
    int labels = 1;
    bool operator==(const PrintPage&) const = default;
};
struct PrintRequest
{
    int records = 0;          // records of the layout (0 without addressee fields)
    bool labelSheet = false;  // a user label sheet: many labels a page
    int perSheet = 1;         // columns × rows
    bool all = true;          // the whole range, else from..to (records counted from 1)
    int from = 1;
    int to = 1;
};
// The pages of a run: one per record, or label sheets with the next record on each label. A
// layout without records prints one page (a whole sheet of the same label).
std::vector<PrintPage> PlanAddressPrint(const PrintRequest& request);

// The copies of a picture-side run: a printer that makes copies itself prints one page that
// many times; any other device gets the same page once for each copy.
struct PictureCopies
{
    int pages = 1;
    int deviceCopies = 1;
    bool operator==(const PictureCopies&) const = default;
};
PictureCopies PlanPictureCopies(bool deviceMakesCopies, int copies);

// ---- placing frames

// The 31 default frames: entries 0-17 addressee fields, 18-30 sender fields; the object's type
// code and its rectangle (x, y, width, height) upright and horizontal.
struct DefaultFrame
{
    uint16_t code;
    QRect upright;
    QRect horizontal;
};
const std::vector<DefaultFrame>& DefaultFrames();
// The rectangle of an entry for a paper: the table's rectangle, scaled down by the smaller
// ratio of the paper to a postcard when the paper is smaller in either direction.
QRect DefaultFrameRect(int entry, bool horizontal, QSize paper);

// A rectangle pulled back inside the paper, keeping its size where it fits.
QRect FitRectToPaper(const QRect& rect, QSize paper);
// A frame must stay at least 2 mm wide and high.
bool FrameTooSmall(const QRect& rect);
// Where dropped pictures go: from the drop point (0 on an axis outside the paper), each 2 mm
// right of and below the one before.
std::vector<QPoint> DropPlaces(QPoint logical, QSize paper, int count);

// "%5ld/%5ld Page" of the record pane; blank when there is no record.
QString RecordPaneText(int index, int count);

// The address-side frame beside the address book in the work area: the frame keeps its size
// and its top (not above the work area), the book its width, both as high as the frame; a
// height over the work area's is cut to it from the work area's top, and when both do not fit
// side by side each gets half the width. First the frame's rectangle, then the book's.
QPair<QRect, QRect> SideBySide(const QRect& work, const QRect& frame, int bookWidth);

}  // namespace postcardprint::geometry
