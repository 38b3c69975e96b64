#pragma once

#include <QString>
#include <functional>

class QWidget;

// Pictures from the suite's data folder.
namespace common::basLoadPic {

// The data root (ending with "/"); by default the registry's DataPath. Tests set their own.
void SetDataPathProvider(std::function<QString()> provider);
QString DataPath();

// Clears the control's picture, then loads data root + subFolder + fileName into it (a QLabel
// or a PictureBox). An empty file name, or a file that is missing or unreadable, leaves the
// control without a picture.
void SubLoadPic(QWidget* control, const QString& subFolder, const QString& fileName);
// The skin chosen in "Panel\Panel.ini" ([Generic] SkinName, empty when the file is missing).
QString FncSkinName();
// When the skin is exactly "warm", loads its background "Def\Picture\Card\TMRBACK2.bmp" into
// the control; any other skin, or a missing file, leaves the designed picture.
void SubLoadSkinBack(QWidget* control);

}  // namespace common::basLoadPic
