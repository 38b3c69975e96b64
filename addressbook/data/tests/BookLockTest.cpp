// Two programs on one address book (two accounts of the household sharing a book): the second is
// refused while the first holds it open, and nothing the first changed is lost to a save of the
// second. Books are made with the rights of their folder, and a saved book keeps the rights and
// the group of the file it replaces.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/recstore.h"
#include "platform/paths/ByteNames.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

addressbookrec_c bookCard(const QString& reading, const QString& name)
{
    addressbookrec_c r;
    r.m_items[kItemReading] = reading;
    r.m_items[kItemName] = name;
    return r;
}

struct stat bookStat(const QString& path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

class BookLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAddressbook();
        m_dir = platform::testing::makeTempFolder(QStringLiteral("books"));
        m_book = m_dir + QStringLiteral("yamada.adb");
        recstore_c maker;
        ASSERT_EQ(maker.NewBook(), 0);
        ASSERT_EQ(maker.AddRecord(bookCard(QStringLiteral("やまだ"), QStringLiteral("山田")), true),
                  0);
        ASSERT_EQ(maker.SaveBookAs(m_book, true), 0);
    }
    QString m_dir;
    QString m_book;
};

TEST_F(BookLock, ABookAnotherProgramHoldsOpenIsRefusedUntilItIsClosed)
{
    recstore_c mother;
    ASSERT_EQ(mother.LoadFile(m_book, false), 0);
    recstore_c father;
    ASSERT_EQ(father.NewBook(), 0);
    EXPECT_EQ(father.LoadFile(m_book, false), recstore_c::kHeldElsewhere);
    EXPECT_EQ(father.lastError(),
              QString::fromUtf8("他のアプリケーションで指定したファイルがすでに開かれていますので"
                                "ファイルを開けません。\n他のアプリケーションでファイルを閉じてか"
                                "ら、開いてください"));
    // Nor is it saved over while held: the holder's work would go at its own save.
    ASSERT_EQ(father.AddRecord(bookCard(QStringLiteral("たなか"), QStringLiteral("田中")), true),
              0);
    EXPECT_NE(father.SaveBookAs(m_book, false), 0);
    // The holder adds a card and saves; the lock goes with the book to its new file.
    ASSERT_EQ(mother.AddRecord(bookCard(QStringLiteral("すずき"), QStringLiteral("鈴木")), true),
              0);
    ASSERT_EQ(mother.SaveBook(false), 0);
    EXPECT_EQ(father.LoadFile(m_book, false), recstore_c::kHeldElsewhere);
    mother.CloseBook();
    ASSERT_EQ(father.LoadFile(m_book, false), 0);
    EXPECT_EQ(father.RecordCount(), 2);
    // The same store opens its own book again.
    EXPECT_EQ(father.LoadFile(m_book, false), 0);
}

TEST_F(BookLock, BooksHaveTheirFoldersRightsAndASaveKeepsTheReplacedFilesRightsAndGroup)
{
    EXPECT_EQ(bookStat(m_book).st_mode & 0777, mode_t(0600));
    // In a folder the household's group shares, a new book is the group's too.
    const QString shared = platform::testing::makeTempFolder(QStringLiteral("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 02770), 0);
    recstore_c s;
    ASSERT_EQ(s.NewBook(), 0);
    ASSERT_EQ(s.AddRecord(bookCard(QStringLiteral("さとう"), QStringLiteral("佐藤")), true), 0);
    ASSERT_EQ(s.SaveBookAs(shared + QStringLiteral("family.adb"), true), 0);
    EXPECT_EQ(bookStat(shared + QStringLiteral("family.adb")).st_mode & 0777, mode_t(0660));

    // A book whose rights and group were set by hand keeps them through a save.
    gid_t other = ::getegid();
    gid_t groups[64];
    const int n = ::getgroups(64, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid()) other = groups[i];
    if (::geteuid() == 0)
        if (const struct group* g = ::getgrnam("users")) other = g->gr_gid;
    ASSERT_EQ(::chmod(QFile::encodeName(m_book).constData(), 0640), 0);
    ASSERT_EQ(::chown(QFile::encodeName(m_book).constData(), uid_t(-1), other), 0);
    ASSERT_EQ(s.LoadFile(m_book, false), 0);
    ASSERT_EQ(s.AddRecord(bookCard(QStringLiteral("いとう"), QStringLiteral("伊藤")), true), 0);
    ASSERT_EQ(s.SaveBook(false), 0);
    EXPECT_EQ(bookStat(m_book).st_mode & 0777, mode_t(0640));
    EXPECT_EQ(bookStat(m_book).st_gid, other);
}

// A book copied from an older Windows machine keeps its name in CP932 bytes (年賀.adb): given as
// that machine shows it, it opens with its cards, is held as any book, and a save puts it back
// under its own bytes, with no second file beside it.
TEST_F(BookLock, ABookNamedInCp932BytesOpensIsHeldAndIsSavedUnderItsOwnName)
{
    const QByteArray raw = QFile::encodeName(m_dir) + "\x94\x4e\x89\xea.adb";
    ASSERT_EQ(::rename(QFile::encodeName(m_book).constData(), raw.constData()), 0);
    struct Removed
    {
        QByteArray name;
        ~Removed() { ::unlink(name.constData()); }
    } removed{raw};
    const QString shown = m_dir + QStringLiteral("年賀.adb");
    const auto entries = [this] {
        QStringList names;
        for (const auto& e : platform::paths::listByteNames(m_dir))
            names << QString::fromLatin1(e.raw.toHex());
        return names;
    };
    const QStringList before = entries();
    ASSERT_EQ(before, QStringList{QStringLiteral("944e89ea2e616462")});

    recstore_c mother;
    ASSERT_EQ(mother.LoadFile(shown, false), 0);
    EXPECT_EQ(mother.m_path, shown);
    ASSERT_EQ(mother.RecordCount(), 1);
    recstore_c father;
    ASSERT_EQ(father.NewBook(), 0);
    EXPECT_EQ(father.LoadFile(shown, false), recstore_c::kHeldElsewhere);

    ASSERT_EQ(mother.AddRecord(bookCard(QStringLiteral("すずき"), QStringLiteral("鈴木")), true),
              0);
    ASSERT_EQ(mother.SaveBook(false), 0);
    EXPECT_EQ(entries(), before);  // the same name, nothing beside it
    EXPECT_EQ(father.LoadFile(shown, false), recstore_c::kHeldElsewhere);
    mother.CloseBook();
    ASSERT_EQ(father.LoadFile(shown, false), 0);
    EXPECT_EQ(father.RecordCount(), 2);
    EXPECT_EQ(father.m_path, shown);
}

}  // namespace
}  // namespace addressbook
