// Listings and walks through the data root's rule: a link, a FIFO or a device is never listed as
// a file or a folder, never entered or opened, and a walk ends at once whatever is planted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DataRootTree.h"
#include "platform/dataroot/tests/Plants.h"

namespace dr = platform::dataroot;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

namespace {

class DataRootTreeCase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.path() + "/data/";
        ASSERT_TRUE(QDir().mkpath(root));
        ASSERT_FALSE(dr::setRoot(root).isEmpty());
        dr::takeNotice();
    }
    void TearDown() override { dr::clearRoot(); }
    QTemporaryDir dir;
    QString root;
};

TEST_F(DataRootTreeCase, NamesMatchWildcardsInAnyCaseAndOnlyOfTheirKind)
{
    ASSERT_TRUE(dataroot_tests::putFile(root + "k/kakei08.mdb", "a"));
    ASSERT_TRUE(dataroot_tests::putFile(root + "k/KAKEI09.MDB", "b"));
    ASSERT_TRUE(dataroot_tests::putFile(root + "k/kakei1.mdb", "c"));
    QDir().mkpath(root + "k/kakei10.mdb");
    const Outside outside;
    for (const Plant p : dataroot_tests::kPlants) {
        SCOPED_TRACE(dataroot_tests::nameOf(p));
        if (!dataroot_tests::plantOrSkip(p, root + "k/kakei07.mdb", outside, false)) continue;
        const QStringList files = dr::namesMatching(root + "k", {"kakei??.mdb"}, dr::Kind::File);
        // A hard link is a plain file by its kind; only writes through it are refused.
        const QStringList want = p == Plant::HardLink
                                     ? QStringList{"KAKEI09.MDB", "kakei07.mdb", "kakei08.mdb"}
                                     : QStringList{"KAKEI09.MDB", "kakei08.mdb"};
        EXPECT_EQ(files, want);
        EXPECT_EQ(dr::namesMatching(root + "k/", {"*.MDB"}, dr::Kind::Folder),
                  QStringList{"kakei10.mdb"});
        EXPECT_EQ(dr::namesMatching(root + "k/", {}, dr::Kind::File).size(), want.size() + 1);
        ::unlink(QFile::encodeName(root + "k/kakei07.mdb").constData());
    }
}

TEST_F(DataRootTreeCase, AWalkNeverEntersOrOpensWhatIsPlanted)
{
    ASSERT_TRUE(dataroot_tests::putFile(root + "orb/Card.mdb", "card"));
    ASSERT_TRUE(dataroot_tests::putFile(root + "orb/sub/deep.txt", "deep"));
    const Outside outside;
    for (const Plant p : dataroot_tests::kPlants) {
        SCOPED_TRACE(dataroot_tests::nameOf(p));
        const QString at = root + "orb/sub/planted";
        if (!dataroot_tests::plantOrSkip(p, at, outside, true)) continue;
        std::vector<dr::TreeEntry> entries;
        ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] { entries = dr::walkTree(root + "orb"); }));
        QStringList seen;
        for (const dr::TreeEntry& e : entries)
            seen << e.path + (e.kind == dr::Kind::Other ? "!" : "");
        const QString planted = p == Plant::HardLink ? "sub/planted" : "sub/planted!";
        EXPECT_EQ(seen, QStringList({"Card.mdb", "sub/", "sub/deep.txt", planted}));
        EXPECT_EQ(entries.front().size, 4);
        ::unlink(QFile::encodeName(at).constData());
    }
    // A link where the walked folder belongs is refused and walked not at all.
    ASSERT_TRUE(dataroot_tests::plantOrSkip(Plant::Link, root + "orb", outside, true));
    EXPECT_TRUE(dr::walkTree(root + "orb").empty());
    EXPECT_TRUE(dr::takeNotice().contains(QDir::toNativeSeparators(root + "orb")));
}

// A folder outside the data root (a backup folder the family chose) is listed as the family
// named it, through a link on the way; below it the rule holds.
TEST_F(DataRootTreeCase, AChosenFolderOutsideIsTakenAsNamed)
{
    QTemporaryDir chosen;
    ASSERT_TRUE(dataroot_tests::putFile(chosen.path() + "/b/家計簿2008.lzh", "x"));
    const QString via = dir.path() + "/via";
    ASSERT_EQ(::symlink(QFile::encodeName(chosen.path() + "/b").constData(),
                        QFile::encodeName(via).constData()),
              0);
    EXPECT_EQ(dr::namesMatching(via, {"*.LZH"}, dr::Kind::File), QStringList{"家計簿2008.lzh"});
}

}  // namespace
