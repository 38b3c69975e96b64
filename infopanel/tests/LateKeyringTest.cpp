// The panel with a desktop keyring that keeps it waiting, as stand-ins on the test's private
// session bus: a secret service that takes every call and answers none, and one that answers the
// store with a prompt (a keyring asking for a new keyring's password, which nobody types): the
// prompt's Prompt() call held, its end never signalled even once dismissed, or dismissed at once.
// The settings' OK and the panel's end return at once; the store is given up, the secret stays
// in the owner-only file and the family is told once; the panel's end writes nothing to the
// keyring.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "infopanel/app/PanelControlClass.h"
#include "infopanel/data/PanelSecret.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/testing/SecretServiceStandIn.h"

using namespace infopanel;
using platform::testing::Keyring;
using platform::testing::SecretServiceStandIn;

namespace {

struct KeyringCase
{
    const char* name;
    Keyring kind;
};

class LateKeyring : public ::testing::TestWithParam<KeyringCase>
{
};

}  // namespace

TEST_P(LateKeyring, SettingsOkAndThePanelsEndReturnAtOnceAndTheSecretStaysInTheFile)
{
    const Keyring kind = GetParam().kind;
    paneltest::setUpSuite();
    SecretServiceStandIn service(kind);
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
    // The keyring cannot have answered yet (it never does, or holds its prompt): a store still
    // running, and less time gone than the store's time-out, is an OK that did not wait for it.
    EXPECT_FALSE(modConfig::waitForMailSecret(0)) << "OK waited for the keyring";
    EXPECT_LT(clock.elapsed(), 3000) << "OK waited for the keyring";
    const QString file = modConfig::mailSecretFile();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions());
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.calls() > 0; }, 10000))
        << "the keyring was never asked";
    if (kind != Keyring::Silent)
        EXPECT_TRUE(QTest::qWaitFor([&] { return service.prompts() > 0; }, 10000))
            << "the keyring never prompted";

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
    EXPECT_LT(clock.elapsed(), 3000) << "the panel's end waited for the keyring";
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

INSTANTIATE_TEST_SUITE_P(Keyrings, LateKeyring,
                         ::testing::Values(KeyringCase{"Silent", Keyring::Silent},
                                           KeyringCase{"PromptHeld", Keyring::PromptHeld},
                                           KeyringCase{"PromptNeverEnds", Keyring::PromptNeverEnds},
                                           KeyringCase{"PromptDismissed",
                                                       Keyring::PromptDismissed}),
                         [](const auto& info) { return std::string(info.param.name); });
