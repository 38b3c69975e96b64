#pragma once

#include <QPixmap>
#include <QSize>

#include "common/ui/SkinToolStrip.h"

namespace lifeplanner {

// The tool strip of the design sheet and the money plan: the skin's strip across the sheet with
// six picture icons side by side, the first at 510 twips, each standing on its slot.
class LifeToolBar : public common::ui::SkinToolStrip
{
    Q_OBJECT

public:
    static constexpr int kIconCount = 6;

    explicit LifeToolBar(QWidget* parent = nullptr);

    // The picture and tool tip of icon index (0-5).
    void setIcon(int index, const QPixmap& picture, const QString& tip);
    // The size of an icon's picture: its slot less a margin for the frame.
    static QSize iconSize();
};

}  // namespace lifeplanner
