/*
 * Runs a CSV import through the bus as another program would and checks the event, the stored
 * value and the run flag. The fixture opens a proxy that records events, and the test reads them
 * right after the call returns.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/testing/BusClient.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

// The program as the suite utility reaches it: started by the private bus, called through a
// proxy, its end event arriving before the reply.
namespace dailylog {
namespace {

using platform::automation::CallResult;
using platform::automation::ClassProxy;

class DailylogBus : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        test::NikkaTest::SetUp();
        QString error;
        proxy = platform::testing::openRecordingProxy("dailylog", "clsNikka", events, &error);
        ASSERT_TRUE(proxy) << error.toStdString();
    }
    void TearDown() override
    {
        // Let go before the base fixture is taken down, in the reverse order of SetUp.
        proxy.reset();
        test::NikkaTest::TearDown();
    }
    std::unique_ptr<ClassProxy> proxy;
    platform::testing::BusEvents events;
};

TEST_F(DailylogBus, CsvImportEndsBeforeTheReplyAndClearsTheRunFlag)
{
    const QString csv = platform::testing::makeTempFolder("bus-csv");
    QFile f(csv + "NEN.CSV");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::text::toCp932("title\r\n\"太郎\",\"2004\",\"170.5\",\"60\"\r\n"));
    // Closing writes the buffered bytes out before the other program opens the file.
    f.close();
    const CallResult r = proxy->call("CsvConvertStart", {QString(csv + ",NEN.CSV,5,5,太郎")});
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    // Nothing waits here, so the event must have come before the reply. The assertion also guards
    // the access to events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, QStringLiteral("CsvConvertEnd"));
    EXPECT_EQ(events[0].second, (QVariantList{true, QString()}));
    EXPECT_NEAR(
        scalar(dataFolder() + "Kenk1005/Kenkou.mdb", "SELECT Sintyo FROM 年単位").toDouble(), 170.5,
        1e-4);
    EXPECT_EQ(orbFlag(), 0);
}

}  // namespace
}  // namespace dailylog
