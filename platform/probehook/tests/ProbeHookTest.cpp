// The hook every program carries, on a program laid out as an installation is: the plug-in is
// opened from the installation's own library folder only, and only when the probe is asked for;
// a missing plug-in is said once and the program runs on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/probehook/ProbeHook.h"
#include "platform/testing/ProbeClient.h"

namespace platform::probehook {
namespace {

using testing::Probe;
using testing::probedEnvironment;
using testing::waitFor;

// An installation in a folder of its own: the program in bin/, the plug-in where the program
// looks for it when withPlugin.
class Installed
{
public:
    explicit Installed(bool withPlugin)
    {
        EXPECT_TRUE(m_folder.isValid());
        m_root = m_folder.path() + QLatin1Char('/');
        EXPECT_TRUE(QDir().mkpath(m_root + "bin"));
        EXPECT_TRUE(QDir().mkpath(m_root + "probe"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(HOOKED_PROGRAM), program()));
        if (withPlugin) {
            const QString plugin = pluginFile(m_root + "bin");
            EXPECT_TRUE(plugin.startsWith(m_root + "lib/")) << plugin.toStdString();
            EXPECT_TRUE(QDir().mkpath(QFileInfo(plugin).path()));
            EXPECT_TRUE(QFile::copy(QStringLiteral(PROBE_PLUGIN), plugin));
        }
    }

    QString root() const { return m_root; }
    QString program() const { return m_root + "bin/hooked"; }
    QString socket() const { return m_root + "probe/hooked.sock"; }

private:
    QTemporaryDir m_folder;
    QString m_root;
};

struct Ended
{
    int exitCode = -1;
    QString out;
    QStringList errLines;
};

Ended runToEnd(const Installed& tree, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(tree.root() + "probe");
    p.start(tree.program(), {QStringLiteral("--quit")});
    Ended run;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    run.errLines = QString::fromLocal8Bit(p.readAllStandardError())
                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Qt's own notes on stderr (fonts, the offscreen platform) are not the hook's.
    run.errLines = run.errLines.filter(QStringLiteral("window probe"));
    return run;
}

TEST(ProbeHook, OpensThePluginOfItsInstallationWhenAskedAndTheProbeAnswers)
{
    Installed tree(true);
    QProcess p;
    p.setProcessEnvironment(probedEnvironment(tree.root()));
    p.start(tree.program(), {});
    ASSERT_TRUE(p.waitForStarted());
    const Probe probe(tree.socket());
    QJsonArray windows;
    EXPECT_TRUE(waitFor([&] {
        windows = probe.windows();
        return !windows.isEmpty();
    })) << "the probe did not answer";
    ASSERT_FALSE(windows.isEmpty());
    EXPECT_EQ(windows.at(0).toObject().value("name").toString(), "wndHooked");
    EXPECT_TRUE(probe.ok({{"op", "close"}, {"name", "wndHooked"}}));
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), "probe listens");
}

TEST(ProbeHook, WithoutTheProbeAskedForNothingIsOpenedOrSaid)
{
    Installed tree(true);
    QProcessEnvironment env = probedEnvironment(tree.root());
    env.remove(QStringLiteral("LUMORA6_UI_PROBE"));
    const Ended run = runToEnd(tree, env);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "no probe");
    EXPECT_TRUE(run.errLines.isEmpty()) << run.errLines.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(tree.socket()));
}

// The plug-in is looked for in the installation only: a copy where outside input points (the
// probe's folder, the working folder, the loader's search path) is never opened.
TEST(ProbeHook, AMissingPluginIsSaidInOneLineAndTheProgramRunsOn)
{
    struct Case
    {
        const char* what;
        bool plantElsewhere;
    };
    for (const Case& c :
         {Case{"nowhere", false}, Case{"only where the environment points", true}}) {
        SCOPED_TRACE(c.what);
        Installed tree(false);
        QProcessEnvironment env = probedEnvironment(tree.root());
        if (c.plantElsewhere) {
            for (const QString& name :
                 {QStringLiteral("lumora6-uiprobe.so"), QStringLiteral("liblumora6-uiprobe.so")})
                EXPECT_TRUE(
                    QFile::copy(QStringLiteral(PROBE_PLUGIN), tree.root() + "probe/" + name));
            env.insert(QStringLiteral("LD_LIBRARY_PATH"), tree.root() + "probe");
        }
        const Ended run = runToEnd(tree, env);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "no probe");
        ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.errLines.at(0).startsWith("hooked: ")) << run.errLines.at(0).toStdString();
        EXPECT_TRUE(run.errLines.at(0).contains(pluginFile(tree.root() + "bin")))
            << run.errLines.at(0).toStdString();
        EXPECT_FALSE(QFileInfo::exists(tree.socket()));
    }
}

}  // namespace
}  // namespace platform::probehook
