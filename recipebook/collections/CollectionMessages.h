/*
 * Holds fixed Japanese message texts as inline constants, one shared QString object each however
 * many sources include them, and builds two confirmation questions around the caller's action or
 * title.
 */
#pragma once

#include <QString>

// The texts the menu collections and the fridge check show.
namespace recipebook::collections::msg {

inline const QString kCaption = QStringLiteral("献立集");
inline const QString kEntryCaption = QStringLiteral("献立集登録");
inline const QString kMessage = QStringLiteral("メッセージ");
inline const QString kRowMax = QStringLiteral("200件以上入力できません");
inline const QString kNoTitle = QStringLiteral("献立タイトルを入力してください。");
inline const QString kNoItems = QStringLiteral("材料を入力してください。");
inline const QString kNotWhole =
    QStringLiteral("「全体」献立表が選択されていないため、献立表へコピーできません。");
inline const QString kCopied = QStringLiteral("献立表へコピーしました｡");
inline const QString kNothingToCopy = QStringLiteral("コピーする内容がありません。");
inline const QString kNoDetail = QStringLiteral("詳細表示する内容がありません。");
// The same word as kMessage in half-width katakana, so the two strings do not compare equal.
inline const QString kHalfMessage = QStringLiteral("ﾒｯｾｰｼﾞ");
inline const QString kSaveFirst = QStringLiteral("表示中の献立表を登録してから印刷してください");
inline const QString kPrintCaption = QStringLiteral("献立表印刷");
// The two limits read differently: this text excludes 1000 itself, while kFoodMax includes 9999.
inline const QString kRecipeMax = QStringLiteral("1000未満の数値を入力してください。");
inline const QString kFoodMax = QStringLiteral("9999以下の値を入力してください。");
inline const QString kErrorCaption = QStringLiteral("エラーメッセージ");

// "内容が変更されていますが、" CR "表示中の内容を保存せずに " + action + "してよろしいですか？"
inline QString changeQuestion(const QString& action)
{
    return QStringLiteral("内容が変更されていますが、") + QChar(13) +
           QStringLiteral("表示中の内容を保存せずに ") + action +
           QStringLiteral("してよろしいですか？");
}

// The title goes in unchanged, so an empty one leaves 「」. Lines break with CR LF here, while
// changeQuestion uses a lone CR.
inline QString deleteQuestion(const QString& title)
{
    return QStringLiteral("表示中の「") + title +
           QStringLiteral(
               "」の内容を削除してもよろしいですか？\r\n"
               "※料理・食品名を削除する場合は消しゴムアイコン（行削除）でおこないます。");
}

}  // namespace recipebook::collections::msg
