#pragma once

#include <QString>

// The utility's message texts, in one place.
namespace suiteutil::msg {

inline const QString kAppTitle = QStringLiteral("ユーティリティ");
inline const QString kInitFailed = QStringLiteral(
    "データの初期化に失敗しました。\r\n\r\nパソコンを再起動してやりなおしてください。");
inline const QString kDefCopyFailed =
    QStringLiteral("初期データコピー中にエラーが発生しました。\n\n");
inline const QString kLedgerDeleteFailed =
    QStringLiteral("家計簿の削除に失敗しました。パソコンを再起動し、やりなおしてください。");
inline const QString kAddressDeleteFailed =
    QStringLiteral("住所録の削除に失敗しました。パソコンを再起動し、やりなおしてください。");
inline const QString kWrongPassword =
    QStringLiteral("パスワードが違います。もう一度入力し直してください。");
inline const QString kNoLedgerEntries = QStringLiteral("出納帳に記入されていません");

}  // namespace suiteutil::msg
