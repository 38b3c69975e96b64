#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/automation/BusNames.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never touch the real user's settings or data: every test program gets its own.
    const QString home = platform::testing::makeTempFolder(QStringLiteral("home"));
    qputenv("LUMORA6_CONFIG_DIR", (home + QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("xdg-config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("xdg-data")).toUtf8());
    // Nor what the run command installed at the build's install prefix: a missing install
    // folder setting names an empty folder of the test's own.
    const QString install = home + QStringLiteral("install/");
    QDir().mkpath(install);
    qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
    // Its own tree of templates is a copy of the ones the build made, as the installer lays
    // them out: the programs copy templates from the install's tree only.
    const QString built = qEnvironmentVariable("SUITE_BUILT_TEMPLATES");
    if (!built.isEmpty()) {
        QDirIterator it(built, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = install + QStringLiteral("Def/") + from.mid(built.size());
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        for (QDirIterator dirs(built, QDir::Dirs | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             dirs.hasNext();)
            QDir().mkpath(install + QStringLiteral("Def/") + dirs.next().mid(built.size()));
    }
    QApplication app(argc, argv);
    // The windows a test opens take the suite's fonts, as a program's start gives them.
    platform::ui::useSuiteFonts();
    // Programs the test's private bus starts use the same moved folders.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        platform::automation::updateActivationEnvironment(
            {QStringLiteral("LUMORA6_CONFIG_DIR"), QStringLiteral("XDG_CONFIG_HOME"),
             QStringLiteral("XDG_DATA_HOME"), QStringLiteral("LUMORA6_INSTALL_DIR")});
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
