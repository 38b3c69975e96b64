// Senders kept in the postcard profile, and the notice that they changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "platform/testing/TestSupport.h"

using namespace platform::qln3cmn32;

// Stores two senders, picks the second through a chooser put in place of the dialog, then loads
// the profile again, so the checks see what reached the file and not what was still in memory.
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
    // Number -1 adds a sender at the end: a becomes number 0 and b number 1.
    sender_put(-1, a);
    sender_put(-1, b);
    // A set chooser answers for the dialog, so sender_select() returns without a user. Here it
    // picks number 1, the sender b.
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
    // A chooser that answers -1 stands for a cancelled dialog: sender_select() gives 0 and the
    // stored current sender stays 1.
    senderChooser() = [] { return -1; };
    EXPECT_EQ(sender_select(0, 0), 0);
    sender_load(profile);
    EXPECT_EQ(sender_current(), 1);
    // The chooser outlives this test. Left set, it would answer for the dialog in the tests that
    // open the real one.
    senderChooser() = nullptr;
}

TEST(Senders, AChangeIsAnnouncedOnTheBus)
{
    int heard = 0;
    QObject owner;
    listen_reload_sender(&owner, [&] { ++heard; });
    post_reload_sender();
    // Waits up to five seconds with the event loop running, so the notice may arrive after
    // post_reload_sender() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == 1; }, 5000));
}

namespace {

// Runs the action on the sender list once exec() shows it.
void onSenderList(std::function<void(QDialog*)> action, int tries = 200)
{
    // Has to be armed before sender_select(), which blocks in exec(); the timer then fires in the
    // dialog's own event loop. It looks every 10 ms, 201 times at the default, so for about two
    // seconds, and then gives up silently.
    QTimer::singleShot(10, [action, tries] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            action(d);
            return;
        }
        if (tries > 0) onSenderList(action, tries - 1);
    });
}

void click(QWidget* dialog, const char* name)
{
    dialog->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

QString freshProfileWith(const QStringList& names)
{
    const QString profile = platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    sender_load(profile);
    for (const QString& n : names) {
        CSender s;
        s.texts[0] = n;
        sender_put(-1, s);
    }
    // A known current sender, number 0, lets a test tell whether a later choice moved it.
    sender_set_current(0);
    sender_save();
    return profile;
}

}  // namespace

TEST(Senders, TheNameFitsItsBufferAndUnknownNumbersGiveNone)
{
    const QString longName = QString(50, QChar(0x5C71));  // 100 bytes in CP932
    // The leading one-byte "A" shifts the two-byte characters to odd offsets. With room for 79
    // bytes, the plain name stops at 39 characters (78 bytes, a 40th would need 80), while the
    // shifted one fills 1 + 78 = 79.
    freshProfileWith({QString::fromUtf8("山田　太郎"), longName, QStringLiteral("A") + longName});
    struct Case
    {
        int number;
        bool known;
        QString name;
    } cases[] = {
        {0, true, QString::fromUtf8("山田　太郎")},
        {1, true, QString(39, QChar(0x5C71))},                        // 78 bytes, a whole character
        {2, true, QStringLiteral("A") + QString(39, QChar(0x5C71))},  // 79 bytes
        {3, false, QString()},
        {-1, false, QString()},
    };
    for (const Case& c : cases) {
        // Starts with a text so that an unknown number is seen to empty the name, not just to
        // leave it alone.
        QString name = QStringLiteral("old");
        EXPECT_EQ(sender_get_name(c.number, name), c.known) << c.number;
        EXPECT_EQ(name, c.name) << c.number;
    }
}

TEST(Senders, ChoosingForARecordStartsOnItsSenderAndKeepsTheCurrentOne)
{
    const QString profile =
        freshProfileWith({QString::fromUtf8("山田　太郎"), QString::fromUtf8("山田　花子"),
                          QString::fromUtf8("山田　一郎")});
    senderChooser() = nullptr;
    // Differs from the current sender, 0, so the row the dialog starts on shows which of the two
    // it followed.
    int number = 2;
    QString name;
    int startedOn = -1;
    onSenderList([&](QDialog* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("lstSender"));
        startedOn = list->currentRow();
        list->setCurrentRow(1);
        click(d, "cmdOK");
    });
    EXPECT_EQ(sender_select(&number, &name), 1);
    EXPECT_EQ(startedOn, 2);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(name, QString::fromUtf8("山田　花子"));
    // Loaded again to see the stored value: a choice made for a record must not change the current
    // sender.
    sender_load(profile);
    EXPECT_EQ(sender_current(), 0);

    // Without a number the choice becomes the current sender.
    onSenderList([](QDialog* d) {
        d->findChild<QListWidget*>(QStringLiteral("lstSender"))->setCurrentRow(2);
        click(d, "cmdOK");
    });
    EXPECT_EQ(sender_select(nullptr, nullptr), 1);
    sender_load(profile);
    EXPECT_EQ(sender_current(), 2);
}

TEST(Senders, CancelLeavesTheListTheNumberAndTheNameAsTheyWere)
{
    freshProfileWith({QString::fromUtf8("山田　太郎"), QString::fromUtf8("山田　花子")});
    senderChooser() = nullptr;
    int number = 1;
    QString name = QStringLiteral("kept");
    // The user removes a sender and adds another, then thinks better of it.
    onSenderList([](QDialog* d) {
        // One sender removed and one added leaves two, the same count as before. The count alone
        // would not show a change that slipped through, so the first name is compared as well.
        d->findChild<QListWidget*>(QStringLiteral("lstSender"))->setCurrentRow(0);
        click(d, "cmdDelete");
        d->findChild<QLineEdit*>(QStringLiteral("txtSender0"))
            ->setText(QString::fromUtf8("新しい人"));
        click(d, "cmdAdd");
        click(d, "cmdCancel");
    });
    EXPECT_EQ(sender_select(&number, &name), 0);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(name, QStringLiteral("kept"));
    ASSERT_EQ(sender_count(), 2);
    QString first;
    sender_get_name(0, first);
    EXPECT_EQ(first, QString::fromUtf8("山田　太郎"));
    EXPECT_EQ(sender_current(), 0);
}
