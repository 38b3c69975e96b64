/*
 * Checks number entry, the little-endian buffer writers, the CD drive lookup and the archive
 * routines of the recipe book's data helpers. The entry and buffer tests work on local values. The
 * drive tests go through the shared ryori() state and a replaceable mount table, so their fixture
 * clears both after a test. The archive test works on real files in a temporary folder, and its
 * steps build on one another, since later calls add to the archive that the first one made.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <span>

#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basApi.h"
#include "recipebook/data/basLZH.h"
#include "recipebook/data/basSuji.h"
#include "recipebook/data/basUniChgAnsi.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

TEST(FncFractionValue, QuantitiesAsTyped)
{
    struct Case
    {
        const char* text;
        float value;
    };
    // Rounding applies to the parts of a fraction, not to a plain number: 12.5 stays as it is, but
    // 1.5/3 becomes 2/3 and 2.5/5 becomes 2/5, both halves going to the even 2. With a denominator
    // of 0 the whole part is lost too, so "1 3/0" is 0 and not 1.
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"1/2", 0.5f},
        {"1 1/2", 1.5f},
        {"2 /3", float(2.0 / 3)},
        {"3/0", 0},
        {"1 3/0", 0},
        {"12.5", 12.5f},
        {"1.5/3", float(2.0 / 3)},
        {"2.5/5", 0.4f},
        {"  3/4", 0.75f},
        {"abc", 0},
        {"99999/2", 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(basSuji::FncFractionValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(FncKeyOneDot, ASecondPointIsDropped)
{
    int16_t key = 46;
    basSuji::FncKeyOneDot(key, "1.2");
    EXPECT_EQ(key, 0);
    key = 46;
    basSuji::FncKeyOneDot(key, "12");
    EXPECT_EQ(key, 46);
    key = '5';
    basSuji::FncKeyOneDot(key, "1.2");
    EXPECT_EQ(key, '5');
}

TEST(SubPutBtr, LittleEndianIntoTheFieldsPlace)
{
    std::array<uint8_t, 8> buf{};
    // The view starts at byte 2 and -1 is 0xFFFF, so bytes 2 and 3 become 255 while the bytes
    // before them stay 0.
    basUniChgAnsi::SubPutBtrInt(std::span(buf).subspan(2), -1);
    EXPECT_EQ(buf, (std::array<uint8_t, 8>{0, 0, 255, 255, 0, 0, 0, 0}));
    basUniChgAnsi::SubPutBtrLong(std::span(buf).subspan(4), 0x01020304);
    EXPECT_EQ(buf, (std::array<uint8_t, 8>{0, 0, 255, 255, 4, 3, 2, 1}));
    // The low bytes 00 00 land on bytes 0 and 1, and 80 3F replaces the two 255s of the first
    // write.
    basUniChgAnsi::SubPutBtrSingle(std::span(buf), 1.0f);  // 0x3F800000
    EXPECT_EQ(buf, (std::array<uint8_t, 8>{0, 0, 0x80, 0x3F, 4, 3, 2, 1}));
    // A view too short for the value is not written past its end.
    basUniChgAnsi::SubPutBtrLong(std::span(buf).subspan(6), 7);
    // Two bytes are left for a four-byte value, so the 2 and 1 of the earlier long must still be
    // there.
    EXPECT_EQ(buf[6], 2);
    EXPECT_EQ(buf[7], 1);
}

class CdRoots : public ::testing::Test
{
protected:
    void SetUp() override { resetRyori(); }
    void TearDown() override
    {
        basApi::SetMountTable(QString());
        resetRyori();
    }
    // Puts the text into a file in a new temporary folder and makes that file the mount table.
    // QFile may hold the text back until f is destroyed, so the table should be read only after
    // this helper has returned. A failed ASSERT leaves the helper but not the calling test.
    void mounts(const QByteArray& text)
    {
        const QString file = platform::testing::makeTempFolder("mounts") + "mounts";
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        basApi::SetMountTable(file);
    }
};

TEST_F(CdRoots, NoCdGivesOneEmptyEntry)
{
    mounts("/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n");
    basApi::SubGetDriveList();
    EXPECT_EQ(ryori().CdDriveList, QStringList{QString()});
    int16_t found = 0;
    EXPECT_EQ(basApi::FncGetDriveByType(1, basApi::kDriveCdRom, found), QString());
    // A search without a match returns an empty path and sets found to 27.
    EXPECT_EQ(found, 27);
}

TEST_F(CdRoots, MountedCdAndDvdFileSystemsInOrder)
{
    // In a mount table \040 is the octal escape for a space. The sr1 line stands first, yet its
    // path is expected second, so the list does not simply follow the lines.
    mounts(
        "/dev/sr1 /media/user/RECIPES\\040DVD udf ro 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sr0 /media/user/CDROM iso9660 ro 0 0\n");
    basApi::SubGetDriveList();
    EXPECT_EQ(ryori().CdDriveList, (QStringList{"/media/user/CDROM/", "/media/user/RECIPES DVD/"}));
    int16_t found = 0;
    EXPECT_EQ(basApi::FncGetDriveByType(2, basApi::kDriveCdRom, found),
              QStringLiteral("/media/user/RECIPES DVD/"));
    EXPECT_EQ(found, 2);
    EXPECT_EQ(basApi::FncGetDriveByType(3, basApi::kDriveCdRom, found), QString());
    EXPECT_EQ(found, 27);
    EXPECT_EQ(basApi::FncGetDriveByType(1, 3, found), QString());  // fixed disks: not known
}

TEST(BasLZH, ArchiveExtractAndFirstName)
{
    const QString dir = platform::testing::makeTempFolder("lzh");
    QDir().mkpath(dir + "src");
    for (const char* n : {"Set.mdb", "Ryori.MDB", "Rkankyou.ini"}) {
        QFile f(dir + "src/" + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(n).repeated(500));
    }
    // The pattern ignores case: *.mdb takes Ryori.MDB as well, and leaves the ini file out.
    ASSERT_TRUE(basLZH::FncLzhArchive(dir + "src/", "*.mdb", dir, "RYORI.LZH"));
    QString first = "unchanged";
    ASSERT_TRUE(basLZH::FncLzhFirstName(dir + "RYORI.LZH", first));
    EXPECT_EQ(first, QStringLiteral("Ryori.MDB"));
    ASSERT_TRUE(basLZH::FncLzhExtract(dir + "RYORI.LZH", dir + "out/"));
    EXPECT_EQ(QDir(dir + "out").entryList(QDir::Files), (QStringList{"Ryori.MDB", "Set.mdb"}));
    EXPECT_FALSE(basLZH::FncLzhArchive(dir + "src/", "*.csv", dir, "none.lzh"));
    // A second call adds to the archive, replacing only members of the same name.
    ASSERT_TRUE(basLZH::FncLzhArchive(dir + "src/", "*.ini", dir, "RYORI.LZH"));
    ASSERT_TRUE(basLZH::FncLzhArchive(dir + "src/", "set.*", dir, "RYORI.LZH"));
    ASSERT_TRUE(basLZH::FncLzhExtract(dir + "RYORI.LZH", dir + "all/"));
    EXPECT_EQ(QDir(dir + "all").entryList(QDir::Files),
              (QStringList{"Rkankyou.ini", "Ryori.MDB", "Set.mdb"}));
    QFile set(dir + "all/Set.mdb");
    ASSERT_TRUE(set.open(QIODevice::ReadOnly));
    EXPECT_EQ(set.readAll(), QByteArray("Set.mdb").repeated(500));
    // A file that is not an archive is not overwritten by an addition.
    EXPECT_FALSE(basLZH::FncLzhArchive(dir + "src/", "*.mdb", dir + "src/", "Rkankyou.ini"));
    // Set back to a marker value, so the check below shows that a failed lookup leaves the
    // caller's text alone.
    first = "unchanged";
    EXPECT_FALSE(basLZH::FncLzhFirstName(dir + "src/Rkankyou.ini", first));
    EXPECT_EQ(first, QStringLiteral("unchanged"));
    EXPECT_FALSE(basLZH::FncLzhExtract(dir + "src/Rkankyou.ini", dir + "out2/"));
}
