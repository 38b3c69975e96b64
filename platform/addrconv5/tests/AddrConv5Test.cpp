#include <gtest/gtest.h>

#include <QFile>

#include "platform/addrconv5/AddrConv5.h"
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

TEST(Convert, NoFifthVersionFileIsConvertedAndNothingIsWritten)
{
    const QString folder = platform::testing::makeTempFolder("adb5");
    EXPECT_EQ(platform::addrconv5::ConvertADBV5toV6(folder + "a.adb", folder + "b.adb"), 0);
    EXPECT_FALSE(QFile::exists(folder + "b.adb"));
}

}  // namespace
