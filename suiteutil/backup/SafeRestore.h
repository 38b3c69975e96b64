#pragma once

#include <QString>
#include <QStringList>

#include "platform/recovery/RestoreJournal.h"

// The two halves of every restore: the check of what was unpacked, and the replacement of the
// live files, which is whole or not at all.
namespace suiteutil::backup {

// The files that a list of entries names in folder: plain entries as they are, an entry
// beginning with "\" as every file of that sub-folder ("sub/name"). Entries that name nothing
// are left out.
QStringList FncExpandFileList(const QString& folder, const QStringList& entries);

// Every database among the files (".mdb", ".dir", ".adb") is opened with the suite's database
// layer (its key must fit) and checked whole by the engine. False at the first one that fails,
// whose name goes to failed. The files are left as they were unpacked, so a restore gives back
// the backed-up files byte for byte.
bool FncCheckDatabases(const QString& folder, const QStringList& files, QString* failed = nullptr);

// Replaces target + name by source + name for every name (relative paths, "/"-separated), the
// files of each folder under that folder's journal (JobJournal::FncReplaceInFolder): first
// every new file is copied beside its place and flushed, then the journal is written, then
// each old file is set aside and the new one renamed into place. Any failure puts every
// replaced file back, and a kill is finished at the next start, so each folder holds either
// all new files or all old ones (false, the reason in error). Existing places are found
// whatever their letter case and keep their spelling. Each journal names item, and a folder
// that item does not serve is not written (false).
// A database that a program holds open is not replaced: nothing is, and error begins with
// kHeldOpen and names the file.
bool FncReplaceFiles(const QString& source, const QString& target, const QStringList& names,
                     const platform::recovery::restore::Item& item, QString* error = nullptr);
inline const QString kHeldOpen =
    QStringLiteral("ほかのプログラムが開いているため、リカバリできませんでした。\r\n");

// What the family is told when FncReplaceFiles() failed with error: the error itself when it
// says the true cause (a database held open; an earlier restore that could not be finished,
// with what recovery refused on the way, naming it), else otherwise.
QString FncReplaceFailureText(const QString& error, const QString& otherwise);

}  // namespace suiteutil::backup
