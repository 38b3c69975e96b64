// The desktop finds the suite: the tree installed elsewhere than the build was configured for
// (`cmake --install --prefix`), then the install step's registrations, as on a new account.
// Every program's entry and icon are where the account's desktop looks, each entry starts the
// program of the prefix installed into, the postcard layout types answer with the postcard
// program's entry, opening a layout file starts the postcard program on it, and the removal
// takes every registration away again.
#include <QSettings>

#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

const QString kPostcardEntry = QStringLiteral("jp.orvanta.Lumora6.postcardprint.desktop");

// The keys of a desktop entry's main group.
QMap<QString, QString> entryKeys(const QString& file)
{
    QMap<QString, QString> keys;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return keys;
    bool main = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.startsWith(u'[')) {
            main = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (main && eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

class DesktopInstall : public InstalledSuite
{
protected:
    void SetUp() override
    {
        InstalledSuite::SetUp();
        // A desktop of no kind the desktop tools know: they read the freedesktop.org files.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            m_env.remove(QString::fromLatin1(name));
        m_apps = m_root + "home/.local/share/applications/";
        m_icons = m_root + "home/.local/share/icons/hicolor/scalable/apps/";
    }
    // The build tree installed with `cmake --install --prefix` into a folder of the test's own
    // (also where the run command's tree is given: the road is the install itself), laid out
    // as the run command lays it out.
    void installElsewhere(const QString& folder = QStringLiteral("elsewhere"))
    {
        m_prefix = m_root + folder;
        QString out;
        ASSERT_EQ(runTool(QStringLiteral(SUITE_CMAKE_COMMAND),
                          {"--install", kBinary, "--prefix", m_prefix}, &out),
                  0)
            << out.toStdString();
        ASSERT_EQ(runTool("bash", {kSource + "/scripts/prepare-data.sh", m_prefix, m_data}, &out),
                  0)
            << out.toStdString();
    }
    QString tool(const QString& program, const QStringList& args)
    {
        QString out;
        EXPECT_EQ(runTool(program, args, &out), 0)
            << program.toStdString() << " " << args.join(' ').toStdString() << ": "
            << out.toStdString();
        return out.trimmed();
    }
    // Starts a command in a process group of its own, its output into the suite's log, in this
    // case's environment; the group's number, to end it with.
    pid_t startInGroup(QProcess& process, const QString& program, const QStringList& args)
    {
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(m_root + "suite.log", QIODevice::Append);
        process.setChildProcessModifier([] { ::setsid(); });
        process.start(program, args);
        return process.waitForStarted() ? pid_t(process.processId()) : 0;
    }
    QString m_apps, m_icons;
};

TEST_F(DesktopInstall, TheDesktopFindsEveryProgramOfThePrefixInstalledInto)
{
    // The tree goes elsewhere than the build's configured prefix.
    ASSERT_NO_FATAL_FAILURE(installElsewhere());
    QString out;
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/install-hooks.sh", m_prefix}, &out), 0)
        << out.toStdString();

    const QStringList installed =
        QDir(m_prefix + "/share/applications").entryList({"jp.orvanta.Lumora6.*.desktop"});
    const QStringList found = QDir(m_apps).entryList({"jp.orvanta.Lumora6.*.desktop"});
    EXPECT_GE(installed.size(), 10);
    EXPECT_EQ(found, installed);
    for (const QString& name : found) {
        SCOPED_TRACE(name.toStdString());
        const QMap<QString, QString> keys = entryKeys(m_apps + name);
        const QString exec = keys.value("Exec").section(u' ', 0, 0);
        // The program of the prefix installed into, written at install time.
        EXPECT_EQ(exec, m_prefix + "/bin/" + name.section(u'.', 3, 3));
        EXPECT_TRUE(QFileInfo(exec).isExecutable()) << exec.toStdString();
        EXPECT_EQ(entryKeys(m_prefix + "/share/applications/" + name).value("Exec"),
                  keys.value("Exec"));
        const QString icon = keys.value("Icon");
        EXPECT_EQ(icon + ".desktop", name);
        EXPECT_TRUE(QFileInfo::exists(m_icons + icon + ".svg")) << icon.toStdString();
        out.clear();
        EXPECT_EQ(runTool("desktop-file-validate", {m_apps + name}, &out), 0) << out.toStdString();
        EXPECT_FALSE(out.contains("error:")) << out.toStdString();
    }

    // The postcard layouts: their types, and the postcard program's entry opens them.
    for (const char* type : {"application/x-lumora6-qlf", "application/x-lumora6-qlr"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(tool("xdg-mime", {"query", "default", type}), kPostcardEntry);
        EXPECT_TRUE(tool("gio", {"mime", type}).contains(kPostcardEntry));
    }
    // A layout of the install's samples, copied where the family keeps its files.
    const QString layout = m_root + "home/お礼.QLR";
    ASSERT_TRUE(QFile::copy(m_prefix + "/bin/ｻﾝﾌﾟﾙ/お礼/THANKS01.QLR", layout));
    EXPECT_TRUE(tool("gio", {"info", "-a", "standard::content-type", layout})
                    .contains("standard::content-type: application/x-lumora6-qlr"));

    // Opened as a file manager opens it: the postcard program starts on the file, on a bus of
    // the installed configuration that lives as long as the keeper.
    QProcess opened;
    opened.setProcessEnvironment(m_env);
    opened.setProcessChannelMode(QProcess::MergedChannels);
    opened.setStandardOutputFile(m_root + "suite.log", QIODevice::Append);
    opened.setChildProcessModifier([] { ::setsid(); });
    opened.start("dbus-run-session",
                 {"--config-file=" + m_prefix + "/share/lumora6/dbus-session.conf", "--", "bash",
                  "-c", "gio open \"$1\" && exec tail -f /dev/null", "open", layout});
    ASSERT_TRUE(opened.waitForStarted());
    const Probe postcard(m_root + "probe/postcardprint.sock");
    ASSERT_TRUE(waitFor([&] { return postcard.pid() != 0; }, 60))
        << messages().join('\n').toStdString();
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(postcard.pid()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QList<QByteArray> words = cmdline.readAll().split('\0');
    EXPECT_EQ(QString::fromUtf8(words.value(0)), m_prefix + "/bin/postcardprint");
    EXPECT_TRUE(words.contains(layout.toUtf8())) << cmdline.fileName().toStdString();
    // The layout is open in its window (the back side's frame names it).
    EXPECT_TRUE(waitFor([&] { return postcard.describe().contains("お礼.QLR - はがき印刷"); }, 60))
        << postcard.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    signalOwnGroup(pid_t(opened.processId()), m_env, SIGTERM);
    opened.waitForFinished(10000);
    endLeftovers(m_prefix, m_root + "probe");

    // The removal takes the registrations away; the install's own files go with its manifest.
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/uninstall.sh", m_prefix}, &out), 0)
        << out.toStdString();
    EXPECT_TRUE(QDir(m_apps).entryList({"jp.orvanta.Lumora6.*.desktop"}).isEmpty());
    EXPECT_TRUE(QDir(m_icons).entryList({"jp.orvanta.Lumora6.*"}).isEmpty());
    EXPECT_TRUE(tool("xdg-mime", {"query", "default", "application/x-lumora6-qlf"}).isEmpty());
}

// Installing again elsewhere moves the account's entries to the newer prefix; removing the
// older install then leaves them.
TEST_F(DesktopInstall, RemovingAnOlderInstallLeavesTheEntriesOfTheNewerOne)
{
    ASSERT_NO_FATAL_FAILURE(installElsewhere());
    const QString older = m_prefix;
    const QString newer = m_root + "newer";
    QString out;
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/install-hooks.sh", older}, &out), 0)
        << out.toStdString();
    ASSERT_EQ(runTool(QStringLiteral(SUITE_CMAKE_COMMAND),
                      {"--install", kBinary, "--prefix", newer}, &out),
              0)
        << out.toStdString();
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/install-hooks.sh", newer}, &out), 0)
        << out.toStdString();
    // The older install's registration run again: the account's entries are its own now.
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/install-hooks.sh", older}, &out), 0)
        << out.toStdString();
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/uninstall.sh", older}, &out), 0)
        << out.toStdString();
    const QStringList found = QDir(m_apps).entryList({"jp.orvanta.Lumora6.*.desktop"});
    EXPECT_GE(found.size(), 10);
    for (const QString& name : found) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(entryKeys(m_apps + name).value("Exec").startsWith(newer + "/bin/"));
        EXPECT_TRUE(QFileInfo::exists(m_icons + name.chopped(8) + ".svg"));
    }
    // The layouts stay the newer install's postcard program's.
    const QString layout = m_root + "home/お礼.QLR";
    ASSERT_TRUE(QFile::copy(newer + "/bin/ｻﾝﾌﾟﾙ/お礼/THANKS01.QLR", layout));
    EXPECT_TRUE(tool("gio", {"info", "-a", "standard::content-type", layout})
                    .contains("standard::content-type: application/x-lumora6-qlr"));
    for (const char* type : {"application/x-lumora6-qlf", "application/x-lumora6-qlr"})
        EXPECT_EQ(tool("xdg-mime", {"query", "default", type}), kPostcardEntry) << type;
    // Removing the newer one as well takes them away.
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/uninstall.sh", newer}, &out), 0)
        << out.toStdString();
    EXPECT_TRUE(QDir(m_apps).entryList({"jp.orvanta.Lumora6.*.desktop"}).isEmpty());
    EXPECT_TRUE(tool("xdg-mime", {"query", "default", "application/x-lumora6-qlr"}).isEmpty());
}

// An install folder whose name holds a blank and Japanese letters: every desktop entry starts
// its program of that folder as the desktop starts it (gio launch, on a bus of the install's
// configuration, which starts the utility for the panel's first set-up through its service
// file), and no entry becomes the desktop's opener of CSV files.
TEST_F(DesktopInstall, APrefixWithABlankAndJapaneseLettersStartsEveryProgram)
{
    ASSERT_NO_FATAL_FAILURE(installElsewhere(QStringLiteral("家族 ソフト/_install")));
    QString out;
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/install-hooks.sh", m_prefix}, &out), 0)
        << out.toStdString();
    // What every account reads of the install is readable by every account, and the install
    // carries no lock file.
    EXPECT_EQ(tool("find", {m_prefix, "-name", ".*lock"}), QString());
    EXPECT_EQ(tool("find", {m_prefix + "/share", "!", "-perm", "-o=r"}), QString());
    EXPECT_NE(tool("xdg-mime", {"query", "default", "text/csv"}),
              "jp.orvanta.Lumora6.addressbook.desktop");
    EXPECT_FALSE(tool("gio", {"mime", "text/csv"}).contains("jp.orvanta.Lumora6."));
    for (const QString& service :
         QDir(m_prefix + "/share/dbus-1/services").entryList({"*.service"})) {
        QSettings keys(m_prefix + "/share/dbus-1/services/" + service, QSettings::IniFormat);
        EXPECT_TRUE(keys.value("D-BUS Service/Exec").toString().startsWith("'" + m_prefix + "/"))
            << service.toStdString();
    }

    const QStringList found = QDir(m_apps).entryList({"jp.orvanta.Lumora6.*.desktop"});
    EXPECT_GE(found.size(), 10);
    for (const QString& name : found) {
        SCOPED_TRACE(name.toStdString());
        const QString program = name.section(u'.', 3, 3);
        out.clear();
        EXPECT_EQ(runTool("desktop-file-validate", {m_apps + name}, &out), 0) << out.toStdString();
        EXPECT_FALSE(out.contains("error:")) << out.toStdString();

        // Started from its entry; the start program of the suite starts the panel.
        const QString deliverable = program == "lumora6-suite" ? "infopanel" : program;
        const Probe probe(m_root + "probe/" + deliverable + ".sock");
        QProcess launched;
        const pid_t group = startInGroup(
            launched, "dbus-run-session",
            {"--config-file=" + m_prefix + "/share/lumora6/dbus-session.conf", "--", "bash", "-c",
             "gio launch \"$1\" && exec tail -f /dev/null", "launch", m_apps + name});
        ASSERT_NE(group, 0);
        EXPECT_TRUE(waitFor([&] { return probe.pid() != 0; }, 90))
            << messages().join('\n').toStdString();
        // The program of the install, its name given whole as the entry's first word.
        const qint64 pid = probe.pid();
        if (pid != 0) {
            EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget(),
                      m_prefix + "/bin/" + deliverable);
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(cmdline.readAll().split('\0').value(0)),
                      m_prefix + "/bin/" + deliverable);
        }
        // The panel's first set-up ran the utility its bus started from the service file.
        if (deliverable == "infopanel")
            EXPECT_TRUE(waitFor([&] { return probe.shown("frmPanel"); }, 90))
                << probe.describe().toStdString() << "\n"
                << messages().join('\n').toStdString();
        signalOwnGroup(group, m_env, SIGTERM);
        launched.waitForFinished(10000);
        endLeftovers(m_prefix, m_root + "probe");
        EXPECT_TRUE(waitFor([&] { return pid == 0 || processEnded(pid); }, 30));
    }

    // The start script of the install, on the private bus of the install's configuration.
    QProcess run;
    const pid_t group =
        startInGroup(run, "bash", {m_prefix + "/share/lumora6/start-suite.sh", m_prefix});
    ASSERT_NE(group, 0);
    const Probe panel(m_root + "probe/infopanel.sock");
    EXPECT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << messages().join('\n').toStdString();
    signalOwnGroup(group, m_env, SIGTERM);
    run.waitForFinished(10000);
}

// A prefix whose share folder is one of the system's data folders: the desktop finds its
// entries, icons and layout types where they were installed, and nothing is copied into the
// account's folders.
TEST_F(DesktopInstall, ASystemPrefixIsFoundWhereItWasInstalled)
{
    ASSERT_NO_FATAL_FAILURE(installElsewhere());
    m_env.insert("XDG_DATA_DIRS", m_prefix + "/share:/usr/local/share:/usr/share");
    QString out;
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/install-hooks.sh", m_prefix}, &out), 0)
        << out.toStdString();
    EXPECT_TRUE(QDir(m_apps).entryList({"jp.orvanta.Lumora6.*.desktop"}).isEmpty());
    EXPECT_TRUE(QDir(m_icons).entryList({"jp.orvanta.Lumora6.*"}).isEmpty());
    EXPECT_EQ(tool("xdg-mime", {"query", "default", "application/x-lumora6-qlf"}), kPostcardEntry);
    // The prefix's own MIME database knows the types with no help of the account's.
    EXPECT_TRUE(QFileInfo::exists(m_prefix + "/share/mime/packages/lumora6-qlf.xml"));
    QFile globs(m_prefix + "/share/mime/globs2");
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(globs.readAll().contains("application/x-lumora6-qlr:*.qlr"));
    globs.close();
    // The removal takes the types out of the prefix's database, which held nothing else.
    ASSERT_EQ(runTool("bash", {kSource + "/scripts/uninstall.sh", m_prefix}, &out), 0)
        << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_prefix + "/share/mime"));
}

// A first set-up that cannot run (the utility that does it is missing from the install): the
// panel tells the family in Japanese that it cannot start, and the run ends with a failure
// instead of success.
TEST_F(DesktopInstall, AFirstSetUpThatCannotRunIsToldAndTheRunFails)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString tree = treeWithout(QStringLiteral("suiteutil"));
    QProcess run;
    const pid_t group = startInGroup(run, "bash", {kSource + "/scripts/start-suite.sh", tree});
    ASSERT_NE(group, 0);
    const Probe panel(m_root + "probe/infopanel.sock");
    EXPECT_TRUE(waitFor(
        [&] {
            return panel.messageBox().contains(QString::fromUtf8("「Lumora６」を起動できません"));
        },
        120))
        << panel.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(panel.answerJapanese("Ok")) << panel.describe().toStdString();
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(run.exitCode(), 0);
    EXPECT_FALSE(panel.shown("frmPanel"));
    signalOwnGroup(group, m_env, SIGTERM);
    run.waitForFinished(5000);
}

}  // namespace
