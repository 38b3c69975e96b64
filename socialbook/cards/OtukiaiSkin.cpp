/*
 * Paints the look of the card window in code: strip pieces, background tiles, tab pictures and
 * picture buttons, and the hover frames on the strip. Most pieces start from canvas, a transparent
 * pixmap, and share one set of greens so that neighbouring pieces match. topicSub instead goes
 * through PicturesAhead under a name made from its size. StripHover watches the strip and its
 * buttons as an event filter and draws frames onto the strip, remembering in m_hover which button
 * is lit. Its setButtons must be called before a button can light up.
 */
#include "socialbook/cards/OtukiaiSkin.h"

#include <QEvent>
#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/ui/basFrmDisp.h"
#include "socialbook/cards/PicturesAhead.h"

namespace socialbook::OtukiaiSkin {

namespace {

// The book's greens: the strip from light to deep, its lines, the column and the paper.
const QColor kBarTop(236, 250, 240);
const QColor kBarBottom(170, 222, 188);
const QColor kBarLine(78, 140, 100);
const QColor kColumn(0xA8, 0xF2, 0xC6);
const QColor kPaper(255, 253, 246);
const QColor kBackLight(244, 251, 246);
const QColor kBackDark(226, 242, 232);

// Sizes below 1 are raised to 1, because a painter cannot work on a null pixmap. The fill is
// needed since a new pixmap's content is undefined.
QPixmap canvas(int w, int h)
{
    QPixmap pm(std::max(w, 1), std::max(h, 1));
    pm.fill(Qt::transparent);
    return pm;
}

// The strip's face: a top-to-bottom shade, alike in every column, with its bottom line.
void bar(QPainter& p, const QRect& r)
{
    // QRect's bottomLeft is the last row inside the rectangle, so the line drawn there stays
    // within the piece.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kBarTop);
    g.setColorAt(1, kBarBottom);
    p.fillRect(r, g);
    p.setPen(kBarLine);
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

}  // namespace

QPixmap toolPiece(int index, int height)
{
    static const int widths[5] = {34, 56, 13, 58, 3};
    // An index outside 0 to 4 counts as 3, the plain piece without a mark.
    const int i = index < 0 || index > 4 ? 3 : index;
    QPixmap pm = canvas(widths[i], height);
    QPainter p(&pm);
    bar(p, pm.rect());
    switch (i) {
        case 0:  // a grip of dots
            p.setPen(kBarLine);
            for (int y = 10; y < height - 10; y += 5) p.drawPoint(15, y);
            // The white dots sit one pixel right of and below the green ones, which makes them
            // look raised. At height 40 the green ones are at 10, 15, 20 and 25, the white ones at
            // 11, 16, 21 and 26.
            p.setPen(Qt::white);
            for (int y = 11; y < height - 10; y += 5) p.drawPoint(16, y);
            break;
        case 1:  // a faint divider in the last column only
            p.setPen(QColor(kBarLine.red(), kBarLine.green(), kBarLine.blue(), 70));
            p.drawLine(pm.width() - 1, 6, pm.width() - 1, height - 8);
            break;
        case 2:
            p.setPen(kBarLine);
            p.drawLine(6, 5, 6, height - 7);
            p.setPen(Qt::white);
            p.drawLine(7, 5, 7, height - 7);
            break;
        case 4:
            p.setPen(kBarLine);
            p.drawLine(2, 0, 2, height);
            break;
        default:
            break;
    }
    return pm;
}

QPixmap backPiece(int index)
{
    QPixmap pm = canvas(70, 69);
    QPainter p(&pm);
    p.fillRect(pm.rect(), kBackLight);
    // Soft diagonal weave, the same at every tile edge so that the tiles join.
    p.setPen(QPen(kBackDark, 1));
    // Starting at -69 brings in the diagonals that enter from the left edge. The width of 70 is
    // five steps of 14, so the weave repeats from one tile to the next beside it.
    for (int k = -69; k < 70; k += 14) p.drawLine(k, 0, k + 69, 69);
    // Outer border lines by index: 0 top, 1 top and right, 3 right, 4 bottom, 5 right and bottom,
    // while 2 has none.
    const bool rightEdge = index == 1 || index == 3 || index == 5;
    const bool bottomEdge = index == 4 || index == 5;
    const bool topEdge = index == 0 || index == 1;
    p.setPen(QPen(kBarLine.lighter(150), 1));
    if (topEdge) p.drawLine(0, 0, 69, 0);
    if (rightEdge) p.drawLine(69, 0, 69, 68);
    if (bottomEdge) p.drawLine(0, 68, 69, 68);
    return pm;
}

QPixmap tabHighlight(int tab, const QSize& size)
{
    QPixmap pm = canvas(size.width(), size.height());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The chosen tab is a white card with a tongue reaching to the column's right edge.
    const int top = 12 + 64 * std::clamp(tab, 0, 2);
    // Tabs are 64 pixels apart and the card is 60 high, so the cards start near 12, 76 and 140
    // with a small gap between. A tab number outside 0 to 2 is taken as the nearest of these.
    const QRectF card(3.5, top + 0.5, size.width() - 3, 60);
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    p.setPen(QPen(kBarLine, 1.5));
    p.setBrush(QColor(255, 255, 250));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    // Painted without a pen over the last 8 pixels, this hides the card's rounded right end and
    // its outline there, so the card opens to the right. Starting 2 lower and ending short of the
    // foot keeps the top and bottom outlines.
    p.drawRect(QRectF(size.width() - 8, top + 2, 8, 57));
    return pm;
}

QPixmap tabFiller(int width)
{
    QPixmap pm = canvas(width, 62);
    QPainter p(&pm);
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0, kColumn.lighter(106));
    g.setColorAt(1, kColumn.darker(108));
    p.fillRect(pm.rect(), g);
    return pm;
}

QPixmap tabFoot(int width)
{
    QPixmap pm = canvas(width, 11);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 11);
    g.setColorAt(0, kColumn);
    g.setColorAt(1, kBarLine);
    p.fillRect(pm.rect(), g);
    return pm;
}

// Positions scale with the size, while pen widths and corner radii are fixed. The second card must
// come after the first to cover it, and the ribbon runs down the middle of the second, at 0.28 +
// 0.56 / 2 = 0.56 of the width.
QPixmap topic(const QSize& size)
{
    QPixmap pm = canvas(size.width(), size.height());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(pm.rect(), kColumn);
    // Two cards, one behind the other, and a ribbon: people kept in touch.
    const double w = size.width();
    const double h = size.height();
    p.setPen(QPen(kBarLine, 1.5));
    p.setBrush(QColor(255, 248, 232));
    p.drawRoundedRect(QRectF(w * 0.18, h * 0.14, w * 0.56, h * 0.5), 4, 4);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(w * 0.28, h * 0.3, w * 0.56, h * 0.5), 4, 4);
    p.setPen(QPen(QColor(214, 90, 80), 2.5));
    p.drawLine(QPointF(w * 0.56, h * 0.3), QPointF(w * 0.56, h * 0.8));
    p.setPen(QPen(kBarLine.lighter(130), 1));
    p.drawLine(QPointF(w * 0.33, h * 0.45), QPointF(w * 0.5, h * 0.45));
    p.drawLine(QPointF(w * 0.33, h * 0.58), QPointF(w * 0.5, h * 0.58));
    return pm;
}

QPixmap toolLeft(const QSize& size)
{
    QPixmap pm = canvas(size.width(), size.height());
    QPainter p(&pm);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, kBarLine.lighter(140));
    g.setColorAt(1, kBarTop);
    p.fillRect(pm.rect(), g);
    return pm;
}

namespace {

// The word under its picture name, with its drawing.
PicturesAhead::Ahead topicSubAhead(const QSize& size)
{
    // The size is part of the name, so each size is a picture of its own, and it is captured by
    // copy because the drawing may run later. The letters are 3 pixels less than the height but at
    // least 8: height 20 gives 17.
    return {QStringLiteral("topicSub.%1x%2").arg(size.width()).arg(size.height()), [size] {
                QImage pm = PicturesAhead::FncCanvas(size);
                QPainter p(&pm);
                QFont f;
                f.setPixelSize(std::max(8, size.height() - 3));
                f.setBold(true);
                p.setFont(f);
                p.setPen(kBarLine.darker(140));
                p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("rorov"));
                return pm;
            }};
}

}  // namespace

QPixmap topicSub(const QSize& size) { return PicturesAhead::FncPixmap(topicSubAhead(size)); }

QPixmap noteBase(const QSize& size)
{
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    pm.fill(kPaper);
    return pm;
}

// The same shade as the strip but without its bottom line.
QPixmap cmdBase(const QSize& size)
{
    QPixmap pm = canvas(size.width(), size.height());
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, kBarTop);
    g.setColorAt(1, kBarBottom);
    p.fillRect(pm.rect(), g);
    return pm;
}

// ---- picture buttons -------------------------------------------------------------------------

namespace {

class SkinIcon : public common::ui::BevelToolButton
{
public:
    using common::ui::BevelToolButton::BevelToolButton;

protected:
    // Does not call the base class, so the button shows its picture alone, without bevel or text.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        // Leaves at least 2 pixels free on each side, even when the icon size is larger than the
        // button.
        const QSize size = iconSize().boundedTo(this->size() - QSize(4, 4));
        const QPixmap picture = icon().pixmap(size, devicePixelRatio(), mode);
        // The pixmap is counted in device pixels, but the centring needs widget units: at a ratio
        // of 2, a picture 64 pixels wide counts as 32.
        const QSize drawn = picture.deviceIndependentSize().toSize();
        p.drawPixmap((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, picture);
    }
};

}  // namespace

common::ui::BevelToolButton* newSkinIcon(QWidget* parent) { return new SkinIcon(parent); }

// ---- hover look ------------------------------------------------------------------------------

StripHover::StripHover(QWidget* strip, std::function<QPixmap()> erasePiece, QObject* parent)
    : QObject(parent), m_strip(strip), m_erasePiece(std::move(erasePiece))
{
    // Without mouse tracking, moves would arrive only while a mouse button is held down.
    m_strip->setMouseTracking(true);
    m_strip->installEventFilter(this);
}

void StripHover::setButtons(const std::vector<QWidget*>& buttons)
{
    // The old buttons are still used here, so they must exist until the new list is set. Taking
    // the filter off keeps a dropped button from reporting further events to this object.
    for (QWidget* b : m_buttons) b->removeEventFilter(this);
    m_buttons = buttons;
    for (QWidget* b : m_buttons) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    m_hover = -1;
}

// The index -1 means no button. Going from 2 to -1 only erases the frame of 2; going from 2 to 3
// erases it and then frames 3. Staying on the same button draws no frame again.
void StripHover::moveOver(int index)
{
    namespace disp = common::basFrmDisp;
    const int count = int(m_buttons.size());
    if (index >= count) return;
    if (m_hover >= 0 && m_hover < count && m_hover != index)
        disp::SubDrawImageFrame(m_strip, m_buttons[size_t(m_hover)], m_erasePiece());
    if (index >= 0 && index != m_hover) disp::SubDrawBevel3(m_strip, m_buttons[size_t(index)]);
    m_hover = index;
    m_strip->update();
}

// Changes the frame but not m_hover, so the button still counts as lit and a later moveOver can
// erase its frame.
void StripHover::press(int index)
{
    if (index < 0 || index >= int(m_buttons.size())) return;
    common::basFrmDisp::SubDrawBevel(m_strip, m_buttons[size_t(index)]);
    m_strip->update();
}

void StripHover::release(int index)
{
    if (index < 0 || index >= int(m_buttons.size())) return;
    common::basFrmDisp::SubDrawBevel2(m_strip, m_buttons[size_t(index)]);
    m_strip->update();
}

bool StripHover::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    int index = -1;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == watched) index = int(i);
    if (watched == m_strip && type == QEvent::MouseMove) {
        // A move a button did not take comes on to the strip: it is still over that button.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // geometry() is relative to the button's parent, so the test holds only for buttons that
        // are direct children of the strip. The light is cleared when the pointer is over none of
        // the visible ones.
        for (QWidget* b : m_buttons)
            if (b->isVisible() && b->geometry().contains(at))
                return QObject::eventFilter(watched, event);
        moveOver(-1);
    } else if (index >= 0 && m_buttons[size_t(index)]->isEnabled()) {
        // The cast is valid because the test at the top lets only mouse moves, presses and
        // releases come this far.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseMove)
            moveOver(index);
        else if (mouse->button() == Qt::LeftButton && type == QEvent::MouseButtonPress)
            press(index);
        else if (mouse->button() == Qt::LeftButton)
            release(index);
    }
    // The event is passed on even after a frame was drawn, so the button still gets its click.
    return QObject::eventFilter(watched, event);
}

}  // namespace socialbook::OtukiaiSkin
