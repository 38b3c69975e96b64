/*
 * Collects the Japanese captions, questions and error texts as inline constants, so that all
 * sources including the header share one object for each text.
 */
#pragma once

#include <QString>

// The menu table's own texts: captions and the messages its windows show.
namespace recipebook::menutable::msg {

inline const QString kCaption = QStringLiteral("献立表");
// FncSaveKondt returns this when the transaction cannot start or commit. It promises that the
// input is still there, which holds because Rows and Modified are kept.
inline const QString kSaveFailed =
    QStringLiteral("献立表を保存できませんでした。入力した内容は画面に残っています。");
// Says the day will not be saved, which matches the block that a failed load puts on FncSaveKondt.
inline const QString kLoadFailed =
    QStringLiteral("献立表のデータを読み込めませんでした。この日の献立は保存されません。");
inline const QString kRecipeLimit = QStringLiteral("1000未満の数値を入力してください。");
// Here the limit itself is allowed, 9999 passes; the recipe text above excludes its limit of 1000.
inline const QString kFoodLimit = QStringLiteral("9999以下の値を入力してください。");
inline const QString kErrorTitle = QStringLiteral("エラーメッセージ");
// Head and tail form one question, with a word before the head and another between the two.
inline const QString kReplaceHead = QStringLiteral("をこの");
inline const QString kReplaceTail = QStringLiteral("に置き換えてよろしいですか？");
inline const QString kServingsUnit = QStringLiteral("人分");

}  // namespace recipebook::menutable::msg

namespace recipebook::menutable::msg {

inline const QString kGaisyokuCaption = QStringLiteral("外食リスト");
inline const QString kNameMissing = QStringLiteral("名称を正しく入力してください。");
inline const QString kNameTitle = QStringLiteral("外食リスト");
// A question and not a refusal: equal names are allowed.
inline const QString kSameName = QStringLiteral(
    "すでに同じ名前の外食データが登録されています。\nこの名前で登録してよろしいですか？");
inline const QString kDeleteAsk =
    QStringLiteral("表示中のデータをします。\n削除してよろしいですか？");
inline const QString kNoNumber =
    QStringLiteral("外食データの番号を読み込めませんでした。登録できません。");

}  // namespace recipebook::menutable::msg

namespace recipebook::menutable::msg {

inline const QString kServingsCaption = QStringLiteral("献立人数");
inline const QString kUnsavedClose =
    QStringLiteral("内容が変更されています。\n保存せず終了してもよろしいですか？");
inline const QString kOthersRange = QStringLiteral("0から99までの数値を入力してください。");

}  // namespace recipebook::menutable::msg
