#pragma once

#include <QString>
#include <cstdint>

// The calendar control library's folders: the install folder, the data root and the daily
// log's data sub-folder, settled once before the first control opens a database.
namespace panelctl::calendar::basCalMini {

// From the registry store (install folder and data root) and "DirName.ini".
void Main();
// The same from given folders (each gets a final "/"); "orbPath" of section "DirName" in the
// install folder's "DirName.ini" names the sub-folder, "orb" when missing.
void SubSetFolders(const QString& appPath, const QString& dataDir);
// 1 "Orbwide6.ini", 2 "OrbList.ini" in the data sub-folder; "" for any other type.
QString FncIniPath(int16_t type);

}  // namespace panelctl::calendar::basCalMini
