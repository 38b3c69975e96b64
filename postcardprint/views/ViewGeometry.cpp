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
        if (cw * page.height() < ch * page.width()) {
            window = page.width();
            viewport = client.width();
        } else {
            window = page.height();
            viewport = client.height();
        }
        if (window == 0) window = 1;
        if (viewport == 0) viewport = 1;
        m.windowExt = QSize(window, window);
        m.viewportExt = QSize(viewport, viewport);
    } else {
        m.windowExt = QSize(254, 254);
        m.viewportExt = ScaleViewportExtent(zoom, QSize(dpi, dpi));
    }
    m.viewportOrg = -scroll;
    m.windowOrg = QPoint(-100, -100);
    return m;
}

double MeasuredScale(const Mapping& m, int dpi)
{
    const double device = 100.0 * m.viewportExt.width() / m.windowExt.width();
    const int perTenMm = dpi * 100 / 254;
    return perTenMm > 0 ? device / perTenMm : 1.0;
}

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

QPoint PrintWindowOrigin(QPoint physicalOffset, int dpi, int horizontal, int vertical)
{
    if (dpi <= 0) return QPoint(-horizontal, -vertical);
    return QPoint(physicalOffset.x() * 254 / dpi - horizontal,
                  physicalOffset.y() * 254 / dpi - vertical);
}

std::vector<PrintPage> PlanAddressPrint(const PrintRequest& r)
{
    std::vector<PrintPage> pages;
    const int per = std::max(1, r.perSheet);
    if (r.records <= 0) {
        pages.push_back({-1, r.labelSheet ? per : 1});
        return pages;
    }
    int first = r.all ? 1 : std::clamp(r.from, 1, r.records);
    int last = r.all ? r.records : std::clamp(r.to, 1, r.records);
    if (last < first) std::swap(first, last);
    if (!r.labelSheet) {
        for (int n = first; n <= last; ++n) pages.push_back({n - 1, 1});
        return pages;
    }
    for (int start = first; start <= last; start += per)
        pages.push_back({start - 1, std::min(per, last - start + 1)});
    return pages;
}

QString RecordPaneText(int index, int count)
{
    if (index < 0 || count < 1) return QString();
    return QString::asprintf("%5d/%5d Page", index + 1, count);
}

}  // namespace postcardprint::geometry
