#pragma once

#include <QString>

// The recipe book's LZH archives (backups of the recipe data) over platform/lzh. Folders end
// with "/" and are joined to names as given. Nothing here shows a message: callers show their
// own on false.
namespace recipebook::basLZH {

// Adds to archiveFolder + archiveName every file of sourceFolder whose name matches the pattern
// ("*.mdb"; letter case ignored), in name order: members of an existing archive that have
// other names stay, so several calls fill one archive. false when nothing matches, the
// existing file is not an LZH archive, or the archive cannot be written.
bool FncLzhArchive(const QString& sourceFolder, const QString& pattern,
                   const QString& archiveFolder, const QString& archiveName);

// Extracts every member of the archive into the folder. false for a file that is not an LZH
// archive, a damaged one, or a member that would land outside the folder.
bool FncLzhExtract(const QString& archivePath, const QString& destinationFolder);

// The name of the first member. false (and firstName unchanged) for a file that is not an
// LZH archive or an empty one.
bool FncLzhFirstName(const QString& archivePath, QString& firstName);

}  // namespace recipebook::basLZH
