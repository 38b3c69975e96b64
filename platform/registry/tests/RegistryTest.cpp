/*
 * Checks that the INI-backed store follows its environment variable and that text and numbers
 * written to it read back unchanged. Each test first points LUMORA6_CONFIG_DIR at a temporary
 * folder, so it works apart from the user's own settings.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

using namespace platform::registry;

TEST(Registry, StoreMovesWithTheEnvironmentVariable)
{
    const QString folder = platform::testing::makeTempFolder();
    qputenv("LUMORA6_CONFIG_DIR", folder.toUtf8());
    EXPECT_EQ(configFolder(), folder);
    EXPECT_EQ(storeFile(Root::LocalMachine), folder + QStringLiteral("registry/HKLM.ini"));
}

TEST(Registry, ValuesRoundTripAndReadingCreatesTheKey)
{
    qputenv("LUMORA6_CONFIG_DIR", platform::testing::makeTempFolder().toUtf8());
    QString data = QStringLiteral("unchanged");
    EXPECT_FALSE(keyExists(Root::LocalMachine, kSuiteKey));
    // The failed read has two effects, checked below: it empties data and creates the key's
    // section.
    EXPECT_FALSE(getString(Root::LocalMachine, kSuiteKey, QStringLiteral("Path"), data));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(keyExists(Root::LocalMachine, kSuiteKey));
    ASSERT_TRUE(setString(Root::LocalMachine, kSuiteKey, QStringLiteral("DataPath"),
                          QString::fromUtf8(" /home/家族/data ")));
    // Value names match without regard to case, and the outer blanks survive because setString
    // stores the text in quotes.
    EXPECT_TRUE(getString(Root::LocalMachine, kSuiteKey, QStringLiteral("datapath"), data));
    EXPECT_EQ(data, QString::fromUtf8(" /home/家族/data "));
    // 4000000000 is above 2147483647, so a signed 32-bit step on the way would show.
    ASSERT_TRUE(setDword(Root::CurrentUser, QStringLiteral("Software\\X"), QStringLiteral("N"),
                         4000000000u));
    uint32_t n = 0;
    EXPECT_TRUE(getDword(Root::CurrentUser, QStringLiteral("Software\\X"), QStringLiteral("N"), n));
    EXPECT_EQ(n, 4000000000u);
    EXPECT_TRUE(deleteValue(Root::CurrentUser, QStringLiteral("Software\\X"), QStringLiteral("N")));
    EXPECT_FALSE(
        getDword(Root::CurrentUser, QStringLiteral("Software\\X"), QStringLiteral("N"), n));
    // validNames refuses the equals sign before anything is written.
    EXPECT_FALSE(setString(Root::CurrentUser, QStringLiteral("K"), QStringLiteral("a=b"),
                           QStringLiteral("x")));
}
