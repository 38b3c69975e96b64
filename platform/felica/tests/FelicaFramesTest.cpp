// The frames the readers send to the card and the answers they take apart.
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/felica/FelicaFrames.h"

namespace platform::felica {
namespace {

// The answers below carry these eight bytes when they are meant to be this card's; the OtherCard
// case differs from them in its last byte alone.
const Idm kIdm = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};

// The frame is a length byte 06 that counts itself, the command 00, the system code, and two zero
// bytes. 0x0003 must go out as 00 03 and 0xFE00 as fe 00, so a swap of the two bytes fails both
// checks.
TEST(FelicaFrames, PollingCarriesTheSystemCodeBigEndian)
{
    EXPECT_EQ(frames::polling(0x0003).toHex(), QByteArray("0600000300"
                                                          "00"));
    EXPECT_EQ(frames::polling(0xFE00).toHex(), QByteArray("0600fe0000"
                                                          "00"));
}

TEST(FelicaFrames, PollingAnswerGivesTheIdm)
{
    // 0x12 is 18: the length and the code 01, then eight bytes of IDm and eight more that the test
    // leaves at zero.
    const QByteArray answer = QByteArray::fromHex(
        "1201"
        "0102030405060708"
        "0000000000000000");
    Idm idm{};
    ASSERT_TRUE(frames::pollingAnswer(answer, idm));
    EXPECT_EQ(idm, kIdm);
    // The code is right and the length byte agrees with the five bytes, but they have no room for
    // an IDm.
    EXPECT_FALSE(frames::pollingAnswer(QByteArray::fromHex("0501000000"), idm));
}

// The system code of a poll goes high byte first, the service code here low byte first: 0x090F is
// sent as 0f 09. Starting at block 4, two blocks give the elements 80 04 and 80 05.
TEST(FelicaFrames, ReadCommandPutsTheServiceLowByteFirstAndOneElementPerBlock)
{
    const QByteArray frame = frames::readWithoutEncryption(kIdm, 0x090F, 4, 2);
    EXPECT_EQ(frame.toHex(), QByteArray("12"
                                        "06"
                                        "0102030405060708"
                                        "01"
                                        "0f09"
                                        "02"
                                        "8004"
                                        "8005"));
    // The length byte counts itself: 1 + 1 + 8 + 1 + 2 + 1 + 2 * 2 = 18, the 12 in hexadecimal
    // above.
    EXPECT_EQ(uint8_t(frame.at(0)), frame.size());
}

TEST(FelicaFrames, ReadAnswerIsSplitIntoBlocks)
{
    QByteArray answer = QByteArray::fromHex(
        "2d07"
        "0102030405060708"
        "0000"
        "02");
    // The header is 13 bytes, so 13 + 2 * 16 = 45, the 2d it claims. Each block has its own fill,
    // so that a split at the wrong place shows in the bytes checked below, the first and the last
    // of the data.
    answer += QByteArray(16, '\x11') + QByteArray(16, '\x22');
    std::vector<Block> blocks;
    ASSERT_TRUE(frames::readAnswer(answer, kIdm, 2, blocks));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0][0], 0x11);
    EXPECT_EQ(blocks[1][15], 0x22);
}

struct BadAnswer
{
    // This becomes the end of the test's name, where GoogleTest takes letters, digits and
    // underscores and wants no name twice.
    const char* name;
    const char* hex;
};

class RefusedReadAnswer : public testing::TestWithParam<BadAnswer>
{
};

// Besides the refusal, the list must still be empty, so that a caller finds no part of a bad
// answer in it.
TEST_P(RefusedReadAnswer, GivesNoBlocks)
{
    std::vector<Block> blocks;
    EXPECT_FALSE(frames::readAnswer(QByteArray::fromHex(GetParam().hex), kIdm, 1, blocks));
    EXPECT_TRUE(blocks.empty());
}

// ErrorStatus stops after the status bytes 01 a6, with no block count. Short claims 0x1d = 29
// bytes, 13 + 16, but brings two of the block's sixteen. OtherCard and WrongCode are whole and
// differ from a good answer in one byte each.
INSTANTIATE_TEST_SUITE_P(FelicaFrames, RefusedReadAnswer,
                         testing::Values(BadAnswer{"ErrorStatus",
                                                   "0c07"
                                                   "0102030405060708"
                                                   "01a6"},
                                         BadAnswer{"OtherCard",
                                                   "1d07"
                                                   "0102030405060709"
                                                   "0000"
                                                   "01"
                                                   "11111111111111111111111111111111"},
                                         BadAnswer{"Short",
                                                   "1d07"
                                                   "0102030405060708"
                                                   "0000"
                                                   "01"
                                                   "1111"},
                                         BadAnswer{"WrongCode",
                                                   "1d05"
                                                   "0102030405060708"
                                                   "0000"
                                                   "01"
                                                   "11111111111111111111111111111111"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FelicaFrames, PcscTransceiveWrapsTheFrame)
{
    const QByteArray apdu = frames::pcscTransceive(QByteArray::fromHex("0600000300"
                                                                       "00"),
                                                   500000);
    // The data length 0f is 15: seven bytes of the timer object and eight of the frame object 95.
    // The 500000 passed in is 0x0007A120 and stands low byte first, as 20 a1 07 00.
    EXPECT_EQ(apdu.toHex(), QByteArray("ffc20001"
                                       "0f"
                                       "5f460420a10700"
                                       "9506"
                                       "060000030000"
                                       "00"));
}

TEST(FelicaFrames, PcscAnswerTakesTheResponseDataObject)
{
    QByteArray frame;
    ASSERT_TRUE(frames::pcscAnswer(QByteArray::fromHex("c003009000"
                                                       "9703"
                                                       "aabbcc"
                                                       "9000"),
                                   frame));
    EXPECT_EQ(frame.toHex(), QByteArray("aabbcc"));
    // The closing 90 00 is good here, but the object C0 reports 64 00, and there is no object 97.
    EXPECT_FALSE(frames::pcscAnswer(QByteArray::fromHex("c003016400"
                                                        "9000"),
                                    frame));
    // The other way round: a frame is present, and the closing status 6a 81 refuses it all the
    // same.
    EXPECT_FALSE(frames::pcscAnswer(QByteArray::fromHex("9703aabbcc"
                                                        "6a81"),
                                    frame));
}

}  // namespace
}  // namespace platform::felica
