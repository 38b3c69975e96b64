/*
 * Moves address records between the store and CSV text: the hand-over file, a plain export for
 * other programs, older text formats and the clipboard. Reading turns a file or pasted text into
 * rows, and BuildRecordFromFields makes a record of a row through a CsvMapping, which gives for an
 * item the column it comes from, or -1. Writing goes from a record's text items through a fixed
 * column list to lines of text, which the file writers store as CP932. CsvFlags carries settings
 * in and refusals, unread rows and counts out.
 */
#include "addressbook/data/basCsv.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <new>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/recstore.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/ByteNames.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvText.h"

namespace text = platform::text;

namespace addressbook {
namespace {

struct CsvColumn
{
    const char16_t* title;
    int item;
};

// The column order of the hand-over file, used for its titles, its rows and HandOverLayoutMapping.
// It has 76 columns; items 9, 13 to 15, 17 and 81 are not among them. The record flag has to stay
// last, because HandOverMappingFromTitles ends the book's own columns there.
const std::vector<CsvColumn>& handOverColumns()
{
    static const std::vector<CsvColumn> cols = [] {
        std::vector<CsvColumn> c = {
            {u"氏名", 1},
            {u"読み", 0},
            {u"会社名", 2},
            {u"部署名", 3},
            {u"役職名", 4},
            {u"注", 10},
            {u"備考", 11},
            {u"携帯名前1", 31},
            {u"携帯1", 27},
            {u"携帯名前2", 32},
            {u"携帯2", 28},
            {u"携帯名前3", 33},
            {u"携帯3", 29},
            {u"携帯名前4", 34},
            {u"携帯4", 30},
            {u"携帯印刷フラグ", 67},
            {u"E-mail名前1", 38},
            {u"E-mail1", 35},
            {u"E-mail名前2", 39},
            {u"E-mail2", 36},
            {u"E-mail名前3", 40},
            {u"E-mail3", 37},
            {u"E-mail印刷フラグ", 68},
            {u"HP-アドレス名前1", 44},
            {u"HP-アドレス1", 41},
            {u"HP-アドレス名前2", 45},
            {u"HP-アドレス2", 42},
            {u"HP-アドレス名前3", 46},
            {u"HP-アドレス3", 43},
            {u"HP-アドレス印刷フラグ", 69},
            {u"自宅郵便番号", 7},
            {u"自宅住所", 8},
            {u"自宅電話", 5},
            {u"自宅FAX", 6},
            {u"自宅国番号", 21},
        };
        static const char16_t* homeJ[] = {u"自宅連名1", u"自宅連名2", u"自宅連名3", u"自宅連名4",
                                          u"自宅連名5"};
        static const char16_t* homeH[] = {u"自宅連名敬称1", u"自宅連名敬称2", u"自宅連名敬称3",
                                          u"自宅連名敬称4", u"自宅連名敬称5"};
        static const char16_t* homeP[] = {u"自宅連名印刷フラグ1", u"自宅連名印刷フラグ2",
                                          u"自宅連名印刷フラグ3", u"自宅連名印刷フラグ4",
                                          u"自宅連名印刷フラグ5"};
        for (int i = 0; i < 5; ++i) c.push_back({homeJ[i], 47 + i});
        for (int i = 0; i < 5; ++i) c.push_back({homeH[i], 52 + i});
        for (int i = 0; i < 5; ++i) c.push_back({homeP[i], 71 + i});
        c.push_back({u"自宅/勤務先フラグ", 70});
        c.push_back({u"敬称", 12});
        c.push_back({u"会社郵便番号", 22});
        c.push_back({u"会社住所", 23});
        c.push_back({u"会社電話", 25});
        c.push_back({u"会社FAX", 26});
        c.push_back({u"会社国番号", 24});
        static const char16_t* compJ[] = {u"会社連名1", u"会社連名2", u"会社連名3", u"会社連名4",
                                          u"会社連名5"};
        static const char16_t* compH[] = {u"会社連名敬称1", u"会社連名敬称2", u"会社連名敬称3",
                                          u"会社連名敬称4", u"会社連名敬称5"};
        static const char16_t* compP[] = {u"会社連名印刷フラグ1", u"会社連名印刷フラグ2",
                                          u"会社連名印刷フラグ3", u"会社連名印刷フラグ4",
                                          u"会社連名印刷フラグ5"};
        for (int i = 0; i < 5; ++i) c.push_back({compJ[i], 57 + i});
        for (int i = 0; i < 5; ++i) c.push_back({compH[i], 62 + i});
        for (int i = 0; i < 5; ++i) c.push_back({compP[i], 76 + i});
        c.push_back({u"分類", 18});
        c.push_back({u"差出人固定", 16});
        c.push_back({u"RID", 19});
        c.push_back({u"レコードフラグ", 20});
        return c;
    }();
    return cols;
}

// Items of the plain export, and whether the title carries "(勤)".
const std::vector<std::pair<int, bool>>& plainColumns()
{
    // CsvQuotingOf recognises an export by its 44 columns with item 18 at index 42, so adding,
    // removing or moving an entry here means changing that test too.
    static const std::vector<std::pair<int, bool>> cols = {
        {1, false},  {0, false},  {12, false}, {7, false},  {8, false},  {47, false}, {52, false},
        {48, false}, {53, false}, {49, false}, {54, false}, {50, false}, {55, false}, {51, false},
        {56, false}, {21, false}, {5, false},  {6, false},  {22, true},  {23, true},  {57, true},
        {62, true},  {58, true},  {63, true},  {59, true},  {64, true},  {60, true},  {65, true},
        {61, true},  {66, true},  {2, false},  {3, false},  {4, false},  {24, true},  {25, true},
        {26, true},  {15, false}, {14, false}, {13, false}, {10, false}, {11, false}, {70, false},
        {18, false}, {16, false}};
    return cols;
}

int csvNumber(const QString& text, bool* ok = nullptr) { return text.trimmed().toInt(ok); }

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Counts the characters CP932 cannot hold before they are lost in the conversion; the count is set
// even when the write then fails.
bool writeCp932(const QString& path, const QString& text, CsvFlags& flags)
{
    flags.unholdable = text::Cp932UnholdableCount(text);
    return platform::recovery::replaceFile(path, platform::text::toCp932(text));
}

}  // namespace

QStringList SplitCsvLine(const QString& line, int max)
{
    const text::CsvTable t = text::ReadCsvText(line, text::CsvQuoting::Book, max);
    return t.rows.empty() ? QStringList() : t.rows.front().fields;
}

namespace {

// An older plain export escaped a quote inside a field with a backslash ("say \"hi\""): a
// backslash and a quote followed by more of the field. The export now doubles its quotes, and
// a backslash and a quote there stand only before another quote (a backslash, then a quote of
// the text) or end the field (a text ending in a backslash).
bool backslashEscaped(const QString& text)
{
    // Traced on "a\"b": the backslash is at index 2, the quote at 3 and next is 4, where b
    // continues the field, so the result is true. In "a\", the comma at 4 ends the field and the
    // search goes on.
    for (qsizetype i = text.indexOf(QStringLiteral("\\\"")); i >= 0;
         i = text.indexOf(QStringLiteral("\\\""), i + 1)) {
        const qsizetype next = i + 2;
        if (next >= text.size()) continue;
        const QChar c = text[next];
        if (c != QLatin1Char('"') && c != QLatin1Char(',') && c != QLatin1Char('\r') &&
            c != QLatin1Char('\n'))
            return true;
    }
    return false;
}

}  // namespace

text::CsvQuoting CsvQuotingOf(const QString& text)
{
    // The hand-over file escapes with backslashes. The plain export (known by its fixed 43rd
    // title) doubles its quotes as a spreadsheet does; one written by older versions escaped
    // them with a backslash, and is read so. Anything else is read as a spreadsheet writes it.
    if (text.startsWith(QStringLiteral("#GENCSV")) ||
        text.startsWith(QStringLiteral("\uFEFF#GENCSV")))
        return text::CsvQuoting::Book;
    qsizetype end = 0;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    const QStringList first = SplitCsvLine(text.left(end), 256);
    // The other titles come from the store's item names and can differ, so the test rests on the
    // number of columns and the one literal title PlainHeaderLine writes.
    if (first.size() == 44 && first[42] == QStringLiteral("分類フラグ") && backslashEscaped(text))
        return text::CsvQuoting::Book;
    return text::CsvQuoting::Spreadsheet;
}

QString CsvReadNotice(const CsvFlags& flags)
{
    if (flags.unreadRows.empty()) return QString();
    return QStringLiteral("CSVファイルの読み込みを終了しました。\n") +
           text::CsvErrorSummary(flags.unreadRows);
}

QString CsvWriteNotice(const CsvFlags& flags)
{
    if (flags.unholdable <= 0) return QString();
    return QStringLiteral(
               "CSVファイルへの書き出しを終了しました。\nShift-JIS（CP932）で書けない文字 "
               "%1 文字を「?」にしました。")
        .arg(flags.unholdable);
}

void NewRecordDefaults(addressbookrec_c& r, int origin)
{
    // Clear comes first because it empties the items filled below. origin decides nothing but the
    // text of item 17.
    r.Clear();
    r.m_items[kItemFlagText] = origin > 0 ? QStringLiteral("0") : QStringLiteral("32768");
    r.m_items[kItemHonorific] = msg::kDefaultHonorific;
    for (int i = 0; i < 5; ++i)
        r.m_items[size_t(52 + i)] = r.m_items[size_t(62 + i)] = msg::kDefaultHonorific;
}

// Works in two stages: the fields are copied into the text items, then the numbers of the record
// are worked out from those texts, with defaults where they are empty. mode is 0 for ordinary
// rows, 1 for the older table format and 2 for the older text format. The result is what AddRecord
// returns.
int BuildRecordFromFields(const QStringList& fields, const CsvMapping& mapping, int mode,
                          recstore_c& store, CsvFlags& flags)
{
    addressbookrec_c r;
    NewRecordDefaults(r, 0);
    QString pendingAddress;
    for (int k = 0; k < kItemCount; ++k) {
        const int c = mapping[size_t(k)];
        // An item without a column, or with one past the end of a short row, keeps its default. An
        // existing column replaces the default even when it is empty, which is why several items
        // are filled again further down.
        if (c < 0 || c >= fields.size()) continue;
        QString f = fields[c];
        // Undoes EscapeHandOver, which stores CR as 0x01 and LF as 0x02 to keep a record on one
        // line.
        f.replace(QChar(0x01), QChar(0x0D)).replace(QChar(0x02), QChar(0x0A));
        r.m_items[size_t(k)] = f;
        if (mode == 1) {
            if (c == 13 && f == QLatin1String("$")) r.m_items[size_t(k)] = msg::kDefaultHonorific;
            // Column 6 holds more of the address, but the side it belongs to is not known yet.
            // OlderTextMapping puts this column in item 18; clearing it there also keeps the text
            // from being parsed as classification bits near the end.
            if (c == 6) {
                pendingAddress = f;
                r.m_items[size_t(k)].clear();
            }
        } else if (mode == 2 && c == 4 && k >= 2) {
            // With the home mapping for text data, columns 1 to 4 are in items 8, 19, 20 and 21.
            // At k = 21 the last three are joined to the address in item 8 and emptied, so they
            // are not taken for a record number, flag or country.
            for (int j = k - 2; j <= k; ++j) {
                r.m_items[8] += r.m_items[size_t(j)];
                if (j != 8) r.m_items[size_t(j)].clear();
            }
        }
    }
    if (mode == 1 && fields.size() >= 11) {
        bool ok = false;
        // The bits are hexadecimal. The size test above makes sure index 10 exists, and text that
        // cannot be parsed leaves the bits at 0.
        const uint bits = fields[10].trimmed().toUInt(&ok, 16);
        if (ok) r.m_bunrui = bits;
    }
    // In hand-over mode a pasted record does not keep the number it had: m_id is read from item 19
    // below and becomes 0.
    if (flags.handOverMode && store.m_mergingHandOver) {
        r.m_items[kItemIdText] = QStringLiteral("0");
        r.m_items[kItemRFlagText] = QStringLiteral("0002");
    }
    // Without a column for the side, the mapped addresses decide: company when item 23 has a
    // column and item 8 has none, home otherwise. This must be settled before the held address and
    // the joint names are placed.
    if (mapping[70] >= 0)
        r.m_printSide = csvNumber(r.m_items[70]) != 0 ? 1 : 0;
    else
        r.m_printSide = (mapping[8] >= 0 || mapping[23] < 0) ? 0 : 1;
    if (!pendingAddress.isEmpty()) r.m_items[r.m_printSide ? 23 : 8] += pendingAddress;
    if (!r.m_items[kItemJointText].isEmpty()) {
        QString joint = r.m_items[kItemJointText];
        // CR LF is reduced to LF first, so that it makes one break. "A,B" and then C on the next
        // line give three names, in items 47 to 49 or 57 to 59.
        joint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char(','), QLatin1Char('\n'));
        const QStringList names = joint.split(QLatin1Char('\n'));
        const int base = r.m_printSide ? 57 : 47;
        int slot = 0;
        for (int i = 0; i < names.size() && slot < 5; ++i) {
            // An empty piece after the last separator is dropped; one in the middle uses up a
            // slot.
            if (i == names.size() - 1 && names[i].isEmpty()) break;
            r.m_items[size_t(base + slot)] = names[i];
            (r.m_printSide ? r.m_companyJointPrint : r.m_homeJointPrint)[size_t(slot)] = 1;
            ++slot;
        }
    }
    // A text in the item decides alone: "2" selects 2, and "0" or "9" selects none. When it is
    // empty, the first filled item of the group is chosen, so with 35 empty and 36 filled the mail
    // choice is 2.
    auto selection = [&](int item, int first, int count) {
        const QString& t = r.m_items[size_t(item)];
        if (!t.isEmpty()) {
            const int v = csvNumber(t);
            return (v >= 1 && v <= count) ? v : -1;
        }
        for (int i = 0; i < count; ++i)
            if (!r.m_items[size_t(first + i)].isEmpty()) return i + 1;
        return -1;
    };
    r.m_mailSel = selection(68, 35, 3);
    r.m_homePageSel = selection(69, 41, 3);
    r.m_mobileSel = selection(67, 27, 4);
    for (int item : {21, 24}) {
        QString& t = r.m_items[size_t(item)];
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        // Empty and zero become 81, while text that is not a number is left as it is because ok is
        // false.
        if (t.trimmed().isEmpty() || (ok && v == 0)) t = QStringLiteral("81");
    }
    if (r.m_items[kItemHonorific].isEmpty()) r.m_items[kItemHonorific] = msg::kDefaultHonorific;
    for (int i = 0; i < 5; ++i) {
        const QString& hp = r.m_items[size_t(71 + i)];
        const QString& cp = r.m_items[size_t(76 + i)];
        // A mapped but empty flag counts as 0 for the moment; outside the clipboard the lines
        // below raise it to 1 when the slot has a name. A written 0 is not empty and stays 0.
        if (mapping[size_t(71 + i)] >= 0 || !hp.isEmpty())
            r.m_homeJointPrint[size_t(i)] = csvNumber(hp);
        if (mapping[size_t(76 + i)] >= 0 || !cp.isEmpty())
            r.m_companyJointPrint[size_t(i)] = csvNumber(cp);
        if (!flags.clipboard) {
            if (hp.isEmpty() && !r.m_items[size_t(47 + i)].isEmpty())
                r.m_homeJointPrint[size_t(i)] = 1;
            if (cp.isEmpty() && !r.m_items[size_t(57 + i)].isEmpty())
                r.m_companyJointPrint[size_t(i)] = 1;
        }
        for (int h : {52 + i, 62 + i})
            if (r.m_items[size_t(h)].isEmpty()) r.m_items[size_t(h)] = msg::kDefaultHonorific;
    }
    {
        bool ok = false;
        const uint bits = r.m_items[kItemClassText].trimmed().toUInt(&ok, 16);
        if (ok) r.m_bunrui = bits;
    }
    r.m_sender = r.m_items[kItemSender].isEmpty() ? -1 : csvNumber(r.m_items[kItemSender]);
    r.m_id = csvNumber(r.m_items[kItemIdText]);
    r.m_rflag = 0;
    return store.AddRecord(r, false);
}

CsvMapping OlderTextMapping(OlderTextKind kind, bool officeSide)
{
    CsvMapping m;
    m.fill(-1);
    // item, ".qla" column, ".sft" column, text-data column
    static const int table[][4] = {
        {0, 12, 12, -1},  {1, 3, 3, 6},    {2, 0, 0, -1},   {3, 1, 1, -1},    {4, 2, 2, 5},
        {5, 7, 7, -1},    {6, 8, 8, -1},   {7, 4, 4, 0},    {8, 5, 5, 1},     {9, 14, -1, 7},
        {10, 10, 10, -1}, {11, 9, 9, 9},   {12, 13, 13, 8}, {16, 16, 16, -1}, {18, 6, 6, -1},
        {19, -1, -1, 2},  {20, -1, -1, 3}, {21, -1, -1, 4}};
    const int at = kind == OlderTextKind::Qla ? 1 : kind == OlderTextKind::Sft ? 2 : 3;
    for (const auto& row : table) m[size_t(row[0])] = row[at];
    if (officeSide) {
        // The same pairs as in MoveHomeToCompany. Emptying item 8 and filling item 23 also makes
        // BuildRecordFromFields choose the company side. In the .qla layout item 22 ends up with
        // column 4 and item 7 with -1.
        static const int moves[][2] = {{7, 22},  {8, 23},  {5, 25},  {6, 26}, {47, 57},
                                       {48, 58}, {49, 59}, {50, 60}, {51, 61}};
        for (const auto& mv : moves) {
            m[size_t(mv[1])] = m[size_t(mv[0])];
            m[size_t(mv[0])] = -1;
        }
    }
    return m;
}

int OlderTextFormatCode(OlderTextKind kind)
{
    return kind == OlderTextKind::TextData ? kOlderTextFormat : kOlderTableFormat;
}

bool IsTextDataFile(const QString& path)
{
    QByteArray first;
    if (!platform::paths::readChosenFile(path, &first, 1024)) return false;
    // Decoding just the first line keeps a character cut in two by the 1024-byte limit out of the
    // test.
    if (const qsizetype end = first.indexOf('\n'); end >= 0) first.truncate(end + 1);
    const QString line = platform::text::decodeUtf8OrCp932(first);
    return line.startsWith(QStringLiteral("Mr. Lettrix Ver 2.0  データファイル")) ||
           line.startsWith(QStringLiteral("Quillane Ver 1.0  データファイル"));
}

// skip is either a number of lines to pass over or one of the codes from OlderTextFormatCode,
// which fix the line count, quoting and mode themselves. A return of -1 means the file was
// refused, not read or not stored; flags.refusal has words for the first case. Otherwise the
// result is that of the last record built, or 0 with no rows.
int ReadCsvFile(const QString& path, int skip, int mappedColumns, const CsvMapping& mapping,
                recstore_c& store, CsvFlags& flags)
{
    flags.limitReached = false;
    flags.unreadRows.clear();
    flags.refusal = NonRegularFileRefusal(path);
    if (!flags.refusal.isEmpty()) return -1;
    QByteArray bytes;
    if (!platform::paths::readChosenFile(path, &bytes)) return -1;
    const QString content = text::DecodeCsvBytes(bytes, &flags.refusal);
    if (!flags.refusal.isEmpty()) return -1;
    int mode = 0;
    int skipLines = skip;
    text::CsvQuoting quoting = CsvQuotingOf(content);
    if (skip == kOlderTableFormat) {
        mode = 1;
        skipLines = 2;
        quoting = text::CsvQuoting::Book;
        const QStringList lines = content.left(65536).split(QLatin1Char('\n'));
        auto line = [&lines](int k) {
            QString l = k < lines.size() ? lines[k] : QString();
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
            return l;
        };
        const QStringList h = SplitCsvLine(line(0), 256);
        if (h.size() >= 4) {
            const int items[] = {2, 3, 4, 1};
            for (int i = 0; i < 4; ++i) {
                QString t = h[i];
                if (t.endsWith(QLatin1Char(':'))) t.chop(1);
                store.m_itemNames[size_t(items[i])] = t;
            }
        }
        if (line(1).startsWith(QLatin1String("#GN,"))) {
            const QStringList names = SplitCsvLine(line(1).mid(4), 32);
            for (int i = 0; i < names.size() && i < 32; ++i)
                store.m_classNames[size_t(i)] = names[i];
        }
    } else if (skip == kOlderTextFormat) {
        mode = 2;
        skipLines = 7;
        quoting = text::CsvQuoting::Book;
    }
    const text::CsvTable table = text::ReadCsvText(content, quoting, 256, std::max(0, skipLines));
    flags.unreadRows = table.errors;
    const int lastLine = std::max(1, int(content.count(QLatin1Char('\n'))) + 1);
    int result = 0;
    // BeginBulkAdd and EndBulkAdd bracket the additions, so leaving the loop early must still
    // reach the end call. Its failure turns the whole read into -1.
    store.BeginBulkAdd();
    for (const text::CsvRow& row : table.rows) {
        const QStringList& fields = row.fields;
        if (store.RecordCount() >= kMaxRecords) {
            flags.limitReached = true;
            break;
        }
        result = BuildRecordFromFields(fields, mapping, mode, store, flags);
        if (!flags.clipboard) {
            if (store.m_progress) store.m_progress(std::min(100, 100 * row.line / lastLine));
            // Columns past the mapped ones are classification names, which WriteAddressFileCsv
            // puts on its first row. With 76 mapped columns they are fields 76 to 107. A negative
            // mappedColumns turns this off.
            if (mappedColumns >= 0 && fields.size() > mappedColumns)
                for (int i = mappedColumns; i < fields.size() && i - mappedColumns < 32; ++i)
                    store.m_classNames[size_t(i - mappedColumns)] = fields[i];
        }
    }
    if (store.EndBulkAdd() != 0) return -1;
    return result;
}

// Reads the lines ClipboardText makes. It stops at the first row that does not have exactly 82
// fields, and the rows before it remain added.
int PasteRecords(const QString& text, recstore_c& store, CsvFlags& flags)
{
    const CsvMapping mapping = IdentityMapping();
    int result = 0;
    flags.limitReached = false;
    // BuildRecordFromFields takes empty print flags literally while clipboard is set, so the
    // caller's value is saved and put back on both ways out.
    const bool wasClipboard = flags.clipboard;
    flags.clipboard = true;
    store.BeginBulkAdd();
    try {
        const text::CsvTable table = text::ReadCsvText(text, text::CsvQuoting::Book, kItemCount);
        // A line that cannot be read ends the paste where it stands.
        const int stop = table.errors.empty() ? INT_MAX : table.errors.front().line;
        for (const text::CsvRow& row : table.rows) {
            if (row.line > stop || row.fields.size() != kItemCount) break;
            if (store.RecordCount() >= kMaxRecords) {
                flags.limitReached = true;
                break;
            }
            store.m_mergingHandOver = flags.handOverMode;
            result |= BuildRecordFromFields(row.fields, mapping, 0, store, flags);
            store.m_mergingHandOver = false;
        }
    } catch (const std::bad_alloc&) {
        // A clipboard text too large for the memory left: the book stays whole and usable,
        // with the records added before, and the caller tells the family.
        store.m_mergingHandOver = false;
        flags.clipboard = wasClipboard;
        store.EndBulkAdd();
        return kPasteNoMemory;
    }
    flags.clipboard = wasClipboard;
    if (store.EndBulkAdd() != 0) return -1;
    return result;
}

// Writes m_items alone, all 82 in number order as PasteRecords expects. Selections and print flags
// travel as their text items, so those have to be current.
QString ClipboardText(const std::vector<addressbookrec_c>& records)
{
    QString out;
    for (const auto& r : records) {
        QStringList f;
        for (const QString& item : r.m_items) f << quoted(EscapeHandOver(item));
        out += f.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out;
}

CsvMapping IdentityMapping()
{
    CsvMapping m;
    for (int i = 0; i < kItemCount; ++i) m[size_t(i)] = i;
    return m;
}

CsvMapping PlainLayoutMapping()
{
    CsvMapping m;
    m.fill(-1);
    const auto& cols = plainColumns();
    for (size_t c = 0; c < cols.size(); ++c) {
        const int item = cols[c].first;
        if (item == 13 || item == 14 || item == 15) continue;  // joined lists, not one item
        m[size_t(item)] = int(c);
    }
    return m;
}

CsvMapping HandOverLayoutMapping()
{
    CsvMapping m;
    m.fill(-1);
    const auto& cols = handOverColumns();
    for (size_t c = 0; c < cols.size(); ++c) m[size_t(cols[c].item)] = int(c);
    return m;
}

// Titles are matched by exact text, in whatever order they come. counted receives the number of
// columns before the extra ones begin, which TakeHandOverTitles uses as its starting point.
CsvMapping HandOverMappingFromTitles(const QStringList& titles, int* counted)
{
    CsvMapping m;
    m.fill(-1);
    const auto& cols = handOverColumns();
    const int read = std::min<int>(int(titles.size()), 128);
    int count = read;
    for (int p = 0; p < read; ++p) {
        const QString& title = titles[p];
        const auto it = std::find_if(cols.begin(), cols.end(), [&title](const CsvColumn& c) {
            return title == QString::fromUtf16(c.title);
        });
        if (it == cols.end()) continue;
        m[size_t(it->item)] = p;
        // The record flag closes the book's own columns; in its own layout it is at index 75, so
        // count becomes 76. Titles after it are left to TakeHandOverTitles.
        if (it->item == kItemRFlagText) {
            count = p + 1;
            break;
        }
    }
    // A title line that names no column at all is read in the book's own layout, column by
    // column, so that its records are not lost.
    if (std::all_of(m.begin(), m.end(), [](int c) { return c < 0; })) {
        m = HandOverLayoutMapping();
        count = int(cols.size());
    }
    if (counted) *counted = count;
    return m;
}

QString EscapeHandOver(const QString& text)
{
    QString t = text;
    // Backslashes are doubled first. Done after the quotes, this step would also double the
    // backslash just put before a quote, and the quote would no longer be escaped.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    t.replace(QChar(0x0D), QChar(0x01)).replace(QChar(0x0A), QChar(0x02));
    return t;
}

QString EscapePlain(const QString& text)
{
    // The plain export is for other programs: a double quote is doubled as spreadsheets write
    // it (RFC 4180), a backslash is itself.
    QString t = text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // A line break, or a lone CR or LF, becomes one full-width space: other programs read one
    // line per address.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\u3000"));
    // The CR LF pairs are gone by now; taking the lone characters first would give two spaces for
    // one line break.
    t.replace(QChar(0x0D), QChar(0x3000)).replace(QChar(0x0A), QChar(0x3000));
    return t;
}

QString PlainHeaderLine(const recstore_c& store)
{
    QStringList f;
    for (const auto& [item, company] : plainColumns()) {
        QString title = item == 18 ? QStringLiteral("分類フラグ") : store.ItemName(item);
        if (company) title = QStringLiteral("(勤)") + title;
        f << quoted(EscapePlain(title));
    }
    return f.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString PlainRecordLine(const addressbookrec_c& r, const CsvFlags& flags)
{
    auto honorific = [&](const QString& t) {
        if (t == msg::kDefaultHonorific && !flags.replacementHonorific.isEmpty())
            return flags.replacementHonorific;
        return t;
    };
    auto joined = [&](int first, int count) {
        QStringList l;
        for (int i = 0; i < count; ++i)
            if (!r.m_items[size_t(first + i)].isEmpty()) l << r.m_items[size_t(first + i)];
        return l.join(QChar(0x3000));
    };
    QStringList f;
    for (const auto& [item, company] : plainColumns()) {
        QString v;
        // The joint honorifics are filled by default even where there is no name, so one is
        // written only if the name five items before it is there: 52 goes with 47, 66 with 61.
        if (item == 12)
            v = honorific(r.m_items[12]);
        else if ((item >= 52 && item <= 56) || (item >= 62 && item <= 66))
            v = r.m_items[size_t(item - 5)].isEmpty() ? QString()
                                                      : honorific(r.m_items[size_t(item)]);
        else if (item == 13)
            v = joined(27, 4);
        else if (item == 14)
            v = joined(41, 3);
        else if (item == 15)
            v = joined(35, 3);
        else
            v = r.m_items[size_t(item)];
        f << quoted(EscapePlain(v));
    }
    return f.join(QLatin1Char(','));
}

// Ends without a line break so that WriteAddressFileCsv can append the classification names to the
// first row.
QString HandOverRecordLine(const addressbookrec_c& r)
{
    QStringList f;
    for (const auto& c : handOverColumns()) f << quoted(EscapeHandOver(r.m_items[size_t(c.item)]));
    return f.join(QLatin1Char(','));
}

namespace {

QString handOverHeader(const recstore_c& store, const CsvFlags& flags)
{
    // Both paths go into one arg call, which replaces the two marks in a single pass, so a %2
    // inside the first path stays as it is.
    QString out =
        QStringLiteral("#GENCSV100/%1/%2\r\n").arg(flags.handOverPaths[0], flags.handOverPaths[1]);
    QStringList f;
    for (const auto& c : handOverColumns()) f << quoted(QString::fromUtf16(c.title));
    for (const QString& t : store.m_handOverTitles) f << quoted(t);
    for (const auto& cd : store.m_classData) {
        // Conditions made for the open file alone stay out. The others take two columns, name and
        // value: mask 0x10, bits 0x10 and allMatch 1 give "00000010 00000010 1", which
        // TakeHandOverTitles splits at the spaces.
        if (cd.notStored) continue;
        f << quoted(cd.name)
          << quoted(QStringLiteral("%1 %2 %3")
                        .arg(cd.mask, 8, 16, QLatin1Char('0'))
                        .arg(cd.classBits, 8, 16, QLatin1Char('0'))
                        .arg(int(cd.allMatch))
                        .toUpper());
    }
    return out + f.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

}  // namespace

int WriteAddressFileCsv(recstore_c& store, const QString& path, CsvFlags& flags)
{
    QString out;
    if (flags.handOverMode) {
        out = handOverHeader(store, flags);
        bool first = true;
        // Every row in record-number order: a deleted record goes back with its mark 3 so that
        // the owner deletes it too; one added and deleted again (mark -1) is left out.
        for (int rec = 1;; ++rec) {
            const addressbookrec_c* r = store.FetchRecord(rec);
            if (!r) break;
            if (r->m_rflag < 0) continue;
            out += HandOverRecordLine(*r);
            if (first) {
                for (const QString& n : store.m_classNames) out += QLatin1Char(',') + quoted(n);
                first = false;
            }
            out += QStringLiteral("\r\n");
        }
    } else {
        out = PlainHeaderLine(store);
        for (int p = 1; p <= store.VisibleCount(); ++p) {
            const addressbookrec_c* r = store.GetRecord(p);
            if (!r) break;
            out += PlainRecordLine(*r, flags) + QStringLiteral("\r\n");
        }
    }
    return writeCp932(path, out, flags) ? 0 : -1;
}

// The positions are those GetRecord takes; one without a record is passed over and the others are
// still written.
int WriteSelectedCsv(recstore_c& store, const std::vector<int>& positions, const QString& path,
                     CsvFlags& flags)
{
    QString out = flags.handOverMode ? handOverHeader(store, flags) : PlainHeaderLine(store);
    for (int p : positions) {
        const addressbookrec_c* r = store.GetRecord(p);
        if (!r) continue;
        out += (flags.handOverMode ? HandOverRecordLine(*r) : PlainRecordLine(*r, flags)) +
               QStringLiteral("\r\n");
    }
    return writeCp932(path, out, flags) ? 0 : -1;
}

// The index of an entry is its number in AssignCsvColumn and AssignedCsvEntry, and its column in
// DefaultCsvAssignment. The array length is fixed at 41, and too few initialisers would compile
// and leave null titles at the end.
const std::array<CsvAssignment, 41>& CsvAssignmentTable()
{
    static const std::array<CsvAssignment, 41> table = {{
        {u"氏名", 1},           {u"読み", 0},
        {u"敬称", 12},          {u"自宅〒", 7},
        {u"自宅住所", 8},       {u"自宅連名1", 47},
        {u"自宅連名敬称1", 52}, {u"自宅連名2", 48},
        {u"自宅連名敬称2", 53}, {u"自宅連名3", 49},
        {u"自宅連名敬称3", 54}, {u"自宅連名4", 50},
        {u"自宅連名敬称4", 55}, {u"自宅連名5", 51},
        {u"自宅連名敬称5", 56}, {u"自宅国番号", 21},
        {u"自宅電話", 5},       {u"自宅FAX", 6},
        {u"勤務先〒", 22},      {u"勤務先住所", 23},
        {u"勤務先連名1", 57},   {u"勤務先連名敬称1", 62},
        {u"勤務先連名2", 58},   {u"勤務先連名敬称2", 63},
        {u"勤務先連名3", 59},   {u"勤務先連名敬称3", 64},
        {u"勤務先連名4", 60},   {u"勤務先連名敬称4", 65},
        {u"勤務先連名5", 61},   {u"勤務先連名敬称5", 66},
        {u"会社名", 2},         {u"所属名", 3},
        {u"役職名", 4},         {u"勤務先国番号", 24},
        {u"勤務先電話", 25},    {u"勤務先FAX", 26},
        {u"E-mail", 35},        {u"HP URL", 41},
        {u"携帯番号", 27},      {u"注釈", 10},
        {u"備考", 11},
    }};
    return table;
}

CsvMapping DefaultCsvAssignment()
{
    CsvMapping m;
    m.fill(-1);
    for (int i = 0; i < int(CsvAssignmentTable().size()); ++i)
        m[size_t(CsvAssignmentTable()[size_t(i)].item)] = i;
    return m;
}

void AssignCsvColumn(CsvMapping& mapping, int column, int entry)
{
    // The column is taken from whatever item had it, so it feeds one item at a time. An entry
    // outside the table, such as -1, leaves the column unassigned.
    for (int& c : mapping)
        if (c == column) c = -1;
    if (entry >= 0 && entry < int(CsvAssignmentTable().size()))
        mapping[size_t(CsvAssignmentTable()[size_t(entry)].item)] = column;
}

int AssignedCsvEntry(const CsvMapping& mapping, int column)
{
    // column must not be negative, since -1 would match the first unassigned item.
    for (int i = 0; i < int(CsvAssignmentTable().size()); ++i)
        if (mapping[size_t(CsvAssignmentTable()[size_t(i)].item)] == column) return i;
    return -1;
}

// Returning true does not promise fields: they stay empty when there is no row or the first one
// lies at or after the first unreadable line.
bool ReadCsvSample(const QString& path, int skip, QStringList* fields, QString* refusal)
{
    fields->clear();
    QString why = NonRegularFileRefusal(path);
    if (refusal) *refusal = why;
    if (!why.isEmpty()) return false;
    // A byte past the sample tells whether the file ends within it.
    const qint64 sampleBytes = 1 << 20;
    QByteArray bytes;
    if (!platform::paths::readChosenFile(path, &bytes, sampleBytes + 1)) return false;
    const bool whole = bytes.size() <= sampleBytes;
    bytes.truncate(sampleBytes);
    const QString content = text::DecodeCsvBytes(bytes, &why);
    if (refusal) *refusal = why;
    if (!why.isEmpty()) return false;
    // A file without a single line to read (empty, or blank lines only) is told so, before a
    // mapping of no columns is shown for it.
    if (skip == 0 && whole && std::all_of(content.begin(), content.end(), [](QChar c) {
            // U+FEFF is the byte order mark and 0x1A the old DOS end-of-file character; neither is
            // data. A sample that was cut short is not judged, since records may follow it.
            return c.isSpace() || c == QChar(0xFEFF) || c == QChar(0x1A);
        })) {
        why = QStringLiteral("このファイルには住所のデータがありません。");
        if (refusal) *refusal = why;
        return false;
    }
    const text::CsvTable t = text::ReadCsvText(content, CsvQuotingOf(content), 256, skip);
    if (!t.rows.empty() && (t.errors.empty() || t.rows.front().line < t.errors.front().line))
        *fields = t.rows.front().fields;
    return true;
}

// An empty result means no objection was found, and reading can still fail afterwards.
QString NonRegularFileRefusal(const QString& path)
{
    // Below the household's data root a link counts as planted as well (it is never followed),
    // and the family is told in the layer's words what stands there.
    namespace dr = platform::dataroot;
    if (!path.isEmpty() && dr::isBelowRoot(path)) {
        const dr::Kind kind = dr::kindOf(path);
        if (kind == dr::Kind::Other || kind == dr::Kind::Folder) {
            dr::refuse(path);
            return dr::takeNotice();
        }
        if (kind == dr::Kind::File) return {};
    }
    const QString why = platform::paths::notPlainFileRefusal(path);
    if (!why.isEmpty() || QFileInfo(path).exists() || QFileInfo(path).isSymLink()) return why;
    // A name only its bytes on disk hold (CP932) is refused alike.
    platform::paths::OpenState state = platform::paths::OpenState::Missing;
    const int fd = platform::paths::openPlainFile(path, &state);
    if (fd >= 0) ::close(fd);
    return state == platform::paths::OpenState::NotPlain
               ? QStringLiteral("%1 はファイルではないため、開けません。").arg(path)
               : QString();
}

void TakeHandOverTitles(const QStringList& titles, recstore_c& store)
{
    int columns = 0;
    HandOverMappingFromTitles(titles, &columns);
    // The 32 titles after the book's own columns are kept as they are for handOverHeader; value
    // gives an empty text past the end. With 76 columns these are indices 76 to 107 and the pairs
    // start at 108.
    for (int i = 0; i < 32; ++i) store.m_handOverTitles[size_t(i)] = titles.value(columns + i);
    for (int i = columns + 32; i + 1 < titles.size(); i += 2) {
        const QStringList parts = titles[i + 1].simplified().split(QLatin1Char(' '));
        if (titles[i].isEmpty() || parts.size() != 3) continue;
        bool okMask = false, okBits = false, okAll = false;
        classdata_c c;
        c.name = titles[i];
        c.mask = parts[0].toUInt(&okMask, 16);
        c.classBits = parts[1].toUInt(&okBits, 16);
        c.allMatch = std::uint8_t(parts[2].toUInt(&okAll, 16) != 0);
        // 0 makes handOverHeader write the condition out again. The list is added to and not
        // cleared first.
        c.notStored = 0;
        if (okMask && okBits && okAll) store.m_classData.push_back(c);
    }
}

}  // namespace addressbook
