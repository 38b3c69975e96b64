#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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
        for (const char* t :
             {"Def/Orbdef/SetNikki.mdb", "Def/Orbdef/CalBmp/OrbCal.ini", "Def/Ryodef/Ryori.mdb",
              "Def/Lifedef/Life.mdb", "Def/Lifedef/Lifebmp/1.bmp", "Def/Comdef/Family.mdb",
              "Def/Panel/PanelDat.mdb"})
            write(root + t, "template");
        QDir().mkpath(root + "Def/Comdef/FamBmp");
    }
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

TEST_F(DataSet, PutAsideKeepsEverythingInOneDatedFolderAndArchivesInPlace)
{
    family();
    basDataInit::DataInit init(QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7)));
    ASSERT_TRUE(init.FncPutAside());
    EXPECT_EQ(init.asideFolder(), root + "OldData-20261218-090507/");
    EXPECT_EQ(tree(root).join('\n').toStdString(),
              QStringList({"Def/",
                           "Def/Comdef/",
                           "Def/Comdef/FamBmp/",
                           "Def/Comdef/Family.mdb=template",
                           "Def/Lifedef/",
                           "Def/Lifedef/Life.mdb=template",
                           "Def/Lifedef/Lifebmp/",
                           "Def/Lifedef/Lifebmp/1.bmp=template",
                           "Def/Orbdef/",
                           "Def/Orbdef/CalBmp/",
                           "Def/Orbdef/CalBmp/OrbCal.ini=template",
                           "Def/Orbdef/SetNikki.mdb=template",
                           "Def/Panel/",
                           "Def/Panel/PanelDat.mdb=template",
                           "Def/Ryodef/",
                           "Def/Ryodef/Ryori.mdb=template",
                           "Manual/",
                           "Manual/read.me=manual",
                           "OldData-20261218-090507/",
                           "OldData-20261218-090507/backup/",
                           "OldData-20261218-090507/backup/orb/",
                           "OldData-20261218-090507/backup/orb/SetNikki.mdb=old copy",
                           "OldData-20261218-090507/com/",
                           "OldData-20261218-090507/com/Family.mdb=our family",
                           "OldData-20261218-090507/kakeibo/",
                           "OldData-20261218-090507/kakeibo/Kakeibo.mdb=ledgers",
                           "OldData-20261218-090507/orb/",
                           "OldData-20261218-090507/orb/Nikk1001/",
                           "OldData-20261218-090507/orb/Nikk1001/2024.txt=entries",
                           "OldData-20261218-090507/orb/SetNikki.mdb=our diary",
                           "backup/",
                           "backup/2024.lzh=archive",
                           "kakeibo/",
                           "kakeibo/export.CSV=csv",
                           "notes.txt=loose"})
                  .join('\n')
                  .toStdString());
}

TEST_F(DataSet, RestoreAfterACopyPutsTheDataRootBackByteForByte)
{
    family();
    const QStringList before = tree(root);
    basDataInit::DataInit init;
    ASSERT_TRUE(init.FncPutAside());
    ASSERT_TRUE(basDefDatCopy::FncDefDatCopy());
    ASSERT_TRUE(init.FncRestore());
    EXPECT_EQ(tree(root), before);
    EXPECT_TRUE(init.asideFolder().isEmpty());
}

TEST_F(DataSet, RestoreWithoutPutAsideChangesNothing)
{
    family();
    const QStringList before = tree(root);
    basDataInit::DataInit init;
    EXPECT_TRUE(init.FncRestore());
    EXPECT_EQ(tree(root), before);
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
