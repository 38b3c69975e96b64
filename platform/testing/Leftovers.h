#pragma once

#include <signal.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QThread>
#include <algorithm>

// Ending what a test started: a program may start another outside the test's process group (the
// postcard program starts the address book detached), and a leftover would outlive the test.
// The programs a test starts carry its window probe folder in their environment, and so do the
// programs they start; programs another test (or a family's session) started keep running.
namespace platform::testing {

inline bool startedWith(qint64 pid, const QByteArray& setting)
{
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly)) return false;
    return environ.readAll().split('\0').contains(setting);
}

// The fields of the process's /proc stat after its name (state, parent, process group and on);
// empty when no process has the number. Readable for every account's process.
inline QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return {};
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return {};
    return line.mid(close + 2).split(' ');
}

inline bool processGone(qint64 pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return fields.isEmpty() || fields[0] == "Z";
}

// Ends (SIGTERM, then SIGKILL after five seconds) every other process of this user whose
// environment holds `setting` ("NAME=value") and, when bin is not empty, whose program lies in
// bin.
inline void endProgramsCarrying(const QByteArray& setting, const QString& bin = QString())
{
    const QString folder = bin.isEmpty() ? QString() : QDir(bin).canonicalPath() + u'/';
    QList<pid_t> left;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == QCoreApplication::applicationPid()) continue;
        if (!folder.isEmpty() &&
            !QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().startsWith(folder))
            continue;
        if (startedWith(pid, setting)) left << pid_t(pid);
    }
    for (const pid_t pid : left) ::kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (std::all_of(left.begin(), left.end(), [](pid_t pid) { return processGone(pid); }))
            return;
        QThread::msleep(50);
    }
    for (const pid_t pid : left) ::kill(pid, SIGKILL);
}

// Whether a process of the process group runs that carries `setting`. A test starts a program
// in a group of its own and ends the group; but a group's number is free again once its last
// member has gone, and on a busy machine another test's new program soon leads a group of that
// number: only a member carrying the test's own setting shows that the group is still the test's.
inline bool groupRunsCarrying(pid_t group, const QByteArray& setting)
{
    if (group <= 0) return false;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid) continue;
        // After the name: state, parent, process group.
        const QList<QByteArray> fields = statFields(pid);
        if (fields.size() < 3 || fields[0] == "Z" || fields[2].toLongLong() != group) continue;
        if (startedWith(pid, setting)) return true;
    }
    return false;
}

// Signals the process group while it is still the test's (see groupRunsCarrying). Group 0 (a
// process not started or already reaped) is never signalled: kill(0) would reach the test's own.
inline void signalGroupCarrying(pid_t group, const QByteArray& setting, int signal)
{
    if (groupRunsCarrying(group, setting)) ::kill(-group, signal);
}

// What every program a test starts with its window probe folder carries.
inline QByteArray probeSetting(const QString& probeFolder)
{
    return "LUMORA6_UI_PROBE=" + probeFolder.toLocal8Bit();
}

// The programs a test started: those carrying its window probe folder.
inline void endProgramsStartedWith(const QString& probeFolder, const QString& bin = QString())
{
    endProgramsCarrying(probeSetting(probeFolder), bin);
}

}  // namespace platform::testing
