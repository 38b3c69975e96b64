#pragma once

#include <QString>
#include <QStringList>

// The work of the postcard product's address-file import without widgets: the address files
// of a folder, the work copy in the data root's "Tmp/Quill/" that the social book reads, and
// its removal afterwards.
namespace suiteutil::basQuillImport {

// The work folder, data root + "Tmp/Quill/".
QString FncWorkFolder();

// The names of the files in folder whose names end in ".adb" (any letter case), in name order.
QStringList FncAdbFiles(const QString& folder);

// Checks folder + file and puts its sixth-version copy into the emptied work folder. The path
// of the copy, or empty with the message to show (not an address file, the work folder not
// prepared, the conversion or the copy failed); the source is only read.
QString FncPlaceWorkCopy(const QString& folder, const QString& file, QString* message);

// Removes the work folder with its files; false when something stays.
bool FncRemoveWorkFolder();

}  // namespace suiteutil::basQuillImport
