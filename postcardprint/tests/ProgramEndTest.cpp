// The postcard program started to hand back to the panel ("/LANE6" and the hand-over file), as
// the panel starts it, in an install folder of the test's own whose "panel" only notes each
// start: a crash (SIGKILL) brings the panel back once, through the start that waits for the
// program; the session's end (SIGTERM to the program or to its waiting start) starts nothing;
// its own close hands back once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "platform/probehook/ProbeHook.h"
#include "platform/testing/Leftovers.h"
#include "platform/testing/ProbeClient.h"
#include "platform/text/Cp932.h"

namespace {

using platform::testing::waitFor;

enum class End { Killed, Terminated, StartTerminated, Closed };

struct EndCase
{
    const char* name;
    End end;
    int panelStarts;
};

class ProgramEnd : public ::testing::TestWithParam<EndCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_root = m_tmp.path() + u'/';
        for (const char* sub : {"home", "probe", "config", "bin"})
            ASSERT_TRUE(QDir().mkpath(m_root + sub));
        // The program in a folder of its own, beside the panel that notes its starts.
        const QString bin = m_root + "bin/";
        ASSERT_TRUE(QFile::copy(QStringLiteral(POSTCARD_PROGRAM), bin + "postcardprint"));
        // The window probe's plug-in, where the program's own installation keeps it.
        const QString plugin = platform::probehook::pluginFile(bin);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(plugin).path()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_PLUGIN), plugin));
        QFile panel(bin + "infopanel");
        ASSERT_TRUE(panel.open(QIODevice::WriteOnly));
        panel.write("#!/bin/sh\necho \"$*\" >> \"$PANEL_STARTS\"\n");
        panel.close();
        for (const char* p : {"postcardprint", "infopanel"})
            ASSERT_EQ(::chmod(QFile::encodeName(bin + p).constData(), 0755), 0);
        // The hand-over file names the panel of that install folder (written as the social book
        // writes it, with "\" between levels).
        m_handOver = m_root + "orbwide.csv";
        QFile handOver(m_handOver);
        ASSERT_TRUE(handOver.open(QIODevice::WriteOnly));
        QString windows = bin;
        windows.replace(u'/', u'\\');
        handOver.write(platform::text::toCp932(QStringLiteral("#GENCSV100/") + windows +
                                               "infopanel/" + windows.chopped(1)) +
                       "\r\n");
        handOver.close();

        QProcessEnvironment env = platform::testing::probedEnvironment(
            m_root, {"LUMORA6_RUN_FILE", "LUMORA6_MSGBOX_LOG"});
        env.insert("PANEL_STARTS", m_root + "panel-starts");
        m_start.setProcessEnvironment(env);
        m_start.setProcessChannelMode(QProcess::MergedChannels);
        m_start.setChildProcessModifier([] { ::setsid(); });
        m_start.start(bin + "postcardprint", {QStringLiteral("/LANE6"), m_handOver});
        ASSERT_TRUE(m_start.waitForStarted());
        m_group = pid_t(m_start.processId());
    }
    void TearDown() override
    {
        // Only while the group is still this test's: the program has mostly ended by now, and
        // its group's number may be another's.
        platform::testing::signalGroupCarrying(
            m_group, platform::testing::probeSetting(m_root + "probe"), SIGKILL);
        m_start.waitForFinished(5000);
        platform::testing::endProgramsStartedWith(m_root + "probe");
    }

    platform::testing::Probe card() const
    {
        return platform::testing::Probe(m_root + "probe/postcardprint.sock");
    }
    // The processes that carry this test's setting: the program, its start, a "panel" started.
    QList<qint64> processesOfTheTest() const
    {
        const QByteArray setting = "PANEL_STARTS=" + QFile::encodeName(m_root + "panel-starts");
        QList<qint64> out;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool isPid = false;
            const qint64 pid = entry.toLongLong(&isPid);
            if (isPid && !platform::testing::processGone(pid) &&
                platform::testing::startedWith(pid, setting))
                out << pid;
        }
        return out;
    }
    QStringList panelStarts() const
    {
        QFile f(m_root + "panel-starts");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_tmp;
    QString m_root, m_handOver;
    QProcess m_start;
    pid_t m_group = 0;
};

TEST_P(ProgramEnd, ThePanelComesBackAfterACrashButNotWhenTheSessionEnds)
{
    const EndCase& c = GetParam();
    ASSERT_TRUE(waitFor([&] { return card().shown("CMainFrame"); }, 60))
        << m_start.readAll().toStdString();
    // The program itself (the one with the windows) is not the start that waits for it.
    const qint64 program = card().call({{"op", "windows"}}).value("pid").toInteger();
    ASSERT_GT(program, 0);
    ASSERT_NE(program, m_start.processId());
    switch (c.end) {
        case End::Killed:
            ASSERT_EQ(::kill(pid_t(program), SIGKILL), 0);
            break;
        case End::Terminated:
            ASSERT_EQ(::kill(pid_t(program), SIGTERM), 0);
            break;
        case End::StartTerminated:
            ASSERT_EQ(::kill(pid_t(m_start.processId()), SIGTERM), 0);
            break;
        case End::Closed: {
            // Without an address book beside it the strip told so first.
            for (const QJsonValue& w : card().windows())
                if (w.toObject().value("class").toString() == QLatin1String("QMessageBox"))
                    card().answer("Ok");
            ASSERT_TRUE(card().ok({{"op", "close"}, {"name", "CMainFrame"}}));
            break;
        }
    }
    // Whatever the end starts is started before the waiting start has ended; each "panel"
    // started has noted its start once no process of the test is left.
    ASSERT_TRUE(m_start.waitForFinished(40000)) << "the program's start did not end";
    EXPECT_TRUE(waitFor([&] { return platform::testing::processGone(program); }, 10));
    EXPECT_TRUE(waitFor([&] { return processesOfTheTest().isEmpty(); }, 10));
    const QStringList starts = panelStarts();
    ASSERT_EQ(starts.size(), c.panelStarts) << starts.join('\n').toStdString();
    for (const QString& s : starts) EXPECT_EQ(s, QStringLiteral("/CLOSEQL ") + m_handOver);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramEnd,
                         ::testing::Values(EndCase{"Killed", End::Killed, 1},
                                           EndCase{"EndedWithTheSession", End::Terminated, 0},
                                           EndCase{"ItsStartEndedWithTheSession",
                                                   End::StartTerminated, 0},
                                           EndCase{"ClosedByThePerson", End::Closed, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
