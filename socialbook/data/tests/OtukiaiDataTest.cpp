/*
 * Tests how address books are numbered, marked active, opened, changed and deleted, and how
 * readings, settings and CSV text are converted. The OtukiaiTest cases run on the fixture's new
 * data root and drive basAddress and basMDBIoOrb, which meet in the state returned by otukiai().
 * ActiveAddressCd there decides which book connection 101 opens; 102 and 103 are the two kinds of
 * gifts and 104 is the list of books. The kana and CSV cases need no data root.
 */
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basIniIO.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basOtukiai.h"
#include "socialbook/data/tests/OtukiaiFixture.h"

namespace socialbook::test {
namespace {

// The fresh list of books holds book 1 "住所録1", active; its folder is made on first open.
TEST_F(OtukiaiTest, FreshDataRootHasBookOneActive)
{
    // Asked before this test opens a book: a new root must already give book 1 as the marked one,
    // because the argument 0 allows no fallback.
    EXPECT_EQ(basAddress::FncActiveAddressCd(0), 1);
    basAddress::SubAddressListLoad(1);
    ASSERT_EQ(otukiai().AddressBookCount, 1);
    EXPECT_EQ(otukiai().AddressBookList[0].AddressNm, QStringLiteral("住所録1"));
    EXPECT_EQ(otukiai().ActiveAddressCd, 1);
    basMDBIoOrb::SubDBOpen(101);
    ASSERT_NE(basMDBIoOrb::FncGetDBIO(101), nullptr);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Address1/Address.mdb"));
    // The count goes through the QAll query, so it shows both that the new book file holds that
    // query and that the book has no cards yet.
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(101)->GetRcCount(QStringLiteral("QAll"), QString()), 0);
    basMDBIoOrb::FncDBClose(101);
}

// With ActiveAddressCd 0 no book is chosen. SubDBOpen(101) then leaves the connection null and
// makes no folder, so a caller has to test FncGetDBIO(101) before using it.
TEST_F(OtukiaiTest, BookZeroOpensNothing)
{
    otukiai().ActiveAddressCd = 0;
    basMDBIoOrb::SubDBOpen(101);
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(101), nullptr);
    EXPECT_FALSE(QDir(dataFolder() + "Address0").exists());
}

// Works on a list of three books, none marked. With 1, 2 and 5 listed the next number is 5 + 1 =
// 6; with row 5 deleted it is 2 + 1 = 3, so a gap below the highest number is not filled. The
// argument of FncActiveAddressCd decides the answer when no book is marked: 1 gives the smallest
// number, 0 gives 0.
TEST_F(OtukiaiTest, ActiveBookFallbackAndNextNumber)
{
    basMDBIoOrb::SubDBOpen(104);
    ASSERT_NE(otukiai().SetAddConn, nullptr);
    // An empty condition deletes the whole list, so the three rows inserted below are its full
    // content.
    ASSERT_TRUE(basMDBSetAdd::FncSetAddDelete(QString()));
    for (int cd : {1, 2, 5}) {
        // The first value is the active flag, 0 here so that nothing is marked. The apostrophe in
        // the name checks the quoting in the SQL text: the name must read back unchanged at the
        // end of the test.
        otukiai().AddressSetRow = {0, cd, QStringLiteral("帳'%1").arg(cd)};
        ASSERT_TRUE(basMDBSetAdd::FncInsertAddressSet());
    }
    basMDBIoOrb::FncDBClose(104);
    EXPECT_EQ(basAddress::FncActiveAddressCd(1), 1);
    EXPECT_EQ(basAddress::FncActiveAddressCd(0), 0);  // the fallback marks nothing active
    EXPECT_EQ(basAddress::FncNextAddressCd(), 6);
    basMDBIoOrb::SubDBOpen(104);
    ASSERT_TRUE(basMDBSetAdd::FncSetAddDelete(QStringLiteral("AddressCd=5")));
    basMDBIoOrb::FncDBClose(104);
    EXPECT_EQ(basAddress::FncNextAddressCd(), 3);
    basAddress::SubAddressListLoad(1);
    ASSERT_EQ(otukiai().AddressBookCount, 2);
    EXPECT_EQ(otukiai().AddressBookList[0].AddressNm, QStringLiteral("帳'1"));
}

// Book 7 is chosen though the list has no row for it. Its folder and file are made all the same,
// and the mark is taken off book 1, which leaves a list without a marked book.
TEST_F(OtukiaiTest, ChangingBookMakesItActiveAndCreatesItsFolder)
{
    basAddress::SubChangeAddressBook(7);
    EXPECT_EQ(otukiai().ActiveAddressCd, 7);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Address7/Address.mdb"));
    basMDBIoOrb::FncDBClose(101);
    // No row 7 exists, so no book is flagged any more; the fallback gives the smallest.
    EXPECT_EQ(basAddress::FncActiveAddressCd(0), 0);
    EXPECT_EQ(basAddress::FncActiveAddressCd(1), 1);
}

// Each show of the list chooses the book again: the marked book chosen again leaves the list of
// books unwritten; any other state ends with the chosen book marked alone.
TEST_F(OtukiaiTest, ChoosingTheMarkedBookAgainLeavesTheListOfBooksUnwritten)
{
    const QString list = dataFolder() + "SetAdd.mdb";
    basAddress::SubChangeAddressBook(1);
    basMDBIoOrb::FncDBClose(101);
    ASSERT_TRUE(QFile::exists(list));
    const QDateTime written = QFileInfo(list).lastModified();
    // The pause lets a rewrite show as a later time; two writes close together could otherwise
    // carry the same time stamp and hide it.
    QThread::msleep(30);
    basAddress::SubChangeAddressBook(1);
    basMDBIoOrb::FncDBClose(101);
    EXPECT_EQ(QFileInfo(list).lastModified(), written);
    EXPECT_EQ(basAddress::FncActiveAddressCd(0), 1);

    basMDBIoOrb::SubDBOpen(104);
    for (int cd : {2, 3}) {
        // Flag 1 on both new rows, with book 1 still marked, gives three marked books.
        otukiai().AddressSetRow = {1, cd, QStringLiteral("帳%1").arg(cd)};
        ASSERT_TRUE(basMDBSetAdd::FncInsertAddressSet());
    }
    basMDBIoOrb::FncDBClose(104);
    // Books 1, 2 and 3 marked: choosing one of them leaves it alone marked.
    basAddress::SubChangeAddressBook(2);
    basMDBIoOrb::FncDBClose(101);
    // Book 2 was already marked, yet the list has to be written this time: the count must fall
    // from 3 to 1. FncActiveAddressCd(0) returns a single number and could not show how many rows
    // are marked, so the rows are counted in the file.
    EXPECT_EQ(scalar(list, QStringLiteral("SELECT COUNT(*) AS n"),
                     QStringLiteral("FROM 住所録設定 WHERE ActiveFlg=1"), QStringLiteral("n"))
                  .toInt(),
              1);
    EXPECT_EQ(basAddress::FncActiveAddressCd(0), 2);
}

// Books 1 and 12 are used because "Address1" is also the beginning of "Address12": deleting book 1
// has to match the whole folder name and leave book 12 in place.
TEST_F(OtukiaiTest, BookFolderDeleteTakesItsFilesAndStopsAtAReadOnlyOne)
{
    for (int cd : {1, 12}) {
        basAddress::SubChangeAddressBook(cd);
        basMDBIoOrb::FncDBClose(101);
    }
    basAddress::FncAddressFolderDelete(dataFolder(), 1);
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "Address1"));
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "Address12/Address.mdb"));
    QFile(dataFolder() + "Address12/Address.mdb").setPermissions(QFile::ReadOwner);
    basAddress::FncAddressFolderDelete(dataFolder(), 12);
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "Address12/Address.mdb"));
    basAddress::FncAddressFolderDelete(QStringLiteral("orb/"), 12);
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "Address12"));
}

// A read-only file stops the deletion of a book's folder; the user is told which file holds it
// back, unless it is a hidden one, and the folder stays with its files.
TEST_F(OtukiaiTest, AReadOnlyFileInABooksFolderIsNamedToTheUser)
{
    struct Case
    {
        const char* file;
        bool named;
    };
    for (const Case& c : {Case{"Address.mdb", true}, Case{".marker", false}}) {
        SCOPED_TRACE(c.file);
        QStringList shown, titles;
        // The callback holds references to shown and titles, which live for one pass of the loop,
        // so it has to be taken out of the state before the pass ends.
        otukiai().ShowMessage = [&](const QString& text, const QString& title) {
            shown << text;
            titles << title;
        };
        // The first pass ends with the folder deleted, so this call makes it anew for the second
        // one.
        basAddress::SubChangeAddressBook(3);
        basMDBIoOrb::FncDBClose(101);
        const QString book = dataFolder() + QStringLiteral("Address3/");
        const QString held = book + QString::fromLatin1(c.file);
        // Opening the book makes Address.mdb; a file that is not there by now is made here, empty.
        if (!QFileInfo::exists(held)) {
            QFile f(held);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile(held).setPermissions(QFile::ReadOwner));
        basAddress::FncAddressFolderDelete(dataFolder(), 3);
        EXPECT_TRUE(QFileInfo::exists(held));
        if (c.named) {
            EXPECT_EQ(shown,
                      QStringList{held + QStringLiteral("\r\n\r\nの属性が「読み取り専用」です。")});
            EXPECT_EQ(titles, QStringList{msg::kAppTitle});
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
        // Once writable again, the folder goes with every file in it.
        ASSERT_TRUE(QFile(held).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        // Emptied so that the last check of the pass sees just the messages of the second
        // deletion.
        shown.clear();
        basAddress::FncAddressFolderDelete(dataFolder(), 3);
        EXPECT_FALSE(QFileInfo::exists(book));
        EXPECT_TRUE(shown.isEmpty());
        otukiai().ShowMessage = nullptr;
    }
}

// While kind 102 is open, opening 103 changes nothing: GiftKind stays 102 and Itadakim.mdb is not
// made. Kind 102 has to be closed before 103 can take over the connection.
TEST_F(OtukiaiTest, GiftKindsShareOneConnection)
{
    basMDBIoOrb::SubDBOpen(102);
    basMDBIoOrb::SubDBOpen(103);
    EXPECT_EQ(otukiai().GiftKind, 102);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Okurimon.mdb"));
    EXPECT_FALSE(QFile::exists(dataFolder() + "Itadakim.mdb"));
    basMDBIoOrb::FncDBClose(102);
    basMDBIoOrb::SubDBOpen(103);
    EXPECT_EQ(otukiai().GiftKind, 103);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Itadakim.mdb"));
    basMDBIoOrb::FncDBClose(103);
}

// One reading and the tab expected for it. The name becomes the end of the test's name, so it must
// be unique and made of letters and digits.
struct TabCase
{
    const char* name;
    QString reading;
    int tab;
};

class KanaTabTest : public ::testing::TestWithParam<TabCase>
{
};

// Tabs 1 to 10 stand for the kana rows from あ to わ; a reading that starts with something else, or
// an empty one, goes to tab 11.
TEST_P(KanaTabTest, FirstCharacterChoosesTheTab)
{
    EXPECT_EQ(basOtukiai::FncKanaTab(GetParam().reading), GetParam().tab);
}

// The readings sit at the edges of the rule. Small and voiced kana count with their row, so っ
// gives 4 and ぽ gives 6, and katakana and half-width kana count like hiragana, so ﾔ gives 8 and ｶﾞ
// gives 2. ん shares tab 10 with わ.
INSTANTIATE_TEST_SUITE_P(
    Readings, KanaTabTest,
    ::testing::Values(
        TabCase{"SmallA", QStringLiteral("ぁいう"), 1}, TabCase{"A", QStringLiteral("あおき"), 1},
        TabCase{"Ko", QStringLiteral("こばやし"), 2},
        TabCase{"SmallTsu", QStringLiteral("っと"), 4}, TabCase{"Po", QStringLiteral("ぽち"), 6},
        TabCase{"SmallYa", QStringLiteral("ゃま"), 8}, TabCase{"Yo", QStringLiteral("よしだ"), 8},
        TabCase{"SmallWa", QStringLiteral("ゎ"), 10}, TabCase{"N", QStringLiteral("ん"), 10},
        TabCase{"KatakanaYa", QStringLiteral("ヤマダ"), 8},
        TabCase{"HalfWidthYa", QStringLiteral("ﾔﾏﾀﾞ"), 8},
        TabCase{"HalfWidthVoiced", QStringLiteral("ｶﾞ"), 2},
        TabCase{"Kanji", QStringLiteral("山田"), 11}, TabCase{"Latin", QStringLiteral("Abe"), 11},
        TabCase{"Digit", QStringLiteral("1ban"), 11}, TabCase{"Empty", QString(), 11}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs without the fixture, so it resets the shared state itself before SubSetKanaRows fills the
// table.
TEST(KanaRows, TableHoldsTheRowStarts)
{
    resetOtukiai();
    basOtukiai::SubSetKanaRows();
    const auto& rows = otukiai().KanaRowStart;
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[1], int(u'あ'));
    EXPECT_EQ(rows[10], int(u'わ'));
    // Entry 11 lies one past ん and closes row 10: row n runs from entry n up to, but not
    // including, entry n + 1.
    EXPECT_EQ(rows[11], int(u'ん') + 1);
    EXPECT_EQ(basOtukiai::FncTabFirst(4), QStringLiteral("た"));
    EXPECT_EQ(basOtukiai::FncTabLast(10), QString(10, QChar(u'ん')));
    // The upper end of a tab is its row's last kana padded with ん, so that longer readings such as
    // おんだ still sort below it and stay in tab 1.
    EXPECT_EQ(basOtukiai::FncTabLast(1), QStringLiteral("おんんんんんんんんん"));
}

// Settings of the social book in "Orbwide6.ini": defaults without the file, odd values read
// as the default choice.
TEST_F(OtukiaiTest, SettingsDefaultAndOddValues)
{
    // SetUp resets the common cards state and names the folders in otukiai(), so the same root and
    // data folder are given here before settings are read or saved.
    common::cards::cards().DataPath = m_root;
    common::cards::cards().OrbPath = QStringLiteral("orb/");
    EXPECT_EQ(basIniIO::FncGetListTab(), 1);
    EXPECT_EQ(basIniIO::FncGetZipSearchMode(), 0);
    // Each pair is the stored value and the value read back. 2 and -1 lie outside the choices 0
    // and 1 and read as 0; the closing 1 shows that a valid choice does come back.
    for (const auto& [stored, read] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{1, 1}}) {
        basIniIO::SubSaveZipSearchMode(int16_t(stored));
        EXPECT_EQ(basIniIO::FncGetZipSearchMode(), read) << stored;
    }
}

// Mode 1 prepares a text for a CSV field and mode 2 turns it back. CR and LF travel as the
// characters 1 and 2 and are restored, while a double quote stays an apostrophe, so the round trip
// does not give the quotes back. Leading spaces are kept.
TEST(CsvField, LineBreaksTravelAsMarkersAndQuotesBecomeApostrophes)
{
    QString text = QStringLiteral("  一行目\r\n\"二\"行目");
    basIniIO::FncCsvField(1, text);
    EXPECT_EQ(text, QStringLiteral("  一行目\x01\x02'二'行目"));
    basIniIO::FncCsvField(2, text);
    EXPECT_EQ(text, QStringLiteral("  一行目\r\n'二'行目"));
}

TEST_F(OtukiaiTest, TheActiveBookStaysOpenWhenChosenAgainAndAnotherReplacesIt)
{
    basAddress::SubChangeAddressBook(3);
    ASSERT_TRUE(basMDBIoOrb::FncActiveBookOpen());
    common::clsDBIO* first = basMDBIoOrb::FncGetDBIO(101);
    basAddress::SubChangeAddressBook(3);
    // The same pointer means that choosing the open book again did not replace its connection, so
    // pointers that callers hold stay usable.
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(101), first);
    EXPECT_EQ(otukiai().ActiveAddressCd, 3);
    // A book made active without opening it is not the open one.
    otukiai().ActiveAddressCd = 5;
    EXPECT_FALSE(basMDBIoOrb::FncActiveBookOpen());
    basAddress::SubChangeAddressBook(5);
    EXPECT_TRUE(basMDBIoOrb::FncActiveBookOpen());
    EXPECT_TRUE(QFile::exists(dataFolder() + "Address5/Address.mdb"));
    basMDBIoOrb::FncDBClose(101);
    EXPECT_FALSE(basMDBIoOrb::FncActiveBookOpen());
}

}  // namespace
}  // namespace socialbook::test
