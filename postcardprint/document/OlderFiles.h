#pragma once

#include <QByteArray>
#include <QString>

#include "postcardprint/document/PostObjects.h"

namespace postcardprint {

// 1 when the file's first line begins with an older address-data header.
bool IsOldHeadFile(const QString& path);
// 1 when the file is an older picture-side layout in profile form.
bool IsOldTailFile(const QString& path);
// "top,left,height,width" in 0.1 mm; missing numbers leave their edges at 0.
PRect ParseRectText(const QByteArray& text);

}  // namespace postcardprint
