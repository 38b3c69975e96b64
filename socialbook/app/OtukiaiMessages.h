#pragma once

#include <QString>

// The social book's texts, in one place.
namespace socialbook::msg {

inline const QString kAppTitle = QStringLiteral("rorov");
inline const QString kUtilityTitle = QStringLiteral("ユーティリティ");

}  // namespace socialbook::msg
