/*
 * Holds the message, title and caption texts, most of them fixed, with one built from a number.
 */
#pragma once

#include <QString>

// The daily log's own texts, in one place.
namespace dailylog::msg {

inline const QString kAppTitle = QStringLiteral("日課");
inline const QString kUtilityTitle = QStringLiteral("ユーティリティ");
// The number goes between the brackets at the end: takeoverFailed(3) ends in "(3)".
inline QString takeoverFailed(int version)
{
    return QStringLiteral("データの引継ぎに失敗しました。(") + QString::number(version) + ")";
}
inline const QString kCsvFailed = QStringLiteral("ＣＳＶファイルの読込に失敗しました。");
inline const QString kFrom1900 = QStringLiteral("健康は1900年以降です。");
inline const QString kTo9999 = QStringLiteral("健康は9999年までです。");
inline const QString kYearFrom1900 = QStringLiteral("1900以降の年を指定してください。");
// Opens a full-width bracket that kCaptionSuffix closes, so the two belong around one text.
inline const QString kCaptionPrefix = QStringLiteral("日課（");
inline const QString kCaptionSuffix = QStringLiteral("）");

}  // namespace dailylog::msg
