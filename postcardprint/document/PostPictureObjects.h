#pragma once

#include <QString>
#include <memory>

#include "postcardprint/document/PostObjects.h"
#include "postcardprint/images/Images.h"

namespace postcardprint {

// A frame that shows one picture. It owns the decoded picture and remembers the file it came
// from; the layout files store the decoded picture, never the file's bytes. A frame read from
// a layout file whose picture did not load (a linked file that is gone, a damaged block) keeps
// the picture part of its record as it was read and writes it back unchanged, so that saving
// never loses the frame or what the file held for it.
class CPostPictureObject : public CPostStaticObject
{
public:
    using CPostStaticObject::CPostStaticObject;

    // Gives the frame the picture's natural size, converted through the document's first view
    // and kept within the paper, at the paper's top-left corner.
    virtual void InitSize();
    virtual int StretchImage(DrawContext& dc);
    // Replaces the picture by the file's; the frame takes its size whatever the result.
    virtual bool LoadFile(const QString& path);
    virtual void CopyImageToClipboard(QMimeData& data) const;
    QString GetFileName() const { return m_fileName; }
    void SetFileName(const QString& path) { m_fileName = path; }

    int Draw(DrawContext& dc, DrawContext* reference) override;
    // The private record (0x8003 and the frame) and the picture's own format.
    void CopyToClipboard(QMimeData& data) const override;
    void Serialize(Archive& ar) override;

    CBaseImage* image() const { return m_image.get(); }
    bool hasPicture() const;
    // A new picture replaces whatever was kept of an unreadable one.
    void setImage(std::unique_ptr<CBaseImage> image);

    // True when the frame has no picture but keeps the record it was read from.
    bool hasStoredRecord() const { return m_storedCode != 0; }
    // The type code and the picture part of that record (without code and frame).
    uint16_t storedCode() const { return m_storedCode; }
    const QByteArray& storedPicture() const { return m_storedPicture; }

protected:
    virtual std::unique_ptr<CBaseImage> makeImage() const = 0;
    // Reads the picture part of a record through read(); when no picture came of it, the bytes
    // it took are kept under the code.
    template <class Read>
    void readPicturePart(Archive& ar, uint16_t code, Read read);
    // Writes code, picture and frame; false when there is neither a picture nor a kept record.
    bool writeRecord(Archive& ar);
    void forgetStoredRecord();

    std::unique_ptr<CBaseImage> m_image;
    QString m_fileName;
    uint16_t m_storedCode = 0;
    QByteArray m_storedPicture;
};

class CPostBitmapObject : public CPostPictureObject
{
public:
    using CPostPictureObject::CPostPictureObject;
    const char* className() const override { return "CPostBitmapObject"; }
    uint16_t typeCode() const override { return TypeCode::Bitmap; }
    void Serialize(Archive& ar) override;
    // An older record that names a linked bitmap file: the path as stored, then beside the
    // layout file, then two folders above it.
    virtual void ReadLinkedPicture(Archive& ar);
    virtual bool PasteFromClipboard(const QMimeData* data);
    // The path an older record named, as it was stored, whichever place the picture came from.
    QString linkedPath() const { return m_linkedPath; }

protected:
    std::unique_ptr<CBaseImage> makeImage() const override { return std::make_unique<CDibImage>(); }

private:
    void readLinkedFile(Archive& ar, const QByteArray& stored);
    QString m_linkedPath;
};

// A background picture: lies under every object and belongs to no item list.
class CPostBitmapObjectNp : public CPostBitmapObject
{
public:
    using CPostBitmapObject::CPostBitmapObject;
    const char* className() const override { return "CPostBitmapObjectNp"; }
    uint16_t typeCode() const override { return TypeCode::BackgroundBitmap; }
};

#define POSTCARD_PICTURE(Name, ImageClass, Code)                 \
    class Name : public CPostPictureObject                       \
    {                                                            \
    public:                                                      \
        using CPostPictureObject::CPostPictureObject;            \
        const char* className() const override { return #Name; } \
        uint16_t typeCode() const override { return Code; }      \
                                                                 \
    protected:                                                   \
        std::unique_ptr<CBaseImage> makeImage() const override   \
        {                                                        \
            return std::make_unique<ImageClass>();               \
        }                                                        \
    };
POSTCARD_PICTURE(CPostTiffObject, CTiffImage, TypeCode::Tiff)
POSTCARD_PICTURE(CPostJpegObject, CJpegImage, TypeCode::Jpeg)
POSTCARD_PICTURE(CPostPngObject, CPngImage, TypeCode::Png)
#undef POSTCARD_PICTURE

class CPostMetafileObject : public CPostPictureObject
{
public:
    using CPostPictureObject::CPostPictureObject;
    const char* className() const override { return "CPostMetafileObject"; }
    uint16_t typeCode() const override { return TypeCode::Metafile; }
    void Serialize(Archive& ar) override;
    virtual void ReadLinkedPicture(Archive& ar);
    bool PasteFromClipboard(const QMimeData* data);

protected:
    std::unique_ptr<CBaseImage> makeImage() const override
    {
        return std::make_unique<CMetafileImage>();
    }
};

// The clipboard format of the program's own object records.
inline constexpr const char* kLane2FrameMime = "application/x-lane2frame";

}  // namespace postcardprint
