#include "lifeplanner/data/StickerPictures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <future>

#include "platform/ui/Preload.h"

namespace lifeplanner::StickerPictures {
namespace {

struct Picture
{
    QImage image;
    qint64 size = -1;
    QDateTime changed;
};

using Pictures = QHash<QString, Picture>;

struct Reading
{
    QString folder;
    std::shared_future<Pictures> result;
};

Reading& reading()
{
    static Reading r;
    return r;
}

Pictures readFolder(const QString& folder)
{
    Pictures out;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.bmp")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        Picture p;
        p.size = file.size();
        p.changed = file.lastModified();
        // As a pixmap reads its file: the reader's defaults, the format found from the file.
        p.image = QImageReader(file.filePath()).read();
        if (!p.image.isNull()) out.insert(QDir::cleanPath(file.absoluteFilePath()), std::move(p));
    }
    return out;
}

}  // namespace

void preload(const QString& folder)
{
    Reading& r = reading();
    if (folder.isEmpty() || (r.result.valid() && r.folder == folder)) return;
    r.folder = folder;
    r.result = platform::ui::onPool([folder] { return readFolder(folder); });
}

QImage take(const QString& path)
{
    const Reading& r = reading();
    if (!r.result.valid()) return QImage();
    const Pictures& pictures = r.result.get();
    const QFileInfo now(path);
    const auto it = pictures.constFind(QDir::cleanPath(now.absoluteFilePath()));
    if (it == pictures.constEnd()) return QImage();
    if (!now.exists() || now.size() != it->size || now.lastModified() != it->changed)
        return QImage();
    return it->image;
}

}  // namespace lifeplanner::StickerPictures
