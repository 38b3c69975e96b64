/*
 * Measures windows and widgets in twips and paints tool bars, bevels and tiled backgrounds from
 * pictures held by labels. Metrics() supplies the scale and the frame sizes, from the values given
 * to SetMetrics or else from the screen. Positions stay in twips until MoveControl or SkinCanvas
 * takes them. SubSetPixelScale has to run before SubSetWindowSizes, SubImageScale and
 * SubDrawToolBar, which multiply by PixelScale. SubDrawBevel and SubDrawBevel2 form a pair, press
 * and release, tied together by ToolPressHwnd.
 */
#include "common/ui/basFrmDisp.h"

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/ui/SkinCanvas.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace common::basFrmDisp {

// Stays 1 until SubSetPixelScale has run; 1.25 at 12 twips a pixel.
float PixelScale = 1.0f;
// The four standard sizes are in twips and stay 0 until SubSetWindowSizes has run.
int32_t StdWinHeight = 0;
int32_t StdWinWidth = 0;
int32_t StdWinHeight2 = 0;
int32_t StdWinWidth2 = 0;
// 0 while no icon is pressed; otherwise the handle of the strip whose icon was pressed, or -1
// while SubDrawBevel is still drawing.
int32_t ToolPressHwnd = 0;

namespace {

// Empty means that Metrics() works the values out from the screen.
std::optional<ScreenMetrics> g_metrics;

// The runtime's rounding: halves to the even neighbour.
double rnd(double value) { return platform::vb::Round(value); }

// Decides whether frame and caption count in a size: child widgets and frameless windows have
// neither.
bool hasBorder(const QWidget* w)
{
    return w->isWindow() && !(w->windowFlags() & Qt::FramelessWindowHint);
}

// A handle for a strip that is never 0: the pressed-state flag needs one.
int32_t handleOf(const QWidget* w)
{
    static QHash<const QWidget*, int32_t> handles;
    auto it = handles.find(w);
    // Numbers run from 1 in the order the strips are first seen. Entries stay in the table and are
    // keyed by address, so a new widget at a freed address gets the old number.
    if (it == handles.end()) it = handles.insert(w, static_cast<int32_t>(handles.size() + 1));
    return it.value();
}

// A null label gives an empty pixmap, so callers can pass optional pieces straight through.
QPixmap pictureOf(const QLabel* image) { return image ? image->pixmap() : QPixmap(); }

}  // namespace

ScreenMetrics Metrics()
{
    // Values that were set replace the whole structure. Without them everything is worked out anew
    // at each call, so nothing stale is kept.
    if (g_metrics) return *g_metrics;
    ScreenMetrics m;
    m.twipsPerPixelX = platform::ui::twipsPerPixelX();
    m.twipsPerPixelY = platform::ui::twipsPerPixelY();
    m.osName = QStringLiteral("Linux");
    // The usual desktop decorations: a 4-pixel frame, a 23-pixel caption, a 20-pixel menu bar.
    m.frameWidth = static_cast<int32_t>(rnd(8 * m.twipsPerPixelX));
    // The 8 pixels are the 4-pixel frame on both sides.
    m.frameHeight = static_cast<int32_t>(rnd(8 * m.twipsPerPixelY));
    m.captionHeight = static_cast<int32_t>(rnd(23 * m.twipsPerPixelY));
    // Caption and menu bar together (23 + 20), so it is used in place of captionHeight, not added
    // to it.
    m.captionMenuHeight = static_cast<int32_t>(rnd(43 * m.twipsPerPixelY));
    return m;
}

void SetMetrics(const ScreenMetrics& metrics) { g_metrics = metrics; }

void ResetMetrics() { g_metrics.reset(); }

double TwipsPerPixelX() { return Metrics().twipsPerPixelX; }

double TwipsPerPixelY() { return Metrics().twipsPerPixelY; }

void SubSetPixelScale() { PixelScale = static_cast<float>(15.0 / TwipsPerPixelX()); }

void SubSetWindowSizes()
{
    // The sizes are rebuilt from pixel counts at each call, so repeated calls don't add up.
    const ScreenMetrics m = Metrics();
    StdWinHeight =
        static_cast<int32_t>(rnd(m.twipsPerPixelY * (m.osName == QLatin1String("XP") ? 509 : 504)));
    StdWinWidth = static_cast<int32_t>(rnd(m.twipsPerPixelX * 800));
    StdWinHeight2 =
        static_cast<int32_t>(rnd(m.twipsPerPixelY * 454 + m.frameHeight + m.captionMenuHeight));
    StdWinWidth2 = static_cast<int32_t>(rnd(m.twipsPerPixelX * 792 + m.frameWidth));
    // PixelScale cancels the change of twips per pixel: at 12 twips, 800 pixels are 9600 twips,
    // and times 1.25 they are 12000 again, as at 15.
    for (int32_t* size : {&StdWinHeight, &StdWinWidth, &StdWinHeight2, &StdWinWidth2}) {
        *size = static_cast<int32_t>(rnd(*size * static_cast<double>(PixelScale)));
    }
}

int32_t FormWidth(const QWidget* form)
{
    const ScreenMetrics m = Metrics();
    return static_cast<int32_t>(
        rnd(form->width() * m.twipsPerPixelX + (hasBorder(form) ? m.frameWidth : 0)));
}

int32_t FormHeight(const QWidget* form)
{
    // Adds the caption but no menu bar, since a QMainWindow's menu bar already lies inside
    // height().
    const ScreenMetrics m = Metrics();
    return static_cast<int32_t>(rnd(form->height() * m.twipsPerPixelY +
                                    (hasBorder(form) ? m.frameHeight + m.captionHeight : 0)));
}

int32_t ControlLeft(const QWidget* c)
{
    // Counted from the parent widget, as x() is, so positions compare only between widgets of one
    // parent.
    return static_cast<int32_t>(rnd(c->x() * TwipsPerPixelX()));
}
int32_t ControlTop(const QWidget* c)
{
    return static_cast<int32_t>(rnd(c->y() * TwipsPerPixelY()));
}
int32_t ControlWidth(const QWidget* c)
{
    return static_cast<int32_t>(rnd(c->width() * TwipsPerPixelX()));
}
int32_t ControlHeight(const QWidget* c)
{
    return static_cast<int32_t>(rnd(c->height() * TwipsPerPixelY()));
}

void MoveControl(QWidget* control, double left, double top, double width, double height)
{
    const double tx = TwipsPerPixelX();
    const double ty = TwipsPerPixelY();
    // A negative width or height keeps the present size in pixels, with no rounding through twips.
    // Zero is a real size.
    const int w = width < 0 ? control->width() : static_cast<int>(std::lround(width / tx));
    const int h = height < 0 ? control->height() : static_cast<int>(std::lround(height / ty));
    control->setGeometry(static_cast<int>(std::lround(left / tx)),
                         static_cast<int>(std::lround(top / ty)), w, h);
}

void SubImageScaleOne(QLabel* image)
{
    // At 15 twips a pixel or more the pictures keep their size. Below that each call enlarges
    // again: at 12 twips, 100 pixels become 125 and a second call would make them 156, so call it
    // once for each image.
    if (!image || TwipsPerPixelX() >= 15) return;
    image->setScaledContents(true);
    MoveControl(image, ControlLeft(image), ControlTop(image), rnd(ControlWidth(image) * PixelScale),
                rnd(ControlHeight(image) * PixelScale));
}

void SubImageScale(QWidget* form, int16_t mode)
{
    if (!form || TwipsPerPixelX() >= 15) return;
    const double tx = TwipsPerPixelX();
    for (QLabel* image : form->findChildren<QLabel*>()) {
        const QString name = image->objectName().toLower();
        if (image->pixmap().isNull() && !name.startsWith(QLatin1String("img")))
            continue;  // a text label
        auto enlarge = [&] {
            MoveControl(image, ControlLeft(image), ControlTop(image),
                        rnd(ControlWidth(image) * PixelScale),
                        rnd(ControlHeight(image) * PixelScale));
        };
        // The emblem and the icons keep their size in mode -1 and just have their pictures
        // stretched to the label below.
        if (mode == -1 && name != QLatin1String("imgtopicsub") &&
            !name.startsWith(QLatin1String("imgmaintabicon")) &&
            !name.startsWith(QLatin1String("imgtoolicon")) &&
            !name.startsWith(QLatin1String("imgsubtoolicon"))) {
            enlarge();
        }
        if (name.startsWith(QLatin1String("imgsubtab1"))) enlarge();
        image->setScaledContents(true);
    }
    for (PictureBox* box : form->findChildren<PictureBox*>()) {
        if (box->Picture().isNull()) continue;
        const double w = ControlWidth(box);
        const double h = ControlHeight(box);
        // The source is smaller than the box by tx / 15, which enlarges the picture: at 12 twips,
        // 1200 units of it fill a box 1500 wide.
        SkinCanvas::paintPicture(box, box->Picture(), 0, 0, w, h,
                                 QRectF(0, 0, w * tx / 15, h * tx / 15));
    }
}

void SubDrawToolBar(QWidget* strip, QLabel* left, QLabel* slot, QLabel* separator, QLabel* fill,
                    QLabel* right, int16_t slots)
{
    if (!strip) return;
    const double p = TwipsPerPixelX();
    const double s = PixelScale;
    const double W = ControlWidth(strip);
    const double H = ControlHeight(strip);
    SkinCanvas::clear(strip);
    // The pieces go on from left to right and later ones cover earlier ones, so the order of the
    // calls matters.
    SkinCanvas::paintPicture(strip, pictureOf(left), 0, 0, 34 * p, H);
    double x = rnd(34 * p);
    for (int i = 0; i < slots; ++i) {
        SkinCanvas::paintPicture(strip, pictureOf(slot), x, 0, 56 * p * s, H);
        x = rnd(x + 56 * p * s);
    }
    const QPixmap sep = pictureOf(separator);
    // The width comes from the picture's own pixels; the height comes from the label, or from the
    // strip when there is no label.
    SkinCanvas::paintPicture(strip, sep, x, 0, sep.width() * p,
                             separator ? ControlHeight(separator) * s : H);
    // Counted before x moves on by 13 pixels, with one piece to spare so that the fill reaches the
    // end. At 15 twips and scale 1, a strip of 12000 with x at 3870 gives 10 pieces of 870, from
    // 4065 to 12765.
    const int n = static_cast<int>(rnd((W - x) / (58 * p * s) + 1));
    x = rnd(x + 13 * p);
    for (int i = 0; i < n; ++i) {
        SkinCanvas::paintPicture(strip, pictureOf(fill), x, 0, 58 * p * s, H);
        x = rnd(x + 58 * p * s);
    }
    // Painted last, over the surplus fill, starting 3 pixels before the strip's right edge.
    x = rnd(W - 3 * p);
    const QPixmap end = pictureOf(right);
    SkinCanvas::paintPicture(strip, end, x, 0, end.width() * p,
                             right ? ControlHeight(right) * s : H);
}

namespace {

// The corners of a bevel in twips, in the coordinates of the icon's parent; the lines fit when
// that parent is the strip.
struct FrameBox
{
    double x1, y1, x2, y2;
};

FrameBox frameAround(const QWidget* icon)
{
    const double px = rnd(TwipsPerPixelX());
    const double py = rnd(TwipsPerPixelY());
    const double t = rnd(2 * TwipsPerPixelY());
    const double L = ControlLeft(icon);
    const double T = ControlTop(icon);
    // One pixel in at the left and top, two pixels up at the bottom. At 15 twips a pixel, an icon
    // of 600 x 600 at 0,0 gives 15, 15, 600, 570.
    return {L + px, T + py, L + ControlWidth(icon), T + ControlHeight(icon) - t};
}

// White above and at the left with black below and at the right looks raised; SubDrawBevel swaps
// the colours to look sunk.
void raisedFrame(QWidget* strip, const FrameBox& f)
{
    SkinCanvas::line(strip, f.x1, f.y1, f.x2, f.y1, Qt::white);
    SkinCanvas::line(strip, f.x1, f.y1, f.x1, f.y2, Qt::white);
    SkinCanvas::line(strip, f.x1, f.y2, f.x2, f.y2, Qt::black);
    SkinCanvas::line(strip, f.x2, f.y1, f.x2, f.y2, Qt::black);
}

}  // namespace

void SubDrawBevel3(QWidget* strip, QWidget* icon)
{
    if (!strip || !icon) return;
    raisedFrame(strip, frameAround(icon));
}

void SubDrawBevel(QWidget* strip, QWidget* icon)
{
    if (!strip || !icon) return;
    // Already non-zero while the icon moves and the lines are drawn; the strip's handle replaces
    // it at the end.
    ToolPressHwnd = -1;
    // Taken before the icon moves, so the sunk frame lies on the same lines as the raised one.
    const FrameBox f = frameAround(icon);
    MoveControl(icon, ControlLeft(icon) + rnd(TwipsPerPixelX()),
                ControlTop(icon) + rnd(TwipsPerPixelY()));
    SkinCanvas::line(strip, f.x1, f.y1, f.x2, f.y1, Qt::black);
    SkinCanvas::line(strip, f.x1, f.y1, f.x1, f.y2, Qt::black);
    SkinCanvas::line(strip, f.x1, f.y2, f.x2, f.y2, Qt::white);
    SkinCanvas::line(strip, f.x2, f.y1, f.x2, f.y2, Qt::white);
    ToolPressHwnd = handleOf(strip);
}

void SubDrawBevel2(QWidget* strip, QWidget* icon)
{
    // Without a press before it, a release would push the icon a pixel up and left of its place.
    if (ToolPressHwnd == 0 || !strip || !icon) return;
    // Undoes the shift of SubDrawBevel. The icon must be back before frameAround measures it, or
    // the frame would land a pixel off.
    MoveControl(icon, ControlLeft(icon) - rnd(TwipsPerPixelX()),
                ControlTop(icon) - rnd(TwipsPerPixelY()));
    raisedFrame(strip, frameAround(icon));
    SubDrawBevel3(strip, icon);
    ToolPressHwnd = 0;
}

// Wipes a bevel by painting the background over its four edges in bands two pixels thick. The
// source keeps the target's y but starts at x 0, so the background has to look alike across its
// width.
void SubDrawImageFrame(QWidget* strip, QWidget* icon, const QPixmap& background)
{
    if (!strip || !icon) return;
    const double px = rnd(TwipsPerPixelX());
    const double py = rnd(TwipsPerPixelY());
    const double t = rnd(2 * TwipsPerPixelY());
    const double c2 = rnd(2 * TwipsPerPixelX());
    const double X = ControlLeft(icon) + px;
    const double Y = ControlTop(icon) + py;
    const double Wd = ControlWidth(icon) - c2;
    // Places the lower band around the frame's bottom line: for an icon 600 high at 0 and 15 twips
    // a pixel, the band runs from 555 to 585 and the line is at 570.
    const double Hd = ControlHeight(icon) - 2 * t;
    SkinCanvas::paintPicture(strip, background, X, Y, t, Hd, QRectF(0, Y, t, Hd));
    SkinCanvas::paintPicture(strip, background, X, Y, Wd, t, QRectF(0, Y, Hd, t));
    SkinCanvas::paintPicture(strip, background, X + Wd, Y, t, Hd, QRectF(0, Y, t, Hd));
    SkinCanvas::paintPicture(strip, background, X, Y + Hd, Wd + c2, t,
                             QRectF(0, Y + Hd, Wd + t, t));
}

void SubFitControl(int16_t direction, int16_t withFrame, QWidget* form, QWidget* control,
                   int32_t start, int32_t margin, uint8_t withMenu)
{
    if (!form || !control) return;
    const ScreenMetrics m = Metrics();
    // Direction 1 fits the width and 2 the height; other values leave the control alone. A form of
    // 12000 with start and margin 300 and a frame of 120 gives 11280.
    if (direction == 1) {
        double size = FormWidth(form) - start - margin;
        if (withFrame != 0) size -= m.frameWidth;
        size = rnd(size);
        // When no room is left, -1 makes MoveControl keep the present size, though the control
        // still moves to start.
        MoveControl(control, start, ControlTop(control), size > 0 ? size : -1, -1);
    } else if (direction == 2) {
        double size = FormHeight(form) - start - margin;
        if (withFrame != 0)
            size -= m.frameHeight + (withMenu == 1 ? m.captionMenuHeight : m.captionHeight);
        size = rnd(size);
        MoveControl(control, ControlLeft(control), start, -1, size > 0 ? size : -1);
    }
}

float FncTabIconLeft(int16_t state)
{
    if (state == 0) return 285.0f;
    // Two pixels further left than state 0: 255 at 15 twips a pixel.
    if (state == 1) return static_cast<float>(285 - 2 * TwipsPerPixelX());
    return 0.0f;
}

void SubTileBackground(QWidget* target, int16_t topOffset, QLabel* top, QLabel* topRight,
                       QLabel* body, QLabel* right, QLabel* bottom, QLabel* bottomRight,
                       int16_t tileHeight, int16_t tileWidth, uint8_t noMenu)
{
    if (!target) return;
    const ScreenMetrics m = Metrics();
    double width = 0;
    double height = 0;
    if (hasBorder(target)) {
        width = FormWidth(target) - m.frameWidth;
        // topOffset comes off the height here and is added to each y when painting, so the tiles
        // fill just the part below it.
        height = FormHeight(target) - topOffset - m.frameHeight -
                 (noMenu == 0 ? m.captionMenuHeight : m.captionHeight);
    } else {
        width = ControlWidth(target);
        height = ControlHeight(target) - topOffset;
    }
    const double tw = rnd(tileWidth * m.twipsPerPixelX);
    const double th = rnd(tileHeight * m.twipsPerPixelY);
    // Guards the divisions below against a tile size of zero.
    if (tw <= 0 || th <= 0) return;
    // Whole tiles that fit. The loops run one further, and that last row and column are set
    // against the far edge, overlapping their neighbours instead of leaving a gap: width 1000 with
    // tiles of 300 gives x = 0, 300, 600 and 700.
    const int rows = static_cast<int>(std::floor(std::max(0.0, height) / th));
    const int cols = static_cast<int>(std::floor(std::max(0.0, width) / tw));
    SkinCanvas::clear(target);
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= cols; ++j) {
            QLabel* piece = nullptr;
            double x = 0;
            double y = 0;
            // The first row is decided first, so an area less than two tiles high may have no row
            // left for the bottom pieces, and a single column takes top, not topRight.
            if (i == 0 && (j < cols || j == 0)) {
                piece = top, x = j * tw, y = 0;
            } else if (i == 0 && j == cols) {
                piece = topRight, x = width - tw, y = 0;
            } else if (j == 0 && i < rows) {
                piece = body, x = 0, y = i * th;
            } else if (j == cols && i < rows) {
                piece = right, x = width - tw, y = i * th;
            } else if (i == rows && j < cols) {
                piece = bottom, x = j * tw, y = height - th;
            } else if (i < rows) {
                piece = body, x = j * tw, y = i * th;
            } else {
                piece = bottomRight, x = width - tw, y = height - th;
            }
            SkinCanvas::paintPicture(target, pictureOf(piece), x, y + topOffset, tw, th);
        }
    }
}

void SubDrawMainTabBase(QWidget* column, int16_t topOffset, QLabel* tile, QLabel* bottom)
{
    if (!column) return;
    const double step = rnd(62 * TwipsPerPixelY());
    const double H = ControlHeight(column);
    // Tiling starts one step below topOffset. At 15 twips a step is 930, so a height of 9000 with
    // offset 1000 gives count 7, and the eight tiles run from 1930 to 9370, past the end. A column
    // too short gives a negative count and no tile.
    const int count = static_cast<int>(std::floor((H - topOffset - step) / step));
    SkinCanvas::clear(column);
    const QPixmap piece = pictureOf(tile);
    const double tileWidth = tile ? ControlWidth(tile) : -1;
    for (int k = 0; k <= count; ++k) {
        SkinCanvas::paintPicture(column, piece, 0, topOffset + step + k * step, tileWidth,
                                 piece.height() * TwipsPerPixelY());
    }
    if (bottom) MoveControl(bottom, 0, H - 11 * TwipsPerPixelY());
}

float FncTabIconTop(int16_t state, float top)
{
    if (state == 0) return top;
    // Two pixels up, to go with the two to the left in FncTabIconLeft.
    if (state == 1) return top - 2.0f * float(TwipsPerPixelY());
    return 0;
}

void SubScaleListImages(QWidget* form)
{
    if (!form || TwipsPerPixelX() >= 15) return;
    // Worked out here from the screen, so this function does not depend on SubSetPixelScale having
    // run.
    const double factor = 15.0 / TwipsPerPixelX();
    for (QLabel* image : form->findChildren<QLabel*>()) {
        const QString name = image->objectName().toLower();
        if (image->pixmap().isNull() && !name.startsWith(QLatin1String("img"))) continue;
        // Just these three labels grow, and each call enlarges them again; the others keep their
        // size and have their pictures stretched to it.
        if (name == QLatin1String("imgtopic") || name == QLatin1String("imgtoolleft1") ||
            name == QLatin1String("imgtoolleft2"))
            image->resize(int(std::lround(image->width() * factor)),
                          int(std::lround(image->height() * factor)));
        image->setScaledContents(true);
    }
    const double tx = TwipsPerPixelX();
    for (PictureBox* box : form->findChildren<PictureBox*>()) {
        if (box->Picture().isNull()) continue;
        const double w = ControlWidth(box);
        const double h = ControlHeight(box);
        SkinCanvas::paintPicture(box, box->Picture(), 0, 0, w, h,
                                 QRectF(0, 0, w * tx / 15, h * tx / 15));
    }
}

void SubDrawSubTabBase(QWidget* target, int16_t topOffset, QLabel* left, QLabel* inner,
                       QLabel* right, QLabel* bottomLeft, QLabel* bottom, QLabel* bottomRight,
                       int16_t tileSize)
{
    if (!target) return;
    const ScreenMetrics m = Metrics();
    double width = ControlWidth(target);
    double height = ControlHeight(target) - topOffset;
    if (hasBorder(target)) {
        width = FormWidth(target) - m.frameWidth;
        // Takes off the caption alone, with no choice for a menu bar as in SubTileBackground.
        height = FormHeight(target) - topOffset - m.frameHeight - m.captionHeight;
    }
    const double tw = rnd(tileSize * m.twipsPerPixelX);
    const double th = rnd(tileSize * m.twipsPerPixelY);
    if (tw <= 0 || th <= 0) return;
    const int n = static_cast<int>(std::floor(std::max(0.0, width) / tw));
    const int rows = static_cast<int>(std::floor(std::max(0.0, height) / th));
    SkinCanvas::clear(target);
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= n; ++j) {
            const QLabel* piece = nullptr;
            double x = j * tw;
            double y = i * th;
            // The last row is told apart first, so a single row takes the bottom pieces, where
            // SubTileBackground would take the top ones. In a single column j == 0 wins and the
            // left pieces are used.
            const bool lastRow = i == rows;
            if (j == 0 && !lastRow) {
                piece = left;
                x = 0;
            } else if (j == n && !lastRow) {
                piece = right;
                // Set against the right edge, not on the tile grid, so it covers part of the
                // column before it and leaves no gap.
                x = width - tw;
            } else if (!lastRow) {
                piece = inner;
            } else if (j == 0) {
                piece = bottomLeft;
                x = 0;
                y = height - th;
            } else if (j == n) {
                piece = bottomRight;
                x = width - tw;
                y = height - th;
            } else {
                piece = bottom;
                y = height - th;
            }
            SkinCanvas::paintPicture(target, pictureOf(piece), x, y + topOffset, tw, th);
        }
    }
}

}  // namespace common::basFrmDisp
