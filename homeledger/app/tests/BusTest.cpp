/*
 * Exercises the CSV export through the bus, with the program running as a separate server and the
 * test as its client. The fixture writes one cash book row, closes the databases and only then
 * opens the proxy, because the server works on the same files. Events are recorded as they arrive,
 * so each test can compare the CsvEnd event, the returned flag and the file on disk.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/testing/BusClient.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

// The program as a client reaches it: started by the private bus, called through a proxy.
namespace homeledger::apptest {
namespace {

using platform::automation::CallResult;
using platform::automation::ClassProxy;

class HomeledgerBus : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        addLedger(3, "わが家");
        openLedger(3);
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 出納帳 VALUES (1,999,20050703,0,0,1,1,'',3000,0,0,0,0,0,"
             "'a,b\r\nc',1,0,0,1)");
        // Closed before the server starts so that the row is on disk and the test holds no
        // database open.
        basFileIO::SubDbCloseAll();
        m_out = platform::testing::makeTempFolder("bus-csv");
        // A program started by the test before keeps that test's data root until it ends.
        ASSERT_TRUE(platform::testing::waitUntilNotServing(QStringLiteral("homeledger")));
        QString error;
        proxy = platform::testing::openRecordingProxy("homeledger", "clsKakeibo", events, &error);
        ASSERT_TRUE(proxy) << error.toStdString();
    }
    void TearDown() override
    {
        // Dropped before the base fixture cleans up, and while the events list it records into
        // still exists.
        proxy.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<ClassProxy> proxy;
    platform::testing::BusEvents events;
    QString m_out;
};

TEST_F(HomeledgerBus, MakeCsvWritesTheFileAndEndsBeforeTheReply)
{
    // The job is one comma-joined string: ledger, year, folder, file name.
    const CallResult r = proxy->call("MakeCsv", {QString("3,2005," + m_out + ",a.csv")});
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    // Counted straight after the call returns, which proves that CsvEnd arrived before the reply.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, QStringLiteral("CsvEnd"));
    EXPECT_EQ(events[0].second, (QVariantList{true, QString()}));
    EXPECT_TRUE(r.flag());
    QFile f(m_out + "a.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(
        bytes,
        platform::text::toCp932(
            "\"年\",\"月\",\"日\",\"費目の名前\",\"金額\",\"口座名\",\"クレジット名\",\"購入量\","
            "\"単位\",\"容器包装名\",\"容器包装数量\",\"備考\"\r\n"
            "\"2005\",\"7\",\"3\",\"******\",\"3000\",\"\",\"\",\"1\",\"\",\"\",0,\"abc\"\r\n"));
}

TEST_F(HomeledgerBus, EmptyYearAndBadYear)
{
    // The year's database is named by its last two digits, so the copied template becomes an empty
    // 2006.
    ASSERT_TRUE(QFile::copy(templateRoot() + "def/kakdef/kakeidat.mdb",
                            m_root + "kakeibo/kakeibo3/kakei06.mdb"));
    CallResult r = proxy->call("MakeCsv", {QString("3,2006," + m_out + ",e.csv")});
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.flag());
    QFile f(m_out + "e.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A single line end means that only the header was written.
    EXPECT_EQ(f.readAll().count("\r\n"), 1);

    // Emptied so that the count below covers the second call alone.
    events.clear();
    r = proxy->call("MakeCsv", {QString("3,20x5," + m_out + ",x.csv")});
    // A refused job is not a failed call: ok stays true, while the flag and the event both carry
    // false.
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, (QVariantList{false, QString()}));
    EXPECT_FALSE(r.flag());
    EXPECT_FALSE(QFile::exists(m_out + "x.csv"));
}

}  // namespace
}  // namespace homeledger::apptest
