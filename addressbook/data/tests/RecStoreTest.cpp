/*
 * Exercises the record store through its whole life: new book, adding, sorting, searching,
 * overwriting, saving, loading and closing. Tests in the fixture mostly use the shared store from
 * abk(), which is reset beforehand, and create a second recstore_c where two books must exist
 * together or a saved one is read back. Older formats are covered by building the input on the
 * spot, as SQL tables for the previous version and as raw bytes for the fourth. Positions passed
 * to the store start at 1 and follow the current sort order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/recstore.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using platform::jet::Database;
using platform::jet::Error;

addressbookrec_c person(const QString& reading, const QString& name, std::uint32_t bits = 0)
{
    addressbookrec_c r;
    r.m_items[kItemReading] = reading;
    r.m_items[kItemName] = name;
    r.m_bunrui = bits;
    return r;
}

// Uses lstat, so a symbolic link reports its own mode and not that of its target. Only the nine
// permission bits are kept, and -1 stands for a path that cannot be read.
int mode(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

class RecStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAddressbook();
        m_dir = platform::testing::makeTempFolder(QStringLiteral("abk"));
    }
    recstore_c& store() { return abk().store; }
    QString m_dir;
};

TEST_F(RecStoreTest, NewRecordDefaults)
{
    addressbookrec_c r;
    EXPECT_EQ(r.m_items[21], "81");
    EXPECT_EQ(r.m_items[24], "81");
    EXPECT_EQ(r.m_mailSel, -1);
    EXPECT_EQ(r.m_homePageSel, -1);
    EXPECT_EQ(r.m_mobileSel, -1);
    EXPECT_EQ(r.m_sender, -1);
    addressbookrec_c other = r;
    // The field m_rflag is left out of the comparison, so two records differing only there still
    // count as equal.
    other.m_rflag = 7;
    EXPECT_EQ(r.Compare(other), 0);
    other.m_items[1] = QStringLiteral("x");
    EXPECT_EQ(r.Compare(other), 1);
    // Starts as true so that the check below proves the call itself cleared it. Valid items run
    // from 0 to 81, which makes 82 the first index past the end.
    bool ok = true;
    EXPECT_TRUE(r.item_get(82, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(r.item_set(-1, "x"), -1);
}

TEST_F(RecStoreTest, WorkingDatabaseIsPrivateUniqueAndRemoved)
{
    // Both books are open at the same time, so a shared or fixed working path would show up as a
    // collision.
    recstore_c other;
    ASSERT_EQ(store().NewBook(), 0);
    ASSERT_EQ(other.NewBook(), 0);
    const QString a = store().workingDatabasePath();
    const QString b = other.workingDatabasePath();
    EXPECT_NE(a, b);
    // Octal modes: the folder and the file in it are open to their owner only.
    EXPECT_EQ(mode(QFileInfo(a).absolutePath()), 0700);
    EXPECT_EQ(mode(a), 0600);
    // A link planted under the old fixed name in the shared temporary folder is never touched.
    const QString planted = QDir::tempPath() + QStringLiteral("/LANE6AD.TMP");
    const QString victim = m_dir + QStringLiteral("victim.txt");
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("keep");
    v.close();
    // QFile::link does not replace an existing file, so a leftover of that name has to go first.
    QFile::remove(planted);
    // Linking may still fail, for example when the name cannot be freed; the result is kept so
    // that the cleanup removes only a link made here.
    const bool linked = QFile::link(victim, planted);
    // The book is closed and created again so that a working database is made while the link is in
    // place.
    store().CloseBook();
    ASSERT_EQ(store().NewBook(), 0);
    EXPECT_FALSE(QFileInfo(store().workingDatabasePath()).isSymLink());
    store().CloseBook();
    // The path of the first book is checked: closing has to remove the working file and also the
    // folder made for it.
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(a).absolutePath()));
    QFile check(victim);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("keep"));
    if (linked) QFile::remove(planted);
}

TEST_F(RecStoreTest, AddSaveAndLoadKeepsRecordsNamesAndConditions)
{
    ASSERT_EQ(store().NewBook(), 0);
    ASSERT_EQ(store().AddRecord(person("やまだ", "山田 太郎", 1), true), 0);
    ASSERT_EQ(store().AddRecord(person("あべ", "阿部 花子"), true), 0);
    // An empty reading is allowed and sorts ahead of the others, so this record, though added
    // last, becomes position 1.
    ASSERT_EQ(store().AddRecord(person("", "無名"), true), 0);
    store().m_itemNames[5] = QStringLiteral("自宅電話");
    classdata_c cond;
    cond.name = QStringLiteral("友人");
    cond.mask = cond.classBits = 1;
    // Marks the condition as one to be saved. The second one keeps the default and must be missing
    // from the file, which is why one row is expected there although two were added.
    cond.notStored = 0;
    store().AddClassData(cond);
    classdata_c temp;
    temp.name = QStringLiteral("一時");
    store().AddClassData(temp);
    // Four cases: a name set by the user, a built-in name, an item without a name, and an index
    // out of range, which gives a question mark.
    EXPECT_EQ(store().ItemName(5), "自宅電話");
    EXPECT_EQ(store().ItemName(6), "FAX");
    EXPECT_EQ(store().ItemName(30), "");
    EXPECT_EQ(store().ItemName(99), "?");
    ASSERT_EQ(store().VisibleCount(), 3);
    EXPECT_EQ(store().GetRecord(1)->m_items[1], "無名");  // "." keys first
    EXPECT_EQ(store().GetRecord(2)->m_items[1], "阿部 花子");
    // Removes the record with the empty reading, leaving two to be saved.
    EXPECT_EQ(store().DeleteRecord(1), 0);
    const QString path = m_dir + QStringLiteral("book.adb");
    ASSERT_EQ(store().SaveBookAs(path, false), 0);
    EXPECT_EQ(store().m_modified, 0);

    {
        Error err;
        auto db = Database::open(path, true, &err);
        ASSERT_TRUE(db) << err.text.toStdString();
        // The file is opened below the store to count rows: all 82 item names and 32 class names
        // are written whether changed or not, but only the two remaining records and the one
        // stored condition.
        for (auto [table, rows] : {std::pair{"Quillane6Title", 82}, std::pair{"Quillane6Class", 32},
                                   std::pair{"Quillane6", 2}, std::pair{"Quillane6ClassData", 1}}) {
            auto rs = db->openRecordset(QStringLiteral("SELECT * FROM %1").arg(table), &err);
            ASSERT_TRUE(rs) << table;
            EXPECT_EQ(rs->rowCount(), rows) << table;
        }
    }
    // The saved book stays held while it is open here; another store reads it once closed.
    store().CloseBook();
    recstore_c loaded;
    ASSERT_EQ(loaded.LoadFile(path, false), 0);
    ASSERT_EQ(loaded.VisibleCount(), 2);
    EXPECT_EQ(loaded.GetRecord(1)->m_items[1], "阿部 花子");
    const addressbookrec_c* yamada = loaded.GetRecord(2);
    ASSERT_TRUE(yamada);
    EXPECT_EQ(yamada->m_items[1], "山田 太郎");
    // The category bits, given as 1, are also kept as eight hex digits in item 18, without the
    // mirroring done for previous-version files.
    EXPECT_EQ(yamada->m_items[18], "00000001");
    EXPECT_EQ(loaded.ItemName(5), "自宅電話");
    ASSERT_EQ(loaded.m_classData.size(), 1u);
    EXPECT_EQ(loaded.m_classData[0].name, "友人");
    EXPECT_EQ(loaded.m_modified, 0);
}

TEST_F(RecStoreTest, NormalisationOfStoredRows)
{
    ASSERT_EQ(store().NewBook(), 0);
    // The \x01\x02 pair has to come back as a line break and the tab as a space.
    addressbookrec_c r = person("て", "a\x01\x02\tb");
    // Contains all three kinds of line end. In the company name each becomes one full-width space,
    // with \r\n counting as one and not two.
    r.m_items[kItemCompany] = QStringLiteral("株式\r\n会社\n\"引用\"\r");
    // In CP932 this is 399 × 2 + 1 + 2 = 801 bytes. Cutting off just one byte would split the last
    // character, so the whole character is dropped and 799 remain.
    r.m_items[kItemRemarks] = QString(399, QChar(u'あ')) + QStringLiteral("xあ");  // 801 bytes
    // Only the second mail address is filled and no selection is made, so the store must pick
    // number 2 and copy that address to the general mail item.
    r.m_items[35 + 1] = QStringLiteral("b@example.jp");
    // Both flags get the same out-of-range value, but only the second joint name has text. The
    // flag without a name falls to 0, the other becomes 1.
    r.m_homeJointPrint[0] = 5;
    r.m_homeJointPrint[1] = 5;
    r.m_items[48] = QStringLiteral("次郎");
    r.m_sender = 12;
    ASSERT_EQ(store().AddRecord(r, true), 0);
    const addressbookrec_c* got = store().GetRecord(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->m_items[kItemName], "a\r\n b");
    EXPECT_EQ(got->m_items[kItemCompany], QStringLiteral("株式　会社　\"引用\"　"));
    EXPECT_EQ(platform::text::cp932Length(got->m_items[kItemRemarks]), 799);
    EXPECT_EQ(got->m_mailSel, 2);
    EXPECT_EQ(got->m_items[kItemMail], "b@example.jp");
    EXPECT_EQ(got->m_homeJointPrint[0], 0);
    EXPECT_EQ(got->m_homeJointPrint[1], 1);
    // The sender value set on the incoming record is not kept; a newly added record has none.
    EXPECT_EQ(got->m_sender, -1);
    EXPECT_TRUE(got->m_items[kItemMobile].isEmpty());
}

TEST_F(RecStoreTest, FailedSaveKeepsTheWorkingSet)
{
    ASSERT_EQ(store().NewBook(), 0);
    ASSERT_EQ(store().AddRecord(person("やまだ", "山田"), true), 0);
    // The folder does not exist, so the save fails. The book has to stay marked as modified, with
    // its record still readable.
    EXPECT_EQ(store().SaveBookAs(m_dir + QStringLiteral("no/such/folder/x.adb"), false), -1);
    EXPECT_EQ(store().m_modified, 1);
    ASSERT_EQ(store().VisibleCount(), 1);
    ASSERT_TRUE(store().GetRecord(1));
    EXPECT_EQ(store().GetRecord(1)->m_items[1], "山田");
    // Adding and saving again shows that the failed attempt left the working database usable.
    ASSERT_EQ(store().AddRecord(person("あべ", "阿部"), true), 0);
    EXPECT_EQ(store().SaveBookAs(m_dir + QStringLiteral("ok.adb"), false), 0);
}

TEST_F(RecStoreTest, SortByNameSearchAndOverwrite)
{
    ASSERT_EQ(store().NewBook(), 0);
    // Names run against the readings, so sorting by name gives A, B, C while reading order gives
    // C, A, B.
    for (auto [reading, name] : {std::pair{"あ", "C"}, std::pair{"い", "A"}, std::pair{"う", "B"}})
        ASSERT_EQ(store().AddRecord(person(reading, name), true), 0);
    store().SortByItem(kItemName);
    EXPECT_EQ(store().GetRecord(1)->m_items[1], "A");
    EXPECT_EQ(store().GetRecord(3)->m_items[1], "C");
    ASSERT_EQ(store().AddRecord(person("え", "AA"), true), 0);
    // The new record is placed by the current sort, between A and B, and not appended at the end.
    EXPECT_EQ(store().GetRecord(2)->m_items[1], "AA");
    int pos = 0, item = 0;
    EXPECT_EQ(store().Search(QStringLiteral("B"), 1, kItemName, false, &pos, &item), 1);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(store().Search(QStringLiteral("Z"), 1, kItemName, false, &pos, &item), 0);
    // Position 0 lies before the first record, so this search finds nothing even though A is at
    // position 1.
    EXPECT_EQ(store().Search(QStringLiteral("A"), 0, kItemName, true, &pos, &item), 0);
    // Works on a copy, so the stored record changes only through OverwriteRecord.
    addressbookrec_c changed = *store().GetRecord(1);
    changed.m_items[1] = QStringLiteral("Z");
    int newPos = 0;
    ASSERT_EQ(store().OverwriteRecord(1, changed, &newPos), 0);
    // Renaming A to Z turns the order into AA, B, C, Z, and the call reports where the record
    // went.
    EXPECT_EQ(newPos, 4);
    store().UseReadingOrder();
    EXPECT_EQ(store().GetRecord(1)->m_items[1], "C");
}

TEST_F(RecStoreTest, PreviousVersionDatabaseIsConverted)
{
    const QString path = m_dir + QStringLiteral("old.adb");
    {
        // The database lives in this inner block so that it is closed before LoadFile opens the
        // same path.
        Error err;
        auto db = Database::create(path, &err);
        ASSERT_TRUE(db);
        // Only 12 columns are created, far fewer than a full table of this version has, so the
        // conversion also has to cope with absent columns.
        ASSERT_TRUE(db->execute(
            "CREATE TABLE Quillane5 (Address TEXT(120), BunruiFlag LONG, CallName TEXT(60), "
            "ContactName TEXT(40), EMailNo1 TEXT(120), EMailNo2 TEXT(120), EMailSendNoFlag BYTE, "
            "KeitaiNo1 TEXT(34), KeitaiSelect BYTE, PrintJitajuOrCompanyFlag BYTE, ID1 LONG, "
            "ID2 LONG)",
            &err))
            << err.text.toStdString();
        ASSERT_TRUE(
            db->execute("CREATE TABLE Lumora (Keisyou TEXT(18), Name TEXT(40), "
                        "Print_Flag BYTE, ID LONG)",
                        &err));
        // There is no column list, so the values must follow the order of the CREATE TABLE
        // statement. Both ID1 and ID2 are 5.
        ASSERT_TRUE(
            db->execute("INSERT INTO Quillane5 VALUES ('東京', 1, 'やまだ', '山田', "
                        "'a@x', 'b@x', 17, '090', 3, 7, 5, 5)",
                        &err))
            << err.text.toStdString();
        ASSERT_TRUE(db->execute("INSERT INTO Lumora VALUES ('', '花子', 2, 5)", &err));
    }
    ASSERT_EQ(store().LoadFile(path, false), 0);
    EXPECT_EQ(store().m_kind, kKindPrevious);
    EXPECT_EQ(store().m_fromOlder, 1);
    const addressbookrec_c* r = store().GetRecord(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->m_bunrui, 0x80000000u);
    EXPECT_EQ(r->m_items[18], "80000000");
    EXPECT_EQ(r->m_mailSel, 2);
    EXPECT_EQ(r->m_items[kItemMail], "b@x");
    EXPECT_EQ(r->m_mobileSel, 1);
    EXPECT_EQ(r->m_printSide, 0);
    // Since both links are 5, the single joint row appears on the home side in item 47 and on the
    // company side in item 57.
    EXPECT_EQ(r->m_items[47], "花子");
    EXPECT_EQ(r->m_items[57], "花子");
    EXPECT_EQ(r->m_items[52], "(既定値)");
    EXPECT_EQ(r->m_homeJointPrint[0], 1);
}

QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(qint16(v), b.data());
    return b;
}
QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}
// The length in front includes the closing zero byte: two kana take 4 bytes in CP932, so the count
// is 5 and the whole result 7 bytes.
QByteArray counted(const QString& s)
{
    const QByteArray b = platform::text::toCp932(s) + '\0';
    return le16(int(b.size())) + b;
}

// A fourth-version file with the given records (items 0-29 each), the table offset shifted by
// tableShift to make it unreachable.
QByteArray fourthFile(const std::vector<QStringList>& records, qint32 tableShift = 0)
{
    QByteArray head = "_NM101_";
    // Each name follows a 16-bit 1, and a 16-bit 0 ends the list.
    QByteArray names = le16(1) + counted(QStringLiteral("よみ")) + le16(1) +
                       counted(QStringLiteral("~~NULL")) + le16(0);
    QByteArray body;
    std::vector<qint32> offsets;
    // The 8 covers the two 32-bit numbers after the signature, the record count and the table
    // offset. With 7 bytes of signature and 22 of names, the first record starts at 7 + 8 + 22 =
    // 37.
    const qint32 base = qint32(head.size() + 8 + names.size());
    for (const QStringList& items : records) {
        offsets.push_back(base + qint32(body.size()));
        QByteArray header(70, '\0');
        QByteArray texts;
        for (int i = 0; i < 30; ++i) {
            // A list shorter than 30 yields empty text for the rest, which still takes one byte
            // for its terminator.
            const QByteArray t = platform::text::toCp932(items.value(i)) + '\0';
            // Text lengths sit from byte 6 of the header, two bytes each: item 0 at 6, item 29 at
            // 64. The remaining header bytes stay zero.
            qToLittleEndian<qint16>(qint16(t.size()), header.data() + 6 + 2 * i);
            texts += t;
        }
        body += le16(1) + header + texts;
    }
    const qint32 table = base + qint32(body.size());
    QByteArray tableBytes;
    // A table entry is 16 bytes, with the record's offset from the start of the file in bytes 8 to
    // 11.
    for (qint32 off : offsets) tableBytes += QByteArray(8, '\0') + le32(off) + QByteArray(4, '\0');
    // The shift changes only the stored offset; the table itself stays directly behind the
    // records.
    return head + le32(qint32(records.size())) + le32(table + tableShift) + names + body +
           tableBytes;
}

// A failed assertion leaves only this helper, so the calling test carries on. The data is flushed
// when the file object goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(RecStoreTest, FourthVersionFiles)
{
    QStringList items;
    for (int i = 0; i < 30; ++i) items << QString();
    items[0] = QStringLiteral("すずき");
    items[1] = QStringLiteral("鈴木");
    // A single old item holds both joint names; the comma separates them into items 47 and 48.
    items[9] = QStringLiteral("一郎,二郎");
    items[13] = QStringLiteral("090-1");
    items[15] = QStringLiteral("s@x");
    const QString good = m_dir + QStringLiteral("a.nma");
    // The same record is written twice, and both must be loaded, so equal records are not merged.
    writeFile(good, fourthFile({items, items}));
    ASSERT_EQ(store().LoadFile(good, false), 0) << store().lastError().toStdString();
    EXPECT_EQ(store().m_kind, kKindFourth);
    ASSERT_EQ(store().VisibleCount(), 2);
    const addressbookrec_c* r = store().GetRecord(1);
    EXPECT_EQ(r->m_items[1], "鈴木");
    EXPECT_EQ(r->m_items[47], "一郎");
    EXPECT_EQ(r->m_items[48], "二郎");
    EXPECT_EQ(r->m_homeJointPrint[1], 1);
    // Items move to new numbers on loading: the old 13 becomes 27 and the old 15 becomes 35.
    EXPECT_EQ(r->m_items[27], "090-1");
    EXPECT_EQ(r->m_mobileSel, 1);
    EXPECT_EQ(r->m_items[35], "s@x");
    EXPECT_EQ(store().ItemName(0), "よみ");
    // The bytes built here contain no class names, so this text is a default.
    EXPECT_EQ(store().m_classNames[0], "友人・知人");

    // Each case breaks one thing and expects its own code: another version number in the
    // signature, a table offset 100000 bytes too far, a negative record count, and no signature at
    // all.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int result;
    } cases[] = {
        {"old.nma", QByteArray("_NM100_") + QByteArray(20, '\0'), -1},
        {"table.nma", fourthFile({items}, 100000), -4},
        {"count.nma", QByteArray("_NM101_") + le32(-1) + le32(0), -3},
        {"text.nma", QByteArray("just some text"), -2},
    };
    for (const Case& c : cases) {
        const QString path = m_dir + QString::fromLatin1(c.name);
        writeFile(path, c.bytes);
        // A new store for each case keeps one failure from influencing the next.
        recstore_c s;
        EXPECT_EQ(s.LoadFile(path, false), c.result) << c.name;
        EXPECT_EQ(s.VisibleCount(), 0) << c.name;
    }
}

}  // namespace
}  // namespace addressbook
