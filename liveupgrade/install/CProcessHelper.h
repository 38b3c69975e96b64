#pragma once

#include <QString>
#include <QStringList>

namespace liveupgrade {

class CUpdaterLog;

// Starting programs (always with an argument list, never through a shell) and finding and
// closing the suite's running programs.
//
// Closing goes through each program's public class on the session bus first: the class's
// `FncEndCheck` lets a window with unsaved changes or an open question refuse. A program
// that refused is never ended by force. A program without a public class gets SIGTERM, the
// polite request of this system; SIGKILL follows only where the caller asks for forced ending.
class CProcessHelper
{
public:
    enum Flags { Hidden = 1, Wait = 2 };
    enum CloseResult { Closed = 0, Refused = 1 };

    explicit CProcessHelper(CUpdaterLog* log = nullptr) : m_Log(log) {}

    // -1 not started; 0 started without waiting; otherwise the exit code.
    int Run(const QString& file, const QStringList& arguments, const QString& workDir, int flags);

    // The first process whose executable name, in upper case, equals `name` (a name written
    // for the other system, "HOMELEDGER.EXE", also matches the program "homeledger").
    bool FindProcessByExeName(const QString& name, qint64* pid = nullptr) const;
    bool IsProgramRunning(const QString& name) const { return FindProcessByExeName(name); }

    // A "window" of this system is a public class of a running suite program on the session
    // bus: `windowClass` names the class (empty: any); a title cannot be read and matches any.
    bool WindowExists(const QString& windowClass, const QString& title) const;

    CloseResult CloseByWindow(const QString& windowClass, const QString& title, int closeTimeout);
    CloseResult CloseByProgram(const QString& name, int closeTimeout, int terminate);

    // Asks every public class of the bus name to end (`FncEndCheck`). 1 all agreed, 0 one
    // refused, -1 the name has no owner or no class.
    static int AskToEnd(const QString& busName, const QString& onlyClass = QString());
    static QStringList SuiteBusNames();
    static QStringList ClassesOf(const QString& busName);
    static qint64 PidOfBusName(const QString& busName);
    static QString DeliverableOf(const QString& exeName);

    // Poll step while waiting for a process to end, in milliseconds.
    int m_PollMs = 100;

private:
    bool WaitForEnd(qint64 pid, int timeoutSeconds) const;

    CUpdaterLog* m_Log;
};

}  // namespace liveupgrade
