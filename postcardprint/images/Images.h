#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "postcardprint/images/CDib.h"

class QMimeData;

namespace postcardprint {

class Archive;
class DrawContext;

// The picture held by one picture frame of a postcard. Raster kinds keep one packed DIB;
// the metafile kind keeps its head block and metafile bits. Every kind draws itself into a
// rectangle of a context's logical units and stores itself inside the layout files.
class CBaseImage
{
public:
    virtual ~CBaseImage();

    virtual const char* className() const = 0;

    // Adds the picture to clipboard data being built (a bitmap for the raster kinds).
    virtual bool CopyToClipboard(QMimeData& data) const;
    virtual bool LoadPackedDib(const QByteArray& packed);
    virtual bool PasteFromClipboard(const QMimeData* data);
    virtual bool CreateFromBitmap(const QImage& image);
    virtual QSize GetImageSize() const = 0;
    virtual qint64 GetDibFileSize() const;
    virtual bool Draw(DrawContext& dc, int x, int y, int cx, int cy) const = 0;
    virtual bool SaveFile(const QString& fileName) const = 0;
    // Appends the stored form of the picture (the BMP file image for the raster kinds).
    virtual bool WriteTo(QByteArray& out) const = 0;
    virtual bool LoadFile(const QString& fileName) = 0;
    // Reads a picture of `size` bytes from the archive's position.
    virtual bool ReadFrom(Archive& ar, qint64 size) = 0;
    // Null when no picture is held: the picture objects learn from it whether a load worked.
    virtual const uint8_t* GetBitmapInfo() const;
    virtual void Serialize(Archive& ar);

    const CDib* dib() const { return m_dib.get(); }

protected:
    std::unique_ptr<CDib> m_dib;
};

class CDibImage : public CBaseImage
{
public:
    const char* className() const override { return "CDibImage"; }
    QSize GetImageSize() const override;
    bool Draw(DrawContext& dc, int x, int y, int cx, int cy) const override;
    bool SaveFile(const QString& fileName) const override;
    bool WriteTo(QByteArray& out) const override;
    bool LoadFile(const QString& fileName) override;
    bool ReadFrom(Archive& ar, qint64 size) override;
    void Serialize(Archive& ar) override;

protected:
    bool takeDecoded(std::unique_ptr<CDib> dib);
};

class CTiffImage : public CDibImage
{
public:
    const char* className() const override { return "CTiffImage"; }
    bool LoadFile(const QString& fileName) override;
};

class CJpegImage : public CDibImage
{
public:
    const char* className() const override { return "CJpegImage"; }
    bool LoadFile(const QString& fileName) override;
};

class CPngImage : public CDibImage
{
public:
    const char* className() const override { return "CPngImage"; }
    bool LoadFile(const QString& fileName) override;
    // A PNG stream at the archive's position; the archive goes on after its IEND.
    bool ReadFrom(Archive& ar, qint64 size) override;
    // Tries a PNG stream first, then the stored bitmap form at the same position.
    void Serialize(Archive& ar) override;
};

// The picture of a metafile frame: the 24-byte head block (the placeable header when the
// picture came from such a file) and the metafile bits.
class CMetaFile
{
public:
    QByteArray headerBlock = QByteArray(24, '\0');
    QByteArray bits;
    void Serialize(Archive& ar);
    QSize boundsSize() const;
};

class CMetafileImage : public CBaseImage
{
public:
    const char* className() const override { return "CMetafileImage"; }
    bool CopyToClipboard(QMimeData& data) const override;
    bool LoadPackedDib(const QByteArray&) override { return false; }
    bool PasteFromClipboard(const QMimeData* data) override;
    bool CreateFromBitmap(const QImage&) override { return false; }
    QSize GetImageSize() const override;
    qint64 GetDibFileSize() const override { return 0; }
    bool Draw(DrawContext& dc, int x, int y, int cx, int cy) const override;
    bool SaveFile(const QString&) const override { return false; }
    bool WriteTo(QByteArray&) const override { return false; }
    bool LoadFile(const QString& fileName) override;
    bool ReadFrom(Archive& ar, qint64 size) override;
    const uint8_t* GetBitmapInfo() const override { return nullptr; }
    void Serialize(Archive& ar) override;

    const CMetaFile* metaFile() const { return m_meta.get(); }

private:
    std::unique_ptr<CMetaFile> m_meta;
};

// Reads a whole picture file, refusing one larger than any picture this program takes in.
bool readPictureFile(const QString& fileName, QByteArray& bytes);

// The clipboard format of the metafile bits.
inline constexpr const char* kMetafileMime = "application/x-postcard-metafile";
// The enhanced metafile as other programs put it on the clipboard.
inline constexpr const char* kEnhancedMetafileMime = "image/x-emf";

}  // namespace postcardprint
