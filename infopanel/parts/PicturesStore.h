#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

namespace common {
class clsDBIO;
}

// The photo album's rows in t_pictures of the panel database and their copies in the panel
// folder ("Pict" + id as two digits or more + the source's extension). A picture is added in one
// transaction: the row goes again when its copy cannot be made.
namespace infopanel {

struct PictureEntryType
{
    int32_t id = 0;
    QString title;
    QString filename;
    QDateTime registered;
    QDateTime updated;
};

namespace PicturesStore {

constexpr int kMaxPictures = 5;

// The first five rows by registration time.
bool load_all_data(common::clsDBIO& db, std::vector<PictureEntryType>& entries);
// Whether a file name is a picture kind the album takes (jpg, jpeg, bmp, gif in any case).
bool acceptedKind(const QString& path);
// Whether the file reads as a picture (decoded whole, not judged by its name). Only a plain
// file is opened: a FIFO or a device given a picture's name never holds the panel.
bool decodes(const QString& path);
// Whether a stored file name names a copy of the folder itself: a plain name, no folder in it.
// The list lives in the household's shared folder, so a row may name anything.
bool plainName(const QString& filename);
// What stands at an entry's copy. Missing: no copy by that name, or a name that is no plain
// name of the folder (nothing outside the folder is read). Unreadable: something is there but
// no picture reads from it (a damaged file, or a link, a FIFO or a device, never followed).
enum class CopyState { Picture, Missing, Unreadable };
CopyState read_copy(const QString& folder, const PictureEntryType& entry, QImage* image);
// The copy's name for a row id and a source file name.
QString copyName(int32_t id, const QString& sourceName);
// Copies the file into the folder and adds its row titled "無題".
bool add_data(common::clsDBIO& db, const QString& folder, const QString& path);
// Deletes the row and its copy (the copy only when the row names a plain file of the folder).
bool delete_data(common::clsDBIO& db, const QString& folder, const PictureEntryType& entry);
// The title cut to 50 bytes without trailing blanks (" " when nothing is left).
bool update_title(common::clsDBIO& db, const PictureEntryType& entry, const QString& title);

}  // namespace PicturesStore
}  // namespace infopanel
