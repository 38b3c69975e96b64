// The book's CSV texts through its own writers and readers, and through Python's csv module as a
// spreadsheet writes and reads them: every field comes back as it went, or the file is refused
// in Japanese and the rows that could not be read are named.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "addressbook/data/recstore.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

// The texts that broke or could break a field: a backslash at the end, quotes, a quoted
// line break, characters of the Japanese sets and half-width kana, a comma.
const QStringList& texts()
{
    static const QStringList t = {
        QStringLiteral("末尾\\"),
        QStringLiteral("\\"),
        QStringLiteral("\\\\server\\share\\"),
        QStringLiteral("say \"hi\""),
        QStringLiteral("\"\""),
        QStringLiteral("\\\""),
        QStringLiteral("二行の\r\n住所"),
        QStringLiteral("〜①髙﨑ｶﾀｶﾅﾞ"),
        QStringLiteral("東京都,港区"),
        QStringLiteral(" 前後に空白 "),
        QString(),
    };
    return t;
}

// U+301C and U+FF5E are one CP932 code: the round trip gives the full-width tilde.
QString afterCp932(const QString& text)
{
    return QString(text).replace(QChar(0x301C), QChar(0xFF5E));
}

class CsvRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAddressbook();
        m_dir = platform::testing::makeTempFolder(QStringLiteral("abkcsvround"));
    }
    // Two items of the record: the name and the remarks; the reading numbers the case.
    static addressbookrec_c record(int k, const QString& text)
    {
        addressbookrec_c r;
        NewRecordDefaults(r, 1);
        r.m_items[kItemReading] = QStringLiteral("r%1").arg(k, 2, 10, QLatin1Char('0'));
        r.m_items[kItemName] = text;
        r.m_items[kItemRemarks] = text;
        r.SetDerivedItems();
        return r;
    }
    static const addressbookrec_c* byReading(recstore_c& s, int k)
    {
        const QString reading = QStringLiteral("r%1").arg(k, 2, 10, QLatin1Char('0'));
        for (int p = 1; p <= s.VisibleCount(); ++p)
            if (s.GetRecord(p) && s.GetRecord(p)->m_items[kItemReading] == reading)
                return s.GetRecord(p);
        return nullptr;
    }
    static QString python(const QStringList& args, const QByteArray& input = QByteArray())
    {
        QProcess p;
        p.start(QStringLiteral("python3"),
                QStringList{QStringLiteral(TEST_DATA_DIR "/csv_peer.py")} + args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static CsvMapping twoColumns()
    {
        CsvMapping m;
        m.fill(-1);
        m[kItemReading] = 0;
        m[kItemName] = 1;
        m[kItemRemarks] = 2;
        return m;
    }
    // The book of every text, written in the plain export's form; the export's path.
    QString exportTexts()
    {
        recstore_c& s = abk().store;
        EXPECT_EQ(s.NewBook(), 0);
        for (int k = 0; k < texts().size(); ++k)
            EXPECT_EQ(s.AddRecord(record(k, texts()[k]), true), 0);
        CsvFlags flags;
        const QString plain = m_dir + QStringLiteral("plain.csv");
        EXPECT_EQ(WriteAddressFileCsv(s, plain, flags), 0);
        EXPECT_EQ(flags.unholdable, 0);
        return plain;
    }
    // A file in the plain form read into a new book: every text whole in the name and the
    // remarks, a line break as the export writes it (a full-width space).
    static void expectPlainTextsRead(const QString& path)
    {
        recstore_c back;
        ASSERT_EQ(back.NewBook(), 0);
        CsvFlags readFlags;
        ASSERT_EQ(ReadCsvFile(path, 1, 44, PlainLayoutMapping(), back, readFlags), 0)
            << readFlags.refusal.toStdString();
        EXPECT_TRUE(readFlags.unreadRows.empty()) << CsvReadNotice(readFlags).toStdString();
        ASSERT_EQ(back.VisibleCount(), texts().size());
        for (int k = 0; k < texts().size(); ++k) {
            const QString want =
                afterCp932(texts()[k]).replace(QStringLiteral("\r\n"), QStringLiteral("\u3000"));
            const addressbookrec_c* r = byReading(back, k);
            ASSERT_TRUE(r) << k;
            EXPECT_EQ(r->m_items[kItemName], want) << k;
            EXPECT_EQ(r->m_items[kItemRemarks], want) << k;
        }
    }
    QString m_dir;
};

TEST_F(CsvRoundTrip, TheBooksOwnFormsReadBackFieldForField)
{
    // The plain export writes a line break as a full-width space: one line per address.
    const QString plain = exportTexts();
    expectPlainTextsRead(plain);

    // Python's csv module reads the same file as a spreadsheet does, in its own dialect (RFC
    // 4180: a doubled quote is one, a backslash is itself): every field whole.
    const QJsonArray rows =
        QJsonDocument::fromJson(python({QStringLiteral("read"), plain}).toUtf8()).array();
    ASSERT_EQ(rows.size(), texts().size() + 1);
    for (int r = 1; r < rows.size(); ++r) {
        const QJsonArray f = rows[r].toArray();
        ASSERT_EQ(f.size(), 44);
        const int k = f[1].toString().mid(1).toInt();
        const QString want =
            afterCp932(texts()[k]).replace(QStringLiteral("\r\n"), QStringLiteral("\u3000"));
        EXPECT_EQ(f[0].toString(), want) << k;
        EXPECT_EQ(f[40].toString(), want) << k;
    }

    // The clipboard form keeps line breaks, in memory and so without CP932.
    std::vector<addressbookrec_c> records;
    for (int k = 0; k < texts().size(); ++k) records.push_back(record(k, texts()[k]));
    recstore_c pasted;
    ASSERT_EQ(pasted.NewBook(), 0);
    CsvFlags pasteFlags;
    PasteRecords(ClipboardText(records), pasted, pasteFlags);
    ASSERT_EQ(pasted.VisibleCount(), texts().size());
    for (int k = 0; k < texts().size(); ++k)
        EXPECT_EQ(byReading(pasted, k)->m_items[kItemName], texts()[k]) << k;
}

// Gnumeric (its command-line converter) reads the plain export into a workbook, .xlsx, .ods or
// straight to CSV, and writes it out as CSV again: every field of every row comes through as
// Python's csv read it from the export, and the book's import reads Gnumeric's CSV whole.
TEST_F(CsvRoundTrip, GnumericReadsTheExportWholeAndTheBookReadsGnumericsCsvWhole)
{
    const QString plain = exportTexts();
    const QJsonArray exported =
        QJsonDocument::fromJson(python({QStringLiteral("read"), plain}).toUtf8()).array();
    ASSERT_EQ(exported.size(), texts().size() + 1);

    const auto ssconvert = [](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("ssconvert"), args);
        EXPECT_TRUE(p.waitForStarted(30000)) << "ssconvert (Debian's gnumeric) is not installed";
        p.waitForFinished(120000);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    const QStringList readExport = {QStringLiteral("--import-type=Gnumeric_stf:stf_csvtab"),
                                    QStringLiteral("--import-encoding=CP932")};
    // Gnumeric's CSV, and its text export separated by tabs (a field with a comma quoted).
    const struct
    {
        const char* through;
        bool tabs;
    } ways[] = {{"xlsx", false}, {"ods", false}, {"csv", false}, {"xlsx", true}, {"ods", true}};
    for (const auto& way : ways) {
        const QString through = QString::fromLatin1(way.through);
        SCOPED_TRACE(through.toStdString() + (way.tabs ? " tabs" : ""));
        const QString back =
            m_dir + QStringLiteral("gnumeric-%1%2.csv")
                        .arg(through, way.tabs ? QStringLiteral("-tab") : QString());
        const QStringList writeBack =
            way.tabs ? QStringList{QStringLiteral("--export-type=Gnumeric_stf:stf_assistant"),
                                   QStringLiteral("-O"), QStringLiteral("separator='\t'")}
                     : QStringList{QStringLiteral("--export-type=Gnumeric_stf:stf_csv")};
        if (through == QLatin1String("csv")) {
            ssconvert(readExport + writeBack + QStringList{plain, back});
        } else {
            const QString book = m_dir + QStringLiteral("book.") + through;
            ssconvert(readExport + QStringList{plain, book});
            ssconvert(writeBack + QStringList{book, back});
        }
        const QJsonArray rows =
            QJsonDocument::fromJson(python({QStringLiteral("read-utf8"), back,
                                            way.tabs ? QStringLiteral("tab") : QString()})
                                        .toUtf8())
                .array();
        ASSERT_EQ(rows.size(), exported.size());
        for (int r = 0; r < rows.size(); ++r) {
            // A trailing run of empty fields is no field to a spreadsheet, and a field of digits
            // alone is a number in it, as when the family opens the file ("00000000" is 0).
            const auto fields = [](const QJsonArray& row) {
                static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
                QStringList f;
                for (const QJsonValue& v : row) {
                    const QString t = v.toString();
                    f << (number.match(t).hasMatch() ? QString::number(t.toLongLong()) : t);
                }
                while (!f.isEmpty() && f.last().isEmpty()) f.removeLast();
                return f;
            };
            EXPECT_EQ(fields(rows[r].toArray()).join(QLatin1Char('|')).toStdString(),
                      fields(exported[r].toArray()).join(QLatin1Char('|')).toStdString())
                << r;
        }

        expectPlainTextsRead(back);
    }
}

TEST_F(CsvRoundTrip, TheHandOverFileKeepsLineBreaksAndBackslashes)
{
    recstore_c& s = abk().store;
    ASSERT_EQ(s.NewBook(), 0);
    for (int k = 0; k < texts().size(); ++k) ASSERT_EQ(s.AddRecord(record(k, texts()[k]), true), 0);
    CsvFlags flags;
    flags.handOverMode = true;
    flags.handOverPaths[0] = QStringLiteral("C:\\a");
    flags.handOverPaths[1] = QStringLiteral("C:\\b");
    const QString path = m_dir + QStringLiteral("orbwide.csv");
    ASSERT_EQ(WriteAddressFileCsv(s, path, flags), 0);
    recstore_c back;
    ASSERT_EQ(back.NewBook(), 0);
    CsvFlags readFlags;
    readFlags.handOverMode = true;
    ReadCsvFile(path, 2, 76, HandOverLayoutMapping(), back, readFlags);
    EXPECT_TRUE(readFlags.unreadRows.empty());
    ASSERT_EQ(back.VisibleCount(), texts().size());
    for (int k = 0; k < texts().size(); ++k) {
        EXPECT_EQ(byReading(back, k)->m_items[kItemName], afterCp932(texts()[k])) << k;
        EXPECT_EQ(byReading(back, k)->m_items[kItemRemarks], afterCp932(texts()[k])) << k;
    }
}

TEST_F(CsvRoundTrip, TheHandOverFileTellsItsOwnerWhichCardsWereDeleted)
{
    // Cards 11-13 came from the owner, the fourth was added here; then card 12 and the added
    // one are deleted from the list.
    recstore_c& s = abk().store;
    ASSERT_EQ(s.NewBook(), 0);
    for (int k = 0; k < 4; ++k) {
        addressbookrec_c r = record(k, QStringLiteral("n%1").arg(k));
        r.m_id = k < 3 ? 11 + k : 0;
        r.m_rflag = k < 3 ? 0 : 2;
        ASSERT_EQ(s.AddRecord(r, true), 0);
    }
    ASSERT_EQ(s.DeleteMarkedRecord(4), 0);  // the added card: forgotten
    ASSERT_EQ(s.DeleteMarkedRecord(2), 0);  // card 12: deleted
    EXPECT_EQ(s.VisibleCount(), 2);
    CsvFlags flags;
    flags.handOverMode = true;
    const QString path = m_dir + QStringLiteral("orbwide.csv");
    ASSERT_EQ(WriteAddressFileCsv(s, path, flags), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // RID and the record flag are the last two of the 76 fields of a card.
    QStringList cards;
    for (int i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].trimmed().split(',');
        if (fields.size() < 76) continue;
        cards << QString::fromLatin1(fields[0] + ' ' + fields[74] + ' ' + fields[75]);
    }
    EXPECT_EQ(cards,
              QStringList({"\"n0\" \"11\" \"0\"", "\"n1\" \"12\" \"3\"", "\"n2\" \"13\" \"0\""}));
}

TEST_F(CsvRoundTrip, SpreadsheetFilesReadFieldForField)
{
    // Written by Python's csv module as a spreadsheet does: doubled quotes, quoted line
    // breaks, with and without byte-order marks, CP932, UTF-8 and UTF-16.
    QJsonArray rows;
    rows.append(QJsonArray{"よみ", "氏名", "備考"});
    for (int k = 0; k < texts().size(); ++k)
        rows.append(QJsonArray{QStringLiteral("r%1").arg(k, 2, 10, QLatin1Char('0')), texts()[k],
                               texts()[k]});
    QJsonArray cp932Rows = rows;  // CP932 holds U+301C only as U+FF5E
    for (int k = 1; k < cp932Rows.size(); ++k) {
        QJsonArray row = cp932Rows[k].toArray();
        for (int c = 1; c < 3; ++c) row[c] = afterCp932(row[c].toString());
        cp932Rows[k] = row;
    }
    // Separated by tabs too: the module quotes no comma then, and the file's commas stay in
    // their fields.
    const struct
    {
        const char* encoding;
        const char* quoting;
        const char* separator;
    } kinds[] = {{"cp932", "minimal", "comma"},     {"cp932", "all", "comma"},
                 {"utf-8", "minimal", "comma"},     {"utf-8-sig", "all", "comma"},
                 {"utf-16", "minimal", "comma"},    {"utf-16-le", "all", "comma"},
                 {"utf-16-be", "minimal", "comma"}, {"cp932", "minimal", "tab"},
                 {"utf-8", "minimal", "tab"},       {"utf-8-sig", "all", "tab"}};
    for (const auto& kind : kinds) {
        const QString name =
            QStringLiteral("%1-%2-%3.csv").arg(kind.encoding, kind.quoting, kind.separator);
        SCOPED_TRACE(name.toStdString());
        const QString path = m_dir + name;
        const bool cp932 = QByteArray(kind.encoding) == "cp932";
        python({QStringLiteral("write"), path, QString::fromLatin1(kind.encoding),
                QString::fromLatin1(kind.quoting), QString::fromLatin1(kind.separator)},
               QJsonDocument(cp932 ? cp932Rows : rows).toJson(QJsonDocument::Compact));
        recstore_c back;
        ASSERT_EQ(back.NewBook(), 0);
        CsvFlags flags;
        ASSERT_EQ(ReadCsvFile(path, 1, -1, twoColumns(), back, flags), 0);
        EXPECT_TRUE(flags.refusal.isEmpty());
        EXPECT_TRUE(flags.unreadRows.empty()) << CsvReadNotice(flags).toStdString();
        QStringList sample;
        ASSERT_TRUE(ReadCsvSample(path, 0, &sample));
        EXPECT_EQ(sample, QStringList({"よみ", "氏名", "備考"}));
        ASSERT_EQ(back.VisibleCount(), texts().size());
        for (int k = 0; k < texts().size(); ++k) {
            const QString want = cp932 ? afterCp932(texts()[k]) : texts()[k];
            const addressbookrec_c* r = byReading(back, k);
            ASSERT_TRUE(r) << k;
            EXPECT_EQ(r->m_items[kItemName], want) << k;
            EXPECT_EQ(r->m_items[kItemRemarks], want) << k;
        }
    }
}

TEST_F(CsvRoundTrip, WhatCannotBeReadIsRefusedOrNamed)
{
    // Bytes that are no text at all: refused in Japanese, nothing read.
    const QString binary = m_dir + QStringLiteral("picture.csv");
    {
        QFile f(binary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 24));
    }
    recstore_c s;
    ASSERT_EQ(s.NewBook(), 0);
    CsvFlags flags;
    EXPECT_EQ(ReadCsvFile(binary, 0, -1, twoColumns(), s, flags), -1);
    EXPECT_TRUE(flags.refusal.contains(QStringLiteral("読み込めません")))
        << flags.refusal.toStdString();
    EXPECT_EQ(s.RecordCount(), 0);

    // A quote that never closes: the rows around it are read, the broken one is named.
    const QString broken = m_dir + QStringLiteral("broken.csv");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::text::toCp932(
            QStringLiteral("よみ,氏名\r\nr00,山田\r\nr01,\"佐藤\r\nr02,鈴木\r\n")));
    }
    EXPECT_EQ(ReadCsvFile(broken, 1, -1, twoColumns(), s, flags), 0);
    EXPECT_EQ(s.RecordCount(), 2);
    ASSERT_EQ(flags.unreadRows.size(), 1u);
    EXPECT_EQ(flags.unreadRows[0].line, 3);
    EXPECT_EQ(CsvReadNotice(flags), QStringLiteral("CSVファイルの読み込みを終了しました。\n"
                                                   "読み込めなかった行：1 行（3 行目）"));

    // Characters CP932 cannot hold are counted in the export's end message.
    ASSERT_EQ(s.AddRecord(record(5, QStringLiteral("😀と\u2F00")), true), 0);
    CsvFlags out;
    ASSERT_EQ(WriteAddressFileCsv(s, m_dir + QStringLiteral("out.csv"), out), 0);
    EXPECT_EQ(out.unholdable, 2 * 2);  // the name and the remarks
    EXPECT_TRUE(CsvWriteNotice(out).contains(QStringLiteral("4 文字")));
}

TEST_F(CsvRoundTrip, RecordsThatCannotBeReadAreCountedAndNamedTheRestImported)
{
    // The Japanese in CP932, as a spreadsheet writes it.
    auto sj = [](const char* text) { return platform::text::toCp932(QString::fromUtf8(text)); };
    QByteArray wide = sj("r02,佐藤");
    for (int k = 0; k < 300; ++k) wide += ",x";
    struct Case
    {
        const char* name;
        QByteArray body;  // after the title line
        QStringList names;
        QString notice;
    };
    const QString done = QStringLiteral("CSVファイルの読み込みを終了しました。\n");
    const std::vector<Case> cases = {
        {"a quote that never closes",
         sj("r01,\"山田\r\nr02,佐藤\r\nr03,鈴木\r\n"),
         {"佐藤", "鈴木"},
         done + QStringLiteral("読み込めなかった行：1 行（2 行目）")},
        {"bytes that are no characters",
         sj("r01,山田\r\nr02,") + "\xff\xfe\xfd" + sj("\r\nr03,鈴木\r\n"),
         {"山田", "鈴木"},
         done + QStringLiteral("読み込めなかった行：1 行（3 行目）")},
        // More fields than the book has: the record is read, what lies beyond is passed over.
        {"a record with too many fields",
         sj("r01,山田\r\n") + wide + sj("\r\nr03,鈴木\r\n"),
         {"山田", "佐藤", "鈴木"},
         QString()},
        {"two broken records",
         sj("r01,\"山田\r\nr02,佐藤\r\nr03,") + "\xff\xff\r\n",
         {"佐藤"},
         done + QStringLiteral("読み込めなかった行：2 行（2, 4 行目）")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir + QString::fromLatin1(c.name) + QStringLiteral(".csv");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sj("よみ,氏名\r\n") + c.body);
        f.close();
        recstore_c s;
        ASSERT_EQ(s.NewBook(), 0);
        CsvFlags flags;
        ASSERT_EQ(ReadCsvFile(path, 1, -1, twoColumns(), s, flags), 0)
            << flags.refusal.toStdString();
        QStringList names;
        for (int p = 1; p <= s.VisibleCount(); ++p) names << s.GetRecord(p)->m_items[kItemName];
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(CsvReadNotice(flags), c.notice);
    }
}

}  // namespace
}  // namespace addressbook
