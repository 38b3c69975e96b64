#include <gtest/gtest.h>

#include <QDir>

#include "common/text/basRegist.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {

using namespace common;
namespace registry = platform::registry;

class RegistryFolders : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                              QStringLiteral("Path"));
        registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                              QStringLiteral("DataPath"));
    }

    static void store(const char* name, const QString& value)
    {
        ASSERT_TRUE(registry::setString(registry::Root::LocalMachine, registry::kSuiteKey,
                                        QString::fromLatin1(name), value));
    }
};

TEST_F(RegistryFolders, DataPathGetsOneTrailingSeparator)
{
    const struct
    {
        const char* stored;
        const char* expected;
    } cases[] = {
        {"/home/hanako/Lumora6", "/home/hanako/Lumora6/"},
        {"/home/hanako/Lumora6/", "/home/hanako/Lumora6/"},
        {"/data/家計", "/data/家計/"},
    };
    for (const auto& c : cases) {
        store("DataPath", QString::fromUtf8(c.stored));
        EXPECT_EQ(basRegist::FncGetDataPath(), QString::fromUtf8(c.expected)) << c.stored;
        store("Path", QString::fromUtf8(c.stored));
        EXPECT_EQ(basRegist::FncGetPath(), QString::fromUtf8(c.expected)) << c.stored;
    }
}

TEST_F(RegistryFolders, MissingOrEmptyDataPathIsADataRootUnderXdgDataHome)
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(dataHome.isEmpty());
    const QString expected = QDir(dataHome).absolutePath() + QStringLiteral("/lumora6/");
    EXPECT_EQ(basRegist::FncGetDataPath(), expected);
    store("DataPath", QString());
    EXPECT_EQ(basRegist::FncGetDataPath(), expected);
    EXPECT_NE(basRegist::FncGetDataPath(), QStringLiteral("/"));
}

TEST_F(RegistryFolders, MissingOrEmptyPathIsTheNamedInstallFolderElseTheInstallPrefix)
{
    const QByteArray named = qgetenv("LUMORA6_INSTALL_DIR");
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("install"));
    qputenv("LUMORA6_INSTALL_DIR", folder.toUtf8());
    EXPECT_EQ(basRegist::FncGetPath(), folder);
    store("Path", QString());
    EXPECT_EQ(basRegist::FncGetPath(), folder);
    qunsetenv("LUMORA6_INSTALL_DIR");
    const QString prefix = QStringLiteral(SUITE_INSTALL_PREFIX "/");
    EXPECT_EQ(basRegist::FncGetPath(), prefix);
    EXPECT_NE(basRegist::FncGetPath(), QStringLiteral("/"));
    qputenv("LUMORA6_INSTALL_DIR", named);
}

TEST_F(RegistryFolders, ReadingAMissingKeyCreatesIt)
{
    const QString key = QStringLiteral("SOFTWARE\\Orvanta\\Lumora６\\Probe");
    ASSERT_FALSE(registry::keyExists(registry::Root::CurrentUser, key));
    QString data = QStringLiteral("kept?");
    EXPECT_TRUE(basRegist::FncRegGetString(registry::Root::CurrentUser, key,
                                           QStringLiteral("Nothing"), data));
    EXPECT_EQ(data, QString()) << "a missing value reads as empty";
    EXPECT_TRUE(registry::keyExists(registry::Root::CurrentUser, key));
}

TEST_F(RegistryFolders, SuiteValuesReadBackAsStored)
{
    store("DataPath", QStringLiteral("/srv/家族/"));
    EXPECT_EQ(basRegist::FncSuiteRegGet(QStringLiteral("DataPath")), QStringLiteral("/srv/家族/"));
    EXPECT_EQ(basRegist::FncSuiteRegGet(QStringLiteral("datapath")), QStringLiteral("/srv/家族/"))
        << "value names ignore letter case";
    EXPECT_EQ(basRegist::FncSuiteRegGet(QStringLiteral("NoSuchValue")), QString());
}

}  // namespace
