#include "lifeplanner/app/LifeToolBar.h"

#include <QIcon>

#include "common/ui/BevelToolButton.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {

namespace {

constexpr int kFirstLeft = 510;  // twips
constexpr int kSlot = 840;

std::vector<int> iconLefts()
{
    std::vector<int> lefts;
    for (int i = 0; i < LifeToolBar::kIconCount; ++i) lefts.push_back(kFirstLeft + i * kSlot);
    return lefts;
}

}  // namespace

LifeToolBar::LifeToolBar(QWidget* parent)
    : SkinToolStrip(iconLefts(), QStringLiteral("imgToolIcon%1"), parent)
{
    for (int i = 0; i < kIconCount; ++i) icon(i)->setIconSize(iconSize());
}

QSize LifeToolBar::iconSize()
{
    return {platform::ui::twipsToPixelsX(kSlot) - 8, platform::ui::twipsToPixelsY(kIconHeight) - 8};
}

void LifeToolBar::setIcon(int index, const QPixmap& picture, const QString& tip)
{
    common::ui::BevelToolButton* button = icon(index);
    if (!button) return;
    button->setIcon(QIcon(picture));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
}

}  // namespace lifeplanner
