/*
 * Decides what a panel of picture thumbnails shows and draws each thumbnail into an image, without
 * touching a window. ListPictures and HasPictures share one walk over a folder, which tests names
 * against a filter and follows links. RenderThumbnail then picks a loader by the name's ending,
 * fits the picture's size into the box and paints it. The remaining functions cut captions, move
 * the selection by key and search the mounted volumes for a disc by its label.
 */
#include "postcardprint/dialogs/ThumbnailPictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStorageInfo>
#include <algorithm>

#include "platform/text/Cp932.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/images/Images.h"

namespace postcardprint::thumbnails {

QRect CellRect(int n)
{
    const int column = n % kPerRow;
    const int row = n / kPerRow;
    // A QRect made of two points includes both corners, hence the last column and row are given,
    // not one past them. Item 5 is column 1 of row 1: left 114, top 146, right 223, bottom 287,
    // which is 110 × 142.
    return QRect(QPoint(column * kColumnWidth + 2, row * kRowHeight),
                 QPoint(column * kColumnWidth + kColumnWidth - 1, row * kRowHeight + 141));
}

PictureKind KindOfName(const QString& name)
{
    // Exactly four characters are compared, dot included, so a name ending in ".jpeg" or ".tiff"
    // gives None.
    const QString end = name.right(4).toUpper();
    if (end == QLatin1String(".BMP")) return PictureKind::Dib;
    if (end == QLatin1String(".WMF") || end == QLatin1String(".MXM") ||
        end == QLatin1String(".EMF") || end == QLatin1String(".DXF"))
        return PictureKind::Metafile;
    if (end == QLatin1String(".TIF")) return PictureKind::Tiff;
    if (end == QLatin1String(".JPG")) return PictureKind::Jpeg;
    if (end == QLatin1String(".PNG")) return PictureKind::Png;
    return PictureKind::None;
}

std::unique_ptr<CBaseImage> MakePicture(PictureKind kind)
{
    switch (kind) {
        case PictureKind::Dib:
            return std::make_unique<CDibImage>();
        case PictureKind::Metafile:
            return std::make_unique<CMetafileImage>();
        case PictureKind::Tiff:
            return std::make_unique<CTiffImage>();
        case PictureKind::Jpeg:
            return std::make_unique<CJpegImage>();
        case PictureKind::Png:
            return std::make_unique<CPngImage>();
        case PictureKind::None:
            break;
    }
    return nullptr;
}

bool ResolveShortcut(const QString& path, QString& target)
{
    const QFileInfo info(path);
    if (!info.isSymLink()) return false;
    const QString to = info.symLinkTarget();
    // The target is checked as well, since a link can outlive its file. The caller's target string
    // is written only on success.
    if (to.isEmpty() || !QFileInfo::exists(to)) return false;
    target = to;
    return true;
}

QRect PictureRect(QSize picture)
{
    const int cx = picture.width();
    const int cy = picture.height();
    if (cx <= 0 || cy <= 0) return {};
    int w = cx, h = cy;
    // Only a picture too large for the box is scaled; smaller ones are never enlarged. The longer
    // side becomes 106 and the other follows: 4000 × 3000 gives 106 × 79, placed at (2, 19). The
    // product is formed in 64 bits so that large sides do not overflow. A very thin picture, such
    // as 1000 × 5, rounds down to a height of 0, and RenderThumbnail then draws nothing.
    if (cx > kBoxSize || cy > kBoxSize) {
        if (cx > cy) {
            w = kBoxSize;
            h = int(qint64(cy) * kBoxSize / cx);
        } else {
            h = kBoxSize;
            w = int(qint64(cx) * kBoxSize / cy);
        }
    }
    return QRect(kBoxLeft + (kBoxSize - w) / 2, kBoxTop + (kBoxSize - h) / 2, w, h);
}

QImage RenderThumbnail(const QString& path, QColor background, bool* drawn)
{
    // Cleared first, so each early return below reports that only the background was painted.
    if (drawn) *drawn = false;
    QImage out(kCellWidth, kCellHeight, QImage::Format_RGB32);
    out.fill(background);
    QString source = path;
    if (QFileInfo(path).isSymLink()) {
        QString target;
        if (!ResolveShortcut(path, target)) return out;
        // A link named like a picture counts by its own name, another by its target's.
        if (KindOfName(path) == PictureKind::None) source = target;
    }
    // The loader follows the ending of source, which is the link's own path when that is named
    // like a picture and the resolved target otherwise.
    std::unique_ptr<CBaseImage> picture = MakePicture(KindOfName(source));
    if (!picture || !picture->LoadFile(source)) return out;
    const QRect box = PictureRect(picture->GetImageSize());
    if (box.isEmpty()) return out;
    if (auto* meta = dynamic_cast<CMetafileImage*>(picture.get())) {
        // A metafile has no pixels of its own: it is played into the box.
        if (!meta->metaFile()) return out;
        QPainter painter(&out);
        // 254 dots an inch: one logical unit of the context is one pixel of the thumbnail.
        DrawContext dc(&painter, 254, 254, DeviceKind::Screen);
        if (!meta->Draw(dc, box.x(), box.y(), box.width(), box.height())) return out;
        if (drawn) *drawn = true;
        return out;
    }
    if (!picture->dib()) return out;
    const QImage image = picture->dib()->toImage();
    if (image.isNull()) return out;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image);
    if (drawn) *drawn = true;
    return out;
}

const QList<PictureFilter>& PictureFilters()
{
    // The endings must stay in upper case and four characters long, because AcceptedByFilter
    // compares them with the upper-cased last four characters of a name.
    static const QList<PictureFilter> filters = {
        {QStringLiteral("貼り付けられるすべてのファイル"),
         {QStringLiteral(".BMP"), QStringLiteral(".WMF"), QStringLiteral(".JPG"),
          QStringLiteral(".TIF"), QStringLiteral(".PNG")}},
        {QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ(*.BMP)"), {QStringLiteral(".BMP")}},
        {QStringLiteral("ﾒﾀﾌｧｲﾙ(*.WMF)"), {QStringLiteral(".WMF")}},
        {QStringLiteral("JPEGﾌｧｲﾙ(*.JPG)"), {QStringLiteral(".JPG")}},
        {QStringLiteral("TIFFﾌｧｲﾙ(*.TIF)"), {QStringLiteral(".TIF")}},
        {QStringLiteral("PNGﾌｧｲﾙ(*.PNG)"), {QStringLiteral(".PNG")}},
    };
    return filters;
}

QStringList PictureNameFilters()
{
    QStringList out;
    for (const PictureFilter& f : PictureFilters()) {
        QStringList patterns;
        // The file list matches case-sensitively, so both spellings are offered.
        for (const QString& e : f.endings)
            patterns << QLatin1Char('*') + e << QLatin1Char('*') + e.toLower();
        out << f.description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
    }
    return out;
}

bool AcceptedByFilter(const QString& name, int filterIndex)
{
    const auto& filters = PictureFilters();
    // The index counts from 1, so 1 selects the first entry and 0 is refused like a number past
    // the end.
    if (filterIndex < 1 || filterIndex > filters.size()) return false;
    const QString end = name.right(4).toUpper();
    return filters[filterIndex - 1].endings.contains(end);
}

namespace {

// Walks the folder; `take` is told each accepted name and returns false to stop.
void walkPictures(const QString& folder, int filterIndex,
                  const std::function<bool(const QString&)>& take)
{
    if (folder.isEmpty()) return;
    // QDir::System also lists links whose target is gone, along with FIFOs and devices. The test
    // in the loop drops the latter two but lets a dead link through, so one named "a.jpg" is still
    // listed and RenderThumbnail shows it as plain background.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A FIFO or a device is no picture: drawing it would wait on it for good.
        if (info.isHidden() || info.isDir() || (info.exists() && !info.isFile())) continue;
        bool accepted = AcceptedByFilter(info.fileName(), filterIndex);
        // The link's own name has already failed here, so the target's name decides, but take
        // still receives the link's name.
        if (!accepted && info.isSymLink()) {
            QString target;
            accepted = ResolveShortcut(info.filePath(), target) && !QFileInfo(target).isDir() &&
                       AcceptedByFilter(target, filterIndex);
        }
        if (accepted && !take(info.fileName())) return;
    }
}

}  // namespace

QStringList ListPictures(const QString& folder, int filterIndex)
{
    QStringList names;
    walkPictures(folder, filterIndex, [&names](const QString& name) {
        names << name;
        return true;
    });
    // Being stable, the sort leaves names that differ only in case in the order the folder gave
    // them.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

bool HasPictures(const QString& folder, int filterIndex)
{
    bool found = false;
    walkPictures(folder, filterIndex, [&found](const QString&) {
        found = true;
        // Returning false ends the walk at the first match, so a large folder is not read to its
        // end.
        return false;
    });
    return found;
}

QString CaptionText(const QString& name, const QFontMetrics& metrics, int width)
{
    QString text = name;
    if (text.right(4).compare(QLatin1String(".LNK"), Qt::CaseInsensitive) == 0) text.chop(4);
    if (metrics.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    while (!text.isEmpty()) {
        // Two bytes of the Japanese code page: one full-width character or two narrow ones.
        int bytes = 0;
        // Characters are removed until at least two bytes are gone. Two narrow letters go
        // together, but a narrow letter behind a full-width character takes that one with it,
        // three bytes in one step. If nothing fits, the loop empties the text and the caption is
        // just the dots.
        while (!text.isEmpty() && bytes < 2) {
            bytes += platform::text::cp932Length(text.right(1));
            text.chop(1);
        }
        if (metrics.horizontalAdvance(text + dots) <= width) break;
    }
    return text + dots;
}

int MovedSelection(int position, int count, int key)
{
    // The page keys move one row of four, the same as the arrows. With 10 items and the selection
    // at 7, Right gives 8 and End gives 9, while Down would reach 11 and returns -1. End in an
    // empty list also comes to -1.
    int p = position;
    switch (key) {
        case Qt::Key_PageDown:
        case Qt::Key_Down:
            p += kPerRow;
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Up:
            p -= kPerRow;
            break;
        case Qt::Key_Left:
            p -= 1;
            break;
        case Qt::Key_Right:
            p += 1;
            break;
        case Qt::Key_Home:
            p = 0;
            break;
        case Qt::Key_End:
            p = count - 1;
            break;
        default:
            return -1;
    }
    if (p < 0 || p >= count || p == position) return -1;
    return p;
}

std::function<QList<Volume>()>& MountedVolumes()
{
    // The function object itself is handed out by reference, so assigning to it replaces the
    // source of volumes for later searches.
    static std::function<QList<Volume>()> volumes = [] {
        QList<Volume> out;
        for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
            QString root = s.rootPath();
            // The slash is added only where it is missing, so the root "/" does not become "//".
            if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
            out.push_back({root, QString::fromLatin1(s.fileSystemType()), s.name(),
                           s.isValid() && s.isReady()});
        }
        return out;
    };
    return volumes;
}

QString FindDiscDrive(const QString& label)
{
    // A source that was set to an empty function counts as having no volumes instead of being
    // called.
    const QList<Volume> volumes = MountedVolumes() ? MountedVolumes()() : QList<Volume>();
    for (const Volume& v : volumes) {
        const QString type = v.fileSystemType.toLower();
        if (type != QLatin1String("iso9660") && type != QLatin1String("udf")) continue;
        // A drive whose volume cannot be read does not stop the search.
        if (!v.ready) continue;
        if (v.label.compare(label, Qt::CaseInsensitive) == 0) return v.root;
    }
    return {};
}

QString DiscLabel() { return QStringLiteral("LUMORA5"); }

}  // namespace postcardprint::thumbnails
