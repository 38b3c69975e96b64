// The installed postcard program and updater, started from their entries in the desktop's menu
// as a family starts them, ended as a logout ends them (SIGTERM) with their window open: each
// ends in time, asks nothing, and leaves nothing its own end does not leave.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QSet>

#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

// A program the desktop's menu starts, the window it opens with, and the answer its own end
// gets from a person who does end it when it asks.
struct MenuProgram
{
    const char* deliverable;
    const char* window;
    const char* question;  // a text of the question its own end asks, or empty
    const char* answer;    // the button a person who ends it presses
    // A button of that window a person clicks next and the window it opens, or empty.
    const char* button = "";
    const char* opens = "";
};

class MenuProgramEnd : public InstalledSuite, public ::testing::WithParamInterface<MenuProgram>
{
protected:
    void SetUp() override
    {
        InstalledSuite::SetUp();
        // The session's runtime folder, where working copies live, is the test's own.
        m_runtime = m_root + "runtime";
        ASSERT_TRUE(QDir().mkpath(m_runtime));
        QFile::setPermissions(
            m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_env.insert("XDG_RUNTIME_DIR", m_runtime);
    }

    // The words of the Exec line of the program's entry in the desktop's menu.
    QStringList menuCommand() const
    {
        QFile entry(m_prefix + "/share/applications/jp.orvanta.Lumora6." +
                    QLatin1String(GetParam().deliverable) + ".desktop");
        if (!entry.open(QIODevice::ReadOnly)) return {};
        for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
            if (line.startsWith(QLatin1String("Exec="))) return execWords(line.mid(5).trimmed());
        return {};
    }

    // The words of an Exec= line as a desktop starts it with no file: quoted words taken
    // whole (an empty "" is an empty word), the file codes (%f, %F, %u, %U) left out, %% a %.
    static QStringList execWords(const QString& exec)
    {
        QStringList words;
        QString word;
        bool inWord = false, quoted = false;
        for (qsizetype i = 0; i < exec.size(); ++i) {
            const QChar c = exec.at(i);
            if (quoted) {
                if (c == u'\\' && i + 1 < exec.size()) {
                    word += exec.at(++i);
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    word += c;
                }
            } else if (c == u'"') {
                quoted = inWord = true;
            } else if (c == u' ') {
                if (inWord) words << word;
                word.clear();
                inWord = false;
            } else if (c == u'%' && i + 1 < exec.size()) {
                const QChar code = exec.at(++i);
                if (code == u'%') {
                    word += u'%';
                    inWord = true;
                }
            } else {
                word += c;
                inWord = true;
            }
        }
        if (inWord) words << word;
        return words;
    }

    // Starts the program as its menu entry does, on a session bus of the installed
    // configuration, and waits for its window; its process id, or 0.
    qint64 open(QProcess& run, const Probe& program)
    {
        const MenuProgram& c = GetParam();
        QStringList words = menuCommand();
        if (words.isEmpty() || QFileInfo(words.first()).fileName() != c.deliverable) return 0;
        words.removeFirst();
        startAlone(run, QLatin1String(c.deliverable), words);
        if (!waitFor([&] { return program.shown(QLatin1String(c.window)); }, 60)) return 0;
        if (*c.button) {
            if (!waitFor([&] { return program.click(QLatin1String(c.button)); }, 10)) return 0;
            if (!waitFor([&] { return program.shown(QLatin1String(c.opens)); }, 30)) return 0;
        }
        return program.pid();
    }

    // Ends the program as a person does: its windows closed, front first, its question
    // answered, until it has ended.
    static bool endAsAPersonDoes(const Probe& program, qint64 pid, const MenuProgram& c)
    {
        return waitFor(
            [&] {
                if (processEnded(pid)) return true;
                if (*c.question && program.messageBox().contains(QString::fromUtf8(c.question)))
                    program.answer(QLatin1String(c.answer));
                for (const QJsonValue& w : program.windows()) {
                    const QJsonObject o = w.toObject();
                    const QString name = o.value("name").toString();
                    if (!name.isEmpty() && o.value("class") != QLatin1String("QMessageBox"))
                        program.ok({{"op", "close"}, {"name", name}});
                }
                QThread::msleep(1500);
                return processEnded(pid);
            },
            90);
    }

    // Every file of the data root, the home folder (settings, caches) and the session's
    // runtime folder, by its path below the test's root.
    QSet<QString> files() const
    {
        QSet<QString> out;
        for (const QString& folder : {m_data, m_root + "home", m_runtime}) {
            QDirIterator it(
                folder,
                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                QDirIterator::Subdirectories);
            while (it.hasNext()) out << QDir(m_root).relativeFilePath(it.next());
        }
        return out;
    }

    QString runFlags() const
    {
        QFile f(m_data + "/backup/Operate.log");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }

    QString m_runtime;
};

TEST_P(MenuProgramEnd, EndedBySigtermWithItsWindowOpenItEndsAsItsOwnEndDoes)
{
    const MenuProgram& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(install());
    ASSERT_FALSE(menuCommand().isEmpty()) << "no entry in the desktop's menu";
    const Probe program(m_root + "probe/" + QLatin1String(c.deliverable) + ".sock");

    // Twice as a person ends it: the first start makes what a first start makes, and the files
    // after the second are what its own end leaves.
    int ownStatus = -1;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first start" : "second start");
        QProcess run;
        const qint64 pid = open(run, program);
        ASSERT_GT(pid, 0) << program.describe().toStdString() << "\n"
                          << messages().join('\n').toStdString();
        ASSERT_TRUE(endAsAPersonDoes(program, pid, c)) << program.describe().toStdString();
        EXPECT_TRUE(run.waitForFinished(30000));
        ownStatus = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    }
    const QSet<QString> afterItsOwnEnd = files();
    const QString flagsAfterItsOwnEnd = runFlags();

    // The third start ends with the session.
    QProcess run;
    const qint64 pid = open(run, program);
    ASSERT_GT(pid, 0) << program.describe().toStdString();
    picture(program, QLatin1String(*c.opens ? c.opens : c.window),
            QStringLiteral("session-end-%1-open").arg(QLatin1String(c.deliverable)));
    const qsizetype shownBefore = messages().size();
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << program.describe().toStdString() << "\n"
        << stillRunningAndLog().toStdString();
    EXPECT_TRUE(run.waitForFinished(30000));
    // A program stopped as after a crash ends with the signal's status, not its own end's.
    EXPECT_EQ(run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1, ownStatus)
        << stillRunningAndLog().toStdString();
    EXPECT_EQ(runFlags(), flagsAfterItsOwnEnd);
    // A program that asked its companions to close (the postcard program its address book)
    // has ended a moment before they have: their own ends tidy up after it.
    QSet<QString> left;
    waitFor(
        [&] {
            left = files() - afterItsOwnEnd;
            return left.isEmpty();
        },
        20);
    EXPECT_TRUE(left.isEmpty()) << "left behind: "
                                << QStringList(left.values()).join(", ").toStdString() << "\n"
                                << stillRunningAndLog().toStdString();
    EXPECT_EQ(messages().mid(shownBefore), QStringList()) << "the end asked or told something";
}

INSTANTIATE_TEST_SUITE_P(Programs, MenuProgramEnd,
                         ::testing::Values(MenuProgram{"postcardprint", "CMainFrame", "", "",
                                                       "cmdAddressSide", "CHeadFrame"},
                                           MenuProgram{"liveupgrade", "CUpdateWizardDlg",
                                                       "中止します", "Yes"}),
                         [](const auto& info) { return std::string(info.param.deliverable); });

}  // namespace
