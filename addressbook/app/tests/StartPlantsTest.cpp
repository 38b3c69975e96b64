// The address book's start with a book below the family's data root (the hand-over file the
// social book writes) where another member planted a link, a FIFO, a hard link or a device at
// a name the start touches: the installed program starts and serves (no open waits on a FIFO),
// SIGTERM ends it, nothing outside the data root changes, the planted thing stays, and the
// family is told its name and what it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "common/postcardlink/HandOverRecord.h"
#include "platform/automation/BusNames.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/registry/Registry.h"
#include "platform/testing/BusClient.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using dataroot_tests::Plant;

int recordCount(const QDBusConnection& bus)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        platform::automation::busName("addressbook"),
        platform::automation::objectPath(common::postcardlink::addressbookClassName()),
        platform::automation::interfaceName(common::postcardlink::addressbookClassName()),
        QStringLiteral("QLNCMD_GETCOUNT"));
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toInt() : -1;
}

QByteArray handOverFile()
{
    QStringList columns;
    for (int i = 0; i < 76; ++i) columns << QStringLiteral("\"t%1\"").arg(i);
    return platform::text::toCp932(QStringLiteral("#GENCSV100/\\x\\infopanel/\\x\r\n") +
                                   columns.join(u',') +
                                   QStringLiteral("\r\n\"山田太郎\",\"やまだ\"\r\n"));
}

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(AddressbookStartPlants, APlantedNameNeverHoldsTheStartNorReachesOutside)
{
    ASSERT_TRUE(platform::testing::shareTestEnvironmentWithBus());
    const QString program = QStringLiteral(SUITE_BINARY_DIR "/addressbook/addressbook");
    QDBusConnection bus = QDBusConnection::sessionBus();
    const struct
    {
        const char* at;  // below the data root
        bool folder;
    } names[] = {{"orbwide.csv", false}, {"Drafts", true}, {"Drafts/addressbook", true}};
    for (const auto& n : names) {
        for (const Plant p : dataroot_tests::kPlants) {
            if (n.folder && p == Plant::HardLink) continue;  // no hard link to a folder
            SCOPED_TRACE(std::string(n.at) + ", " + dataroot_tests::nameOf(p));
            ASSERT_TRUE(
                platform::testing::waitUntilNotServing(QStringLiteral("addressbook"), 30000));
            const QString runtime = platform::testing::makeTempFolder(QStringLiteral("abkrun"));
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QString root = platform::testing::makeTempFolder(QStringLiteral("abkroot"));
            ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                      platform::registry::kSuiteKey, "DataPath",
                                                      root));
            const QString book = root + QStringLiteral("orbwide.csv");
            {
                QFile f(book);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(handOverFile());
            }
            const dataroot_tests::Outside outside;
            const QString at = root + QString::fromLatin1(n.at);
            if (!dataroot_tests::plantOrSkip(p, at, outside, n.folder)) continue;
            struct stat planted
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
            const auto before = outside.snapshot();
            const QString told = runtime + QStringLiteral("/told.log");

            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            env.insert(QStringLiteral("LUMORA6_MSGBOX_LOG"), told);
            run.setProcessEnvironment(env);
            run.start(program, {QStringLiteral("/ORBWIDE6"), book});
            // It serves: no open waited on the FIFO.
            EXPECT_TRUE(QTest::qWaitFor([&] { return recordCount(bus) >= 0; }, 30000))
                << "the start blocked";
            if (p != Plant::HardLink) {
                // Told once, naming the file and what it is.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return readAll(told).contains(QDir::toNativeSeparators(at)); }, 30000))
                    << readAll(told).toStdString();
                EXPECT_EQ(
                    readAll(told).count(QDir::toNativeSeparators(at) + QStringLiteral("」は")), 1)
                    << readAll(told).toStdString();
            }
            // A hard link is a plain file: the book is read as the file it is, never written,
            // and its rights stay (its other name may be outside).
            run.terminate();
            EXPECT_TRUE(run.waitForFinished(20000)) << "SIGTERM did not end it";
            if (run.state() != QProcess::NotRunning) {
                run.kill();
                run.waitForFinished(5000);
            }
            const auto now = outside.snapshot();
            EXPECT_EQ(now, before)
                << "a file outside the data root changed: "
                << QStringList(now.keys()).join(u' ').toStdString() << " / "
                << QStringList(now.values()).join(u' ').toStdString()
                << " before: " << QStringList(before.values()).join(u' ').toStdString();
            struct stat after
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0);
            EXPECT_EQ(after.st_ino, planted.st_ino) << "the planted thing is gone";
        }
    }
}

}  // namespace
}  // namespace addressbook
