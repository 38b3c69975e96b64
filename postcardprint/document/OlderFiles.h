#pragma once

#include <QByteArray>
#include <QString>

#include "postcardprint/document/PostObjects.h"

namespace postcardprint {

// 1 when the file's first line begins with an older address-data header.
bool IsOldHeadFile(const QString& path);
// 1 when the file is an older picture-side layout in profile form.
bool IsOldTailFile(const QString& path);
class Archive;

// Reads a layout's paper size and orientation and says whether they could be a paper's: both
// sides from 1 to 3276.7 mm and the orientation 0 or 1.
bool PlausiblePaper(Archive& ar);
// Whether the file at path is a layout of the other side: it reads as the other side's layout
// file and not as this side's (each test as CHeadDoc::IsLayoutFile). A file that cannot be
// read is left to the reading to report.
bool IsOtherSideLayout(const QString& path, bool (*isOwn)(const QByteArray&),
                       bool (*isOther)(const QByteArray&));
// "top,left,height,width" in 0.1 mm; missing numbers leave their edges at 0.
PRect ParseRectText(const QByteArray& text);

}  // namespace postcardprint
