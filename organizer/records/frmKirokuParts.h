#pragma once

// The file-local helpers of frmKiroku, shared by the files its sections are spread over.
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basCardDate.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/basMDBFamily.h"
#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/records/KirokuMessages.h"
#include "organizer/records/KirokuRecords.h"
#include "organizer/records/KirokuSheet.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/frmKamoku.h"
#include "organizer/records/frmKiroku.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"

namespace organizer::records::frmKiroku_parts {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

constexpr int kTwips = 15;        // twips of one pixel
constexpr int kFieldsTop = 1000;  // the card page begins below the tool bar
constexpr int kAmountPlaces = 9;  // an amount's places: its Long column holds nine digits whole

inline cc::CardState& card() { return cc::cardState(); }

// Only half-width blanks are taken off: an ideographic space is a typed character.
inline QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

inline QRect twips(int left, int top, int width, int height)
{
    return {left / kTwips, (top + kFieldsTop) / kTwips, width / kTwips,
            std::max(height, 300) / kTwips};
}

const QString kEdit = QStringLiteral("<<編集>>");
const char* const kKindNames[10] = {"ゴルフ",       "レジャー",  "グルメ",     "成績",
                                    "ホームページ", "フリー",    "記録追加１", "記録追加２",
                                    "記録追加３",   "記録追加４"};

// A single-precision value as the grid shows it: shortest form, empty for 0.
inline QString singleText(float value)
{
    if (value == 0) return {};
    return QString::number(double(value), 'g', 7);
}

// The figure of a grades cell as the suite's number reader reads it: 0 for an empty cell (a
// cell is left only holding a number).
inline double cellNumber(const QString& text, platform::text::NumberKind kind)
{
    const platform::text::NumberReading r = platform::text::readNumber(text, kind);
    return r.status == platform::text::NumberReading::Number ? r.value : 0.0;
}

}  // namespace organizer::records::frmKiroku_parts
