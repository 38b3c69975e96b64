/*
 * Tests the backup and restore of single items and address books, with the helpers that split
 * lists, make names fit for files and tell which item a backup file belongs to. A typical job test
 * builds small databases under the data root, runs a job into m_out or back from it, then compares
 * files and prompts. The prompts collect in boxes when the job gets the fixture's ui(), while the
 * overwrite tests replace msgBox to choose the answers. The closing tests change one byte of an
 * archive and expect the restore to fail with the live data untouched.
 */
#include <QDir>

#include "common/db/clsDBIO.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/BackupLists.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/tests/BackupFixture.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;

namespace {

// Adds the address books to the common fixture. A test has to call makeAddressBooks itself, so one
// that needs no books starts without them.
class BackupItems : public BackupFixture
{
protected:
    QString orb() const { return utility().DataRoot + "orb/"; }
    // Makes one database per book and one list that names them all. The pair is the book's code
    // and its name: {2, 友人} gives orb/Address2/address.mdb with the single row 友人の人, and a row (0,
    // 2, '友人') in SetAdd.mdb.
    void makeAddressBooks(const QList<std::pair<int, QString>>& books)
    {
        // The statements for the list are gathered here while the loop makes the books, and run in
        // one go at the end. CREATE TABLE has to stay first, since the INSERT lines after it need
        // the table.
        QStringList s{QStringLiteral(
            "CREATE TABLE 住所録設定 (ActiveFlg BYTE, AddressCd LONG, AddressNm TEXT(50))")};
        for (const auto& [code, name] : books) {
            s << QStringLiteral("INSERT INTO 住所録設定 VALUES (0, %1, '%2')").arg(code).arg(name);
            makeDb(orb() + QStringLiteral("Address%1/address.mdb").arg(code),
                   {QStringLiteral("CREATE TABLE 住所録 (AddCd LONG, Name TEXT(50))"),
                    QStringLiteral("INSERT INTO 住所録 VALUES (1, '%1の人')").arg(name)});
        }
        makeDb(orb() + "SetAdd.mdb", s);
    }
};

}  // namespace

TEST(BackupLists, StringSeparate2KeepsEmptyPiecesButNotATrailingOne)
{
    // Only an empty piece at the very end is dropped: "a,,b," gives three pieces, not four. The
    // empty text gives an empty list and not a list with one empty piece, while a leading comma
    // does give an empty first piece.
    EXPECT_EQ(StringSeparate2("a,,b,"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(StringSeparate2("a"), QStringList{"a"});
    EXPECT_EQ(StringSeparate2(""), QStringList{});
    EXPECT_EQ(StringSeparate2(",x"), (QStringList{"", "x"}));
}

TEST(BackupLists, NamesBecomeSafeForFileNames)
{
    // Characters a file name cannot hold turn into their full-width forms, while full-width
    // letters and digits go the other way and become plain ones. Other Japanese text stays as it
    // is. The archive names built in the tests below rely on that last point.
    EXPECT_EQ(FncFileNameSafe(QStringLiteral("a/b:c")), QStringLiteral("a／b：c"));
    EXPECT_EQ(FncFileNameSafe(QStringLiteral("ＡＢＣ１２")), QStringLiteral("ABC12"));
    EXPECT_EQ(FncFileNameSafe(QStringLiteral("\\*?\"<>|")), QStringLiteral("￥＊？＂＜＞｜"));
    EXPECT_EQ(FncFileNameSafe(QStringLiteral("生活費")), QStringLiteral("生活費"));
}

// One row of the table below: the arguments for FncFileItemNo and the item number it must return,
// where 0 stands for a name that belongs to no item.
struct ItemCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* label;
    int16_t tab, area;
    const char* name;
    int csv;
    int16_t item;
};

class FileItemNo : public BackupFixture, public ::testing::WithParamInterface<ItemCase>
{
};

TEST_P(FileItemNo, BackupFilesAreRecognisedByTheirItemNames)
{
    // The name is kept as UTF-8 in a plain char pointer and turned into a QString only here, so
    // the table itself needs no Qt strings.
    const ItemCase& c = GetParam();
    EXPECT_EQ(FncFileItemNo(c.tab, c.area, QString::fromUtf8(c.name), c.csv), c.item);
}

// The rows come in pairs that mark the limits. 住所録(友人).lzh is item 1, but 住所録2.lzh without the
// bracket is 0. On tab 3 a ledger's name begins with 家計 and the year, so 家計2003(生活費).LZH is 1 and
// 家計簿2003(生活費).LZH is 0, though 家計簿 is right on tab 2. The case of the extension does not matter,
// and csv is 1 for the one .CSV row.
INSTANTIATE_TEST_SUITE_P(
    Names, FileItemNo,
    ::testing::Values(ItemCase{"address_with_book", 2, 11, "住所録(友人).lzh", 0, 1},
                      ItemCase{"address_without_bracket", 2, 11, "住所録2.lzh", 0, 0},
                      ItemCase{"item_exact", 1, 5, "料理.lzh", 0, 2},
                      ItemCase{"item_case", 2, 0, "おくり物.LZH", 0, 2},
                      ItemCase{"ledger", 2, 14, "家計簿2008(生活費).lzh", 0, 1},
                      ItemCase{"older_ledger", 3, 14, "家計2003(生活費).LZH", 0, 1},
                      ItemCase{"older_not_current", 3, 14, "家計簿2003(生活費).LZH", 0, 0},
                      ItemCase{"older_zip_case", 3, 0, "otu.zip", 0, 1},
                      ItemCase{"older_csv", 3, 1, "KENKOU.CSV", 1, 1},
                      ItemCase{"empty", 2, 11, "", 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BackupItems, TheItemListsOfTheInstallFolderAreCp932)
{
    // The raw bytes are searched, not decoded text, so both checks tell the encoding: the heading
    // must be there as CP932 bytes and must not be there as UTF-8 bytes.
    const QByteArray bytes = bytesOf(FncBackupIni());
    EXPECT_TRUE(bytes.contains(platform::text::toCp932(QStringLiteral("[住所録]"))));
    EXPECT_FALSE(bytes.contains(QStringLiteral("住所録").toUtf8()));
    // Item numbers count from 1 in the order of this list. 献立 stands third, so asking for item 3
    // of area 5 must give its archive name, its backup name and the databases that go into it.
    EXPECT_EQ(SubGetItemNames(5), (QStringList{"食品", "料理", "献立"}));
    const ItemFiles item = SubGetItemFiles(5, 3);
    EXPECT_EQ(item.archiveName, "kondate.lzh");
    EXPECT_EQ(item.backupName, QStringLiteral("献立.lzh"));
    EXPECT_EQ(item.files, (QStringList{"Kondt.mdb", "Set.mdb"}));
}

TEST_F(BackupItems, AnAddressBookRestoredAsANewBookIsNamedFromItsFile)
{
    makeAddressBooks({{1, QStringLiteral("家族")}, {2, QStringLiteral("友人")}});
    // The backup's file name carries the book's name in brackets, and the restore below has
    // nothing else from which to name the new book.
    ASSERT_TRUE(FncBackupAddress(m_out, 2, QStringLiteral("友人"), ui()));
    const QString file = QStringLiteral("住所録(友人).lzh");
    ASSERT_TRUE(QFileInfo::exists(m_out + file));
    int32_t code = 0;
    // A code of 0 asks for a new book. Codes 1 and 2 are taken, so the book gets 3, which comes
    // back through the last argument and also names the folder Address3.
    ASSERT_TRUE(FncRecoverAddress(m_out, file, 0, ui(), &code)) << boxes.join("|").toStdString();
    EXPECT_EQ(code, 3);
    EXPECT_EQ(bytesOf(orb() + "Address3/address.mdb").size(),
              bytesOf(orb() + "Address2/address.mdb").size());
    // The list is read back through the program's own reader, which shows that the restore added a
    // row to SetAdd.mdb and did not just unpack a folder.
    const QList<AddressListRec> books = SubReadAddressList();
    ASSERT_EQ(books.size(), 3);
    EXPECT_EQ(books[2].AddressCd, 3);
    EXPECT_EQ(books[2].AddressNm, QStringLiteral("友人"));
}

TEST_F(BackupItems, AnAddressBookWithoutItsDatabaseSaysSo)
{
    makeAddressBooks({{1, QStringLiteral("家族")}});
    // The list still names book 1, so only the database is gone. The backup must notice this by
    // itself and show exactly one message.
    QFile::remove(orb() + "Address1/address.mdb");
    EXPECT_FALSE(FncBackupAddress(m_out, 1, QStringLiteral("家族"), ui()));
    EXPECT_EQ(boxes, QStringList{msg::kNoAddressData});
}

TEST_F(BackupItems, ABackupThatCannotBeWrittenInTheChosenFolderAsksToLookAtThatFolder)
{
    makeAddressBooks({{1, QStringLiteral("家族")}});
    // A folder stands where the backup file belongs.
    ASSERT_TRUE(QDir().mkpath(m_out + QStringLiteral("住所録(家族).lzh/")));
    // The folder made above has the very name of the archive, so the finished file cannot be put
    // there.
    EXPECT_FALSE(FncBackupAddress(m_out, 1, QStringLiteral("家族"), ui()));
    // The folder is named first, as what the job left alone.
    EXPECT_TRUE(boxes.value(1).endsWith(msg::kBackupCopyFailed)) << boxes.join("|").toStdString();
    EXPECT_TRUE(QFileInfo(m_out + QStringLiteral("住所録(家族).lzh")).isDir());
}

TEST_F(BackupItems, ADamagedAddressBackupLeavesTheBookAndTheListAlone)
{
    makeAddressBooks({{1, QStringLiteral("家族")}});
    const QString src = m_root + "bad/";
    // The archive itself is sound and only the database inside it is not: 4096 letters x. The
    // failure therefore has to come from a check on the unpacked file, not from reading the
    // archive.
    putBytes(src + "address.mdb", QByteArray(4096, 'x'));
    ASSERT_TRUE(FncLzhPack(src, QStringLiteral("住所録(家族).lzh")));
    const QByteArray before = bytesOf(orb() + "Address1/address.mdb");
    const QByteArray list = bytesOf(orb() + "SetAdd.mdb");
    // The same file is tried on both roads, over book 1 and as a new book. The second would have
    // made Address2 and a new row in the list, so the list's bytes and the absence of that folder
    // are checked as well.
    EXPECT_FALSE(FncRecoverAddress(src, QStringLiteral("住所録(家族).lzh"), 1, ui()));
    EXPECT_FALSE(FncRecoverAddress(src, QStringLiteral("住所録(家族).lzh"), 0, ui()));
    EXPECT_EQ(boxes, (QStringList{msg::kDamaged, msg::kDamaged}));
    EXPECT_EQ(bytesOf(orb() + "Address1/address.mdb"), before);
    EXPECT_EQ(bytesOf(orb() + "SetAdd.mdb"), list);
    EXPECT_FALSE(QFileInfo::exists(orb() + "Address2"));
}

TEST_F(BackupItems, ItemsOfAnAreaAreBackedUpAndRestoredOneArchiveEach)
{
    makeDb(orb() + "Itadakim.mdb", {QStringLiteral("CREATE TABLE いただき物 (Cd LONG)"),
                                    QStringLiteral("INSERT INTO いただき物 VALUES (7)")});
    makeDb(orb() + "Okurimon.mdb", {QStringLiteral("CREATE TABLE おくり物 (Cd LONG)")});
    ASSERT_TRUE(FncBackupItems(m_out, 0, {1, 2}, ui()));
    EXPECT_TRUE(QFileInfo::exists(m_out + QStringLiteral("いただき物.lzh")));
    EXPECT_TRUE(QFileInfo::exists(m_out + QStringLiteral("おくり物.lzh")));
    const QByteArray saved = bytesOf(orb() + "Itadakim.mdb");
    // The table is made again without its row. The count of 1 after the restore can therefore only
    // come from the archive.
    makeDb(orb() + "Itadakim.mdb", {QStringLiteral("CREATE TABLE いただき物 (Cd LONG)")});
    ASSERT_TRUE(FncRecoverItems(m_out, 0, 1, ui())) << boxes.join("|").toStdString();
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(orb(), "Itadakim.mdb"));
    EXPECT_EQ(db.GetRcCount("いただき物", QString()), 1);
    db.DbClose();
    // The restore also leaves a copy under backup/ at the same relative path, here
    // orb/Itadakim.mdb.
    EXPECT_TRUE(QFileInfo::exists(utility().DataRoot + "backup/orb/Itadakim.mdb"));
}

TEST_F(BackupItems, CancelAtTheSecondItemKeepsTheFirstAndCountsAsDone)
{
    makeDb(orb() + "Itadakim.mdb", {QStringLiteral("CREATE TABLE t (Cd LONG)")});
    makeDb(orb() + "Okurimon.mdb", {QStringLiteral("CREATE TABLE t (Cd LONG)")});
    // Only the second item has an older file in the way. The first is written without a question,
    // so the one call recorded below belongs to the second.
    putBytes(m_out + QStringLiteral("おくり物.lzh"), "old");
    BackupUi cancel = ui();
    QList<int32_t> buttons;
    // Replaces the fixture's prompt, so nothing goes into boxes here. The kind of buttons is kept
    // instead, and the answer is 2, Cancel.
    cancel.msgBox = [&](const QString&, int32_t b) {
        buttons << b;
        return int16_t(2);
    };
    // Cancel ends the run but is not a failure: the result is true and the old file keeps its
    // bytes.
    EXPECT_TRUE(FncBackupItems(m_out, 0, {1, 2}, cancel));
    EXPECT_EQ(buttons, QList<int32_t>{3});
    EXPECT_EQ(bytesOf(m_out + QStringLiteral("おくり物.lzh")), QByteArray("old"));
}

TEST_F(BackupItems, AnItemAnsweredNoIsSkippedAndTheOthersAreWritten)
{
    const QString ryori = utility().DataRoot + "ryori/";
    // Together these four cover the three items. 献立 alone needs two of them, Kondt.mdb and
    // Set.mdb.
    for (const char* name : {"Shoku2.mdb", "Ryori.mdb", "Kondt.mdb", "Set.mdb"})
        makeDb(ryori + name, {QStringLiteral("CREATE TABLE t (Cd LONG)")});
    putBytes(m_out + QStringLiteral("食品.lzh"), "old");
    putBytes(m_out + QStringLiteral("料理.lzh"), "old");
    BackupUi answers = ui();
    QList<int32_t> buttons;
    answers.msgBox = [&](const QString&, int32_t b) {
        buttons << b;
        // The answer depends on how many questions have been put so far: the first gets 7, No, and
        // later ones 6, Yes. Thus 食品 is kept and 料理 replaced, while 献立 has no older file and is
        // never asked about. Clearing buttons further down starts the count again, so the next
        // first question is answered No too.
        return int16_t(buttons.size() == 1 ? 7 : 6);
    };
    EXPECT_TRUE(FncBackupItems(m_out, 5, {1, 2, 3}, answers));
    EXPECT_EQ(buttons, (QList<int32_t>{3, 3}));
    EXPECT_EQ(bytesOf(m_out + QStringLiteral("食品.lzh")), QByteArray("old"));
    EXPECT_NE(bytesOf(m_out + QStringLiteral("料理.lzh")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo::exists(m_out + QStringLiteral("献立.lzh")));

    // One item alone is asked with Yes and No; No writes nothing and is no success.
    buttons.clear();
    EXPECT_FALSE(FncBackupItems(m_out, 5, {1}, answers));
    EXPECT_EQ(buttons, QList<int32_t>{4});
    EXPECT_EQ(bytesOf(m_out + QStringLiteral("食品.lzh")), QByteArray("old"));
}

TEST_F(BackupItems, AHealthRecordWithoutItsFolderSaysItHasNoData)
{
    // No Kenk1003 folder was made. The job must say so in one message and leave no empty archive
    // behind.
    EXPECT_FALSE(FncBackupKenkou(m_out, QStringLiteral("Kenk1003/"), QStringLiteral("花子"), ui()));
    EXPECT_EQ(boxes, QStringList{msg::kNoHealthData});
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("健康(花子).lzh")));
}

namespace {

// Reads n bytes from at as a little-endian number, highest byte first. Bytes 34 12 with n = 2 give
// 0x12, then 0x12 << 8 | 0x34 = 0x1234. The cast to uchar keeps a byte above 0x7F from being
// widened as a negative number. n may be 4 at most, the size of the result.
quint32 leOf(const QByteArray& b, qsizetype at, int n)
{
    quint32 v = 0;
    for (int k = n - 1; k >= 0; --k) v = v << 8 | uchar(b[at + k]);
    return v;
}

// One byte of a backup archive (level-2 headers) changed: the second header's CRC, after the
// first header (its size the first field) and the first member's packed bytes; or the first
// member's method made one no reader knows (its closing "-" as "z").
QByteArray damagedSecondHeader(QByteArray archive)
{
    // The first header's size plus the packed size at offset 7 gives the start of the second
    // header. With 60 and 500 that is 560, and the byte changed is 587. The archive must hold at
    // least two members.
    const qsizetype second = leOf(archive, 0, 2) + leOf(archive, 7, 4);
    // XOR with a value other than 0 changes the byte whatever it was, so the stored CRC can no
    // longer match.
    archive[second + 27] = char(uchar(archive[second + 27]) ^ 0x55);
    return archive;
}

QByteArray unknownFirstMethod(QByteArray archive)
{
    // The method is five characters from offset 2, such as -lh5-, so its closing dash is at offset
    // 6. The test asserts this layout before it calls here.
    archive[6] = 'z';
    return archive;
}

// One kind of damage: a name for the test and the function that returns a changed copy of the
// archive.
struct DamagedArchive
{
    const char* label;
    QByteArray (*change)(QByteArray);
};

// GoogleTest finds this by its name and prints the label. Without it a failing case would show the
// struct's raw bytes.
void PrintTo(const DamagedArchive& d, std::ostream* os) { *os << d.label; }

// The fixture already brings GoogleTest's Test base, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class DamagedBackup : public BackupItems, public ::testing::WithParamInterface<DamagedArchive>
{
};

}  // namespace

// A backup file whose headers the reading library walks otherwise than they stand once restored
// only some of the item's files, or one file's bytes under another's name, and said it worked.
TEST_P(DamagedBackup, IsAFailedRestoreToldInJapaneseWithTheDataLeftAsItWas)
{
    // This item is made of two databases, which gives the archive the second member that one kind
    // of damage needs. Each has one row now and none later, so a restored file would differ from
    // the live one.
    makeDb(orb() + "Calender.mdb", {QStringLiteral("CREATE TABLE 予定 (Cd LONG)"),
                                    QStringLiteral("INSERT INTO 予定 VALUES (1)")});
    makeDb(orb() + "Kinen.mdb", {QStringLiteral("CREATE TABLE 記念日 (Cd LONG)"),
                                 QStringLiteral("INSERT INTO 記念日 VALUES (2)")});
    ASSERT_TRUE(FncBackupItems(m_out, AreaDaily, {1}, ui())) << boxes.join("|").toStdString();
    const QString archive = m_out + QStringLiteral("カレンダー.lzh");
    const QByteArray whole = bytesOf(archive);
    ASSERT_EQ(whole.mid(2, 3), QByteArray("-lh"));
    ASSERT_EQ(whole[6], '-');
    putBytes(archive, GetParam().change(whole));
    // Typed since the backup: what the failed restore must keep.
    makeDb(orb() + "Calender.mdb", {QStringLiteral("CREATE TABLE 予定 (Cd LONG)")});
    makeDb(orb() + "Kinen.mdb", {QStringLiteral("CREATE TABLE 記念日 (Cd LONG)")});
    // Taken after the tables were made anew, so these bytes are the state the failed restore must
    // leave, not the state in the backup.
    const QByteArray calendar = bytesOf(orb() + "Calender.mdb");
    const QByteArray days = bytesOf(orb() + "Kinen.mdb");
    boxes.clear();
    EXPECT_FALSE(FncRecoverItems(m_out, AreaDaily, 1, ui()));
    EXPECT_EQ(boxes.size(), 1) << boxes.join("|").toStdString();
    const QString box = boxes.value(0);
    EXPECT_TRUE(box.startsWith(msg::kRecoverProcessFailed)) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("見出しが壊れています"))) << box.toStdString();
    // Compared inside EXPECT_TRUE, so that a failure prints one short line and not the bytes of
    // both databases.
    EXPECT_TRUE(bytesOf(orb() + "Calender.mdb") == calendar) << "Calender.mdb changed";
    EXPECT_TRUE(bytesOf(orb() + "Kinen.mdb") == days) << "Kinen.mdb changed";
}

INSTANTIATE_TEST_SUITE_P(
    OneByteChanged, DamagedBackup,
    ::testing::Values(DamagedArchive{"second_header_crc", &damagedSecondHeader},
                      DamagedArchive{"unknown_first_method", &unknownFirstMethod}),
    [](const auto& info) { return std::string(info.param.label); });
