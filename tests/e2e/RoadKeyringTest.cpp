// The road to the postcard program and back on a desktop whose keyring prompts (a stand-in secret
// service on the desktop's session bus that answers a store with a prompt nobody answers): the
// mail password set in パネル設定 returns at once and is told once to stay in the owner-only
// file; the social book's はがき印刷 makes the panel make way, the postcard program comes up, and
// closing it ends the road with the panel shown again.
#include <QElapsedTimer>
#include <QScopeGuard>

#include "platform/testing/SecretServiceStandIn.h"
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

const QString kSecretInFile = QStringLiteral("このユーザーだけが読めるファイルに保存しました");

class RoadKeyring : public DesktopSuite
{
protected:
    static bool typeInto(const Probe& panel, const char* box, const QString& text)
    {
        return panel.click(box) && panel.key(box, "Ctrl+A") && panel.type(box, text) &&
               waitFor([&] { return panel.find(box).value("text").toString() == text; }, 10);
    }
    QStringList told() const { return messages().filter(kSecretInFile); }
};

TEST_F(RoadKeyring, TheRoadEndsWithThePanelBackWhileTheKeyringPrompts)
{
    ASSERT_NO_FATAL_FAILURE(install());
    // The desktop's own session bus, with the prompting keyring on it.
    QProcess daemon;
    daemon.setProcessEnvironment(m_env);
    daemon.start(QStringLiteral("dbus-daemon"),
                 {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return daemon.canReadLine() || daemon.waitForReadyRead(200); }, 20));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());
    const auto endDaemon = qScopeGuard([&] {
        daemon.terminate();
        daemon.waitForFinished(5000);
    });
    m_env.insert("DBUS_SESSION_BUS_ADDRESS", address);
    {
        platform::testing::SecretServiceStandIn keyring(platform::testing::Keyring::PromptHeld,
                                                        address);
        ASSERT_TRUE(keyring.begin()) << "the stand-in keyring did not come on the bus";

        const Probe panel(m_root + "probe/infopanel.sock");
        const Probe social(m_root + "probe/socialbook.sock");
        const Probe card(m_root + "probe/postcardprint.sock");
        const Probe book(m_root + "probe/addressbook.sock");
        auto run = start();
        ASSERT_TRUE(
            waitFor([&] { return panel.shown("frmPanel") && panel.shown("picIcons0"); }, 90))
            << "the panel did not come up\n"
            << messages().join('\n').toStdString();

        // パネル設定: a mail account with its password, and OK.
        ASSERT_TRUE(clickTopIcon(panel, 6));
        ASSERT_TRUE(waitFor([&] { return panel.shown("frmConfig"); }, 30))
            << panel.describe().toStdString();
        ASSERT_TRUE(panel.clickText(QStringLiteral("メール")));
        ASSERT_TRUE(
            waitFor([&] { return panel.find("txtPop3_server").value("enabled").toBool(); }, 10))
            << panel.describe().toStdString();
        ASSERT_TRUE(typeInto(panel, "txtPop3_server", QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(typeInto(panel, "txtPop3_user", QStringLiteral("taro")));
        ASSERT_TRUE(typeInto(panel, "txtPop3_pass", QStringLiteral("pa55word")));
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(panel.click("cmdOK"));
        ASSERT_TRUE(waitFor([&] { return !panel.shown("frmConfig"); }, 10))
            << "OK waited for the keyring: " << panel.describe().toStdString();
        EXPECT_LT(clock.elapsed(), 5000) << "OK waited for the keyring";
        EXPECT_TRUE(waitFor([&] { return keyring.prompts() > 0; }, 30))
            << "the keyring never prompted";
        // The store given up, the family told once (the box answered as the family answers it).
        ASSERT_TRUE(waitFor([&] { return panel.messageBox().contains(kSecretInFile); }, 60))
            << panel.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        ASSERT_TRUE(panel.answerJapanese("Ok"));
        ASSERT_TRUE(waitFor([&] { return !panel.messageBox().contains(kSecretInFile); }, 20))
            << panel.messageBox().toStdString();
        // Any other box the mail settings bring (no mail server answers) is closed too.
        waitFor(
            [&] {
                if (!panel.messageBox().isEmpty()) panel.answer("Ok");
                return panel.messageBox().isEmpty();
            },
            10);

        // The road: the social book's はがき印刷, the panel and the social book making way.
        const qint64 firstPanel = panel.pid();
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        ASSERT_TRUE(clickBottomIcon(panel, 0));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmOtukiai"); }, 60))
            << social.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(
            addSocialCard(social, QStringLiteral("山田太郎"), QStringLiteral("やまだたろう")));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 30));
        const qint64 socialPid = social.pid();
        ASSERT_TRUE(social.click("imgToolIcon7"));  // はがき印刷
        if (waitFor([&] { return social.shown("frmAddQuill") || card.answers(); }, 20) &&
            social.shown("frmAddQuill")) {
            ASSERT_TRUE(social.click("opt2"));  // 一覧表に表示中の全データ
            ASSERT_TRUE(social.click("btn0"));  // OK
        }
        EXPECT_TRUE(waitFor([&] { return processEnded(socialPid); }, 60))
            << "the social book did not make way";
        EXPECT_TRUE(waitFor([&] { return processEnded(firstPanel); }, 30))
            << "the panel did not make way: " << panel.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return card.shown("CMainFrame"); }, 60))
            << card.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        ASSERT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS"); }, 60));
        m_x->picture("road-keyring-1-postcard-program");

        // Closing the postcard program ends the road with the panel shown again.
        ASSERT_TRUE(card.ok({{"op", "close"}, {"name", "CMainFrame"}}));
        const bool back = waitFor(
            [&] {
                const qint64 pid = panel.pid();
                return pid > 0 && pid != firstPanel && panel.shown("frmPanel");
            },
            90);
        m_x->picture("road-keyring-2-panel-back");
        ASSERT_TRUE(back) << "the panel did not come back\n" << messages().join('\n').toStdString();
        // The social book reads back what came back; its message answered, it is closed.
        if (waitFor([&] { return !social.messageBox().isNull(); }, 60))
            ASSERT_TRUE(social.answerJapanese("Ok"));
        EXPECT_EQ(told().size(), 1) << messages().join('\n').toStdString();

        // The panel's end returns at once, the keyring not asked again.
        if (const qint64 pid = social.pid(); pid > 0) {
            for (const char* w : {"frmOtukiai", "frmList"})
                if (social.shown(w)) social.ok({{"op", "close"}, {"name", w}});
            EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
        }
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 60));
        const qint64 lastPanel = panel.pid();
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        EXPECT_TRUE(waitFor([&] { return processEnded(lastPanel); }, 20))
            << "the panel's end waited";
        EXPECT_LE(keyring.prompts(), 1) << "the keyring was asked to store again";
    }
    endLeftovers(m_prefix, m_root + "probe");
}

}  // namespace
