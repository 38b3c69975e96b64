#pragma once

#include <sys/types.h>

#include <QString>

// The rights of the family's data. The data root is the family's alone: no account outside it
// reads anything in it. A file is the user's alone (0600), or the household's (0660) in a
// folder the household shares (a set-group-ID folder of its group); a folder is the user's
// alone (0700), or the household's (2770) in a shared one.
namespace platform::paths {

// The rights of a new file, and of a new folder, made in the given folder.
mode_t fileModeIn(const QString& folder);
mode_t folderModeIn(const QString& folder);

// The process umask for a program working on the data root: nothing for other accounts, and
// nothing for the group either unless the root is the household's. The umask of the process is
// set to it (it covers the folders and files the program's parts make without a mode of their
// own).
void useDataUmask(const QString& dataRoot);

// Copies a file as QFile::copy does (false when `to` exists), but the copy has the rights of
// a new file of its folder from the start, never the source's (a template of the install is
// readable by everyone). Only a plain file is copied (a link at its name, a FIFO or a device is
// not opened for long, nor read), and at most as many bytes as it had when it was opened. For a
// file below the data root, platform::dataroot::copyFile() is the one to use.
bool copyFile(const QString& from, const QString& to);

// Gives an existing plain file, or folder, of the user's the rights of a new one of its folder.
// A link is never followed (false).
bool fitRights(const QString& path);

// Gives every file and folder below root (root included) the rights above, as far as the user
// may change them; links are neither followed nor changed, nor is anything that is not a plain
// file or a folder. Returns how many entries were changed, -1 when root cannot be opened.
int tightenTree(const QString& root);

}  // namespace platform::paths
