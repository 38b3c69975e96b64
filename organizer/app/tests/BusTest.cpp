// The organizer as a client reaches it: started by the private bus, called through a proxy.
#include <gtest/gtest.h>

#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/testing/BusClient.h"

namespace organizer {
namespace {

using platform::automation::CallResult;
using platform::automation::ClassProxy;

class OrganizerBus : public shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The advice window stays off, so nothing holds the close request up.
        common::cards::cards().DataPath = m_root;
        common::cards::basIniIO::SubSaveAdviceFlg(1);
        // A program started by the test before keeps that test's data root until it ends.
        ASSERT_TRUE(platform::testing::waitUntilNotServing(QStringLiteral("organizer")));
        QString error;
        proxy = platform::testing::openRecordingProxy(QStringLiteral("organizer"),
                                                      QStringLiteral("clsSeiri"), events, &error);
        ASSERT_TRUE(proxy) << error.toStdString();
    }
    void TearDown() override
    {
        proxy.reset();
        ShellTest::TearDown();
    }
    std::unique_ptr<ClassProxy> proxy;
    platform::testing::BusEvents events;
};

TEST_F(OrganizerBus, EndCheckClosesTheCardWindowAndEndsOnceBeforeTheReply)
{
    ASSERT_TRUE(proxy->call(QStringLiteral("MainShow"), {QStringLiteral("1")}).ok);
    const CallResult r =
        proxy->call(QStringLiteral("FncEndCheck"), {QVariant::fromValue<qint16>(0)});
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    EXPECT_TRUE(r.flag());
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].first, QStringLiteral("SeiriEnd"));
    EXPECT_EQ(events[0].second, (QVariantList{true, QString()}));
}

TEST_F(OrganizerBus, AJobReportsItsResultThroughItsEventBeforeTheReply)
{
    // The backup road with a mask that selects no file: nothing to take over, which succeeds.
    const CallResult r = proxy->call(QStringLiteral("BackUpShow"),
                                     {QStringLiteral("/nowhere/ , 5,arc.lzh,0000000000000000")});
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].first, QStringLiteral("BackupEnd"));
    EXPECT_EQ(events[0].second, (QVariantList{true, QString()}));
    EXPECT_TRUE(r.flag());
}

}  // namespace
}  // namespace organizer
