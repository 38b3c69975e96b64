#pragma once

#include <QString>

// The messages of the take-over of older data and of the CSV import, in one place.
namespace organizer::takeover {

inline const QString kUtilityTitle = QStringLiteral("ユーティリティ");

// "データの引継ぎに失敗しました。(" + the older version's number + ")"
inline QString FncCovFailMessage(int version)
{
    return QStringLiteral("データの引継ぎに失敗しました。(") + QString::number(version) + u')';
}

inline const QString kCsvFailMessage = QStringLiteral("ＣＳＶファイルの読込に失敗しました。");

}  // namespace organizer::takeover
