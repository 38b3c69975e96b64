#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "common/ui/Drafts.h"

class QWidget;

// The card windows' drafts: the card in view, as typed, when its close would ask to save it
// (作成中のカードを保存しますか / 変更を上書きしますか), kept at the session's end; and the same
// card shown again in the card window at the next start, its boxes as typed and marked changed, so
// its close asks again.
namespace common::cards::CardDrafts {

inline const QString kKind = QStringLiteral("card");

// Whether the close of the card in view would ask to save it.
bool closeWouldAsk();

// Keeps the card window's card at the session's end; what(window) names it ("「山川花子」の
// 住所録カード").
void keep(QWidget* cardWindow, std::function<QString()> what);
// The draft of the card in view, or nothing when its close would not ask.
std::optional<drafts::Draft> draftOf(QWidget* cardWindow, const QString& what);
// Puts the draft's card into the card window, which shows a card of the draft's kind: the stored
// card it was typed over first (when it is still there), then the boxes and the memo as typed.
// False when the window shows another kind of card.
bool fill(QWidget* cardWindow, const drafts::Draft& draft);
// The kind of card the draft holds (the card type), 0 when none.
int cardTypeOf(const drafts::Draft& draft);

// Clicks the window's shown and enabled button of that object name, as the family clicks it;
// false when there is none.
bool clickButton(QWidget* window, const QString& name);

}  // namespace common::cards::CardDrafts
