/*
 * Draws the cash book's pictures at run time and paints the check boxes, options and strips that
 * show them. The tool strip gives its base the icons' places first, then sets each icon's picture
 * and tip by index. An option draws no box of its own: at each paint it reads the pixmap of one of
 * two labels it does not own, so those labels must outlive it. The strip panel and the edit
 * pictures are likewise built when asked for and not kept here, so a caller that needs one often
 * should hold on to it.
 */
#include "homeledger/cashbook/SuitouSkin.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "common/ui/BevelToolButton.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/TabColumnPictures.h"
#include "common/ui/basFrmDisp.h"
#include "homeledger/suitou/SuitouToolIcons.h"
#include "platform/ui/Twips.h"

namespace homeledger::suitoug {

namespace {

// The icons' places from the left, by icon index; the use-by list stands a little apart.
constexpr std::array<int, SuitouToolStrip::kIconCount> kIconLeft = {510,  1350, 2190, 3900,
                                                                    4740, 5580, 3030};
// The picture inside an icon's frame, in pixels, and the height of its drawing above the caption.
constexpr int kPictureWidth = 52;
constexpr int kPictureHeight = 44;
constexpr int kDrawingHeight = 28;

}  // namespace

SuitouToolStrip::SuitouToolStrip(QWidget* parent)
    : SkinToolStrip(std::vector<int>(kIconLeft.begin(), kIconLeft.end()),
                    QStringLiteral("imgToolIcon_%1"), parent)
{
    // The index ties place, picture, caption and tip together, so a new icon needs an entry at the
    // same position in every table of this file.
    for (int i = 0; i < kIconCount; ++i) setIconPicture(i, FncToolPicture(i), FncToolTip(i));
}

int SuitouToolStrip::FncIconLeft(int index)
{
    // The index is not the order on screen: icon 6 stands at 3030, between icon 2 at 2190 and icon
    // 3 at 3900. An index outside the table gives 0.
    return index >= 0 && index < kIconCount ? kIconLeft[size_t(index)] : 0;
}

QString SuitouToolStrip::FncToolCaption(int index)
{
    static const std::array<const char*, kIconCount> captions = {
        "検索", "印刷", "設定", "消費期限", "ヘルプ", "終了", "クイック"};
    return index >= 0 && index < kIconCount ? QString::fromUtf8(captions[size_t(index)])
                                            : QString();
}

QString SuitouToolStrip::FncToolTip(int index)
{
    // Only 3 and 6 differ from their captions: the picture has no room for the longer wording, the
    // tip does.
    static const std::array<const char*, kIconCount> tips = {
        "検索", "印刷", "設定", "消費期限表示", "ヘルプ", "終了", "クイック入力"};
    return index >= 0 && index < kIconCount ? QString::fromUtf8(tips[size_t(index)]) : QString();
}

QPixmap SuitouToolStrip::FncToolPicture(int index)
{
    if (index < 0 || index >= kIconCount) return {};
    QPixmap picture(kPictureWidth, kPictureHeight);
    // A new pixmap starts with undefined contents; the transparent fill also lets the button's
    // frame show around the drawing.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap drawing =
        suitou::FncToolIcon(index).pixmap(QSize(kDrawingHeight, kDrawingHeight));
    // QIcon may return a pixmap smaller than the size asked for, so the real width centres it: a
    // drawing 28 wide starts at (52 - 28) / 2 = 12.
    p.drawPixmap((kPictureWidth - drawing.width()) / 2, 1, drawing);
    // Every caption in the same letters: the room under the drawing gives 12 pixels, which
    // four letters fill.
    common::TabColumnPictures::SubDrawIconName(p, FncToolCaption(index), kPictureWidth,
                                               kPictureHeight, kPictureHeight - 13);
    return picture;
}

QPixmap FncOptPicture(bool on)
{
    // At 15 twips to the pixel 210 twips make 14 pixels. Everything below is placed relative to
    // this side, so the box keeps its shape at another scale.
    const int side = platform::ui::twipsToPixelsX(210);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A sunken white box: dark on its top and left, light on its bottom and right.
    p.fillRect(picture.rect(), Qt::white);
    p.setPen(QColor(92, 128, 190));
    p.drawLine(0, 0, side - 1, 0);
    p.drawLine(0, 0, 0, side - 1);
    p.setPen(QColor(196, 216, 246));
    // The light lines start one pixel in, so the bottom left and top right corners keep the dark
    // colour drawn before.
    p.drawLine(1, side - 1, side - 1, side - 1);
    p.drawLine(side - 1, 1, side - 1, side - 1);
    if (on) {
        // A tick in the skin's blue.
        QPainterPath tick;
        // The points are fractions of the side: with 14 pixels the tick runs from (2.8, 7) down to
        // (5.88, 10.36) and up to (11.2, 3.36).
        tick.moveTo(side * 0.2, side * 0.5);
        tick.lineTo(side * 0.42, side * 0.74);
        tick.lineTo(side * 0.8, side * 0.24);
        p.setPen(QPen(QColor(0, 0, 160), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }
    return picture;
}

// Either label may be null: the caption then moves left or no picture is painted, as the two
// methods below test for it.
template <class Base>
SkinOption<Base>::SkinOption(const QString& text, const QLabel* on, const QLabel* off,
                             QWidget* parent)
    : Base(text, parent), m_on(on), m_off(off)
{
}

template <class Base>
QRect SkinOption<Base>::captionRect() const
{
    // Measured on the off picture in both states, so the caption does not shift when the option is
    // switched. A 14 pixel picture puts the text at 18.
    const int side = m_off ? m_off->pixmap().width() : 0;
    return this->rect().adjusted(side + 4, 0, 0, 0);
}

template <class Base>
bool SkinOption<Base>::hitButton(const QPoint& pos) const
{
    // Qt's own check boxes and radio buttons count a click only within the area their style
    // reports, which need not match the picture and caption painted here.
    return this->rect().contains(pos);
}

template <class Base>
void SkinOption<Base>::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QLabel* from = this->isChecked() ? m_on : m_off;
    // Without a label the pixmap is null and drawing it does nothing, so the caption still
    // appears.
    const QPixmap picture = from ? from->pixmap() : QPixmap();
    p.drawPixmap(0, (this->height() - picture.height()) / 2, picture);
    p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    const QRect caption = captionRect();
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, this->text());
    if (this->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the text, not the whole widget: one pixel wider on each side, then
        // cut to the widget so that a long caption cannot push it outside.
        focus.rect = p.boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter, this->text())
                         .adjusted(-1, 0, 1, 0)
                         .intersected(this->rect());
        this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

// The template's bodies stand in this file only, so other files link against these two instances.
// A further base class needs its own line here.
template class SkinOption<QCheckBox>;
template class SkinOption<QRadioButton>;

SkinStrip::SkinStrip(QWidget* parent) : QWidget(parent) {}

QPixmap SkinStrip::FncStripPicture(const QSize& size)
{
    // A painter cannot work on a null pixmap, so an empty size is raised to one pixel by one.
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QPixmap fill = common::DefaultSkin::piece(common::DefaultSkin::Piece::ToolFill);
    // The fill piece ends in its line along its bottom: stretched, the piece's face without it.
    p.drawPixmap(picture.rect(), fill, QRect(0, 0, fill.width(), fill.height() - 1));
    // The frame takes its colour from the row left out above, the fill piece's bottom line, and so
    // follows the skin.
    p.setPen(fill.toImage().pixelColor(0, fill.height() - 1));
    // A one pixel pen draws a rectangle one pixel beyond its width and height; without the
    // adjustment the right and bottom edges would fall outside the picture.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

void SkinStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, FncStripPicture(size()));
}

namespace {

const QColor kInk(40, 60, 110);

void sheet(QPainter& p, const QRectF& r, const QColor& face = Qt::white)
{
    // Pen and brush stay changed on return, so callers set their own before drawing on. A sheet
    // from 2.5 to 15.5 gets its lines at 5.5, 8.5 and 11.5.
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(face);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 160, 180), 1));
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 3)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// Three grid rows, the middle one marked by the colour given.
void rows(QPainter& p, const QColor& mark)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    for (int k = 0; k < 3; ++k) p.drawRect(QRectF(2.5, 3.5 + 5 * k, 12, 5));
    // The middle row spans 8.5 to 13.5; the mark from 9.2 to 12.8 stays inside its outline.
    p.fillRect(QRectF(3.2, 9.2, 10.6, 3.6), mark);
}

}  // namespace

QPixmap FncEditPicture(int index, bool on)
{
    if (index < 0 || index > 6) return {};
    constexpr int side = 22;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // With antialiasing, the coordinates ending in .5 lie on pixel centres, which keeps the thin
    // outlines sharp.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor live = on ? QColor(48, 104, 200) : QColor(170, 170, 170);
    switch (index) {
        case 0: {  // the number pad: a calculator, lit when the pad is on
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(on ? QColor(200, 215, 240) : QColor(225, 225, 225));
            p.drawRoundedRect(QRectF(4.5, 1.5, 13, 19), 2, 2);
            p.setBrush(on ? QColor(200, 250, 200) : Qt::white);
            p.drawRect(QRectF(6.5, 3.5, 9, 4));
            p.setPen(Qt::NoPen);
            p.setBrush(on ? QColor(230, 110, 40) : QColor(150, 150, 150));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) p.drawRect(QRectF(6.5 + 3 * c, 9.5 + 3.3 * r, 2, 2));
            break;
        }
        case 1:  // row copy: a sheet over its copy
            sheet(p, QRectF(2.5, 2.5, 11, 13));
            // Drawn second so that it covers the lower right part of the first sheet.
            sheet(p, QRectF(8.5, 6.5, 11, 13), QColor(255, 252, 225));
            break;
        case 2:  // row paste: a clipboard with a sheet
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(QColor(200, 150, 90));
            p.drawRoundedRect(QRectF(3.5, 3.5, 13, 16), 1.5, 1.5);
            p.setBrush(QColor(190, 190, 200));
            p.drawRect(QRectF(7.5, 1.5, 5, 3));
            sheet(p, QRectF(9.5, 8.5, 10, 11));
            break;
        case 3:  // row insert: rows with a new one coming in
            rows(p, QColor(120, 200, 120));
            p.setPen(QPen(QColor(30, 140, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(17.5, 7), QPointF(17.5, 15));
            p.drawLine(QPointF(13.5, 11), QPointF(21, 11));
            break;
        case 4:  // row delete: rows with one struck out
            rows(p, QColor(240, 150, 150));
            p.setPen(QPen(QColor(210, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(14.5, 7.5), QPointF(20.5, 14.5));
            p.drawLine(QPointF(20.5, 7.5), QPointF(14.5, 14.5));
            break;
        case 5: {  // the item list: a list of items, coloured while it is shown
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(on ? QColor(255, 252, 225) : QColor(235, 235, 235));
            p.drawRect(QRectF(3.5, 1.5, 15, 19));
            for (int k = 0; k < 4; ++k) {
                p.fillRect(QRectF(5.5, 4.5 + 4 * k, 2.5, 2.5), live);
                p.setPen(QPen(QColor(120, 120, 130), 1));
                p.drawLine(QPointF(9.5, 5.8 + 4 * k), QPointF(16.5, 5.8 + 4 * k));
            }
            break;
        }
        case 6: {  // the mini calendar: a leaf of a calendar
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 3.5, 17, 16));
            p.fillRect(QRectF(3.1, 4.1, 15.8, 4), QColor(210, 60, 60));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 100, 120));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) p.drawRect(QRectF(4.5 + 4 * c, 10 + 3 * r, 2, 1.6));
            break;
        }
        default:
            break;
    }
    return picture;
}

QPixmap FncFelicaPicture()
{
    constexpr int side = 22;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The reader: a flat grey box along the bottom.
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(190, 195, 205));
    p.drawRoundedRect(QRectF(2.5, 15.5, 17, 5), 1.5, 1.5);
    // The card over it, tilted a little toward the reader.
    p.save();
    // Moving the origin to the card's centre before turning makes it rotate about itself. The
    // restore below is needed, or the waves would be shifted and tilted too.
    p.translate(11, 10);
    p.rotate(-12);
    p.setBrush(QColor(60, 150, 220));
    p.drawRoundedRect(QRectF(-7, -4.5, 14, 9), 1.5, 1.5);
    p.fillRect(QRectF(-5, -2.5, 3.5, 2.5), QColor(240, 200, 60));
    p.restore();
    // The waves of the reading above the card.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 110, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 2; ++k) {
        const qreal r = 3 + 2.5 * k;
        // Angles count in sixteenths of a degree, anticlockwise from three o'clock, so each arc is
        // the upper right quarter of a circle around (16, 4), with radii 3 and 5.5.
        p.drawArc(QRectF(16 - r, 4 - r, 2 * r, 2 * r), 0 * 16, 90 * 16);
    }
    return picture;
}

}  // namespace homeledger::suitoug
