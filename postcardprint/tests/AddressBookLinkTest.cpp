// The postcard program's wait for the address book: started, then its replies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <functional>

#include "TestHelpers.h"
#include "common/postcardlink/HandOverRecord.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/app/AddressBookLink.h"

using namespace postcardprint;
using namespace common::postcardlink;

// Everything the link would ask of the outside world is replaced by members here: `running` stands
// for the address book being on the bus, `started` keeps what would have been started, and `now`
// is the clock. The lambdas capture the fixture, so a test steers the link just by changing these
// members.
class AddressBookWait : public ::testing::Test
{
protected:
    void SetUp() override
    {
        messages = &test::resetContext();
        folder = platform::testing::makeTempFolder();
        // An empty file will do, because the replaced startProcess never runs it. It has to exist,
        // though: without it the link refuses to start, as AMissingProgramIsReportedWithItsCause
        // shows.
        QFile program(folder + QStringLiteral("addressbook"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        link.programFolder = folder;
        link.isRunning = [this] { return running; };
        // Program, folder and arguments go into one flat list, so `started[0][0]` is the program's
        // path and `started[0][1]` its folder. With `bookComesUp` set, the program counts as
        // running as soon as it is started.
        link.startProcess = [this](const QString& p, const QStringList& a, const QString& f) {
            started << (QStringList{p, f} + a);
            running = bookComesUp;
            return true;
        };
        // Every look at the clock is one second later.
        link.clockMs = [this] { return now += 1000; };
        CLane2App::instance().commandArguments = {QStringLiteral("/LANE6"),
                                                  QStringLiteral("/h/a.csv")};
    }
    // The replies the address book sends once the wait runs, in order.
    void replies(QList<int> codes, bool leaveAfter = false)
    {
        // The codes are spaced 5 ms apart: two codes arrive at 5 and 10 ms, and the leaving
        // follows at 15 ms. The timers fire only while an event loop runs, so replies() is called
        // before EnsureAddressBookOpened(), whose wait lets them through.
        int delay = 0;
        for (int code : codes) {
            QTimer::singleShot(delay += 5, [this, code] {
                // replyArrived() takes no argument, so the code must be in the application object
                // before it is called.
                CLane2App::instance().AddressBookReply = code;
                link.replyArrived();
            });
        }
        if (leaveAfter) QTimer::singleShot(delay + 5, [this] { running = false; });
    }

    QStringList* messages = nullptr;
    QString folder;
    AddressBookLink link;
    bool running = false;
    bool bookComesUp = true;
    qint64 now = 0;
    QList<QStringList> started;
};

TEST_F(AddressBookWait, AnOpenedAddressFileLetsThePrintGoOn)
{
    // The first code only keeps the wait going; the second ends it with success.
    replies({QLNCMD_WAIT, QLNCMD_OPENDONE});
    EXPECT_TRUE(link.EnsureAddressBookOpened());
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], (QStringList{folder + "addressbook", folder, "/LANE6", "/h/a.csv"}));
    EXPECT_TRUE(messages->isEmpty());
}

TEST_F(AddressBookWait, ARunningAddressBookIsNotWaitedFor)
{
    // No replies are queued, so a wait would run into the stepped clock and fail.
    running = true;
    EXPECT_TRUE(link.EnsureAddressBookOpened());
    EXPECT_TRUE(started.isEmpty());
}

struct ReplyCase
{
    const char* name;
    QList<int> codes;
    bool leave;
    bool ok;
    // Null means that the case ends without telling the user anything; the expected text is then
    // empty.
    const char16_t* message;
};
// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
// Each case gets a fresh SetUp, and with it a new link and clock.
class AddressBookReplies : public AddressBookWait, public ::testing::WithParamInterface<ReplyCase>
{
};
TEST_P(AddressBookReplies, EndThePrintWithTheirMessage)
{
    const ReplyCase& c = GetParam();
    bool raised = false;
    QObject::connect(&link, &AddressBookLink::raiseStrip, [&] { raised = true; });
    replies(c.codes, c.leave);
    EXPECT_EQ(link.EnsureAddressBookOpened(), c.ok);
    const QString expected = c.message ? QString::fromUtf16(c.message) : QString();
    // Joining all messages makes a second, unexpected one fail the comparison too.
    EXPECT_EQ(messages->join('|'), expected);
    // The strip is raised for the missing address file and for no other outcome in the table.
    EXPECT_EQ(raised, c.codes.contains(QLNCMD_NOFILE));
}
// NoneInTenSeconds sends nothing and ends by the stepped clock, not by ten real seconds. An
// aborted open gives no message, while silence, an unexpected code and a vanished address book
// share one.
INSTANTIATE_TEST_SUITE_P(
    Table, AddressBookReplies,
    ::testing::Values(
        ReplyCase{"NoFile", {QLNCMD_NOFILE}, false, false, u"住所録ファイルを読み込んでください"},
        ReplyCase{"Failed", {QLNCMD_ABORTED}, false, false, nullptr},
        ReplyCase{"NoneInTenSeconds", {}, false, false, u"住所録を開けません"},
        ReplyCase{"OtherCode", {QLNCMD_CONNECT}, false, false, u"住所録を開けません"},
        ReplyCase{"LeftTheBusAfterWait", {QLNCMD_WAIT}, true, false, u"住所録を開けません"},
        ReplyCase{"OpenedButGone", {QLNCMD_WAIT}, true, false, u"住所録を開けません"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressBookWait, AMissingProgramIsReportedWithItsCause)
{
    // The file made by SetUp goes, so the link has to refuse before it reaches startProcess; that
    // is why `started` stays empty.
    QFile::remove(folder + QStringLiteral("addressbook"));
    EXPECT_FALSE(link.StartAddressBook({QStringLiteral("/LANE6")}));
    EXPECT_EQ(messages->join('|'), QString::fromUtf8("住所録を起動出来ません(2)"));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(AddressBookWait, TheProfileCannotNameAProgramOutsideTheInstall)
{
    // Only the last part of the path counts: the folders are dropped and `addressbook` is looked
    // up in the program folder, where SetUp put it.
    CLane2App::instance().addressBookProgram = QStringLiteral("../../usr/bin/addressbook");
    EXPECT_TRUE(link.StartAddressBook({QStringLiteral("/LANE6")}));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][0], folder + QStringLiteral("addressbook"));
}

TEST_F(AddressBookWait, TheProfileNamesTheProgramByItsFileInTheProgramsFolder)
{
    QFile other(folder + QStringLiteral("otherbook"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString profile = folder + QStringLiteral("lane65.ini");
    CLane2App::instance().profilePath = profile;
    const struct
    {
        const char* value;
        const char* started;
    } cases[] = {
        {"otherbook", "otherbook"},
        {"addressbook.exe", "addressbook"},
        {"C:\\Program Files\\Lumora\\OTHERBOOK.EXE", "OTHERBOOK"},
        {"../../usr/bin/otherbook", "otherbook"},
    };
    for (const auto& c : cases) {
        started.clear();
        messages->clear();
        // The previous start set `running`, and `started` and `messages` still hold that case's
        // results, so all three are put back before the next value.
        running = false;
        platform::ini::writeString(profile, QStringLiteral("ETC"),
                                   QStringLiteral("ADDRESSBOOKBOOK"), QString::fromUtf8(c.value));
        link.StartAddressBook({QStringLiteral("/LANE6")});
        // The Windows path loses its folders and its `.EXE` but keeps its capitals. `OTHERBOOK`
        // does not match the file `otherbook` where file names are case-sensitive.
        if (QString::fromUtf8(c.started) == QStringLiteral("OTHERBOOK")) {
            // No such file: told, nothing started.
            EXPECT_TRUE(started.isEmpty()) << c.value;
            EXPECT_EQ(messages->join('|'), QString::fromUtf8("住所録を起動出来ません(2)"));
            continue;
        }
        ASSERT_EQ(started.size(), 1) << c.value;
        EXPECT_EQ(started[0][0], folder + QString::fromUtf8(c.started)) << c.value;
    }
    // The application object is shared by the tests, so the path into this test's folder is not
    // left in it.
    CLane2App::instance().profilePath.clear();
}

// Here the link's own startProcess runs, with a real script in place of the address book.
TEST(AddressBookStart, TheProgramRunsOnItsOwnInTheFolderWithItsArguments)
{
    const QString folder = platform::testing::makeTempFolder();
    const QString script = folder + QStringLiteral("record.sh");
    {
        // The block closes the script before it is started, since Linux refuses to execute a file
        // that is open for writing. The script writes `out.tmp` and renames it, so the poll below
        // cannot read half a result. Field 6 of the stat line is the session id; when it equals
        // the shell's own process id, the shell leads its session.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Where it ran, its arguments, and whether it leads a session of its own.
        f.write(
            "#!/bin/sh\n"
            "{ pwd; for a in \"$@\"; do echo \"$a\"; done;"
            " test \"$(cut -d' ' -f6 /proc/$$/stat)\" = \"$$\" && echo own; } > out.tmp\n"
            "mv out.tmp out.txt\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // A folder other than the script's own, so that the printed path proves which one was passed
    // as the working folder.
    const QString work = folder + QStringLiteral("work/");
    ASSERT_TRUE(QDir().mkpath(work));
    AddressBookLink link;
    ASSERT_TRUE(link.startProcess(
        script, {QStringLiteral("/ORBWIDE6"), QStringLiteral("住所 録.csv")}, work));
    QFile out(work + QStringLiteral("out.txt"));
    // startProcess does not wait for the script, so the result is polled for, up to 500 times 10
    // ms, or five seconds.
    for (int i = 0; i < 500 && !out.exists(); ++i) QThread::msleep(10);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The blank inside the file name checks that an argument is handed over whole: split, it would
    // give one line more.
    EXPECT_EQ(QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QDir(work).canonicalPath(), QStringLiteral("/ORBWIDE6"),
                           QStringLiteral("住所 録.csv"), QStringLiteral("own")}));

    // What cannot be run is reported, and nothing runs.
    EXPECT_FALSE(link.startProcess(folder + QStringLiteral("missing"), {}, work));
    EXPECT_FALSE(link.startProcess(QStringLiteral("no-such-program-anywhere"), {}, work));
    EXPECT_FALSE(link.startProcess(script, {}, folder + QStringLiteral("no-such-folder/")));
    // This file exists but lacks the execute permission.
    QFile plain(folder + QStringLiteral("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.setPermissions(QFileDevice::ReadOwner);
    EXPECT_FALSE(link.startProcess(plain.fileName(), {}, work));
}

// Whether `done` comes true within `ms` milliseconds, looked at every 20.
bool until(const std::function<bool()>& done, int ms)
{
    // Looks before the first sleep and once more after the last. It sleeps without running an
    // event loop, so `done` must not depend on queued events or timers.
    for (int waited = 0; waited < ms; waited += 20) {
        if (done()) return true;
        QThread::msleep(20);
    }
    return done();
}

// The strip's end while the address book it started is still coming up (not on the bus yet):
// the address book is ended as the session's end ends it, once; one that has joined the bus, or
// has ended, is left to the bus's close.
TEST(AddressBookStart, AnAddressBookStillComingUpEndsWithTheStrip)
{
    const QString folder = platform::testing::makeTempFolder();
    {
        // The loop ends by itself after 600 times 0.1 s, about a minute, should nothing signal it.
        // The sleeps are short because a shell runs its trap only once the current command has
        // finished.
        QFile f(folder + QStringLiteral("addressbook"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Comes up slowly; a SIGTERM is what ends it, and it says so.
        f.write(
            "#!/bin/sh\n"
            "trap 'echo ended > ended.txt; exit 0' TERM\n"
            "echo up > up.txt\n"
            "i=0; while [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    struct Case
    {
        const char* what;
        bool onTheBus;
        bool ended;
    };
    const Case cases[] = {{"coming up", false, true}, {"on the bus", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder + QStringLiteral("up.txt"));
        QFile::remove(folder + QStringLiteral("ended.txt"));
        AddressBookLink link;
        link.programFolder = folder;
        bool onTheBus = false;
        link.isRunning = [&onTheBus] { return onTheBus; };
        EXPECT_FALSE(link.AddressBookStarting()) << "nothing started yet";
        ASSERT_TRUE(link.StartAddressBook({QStringLiteral("/LANE6")}));
        // The script sets its trap before it writes `up.txt`, so a signal sent after this wait
        // finds the trap in place.
        ASSERT_TRUE(until([&] { return QFile::exists(folder + QStringLiteral("up.txt")); }, 10000));
        onTheBus = c.onTheBus;
        EXPECT_EQ(link.AddressBookStarting(), !c.onTheBus);
        EXPECT_EQ(link.EndStartingAddressBook(), c.ended);
        if (c.ended) {
            EXPECT_TRUE(
                until([&] { return QFile::exists(folder + QStringLiteral("ended.txt")); }, 10000));
            // `ended.txt` is written just before the script exits, so the process can outlive the
            // file for a moment; its end needs a wait of its own.
            EXPECT_TRUE(until([&] { return !link.AddressBookStarting(); }, 10000));
            EXPECT_FALSE(link.EndStartingAddressBook()) << "an ended address book is not signalled";
        } else {
            // Three times the script's 0.1 s sleep, long enough for a signal sent by mistake to
            // show in `ended.txt`.
            QThread::msleep(300);
            EXPECT_FALSE(QFile::exists(folder + QStringLiteral("ended.txt")));
            // The bus's close would end it; here the test does.
            onTheBus = false;
            // Off the bus, the same process counts as still coming up again and can be ended, so
            // the test leaves no script running.
            EXPECT_TRUE(link.EndStartingAddressBook());
            EXPECT_TRUE(
                until([&] { return QFile::exists(folder + QStringLiteral("ended.txt")); }, 10000));
        }
    }
}
