#pragma once

#include <QString>

// The health graph control's settings: section "KenkouG" of the panel's "PanelSet.ini"
// (Person, Type1, Type2), read once at start and written only by the settings dialog.
namespace panelctl::healthgraph::basPanelSet {

// The folders (each gets a final "/") and the settings file; "orbPath" and "comPath" come
// from the install folder's "DirName.ini".
void SubSetFolders(const QString& appPath, const QString& dataPath);
void SubKenkouGRead();
// false when the file could not be written (the settings in memory stay as set).
bool SubKenkouGWrite();

}  // namespace panelctl::healthgraph::basPanelSet
