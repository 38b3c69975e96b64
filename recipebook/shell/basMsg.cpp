#include "recipebook/shell/basMsg.h"

#include "common/ui/basModalShow.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook::basMsg {

void SubFileErrMsg(const QString& screenName, const QString& fileName)
{
    common::basModalShow::FncMsgBox(screenName + QStringLiteral("画面で") + fileName +
                                        QStringLiteral("ファイルの処理に失敗しました"),
                                    common::basModalShow::vbOKOnly, msg::kAppTitle);
}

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
        default:
            break;
    }
    return text;
}

void SubDbErrMsg(const QString& title, const QString& detail, uint8_t operation)
{
    common::basModalShow::FncMsgBox(FncDbErrText(title, detail, operation),
                                    common::basModalShow::vbOKOnly, title);
}

}  // namespace recipebook::basMsg
