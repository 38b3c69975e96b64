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

// The same, naming the older file that is there but cannot be read (damaged, or of a form
// that is not read): "データの引継ぎに失敗しました。(5)\n読み込めないファイル: memo12.dat"
inline QString FncCovUnreadableMessage(int version, const QString& fileName)
{
    return FncCovFailMessage(version) + QStringLiteral("\n読み込めないファイル: ") + fileName;
}

inline const QString kCsvFailMessage = QStringLiteral("ＣＳＶファイルの読込に失敗しました。");

}  // namespace organizer::takeover
