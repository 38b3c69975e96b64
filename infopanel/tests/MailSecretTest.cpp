#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "infopanel/data/PanelSecret.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/testing/TestSupport.h"

using namespace infopanel;

namespace {

// A real secret service (the desktop's keyring daemon) on this test's private session bus,
// with a keyring of its own in a temporary folder, unlocked by a password on its input.
class KeyringDaemon
{
public:
    // A second start keeps the keyring of the first, as a new desktop session would.
    bool start(QString* why)
    {
        const QString program =
            QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (program.isEmpty()) {
            *why = QStringLiteral("gnome-keyring-daemon is not installed");
            return false;
        }
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            *why = QStringLiteral("no private session bus");
            return false;
        }
        if (m_home.isEmpty()) m_home = platform::testing::makeTempFolder(QStringLiteral("keyring"));
        const QString& home = m_home;
        QDir().mkpath(home + QStringLiteral("run"));
        QFile::setPermissions(home + QStringLiteral("run"), QFileDevice::ReadOwner |
                                                                QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner);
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
                   .arg(m_process.state() == QProcess::Running ? QStringLiteral("running")
                                                               : QStringLiteral("ended"))
                   .arg(QString::fromLocal8Bit(m_process.readAllStandardOutput()));
        return false;
    }
    void stop()
    {
        PanelSecret::forgetService();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000)) m_process.kill();
            m_process.waitForFinished(1000);
        }
        const QDeadlineTimer deadline(5000);
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        while (!deadline.hasExpired() && bus &&
               bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value())
            QTest::qWait(50);
    }
    // Locks every keyring, as a desktop does after the screen was locked: a read then has to ask
    // the user to unlock, and on this bus nobody can answer.
    bool lockAll()
    {
        QDBusInterface service(QStringLiteral("org.freedesktop.secrets"),
                               QStringLiteral("/org/freedesktop/secrets"),
                               QStringLiteral("org.freedesktop.Secret.Service"));
        const QList<QDBusObjectPath> collections =
            qdbus_cast<QList<QDBusObjectPath>>(service.property("Collections"));
        const QDBusMessage reply =
            service.call(QStringLiteral("Lock"), QVariant::fromValue(collections));
        return !collections.isEmpty() && reply.type() == QDBusMessage::ReplyMessage;
    }
    ~KeyringDaemon() { stop(); }

private:
    QProcess m_process;
    QString m_home;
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

// Also where another member put a link at the file's name: the link is replaced by the
// owner-only file, and what it pointed at keeps its bytes.
TEST(MailSecret, WithoutASecretServiceTheOwnerOnlyFileHoldsThem)
{
    for (const bool linkPlanted : {false, true}) {
        SCOPED_TRACE(linkPlanted ? "a link at the name" : "no file yet");
        paneltest::setUpSuite();
        const QString outside =
            linkPlanted ? platform::testing::plantLinkElsewhere(modConfig::mailSecretFile())
                        : QString();
        ASSERT_EQ(outside.isEmpty(), !linkPlanted);
        modConfig::save_panel_config(QString(), mailConfig());
        ASSERT_TRUE(modConfig::waitForMailSecret(30000));
        expectIniClean();
        if (linkPlanted) EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
        ASSERT_TRUE(platform::testing::isPlainFile(modConfig::mailSecretFile()));
        EXPECT_EQ(QFile::permissions(modConfig::mailSecretFile()) &
                      ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                        QFileDevice::WriteUser),
                  QFileDevice::Permissions());
        modConfig::PanelConfigType back;
        modConfig::load_panel_config(QString(), back, 1024);
        EXPECT_TRUE(back.mail_bEnabled);
        EXPECT_FALSE(back.mail_bSecret_unread);
        EXPECT_EQ(back.mail_strUser, QStringLiteral("taro"));
        EXPECT_EQ(back.mail_strPass, QString::fromUtf8("pa55-ひみつ"));
    }
}

// How the stored secret fares over one run of the panel: read at start, saved at the end.
struct SecretCase
{
    const char* name;
    bool keyring;              // a secret service runs (else the owner-only file holds them)
    bool userSwitchesMailOff;  // the user empties the server box and presses OK
    bool kept;                 // the secret is still there for the next start
};

class MailSecretRun : public ::testing::TestWithParam<SecretCase>
{
};

TEST_P(MailSecretRun, OnlyTheUserSwitchingMailOffDeletesTheSecret)
{
    const SecretCase& c = GetParam();
    paneltest::setUpSuite();
    KeyringDaemon daemon;
    if (c.keyring) {
        QString why;
        if (!daemon.start(&why)) GTEST_SKIP() << why.toStdString();
        PanelSecret::setEnabled(true);
        ASSERT_TRUE(PanelSecret::available());
    }
    modConfig::save_panel_config(QString(), mailConfig());
    ASSERT_TRUE(modConfig::waitForMailSecret(30000));
    const QString file = modConfig::mailSecretFile();
    ASSERT_EQ(QFile::exists(file), !c.keyring);

    // What makes the read at start fail.
    const QString name = QString::fromLatin1(c.name);
    if (name == u"KeyringError") {
        ASSERT_TRUE(daemon.lockAll());
    }
    if (name == u"FileReadableByOthers")
        QFile::setPermissions(
            file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QByteArray fileBefore;
    if (QFile in(file); in.open(QIODevice::ReadOnly)) fileBefore = in.readAll();

    // The run: start, perhaps the user's change, the save at the end.
    modConfig::PanelConfigType run;
    modConfig::load_panel_config(QString(), run, 1024);
    EXPECT_TRUE(run.mail_bEnabled) << "a failed read keeps mail on";
    if (name != u"UserSwitchesMailOff") {
        EXPECT_TRUE(run.mail_bSecret_unread);
        EXPECT_TRUE(run.mail_strUser.isEmpty());
        EXPECT_TRUE(run.mail_strPass.isEmpty());
    }
    if (c.userSwitchesMailOff) {
        run.mail_strPOP3_server.clear();
        run.mail_bEnabled = false;
    }
    modConfig::save_panel_config(QString(), run);
    ASSERT_TRUE(modConfig::waitForMailSecret(30000));
    expectIniClean();

    // The next start, with the keyring unlocked again or the file made private again.
    if (name == u"KeyringError") {
        daemon.stop();
        QString why;
        ASSERT_TRUE(daemon.start(&why)) << why.toStdString();
    }
    if (name == u"FileReadableByOthers") {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), fileBefore) << "the file was rewritten";
        in.close();
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString user, pass;
    const PanelSecret::Read read = modConfig::loadMailSecret(user, pass);
    if (c.kept) {
        EXPECT_EQ(read, PanelSecret::Read::Found);
        EXPECT_EQ(user, QStringLiteral("taro"));
        EXPECT_EQ(pass, QString::fromUtf8("pa55-ひみつ"));
        modConfig::PanelConfigType next;
        modConfig::load_panel_config(QString(), next, 1024);
        EXPECT_TRUE(next.mail_bEnabled);
        EXPECT_EQ(next.mail_strPass, QString::fromUtf8("pa55-ひみつ"));
    } else {
        EXPECT_EQ(read, PanelSecret::Read::Missing);
        EXPECT_FALSE(QFile::exists(file));
        if (c.keyring) {
            EXPECT_EQ(PanelSecret::lookup(user, pass), PanelSecret::Read::Missing);
        }
    }
    PanelSecret::setEnabled(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, MailSecretRun,
                         ::testing::Values(SecretCase{"KeyringError", true, false, true},
                                           SecretCase{"FileReadableByOthers", false, false, true},
                                           SecretCase{"UserSwitchesMailOff", true, true, false}),
                         [](const ::testing::TestParamInfo<SecretCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(MailSecret, TheSecretServiceHoldsThemWhenOneAnswers)
{
    paneltest::setUpSuite();
    // The owner-only file of an earlier run is still read while the service has nothing.
    modConfig::save_panel_config(QString(), mailConfig());
    ASSERT_TRUE(modConfig::waitForMailSecret(30000));
    ASSERT_TRUE(QFile::exists(modConfig::mailSecretFile()));

    KeyringDaemon daemon;
    QString why;
    if (!daemon.start(&why)) GTEST_SKIP() << why.toStdString();
    PanelSecret::setEnabled(true);
    ASSERT_TRUE(PanelSecret::available());
    modConfig::PanelConfigType back;
    modConfig::load_panel_config(QString(), back, 1024);
    EXPECT_EQ(back.mail_strPass, QString::fromUtf8("pa55-ひみつ"));

    // Saving moves them into the service; no copy stays on disk or in Panel.ini.
    modConfig::PanelConfigType cfg = mailConfig();
    cfg.mail_strPass = QStringLiteral("n3w-pass");
    modConfig::save_panel_config(QString(), cfg);
    ASSERT_TRUE(modConfig::waitForMailSecret(30000));
    expectIniClean();
    EXPECT_FALSE(QFile::exists(modConfig::mailSecretFile()));
    QString user, pass;
    ASSERT_EQ(PanelSecret::lookup(user, pass), PanelSecret::Read::Found);
    EXPECT_EQ(user, QStringLiteral("taro"));
    EXPECT_EQ(pass, QStringLiteral("n3w-pass"));
    modConfig::load_panel_config(QString(), back, 1024);
    EXPECT_TRUE(back.mail_bEnabled);
    EXPECT_EQ(back.mail_strUser, QStringLiteral("taro"));
    EXPECT_EQ(back.mail_strPass, QStringLiteral("n3w-pass"));

    // Switching the mail check off removes them from the service too.
    cfg.mail_bEnabled = false;
    modConfig::save_panel_config(QString(), cfg);
    ASSERT_TRUE(modConfig::waitForMailSecret(30000));
    EXPECT_EQ(PanelSecret::lookup(user, pass), PanelSecret::Read::Missing);
    PanelSecret::setEnabled(false);
}
