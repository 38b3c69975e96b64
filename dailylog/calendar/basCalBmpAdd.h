#pragma once

#include <QString>
#include <cstdint>

// Adding a bitmap of the user's to the sticker (kind 1) or weather (kind 2) palette without
// widgets: the size check, the copy into the picture folder and the palette row.
namespace dailylog::basCalBmpAdd {

// "" when the file is a 19x19 bitmap; else the message to show.
QString FncCheckBmp(const QString& path);
// Where the file goes in the picture folder: its own name, or, when another file of that name
// is there already, the first free "name(n).ext" (an existing picture is never overwritten).
// A file chosen from the picture folder itself stays where it is.
QString FncTargetPath(const QString& source);
// Copies the file (unless it is in the picture folder already) and inserts its row with the
// next code and palette place. A copy that fails inserts nothing. False on any failure.
bool FncAddBmp(const QString& source, uint8_t sealFlg);

}  // namespace dailylog::basCalBmpAdd
