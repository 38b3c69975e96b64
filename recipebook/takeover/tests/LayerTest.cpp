// The access layer of the take-over over files made by the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/oldrecords/RecordFields.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/takeover/BtrLayer.h"
#include "recipebook/takeover/OldLayouts.h"
#include "recipebook/takeover/tests/OldInstall.h"

namespace recipebook::takeovertest {
namespace {

namespace fields = platform::oldrecords::fields;
namespace layouts = takeover::layouts;
using takeover::BtrShared;
using takeover::OldFileHandle;
using takeover::TakeoverStop;

// Holds the same three-record code file in two places: the work folder, where the layer may write,
// and the older installation's folder, where it may only read. Both copies start alike, so a
// different outcome comes from the folder alone.
class Layer : public TakeoverTest
{
protected:
    void SetUp() override
    {
        TakeoverTest::SetUp();
        work = platform::testing::makeTempFolder("work");
        shared.workFolder = work;
        shared.BtrOwnerBuf = {'l', 'u', 'm', 'o', 0, 0};
        // The group "0" and the two-character code form the key, so the file holds "001", "002"
        // and "080". The gap before "080" is what the unmatched and the greater search need.
        std::vector<std::vector<uint8_t>> rows;
        for (const char* code : {"01", "02", "80"}) {
            std::vector<uint8_t> r(64, 0);
            fields::putText(r, 0, 1, "0");
            fields::putText(r, 1, 2, code);
            fields::putText(r, 3, 20, QStringLiteral("形状%1").arg(code));
            rows.push_back(r);
        }
        writeOld(work + "Code5.dat", layouts::code5(), rows);
        writeOld(m_old + "Code5.dat", layouts::code5(), rows);
    }
    QString work;
    BtrShared shared;
};

// A get that finds nothing changes the status but not Rec. Three records are walked, so the fourth
// get answers 9 (end of file), and the unmatched "050" answers 4 (key not found).
TEST_F(Layer, GetsKeepTheRecordOnEndAndNotFound)
{
    OldFileHandle h(shared, "Code5.dat", 64);
    ASSERT_EQ(h.open(work), 0);
    shared.BtrKeyNo = 0;
    h.Key = "999";  // get first does not search the key given
    EXPECT_EQ(h.getFirst(), QStringLiteral("001"));
    h.getNext();
    h.getNext();
    EXPECT_EQ(shared.BtrStat, 0);
    EXPECT_EQ(fields::getText(h.Rec, 1, 2), QStringLiteral("80"));
    h.getNext();
    EXPECT_EQ(shared.BtrStat, 9);
    EXPECT_EQ(fields::getText(h.Rec, 1, 2), QStringLiteral("80"));
    h.Key = "050";
    h.getEqual();
    EXPECT_EQ(shared.BtrStat, 4);
    EXPECT_EQ(fields::getText(h.Rec, 1, 2), QStringLiteral("80"));
    h.Key = "002";
    // Strictly greater: "002" is itself in the file, yet the key after it is answered.
    EXPECT_EQ(h.getGreater(), QStringLiteral("080"));
    h.close();
}

TEST_F(Layer, MissingFileAnswers12AndStaysClosed)
{
    OldFileHandle h(shared, "Goods.dat", 64);
    EXPECT_EQ(h.open(work), 12);
    EXPECT_FALSE(h.isOpen());
    // A get on it cannot be continued from.
    EXPECT_THROW(h.getFirst(), TakeoverStop);
}

TEST_F(Layer, UserFilesAreOnlyRead)
{
    OldFileHandle h(shared, "Code5.dat", 64);
    ASSERT_EQ(h.open(m_old), 0);
    shared.BtrKeyNo = 0;
    h.getFirst();
    fields::putText(h.Rec, 3, 20, QStringLiteral("変更"));
    EXPECT_THROW(h.update(), TakeoverStop);
    h.close();
    // A second handle reads the record from disk again, since the first one's Rec still holds the
    // changed text.
    OldFileHandle again(shared, "Code5.dat", 64);
    again.open(m_old);
    again.getFirst();
    EXPECT_EQ(fields::getText(again.Rec, 3, 20), QStringLiteral("形状01"));
}

TEST_F(Layer, WorkCopiesTakeInsertsUpdatesAndCreates)
{
    OldFileHandle h(shared, "Code5.dat", 64);
    ASSERT_EQ(h.open(work), 0);
    shared.BtrKeyNo = 0;
    h.Rec.assign(64, 0);
    fields::putText(h.Rec, 0, 3, "080");
    // The flag decides what a duplicate key does: true hands status 5 to the caller, false stops
    // the run.
    EXPECT_EQ(h.insert(true), 5);
    EXPECT_THROW(h.insert(false), TakeoverStop);
    // A key that may not change: the message, and the run goes on.
    h.Key = "001";
    h.getEqual();
    // "003" is free, so status 10 is about changing the key of a stored record, not about a clash.
    fields::putText(h.Rec, 1, 2, "03");
    EXPECT_EQ(h.update(), 10);
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("同じｺｰﾄﾞがすでにあります")});
    h.close();

    OldFileHandle rzai(shared, "Rzai5.dat", 128);
    rzai.create(work, layouts::rzai5Create());
    EXPECT_EQ(shared.BtrCreated, -1);
    // 16 bytes describe the file and 16 each of the seven key segments: 128 in all.
    EXPECT_EQ(shared.BtrSpecLen, 16 + 7 * 16);
    ASSERT_EQ(rzai.open(work), 0);
    // Shorter than the 128-byte record; the read at the end must still give 128 bytes.
    rzai.Rec.assign(85, 0);
    fields::putText(rzai.Rec, 0, 10, "0300000101");
    shared.BtrKeyNo = 1;
    rzai.insert();
    rzai.close();
    rzai.create(work, layouts::rzai5Create());  // kept: 59
    EXPECT_EQ(shared.BtrStat, 59);
    EXPECT_EQ(shared.BtrCreated, -1);
    ASSERT_EQ(rzai.open(work), 0);
    shared.BtrKeyNo = 1;
    rzai.getFirst();
    EXPECT_EQ(shared.BtrStat, 0);
    EXPECT_EQ(rzai.Rec.size(), 128u);  // records of 128 bytes
    rzai.close();
}

}  // namespace
}  // namespace recipebook::takeovertest
