/*
 * Gives the sections of one window a common set of colours, sizes and caption texts, and turns
 * widget geometry from pixels back into twips. tw() converts one measure and twipsOf() a whole
 * rectangle, so layout arithmetic can stay in the unit that placeTwips() takes.
 */
#pragma once

// The file-local helpers of frmP001, shared by the files its sections are spread over.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QTabWidget>
#include <cmath>

#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/search/SearchLayout.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook::frmP001_parts {

using platform::flexgrid::FlexGrid;
using searchui::placeTwips;

// The trailing hex has its bytes in the order blue, green, red, so it names the same colour as the
// arguments.
const QColor kWindowBack(0xFB, 0xCD, 0xA0);  // &H00A0CDFB&
const QColor kMarked(255, 0, 0);
constexpr int kMinWidth = 7500;
constexpr int kMinHeight = 6045;
const QString kGojuon = QStringLiteral("50音");
const QString kZairyouKara = QStringLiteral("材料から");
const QString kAllCollectionsText = QStringLiteral("全料理集から");

inline double tpp() { return common::ui::twipsPerPixel(); }
inline int tw(int pixels) { return int(std::lround(pixels * tpp())); }
// Left, top, width and height of a widget in twips.
inline QRect twipsOf(const QWidget* w)
{
    // Each value is rounded by itself: at 14.4 twips to the pixel, left 1 and width 1 give 14 +
    // 14, while 2 pixels give 29.
    return QRect(tw(w->x()), tw(w->y()), tw(w->width()), tw(w->height()));
}

}  // namespace recipebook::frmP001_parts
