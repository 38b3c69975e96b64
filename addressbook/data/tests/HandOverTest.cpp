/*
 * Checks the bytes in which a record is handed to the postcard side by letting a separate Python
 * script decode them. Records are added to the book, WriteRecordForIndex turns the one at a
 * zero-based position into bytes, and the script prints a line of tag, length and value for each
 * item. The tests compare those lines, so a mistake in the C++ writer is not hidden by a matching
 * C++ reader. python3 has to be on the path.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basLink.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

// What an independent reader of the postcard side finds in the bytes: one line per item.
QStringList readWithPython(const QByteArray& bytes)
{
    const QString path = platform::testing::makeTempFolder(QStringLiteral("handover")) +
                         QStringLiteral("record.bin");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(bytes);
    f.close();
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral(TEST_DATA_DIR "/read_handover.py"), path});
    // A missing or stuck interpreter leaves the output empty, which the first check on the lines
    // reports.
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The tab is part of the match, so tag 3 does not find the line of tag 31.
QString lineOf(const QStringList& lines, int tag)
{
    for (const QString& l : lines)
        if (l.startsWith(QString::number(tag) + QLatin1Char('\t'))) return l;
    return {};
}

class HandOverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAddressbook();
        ASSERT_EQ(abk().store.NewBook(), 0);
    }
};

TEST_F(HandOverTest, RecordsReadByAnIndependentReader)
{
    recstore_c& s = abk().store;
    addressbookrec_c plain;
    plain.m_items[kItemReading] = QStringLiteral("あ");
    plain.m_items[kItemName] = QStringLiteral("山田 太郎");
    plain.m_items[kItemRemarks] = QString(801, QLatin1Char('r'));
    ASSERT_EQ(s.AddRecord(plain, true), 0);
    addressbookrec_c joint;
    joint.m_items[kItemReading] = QStringLiteral("い");
    joint.m_items[47] = QStringLiteral("n1");
    joint.m_items[48] = QStringLiteral("n2");
    joint.m_items[49] = QStringLiteral("n3");
    // Slots 1 and 3 are marked, so n2 must be left out although it has a name.
    joint.m_homeJointPrint = {1, 0, 1, 0, 0};
    joint.m_printSide = 1;  // company side: the company joint names are empty
    joint.m_items[57] = QStringLiteral("c1");
    joint.m_companyJointPrint = {0, 0, 0, 0, 0};
    joint.m_items[22] = QStringLiteral("100-0001");
    ASSERT_EQ(s.AddRecord(joint, true), 0);
    addressbookrec_c home = joint;
    home.m_items[kItemReading] = QStringLiteral("う");
    home.m_printSide = 0;
    ASSERT_EQ(s.AddRecord(home, true), 0);

    QByteArray bytes;
    ASSERT_EQ(WriteRecordForIndex(s, 0, bytes), 0);
    QStringList lines = readWithPython(bytes);
    ASSERT_FALSE(lines.isEmpty()) << "python3 reader gave nothing";
    EXPECT_EQ(lines.last(), "END");
    // The length is one more than the CP932 bytes of the text: four kanji of 2 bytes and a space
    // make 9, plus 1 gives 10.
    EXPECT_EQ(lineOf(lines, 6), QStringLiteral("6\t10\t'山田 太郎'"));
    EXPECT_EQ(lineOf(lines, 3), QStringLiteral("3\t1\t''"));  // empty text: L = 1
    EXPECT_TRUE(lineOf(lines, 13).startsWith(QStringLiteral("13\t801\t'rrr")));  // cut to 800
    EXPECT_EQ(lineOf(lines, 8), QStringLiteral("8\t6\t'\\n\\n\\n\\n\\n'"));      // five line feeds
    EXPECT_EQ(lineOf(lines, 31), QStringLiteral("31\t4\t1"));
    EXPECT_EQ(lineOf(lines, 22), QStringLiteral("22\t3\t'81'"));

    ASSERT_EQ(WriteRecordForIndex(s, 1, bytes), 0);
    lines = readWithPython(bytes);
    EXPECT_EQ(lineOf(lines, 8), QStringLiteral("8\t6\t'\\n\\n\\n\\n\\n'"));
    EXPECT_EQ(lineOf(lines, 0), QStringLiteral("0\t9\t'100-0001'"));
    EXPECT_EQ(lineOf(lines, 31), QStringLiteral("31\t4\t2"));

    ASSERT_EQ(WriteRecordForIndex(s, 2, bytes), 0);
    lines = readWithPython(bytes);
    // Each of the five slots ends in a line feed, and an unmarked one leaves only that: 4 bytes of
    // names and 5 line feeds, plus 1, give 10.
    EXPECT_EQ(lineOf(lines, 8), QStringLiteral("8\t10\t'n1\\n\\nn3\\n\\n\\n'"));

    // Past the end: -1 and an empty record.
    EXPECT_EQ(WriteRecordForIndex(s, s.VisibleCount(), bytes), -1);
    // The bytes still decode as a full record, with empty texts and a 0 for tag 31.
    lines = readWithPython(bytes);
    EXPECT_EQ(lineOf(lines, 6), QStringLiteral("6\t1\t''"));
    EXPECT_EQ(lineOf(lines, 22), QStringLiteral("22\t1\t''"));
    EXPECT_EQ(lineOf(lines, 31), QStringLiteral("31\t4\t0"));
}

}  // namespace
}  // namespace addressbook
