/*
 * Checks the probe that tells whether the settings and install folders can be written, 1 for yes
 * and 0 for no. Two tests pass folders straight to CheckPrivilegeIn; the last reaches the exported
 * CheckPrivilege through environment variables.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/testing/TestSupport.h"
#include "setuphelpers/privcheck/PrivilegeCheck.h"

namespace {

TEST(PrivCheck, WritableFoldersPassAndNothingStaysBehind)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("privcheck"));
    const QString install = root + QStringLiteral("install");
    QDir().mkpath(install);
    const QString settings = root + QStringLiteral("etc/lumora6");
    EXPECT_EQ(setuphelpers::CheckPrivilegeIn(settings, install), 1);
    // Neither etc nor etc/lumora6 existed before the call, so parents made for the probe must be
    // gone too.
    EXPECT_FALSE(QDir(root + QStringLiteral("etc")).exists());
    EXPECT_TRUE(
        QDir(install).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(PrivCheck, AFolderThatCannotBeWrittenFails)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("privcheck"));
    QDir().mkpath(root + QStringLiteral("install"));
    // Below /proc nothing can be created, whoever asks.
    EXPECT_EQ(setuphelpers::CheckPrivilegeIn(QStringLiteral("/proc/lumora6-settings"),
                                             root + QStringLiteral("install")),
              0);
    // A missing install folder fails, whereas a missing settings folder passed above.
    EXPECT_EQ(setuphelpers::CheckPrivilegeIn(root + QStringLiteral("etc"),
                                             root + QStringLiteral("missing-install")),
              0);
    EXPECT_EQ(
        setuphelpers::CheckPrivilegeIn(root + QStringLiteral("etc"), QStringLiteral("/proc/1")), 0);
}

TEST(PrivCheck, TheExportReadsTheFoldersOfTheSuite)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("privcheck"));
    QDir().mkpath(root + QStringLiteral("install"));
    qputenv("LUMORA6_SYSCONF_DIR", (root + QStringLiteral("etc/lumora6")).toUtf8());
    qputenv("LUMORA6_INSTALL_DIR", (root + QStringLiteral("install")).toUtf8());
    EXPECT_EQ(CheckPrivilege(), 1);
    // The answer turns from 1 to 0 only if the export reads the environment at each call.
    qputenv("LUMORA6_INSTALL_DIR", "/proc/1");
    EXPECT_EQ(CheckPrivilege(), 0);
    // The variables are process-wide and would reach later tests; EXPECT lets a failed check still
    // get here.
    qunsetenv("LUMORA6_SYSCONF_DIR");
    qunsetenv("LUMORA6_INSTALL_DIR");
}

}  // namespace
