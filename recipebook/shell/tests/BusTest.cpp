#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <functional>

#include "common/db/basRegist.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/menuctl/MenuControl.h"
#include "platform/testing/BusClient.h"
#include "recipebook/testsupport/RyoriFixture.h"

// The recipe book as the panel meets it: started by the private bus through the menu
// control, with the menu control's sub-code 0 for a click on its icon.
namespace {

using platform::automation::CallResult;
using platform::automation::ClassProxy;

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool serving()
{
    return QDBusConnection::sessionBus()
        .interface()
        ->isServiceRegistered(platform::automation::busName("recipebook"))
        .value();
}

class RecipebookBus : public recipebook::ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
        ASSERT_TRUE(platform::testing::shareTestEnvironmentWithBus());
        ASSERT_TRUE(waitUntil([] { return !serving(); }));
    }
};

}  // namespace

TEST_F(RecipebookBus, ThePanelsIconOpensTheMainWindowAndItsCloseEndsTheRun)
{
    platform::menuctl::MenuControl control;
    QStringList closed;
    QObject::connect(&control, &platform::menuctl::MenuControl::CloseActiveX, &control,
                     [&](quint8 code) { closed << QString::number(code); });
    control.setSubCommand(QVariant::fromValue(uchar(0)));
    ASSERT_TRUE(control.start(4));
    EXPECT_TRUE(serving());
    // The main window is up: the run marker says so, and no end has come.
    EXPECT_TRUE(waitUntil([this] { return operateFlag() == 1; }));
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_TRUE(control.isRunning(4));

    ClassProxy proxy("recipebook", "clsRyori");
    QString error;
    ASSERT_TRUE(proxy.create(&error)) << error.toStdString();
    QList<QPair<QString, QVariantList>> events;
    QObject::connect(
        &proxy, &ClassProxy::eventRaised,
        [&](const QString& name, const QVariantList& args) { events << qMakePair(name, args); });
    const CallResult r = proxy.call("FncEndCheck", {qint16(0)});
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    EXPECT_EQ(r.values.value(0).toBool(), true);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].first, QStringLiteral("RyoriEnd"));
    EXPECT_EQ(events[0].second, (QVariantList{true, QString()}));
    EXPECT_TRUE(waitUntil([&] { return closed == QStringList{"4"}; }));
    EXPECT_EQ(operateFlag(), 0);
}

TEST_F(RecipebookBus, AJobOverTheBusRaisesItsEventBeforeTheReply)
{
    QFile::remove(ryoriFolder() + "KJNKo.mdb");
    ClassProxy proxy("recipebook", "clsRyori");
    QString error;
    ASSERT_TRUE(proxy.create(&error)) << error.toStdString();
    QList<QPair<QString, QVariantList>> events;
    QObject::connect(
        &proxy, &ClassProxy::eventRaised,
        [&](const QString& name, const QVariantList& args) { events << qMakePair(name, args); });
    // The program answers its own message box: the test's answerer lives in this process, so
    // the job is one whose check passes ("14" looks at no file) and fails on its folder.
    const CallResult r = proxy.call("ConvertStart", {QStringLiteral("relative, 5")});
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].first, QStringLiteral("ConvertEnd"));
    EXPECT_EQ(events[0].second, (QVariantList{false, QString()}));
    EXPECT_FALSE(r.flag());
}
