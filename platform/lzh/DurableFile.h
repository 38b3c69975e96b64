#pragma once

#include <QFile>
#include <QString>
#include <functional>

// Writes that must survive a kill or a power cut: files are flushed to the disk before they are
// renamed into place, and every rename is followed by a flush of its folder. The jobs that
// replace files of the family (archives, restores, deletions) take their steps through these
// calls, so a test can stop a job at any one of them.
namespace platform::lzh {

// Called before every counted step (a write or a rename) with a short word for what follows;
// no hook: nothing happens. Tests stop a child process at the n-th step with it.
using StepHook = std::function<void(const char* what)>;
void setStepHook(StepHook hook);
void step(const char* what);

// fsync of an open file (a folder's entries: platform::recovery::syncFolder).
bool syncFile(QFile& file);

// rename(2) of from to to (replacing to), then a flush of to's folder (and of from's when it is
// another). The paths are taken as they are spelled.
bool renameDurable(const QString& from, const QString& to);

// Copies source to target block by block, flushed to the disk before it returns; a failure
// removes what was written of target.
bool copyDurable(const QString& source, const QString& target);

}  // namespace platform::lzh
