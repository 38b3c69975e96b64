// The access layer over real older-format files on disk: names by type and year, the key
// length each call leaves, day numbers, unloads read with the type's keys, damaged files.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "homeledger/takeover/BtrAccess.h"
#include "homeledger/takeover/tests/OldLedger.h"
#include "platform/oldrecords/RecordFormat.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace homeledger::takeovertest {
namespace {

using takeover::BtrAccess;

struct DateCase
{
    const char* name;
    int32_t serial;
    int32_t ymd;
};

class BtrDate : public testing::TestWithParam<DateCase>
{
};

TEST_P(BtrDate, DayNumberBecomesYmd)
{
    const int32_t v = GetParam().serial;
    uint8_t field[4];
    std::memcpy(field, &v, 4);
    EXPECT_EQ(BtrAccess::FncBtrDate(field), GetParam().ymd);
}

INSTANTIATE_TEST_SUITE_P(Days, BtrDate,
                         testing::Values(DateCase{"Two", 2, 19000101}, DateCase{"Zero", 0, 0},
                                         DateCase{"One", 1, 18991231},
                                         DateCase{"April2003", 37712, 20030401}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BtrAccess, TypeAndYearNameTheFile)
{
    const QString folder = platform::testing::makeTempFolder("btr-names");
    writeOld(folder, "zan03.dat", 21, {zan(0, 1500)});
    writeOld(folder, "kouza.dat", 2, {kouza(0, 4, "財布", 0)});
    BtrAccess btr;
    btr.BtrFileType = 21;
    // The folder given without its final "/" gets one.
    QString bare = folder;
    bare.chop(1);
    ASSERT_EQ(btr.FncBtrOpen(bare, "zan", 2003, 0), 0);
    EXPECT_EQ(btr.lastPath(), folder + "zan03.dat");
    EXPECT_EQ(btr.keyLength(), 1);
    ASSERT_EQ(btr.FncBtrGet(BtrAccess::kGetFirst, 0), 0);
    EXPECT_EQ(btr.keyLength(), 1);
    EXPECT_EQ(btr.i32(0, 2), 1500);
    btr.FncBtrClose(0);
    EXPECT_EQ(btr.keyLength(), 255);

    btr.BtrFileType = 2;
    // A name that already begins with the folder is used as it is.
    ASSERT_EQ(btr.FncBtrOpen(folder, folder + "kouza", 0, 0), 0);
    EXPECT_EQ(btr.lastPath(), folder + "kouza.dat");
    btr.BtrKeyNum = 0;
    BtrAccess::clearKey(btr.BtrKeyBuf);
    BtrAccess::putKey16(btr.BtrKeyBuf, 0, 4);
    ASSERT_EQ(btr.FncBtrGet(BtrAccess::kGetEqual, 0), 0);
    EXPECT_EQ(btr.keyLength(), 255);
    EXPECT_EQ(btr.text(0, 4, 20), QStringLiteral("財布"));
    btr.FncBtrClose(0);

    btr.BtrFileType = 4;
    EXPECT_EQ(btr.FncBtrOpen(folder, "bikou", 0, 0), BtrAccess::kFileNotFound);
    EXPECT_NE(btr.FncBtrGet(BtrAccess::kGetFirst, 0), 0);
}

TEST(BtrAccess, PathLongerThanTheFieldStillOpens)
{
    const QString folder = platform::testing::makeTempFolder("btr-long") +
                           QString(150, QChar('a')) + "/" + QString(150, QChar('b')) + "/";
    writeOld(folder, "zan03.dat", 21, {zan(2, 700)});
    BtrAccess btr;
    btr.BtrFileType = 21;
    ASSERT_EQ(btr.FncBtrOpen(folder, "zan", 2003, 0), 0);
    ASSERT_EQ(btr.FncBtrGet(BtrAccess::kGetFirst, 0), 0);
    EXPECT_EQ(btr.i32(0, 2), 700);
}

TEST(BtrAccess, UnloadIsReadWithTheTypesKeys)
{
    const QString folder = platform::testing::makeTempFolder("btr-unload");
    // Two unit records in the record manager's unload form, out of key order.
    QByteArray bytes;
    for (const auto& [code, name] :
         {std::pair{7, QStringLiteral("束")}, {3, QStringLiteral("個")}}) {
        Rec r(12);
        r.i16(0, int16_t(code)).text(2, 10, name);
        bytes += "12,";
        bytes += QByteArray(reinterpret_cast<const char*>(r.bytes().data()), 12);
        bytes += "\r\n";
    }
    bytes += char(0x1A);
    QFile f(folder + "TANI.DAT");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    BtrAccess btr;
    btr.BtrFileType = 5;
    ASSERT_EQ(btr.FncBtrOpen(folder, "tani", 0, 0), 0);
    btr.BtrKeyNum = 0;
    ASSERT_EQ(btr.FncBtrGet(BtrAccess::kGetFirst, 0), 0);
    EXPECT_EQ(btr.i16(0, 0), 3);
    EXPECT_EQ(btr.text(0, 2, 10), QStringLiteral("個"));
    ASSERT_EQ(btr.FncBtrGet(BtrAccess::kGetNext, 0), 0);
    EXPECT_EQ(btr.i16(0, 0), 7);
    EXPECT_EQ(btr.FncBtrGet(BtrAccess::kGetNext, 0), platform::oldrecords::EndOfFile);
}

TEST(BtrAccess, DamagedFileDoesNotOpen)
{
    const QString folder = platform::testing::makeTempFolder("btr-damaged");
    std::vector<Rec> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(suitou(1, 1, 0, 0, 2003, 4, 1, int16_t(i + 1), 100));
    writeOld(folder, "suitou03.dat", 13, rows);
    QFile f(folder + "suitou03.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() / 2));
    f.close();
    BtrAccess btr;
    btr.BtrFileType = 13;
    const int16_t status = btr.FncBtrOpen(folder, "suitou", 2003, 0);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, BtrAccess::kFileNotFound);
}

}  // namespace
}  // namespace homeledger::takeovertest
