#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

// Writes that must survive a kill or a power cut: files are flushed to the disk before they are
// renamed into place, and every rename is followed by a flush of its folder. The jobs that
// replace files of the family (archives, restores, deletions) take their steps through these
// calls, so a test can stop a job at any one of them.
namespace platform::dataroot {

// Called before every counted step (a write or a rename) with a short word for what follows;
// no hook: nothing happens. Tests stop a child process at the n-th step with it.
using StepHook = std::function<void(const char* what)>;
void setStepHook(StepHook hook);
void step(const char* what);

// fsync of an open file (a folder's entries: syncFolder()).
bool syncFile(QFile& file);

// rename(2) of from to to (replacing to), then a flush of to's folder (and of from's when it is
// another). The paths are taken as they are spelled.
bool renameDurable(const QString& from, const QString& to);

// Copies source to target block by block, flushed to the disk before it returns; a failure
// removes what was written of target. Both are opened through the data root's rule: a source or
// target that is no plain file (or a target with other links) is refused.
bool copyDurable(const QString& source, const QString& target);

// Replaces the file at path whole with bytes: a new file beside it, synced, renamed over path
// (a link found at path is replaced, never written through), the folder synced. The new file
// has the rights of the plain file it replaces (owner's and group's read and write at most), or
// fileModeFor() its folder. False, with path as it was, when the file system fails.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* why = nullptr);
// replaceFile() with the given rights.
bool replaceFileWithMode(const QString& path, const QByteArray& bytes, mode_t mode, QString* why);

// Flushes a folder's entries (a rename or a new file in it) to the disk; false when it cannot.
bool syncFolder(const QString& folder);

}  // namespace platform::dataroot
