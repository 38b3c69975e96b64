// The installed daily log started on a data root where another account planted stage folders
// whose swap lists name files beside the data root (a "0" line that would remove one, a "1"
// line that would move planted content over another). The start touches neither: both files
// stay as they were, the planted folders stay, and the family is told which folder holds them.
// The installed tree is SUITE_E2E_PREFIX's when set, else the build tree installed into a
// temporary prefix; the data root is laid out by the run command's own script.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace planted_e2e {

const QString kSourceDir = QStringLiteral(SUITE_SOURCE_DIR);
const QString kBinaryDir = QStringLiteral(SUITE_BINARY_DIR);

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// One request to the program's window probe, one answer.
QJsonObject ask(const QString& socket, const QJsonObject& request)
{
    QLocalSocket s;
    s.connectToServer(socket);
    if (!s.waitForConnected(2000)) return {};
    s.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    s.flush();
    QElapsedTimer clock;
    clock.start();
    while (!s.canReadLine() && clock.elapsed() < 15000)
        if (!s.waitForReadyRead(500) && s.state() != QLocalSocket::ConnectedState) return {};
    return QJsonDocument::fromJson(s.readLine()).object();
}

class PlantedStage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_root = m_tmp.path() + u'/';
        m_prefix = m_root + "prefix";
        m_data = m_root + "data/";
        for (const char* sub : {"home", "probe", "config"})
            ASSERT_TRUE(QDir().mkpath(m_root + sub));
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY",
                                 "XDG_SESSION_TYPE", "SESSION_MANAGER"})
            m_env.remove(QString::fromLatin1(name));
        const QString home = m_root + "home";
        m_env.insert("HOME", home);
        m_env.insert("XDG_CONFIG_HOME", home + "/.config");
        m_env.insert("XDG_DATA_HOME", home + "/.local/share");
        m_env.insert("XDG_CACHE_HOME", home + "/.cache");
        m_env.insert("LUMORA6_CONFIG_DIR", m_root + "config");
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        m_env.insert("LANG", "C.UTF-8");
        m_env.insert("LUMORA6_UI_PROBE", m_root + "probe");
        m_env.insert("LUMORA6_MSGBOX_LOG", m_root + "messages.log");
    }
    void TearDown() override
    {
        if (m_group > 0) {
            ::kill(-m_group, SIGTERM);
            m_program.waitForFinished(5000);
            ::kill(-m_group, SIGKILL);
            m_program.waitForFinished(2000);
        }
    }

    int tool(const QString& program, const QStringList& args, QString* output)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(300000)) return -1;
        *output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    void install()
    {
        QString out;
        const QString given = qEnvironmentVariable("SUITE_E2E_PREFIX");
        if (!given.isEmpty()) {
            ASSERT_TRUE(QFileInfo(given + "/bin/dailylog").isExecutable()) << given.toStdString();
            m_prefix = QDir(given).absolutePath();
        } else {
            ASSERT_EQ(tool(QStringLiteral(SUITE_CMAKE_COMMAND),
                           {"--install", kBinaryDir, "--prefix", m_prefix}, &out),
                      0)
                << out.toStdString();
        }
        ASSERT_EQ(tool("bash", {kSourceDir + "/scripts/prepare-data.sh", m_prefix, m_data}, &out),
                  0)
            << out.toStdString();
    }

    // The daily log as the desktop menu starts it, on a private bus of the install.
    void startDailyLog()
    {
        m_program.setProcessEnvironment(m_env);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.setStandardOutputFile(m_root + "dailylog.log");
        m_program.setChildProcessModifier([] { ::setsid(); });
        m_program.start("dbus-run-session",
                        {"--config-file=" + m_prefix + "/share/lumora6/dbus-session.conf", "--",
                         m_prefix + "/bin/dailylog", "--show"});
        ASSERT_TRUE(m_program.waitForStarted());
        m_group = pid_t(m_program.processId());
    }

    QStringList messages() const
    {
        QStringList out;
        QFile log(m_root + "messages.log");
        if (!log.open(QIODevice::ReadOnly)) return out;
        for (const QString& line :
             QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts))
            out << line.section(u'\t', 2);
        return out;
    }

    bool waitFor(const std::function<bool()>& done, int seconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > seconds * 1000) return false;
            QThread::msleep(200);
        }
        return true;
    }

    QTemporaryDir m_tmp{QDir::tempPath() + "/lumora6-e2e-planted-XXXXXX"};
    QString m_root, m_prefix, m_data;
    QProcessEnvironment m_env;
    QProcess m_program;
    pid_t m_group = 0;
};

TEST_F(PlantedStage, TheDailyLogStartTouchesNoFileBesideTheDataRoot)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString orb = m_data + "orb/";
    // Beside the data root: a file a "0" line would remove and one a "1" line would replace.
    ASSERT_TRUE(put(m_root + "victim.txt", "the family's own words"));
    ASSERT_TRUE(put(m_root + "victim2.txt", "another file of the family"));
    const QString removing = orb + ".stage-planted/";
    ASSERT_TRUE(put(removing + "swap.lst", "0\t../../victim.txt\tnothing\n"));
    // "kept-../../victim2.txt" in the stage folder is the stage's "victim2.txt" once a folder
    // "kept-.." is there: the planted content the older start moved over the file outside.
    const QString replacing = orb + ".stage-planted2/";
    ASSERT_TRUE(QDir().mkpath(replacing + "kept-.."));
    ASSERT_TRUE(put(replacing + "victim2.txt", "planted content"));
    ASSERT_TRUE(put(replacing + "swap.lst", "1\t../../victim2.txt\tnothing\n"));
    const QByteArray list1 = bytesOf(removing + "swap.lst"),
                     list2 = bytesOf(replacing + "swap.lst");

    ASSERT_NO_FATAL_FAILURE(startDailyLog());
    const QString probe = m_root + "probe/dailylog.sock";
    ASSERT_TRUE(waitFor([&] { return messages().size() >= 1; }, 120))
        << bytesOf(m_root + "dailylog.log").toStdString();
    const QString notice = messages().join(u'\n');
    EXPECT_TRUE(notice.contains(removing.chopped(1))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(replacing.chopped(1))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("復旧の記録"))) << notice.toStdString();
    // The family reads it and goes on: the daily log opens.
    ASSERT_TRUE(waitFor(
        [&] {
            return ask(probe, {{"op", "answer"}, {"button", "Ok"}}).value("ok").toBool();
        },
        30));
    EXPECT_TRUE(waitFor(
        [&] {
            return ask(probe, {{"op", "find"}, {"name", "frmNikka"}}).value("ok").toBool();
        },
        90))
        << messages().join(u'\n').toStdString();

    EXPECT_EQ(bytesOf(m_root + "victim.txt"), QByteArray("the family's own words"));
    EXPECT_EQ(bytesOf(m_root + "victim2.txt"), QByteArray("another file of the family"));
    EXPECT_EQ(bytesOf(removing + "swap.lst"), list1);
    EXPECT_EQ(bytesOf(replacing + "swap.lst"), list2);
    EXPECT_EQ(bytesOf(replacing + "victim2.txt"), QByteArray("planted content"));
}

}  // namespace planted_e2e
