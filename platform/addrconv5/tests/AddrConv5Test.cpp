/*
 * Checks which files count as postcard address books and what the conversion from the fifth
 * version to the sixth makes of each field. The books are built with plain SQL in fresh temporary
 * folders: makeDb runs the statements, fifthRow and joint write them, and sixthRows and rowCount
 * read the result back. The expected values follow the converter's rules for links, flags and
 * choices, so a change to those rules has to be repeated here. The planted names are checked
 * apart, with a time limit, because opening one could block.
 */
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

// Runs the statements in the order given, which matters where the first main table decides the
// version. The assertions need a function returning void and leave just this function, so callers
// wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
void makeDb(const QString& path, const QStringList& statements)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    for (const QString& s : statements) ASSERT_TRUE(db->execute(s, &e)) << e.text.toStdString();
}

// One file to be judged. Tables take precedence over text; with neither of them no file is made at
// all.
struct FileCase
{
    const char* name;
    QStringList tables;  // empty with text: a plain file
    // Null and empty differ here: QByteArray("") is empty but not null and gives a file of zero
    // bytes, while {} is null and leaves the file missing.
    QByteArray text;
    // The answer expected from VerifyADB: 6, 5, or 0 for anything that is no address book.
    int32_t version;
};

class Verify : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(Verify, AnswersTheVersionOfThePostcardProductsAddressBooksOnly)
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

// The case names become part of the test names, so they have to be unique and made of letters and
// digits. In the case with both main tables Quillane5 is created first, and so the answer is 5
// although a Quillane6 follows.
INSTANTIATE_TEST_SUITE_P(
    Files, Verify,
    ::testing::Values(FileCase{"SixthVersion",
                               {"CREATE TABLE Quillane6 (Name TEXT(40))",
                                "CREATE TABLE Quillane6Title (Name TEXT(255))"},
                               {},
                               6},
                      FileCase{"FifthVersion",
                               {"CREATE TABLE Quillane5 (Name TEXT(40))",
                                "CREATE TABLE Lumora (Name TEXT(40))"},
                               {},
                               5},
                      FileCase{"BothMainTablesTheFirstDecides",
                               {"CREATE TABLE Quillane5 (Name TEXT(40))",
                                "CREATE TABLE Quillane6 (Name TEXT(40))"},
                               {},
                               5},
                      FileCase{"OtherDatabase", {"CREATE TABLE 家計簿設定 (KakeiCd LONG)"}, {}, 0},
                      FileCase{"PlainText", {}, "not an address book", 0},
                      FileCase{"EmptyFile", {}, QByteArray(""), 0}, FileCase{"Missing", {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A fifth-version address book as the older product wrote it: the 53 columns of its main
// table and the 15 of its joint names.
const char* const kFifthMain =
    "CREATE TABLE Quillane5 (Address TEXT(255), Address2 TEXT(255), Bikou TEXT(255), "
    "BirthDay DATETIME, BrowsaDispNoFlag BYTE, BunruiFlag LONG, CallName TEXT(255), "
    "CompanyName TEXT(255), ContactName TEXT(255), EMailName1 TEXT(255), EMailName2 TEXT(255), "
    "EMailName3 TEXT(255), EMailNo1 TEXT(255), EMailNo2 TEXT(255), EMailNo3 TEXT(255), "
    "EMailSendNoFlag BYTE, Fax TEXT(255), Fax2 TEXT(255), FaxSendFlag BYTE, "
    "HomePageName1 TEXT(255), HomePageName2 TEXT(255), HomePageName3 TEXT(255), "
    "HomePageNo1 TEXT(255), HomePageNo2 TEXT(255), HomePageNo3 TEXT(255), Keisyo TEXT(255), "
    "Keisyo2 TEXT(255), KeitaiName1 TEXT(255), KeitaiName2 TEXT(255), KeitaiName3 TEXT(255), "
    "KeitaiNo1 TEXT(255), KeitaiNo2 TEXT(255), KeitaiNo3 TEXT(255), KeitaiSelect BYTE, "
    "Nengo LONG, Phone TEXT(255), Phone2 TEXT(255), PostalCode TEXT(255), "
    "PostalCode2 TEXT(255), PrintJitajuOrCompanyFlag BYTE, Renmei TEXT(255), "
    "Renmei2 TEXT(255), SasiKoteiFlag BYTE, Section TEXT(255), Tyuu TEXT(255), "
    "Yakusyoku TEXT(255), RenmeiPrint BYTE, ID LONG, ID1 LONG, ID2 LONG, Bunrui1 TEXT(255), "
    "Bunrui2 TEXT(255), Bunrui3 TEXT(255))";
// ID is no key of the joint name itself but the link that is matched against ID1 and ID2 of the
// main table. Of the other columns the conversion reads Name, Keisyou and Print_Flag.
const char* const kFifthJoints =
    "CREATE TABLE Lumora (Hizuke1 DATETIME, Hizuke2 DATETIME, Hizuke3 DATETIME, "
    "Keisyou TEXT(255), KoumokuName1 TEXT(255), KoumokuName2 TEXT(255), "
    "KoumokuName3 TEXT(255), Name TEXT(255), Nengo1 BYTE, Nengo2 BYTE, Nengo3 BYTE, "
    "OsiraseFlag BYTE, Print_Flag BYTE, Zokugara TEXT(255), ID LONG)";

// Builds the insert for one person. The text before the first bar in rest lists further columns,
// the text after it their values in the same order, with quotes already around strings. So
// fifthRow("新", "ID1|0") gives INSERT INTO Quillane5 (ContactName, ID1) VALUES ('新', 0). Nothing
// is escaped, so a name must not contain a single quote.
QString fifthRow(const QString& name, const QString& rest)
{
    return QStringLiteral("INSERT INTO Quillane5 (ContactName, %1) VALUES ('%2', %3)")
        .arg(rest.section(u'|', 0, 0), name, rest.section(u'|', 1));
}

// Builds the insert for one joint name. The print flag is given as the older file stores it, one
// higher than the converted value: 1 becomes 0, 2 becomes 1, and 5 becomes 4, which is out of
// range and leaves the decision to whether a name is there.
QString joint(int link, const QString& name, const QString& honorific, int printFlag)
{
    // Each arg call fills the lowest place markers still open, so the calls have to follow the
    // order of the columns.
    return QStringLiteral(
               "INSERT INTO Lumora (ID, Name, Keisyou, Print_Flag) "
               "VALUES (%1, '%2', '%3', %4)")
        .arg(link)
        .arg(name, honorific)
        .arg(printFlag);
}

// The converted book's rows in their order, every column by name.
std::vector<QVariantMap> sixthRows(const QString& path)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::open(path, true, &e);
    std::vector<QVariantMap> rows;
    // A book that cannot be opened gives no rows, which is why the tests assert the size before
    // they index the result.
    if (!db) return rows;
    // The conversion numbers the records as it reads them, so sorting by RID brings back the order
    // of the older file.
    auto rs = db->openRecordset("SELECT * FROM Quillane6 ORDER BY RID", &e);
    for (; rs && !rs->eof(); rs->moveNext()) {
        QVariantMap row;
        for (int i = 0; i < rs->fieldCount(); ++i) row.insert(rs->fieldName(i), rs->value(i));
        rows.push_back(row);
    }
    return rows;
}

// Gives -1 when the book or the table cannot be read, so that a failure is not mistaken for an
// empty table with its count of 0.
int rowCount(const QString& path, const QString& table)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::open(path, true, &e);
    auto rs = db ? db->openRecordset("SELECT COUNT(*) FROM " + table, &e) : nullptr;
    return rs && !rs->eof() ? rs->value(0).toInt() : -1;
}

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
        // By its own name, and before anything else points to it, the book is accepted; the 0
        // expected below is therefore due to what stands at the chosen name.
        ASSERT_EQ(VerifyADB(book), 6);
        QFile bookFile(book);
        ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
        const QByteArray before = bookFile.readAll();
        // Closed so that the second open reads from the start of the file again.
        bookFile.close();
        const QString name = folder + "chosen.adb";
        const QByteArray at = QFile::encodeName(name);
        const QByteArray to = QFile::encodeName(book);
        if (kind == "link") ASSERT_EQ(::symlink(to.constData(), at.constData()), 0);
        if (kind == "hard link") ASSERT_EQ(::link(to.constData(), at.constData()), 0);
        if (kind == "FIFO") ASSERT_EQ(::mkfifo(at.constData(), 0600), 0);
        if (kind == "device") ASSERT_EQ(::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
        // Takes away a notice left from before, so that the text read after the check belongs to
        // this name.
        platform::dataroot::takeNotice();
        // VerifyADB does not answer -1, so a 0 afterwards shows that the call really returned.
        int32_t version = -1;
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here; the
        // limit turns such a wait into a failure.
        ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] { version = VerifyADB(name); }));
        EXPECT_EQ(version, 0);
        const QString told = platform::dataroot::takeNotice();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(name))) << told.toStdString();
        ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(bookFile.readAll(), before);
    }
}

TEST(Convert, AFifthVersionBookBecomesASixthVersionBookWithItsJointNames)
{
    const QString folder = platform::testing::makeTempFolder("adb5");
    ASSERT_NO_FATAL_FAILURE(
        makeDb(folder + "old.adb",
               {kFifthMain, kFifthJoints,
                fifthRow("山田太郎",
                         "CallName, Address, BunruiFlag, EMailNo1, EMailNo2, EMailSendNoFlag, "
                         "KeitaiNo1, KeitaiSelect, PrintJitajuOrCompanyFlag, CompanyName, ID1, ID2|"
                         "'ﾔﾏﾀﾞ ﾀﾛｳ', '東京都港区1-2', 1, 'a@example.jp', 'b@example.jp', 17, "
                         "'090-1111-2222', 3, 5, '山田商事本社', 7, 9"),
                fifthRow("佐藤花子",
                         "BunruiFlag, EMailSendNoFlag, PrintJitajuOrCompanyFlag, ID1, ID2|"
                         "6, 0, 1, 8, 8"),
                joint(7, "花子", "", 2), joint(7, "一郎", "くん", 1),
                joint(9, "営業部一同", "御中", 1), joint(8, "次郎", "様", 5)}));
    {
        // A company name over two lines, as the older product let one be typed.
        platform::jet::Error e;
        // Opened for writing, unlike the other opens in these tests. The line break goes in as a
        // bound value, and the block ends before the conversion so that the handle is released
        // first.
        auto db = platform::jet::Database::open(folder + "old.adb", false, &e);
        ASSERT_TRUE(db && db->executeBound("UPDATE Quillane5 SET CompanyName = ? WHERE ID1 = 7",
                                           {QStringLiteral("山田商事\r\n本社")}, &e))
            << e.text.toStdString();
    }
    ASSERT_EQ(VerifyADB(folder + "old.adb"), 5);

    ASSERT_EQ(platform::addrconv5::ConvertADBV5toV6(folder + "old.adb", folder + "new.adb"), 1);
    EXPECT_EQ(VerifyADB(folder + "new.adb"), 6);
    // One row for each item label and, in the next table, one for each of the 32 classification
    // bits; their names are null. The third table is created without rows.
    EXPECT_EQ(rowCount(folder + "new.adb", "Quillane6Title"), 82);
    EXPECT_EQ(rowCount(folder + "new.adb", "Quillane6Class"), 32);
    EXPECT_EQ(rowCount(folder + "new.adb", "Quillane6ClassData"), 0);
    const auto rows = sixthRows(folder + "new.adb");
    ASSERT_EQ(rows.size(), 2u);

    const QVariantMap& a = rows[0];
    EXPECT_EQ(a["ContactName"].toString(), "山田太郎");
    EXPECT_EQ(a["CallName"].toString(), "ﾔﾏﾀﾞ ﾀﾛｳ");
    EXPECT_EQ(a["Address"].toString(), "東京都港区1-2");
    // Bit 0 of the older flags is bit 31 of the new ones.
    EXPECT_EQ(uint32_t(a["BunruiFlag"].toLongLong()), 0x80000000u);
    // The older choice counts from 16, so the stored 17 becomes 17 - 15 = 2, the second address.
    EXPECT_EQ(a["EMailSelect"].toInt(), 2);
    // The stored 3 is overruled: as soon as a mobile number is filled, the first filled one is
    // chosen, here number 1.
    EXPECT_EQ(a["KeitaiSelect"].toInt(), 1);
    // The stored 5 is neither 0 nor 1 and falls back to 0.
    EXPECT_EQ(a["PrintJitakuOrCompanyFlag"].toInt(), 0);
    // The carriage return and line feed are replaced as a pair, so a single full-width space
    // stands between the words, not two.
    EXPECT_EQ(a["CompanyName"].toString(), "山田商事　本社");
    EXPECT_EQ(a["CountryCode"].toString(), "81");
    EXPECT_EQ(a["CountryCode2"].toString(), "81");
    // The converter sets -1, and a byte column keeps its low eight bits: 255.
    EXPECT_EQ(a["SenderSelect"].toInt(), 255);
    // Link 7 is this row's ID1, whose names fill places 1 to 5 in table order. Link 9 is its ID2,
    // whose names start at place 6.
    EXPECT_EQ(a["Renmei1"].toString(), "花子");
    // An honorific left empty in the older file becomes the default text.
    EXPECT_EQ(a["Keisyo1"].toString(), "(既定値)");
    // The stored flag 2 less one is 1; for the second name below, 1 less one is 0.
    EXPECT_EQ(a["RenmeiPrint1"].toInt(), 1);
    EXPECT_EQ(a["Renmei2"].toString(), "一郎");
    EXPECT_EQ(a["Keisyo2"].toString(), "くん");
    EXPECT_EQ(a["RenmeiPrint2"].toInt(), 0);
    // Empty text is written as null, while an unused place still gets the default honorific.
    EXPECT_TRUE(a["Renmei3"].isNull());
    EXPECT_EQ(a["Keisyo3"].toString(), "(既定値)");
    EXPECT_EQ(a["Renmei6"].toString(), "営業部一同");
    EXPECT_EQ(a["Keisyo6"].toString(), "御中");

    const QVariantMap& b = rows[1];
    EXPECT_EQ(b["ContactName"].toString(), "佐藤花子");
    // 6 is bits 1 and 2, which move to bits 30 and 29: 0x40000000 + 0x20000000. The cast to
    // unsigned is needed because the column holds a signed number, negative once bit 31 is set.
    EXPECT_EQ(uint32_t(b["BunruiFlag"].toLongLong()), 0x60000000u);
    // No e-mail address and no choice: none is chosen.
    EXPECT_EQ(b["EMailSelect"].toInt(), 255);
    EXPECT_EQ(b["PrintJitakuOrCompanyFlag"].toInt(), 1);
    // One joint name linked from both sides is on both; a print flag of 4 means "print".
    EXPECT_EQ(b["Renmei1"].toString(), "次郎");
    EXPECT_EQ(b["Renmei6"].toString(), "次郎");
    EXPECT_EQ(b["RenmeiPrint1"].toInt(), 1);
    EXPECT_NE(a["RID"].toLongLong(), b["RID"].toLongLong());
}

TEST(Convert, OnlyAFifthVersionBookIsConvertedAndAFailureLeavesNothing)
{
    const QString folder = platform::testing::makeTempFolder("adb5");
    ASSERT_NO_FATAL_FAILURE(makeDb(folder + "six.adb", {"CREATE TABLE Quillane6 (Name TEXT(40))"}));
    QFile text(folder + "text.adb");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an address book");
    text.close();
    // A sixth-version book, a plain text and a missing file are all turned away by the version
    // check, before the target is touched.
    for (const char* name : {"six.adb", "text.adb", "missing.adb"}) {
        EXPECT_EQ(platform::addrconv5::ConvertADBV5toV6(folder + name, folder + "b.adb"), 0)
            << name;
        EXPECT_FALSE(QFile::exists(folder + "b.adb")) << name;
    }
    // A file already at the target is replaced by the converted book.
    ASSERT_NO_FATAL_FAILURE(makeDb(folder + "five.adb", {kFifthMain, fifthRow("新", "ID1|0")}));
    // Plain text stands at the target here, so a version of 6 afterwards proves that the file was
    // replaced and not merely left alone.
    QFile old(folder + "b.adb");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("left from before");
    old.close();
    // This source has no Lumora table, which is allowed: the rows are then converted without joint
    // names.
    ASSERT_EQ(platform::addrconv5::ConvertADBV5toV6(folder + "five.adb", folder + "b.adb"), 1);
    EXPECT_EQ(VerifyADB(folder + "b.adb"), 6);
    ASSERT_EQ(sixthRows(folder + "b.adb").size(), 1u);
}

}  // namespace
