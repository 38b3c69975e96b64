/*
 * Runs the uninstall hook on a data home and a config home filled afresh for each fixture test,
 * then reads the files back to see what went and what stayed. SetUp writes what an install step
 * would have registered, Initialize or the exported functions work on it, and the message callback
 * collects texts in shown, so an empty list means no step reported a failure. SetUp deletes both
 * homes whole, so the environment must point them at scratch folders. The KeyFile test at the end
 * covers the key file functions alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "setuphelpers/tests/TestFiles.h"
#include "setuphelpers/uninsthook/UninstHook.h"

using setuphelpers::UninstHook;

namespace {

using setuphelpers::testfiles::read;
using setuphelpers::testfiles::write;

// The type is lower case while the glob keeps the case given: "QLF" gives
// application/x-lumora6-qlf with *.QLF. The type has to equal what UninstHook::MimeTypeOf makes of
// ".QLF", since mimeapps.list is edited by that name.
QByteArray package(const char* ext)
{
    return QByteArray(
               "<?xml version=\"1.0\"?>\n<mime-info "
               "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"application/x-lumora6-") +
           QByteArray(ext).toLower() + "\"><comment>postcard</comment><glob pattern=\"*." + ext +
           "\"/></mime-type>\n</mime-info>\n";
}

class UninstHookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data = UninstHook::DataHome();
        config = UninstHook::ConfigHome();
        QDir(data).removeRecursively();
        QDir(config).removeRecursively();
        // What the install step put in place.
        write(UninstHook::PackageFileOf(QStringLiteral(".QLF")), package("QLF"));
        write(UninstHook::PackageFileOf(QStringLiteral(".QLR")), package("QLR"));
        write(
            config + QStringLiteral("mimeapps.list"),
            "[Default Applications]\napplication/x-lumora6-qlf=lumora6-postcardprint.desktop\n"
            "application/x-lumora6-qlr=lumora6-postcardprint.desktop\ntext/plain=editor.desktop\n");
        // Only .QLF has a saved earlier program, so one fixture leads RestoreAssociation down both
        // branches: .QLF goes back to otherpostcard.desktop and .QLR is unregistered.
        write(data + QStringLiteral("lumora6/associations.list"),
              "[.QLF]\nB4LMR6=otherpostcard.desktop\n");
        // The install being removed, with the service file it put where the desktop bus looks.
        own = QDir::homePath() + QStringLiteral("/own install");
        // DeleteServiceFiles takes a service file for this install's only when its bytes equal the
        // copy under the prefix, so the same bytes are written here and in the data home.
        write(own + QStringLiteral("/share/dbus-1/services/jp.orvanta.Lumora6.homeledger.service"),
              ownService);
        hook.prefix = own;
        write(data + QStringLiteral("dbus-1/services/jp.orvanta.Lumora6.homeledger.service"),
              ownService);
        write(data + QStringLiteral("dbus-1/services/org.example.other.service"),
              "[D-BUS Service]\n");
        // The line must hold the prefix exactly as Prefix() returns it, which is the canonical
        // path; a home reached through a symbolic link would not match.
        write(data + QStringLiteral("applications/lumora6-homeledger.desktop"),
              "[Desktop Entry]\nX-Lumora6-Prefix=" + own.toUtf8() + "\n");
        write(data + QStringLiteral("lumora6/installs.list"), own.toUtf8() + "\n");
        write(data + QStringLiteral("applications/otherpostcard.desktop"), "[Desktop Entry]\n");
        // Builds globs2 from the packages written above. Without the tool that file does not
        // exist, and the tests that do not read it can still run.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QProcess::execute(QStringLiteral("update-mime-database"),
                              {data + QStringLiteral("mime")});
        hook.message = [this](const QString& text, const QString& title) {
            shown << title + QLatin1Char(':') + text;
        };
    }

    // A second install of the suite, still there: its postcard program and its service file.
    QString makeOtherInstall()
    {
        const QString other = QDir::homePath() + QStringLiteral("/other install");
        const QString program = other + QStringLiteral("/bin/postcardprint");
        write(program, "#!/bin/sh\n");
        // OtherInstalls counts a listed prefix only when its bin/postcardprint is executable;
        // without this bit the second install would be taken for gone.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        write(
            other + QStringLiteral("/share/dbus-1/services/jp.orvanta.Lumora6.homeledger.service"),
            otherService);
        write(data + QStringLiteral("lumora6/installs.list"),
              own.toUtf8() + "\n" + other.toUtf8() + "\n");
        return other;
    }

    const QByteArray ownService = "[D-BUS Service]\nExec='/own install/bin/homeledger'\n";
    const QByteArray otherService = "[D-BUS Service]\nExec='/other install/bin/homeledger'\n";
    QString data, config, own;
    QStringList shown;
    UninstHook hook;
};

TEST_F(UninstHookTest, ExtensionsGetTheirEarlierProgramsBackAndTheSuiteRegistrationsGo)
{
    // Needs the database built in SetUp. Without this check the later test for a missing entry
    // would pass on a globs2 that never existed. The glob was written as *.QLR, hence the
    // lower-casing.
    ASSERT_TRUE(
        read(data + QStringLiteral("mime/globs2")).toLower().contains("x-lumora6-qlr:*.qlr"));
    hook.Initialize();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();

    // ".QLR" had no program before: its registration is gone from the MIME database.
    EXPECT_FALSE(QFile::exists(UninstHook::PackageFileOf(QStringLiteral(".QLR"))));
    EXPECT_FALSE(
        read(data + QStringLiteral("mime/globs2")).toLower().contains("x-lumora6-qlr:*.qlr"));
    const QByteArray apps = read(config + QStringLiteral("mimeapps.list"));
    EXPECT_FALSE(apps.contains("application/x-lumora6-qlr"));
    // ".QLF" opens with the program it had before; the saved value is used up.
    EXPECT_TRUE(apps.contains("application/x-lumora6-qlf=otherpostcard.desktop"))
        << apps.toStdString();
    EXPECT_TRUE(apps.contains("text/plain=editor.desktop"));
    EXPECT_FALSE(read(data + QStringLiteral("lumora6/associations.list")).contains("B4LMR6"));

    EXPECT_FALSE(QFile::exists(
        data + QStringLiteral("dbus-1/services/jp.orvanta.Lumora6.homeledger.service")));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("dbus-1/services/org.example.other.service")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("applications/lumora6-homeledger.desktop")));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("applications/otherpostcard.desktop")));
}

// Another install registered the same types and entries: removing this one leaves them, the
// desktop bus starts the other's programs, and only this install's own mark goes.
TEST_F(UninstHookTest, AnotherInstallKeepsWhatItRegistered)
{
    const QString other = makeOtherInstall();
    const QString service =
        data + QStringLiteral("dbus-1/services/jp.orvanta.Lumora6.homeledger.service");
    write(data + QStringLiteral("applications/lumora6-organizer.desktop"),
          "[Desktop Entry]\nX-Lumora6-Prefix=" + other.toUtf8() + "\n");
    hook.Initialize();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(UninstHook::PackageFileOf(QStringLiteral(".QLR"))));
    EXPECT_TRUE(QFile::exists(UninstHook::PackageFileOf(QStringLiteral(".QLF"))));
    EXPECT_TRUE(read(config + QStringLiteral("mimeapps.list"))
                    .contains("application/x-lumora6-qlr=lumora6-postcardprint.desktop"));
    // This install's service file gave way to the other's.
    EXPECT_EQ(read(service), otherService);
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("applications/lumora6-homeledger.desktop")));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("applications/lumora6-organizer.desktop")));
    EXPECT_EQ(read(data + QStringLiteral("lumora6/installs.list")), other.toUtf8() + "\n");

    // The other install's service file, now in use, is not this install's to take away.
    write(data + QStringLiteral("lumora6/installs.list"),
          own.toUtf8() + "\n" + other.toUtf8() + "\n");
    hook.Initialize();
    EXPECT_EQ(read(service), otherService);
}

// The first call gives .QLF back to otherpostcard.desktop and uses up the saved value, but leaves
// the package. The second finds that package without a saved value, so it takes the other branch
// and removes both the type's line and the package.
TEST_F(UninstHookTest, ASecondCallRemovesTheRestWithoutMessages)
{
    hook.Initialize();
    hook.Initialize();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(UninstHook::PackageFileOf(QStringLiteral(".QLF"))));
    // The type name itself contains "lumora6", so this also fails when a line giving .QLF to the
    // other program is left.
    EXPECT_FALSE(read(config + QStringLiteral("mimeapps.list")).contains("lumora6"));
}

// UninstInitialize builds a hook of its own with no prefix set. The install listed by the fixture
// has no bin/postcardprint, so it does not count as another install still there, and .QLR is
// unregistered all the same.
TEST_F(UninstHookTest, TheExportsReturnZero)
{
    EXPECT_EQ(UninstUnInitialize(0, 0, 0), 0);
    EXPECT_TRUE(QFile::exists(UninstHook::PackageFileOf(QStringLiteral(".QLR"))));
    EXPECT_EQ(UninstInitialize(0, 0, 0), 0);
    EXPECT_FALSE(QFile::exists(UninstHook::PackageFileOf(QStringLiteral(".QLR"))));
}

// Both groups hold the same key, so an edit that strays out of group A shows up. After the third
// call the file reads [A], k=3, [B], k=2; the removal then takes k=3 and leaves the [A] header.
TEST(KeyFile, ValuesAreSetReplacedAndRemovedInTheirGroup)
{
    const QString file = QDir::tempPath() + QStringLiteral("/lumora6-keyfile-test.list");
    QFile::remove(file);
    setuphelpers::setKeyFileValue(file, QStringLiteral("A"), QStringLiteral("k"),
                                  QStringLiteral("1"));
    setuphelpers::setKeyFileValue(file, QStringLiteral("B"), QStringLiteral("k"),
                                  QStringLiteral("2"));
    setuphelpers::setKeyFileValue(file, QStringLiteral("A"), QStringLiteral("k"),
                                  QStringLiteral("3"));
    EXPECT_EQ(setuphelpers::keyFileValue(file, QStringLiteral("A"), QStringLiteral("k")),
              QStringLiteral("3"));
    EXPECT_EQ(setuphelpers::keyFileValue(file, QStringLiteral("B"), QStringLiteral("k")),
              QStringLiteral("2"));
    setuphelpers::setKeyFileValue(file, QStringLiteral("A"), QStringLiteral("k"), QString());
    EXPECT_TRUE(
        setuphelpers::keyFileValue(file, QStringLiteral("A"), QStringLiteral("k")).isEmpty());
    EXPECT_EQ(setuphelpers::keyFileValue(file, QStringLiteral("B"), QStringLiteral("k")),
              QStringLiteral("2"));
    QFile::remove(file);
}

}  // namespace
