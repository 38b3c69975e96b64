// The data root's set-up through the layer, with something planted where the lay-out or the
// move reaches: a link to a file or folder outside, a FIFO, a second name of an outside file, a
// device. What is planted stays as it is and is told, what lies outside is untouched, nothing
// waits on a FIFO, and the rest of the lay-out is done.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/dataroot/DataRoot.h"
#include "setuphelpers/datasetup/DataSetup.h"
#include "setuphelpers/tests/TestFiles.h"

namespace {

namespace setup = setuphelpers::DataSetup;

using setuphelpers::testfiles::read;
using setuphelpers::testfiles::write;

enum class Plant { FileLink, FolderLink, Fifo, HardLink, Device };

struct Case
{
    const char* name;  // below the data root
    Plant plant;
};

// Plants kind at path; the outside file and folder it may point at lie in outside/.
bool plant(const QString& path, Plant kind, const QString& outside)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray p = QFile::encodeName(path);
    switch (kind) {
        case Plant::FileLink:
            return ::symlink(QFile::encodeName(outside + "/secret.txt").constData(),
                             p.constData()) == 0;
        case Plant::FolderLink:
            return ::symlink(QFile::encodeName(outside).constData(), p.constData()) == 0;
        case Plant::Fifo:
            return ::mkfifo(p.constData(), 0600) == 0;
        case Plant::HardLink:
            return ::link(QFile::encodeName(outside + "/secret.txt").constData(), p.constData()) ==
                   0;
        case Plant::Device:
            // Only root makes a device; another account's run gets a socket, refused alike.
            if (::geteuid() == 0) return ::mknod(p.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            return ::mknod(p.constData(), S_IFSOCK | 0600, 0) == 0;
    }
    return false;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* kinds[] = {"FileLink", "FolderLink", "Fifo", "HardLink", "Device"};
    QString name = QString::fromLatin1(info.param.name) + "_" + kinds[int(info.param.plant)];
    name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    return name.toStdString();
}

class DataSetupPlants : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        share = tmp.path() + "/share/lumora6";
        root = tmp.path() + "/data";
        outside = tmp.path() + "/outside";
        write(share + "/Def/Comdef/Family.mdb", "family template");
        write(share + "/Def/Ryodef/Ryori.mdb", "recipes");
        write(share + "/Def/kakdef/Kakeibo.mdb", "ledger template");
        write(share + "/Def/Panel/PanelDat.mdb", "panel template");
        write(outside + "/secret.txt", "a member's letter");
        ASSERT_TRUE(QDir().mkpath(root));
        platform::dataroot::takeNotice();
    }
    void TearDown() override { platform::dataroot::clearRoot(); }

    // Whether what lies outside is as it was: the letter's bytes and rights, nothing new.
    void expectOutsideUntouched()
    {
        EXPECT_EQ(read(outside + "/secret.txt"), QByteArray("a member's letter"));
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"secret.txt"});
        struct stat st
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(outside + "/secret.txt").constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
    }

    QTemporaryDir tmp;
    QString share, root, outside;
};

// The lay-out keeps what it finds planted at each name it reaches and lays out the rest.
TEST_P(DataSetupPlants, TheLayOutKeepsWhatIsPlantedAndDoesTheRest)
{
    const Case c = GetParam();
    ::chmod(QFile::encodeName(outside + "/secret.txt").constData(), 0644);
    const QString planted = root + "/" + QString::fromLatin1(c.name);
    ASSERT_TRUE(plant(planted, c.plant, outside)) << c.name;
    struct stat before
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(planted).constData(), &before), 0);

    QString why;
    EXPECT_TRUE(setup::layOut(share, root, &why)) << why.toStdString();
    struct stat after
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(planted).constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    expectOutsideUntouched();
    // Told, naming what stands there (a hard link at a file the family may have is a file).
    if (c.plant != Plant::HardLink)
        EXPECT_TRUE(platform::dataroot::takeNotice().contains(QString::fromLatin1(c.name)))
            << c.name;
    // What the plant does not stand in the way of is laid out.
    EXPECT_EQ(read(root + "/Def/Panel/PanelDat.mdb"), QByteArray("panel template"));
    EXPECT_TRUE(QFileInfo(root + "/orb").isDir());
}

// A private data root with a link, FIFO or device in it is not moved: nothing copied, nothing
// removed.
TEST_P(DataSetupPlants, AMoveStopsAtAPlantBeforeItCopies)
{
    const Case c = GetParam();
    ::chmod(QFile::encodeName(outside + "/secret.txt").constData(), 0644);
    const QString from = tmp.path() + "/private";
    write(from + "/kakeibo/Kakeibo.mdb", "the family's ledger");
    ASSERT_TRUE(plant(from + "/" + QString::fromLatin1(c.name), c.plant, outside)) << c.name;
    QString why;
    if (c.plant == Plant::HardLink) {
        // A second name of a file is a file: its bytes move, and only that name goes.
        EXPECT_EQ(setup::moveRoot(from, root, &why), setup::Move::Moved) << why.toStdString();
        EXPECT_EQ(read(root + "/" + QString::fromLatin1(c.name)), QByteArray("a member's letter"));
        expectOutsideUntouched();
        return;
    }
    EXPECT_EQ(setup::moveRoot(from, root, &why), setup::Move::Failed);
    EXPECT_TRUE(why.contains(QString::fromLatin1(c.name))) << why.toStdString();
    EXPECT_EQ(read(from + "/kakeibo/Kakeibo.mdb"), QByteArray("the family's ledger"));
    EXPECT_TRUE(QDir(root).isEmpty());
    expectOutsideUntouched();
}

INSTANTIATE_TEST_SUITE_P(Names, DataSetupPlants,
                         ::testing::Values(Case{"com", Plant::FolderLink}, Case{"com", Plant::Fifo},
                                           Case{"Def/Comdef", Plant::FolderLink},
                                           Case{"com/Family.mdb", Plant::FileLink},
                                           Case{"com/Family.mdb", Plant::Fifo},
                                           Case{"com/Family.mdb", Plant::HardLink},
                                           Case{"com/Family.mdb", Plant::Device},
                                           Case{"ryori/Ryori.mdb", Plant::FileLink},
                                           Case{"ryori/Ryori.mdb", Plant::Fifo},
                                           Case{"Def/kakdef/Kakeibo.mdb", Plant::FileLink},
                                           Case{"Def/kakdef/Kakeibo.mdb", Plant::Fifo},
                                           Case{"Def/kakdef/Kakeibo.mdb", Plant::Device}),
                         caseName);

// A first member's private data root moves whole into an empty household root; a household
// root that already holds files is used as it is and the private one stays.
TEST(DataSetup, APrivateRootMovesWholeOnceIntoAnEmptyOne)
{
    QTemporaryDir tmp;
    const QString from = tmp.path() + "/private", to = tmp.path() + "/household";
    write(from + "/com/Family.mdb", "family");
    write(from + "/kakeibo/2026/Kakeibo.mdb", QByteArray(200000, 'k'));
    ASSERT_TRUE(QDir().mkpath(to));
    QString why;
    ASSERT_EQ(setup::moveRoot(from, to, &why), setup::Move::Moved) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(read(to + "/com/Family.mdb"), QByteArray("family"));
    EXPECT_EQ(read(to + "/kakeibo/2026/Kakeibo.mdb"), QByteArray(200000, 'k'));

    write(from + "/com/Family.mdb", "another account's own");
    EXPECT_EQ(setup::moveRoot(from, to, &why), setup::Move::Kept);
    EXPECT_EQ(read(from + "/com/Family.mdb"), QByteArray("another account's own"));
    EXPECT_EQ(read(to + "/com/Family.mdb"), QByteArray("family"));
    platform::dataroot::clearRoot();
}

// A private data root that a program still works in is not moved: what that program writes
// after the copy would be lost with the removal.
TEST(DataSetup, APrivateRootInUseIsNotMoved)
{
    QTemporaryDir tmp;
    const QString from = tmp.path() + "/private", to = tmp.path() + "/household";
    write(from + "/kakeibo/Kakeibo.mdb", "the family's ledger");
    ASSERT_TRUE(QDir().mkpath(to));
    QProcess program;
    program.setWorkingDirectory(from + "/kakeibo");
    program.start("sleep", {"60"});
    ASSERT_TRUE(program.waitForStarted());
    QString why;
    EXPECT_EQ(setup::moveRoot(from, to, &why), setup::Move::Failed);
    EXPECT_TRUE(why.contains(QStringLiteral("sleep (%1)").arg(program.processId())))
        << why.toStdString();
    EXPECT_EQ(read(from + "/kakeibo/Kakeibo.mdb"), QByteArray("the family's ledger"));
    EXPECT_TRUE(QDir(to).isEmpty());
    program.kill();
    program.waitForFinished();
    platform::dataroot::clearRoot();
}

}  // namespace
