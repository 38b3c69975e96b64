#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFontMetrics;

namespace postcardprint {

class CBaseImage;

// What the picture dialog's thumbnail panel decides without windows: which files of a folder
// it lists, how one thumbnail is drawn, how its caption is cut, where the selection moves, and
// on which mounted disc the illustrations are. Everything here may run on any thread, except
// the disc search, which asks the system's mount table.
namespace thumbnails {

// Rows of the list and cells within them, in pixels.
constexpr int kPerRow = 4;
constexpr int kRowHeight = 146;
constexpr int kColumnWidth = 112;
constexpr int kCellWidth = 110;
constexpr int kCellHeight = 142;
constexpr int kBoxSize = 106;
constexpr int kBoxLeft = 2;
constexpr int kBoxTop = 6;

// The cell of item n in list coordinates (before scrolling): left n mod 4 × 112 + 2, top
// n div 4 × 146, 110 × 142.
QRect CellRect(int n);

// The picture kinds a thumbnail can show, by the last four characters of the name in any case.
enum class PictureKind { None, Dib, Metafile, Tiff, Jpeg, Png };
PictureKind KindOfName(const QString& name);
// An empty picture object of the kind; null for None.
std::unique_ptr<CBaseImage> MakePicture(PictureKind kind);

// The file a link points to: true when path is a symbolic link whose target exists (links in a
// folder of pictures stand for the shortcuts of other systems).
bool ResolveShortcut(const QString& path, QString& target);

// Where a picture of that size is drawn in its cell: scaled down to fit 106 × 106 keeping its
// proportions when either side is larger, else at its own size, centred in the box at (2, 6).
QRect PictureRect(QSize picture);

// One thumbnail of the cell's size filled with the background, the picture drawn into its
// box. `drawn` (when given) tells whether a picture was drawn: a file of another kind, a link
// that leads nowhere or a picture that does not load leave only the background.
QImage RenderThumbnail(const QString& path, QColor background, bool* drawn = nullptr);

// The filters of the picture dialog, in the dialog's order (index 1 first): a description and
// the endings it accepts.
struct PictureFilter
{
    QString description;
    QStringList endings;  // ".BMP" …
};
const QList<PictureFilter>& PictureFilters();
// The name filters of the file dialog for PictureFilters().
QStringList PictureNameFilters();
// True when the upper-cased name ends in one of the filter's endings; false for an index
// outside the list.
bool AcceptedByFilter(const QString& name, int filterIndex);

// The picture files of a folder for the filter, sorted without regard to case: hidden files
// and folders are skipped; a link whose own name is not accepted counts by its target's name
// and is listed under its own. Nothing for a folder that cannot be read.
QStringList ListPictures(const QString& folder, int filterIndex);
// True as soon as the folder holds one such file.
bool HasPictures(const QString& folder, int filterIndex);

// The caption under a thumbnail: the name (a ".LNK" ending dropped), cut two CP932 bytes at a
// time from its end until it fits the width with "..." after it.
QString CaptionText(const QString& name, const QFontMetrics& metrics, int width);

// The item the selection moves to for a key (Page Up/Down, arrows, Home, End), or -1 when the
// key does not move it or the move leaves the list.
int MovedSelection(int position, int count, int key);

// A mounted file system as the disc search sees it.
struct Volume
{
    QString root;  // ends with "/"
    QString fileSystemType;
    QString label;
    bool ready = true;
};
// The mounted volumes; tests put their own.
std::function<QList<Volume>()>& MountedVolumes();
// The root folder of the first ready CD or DVD file system (iso9660, udf) whose label equals
// the given one without regard to case; empty when none.
QString FindDiscDrive(const QString& label);
// The label of the suite's illustration disc.
QString DiscLabel();

}  // namespace thumbnails
}  // namespace postcardprint
