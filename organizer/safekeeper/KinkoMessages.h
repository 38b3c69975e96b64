#pragma once

#include <QString>

// The messages of the safe-keeper card window, in one place.
namespace organizer::safekeeper::msg {

inline const QString kPickACard =
    QStringLiteral("一覧表から、印刷するデータを１件選択してください。");
inline const QString kReadFailed = QStringLiteral("レコードの取得に失敗しました");
inline const QString kPasswordNotSet = QStringLiteral("パスワードを設定できませんでした。");
// Said after a password was set: the box's data are keyed with it.
inline const QString kPasswordCannotBeRecovered = QStringLiteral(
    "パスワードを忘れると、zivのデータは開けなくなります。パスワードは復元できま"
    "せんので、忘れないようにしてください。");
// Follows the required field's name: "種類 を入力してください".
inline const QString kEnterSuffix = QStringLiteral(" を入力してください");
// The deposit's refusal, written without the blank.
inline const QString kEnterDepositKind = QStringLiteral("種類を入力してください");
inline const QString kPinMask = QStringLiteral("****");
// A day of the month above 31 put in at once, named by the box's caption ("締日").
inline QString dayOutOfRange(const QString& name)
{
    return name + QStringLiteral("は1から31の数値で入力してください。");
}

}  // namespace organizer::safekeeper::msg
