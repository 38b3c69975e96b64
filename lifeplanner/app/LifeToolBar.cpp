#include "lifeplanner/app/LifeToolBar.h"

#include <QLabel>

#include "common/ui/BevelToolButton.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/basFrmDisp.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {

namespace {

constexpr int kHeight = 960;  // twips
constexpr int kFirstLeft = 510;
constexpr int kSlot = 840;
constexpr int kIconTop = 120;
constexpr int kIconHeight = 720;

}  // namespace

LifeToolBar::LifeToolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTool"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedHeight(platform::ui::twipsToPixelsY(kHeight));
    setMinimumWidth(platform::ui::twipsToPixelsX(kFirstLeft + kIconCount * kSlot));

    using Piece = common::DefaultSkin::Piece;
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

    const int top = platform::ui::twipsToPixelsY(kIconTop);
    const int height = platform::ui::twipsToPixelsY(kIconHeight);
    for (int i = 0; i < kIconCount; ++i) {
        auto* icon = new common::ui::BevelToolButton(this);
        icon->setObjectName(QStringLiteral("imgToolIcon%1").arg(i));
        const int left = platform::ui::twipsToPixelsX(kFirstLeft + i * kSlot);
        const int right = platform::ui::twipsToPixelsX(kFirstLeft + (i + 1) * kSlot);
        icon->setGeometry(left, top, right - left + 1, height);
        icon->setFrameMargins(QMargins(1, 1, 0, 1));
        icon->setIconSize(iconSize());
        icon->setFocusPolicy(Qt::NoFocus);
        connect(icon, &QAbstractButton::clicked, this, [this, i] { emit IconClicked(i); });
        m_icons[size_t(i)] = icon;
    }
}

QSize LifeToolBar::iconSize()
{
    return {platform::ui::twipsToPixelsX(kSlot) - 8, platform::ui::twipsToPixelsY(kIconHeight) - 8};
}

void LifeToolBar::setIcon(int index, const QPixmap& picture, const QString& tip)
{
    if (index < 0 || index >= kIconCount) return;
    common::ui::BevelToolButton* icon = m_icons[size_t(index)];
    icon->setIcon(QIcon(picture));
    icon->setToolTip(tip);
    icon->setAccessibleName(tip);
}

common::ui::BevelToolButton* LifeToolBar::icon(int index) const
{
    return index >= 0 && index < kIconCount ? m_icons[size_t(index)] : nullptr;
}

void LifeToolBar::SubDrawToolBar()
{
    common::basFrmDisp::SubDrawToolBar(this, m_imgToolBase[0], m_imgToolBase[1], m_imgToolBase[2],
                                       m_imgToolBase[3], m_imgToolBase[4], int16_t(kIconCount));
    update();
}

void LifeToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SubDrawToolBar();
}

void LifeToolBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SubDrawToolBar();
}

}  // namespace lifeplanner
