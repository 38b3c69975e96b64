/*
 * Holds the caption, the progress labels and the refusal messages as inline constants, which the
 * sources that include the header share.
 */
#pragma once

#include <QString>

// The menu-table print's texts, in one place.
namespace recipebook::menuprint::msg {

inline const QString kCaption = QStringLiteral("印刷");
inline const QString kKikanWrong = QStringLiteral("期間指定が正しくありません！");
inline const QString kErrorTitle = QStringLiteral("エラーメッセージ");
inline const QString kNoMeal = QStringLiteral("印刷する食事時を選んでください");
// The \r is part of the text, and the dialog test compares it.
inline const QString kNoRows =
    QStringLiteral("期間内に献立は登録されていません\r期間を指定し直してください");
inline const QString kPrinting = QStringLiteral("印刷中");
inline const QString kPreviewing = QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中");

}  // namespace recipebook::menuprint::msg
