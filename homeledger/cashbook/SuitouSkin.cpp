#include "homeledger/cashbook/SuitouSkin.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>

#include "common/ui/BevelToolButton.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/TabColumnPictures.h"
#include "common/ui/basFrmDisp.h"
#include "homeledger/suitou/SuitouToolIcons.h"
#include "platform/ui/Twips.h"

namespace homeledger::suitoug {

namespace {

constexpr int kHeight = 960;  // twips
constexpr int kIconTop = 120;
constexpr int kIconWidth = 840;
constexpr int kIconHeight = 720;
// The icons' places from the left, by icon index; the use-by list stands a little apart.
constexpr std::array<int, SuitouToolStrip::kIconCount> kIconLeft = {510,  1350, 2190, 3900,
                                                                    4740, 5580, 3030};
// The picture inside an icon's frame, in pixels, and the height of its drawing above the caption.
constexpr int kPictureWidth = 52;
constexpr int kPictureHeight = 44;
constexpr int kDrawingHeight = 28;

}  // namespace

SuitouToolStrip::SuitouToolStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTool"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedHeight(platform::ui::twipsToPixelsY(kHeight));
    setMinimumWidth(platform::ui::twipsToPixelsX(kIconLeft[5] + kIconWidth));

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
    const int h = platform::ui::twipsToPixelsY(kIconHeight);
    for (int i = 0; i < kIconCount; ++i) {
        auto* icon = new common::ui::BevelToolButton(this);
        icon->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        const int left = platform::ui::twipsToPixelsX(FncIconLeft(i));
        const int right = platform::ui::twipsToPixelsX(FncIconLeft(i) + kIconWidth);
        // One pixel wider than the slot: the frame's right line stands on the slot's first
        // column past it, as the skin frames its icons.
        icon->setGeometry(left, top, right - left + 1, h);
        icon->setFrameMargins(QMargins(1, 1, 0, 1));
        icon->setIconSize(QSize(kPictureWidth, kPictureHeight));
        icon->setIcon(QIcon(FncToolPicture(i)));
        icon->setText(FncToolTip(i));
        icon->setToolTip(FncToolTip(i));
        icon->setAccessibleName(FncToolTip(i));
        icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
        icon->setFocusPolicy(Qt::NoFocus);
        connect(icon, &QAbstractButton::clicked, this, [this, i] { emit IconClicked(i); });
        m_icons[size_t(i)] = icon;
    }
}

int SuitouToolStrip::FncIconLeft(int index)
{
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
    static const std::array<const char*, kIconCount> tips = {
        "検索", "印刷", "設定", "消費期限表示", "ヘルプ", "終了", "クイック入力"};
    return index >= 0 && index < kIconCount ? QString::fromUtf8(tips[size_t(index)]) : QString();
}

QPixmap SuitouToolStrip::FncToolPicture(int index)
{
    if (index < 0 || index >= kIconCount) return {};
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap drawing =
        suitou::FncToolIcon(index).pixmap(QSize(kDrawingHeight, kDrawingHeight));
    p.drawPixmap((kPictureWidth - drawing.width()) / 2, 1, drawing);
    // Every caption in the same letters: the room under the drawing gives 12 pixels, which
    // four letters fill.
    common::TabColumnPictures::SubDrawIconName(p, FncToolCaption(index), kPictureWidth,
                                               kPictureHeight, kPictureHeight - 13);
    return picture;
}

common::ui::BevelToolButton* SuitouToolStrip::icon(int index) const
{
    return index >= 0 && index < kIconCount ? m_icons[size_t(index)] : nullptr;
}

void SuitouToolStrip::SubDrawToolBar()
{
    common::basFrmDisp::SubDrawToolBar(this, m_imgToolBase[0], m_imgToolBase[1], m_imgToolBase[2],
                                       m_imgToolBase[3], m_imgToolBase[4], int16_t(kIconCount));
    update();
}

void SuitouToolStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SubDrawToolBar();
}

void SuitouToolStrip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SubDrawToolBar();
}

}  // namespace homeledger::suitoug
