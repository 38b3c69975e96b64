/*
 * Runs one updater session from start to return code. InitInstance first undoes an interrupted
 * update, then settles switches, configuration and run mode in that order, and shows the wizard;
 * ExitInstance commits a journal that is still open. In between, the object gives other code the
 * work folder, path checks, the set of verified files and message boxes. Worker threads call in
 * too, so the work folder and the verified set each have their own lock, and message boxes are
 * passed to the GUI thread.
 */
#include "liveupgrade/CUpdaterApp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <xercesc/util/PlatformUtils.hpp>

#include "liveupgrade/CModeSelectDlg.h"
#include "liveupgrade/CTokenReader.h"
#include "liveupgrade/CUpdateWizardDlg.h"
#include "liveupgrade/RunFolder.h"
#include "liveupgrade/XmlSupport.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace liveupgrade {

namespace {
CUpdaterApp* g_current = nullptr;
}

CUpdaterApp::CUpdaterApp() : executer(this)
{
    g_current = this;
    // Taken once at construction, so a later change of the current directory does not move the
    // install folder.
    m_InstallFolder = QDir::currentPath() + QLatin1Char('/');
    downloader.SetLog(&log);
    configuration.SetLog(&log);
}

CUpdaterApp::~CUpdaterApp()
{
    // A newer instance may have registered itself since; its pointer must survive the end of this
    // one.
    if (g_current == this) g_current = nullptr;
}

CUpdaterApp* CUpdaterApp::current() { return g_current; }

QString CUpdaterApp::WorkFolder()
{
    // The download, setup and connecting workers ask too: the folder is made once.
    QMutexLocker lock(&m_WorkFolderLock);
    // The first call settles the path, and later calls return the same one.
    if (!m_WorkFolderPath.isEmpty()) return platform::paths::withSlash(m_WorkFolderPath);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Qt returns an empty string when the platform has no such location; the temp folder then
    // serves.
    if (base.isEmpty()) base = QDir::tempPath();
    base += QStringLiteral("/lumora6/liveupgrade");
    QDir().mkpath(base);
    // Owner rights only; the execute right is what lets the owner enter the folder.
    QFile::setPermissions(base,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (m_Flags & 1) {
        // The developer's mode works on the list left from an earlier run: a fixed folder.
        m_WorkFolderPath = base + QStringLiteral("/work/");
        QDir().mkpath(m_WorkFolderPath);
        return m_WorkFolderPath;
    }
    // The folders of runs that were killed go first; a running updater's stays.
    RunFolder::RemoveEnded(base);
    m_WorkFolder = std::make_unique<RunFolder>(base);
    m_WorkFolderPath = m_WorkFolder->isValid() ? m_WorkFolder->path() + QLatin1Char('/')
                                               : base + QStringLiteral("/");
    return m_WorkFolderPath;
}

// A later run must find the journal of a killed one, so the name depends on nothing but the
// install path. Two install folders get separate journals.
QString CUpdaterApp::JournalFolder()
{
    const QString install = QDir(m_InstallFolder).absolutePath();
    // SHA-256 gives 32 bytes, or 64 hex digits; the first 16 digits are kept to hold the name
    // short.
    const QByteArray id =
        QCryptographicHash::hash(install.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // One level above the work folder, so the journal is not tied to one run's folder:
    // "liveupgrade/work/" leads to "liveupgrade/journal-" plus the 16 digits.
    QDir runs(WorkFolder());
    runs.cdUp();
    return runs.absolutePath() + QStringLiteral("/journal-") + QString::fromLatin1(id) +
           QLatin1Char('/');
}

bool CUpdaterApp::RecoverInterruptedUpdate()
{
    // Commit and a complete Rollback remove the backup folder, so its absence means there is
    // nothing to undo.
    if (!QFileInfo::exists(JournalFolder())) return true;
    QStringList touched;
    if (!journal.Recover(JournalFolder(), &touched)) {
        log.Fatal(QStringLiteral("Install rollback incomplete:Folder=%1 %2")
                      .arg(m_InstallFolder, journal.Damaged() ? journal.Why() : QString()));
        // Nothing more is changed: the install stays as the killed run left it, and every copy
        // of the earlier files stays in the journal folder.
        showMessage(QStringLiteral("前回のアップデートが途中で止まりましたが、元に戻すことが"
                                   "できませんでした。\nインストールされているファイルはその"
                                   "ままにしてあり、元のファイルの控えは次のフォルダに残して"
                                   "あります。\n%1\n\nこのフォルダは消さずに、ソフトを入れ"
                                   "直してから、もう一度アップデートしてください。")
                        .arg(QDir::toNativeSeparators(JournalFolder())),
                    QStringLiteral("Orvanta オンライン アップデート"), QMessageBox::Ok,
                    QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    if (!touched.isEmpty()) log.Infom(QStringLiteral("Interrupted update rolled back"));
    return true;
}

// Returns an absolute path inside the install or work folder, or a null string for anything else,
// so callers must test for empty before using it.
QString CUpdaterApp::ResolveUpdatePath(const QString& text)
{
    QString p = platform::paths::fromWindows(text);
    if (p.isEmpty()) return QString();
    const QString work = WorkFolder();
    // The closing slash is needed because relative paths are appended to it directly.
    const QString install = platform::paths::withSlash(QDir(m_InstallFolder).absolutePath());
    QString full;
    if (QDir::isAbsolutePath(p)) {
        full = p;
    } else {
        while (p.startsWith(QLatin1String("./"))) p = p.mid(2);
        const QString first = p.section(QLatin1Char('/'), 0, 0);
        // The first level picks the base: "UpdateTemp/x" lands in the work folder, "bin/x" in the
        // install folder. Case is ignored for the choice, but the spelling given is kept in the
        // result.
        full = first.compare(QLatin1String("updatetemp"), Qt::CaseInsensitive) == 0 ? work + p
                                                                                    : install + p;
    }
    // Resolved before the check, since a text that starts with the install folder can still lead
    // out of it through ".." levels.
    full = platform::paths::resolve(full);
    if (platform::paths::isInside(full, install) || platform::paths::isInside(full, work))
        return full;
    return QString();
}

void CUpdaterApp::AddVerifiedFile(const QString& path)
{
    QMutexLocker lock(&m_VerifiedLock);
    // Only the path is remembered, not the content. The entry stays until ForgetVerifiedFiles,
    // which has to be called when the file behind the path changes. All three methods build the
    // same absolute form, so a relative spelling matches too.
    m_Verified.insert(QFileInfo(path).absoluteFilePath());
}

bool CUpdaterApp::IsVerifiedFile(const QString& path) const
{
    QMutexLocker lock(&m_VerifiedLock);
    return m_Verified.contains(QFileInfo(path).absoluteFilePath());
}

void CUpdaterApp::ForgetVerifiedFiles(const QStringList& paths)
{
    QMutexLocker lock(&m_VerifiedLock);
    for (const QString& path : paths) m_Verified.remove(QFileInfo(path).absoluteFilePath());
}

int CUpdaterApp::showMessage(const QString& text, const QString& title, int buttons,
                             int defaultButton, int icon)
{
    // A handler set in messageBox replaces the dialog altogether, and its answer is returned
    // unchanged.
    if (messageBox) return messageBox(text, title, buttons, defaultButton, icon);
    int answer = 0;
    auto show = [&] {
        QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text,
                        static_cast<QMessageBox::StandardButtons>(buttons));
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
        answer = box.exec();
    };
    // A blocking queued call to one's own thread would deadlock, so the GUI thread shows the box
    // directly. A worker waits here until the user answers, which is why the lambda may refer to
    // its locals; the GUI thread must not be waiting for that worker meanwhile.
    if (!qApp || QThread::currentThread() == qApp->thread())
        show();
    else
        QMetaObject::invokeMethod(qApp, show, Qt::BlockingQueuedConnection);
    return answer;
}

QString CUpdaterApp::GetCurrentCommand() const
{
    // The pointer is set only while the wizard runs; at other times the command is a null string.
    return m_pWizard ? m_pWizard->GetCurrentCommand() : QString();
}

// Switches are told apart by their second character alone, in upper case, and most take the token
// after them as value: "-M full -X" sets the run mode to "full" and asks for the mode dialog. When
// a switch is repeated, the last one wins.
int CUpdaterApp::ReadSwitches(const QString& commandLine)
{
    log.Infom(QStringLiteral("CmdLine=%1").arg(commandLine));
    CTokenReader reader(commandLine);
    log.Trace(QStringLiteral("Args Tkn cnt=%1").arg(reader.CountTokens()));
    if (commandLine.isEmpty()) return 0;
    int index = 0;
    while (reader.HasMore()) {
        const QString token = reader.NextToken();
        log.Trace(QStringLiteral("Args Tkn[%1]=%2").arg(index++).arg(token));
        // Tokens without a dash, and a lone dash, are skipped.
        if (token.size() < 2 || token[0] != QLatin1Char('-')) continue;
        switch (token[1].unicode()) {
            case 'F':
                m_ConfFile = reader.NextToken();
                log.Infom(QStringLiteral("XCONF=%1").arg(m_ConfFile));
                break;
            case 'M':
                m_RunMode = reader.NextToken();
                log.Infom(QStringLiteral("RunMode=%1").arg(m_RunMode));
                break;
            case 'S':
                m_StartCmd = reader.NextToken();
                log.Infom(QStringLiteral("Start cmd=%1").arg(m_StartCmd));
                break;
            case 'T':
                m_Flags = numberOf(reader.NextToken());
                break;
            // Sets the mode and the configuration file together; an -F further on still replaces
            // the file.
            case 'U':
                m_RunMode = reader.NextToken();
                m_ConfFile = QStringLiteral("updaterupdate.xconf");
                log.Infom(QStringLiteral("Update RunMode=%1").arg(m_RunMode));
                break;
            case 'X':
                m_SelectMode = 1;
                break;
            default:
                break;
        }
    }
    return 0;
}

int CUpdaterApp::ReadInstalledProduct()
{
    const CProductInfo* product = configuration.GetProduct(0);
    const QString key =
        QStringLiteral("SOFTWARE\\Orvanta\\") + (product ? product->path : QString());
    // Cleared first, so a registry value that is missing leaves its field at the default instead
    // of keeping an earlier reading.
    m_Installed = CProductInfo();
    m_Installed.path = key;
    namespace reg = platform::registry;
    QString text;
    if (reg::getString(reg::Root::LocalMachine, key, QStringLiteral("ProductName"), text))
        m_Installed.prodname = text;
    if (reg::getString(reg::Root::LocalMachine, key, QStringLiteral("ProductType"), text))
        m_Installed.prodtype = text;
    if (reg::getString(reg::Root::LocalMachine, key, QStringLiteral("ProductVersion"), text))
        m_Installed.prodver = text;
    if (reg::getString(reg::Root::LocalMachine, key, QStringLiteral("UpdateVersion"), text))
        m_Installed.updatever = text;
    return 1;
}

// False does not mean failure: a run whose wizard has finished returns it too, because the dialog
// has its own event loop and nothing is left to run afterwards.
bool CUpdaterApp::InitInstance(const QString& programPath, const QStringList& arguments)
{
    log.Open();
    log.Infom(QStringLiteral("***** Start Online-Updater"));
    // An update killed in the middle is put back before this start changes anything.
    if (!RecoverInterruptedUpdate()) return false;
    // The program name only presets the file; the switches are read afterwards and can override
    // it.
    if (programPath.endsWith(QLatin1String("UpdaterUpdater"), Qt::CaseInsensitive) ||
        programPath.endsWith(QLatin1String("UpdaterUpdater.exe"), Qt::CaseInsensitive))
        m_ConfFile = QStringLiteral("updaterupdate.xconf");
    ReadSwitches(arguments.join(QLatin1Char(' ')));

    // Xerces must be initialised before anything is parsed, so this object comes before Load and
    // lives until the function returns.
    XmlPlatform platform(&log);
    if (!platform.ok()) return true;

    if (!configuration.Load(m_ConfFile)) {
        const QString text = QStringLiteral("設定ファイル %1 が読めませんでした。").arg(m_ConfFile);
        log.Fatal(text);
        showMessage(text, QStringLiteral("Orvanta オンライン アップデート"), QMessageBox::Ok,
                    QMessageBox::Ok, QMessageBox::NoIcon);
        return false;
    }
    CUpdaterRegistry::SetDefaultRegPath(configuration.GetRegPath());
    // The configured default fills in only when no switch has named a mode.
    if (m_RunMode.isEmpty() && !configuration.GetDefaultMode().isEmpty()) {
        m_RunMode = configuration.GetDefaultMode();
        log.Infom(QStringLiteral("Default Mode:%1").arg(m_RunMode));
    }
    if (m_SelectMode) {
        QStringList modes;
        configuration.ListModes(modes);
        QString chosen;
        bool ok = false;
        if (selectMode) {
            chosen = selectMode(modes);
            // A null string means cancelled; an empty string that is not null counts as a choice.
            ok = !chosen.isNull();
        } else {
            CModeSelectDlg dialog(modes);
            ok = dialog.exec() == QDialog::Accepted;
            chosen = dialog.Mode();
        }
        if (!ok) return false;
        m_RunMode = chosen;
    }
    // Looked up only now, when switches, default and dialog have all had their say on the mode.
    m_pEntry = configuration.FindEntry(m_RunMode);
    ReadInstalledProduct();
    connectSettings.Load();
    downloader.SetConnectSettings(&connectSettings);
    downloader.init();
    // Without an entry for the mode no wizard opens, and the run goes straight on to closing the
    // downloader.
    if (m_pEntry && m_ShowWizard) {
        CUpdateWizardDlg wizard(this);
        m_pWizard = &wizard;
        wizard.exec();
        // The wizard is a local object, so the pointer is cleared before it goes out of scope.
        m_pWizard = nullptr;
    }
    if (!m_NoDisconnect) downloader.Disconnect();
    downloader.Close();
    return false;
}

int CUpdaterApp::ExitInstance()
{
    m_UpdateList.reset();
    // Rollback closes the journal, so one still open here holds changes to keep. Left uncommitted,
    // its folder would make the next start treat this update as interrupted.
    if (journal.IsOpen()) journal.Commit();
    log.Infom(QStringLiteral("***** End Online-Updater:RC=%1").arg(m_ReturnCode.load()));
    return m_ReturnCode;
}

}  // namespace liveupgrade
