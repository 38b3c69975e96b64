/*
 * Gives tests scratch folders, a planted symbolic link with checks on what a write did to it, a
 * folder for kept pictures, and a way to run work short of memory. Scratch folders, the link's
 * target among them, share one root per process that goes when the program ends; kept pictures lie
 * outside it.
 */
#include "platform/testing/TestSupport.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace platform::testing {

namespace {
QTemporaryDir& runRoot()
{
    // Made on the first call and destroyed at normal program exit, which removes the whole tree.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lumora-test-XXXXXX"));
    return dir;
}
}  // namespace

QString makeTempFolder(const QString& hint)
{
    const QString name = (hint.isEmpty() ? QStringLiteral("t") : hint) + QLatin1Char('-') +
                         QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString path = runRoot().path() + QLatin1Char('/') + name + QLatin1Char('/');
    QDir().mkpath(path);
    return path;
}

namespace {
const char kOutsideWords[] = "another member's own words\n";
}

QString plantLinkElsewhere(const QString& path)
{
    const QString outside = makeTempFolder(QStringLiteral("outside")) + QStringLiteral("victim");
    QFile f(outside);
    if (!f.open(QIODevice::WriteOnly) || f.write(kOutsideWords) < 0) return QString();
    f.close();
    // QFile::link does not replace an existing file, so the path must be free first.
    QFile::remove(path);
    return QFile::link(outside, path) ? outside : QString();
}

bool linkedFileIntact(const QString& outside)
{
    QFile f(outside);
    // An empty path, which a failed planting returns, counts as not intact.
    return !outside.isEmpty() && f.open(QIODevice::ReadOnly) &&
           f.readAll() == QByteArray(kOutsideWords);
}

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    // isFile() follows a link to its target, so the link itself must be ruled out separately.
    return info.exists() && info.isFile() && !info.isSymLink();
}

QString artifactFolder()
{
#ifdef TEST_ARTIFACT_DIR
    QString path = QStringLiteral(TEST_ARTIFACT_DIR "/");
#else
    QString path = QDir::tempPath() + QStringLiteral("/lumora-test-artifacts/");
#endif
    // Runs of one program side by side (a sweep's series) keep their pictures apart: a case
    // reads back the picture it has just taken.
    const QString given = qEnvironmentVariable("SUITE_ARTIFACT_DIR");
    if (!given.isEmpty()) path = given + u'/';
    QDir().mkpath(path);
    return path;
}

namespace {
// The address space the process uses now, in bytes; 0 when it cannot be read.
rlim_t addressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // The value is in kB: "VmSize:   2048 kB" gives 2048 * 1024 = 2097152 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ')[0].toLongLong()) * 1024;
    return 0;
}
}  // namespace

bool runWithMemoryLeft(int64_t spare, const std::function<void()>& work)
{
    const rlim_t used = addressSpaceInUse();
    if (used == 0 || spare < 0) return false;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return false;
    // Only the soft limit drops; keeping the hard limit lets an unprivileged process raise it
    // again afterwards.
    const rlimit tight{used + rlim_t(spare), limit.rlim_max};
    if (setrlimit(RLIMIT_AS, &tight) != 0) return false;
    work();
    setrlimit(RLIMIT_AS, &limit);
    return true;
}

}  // namespace platform::testing
