#include "socialbook/app/basOtukiaiForm.h"

#include "common/ui/basModalShow.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::basOtukiai {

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

}  // namespace socialbook::basOtukiai
