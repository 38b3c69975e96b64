// Senders kept in the postcard profile, and the notice that they changed.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "platform/testing/TestSupport.h"

using namespace platform::qln3cmn32;

TEST(Senders, AreKeptInTheProfileWithTheCurrentOne)
{
    const QString profile = platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    sender_load(profile);
    EXPECT_EQ(sender_count(), 0);
    CSender none;
    sender_get_current(none);
    EXPECT_EQ(none, CSender{});
    CSender a;
    a.texts[0] = QString::fromUtf8("山田　太郎");
    a.texts[2] = QString::fromUtf8("東京都\t千代田区");
    CSender b;
    b.texts[0] = QString::fromUtf8("山田　花子");
    sender_put(-1, a);
    sender_put(-1, b);
    senderChooser() = [] { return 1; };
    EXPECT_EQ(sender_select(0, 0), 1);
    sender_load(profile);
    ASSERT_EQ(sender_count(), 2);
    CSender current;
    sender_get_current(current);
    EXPECT_EQ(current.texts[0], QString::fromUtf8("山田　花子"));
    CSender first;
    ASSERT_TRUE(sender_get(0, first));
    EXPECT_EQ(first.texts[2], QString::fromUtf8("東京都 千代田区"));  // a tab becomes a blank
    EXPECT_FALSE(sender_get(5, first));
    senderChooser() = [] { return -1; };
    EXPECT_EQ(sender_select(0, 0), 0);
    sender_load(profile);
    EXPECT_EQ(sender_current(), 1);
    senderChooser() = nullptr;
}

TEST(Senders, AChangeIsAnnouncedOnTheBus)
{
    int heard = 0;
    QObject owner;
    listen_reload_sender(&owner, [&] { ++heard; });
    post_reload_sender();
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == 1; }, 5000));
}
