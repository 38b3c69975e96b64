#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Older installations of the suite: where they are found, which version a folder holds and
// where each application's older data lie in it.
namespace suiteutil::OldInstallation {

struct Found
{
    QString path;     // ends with "/"
    QString version;  // "5", "4", "3" or "2"
};

// The places searched for older installations: the user's home folder and the mount points of
// the disks (the fixed drives of the older systems), in name order, each ending with "/".
QStringList FncSearchRoots();

// In each root, the folders "orbdata5" (version 5), "orbdata" (4), "orbwide3" (3) and
// "orbwide" (2), found in any letter case: newest version first, within a version in root
// order.
QList<Found> FncSearch(const QStringList& roots);

// The version of the older installation in folder: "Orbwide.exe" 1, "Orb32.exe" 2,
// "Orbwide3.exe" 3 (the last one present wins); without them a folder named "ORBDATA" 4 or
// "ORBDATA5" 5 (any letter case); 0 when none.
int FncRecognize(const QString& folder);

// Sets utility()'s five older folders for the version and the chosen folder.
void SubSetOldPaths(int version, const QString& folder);

// The name the version step shows for a version text.
QString FncVersionName(const QString& version);

}  // namespace suiteutil::OldInstallation
