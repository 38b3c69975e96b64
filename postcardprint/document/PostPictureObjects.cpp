/*
 * Reads, writes, loads, pastes and draws the picture frames of a layout. A record is read in two
 * parts, picture and frame rectangle: readPicturePart runs a type-specific reader for the first
 * and keeps the raw bytes when no picture came of it, and serializeRect handles the second.
 * Writing goes through writeRecord, which prefers a decoded picture and falls back on the kept
 * bytes. The kept record and the picture therefore move together: each way of replacing the
 * picture drops the record once hasPicture confirms the new one.
 */
#include "postcardprint/document/PostPictureObjects.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>

#include "platform/text/Cp932.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CBaseDocument.h"

namespace postcardprint {

// An image object without a decoded picture still replaces the old one, but the kept record then
// survives and is what gets saved.
void CPostPictureObject::setImage(std::unique_ptr<CBaseImage> image)
{
    m_image = std::move(image);
    if (hasPicture()) forgetStoredRecord();
}

void CPostPictureObject::forgetStoredRecord()
{
    // The zero code is the mark hasStoredRecord tests, so it must be cleared together with the
    // bytes.
    m_storedCode = 0;
    m_storedPicture.clear();
}

// Measures how far read() moves the archive and keeps exactly that slice: a reader that starts at
// 120 and stops at 164 leaves 44 bytes from offset 120. A code of 0 asks for nothing to be kept.
template <class Read>
void CPostPictureObject::readPicturePart(Archive& ar, uint16_t code, Read read)
{
    // Cleared first, so that a second read into the same object cannot leave the record of the
    // first.
    forgetStoredRecord();
    const qsizetype start = ar.position();
    read();
    if (hasPicture() || code == 0) return;
    m_storedCode = code;
    m_storedPicture = ar.data().mid(start, ar.position() - start);
}

// The type code is written here but not read back by the Serialize methods, so the caller must
// have consumed it before loading.
bool CPostPictureObject::writeRecord(Archive& ar)
{
    if (hasPicture()) {
        ar.writeWord(typeCode());
        ar.flush();
        m_image->Serialize(ar);
        ar.flush();
        serializeRect(ar);
        ar.flush();
        return true;
    }
    if (!hasStoredRecord()) return false;
    // The kept code goes out, not typeCode(): the bytes are only readable in the layout they came
    // from. The frame is the current one, so a moved frame keeps its new place.
    ar.writeWord(m_storedCode);
    // The older linked records carry the frame before the path; every other record after its
    // picture.
    if (m_storedCode == TypeCode::OldBitmap || m_storedCode == TypeCode::OldMetafile) {
        serializeRect(ar);
        ar.writeBytes(m_storedPicture);
    } else {
        ar.writeBytes(m_storedPicture);
        serializeRect(ar);
    }
    return true;
}

// A non-null m_image proves nothing, because the readers create the object before decoding. A
// metafile is asked for its metafile, the other kinds for their bitmap header.
bool CPostPictureObject::hasPicture() const
{
    if (!m_image) return false;
    if (dynamic_cast<const CMetafileImage*>(m_image.get()))
        return static_cast<const CMetafileImage*>(m_image.get())->metaFile() != nullptr;
    return m_image->GetBitmapInfo() != nullptr;
}

void CPostPictureObject::InitSize()
{
    if (!m_image) return;
    const QSize size = m_image->GetImageSize();
    // Stands as the result when the frame has no document to convert through.
    m_rect = {0, 0, size.width(), size.height()};
    CBaseDocument* doc = document();
    if (!doc) return;
    const QSize converted = doc->ClientToDoc(size);
    long long w = converted.width();
    long long h = converted.height();
    // Guards the division. With paper 1000 x 1480 and a converted size of 3000 x 2000 the ratio is
    // 1.5: the height limit gives 2220 x 1480, then the width limit gives 1000 x 666. The second
    // step only shrinks the height further, so the first limit still holds.
    if (h > 0) {
        const double ratio = double(w) / double(h);
        const QSize paper = doc->GetPaperSize();
        if (paper.height() < h) {
            h = paper.height();
            w = static_cast<long long>(h * ratio);
        }
        if (paper.width() < w) {
            w = paper.width();
            h = static_cast<long long>(w / ratio);
        }
    }
    m_rect = {0, 0, int(w), int(h)};
}

int CPostPictureObject::StretchImage(DrawContext& dc)
{
    if (!m_image) return 0;
    return m_image->Draw(dc, m_rect.left, m_rect.top, m_rect.width(), m_rect.height()) ? 1 : 0;
}

bool CPostPictureObject::LoadFile(const QString& path)
{
    // The old picture is gone even if loading fails; a kept record is dropped only when a picture
    // arrived. m_fileName is left to the caller.
    m_image = makeImage();
    const bool ok = m_image->LoadFile(path);
    if (hasPicture()) forgetStoredRecord();
    InitSize();
    return ok;
}

void CPostPictureObject::CopyImageToClipboard(QMimeData& data) const
{
    if (m_image) m_image->CopyToClipboard(data);
}

int CPostPictureObject::Draw(DrawContext& dc, DrawContext*) { return StretchImage(dc); }

// The private record holds just the code and the frame; the picture travels beside it in its own
// format. The cast is needed because serializeRect serves reading and writing alike and is not
// const.
void CPostPictureObject::CopyToClipboard(QMimeData& data) const
{
    if (!m_image) return;
    Archive ar;
    ar.writeWord(TypeCode::OldMetafile);
    const_cast<CPostPictureObject*>(this)->serializeRect(ar);
    data.setData(QString::fromLatin1(kLane2FrameMime), ar.data());
    CopyImageToClipboard(data);
}

// A frame with neither a picture nor a kept record has no complete record; the document
// leaves it out of the file (isStorable) and nothing is written here.
void CPostPictureObject::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        writeRecord(ar);
        return;
    }
    readPicturePart(ar, typeCode(), [&] {
        m_image = makeImage();
        m_image->Serialize(ar);
    });
    // Read outside the lambda, so that the kept bytes end before the frame; writeRecord adds the
    // frame itself.
    serializeRect(ar);
}

// ---- bitmaps -------------------------------------------------------------------------------

void CPostBitmapObject::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        writeRecord(ar);
        return;
    }
    readPicturePart(ar, typeCode(), [&] {
        m_image = std::make_unique<CDibImage>();
        m_image->Serialize(ar);
        // Unlike the base class, a failed read leaves no image object at all, so drawing and
        // sizing return early.
        if (!m_image->GetBitmapInfo()) m_image.reset();
    });
    serializeRect(ar);
}

namespace {
// The folder of the layout file being read, ending with "/".
QString folderOf(const QString& file)
{
    const QString dir = QFileInfo(file).absolutePath();
    return dir.endsWith('/') ? dir : dir + '/';
}

QString baseName(const QString& storedPath)
{
    QString p = storedPath;
    p.replace('\\', '/');
    // Without a slash lastIndexOf gives -1 and the whole string is the name.
    return p.mid(p.lastIndexOf('/') + 1);
}

// Pictures named by older records are opened only when they exist and are files.
bool isPlainFile(const QString& path)
{
    const QFileInfo fi(path);
    return !path.isEmpty() && fi.exists() && fi.isFile();
}
}  // namespace

void CPostBitmapObject::ReadLinkedPicture(Archive& ar)
{
    m_image.reset();
    // The frame comes before the path in this record, and writeRecord repeats that order for the
    // OldBitmap code.
    serializeRect(ar);
    // A background picture is only ever written with its picture, so it keeps no older record.
    const uint16_t keptCode = typeCode() == TypeCode::BackgroundBitmap ? 0 : TypeCode::OldBitmap;
    readPicturePart(ar, keptCode, [&] { readLinkedFile(ar, ar.readString()); });
}

// Tries each place in turn and takes the first file that loads. m_fileName follows the place
// found, while m_linkedPath stays with the stored path.
void CPostBitmapObject::readLinkedFile(Archive& ar, const QByteArray& stored)
{
    QString path = platform::text::fromCp932(stored);
    path.replace('\\', '/');
    m_fileName = path;
    m_linkedPath = path;
    auto image = std::make_unique<CDibImage>();
    if (isPlainFile(path) && image->LoadFile(path)) {
        m_image = std::move(image);
        return;
    }
    // Without a layout file name there is no folder to search from. The empty image is set,
    // hasPicture stays false and the path bytes are kept.
    if (ar.fileName().isEmpty()) {
        m_image = std::move(image);
        return;
    }
    const QString name = baseName(path);
    const QString beside = folderOf(ar.fileName()) + name;
    if (isPlainFile(beside) && image->LoadFile(beside)) {
        m_fileName = beside;
        m_image = std::move(image);
        return;
    }
    // Two levels up: C:\A\B\file.qlf looks in C:\ for the picture.
    QDir dir(QFileInfo(ar.fileName()).absolutePath());
    if (dir.cdUp() && dir.cdUp()) {
        const QString up = dir.absolutePath().endsWith('/') ? dir.absolutePath() + name
                                                            : dir.absolutePath() + '/' + name;
        if (isPlainFile(up) && image->LoadFile(up)) {
            m_fileName = up;
            m_image = std::move(image);
            return;
        }
    }
    m_image = std::move(image);
}

bool CPostBitmapObject::PasteFromClipboard(const QMimeData* data)
{
    m_image = std::make_unique<CDibImage>();
    const bool ok = m_image->PasteFromClipboard(data);
    if (hasPicture()) forgetStoredRecord();
    return ok;
}

// ---- metafiles -----------------------------------------------------------------------------

void CPostMetafileObject::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        writeRecord(ar);
        return;
    }
    readPicturePart(ar, typeCode(), [&] {
        m_image = std::make_unique<CMetafileImage>();
        m_image->Serialize(ar);
    });
    serializeRect(ar);
}

// Only the stored path is tried here. The string is read inside the lambda so that its bytes
// belong to the kept part.
void CPostMetafileObject::ReadLinkedPicture(Archive& ar)
{
    serializeRect(ar);
    QByteArray stored;
    readPicturePart(ar, TypeCode::OldMetafile, [&] {
        stored = ar.readString();
        QString path = platform::text::fromCp932(stored);
        path.replace('\\', '/');
        m_fileName = path;
        m_image = std::make_unique<CMetafileImage>();
        if (isPlainFile(path)) m_image->LoadFile(path);
    });
}

bool CPostMetafileObject::PasteFromClipboard(const QMimeData* data)
{
    m_image = std::make_unique<CMetafileImage>();
    const bool ok = m_image->PasteFromClipboard(data);
    if (hasPicture()) forgetStoredRecord();
    return ok;
}

}  // namespace postcardprint
