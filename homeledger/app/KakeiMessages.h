#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/basModalShow.h"

// The household-accounts application's own message texts, and its message box (the title
// "家計簿" unless one is given).
namespace homeledger {

namespace msg {
inline const QString kAppTitle = QStringLiteral("家計簿");
inline const QString kWrongPassword =
    QStringLiteral("パスワードが違います。もう一度入力し直してください。");
inline const QString kKakeiboOpenFailed =
    QStringLiteral("家計簿環境ファイルのオープンに失敗しました。");
inline const QString kSelectToOpen = QStringLiteral("オープンする家計簿を選択してください。");
inline const QString kSelectToSet = QStringLiteral("設定する家計簿を選択してください。");
inline const QString kRegisterFirst = QStringLiteral("家計簿を新規登録してください。");
inline const QString kKidouNeedsLedger = QStringLiteral(
    "家計簿を１つでも作成していないと、このチェックをはずすことができません");
inline const QString kNewLedgerLine = QStringLiteral("<<新規家計簿作成>>");
QString felicaQuestion();
}  // namespace msg

int16_t FncMsgBox(const QString& prompt,
                  int32_t buttons = common::basModalShow::vbOKOnly,
                  const QString& title = QString());

}  // namespace homeledger
