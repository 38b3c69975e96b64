#pragma once

#include <QString>

// Paths of the suite: "/" separators; folders end with "/". Existing files and folders are
// found whatever their letter case ("def/kakdef/" finds "Def/KakDef/"); new ones get the
// spelling the caller gives. Nothing here upper-cases a name.
namespace platform::paths {

// "\" becomes "/"; a Windows drive prefix is not interpreted.
QString fromWindows(const QString& path);
// A folder path that ends with exactly one "/" ("" stays "").
QString withSlash(const QString& folder);

// The existing path that matches the given one ignoring letter case, level by level
// (an exact match wins). When some level does not exist, the matched prefix followed by the
// rest as given. A trailing "/" is kept.
QString resolve(const QString& path);

bool fileExists(const QString& path);    // resolve() then a regular file
bool folderExists(const QString& path);  // resolve() then a folder

// Creates every missing level, matching existing levels by case-insensitive lookup; the new
// levels get the given spelling. false when a level cannot be created.
bool makePath(const QString& folder);

// True when the path is absolute, has no "." or ".." level, and lies inside root (both
// resolved). Used for every path that arrives from outside.
bool isInside(const QString& path, const QString& root);

// The install's own tree of templates, ending with "/": "Def/" of the installed data beside the
// program ("<program folder>/../share/lumora6/Def/"), else of $LUMORA6_INSTALL_DIR (a program run
// from the build tree, tests); "" when neither is a folder. The installer owns it and the
// household cannot write it, so a template is copied from here only, never from the data
// root's shared "Def/", where any member's account may have put something else.
QString installTemplates();

// The message that refuses a chosen path naming something that is there but is no plain file
// (a folder, a FIFO, a device; a link is followed), "" otherwise: such a path is never opened,
// since reading a FIFO would wait for a writer for good. A missing path is left to the caller.
QString notPlainFileRefusal(const QString& path);

}  // namespace platform::paths
