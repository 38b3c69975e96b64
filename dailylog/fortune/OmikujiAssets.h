#pragma once

#include <QString>

// The fortune draw's own pictures and texts, drawn and written at build time: the frames
// "omi1.bmp" to "omi11.bmp", "omi13.bmp" and "omi14.bmp", one picture per fortune rank and
// "Omikuji.ini" with the hundred fortunes.
namespace dailylog::fortune {

bool FncWriteOmikujiAssets(const QString& folder);

}  // namespace dailylog::fortune
