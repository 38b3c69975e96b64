/*
 * Gives the window's source files their common constants, a conversion from twips to a pixel
 * rectangle, and a label that reports clicks through a callback.
 */
#pragma once

// The file-local helpers of frmKondtsyu, shared by the files its sections are spread over.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/collections/CollectionMessages.h"
#include "recipebook/collections/CollectionPictures.h"
#include "recipebook/collections/basPrKondtsyu.h"
#include "recipebook/collections/frmKondtsyu.h"
#include "recipebook/data/MenuTableLink.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmSyokai.h"

namespace recipebook::collections::frmKondtsyu_parts {

using common::basModalShow::FncMsgBox;
namespace mb = common::basModalShow;

// Counts the menu's rows, while kCols below includes the hidden column.
constexpr int kMaxRows = 200;
constexpr int kCols = 5;
// The position in this list is the item index in cboToki, so a new meal or another order changes
// what an index means.
const char* const kMeals[] = {"朝食", "昼食", "夕食", "間食･その他", "弁当"};
const QString kMark = QStringLiteral("●");

// Twips are 1/1440 inch. At 96 dpi 15 of them make a pixel, so a width of 960 comes to 64 pixels.
inline QRect tw(double l, double t, double w, double h)
{
    return common::ui::twipsRect(l, t, w, h);
}

inline nutrition::basSeibun::SeibunArray zeros() { return nutrition::basSeibun::SeibunArray{}; }

// The photo area answers clicks.
class ClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // May stay empty, in which case a click does nothing.
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The label finishes its own handling first, as the callback may open another window.
        QLabel::mouseReleaseEvent(event);
        // Calling an empty std::function throws, hence the test.
        if (onClick) onClick();
    }
};

}  // namespace recipebook::collections::frmKondtsyu_parts
