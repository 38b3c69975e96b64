/*
 * Packs files of a folder into an LZH archive, unpacks an archive and reads its first member name.
 * Each function hands the work to platform::lzh and turns the outcome into a bool; packing and
 * extracting also log the error text.
 */
#include "recipebook/data/basLZH.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcRecipeLzh, "suite.recipebook.lzh")

namespace recipebook::basLZH {

bool FncLzhArchive(const QString& sourceFolder, const QString& pattern,
                   const QString& archiveFolder, const QString& archiveName)
{
    // The plain files of the folder through the layer: a link, FIFO or device there is never
    // packed (nor read), and a folder link is not followed.
    const QString folder = platform::paths::withSlash(sourceFolder);
    // The converted pattern is anchored at both ends, so "*.mdb" takes "SET.MDB" but not
    // "set.mdb.bak".
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& n : platform::dataroot::names(folder, platform::dataroot::Kind::File))
        if (match.match(n).hasMatch()) names << n;
    // Leaving before addToArchive means an existing archive is not touched when nothing matches;
    // no warning is logged.
    if (names.isEmpty()) return false;
    names.sort();
    QList<platform::lzh::Member> members;
    // The member is stored under its bare name, while the full path only tells where to read it.
    for (const QString& n : names) members.append({n, folder + n});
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
    // No error text is requested here, so a failed listing is not logged.
    if (!platform::lzh::listArchive(archivePath, &entries, nullptr)) return false;
    firstName = entries.first().path;
    return true;
}

}  // namespace recipebook::basLZH
