/*
 * Carries the card in view through reading, showing, checking, saving, deleting and paging, with
 * the shared card state holding its code, its list row and whether it is stored or changed. Work
 * on the fields goes to the card window as numbered notifications, and the list window is brought
 * in line afterwards. Closing and paging ask FncCardSaveCheck first, and its answer 9 stops them
 * before anything is cleared. The order after that matters: the list follows the save, SubCardNew
 * empties the state, and only then is another card read.
 */
#include "common/cards/basCard.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/text/LineBreak.h"
#include "platform/vb/Vb.h"

namespace common::cards::basCard {

namespace ms = common::basModalShow;

namespace {

CardState& card() { return cardState(); }

// The memo box of the memo dialog while it is open.
QPlainTextEdit* memoBox()
{
    QWidget* dialog = cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"));
    return dialog ? dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo")) : nullptr;
}

// One card notification that writes, inside one workspace transaction.
bool notifyInTransaction(int16_t shori, const QString& failure)
{
    // With no connection for the card's kind the notification alone decides the result, and there
    // is nothing to commit or roll back.
    CardsState& s = cards();
    clsDBIO* db = s.Data.Connection ? s.Data.Connection(card().CardType) : nullptr;
    bool ok = false;
    if (db) {
        TransactionGuard tx(*db);
        // The card window is asked to write only once the transaction has begun. The result of the
        // commit replaces the one of the write, so a failed commit is reported like a failed
        // write.
        ok = tx.ok() && s.CardNotifier->Notify(shori);
        if (ok)
            ok = tx.commit();
        else
            tx.rollback();
    } else {
        ok = s.CardNotifier->Notify(shori);
    }
    // The guard's block has ended here, so no transaction stays open while the message waits for
    // the user.
    if (!ok) ms::FncMsgBox(failure, ms::vbExclamation);
    return ok;
}

// The list follows a save of the save question: a new card gets its row, an overwritten one
// is written again; the search labels are emptied.
void listFollowUp(int16_t answer)
{
    // Answers 0 and 9 stored nothing, so the rows and the search labels stay as they are.
    if (answer != 1 && answer != 2) return;
    if (answer == 1) {
        basList::SubAddListRow();
    } else if (card().ListRow >= 0) {
        // The target row is set before the call, as in SubCardUpdSave. A card that belongs to no
        // row (ListRow -1) is skipped.
        card().ListWriteRow = card().ListRow;
        basList::SubSetListRow();
    }
    if (CardListWindow* list = listWindow()) list->SubClearSearchKeys();
}

void clearSearchKeys()
{
    if (CardListWindow* list = listWindow()) list->SubClearSearchKeys();
}

void selectGridRow(int32_t gridRow)
{
    // gridRow is one more than the zero-based list row: callers pass ListRow + 1, so list row 0 is
    // grid row 1.
    if (CardListWindow* list = listWindow()) list->ListSelNotify(1, 1, gridRow);
}

void setHighLight(int16_t mode)
{
    if (CardListWindow* list = listWindow()) list->SetHighLight(mode);
}

}  // namespace

void SubCardNew()
{
    // The window is told first and the flags are zeroed last, so a change flag set while the
    // fields and the memo box are being emptied does not survive. ListRow is not touched; callers
    // set it themselves.
    cards().CardNotifier->Notify(1);
    if (card().MemoOpen == 1) {
        if (QPlainTextEdit* box = memoBox()) box->clear();
    }
    card().MemoText.clear();
    card().PhotoNm.clear();
    card().RecSeqCd = 0;
    card().ChgFlg = 0;
    card().StoredFlg = 0;
}

bool FncCardRead(int32_t code)
{
    CardsState& s = cards();
    const int16_t kind = card().CardType;
    const bool found = s.Data.ReadCard ? s.Data.ReadCard(kind, code) : false;
    QString memo, photo;
    // Runs even when the main row was not found, so memo and photo of the previous card are
    // replaced in either case.
    if (s.Data.ReadMemoPhoto) s.Data.ReadMemoPhoto(kind, code, memo, photo);
    card().MemoText = basOrb::FncCutNull(memo);
    card().PhotoNm = basOrb::FncCutNull(photo);
    return found;
}

void SubCardDisp(int32_t code)
{
    card().PhotoNm.clear();
    if (FncCardRead(code)) {
        // The code is set before notification 2, so the card window already finds it in the state.
        // When the read fails the code is left alone, which is why paging and deleting set it
        // again after this call.
        card().RecSeqCd = code;
        cards().CardNotifier->Notify(2);
        card().StoredFlg = 1;
    } else {
        card().StoredFlg = 0;
    }
    card().ChgFlg = 0;
    basOrb::SubToolIconState();
}

QString FncCardCheck()
{
    // The answer is preset to pass; a card window refuses by writing "f" during notification 6.
    card().CheckAnswer = QStringLiteral("t");
    cards().CardNotifier->Notify(6);
    return card().CheckAnswer;
}

bool SubCardInsert() { return notifyInTransaction(3, msg::kSaveFailed); }

bool SubCardUpdate()
{
    if (!notifyInTransaction(4, msg::kSaveFailed)) return false;
    // Reached only after the commit, so the list never hears of an overwrite that was rolled back.
    cards().ListNotifier->Notify(2);
    return true;
}

bool SubCardDelete() { return notifyInTransaction(5, msg::kDeleteFailed); }

int16_t FncCardSaveCheck()
{
    if (card().ChgFlg <= 0) return 0;
    int16_t question = 0;
    // A changed but empty new card is dropped without a question. Question 3 leads to an insert,
    // question 4 to an overwrite.
    if (card().StoredFlg == 0 && card().hasInput())
        question = 3;
    else if (card().StoredFlg == 1)
        question = 4;
    else
        return 0;
    const int16_t answer = basOrb::FncConfirmMsg(question);
    if (answer == ms::vbYes) {
        if (FncCardCheck() == QStringLiteral("f")) return 9;
        // The hook is optional; its second argument is true for an overwrite. A refusal keeps the
        // card in view, like a failed check.
        if (const auto& confirm = cards().Data.SaveConfirm;
            confirm && !confirm(card().CardType, question == 4))
            return 9;
        if (question == 3) {
            // A failed store leaves the card new, with the code it had.
            const int32_t before = card().RecSeqCd;
            if (!SubCardInsert()) {
                card().RecSeqCd = before;
                return 9;
            }
            return 1;
        }
        return SubCardUpdate() ? 2 : 9;
    }
    if (answer == ms::vbCancel) return 9;
    // The user declined to save: the flag is dropped so the same change is not asked about again.
    card().ChgFlg = 0;
    return 0;
}

int16_t FncCardClose()
{
    const int16_t answer = FncCardSaveCheck();
    if (answer == 9) return 9;
    CardListWindow* list = listWindow();
    const bool shown = list && list->VisibleMode() == 1;
    if (shown) listFollowUp(answer);
    if (shown && card().ListLastRow >= 0) {
        list->SetHighLight(0);
        // The row is released before the list is notified, so the notification already sees that
        // no row is current.
        card().ListRow = -1;
        cards().ListNotifier->Notify(2);
    }
    SubCardNew();
    basOrb::SubToolIconState();
    return 0;
}

void SubCardAddSave()
{
    if (FncCardCheck() == QStringLiteral("f")) return;
    if (card().ChgFlg <= 0) return;
    const int16_t storedBefore = card().StoredFlg;
    const int32_t codeBefore = card().RecSeqCd;
    // The insert must see a new card, so the stored flag and the code are zeroed. Both come back
    // on failure: a stored card 12 is still stored card 12 afterwards.
    card().StoredFlg = 0;
    card().RecSeqCd = 0;
    if (!SubCardInsert()) {
        card().StoredFlg = storedBefore;
        card().RecSeqCd = codeBefore;
        return;
    }
    // The row is added before SubCardNew, which wipes the state of the card just saved.
    basList::SubAddListRow();
    card().ListRow = -1;
    // The row just added was counted while the previous row was still current; the window
    // now waits for a new card, so the counter names no row.
    if (cards().ListNotifier) cards().ListNotifier->Notify(2);
    clearSearchKeys();
    SubCardNew();
    basOrb::SubToolIconState();
    setHighLight(0);
}

void SubCardUpdSave()
{
    if (FncCardCheck() == QStringLiteral("f")) return;
    if (!SubCardUpdate()) return;
    // The scan does not stop at the first match, so a card listed twice has both rows rewritten.
    // An empty list (ListLastRow -1) skips the loop.
    for (int16_t row = 0; row <= card().ListLastRow; ++row) {
        if (basList::FncGetRowRecSeqCd(row) == card().RecSeqCd) {
            card().ListWriteRow = row;
            basList::SubSetListRow();
        }
    }
    clearSearchKeys();
    card().StoredFlg = 1;
    card().ChgFlg = 0;
}

void SubCardDeleteMenu()
{
    if (basOrb::FncConfirmMsg(5) != ms::vbYes) return;
    if (card().RecSeqCd == 0) return;
    if (!SubCardDelete()) return;
    CardListWindow* list = listWindow();
    // The row goes only if it still carries the deleted code. This has to precede SubCardNew,
    // which zeroes the RecSeqCd compared here.
    if (card().ListRow >= 0 && card().ListRow <= card().ListLastRow &&
        basList::FncGetRowRecSeqCd(card().ListRow) == card().RecSeqCd) {
        if (list && list->listGrid()) list->listGrid()->RemoveItem(card().ListRow + 1);
        --card().ListLastRow;
    }
    SubCardNew();
    basOrb::SubToolIconState();
    // With rows 0 to 4, deleting row 4 leaves ListLastRow 3, so grid row 4 is selected and ListRow
    // becomes 3. Deleting row 2 keeps ListRow 2, which now names the card that followed.
    if (card().ListLastRow < 0) {
        card().ListRow = -1;
    } else if (card().ListLastRow < card().ListRow) {
        selectGridRow(card().ListLastRow + 1);
        card().ListRow = card().ListLastRow;
    } else if (card().ListRow >= 0) {
        selectGridRow(card().ListRow + 1);
    }
    cards().ListNotifier->Notify(2);
    if (card().ListRow != -1) {
        const int32_t code = basList::FncGetRowRecSeqCd(card().ListRow);
        SubCardDisp(code);
        card().RecSeqCd = code;
    }
}

bool FncCardPageMove(int16_t direction)
{
    if (card().ListLastRow == -1) return false;
    setHighLight(1);
    const int16_t answer = FncCardSaveCheck();
    if (answer == 9) return false;
    // Must come before the step below, because an overwritten card is written back to the row that
    // is current now.
    listFollowUp(answer);
    int16_t& row = card().ListRow;
    // With ListLastRow 4, next from 4 gives 0 and previous from 0 gives 4. From -1, no current
    // row, next gives 0 and previous gives 4.
    if (direction == 1)
        row = row < card().ListLastRow ? int16_t(row + 1) : int16_t(0);
    else if (direction == 0)
        row = row >= 1 ? int16_t(row - 1) : card().ListLastRow;
    SubCardNew();
    cards().ListNotifier->Notify(2);
    const int32_t code = basList::FncGetRowRecSeqCd(card().ListRow);
    SubCardDisp(code);
    card().RecSeqCd = code;
    selectGridRow(card().ListRow + 1);
    return true;
}

void SubSetHukidasi(const QString& memo, QWidget* form)
{
    QLabel* label = form ? form->findChild<QLabel*>(QStringLiteral("lblHukidasi")) : nullptr;
    if (!label) return;
    // A window that draws the balloon under its label shows it exactly while the label has
    // something to say, whoever changed the memo.
    QWidget* balloon = form->findChild<QWidget*>(QStringLiteral("imgHukidasi"));
    // The destructor runs at each return below, so the balloon is set from the label's final text
    // on all of those paths.
    struct BalloonFollows
    {
        QLabel* label;
        QWidget* balloon;
        ~BalloonFollows()
        {
            if (balloon) balloon->setVisible(!platform::vb::Trim(label->text()).isEmpty());
        }
    } follows{label, balloon};
    label->clear();
    if (platform::vb::Trim(memo).isEmpty()) {
        label->hide();
        return;
    }
    label->show();
    // Line breaks, tabs and both half-width and full-width blanks are removed so that they use up
    // none of the thirty bytes.
    QString rest = memo;
    basOrb::SubReplaceLineBreaks(rest, QString());
    rest.remove(QLatin1Char('\t'));
    rest.remove(QLatin1Char(' '));
    rest.remove(QStringLiteral("　"));
    if (rest.isEmpty()) return;
    QString caption;
    for (int line = 0; line < 3; ++line) {
        const QString part = platform::text::cutCp932Line(rest, 10);
        caption += part + QStringLiteral("\r\n");
        // Advances by characters, not bytes: twelve full-width characters, two bytes each in
        // CP932, give lines of 5, 5 and 2.
        rest = rest.mid(part.size());
    }
    label->setText(caption);
    if (card().MemoOpen == 1) {
        QPlainTextEdit* box = memoBox();
        // The memo dialog's own call passes its text trimmed: the box keeps what was typed.
        if (box && platform::vb::Trim(box->toPlainText()) != platform::vb::Trim(memo))
            box->setPlainText(memo);
    }
}

bool SubCallUrl(const QString& address)
{
    const QString trimmed = platform::vb::Trim(address);
    if (trimmed.isEmpty()) return false;
    const QUrl url = QUrl::fromUserInput(trimmed);
    const QString scheme = url.scheme().toLower();
    // The scheme is tested after parsing, since fromUserInput also turns a local path into a file
    // URL, which is refused here.
    if (!url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https") &&
                           scheme != QStringLiteral("mailto")))
        return false;
    return cardForms().OpenUrl && cardForms().OpenUrl(url);
}

}  // namespace common::cards::basCard
