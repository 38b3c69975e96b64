// A run of the address book killed while a book is open leaves its working folder (with its
// 10 MB working database) in the runtime folder, and a killed save a half file beside the book:
// the next run removes both, and nothing of a run that still goes.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "addressbook/data/basNames.h"
#include "addressbook/data/recstore.h"
#include "addressbook/data/recstoreLeftovers.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

// The killed run: opens a new book, tells its working folder, and is killed with SIGKILL. It runs
// only as the child of the tests below (disabled in every other run). With LEFTOVER_RECORDS it
// first adds that many records and deletes the second.
TEST(Leftovers, DISABLED_KilledChild)
{
    if (qEnvironmentVariableIsEmpty("LEFTOVER_CHILD")) return;
    recstore_c s;
    const QString book = qEnvironmentVariable("LEFTOVER_BOOK");
    if (!book.isEmpty()) {
        // The family's book opened, then only its names and a condition changed.
        ASSERT_EQ(s.LoadFile(book, false), 0);
        std::array<QString, 26> items;
        for (size_t i = 0; i < items.size(); ++i)
            if (ItemNameSlots()[i].item >= 0) items[i] = s.ItemName(ItemNameSlots()[i].item);
        items[1] = QStringLiteral("お名前");
        ASSERT_EQ(ApplyItemNames(s, items), 0);
        QStringList classes;
        for (int i = 0; i < 32; ++i) classes << GetClassificationName(s, i);
        classes[0] = QStringLiteral("家族");
        ASSERT_EQ(ApplyClassificationNames(s, classes), 0);
        ConditionEdit cond;
        cond.name = QStringLiteral("家族だけ");
        cond.mask = cond.checked = 1;
        ASSERT_GT(ApplyConditionEdit(s, 0, cond), 0);
    } else {
        ASSERT_EQ(s.NewBook(), 0);
    }
    const int records = qEnvironmentVariableIntValue("LEFTOVER_RECORDS");
    if (records > 0) {
        s.BeginBulkAdd();
        for (int i = 0; i < records; ++i) {
            addressbookrec_c r;
            r.m_items[kItemName] = QStringLiteral("住所%1").arg(i + 1);
            r.m_items[0] = QStringLiteral("じゅうしょ%1").arg(i + 1);
            ASSERT_EQ(s.AddRecord(r, false), 0);
        }
        ASSERT_EQ(s.EndBulkAdd(), 0);
        s.UseReadingOrder();
        ASSERT_EQ(s.DeleteRecord(2), 0);
    }
    std::printf("FOLDER=%s\n", qPrintable(QFileInfo(s.workingDatabasePath()).absolutePath()));
    std::fflush(stdout);
    ::raise(SIGKILL);
}

// Runs the killed child in a runtime folder; its working folder and process number.
void runKilledChild(const QString& runtime, int records, QString* folder, qint64* pid,
                    const QString& book = QString())
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LEFTOVER_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("LEFTOVER_RECORDS"), QString::number(records));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("LEFTOVER_BOOK"), book);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Leftovers.DISABLED_KilledChild"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(60000));
    *pid = child.processId();
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("FOLDER="));
    ASSERT_GE(at, 0) << out.toStdString();
    *folder = out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).trimmed();
    ASSERT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/LANE6AD.TMP")));
}

QString privateRuntime(const QString& name)
{
    const QString runtime = platform::testing::makeTempFolder(name);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return runtime;
}

TEST(Leftovers, AKilledRunsFilesGoAtTheNextStartALiveRunsStay)
{
    const QString runtime = privateRuntime(QStringLiteral("leftover-run"));
    QString folder;
    qint64 deadRun = 0;
    ASSERT_NO_FATAL_FAILURE(runKilledChild(runtime, 0, &folder, &deadRun));
    // A live run's folder (this one's parent's number) stays.
    const QString live = runtime + QStringLiteral("/lumora6-addressbook-%1-abcdef").arg(getppid());
    ASSERT_TRUE(QDir().mkpath(live));

    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    recstore_c next;
    ASSERT_EQ(next.NewBook(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(live));
    EXPECT_TRUE(next.workingDatabasePath().contains(RunTag()));

    // Beside the book: the killed run's half save goes when the book is opened, a live run's
    // stays, an older run's without a number goes once it is an hour old.
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("leftover-book"));
    const QString book = dir + QStringLiteral("kill.adb");
    ASSERT_EQ(next.SaveBookAs(book, false), 0);
    const QString dead = dir + QStringLiteral(".kill.adb.%1-0123abcd").arg(deadRun);
    const QString running = dir + QStringLiteral(".kill.adb.%1-0123abcd").arg(getppid());
    const QString older = dir + QStringLiteral(".kill.adb.89abcdef");
    const QString other = dir + QStringLiteral(".other.adb.%1-0123abcd").arg(deadRun);
    // The database engine's journal of a killed save goes with it; a live run's stays.
    const QString deadJournal = dead + QStringLiteral("-journal");
    const QString runningJournal = running + QStringLiteral("-journal");
    for (const QString& f : {dead, running, older, other, deadJournal, runningJournal}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half");
    }
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                         QFileDevice::FileModificationTime);
    }
    next.CloseBook();  // a book held open elsewhere is not read
    recstore_c reader;
    ASSERT_EQ(reader.LoadFile(book, false), 0);
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(older));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_FALSE(QFileInfo::exists(deadJournal));
    EXPECT_TRUE(QFileInfo::exists(runningJournal));
    QDir(live).removeRecursively();
}

// A run killed with records nobody saved leaves them for the family: the next start finds
// them (the deleted one not counted) and does not remove them; taken back, they make a book of
// their own, and only then does the copy go. A folder whose lock a living run holds is never
// taken, whatever its process number says.
TEST(Leftovers, AKilledRunsUnsavedRecordsStayUntilTakenBack)
{
    const QString runtime = privateRuntime(QStringLiteral("leftover-records"));
    QString folder;
    qint64 deadRun = 0;
    ASSERT_NO_FATAL_FAILURE(runKilledChild(runtime, 8, &folder, &deadRun));
    // A living run's folder named with the dead run's number: its lock says it goes on.
    const QString held = runtime + QStringLiteral("/lumora6-addressbook-%1-zzzzzz").arg(deadRun);
    ASSERT_TRUE(QDir().mkpath(held));
    const int heldLock = LockWorkFolder(held);
    ASSERT_GE(heldLock, 0);

    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    recstore_c next;
    ASSERT_EQ(next.NewBook(), 0);
    ASSERT_TRUE(QFileInfo::exists(folder)) << "removed before it was offered";
    const std::vector<WorkLeftover> found = FindWorkLeftovers(runtime);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].folder, folder);
    EXPECT_EQ(found[0].records, 7);
    EXPECT_LE(found[0].leftAt.secsTo(QDateTime::currentDateTime()), 120);
    EXPECT_FALSE(RemoveWorkLeftover(held));
    EXPECT_TRUE(QFileInfo::exists(held));

    ASSERT_EQ(next.TakeBackLeftover(found[0]), 7);
    EXPECT_EQ(next.RecordCount(), 7);
    EXPECT_TRUE(next.m_modified);
    QStringList names;
    for (int p = 1; p <= next.VisibleCount(); ++p) names << next.GetRecord(p)->m_items[kItemName];
    EXPECT_FALSE(names.contains(QStringLiteral("住所2")));
    EXPECT_TRUE(names.contains(QStringLiteral("住所8")));
    EXPECT_TRUE(RemoveWorkLeftover(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(FindWorkLeftovers(runtime).empty());

    // Saved as it stands, a killed run's copy holds nothing to lose and goes at the next start.
    const QString book =
        platform::testing::makeTempFolder(QStringLiteral("leftover-saved")) + "saved.adb";
    ASSERT_EQ(next.SaveBookAs(book, false), 0);
    const QString own = QFileInfo(next.workingDatabasePath()).absolutePath();
    EXPECT_TRUE(FindWorkLeftovers(runtime).empty()) << "this run's own copy";
    next.CloseBook();
    EXPECT_FALSE(QFileInfo::exists(own));
    ::close(heldLock);
    QDir(held).removeRecursively();
}

// A killed run's copy brings the book back whole: the names and the condition it was given,
// its own file, so that its save goes there (and the names with it), not to a new book. Names
// changed after the book was read are something to lose too: the copy is offered.
TEST(Leftovers, ATakenBackBookKeepsItsNamesConditionsAndFile)
{
    const QString runtime = privateRuntime(QStringLiteral("leftover-book-part"));
    const QString book =
        platform::testing::makeTempFolder(QStringLiteral("leftover-own")) + "family.adb";
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    {
        recstore_c first;
        ASSERT_EQ(first.NewBook(), 0);
        for (int i = 1; i <= 3; ++i) {
            addressbookrec_c r;
            r.m_items[kItemName] = QStringLiteral("住所%1").arg(i);
            r.m_items[0] = QStringLiteral("じゅうしょ%1").arg(i);
            ASSERT_EQ(first.AddRecord(r, false), 0);
        }
        ASSERT_EQ(first.SaveBookAs(book, false), 0);
        first.CloseBook();
    }
    QString folder;
    qint64 deadRun = 0;
    ASSERT_NO_FATAL_FAILURE(runKilledChild(runtime, 0, &folder, &deadRun, book));

    const std::vector<WorkLeftover> found = FindWorkLeftovers(runtime);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].records, 3);
    recstore_c next;
    ASSERT_EQ(next.TakeBackLeftover(found[0]), 3);
    EXPECT_EQ(next.m_path, book);
    EXPECT_FALSE(next.m_isNew);
    EXPECT_TRUE(next.m_modified);
    EXPECT_EQ(next.ItemName(kItemName), QStringLiteral("お名前"));
    EXPECT_EQ(GetClassificationName(next, 0), QStringLiteral("家族"));
    EXPECT_EQ(GetClassificationName(next, 1), DefaultClassificationNames().at(1));
    ASSERT_EQ(next.m_classData.size(), 1u);
    EXPECT_EQ(next.m_classData[0].name, QStringLiteral("家族だけ"));
    EXPECT_EQ(next.m_classData[0].mask, 1u);
    ASSERT_TRUE(RemoveWorkLeftover(found[0].folder));

    // This run's copy holds the book's part too: killed again, it would come back the same.
    {
        QString path;
        int kind = 0;
        platform::jet::Error err;
        auto db = platform::jet::Database::open(next.workingDatabasePath(), true, &err);
        ASSERT_TRUE(db) << err.text.toStdString();
        auto rs = db->openRecordset(QStringLiteral("SELECT Path, Kind FROM Lane6Book"), &err);
        ASSERT_TRUE(rs && !rs->eof()) << err.text.toStdString();
        path = rs->value(0).toString();
        kind = rs->value(1).toInt();
        EXPECT_EQ(path, book);
        EXPECT_EQ(kind, kKindCurrent);
    }

    // Saved, it goes to its own file, which then holds the names and the condition.
    ASSERT_EQ(next.SaveBook(false), 0);
    EXPECT_EQ(next.m_path, book);
    next.CloseBook();
    recstore_c reader;
    ASSERT_EQ(reader.LoadFile(book, false), 0);
    EXPECT_EQ(reader.RecordCount(), 3);
    EXPECT_EQ(reader.ItemName(kItemName), QStringLiteral("お名前"));
    EXPECT_EQ(GetClassificationName(reader, 0), QStringLiteral("家族"));
    ASSERT_EQ(reader.m_classData.size(), 1u);
    EXPECT_EQ(reader.m_classData[0].name, QStringLiteral("家族だけ"));
    EXPECT_TRUE(FindWorkLeftovers(runtime).empty());
}

}  // namespace
}  // namespace addressbook
