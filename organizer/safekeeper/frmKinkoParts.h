/*
 * Gives the sections of the card window one set of constants and small inline helpers: the shared
 * card state, twip rectangles, blank trimming, cutting by bytes and the step from a list code to a
 * card kind. The text helpers build new strings and leave their argument as it was. Only state()
 * hands out something that can be changed, the reference that cardState() returns.
 */
#pragma once

// The file-local helpers of frmKinko, shared by the files its sections are spread over.
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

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
#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basKinkoban.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/safekeeper/KinkoMessages.h"
#include "organizer/safekeeper/KinkoRecords.h"
#include "organizer/safekeeper/KinkoSheet.h"
#include "organizer/safekeeper/frmKinko.h"
#include "platform/familyctl/ComFamily.h"

namespace organizer::safekeeper::frmKinko_parts {

namespace cc = common::cards;
namespace ms = common::basModalShow;

constexpr int kTwips = 15;  // twips of one pixel
const QString kEdit = QStringLiteral("<<編集>>");
const QString kBoxName = QStringLiteral("ziv");
const QString kWhite = QStringLiteral("background-color: #FFFFFF;");
const QString kGrey = QStringLiteral("background-color: #C0C0C0;");

inline cc::CardState& state() { return cc::cardState(); }

// Each number is divided on its own and the remainder dropped, so 1840 twips become 122 pixels. A
// right edge can therefore differ by a pixel from its twips: 1840 and 100 give 122 + 6 = 128,
// while 1940 / 15 is 129.
inline QRect twips(int left, int top, int width, int height)
{
    return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

// Only half-width blanks are taken off: an ideographic space is a typed character.
inline QString trimBlanks(const QString& text)
{
    // The text kept is [first, last). A text of blanks alone moves first up to last, so the second
    // loop does not run and the result is empty.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

inline QString trimLeft(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char(' ')) ++first;
    return text.mid(first);
}

// The first bytes of a text in the CP932 count (a full-width character counts 2), never
// splitting a character.
inline QString leftBytes(const QString& text, int bytes)
{
    QString out;
    int used = 0;
    for (const QChar ch : text) {
        const int w =
            (ch.unicode() < 0x80 || (ch.unicode() >= 0xFF61 && ch.unicode() <= 0xFF9F)) ? 1 : 2;
        // Stops at the first character that does not fit, even if a narrower one follows: 3 bytes
        // of "あいa" give "あ".
        if (used + w > bytes) break;
        used += w;
        out += ch;
    }
    return out;
}

// Codes 1 to 7 become 501 to 507 and 11 to 14 become 508 to 511, so 11 gives 497 + 11 = 508. 8 to
// 10 and the rest give 0, no kind.
inline int16_t kindOfKoumoku(int16_t code)
{
    if (code >= 1 && code <= 7) return int16_t(500 + code);
    if (code >= 11 && code <= 14) return int16_t(497 + code);
    return 0;
}

}  // namespace organizer::safekeeper::frmKinko_parts
