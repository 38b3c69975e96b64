/*
 * Builds a small desktop of program entries in a temporary folder, points the XDG variables at it,
 * and checks which mail programs are found there, in what order and with what start command. The
 * fixture writes the entries anew for each test, and a test may then add a mimeapps.list that
 * changes the result. The XDG variables belong to the whole process, so the fixture saves them
 * first and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "infopanel/data/MailPrograms.h"
#include "infopanel/data/modConfig.h"
#include "platform/testing/TestSupport.h"

namespace infopanel {
namespace {

// A failed ASSERT_TRUE leaves only this helper; the calling test runs on with the file missing.
// The text is on disk when the helper returns, since f closes as it goes out of scope.
void write(const QString& file, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// The account's and the system's XDG folders of the test's own, as a desktop lays them out.
class MailProgramsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The paths are joined by plain concatenation, so root has to end in a slash.
        const QString root = platform::testing::makeTempFolder("mailers");
        m_root = root;
        m_home = root + "home/";
        m_system = root + "system/";
        m_config = root + "config/";
        // Has to come before the first qputenv, or m_saved would hold the test's own folders.
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                 "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"})
            m_saved.append({name, qgetenv(name)});
        qputenv("XDG_DATA_HOME", m_home.toUtf8());
        qputenv("XDG_DATA_DIRS", m_system.toUtf8());
        qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
        // Nothing is written to this folder; it keeps the machine's own association lists out of
        // the result.
        qputenv("XDG_CONFIG_DIRS", (root + "etc").toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        write(m_system + "applications/org.example.Post.desktop",
              "[Desktop Entry]\nType=Application\nName=Post\nName[ja]=ポスト\n"
              "Exec=post --compose %u\nMimeType=text/plain;x-scheme-handler/mailto;\n");
        // The subfolder becomes part of the id: mail/letters.desktop is listed as
        // mail-letters.desktop. The quoted path with a space and the MimeType without a closing
        // semicolon are cases of their own.
        write(m_system + "applications/mail/letters.desktop",
              "[Desktop Entry]\nType=Application\nName=Letters\n"
              "Exec=\"/opt/letters/bin/letters app\" %U\nMimeType=x-scheme-handler/mailto\n");
        write(m_system + "applications/org.example.Viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n"
              "MimeType=image/png;\n");
        write(m_system + "applications/org.example.Gone.desktop",
              "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\n"
              "MimeType=x-scheme-handler/mailto;\n");
        // The account hides the system's entry of that id.
        write(m_home + "applications/org.example.Gone.desktop",
              "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\nHidden=true\n");
        write(m_system + "applications/org.example.Broken.desktop",
              "[Desktop Entry]\nType=Link\nName=Broken\nURL=mailto:x@example.org\n"
              "MimeType=x-scheme-handler/mailto;\n");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved) {
            // A null value marks a variable that was not set; writing it back would leave it set
            // but empty.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    QStringList names()
    {
        QStringList out;
        // Id and name are joined so that one list comparison checks both, and the order too.
        for (const MailPrograms::Program& p : MailPrograms::list()) out << p.id + '=' + p.name;
        return out;
    }
    QString m_root, m_home, m_system, m_config;
    QList<QPair<const char*, QByteArray>> m_saved;
};

// The tests run in the family's locale: an entry's Japanese name is the one listed.
TEST_F(MailProgramsTest, TheDesktopsMailProgramsAreListedWithTheDefaultFirst)
{
    // Of the five ids two remain: Viewer does not claim mailto, Gone is hidden by the account's
    // entry, and Broken is a Link, not an Application.
    EXPECT_EQ(names(),
              QStringList({"mail-letters.desktop=Letters", "org.example.Post.desktop=ポスト"}));
    const struct
    {
        const char* where;
        const char* list;
        QStringList expected;
    } cases[] = {
        {"config/mimeapps.list",
         "[Default Applications]\nx-scheme-handler/mailto=org.example.Post.desktop;\n",
         {"org.example.Post.desktop=ポスト", "mail-letters.desktop=Letters"}},
        // A default that names no entry on this machine is passed over for the next one.
        {"config/mimeapps.list",
         "[Default Applications]\nx-scheme-handler/mailto=none.desktop;mail-letters.desktop\n",
         {"mail-letters.desktop=Letters", "org.example.Post.desktop=ポスト"}},
        {"home/applications/mimeapps.list",
         "[Added Associations]\nx-scheme-handler/mailto=org.example.Viewer.desktop;\n"
         "[Removed Associations]\nx-scheme-handler/mailto=mail-letters.desktop;\n",
         {"org.example.Post.desktop=ポスト", "org.example.Viewer.desktop=Viewer"}},
    };
    const QString& root = m_root;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        write(root + c.where, c.list);
        EXPECT_EQ(names(), c.expected);
        // Without this the second case's default in config/ would still count in the third, which
        // writes to another folder.
        QFile::remove(root + c.where);
    }
}

TEST_F(MailProgramsTest, TheSettingsStartTheChosenProgramWithoutItsFieldCodes)
{
    EXPECT_EQ(modConfig::list_mail_clients(), QStringList({"Letters", "ポスト"}));
    EXPECT_EQ(modConfig::get_mailer_command("ポスト"), "post --compose");
    // The quotes stay, as the path has a space in it; only %U goes.
    EXPECT_EQ(modConfig::get_mailer_command("Letters"), "\"/opt/letters/bin/letters app\"");
    // Viewer has an entry, but without an added association it is no mail program, so its name
    // gives no command.
    EXPECT_TRUE(modConfig::get_mailer_command("Viewer").isEmpty());
    EXPECT_TRUE(modConfig::get_mailer_command(QString()).isEmpty());
}

}  // namespace
}  // namespace infopanel
