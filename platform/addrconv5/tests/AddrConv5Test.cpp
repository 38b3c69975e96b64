#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/addrconv5/AddrConv5.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace {

using platform::addrconv5::VerifyADB;

void makeDb(const QString& path, const QStringList& statements)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    for (const QString& s : statements) ASSERT_TRUE(db->execute(s, &e)) << e.text.toStdString();
}

struct FileCase
{
    const char* name;
    QStringList tables;  // empty with text: a plain file
    QByteArray text;
    int32_t version;
};

class Verify : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(Verify, AnswersSixOnlyForSixthVersionAddressBooks)
{
    const FileCase& c = GetParam();
    const QString path = platform::testing::makeTempFolder("adb") + "book.adb";
    if (!c.tables.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(makeDb(path, c.tables));
    } else if (!c.text.isNull()) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
    }
    EXPECT_EQ(VerifyADB(path), c.version);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Verify,
    ::testing::Values(FileCase{"SixthVersion",
                               {"CREATE TABLE Quillane6 (Name TEXT(40))",
                                "CREATE TABLE Quillane6Title (Name TEXT(255))"},
                               {},
                               6},
                      FileCase{"FifthVersionTableOfTheAddressBook",
                               {"CREATE TABLE Quillane5 (Name TEXT(40))"},
                               {},
                               0},
                      FileCase{"OtherDatabase", {"CREATE TABLE 家計簿設定 (KakeiCd LONG)"}, {}, 0},
                      FileCase{"PlainText", {}, "not an address book", 0},
                      FileCase{"EmptyFile", {}, QByteArray(""), 0}, FileCase{"Missing", {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What a household member may leave by the name the import chose (the import looks at the
// name first; these stand there when the check opens it): a link or a hard link to a sixth
// version's address book elsewhere, a FIFO, a device. None is taken for an address book, none
// blocks, the book elsewhere keeps its bytes and the name is told to the family.
TEST(VerifyPlanted, ALinkAFifoOrADeviceIsNoAddressBookAndNothingBlocks)
{
    for (const char* what : {"link", "hard link", "FIFO", "device"}) {
        SCOPED_TRACE(what);
        const QByteArray kind(what);
        if (kind == "device" && ::geteuid() != 0) continue;  // mknod needs root
        const QString folder = platform::testing::makeTempFolder("adb-planted");
        const QString book = folder + "elsewhere.adb";
        ASSERT_NO_FATAL_FAILURE(makeDb(book, {"CREATE TABLE Quillane6 (Name TEXT(40))"}));
        ASSERT_EQ(VerifyADB(book), 6);
        QFile bookFile(book);
        ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
        const QByteArray before = bookFile.readAll();
        bookFile.close();
        const QString name = folder + "chosen.adb";
        const QByteArray at = QFile::encodeName(name);
        const QByteArray to = QFile::encodeName(book);
        if (kind == "link") ASSERT_EQ(::symlink(to.constData(), at.constData()), 0);
        if (kind == "hard link") ASSERT_EQ(::link(to.constData(), at.constData()), 0);
        if (kind == "FIFO") ASSERT_EQ(::mkfifo(at.constData(), 0600), 0);
        if (kind == "device") ASSERT_EQ(::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
        platform::dataroot::takeNotice();
        int32_t version = -1;
        ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] { version = VerifyADB(name); }));
        EXPECT_EQ(version, 0);
        const QString told = platform::dataroot::takeNotice();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(name))) << told.toStdString();
        ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(bookFile.readAll(), before);
    }
}

TEST(Convert, NoFifthVersionFileIsConvertedAndNothingIsWritten)
{
    const QString folder = platform::testing::makeTempFolder("adb5");
    EXPECT_EQ(platform::addrconv5::ConvertADBV5toV6(folder + "a.adb", folder + "b.adb"), 0);
    EXPECT_FALSE(QFile::exists(folder + "b.adb"));
}

}  // namespace
