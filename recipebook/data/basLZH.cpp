#include "recipebook/data/basLZH.h"

#include <QDir>
#include <QLoggingCategory>

#include "platform/lzh/LzhArchive.h"
#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcRecipeLzh, "suite.recipebook.lzh")

namespace recipebook::basLZH {

bool FncLzhArchive(const QString& sourceFolder, const QString& pattern,
                   const QString& archiveFolder, const QString& archiveName)
{
    QDir dir(platform::paths::resolve(sourceFolder));
    const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    if (names.isEmpty()) return false;
    QList<platform::lzh::Member> members;
    for (const QString& n : names) members.append({n, dir.filePath(n)});
    QString error;
    const bool ok = platform::lzh::addToArchive(archiveFolder + archiveName, members, &error);
    if (!ok) qCWarning(lcRecipeLzh) << error;
    return ok;
}

bool FncLzhExtract(const QString& archivePath, const QString& destinationFolder)
{
    QString error;
    const bool ok = platform::lzh::extractArchive(archivePath, destinationFolder, &error);
    if (!ok) qCWarning(lcRecipeLzh) << error;
    return ok;
}

bool FncLzhFirstName(const QString& archivePath, QString& firstName)
{
    QList<platform::lzh::Entry> entries;
    if (!platform::lzh::listArchive(archivePath, &entries, nullptr)) return false;
    firstName = entries.first().path;
    return true;
}

}  // namespace recipebook::basLZH
