/*
 * Sends the question file through a real call over the session bus and checks the answer file
 * together with the events raised. SetUp prepares the database and the shared environment first,
 * then waits until no earlier service is registered. Each test writes its question before the
 * call, since the called process reads it from disk.
 */
#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QElapsedTimer>

#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/testing/BusClient.h"
#include "recipebook/nutrition/tests/DNaviData.h"

// The daily log's question answered by the recipe book started on the private bus.
namespace {

using platform::automation::CallResult;
using platform::automation::ClassProxy;

bool serving()
{
    return QDBusConnection::sessionBus()
        .interface()
        ->isServiceRegistered(platform::automation::busName("recipebook"))
        .value();
}

class DietNavigatorBus : public recipebook::nutrition::test::DNaviTest
{
protected:
    void SetUp() override
    {
        DNaviTest::SetUp();
        ASSERT_TRUE(haveFoods()) << "the delivered templates could not be built";
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
        ASSERT_TRUE(platform::testing::shareTestEnvironmentWithBus());
        QElapsedTimer t;
        t.start();
        // A service still on the bus was started before this SetUp; waiting lets it go so that it
        // does not take the call. After 15 s the test goes on regardless.
        while (serving() && t.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
        menus();
    }
    CallResult askOverTheBus(QStringList& events)
    {
        ClassProxy proxy("recipebook", "clsRyori");
        QString error;
        EXPECT_TRUE(proxy.create(&error)) << error.toStdString();
        // Connected before the call, or an event raised while it runs would be lost.
        QObject::connect(&proxy, &ClassProxy::eventRaised,
                         [&](const QString& name, const QVariantList&) { events << name; });
        return proxy.call("SubDietNavi", {QString()});
    }
};

}  // namespace

TEST_F(DietNavigatorBus, TheAnswerIsWrittenBeforeDnaviEndAndTheReply)
{
    ask(threeDays());
    QStringList events;
    const CallResult r = askOverTheBus(events);
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    // The event arrived before the reply, and the answer was there for it.
    EXPECT_EQ(events, QStringList{QStringLiteral("DnaviEnd")});
    // Read without any waiting, so an answer written after the reply would fail here.
    const QString a = answer();
    EXPECT_TRUE(a.startsWith(QStringLiteral("[KazokuCd]\nKazokuCd=1\nKijunKcal=")))
        << a.toStdString();
    // The 2nd has no counted row, so the 3rd takes number 2.
    EXPECT_TRUE(a.endsWith(
        QStringLiteral("[KDate]\nKDate1=20100601\nKcal1=200\nKDate2=20100603\nKcal2=1700")))
        << a.toStdString();
}

TEST_F(DietNavigatorBus, AnUnknownMemberGetsNoAnswer)
{
    ask(QStringLiteral("[KazokuCd]\nKazokuCd=9\n[KDate]\nKDate1=20100601\n"));
    QStringList events;
    const CallResult r = askOverTheBus(events);
    // The call itself still succeeds; only the absent answer file shows that the member is
    // unknown.
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    EXPECT_EQ(events, QStringList{QStringLiteral("DnaviEnd")});
    EXPECT_EQ(answer(), QStringLiteral("(none)"));
}
