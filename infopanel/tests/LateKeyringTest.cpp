// The panel with a desktop keyring that keeps it waiting: a secret service on the test's private
// session bus that takes every call and answers none (a keyring prompting for a new password
// nobody types behaves so). The settings' OK and the panel's end return at once; the store is
// given up after its time-out, the secret stays in the owner-only file and the family is told
// once; the panel's end writes nothing to the keyring.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>
#include <atomic>

#include "infopanel/app/PanelControlClass.h"
#include "infopanel/data/PanelSecret.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/tests/PanelTestSupport.h"

using namespace infopanel;

namespace {

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");

// Every call to the service is held: its answer is put off for good.
class Holder : public QDBusVirtualObject
{
public:
    explicit Holder(std::atomic<int>* calls) : m_calls(calls) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage) return false;
        ++*m_calls;
        message.setDelayedReply(true);
        m_held << message;
        return true;
    }

private:
    std::atomic<int>* m_calls;
    QList<QDBusMessage> m_held;
};

// The service on a thread and a connection of its own, so that a caller that waits for it
// (as the window thread of the panel once did) does not keep it from taking the call.
class LateSecretService : public QThread
{
public:
    ~LateSecretService() override
    {
        quit();
        wait();
    }
    bool begin()
    {
        start();
        QElapsedTimer clock;
        clock.start();
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        while (clock.elapsed() < 10000) {
            if (bus && bus->isServiceRegistered(kSecrets).value()) return true;
            QTest::qWait(20);
        }
        return false;
    }
    int calls() const { return m_calls; }

protected:
    void run() override
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("late"));
        Holder holder(&m_calls);
        bus.registerVirtualObject(QStringLiteral("/"), &holder, QDBusConnection::SubPath);
        bus.registerService(kSecrets);
        exec();
        bus.unregisterService(kSecrets);
        bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("late"));
    }

private:
    std::atomic<int> m_calls{0};
};

}  // namespace

TEST(LateKeyring, SettingsOkAndThePanelsEndReturnAtOnceAndTheSecretStaysInTheFile)
{
    paneltest::setUpSuite();
    LateSecretService service;
    ASSERT_TRUE(service.begin()) << "the stand-in secret service did not appear";
    PanelSecret::setEnabled(true);
    PanelSecret::forgetService();
    ASSERT_TRUE(PanelSecret::available());
    modConfig::setMailSecretTimeoutForTests(3000);

    paneltest::FakeMenuControl menu;
    PanelControlClass panel(&menu);
    QStringList told;
    modConfig::setMailSecretNotice([&](const QString& text) { told << text; });
    modConfig::PanelConfigType cfg;
    ASSERT_TRUE(panel.get_panel_settings(cfg));
    cfg.mail_strPOP3_server = QStringLiteral("127.0.0.1");
    cfg.mail_bEnabled = true;
    cfg.mail_strUser = QStringLiteral("taro");
    cfg.mail_strPass = QString::fromUtf8("pa55-ひみつ");

    // パネル設定's OK with a new password: back at once, the secret in the owner-only file.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(panel.set_panel_settings(cfg, false));
    EXPECT_LT(clock.elapsed(), 1000) << "OK waited for the keyring";
    const QString file = modConfig::mailSecretFile();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions());
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.calls() > 0; }, 10000))
        << "the keyring was never asked";

    // The store is given up after its time-out; the file keeps the secret, told once.
    ASSERT_TRUE(modConfig::waitForMailSecret(20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(told.value(0).contains(QStringLiteral("ファイルに保存しました")))
        << told.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(file));
    // What the file holds (the keyring, which answers nothing, left out of the read).
    PanelSecret::setEnabled(false);
    QString user, pass;
    EXPECT_EQ(modConfig::loadMailSecret(user, pass), PanelSecret::Read::Found);
    EXPECT_EQ(pass, QString::fromUtf8("pa55-ひみつ"));
    PanelSecret::setEnabled(true);

    // The panel's end writes the settings (what its end writes, without the parts this panel
    // never loaded), not the secret: back at once, the keyring not asked.
    const int callsBefore = service.calls();
    clock.restart();
    EXPECT_TRUE(panel.save_settings());
    EXPECT_LT(clock.elapsed(), 1000) << "the panel's end waited for the keyring";
    EXPECT_TRUE(modConfig::waitForMailSecret(1000));
    QTest::qWait(200);
    EXPECT_EQ(service.calls(), callsBefore) << "the panel's end asked the keyring";
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(told.size(), 1) << "told again";

    modConfig::setMailSecretNotice({});
    modConfig::setMailSecretTimeoutForTests(10000);
    PanelSecret::forgetService();
    PanelSecret::setEnabled(false);
}
