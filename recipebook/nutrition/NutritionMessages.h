#pragma once

#include <QString>

#include "recipebook/shell/RyoriMessages.h"

// The message texts of the recipe book's nutrition windows and modules, in one place.
namespace recipebook::nutrition::msg {
using recipebook::msg::kAppTitle;
inline const QString kAutoEntryTitle = QStringLiteral("基準自動登録");
inline const QString kKijunTitle = QStringLiteral("基準値");
inline const QString kError = QStringLiteral("ERROR");
// A count or largest-number query that failed before a registration.
inline const QString kCountError = QStringLiteral(" 件数取得エラー");
inline const QString kNoBirthDate = QStringLiteral("生年月日が設定されていません");
inline const QString kChanged = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに閉じると、"
    "変更した内容が失われます。\r\nよろしいですか？");
inline const QString kDeleteAsk = QStringLiteral("を削除します。\r\nよろしいですか？");
inline const QString kDeleteTitle = QStringLiteral("削除確認ﾒｯｾｰｼﾞ");
inline const QString kMsgTitle = QStringLiteral("ﾒｯｾｰｼﾞ");
}  // namespace recipebook::nutrition::msg
