/*
 * Holds the control's Japanese texts as inline constants, so sources that include them share one
 * QString object for each. QStringLiteral builds the string data at compile time, so nothing is
 * decoded at run time.
 */
#pragma once

#include <QString>

// The health graph control's texts, in one place.
namespace panelctl::healthgraph::msg {

inline const QString kNonData =
    QStringLiteral("血圧・体温・体重・　身長・体脂肪率・脈拍から選んでここに表示させられます。");
inline const QString kDblClickTip = QStringLiteral("ダブルクリックすると健康が起動します。");
inline const QString kSettingsCaption = QStringLiteral("健康グラフ設定");
inline const QString kNoName = QStringLiteral("グラフを表示する人の名前を指定してください。");
inline const QString kBoxTitle = QStringLiteral("健康グラフ");
inline const QString kMenu = QStringLiteral("設定");
inline const QString kWriteFailed = QStringLiteral("健康グラフの設定を保存できませんでした。");

}  // namespace panelctl::healthgraph::msg
