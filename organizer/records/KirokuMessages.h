/*
 * Defines the texts as inline constants, so the source files that include them share one object
 * per message.
 */
#pragma once

#include <QString>

// The messages of the records box's windows, in one place.
namespace organizer::records::msg {

inline const QString kSelectCard =
    QStringLiteral("一覧表から、印刷するデータを１件選択してください。");
inline const QString kReadFailed = QStringLiteral("レコードの取得に失敗しました");
// Begins with a space because the field's name goes in front, as in 名称 を入力してください.
inline const QString kRequired = QStringLiteral(" を入力してください");
inline const QString kSaveFirst = QStringLiteral(
    "データを保存されていません。\nデータを保存してから、印刷をおこなってください。");
inline const QString kPatternName = QStringLiteral("パターン名を入力してください。");
// Opening and closing parts that go around the pattern's name.
inline const QString kOverwriteOpen = QStringLiteral("「");
inline const QString kOverwriteClose = QStringLiteral("」に上書きします。\nよろしいですか？");
inline const QString kPatternSaveFailed = QStringLiteral("パターンを保存できませんでした。");
inline const QString kPatternDeleteFailed = QStringLiteral("パターンを削除できませんでした。");

}  // namespace organizer::records::msg
