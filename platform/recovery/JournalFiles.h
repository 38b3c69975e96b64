#pragma once

#include <QString>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DurableFile.h"
#include "platform/recovery/RecoveryRecord.h"

// What the journals of the restores and the deletions share: what stands at a name of the
// folder, and removals and writes that each take one step of the kill hook, so a test can end
// the job at each of them.
namespace platform::recovery::journal {

inline bool isFile(const QString& folder, const QString& name)
{
    return kindOf(folder, name) == Kind::File;
}

inline bool isMissing(const QString& folder, const QString& name)
{
    return kindOf(folder, name) == Kind::Missing;
}

inline bool removeFile(const QString& path)
{
    platform::dataroot::step("remove");
    return platform::dataroot::removeFile(path);
}

// Removes the journal of folder, if there is one, and makes the removal last.
inline bool removeJournal(const QString& folder, const QString& journal)
{
    if (isMissing(folder, journal)) return true;
    if (!removeFile(folder + journal)) return false;
    return syncFolder(folder);
}

inline bool writeJournal(const QString& path, const Record& record, QString* why)
{
    platform::dataroot::step("write");
    return write(path, record, why);
}

}  // namespace platform::recovery::journal
