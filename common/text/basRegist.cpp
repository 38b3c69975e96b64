/*
 * Finds the suite's folders: both path functions ask FncSuiteRegGet, which reads through
 * FncRegGetString, and an empty answer sends them on to their fallbacks. The folders come back
 * ending in a slash, so a name can be appended directly.
 */
#include "common/text/basRegist.h"

#include <QDir>
#include <QStandardPaths>

#ifndef SUITE_INSTALL_PREFIX
#define SUITE_INSTALL_PREFIX "/usr/local"
#endif

namespace common::basRegist {

namespace registry = platform::registry;

bool FncRegGetString(registry::Root root, const QString& subKey, const QString& valueName,
                     QString& data)
{
    QString value;
    // The read comes first because it creates a missing key; a key still absent afterwards could
    // not be opened, and data then keeps the caller's value.
    registry::getString(root, subKey, valueName, value);
    if (!registry::keyExists(root, subKey)) return false;
    data = value;
    return true;
}

QString FncSuiteRegGet(const QString& valueName)
{
    QString data;
    // The result can be ignored, since on failure data is still empty, just as for a missing
    // value.
    FncRegGetString(registry::Root::LocalMachine, registry::kSuiteKey, valueName, data);
    return data;
}

namespace {

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

QString FncGetPath()
{
    const QString value = FncSuiteRegGet(QStringLiteral("Path"));
    if (!value.isEmpty()) return withTrailingSlash(value);
    // The install step's helpers and the tests name the install folder in the environment, so
    // that nothing falls back to whatever happens to be installed at the build's prefix.
    const QString named = qEnvironmentVariable("LUMORA6_INSTALL_DIR");
    if (!named.isEmpty()) return withTrailingSlash(named);
    return withTrailingSlash(QString::fromUtf8(SUITE_INSTALL_PREFIX));
}

QString FncGetDataPath()
{
    const QString value = FncSuiteRegGet(QStringLiteral("DataPath"));
    if (!value.isEmpty()) return withTrailingSlash(value);
    QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without this, an empty location would become "/" below and put the data root at "/lumora6/".
    if (dataHome.isEmpty()) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return withTrailingSlash(dataHome) + QStringLiteral("lumora6/");
}

}  // namespace common::basRegist
