/*
 * Fixed message texts shared by the card services, with one function that builds a text around a
 * caption. Some entries are whole sentences, while others are fragments that the caller has to
 * complete before showing them.
 */
#pragma once

#include <QString>

// The messages of the card services, in one place.
namespace common::cards::msg {

inline const QString kSaveQuestion = QStringLiteral("作成中のカードを保存しますか？");
inline const QString kOverwriteQuestion = QStringLiteral("変更を上書きしますか？");
inline const QString kDeleteQuestion = QStringLiteral("削除します。よろしいですか？");
inline const QString kPrinterQuestion = QStringLiteral("プリンターの準備はよろしいですか?");
inline const QString kQuestionTitle = QStringLiteral("メッセージ");
inline const QString kSaveFailed =
    QStringLiteral("カードを保存できませんでした。入力した内容は画面に残っています。");
inline const QString kDeleteFailed = QStringLiteral("カードを削除できませんでした。");
inline const QString kWrongPassword =
    QStringLiteral("パスワードが一致しません。入力しなおしてください。");
inline const QString kWrongCurrentPassword =
    QStringLiteral("現在のパスワードが正しくありません。入力しなおしてください。");
inline const QString kPasswordForm =
    QStringLiteral("パスワードは半角英数字４文字で入力してください。");
// Begins with a particle, so the name of what was not found has to go in front.
inline const QString kNotFound = QStringLiteral("が見つかりません。");
// Ends with an open parenthesis: the caller adds the detail and closes it. kScanCancelled is built
// the same way.
inline const QString kScannerMissing =
    QStringLiteral("TWAIN機器が接続されているかを確認してください。(");
inline const QString kScanCancelled =
    QStringLiteral("TWAIN機器からの画像取込がキャンセルされました。(");
inline const QString kNoMemory = QStringLiteral("メモリが足りないため、表示出来ません");
inline const QString kPictureSaveFailed = QStringLiteral("画像を保存できませんでした。");
// A card's date that cannot be (month 13, 31 April, day 0), named by the date's caption.
inline QString badDate(const QString& name)
{
    // The caption becomes the subject of the sentence; an empty name would leave it starting with
    // a particle.
    return name + QStringLiteral("は正しい日付を入力してください。");
}

}  // namespace common::cards::msg
