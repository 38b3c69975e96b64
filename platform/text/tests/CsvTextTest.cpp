// The one CSV reader of both books: the suite's backslash quoting and a spreadsheet's doubled
// quotes, byte-order marks, and what it refuses or names.
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "platform/text/Cp932.h"
#include "platform/text/CsvText.h"

namespace platform::text {
namespace {

using Rows = QList<QStringList>;

Rows rowsOf(const CsvTable& t)
{
    Rows r;
    for (const CsvRow& row : t.rows) r << row.fields;
    return r;
}

TEST(CsvText, ReadsBothQuotings)
{
    const struct
    {
        CsvQuoting quoting;
        QString text;
        Rows rows;
    } cases[] = {
        {CsvQuoting::Book, QStringLiteral("\"a\\\\\",\"b\"\r\n"), {{"a\\", "b"}}},
        {CsvQuoting::Book, QStringLiteral("\"say \\\"hi\\\"\",x"), {{"say \"hi\"", "x"}}},
        {CsvQuoting::Book, QStringLiteral("\"a\"\"b\",\"c:\\d\""), {{"a\"b", "c:\\d"}}},
        // One separator for the text: a record of commas makes the tab of another a character.
        {CsvQuoting::Book, QStringLiteral("\"ab\"junk,c\n\nd\te"), {{"ab", "c"}, {"d\te"}}},
        {CsvQuoting::Book, QStringLiteral("  a , b\r"), {{"a ", "b"}}},
        {CsvQuoting::Book, QStringLiteral("\"1\r\n2\",\"\\\\\"\r\n"), {{"1\r\n2", "\\"}}},
        {CsvQuoting::Spreadsheet, QStringLiteral("\"a\\\",b"), {{"a\\", "b"}}},
        {CsvQuoting::Spreadsheet,
         QStringLiteral("\"x\"\"y\"\"\",\"1\r\n2\"\r\nz"),
         {{"x\"y\"", "1\r\n2"}, {"z"}}},
        {CsvQuoting::Spreadsheet, QStringLiteral(" a ,\"b\"c,"), {{" a ", "bc", ""}}},
        {CsvQuoting::Spreadsheet, QStringLiteral("\"\"\r\n\r\n,\n"), {{""}, {"", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowsOf(ReadCsvText(c.text, c.quoting)), c.rows) << c.text.toStdString();
}

TEST(CsvText, LinesAreNumberedAcrossQuotedBreaksAndBrokenRowsNamed)
{
    const CsvTable t = ReadCsvText(QStringLiteral("h\r\n\"a\r\nb\",c\r\nd\r\n\"open,e\r\nf"),
                                   CsvQuoting::Spreadsheet, 256, 1);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].line, 2);
    EXPECT_EQ(t.rows[1].line, 4);
    EXPECT_EQ(t.rows[2].line, 6);  // reading went on behind the broken row
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_EQ(t.errors[0].line, 5);
    EXPECT_EQ(CsvErrorSummary(t.errors), QStringLiteral("読み込めなかった行：1 行（5 行目）"));
    // A quote that never closes costs its row only.
    const CsvTable b = ReadCsvText(QStringLiteral("\"a,b\r\nc,d"), CsvQuoting::Book);
    ASSERT_EQ(b.errors.size(), 1u);
    EXPECT_EQ(b.errors[0].line, 1);
    EXPECT_EQ(rowsOf(b), Rows({{"c", "d"}}));
}

// A spreadsheet's tab-separated text quotes a field that holds a line break, a comma or a tab:
// the record's separator is decided by its whole text outside the quotes, never its first
// line, so such a record reads whole and makes no bogus record of its rest.
TEST(CsvText, TabSeparatedRecordsWithQuotedBreaksAndCommasReadWhole)
{
    const struct
    {
        CsvQuoting quoting;
        QString text;
        Rows rows;
    } cases[] = {
        {CsvQuoting::Spreadsheet,
         QStringLiteral("氏名\t住所\r\n\"山田\r\n太郎\"\t\"東京都,港区\"\r\n佐藤\t大阪\r\n"),
         {{"氏名", "住所"}, {"山田\r\n太郎", "東京都,港区"}, {"佐藤", "大阪"}}},
        {CsvQuoting::Spreadsheet,
         QStringLiteral("\"改行\n, 読点\"\tb\tc\n"),
         {{"改行\n, 読点", "b", "c"}}},
        {CsvQuoting::Spreadsheet, QStringLiteral("\"a\tb\",c\n"), {{"a\tb", "c"}}},
        {CsvQuoting::Book, QStringLiteral("\"x,\\\"y\"\t\"2\"\r\n"), {{"x,\"y", "2"}}},
    };
    for (const auto& c : cases) {
        const CsvTable t = ReadCsvText(c.text, c.quoting);
        EXPECT_EQ(rowsOf(t), c.rows) << c.text.toStdString();
        EXPECT_TRUE(t.errors.empty()) << c.text.toStdString();
    }
}

// The separator is decided for the file from all its records: a tab-separated file whose fields
// hold unquoted commas (as a spreadsheet writes them) keeps them in the fields, and a
// comma-separated file whose field holds a tab keeps the tab.
TEST(CsvText, TheSeparatorIsDecidedForTheWholeFile)
{
    const struct
    {
        CsvQuoting quoting;
        QString text;
        Rows rows;
    } cases[] = {
        {CsvQuoting::Spreadsheet,
         QStringLiteral("カンマ,あり\tｶﾝﾏ\t様\t\t大阪府,大阪市\r\n"),
         {{"カンマ,あり", "ｶﾝﾏ", "様", "", "大阪府,大阪市"}}},
        {CsvQuoting::Spreadsheet,
         QStringLiteral("氏名\t住所\r\n山田\t東京都,港区\r\n佐藤,鈴木\t大阪\r\n"),
         {{"氏名", "住所"}, {"山田", "東京都,港区"}, {"佐藤,鈴木", "大阪"}}},
        {CsvQuoting::Spreadsheet,
         QStringLiteral("\"a,b\"\t\"c\"\"d\"\r\ne\tf,g\r\n"),
         {{"a,b", "c\"d"}, {"e", "f,g"}}},
        {CsvQuoting::Spreadsheet,
         QStringLiteral("a,b\r\nタブ\tあり,c\r\n"),
         {{"a", "b"}, {"タブ\tあり", "c"}}},
        {CsvQuoting::Book, QStringLiteral("x\ty,z\r\n1\t2\r\n"), {{"x", "y,z"}, {"1", "2"}}},
    };
    for (const auto& c : cases) {
        const CsvTable t = ReadCsvText(c.text, c.quoting);
        EXPECT_EQ(rowsOf(t), c.rows) << c.text.toStdString();
        EXPECT_TRUE(t.errors.empty()) << c.text.toStdString();
    }
}

// A field over more lines than any address counts as a quote that never closes, so that a
// text of open quotes costs a bounded look ahead for each.
TEST(CsvText, AFieldOverTooManyLinesIsNamed)
{
    QString tall = QStringLiteral("\"");
    for (int i = 0; i < 70; ++i) tall += QStringLiteral("x\r\n");
    tall += QStringLiteral("\",y\r\nc,d\r\n");
    for (CsvQuoting q : {CsvQuoting::Book, CsvQuoting::Spreadsheet}) {
        const CsvTable t = ReadCsvText(tall, q);
        ASSERT_FALSE(t.errors.empty());
        EXPECT_EQ(t.errors.front().line, 1);
        ASSERT_FALSE(t.rows.empty());
        EXPECT_EQ(t.rows.back().fields, QStringList({"c", "d"}));
    }
    // Within the bound a quoted field keeps its line breaks.
    QString high = QStringLiteral("\"");
    for (int i = 0; i < 10; ++i) high += QStringLiteral("x\r\n");
    high += QStringLiteral("\",y");
    const CsvTable t = ReadCsvText(high, CsvQuoting::Spreadsheet);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].fields.value(1), QStringLiteral("y"));
}

TEST(CsvText, DecodesByteOrderMarksAndUtf16AndRefusesOtherBytes)
{
    const QString text = QStringLiteral("氏名,髙﨑\r\n");
    auto utf16 = [&](QStringEncoder::Encoding e, bool mark) {
        QStringEncoder enc(e,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        return QByteArray(enc.encode(text));
    };
    const QByteArray forms[] = {
        toCp932(text),
        text.toUtf8(),
        QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
        utf16(QStringEncoder::Utf16LE, true),
        utf16(QStringEncoder::Utf16BE, true),
        utf16(QStringEncoder::Utf16LE, false),
        utf16(QStringEncoder::Utf16BE, false),
    };
    for (const QByteArray& bytes : forms) {
        const CsvTable t = ReadCsv(bytes, CsvQuoting::Spreadsheet);
        EXPECT_TRUE(t.refusal.isEmpty());
        EXPECT_EQ(rowsOf(t), Rows({{"氏名", "髙﨑"}})) << bytes.toHex().toStdString();
    }
    const CsvTable bad =
        ReadCsv(QByteArray("PK\x03\x04\0\0\x08\0\x08\0abc", 14), CsvQuoting::Spreadsheet);
    EXPECT_FALSE(bad.refusal.isEmpty());
    EXPECT_TRUE(bad.rows.empty());
    // A picture or a program without a zero byte is no text either.
    QByteArray noZeros(4096, 'x');
    for (qsizetype i = 0; i < noZeros.size(); ++i) noZeros[i] = char(1 + (i * 131 + 17) % 255);
    const CsvTable binary = ReadCsv(noZeros, CsvQuoting::Spreadsheet);
    EXPECT_EQ(
        binary.refusal,
        QStringLiteral("このファイルは文字のファイルではないため、CSVとして読み込めません。"));
    EXPECT_TRUE(binary.rows.empty());
    // A CP932 byte that is no character names its row.
    const CsvTable odd = ReadCsv(QByteArray("a,b\r\n\x81\x20x,c\r\n"), CsvQuoting::Spreadsheet);
    EXPECT_EQ(odd.rows.size(), 1u);
    ASSERT_EQ(odd.errors.size(), 1u);
    EXPECT_EQ(odd.errors[0].line, 2);
}

TEST(CsvText, BookQuotingWritesWhatItReads)
{
    for (const QString& s : {QStringLiteral("a\\"), QStringLiteral("\\\""), QStringLiteral("\"\""),
                             QStringLiteral("x,y"), QString()}) {
        const CsvTable t =
            ReadCsvText(CsvQuoteBook(s) + QLatin1Char(',') + CsvQuoteBook(s), CsvQuoting::Book);
        EXPECT_EQ(rowsOf(t), Rows({{s, s}})) << s.toStdString();
    }
    EXPECT_EQ(Cp932UnholdableCount(QStringLiteral("?a😀〜①\u2F00")), 2);
}

}  // namespace
}  // namespace platform::text
