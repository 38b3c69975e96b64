#pragma once

#include <QString>

// The recipe book's message texts, in one place.
namespace recipebook::msg {

inline const QString kAppTitle = QStringLiteral("Lumora６－料理");
inline const QString kMainCaption = QStringLiteral("料理");
inline const QString kFileMissing =
    QStringLiteral("必要なファイルがありません。処理を中止します。");
inline const QString kFileReadOnly =
    QStringLiteral("ファイルが読み取り専用になっています。変更してください。");
inline const QString kStartScreen = QStringLiteral("ｽﾀｰﾄ");
inline const QString kShellFailed = QStringLiteral("の起動に失敗しました。");
inline const QString kDbErrHead =
    QStringLiteral("エラーが発生しました。このメッセージはお問い合わせの際に必要となります。");
inline const QString kJobWhileOpen =
    QStringLiteral("料理の画面を閉じてから、もう一度実行してください。");
inline const QString kNotReady = QStringLiteral("この画面は準備中です。");

}  // namespace recipebook::msg
