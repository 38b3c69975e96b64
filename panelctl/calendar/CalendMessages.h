#pragma once

#include <QString>

// The calendar control's texts, in one place.
namespace panelctl::calendar::msg {

inline const QString kTitle = QStringLiteral("カレンダー");
inline const QString kWriteFailed = QStringLiteral("カレンダーに書き込めませんでした。");
inline const QString kMemoFailed = QStringLiteral("メモを保存できませんでした。");
inline const QString kNoCalendar =
    QStringLiteral("カレンダーが作成されていません。日記帳を起動すると作成されます。");
inline const QString kSealTip = QStringLiteral("シール");

}  // namespace panelctl::calendar::msg
