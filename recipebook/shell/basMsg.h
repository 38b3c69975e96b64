#pragma once

#include <QString>
#include <cstdint>

#include "recipebook/data/DbErrText.h"

// The recipe book's two error boxes (plain application message boxes with an OK button).
namespace recipebook::basMsg {

// screen name + "画面で" + file name + "ファイルの処理に失敗しました", titled with the
// application's title.
void SubFileErrMsg(const QString& screenName, const QString& fileName);

// The box of FncDbErrText's text, titled with the title.
void SubDbErrMsg(const QString& title, const QString& detail, uint8_t operation);

}  // namespace recipebook::basMsg
