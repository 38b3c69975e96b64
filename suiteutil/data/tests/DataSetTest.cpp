#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basAutoBack.h"
#include "suiteutil/data/basDataInit.h"
#include "suiteutil/data/basDefDatCopy.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"

namespace suiteutil {
namespace {

using testfiles::tree;
using testfiles::write;

// A data root with a template tree (spelled as the install spells it) and a family's data.
class DataSet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        root = platform::testing::makeTempFolder("dataset");
        utility().DataRoot = root;
        // The templates are the install's own: its tree is laid out in the test's folder.
        install = qgetenv("LUMORA6_INSTALL_DIR");
        qputenv("LUMORA6_INSTALL_DIR", root.toUtf8());
        for (const char* t :
             {"Def/Orbdef/SetNikki.mdb", "Def/Orbdef/CalBmp/OrbCal.ini", "Def/Ryodef/Ryori.mdb",
              "Def/Lifedef/Life.mdb", "Def/Lifedef/Lifebmp/1.bmp", "Def/Comdef/Family.mdb",
              "Def/Panel/PanelDat.mdb"})
            write(root + t, "template");
        QDir().mkpath(root + "Def/Comdef/FamBmp");
    }
    void TearDown() override { qputenv("LUMORA6_INSTALL_DIR", install); }
    void family()
    {
        write(root + "com/Family.mdb", "our family");
        write(root + "orb/SetNikki.mdb", "our diary");
        write(root + "orb/Nikk1001/2024.txt", "entries");
        write(root + "kakeibo/Kakeibo.mdb", "ledgers");
        write(root + "kakeibo/export.CSV", "csv");
        write(root + "backup/orb/SetNikki.mdb", "old copy");
        write(root + "backup/2024.lzh", "archive");
        write(root + "Manual/read.me", "manual");
        write(root + "notes.txt", "loose");
    }
    QString root;
    QByteArray install;
};

TEST_F(DataSet, CopiesEachPairOnceAndNeverOverwrites)
{
    write(root + "com/Family.mdb", "our family");
    QString failed;
    ASSERT_TRUE(basDefDatCopy::FncDefDatCopy(&failed));
    EXPECT_EQ(tree(root + "orb/"),
              QStringList({"CalBmp/", "CalBmp/OrbCal.ini=template", "SetNikki.mdb=template"}));
    EXPECT_EQ(tree(root + "life/"),
              QStringList({"Life.mdb=template", "Lifebmp/", "Lifebmp/1.bmp=template"}));
    EXPECT_EQ(tree(root + "com/"), QStringList({"FamBmp/", "Family.mdb=our family"}));
    EXPECT_TRUE(QFileInfo::exists(root + "Panel/PanelDat.mdb"));
    EXPECT_TRUE(QFileInfo(root + "kakeibo").isDir());
    const QStringList once = tree(root);
    ASSERT_TRUE(basDefDatCopy::FncDefDatCopy(&failed));
    EXPECT_EQ(tree(root), once);
}

TEST_F(DataSet, MissingSourcesAreNamedBeforeAnythingIsCopied)
{
    QDir(root + "Def/Comdef/FamBmp").removeRecursively();
    QDir(root + "Def/Panel").removeRecursively();
    EXPECT_EQ(basDefDatCopy::FncMissingSources(),
              QStringList({"Def/Comdef/FamBmp/", "Def/Panel/"}));
}

TEST_F(DataSet, AFamilysRegistryIsToldFromTheTemplatesCopy)
{
    EXPECT_FALSE(basDataInit::FncHoldsDataSet());
    write(root + "com/Family.mdb", "template");
    EXPECT_FALSE(basDataInit::FncHoldsDataSet());
    family();
    EXPECT_TRUE(basDataInit::FncHoldsDataSet());
}

// A link, a FIFO or a device where the registry or its template belongs is never followed nor
// waited on: it is taken for something of the family's (left as it is) and named for them.
TEST_F(DataSet, ARegistryThatIsNoPlainFileIsNeitherFollowedNorWaitedOn)
{
    ASSERT_FALSE(platform::dataroot::setRoot(root).isEmpty());
    struct Guard
    {
        ~Guard() { platform::dataroot::clearRoot(); }
    } guard;
    for (const char* name : {"com/Family.mdb", "Def/Comdef/Family.mdb"}) {
        for (const dataroot_tests::Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(name) + ", " + dataroot_tests::nameOf(p));
            write(root + "com/Family.mdb", "template");
            write(root + "Def/Comdef/Family.mdb", "template");
            const dataroot_tests::Outside outside;
            const QString at = root + QString::fromUtf8(name);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, false, &skip)) continue;
            const auto before = outside.snapshot();
            platform::dataroot::takeNotice();
            bool holds = false;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                holds = basDataInit::FncHoldsDataSet();
            })) << "the look at the registry blocked";
            EXPECT_EQ(outside.snapshot(), before);
            EXPECT_TRUE(holds);  // a hard link's bytes are not the template's either
            if (p == dataroot_tests::Plant::HardLink) continue;
            const QString notice = platform::dataroot::takeNotice();
            EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
            ::unlink(QFile::encodeName(at).constData());
        }
    }
}

}  // namespace
}  // namespace suiteutil

namespace suiteutil {
namespace {

TEST(PackFiles, CompactsWhatIsThereAndStopsAtTheFirstFailure)
{
    const QString folder = platform::testing::makeTempFolder("pack");
    testfiles::makeDb(folder + "One.mdb", {"CREATE TABLE T (A LONG)", "INSERT INTO T VALUES(7)"});
    testfiles::write(folder + "Bad.mdb", QByteArray(4096, 'x'));
    testfiles::makeDb(folder + "Two.mdb", {"CREATE TABLE T (A LONG)"});
    const QByteArray before = [&] {
        QFile f(folder + "Two.mdb");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_TRUE(basAutoBack::FncPackFiles(folder, {"One.mdb", "Missing.mdb", "Bad.mdb"}, 2));
    EXPECT_FALSE(basAutoBack::FncPackFiles(folder, {"One.mdb", "Bad.mdb", "Two.mdb"}, 3));
    QFile two(folder + "Two.mdb");
    ASSERT_TRUE(two.open(QIODevice::ReadOnly));
    EXPECT_EQ(two.readAll(), before);
    platform::jet::Error e;
    auto db = platform::jet::Database::open(folder + "One.mdb", true, &e);
    ASSERT_TRUE(db);
    auto rs = db->openRecordset("SELECT A FROM T", &e);
    ASSERT_TRUE(rs && !rs->eof());
    EXPECT_EQ(rs->value(0).toInt(), 7);
}

}  // namespace
}  // namespace suiteutil
