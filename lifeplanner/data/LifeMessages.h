#pragma once

#include <QString>

// The life planner's own texts.
namespace lifeplanner::msg {

inline const QString kAppName = QStringLiteral("ライフプラン");
inline const QString kCaptionPlan = QStringLiteral("ライフプラン（ライフプラン）");
inline const QString kCaptionMoney = QStringLiteral("ライフプラン（マネープラン）");
inline const QString kUtilityTitle = QStringLiteral("ユーティリティ");
inline const QString kDbOpenFailed =
    QStringLiteral("ライフプランのデータを開けませんでした。データフォルダを確かめてください。");

inline QString takeoverFailed(const QString& version)
{
    return version.isEmpty() ? QStringLiteral("データの引継ぎに失敗しました。")
                             : QStringLiteral("データの引継ぎに失敗しました。(Ver") + version +
                                   QStringLiteral(")");
}

}  // namespace lifeplanner::msg
