#include "platform/testing/TestSupport.h"

#include <QDir>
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
