/*
 * Loads, draws, stores and exchanges the pictures of a postcard. Raster kinds decode their file
 * format into one CDib, and from then on drawing and storing work on that alone. Metafile kinds
 * keep a 24-byte head block, which gives the size, and the metafile bits, which are played to
 * draw. In an archive a raster picture is a 32-bit length and a BMP file image, while a metafile
 * is its head block, a 32-bit length and the bits; the reading and writing branches must stay in
 * step.
 */
#include "postcardprint/images/Images.h"

#include <QFile>
#include <QMimeData>
#include <QtEndian>

#include "platform/recovery/RecoveryRecord.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/images/Metafile.h"
#include "postcardprint/images/PictureReaders.h"

namespace postcardprint {

namespace {
// Tested against the file's size before anything is read into memory.
constexpr qint64 kMaxPictureFile = 512LL * 1024 * 1024;
}

bool readPictureFile(const QString& fileName, QByteArray& bytes)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (f.size() > kMaxPictureFile) return false;
    bytes = f.readAll();
    // readAll gives back what it got even when reading breaks off, so the error state decides. On
    // false, bytes may hold part of the file.
    return f.error() == QFileDevice::NoError;
}

CBaseImage::~CBaseImage() = default;

bool CBaseImage::CopyToClipboard(QMimeData& data) const
{
    if (!m_dib) return false;
    const QImage image = m_dib->toImage();
    if (image.isNull()) return false;
    data.setImageData(image);
    return true;
}

bool CBaseImage::LoadPackedDib(const QByteArray& packed)
{
    // The old picture goes first, so a failed load leaves none rather than a stale one.
    m_dib.reset();
    if (packed.isEmpty()) return false;
    m_dib = CDib::fromPacked(packed);
    return m_dib != nullptr;
}

bool CBaseImage::PasteFromClipboard(const QMimeData* data)
{
    if (!data || !data->hasImage()) return false;
    return CreateFromBitmap(qvariant_cast<QImage>(data->imageData()));
}

bool CBaseImage::CreateFromBitmap(const QImage& image)
{
    // A null image leaves the present picture alone, but one that CDib refuses, for instance for
    // its size, replaces it with nothing.
    if (image.isNull()) return false;
    m_dib = CDib::fromImage(image);
    return m_dib != nullptr;
}

qint64 CBaseImage::GetDibFileSize() const { return m_dib ? m_dib->fileSize() : 0; }

const uint8_t* CBaseImage::GetBitmapInfo() const
{
    // The pointer leads into the CDib's own block and lasts only as long as that block is
    // unchanged.
    return (m_dib && !m_dib->isEmpty()) ? m_dib->header() : nullptr;
}

void CBaseImage::Serialize(Archive&) {}

// ---- raster kinds --------------------------------------------------------------------------

QSize CDibImage::GetImageSize() const
{
    // The height is negative for rows stored top down, so its sign is dropped here.
    return m_dib ? QSize(m_dib->width(), std::abs(m_dib->height())) : QSize(0, 0);
}

bool CDibImage::Draw(DrawContext& dc, int x, int y, int cx, int cy) const
{
    if (!m_dib || !dc.painter()) return false;
    const QImage image = dc.deviceImage(m_dib->toImage());
    if (image.isNull()) return false;
    QPainter* p = dc.painter();
    // Rows and columns are dropped or repeated, never smoothed, on every device alike.
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p->drawImage(QRect(x, y, cx, cy), image);
    p->restore();
    return true;
}

bool CDibImage::SaveFile(const QString& fileName) const
{
    QByteArray bytes;
    // The bytes are complete before the file is touched, so without a picture an existing file
    // stays as it is.
    if (!WriteTo(bytes)) return false;
    return platform::recovery::replaceFile(fileName, bytes);
}

bool CDibImage::WriteTo(QByteArray& out) const
{
    if (!m_dib) return false;
    const QByteArray file = m_dib->fileImage();
    if (file.isEmpty()) return false;
    // Appends, so the caller's earlier content stays in front.
    out.append(file);
    return true;
}

bool CDibImage::takeDecoded(std::unique_ptr<CDib> dib)
{
    m_dib = std::move(dib);
    return m_dib != nullptr;
}

bool CDibImage::LoadFile(const QString& fileName)
{
    m_dib.reset();
    QByteArray bytes;
    if (!readPictureFile(fileName, bytes)) return false;
    return takeDecoded(CDib::fromFileImage(bytes));
}

bool CDibImage::ReadFrom(Archive& ar, qint64 size)
{
    m_dib.reset();
    ar.require(size, "picture");
    const QByteArray bytes = ar.readBytes(size);
    return takeDecoded(CDib::fromFileImage(bytes));
}

void CDibImage::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        QByteArray bytes;
        // The result can be ignored: without a picture bytes stays empty and a length of 0 is
        // written, which reads back as no picture.
        WriteTo(bytes);
        ar.writeDword(static_cast<uint32_t>(bytes.size()));
        ar.flush();
        ar.writeBytes(bytes);
    } else {
        const uint32_t n = ar.readDword();
        ar.flush();
        // A picture that does not decode is dropped, and reading goes on after its n bytes.
        CDibImage::ReadFrom(ar, n);
    }
}

bool CTiffImage::LoadFile(const QString& fileName)
{
    m_dib.reset();
    QByteArray bytes;
    if (!readPictureFile(fileName, bytes)) return false;
    // Only the decoder differs from CDibImage::LoadFile; the decoded pixels are kept, not the
    // file's bytes.
    return takeDecoded(decodeTiff(bytes));
}

bool CJpegImage::LoadFile(const QString& fileName)
{
    m_dib.reset();
    QByteArray bytes;
    if (!readPictureFile(fileName, bytes)) return false;
    return takeDecoded(decodeJpeg(bytes));
}

bool CPngImage::LoadFile(const QString& fileName)
{
    m_dib.reset();
    QByteArray bytes;
    if (!readPictureFile(fileName, bytes)) return false;
    // The count matters only in ReadFrom, where the archive has to go on right after the picture.
    qsizetype consumed = 0;
    return takeDecoded(decodePng(bytes, 0, &consumed));
}

// The size is ignored because a PNG stream marks its own end; the decoder reports how many bytes
// it used. On failure the archive has not been moved.
bool CPngImage::ReadFrom(Archive& ar, qint64)
{
    m_dib.reset();
    qsizetype consumed = 0;
    auto dib = decodePng(ar.data(), ar.position(), &consumed);
    if (!dib) return false;
    ar.skip(consumed);
    m_dib = std::move(dib);
    return true;
}

// Writes the length and BMP form of CDibImage, but reads two forms: first a bare PNG stream, then,
// if that does not decode, the length and BMP form from the same start.
void CPngImage::Serialize(Archive& ar)
{
    ar.flush();
    if (ar.isStoring()) {
        CDibImage::Serialize(ar);
        return;
    }
    const qsizetype start = ar.position();
    if (ReadFrom(ar, 0)) return;
    // CDibImage::Serialize names its own ReadFrom explicitly, so this fallback reads a BMP and
    // does not come back to the PNG reader.
    ar.seek(start);
    CDibImage::Serialize(ar);
}

// ---- metafiles -----------------------------------------------------------------------------

void CMetaFile::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        // Pads a short block with zeros and cuts a long one, because the reader takes exactly 24
        // bytes.
        QByteArray block = headerBlock.leftJustified(24, '\0', true);
        ar.writeBytes(block);
        ar.writeDword(static_cast<uint32_t>(bits.size()));
        ar.writeBytes(bits);
    } else {
        headerBlock = ar.readBytes(24);
        const uint32_t n = ar.readDword();
        bits = n ? ar.readBytes(n) : QByteArray();
    }
}

QSize CMetaFile::boundsSize() const
{
    // 14 bytes reach to the end of the last of four signed 16-bit edges starting at byte 6. Edges
    // 0, 0, 1000, 1000 give 1000 × 1000; an all-zero block, as for a file without a placeable
    // header, gives 0 × 0.
    if (headerBlock.size() < 14) return QSize(0, 0);
    const auto* p = headerBlock.constData();
    const int left = qFromLittleEndian<int16_t>(p + 6);
    const int top = qFromLittleEndian<int16_t>(p + 8);
    const int right = qFromLittleEndian<int16_t>(p + 10);
    const int bottom = qFromLittleEndian<int16_t>(p + 12);
    return QSize(right - left, bottom - top);
}

bool CMetafileImage::CopyToClipboard(QMimeData& data) const
{
    if (!m_meta) return false;
    // The head block comes first without a length; PasteFromClipboard splits the payload again at
    // byte 24.
    QByteArray payload = m_meta->headerBlock + m_meta->bits;
    data.setData(QString::fromLatin1(kMetafileMime), payload);
    // Other programs take the enhanced metafile itself.
    if (metafile::isEnhanced(m_meta->bits))
        data.setData(QString::fromLatin1(kEnhancedMetafileMime), m_meta->bits);
    return true;
}

bool CMetafileImage::PasteFromClipboard(const QMimeData* data)
{
    if (!data) return false;
    QByteArray block, bits;
    // The enhanced format wins when both are offered. It carries no head block, so one is made
    // below.
    if (data->hasFormat(QString::fromLatin1(kEnhancedMetafileMime))) {
        bits = data->data(QString::fromLatin1(kEnhancedMetafileMime));
    } else if (data->hasFormat(QString::fromLatin1(kMetafileMime))) {
        const QByteArray payload = data->data(QString::fromLatin1(kMetafileMime));
        if (payload.size() < 24) return false;
        block = payload.left(24);
        bits = payload.mid(24);
    } else {
        return false;
    }
    if (metafile::isEnhanced(bits)) {
        // A pasted metafile comes from no file: its block holds only the bounds of its
        // header, each cut to 16 bits.
        block = QByteArray(24, '\0');
        // Copies left, top, right and bottom from 32-bit values at byte 8 to 16-bit values at byte
        // 6, where boundsSize looks for them. Bounds 0, 0, 199, 99 thus give a size of 199 × 99.
        for (int i = 0; i < 4; ++i)
            qToLittleEndian<int16_t>(
                int16_t(qFromLittleEndian<int32_t>(bits.constData() + 8 + i * 4)),
                block.data() + 6 + i * 2);
    } else if (block.isEmpty()) {
        // Reached when the enhanced format was offered but its bytes are no enhanced metafile.
        // Bits from the program's own format pass even so, with the block they came with.
        return false;
    }
    // Replaced only after the checks, so a refused paste keeps the earlier metafile.
    m_meta = std::make_unique<CMetaFile>();
    m_meta->headerBlock = block;
    m_meta->bits = bits;
    return true;
}

QSize CMetafileImage::GetImageSize() const { return m_meta ? m_meta->boundsSize() : QSize(0, 0); }

bool CMetafileImage::Draw(DrawContext& dc, int x, int y, int cx, int cy) const
{
    if (!m_meta) return false;
    // Without a painter a metafile still counts as drawn, whereas CDibImage::Draw reports false.
    if (!dc.painter()) return true;
    metafile::Colours colours;
    // The hooks hand the device's conversion of colours and images to the player. They hold dc by
    // reference, so they must not outlive this call.
    colours.colour = [&dc](const QColor& c) { return dc.deviceColour(c); };
    colours.image = [&dc](const QImage& i) { return dc.deviceImage(i); };
    // A metafile whose records cannot be read keeps its frame and is stored back unchanged.
    metafile::play(m_meta->bits, *dc.painter(), QRectF(x, y, cx, cy), colours);
    return true;
}

namespace {
// A Windows metafile file as the picture keeps it: its placeable header in the head block and
// its records as an enhanced metafile.
bool takeWindowsMetafile(const QByteArray& bytes, CMetaFile& meta)
{
    WmfData wmf;
    if (!parseWmf(bytes, wmf)) return false;
    const auto* h = wmf.headerBlock.constData();
    // QRect's corner points both belong to the rectangle, hence the 1 taken off: edges 0 and 1000
    // become 0 to 999, a width of 1000. An all-zero block gives an empty box.
    const QRect box(
        QPoint(qFromLittleEndian<int16_t>(h + 6), qFromLittleEndian<int16_t>(h + 8)),
        QPoint(qFromLittleEndian<int16_t>(h + 10) - 1, qFromLittleEndian<int16_t>(h + 12) - 1));
    const QByteArray enhanced =
        metafile::fromWindowsMetafile(wmf.bits, box, qFromLittleEndian<uint16_t>(h + 14));
    if (enhanced.isEmpty()) return false;
    // Both parts are set together and only after the conversion worked, so a failure leaves meta
    // as it was.
    meta.headerBlock = wmf.headerBlock;
    meta.bits = enhanced;
    return true;
}
}  // namespace

bool CMetafileImage::LoadFile(const QString& fileName)
{
    // Unlike the raster kinds, a failed load keeps the earlier metafile; if there was none, an
    // empty one remains.
    if (!m_meta) m_meta = std::make_unique<CMetaFile>();
    QByteArray bytes;
    if (!readPictureFile(fileName, bytes)) return false;
    return takeWindowsMetafile(bytes, *m_meta);
}

bool CMetafileImage::ReadFrom(Archive& ar, qint64 size)
{
    if (!m_meta) m_meta = std::make_unique<CMetaFile>();
    return takeWindowsMetafile(ar.readBytes(size), *m_meta);
}

void CMetafileImage::Serialize(Archive& ar)
{
    ar.flush();
    if (ar.isStoring()) {
        if (m_meta) {
            m_meta->Serialize(ar);
        } else {
            // Without a picture, 24 zero bytes and a length of 0 are written, 28 bytes in all, so
            // the reader finds the same layout. After reading, m_meta is set even when its bits
            // are empty.
            CMetaFile empty;
            empty.Serialize(ar);
        }
    } else {
        if (!m_meta) m_meta = std::make_unique<CMetaFile>();
        m_meta->Serialize(ar);
    }
}

}  // namespace postcardprint
