// The take-over as the suite utility asks for it: the recipe book started by a private bus,
// the command sent through the proxy, ConvertEnd raised before the reply.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/automation/ClassProxy.h"
#include "platform/testing/BusClient.h"
#include "recipebook/takeover/tests/OldInstall.h"

namespace recipebook::takeovertest {
namespace {

using platform::automation::CallResult;
using platform::automation::ClassProxy;

// Every test opens its own recording proxy and its own event list, so what an earlier test raised
// can't be counted here. A failed ASSERT in SetUp skips the test body, so the tests may use proxy
// without checking it.
class TakeoverBus : public TakeoverTest
{
protected:
    void SetUp() override
    {
        TakeoverTest::SetUp();
        // A program started by the test before keeps that test's data root until it ends.
        ASSERT_TRUE(platform::testing::waitUntilNotServing(QStringLiteral("recipebook")));
        QString error;
        proxy = platform::testing::openRecordingProxy("recipebook", "clsRyori", events, &error);
        ASSERT_TRUE(proxy) << error.toStdString();
    }
    void TearDown() override
    {
        // The proxy was opened last and goes first. It records into events, which is declared
        // after it and would be destroyed before it, so it must not be left to the destructor.
        proxy.reset();
        TakeoverTest::TearDown();
    }
    std::unique_ptr<ClassProxy> proxy;
    platform::testing::BusEvents events;
};

TEST_F(TakeoverBus, FourthVersionInstallationThroughConvertStart)
{
    writeVersion4(m_old, smallInstall());
    // Folder and version travel as one string parted by a comma, here with blanks around the
    // comma; the other test sends it without.
    const CallResult r =
        proxy->call("ConvertStart", {QString(m_old + " , 4")}, ClassProxy::Wait::ForUser);
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    // Checked straight after the call returns, without waiting, so the event must have come in by
    // then. The ASSERT also guards events[0] below.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, QStringLiteral("ConvertEnd"));
    EXPECT_EQ(events[0].second.value(0), QVariant(true));

    const FoodRefs refs = foodReferences(ryoriFolder());
    EXPECT_EQ(refs.ingredients, 4);
    EXPECT_EQ(refs.menuFoods, 21);
    EXPECT_EQ(refs.missing, 0) << refs.missingCodes.join(" | ").toStdString();
    EXPECT_EQ(scalar("Ryori.mdb", "SELECT COUNT(*) FROM R_料理マスタ WHERE RyKubun=101").toInt(),
              2);
    EXPECT_EQ(scalar("KJNKo.mdb", "SELECT COUNT(*) FROM KK_個人").toInt(), 2);
    EXPECT_FALSE(QDir(m_root + "SvRyori6").exists());
}

TEST_F(TakeoverBus, BackUpShowRestoresOnePart)
{
    writeVersion4(m_old, smallInstall());
    // Taken after the old installation is written, so only what the call itself changes can
    // differ.
    const auto before = snapshot();
    const CallResult r = proxy->call("BackUpShow", {QString(m_old + ",4,ki20040301.lzh")},
                                     ClassProxy::Wait::ForUser);
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, QStringLiteral("ConvertEnd"));
    EXPECT_EQ(events[0].second.value(0), QVariant(true));
    EXPECT_EQ(scalar("KJNKo.mdb", "SELECT COUNT(*) FROM KK_個人").toInt(), 2);
    const auto after = snapshot();
    // An entry matches only if both its name and its recorded state are found again. Names
    // starting with KJNKo, the part restored here, and names ending in .pre may change.
    for (const auto& entry : before)
        if (!entry.first.startsWith(QStringLiteral("KJNKo")) &&
            !entry.first.endsWith(QStringLiteral(".pre")))
            EXPECT_TRUE(std::find(after.begin(), after.end(), entry) != after.end())
                << entry.first.toStdString();
}

}  // namespace
}  // namespace recipebook::takeovertest
