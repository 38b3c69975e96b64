// Reads through the replay of a block dump, the choice of reader by setting, and the time-out
// of a read that runs off the calling thread.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/felica/FelicaReadJob.h"
#include "platform/felica/ReplayReader.h"

namespace platform::felica {
namespace {

class ReplayTest : public testing::Test
{
protected:
    // Each call writes a new file, card1.txt, card2.txt and so on, so one test can hold several
    // dumps at once. The text is on disk when the path comes back, because QFile closes as it goes
    // out of scope.
    QString dump(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("card%1.txt").arg(++m_n));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // The request most tests share: 20 blocks of service 090F from system 0003. Tests that need
    // another system or service change the copy they get.
    static ReadRequest railway(const QString& path)
    {
        ReadRequest r;
        r.readerSetting = QStringLiteral("replay:") + path;
        r.systemCode = 0x0003;
        r.services = {{0x090F, 20}};
        return r;
    }
    QTemporaryDir m_dir;
    int m_n = 0;
};

TEST_F(ReplayTest, ReadsTheListedBlocksAndZerosForTheRest)
{
    // The last line has eight hex digits where a block needs 32. Its comment is cut off before the
    // count, so the shortness of the block is what refuses the dump.
    const QString path = dump(
        "system 0003 0102030405060708\nservice 090F\n"
        "160100021E6F00000000102700001500\n"
        "16010002 # comment after a block\n");
    ReplayReader reader(path);
    QString error;
    EXPECT_FALSE(reader.open(&error)) << "a short block is refused";
    // An Arabic-Indic three (U+06F3) counts as a digit but is no hex digit.
    ReplayReader other(
        dump("system 0003 0102030405060708\nservice 090F\n"
             "160100021E6F0000000010270000150\xDB\xB3\n"));
    // The line is 31 hex digits and this one character, 32 in all, so its length is right and the
    // kind of digit has to be what refuses it.
    EXPECT_FALSE(other.open(&error)) << "a block with a digit of another script is refused";
    const QString good = dump(
        "system 0003 0102030405060708\nservice 090F\n"
        "160100021E6F00000000102700001500\n");
    const ReadResult r = FncReadCard(railway(good));
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.message.toStdString();
    EXPECT_EQ(r.reader, QStringLiteral("replay"));
    ASSERT_EQ(r.blocks.size(), 1u);
    // The dump lists one block and the request asks for 20: the answer has the full number, and
    // the second block is all zeros.
    ASSERT_EQ(r.blocks[0].size(), 20u);
    EXPECT_EQ(r.blocks[0][0][4], 0x1E);
    EXPECT_EQ(r.blocks[0][1], Block{});
    EXPECT_EQ(r.idm[7], 0x08);
}

TEST_F(ReplayTest, OtherSystemMissingFileAndUnknownServiceAreTold)
{
    const QString emoney = dump(
        "system FE00 0102030405060708\nservice 110B\n"
        "00001234567890ABCDEF000000000000\n");
    // The dump opens as a reader, but its card has only the system FE00, so the poll for 0003
    // finds no card. A missing file fails earlier, at the opening.
    EXPECT_EQ(FncReadCard(railway(emoney)).status, ReadStatus::NoCard);
    EXPECT_EQ(FncReadCard(railway(m_dir.filePath("missing.txt"))).status, ReadStatus::NoReader);
    ReadRequest r = railway(emoney);
    r.systemCode = 0xFE00;
    // 110B is in the dump and 170F is not. One unknown service fails the whole read, and the
    // blocks of the good one are not handed out either.
    r.services = {{0x110B, 1}, {0x170F, 6}};
    const ReadResult failed = FncReadCard(r);
    EXPECT_EQ(failed.status, ReadStatus::ReadFailed);
    EXPECT_TRUE(failed.blocks.empty());
}

TEST_F(ReplayTest, ASettingPicksTheReader)
{
    EXPECT_EQ(createReader(QStringLiteral("libnfc"))->kind(), QStringLiteral("libnfc"));
    // The setting's name is matched without regard to case.
    EXPECT_EQ(createReader(QStringLiteral("PCSC"))->kind(), QStringLiteral("pcsc"));
    EXPECT_EQ(createReader(QStringLiteral("replay:/x"))->kind(), QStringLiteral("replay"));
    EXPECT_EQ(createReader(QStringLiteral("serial")), nullptr);
    QString error;
    // An unknown name gives no reader here too, but this call must also leave a message for the
    // user.
    EXPECT_EQ(FncOpenReader(QStringLiteral("serial"), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ReplayTest, ASlowCardEndsInTheTimeOut)
{
    const QString slow = dump("delay 3000\nsystem 0003 0102030405060708\nservice 090F\n");
    QElapsedTimer clock;
    clock.start();
    const ReadResult r = FncReadCardAsync(railway(slow), 300);
    EXPECT_EQ(r.status, ReadStatus::TimedOut);
    // The poll sleeps for 3000 ms and the limit is 300. Returning in under 2000 shows that the
    // caller did not wait for the poll to finish.
    EXPECT_LT(clock.elapsed(), 2000);
    const QString quick = dump("system 0003 0102030405060708\nservice 090F\n");
    // The same dump without the delay is read in time. It lists no block under its service, which
    // still counts as a good read.
    EXPECT_EQ(FncReadCardAsync(railway(quick), 3000).status, ReadStatus::Ok);
}

// With no setting the libnfc reader is tried, then the PC/SC one. On a machine without a
// reader (as the build machines are) both are asked and the read ends without one.
TEST_F(ReplayTest, WithoutASettingBothLibrariesAreAsked)
{
    ReadRequest r;
    r.systemCode = 0x0003;
    r.services = {{0x090F, 20}};
    const ReadResult result = FncReadCardAsync(r, 10000);
    // Any other status means that a reader was opened, and the message checked below is the one
    // given when none could be.
    if (result.status != ReadStatus::NoReader)
        GTEST_SKIP() << "a reader is attached: " << result.reader.toStdString();
    EXPECT_TRUE(result.message.contains(QStringLiteral("libnfc"))) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QStringLiteral("pcsc"))) << result.message.toStdString();
}

}  // namespace
}  // namespace platform::felica
