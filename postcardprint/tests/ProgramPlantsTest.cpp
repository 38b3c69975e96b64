// The postcard program started to hand back to the panel ("/LANE6" and the hand-over file below
// the family's data root), as the panel starts it, where another member planted a link, a FIFO,
// a hard link or a device at a name the start or the hand-back touches: the window comes up (no
// open waits on a FIFO), the program ends when closed or sent SIGTERM, nothing outside the data
// root changes, the planted thing stays, and the family is told its name and what it is.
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
#include <cctype>
#include <csignal>

#include "platform/dataroot/tests/Plants.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/registry/Registry.h"
#include "platform/testing/Leftovers.h"
#include "platform/testing/ProbeClient.h"
#include "platform/text/Cp932.h"

namespace {

using dataroot_tests::Plant;
using platform::testing::waitFor;

struct PlantCase
{
    const char* at;  // below the data root
    bool folder;
    Plant plant;
};

std::vector<PlantCase> plantCases()
{
    const std::pair<const char*, bool> names[] = {
        {"orbwide.csv", false}, {"Drafts", true}, {"Drafts/postcardprint", true}};
    std::vector<PlantCase> out;
    for (const auto& [at, folder] : names)
        for (const Plant p : dataroot_tests::kPlants)
            if (!(folder && p == Plant::HardLink)) out.push_back({at, folder, p});
    return out;
}

class ProgramPlants : public ::testing::TestWithParam<PlantCase>
{
protected:
    void TearDown() override
    {
        if (m_group > 0) ::kill(-m_group, SIGKILL);
        m_start.waitForFinished(5000);
        platform::testing::endProgramsStartedWith(m_root + "probe");
    }
    platform::testing::Probe card() const
    {
        return platform::testing::Probe(m_root + "probe/postcardprint.sock");
    }
    QString told() const
    {
        QFile f(m_root + "told.log");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_tmp;
    QString m_root;
    QProcess m_start;
    pid_t m_group = 0;
};

TEST_P(ProgramPlants, NeverBlocksNorReachesOutsideAndTellsWhatStandsThere)
{
    const PlantCase c = GetParam();
    ASSERT_TRUE(m_tmp.isValid());
    m_root = m_tmp.path() + u'/';
    for (const char* sub : {"home", "probe", "config", "bin", "data"})
        ASSERT_TRUE(QDir().mkpath(m_root + sub));
    const QString data = m_root + "data/";
    // The account's own store names the data root, as the set-up records it.
    {
        const QByteArray config = qgetenv("LUMORA6_CONFIG_DIR");
        qputenv("LUMORA6_CONFIG_DIR", QFile::encodeName(m_root + "config"));
        const bool set =
            platform::registry::setString(platform::registry::Root::LocalMachine,
                                          platform::registry::kSuiteKey, "DataPath", data);
        qputenv("LUMORA6_CONFIG_DIR", config);
        ASSERT_TRUE(set);
    }
    const QString bin = m_root + "bin/";
    ASSERT_TRUE(QFile::copy(QStringLiteral(POSTCARD_PROGRAM), bin + "postcardprint"));
    const QString plugin = platform::probehook::pluginFile(bin);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(plugin).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_PLUGIN), plugin));
    {
        QFile panel(bin + "infopanel");
        ASSERT_TRUE(panel.open(QIODevice::WriteOnly));
        panel.write("#!/bin/sh\necho \"$*\" >> \"$PANEL_STARTS\"\n");
    }
    for (const char* p : {"postcardprint", "infopanel"})
        ASSERT_EQ(::chmod(QFile::encodeName(bin + p).constData(), 0755), 0);
    const QString handOver = data + "orbwide.csv";
    {
        QFile f(handOver);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString windows = bin;
        windows.replace(u'/', u'\\');
        f.write(platform::text::toCp932(QStringLiteral("#GENCSV100/") + windows + "infopanel/" +
                                        windows.chopped(1)) +
                "\r\n");
    }
    const dataroot_tests::Outside outside;
    const QString at = data + QString::fromLatin1(c.at);
    if (!dataroot_tests::plantOrSkip(c.plant, at, outside, c.folder)) return;
    struct stat planted
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
    const auto before = outside.snapshot();

    QProcessEnvironment env =
        platform::testing::probedEnvironment(m_root, {"LUMORA6_RUN_FILE", "LUMORA6_MSGBOX_LOG"});
    env.insert("PANEL_STARTS", m_root + "panel-starts");
    env.insert("LUMORA6_MSGBOX_LOG", m_root + "told.log");
    m_start.setProcessEnvironment(env);
    m_start.setProcessChannelMode(QProcess::MergedChannels);
    m_start.setChildProcessModifier([] { ::setsid(); });
    m_start.start(bin + "postcardprint", {QStringLiteral("/LANE6"), handOver});
    ASSERT_TRUE(m_start.waitForStarted());
    m_group = pid_t(m_start.processId());
    ASSERT_TRUE(waitFor([&] { return card().shown("CMainFrame"); }, 60))
        << "the start blocked: " << m_start.readAll().toStdString();
    const QString named = QStringLiteral("「%1」は").arg(QDir::toNativeSeparators(at));
    const bool handOverName = QByteArray(c.at) == "orbwide.csv";
    // Each message is answered as a person would (without an address book beside it the strip
    // says so first); the family hears of the planted thing among them.
    const auto answerBoxes = [&] {
        for (const QJsonValue& w : card().windows())
            if (w.toObject().value("class").toString() == QLatin1String("QMessageBox"))
                card().answer("Ok");
    };
    if (handOverName) {
        // Closed by the person, the program reads the hand-over file to go back to the panel.
        answerBoxes();
        ASSERT_TRUE(card().ok({{"op", "close"}, {"name", "CMainFrame"}}));
    }
    if (c.plant != Plant::HardLink)
        EXPECT_TRUE(waitFor(
            [&] {
                answerBoxes();
                return told().contains(named);
            },
            30))
            << told().toStdString();
    if (!handOverName) {
        const qint64 program = card().call({{"op", "windows"}}).value("pid").toInteger();
        ASSERT_GT(program, 0);
        ASSERT_EQ(::kill(pid_t(program), SIGTERM), 0);
    } else {
        // The message that tells it waits for its answer; then the program ends.
        waitFor(
            [&] {
                answerBoxes();
                return m_start.waitForFinished(100);
            },
            20);
    }
    EXPECT_TRUE(m_start.state() == QProcess::NotRunning || m_start.waitForFinished(40000))
        << "the program did not end";
    EXPECT_EQ(told().count(named), c.plant == Plant::HardLink ? 0 : 1) << told().toStdString();
    EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
    struct stat after
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, planted.st_ino) << "the planted thing is gone";
}

INSTANTIATE_TEST_SUITE_P(Names, ProgramPlants, ::testing::ValuesIn(plantCases()),
                         [](const ::testing::TestParamInfo<PlantCase>& info) {
                             std::string name = std::string(info.param.at) + "_" +
                                                dataroot_tests::nameOf(info.param.plant);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
