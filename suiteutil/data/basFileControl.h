#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Work on whole data folders: clearing a data root before a new set-up and mirroring data
// folders into the backup folder. Nothing here shows a message.
namespace suiteutil::basFileControl {

struct DeleteOptions
{
    bool removeFolder = false;      // remove the folder itself when nothing in it survives
    bool removeSubFolders = false;  // the same for every sub-folder
    QStringList exclusions;         // paths; an entry whose path contains one is left alone
    bool deleteFiles = true;        // files directly in the folder; those of sub-folders always go
    bool keepZip = false;  // files whose names end in "ZIP", "LZH" or "CSV" (any case) survive
    bool keepLzh = false;
    bool keepCsv = false;
};

// Clears folder recursively. A file survives when its path contains an exclusion (compared
// without letter case), or by the keep flags; a surviving file keeps its folder. A folder whose
// path contains an exclusion is not entered. Everything goes through the data root's layer
// (platform/dataroot): a link, FIFO, socket or device met in the tree is kept, never followed,
// and told (its folder stays); a folder that is itself a link, or lies below one, is refused
// (false, nothing removed). A relative, empty or root folder is refused (false) before
// anything is removed; so is any failure to delete a file (false at once: what was deleted
// stays deleted).
bool FncDeleteFolder(const QString& folder, const DeleteOptions& options);

// Whether the file of that name is one that the keep flags keep.
bool FncKeptByFlags(const QString& name, const DeleteOptions& options);

// Copies source to target through the data root's layer: the copy is written beside target and
// renamed over it (a target with other links is replaced, never written through), with
// target's rights or the suite's for a new file. 0 on success, else an error number (1 the
// source cannot be read or is no plain file, 2 the target cannot be written or is no plain
// file).
int32_t FncFileCopy(const QString& source, const QString& target);

// Mirrors source into target, the whole tree: afterwards target holds every file and folder of
// source with its size and modification time, and no other file (extra sub-folders that hold
// a ZIP, LZH or CSV file keep those files). Files already equal (same relative name, size and
// time) are not copied again. Every changed file is first copied under a temporary name
// beside its place; only when every copy succeeded are they renamed into place and are the
// extra files deleted, so a failed mirror leaves the earlier mirror as it was (false).
bool FncCopyFolder(const QString& source, const QString& target);

// Tells the data root's layer the utility's data root (resolved once per spelling), so that
// every path below it is reached without following a link.
void FncUseDataRoot();

}  // namespace suiteutil::basFileControl
