#include "platform/testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace platform::testing {

namespace {
QTemporaryDir& runRoot()
{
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
    QFile::remove(path);
    return QFile::link(outside, path) ? outside : QString();
}

bool linkedFileIntact(const QString& outside)
{
    QFile f(outside);
    return !outside.isEmpty() && f.open(QIODevice::ReadOnly) &&
           f.readAll() == QByteArray(kOutsideWords);
}

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isSymLink();
}

QString artifactFolder()
{
#ifdef TEST_ARTIFACT_DIR
    const QString path = QStringLiteral(TEST_ARTIFACT_DIR "/");
#else
    const QString path = QDir::tempPath() + QStringLiteral("/lumora-test-artifacts/");
#endif
    QDir().mkpath(path);
    return path;
}

}  // namespace platform::testing
