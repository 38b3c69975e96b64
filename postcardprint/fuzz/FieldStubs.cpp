// The fuzz targets read and write layouts only; drawing is left out of them.
#include "postcardprint/document/CBaseDocument.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/engine/CsvPerson.h"

namespace postcardprint {

// The arguments are unnamed because nothing reads them: no context is drawn on, no record or
// document is touched, and the result is 1 for any input. A member function may have only one
// definition in a program, so a target that links this source can't link another definition of
// these functions.
int CAddressObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CNameObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CCompanyObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CGroupObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CTitleObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CRenmeiObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CNameRenmeiObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*)
{
    return 1;
}
int CFuriObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CZipCodeObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CZipCode7Object::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*)
{
    return 1;
}
int CZipCode52Object::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*)
{
    return 1;
}
int CBikoObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
// The one stub here that is handed a colour; it too draws no lines and returns 1.
int CBikoObject::DrawLines(DrawContext&, const QColor&, DrawContext*) { return 1; }
int CChuObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
int CTelObject::DrawRecord(DrawContext&, DrawContext*, CsvPerson&, CBaseDocument*) { return 1; }
void CTelObject::SetPosition(const PRect& rect, CBaseDocument* document)
{
    // Placing is not drawing, so this one isn't empty: rectangle and document go on to the base
    // class. The class name in front is needed, as a plain SetPosition would call this function
    // again without end.
    CPostObject::SetPosition(rect, document);
}

// The sender's fields take a CMyAddress where the others take a CsvPerson, and read nothing from
// it.
int CMyAddressObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyNameObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyZipCodeObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyZipCode7Object::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyRenmeiObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyCompanyObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMySectionObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyTitleObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyNameRenmeiObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyTelFaxObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
void CMyTelFaxObject::SetPosition(const PRect& rect, CBaseDocument* document)
{
    // As in CTelObject, the base class alone does the placing, with no step of this class added.
    CPostObject::SetPosition(rect, document);
}
int CMyURLObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyEmailObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}
int CMyKeitaiObject::DrawSender(DrawContext&, DrawContext*, const CMyAddress&, CBaseDocument*)
{
    return 1;
}

int CPostTextObject::Draw(DrawContext&, DrawContext*) { return 1; }
// Does no line breaking; it only empties m_wrapped, so that lines wrapped from an earlier text
// can't remain. Code that reads m_wrapped right after this call finds no lines, whatever the text
// is.
void CPostTextObject::WrapText() { m_wrapped.clear(); }

}  // namespace postcardprint
