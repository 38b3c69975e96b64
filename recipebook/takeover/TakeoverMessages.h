#pragma once

#include <QString>
#include <cstdint>

#include "platform/oldrecords/RecordFormat.h"

// The texts of the recipe take-over, kept in one place. Every outcome also goes to
// "cvtryori.log" in the data root.
namespace recipebook::takeover::msg {

inline const QString kUtilTitle = QStringLiteral("ユーティリティ");
inline const QString kRyoriTitle = QStringLiteral("Lumora６－料理");
inline const QString kNotFound =
    QStringLiteral("料理のデータが見つかりませんでした。") + QChar(10) +
    QStringLiteral("旧バージョンの[Lumora]のインストール先をフォルダで指定してください。");
inline const QString kNoFolder = QStringLiteral("ﾌｫﾙﾀﾞを作成できませんでした。");
inline const QString kNoVer3Folder = QStringLiteral("Ver3用ﾜｰｸﾌｫﾙﾀﾞを作成できませんでした。");
inline const QString kFailed = QStringLiteral("データの引継ぎに失敗しました。");
inline const QString kConvertError =
    QStringLiteral("変換中にエラーが発生しました。") + QChar(13) + QChar(10);
inline const QString kSameCode = QStringLiteral("同じｺｰﾄﾞがすでにあります");
inline const QString kOverwriteError = QStringLiteral("上書き処理でエラー：");
inline const QString kWriteError = QStringLiteral("書込み処理でエラー：");
// A leftover of a take-over that the recipe folder cannot be told apart from: nothing is moved.
inline const QString kLeftover = QStringLiteral(
    "前回のデータの引継ぎで退避した料理のデータ（SvRyori6）が残っています。"
    "内容を確かめてから、もう一度実行してください。");

// "データの引継ぎに失敗しました。(detail)"
inline QString failed(const QString& detail) { return kFailed + u'(' + detail + u')'; }

// The detail of a stop of the access layer: the file, the operation and the status.
inline QString stopDetail(const QString& file, const QString& operation, int16_t status)
{
    QString text = QStringLiteral("%1 %2 状態%3").arg(file, operation).arg(status);
    const std::string why = platform::oldrecords::statusMessage(status);
    if (!why.empty()) text += u' ' + QString::fromStdString(why);
    return text;
}

}  // namespace recipebook::takeover::msg
