/*
 * Checks the address book's start, from its arguments to a second start that hands its file over.
 * The earlier tests call the parsing and profile functions in this process. The last two run the
 * built program and learn its state over the session bus, where countOf polls the record count
 * until the expected number appears. Both share the test environment with the bus and set their
 * own runtime folder before starting a program, since child processes inherit the environment as
 * it is at that moment.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/data/AddressbookState.h"
#include "common/postcardlink/PostcardNotifier.h"
#include "platform/automation/BusNames.h"
#include "platform/testing/BusClient.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

TEST(AddressbookStart, SwitchAndFile)
{
    // A refused command line is expected to leave debug false and file empty, even when a path was
    // given: "/home/x/a.adb" without a switch yields no file. After a lane switch only the next
    // argument is the file, so "other" is dropped.
    struct Case
    {
        QStringList args;
        bool accepted;
        bool debug;
        QString file;
    } cases[] = {
        {{"/LANE6"}, true, false, ""},
        {{"/lane6", "/home/x/Games/a.csv"}, true, false, "/home/x/Games/a.csv"},
        {{"/ORBWIDE6", "/home/x/my book.adb", "other"}, true, false, "/home/x/my book.adb"},
        {{"/LANE"}, false, false, ""},
        {{"/DEBUG"}, true, true, ""},
        {{"-debug"}, true, true, ""},
        {{"/home/x/a.adb"}, false, false, ""},
        {{}, false, false, ""},
    };
    for (const Case& c : cases) {
        const StartCommand s = ParseCommandLine(c.args);
        EXPECT_EQ(s.accepted, c.accepted) << c.args.join(' ').toStdString();
        EXPECT_EQ(s.debug, c.debug) << c.args.join(' ').toStdString();
        EXPECT_EQ(s.file, c.file) << c.args.join(' ').toStdString();
    }
    // The ending is matched whatever its case, and it needs its dot: "/x/d.ADB" passes while the
    // bare word "adb" does not.
    for (const char* ok : {"a.NMA", "b.csv", "c.qla", "/x/d.ADB"})
        EXPECT_TRUE(IsDataFileName(ok)) << ok;
    for (const char* bad : {"a.txt", "b.ead", "adb"}) EXPECT_FALSE(IsDataFileName(bad)) << bad;
}

// Arguments are shown as the file system's bytes read: UTF-8, or else CP932 level by level.
TEST(AddressbookStart, ArgumentsInCp932BytesAreShownAsTheOlderMachineReadsThem)
{
    char program[] = "addressbook";
    char lane[] = "/LANE6";
    char utf8[] = "/home/太郎/住所録.csv";
    // One path mixes both encodings: the second level is 太郎 in UTF-8, the last two are CP932.
    // Decoding the whole path one way would garble part of it. A hex escape takes every hex digit
    // that follows, so the dot after \x5e also ends that escape.
    char cp932[] = "/home/\xe5\xa4\xaa\xe9\x83\x8e/\x94\x4e\x89\xea/\x8f\x5a\x8f\x8a\x98\x5e.csv";
    char* argv[] = {program, lane, utf8, cp932, nullptr};
    EXPECT_EQ(ShownArguments(4, argv),
              (QStringList{"/LANE6", "/home/太郎/住所録.csv", "/home/太郎/年賀/住所録.csv"}));
    // A count of 1 leaves only the program's own name, which is not among the shown arguments.
    EXPECT_EQ(ShownArguments(1, argv), QStringList{});
}

TEST(AddressbookStart, ProfileKeepsSettingsBesideThePostcardProgram)
{
    resetAddressbook();
    // Both values differ from the defaults (1 and an empty font), so after the second reset they
    // can only have come from the profile.
    abk().confirmDelete = 0;
    abk().printFont = QStringLiteral("IPAGothic");
    WriteProfileSettings();
    resetAddressbook();
    ReadProfileSettings();
    EXPECT_EQ(abk().confirmDelete, 0);
    EXPECT_EQ(abk().printFont, "IPAGothic");
    EXPECT_TRUE(ProfilePath().endsWith("lane65.ini"));
}

// Answers -1 when the call fails or nobody owns the name yet, which keeps "not running" apart from
// 0, an open book without records. Callers poll it, and each call blocks for up to 5 seconds.
int countOf(const QDBusConnection& bus)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        platform::automation::busName("addressbook"),
        platform::automation::objectPath(common::postcardlink::addressbookClassName()),
        platform::automation::interfaceName(common::postcardlink::addressbookClassName()),
        QStringLiteral("QLNCMD_GETCOUNT"));
    call.setAutoStartService(false);  // only the programs the test starts answer
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toInt() : -1;
}

// The test's own runtime folder, private as the system makes one.
void useOwnRuntimeFolder()
{
    const QString runtime = platform::testing::makeTempFolder(QStringLiteral("abkruntime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Changes this process's environment; programs started from here on inherit it, so this has to
    // come before their start.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

TEST(AddressbookStart, OneInstanceAndASecondStartHandsOverItsFile)
{
    ASSERT_TRUE(platform::testing::shareTestEnvironmentWithBus());
    // A runtime folder of its own: what another run left elsewhere is not offered here.
    useOwnRuntimeFolder();
    const QString program = QStringLiteral(SUITE_BINARY_DIR "/addressbook/addressbook");
    QDBusConnection bus = QDBusConnection::sessionBus();

    // Without its switch the program ends at once, silently.
    QProcess refused;
    refused.start(program, {QStringLiteral("/LANE")});
    ASSERT_TRUE(refused.waitForFinished(20000));
    EXPECT_NE(refused.exitCode(), 0);
    EXPECT_TRUE(refused.readAllStandardOutput().isEmpty());
    // The name must also be free for the steps below, or countOf would be answered by some other
    // program.
    EXPECT_FALSE(
        bus.interface()->isServiceRegistered(platform::automation::busName("addressbook")).value());

    // A book of two records to hand over.
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkstart"));
    const QString book = dir + QStringLiteral("family.adb");
    {
        // This book is built in the test's own process; the started programs see only the saved
        // file. The reference to the store is taken after the reset, because a reset destroys the
        // previous state object.
        resetAddressbook();
        recstore_c& s = abk().store;
        ASSERT_EQ(s.NewBook(), 0);
        addressbookrec_c a, b;
        a.m_items[kItemReading] = QStringLiteral("あ");
        b.m_items[kItemReading] = QStringLiteral("い");
        ASSERT_EQ(s.AddRecord(a, true), 0);
        ASSERT_EQ(s.AddRecord(b, true), 0);
        ASSERT_EQ(s.SaveBookAs(book, true), 0);
    }

    QProcess first;
    first.start(program, {QStringLiteral("/lane6")});
    // Zero means the first program is on the bus with an empty book. Starting the second before
    // that would leave open which of the two becomes the running instance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return countOf(bus) == 0; }, 30000));
    QProcess second;
    second.start(program, {QStringLiteral("/LANE6"), book});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    // The second program has already ended, so the answer comes from the first. The count goes
    // from 0 to 2 once it has loaded the book, which may be later than the second's exit, hence
    // the polling.
    EXPECT_TRUE(QTest::qWaitFor([&] { return countOf(bus) == 2; }, 30000));
    // Waiting for the end lets the bus name go before another test starts the program.
    first.terminate();
    first.waitForFinished(10000);
}

// The program handed a file whose name is in CP932 bytes (as a file manager passes it) opens it:
// the hand-over file's card is in the running book.
TEST(AddressbookStart, AFileHandedOverUnderItsCp932BytesIsOpened)
{
    ASSERT_TRUE(platform::testing::shareTestEnvironmentWithBus());
    useOwnRuntimeFolder();
    const QString program = QStringLiteral(SUITE_BINARY_DIR "/addressbook/addressbook");
    QDBusConnection bus = QDBusConnection::sessionBus();

    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkcp932start"));
    const QByteArray raw = QFile::encodeName(dir) + "\x8f\x5a\x8f\x8a\x98\x5e.csv";  // 住所録.csv
    // Removes the file by its raw bytes when the test leaves, including an early return from a
    // failed ASSERT. It is declared before the process object and so is destroyed after it.
    struct Removed
    {
        QByteArray name;
        ~Removed() { ::unlink(name.constData()); }
    } removed{raw};
    {
        QStringList columns;
        // The heading row names 76 columns, t0 to t75, while the record row below fills just the
        // first two.
        for (int i = 0; i < 76; ++i) columns << QStringLiteral("\"t%1\"").arg(i);
        const QByteArray bytes = platform::text::toCp932(
            QStringLiteral("#GENCSV100/\\x\\infopanel/\\x\r\n") + columns.join(u',') +
            QStringLiteral("\r\n\"山田太郎\",\"やまだ\"\r\n"));
        // The POSIX call takes the name's bytes unchanged, whereas QFile would encode a QString
        // name again. O_EXCL makes the open fail if the file already exists.
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }
    // QProcess passes its arguments as UTF-8; the shell's printf writes the bytes themselves.
    QString octal;
    // Each byte becomes a backslash and three octal digits: 0x8f is 143, written \217. The cast to
    // uchar matters where char is signed, since 0x8f would otherwise widen to a huge number. The
    // fixed width keeps a following digit out of the escape.
    for (char c : raw) octal += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
    QProcess first;
    first.setProgram(QStringLiteral("/bin/sh"));
    // After -c and the script, sh takes the program as $0 and the octal text as $1. The quotes
    // keep the decoded path one argument, and exec replaces the shell, so terminate() below
    // reaches the program itself.
    first.setArguments({QStringLiteral("-c"),
                        QStringLiteral("exec \"$0\" /LANE6 \"$(printf \"$1\")\""), program, octal});
    first.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return countOf(bus) == 1; }, 30000));
    first.terminate();
    first.waitForFinished(10000);
}

}  // namespace
}  // namespace addressbook
