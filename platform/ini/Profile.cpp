#include "platform/ini/Profile.h"

#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcIni, "suite.platform.ini")

namespace platform::ini {

namespace {

// The file as lines, kept as written so a write changes only the line it must.
struct Lines {
    QStringList lines;
};

QMutex& fileMutex()
{
    static QMutex m;
    return m;
}

Lines readLines(const QString& file)
{
    Lines l;
    QFile f(platform::paths::resolve(file));
    if (!f.open(QIODevice::ReadOnly))
        return l;
    const QString text = platform::text::decodeUtf8OrCp932(f.readAll());
    l.lines = text.split(u'\n');
    for (QString& line : l.lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!l.lines.isEmpty() && l.lines.last().isEmpty())
        l.lines.removeLast();
    return l;
}

bool writeLines(const QString& file, const Lines& l)
{
    QString path = platform::paths::resolve(file);
    const QFileInfo info(path);
    if (!platform::paths::makePath(info.absolutePath())) {
        qCWarning(lcIni) << "cannot create folder for" << path;
        return false;
    }
    // The folder may have been matched under another letter case.
    path = platform::paths::resolve(path);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcIni) << "cannot write" << path << out.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QString& line : l.lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    out.write(bytes);
    return out.commit();
}

// "[name]" → name; other lines → null.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        const int end = t.indexOf(u']');
        if (end > 0)
            return t.mid(1, end - 1).trimmed();
        return t.mid(1).trimmed();  // "[name" without its bracket still names a section
    }
    return QString();
}

bool isSection(const QString& line) { return line.trimmed().startsWith(u'['); }

bool isComment(const QString& line) { return line.trimmed().startsWith(u';'); }

bool splitEntry(const QString& line, QString& key, QString& value)
{
    if (isSection(line) || isComment(line))
        return false;
    const int eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the section line, or -1.
int findSection(const Lines& l, const QString& section)
{
    for (int i = 0; i < l.lines.size(); ++i) {
        if (isSection(l.lines[i]) && same(sectionOf(l.lines[i]), section))
            return i;
    }
    return -1;
}

// End (exclusive) of the section starting at line s.
int sectionEnd(const Lines& l, int s)
{
    int i = s + 1;
    while (i < l.lines.size() && !isSection(l.lines[i]))
        ++i;
    return i;
}

int findKey(const Lines& l, int s, const QString& key)
{
    const int end = sectionEnd(l, s);
    for (int i = s + 1; i < end; ++i) {
        QString k, v;
        if (splitEntry(l.lines[i], k, v) && same(k, key))
            return i;
    }
    return -1;
}

bool lookup(const QString& file, const QString& section, const QString& key, QString& value)
{
    const Lines l = readLines(file);
    const int s = findSection(l, section);
    if (s < 0)
        return false;
    const int k = findKey(l, s, key);
    if (k < 0)
        return false;
    QString name;
    splitEntry(l.lines[k], name, value);
    return true;
}

QString stripQuotes(const QString& v)
{
    if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"'))
                          || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        return v.mid(1, v.size() - 2);
    return v;
}

}  // namespace

QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue, int bufferSize)
{
    QString value;
    QMutexLocker lock(&fileMutex());
    if (!lookup(file, section, key, value))
        value = defaultValue;
    else
        value = stripQuotes(value);
    return platform::text::cutCp932(value, bufferSize - 1);
}

int getInt(const QString& file, const QString& section, const QString& key, int defaultValue)
{
    QString value;
    {
        QMutexLocker lock(&fileMutex());
        if (!lookup(file, section, key, value))
            return defaultValue;
    }
    value = stripQuotes(value).trimmed();
    if (value.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qint64 v = value.mid(2).toLongLong(&ok, 16);
        return ok ? int(v) : 0;
    }
    int i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+'))
        negative = value[i++] == u'-';
    qint64 v = 0;
    while (i < value.size() && value[i] >= u'0' && value[i] <= u'9') {
        v = v * 10 + (value[i].unicode() - u'0');
        if (v > 0xFFFFFFFFLL)
            break;
        ++i;
    }
    return int(negative ? -v : v);
}

bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value)
{
    QMutexLocker lock(&fileMutex());
    Lines l = readLines(file);
    int s = findSection(l, section);
    if (s < 0) {
        l.lines << QStringLiteral("[%1]").arg(section);
        s = l.lines.size() - 1;
    }
    const QString entry = key + u'=' + value;
    const int k = findKey(l, s, key);
    if (k >= 0) {
        l.lines[k] = entry;
    } else {
        // After the section's last entry, before blank lines that separate sections.
        int at = sectionEnd(l, s);
        while (at > s + 1 && l.lines[at - 1].trimmed().isEmpty())
            --at;
        l.lines.insert(at, entry);
    }
    return writeLines(file, l);
}

bool deleteKey(const QString& file, const QString& section, const QString& key)
{
    QMutexLocker lock(&fileMutex());
    Lines l = readLines(file);
    const int s = findSection(l, section);
    if (s < 0)
        return true;
    const int k = findKey(l, s, key);
    if (k < 0)
        return true;
    l.lines.removeAt(k);
    return writeLines(file, l);
}

bool deleteSection(const QString& file, const QString& section)
{
    QMutexLocker lock(&fileMutex());
    Lines l = readLines(file);
    const int s = findSection(l, section);
    if (s < 0)
        return true;
    const int end = sectionEnd(l, s);
    l.lines.erase(l.lines.begin() + s, l.lines.begin() + end);
    return writeLines(file, l);
}

bool sectionExists(const QString& file, const QString& section)
{
    QMutexLocker lock(&fileMutex());
    return findSection(readLines(file), section) >= 0;
}

bool ensureSection(const QString& file, const QString& section)
{
    QMutexLocker lock(&fileMutex());
    Lines l = readLines(file);
    if (findSection(l, section) >= 0)
        return true;
    l.lines << QStringLiteral("[%1]").arg(section);
    return writeLines(file, l);
}

QStringList sectionNames(const QString& file)
{
    QMutexLocker lock(&fileMutex());
    QStringList names;
    for (const QString& line : readLines(file).lines) {
        if (isSection(line))
            names << sectionOf(line);
    }
    return names;
}

QStringList keyNames(const QString& file, const QString& section)
{
    QMutexLocker lock(&fileMutex());
    const Lines l = readLines(file);
    QStringList names;
    const int s = findSection(l, section);
    if (s < 0)
        return names;
    const int end = sectionEnd(l, s);
    for (int i = s + 1; i < end; ++i) {
        QString k, v;
        if (splitEntry(l.lines[i], k, v))
            names << k;
    }
    return names;
}

}  // namespace platform::ini
