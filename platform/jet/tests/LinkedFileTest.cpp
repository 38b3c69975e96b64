// A database file, or its journal, that a household member replaced by a hard link to a file
// elsewhere: SQLite would write the family's pages (or its journal) into that other file. The
// open is refused on the descriptor SQLite itself would use, the file elsewhere keeps its bytes,
// and the family is told in Japanese naming the file; a database of a single link opens, and
// is written, as before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using namespace platform::jet;

namespace linkedfile {

void makeDb(const QString& path, const QString& value)
{
    Error e;
    auto db = Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(db->execute("CREATE TABLE t (v TEXT(20))", &e)) << e.text.toStdString();
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES('" + value + "')", &e)) << e.text.toStdString();
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString firstValue(Database& db)
{
    Error e;
    auto rs = db.openRecordset("SELECT v FROM t", &e);
    return rs && !rs->eof() ? rs->value(0).toString() : QStringLiteral("<none: ") + e.text + u'>';
}

}  // namespace linkedfile

TEST(LinkedDatabaseFile, AHardLinkedDatabaseIsNotOpenedAndTheFileElsewhereKeepsItsBytes)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("jet-hardlink"));
    ASSERT_TRUE(QDir().mkpath(root + "data") && QDir().mkpath(root + "elsewhere"));
    // The file elsewhere is a real SQLCipher database of another owner's, so SQLite would read
    // it as the family's and write into it.
    const QString victim = root + "elsewhere/Other.mdb";
    linkedfile::makeDb(victim, QStringLiteral("others"));
    const QByteArray before = linkedfile::bytesOf(victim);
    const QString planted = root + "data/Family.mdb";
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(planted).constData()),
              0);
    platform::dataroot::takeNotice();

    for (const bool readOnly : {false, true}) {
        Error e;
        auto db = Database::open(planted, readOnly, &e);
        EXPECT_FALSE(db) << "read only " << readOnly;
        EXPECT_NE(e.number, 0);
        EXPECT_TRUE(e.text.contains(QStringLiteral("ハードリンク"))) << e.text.toStdString();
        const QString told = platform::dataroot::takeNotice();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(planted))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("ハードリンク"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("そのまま残しました"))) << told.toStdString();
    }
    EXPECT_EQ(linkedfile::bytesOf(victim), before);
    EXPECT_EQ(linkedfile::bytesOf(planted),
              before);  // kept as it stands, for the family to look at

    // The file elsewhere itself, once its other name is gone, opens and is written.
    ASSERT_EQ(::unlink(QFile::encodeName(planted).constData()), 0);
    Error e;
    auto db = Database::open(victim, false, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    EXPECT_EQ(linkedfile::firstValue(*db), QStringLiteral("others"));
    EXPECT_TRUE(db->execute("UPDATE t SET v = 'changed'", &e)) << e.text.toStdString();
    EXPECT_EQ(linkedfile::firstValue(*db), QStringLiteral("changed"));
    EXPECT_TRUE(platform::dataroot::takeNotice().isEmpty());
}

TEST(LinkedDatabaseFile, AJournalNameHardLinkedElsewhereIsNotWrittenThrough)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("jet-hardjournal"));
    ASSERT_TRUE(QDir().mkpath(root + "data") && QDir().mkpath(root + "elsewhere"));
    const QString book = root + "data/Book.mdb";
    linkedfile::makeDb(book, QStringLiteral("ours"));
    // An empty file elsewhere, linked where SQLite makes the journal of its next write: the
    // journal is no hot one, so SQLite would open it for writing and fill it.
    const QString victim = root + "elsewhere/notes.txt";
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString journal = book + "-journal";
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(journal).constData()),
              0);
    platform::dataroot::takeNotice();
    {
        Error e;
        auto db = Database::open(book, false, &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        EXPECT_FALSE(db->execute("UPDATE t SET v = 'lost'", &e));
        EXPECT_EQ(linkedfile::firstValue(*db), QStringLiteral("ours"));
        const QString told = platform::dataroot::takeNotice();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(journal))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("ハードリンク"))) << told.toStdString();
    }
    EXPECT_EQ(linkedfile::bytesOf(victim), QByteArray());
    EXPECT_TRUE(QFile::exists(journal));
}
