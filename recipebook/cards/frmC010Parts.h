#pragma once

// The file-local helpers of frmC010, shared by the files its sections are spread over.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/CardSettings.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmC015.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/cards/frmS001.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::cards::frmC010_parts {

using common::basModalShow::FncMsgBox;
namespace mb = common::basModalShow;

constexpr int kTwipsPerPixel = 15;
inline int tw(int twips) { return twips / kTwipsPerPixel; }

inline void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), std::max(1, tw(width)), std::max(1, tw(height)));
}

const char* const kToolCaptions[12] = {"検索",   "新規",     "追加保存", "上書保存",
                                       "削除",   "印刷",     "ヘルプ",   "終了",
                                       "ページ", "次データ", "前データ", "閉じる"};
// The command slots the strip is painted with: 840 twips each from 510, a separator groove at
// either edge. Each icon keeps to its slot (help and the end after the page button), its
// caption centred between the separators.
const int kToolSlot[12] = {0, 1, 2, 3, 4, 5, 7, 8, 6, 6, 6, 8};
inline int toolLeft(int icon) { return 510 + 840 * kToolSlot[icon] + 30; }

inline int32_t todayYmd()
{
    const QDate d = QDate::currentDate();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// The runtime's rounding of a number to a whole one (halves to the even neighbour).
inline double roundEven(double v) { return std::nearbyint(v); }

}  // namespace recipebook::cards::frmC010_parts
