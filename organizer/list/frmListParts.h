#pragma once

// The file-local helpers of frmList, shared by the files its sections are spread over.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basList.h"
#include "common/cards/basMenu.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmListSet.h"
#include "common/cards/frmPassword.h"
#include "common/db/OrbBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/frmCardSet.h"
#include "organizer/list/frmCardSet1.h"
#include "organizer/list/frmCardSet2.h"
#include "organizer/list/frmList.h"
#include "organizer/list/frmListSearch.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"

namespace organizer::frmList_parts {

namespace cc = common::cards;
namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;

constexpr int kTw = 15;  // twips per pixel of the window's design
const char* const kMenuNm[3] = {"持ち物リスト", "記録", "ziv"};
const char* const kBoxTitle[3] = {"dez", "記録", "ziv"};
const char* const kTabWord[3] = {"Mochimono", "Kiroku", "Kinkoban"};
const OrbIcons::Kind kBoxPicture[3] = {OrbIcons::Kind::Belongings, OrbIcons::Kind::Records,
                                       OrbIcons::Kind::SafeKeeper};
// The pictures of the tool icons by index (7 and 8 are never shown).
const OrbIcons::Kind kToolPicture[11] = {
    OrbIcons::Kind::Search,   OrbIcons::Kind::Print,   OrbIcons::Kind::Settings,
    OrbIcons::Kind::CardShow, OrbIcons::Kind::Help,    OrbIcons::Kind::Exit,
    OrbIcons::Kind::New,      OrbIcons::Kind::New,     OrbIcons::Kind::New,
    OrbIcons::Kind::Graph,    OrbIcons::Kind::Settings};
const QString kPlaceSection = QStringLiteral("List");
constexpr int kMinWidth = 12000;
constexpr int kMinHeight = 7560;
// Items that hold a secret: kind, item number.
inline frmMain* mainWindow() { return qobject_cast<frmMain*>(cc::cardForms().MainForm.data()); }
inline cc::CardState& card() { return cc::cardState(); }

inline QRect tw(int left, int top, int width, int height)
{
    return QRect(left / kTw, top / kTw, width / kTw, height / kTw);
}

// A width in twips stored as half-width characters: halves go to the even neighbour.
inline int16_t widthInChars(int twips, double half)
{
    return int16_t(std::nearbyint((twips - 120) / half));
}

}  // namespace organizer::frmList_parts
