// What a household member may leave by the name of an older version's record file: a link to a
// file elsewhere, a FIFO, a device. The reader's open refuses each without blocking, keeps it,
// notes it for the family, and answers as for a missing file; a hard link to a record file
// (a plain file) and a plain file are read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/oldrecords/OldRecordFile.h"

namespace orec = platform::oldrecords;

namespace {

enum class Planted { Link, Fifo, Device, HardLink, Plain };

struct PlantCase
{
    const char* what;
    Planted planted;
    orec::Status status;
    bool told;
};

}  // namespace

TEST(OldRecordsPlantedName, ALinkAFifoOrADeviceIsRefusedWithoutBlocking)
{
    const PlantCase cases[] = {
        {"link to a record file elsewhere", Planted::Link, orec::FileNotFound, true},
        {"FIFO", Planted::Fifo, orec::FileNotFound, true},
        {"device", Planted::Device, orec::FileNotFound, true},
        {"hard link to a record file elsewhere", Planted::HardLink, orec::Ok, false},
        {"plain file", Planted::Plain, orec::Ok, false},
    };
    for (const PlantCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.planted == Planted::Device && ::geteuid() != 0) continue;  // mknod needs root
        QTemporaryDir dir;
        const QString elsewhere = dir.path() + "/elsewhere/MBBSEMU.DAT";
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/elsewhere") && QDir().mkpath(dir.path() + "/old"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/MBBSEMU.DAT"), elsewhere));
        const QString name = dir.path() + "/old/MBBSEMU.DAT";
        const QByteArray at = QFile::encodeName(name);
        const QByteArray to = QFile::encodeName(elsewhere);
        switch (c.planted) {
            case Planted::Link:
                ASSERT_EQ(::symlink(to.constData(), at.constData()), 0);
                break;
            case Planted::Fifo:
                ASSERT_EQ(::mkfifo(at.constData(), 0600), 0);
                break;
            case Planted::Device:
                ASSERT_EQ(::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 5)), 0);  // zeros
                break;
            case Planted::HardLink:
                ASSERT_EQ(::link(to.constData(), at.constData()), 0);
                break;
            case Planted::Plain:
                ASSERT_TRUE(QFile::copy(elsewhere, name));
                break;
        }
        platform::dataroot::takeNotice();
        orec::OldRecordFile file;
        orec::Status status = orec::IoError;
        ASSERT_TRUE(dataroot_tests::endsWithin(
            10, [&] { status = file.open(name, "", orec::OldRecordFile::Access::ReadOnly); }));
        EXPECT_EQ(status, c.status);
        if (c.status == orec::Ok) EXPECT_EQ(file.getFirst(0), orec::Ok);
        file.close();
        const QString told = platform::dataroot::takeNotice();
        EXPECT_EQ(told.contains(QDir::toNativeSeparators(name)), c.told) << told.toStdString();
        struct stat st
        {
        };
        EXPECT_EQ(::lstat(at.constData(), &st), 0);  // kept as it stands
    }
}
