/*
 * Holds what the parts of the updater share: the switches, the install and work folders, the
 * install journal, the set of verified files and the message box. Workers on other threads call in
 * here, so the work folder and the verified set each have a lock, and message boxes are passed to
 * the GUI thread. Order matters: the switches have to be read before the work folder is first
 * asked for, and the install folder has to be settled before the journal folder is used, because
 * the journal's name is derived from it.
 */
#include "liveupgrade/app/CUpdaterApp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <xercesc/util/PlatformUtils.hpp>

#include "liveupgrade/config/CTokenReader.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/install/RunFolder.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace liveupgrade {

namespace {
// The instance constructed last; not owned. The destructor clears it only if it still points to
// the object being destroyed, so a newer instance stays current.
CUpdaterApp* g_current = nullptr;
}

CUpdaterApp::CUpdaterApp() : executer(this)
{
    g_current = this;
    // The default is the current directory at construction, kept with a trailing slash.
    m_InstallFolder = QDir::currentPath() + QLatin1Char('/');
    downloader.SetLog(&log);
    configuration.SetLog(&log);
}

CUpdaterApp::~CUpdaterApp()
{
    if (g_current == this) g_current = nullptr;
}

CUpdaterApp* CUpdaterApp::current() { return g_current; }

// The first call chooses and creates the folder, later ones return the stored path. The mode flag
// is therefore looked at only once: setting it after the first call has no effect on the folder.
QString CUpdaterApp::WorkFolder()
{
    // The download, setup and connecting workers ask too: the folder is made once.
    QMutexLocker lock(&m_WorkFolderLock);
    if (!m_WorkFolderPath.isEmpty()) return platform::paths::withSlash(m_WorkFolderPath);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    base += QStringLiteral("/lumora6/liveupgrade");
    QDir().mkpath(base);
    // The base is limited to its owner, as downloads and staged files are kept below it before
    // they are installed.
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
    // If no run folder could be made, the base folder itself serves as the work folder.
    m_WorkFolderPath = m_WorkFolder->isValid() ? m_WorkFolder->path() + QLatin1Char('/')
                                               : base + QStringLiteral("/");
    return m_WorkFolderPath;
}

// The name depends only on the install folder: the first 16 hex digits of the SHA-256 of its
// absolute path. It lies beside the work folder, not in it, so that a later run can find the
// journal of a killed one. In the developer's mode ".../liveupgrade/work/" leads to
// ".../liveupgrade/journal-<16 digits>/".
QString CUpdaterApp::JournalFolder()
{
    const QString install = QDir(m_InstallFolder).absolutePath();
    const QByteArray id =
        QCryptographicHash::hash(install.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QDir runs(WorkFolder());
    runs.cdUp();
    return runs.absolutePath() + QStringLiteral("/journal-") + QString::fromLatin1(id) +
           QLatin1Char('/');
}

// True means there was nothing to undo or the undo succeeded. After false the install folder may
// hold a mix of old and new files, so no update should be started on it.
bool CUpdaterApp::RecoverInterruptedUpdate()
{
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

// Maps a path from the update list to a full path, or to an empty string when it is empty or
// leaves both permitted folders. "./bin/a.dll" becomes a path in the install folder,
// "UpdateTemp/x" one in the work folder. Callers must treat the empty result as a refusal.
QString CUpdaterApp::ResolveUpdatePath(const QString& text)
{
    QString p = platform::paths::fromWindows(text);
    if (p.isEmpty()) return QString();
    const QString work = WorkFolder();
    const QString install = platform::paths::withSlash(QDir(m_InstallFolder).absolutePath());
    QString full;
    if (QDir::isAbsolutePath(p)) {
        full = p;
    } else {
        while (p.startsWith(QLatin1String("./"))) p = p.mid(2);
        const QString first = p.section(QLatin1Char('/'), 0, 0);
        full = first.compare(QLatin1String("updatetemp"), Qt::CaseInsensitive) == 0 ? work + p
                                                                                    : install + p;
    }
    full = platform::paths::resolve(full);
    // Absolute paths pass this test too. It has to come after resolve, since the path as written
    // may not show where it really leads.
    if (platform::paths::isInside(full, install) || platform::paths::isInside(full, work))
        return full;
    return QString();
}

// Records a path, not its content: whoever changes a file afterwards must drop its entry with
// ForgetVerifiedFiles. All three methods make the path absolute first, so a relative and an
// absolute spelling match while the current directory stays the same.
void CUpdaterApp::AddVerifiedFile(const QString& path)
{
    QMutexLocker lock(&m_VerifiedLock);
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
                             int defaultButton, int icon, bool ownedByWizard)
{
    // A handler that is set replaces the box entirely and runs on the calling thread.
    if (messageBox) return messageBox(text, title, buttons, defaultButton, icon);
    int answer = 0;
    auto show = [&] {
        QWidget* owner = ownedByWizard ? m_pWizardWindow.data() : nullptr;
        QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text,
                        static_cast<QMessageBox::StandardButtons>(buttons), owner);
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
        answer = box.exec();
    };
    // Widgets belong to the GUI thread, so a worker hands the box over and blocks until it is
    // answered; that is why the lambda may capture locals by reference. The GUI thread must not be
    // waiting for that worker, or both hang. The direct call is needed on the GUI thread itself,
    // where a blocking queued call would deadlock.
    if (!qApp || QThread::currentThread() == qApp->thread())
        show();
    else
        QMetaObject::invokeMethod(qApp, show, Qt::BlockingQueuedConnection);
    return answer;
}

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
        // Only the character after the dash selects the switch, in upper case; the rest of the
        // token is ignored. A value is the next token, so "-Fa.xconf" does not set a.xconf.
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
            case 'U':
                m_RunMode = reader.NextToken();
                // This overwrites the file of an earlier -F, while a later -F overrides this one:
                // the last switch wins.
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

// The configuration has to be loaded first, because product 0 supplies the last part of the key.
// The result is 1 even when no value was found.
int CUpdaterApp::ReadInstalledProduct()
{
    const CProductInfo* product = configuration.GetProduct(0);
    const QString key =
        QStringLiteral("SOFTWARE\\Orvanta\\") + (product ? product->path : QString());
    // Cleared first, so that a value missing from the registry stays at its default instead of
    // keeping an earlier reading.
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

int CUpdaterApp::ExitInstance()
{
    m_UpdateList.reset();
    // A successful InstallStaged leaves the journal open; if it is still open at exit, the
    // update's changes become final here.
    if (journal.IsOpen()) journal.Commit();
    log.Infom(QStringLiteral("***** End Online-Updater:RC=%1").arg(m_ReturnCode.load()));
    return m_ReturnCode;
}

}  // namespace liveupgrade
