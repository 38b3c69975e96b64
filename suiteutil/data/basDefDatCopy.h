#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The initial data set: the template folders of the install's own "Def/" copied into the data
// folders, keeping every file that is already there.
namespace suiteutil::basDefDatCopy {

struct CopyPair
{
    QString source;  // in the install's own tree ("Def/Orbdef/")
    QString target;  // under the data root ("orb/")
};

// The eight pairs in their order, with the sub-folder names of utility().
QList<CopyPair> FncCopyPairs();

// The sources (in the install's own tree) of the pairs that are not there as folders; empty when
// every one is.
QStringList FncMissingSources();

// Creates the data folders, then copies each pair's files (not its sub-folders) into its
// target where the target has no file of that name; existing files are never overwritten.
// False on the first error, with the file in work in failedFile; files copied before stay.
// Shows nothing: the caller tells the user.
bool FncDefDatCopy(QString* failedFile = nullptr);

}  // namespace suiteutil::basDefDatCopy
