#include "infopanel/PanelSecret.h"
#include "infopanel/modConfig.h"
#include "infopanel/tests/PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace infopanel;

namespace {

// A real secret service (the desktop's keyring daemon) on this test's private session bus,
// with a keyring of its own in a temporary folder, unlocked by a password on its input.
class KeyringDaemon
{
public:
    bool start(QString* why)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (program.isEmpty()) {
            *why = QStringLiteral("gnome-keyring-daemon is not installed");
            return false;
        }
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            *why = QStringLiteral("no private session bus");
            return false;
        }
        const QString home = platform::testing::makeTempFolder(QStringLiteral("keyring"));
        QDir().mkpath(home + QStringLiteral("run"));
        QFile::setPermissions(home + QStringLiteral("run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("run"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                  QStringLiteral("--components=secrets")});
        if (!m_process.waitForStarted(5000)) {
            *why = QStringLiteral("gnome-keyring-daemon did not start");
            return false;
        }
        m_process.write("test-keyring");
        m_process.waitForBytesWritten(2000);
        m_process.closeWriteChannel();
        const QDeadlineTimer deadline(10000);
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        while (!deadline.hasExpired()) {
            if (bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value())
                return true;
            QTest::qWait(50);
        }
        *why = QStringLiteral("the secret service did not appear on the bus (daemon %1, %2)")
                   .arg(m_process.state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("ended"))
                   .arg(QString::fromLocal8Bit(m_process.readAllStandardOutput()));
        return false;
    }
    ~KeyringDaemon()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

private:
    QProcess m_process;
};

modConfig::PanelConfigType mailConfig()
{
    modConfig::PanelConfigType cfg;
    modConfig::load_panel_config(QString(), cfg, 1024);
    cfg.mail_strPOP3_server = QStringLiteral("127.0.0.1");
    cfg.mail_bEnabled = true;
    cfg.mail_strUser = QStringLiteral("taro");
    cfg.mail_strPass = QString::fromUtf8("pa55-ひみつ");
    return cfg;
}

void expectIniClean()
{
    QFile ini(modConfig::paths().panelIni);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_FALSE(text.contains("taro"));
    EXPECT_FALSE(text.contains("pa55"));
}

}  // namespace

TEST(MailSecret, WithoutASecretServiceTheOwnerOnlyFileHoldsThem)
{
    paneltest::setUpSuite();
    modConfig::save_panel_config(QString(), mailConfig());
    expectIniClean();
    ASSERT_TRUE(QFile::exists(modConfig::mailSecretFile()));
    EXPECT_EQ(QFile::permissions(modConfig::mailSecretFile()) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions());
    modConfig::PanelConfigType back;
    modConfig::load_panel_config(QString(), back, 1024);
    EXPECT_TRUE(back.mail_bEnabled);
    EXPECT_EQ(back.mail_strUser, QStringLiteral("taro"));
    EXPECT_EQ(back.mail_strPass, QString::fromUtf8("pa55-ひみつ"));

    // A file that others may read is not trusted: the mail check is off until set again.
    QFile::setPermissions(modConfig::mailSecretFile(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    modConfig::load_panel_config(QString(), back, 1024);
    EXPECT_FALSE(back.mail_bEnabled);
    EXPECT_TRUE(back.mail_strPass.isEmpty());

    // Switching the mail check off removes the stored secret.
    modConfig::PanelConfigType off = mailConfig();
    off.mail_bEnabled = false;
    modConfig::save_panel_config(QString(), off);
    EXPECT_FALSE(QFile::exists(modConfig::mailSecretFile()));
}

TEST(MailSecret, TheSecretServiceHoldsThemWhenOneAnswers)
{
    paneltest::setUpSuite();
    // The owner-only file of an earlier run is still read while the service has nothing.
    modConfig::save_panel_config(QString(), mailConfig());
    ASSERT_TRUE(QFile::exists(modConfig::mailSecretFile()));

    KeyringDaemon daemon;
    QString why;
    if (!daemon.start(&why))
        GTEST_SKIP() << why.toStdString();
    PanelSecret::setEnabled(true);
    ASSERT_TRUE(PanelSecret::available());
    modConfig::PanelConfigType back;
    modConfig::load_panel_config(QString(), back, 1024);
    EXPECT_EQ(back.mail_strPass, QString::fromUtf8("pa55-ひみつ"));

    // Saving moves them into the service; no copy stays on disk or in Panel.ini.
    modConfig::PanelConfigType cfg = mailConfig();
    cfg.mail_strPass = QStringLiteral("n3w-pass");
    modConfig::save_panel_config(QString(), cfg);
    expectIniClean();
    EXPECT_FALSE(QFile::exists(modConfig::mailSecretFile()));
    QString user, pass;
    ASSERT_TRUE(PanelSecret::lookup(user, pass));
    EXPECT_EQ(user, QStringLiteral("taro"));
    EXPECT_EQ(pass, QStringLiteral("n3w-pass"));
    modConfig::load_panel_config(QString(), back, 1024);
    EXPECT_TRUE(back.mail_bEnabled);
    EXPECT_EQ(back.mail_strUser, QStringLiteral("taro"));
    EXPECT_EQ(back.mail_strPass, QStringLiteral("n3w-pass"));

    // Switching the mail check off removes them from the service too.
    cfg.mail_bEnabled = false;
    modConfig::save_panel_config(QString(), cfg);
    EXPECT_FALSE(PanelSecret::lookup(user, pass));
    PanelSecret::setEnabled(false);
}
