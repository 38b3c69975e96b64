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
inline const QString kKidouNeedsLedger =
    QStringLiteral("家計簿を１つでも作成していないと、このチェックをはずすことができません");
inline const QString kNewLedgerLine = QStringLiteral("<<新規家計簿作成>>");
// A job of another program that would close or replace the open ledger's files.
inline const QString kJobWhileOpen = QStringLiteral(
    "家計簿が開いているため、この処理は実行できません。\r\n家計簿を終了してから、もう一度実行してく"
    "ださい。");
QString felicaQuestion();
// The other-year dialog could not open the chosen year; the year open before stays.
inline QString yearOpenFailed(int year)
{
    return QString::number(year) + QStringLiteral("年度のデータを開けませんでした。\r\n") +
           QStringLiteral("それまでの年度のデータを表示します。");
}
}  // namespace msg

int16_t FncMsgBox(const QString& prompt, int32_t buttons = common::basModalShow::vbOKOnly,
                  const QString& title = QString());

}  // namespace homeledger
