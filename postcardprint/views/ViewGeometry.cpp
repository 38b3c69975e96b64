/*
 * Holds the plain arithmetic behind the screen views, the print runs and the placing of frames.
 * The functions keep no state apart from the default frame table, which is built once. For
 * zooming, ScreenMapping gives the mapping, MeasuredScale reads the scale back from it, and the
 * zoom functions use that scale to leave whole-page mode. For printing, the planners decide the
 * pages, and PrintWindowOrigin decides where they lie on the device.
 */
#include "postcardprint/views/ViewGeometry.h"

#include <QPair>
#include <algorithm>

namespace postcardprint::geometry {

QPair<int, int> GetZoomFactor(int zoom)
{
    switch (zoom) {
        case 0:
            return {1, 2};
        case 1:
            return {3, 4};
        case 3:
            return {3, 2};
        case 4:
            return {2, 1};
        default:
            return {1, 1};
    }
}

QSize PageSize(QSize paper) { return paper + QSize(200, 200); }

QSize ScaleViewportExtent(int zoom, QSize e)
{
    // Integer arithmetic truncates toward zero, so 7 at 150 % gives 10 and -7 gives -10.
    switch (zoom) {
        case 0:
            return QSize(e.width() / 2, e.height() / 2);
        case 1:
            return QSize(e.width() * 3 / 4, e.height() * 3 / 4);
        case 3:
            return QSize(e.width() * 3 / 2, e.height() * 3 / 2);
        case 4:
            return QSize(e.width() * 2, e.height() * 2);
        default:
            return e;
    }
}

Mapping ScreenMapping(int zoom, QSize paper, QSize client, int dpi, QPoint scroll)
{
    Mapping m;
    if (zoom == kWholePage) {
        const QSize page = PageSize(paper);
        const qint64 cw = client.width(), ch = client.height();
        int window, viewport;
        // Cross-multiplying compares the two ratios without division, in 64 bits. A 1000 × 1480
        // paper makes a page of 1200 × 1680; in a 600 × 1000 client 1008000 is below 1200000, so
        // the width decides. Each unit then takes half a pixel and the height needs 840 of the
        // 1000.
        if (cw * page.height() < ch * page.width()) {
            window = page.width();
            viewport = client.width();
        } else {
            window = page.height();
            viewport = client.height();
        }
        // Neither extent may be 0, because MeasuredScale divides by the window extent and a zero
        // viewport would shrink everything to nothing.
        if (window == 0) window = 1;
        if (viewport == 0) viewport = 1;
        m.windowExt = QSize(window, window);
        m.viewportExt = QSize(viewport, viewport);
    } else {
        // 254 units are one inch, which covers dpi pixels at 100 %; at 96 dpi and 150 % the
        // viewport extent is 144.
        m.windowExt = QSize(254, 254);
        m.viewportExt = ScaleViewportExtent(zoom, QSize(dpi, dpi));
    }
    m.viewportOrg = -scroll;
    // The view starts 100 units before the paper's corner, which shows the left and top margin
    // that PageSize adds.
    m.windowOrg = QPoint(-100, -100);
    return m;
}

// With 600 pixels for 1200 units, 100 units take 50 pixels; at 96 dpi 10 mm is 37 pixels, so the
// scale is about 1.35. A resolution below 3 dpi would give a divisor of 0 and returns 1.0 instead.
double MeasuredScale(const Mapping& m, int dpi)
{
    const double device = 100.0 * m.viewportExt.width() / m.windowExt.width();
    const int perTenMm = dpi * 100 / 254;
    return perTenMm > 0 ? device / perTenMm : 1.0;
}

// The comparisons are strict, so a scale exactly on a step moves on to the next one: 0.5 gives 75
// %. A scale of 1.35 goes in to 150 %, while ZoomOutFromScale takes it to 100 %.
int ZoomInFromScale(double s)
{
    if (s < 0.5) return 0;
    if (s < 0.75) return 1;
    if (s < 1) return 2;
    if (s < 1.5) return 3;
    if (s < 2) return 4;
    return kWholePage;
}

int ZoomOutFromScale(double s)
{
    if (s > 2) return 4;
    if (s > 1.5) return 3;
    if (s > 1) return 2;
    if (s > 0.75) return 1;
    if (s > 0.5) return 0;
    return kWholePage;
}

// The cap at 4 keeps stepping from running into index 5, which means whole page.
int ZoomIn(int zoom, double scale)
{
    if (zoom == kWholePage) return ZoomInFromScale(scale);
    return std::min(zoom + 1, 4);
}

int ZoomOut(int zoom, double scale)
{
    if (zoom == kWholePage) return ZoomOutFromScale(scale);
    return std::max(zoom - 1, 0);
}

bool CanZoomIn(int zoom, double scale)
{
    if (zoom == kWholePage) return scale < 2;
    return zoom < 4;
}

bool CanZoomOut(int zoom, double scale)
{
    if (zoom == kWholePage) return scale > 0.5;
    return zoom > 0;
}

// The margin is subtracted by starting the window further in: 100 pixels at 600 dpi are 42 units,
// and a horizontal offset of 10 leaves 32. A larger offset lowers the origin and so moves the
// print right or down. Without a valid dpi the margin is left out.
QPoint PrintWindowOrigin(QPoint physicalOffset, int dpi, int horizontal, int vertical)
{
    if (dpi <= 0) return QPoint(-horizontal, -vertical);
    return QPoint(physicalOffset.x() * 254 / dpi - horizontal,
                  physicalOffset.y() * 254 / dpi - vertical);
}

std::vector<PrintPage> PlanAddressPrint(const PrintRequest& r)
{
    std::vector<PrintPage> pages;
    // At least one label per sheet, or the loop over the sheets below would not advance.
    const int per = std::max(1, r.perSheet);
    if (r.records <= 0) {
        pages.push_back({-1, r.labelSheet ? per : 1});
        return pages;
    }
    // The range counts from 1 and is clamped to the records, then put in order, so 8 to 3 prints 3
    // to 8. The clamp needs at least one record, which the return above ensures.
    int first = r.all ? 1 : std::clamp(r.from, 1, r.records);
    int last = r.all ? r.records : std::clamp(r.to, 1, r.records);
    if (last < first) std::swap(first, last);
    if (!r.labelSheet) {
        for (int n = first; n <= last; ++n) pages.push_back({n - 1, 1});
        return pages;
    }
    // 25 records at 10 a sheet give pages starting at records 0, 10 and 20 with 10, 10 and 5
    // labels.
    for (int start = first; start <= last; start += per)
        pages.push_back({start - 1, std::min(per, last - start + 1)});
    return pages;
}

PictureCopies PlanPictureCopies(bool deviceMakesCopies, int copies)
{
    const int n = std::max(1, copies);
    if (deviceMakesCopies) return {1, n};
    return {n, 1};
}

const std::vector<DefaultFrame>& DefaultFrames()
{
    static const std::vector<DefaultFrame> table = [] {
        struct Row
        {
            uint16_t code;
            int ux, uy, uw, uh, hx, hy, hw, hh;
        };
        // A row's position is its entry number, which DefaultFrameRect takes as an index, so
        // inserting or reordering rows changes what the entries mean. The first four figures are
        // the upright rectangle, the last four the horizontal one.
        static const Row rows[] = {
            {0x8006, 410, 290, 80, 910, 310, 480, 780, 130},
            {0x800D, 490, 290, 80, 910, 310, 480, 780, 130},
            {0x800A, 690, 250, 60, 940, 280, 360, 800, 40},
            {0x800B, 630, 290, 50, 890, 320, 400, 770, 30},
            {0x800C, 580, 280, 40, 240, 310, 440, 200, 30},
            {0x8101, 440, 120, 480, 80, 290, 130, 260, 60},
            {0x8100, 480, 110, 450, 220, 310, 480, 780, 130},
            {0x8005, 770, 250, 130, 950, 290, 260, 800, 80},
            {0x8209, 350, 380, 50, 830, 380, 620, 700, 30},
            {0x8210, 300, 380, 50, 830, 380, 650, 700, 30},
            {0x8213, 410, 380, 40, 830, 310, 480, 780, 30},
            {0x8208, 260, 380, 50, 830, 380, 690, 700, 30},
            {0x8211, 220, 380, 50, 830, 380, 720, 700, 30},
            {0x8212, 180, 380, 50, 830, 380, 760, 700, 30},
            {0x8214, 40, 380, 40, 240, 380, 870, 250, 30},
            {0x8206, 130, 380, 50, 830, 380, 790, 700, 30},
            {0x8207, 80, 380, 50, 830, 380, 830, 700, 30},
            {0x8017, 410, 290, 160, 910, 310, 480, 780, 130},
            {0x8009, 60, 620, 45, 590, 580, 830, 580, 90},
            {0x800E, 105, 620, 45, 590, 580, 830, 580, 90},
            {0x8011, 230, 610, 30, 600, 540, 710, 620, 40},
            {0x8012, 190, 630, 30, 580, 550, 760, 600, 30},
            {0x8014, 150, 610, 30, 200, 590, 800, 200, 30},
            {0x8102, 53, 1235, 290, 65, 470, 610, 240, 40},
            {0x8008, 290, 600, 40, 610, 470, 660, 670, 50},
            {0x800F, 450, 750, 20, 470, 770, 760, 390, 30},
            {0x8010, 420, 750, 20, 470, 770, 800, 390, 30},
            {0x8205, 340, 750, 20, 470, 770, 830, 390, 30},
            {0x8015, 390, 750, 20, 470, 770, 860, 390, 30},
            {0x8016, 360, 750, 20, 470, 770, 900, 390, 30},
            {0x8018, 60, 620, 90, 590, 580, 830, 580, 90},
        };
        std::vector<DefaultFrame> out;
        for (const Row& r : rows)
            out.push_back({r.code, QRect(r.ux, r.uy, r.uw, r.uh), QRect(r.hx, r.hy, r.hw, r.hh)});
        return out;
    }();
    return table;
}

// An entry outside the table gives an empty rectangle, and a larger paper does not enlarge the
// frame. On a 500 × 1480 paper the ratio is 0.5, so entry 0 upright goes from (410, 290, 80, 910)
// to (205, 145, 40, 455).
QRect DefaultFrameRect(int entry, bool horizontal, QSize paper)
{
    const auto& table = DefaultFrames();
    if (entry < 0 || entry >= int(table.size())) return {};
    const QRect r = horizontal ? table[size_t(entry)].horizontal : table[size_t(entry)].upright;
    if (paper.width() >= 1000 && paper.height() >= 1480) return r;
    const double s = std::min(paper.width() / 1000.0, paper.height() / 1480.0);
    // Left, top, right and bottom scaled, each truncated.
    const int left = int(r.left() * s), top = int(r.top() * s);
    // Left plus width is used because QRect::right() is one less than that.
    const int right = int((r.left() + r.width()) * s), bottom = int((r.top() + r.height()) * s);
    return QRect(left, top, right - left, bottom - top);
}

QRect FitRectToPaper(const QRect& rect, QSize paper)
{
    QRect r = rect;
    if (r.left() + r.width() > paper.width()) r.moveLeft(paper.width() - r.width());
    if (r.top() + r.height() > paper.height()) r.moveTop(paper.height() - r.height());
    // The left and top edges are corrected last, so a rectangle larger than the paper starts at 0
    // and overhangs on the right or bottom.
    if (r.left() < 0) r.moveLeft(0);
    if (r.top() < 0) r.moveTop(0);
    return r;
}

bool FrameTooSmall(const QRect& rect) { return rect.width() < 20 || rect.height() < 20; }

// Only the drop point is checked against the paper, not the places after it. A drop at (1200, 300)
// on a 1000 × 1480 paper gives (0, 300), (20, 320), (40, 340).
std::vector<QPoint> DropPlaces(QPoint p, QSize paper, int count)
{
    if (p.x() < 0 || p.x() > paper.width()) p.setX(0);
    if (p.y() < 0 || p.y() > paper.height()) p.setY(0);
    std::vector<QPoint> out;
    for (int i = 0; i < count; ++i) out.push_back(p + QPoint(20 * i, 20 * i));
    return out;
}

QString RecordPaneText(int index, int count)
{
    if (index < 0 || count < 1) return QString();
    return QString::asprintf("%5d/%5d Page", index + 1, count);
}

// The frame moves to the work area's left edge and the book starts where it ends. In a work area
// 1200 wide, a frame of 800 and a book of 500 do not fit, so both become 600.
QPair<QRect, QRect> SideBySide(const QRect& work, const QRect& frame, int bookWidth)
{
    int a = bookWidth;
    int w = frame.width();
    int h = frame.height();
    int top = std::max(frame.top(), work.top());
    if (h > work.height()) {
        h = work.height();
        top = work.top();
    }
    if (w + a > work.width()) w = a = work.width() / 2;
    return {QRect(work.left(), top, w, h), QRect(work.left() + w, top, a, h)};
}

}  // namespace postcardprint::geometry
