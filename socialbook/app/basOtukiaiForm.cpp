/*
 * Asks the user before a card is saved under a name already in use, and brings the card list up to
 * date when a card is closed. FncSaveConfirm picks the wording and check mode for
 * FncSameNameCheck, while FncCardCloseCheck acts on the answer of the common save check.
 */
#include "socialbook/app/basOtukiaiForm.h"

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/ui/basModalShow.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::basOtukiai {

// 0 means go on, 1 means the user did not confirm. A check mode other than 1 or 2, or a name not
// found, gives 0 without a question.
int16_t FncSameNameCheck(const QString& action, const QString& name, int16_t askMode,
                         int16_t checkMode)
{
    Q_UNUSED(askMode);
    if (checkMode != 1 && checkMode != 2) return 0;
    if (!OtukiaiCards::FncSameNameExists(name, checkMode)) return 0;
    namespace ms = common::basModalShow;
    const int16_t answer =
        ms::FncMsgBox(QStringLiteral("同じ名前「") + name +
                          QStringLiteral("」が登録されています。\r\nよろしいですか？"),
                      ms::vbOKCancel, action + QStringLiteral("の確認"));
    return answer == ms::vbOK ? 0 : 1;
}

bool FncSaveConfirm(int16_t kind, bool stored)
{
    const OtukiaiState& s = otukiai();
    if (kind != 101 || !s.CardNameText) return true;
    const QString name = s.CardNameText().trimmed();
    return stored ? FncSameNameCheck(QStringLiteral("上書き"), name, 1, 2) == 0
                  : FncSameNameCheck(QStringLiteral("保存"), name, 1, 1) == 0;
}

int16_t FncCardCloseCheck()
{
    namespace cc = common::cards;
    const int16_t answer = cc::basCard::FncCardSaveCheck();
    // 9 goes back to the caller before the list is touched or a new card is begun.
    if (answer == 9) return 9;
    cc::CardState& card = cc::cardState();
    cc::CardListWindow* list = cc::listWindow();
    if (list && (answer == 1 || answer == 2)) {
        if (answer == 1) {
            cc::basList::SubAddListRow();
        } else if (card.ListRow >= 0) {
            // Without a current row there is no row of the card to write again.
            card.ListWriteRow = card.ListRow;
            cc::basList::SubSetListRow();
        }
        list->SubClearSearchKeys();
    }
    // The highlighted row belonged to the card being closed, so the current row is reset before
    // SubCardNew starts an empty one.
    if (list && list->VisibleMode() == 1 && card.ListLastRow >= 0) {
        list->SetHighLight(0);
        card.ListRow = -1;
        cc::cards().ListNotifier->Notify(2);
    }
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
    return 0;
}

}  // namespace socialbook::basOtukiai
