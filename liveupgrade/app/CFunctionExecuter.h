#pragma once

#include <QString>

namespace liveupgrade {

class CUpdaterApp;
struct CCommandDef;

// Runs the numbered functions of the configuration's "function" commands. Every function
// returns the integer that the wizard posts as its next event.
class CFunctionExecuter
{
public:
    explicit CFunctionExecuter(CUpdaterApp* app) : m_App(app) {}

    int Execute(const CCommandDef& command);

    int execCheckUpdate(const CCommandDef& command);
    int execGetUpdateList(const CCommandDef& command);
    int execCountUpdates(const CCommandDef& command);
    int execDownload(const CCommandDef& command);
    int execSetup(const CCommandDef& command);
    int execCheckSchedule(const CCommandDef& command);
    int execFindApplication(const CCommandDef& command);
    int execCloseApplications(const CCommandDef& command);
    int execMessageBox(const CCommandDef& command);
    int execCommand(const CCommandDef& command);
    int ConnectControl(const CCommandDef& command);
    int execDllFunction(const CCommandDef& command);
    int execCheckLocalFile(const CCommandDef& command);
    int execCheckUpdaterUpdate(const CCommandDef& command);
    int execRemoveFile(const CCommandDef& command);
    int execRegisterDll(const CCommandDef& command);
    int execUnregisterDll(const CCommandDef& command);
    int execOpenHtml(const CCommandDef& command);
    int execEnd(const CCommandDef& command);

    // The request query of the update service for the first product.
    QString BuildQuery() const;
    // The operating system's kind and version as the query names them.
    static QString OsType();
    static QString OsVersion();

private:
    // Fetches into `file` from URL1..URL4 + query; the last returned length (negative when
    // every address tried failed; 0 when none was given).
    int Fetch(const CCommandDef& command, const QString& file);
    // Fetch() for the two checks, then the check stamped in the schedule unless the command
    // says NoModifySchedule; negative when no address answered (nothing is stamped then).
    int FetchCheck(const CCommandDef& command, const QString& file);
    // The answer of a check as fetched into file, logged; false when it could not be read or
    // was empty.
    bool ReadCheckAnswer(const QString& file, QByteArray& answer);

    CUpdaterApp* m_App;
};

}  // namespace liveupgrade
