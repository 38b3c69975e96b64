/*
 * Holds the Japanese wording for the eco check's failed saves, its two confirmations before memos
 * are filled in, a message title and the month-jump prompt, as shared inline constants.
 */
#pragma once

#include <QString>

// The eco check's own texts.
namespace dailylog::eco::msg {

inline const QString kSaveFailed =
    QStringLiteral("エコチェックを保存できませんでした。入力した内容は画面に残っています。");
inline const QString kMemoSaveFailed = QStringLiteral("メモを保存できませんでした。");
inline const QString kFillMonth =
    QStringLiteral("記入するとき記入済みのメモは無視されますが、よろしいですか。");
inline const QString kFillYear =
    QStringLiteral("記入すると記入済みのメモは無視されますが、よろしいですか。");
inline const QString kMessageTitle = QStringLiteral("メッセージ");
inline const QString kJumpPrompt = QStringLiteral("表示したい月を指定してください");

}  // namespace dailylog::eco::msg
