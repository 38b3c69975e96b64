#include "platform/text/CsvText.h"

#include <QStringDecoder>
#include <algorithm>

#include "platform/text/Cp932.h"

namespace platform::text {
namespace {

const QString kNotText =
    QStringLiteral("このファイルは文字のファイルではないため、CSVとして読み込めません。");
const QString kOpenQuote = QStringLiteral("引用符が閉じていません");
const QString kBadCharacter = QStringLiteral("読めない文字があります");

// Zero bytes at odd places only (little-endian) or at even places only (big-endian) mark
// UTF-16 text without a byte-order mark; 0 when the bytes are not such text.
int utf16Order(const QByteArray& bytes)
{
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++((i % 2) ? odd : even);
    if (even + odd == 0 || bytes.size() % 2 != 0) return 0;
    if (even == 0 && odd * 4 >= bytes.size() / 2) return 1;
    if (odd == 0 && even * 4 >= bytes.size() / 2) return 2;
    return 0;
}

QString decodeUtf16(const QByteArray& bytes, bool littleEndian, QString* refusal)
{
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || bytes.size() % 2 != 0) {
        if (refusal) *refusal = kNotText;
        return QString();
    }
    return text;
}

// Text that is no text: among its first characters, many control characters (other than
// the tab, line ends, form feed, the end-of-file mark and the suite's own 0x01 and 0x02 that
// stand for line breaks in a field) or characters that could not be decoded. A picture or a
// program without zero bytes decodes to such text; a file a family calls a CSV holds none.
bool looksBinary(const QString& text)
{
    const qsizetype sample = std::min<qsizetype>(text.size(), 8192);
    qsizetype odd = 0;
    for (qsizetype i = 0; i < sample; ++i) {
        const char16_t c = text[i].unicode();
        const bool control = (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n' && c != 0x0C &&
                              c != 0x1A && c != 0x01 && c != 0x02) ||
                             c == 0x7F;
        if (control || c == QChar::ReplacementCharacter) ++odd;
    }
    return odd >= 4 && odd * 20 >= sample;
}

bool lineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// A quoted field spans at most this many line breaks; one that would span more counts as a
// quote that never closes. No address spans more, and so a text of many open quotes costs a
// bounded look at the lines after each.
constexpr int kMaxFieldLines = 64;

// What separators the record that begins at i holds outside its quoted fields, and where it
// ends (at the line end after it). A quoted field may hold either separator, and line breaks,
// so the record's first line alone would misread it. A quote that does not close ends the
// record at its first line's end.
struct RecordSeparators
{
    bool tabs = false;
    bool commas = false;
    qsizetype end = 0;
};

RecordSeparators scanRecord(const QString& text, qsizetype i, bool book)
{
    const qsizetype n = text.size();
    const qsizetype start = i;
    RecordSeparators r;
    bool fieldStart = true;
    while (i < n && !lineEnd(text[i])) {
        const QChar c = text[i];
        if (fieldStart && book && c == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (fieldStart && c == QLatin1Char('"')) {
            qsizetype k = i + 1;
            int breaks = 0;
            bool closed = false;
            while (k < n) {
                const QChar q = text[k];
                if (q == QLatin1Char('"')) {
                    if (k + 1 < n && text[k + 1] == QLatin1Char('"')) {
                        k += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                if (book && q == QLatin1Char('\\') && k + 1 < n &&
                    (text[k + 1] == QLatin1Char('"') || text[k + 1] == QLatin1Char('\\'))) {
                    k += 2;
                    continue;
                }
                if (lineEnd(q) && ++breaks > kMaxFieldLines) break;
                ++k;
            }
            if (!closed) {
                i = start;
                while (i < n && !lineEnd(text[i])) ++i;
                break;
            }
            i = k + 1;
            fieldStart = false;
            continue;
        }
        if (c == QLatin1Char('\t')) {
            r.tabs = true;
            fieldStart = true;
        } else if (c == QLatin1Char(',')) {
            r.commas = true;
            fieldStart = true;
        } else {
            fieldStart = false;
        }
        ++i;
    }
    r.end = i;
    return r;
}

// The separator of the whole text from i on, decided from all its records: the tab when some
// record holds a tab outside its quoted fields and every record that holds a comma there holds a
// tab too. So a tab-separated file keeps the commas inside its fields (a spreadsheet writes
// them unquoted), and a comma-separated file whose field holds a tab stays comma-separated.
bool textUsesTabs(const QString& text, qsizetype i, bool book)
{
    const qsizetype n = text.size();
    bool tabs = false;
    while (i < n) {
        if (lineEnd(text[i])) {
            ++i;
            continue;
        }
        const RecordSeparators r = scanRecord(text, i, book);
        if (r.commas && !r.tabs) return false;
        tabs = tabs || r.tabs;
        i = std::max(r.end, i + 1);
    }
    return tabs;
}

}  // namespace

QString DecodeCsvBytes(const QByteArray& bytes, QString* refusal)
{
    if (refusal) refusal->clear();
    if (bytes.startsWith("\xEF\xBB\xBF")) return decodeUtf8OrCp932(bytes);
    if (bytes.startsWith("\xFF\xFE")) return decodeUtf16(bytes.mid(2), true, refusal);
    if (bytes.startsWith("\xFE\xFF")) return decodeUtf16(bytes.mid(2), false, refusal);
    if (bytes.contains('\0')) {
        if (const int order = utf16Order(bytes)) return decodeUtf16(bytes, order == 1, refusal);
        if (refusal) *refusal = kNotText;
        return QString();
    }
    const QString text = decodeUtf8OrCp932(bytes);
    if (looksBinary(text)) {
        if (refusal) *refusal = kNotText;
        return QString();
    }
    return text;
}

CsvTable ReadCsv(const QByteArray& bytes, CsvQuoting quoting, int maxFields, int skipLines)
{
    QString refusal;
    const QString text = DecodeCsvBytes(bytes, &refusal);
    if (!refusal.isEmpty()) {
        CsvTable t;
        t.refusal = refusal;
        return t;
    }
    return ReadCsvText(text, quoting, maxFields, skipLines);
}

CsvTable ReadCsvText(const QString& text, CsvQuoting quoting, int maxFields, int skipLines)
{
    CsvTable t;
    const bool book = quoting == CsvQuoting::Book;
    const qsizetype n = text.size();
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int line = 1;
    // Passes one line end (CR LF, CR or LF) at i.
    auto endOfLine = [&] {
        if (i < n && text[i] == QLatin1Char('\r')) {
            ++i;
            if (i < n && text[i] == QLatin1Char('\n')) ++i;
        } else if (i < n && text[i] == QLatin1Char('\n')) {
            ++i;
        }
        ++line;
    };
    for (; skipLines > 0 && i < n; --skipLines) {
        while (i < n && !lineEnd(text[i])) ++i;
        endOfLine();
    }
    const bool tabs = textUsesTabs(text, i, book);
    const QChar sep = tabs ? QLatin1Char('\t') : QLatin1Char(',');
    while (i < n) {
        const int first = line;
        qsizetype eol = i;
        while (eol < n && !lineEnd(text[eol])) ++eol;
        if (eol == i) {  // an empty line
            endOfLine();
            continue;
        }
        QStringList fields;
        QString error;
        while (true) {
            if (book && !tabs)
                while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
            QString field;
            if (i < n && text[i] == QLatin1Char('"')) {
                ++i;
                bool closed = false;
                int breaks = 0;
                while (i < n) {
                    const QChar c = text[i];
                    if (c == QLatin1Char('"')) {
                        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                            field += c;
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (book && c == QLatin1Char('\\') && i + 1 < n &&
                        (text[i + 1] == QLatin1Char('"') || text[i + 1] == QLatin1Char('\\'))) {
                        field += text[i + 1];
                        i += 2;
                        continue;
                    }
                    if (lineEnd(c)) {
                        if (++breaks > kMaxFieldLines) break;
                        if (c == QLatin1Char('\r') && i + 1 < n &&
                            text[i + 1] == QLatin1Char('\n')) {
                            field += QStringLiteral("\r\n");
                            i += 2;
                        } else {
                            field += c;
                            ++i;
                        }
                        ++line;
                        continue;
                    }
                    field += c;
                    ++i;
                }
                if (!closed) {
                    // A quote that never closes names its row; reading goes on at the next
                    // line, so the rows behind it are not lost in it.
                    error = kOpenQuote;
                    i = eol;
                    line = first;
                    break;
                }
                while (i < n && text[i] != sep && !lineEnd(text[i])) {
                    if (!book) field += text[i];
                    ++i;
                }
            } else {
                while (i < n && text[i] != sep && !lineEnd(text[i])) field += text[i++];
            }
            if (fields.size() < maxFields) fields << field;
            if (i < n && text[i] == sep) {
                ++i;
                continue;
            }
            break;
        }
        endOfLine();
        if (error.isEmpty())
            for (const QString& f : fields)
                if (f.contains(QChar(QChar::ReplacementCharacter))) error = kBadCharacter;
        if (!error.isEmpty())
            t.errors.push_back({first, error});
        else
            t.rows.push_back({first, fields});
    }
    return t;
}

QString CsvQuoteBook(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString CsvErrorSummary(const std::vector<CsvRowError>& errors)
{
    if (errors.empty()) return QString();
    QStringList lines;
    for (size_t k = 0; k < errors.size() && k < 10; ++k) lines << QString::number(errors[k].line);
    if (errors.size() > 10) lines << QStringLiteral("…");
    return QStringLiteral("読み込めなかった行：%1 行（%2 行目）")
        .arg(errors.size())
        .arg(lines.join(QStringLiteral(", ")));
}

int Cp932UnholdableCount(const QString& text)
{
    // Each character CP932 cannot hold becomes one "?" of its own.
    return int(toCp932(text).count('?') - text.count(QLatin1Char('?')));
}

}  // namespace platform::text
