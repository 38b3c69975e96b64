#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/TemplateCatalog.h"
#include "common/family/FamilyTemplate.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/familyctl/FamilyRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {

using common::cards::cardsData;
namespace familyctl = platform::familyctl;

// A fresh data root as data preparation leaves it: the templates under "Def/", an empty
// common folder.
class FreshDataRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        common::cards::resetCardsData();
        root = platform::testing::makeTempFolder(QStringLiteral("data"));
        com = root + QStringLiteral("com/");
        ASSERT_TRUE(QDir().mkpath(com));
        platform::registry::setString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("Path"),
                                      QString());
    }
    static void buildTemplate(const QString& where)
    {
        common::TemplateCatalog catalog;
        common::family::addFamilyTemplate(catalog);
        QString error;
        ASSERT_TRUE(catalog.buildAll(where, &error)) << error.toStdString();
    }
    QString root, com;
};

TEST_F(FreshDataRoot, TheTemplateHoldsTheThreeTablesEmpty)
{
    ASSERT_NO_FATAL_FAILURE(buildTemplate(root));
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(root + QStringLiteral("Def/Comdef/"), QStringLiteral("Family.mdb")));
    for (const char* table : {"家族名", "家族メンバー", "家族シール"}) {
        const int16_t h = db.RcOpen(QStringLiteral("SELECT *"),
                                    QStringLiteral("FROM ") + QString::fromUtf8(table), QString());
        EXPECT_EQ(h, 0) << table;  // the table is there, without rows
    }
}

// Reading and adding, from every road the programs take, on a data root without a registry.
TEST_F(FreshDataRoot, TheFirstReadCopiesTheTemplateAndTheFirstMemberGetsCodeOne)
{
    ASSERT_NO_FATAL_FAILURE(buildTemplate(root));
    common::cards::basMDBFamily::FncFamilyRead(com);
    EXPECT_EQ(cardsData().gKazokuCount, 0);
    EXPECT_TRUE(QFile::exists(com + QStringLiteral("Family.mdb")));

    QFile::remove(com + QStringLiteral("Family.mdb"));
    QString error;
    EXPECT_EQ(familyctl::FncAddMember(com, QStringLiteral("太郎"), &error), 1)
        << error.toStdString();
    EXPECT_EQ(familyctl::FncAddMember(com, QStringLiteral("花子"), &error), 2);
    const QList<familyctl::PickedMember> members = familyctl::FncReadMembers(com);
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].KazokuNm, QStringLiteral("太郎"));
    common::cards::basMDBFamily::FncFamilyRead(com);
    EXPECT_EQ(cardsData().gKazokuCount, 2);
    // The template itself stays empty.
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(root + QStringLiteral("Def/Comdef/"), QStringLiteral("Family.mdb")));
    EXPECT_EQ(db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家族メンバー"), QString()),
              0);
}

TEST_F(FreshDataRoot, AFamilysRegistryIsNeverReplaced)
{
    ASSERT_NO_FATAL_FAILURE(buildTemplate(root));
    QString error;
    ASSERT_EQ(familyctl::FncAddMember(com, QStringLiteral("太郎"), &error), 1);
    EXPECT_TRUE(familyctl::FncEnsureRegistry(com));
    EXPECT_EQ(familyctl::FncReadMembers(com).size(), 1);
    QFile junk(com + QStringLiteral("Family.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("not a database");
    junk.close();
    EXPECT_TRUE(familyctl::FncEnsureRegistry(com));
    ASSERT_TRUE(junk.open(QIODevice::ReadOnly));
    EXPECT_EQ(junk.readAll(), QByteArray("not a database"));
}

TEST_F(FreshDataRoot, WithoutATemplateInTheDataRootTheInstallFoldersIsTaken)
{
    const QString install = platform::testing::makeTempFolder(QStringLiteral("install"));
    ASSERT_NO_FATAL_FAILURE(buildTemplate(install));
    struct Case
    {
        const char* how;
        bool registry;
    } cases[] = {{"the registry store's Path", true}, {"LUMORA6_INSTALL_DIR", false}};
    const QByteArray named = qgetenv("LUMORA6_INSTALL_DIR");
    for (const Case& c : cases) {
        QFile::remove(com + QStringLiteral("Family.mdb"));
        platform::registry::setString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("Path"),
                                      c.registry ? install : QString());
        qputenv("LUMORA6_INSTALL_DIR", c.registry ? QByteArray() : install.toUtf8());
        EXPECT_EQ(familyctl::FncRegistryTemplate(com),
                  install + QStringLiteral("Def/Comdef/Family.mdb"))
            << c.how;
        QString error;
        EXPECT_EQ(familyctl::FncAddMember(com, QStringLiteral("太郎"), &error), 1) << c.how;
    }
    qputenv("LUMORA6_INSTALL_DIR", named);
}

TEST_F(FreshDataRoot, WithoutAnyTemplateNothingIsCreatedAndTheFailureIsReported)
{
    common::cards::basMDBFamily::FncFamilyRead(com);
    EXPECT_EQ(cardsData().gKazokuCount, -1);
    EXPECT_FALSE(QFile::exists(com + QStringLiteral("Family.mdb")));
    QString error;
    EXPECT_EQ(familyctl::FncAddMember(com, QStringLiteral("太郎"), &error), 0);
    EXPECT_EQ(error, QStringLiteral("家族を登録できませんでした。"));
    EXPECT_FALSE(familyctl::FncEnsureRegistry(QString()));
}

}  // namespace
