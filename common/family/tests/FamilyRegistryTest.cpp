/*
 * Tests how a data root gets its family registry: the first read or the first added member copies
 * an empty template from the install folder into the common folder. Each test starts from a fresh
 * root without a registry, and the install folder is named either by the registry store's Path or
 * by the LUMORA6_INSTALL_DIR variable. Further tests check that an existing registry is never
 * replaced, that a template in the data root is ignored, and that links or devices in the
 * registry's place are left alone and reported. The store, the environment, the cards data and the
 * data root are process-wide, so the tests set or restore them around their work.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/TemplateCatalog.h"
#include "common/family/FamilyTemplate.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/familyctl/FamilyRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {

using common::cards::cardsData;
namespace familyctl = platform::familyctl;

// A fresh data root as data preparation leaves it, an empty common folder; the templates are
// the install's own (its "Def/").
class FreshDataRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        common::cards::resetCardsData();
        root = platform::testing::makeTempFolder(QStringLiteral("data"));
        com = root + QStringLiteral("com/");
        ASSERT_TRUE(QDir().mkpath(com));
        // An empty Path keeps an install folder named by an earlier test from being found; a test
        // that needs a template calls installTemplate.
        platform::registry::setString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("Path"),
                                      QString());
    }
    // The template in the install folder the registry store names.
    void installTemplate()
    {
        install = platform::testing::makeTempFolder(QStringLiteral("install"));
        // An ASSERT in a helper leaves only the helper. Callers wrap these calls in
        // ASSERT_NO_FATAL_FAILURE so that a template that failed to build ends the test itself.
        buildTemplate(install);
        platform::registry::setString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("Path"),
                                      install);
    }
    static void buildTemplate(const QString& where)
    {
        common::TemplateCatalog catalog;
        common::family::addFamilyTemplate(catalog);
        QString error;
        ASSERT_TRUE(catalog.buildAll(where, &error)) << error.toStdString();
    }
    QString root, com, install;
};

TEST_F(FreshDataRoot, TheTemplateHoldsTheThreeTablesEmpty)
{
    ASSERT_NO_FATAL_FAILURE(buildTemplate(root));
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(root + QStringLiteral("Def/Comdef/"), QStringLiteral("Family.mdb")));
    for (const char* table : {"家族名", "家族メンバー", "家族シール"}) {
        const int16_t h = db.RcOpen(QStringLiteral("SELECT *"),
                                    QStringLiteral("FROM ") + QString::fromUtf8(table), QString());
        // The value 0 means the query ran and found no row; a table that is missing would not give
        // 0.
        EXPECT_EQ(h, 0) << table;  // the table is there, without rows
    }
}

// Reading and adding, from every road the programs take, on a data root without a registry.
TEST_F(FreshDataRoot, TheFirstReadCopiesTheTemplateAndTheFirstMemberGetsCodeOne)
{
    ASSERT_NO_FATAL_FAILURE(installTemplate());
    common::cards::basMDBFamily::FncFamilyRead(com);
    // A count of 0 is a registry read and found empty, unlike the -1 left when there is no
    // registry to read.
    EXPECT_EQ(cardsData().gKazokuCount, 0);
    EXPECT_TRUE(QFile::exists(com + QStringLiteral("Family.mdb")));

    // Removed again so that adding a member has to fetch the template by itself, without a read
    // before it.
    QFile::remove(com + QStringLiteral("Family.mdb"));
    QString error;
    // The result is the new member's code, counted up from 1; 0 stands for a failure.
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
    ASSERT_TRUE(db.DbOpen(install + QStringLiteral("Def/Comdef/"), QStringLiteral("Family.mdb")));
    EXPECT_EQ(db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家族メンバー"), QString()),
              0);
}

TEST_F(FreshDataRoot, AFamilysRegistryIsNeverReplaced)
{
    ASSERT_NO_FATAL_FAILURE(installTemplate());
    QString error;
    ASSERT_EQ(familyctl::FncAddMember(com, QStringLiteral("太郎"), &error), 1);
    // With a registry in place this succeeds without copying, so the member just added is still
    // there afterwards.
    EXPECT_TRUE(familyctl::FncEnsureRegistry(com));
    EXPECT_EQ(familyctl::FncReadMembers(com).size(), 1);
    // Even a file that is no database counts as the family's own: it is reported as present, and
    // its bytes stay as they are.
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
    // This local variable hides the fixture's member of the same name; the store's Path stays
    // empty until the loop sets it.
    const QString install = platform::testing::makeTempFolder(QStringLiteral("install"));
    ASSERT_NO_FATAL_FAILURE(buildTemplate(install));
    // Each case names the install folder in one place and leaves the other empty, so the template
    // can only be found by the way under test.
    struct Case
    {
        const char* how;
        bool registry;
    } cases[] = {{"the registry store's Path", true}, {"LUMORA6_INSTALL_DIR", false}};
    const QByteArray named = qgetenv("LUMORA6_INSTALL_DIR");
    for (const Case& c : cases) {
        // Without this the second case would find the registry of the first, copy nothing and give
        // the new member code 2.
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

// The data root's shared "Def/" is anyone's of the household: a template planted there (a link
// to another member's private file) is never copied; the install's is.
TEST_F(FreshDataRoot, TheTemplateComesFromTheInstallNeverFromTheDataRoot)
{
    const dataroot_tests::Outside outside;
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("Def/Comdef")));
    // The link sits exactly where a template in the data root would be, so any fallback to that
    // folder would copy the outside file.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(outside.file()).constData(),
                  QFile::encodeName(root + QStringLiteral("Def/Comdef/Family.mdb")).constData()),
        0);
    {
        const QByteArray named = qgetenv("LUMORA6_INSTALL_DIR");
        qunsetenv("LUMORA6_INSTALL_DIR");
        // Neither the store nor the environment names an install here, so the call has to fail
        // rather than take the planted link.
        EXPECT_FALSE(familyctl::FncEnsureRegistry(com));
        qputenv("LUMORA6_INSTALL_DIR", named);
    }
    EXPECT_FALSE(QFileInfo::exists(com + QStringLiteral("Family.mdb")));
    ASSERT_NO_FATAL_FAILURE(installTemplate());
    EXPECT_TRUE(familyctl::FncEnsureRegistry(com));
    QFile copy(com + QStringLiteral("Family.mdb"));
    QFile fromInstall(install + QStringLiteral("Def/Comdef/Family.mdb"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && fromInstall.open(QIODevice::ReadOnly));
    // Equal bytes show that the copy came from the install's template and not from the file behind
    // the link.
    EXPECT_EQ(copy.readAll(), fromInstall.readAll());
}

// A link, a FIFO, a hard link or a device where the registry or its folder belongs: nothing
// outside the data root changes, nothing blocks, the planted thing stays and is told.
TEST_F(FreshDataRoot, APlantedRegistryOrFolderIsKeptAndTold)
{
    ASSERT_NO_FATAL_FAILURE(installTemplate());
    // Makes this folder the data root for the whole process; clearRoot at the end takes it back
    // for the tests that follow.
    platform::dataroot::setRoot(root);
    for (const bool folder : {false, true}) {
        for (const dataroot_tests::Plant p : dataroot_tests::kPlants) {
            if (folder && p == dataroot_tests::Plant::HardLink)
                continue;  // no hard link to a folder
            SCOPED_TRACE(std::string(folder ? "com/" : "com/Family.mdb") + " / " +
                         dataroot_tests::nameOf(p));
            const dataroot_tests::Outside outside;
            // The planted thing takes the place either of the common folder itself or of the
            // registry file in it.
            const QString at =
                folder ? root + QStringLiteral("com") : com + QStringLiteral("Family.mdb");
            if (!dataroot_tests::plantOrSkip(p, at, outside, folder)) continue;
            // Taken after planting and before the call, so that the comparison below shows only
            // what the call changed outside.
            const auto before = outside.snapshot();
            bool ok = true;
            // Opening a FIFO can wait forever for its other end, so the call runs under a time
            // limit and not directly. A call that hangs fails the test instead of stopping the
            // whole run.
            ASSERT_TRUE(
                dataroot_tests::endsWithin(10, [&] { ok = familyctl::FncEnsureRegistry(com); }));
            // A hard link is a plain file of the family's: it is kept as the registry.
            if (p != dataroot_tests::Plant::HardLink) {
                EXPECT_FALSE(ok);
                // The notice must name the planted path itself, in the platform's own separators,
                // so the user can find it.
                EXPECT_TRUE(
                    platform::dataroot::takeNotice().contains(QDir::toNativeSeparators(at)));
            }
            EXPECT_EQ(outside.snapshot(), before);
            // Drops what is left of the notice, as in the hard link case, where it isn't read
            // above. The next round would otherwise match an old text.
            platform::dataroot::takeNotice();
            ::unlink(QFile::encodeName(at).constData());
            // After a plant in the folder's place, the unlink leaves no common folder, and the
            // next round needs one. When the folder is still there this changes nothing.
            QDir().mkpath(com);
        }
    }
    platform::dataroot::clearRoot();
}

TEST_F(FreshDataRoot, WithoutAnyTemplateNothingIsCreatedAndTheFailureIsReported)
{
    const QByteArray named = qgetenv("LUMORA6_INSTALL_DIR");
    qunsetenv("LUMORA6_INSTALL_DIR");
    // Puts the variable back on every way out of the test, so later tests see the value they
    // started with.
    const auto restore = qScopeGuard([&] { qputenv("LUMORA6_INSTALL_DIR", named); });
    common::cards::basMDBFamily::FncFamilyRead(com);
    // The count of -1 lets callers tell a registry that couldn't be read from a family without
    // members.
    EXPECT_EQ(cardsData().gKazokuCount, -1);
    EXPECT_FALSE(QFile::exists(com + QStringLiteral("Family.mdb")));
    QString error;
    EXPECT_EQ(familyctl::FncAddMember(com, QStringLiteral("太郎"), &error), 0);
    EXPECT_EQ(error, QStringLiteral("家族を登録できませんでした。"));
    // An empty folder name is refused too; nothing is made relative to the current directory.
    EXPECT_FALSE(familyctl::FncEnsureRegistry(QString()));
}

}  // namespace
