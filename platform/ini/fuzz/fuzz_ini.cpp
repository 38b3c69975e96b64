// Fuzz target of the INI reader as the programs read their settings: any bytes as a settings
// file. Properties: reading never changes the file; an entry read whose section, key and value a
// write accepts reads back the same after it is written into a new file; each value read is the
// one the file's lines give, read a second way for the property, and so is the number of each
// value that is plainly one (decimal or "0x" digits).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/ini/Profile.h"
#include "platform/testing/FuzzSupport.h"
#include "platform/text/Cp932.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "property failed: %s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

// The reader trims values and strips one pair of enclosing quotes, as the profile functions
// always have: such values are not expected to read back as written.
bool roundTrips(const QString& v)
{
    if (v != v.trimmed()) return false;
    if (v.size() >= 2 &&
        ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        return false;
    return true;
}

// The value of an entry as the file's lines give it, read here for the property: the first
// section line ("[" first, the name up to "]" or the line's end, blanks off, any case) of that
// name, then up to the next section line the first entry line (not a comment, ";" first) whose
// text before its first "=" is the key (blanks off, any case); its text after the "=", blanks
// off, without one pair of enclosing quotes. Null when there is none.
QString referenceValue(const QByteArray& bytes, const QString& section, const QString& key)
{
    QStringList lines = platform::text::decodeUtf8OrCp932(bytes).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    bool inSection = false;
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype close = t.indexOf(u']');
            const QString name = (close > 0 ? t.mid(1, close - 1) : t.mid(1)).trimmed();
            if (inSection) return QString();
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || t.startsWith(u';')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) continue;
        QString v = line.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.front() == v.back() && (v.front() == u'"' || v.front() == u'\''))
            v = v.mid(1, v.size() - 2);
        return v.isNull() ? QStringLiteral("") : v;
    }
    return QString();
}

// The number of a value as the programs read it, for the values whose reading leaves no doubt:
// decimal digits (at most ten, a sign allowed) give that number, and "0x" with up to eight
// hexadecimal digits gives those 32 bits, either kept in an int as its low 32 bits. Null for any
// other text.
std::optional<int> referenceInt(const QString& value)
{
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)([0-9]{1,10})\\z"));
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9A-Fa-f]{1,8})\\z"));
    const QString v = value.trimmed();
    if (const QRegularExpressionMatch m = decimal.match(v); m.hasMatch()) {
        qint64 n = 0;
        for (const QChar c : m.captured(2)) n = n * 10 + (c.unicode() - u'0');
        if (m.captured(1) == u"-") n = -n;
        return int(uint32_t(uint64_t(n)));
    }
    if (const QRegularExpressionMatch m = hex.match(v); m.hasMatch()) {
        uint32_t n = 0;
        for (const QChar c : m.captured(1)) n = n * 16 + uint32_t(QString(c).toUInt(nullptr, 16));
        return int(n);
    }
    return std::nullopt;
}

// A file of the input's first line as a value between every pair of quotes and blanks, each
// read as the file gives it.
void checkEdges(const QByteArray& bytes)
{
    const QString text = platform::text::decodeUtf8OrCp932(bytes.left(bytes.indexOf('\n')));
    QString value = text;
    value.remove(u'\r');
    static const char* const kWraps[][2] = {{"\"", "\""},   {"'", "'"}, {"'", "\""}, {"\"", "'"},
                                            {" \"", "\" "}, {"\"", ""}, {"", "'"}};
    QByteArray edges = "[Edge]\r\n";
    int n = 0;
    for (const auto& wrap : kWraps)
        edges += "k" + QByteArray::number(n++) + "=" + wrap[0] + value.toUtf8() + wrap[1] + "\r\n";
    const QString path = platform::testing::scratchFolder("ini-fuzz") + QStringLiteral("edges.ini");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(edges);
    }
    for (int k = 0; k < n; ++k) {
        const QString key = QStringLiteral("k%1").arg(k);
        const QString got =
            platform::ini::getString(path, QStringLiteral("Edge"), key, QString(), 1 << 20);
        const QString want = referenceValue(edges, QStringLiteral("Edge"), key);
        if (got != want) fail("a quoted value is not the file's", key + u'=' + got + u'|' + want);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = platform::testing::scratchFolder("ini-fuzz") + QStringLiteral("input.ini");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    // One parse of the file for all its reads, as the programs' routines read many keys.
    const platform::ini::ReadBatch batch;
    int written = 0;
    for (const QString& section : platform::ini::sectionNames(file)) {
        for (const QString& key : platform::ini::keyNames(file, section)) {
            const QString value = platform::ini::getString(file, section, key, QString(), 1 << 20);
            const QString want = referenceValue(bytes, section, key);
            if (value != want)
                fail("a value is not the file's",
                     section + u'/' + key + u'=' + value + u'|' + want);
            const int number = platform::ini::getInt(file, section, key, 0);
            if (const std::optional<int> wantNumber = referenceInt(want);
                wantNumber && number != *wantNumber)
                fail("a number is not the file's", section + u'/' + key + u'=' + want +
                                                       QStringLiteral(" read as ") +
                                                       QString::number(number));
            if (written >= 3 || !platform::ini::validSection(section) ||
                !platform::ini::validKey(key) || !platform::ini::validValue(value) ||
                !roundTrips(value))
                continue;
            // Each write replaces a file on disk; a few per input keep the run fast.
            ++written;
            const QString copy =
                platform::testing::scratchFolder("ini-fuzz") + QStringLiteral("copy.ini");
            QFile::remove(copy);
            if (!platform::ini::writeString(copy, section, key, value))
                fail("write refused an accepted entry", section + u'/' + key);
            const QString back = platform::ini::getString(copy, section, key, QString(), 1 << 20);
            if (back != value) fail("value did not read back", key + u'=' + value + u'|' + back);
        }
    }
    if (readAll(file) != bytes) fail("reading changed the file", file);
    checkEdges(bytes);
    return 0;
}
