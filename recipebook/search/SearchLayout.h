#pragma once

#include <QWidget>

#include "common/ui/UiMetrics.h"

// Placing the search windows' controls at their design places, given in twips.
namespace recipebook::searchui {

inline void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(common::ui::twipsRect(left, top, width, height));
}

}  // namespace recipebook::searchui
