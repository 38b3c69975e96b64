/*
 * Holds the window titles, questions and error texts as ready-made Japanese strings. Being inline
 * constants, they can be included from several sources and still be one object each. Line breaks
 * inside a text are written as CR LF. kPostdictReplaceCode is a pattern whose %1 and %2 must be
 * filled before it is shown, and takeoverFailed builds its text at each call.
 */
#pragma once

#include <QString>
#include <cstdint>

// The social book's texts, in one place.
namespace socialbook::msg {

inline const QString kAppTitle = QStringLiteral("rorov");
inline const QString kUtilityTitle = QStringLiteral("ユーティリティ");
inline const QString kCsvFailed = QStringLiteral("ＣＳＶファイルの読込に失敗しました。");
inline const QString kMessageTitle = QStringLiteral("メッセージ");
inline const QString kNameMissing = QStringLiteral("名前 を入力してください。");
inline const QString kCategoryMissing = QStringLiteral("分類 を入力してください。");
inline const QString kDeleteWithFamily =
    QStringLiteral("削除します。よろしいですか？\r\n(削除すると 家族の情報も失われます。)");
inline const QString kChooseToPrint =
    QStringLiteral("一覧表から、印刷するデータを１件選択してください。");
// Begins with two line breaks, so that it stands as a paragraph of its own after whatever text
// precedes it.
inline const QString kPostdictMissing =
    QStringLiteral("\r\n\r\n郵便番号検索に必要なファイルが見つかりません。");
inline const QString kPostdictNoHit = QStringLiteral("検索結果が見つかりません");
inline const QString kPostdictChoose = QStringLiteral("検索結果の一覧表から選択してください。");
// The typed postal code and the one the dictionary found for the address.
inline const QString kPostdictReplaceCode =
    QStringLiteral("入力されている郵便番号「%1」を「%2」に置き換えますか？");
inline const QString kFamilyNameMissing = QStringLiteral("名前を入力してください");
inline const QString kFamilySaveFailed = QStringLiteral("家族の情報を保存できませんでした。");
inline const QString kFamilyDeleteFailed = QStringLiteral("家族の情報を削除できませんでした。");
inline const QString kRecordReadFailed = QStringLiteral("レコードの取得に失敗しました");
inline const QString kBookNeedsName =
    QStringLiteral("住所録は、名前をつけないと使用できません。\r\n画面を閉じてよろしいですか？");
inline const QString kNoPartnerFound =
    QStringLiteral("該当する住所が無いので、住所録へ切り替えることはできません");
inline const QString kSwitchToAddressBook =
    QStringLiteral("住所録に切り替えて、検索結果を表示します。よろしいですか。");
// Puts the number in parentheses behind the text: 3 gives "データの引継ぎに失敗しました。(3)".
inline QString takeoverFailed(int16_t version)
{
    return QStringLiteral("データの引継ぎに失敗しました。(") + QString::number(version) +
           QLatin1Char(')');
}

}  // namespace socialbook::msg
