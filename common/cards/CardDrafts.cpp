/*
 * Turns the card in view into a draft and lays a draft back over the card window, working on the
 * shared card state together with the window's own boxes. The callback given by keep builds the
 * draft when it is called, so it takes the card as it then stands, and closeWouldAsk decides
 * whether there is anything to keep. On the way back, fill needs the window to show the draft's
 * card type already.
 */
#include "common/cards/CardDrafts.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QWidget>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basOrbForm.h"

namespace common::cards::CardDrafts {

bool closeWouldAsk()
{
    const CardState& c = cardState();
    if (c.ChgFlg <= 0 || c.CardType == 0) return false;
    // A new card needs a digit 1 in ChgFlg: 10 (memo only) asks, 999 does not. A stored card asks
    // on any positive value, 999 included.
    return (c.StoredFlg == 0 && c.hasInput()) || c.StoredFlg == 1;
}

std::optional<drafts::Draft> draftOf(QWidget* cardWindow, const QString& what)
{
    if (!cardWindow || !closeWouldAsk()) return std::nullopt;
    const CardState& c = cardState();
    drafts::Draft d;
    d.kind = kKind;
    d.what = what;
    d.data.insert("cardType", c.CardType);
    // Code 0 stands for a card not stored yet; fill then skips SubCardDisp.
    d.data.insert("recSeqCd", c.StoredFlg == 1 ? qint64(c.RecSeqCd) : qint64(0));
    d.data.insert("memo", c.MemoText);
    d.data.insert("fields", drafts::typedFields(cardWindow));
    return d;
}

void keep(QWidget* cardWindow, std::function<QString()> what)
{
    QWidget* window = cardWindow;
    drafts::keepAtSessionEnd(cardWindow, [window, what = std::move(what)] {
        return draftOf(window, what ? what() : QString());
    });
}

int cardTypeOf(const drafts::Draft& draft) { return draft.data.value("cardType").toInt(); }

bool fill(QWidget* cardWindow, const drafts::Draft& draft)
{
    CardState& c = cardState();
    if (!cardWindow || c.CardType == 0 || cardTypeOf(draft) != c.CardType) return false;
    const qint64 code = draft.data.value("recSeqCd").toInteger();
    if (code > 0 && code <= INT32_MAX) basCard::SubCardDisp(int32_t(code));
    drafts::fillFields(cardWindow, draft.data.value("fields").toObject());
    const QString memo = draft.data.value("memo").toString();
    // Compared only after SubCardDisp, so the memo digit is set when the draft differs from the
    // state at this point: 1 becomes 11.
    if (memo != c.MemoText) {
        c.MemoText = memo;
        c.ChgFlg = CardState::withMemoDigit(c.ChgFlg);
    }
    // What was typed is a change whatever the boxes' handlers made of it.
    if (c.ChgFlg <= 0 || c.ChgFlg == 999) c.ChgFlg = 1;
    basOrb::SubToolIconState();
    return true;
}

bool clickButton(QWidget* window, const QString& name)
{
    auto* b = window ? window->findChild<QAbstractButton*>(name) : nullptr;
    if (!b || !b->isVisible() || !b->isEnabled()) return false;
    b->click();
    return true;
}

}  // namespace common::cards::CardDrafts
