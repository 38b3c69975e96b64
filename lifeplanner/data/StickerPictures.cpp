/*
 * Decodes a folder's .bmp files on a pool thread and hands the images out by path. preload starts
 * the reading and keeps its future in one static record; take waits on that future and returns an
 * image only while the file on disk still matches. The pool thread never touches the record: it
 * works on its own copy of the folder name and delivers through the future.
 */
#include "lifeplanner/data/StickerPictures.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <future>

#include "platform/dataroot/DataRoot.h"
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
    namespace dr = platform::dataroot;
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    // Only the plain files of the folder, each opened through the layer: a link, a FIFO or a
    // device another account left there is never read.
    for (const QString& name : dr::names(base, dr::Kind::File)) {
        if (!name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) continue;
        QFile file;
        if (!dr::openFile(file, base + name, QIODevice::ReadOnly)) continue;
        struct stat st
        {
        };
        // Size and time come from the opened file before it is decoded, so a later change shows up
        // as a mismatch in take. The time is cut to milliseconds: 5 s and 123456789 ns give 5123.
        if (::fstat(file.handle(), &st) != 0) continue;
        Picture p;
        p.size = qint64(st.st_size);
        p.changed = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                                   st.st_mtim.tv_nsec / 1000000);
        // As a pixmap reads its file: the reader's defaults, the format found from the file.
        p.image = QImageReader(&file).read();
        if (!p.image.isNull()) out.insert(QDir::cleanPath(base + name), std::move(p));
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
    // Keys are the cleaned folder plus name, so a picture is found only if preload was given an
    // absolute folder.
    const auto it = pictures.constFind(QDir::cleanPath(now.absoluteFilePath()));
    if (it == pictures.constEnd()) return QImage();
    if (platform::dataroot::kindOf(path) != platform::dataroot::Kind::File ||
        now.size() != it->size || now.lastModified() != it->changed)
        return QImage();
    return it->image;
}

}  // namespace lifeplanner::StickerPictures
