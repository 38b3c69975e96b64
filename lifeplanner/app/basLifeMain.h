#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

// The life planner's start routine: every method of clsLife hands its command text to
// FncLifeStart, which finds the folders, repairs after a broken-off run and dispatches.
namespace lifeplanner {
class frmMain;
}

namespace lifeplanner::basLifeMain {

// Splits at every comma; pieces before a comma count even when empty, the rest after the last
// comma only when it is not empty ("" gives 0, "14," gives 1).
void SubSplitComma(QStringList& parts, const QString& text, int16_t& count);
// The data root, the "DirName.ini" folders of the data root (life, com, orb), the life and
// common folders created when missing, the install folder and the help file.
void SubSetPaths();
void SubSetOldFileList();
// "" shows the main window; "14,…" takes over older data, "19,…" restores a backup.
bool FncLifeStart(const QString& command);

QPointer<frmMain>& MainForm();
void SubSetMainForm(frmMain* form);

}  // namespace lifeplanner::basLifeMain
