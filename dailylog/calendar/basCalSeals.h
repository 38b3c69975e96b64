#pragma once

#include <QString>

// The standard pictures of the palettes: 36 stickers "SEAL01.BMP"-"SEAL36.BMP" and 6 weather
// pictures "TENKI01.BMP"-"TENKI06.BMP", 19x19 bitmaps drawn here (the build draws them into
// the template folder "Def/Orbdef/CalBmp/").
namespace dailylog::basCalSeals {

inline QString sealName(int n)
{
    return QStringLiteral("SEAL%1.BMP").arg(n, 2, 10, QLatin1Char('0'));
}
inline QString tenkiName(int n)
{
    return QStringLiteral("TENKI%1.BMP").arg(n, 2, 10, QLatin1Char('0'));
}

// Draws every standard picture into the folder; false when one cannot be written.
bool FncDrawStandardSeals(const QString& folder);
// Copies the standard pictures of the template folder that the sticker folder lacks.
void SubCopyMissingSeals(const QString& templateFolder, const QString& sealFolder);

}  // namespace dailylog::basCalSeals
