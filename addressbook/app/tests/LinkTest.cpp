/*
 * Calls the address book's link over the session bus as a second program would, and checks both
 * the replies and the state behind them. callLink sends each method from a connection of its own,
 * ClassServer passes it to the QlnLinkServer it was given, and the link reads the shared store of
 * abk() or the window set as its host. Because that store is shared, each test begins with
 * resetAddressbook. The server has to be serving before the first call.
 */
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTest>

#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/QlnLinkServer.h"
#include "addressbook/data/AddressbookState.h"
#include "common/postcardlink/HandOverRecord.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassServer.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using namespace common::postcardlink;

// Sends one method and returns its reply. After ten seconds without one it returns a default
// message, which has no arguments, so value(0).toInt() then reads 0.
QDBusMessage callLink(const QString& method, const QVariantList& args = {})
{
    // A connection of its own, as the postcard program has.
    static QDBusConnection peer =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("postcard-side"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        platform::automation::busName("addressbook"),
        platform::automation::objectPath(addressbookClassName()),
        platform::automation::interfaceName(addressbookClassName()), method);
    call.setArguments(args);
    QDBusPendingCall pending = peer.asyncCall(call, 10000);
    // Waiting this way keeps this thread's events running, so objects that live in it can answer
    // the call. A blocking call would stop them.
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000)) return {};
    return pending.reply();
}

TEST(PostcardLink, CodesAsMethodsWithTheRecordInTheReply)
{
    resetAddressbook();
    recstore_c& s = abk().store;
    ASSERT_EQ(s.NewBook(), 0);
    // Both readings, あべ and いのうえ, begin in the あ row, so the か filter at the end leaves no card to
    // count.
    for (const char* name : {"阿部", "井上"}) {
        addressbookrec_c r;
        r.m_items[kItemReading] = QString::fromUtf8(name) == QStringLiteral("阿部")
                                      ? QStringLiteral("あべ")
                                      : QStringLiteral("いのうえ");
        r.m_items[kItemName] = QString::fromUtf8(name);
        ASSERT_EQ(s.AddRecord(r, true), 0);
    }
    // The server keeps a pointer to the link, so the link is declared first and destroyed last.
    QlnLinkServer link;
    platform::automation::ClassServer server(&link, QStringLiteral("addressbook"),
                                             addressbookClassName());
    ASSERT_EQ(server.start(), platform::automation::ClassServer::StartResult::Serving);

    EXPECT_EQ(callLink("QLNCMD_CONNECT", {0}).arguments().value(0).toInt(), 0);
    EXPECT_TRUE(link.connected());
    EXPECT_EQ(callLink("QLNCMD_GETCOUNT").arguments().value(0).toInt(), 2);
    // No host is set in this test, so there is no list to have a current row, and the answer is
    // -1.
    EXPECT_EQ(callLink("QLNCMD_GETCURRENT").arguments().value(0).toInt(), -1);

    // Records are counted from 0 here: with two cards, 1 is 井上 and 2 is already past the end.
    const QByteArray bytes = callLink("QLNCMD_GETRECORD", {1}).arguments().value(0).toByteArray();
    const auto items = ReadSharedRecord(bytes);
    ASSERT_EQ(items.size(), 25u);
    EXPECT_EQ(items[3].tag, 6);
    // The text travels as CP932 with a closing zero byte: two characters of two bytes each and the
    // zero make five bytes.
    EXPECT_EQ(items[3].data, platform::text::toCp932(QStringLiteral("井上")) + QByteArray(1, 0));

    // Past the end the reply still carries a well-formed record, equal to one written from an
    // empty buffer. The failure shows only in GetRecordResult, which is asked after the call it
    // reports on.
    const QByteArray none = callLink("QLNCMD_GETRECORD", {2}).arguments().value(0).toByteArray();
    EXPECT_EQ(callLink("GetRecordResult").arguments().value(0).toInt(), -1);
    EXPECT_EQ(none, WriteSharedRecord(HandOverBuffer()));

    // With a tab in force only the shown records count.
    s.SetTabFilter(1, 0, 0, false);  // か: none
    EXPECT_EQ(callLink("QLNCMD_GETCOUNT").arguments().value(0).toInt(), 0);
    server.stop();
}

TEST(PostcardLink, ThePostcardProgramPlacesTheWindowBesideItsAddressSide)
{
    resetAddressbook();
    ASSERT_EQ(abk().store.NewBook(), 0);
    CAddressbookFrame frame;
    frame.show();
    QlnLinkServer link;
    link.setHost(&frame);
    platform::automation::ClassServer server(&link, QStringLiteral("addressbook"),
                                             addressbookClassName());
    ASSERT_EQ(server.start(), platform::automation::ClassServer::StartResult::Serving);
    const QDBusMessage rect = callLink("WindowRect");
    // The type is checked first, since an error reply carries no rectangle to cast.
    ASSERT_EQ(rect.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(qdbus_cast<QRect>(rect.arguments().value(0)), frame.frameGeometry());
    // Maximised, it is shown normal and moved.
    frame.showMaximized();
    const QRect wanted(40, 30, 840, 610);
    EXPECT_EQ(callLink("MoveWindow", {40, 30, 840, 610}).arguments().value(0).toInt(), 1);
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_EQ(frame.frameGeometry(), wanted);
    // An empty rectangle moves nothing.
    EXPECT_EQ(callLink("MoveWindow", {10, 10, 0, 0}).arguments().value(0).toInt(), 0);
    EXPECT_EQ(frame.frameGeometry(), wanted);
    // Asked smaller than it can be, the whole window is as small as it can be, and its far edge
    // stays on the work area (beside the address side of a small screen it would pass it).
    const QRect work = frame.screen()->availableGeometry();
    // On a work area 1920 wide starting at 0, right() is 1919 and the asked x is 1619. Widened to
    // 800 the window would end near 2419, so it has to move left to 1120 or less.
    EXPECT_EQ(
        callLink("MoveWindow", {work.right() - 300, 30, 300, 400}).arguments().value(0).toInt(), 1);
    EXPECT_EQ(frame.frameGeometry().size(), QSize(800, 507));
    EXPECT_TRUE(work.contains(frame.frameGeometry())) << frame.frameGeometry().x();
    // Brought to the front, a minimised window is shown normal.
    frame.showMinimized();
    EXPECT_EQ(callLink("ShowWindow").arguments().value(0).toInt(), 1);
    EXPECT_FALSE(frame.isMinimized());
    EXPECT_TRUE(frame.isVisible());
    server.stop();
}

}  // namespace
}  // namespace addressbook
