/*
 * Fills the skin's strip with six icon buttons of one picture size, then gives each its picture
 * and tip on request.
 */
#include "lifeplanner/app/LifeToolBar.h"

#include <QIcon>

#include "common/ui/BevelToolButton.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {

LifeToolBar::LifeToolBar(QWidget* parent)
    : SkinToolStrip(FncSideBySide(kIconCount), QStringLiteral("imgToolIcon%1"), parent)
{
    for (int i = 0; i < kIconCount; ++i) icon(i)->setIconSize(iconSize());
}

QSize LifeToolBar::iconSize()
{
    // Each side of the slot loses 8 pixels, whatever the screen's twips ratio.
    return {platform::ui::twipsToPixelsX(kIconWidth) - 8,
            platform::ui::twipsToPixelsY(kIconHeight) - 8};
}

void LifeToolBar::setIcon(int index, const QPixmap& picture, const QString& tip)
{
    common::ui::BevelToolButton* button = icon(index);
    // An index without a button is ignored.
    if (!button) return;
    button->setIcon(QIcon(picture));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
}

}  // namespace lifeplanner
