#pragma once

#include <QString>
#include <QStringList>

#include "liveupgrade/config/CUpdateList.h"

namespace liveupgrade {

class CUpdaterApp;

// The setup run: carries out the processes of the chosen items, each by its EntryType.
// Setup items touch only the install folder, the work folder and the suite's own registry
// keys; "Execute" and "RegisterDll" take only files whose content the signed list vouches for.
// A step that fails (a program that ends with another code than 0 or crashes included) ends
// the run with 9 unless the process is marked noerror, and the run then puts back everything
// the update changed (the application's install journal).
class CSetupExecuter
{
public:
    explicit CSetupExecuter(CUpdaterApp* app);

    void SetFolder(const QString& folder) { m_Folder = folder; }
    int SetupItems(UpdateItems& list);
    int setupItem(std::vector<std::unique_ptr<CUpdateProcess>>& processes);

    // The program's exit code when waiting; 259 when not waiting; kNotStarted when it did not
    // start, kCrashed when it ended by a signal.
    static constexpr int kNotStarted = -1;
    static constexpr int kCrashed = -2;
    int RunProgram(const QString& program, const QStringList& arguments, const QString& folder,
                   int show, bool wait);

    int m_Mode = 0;

    // Steps of one list at most, so that a jump back whose condition stays true cannot loop
    // without end.
    static constexpr int kMaxSteps = 10000;

private:
    int Step(CUpdateProcess& p, int& position, int count);
    int Control(CUpdateProcess& p);
    int ChangeDialog(CUpdateProcess& p);
    bool RegistryKeyAllowed(const QString& key) const;
    int Fail(const CUpdateProcess& p, const QString& message);

    int m_NestedResult = 1;
    bool m_Failed = false;
    CUpdaterApp* m_App;
    QString m_Folder = QStringLiteral("./");
};

// 0 success; 1 no path; 2 (not used here); 3 the library failed to load; 4 no entry point;
// 5 the entry point reported a failure.
int RegisterServerDll(const QString& path, bool unregister);

}  // namespace liveupgrade
