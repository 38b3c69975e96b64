// The updater's start: it reads the configuration, asks for the mode where told to, and runs the
// wizard. It lives with the windows it opens, above the state it starts, so that the state's own
// code never reaches up into the wizard.
#include <QDialog>
#include <QMessageBox>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/pages/CModeSelectDlg.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"

namespace liveupgrade {

QString CUpdaterApp::GetCurrentCommand() const
{
    return m_pWizard ? m_pWizard->GetCurrentCommand() : QString();
}

bool CUpdaterApp::InitInstance(const QString& programPath, const QStringList& arguments)
{
    log.Open();
    log.Infom(QStringLiteral("***** Start Online-Updater"));
    // An update killed in the middle is put back before this start changes anything.
    if (!RecoverInterruptedUpdate()) return false;
    if (programPath.endsWith(QLatin1String("UpdaterUpdater"), Qt::CaseInsensitive) ||
        programPath.endsWith(QLatin1String("UpdaterUpdater.exe"), Qt::CaseInsensitive))
        m_ConfFile = QStringLiteral("updaterupdate.xconf");
    ReadSwitches(arguments.join(QLatin1Char(' ')));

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
            ok = !chosen.isNull();
        } else {
            CModeSelectDlg dialog(modes);
            ok = dialog.exec() == QDialog::Accepted;
            chosen = dialog.Mode();
        }
        if (!ok) return false;
        m_RunMode = chosen;
    }
    m_pEntry = configuration.FindEntry(m_RunMode);
    ReadInstalledProduct();
    connectSettings.Load();
    downloader.SetConnectSettings(&connectSettings);
    downloader.init();
    if (m_pEntry && m_ShowWizard) {
        CUpdateWizardDlg wizard(this);
        m_pWizard = &wizard;
        wizard.exec();
        m_pWizard = nullptr;
    }
    if (!m_NoDisconnect) downloader.Disconnect();
    downloader.Close();
    return false;
}

}  // namespace liveupgrade
