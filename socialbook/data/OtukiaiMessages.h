#pragma once

#include <QString>
#include <cstdint>

// The social book's texts, in one place.
namespace socialbook::msg {

inline const QString kAppTitle = QStringLiteral("rorov");
inline const QString kUtilityTitle = QStringLiteral("ユーティリティ");
inline const QString kCsvFailed = QStringLiteral("ＣＳＶファイルの読込に失敗しました。");
inline QString takeoverFailed(int16_t version)
{
    return QStringLiteral("データの引継ぎに失敗しました。(") + QString::number(version) +
           QLatin1Char(')');
}

}  // namespace socialbook::msg
