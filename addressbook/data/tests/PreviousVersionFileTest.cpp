/*
 * Builds small Jet databases in the previous version's table layout, loads them through the shared
 * store and checks the records that come out. Each test fills table descriptions, has them written
 * into a fresh temporary folder, then opens the result either with LoadFile or directly with
 * MdbFile and the mdb command-line tools. Reading through both routes separates errors in the
 * written file from errors in the conversion. The store is reached through abk(), so it has to be
 * reset before a test starts.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/recstore.h"
#include "addressbook/testsupport/JetTestFile.h"
#include "platform/mdbread/MdbFile.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

using testsupport::JetTable;

// A file that cannot be opened gives an empty array, while a readable one gives 32 bytes, even
// when it has no content.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class PreviousVersionFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAddressbook();
        // File names are appended straight to this path, so it has to end with a separator for the
        // files to land inside the folder.
        m_dir = platform::testing::makeTempFolder(QStringLiteral("abkjet"));
    }
    recstore_c& store() { return abk().store; }
    // A previous-version book: the main table, the joint names, the two unread tables.
    QString write(const QString& name, const JetTable& main, const JetTable& joints)
    {
        // The main table goes first and the joint names second, followed by the side tables. The
        // expected table lists in the tools test depend on this order.
        std::vector<JetTable> tables{main, joints};
        for (const JetTable& t : testsupport::PreviousVersionSideTables()) tables.push_back(t);
        const QString path = m_dir + name;
        QString err;
        // A fatal assertion cannot be used in a function that returns a value, so a failed write
        // is recorded and the path is still returned.
        EXPECT_TRUE(testsupport::WriteJetFile(path, tables, &err)) << err.toStdString();
        return path;
    }
    QString m_dir;
};

TEST_F(PreviousVersionFileTest, RowsAndJointNamesBecomeRecords)
{
    JetTable main = testsupport::Quillane5Table();
    // ID1 and ID2 are the links to the joint names: 7 leads to the rows for the home side, 8 to
    // those for the company side.
    main.addRow({{"CallName", "やまだ"},
                 {"ContactName", "山田 太郎"},
                 {"Address", "東京都千代田区千代田１－１"},
                 {"PostalCode", "100-0001"},
                 {"BunruiFlag", 1},
                 {"BirthDay", QDate(1970, 5, 3)},
                 {"EMailNo2", "taro@example.jp"},
                 {"EMailSendNoFlag", 17},
                 {"KeitaiNo1", "090-1111-2222"},
                 {"KeitaiSelect", 3},
                 {"Bikou", "「引用」\"と\",カンマ"},
                 {"ID1", 7},
                 {"ID2", 8}});
    // No joint row has the ID 9, so this record checks that a link without a match does not stop
    // the load.
    main.addRow({{"CallName", "すずき"}, {"ContactName", "鈴木 一郎"}, {"ID1", 9}});
    JetTable joints = testsupport::LumoraTable();
    // Two rows share the ID 7 and must fill consecutive items, 47 and 48, in the order they were
    // added. This row leaves out Keisyou to check the default text expected in item 52.
    joints.addRow({{"Name", "花子"}, {"Print_Flag", 2}, {"ID", 7}});
    joints.addRow({{"Name", "次郎"}, {"Keisyou", "くん"}, {"Print_Flag", 1}, {"ID", 7}});
    joints.addRow({{"Name", "会社の人"}, {"Print_Flag", 2}, {"ID", 8}});
    const QString path = write(QStringLiteral("old.adb"), main, joints);
    const QByteArray before = digest(path);

    ASSERT_EQ(store().LoadFile(path, false), 0) << store().lastError().toStdString();
    EXPECT_EQ(store().m_kind, kKindPrevious);
    EXPECT_EQ(store().m_fromOlder, 1);
    ASSERT_EQ(store().RecordCount(), 2);
    const addressbookrec_c* r = nullptr;
    // Positions start at 1. The record is looked up by name, so the test does not depend on how
    // the two records are sorted.
    for (int p = 1; p <= 2; ++p)
        if (store().GetRecord(p)->m_items[kItemName] == QStringLiteral("山田 太郎"))
            r = store().GetRecord(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->m_items[kItemReading], "やまだ");
    EXPECT_EQ(r->m_items[8], "東京都千代田区千代田１－１");
    // The category bits are mirrored by the conversion: the stored 1, the lowest bit, becomes the
    // highest one. Item 18 repeats the value as eight hex digits.
    EXPECT_EQ(r->m_bunrui, 0x80000000u);
    EXPECT_EQ(r->m_items[18], "80000000");
    // The stored 17 has to become selection 2, and the general mail item then takes the address
    // from EMailNo2.
    EXPECT_EQ(r->m_mailSel, 2);
    EXPECT_EQ(r->m_items[kItemMail], "taro@example.jp");
    EXPECT_EQ(r->m_mobileSel, 1);
    EXPECT_EQ(r->m_items[11], "「引用」\"と\",カンマ");
    EXPECT_EQ(r->m_items[47], "花子");
    EXPECT_EQ(r->m_items[52], "(既定値)");
    // The print flags are translated, not copied: a stored 2 becomes 1, and the stored 1 of the
    // second name becomes 0.
    EXPECT_EQ(r->m_homeJointPrint[0], 1);
    EXPECT_EQ(r->m_items[48], "次郎");
    EXPECT_EQ(r->m_items[53], "くん");
    EXPECT_EQ(r->m_homeJointPrint[1], 0);
    EXPECT_EQ(r->m_items[57], "会社の人");
    // The user's file is only read.
    EXPECT_EQ(digest(path), before);
}

TEST_F(PreviousVersionFileTest, ManyPagesOfRowsAreReadInStoredOrder)
{
    JetTable main = testsupport::Quillane5Table();
    const int count = 3000;
    // The number is padded to five digits so that text order equals number order; unpadded, 10
    // would sort before 2. The address repeats one character sixty times and changes it from row
    // to row, so text taken from a neighbouring row would show.
    for (int i = 1; i <= count; ++i)
        main.addRow({{"CallName", QStringLiteral("よみ%1").arg(i, 5, 10, QLatin1Char('0'))},
                     {"ContactName", QStringLiteral("名前%1").arg(i)},
                     {"Address", QString(60, QChar(0x3042 + i % 80))}});
    const QString path = write(QStringLiteral("big.adb"), main, testsupport::LumoraTable());
    ASSERT_EQ(store().LoadFile(path, false), 0) << store().lastError().toStdString();
    ASSERT_EQ(store().RecordCount(), count);
    // The order has to be chosen before positions are compared with row numbers, because GetRecord
    // counts in the current order.
    store().UseReadingOrder();
    EXPECT_EQ(store().GetRecord(1)->m_items[kItemName], "名前1");
    EXPECT_EQ(store().GetRecord(count)->m_items[kItemName], QStringLiteral("名前%1").arg(count));
    EXPECT_EQ(store().GetRecord(count)->m_items[8], QString(60, QChar(0x3042 + count % 80)));
}

TEST_F(PreviousVersionFileTest, TheFirstMainTableInTheListDecidesAndOthersOpenNoBook)
{
    JetTable other;
    other.name = QStringLiteral("Memo");
    other.columns = {{QStringLiteral("Text")}};
    other.addRow({{"Text", "x"}});
    {
        // Only tables the address book does not know: no book opens.
        const QString path = m_dir + QStringLiteral("none.adb");
        QString err;
        // The list is passed directly because write() would add the main table, and the file would
        // then be a book.
        ASSERT_TRUE(testsupport::WriteJetFile(path, {other}, &err));
        EXPECT_EQ(store().LoadFile(path, false), -1);
        EXPECT_EQ(store().lastError(), msg::kOpenFailed);
    }
    {
        // A damaged file (its first page only) is refused, nothing crashes.
        const QString whole = write(QStringLiteral("whole.adb"), testsupport::Quillane5Table(),
                                    testsupport::LumoraTable());
        QFile f(whole);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(4096);
        f.close();
        const QString cut = m_dir + QStringLiteral("cut.adb");
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(head);
        // Closing flushes the buffered bytes, so LoadFile finds all 4096 of them on disk.
        out.close();
        // Any non-zero result is accepted, since the point is only that the load fails and leaves
        // no records behind.
        EXPECT_NE(store().LoadFile(cut, false), 0);
        EXPECT_EQ(store().RecordCount(), 0);
    }
}

TEST_F(PreviousVersionFileTest, WrittenFilesReadWithTheLibraryAndItsTools)
{
    JetTable main = testsupport::Quillane5Table();
    main.addRow({{"ContactName", "山田 太郎"}, {"BunruiFlag", 5}, {"ID1", 3}});
    const QString path = write(QStringLiteral("tools.mdb"), main, testsupport::LumoraTable());
    QString err;
    auto file = platform::mdbread::MdbFile::open(path, &err);
    ASSERT_TRUE(file) << err.toStdString();
    EXPECT_EQ(file->tables(),
              (QStringList{"Quillane5", "Lumora", "Quillane5Bunrui", "Quillane5Sub"}));
    EXPECT_EQ(file->columns("Quillane5").size(), 53);
    EXPECT_EQ(file->columns("Lumora").size(), 15);
    // The lookup ignores case and returns the name as it is spelled in the file.
    EXPECT_EQ(file->findTable("quillane5sub"), "Quillane5Sub");
    EXPECT_EQ(file->rowCount("Quillane5"), 1);
    std::vector<QVariant> row;
    ASSERT_TRUE(file->forEachRow(
        "Quillane5",
        [&](const std::vector<QVariant>& r) {
            // The values are copied out so that they can be checked after the walk; with a single
            // row, the last one seen is the one wanted.
            row = r;
            return true;
        },
        &err));
    const QStringList cols = file->columns("Quillane5");
    EXPECT_EQ(row[size_t(cols.indexOf("ContactName"))].toString(), "山田 太郎");
    EXPECT_EQ(row[size_t(cols.indexOf("BunruiFlag"))].toLongLong(), 5);
    // A column that was not given to addRow is stored as null and comes back as an invalid
    // QVariant, not as empty text.
    EXPECT_FALSE(row[size_t(cols.indexOf("Address"))].isValid());
    EXPECT_FALSE(platform::mdbread::MdbFile::open(m_dir + "missing.mdb", &err));

    // The library's own command-line tools read the same file.
    const QString tables = QStandardPaths::findExecutable(QStringLiteral("mdb-tables"));
    const QString exporter = QStandardPaths::findExecutable(QStringLiteral("mdb-export"));
    // Without the installed tools the test fails here; it is not skipped.
    ASSERT_FALSE(tables.isEmpty());
    ASSERT_FALSE(exporter.isEmpty());
    QProcess p;
    // The option -1 prints one table name per line, which the split below relies on.
    p.start(tables, {QStringLiteral("-1"), path});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"Quillane5", "Lumora", "Quillane5Bunrui", "Quillane5Sub"}));
    p.start(exporter, {path, QStringLiteral("Quillane5")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // One header line and one record; the empty part after the last newline is dropped by the
    // split.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Address,Address2,Bikou,BirthDay,"));
    EXPECT_TRUE(lines[1].contains("\"山田 太郎\""));
}

}  // namespace
}  // namespace addressbook
