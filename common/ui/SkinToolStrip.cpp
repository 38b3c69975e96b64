/*
 * Builds a white strip of picture icons and tiles the background of a window below such a strip.
 * The skin pieces are hidden labels that carry a pixmap and are handed to basFrmDisp's drawing
 * routines by their index, so the order they are made in must match those calls. The strip draws
 * itself when it is shown or resized. SkinBackTiles does the same for its window through an event
 * filter, which also puts the window's kept layer on screen before the window paints.
 */
#include "common/ui/SkinToolStrip.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <algorithm>

#include "common/ui/BevelToolButton.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basFrmDisp.h"
#include "platform/ui/Twips.h"

namespace common::ui {

namespace {

constexpr int kHeight = 960;  // twips
constexpr int kIconTop = 120;

}  // namespace

SkinToolStrip::SkinToolStrip(const std::vector<int>& iconLefts, const QString& iconName,
                             QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picTool"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedHeight(platform::ui::twipsToPixelsY(kHeight));
    // An empty list has no largest element to read, hence the 0. Lefts of 510, 1350 and 2190 ask
    // for 3030 twips; setIconLeft() does not renew this width.
    const int rightmost =
        iconLefts.empty() ? 0 : *std::max_element(iconLefts.begin(), iconLefts.end());
    setMinimumWidth(platform::ui::twipsToPixelsX(rightmost + kIconWidth));

    using Piece = common::DefaultSkin::Piece;
    // SubDrawToolBar() passes these on by index and the sizing below picks out 2 and 4, so a new
    // order must be followed in both.
    const Piece pieces[5] = {Piece::ToolLeft, Piece::ToolSlot, Piece::ToolSeparator,
                             Piece::ToolFill, Piece::ToolRight};
    for (int i = 0; i < 5; ++i) {
        auto* piece = new QLabel(this);
        piece->setObjectName(QStringLiteral("imgToolBase_%1").arg(i));
        piece->setPixmap(common::DefaultSkin::piece(pieces[i]));
        // The separator and the right end are painted as high as their controls: the strip's
        // height, so no white shows under them.
        piece->resize(piece->pixmap().width(),
                      i == 2 || i == 4 ? height() : piece->pixmap().height());
        piece->hide();
        m_imgToolBase[size_t(i)] = piece;
    }

    for (size_t i = 0; i < iconLefts.size(); ++i) {
        auto* icon = new BevelToolButton(this);
        icon->setObjectName(iconName.arg(i));
        icon->setFrameMargins(QMargins(1, 1, 0, 1));
        icon->setFocusPolicy(Qt::NoFocus);
        connect(icon, &QAbstractButton::clicked, this, [this, i] { emit IconClicked(int(i)); });
        // Listed before it is placed: setIconLeft() finds the button through m_icons and does
        // nothing for an index not yet there.
        m_icons.push_back(icon);
        setIconLeft(int(i), iconLefts[i]);
    }
}

BevelToolButton* SkinToolStrip::icon(int index) const
{
    return index >= 0 && index < iconCount() ? m_icons[size_t(index)] : nullptr;
}

std::vector<int> SkinToolStrip::FncSideBySide(int count)
{
    constexpr int kFirstLeft = 510;  // twips
    constexpr int kSlot = 840;
    std::vector<int> lefts;
    for (int i = 0; i < count; ++i) lefts.push_back(kFirstLeft + i * kSlot);
    return lefts;
}

void SkinToolStrip::setIconPicture(int index, const QPixmap& picture, const QString& caption)
{
    BevelToolButton* button = icon(index);
    if (!button) return;
    button->setIconSize(picture.deviceIndependentSize().toSize());
    button->setIcon(QIcon(picture));
    button->setText(caption);
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SkinToolStrip::setIconLeft(int index, int leftTwips)
{
    BevelToolButton* button = icon(index);
    if (!button) return;
    // One pixel wider than the icon: the frame's right line stands on the first column past it.
    const int left = platform::ui::twipsToPixelsX(leftTwips);
    // Each edge is converted by itself, so rounding leaves no gap between neighbours. With 15
    // twips to a pixel, 510 gives 34 and 1350 gives 90: the button is 57 wide, and its last
    // column, 90, is the first of an icon placed at 1350.
    const int right = platform::ui::twipsToPixelsX(leftTwips + kIconWidth);
    button->setGeometry(left, platform::ui::twipsToPixelsY(kIconTop), right - left + 1,
                        platform::ui::twipsToPixelsY(kIconHeight));
}

std::array<QLabel*, 6> SkinToolStrip::FncBackgroundPieces(QWidget* window)
{
    using Piece = common::DefaultSkin::Piece;
    const Piece tiles[6] = {Piece::BackTop,   Piece::BackTopRight, Piece::BackBody,
                            Piece::BackRight, Piece::BackBottom,   Piece::BackBottomRight};
    std::array<QLabel*, 6> pieces{};
    for (int i = 0; i < 6; ++i) {
        auto* tile = new QLabel(window);
        tile->setObjectName(QStringLiteral("imgMainTabBase_%1").arg(i));
        tile->setPixmap(common::DefaultSkin::piece(tiles[i]));
        tile->hide();
        pieces[size_t(i)] = tile;
    }
    return pieces;
}

void SkinToolStrip::setSlotCount(int slots)
{
    // A negative count goes back to one slot per icon. A hidden strip just keeps the number, and
    // showEvent() draws with it later.
    m_slots = slots;
    if (isVisible()) SubDrawToolBar();
}

void SkinToolStrip::SubDrawToolBar()
{
    common::basFrmDisp::SubDrawToolBar(this, m_imgToolBase[0], m_imgToolBase[1], m_imgToolBase[2],
                                       m_imgToolBase[3], m_imgToolBase[4],
                                       int16_t(m_slots >= 0 ? m_slots : iconCount()));
    update();
}

void SkinToolStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SubDrawToolBar();
}

void SkinToolStrip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SubDrawToolBar();
}

SkinBackTiles::SkinBackTiles(QWidget* window, QWidget* strip)
    : QObject(window), m_window(window), m_strip(strip)
{
    m_pieces = SkinToolStrip::FncBackgroundPieces(window);
    window->installEventFilter(this);
}

void SkinBackTiles::SubTile()
{
    // bottom() is the strip's last row, so a strip 64 pixels high at the window's top gives 64.
    // geometry() counts from the strip's parent, so this fits a strip that is a direct child of
    // the window.
    const int top = m_strip ? m_strip->geometry().bottom() + 1 : 0;
    common::basFrmDisp::SubTileBackground(
        m_window, int16_t(top * common::basFrmDisp::TwipsPerPixelY()), m_pieces[0], m_pieces[1],
        m_pieces[2], m_pieces[3], m_pieces[4], m_pieces[5], 69, 70, 1);
    m_window->update();
}

bool SkinBackTiles::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window) return false;
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
            // A resize while hidden can be skipped, as the next Show tiles anyway. The filter runs
            // before the window's own handler, so a window that moves its strip in resizeEvent()
            // must call SubTile() afterwards.
            if (m_window->isVisible()) SubTile();
            break;
        case QEvent::Paint: {
            // Under the window's own drawing, which its children lie over.
            const QPixmap layer = common::SkinCanvas::layer(m_window);
            if (!layer.isNull()) {
                QPainter p(m_window);
                p.drawPixmap(0, 0, layer);
            }
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace common::ui
