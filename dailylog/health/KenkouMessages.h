/*
 * Each text is an inline QString, so the sources that include it share one object and a wording is
 * changed here alone.
 */
#pragma once

#include <QString>

// The health view's own texts, in one place.
namespace dailylog::health::msg {

inline const QString kSaveFailed =
    QStringLiteral("健康データを保存できませんでした。入力した内容は画面に残っています。");
inline const QString kFrom1900 = QStringLiteral("入力できるのは1900年以降です。");
inline const QString kTo9999 = QStringLiteral("入力できるのは9999年までです。");
inline const QString kEnterYmd = QStringLiteral("年月日を記入して下さい。");
inline const QString kEnterCheckDate = QStringLiteral("診断日を記入してください。");
inline const QString kRegister = QStringLiteral("<<家族の登録>>");
inline const QString kNoChecks = QStringLiteral("過去の記録なし");
// The health graphs and prints.
inline const QString kNoGraphData = QStringLiteral("データが見つかりません");
inline const QString kChooseItem = QStringLiteral("印刷する項目を選んでください");
inline const QString kNoPrintData =
    QStringLiteral("該当するデータが無いので、印刷を行いませんでした。");
// The limit goes in as plain digits without grouping: 300 gives "最大値は 300 です". It is an int, so
// decimals must be dealt with before the call.
inline QString maxValue(int limit)
{
    return QStringLiteral("最大値は ") + QString::number(limit) + QStringLiteral(" です");
}

}  // namespace dailylog::health::msg
