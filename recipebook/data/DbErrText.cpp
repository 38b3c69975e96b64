/*
 * Builds the text of the database error box by joining the fixed head, title and detail, then a
 * suffix for the failed operation.
 */
#include "recipebook/data/DbErrText.h"

#include "recipebook/shell/RyoriMessages.h"

namespace recipebook::basMsg {

QString FncDbErrText(const QString& title, const QString& detail, uint8_t operation)
{
    QString text = msg::kDbErrHead + QStringLiteral("\r\n\r\n") + title + u' ' + detail;
    switch (operation) {
        case 0:
            text += QStringLiteral(" INSERT エラー");
            break;
        case 1:
            text += QStringLiteral(" UPDATE エラー");
            break;
        case 3:
            text += QStringLiteral(" DELETE エラー");
            break;
        case 4:
            text += QStringLiteral(" 初期設定エラー");
            break;
        // Operation 2 also ends here, so its text stops after the detail.
        default:
            break;
    }
    return text;
}

}  // namespace recipebook::basMsg
