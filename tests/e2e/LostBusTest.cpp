// The run's bus lost (its daemon killed): the installed panel says so, and the start of the
// suite it advises brings a panel up again on a bus of its own, never telling the family that
// another user runs it.
#include <gtest/gtest.h>

#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

// The bus daemons this test started (the run's private bus).
QList<pid_t> busDaemons()
{
    QList<pid_t> out;
    for (const pid_t pid : descendants()) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "dbus-daemon") out << pid;
    }
    return out;
}

TEST_F(InstalledSuite, APanelThatLostItsBusSaysSoAndTheAdvisedStartBringsThePanelBack)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    const qint64 first = panel.pid();
    ASSERT_GT(first, 0);
    const QList<pid_t> daemons = busDaemons();
    ASSERT_EQ(daemons.size(), 1);
    ASSERT_EQ(::kill(daemons.first(), SIGKILL), 0);

    // The panel tells the family what happened and what to do.
    ASSERT_TRUE(waitFor(
        [&] {
            return panel.messageBox().contains(QStringLiteral("セッションバスとの接続が切れた"));
        },
        30))
        << panel.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(panel.messageBox().contains(QStringLiteral("スイートを起動し直してください")));

    // The start the family is advised to make: a panel comes up, the old one ends.
    auto again = start();
    EXPECT_TRUE(waitFor([&] { return processEnded(first); }, 60))
        << "the panel that lost its bus still runs";
    // The new panel is up in its panel mode (its probe may not answer: the old panel held the
    // probe's socket when the new one started).
    const auto newPanel = [&]() -> pid_t {
        for (const pid_t pid : descendants()) {
            if (pid == pid_t(first)) continue;
            const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
            if (exe == m_prefix + "/bin/infopanel") return pid;
        }
        return 0;
    };
    const auto panelLog = [&] {
        QFile f(m_data + "/Panel/Panel.log");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    EXPECT_TRUE(waitFor(
        [&] {
            return newPanel() > 0 && panelLog().contains(QStringLiteral("パネルモードで起動開始"));
        },
        90))
        << panelLog().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_EQ(messages().filter(QStringLiteral("他のユーザー")), QStringList());
    const pid_t second = newPanel();
    ASSERT_GT(second, 0);
    ASSERT_EQ(::kill(second, SIGTERM), 0);
    EXPECT_TRUE(again->ended(60)) << "the new run did not end with its panel";
}

}  // namespace
