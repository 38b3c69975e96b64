// The installed programs ended as a logout or shutdown ends them, by SIGTERM: each ends the
// way its own 終了 ends it, and what the family set in the panel's settings is kept.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QSet>

#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

// The same installed suite, for the session's end.
class SessionEnd : public InstalledSuite
{
protected:
    // A click on an icon of the panel's top (0) or bottom (1) bar by its caption's place.
    static bool clickIcon(const Probe& panel, int bar, int icon)
    {
        return bar == 1 ? clickBottomIcon(panel, icon) : clickTopIcon(panel, icon);
    }

    QString panelIni() const
    {
        QFile f(m_data + "/Panel/Panel.ini");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll());
    }

    // The run flags of the programs, "Operate.log" as text.
    QString runFlags() const
    {
        QFile f(m_data + "/backup/Operate.log");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }

    // Every file of the data root, by its path there.
    QSet<QString> dataFiles() const
    {
        QSet<QString> out;
        QDirIterator it(m_data, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) out << QDir(m_data).relativeFilePath(it.next());
        return out;
    }
};

TEST_F(SessionEnd, APortChangedAndConfirmedInThePanelsSettingsOutlivesSigterm)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_FALSE(panelIni().contains("POP3Port=1995"));
    ASSERT_TRUE(clickIcon(panel, 0, 6));
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmConfig"); }, 30))
        << panel.describe().toStdString();
    ASSERT_TRUE(panel.clickText(QStringLiteral("メール")));
    ASSERT_TRUE(waitFor([&] { return panel.find("txtPop3_port").value("enabled").toBool(); }, 10))
        << panel.describe().toStdString();
    ASSERT_TRUE(panel.click("txtPop3_port"));
    ASSERT_TRUE(panel.key("txtPop3_port", "Ctrl+A"));
    ASSERT_TRUE(panel.type("txtPop3_port", "1995"));
    ASSERT_TRUE(
        waitFor([&] { return panel.find("txtPop3_port").value("text").toString() == "1995"; }, 10))
        << panel.describe().toStdString();
    picture(panel, "frmConfig", "session-end-1-port-typed");
    ASSERT_TRUE(panel.click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !panel.shown("frmConfig"); }, 30))
        << panel.describe().toStdString();

    // The window is open when the session ends.
    const qint64 pid = panel.pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(panel.shown("frmPanel"));
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 30)) << "the panel did not end";
    EXPECT_TRUE(panelIni().contains("POP3Port=1995")) << panelIni().toStdString();
    EXPECT_TRUE(run->ended(60)) << "the run did not end with the panel";
    EXPECT_EQ(messages(), QStringList());
}

// The panel itself ended with the session, its window open, ends as its own end (the end icon)
// ends it: in time, asking nothing, with the same settings, run flags and files, and the run
// that started it ends with it.
TEST_F(SessionEnd, ThePanelEndedBySigtermEndsAsItsOwnEndDoes)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const auto showPanel = [&] {
        auto run = start();
        EXPECT_TRUE(
            waitFor([&] { return panel.shown("frmPanel") && panel.shown("picIcons1"); }, 90))
            << "the panel did not come up: " << messages().join('\n').toStdString();
        return run;
    };

    // Twice as a person ends it: the first start makes what a first start makes, and what the
    // second end leaves is what its own end leaves.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first start" : "second start");
        auto run = showPanel();
        const qint64 pid = panel.pid();
        ASSERT_GT(pid, 0) << panel.describe().toStdString();
        ASSERT_TRUE(clickBottomIcon(panel, 9)) << panel.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60))
            << "the panel did not end from its end icon: " << panel.describe().toStdString();
        ASSERT_TRUE(run->ended(60)) << "the run did not end with the panel";
    }
    const QSet<QString> afterItsOwnEnd = dataFiles();
    const QString flagsAfterItsOwnEnd = runFlags();
    const QString iniAfterItsOwnEnd = panelIni();
    ASSERT_FALSE(iniAfterItsOwnEnd.isEmpty());

    // The third start ends with the session, the panel moved first: its own end writes where
    // it stands, so the end the signal starts must too.
    auto run = showPanel();
    const qint64 pid = panel.pid();
    ASSERT_GT(pid, 0) << panel.describe().toStdString();
    const QJsonObject was = panel.find("frmPanel");
    const int left = was.value("left").toInt() + 40;
    const int top = was.value("top").toInt() + 30;
    ASSERT_TRUE(panel.ok({{"op", "move"}, {"name", "frmPanel"}, {"left", left}, {"top", top}}));
    ASSERT_TRUE(waitFor(
        [&] {
            const QJsonObject now = panel.find("frmPanel");
            return now.value("left").toInt() == left && now.value("top").toInt() == top;
        },
        10))
        << QJsonDocument(panel.find("frmPanel")).toJson().toStdString();
    picture(panel, "frmPanel", "session-end-infopanel-open");
    const qsizetype shownBefore = messages().size();
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << panel.describe().toStdString();
    EXPECT_TRUE(run->ended(60)) << "the run did not end with the panel";
    EXPECT_EQ(runFlags(), flagsAfterItsOwnEnd);
    // The settings as its own end wrote them, but for the place it was moved to.
    const auto withoutPlace = [](const QString& ini) {
        QStringList lines = ini.split(u'\n');
        lines.removeIf([](const QString& l) {
            return l.startsWith(QLatin1String("Left=")) || l.startsWith(QLatin1String("Top="));
        });
        return lines.join(u'\n');
    };
    const QString ini = panelIni();
    EXPECT_TRUE(ini.contains(QStringLiteral("Left=%1").arg(left)) &&
                ini.contains(QStringLiteral("Top=%1").arg(top)))
        << "the place it was moved to is not kept: " << ini.toStdString();
    EXPECT_EQ(withoutPlace(ini), withoutPlace(iniAfterItsOwnEnd));
    const QSet<QString> leftBehind = dataFiles() - afterItsOwnEnd;
    EXPECT_TRUE(leftBehind.isEmpty())
        << "left behind: " << QStringList(leftBehind.values()).join(", ").toStdString();
    const QSet<QString> gone = afterItsOwnEnd - dataFiles();
    EXPECT_TRUE(gone.isEmpty()) << "gone: " << QStringList(gone.values()).join(", ").toStdString();
    EXPECT_EQ(messages().mid(shownBefore), QStringList()) << "the end asked or told something";
}

// The address book keeps its open book in a working copy of its own, in the data root; ended
// with the session it removes it as its own end does.
TEST_F(SessionEnd, TheAddressBookEndedBySigtermLeavesNoWorkingCopy)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString runtime = m_root + "runtime";
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_env.insert("XDG_RUNTIME_DIR", runtime);
    const auto workingCopies = [&] {
        return QDir(m_data + "/Drafts/addressbook")
            .entryList({QStringLiteral("lumora6-addressbook-*")},
                       QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const Probe book(m_root + "probe/addressbook.sock");
    QProcess program;
    startAlone(program, "addressbook", {"/LANE6"});
    ASSERT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS"); }, 60))
        << book.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_EQ(workingCopies().size(), 1) << "the open book's working copy";
    const qint64 pid = book.pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << book.describe().toStdString();
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(workingCopies(), QStringList());
    EXPECT_EQ(messages(), QStringList());
}

// A cash-book row typed: the ledger's own end saves it without a question in the mode a new
// ledger has, so ended with the session it saves it too and clears its run flag.
TEST_F(SessionEnd, TheLedgerKeepsATypedRowAsItsOwnEndDoes)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe ledger(m_root + "probe/homeledger.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 3));
    ASSERT_TRUE(waitFor([&] { return ledger.messageBox().startsWith(kFelicaQuestionStart); }, 60))
        << ledger.describe().toStdString();
    ASSERT_TRUE(ledger.answerJapanese("No"));
    ASSERT_NO_FATAL_FAILURE(makeFirstLedger(ledger));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 60))
        << ledger.describe().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeIntoTheGrid(ledger));
    ASSERT_NO_FATAL_FAILURE(
        typeLedgerRow(ledger, 1, QStringLiteral("4321"), QStringLiteral("4,321")));
    EXPECT_TRUE(runFlags().contains("Kakeibo=1")) << runFlags().toStdString();

    const qint64 pid = ledger.pid();
    const qsizetype shownBefore = messages().size();
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << ledger.describe().toStdString();
    EXPECT_EQ(messages().mid(shownBefore), QStringList()) << "the end asked something";
    EXPECT_TRUE(waitFor([&] { return runFlags().contains("Kakeibo=0"); }, 30))
        << runFlags().toStdString();

    // The next start from the panel: the row is there.
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 3));
    ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 60))
        << ledger.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const int out = column(ledger, QStringLiteral("支出"));
    bool found = false;
    for (int r = 1; r < ledger.rows("grdSuitou") && !found; ++r)
        found = ledger.cell("grdSuitou", r, out) == QStringLiteral("4,321");
    EXPECT_TRUE(found) << rowText(ledger, 1).toStdString();
}

// A program the panel starts, the window it opens with and the key of its run flag.
struct ProgramCase
{
    const char* deliverable;
    int icon;
    const char* window;
    const char* runKey;  // empty: the program keeps no run flag
    const char* advice;  // a window the program may show in front at its start, or empty
    bool clears = true;  // its own end clears its run flag
};

class EachProgram : public SessionEnd, public ::testing::WithParamInterface<ProgramCase>
{
protected:
    // Starts the program from the panel and waits for its window; its process id, or 0.
    qint64 open(const Probe& panel, const Probe& program)
    {
        const ProgramCase& c = GetParam();
        if (!waitFor([&] { return panel.shown("picIcons1") && clickBottomIcon(panel, c.icon); },
                     30))
            return 0;
        if (!waitFor([&] { return program.shown(QLatin1String(c.window)); }, 60)) return 0;
        if (*c.advice) {
            waitFor([&] { return program.shown(QLatin1String(c.advice)); }, 3);
        }
        return program.pid();
    }
    // Ends the program as a person does: every window it shows closed, front first, again
    // while it keeps one, until it has ended.
    static bool closeAsAPersonDoes(const Probe& program, qint64 pid)
    {
        return waitFor(
            [&] {
                if (processEnded(pid)) return true;
                // Asked whether it should end, a person who ends it says so.
                if (program.messageBox().contains(QStringLiteral("終了してもよろしいですか")))
                    program.answer("Ok");
                for (const QJsonValue& w : program.windows()) {
                    const QString name = w.toObject().value("name").toString();
                    if (!name.isEmpty()) program.ok({{"op", "close"}, {"name", name}});
                }
                QThread::msleep(1500);
                return processEnded(pid);
            },
            90);
    }
};

TEST_P(EachProgram, EndedBySigtermWithItsWindowOpenItClearsItsRunFlagAndLeavesNoWorkingCopy)
{
    const ProgramCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe program(m_root + "probe/" + QLatin1String(c.deliverable) + ".sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    const QString flagSet = QLatin1String(c.runKey) + "=1";
    const QString flagClear = QLatin1String(c.runKey) + "=0";

    // Twice as a person ends it: the first start makes what a first start makes, and the
    // files after the second are what its own end leaves.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first start" : "second start");
        const qint64 pid = open(panel, program);
        ASSERT_GT(pid, 0) << program.describe().toStdString() << "\n"
                          << messages().join('\n').toStdString();
        ASSERT_TRUE(closeAsAPersonDoes(program, pid)) << program.describe().toStdString();
    }
    const QSet<QString> afterItsOwnEnd = dataFiles();
    // The organizer shares its flag with the daily log, which the panel's parts may keep
    // running; its own end then leaves the flag set for it.
    if (*c.runKey)
        EXPECT_TRUE(waitFor([&] { return runFlags().contains(flagClear) || !c.clears; }, 30))
            << runFlags().toStdString();
    const QString flagsAfterItsOwnEnd = runFlags();

    // The third start ends with the session.
    const qint64 pid = open(panel, program);
    ASSERT_GT(pid, 0) << program.describe().toStdString();
    if (*c.runKey) {
        EXPECT_TRUE(runFlags().contains(flagSet)) << runFlags().toStdString();
    }
    picture(program, QLatin1String(c.window),
            QStringLiteral("session-end-%1-open").arg(QLatin1String(c.deliverable)));
    const qsizetype shownBefore = messages().size();
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << program.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return runFlags() == flagsAfterItsOwnEnd; }, 30))
        << runFlags().toStdString() << " after its own end: " << flagsAfterItsOwnEnd.toStdString();
    const QSet<QString> left = dataFiles() - afterItsOwnEnd;
    EXPECT_TRUE(left.isEmpty()) << "left behind: "
                                << QStringList(left.values()).join(", ").toStdString();
    EXPECT_EQ(messages().mid(shownBefore), QStringList()) << "the end asked or told something";

    // The panel comes back and the suite ends from it.
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60)) << "the suite did not end from the panel's end icon";
}

INSTANTIATE_TEST_SUITE_P(Programs, EachProgram,
                         ::testing::Values(ProgramCase{"socialbook", 0, "frmList", "Orb", ""},
                                           ProgramCase{"dailylog", 1, "frmNikka", "Orb", ""},
                                           ProgramCase{"organizer", 2, "frmList", "Orb",
                                                       "frmAdvice", false},
                                           ProgramCase{"recipebook", 4, "frmMain", "Ryori", ""},
                                           ProgramCase{"lifeplanner", 5, "frmMain", "Life", ""},
                                           ProgramCase{"suiteutil", 6, "frmUtility", "", ""}),
                         [](const auto& info) { return std::string(info.param.deliverable); });

}  // namespace
