#pragma once

#include <QString>
#include <cstdint>

// The text of the recipe book's database error box, which the data modules hand back for the
// window layer to show.
namespace recipebook::basMsg {

// The fixed head, two line breaks, the title, a blank and the detail, then by operation
// 0 " INSERT エラー", 1 " UPDATE エラー", 3 " DELETE エラー", 4 " 初期設定エラー" (others
// nothing).
QString FncDbErrText(const QString& title, const QString& detail, uint8_t operation);

}  // namespace recipebook::basMsg
