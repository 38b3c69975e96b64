#pragma once

// The harness of the end-to-end tests: the installed tree, a fresh data root and registry store
// prepared by the run command's own script, the programs' window probes and message log, and the
// fixture every case starts from. Each test file of this folder includes it.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <utility>

#include "common/db/clsDBIO.h"
#include "platform/testing/Leftovers.h"
#include "platform/testing/ProbeClient.h"
#include "platform/testing/TestSupport.h"

namespace e2e {

inline const QString kSource = QStringLiteral(SUITE_SOURCE_DIR);
inline const QString kBinary = QStringLiteral(SUITE_BINARY_DIR);

// What the programs are expected to ask on the way; anything else they show is a failure.
inline const QString kFelicaQuestionStart = QStringLiteral("フェリカ対応機能が追加されました。");
inline const QString kSaveQuestion =
    QStringLiteral("出納帳が変更されています。変更内容を保存しますか？");

// The pictures of every step and the logs of the runs, kept after the test as CI artifacts.
inline QString e2eArtifacts()
{
    const QString folder = platform::testing::artifactFolder() + QStringLiteral("e2e/");
    QDir().mkpath(folder);
    return folder;
}

// The artifact file of one step's picture. A case run once per parameter runs its steps in
// several shards at once, so each run's pictures carry its parameter ("backup-1-umask002.png"):
// otherwise one run removes or overwrites the picture the other is reading.
inline QString stepPicture(const QString& step)
{
    QString file = e2eArtifacts() + step;
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        test && test->value_param()) {
        file += u'-' + QString::fromUtf8(test->name()).section(u'/', -1);
    }
    return file + QStringLiteral(".png");
}

// Saves a picture of the named window of one program's probe into the artifacts.
template <class P>
void picture(const P& probe, const QString& window, const QString& step)
{
    const QString file = stepPicture(step);
    // A window just opened on a busy desktop is laid out a moment after it shows: its picture is
    // taken again until it has its size.
    bool grabbed = false;
    const bool laidOut = waitFor(
        [&] {
            QFile::remove(file);
            grabbed = probe.ok({{"op", "grab"}, {"name", window}, {"file", file}});
            return grabbed && QImage(file).width() > 100;
        },
        20);
    EXPECT_TRUE(grabbed) << step.toStdString();
    EXPECT_TRUE(laidOut) << step.toStdString() << ": " << QImage(file).width() << " px wide";
}

// Saves a picture of the message box or dialog in front of one program into the artifacts.
template <class P>
void pictureFront(const P& probe, const QString& step)
{
    const QString file = stepPicture(step);
    QFile::remove(file);
    EXPECT_TRUE(probe.ok({{"op", "grab"}, {"file", file}})) << step.toStdString();
    EXPECT_GT(QImage(file).width(), 50) << step.toStdString();
}

// A button's text without its mnemonic: "はい(&Y)" reads "はい".
inline QString plainButton(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    return text;
}

// Whether the process is gone (or only waits to be reaped).
inline bool processEnded(qint64 pid)
{
    if (pid <= 0) return false;
    return ::kill(pid_t(pid), 0) != 0 || platform::testing::processGone(pid);
}

// Where each thread of a program that did not end stands, for the failure's message: a program
// that hangs once in many runs shows it only then. Empty where no debugger is installed.
inline std::string stacksOf(qint64 pid)
{
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"),
              {QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid),
               QStringLiteral("-ex"), QStringLiteral("thread apply all bt")});
    if (!gdb.waitForFinished(60000)) gdb.kill();
    return "\n" + gdb.readAllStandardOutput().toStdString();
}

// Ends whatever this test started that still runs from its installed prefix (the programs it
// starts carry its window probe folder); programs of the same prefix that another test or a
// family's session started keep running.
inline void endLeftovers(const QString& prefix, const QString& probeFolder)
{
    if (QDir(prefix + "/bin").canonicalPath().isEmpty()) return;
    platform::testing::endProgramsStartedWith(probeFolder, prefix + "/bin");
}

// Each process that runs (one that has ended and waits to be reaped does not) with the fields
// of its /proc stat after its name: state, parent, process group and on.
inline QList<std::pair<pid_t, QList<QByteArray>>> runningProcesses()
{
    QList<std::pair<pid_t, QList<QByteArray>>> out;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toLongLong(&isPid));
        if (!isPid) continue;
        QList<QByteArray> fields = platform::testing::statFields(pid);
        if (fields.size() < 3 || fields[0] == "Z") continue;
        out.append({pid, std::move(fields)});
    }
    return out;
}

// Every process below this test program: its children, theirs, and the orphans of any of them,
// which come back to it (see keepOrphans) instead of to the machine's first process.
inline QList<pid_t> descendants()
{
    QHash<pid_t, QList<pid_t>> children;
    for (const auto& [pid, fields] : runningProcesses())
        children[pid_t(fields[1].toLongLong())] << pid;
    QList<pid_t> out;
    QList<pid_t> next{::getpid()};
    while (!next.isEmpty()) {
        const QList<pid_t> kids = children.value(next.takeFirst());
        out += kids;
        next += kids;
    }
    return out;
}

// The test's own process group (see platform::testing::groupRunsCarrying): one whose members
// carry the window probe folder of `env`, the environment the test started the group with.
inline bool ownGroupRuns(pid_t group, const QProcessEnvironment& env)
{
    return platform::testing::groupRunsCarrying(
        group, platform::testing::probeSetting(env.value("LUMORA6_UI_PROBE")));
}
inline void signalOwnGroup(pid_t group, const QProcessEnvironment& env, int signal)
{
    platform::testing::signalGroupCarrying(
        group, platform::testing::probeSetting(env.value("LUMORA6_UI_PROBE")), signal);
}

// A program the suite starts may start another that outlives it (the postcard program starts the
// panel again through the session bus, whose daemon then ends); such orphans come back to this
// test program, so that the end of each case finds and ends them.
inline void keepOrphans() { ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }

// Ends every process below this test program (SIGTERM, then SIGKILL after five seconds) and
// waits until they are gone, again until none is left: one that is ending may still start
// another.
inline void endDescendants()
{
    for (int round = 0; round < 20; ++round) {
        const QList<pid_t> left = descendants();
        if (left.isEmpty()) return;
        for (const pid_t pid : left) ::kill(pid, SIGTERM);
        for (int i = 0; i < 100 && !descendants().isEmpty(); ++i) QThread::msleep(50);
        for (const pid_t pid : descendants()) ::kill(pid, SIGKILL);
        for (int i = 0; i < 100 && !descendants().isEmpty(); ++i) QThread::msleep(50);
    }
    ADD_FAILURE() << "processes below the test would not end";
}

// The tests' shared wait: asks again every tenth of a second until done, for that many seconds.
using platform::testing::waitFor;

// Closes a window as a person does, and again while the program is busy and keeps it (a close
// is refused while it waits on another program), until the program has ended.
template <class P>
bool closeUntilEnded(const P& probe, const QString& window, qint64 pid, int seconds)
{
    return waitFor(
        [&] {
            if (processEnded(pid)) return true;
            if (probe.shown(window)) probe.ok({{"op", "close"}, {"name", window}});
            QThread::msleep(1500);
            return processEnded(pid);
        },
        seconds);
}

// One program's window probe as the shared client works it (find, click, type, a key, the
// message box in front), with what only these tests ask of it: a control's whole answer, clicks
// by text and at a point, the cells of a grid, the buttons of a message box and the process id.
class Probe : public platform::testing::Probe
{
public:
    using platform::testing::Probe::Probe;

    bool answers() const { return ok({{"op", "windows"}}); }
    QJsonObject find(const QString& name) const { return call({{"op", "find"}, {"name", name}}); }
    // A click on the button, else the tab, that reads text.
    bool clickText(const QString& text) const { return ok({{"op", "click"}, {"text", text}}); }
    bool clickAt(const QString& name, int x, int y) const
    {
        return ok({{"op", "click"}, {"name", name}, {"x", x}, {"y", y}});
    }
    QString cell(const QString& name, int row, int col) const
    {
        return call({{"op", "cell"}, {"name", name}, {"row", row}, {"col", col}})
            .value("text")
            .toString();
    }
    int columns(const QString& name) const
    {
        return call({{"op", "cell"}, {"name", name}, {"row", 0}, {"col", 0}}).value("cols").toInt();
    }
    int rows(const QString& name) const
    {
        return call({{"op", "cell"}, {"name", name}, {"row", 0}, {"col", 0}}).value("rows").toInt();
    }
    bool clickCell(const QString& name, int row, int col) const
    {
        return ok({{"op", "clickCell"}, {"name", name}, {"row", row}, {"col", col}});
    }
    // The buttons of the message box in front, as the user reads them.
    QStringList messageButtons() const
    {
        for (const QJsonValue& w : windows()) {
            const QJsonObject o = w.toObject();
            if (o.value("class").toString() != QLatin1String("QMessageBox")) continue;
            QStringList out;
            for (const QJsonValue& b : o.value("buttons").toArray())
                out << plainButton(b.toString());
            return out;
        }
        return {};
    }
    // Answers the message box in front after checking that every button on it reads Japanese,
    // as the standard buttons of every program do.
    bool answerJapanese(const QString& button) const
    {
        static const QStringList kJapanese = {QStringLiteral("はい"), QStringLiteral("いいえ"),
                                              QStringLiteral("OK"), QStringLiteral("キャンセル")};
        const QStringList buttons = messageButtons();
        EXPECT_FALSE(buttons.isEmpty()) << "no message box: " << describe().toStdString();
        for (const QString& b : buttons)
            EXPECT_TRUE(kJapanese.contains(b))
                << "a button reads " << b.toStdString() << " on: " << messageBox().toStdString();
        return answer(button);
    }
    // The id of the program's process, 0 when it does not listen: asked of the kernel, so that a
    // program busy reading a large book is still known by its process.
    qint64 pid() const { return listenerPid(); }
};

// One run of the installed suite, started as the run command starts it. The script runs in a
// process group of its own, so whatever it leaves behind ends with the run.
class SuiteRun
{
public:
    SuiteRun(const QString& prefix, const QProcessEnvironment& env, const QString& log,
             const QStringList& args = {})
    {
        m_process.setProcessEnvironment(env);
        m_env = env;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(log, QIODevice::Append);
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.start(QStringLiteral("bash"),
                        QStringList{kSource + "/scripts/start-suite.sh", prefix} + args);
        m_process.waitForStarted();
        m_group = pid_t(m_process.processId());
    }
    ~SuiteRun()
    {
        if (m_group > 0) {
            signalOwnGroup(m_group, m_env, SIGTERM);
            // Each member ends by itself (a bus daemon takes its socket file along); only what is
            // still there after five seconds is killed.
            QElapsedTimer clock;
            clock.start();
            while (ownGroupRuns(m_group, m_env) && clock.elapsed() < 5000)
                m_process.waitForFinished(50);
            signalOwnGroup(m_group, m_env, SIGKILL);
        }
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

class InstalledSuite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(keepOrphans());
        ASSERT_TRUE(m_tmp.isValid());
        m_root = m_tmp.path() + u'/';
        m_prefix = m_root + "prefix";
        m_data = m_root + "data";
        for (const char* sub : {"home", "probe", "config"})
            ASSERT_TRUE(QDir().mkpath(m_root + sub));
        // A new user's session without a desktop: no session bus, no display, no session
        // manager; the probe and the message log are this case's own.
        m_env =
            platform::testing::probedEnvironment(m_root, {"XDG_SESSION_TYPE", "SESSION_MANAGER"});
        m_env.insert("LUMORA6_MSGBOX_LOG", m_root + "messages.log");
        // A session's runtime folder of its own, as a login gives one: what another case's
        // programs left there (a killed address book's working copy) is not this case's.
        const QString runtime = m_root + "runtime";
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_env.insert("XDG_RUNTIME_DIR", runtime);
    }
    void TearDown() override
    {
        endLeftovers(m_prefix, m_root + "probe");
        // Whatever a program started in turn, after the sweep above included.
        endDescendants();
        // The logs stay with the test's pictures, to read after a failed run.
        // A case run per parameter is named "Case/umask002": its logs go beside the others.
        const QString artifacts =
            e2eArtifacts() +
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())
                .replace(u'/', u'-') +
            QStringLiteral("-");
        for (const QString& name : {QStringLiteral("suite.log"), QStringLiteral("messages.log")}) {
            QFile::remove(artifacts + "e2e-" + name);
            QFile::copy(m_root + name, artifacts + "e2e-" + name);
        }
        const QString panelLog = QDir(m_data).filePath("Panel/Panel.log");
        QFile::remove(artifacts + "e2e-Panel.log");
        QFile::copy(panelLog, artifacts + "e2e-Panel.log");
    }

    int runTool(const QString& program, const QStringList& args, QString* output = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(300000)) return -1;
        if (output) *output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    void install()
    {
        QString out;
        const QString given = qEnvironmentVariable("SUITE_E2E_PREFIX");
        if (!given.isEmpty()) {
            ASSERT_TRUE(QFileInfo(given + "/bin").isDir())
                << "SUITE_E2E_PREFIX names no installed tree: " << given.toStdString();
            m_prefix = QDir(given).absolutePath();
        } else {
            ASSERT_EQ(runTool(QStringLiteral(SUITE_CMAKE_COMMAND),
                              {"--install", kBinary, "--prefix", m_prefix}, &out),
                      0)
                << out.toStdString();
        }
        RecordProperty("installed_tree", m_prefix.toStdString());
        std::printf("installed tree: %s\npictures and logs: %s\n", qPrintable(m_prefix),
                    qPrintable(e2eArtifacts()));
        ASSERT_EQ(runTool("bash", {kSource + "/scripts/prepare-data.sh", m_prefix, m_data}, &out),
                  0)
            << out.toStdString();
    }

    // An install tree like the one installed but without one program: its binary and the bus
    // service file that would start it are missing, as on a machine where it was never
    // installed. The tree is made of links into the installed one, which stays whole for the
    // other tests; its bus configuration names its own services folder.
    QString treeWithout(const QString& deliverable)
    {
        const QString tree = m_root + "partial";
        const QString service = "jp.orvanta.Lumora6." + deliverable + ".service";
        // Links every entry of from/ into to/, except the names skipped and those made by hand.
        auto link = [](const QString& from, const QString& to, const QStringList& skip) {
            EXPECT_TRUE(QDir().mkpath(to));
            for (const QFileInfo& e : QDir(from).entryInfoList(
                     QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                if (skip.contains(e.fileName())) continue;
                EXPECT_TRUE(QFile::link(e.absoluteFilePath(), to + "/" + e.fileName()))
                    << e.absoluteFilePath().toStdString();
            }
        };
        link(m_prefix, tree, {"bin", "share"});
        link(m_prefix + "/bin", tree + "/bin", {deliverable});
        link(m_prefix + "/share", tree + "/share", {"lumora6", "dbus-1"});
        link(m_prefix + "/share/lumora6", tree + "/share/lumora6", {"dbus-session.conf"});
        link(m_prefix + "/share/dbus-1", tree + "/share/dbus-1", {"services"});
        link(m_prefix + "/share/dbus-1/services", tree + "/share/dbus-1/services", {service});
        QFile conf(m_prefix + "/share/lumora6/dbus-session.conf");
        EXPECT_TRUE(conf.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(conf.readAll());
        text.replace(QRegularExpression(QStringLiteral("<servicedir>[^<]*</servicedir>")),
                     "<servicedir>" + tree + "/share/dbus-1/services</servicedir>");
        QFile own(tree + "/share/lumora6/dbus-session.conf");
        EXPECT_TRUE(own.open(QIODevice::WriteOnly));
        own.write(text.toUtf8());
        own.close();
        EXPECT_FALSE(QFileInfo::exists(tree + "/bin/" + deliverable));
        EXPECT_FALSE(QFileInfo::exists(tree + "/share/dbus-1/services/" + service));
        EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/dbus-1/services/" + service))
            << "the installed tree has the program";
        return tree;
    }

    std::unique_ptr<SuiteRun> start(const QStringList& args = {})
    {
        return std::make_unique<SuiteRun>(m_prefix, m_env, m_root + "suite.log", args);
    }

    // Starts the suite and waits for the panel; with an icon, clicks it and waits for the window
    // of the program it starts.
    std::unique_ptr<SuiteRun> startFromPanel(const Probe& panel, int icon = -1,
                                             const Probe* program = nullptr,
                                             const QString& window = {})
    {
        auto run = start();
        EXPECT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
            << "the panel did not come up";
        if (icon < 0) return run;
        EXPECT_TRUE(clickBottomIcon(panel, icon));
        if (program)
            EXPECT_TRUE(waitFor([&] { return program->shown(window); }, 60))
                << program->describe().toStdString() << "\n"
                << messages().join('\n').toStdString();
        return run;
    }

    // The ledger's first start on a fresh data root: the card reader question answered No, the
    // wizard's five pages with its proposals, up to the cash book.
    void ledgerFirstStart(const Probe& ledger)
    {
        ASSERT_TRUE(
            waitFor([&] { return ledger.messageBox().startsWith(kFelicaQuestionStart); }, 90))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        ASSERT_TRUE(ledger.answerJapanese("No"));
        ASSERT_TRUE(waitFor([&] { return ledger.shown("frmKakeiboNavi1"); }, 30));
        ASSERT_TRUE(ledger.type("txtKakeiNm", QStringLiteral("わが家")));
        for (int page = 1; page <= 5; ++page) {
            const QString name = QStringLiteral("frmKakeiboNavi%1").arg(page);
            ASSERT_TRUE(waitFor([&] { return ledger.shown(name); }, 30));
            ASSERT_TRUE(
                waitFor([&] { return ledger.find("cmdNavi_1").value("enabled").toBool(); }, 10));
            ASSERT_TRUE(ledger.click("cmdNavi_1"));
            ASSERT_TRUE(waitFor([&] { return !ledger.shown(name); }, 30));
        }
        ASSERT_TRUE(waitFor([&] { return ledger.shown("grdSuitou"); }, 60))
            << ledger.describe().toStdString();
    }

    // Starts one installed program by itself on a private session bus of the installed
    // configuration, its output into the suite's log.
    void startAlone(QProcess& program, const QString& deliverable, const QStringList& args)
    {
        program.setProcessEnvironment(m_env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(m_root + "suite.log", QIODevice::Append);
        program.start(QStringLiteral("dbus-run-session"),
                      QStringList{"--config-file=" + m_prefix + "/share/lumora6/dbus-session.conf",
                                  "--", m_prefix + "/bin/" + deliverable} +
                          args);
    }

    // The installed programs still running, each with its state, and the last lines the
    // programs wrote: what a failed end is read by.
    QString stillRunningAndLog() const
    {
        QStringList out;
        for (const auto& [pid, fields] : runningProcesses()) {
            QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (!cmd.open(QIODevice::ReadOnly)) continue;
            const QByteArray words = cmd.readAll().replace('\0', ' ');
            if (!words.startsWith(QFile::encodeName(m_prefix))) continue;
            QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
            wchan.open(QIODevice::ReadOnly);
            out << QStringLiteral("running %1: %2 (stat %3, waiting in %4)")
                       .arg(QString::number(pid), QString::fromLocal8Bit(words.trimmed()),
                            QString::fromLatin1(fields[0]), QString::fromLatin1(wchan.readAll()));
        }
        QFile log(m_root + "suite.log");
        if (log.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
            out << lines.mid(qMax(qsizetype(0), lines.size() - 30)).join(u'\n');
        }
        return out.join(u'\n');
    }

    QStringList messages() const
    {
        QFile f(m_root + "messages.log");
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QString& line :
             QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            out << line.section(u'\t', 2);
        }
        return out;
    }

    // A click on the panel's upper bar's icon whose caption is the label of that number
    // (パネル設定 is 6).
    static bool clickTopIcon(const Probe& panel, int icon)
    {
        const QJsonObject icons = panel.find("picIcons0");
        const QJsonObject caption = panel.find(QStringLiteral("lblTop_labels%1").arg(icon));
        if (!icons.value("ok").toBool() || !caption.value("ok").toBool()) return false;
        const int x =
            caption.value("x").toInt() + caption.value("w").toInt() / 2 - icons.value("x").toInt();
        return panel.clickAt("picIcons0", x, icons.value("h").toInt() / 2);
    }
    // A click on the panel's bottom icon whose caption is the label of that number.
    static bool clickBottomIcon(const Probe& panel, int icon)
    {
        const QJsonObject bar = panel.find("picIcons1");
        const QJsonObject caption = panel.find(QStringLiteral("lblBottom_labels%1").arg(icon));
        if (!bar.value("ok").toBool() || !caption.value("ok").toBool()) return false;
        const int x =
            caption.value("x").toInt() + caption.value("w").toInt() / 2 - bar.value("x").toInt();
        return panel.clickAt("picIcons1", x, bar.value("h").toInt() / 2);
    }

    // Types a card into the social book's card window and keeps it with 追加保存.
    static void addSocialCard(const Probe& social, const QString& name, const QString& reading)
    {
        ASSERT_TRUE(social.click("AddTxt_0"));
        ASSERT_TRUE(social.type("AddTxt_0", name));
        ASSERT_TRUE(social.click("AddTxt_1"));
        ASSERT_TRUE(social.type("AddTxt_1", reading));
        ASSERT_TRUE(
            waitFor([&] { return social.find("AddTxt_0").value("text").toString() == name; }, 10));
        ASSERT_TRUE(social.click("imgToolIcon_1"));  // 追加保存
        ASSERT_TRUE(
            waitFor([&] { return social.find("AddTxt_0").value("text").toString().isEmpty(); }, 20))
            << social.describe().toStdString();
    }

    // The ledger's first-start wizard gone through with its proposals, once its first question
    // was answered.
    void makeFirstLedger(const Probe& ledger)
    {
        ASSERT_TRUE(waitFor([&] { return ledger.shown("frmKakeiboNavi1"); }, 30))
            << ledger.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        ASSERT_TRUE(ledger.type("txtKakeiNm", QStringLiteral("わが家")));
        for (int page = 1; page <= 5; ++page) {
            const QString name = QStringLiteral("frmKakeiboNavi%1").arg(page);
            ASSERT_TRUE(waitFor([&] { return ledger.shown(name); }, 30))
                << ledger.describe().toStdString();
            const QString next = name + "/cmdNavi_1";
            ASSERT_TRUE(
                waitFor([&] { return ledger.find("cmdNavi_1").value("enabled").toBool(); }, 10));
            ASSERT_TRUE(ledger.click("cmdNavi_1")) << next.toStdString();
            ASSERT_TRUE(waitFor([&] { return !ledger.shown(name); }, 30))
                << ledger.describe().toStdString();
        }
    }

    // The cash book made ready for rows typed straight into its grid: a new ledger starts with
    // the number pad and card input on.
    static void typeIntoTheGrid(const Probe& ledger)
    {
        if (ledger.shown("imgEditT_0")) {
            ASSERT_TRUE(ledger.click("imgEditT_0"));
            ASSERT_TRUE(waitFor([&] { return ledger.shown("imgEditF_0"); }, 10));
        }
        // Card input off too: the rows go straight into the grid.
        if (ledger.shown("optInputMode_0")) ASSERT_TRUE(ledger.click("optInputMode_0"));
    }

    // One row of the cash book dated today: the amount typed (shown as it reads), spent on
    // 通信費 chosen from the list.
    static void typeLedgerRow(const Probe& ledger, int row, const QString& typed,
                              const QString& shown)
    {
        const QDate today = QDate::currentDate();
        const int month = column(ledger, QStringLiteral("月"));
        const int day = column(ledger, QStringLiteral("日付"));
        const int item = column(ledger, QStringLiteral("費目"));
        const int out = column(ledger, QStringLiteral("支出"));
        ASSERT_TRUE(month > 0 && day > 0 && item > 0 && out > 0) << month << day << item << out;
        ASSERT_NO_FATAL_FAILURE(typeCell(ledger, row, month, QString::number(today.month())));
        ASSERT_NO_FATAL_FAILURE(typeCell(ledger, row, day, QString::number(today.day())));
        ASSERT_NO_FATAL_FAILURE(typeCell(ledger, row, out, typed));
        ASSERT_TRUE(ledger.clickCell("grdSuitou", row, item));
        ASSERT_TRUE(waitFor([&] { return ledger.shown("cboInput"); }, 10));
        ASSERT_TRUE(ledger.type("cboInput", QStringLiteral("つうしんひ")));
        ASSERT_TRUE(ledger.key("cboInput", "Down"));
        ASSERT_TRUE(ledger.key("cboInput", "Return"));
        ASSERT_TRUE(waitFor([&] { return !ledger.cell("grdSuitou", row, item).isEmpty(); }, 10))
            << rowText(ledger, row).toStdString();
        ASSERT_TRUE(waitFor([&] { return ledger.cell("grdSuitou", row, out) == shown; }, 10))
            << rowText(ledger, row).toStdString() << "\n"
            << ledger.describe().toStdString();
    }

    // Answers the save question with Yes whenever the ledger asks it, until done() holds.
    static bool untilAnsweringSave(const Probe& ledger, const std::function<bool()>& done,
                                   int seconds)
    {
        return waitFor(
            [&] {
                if (ledger.messageBox() == kSaveQuestion) ledger.answerJapanese("Yes");
                return done();
            },
            seconds);
    }

    // The column of the cash book whose heading is caption.
    static int column(const Probe& ledger, const QString& caption)
    {
        const int cols = ledger.columns("grdSuitou");
        for (int c = 0; c < cols; ++c) {
            if (ledger.cell("grdSuitou", 0, c) == caption) return c;
        }
        return -1;
    }

    static QString rowText(const Probe& ledger, int row)
    {
        QStringList cells;
        for (int c = 0; c < ledger.columns("grdSuitou"); ++c)
            cells << ledger.cell("grdSuitou", row, c);
        return cells.join(u'|');
    }

    static void typeCell(const Probe& ledger, int row, int col, const QString& text)
    {
        ASSERT_TRUE(ledger.clickCell("grdSuitou", row, col));
        ASSERT_TRUE(ledger.type("grdSuitou", text));
        ASSERT_TRUE(ledger.key("grdSuitou", "Return"));
    }

    QTemporaryDir m_tmp{QDir::tempPath() + "/lumora6-e2e-XXXXXX"};
    QString m_root, m_prefix, m_data;
    QProcessEnvironment m_env;
};

}  // namespace e2e
