/*
 * Exercises how address records go in and out of the book as CSV, tab-separated text and clipboard
 * text. Most tests follow one path: a line is split into fields, a mapping indexed by item number
 * says which column fills which item, and the records land in a store that is then queried or
 * written out and read again. A flags object travels along; it carries a mode switch in and
 * outcomes such as a refusal text or a reached limit back out. The main store belongs to shared
 * address book state, so it is reset and given a new book before each test body runs.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstdlib>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "platform/jet/Jet.h"
#include "platform/paths/ByteNames.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

class CsvTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a book that
    // failed to open.
    void SetUp() override
    {
        resetAddressbook();
        ASSERT_EQ(store().NewBook(), 0);
        m_dir = platform::testing::makeTempFolder(QStringLiteral("abkcsv"));
    }
    // The same shared book on each call, so records added earlier in a test are still there. Tests
    // that read an export back use a local recstore_c instead, which keeps the two sets of records
    // apart.
    recstore_c& store() { return abk().store; }
    // Checks the open with EXPECT because ASSERT macros return without a value and cannot be used
    // in a function that returns one. The QFile closes on return, so the bytes are on disk before
    // the caller hands the path to a reader.
    QString write(const QString& name, const QString& text)
    {
        const QString path = m_dir + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::text::toCp932(text));
        return path;
    }
    // File names are appended with no separator, so this path has to end in a slash for the files
    // to land inside the folder.
    QString m_dir;
};

TEST_F(CsvTest, SplitsLines)
{
    // The quoted cases show that a comma inside quotes does not split, that a backslash before a
    // quote is dropped, and that text between a closing quote and the next comma is lost: "tail"
    // vanishes. Unquoted fields lose leading spaces but keep trailing ones, and "a,," gives three
    // fields because the empty one at the end counts.
    struct Case
    {
        QString line;
        QStringList fields;
    } cases[] = {
        {QStringLiteral("山田,太郎"), {"山田", "太郎"}},
        {QStringLiteral("山田\t太郎"), {"山田", "太郎"}},
        // A line of tabs is tab-separated, whatever commas its fields hold.
        {QStringLiteral("a\tb,c"), {"a", "b,c"}},
        {QStringLiteral("\"東京都,港区\",x"), {"東京都,港区", "x"}},
        {QStringLiteral("\"say \\\"hi\\\"\"tail,y"), {"say \"hi\"", "y"}},
        {QStringLiteral("  a , b"), {"a ", "b"}},
        {QStringLiteral("a,,"), {"a", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCsvLine(c.line, 256), c.fields) << c.line.toStdString();
    // The second argument caps the number of fields: three values with a cap of 2 give a list of
    // two.
    EXPECT_EQ(SplitCsvLine(QStringLiteral("a,b,c"), 2).size(), 2);
}

TEST_F(CsvTest, FieldsBecomeRecords)
{
    // Indexed by item, holding the column that feeds it; -1 means no column. It is filled with -1
    // first because column 0 is a real column.
    CsvMapping m;
    m.fill(-1);
    m[kItemName] = 0;
    m[kItemReading] = 1;
    m[kItemCountry] = 2;
    m[kItemJointText] = 3;
    // Column 4 feeds the choice of mail address. When it is empty the choice follows the addresses
    // present: case A has only the second one and gets 2, case C only the first and gets 1.
    m[68] = 4;
    m[kItemMail1] = 5;
    m[kItemMail1 + 1] = 6;
    CsvFlags flags;
    struct Case
    {
        QStringList fields;
        // An empty country and "0" both become "81", while "1" is kept.
        QString country;
        int mailSel;
        // How many joint print marks get set, one for each piece of the joint text. "x\r\ny,z"
        // breaks at the line end and at the comma, giving 3; "p," gives 1 because the empty piece
        // after the comma sets none.
        int joints;
    } cases[] = {
        {{"A", "あ", "", "", "", "", "m2"}, "81", 2, 0},
        {{"B", "い", "0", "x\r\ny,z", "4", "m1"}, "81", 1, 3},  // "4" is none: the first address
        {{"C", "う", "1", "p,", "", "m1"}, "1", 1, 1},
    };
    // Positions count from 1. The readings あ, い, う rise in kana order, so the nth case is at
    // position n whether the store sorts by reading or keeps the order of adding.
    int pos = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(BuildRecordFromFields(c.fields, m, 0, store(), flags), 0);
        const addressbookrec_c* r = store().GetRecord(++pos);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->m_items[kItemCountry], c.country) << pos;
        EXPECT_EQ(r->m_mailSel, c.mailSel) << pos;
        int joints = 0;
        for (int i = 0; i < 5; ++i) joints += r->m_homeJointPrint[size_t(i)];
        EXPECT_EQ(joints, c.joints) << pos;
        // No column is mapped to the honorific, so its value can only come from the defaults.
        EXPECT_EQ(r->m_items[kItemHonorific], msg::kDefaultHonorific);
    }
}

TEST_F(CsvTest, PlainExportReadsBackAndQuotesSurvive)
{
    CsvFlags flags;
    addressbookrec_c r;
    NewRecordDefaults(r, 1);
    r.m_items[kItemReading] = QStringLiteral("やまだ");
    r.m_items[kItemName] = QStringLiteral("山田 \"太郎\"");
    // The comma must stay inside the quoted field, and the line break must become one full-width
    // space, which keeps the record on a single line of the file. The company below checks the
    // same for a bare line feed.
    r.m_items[kItemAddress] = QStringLiteral("東京都,港区\r\n1-1");
    r.m_items[kItemCompany] = QStringLiteral("会社\n名");
    ASSERT_EQ(store().AddRecord(r, true), 0);
    const QString path = m_dir + QStringLiteral("out.csv");
    ASSERT_EQ(WriteAddressFileCsv(store(), path, flags), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = platform::text::fromCp932(f.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"氏名\",\"読み\",\"敬称\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"東京都,港区　1-1\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"山田 \"\"太郎\"\"\""))) << "a quote doubled";
    EXPECT_FALSE(text.contains(QStringLiteral("\\\""))) << "no backslash before a quote";
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));

    // Read back twice: the quotes come back whole every round.
    for (int round = 0; round < 2; ++round) {
        recstore_c again;
        ASSERT_EQ(again.NewBook(), 0);
        // The 1 passes over the title line that the export wrote; files without titles are read
        // with 0 in the tests below.
        ASSERT_EQ(ReadCsvFile(path, 1, 44, PlainLayoutMapping(), again, flags), 0);
        ASSERT_EQ(again.VisibleCount(), 1);
        EXPECT_EQ(again.GetRecord(1)->m_items[kItemName], "山田 \"太郎\"");
        EXPECT_EQ(again.GetRecord(1)->m_items[kItemAddress], "東京都,港区　1-1");
        EXPECT_EQ(again.GetRecord(1)->m_items[kItemCompany], "会社　名");
        // Overwrites the file with what was just read, so the second round starts from the first
        // round's result. A quote lost or doubled on the way would show up there.
        ASSERT_EQ(WriteAddressFileCsv(again, path, flags), 0);
    }

    // A book without records still exports its title line, hence exactly one line end in the file.
    recstore_c empty;
    ASSERT_EQ(empty.NewBook(), 0);
    ASSERT_EQ(WriteAddressFileCsv(empty, path, flags), 0);
    QFile g(path);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll().count("\r\n"), 1);
}

// A plain export written by older versions escaped its quotes with backslashes: it still reads
// back whole. A file with nothing to read is told so in Japanese, before any mapping is shown.
TEST_F(CsvTest, AnOlderExportReadsBackAndAnEmptyFileIsToldAsEmpty)
{
    CsvFlags flags;
    addressbookrec_c r;
    NewRecordDefaults(r, 1);
    r.m_items[kItemReading] = QStringLiteral("やまだ");
    r.m_items[kItemName] = QStringLiteral("山田 \"太郎\"");
    // The remark holds a backslash that escapes nothing, to check that a doubled backslash is read
    // back as one.
    r.m_items[kItemRemarks] = QStringLiteral("C:\\住所");
    ASSERT_EQ(store().AddRecord(r, true), 0);
    const QString path = m_dir + QStringLiteral("older.csv");
    ASSERT_EQ(WriteAddressFileCsv(store(), path, flags), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = platform::text::fromCp932(f.readAll());
    // The same QFile is opened again for writing below, and QFile refuses to open while it is
    // already open.
    f.close();
    text.replace(QStringLiteral("\"山田 \"\"太郎\"\"\""), QStringLiteral("\"山田 \\\"太郎\\\"\""));
    text.replace(QStringLiteral("C:\\住所"), QStringLiteral("C:\\\\住所"));
    // Proves that both replacements found their text. Had they missed, the file would still be in
    // today's form and the test would pass without reading a backslash escape.
    ASSERT_TRUE(text.contains(QStringLiteral("\\\"太郎\\\"")) &&
                text.contains(QStringLiteral("C:\\\\住所")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(platform::text::toCp932(text));
    f.close();
    recstore_c again;
    ASSERT_EQ(again.NewBook(), 0);
    ASSERT_EQ(ReadCsvFile(path, 1, 44, PlainLayoutMapping(), again, flags), 0);
    ASSERT_EQ(again.VisibleCount(), 1);
    EXPECT_EQ(again.GetRecord(1)->m_items[kItemName], "山田 \"太郎\"");
    EXPECT_EQ(again.GetRecord(1)->m_items[kItemRemarks], "C:\\住所");

    // Three kinds of nothing: no bytes at all, line ends only, and a lone UTF-8 byte order mark.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("\xEF\xBB\xBF")}) {
        const QString empty = m_dir + QStringLiteral("empty.csv");
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly | QIODevice::Truncate));
        e.write(bytes);
        e.close();
        QStringList fields;
        QString refusal;
        EXPECT_FALSE(ReadCsvSample(empty, 0, &fields, &refusal)) << bytes.toHex().toStdString();
        EXPECT_EQ(refusal, QStringLiteral("このファイルには住所のデータがありません。"));
        EXPECT_TRUE(fields.isEmpty());
    }
}

// Files copied from an older Windows machine keep their names in CP932 bytes, which Qt can
// neither list nor open: they are read by the names as that machine shows them, and what is no
// plain file is refused as under any other name.
TEST_F(CsvTest, AFileNamedInCp932BytesIsReadByItsShownName)
{
    const QByteArray dir = QFile::encodeName(m_dir);
    const QByteArray csv = dir + "\x8f\x5a\x8f\x8a\x98\x5e.csv";           // 住所録.csv
    const QByteArray fifo = dir + "\x83\x74\x83\x42\x83\x74\x83\x48.csv";  // フィフォ.csv
    // Unlinks by raw bytes when the test ends, also when an ASSERT returns early. It is set up
    // before the files exist; unlinking a name that was never created just fails and is ignored.
    struct Removed
    {
        QList<QByteArray> names;
        ~Removed()
        {
            for (const QByteArray& n : names) ::unlink(n.constData());
        }
    } removed{{csv, fifo}};
    const QByteArray content =
        platform::text::toCp932(QStringLiteral("やまだ,山田 太郎\r\nすずき,鈴木 花子\r\n"));
    // O_EXCL makes the call fail if the name is already taken, so the content read later is
    // certainly what was written here.
    const int fd = ::open(csv.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The refusal
    // therefore has to be decided before such an open, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    const QString shown = m_dir + QStringLiteral("住所録.csv");
    // An empty string means there is no objection to the file.
    EXPECT_EQ(NonRegularFileRefusal(shown), QString());
    QStringList fields;
    QString refusal;
    ASSERT_TRUE(ReadCsvSample(shown, 0, &fields, &refusal)) << refusal.toStdString();
    EXPECT_EQ(fields, (QStringList{"やまだ", "山田 太郎"}));
    // The file has the reading in column 0 and the name in column 1; the two assignments replace
    // the default for these columns.
    CsvMapping mapping = DefaultCsvAssignment();
    AssignCsvColumn(mapping, 0, 1);
    AssignCsvColumn(mapping, 1, 0);
    CsvFlags flags;
    ASSERT_EQ(ReadCsvFile(shown, 0, -1, mapping, store(), flags), 0);
    ASSERT_EQ(store().VisibleCount(), 2);
    QStringList read;
    for (int i = 1; i <= 2; ++i)
        read << store().GetRecord(i)->m_items[kItemReading] + '/' +
                    store().GetRecord(i)->m_items[kItemName];
    // Sorted so that the comparison does not depend on the order in which the store lists the
    // records.
    read.sort();
    EXPECT_EQ(read, (QStringList{"すずき/鈴木 花子", "やまだ/山田 太郎"}));

    const QString shownFifo = m_dir + QStringLiteral("フィフォ.csv");
    const QString notPlain =
        QStringLiteral("%1 はファイルではないため、開けません。").arg(shownFifo);
    EXPECT_EQ(NonRegularFileRefusal(shownFifo), notPlain);
    EXPECT_FALSE(ReadCsvSample(shownFifo, 0, &fields, &refusal));
    EXPECT_EQ(refusal, notPlain);
    // The direct check, the sample and the full read all give the same text; the full read returns
    // -1 and leaves it in flags.refusal.
    EXPECT_EQ(ReadCsvFile(shownFifo, 0, -1, mapping, store(), flags), -1);
    EXPECT_EQ(flags.refusal, notPlain);
    QByteArray bytes;
    EXPECT_FALSE(platform::paths::readChosenFile(m_dir + QStringLiteral("ない.csv"), &bytes));
}

// Another member may have put a link at the name; the export replaces it, never writes through.
TEST_F(CsvTest, AnExportReplacesALinkAtItsNameAndLeavesWhatItPointedAtAlone)
{
    CsvFlags flags;
    const QString path = m_dir + QStringLiteral("out.csv");
    // The path of the file that the link points to; empty when the link could not be planted.
    const QString outside = platform::testing::plantLinkElsewhere(path);
    ASSERT_FALSE(outside.isEmpty());
    ASSERT_EQ(WriteAddressFileCsv(store(), path, flags), 0);
    EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
    // Looks at the name itself: an export written through the link would leave the link standing.
    ASSERT_TRUE(platform::testing::isPlainFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(platform::text::fromCp932(f.readAll()).startsWith(QStringLiteral("\"氏名\"")));
}

TEST_F(CsvTest, TabLinesAndTheRecordLimit)
{
    QString text;
    // The loop runs to kMaxRecords inclusive, so the file has one line more than the book may
    // hold.
    for (int i = 0; i <= kMaxRecords; ++i) text += QStringLiteral("名%1\tよみ\r\n").arg(i);
    const QString path = write(QStringLiteral("big.txt"), text);
    CsvMapping m;
    m.fill(-1);
    m[kItemName] = 0;
    m[kItemReading] = 1;
    CsvFlags flags;
    ReadCsvFile(path, 0, 2, m, store(), flags);
    // The overflow is told through this flag, and the records read before the limit stay in the
    // book.
    EXPECT_TRUE(flags.limitReached);
    EXPECT_EQ(store().RecordCount(), kMaxRecords);
    EXPECT_EQ(store().GetRecord(1)->m_items[kItemReading], "よみ");
    EXPECT_EQ(ReadCsvFile(m_dir + QStringLiteral("missing.csv"), 0, 2, m, store(), flags), -1);
}

TEST_F(CsvTest, AHandOverTitleLineMapsEachColumnByItsTitle)
{
    int counted = 0;
    struct Case
    {
        QStringList titles;
        // A column of -1 states that the item must stay unmapped.
        std::vector<std::pair<int, int>> items;  // item, column
        // Columns up to and including the record flag. In the first case the flag is at column 4,
        // so 5 are counted and 会社名 at column 5 is ignored. Unknown titles count too, as the third
        // case shows with 3.
        int counted;
    } cases[] = {
        // Other order, an unknown title, and titles after the record flag left unmapped.
        {{"読み", "メモ", "氏名", "RID", "レコードフラグ", "会社名", "F分類1"},
         {{kItemReading, 0}, {kItemName, 2}, {kItemIdText, 3}, {kItemCompany, -1}},
         5},
        // Without the record flag every title read counts.
        {{"氏名", "自宅住所"}, {{kItemName, 0}, {kItemAddress, 1}, {kItemReading, -1}}, 2},
        // Titles are compared exactly.
        {{" 氏名", "氏名 ", "読み"}, {{kItemName, -1}, {kItemReading, 2}}, 3},
        // A line that names no column at all is read in the book's own layout.
        {{"t0", "t1"}, {{kItemName, 0}, {kItemReading, 1}, {kItemIdText, 74}}, 76},
    };
    for (const Case& c : cases) {
        const CsvMapping m = HandOverMappingFromTitles(c.titles, &counted);
        for (const auto& [item, column] : c.items)
            EXPECT_EQ(m[size_t(item)], column) << c.titles.join(u',').toStdString() << " " << item;
        EXPECT_EQ(counted, c.counted) << c.titles.join(u',').toStdString();
    }

    // The title line the book writes back gives the book's own layout, 76 columns.
    CsvFlags flags;
    flags.handOverMode = true;
    const QString path = m_dir + QStringLiteral("written.csv");
    ASSERT_EQ(WriteAddressFileCsv(store(), path, flags), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // With handOverMode on, the column titles stand on the second line, so the first is read and
    // dropped.
    f.readLine();
    const QStringList written =
        SplitCsvLine(platform::text::decodeUtf8OrCp932(f.readLine()).trimmed(), 256);
    EXPECT_EQ(HandOverMappingFromTitles(written, &counted), HandOverLayoutMapping());
    EXPECT_EQ(counted, 76);

    // After a shorter layout the classification titles and the conditions follow its record flag.
    QStringList titles = {"氏名", "レコードフラグ"};
    // The 32 classification titles fill m_handOverTitles from index 0. What follows them is taken
    // as a condition: a name, then a text of numbers from which the mask 1 is read.
    for (int i = 1; i <= 32; ++i) titles << QStringLiteral("F分類%1").arg(i);
    titles << QStringLiteral("友人") << QStringLiteral("00000001 00000001 0");
    TakeHandOverTitles(titles, store());
    EXPECT_EQ(store().m_handOverTitles[0], "F分類1");
    EXPECT_EQ(store().m_handOverTitles[31], "F分類32");
    ASSERT_EQ(store().m_classData.size(), 1u);
    EXPECT_EQ(store().m_classData[0].name, "友人");
    EXPECT_EQ(store().m_classData[0].mask, 1u);
}

TEST_F(CsvTest, ClipboardRoundTrip)
{
    addressbookrec_c r;
    NewRecordDefaults(r, 1);
    r.m_items[kItemReading] = QStringLiteral("か");
    // Unlike the plain export, the clipboard form must bring a line break and quotes back
    // unchanged.
    r.m_items[kItemName] = QStringLiteral("加藤\r\n\"様\"");
    r.m_items[47] = QStringLiteral("花");
    r.m_homeJointPrint[0] = 1;
    r.SetDerivedItems();
    // The same record twice: pasting does not merge equal records, so two are expected.
    const QString text = ClipboardText({r, r});
    CsvFlags flags;
    PasteRecords(text, store(), flags);
    ASSERT_EQ(store().VisibleCount(), 2);
    EXPECT_EQ(store().GetRecord(1)->m_items[kItemName], "加藤\r\n\"様\"");
    EXPECT_EQ(store().GetRecord(1)->m_homeJointPrint[0], 1);
}

// A clipboard text too large for the memory left is not pasted: the paste answers that memory
// ran out, and the book keeps what it had, its paste finished.
TEST_F(CsvTest, APasteThatRunsOutOfMemorySaysSoAndKeepsTheBook)
{
    // The child forked for the check works on this test's book; it writes nothing to it.
    GTEST_FLAG_SET(death_test_style, "fast");
    addressbookrec_c r;
    NewRecordDefaults(r, 1);
    r.m_items[kItemReading] = QStringLiteral("か");
    r.m_items[kItemName] = QString(200, QChar(u'加'));
    r.SetDerivedItems();
    ASSERT_EQ(store().AddRecord(r, true), 0);
    // Copies of this line are joined until the text passes 40 million characters. At two bytes
    // each that is over 80 MB, against the 32 MB the child may still take.
    const QString line = ClipboardText({r});
    // Some 40 million characters: more than the memory the child is left.
    const QString text = line.repeated(int(40'000'000 / line.size()) + 1);
    // Each exit code names the check that failed: 3 the limited run, 4 the paste result, 5 the
    // kept book, 6 an open transaction. std::_Exit runs no destructors, so the child does not
    // clean up objects whose files the parent still uses.
    const auto child = [&] {
        CsvFlags flags;
        int result = 0;
        if (!platform::testing::runWithMemoryLeft(
                32 * 1024 * 1024, [&] { result = PasteRecords(text, store(), flags); }))
            std::_Exit(3);
        if (result != kPasteNoMemory) std::_Exit(4);
        if (store().RecordCount() != 1 || flags.clipboard) std::_Exit(5);
        // The paste's transaction is over: the book takes the next change on its own.
        std::_Exit(platform::jet::Workspace::instance().inTransaction() ? 6 : 0);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(store().RecordCount(), 1);
}

}  // namespace
}  // namespace addressbook
