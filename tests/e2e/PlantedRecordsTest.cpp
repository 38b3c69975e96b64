// The installed daily log, started from the panel on a data root where another account planted
// stage folders whose swap lists name files beside the data root (a "0" line that would remove
// one, a "1" line that would move planted content over another). The start touches neither:
// both files stay as they were, the planted folders stay, and the family is told which folders
// hold them before the daily log opens.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/e2e/E2eHarness.h"

namespace e2e {
namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

bool plant(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

TEST_F(InstalledSuite, ThePlantedStageOfAnotherAccountTouchesNoFileBesideTheDataRoot)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString orb = m_data + "/orb/";
    // Beside the data root: a file a "0" line would remove and one a "1" line would replace.
    ASSERT_TRUE(plant(m_root + "victim.txt", "the family's own words"));
    ASSERT_TRUE(plant(m_root + "victim2.txt", "another file of the family"));
    const QString removing = orb + ".stage-planted/";
    ASSERT_TRUE(plant(removing + "swap.lst", "0\t../../victim.txt\tnothing\n"));
    // "kept-../../victim2.txt" in the stage folder is the stage's "victim2.txt" once a folder
    // "kept-.." is there: the planted content an unchecked start would move over the file.
    const QString replacing = orb + ".stage-planted2/";
    ASSERT_TRUE(QDir().mkpath(replacing + "kept-.."));
    ASSERT_TRUE(plant(replacing + "victim2.txt", "planted content"));
    ASSERT_TRUE(plant(replacing + "swap.lst", "1\t../../victim2.txt\tnothing\n"));
    const QByteArray list1 = contentOf(removing + "swap.lst");
    const QByteArray list2 = contentOf(replacing + "swap.lst");

    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe log(m_root + "probe/dailylog.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 1));
    ASSERT_TRUE(waitFor([&] { return !log.messageBox().isNull(); }, 90))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    pictureFront(log, "planted-stage-1-message");
    const QString notice = messages().join(u'\n');
    EXPECT_TRUE(notice.contains(removing.chopped(1))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(replacing.chopped(1))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("復旧の記録"))) << notice.toStdString();
    // The family reads it and goes on: the daily log opens.
    ASSERT_TRUE(log.answerJapanese("Ok"));
    EXPECT_TRUE(waitFor([&] { return log.shown("frmNikka"); }, 90))
        << log.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();

    EXPECT_EQ(contentOf(m_root + "victim.txt"), QByteArray("the family's own words"));
    EXPECT_EQ(contentOf(m_root + "victim2.txt"), QByteArray("another file of the family"));
    EXPECT_EQ(contentOf(removing + "swap.lst"), list1);
    EXPECT_EQ(contentOf(replacing + "swap.lst"), list2);
    EXPECT_EQ(contentOf(replacing + "victim2.txt"), QByteArray("planted content"));
    EXPECT_EQ(messages().size(), 1) << messages().join('\n').toStdString();
}

// The installed panel's start where another account planted a link to its private letter at
// the panel's log, and a link at the data root's shared panel template with the panel's
// database missing: the letter keeps its bytes, the panel's database is the install's template
// (never the planted one), the panel comes up, and the family is told the log's name and what
// stands there.
TEST_F(InstalledSuite, APlantedLinkAtThePanelsLogOrTemplateTouchesNothingOutside)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString letter = m_root + "letter.txt";
    ASSERT_TRUE(plant(letter, "the other member's own words"));
    ::chmod(QFile::encodeName(letter).constData(), 0600);
    const QString log = m_data + "/Panel/Panel.log";
    QDir().mkpath(m_data + "/Panel");
    QFile::remove(log);
    ASSERT_EQ(::symlink(QFile::encodeName(letter).constData(), QFile::encodeName(log).constData()),
              0);
    const QString shared = m_data + "/Def/Panel/PanelDat.mdb";
    QDir().mkpath(m_data + "/Def/Panel");
    QFile::remove(shared);
    ASSERT_EQ(
        ::symlink(QFile::encodeName(letter).constData(), QFile::encodeName(shared).constData()), 0);
    QFile::remove(m_data + "/Panel/PanelDat.mdb");

    const Probe panel(m_root + "probe/infopanel.sock");
    auto run = start();
    ASSERT_TRUE(
        waitFor([&] { return !panel.messageBox().isNull() || panel.shown("frmPanel"); }, 90))
        << panel.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString notice = messages().join(u'\n');
    EXPECT_TRUE(notice.contains(log)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("リンク"))) << notice.toStdString();
    if (!panel.messageBox().isNull()) ASSERT_TRUE(panel.answerJapanese("Ok"));
    EXPECT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << panel.describe().toStdString();

    EXPECT_EQ(contentOf(letter), QByteArray("the other member's own words"));
    EXPECT_TRUE(QFileInfo(log).isSymLink());
    // The panel's database came from the install's template: it is no copy of the letter.
    const QByteArray database = contentOf(m_data + "/Panel/PanelDat.mdb");
    EXPECT_TRUE(database.startsWith(
        contentOf(m_prefix + "/share/lumora6/Def/Panel/PanelDat.mdb").left(16)));
    EXPECT_FALSE(database.contains("the other member's own words"));
}

}  // namespace
}  // namespace e2e
