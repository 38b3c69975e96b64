#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The take-over of an older version's data: the driver and its six kind converters. Every
// kind is built into a fresh copy beside the data folder and moved into place only when its
// converter succeeded and its pictures are copied, so a failing kind leaves every file of
// that kind as it was; a kind whose older files are all missing is not run and keeps its
// data. Messages are the caller's.
namespace dailylog::basDBCovOrb {

// Runs the kinds selected by the mask ("111111" when empty; character i = "1" selects kind i:
// calendar memos, stickers, anniversaries, diaries, eco check, health) from the older folder.
// False before anything is touched when the folder is empty, relative, missing or holds none
// of the older files of the selected kinds; false at the first kind that fails (the kinds
// before it keep their new data, the kinds after it are not run).
bool FncCovOldNikka(const QString& folder, int16_t version, const QString& unused,
                    const QString& mask, const QString& pOverwriteFlg);

// The kind converters, writing into the current data folder of the state (the fresh copy
// while the driver runs them). A strict field that holds no number throws ConversionError.
bool FncCovCalender(const QString& folder);
bool FncCovCalBmp(const QString& folder, const QString& pOverwriteFlg);
bool FncCovKinen(const QString& folder);
bool FncCovNikki(const QString& folder);
bool FncCovEcoCheck(const QString& folder);
bool FncCovKenkou(const QString& folder);

// The older picture folder: folder + "calbmp/" when the folder holds such an entry.
QString oldPictureFolder(const QString& folder);
// Whether the older folder holds any file that the kind (1-6) reads.
bool kindHasOlderFiles(int kind, const QString& folder);

// How the take-over copies a file into the data folder (QFile::copy); tests put in one that
// fails. An empty function restores the plain copy.
using FileCopy = std::function<bool(const QString& from, const QString& to)>;
void setFileCopy(FileCopy copy);

// Lines of the log of the last run (which kind was skipped, which member got what), for the
// support log; no user data beyond names of files and kinds.
const QStringList& lastRunNotes();
void note(const QString& line);

}  // namespace dailylog::basDBCovOrb
