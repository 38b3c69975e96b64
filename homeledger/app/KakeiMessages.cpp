/*
 * Builds the FeliCa question text and shows message boxes under the application's title.
 */
#include "homeledger/app/KakeiMessages.h"

#include <QStringList>

namespace homeledger {

QString msg::felicaQuestion()
{
    // The empty entry becomes a blank line before the question.
    return QStringList{
               QStringLiteral("フェリカ対応機能が追加されました。"),
               QStringLiteral("フェリカ対応機能を使用するには、ソニー製の非接触型"),
               QStringLiteral("ICカードリーダー／ライター「PaSoRi（パソリ）」（別売）が必要です。"),
               QStringLiteral("フェリカ対応機能は、後からでも追加することができます。"),
               QString(),
               QStringLiteral("フェリカ機能を使用しますか？")}
               .join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\n");
}

int16_t FncMsgBox(const QString& prompt, int32_t buttons, const QString& title)
{
    // The qualified name calls the common message box, not this function again; an empty title
    // selects kAppTitle.
    return common::basModalShow::FncMsgBox(prompt, buttons,
                                           title.isEmpty() ? msg::kAppTitle : title);
}

}  // namespace homeledger
