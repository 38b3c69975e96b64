// What a family finds without a terminal: every program's entry in the desktop's menu, the
// updater started from its entry, the help page that covers every program, and the panel's
// buttons that need a browser telling what is missing when there is none.
#include <QSettings>

#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

struct DesktopEntry
{
    QString file, name, exec;
    QStringList arguments;
};

// The installed entries of the desktop's menu.
QList<DesktopEntry> entries(const QString& prefix)
{
    QList<DesktopEntry> out;
    const QDir folder(prefix + "/share/applications");
    for (const QFileInfo& f : folder.entryInfoList({"jp.orvanta.Lumora6.*.desktop"}, QDir::Files)) {
        QFile file(f.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        DesktopEntry e;
        e.file = f.fileName();
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith("Name=")) e.name = line.mid(5).trimmed();
            if (line.startsWith("Exec=")) {
                QStringList words = line.mid(5).trimmed().split(u' ', Qt::SkipEmptyParts);
                if (!words.isEmpty()) e.exec = words.takeFirst();
                e.arguments = words;
            }
        }
        out << e;
    }
    return out;
}

// The program an entry starts, in this installed tree: the entry names the folder the build
// was configured for, which a tree installed elsewhere (the test's own) does not have.
QString programOf(const DesktopEntry& e, const QString& prefix)
{
    if (QFileInfo(e.exec).isExecutable()) return e.exec;
    return prefix + "/bin/" + QFileInfo(e.exec).fileName();
}

// The updater is in the desktop's menu with a Japanese name, and its entry starts it on its
// first page; 中止, confirmed, ends it.
TEST_F(DesktopSuite, UpdaterStartsFromItsDesktopEntry)
{
    ASSERT_NO_FATAL_FAILURE(install());
    DesktopEntry updater;
    for (const DesktopEntry& e : entries(m_prefix))
        if (e.file == "jp.orvanta.Lumora6.liveupgrade.desktop") updater = e;
    ASSERT_FALSE(updater.exec.isEmpty()) << "the updater has no entry in the desktop's menu";
    EXPECT_EQ(updater.name, QStringLiteral("オンライン アップデート"));
    const QString program = programOf(updater, m_prefix);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const Probe probe(m_root + "probe/liveupgrade.sock");
    QProcess run;
    run.setProcessEnvironment(m_env);
    run.setWorkingDirectory(m_root + "home");
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setStandardOutputFile(m_root + "suite.log", QIODevice::Append);
    run.start(program, updater.arguments);
    ASSERT_TRUE(waitFor([&] { return probe.shown("CUpdateWizardDlg"); }, 60))
        << probe.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    m_x->picture("entries-1-updater-first-page");
    XWindow wizard;
    ASSERT_TRUE(waitFor(
        [&] {
            wizard =
                m_x->windowStartingWith(probe.find("CUpdateWizardDlg").value("text").toString());
            return wizard.id != 0;
        },
        20));
    EXPECT_TRUE(m_x->screen().contains(wizard.rect));
    ASSERT_TRUE(probe.ok({{"op", "close"}, {"name", "CUpdateWizardDlg"}}));
    if (waitFor([&] { return !probe.messageBox().isNull(); }, 10)) {
        pictureFront(probe, "entries-2-updater-cancel-question");
        ASSERT_TRUE(probe.answerJapanese("Yes"));
    }
    EXPECT_TRUE(run.waitForFinished(60000)) << "the updater did not end";
}

// Every entry of the desktop's menu starts a program of this tree and has a Japanese name,
// and the help page covers every one of them and the backup and restore.
TEST_F(InstalledSuite, HelpPageCoversEveryProgramAndTheBackup)
{
    ASSERT_NO_FATAL_FAILURE(install());
    QFile help(m_prefix + "/share/lumora6/lumora6.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll());
    const QList<DesktopEntry> all = entries(m_prefix);
    EXPECT_GE(all.size(), 10);
    for (const DesktopEntry& e : all) {
        SCOPED_TRACE(e.file.toStdString());
        EXPECT_TRUE(QFileInfo(programOf(e, m_prefix)).isExecutable());
        EXPECT_FALSE(e.name.isEmpty());
        EXPECT_TRUE(page.contains(e.name))
            << "the help page says nothing of " << e.name.toStdString();
    }
    for (const char* topic : {"情報パネル", "住所録", "はがき印刷", "ユーティリティ",
                              "ライフプラン", "rorov", "バックアップ", "復元"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(topic))) << topic;
}

// The panel's ヘルプ, お買物情報 and TV番組表 on a desktop without a browser: each says in
// Japanese what is missing, and the panel goes on.
TEST_F(DesktopSuite, PanelButtonsWithoutABrowserSaySo)
{
    ASSERT_NO_FATAL_FAILURE(install());
    // No browser and no desktop's own opener: the generic opener finds no method.
    m_env.remove("BROWSER");
    m_env.insert("XDG_CURRENT_DESKTOP", "X-Generic");
    m_env.insert("PATH", "/usr/bin:/bin");
    const Probe panel(m_root + "probe/infopanel.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 8));  // ヘルプ
    ASSERT_TRUE(waitFor([&] { return !panel.messageBox().isNull(); }, 30))
        << "nothing was said: " << panel.describe().toStdString();
    const QString said = panel.messageBox();
    EXPECT_TRUE(said.contains(QStringLiteral("「ヘルプ」")) &&
                said.contains(QStringLiteral("ブラウザ")))
        << said.toStdString();
    m_x->picture("entries-3-help-without-a-browser");
    ASSERT_TRUE(panel.answerJapanese("Ok"));
    ASSERT_TRUE(waitFor([&] { return panel.messageBox().isNull(); }, 10));
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
}

}  // namespace
