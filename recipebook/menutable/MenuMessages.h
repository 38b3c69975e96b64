#pragma once

#include <QString>

// The menu table's own texts: captions and the messages its windows show.
namespace recipebook::menutable::msg {

inline const QString kCaption = QStringLiteral("献立表");
inline const QString kSaveFailed =
    QStringLiteral("献立表を保存できませんでした。入力した内容は画面に残っています。");
inline const QString kLoadFailed =
    QStringLiteral("献立表のデータを読み込めませんでした。この日の献立は保存されません。");
inline const QString kRecipeLimit = QStringLiteral("1000未満の数値を入力してください。");
inline const QString kFoodLimit = QStringLiteral("9999以下の値を入力してください。");
inline const QString kErrorTitle = QStringLiteral("エラーメッセージ");
inline const QString kReplaceHead = QStringLiteral("をこの");
inline const QString kReplaceTail = QStringLiteral("に置き換えてよろしいですか？");
inline const QString kServingsUnit = QStringLiteral("人分");

}  // namespace recipebook::menutable::msg
