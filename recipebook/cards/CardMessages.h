/*
 * Holds message texts as inline constants, so each is one object however many sources include the
 * header. Some are whole messages; others are a head or a tail that needs a name put beside it to
 * make a sentence. Line breaks inside a message are CR LF.
 */
#pragma once

#include <QString>

#include "recipebook/shell/RyoriMessages.h"

// The message texts of the recipe card and its windows, in one place.
namespace recipebook::cards::msg {
using recipebook::msg::kAppTitle;
inline const QString kCaption = QStringLiteral("料理カード");
inline const QString kNoName = QStringLiteral("料理名を入力してください。");
inline const QString kNoYomi = QStringLiteral("よみがなを入力してください。");
// This one asks for 1 or more, the next for a whole number of 1 or more.
inline const QString kNumMin = QStringLiteral("人分を１以上で入力してください。");
inline const QString kNumInt = QStringLiteral("人分は１以上の整数値で入力してください。");
inline const QString kDupFailed = QStringLiteral("重複チェックに失敗しました");
inline const QString kDupAsk = QStringLiteral(
    "すでに同じ料理名の料理カードが登録されています。\r\nこの料理名で登録してよろしいですか？");
inline const QString kCodesFull = QStringLiteral("これ以上料理カードの登録ができません。");
inline const QString kErrorTitle = QStringLiteral("エラーメッセージ");
// Head and tail enclose the name of what uses the recipe; with kKondt between them they read as
// one sentence.
inline const QString kUsedHead = QStringLiteral("この料理データは");
inline const QString kUsedTail = QStringLiteral("で使用されています。\r\n削除できません。");
inline const QString kKondt = QStringLiteral("献立");
inline const QString kHasChildren = QStringLiteral(
    "子料理カードが登録されているので削除することはできません。\r\n"
    "子料理カードを削除してから、この料理カードの削除をおこなってください。");
// Begins with a particle, so the name of the thing to delete must come directly before it.
inline const QString kDeleteAsk = QStringLiteral("を削除します。\r\nよろしいですか？");
// This and the next two differ in the action that would lose the edits: closing, showing the next
// card, showing the previous one.
inline const QString kQClose = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに閉じると、"
    "変更した内容が失われます。\r\nよろしいですか？");
inline const QString kQNext = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに次のデータを表示すると、"
    "変更した内容が失われます。\r\nよろしいですか？");
inline const QString kQPrev = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに前のデータを表示すると、"
    "変更した内容が失われます。\r\nよろしいですか？");
// The head ends with an open bracket and the tail closes it; a name belongs between them.
inline const QString kQSuppliedHead = QStringLiteral("内容が変更されています。\r\n(");
inline const QString kQSuppliedTail = QStringLiteral(
    "を自分風に修正し保存する場合は\r\n料理集を「Lumoraの料理集」に変更してください）\r\n"
    "表示中の料理カードを保存せずに次のﾃﾞｰﾀを表示してよろしいですか？");
inline const QString kPrintChanged =
    QStringLiteral("内容が変更されています。登録または上書きしてから印刷してください。");
inline const QString kPrintNoCard =
    QStringLiteral("登録済みの料理カードを表示してから印刷してください。");
inline const QString kNoFood = QStringLiteral("該当食品がありません");
// Also a tail: the name of the food being replaced goes in front.
inline const QString kReplaceFood = QStringLiteral("をこの食品に置き換えてよろしいですか？");
// The limit is inclusive: 9999 itself is allowed, as is 100 in the next text.
inline const QString kMax9999 = QStringLiteral("9999以下の値を入力してください。");
inline const QString kMaxKeisu = QStringLiteral("吸収率は100以下の値です");
// A save that did not reach the file: the card stays on screen, still marked changed.
inline const QString kNotSaved =
    QStringLiteral("料理カードを保存できませんでした。入力した内容は画面に残っています。");
}  // namespace recipebook::cards::msg
