#pragma once

#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

#include "liveupgrade/app/CFunctionExecuter.h"
#include "liveupgrade/config/CConnectSetting.h"
#include "liveupgrade/config/CUpdateList.h"
#include "liveupgrade/config/CUpdaterConfig.h"
#include "liveupgrade/config/CUpdaterLog.h"
#include "liveupgrade/config/CUpdaterRegistry.h"
#include "liveupgrade/download/CUrlDownload.h"
#include "liveupgrade/install/CInstallJournal.h"

namespace liveupgrade {
class RunFolder;
}

namespace liveupgrade {

class CUpdateWizardDlg;

// The updater's one shared state. Every part of the updater, worker threads included,
// reaches it through CUpdaterApp::current().
class CUpdaterApp
{
public:
    CUpdaterApp();
    ~CUpdaterApp();
    CUpdaterApp(const CUpdaterApp&) = delete;
    CUpdaterApp& operator=(const CUpdaterApp&) = delete;

    static CUpdaterApp* current();

    // The start sequence: switches, configuration, run mode, wizard. `programPath` is the
    // program's own path (its name decides the self-update configuration). Returns false in
    // every case but a failed XML start, as the class library expects.
    bool InitInstance(const QString& programPath, const QStringList& arguments);
    // Frees the list, writes the end line, returns the exit code.
    int ExitInstance();

    int ReadSwitches(const QString& commandLine);
    int ReadInstalledProduct();
    QString GetCurrentCommand() const;

    // The folder the updater works in: downloads and check answers, never the install folder.
    // Created fresh for each run, readable only by the user.
    QString WorkFolder();
    // The folder updates are installed into (the current folder when the updater starts).
    QString InstallFolder() const { return m_InstallFolder; }
    void SetInstallFolder(const QString& folder) { m_InstallFolder = folder; }
    void SetWorkFolder(const QString& folder)
    {
        QMutexLocker lock(&m_WorkFolderLock);
        m_WorkFolderPath = folder;
    }

    // A path of an update list or a configuration: "updatetemp\..." and "UpdateTemp\..." lie in
    // the work folder, other relative paths in the install folder. Empty when the result
    // would lie outside both.
    QString ResolveUpdatePath(const QString& text);

    // Files of the current update whose content the signed list vouches for (downloads and
    // the members of their archives). Only these may be run.
    void AddVerifiedFile(const QString& path);
    bool IsVerifiedFile(const QString& path) const;
    void ForgetVerifiedFiles(const QStringList& paths);

    // What the running update changed in the install folder and the registry: the download
    // run opens it when it moves the staged files into place, the setup run closes it (kept
    // on success, put back on failure); a run without setup keeps its changes at the end.
    CInstallJournal journal;
    // Where the journal keeps its backups: one folder per install folder beside the run
    // folders, so the next start finds what a killed run left.
    QString JournalFolder();
    // Puts back what a killed earlier run changed, before anything else of a start; false
    // (and logged) when something could not be put back.
    bool RecoverInterruptedUpdate();
    // Called at the points of an update where a kill is most harmful (before a file moves in,
    // after each setup item); tests stop the process there.
    std::function<void(const QString& point)> onUpdateStep;

    // Message boxes go through here so tests can answer them. The answer is a
    // QMessageBox::StandardButton value.
    std::function<int(const QString& text, const QString& title, int buttons, int defaultButton,
                      int icon)>
        messageBox;

    // Shows a message box on the main thread (waiting for it from a worker thread); with
    // ownedByWizard it belongs to the running wizard frame, centred on it and kept above it.
    int showMessage(const QString& text, const QString& title, int buttons, int defaultButton,
                    int icon, bool ownedByWizard = false);
    // Posts a wizard event to the running frame (thread-safe); set by the frame.
    std::function<void(int)> postEvent;

    CUpdaterLog log;
    CUpdateWizardDlg* m_pWizard = nullptr;
    // The same frame as the window that owns the run's message boxes.
    QPointer<QWidget> m_pWizardWindow;
    CProductInfo m_Installed;
    QString m_StartCmd;
    int m_NoDisconnect = 0;
    int m_SelectMode = 0;
    QString m_ConfFile = QStringLiteral("liveupgrade.xconf");
    std::unique_ptr<UpdateItems> m_UpdateList;
    CFunctionExecuter executer;
    CConnectSetting connectSettings;
    CUrlDownload downloader;
    int m_Flags = 0;
    CConfigEntry* m_pEntry = nullptr;
    QString m_RunMode;
    CUpdaterConfig configuration;
    std::atomic<int> m_ReturnCode{0};

    // Picks a run mode in a list (the -X switch); empty when cancelled. Replaceable by tests.
    std::function<QString(const QStringList& modes)> selectMode;
    // Runs the wizard; replaceable by tests that drive the frame themselves.
    bool m_ShowWizard = true;

private:
    QString m_InstallFolder;
    QString m_WorkFolderPath;
    std::unique_ptr<RunFolder> m_WorkFolder;
    QMutex m_WorkFolderLock;
    mutable QMutex m_VerifiedLock;
    QSet<QString> m_Verified;
};

}  // namespace liveupgrade
