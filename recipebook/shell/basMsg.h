#pragma once

#include <QString>
#include <cstdint>

// The recipe book's two error boxes (plain application message boxes with an OK button).
namespace recipebook::basMsg {

// screen name + "画面で" + file name + "ファイルの処理に失敗しました", titled with the
// application's title.
void SubFileErrMsg(const QString& screenName, const QString& fileName);

// The fixed head, two line breaks, the title, a blank and the detail, then by operation
// 0 " INSERT エラー", 1 " UPDATE エラー", 3 " DELETE エラー", 4 " 初期設定エラー" (others
// nothing); the box is titled with the title.
void SubDbErrMsg(const QString& title, const QString& detail, uint8_t operation);
QString FncDbErrText(const QString& title, const QString& detail, uint8_t operation);

}  // namespace recipebook::basMsg
