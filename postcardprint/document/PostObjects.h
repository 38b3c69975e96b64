#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <cstdint>

#include "postcardprint/base/LogFont.h"

class QMimeData;

namespace postcardprint {

class Archive;
class CBaseDocument;
class DrawContext;
class CsvPerson;
class CMyAddress;

// A rectangle as the layout files and the layout engine carry it: left, top, right, bottom
// in 0.1 mm from the paper's top-left corner, right and bottom exclusive.
struct PRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    PRect normalized() const;
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    static PRect fromQRect(const QRect& r)
    {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    bool operator==(const PRect& o) const = default;
};

// The type codes that open every object record of the layout files.
namespace TypeCode {
enum : uint16_t {
    Ole = 0x8000,
    Text = 0x8001,
    OldBitmap = 0x8002,
    OldMetafile = 0x8003,
    ZipCode = 0x8004,
    Address = 0x8005,
    Name = 0x8006,
    MyZipCode = 0x8007,
    MyAddress = 0x8008,
    MyName = 0x8009,
    Company = 0x800A,
    Group = 0x800B,
    Title = 0x800C,
    Renmei = 0x800D,
    MyRenmei = 0x800E,
    MyTel = 0x800F,
    MyFax = 0x8010,
    MyCompany = 0x8011,
    MySection = 0x8012,
    BackgroundBitmap = 0x8013,
    MyTitle = 0x8014,
    MyEmail = 0x8015,
    MyURL = 0x8016,
    NameRenmei = 0x8017,
    MyNameRenmei = 0x8018,
    ZipCode52 = 0x8100,
    ZipCode7 = 0x8101,
    MyZipCode7 = 0x8102,
    MyKeitai = 0x8205,
    Chu = 0x8206,
    Biko = 0x8207,
    Keitai = 0x8208,
    Tel = 0x8209,
    Fax = 0x8210,
    Email = 0x8211,
    URL = 0x8212,
    Furi = 0x8213,
    Kuniban = 0x8214,
    Tiff = 0x8500,
    Jpeg = 0x8501,
    Png = 0x8502,
    Bitmap = 0x8503,
    Metafile = 0x8504,
};
}

// Everything a document holds as an item: the postcard objects and the embedded objects.
class CDocItem
{
public:
    explicit CDocItem(CBaseDocument* document) : m_document(document) {}
    virtual ~CDocItem() = default;
    CDocItem(const CDocItem&) = delete;
    CDocItem& operator=(const CDocItem&) = delete;

    virtual const char* className() const = 0;
    virtual uint16_t typeCode() const = 0;
    // Storing writes the whole record, code first; loading reads it after the code.
    virtual void Serialize(Archive& ar) = 0;
    virtual PRect GetRect() const = 0;

    CBaseDocument* document() const { return m_document; }
    void setDocument(CBaseDocument* d) { m_document = d; }

private:
    CBaseDocument* m_document;
};

class CPostObject : public CDocItem
{
public:
    using CDocItem::CDocItem;
    PRect GetRect() const override { return m_rect; }
    virtual void SetPosition(const PRect& rect, CBaseDocument* document);
    virtual void SetRect(const PRect& rect) { m_rect = rect; }
    // 1 when drawn. The reference context decides line counts (the printer's measures).
    virtual int Draw(DrawContext& dc, DrawContext* reference) = 0;
    virtual void CopyToClipboard(QMimeData& data) const;
    virtual int GetDataSize() const { return -1; }
    void Serialize(Archive& ar) override;  // the geometry block alone

protected:
    void serializeRect(Archive& ar);
    PRect m_rect;
};

class CPostStaticObject : public CPostObject
{
public:
    using CPostObject::CPostObject;
};

// Free text typed by the user.
class CPostTextObject : public CPostStaticObject
{
public:
    explicit CPostTextObject(CBaseDocument* document);
    const char* className() const override { return "CPostTextObject"; }
    uint16_t typeCode() const override { return TypeCode::Text; }
    void Serialize(Archive& ar) override;
    int Draw(DrawContext& dc, DrawContext* reference) override;
    void CopyToClipboard(QMimeData& data) const override;
    void SetPosition(const PRect& rect, CBaseDocument* document) override;

    const QByteArray& text() const { return m_text; }
    // Each TAB becomes four blanks; the text is wrapped again.
    void SetText(const QByteArray& text);
    const QByteArray& wrappedText() const { return m_wrapped; }
    const LOGFONT& GetLogFont() const { return m_font; }
    int SetLogFont(const LOGFONT& font, bool wrap);
    bool IsVertical() const { return m_vertical != 0; }
    void SetVertical(bool vertical, bool wrap);
    uint32_t colour() const { return m_colour; }
    void setColour(uint32_t c) { m_colour = c; }
    uint32_t secondColour() const { return m_colour2; }
    // Breaks the text into lines that fit the frame on the printer information context.
    void WrapText();
    // Sets the font height so that the text fits its frame, then wraps again.
    void FitFontToFrame();

private:
    QByteArray m_text;
    QByteArray m_wrapped;
    LOGFONT m_font;
    uint32_t m_colour = 0;
    uint32_t m_colour2 = 0xFFFFFF;
    int m_vertical = 1;
};

// What the addressee and the sender fields share: a frame, a font and a writing direction;
// the text comes from a record at drawing time and is never stored.
class FieldData
{
public:
    QByteArray text;
    QByteArray wrapped;
    int vertical = 1;
    LOGFONT font;
};

// An addressee field: one item of the current address record.
class CPostDataObject : public CPostObject, public FieldData
{
public:
    explicit CPostDataObject(CBaseDocument* document);
    void Serialize(Archive& ar) override;
    // Fields are drawn per record through DrawRecord; the plain Draw draws nothing.
    int Draw(DrawContext&, DrawContext*) override { return 1; }
    void CopyToClipboard(QMimeData&) const override {}
    virtual int DrawRecord(DrawContext& dc, DrawContext* reference, CsvPerson& record,
                           CBaseDocument* document) = 0;

    const LOGFONT& GetLogFont() const { return font; }
    int SetLogFont(const LOGFONT& f)
    {
        font = f;
        return 1;
    }
    bool IsVertical() const { return vertical != 0; }
    // Stores the flag and returns its negation.
    int SetVertical(int v)
    {
        vertical = v;
        return !v;
    }
};

// A sender field: one item of the sender record.
class CMyDataObject : public CPostStaticObject, public FieldData
{
public:
    explicit CMyDataObject(CBaseDocument* document);
    void Serialize(Archive& ar) override;
    int Draw(DrawContext&, DrawContext*) override { return 1; }
    void CopyToClipboard(QMimeData&) const override {}
    virtual int DrawSender(DrawContext& dc, DrawContext* reference, const CMyAddress& sender,
                           CBaseDocument* document) = 0;

    const LOGFONT& GetLogFont() const { return font; }
    int SetFieldLogFont(const LOGFONT& f)
    {
        font = f;
        return 1;
    }
    bool IsVertical() const { return vertical != 0; }
    int SetVertical(int v)
    {
        vertical = v;
        return !v;
    }
};

// Field classes: each names its class and code; the drawing is the layout engine's.
#define POSTCARD_FIELD(Name, Base, Code)                                           \
    class Name : public Base                                                       \
    {                                                                              \
    public:                                                                        \
        using Base::Base;                                                          \
        const char* className() const override { return #Name; }                   \
        uint16_t typeCode() const override { return Code; }                        \
        int DrawRecord(DrawContext& dc, DrawContext* reference, CsvPerson& record, \
                       CBaseDocument* document) override;                          \
    };

POSTCARD_FIELD(CAddressObject, CPostDataObject, TypeCode::Address)
POSTCARD_FIELD(CNameObject, CPostDataObject, TypeCode::Name)
POSTCARD_FIELD(CCompanyObject, CPostDataObject, TypeCode::Company)
POSTCARD_FIELD(CGroupObject, CPostDataObject, TypeCode::Group)
POSTCARD_FIELD(CTitleObject, CPostDataObject, TypeCode::Title)
POSTCARD_FIELD(CRenmeiObject, CPostDataObject, TypeCode::Renmei)
POSTCARD_FIELD(CNameRenmeiObject, CPostDataObject, TypeCode::NameRenmei)
POSTCARD_FIELD(CZipCodeObject, CPostDataObject, TypeCode::ZipCode)
POSTCARD_FIELD(CZipCode7Object, CZipCodeObject, TypeCode::ZipCode7)
POSTCARD_FIELD(CZipCode52Object, CZipCodeObject, TypeCode::ZipCode52)

// The remarks field; the note field below differs only in its record field.
class CBikoObject : public CPostDataObject
{
public:
    using CPostDataObject::CPostDataObject;
    const char* className() const override { return "CBikoObject"; }
    uint16_t typeCode() const override { return TypeCode::Biko; }
    int DrawRecord(DrawContext& dc, DrawContext* reference, CsvPerson& record,
                   CBaseDocument* document) override;
    // The field's text in its own font and the given colour, wrapped into the frame, as many
    // lines as the printer holds; 0 when the font comes to no device unit.
    virtual int DrawLines(DrawContext& dc, const QColor& colour, DrawContext* reference);
};
POSTCARD_FIELD(CChuObject, CBikoObject, TypeCode::Chu)
#undef POSTCARD_FIELD

// The reading of the name on one line.
class CFuriObject : public CPostDataObject
{
public:
    using CPostDataObject::CPostDataObject;
    const char* className() const override { return "CFuriObject"; }
    uint16_t typeCode() const override { return TypeCode::Furi; }
    int DrawRecord(DrawContext& dc, DrawContext* reference, CsvPerson& record,
                   CBaseDocument* document) override;
    // Spread evenly over the frame at the largest size that fits.
    void DrawAuto(DrawContext& dc, QByteArray reading, const PRect& frame, const LOGFONT& font,
                  bool vertical);
    // In the field's own font at its natural spacing, clipped to the frame.
    void DrawCustom(DrawContext& dc, QByteArray reading, const PRect& frame, const LOGFONT& font,
                    bool vertical);
};

// The addressee's contact fields; the kind picks the record field and its label.
class CTelObject : public CPostDataObject
{
public:
    explicit CTelObject(CBaseDocument* document, int kind = 1)
        : CPostDataObject(document), m_kind(kind)
    {
    }
    const char* className() const override { return "CTelObject"; }
    uint16_t typeCode() const override { return TypeCode::Tel; }
    int DrawRecord(DrawContext& dc, DrawContext* reference, CsvPerson& record,
                   CBaseDocument* document) override;
    void SetPosition(const PRect& rect, CBaseDocument* document) override;
    int kind() const { return m_kind; }
    // Label and value as one line, as large as it fits the frame.
    void DrawAuto(DrawContext& dc, const QByteArray& value, const PRect& frame, const LOGFONT& font,
                  bool vertical);
    // Label and value in the field's own font, wrapped into lines on a grid of cells.
    void DrawCustom(DrawContext& dc, DrawContext* reference, const QByteArray& value,
                    const PRect& frame, const LOGFONT& font, bool vertical);

protected:
    int m_kind;
};

#define POSTCARD_TEL(Name, Base, Code, Kind)                                              \
    class Name : public Base                                                              \
    {                                                                                     \
    public:                                                                               \
        explicit Name(CBaseDocument* document, int kind = Kind) : Base(document, kind) {} \
        const char* className() const override { return #Name; }                          \
        uint16_t typeCode() const override { return Code; }                               \
    };
POSTCARD_TEL(CKeitaiObject, CTelObject, TypeCode::Keitai, 4)
POSTCARD_TEL(CFaxObject, CTelObject, TypeCode::Fax, 3)
POSTCARD_TEL(CKunibanObject, CTelObject, TypeCode::Kuniban, 5)
POSTCARD_TEL(CEmailObject, CTelObject, TypeCode::Email, 0)
POSTCARD_TEL(CURLObject, CEmailObject, TypeCode::URL, 2)
#undef POSTCARD_TEL

#define POSTCARD_SENDER(Name, Base, Code)                                                 \
    class Name : public Base                                                              \
    {                                                                                     \
    public:                                                                               \
        using Base::Base;                                                                 \
        const char* className() const override { return #Name; }                          \
        uint16_t typeCode() const override { return Code; }                               \
        int DrawSender(DrawContext& dc, DrawContext* reference, const CMyAddress& sender, \
                       CBaseDocument* document) override;                                 \
    };
POSTCARD_SENDER(CMyAddressObject, CMyDataObject, TypeCode::MyAddress)
POSTCARD_SENDER(CMyNameObject, CMyDataObject, TypeCode::MyName)
POSTCARD_SENDER(CMyZipCodeObject, CMyDataObject, TypeCode::MyZipCode)
POSTCARD_SENDER(CMyZipCode7Object, CMyDataObject, TypeCode::MyZipCode7)
POSTCARD_SENDER(CMyRenmeiObject, CMyDataObject, TypeCode::MyRenmei)
POSTCARD_SENDER(CMyCompanyObject, CMyDataObject, TypeCode::MyCompany)
POSTCARD_SENDER(CMySectionObject, CMyDataObject, TypeCode::MySection)
POSTCARD_SENDER(CMyTitleObject, CMyDataObject, TypeCode::MyTitle)
POSTCARD_SENDER(CMyNameRenmeiObject, CMyDataObject, TypeCode::MyNameRenmei)
#undef POSTCARD_SENDER

// The sender's telephone (kind 0) or fax (kind 1); the kind travels in the type code alone.
class CMyTelFaxObject : public CMyDataObject
{
public:
    CMyTelFaxObject(CBaseDocument* document, int kind) : CMyDataObject(document), m_kind(kind) {}
    const char* className() const override { return "CMyTelFaxObject"; }
    uint16_t typeCode() const override { return m_kind != 0 ? TypeCode::MyFax : TypeCode::MyTel; }
    int DrawSender(DrawContext& dc, DrawContext* reference, const CMyAddress& sender,
                   CBaseDocument* document) override;
    void SetPosition(const PRect& rect, CBaseDocument* document) override;
    int kind() const { return m_kind; }
    bool isFax() const { return m_kind == 1; }

protected:
    int m_kind;
};

class CMyURLObject : public CMyTelFaxObject
{
public:
    explicit CMyURLObject(CBaseDocument* document, int kind = 0) : CMyTelFaxObject(document, kind)
    {
    }
    const char* className() const override { return "CMyURLObject"; }
    uint16_t typeCode() const override { return TypeCode::MyURL; }
    int DrawSender(DrawContext& dc, DrawContext* reference, const CMyAddress& sender,
                   CBaseDocument* document) override;
};

class CMyEmailObject : public CMyURLObject
{
public:
    using CMyURLObject::CMyURLObject;
    const char* className() const override { return "CMyEmailObject"; }
    uint16_t typeCode() const override { return TypeCode::MyEmail; }
    int DrawSender(DrawContext& dc, DrawContext* reference, const CMyAddress& sender,
                   CBaseDocument* document) override;
};

class CMyKeitaiObject : public CMyURLObject
{
public:
    explicit CMyKeitaiObject(CBaseDocument* document) : CMyURLObject(document, 2) {}
    const char* className() const override { return "CMyKeitaiObject"; }
    uint16_t typeCode() const override { return TypeCode::MyKeitai; }
    int DrawSender(DrawContext& dc, DrawContext* reference, const CMyAddress& sender,
                   CBaseDocument* document) override;
};

// True for every addressee field and every sender field.
bool isFieldObject(const CDocItem* item);

}  // namespace postcardprint
