// Every installed program on a desktop, one after another, started as its entry in the
// desktop's menu starts it: every window and message box it shows on the way in and out has a
// title of its own (never a program's file name), and every button reads Japanese (はい,
// いいえ, OK, キャンセル or a Japanese word of the program's own). The address book's file
// dialog, one of Qt's own, reads Japanese too. A table of what was seen goes to the artifacts.
#include <QSet>

#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

bool japanese(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x3000) return true;
    return false;
}

struct Seen
{
    QStringList titles, buttons, faults;
};

// Looks at every window the program shows now; message boxes are answered with the choice that
// changes least (キャンセル, else いいえ, else OK).
void look(const Probe& probe, const QSet<QString>& fileNames, Seen& seen)
{
    for (const QJsonValue& v : probe.windows()) {
        const QJsonObject w = v.toObject();
        const QString title = w.value("title").toString();
        const QString cls = w.value("class").toString();
        if (!seen.titles.contains(title)) seen.titles << title;
        if (title.trimmed().isEmpty())
            seen.faults << "a window without a title: " + cls + " " + w.value("name").toString();
        if (fileNames.contains(title.toLower()))
            seen.faults << "a window titled with a file name: " + title;
        if (cls != QLatin1String("QMessageBox")) continue;
        QStringList buttons;
        for (const QJsonValue& b : w.value("buttons").toArray())
            buttons << plainButton(b.toString());
        for (const QString& b : buttons) {
            if (!seen.buttons.contains(b)) seen.buttons << b;
            if (b != QLatin1String("OK") && !japanese(b))
                seen.faults << "a button reads " + b + " on: " + w.value("text").toString();
        }
        const QString answer = buttons.contains(QStringLiteral("キャンセル")) ? "Cancel"
                               : buttons.contains(QStringLiteral("いいえ"))   ? "No"
                                                                              : "Ok";
        probe.answer(answer);
        QThread::msleep(300);
    }
}

TEST_F(DesktopSuite, EveryProgramsBoxesAndDialogsReadJapanese)
{
    ASSERT_NO_FATAL_FAILURE(install());
    QSet<QString> fileNames;
    for (const QString& f : QDir(m_prefix + "/bin").entryList(QDir::Files))
        fileNames << f.toLower();
    struct Program
    {
        const char* deliverable;
        QStringList arguments;
    };
    const Program programs[] = {
        {"homeledger", {"--show"}}, {"dailylog", {"--show"}},    {"recipebook", {"--show"}},
        {"organizer", {"--show"}},  {"socialbook", {"--show"}},  {"lifeplanner", {"--show"}},
        {"suiteutil", {"--show"}},  {"addressbook", {"/LANE6"}}, {"postcardprint", {"/ORBWIDE6"}},
        {"liveupgrade", {}},        {"infopanel", {}},
    };
    QStringList table{"| program | titles | buttons | result |", "|---|---|---|---|"};
    for (const Program& p : programs) {
        const QString name = QString::fromLatin1(p.deliverable);
        SCOPED_TRACE(p.deliverable);
        const Probe probe(m_root + "probe/" + name + ".sock");
        QProcess run;
        run.setProcessEnvironment(m_env);
        run.setWorkingDirectory(m_root + "home");
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.setStandardOutputFile(m_root + "suite.log", QIODevice::Append);
        run.setChildProcessModifier([] { ::setsid(); });
        run.start(QStringLiteral("dbus-run-session"),
                  QStringList{"--config-file=" + m_prefix + "/share/lumora6/dbus-session.conf",
                              "--", m_prefix + "/bin/" + name} +
                      p.arguments);
        Seen seen;
        const bool up = waitFor([&] { return !probe.windows().isEmpty(); }, 90);
        EXPECT_TRUE(up) << name.toStdString() << " showed no window";
        if (up) {
            // What it shows on the way in.
            for (int i = 0; i < 6; ++i) {
                look(probe, fileNames, seen);
                QThread::msleep(500);
            }
            m_x->picture("japanese-" + name);
            if (name == QLatin1String("addressbook")) {
                // One of Qt's own dialogs: the file dialog of 読み込み.
                EXPECT_TRUE(probe.ok({{"op", "trigger"}, {"name", "cmdOpen"}}));
                if (waitFor([&] { return probe.shown("lookInLabel"); }, 20)) {
                    m_x->picture("japanese-addressbook-file-dialog");
                    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                        const QString text = probe.find(label).value("text").toString();
                        if (!japanese(text))
                            seen.faults << QStringLiteral("the file dialog reads ") + text;
                        else if (!seen.titles.contains(text))
                            seen.titles << text;
                    }
                    probe.ok({{"op", "close"}, {"name", "lookInLabel"}});
                } else {
                    seen.faults << "the file dialog did not open";
                }
            }
            // On the way out: every window closed as a person closes it.
            const qint64 pid = probe.pid();
            waitFor(
                [&] {
                    look(probe, fileNames, seen);
                    for (const QJsonValue& v : probe.windows()) {
                        const QString w = v.toObject().value("name").toString();
                        if (!w.isEmpty() && v.toObject().value("class") != "QMessageBox")
                            probe.ok({{"op", "close"}, {"name", w}});
                    }
                    QThread::msleep(700);
                    return processEnded(pid) || probe.windows().isEmpty();
                },
                40);
        }
        for (const QString& f : seen.faults)
            ADD_FAILURE() << name.toStdString() << ": " << f.toStdString();
        table << QStringLiteral("| %1 | %2 | %3 | %4 |")
                     .arg(name, seen.titles.join(QStringLiteral(" / ")),
                          seen.buttons.join(QStringLiteral(" ")),
                          seen.faults.isEmpty() ? QStringLiteral("Japanese only")
                                                : seen.faults.join(QStringLiteral("; ")));
        if (run.state() != QProcess::NotRunning) {
            ::kill(-pid_t(run.processId()), SIGTERM);
            if (!run.waitForFinished(5000)) ::kill(-pid_t(run.processId()), SIGKILL);
            run.waitForFinished(2000);
        }
        endLeftovers(m_prefix, m_root + "probe");
    }
    QFile out(e2eArtifacts() + "japanese-table.md");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(table.join(u'\n').toUtf8() + '\n');
    std::printf("%s\n", qPrintable(table.join(u'\n')));
}

}  // namespace
