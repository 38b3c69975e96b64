#include "common/cards/basDBCvtCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

Q_LOGGING_CATEGORY(lcCardsCsv, "suite.common.cards")

namespace common::cards::basDBCvtCsv {

namespace {

QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

// A plain file: a link (which another account may plant in the shared folder) is never taken
// for a set-aside copy or a database to move, so nothing it leads to is touched.
bool isFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

QString liveOf(const QString& path) { return platform::paths::resolve(FncBaseName(path) + "mdb"); }
QString oldOf(const QString& path)
{
    return platform::paths::resolve(FncBaseName(platform::paths::resolve(path)) + "old");
}

// A file no connection of any process holds (a missing file counts as free).
bool isFree(const QString& path)
{
    platform::jet::ExclusiveUse use(path);
    return use.acquired();
}

bool wholeDatabase(const QString& path)
{
    platform::jet::Error e;
    return platform::jet::integrityCheck(path, &e);
}

}  // namespace

void CsvLine::SubRedim(int count)
{
    gCsvItem = QStringList();
    for (int i = 0; i < count; ++i) gCsvItem << QString();
}

bool CsvLine::split(int limit, bool consumeRest)
{
    if (gCsvLine.isEmpty()) return true;
    const bool quoted = gCsvLine.front() == u'"';
    int index = 0;
    while (!gCsvLine.isEmpty()) {
        QString field;
        bool last = false;
        if (quoted) {
            const qsizetype a = gCsvLine.indexOf(u'"');
            const qsizetype b = a < 0 ? -1 : gCsvLine.indexOf(u'"', a + 1);
            if (a < 0 || b < 0) {
                if (consumeRest) gCsvLine.clear();
                return true;
            }
            field = gCsvLine.mid(a + 1, b - a - 1);
            gCsvLine = gCsvLine.mid(b + 1);
        } else {
            const qsizetype c = gCsvLine.indexOf(u',');
            if (c < 0) {
                field = gCsvLine;
                gCsvLine.clear();
                last = true;
            } else {
                field = gCsvLine.left(c);
                gCsvLine = gCsvLine.mid(c + 1);
            }
            if (field.startsWith(u'"')) {
                if (field.size() < 2) return false;  // a quote alone is no field
                field = field.mid(1, field.size() - 2);
            }
        }
        if (index >= gCsvItem.size()) return false;
        gCsvItem[index] = trimBlanks(field);
        ++index;
        if (last) return true;
        if (limit > 0 && index >= limit) {
            if (consumeRest) {
                gCsvLine.clear();
            } else if (gCsvLine.startsWith(u',')) {
                gCsvLine.remove(0, 1);
            }
            return true;
        }
    }
    return true;
}

bool CsvLine::SubSplitCsvLine() { return split(26, true); }

bool CsvLine::SubSplitCsvFields(int16_t count)
{
    if (!gCsvItem.isEmpty()) gCsvItem[0].clear();
    if (count <= 0) return true;
    return split(count, false);
}

QString FncBaseName(const QString& path) { return path.left(path.size() - 3); }

bool FncReadLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = file.readAll();
    if (all.isEmpty()) return false;
    QList<QByteArray> raw;
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != '\r' && all[i] != '\n') continue;
        raw << all.mid(start, i - start);
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < all.size()) raw << all.mid(start);
    lines.clear();
    for (qsizetype i = 1; i < raw.size(); ++i) lines << platform::text::fromCp932(raw[i]);
    return true;
}

bool FncDeleteIfExists(const QString& path)
{
    const QString p = platform::paths::resolve(path);
    if (!QFileInfo::exists(p)) return true;
    return QFile::remove(p);
}

bool FncKeepOld(const QString& path, uint8_t mode)
{
    const QString live = liveOf(path);
    const QString old = oldOf(path);
    if (isFile(old)) {
        if (isFile(live)) {
            qCWarning(lcCardsCsv).noquote()
                << "a set-aside copy is left from an earlier run; the job is refused:" << old;
            return false;
        }
        if (!QFile::rename(old, FncBaseName(old) + "mdb")) return false;
        qCInfo(lcCardsCsv).noquote() << "put back a set-aside copy of an earlier run:" << old;
    }
    const QString liveNow = liveOf(path);
    if (!isFile(liveNow)) return true;
    platform::jet::ExclusiveUse use(liveNow);
    if (!use.acquired()) return false;
    const QString target = FncBaseName(liveNow) + "old";
    if (mode == 0) return QFile::rename(liveNow, target);
    if (mode == 1) {
        const QString work = target + QStringLiteral(".copying");
        QFile::remove(work);
        if (!QFile::copy(liveNow, work)) {
            QFile::remove(work);
            return false;
        }
        if (!QFile::rename(work, target)) {
            QFile::remove(work);
            return false;
        }
        return true;
    }
    return true;
}

bool FncRestoreOldMdb(const QString& path)
{
    const QString old = oldOf(path);
    if (!isFile(old) || !wholeDatabase(old)) return false;
    const QString live = liveOf(path);
    if (isFile(live)) {
        if (!isFree(live)) return false;
        if (!QFile::remove(live)) return false;
        QFile::remove(live + QStringLiteral("-journal"));
    }
    return QFile::rename(old, FncBaseName(old) + "mdb");
}

int FncRecoverOld(const QString& folder, bool brokeOff)
{
    const QString f = platform::paths::resolve(platform::paths::withSlash(folder));
    const QStringList olds = QDir(f).entryList(
        {QStringLiteral("*.old")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    int count = 0;
    for (const QString& name : olds) {
        const QString path = f + name.left(name.size() - 3) + "mdb";
        if (!isFile(liveOf(path))) {
            if (QFile::rename(f + name, liveOf(path))) ++count;
        } else if (brokeOff && FncRestoreOldMdb(path)) {
            ++count;
        }
        if (isFile(f + name))
            qCWarning(lcCardsCsv).noquote() << "a set-aside copy stays in place:" << f + name;
    }
    return count;
}

}  // namespace common::cards::basDBCvtCsv
