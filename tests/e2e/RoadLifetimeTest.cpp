// The road from the social book's list (一覧表, はがき印刷) to the postcard program and its
// address book and back to the panel, walked again and again on one run of the installed suite
// on a desktop of the test's own: the run's bus outlives every hand-over, a crash of the
// postcard program brings the panel back, and the session's end (SIGTERM, as at logout) starts
// nothing and leaves no box waiting. Every icon of the panel starts its program afterwards.
// SUITE_E2E_START_SCRIPT names another start script to drive (an older one, to compare).
#include <sys/wait.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

#include "platform/menuctl/MenuControl.h"
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

const QString kNotInstalled = QStringLiteral("インストールされていません");
const QString kStartFailed = QStringLiteral("起動できませんでした");
constexpr int kRoads = 20;

// The run of the suite, started as the run command starts it, from the start script given
// (the checkout's unless SUITE_E2E_START_SCRIPT names another); in a process group of its own.
class RoadRun
{
public:
    RoadRun(const QString& prefix, const QProcessEnvironment& env, const QString& log)
    {
        QString script = qEnvironmentVariable("SUITE_E2E_START_SCRIPT");
        if (script.isEmpty()) script = kSource + "/scripts/start-suite.sh";
        m_process.setProcessEnvironment(env);
        m_env = env;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(log, QIODevice::Append);
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.start(QStringLiteral("bash"), {script, prefix});
        m_process.waitForStarted();
        m_group = pid_t(m_process.processId());
    }
    ~RoadRun()
    {
        signalOwnGroup(m_group, m_env, SIGTERM);
        m_process.waitForFinished(5000);
        signalOwnGroup(m_group, m_env, SIGKILL);
        m_process.waitForFinished(2000);
    }
    bool ended(int seconds)
    {
        return m_process.state() == QProcess::NotRunning ||
               m_process.waitForFinished(seconds * 1000);
    }

private:
    QProcess m_process;
    QProcessEnvironment m_env;
    pid_t m_group = 0;
};

class RoadLifetime : public DesktopSuite
{
protected:
    // The processes of this test's programs (they carry its probe folder) whose program is the
    // installed one of that name.
    QList<qint64> programsRunning(const QString& deliverable) const
    {
        const QString program = QDir(m_prefix + "/bin").canonicalPath() + u'/' + deliverable;
        const QByteArray setting = "LUMORA6_UI_PROBE=" + (m_root + "probe").toLocal8Bit();
        QList<qint64> out;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool isPid = false;
            const qint64 pid = entry.toLongLong(&isPid);
            if (!isPid || platform::testing::processGone(pid)) continue;
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != program)
                continue;
            if (platform::testing::startedWith(pid, setting)) out << pid;
        }
        return out;
    }

    QString failures() const
    {
        QStringList bad;
        for (const QString& m : messages())
            if (m.contains(kNotInstalled) || m.contains(kStartFailed)) bad << m;
        return bad.join('\n');
    }

    // Closes the social book's windows as a person does until it has ended.
    static bool closeSocialBook(const Probe& social)
    {
        const qint64 pid = social.pid();
        if (pid <= 0) return true;
        return waitFor(
            [&] {
                if (processEnded(pid)) return true;
                for (const char* w : {"frmOtukiai", "frmList"})
                    if (social.shown(w)) social.ok({{"op", "close"}, {"name", w}});
                QThread::msleep(500);
                return processEnded(pid);
            },
            60);
    }

    // The panel up in its panel mode (its upper row of icons shown).
    bool panelInPanelMode(const Probe& panel) { return panel.shown("picIcons0"); }

    // One road: the panel in panel mode → rorov → the list's はがき印刷 → the postcard program
    // with its address book. Leaves the postcard program up; returns its pid.
    qint64 toThePostcardProgram(int road, const Probe& panel, const Probe& social,
                                const Probe& card, const Probe& book)
    {
        const QString step = QStringLiteral("road-lifetime-%1").arg(road, 2, 10, QLatin1Char('0'));
        const qint64 panelPid = panel.pid();
        EXPECT_TRUE(clickBottomIcon(panel, 0)) << step.toStdString();
        if (!waitFor([&] { return social.shown("frmList"); }, 60)) {
            m_x->picture(step + "-no-social-book");
            ADD_FAILURE() << step.toStdString() << ": the social book did not come up\n"
                          << messages().join('\n').toStdString();
            return 0;
        }
        // The first road types the card the list hands over.
        if (road == 1) {
            EXPECT_TRUE(waitFor([&] { return social.shown("frmOtukiai"); }, 30));
            EXPECT_TRUE(social.click("AddTxt_0"));
            EXPECT_TRUE(social.type("AddTxt_0", QStringLiteral("山田太郎")));
            EXPECT_TRUE(social.click("AddTxt_1"));
            EXPECT_TRUE(social.type("AddTxt_1", QStringLiteral("やまだたろう")));
            EXPECT_TRUE(waitFor(
                [&] {
                    return social.find("AddTxt_0").value("text").toString() ==
                           QStringLiteral("山田太郎");
                },
                10));
            EXPECT_TRUE(social.click("imgToolIcon_1"));  // 追加保存
            EXPECT_TRUE(waitFor(
                [&] { return social.find("AddTxt_0").value("text").toString().isEmpty(); }, 20))
                << social.describe().toStdString();
        }
        const qint64 socialPid = social.pid();
        EXPECT_TRUE(social.click("imgToolIcon7"));  // はがき印刷
        if (waitFor([&] { return social.shown("frmAddQuill") || card.answers(); }, 20) &&
            social.shown("frmAddQuill")) {
            EXPECT_TRUE(social.click("opt2"));  // 一覧表に表示中の全データ
            EXPECT_TRUE(social.click("btn0"));  // OK
        }
        const bool up = waitFor([&] { return card.shown("CMainFrame"); }, 90);
        if (!up) m_x->picture(step + "-no-postcard-program");
        EXPECT_TRUE(up) << step.toStdString() << ": the postcard program did not come up\n"
                        << card.describe().toStdString() << "\n"
                        << messages().join('\n').toStdString();
        EXPECT_TRUE(waitFor([&] { return processEnded(socialPid); }, 60))
            << step.toStdString() << ": the social book did not make way";
        EXPECT_TRUE(waitFor([&] { return processEnded(panelPid); }, 60))
            << step.toStdString() << ": the panel did not make way";
        EXPECT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS"); }, 60))
            << step.toStdString() << ": no address book beside the strip";
        return up ? card.pid() : 0;
    }

    // The panel back after the postcard program: a new panel, the social book reading back what
    // came back (its message answered), closed, and the panel in its panel mode again.
    void backToThePanel(int road, const Probe& panel, const Probe& social, qint64 oldPanel)
    {
        const QString step = QStringLiteral("road-lifetime-%1").arg(road, 2, 10, QLatin1Char('0'));
        const bool back = waitFor(
            [&] {
                const qint64 pid = panel.pid();
                return pid > 0 && pid != oldPanel && panel.shown("frmPanel");
            },
            90);
        if (!back) m_x->picture(step + "-no-panel");
        ASSERT_TRUE(back) << step.toStdString() << ": the panel did not come back\n"
                          << messages().join('\n').toStdString();
        // The social book the panel starts with the cards that came back.
        ASSERT_TRUE(
            waitFor([&] { return social.shown("frmList") || !social.messageBox().isNull(); }, 60))
            << step.toStdString() << ": " << social.describe().toStdString();
        if (waitFor([&] { return !social.messageBox().isNull(); }, 10))
            ASSERT_TRUE(social.answerJapanese("Ok"));
        ASSERT_TRUE(closeSocialBook(social))
            << step.toStdString() << ": " << social.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return panelInPanelMode(panel); }, 60))
            << step.toStdString() << ": the panel stayed on its strip";
        ASSERT_EQ(failures(), QString()) << step.toStdString();
    }

    // Every icon of the lower row starts its program (which then ends with the session's end,
    // the one end every program takes without asking), the panel back in panel mode each time.
    void everyIconStartsItsProgram(const Probe& panel)
    {
        for (const platform::menuctl::MenuApplication& app :
             platform::menuctl::standardApplications()) {
            SCOPED_TRACE(app.deliverable.toStdString());
            const Probe program(m_root + "probe/" + app.deliverable + ".sock");
            ASSERT_TRUE(waitFor([&] { return panelInPanelMode(panel); }, 60));
            ASSERT_TRUE(clickBottomIcon(panel, app.code));
            // Up once it shows a window, as the family sees it start: its probe answers a moment
            // earlier, while the panel still takes hold of it, and an end that early is a start
            // that failed.
            const bool up = waitFor([&] { return !program.windows().isEmpty(); }, 90);
            if (!up) m_x->picture("road-lifetime-icon-" + app.deliverable);
            ASSERT_TRUE(up) << messages().join('\n').toStdString();
            ASSERT_EQ(failures(), QString());
            const qint64 pid = program.pid();
            ::kill(pid_t(pid), SIGTERM);
            ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
        }
        ASSERT_TRUE(waitFor([&] { return panelInPanelMode(panel); }, 60));
    }
};

TEST_F(RoadLifetime, TheRoadToThePostcardProgramAndBackHoldsOnOneRunAndEndsWhereItShould)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe social(m_root + "probe/socialbook.sock");
    const Probe card(m_root + "probe/postcardprint.sock");
    const Probe book(m_root + "probe/addressbook.sock");
    RoadRun run(m_prefix, m_env, m_root + "suite.log");
    ASSERT_TRUE(waitFor([&] { return panelInPanelMode(panel); }, 90))
        << "the panel did not come up\n"
        << messages().join('\n').toStdString();

    // The road closed as a person closes it, again and again.
    for (int road = 1; road <= kRoads; ++road) {
        SCOPED_TRACE(road);
        const qint64 oldPanel = panel.pid();
        const qint64 cardPid = toThePostcardProgram(road, panel, social, card, book);
        ASSERT_GT(cardPid, 0);
        ASSERT_TRUE(card.ok({{"op", "close"}, {"name", "CMainFrame"}}));
        EXPECT_TRUE(waitFor([&] { return !book.shown("QLN6ADDRS"); }, 60))
            << "the address book was not asked to close";
        ASSERT_NO_FATAL_FAILURE(backToThePanel(road, panel, social, oldPanel));
        std::printf("road %d: the panel is back (pid %lld)\n", road, panel.pid());
    }

    // The postcard program crashes: the panel comes back all the same.
    {
        SCOPED_TRACE("SIGKILL");
        const int road = kRoads + 1;
        const qint64 oldPanel = panel.pid();
        const qint64 cardPid = toThePostcardProgram(road, panel, social, card, book);
        ASSERT_GT(cardPid, 0);
        m_x->picture("road-lifetime-before-kill");
        ASSERT_EQ(::kill(pid_t(cardPid), SIGKILL), 0);
        // The address book stays for the family to close; the panel comes back beside it.
        ASSERT_NO_FATAL_FAILURE(backToThePanel(road, panel, social, oldPanel));
        m_x->picture("road-lifetime-after-kill");
        if (book.pid() > 0) {
            const qint64 bookPid = book.pid();
            ASSERT_TRUE(closeUntilEnded(book, "QLN6ADDRS", bookPid, 60))
                << book.describe().toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(everyIconStartsItsProgram(panel));
    }

    // The session ends (SIGTERM, as at logout) under the postcard program with a changed
    // layout, then under its address book: nothing is started, no box waits, and the run ends
    // with its last program.
    {
        SCOPED_TRACE("SIGTERM");
        const int road = kRoads + 2;
        const qint64 cardPid = toThePostcardProgram(road, panel, social, card, book);
        ASSERT_GT(cardPid, 0);
        ASSERT_TRUE(waitFor([&] { return card.click("cmdAddressSide"); }, 10));
        ASSERT_TRUE(waitFor([&] { return card.shown("CHeadFrame"); }, 30))
            << card.describe().toStdString();
        ASSERT_TRUE(card.ok({{"op", "trigger"}, {"name", "mnu32793"}}));  // a text frame
        ASSERT_TRUE(waitFor([&] { return card.shown("txtText"); }, 30))
            << card.describe().toStdString();
        ASSERT_TRUE(card.type("txtText", QStringLiteral("謹賀新年")));
        ASSERT_TRUE(card.click("cmdOK"));
        ASSERT_TRUE(waitFor([&] { return !card.shown("txtText"); }, 30));
        const int boxesBefore = messages().size();
        const qint64 bookPid = book.pid();
        ASSERT_EQ(::kill(pid_t(cardPid), SIGTERM), 0);
        // Both processes of the postcard program (the program and its waiting start) end.
        const bool ended =
            waitFor([&] { return programsRunning(QStringLiteral("postcardprint")).isEmpty(); }, 40);
        if (!ended) m_x->picture("road-lifetime-sigterm-still-running");
        ASSERT_TRUE(ended) << "the postcard program did not end: " << card.describe().toStdString();
        // Whatever its end starts is started before it has gone: nothing is.
        EXPECT_EQ(programsRunning(QStringLiteral("infopanel")), QList<qint64>());
        EXPECT_EQ(programsRunning(QStringLiteral("socialbook")), QList<qint64>());
        // The strip's end closes its address book as its own end does; one still running ends
        // with the session too.
        ASSERT_GT(bookPid, 0);
        if (!processEnded(bookPid)) ::kill(pid_t(bookPid), SIGTERM);
        EXPECT_TRUE(waitFor([&] { return processEnded(bookPid); }, 40))
            << "the address book did not end: " << book.describe().toStdString();
        EXPECT_EQ(programsRunning(QStringLiteral("infopanel")), QList<qint64>());
        EXPECT_EQ(programsRunning(QStringLiteral("postcardprint")), QList<qint64>());
        EXPECT_EQ(messages().mid(boxesBefore), QStringList());
        EXPECT_TRUE(run.ended(30)) << "the run outlived its last program";
    }
}

// On a desktop whose session bus answers (a bus of the test's own, started as a desktop starts
// its bus), the suite lives on that bus: the run put its services where the bus looks, and the
// programs are started by the desktop's bus.
TEST_F(RoadLifetime, OnADesktopWithASessionBusTheSuiteLivesOnThatBus)
{
    ASSERT_NO_FATAL_FAILURE(install());
    QProcess daemon;
    daemon.setProcessEnvironment(m_env);
    daemon.start(QStringLiteral("dbus-daemon"),
                 {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return daemon.canReadLine() || daemon.waitForReadyRead(200); }, 20));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());
    QProcessEnvironment desktop = m_env;
    desktop.insert("DBUS_SESSION_BUS_ADDRESS", address);
    m_env = desktop;
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe social(m_root + "probe/socialbook.sock");
    {
        RoadRun run(m_prefix, m_env, m_root + "suite.log");
        ASSERT_TRUE(waitFor([&] { return panelInPanelMode(panel); }, 90))
            << "the panel did not come up\n"
            << messages().join('\n').toStdString();
        const QString services = m_root + "home/.local/share/dbus-1/services/";
        EXPECT_TRUE(QFileInfo::exists(services + "jp.orvanta.Lumora6.socialbook.service"));
        ASSERT_TRUE(clickBottomIcon(panel, 0));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 60))
            << messages().join('\n').toStdString();
        // Started by the desktop's bus and on it, outside any run of a private bus.
        const qint64 pid = social.pid();
        {
            QDBusConnection bus = QDBusConnection::connectToBus(address, "desktop");
            ASSERT_TRUE(bus.isConnected());
            const QDBusReply<uint> owner =
                bus.interface()->servicePid(QStringLiteral("jp.orvanta.Lumora6.socialbook"));
            EXPECT_TRUE(owner.isValid()) << owner.error().message().toStdString();
            EXPECT_EQ(qint64(owner.value()), pid);
        }
        QDBusConnection::disconnectFromBus("desktop");
        EXPECT_FALSE(platform::testing::startedWith(pid, "LUMORA6_PRIVATE_BUS=1"));
        ASSERT_TRUE(closeSocialBook(social)) << social.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return panelInPanelMode(panel); }, 60));
        const qint64 panelPid = panel.pid();
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        EXPECT_TRUE(waitFor([&] { return processEnded(panelPid); }, 60));
        EXPECT_EQ(failures(), QString());
    }
    endLeftovers(m_prefix, m_root + "probe");
    daemon.terminate();
    daemon.waitForFinished(5000);
}

}  // namespace

namespace {

// Without a screen the start says so in one line and starts nothing.
TEST_F(InstalledSuite, WithoutAScreenTheStartSaysSoInOneLine)
{
    m_env.remove("QT_QPA_PLATFORM");
    QString out;
    EXPECT_EQ(runTool("bash", {kSource + "/scripts/start-suite.sh", m_root}, &out), 1);
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << out.toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("画面がありません"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Reinstalling"))) << out.toStdString();
}

}  // namespace
