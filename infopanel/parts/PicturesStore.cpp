/*
 * Keeps the album's rows in t_pictures in step with the picture copies in one folder. Adding
 * inserts the row first, because the copy's name is built from the new id, then copies the file
 * and writes that name back, all in one transaction. Reading goes the other way: an entry's stored
 * name must pass plainName before it is joined to the folder and the file is decoded in memory.
 * The folder has to end with a slash, since names are appended to it directly.
 */
#include "infopanel/parts/PicturesStore.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "common/db/clsDBIO.h"
#include "infopanel/data/modCommon.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"

namespace infopanel::PicturesStore {

namespace {
const QString kTable = QStringLiteral("t_pictures");
}

bool load_all_data(common::clsDBIO& db, std::vector<PictureEntryType>& entries)
{
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM t_pictures"),
                                QStringLiteral("ORDER BY registered, id;"));
    // A negative handle fails and leaves the caller's list as it was; 0 gives true with an empty
    // list and nothing to close.
    if (h < 0) return false;
    entries.clear();
    // Rows past kMaxPictures stay unread: of seven rows the five registered first are kept, the
    // lower id going first when times are equal.
    for (bool more = h > 0; more && int(entries.size()) < kMaxPictures; more = db.RCNext(h)) {
        PictureEntryType e;
        e.id = db.GetData(h, QStringLiteral("id"), 0).toInt();
        e.title = db.GetData(h, QStringLiteral("title"), QString()).toString();
        e.filename = db.GetData(h, QStringLiteral("filename"), QString()).toString();
        e.registered = db.GetData(h, QStringLiteral("registered"), QVariant()).toDateTime();
        e.updated = db.GetData(h, QStringLiteral("updated"), QVariant()).toDateTime();
        entries.push_back(e);
    }
    if (h > 0) db.RcClose(h);
    return true;
}

bool acceptedKind(const QString& path)
{
    const QString lower = path.toLower();
    return lower.endsWith(QStringLiteral("jpg")) || lower.endsWith(QStringLiteral("bmp")) ||
           lower.endsWith(QStringLiteral("gif")) || lower.endsWith(QStringLiteral("jpeg"));
}

namespace {

// Larger files are no picture the album shows; the bound keeps a huge file out of memory.
constexpr qint64 kMaxPictureBytes = qint64(256) << 20;

QImage decodeFile(const QString& path, bool* opened)
{
    QByteArray bytes;
    *opened = platform::dataroot::readFile(path, &bytes, kMaxPictureBytes);
    if (!*opened) return QImage();
    // The reader sees bytes without a file name, so the format is found from the content. The
    // array must outlive the buffer, which only points to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file, so a photo taken sideways comes out upright.
    reader.setAutoTransform(true);
    return reader.read();
}

}  // namespace

bool decodes(const QString& path)
{
    bool opened = false;
    return !decodeFile(path, &opened).isNull();
}

bool plainName(const QString& filename)
{
    return !filename.isEmpty() && filename != QStringLiteral(".") &&
           filename != QStringLiteral("..") && !filename.contains(u'/') &&
           !filename.contains(u'\\') && !filename.contains(QChar(0));
}

CopyState read_copy(const QString& folder, const PictureEntryType& entry, QImage* image)
{
    *image = QImage();
    if (!plainName(entry.filename)) return CopyState::Missing;
    const QString path = folder + entry.filename;
    if (platform::dataroot::kindOf(path) == platform::dataroot::Kind::Missing)
        return CopyState::Missing;
    bool opened = false;
    *image = decodeFile(path, &opened);
    // A file that could not be read and one that could not be decoded both give a null image, so
    // opened makes no difference here.
    return image->isNull() ? CopyState::Unreadable : CopyState::Picture;
}

QString copyName(int32_t id, const QString& sourceName)
{
    // The last dot counts: id 7 with "a.b.JPG" gives "Pict07.JPG", id 123 gives "Pict123.JPG". A
    // name without a dot is appended whole.
    const int dot = sourceName.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? sourceName.mid(dot) : sourceName;
    return QStringLiteral("Pict") + QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0')) +
           extension;
}

bool add_data(common::clsDBIO& db, const QString& folder, const QString& path)
{
    const QFileInfo source(path);
    if (!source.isFile()) return false;
    const QString name = source.fileName();
    if (name.endsWith(u'.')) return false;
    const QDateTime now = QDateTime::currentDateTime();
    db.DBBeginTrans();
    if (!db.FncInsertBound(kTable,
                           {QStringLiteral("title"), QStringLiteral("filename"),
                            QStringLiteral("registered"), QStringLiteral("updated")},
                           {QString::fromUtf8("無題"), QString(), now, now})) {
        db.DBRollbackTrans();
        return false;
    }
    // The row just inserted is taken to be the one with the highest id, read inside the same
    // transaction.
    const int32_t id = int32_t(db.GetRcMax(kTable, QStringLiteral("id"), QString()).toLongLong());
    const QString copy = copyName(id, name);
    const QString target = folder + copy;
    // An older file of the same name gives way to the new copy, which replaces it by rename;
    // the picture the family chose is copied only when it is a plain file, no more than its size.
    if (id <= 0 || !platform::dataroot::copyFile(path, target)) {
        db.DBRollbackTrans();
        return false;
    }
    if (!db.FncUpdateBound(kTable, {{QStringLiteral("filename"), copy}}, QStringLiteral("id=?"),
                           {id}) ||
        !db.DBCommitTrans()) {
        // The copy already exists here but no committed row names it, so it goes together with the
        // row.
        db.DBRollbackTrans();
        platform::dataroot::removeFile(target);
        return false;
    }
    return true;
}

bool delete_data(common::clsDBIO& db, const QString& folder, const PictureEntryType& entry)
{
    // The row goes first, so a failed delete leaves the picture whole. True speaks for the row
    // alone; the result of removing the file is not used.
    if (!db.DbDelete(kTable, QStringLiteral("id=%1").arg(entry.id))) return false;
    if (plainName(entry.filename)) platform::dataroot::removeFile(folder + entry.filename);
    return true;
}

bool update_title(common::clsDBIO& db, const PictureEntryType& entry, const QString& title)
{
    QString t = modCommon::fit_trimmed(title, 50);
    if (t.isEmpty()) t = QStringLiteral(" ");
    if (db.GetRcCount(kTable, QStringLiteral("id=%1").arg(entry.id)) <= 0) return false;
    return db.FncUpdateBound(
        kTable,
        {{QStringLiteral("title"), t}, {QStringLiteral("updated"), QDateTime::currentDateTime()}},
        QStringLiteral("id=?"), {entry.id});
}

}  // namespace infopanel::PicturesStore
