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
// An action on the family settings while "Life.mdb" could not be opened.
inline const QString kDbUnavailable = QStringLiteral(
    "ライフプランのデータ（Life.mdb）を開けないため、この操作はできません。"
    "ライフプランを終了し、ユーティリティのバックアップから戻すか、データフォルダを確かめてください"
    "。");
// 選択 of the family registry while no row of the family grid is chosen.
inline const QString kNoRowForMember =
    QStringLiteral("家族構成の入力する行を選んでから、もう一度「選択」を押してください。");

inline QString takeoverFailed(const QString& version)
{
    return version.isEmpty() ? QStringLiteral("データの引継ぎに失敗しました。")
                             : QStringLiteral("データの引継ぎに失敗しました。(Ver") + version +
                                   QStringLiteral(")");
}

}  // namespace lifeplanner::msg
