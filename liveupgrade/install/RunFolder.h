#pragma once

#include <QString>

namespace liveupgrade {

// One updater run's own work folder below the cache folder: "run-XXXXXX", with the archives it
// downloads and the files it stages. The run holds "run.lock" in it (flock) for as long as it
// lives, and removes the folder when it ends; a killed run leaves it, and the next start
// removes every run folder whose lock no running updater holds (RemoveEnded).
//
// The folder is made under another name ("new-XXXXXX") and renamed once its lock is held, so
// a run folder is never seen without its lock by another start.
class RunFolder
{
public:
    explicit RunFolder(const QString& base);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool isValid() const { return !m_Path.isEmpty(); }
    // The folder, without a trailing '/' (empty when it could not be made).
    const QString& path() const { return m_Path; }

    // Removes the run folders below base that belong to ended runs: a run folder whose lock is
    // free (or that has none, as the older updater left them), and a folder a run began to make
    // more than an hour ago. Never a folder whose lock a running updater holds, never what a
    // link leads to. Answers the number removed.
    static int RemoveEnded(const QString& base);

private:
    QString m_Path;
    int m_Lock = -1;
};

}  // namespace liveupgrade
