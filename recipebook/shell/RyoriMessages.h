/*
 * Defines the Japanese texts shown by the recipe book's windows and start routine as inline
 * constants, so source files that include them share one object for each. Some are whole messages,
 * while others are fragments that need a name or number joined to them.
 */
#pragma once

#include <QString>

// The recipe book's message texts, in one place.
namespace recipebook::msg {

inline const QString kAppTitle = QStringLiteral("Lumora６－料理");
inline const QString kMainCaption = QStringLiteral("料理");
// FncRyoriStart shows this when FncFileCheck gives 1, and the read-only text when it gives 2.
inline const QString kFileMissing =
    QStringLiteral("必要なファイルがありません。処理を中止します。");
inline const QString kFileReadOnly =
    QStringLiteral("ファイルが読み取り専用になっています。変更してください。");
// Names the start as the screen when Set.mdb or Shoku.mdb fails to open.
inline const QString kStartScreen = QStringLiteral("ｽﾀｰﾄ");
// Begins with a particle, so the name of what failed to start must come before it.
inline const QString kShellFailed = QStringLiteral("の起動に失敗しました。");
inline const QString kDbErrHead =
    QStringLiteral("エラーが発生しました。このメッセージはお問い合わせの際に必要となります。");
// Shown when command 14 or 19 arrives while a window is open.
inline const QString kJobWhileOpen =
    QStringLiteral("料理の画面を閉じてから、もう一度実行してください。");
inline const QString kNotReady = QStringLiteral("この画面は準備中です。");

// The food and recipe search.
inline const QString kSearchCaption = QStringLiteral("たべもの検索");
inline const QString kNoRecipeFound = QStringLiteral("該当する料理が見つかりませんでした。");
inline const QString kNothingToPrint =
    QStringLiteral("印刷する内容が見つかりません。\n検索して一覧表示してください。");

// The number pad.
inline const QString kNumpadCaption = QStringLiteral("数値入力");
inline const QString kMessageTitle = QStringLiteral("メッセージ");
inline const QString kNumpadBadValue = QStringLiteral("正しい値を入力して下さい");
// The largest allowed denominator goes between head and tail.
inline const QString kNumpadDenominatorHead = QStringLiteral("分数の分母には 1～");
inline const QString kNumpadDenominatorTail = QStringLiteral(" までの値を入力して下さい");

// The printing progress box.
inline const QString kPrintingCaption = QStringLiteral("印刷中");
inline const QString kPreviewingCaption = QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中");
inline const QString kPrintingMessage = QStringLiteral("ただいま印刷中・・・");
inline const QString kPrintingCancel = QStringLiteral("印刷中止");
inline const QString kPreviewMessage = QStringLiteral("ただいま印刷ﾌﾟﾚﾋﾞｭｰ中・・・");
inline const QString kPreviewCancel = QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中止");
inline const QString kPrintCancelAsk = QStringLiteral("印刷をキャンセルします。よろしいですか？");
inline const QString kPrintCancelTitle = QStringLiteral("印刷中止確認ﾒｯｾｰｼﾞ");

}  // namespace recipebook::msg
