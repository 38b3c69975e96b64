/*
 * Keeps the geometry, the stored form and the text handling of the objects on a layout. Storing
 * writes an object's type code before its data, while loading starts after the code, which must
 * already have been read to pick the class. Free text holds its source text and a wrapped copy
 * that its setters rebuild; fields store only direction, font and frame.
 */
#include "postcardprint/document/PostObjects.h"

#include <QMimeData>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"

namespace postcardprint {

// Swaps edges that lie the wrong way round: left 50 and right 10 become left 10 and right 50.
PRect PRect::normalized() const
{
    PRect r = *this;
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

// The two field families share no polymorphic base of their own, so each is tested separately. A
// null item gives false.
bool isFieldObject(const CDocItem* item)
{
    return dynamic_cast<const CPostDataObject*>(item) || dynamic_cast<const CMyDataObject*>(item);
}

// ---- CPostObject ---------------------------------------------------------------------------

void CPostObject::SetPosition(const PRect& rect, CBaseDocument*) { m_rect = rect; }

void CPostObject::CopyToClipboard(QMimeData&) const {}

// Both branches must keep the order left, top, right, bottom and the flush before each edge. An
// edge of 40000 would come back as -25536.
void CPostObject::serializeRect(Archive& ar)
{
    // Only the low 16 bits of each edge are stored; they come back sign-extended.
    if (ar.isStoring()) {
        ar.flush();
        ar.writeShort(static_cast<int16_t>(m_rect.left));
        ar.flush();
        ar.writeShort(static_cast<int16_t>(m_rect.top));
        ar.flush();
        ar.writeShort(static_cast<int16_t>(m_rect.right));
        ar.flush();
        ar.writeShort(static_cast<int16_t>(m_rect.bottom));
    } else {
        ar.flush();
        m_rect.left = ar.readShort();
        ar.flush();
        m_rect.top = ar.readShort();
        ar.flush();
        m_rect.right = ar.readShort();
        ar.flush();
        m_rect.bottom = ar.readShort();
    }
}

void CPostObject::Serialize(Archive& ar) { serializeRect(ar); }

// ---- CPostTextObject -----------------------------------------------------------------------

namespace {
LOGFONT newObjectFont()
{
    LOGFONT f = CLane2App::instance().defaultLogFont;
    f.lfItalic = 0;
    f.lfUnderline = 0;
    return f;
}
}  // namespace

CPostTextObject::CPostTextObject(CBaseDocument* document)
    : CPostStaticObject(document), m_font(newObjectFont())
{
}

// Loading fills the members directly, without the setters, so no wrapping takes place; the old
// lines are cleared because they belong to the former text.
void CPostTextObject::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(TypeCode::Text);
        serializeRect(ar);
        ar.writeString(m_text);
        writeFont(ar, m_font);
        ar.writeDword(m_colour);
        ar.writeDword(m_colour2);
        ar.writeWord(static_cast<uint16_t>(m_vertical));
    } else {
        serializeRect(ar);
        m_text = ar.readString();
        m_font = readFont(ar);
        m_colour = ar.readDword();
        m_colour2 = ar.readDword();
        m_vertical = ar.readWord();
        m_wrapped.clear();
    }
}

// The tabs are replaced in the stored text itself, so text() and the file hold the blanks.
void CPostTextObject::SetText(const QByteArray& text)
{
    m_text = text;
    m_text.replace('\t', QByteArray(4, ' '));
    WrapText();
}

// With wrap false the wrapped lines stay those of the old font until something wraps again, which
// lets a caller change several settings first.
int CPostTextObject::SetLogFont(const LOGFONT& font, bool wrap)
{
    m_font = font;
    if (wrap) WrapText();
    return 1;
}

void CPostTextObject::SetVertical(bool vertical, bool wrap)
{
    m_vertical = vertical ? 1 : 0;
    if (wrap) WrapText();
}

void CPostTextObject::SetPosition(const PRect& rect, CBaseDocument*)
{
    // The old frame is kept for the comparison because WrapText must already see the new one.
    // Moving a vertical text or changing only its width leaves its lines as they are.
    const PRect old = m_rect;
    m_rect = rect;
    // Only the length along the writing direction changes the lines.
    if (m_vertical ? old.height() != rect.height() : old.width() != rect.width()) WrapText();
}

void CPostTextObject::CopyToClipboard(QMimeData& data) const
{
    QByteArray text;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        // A bare line feed gets a carriage return before it, while an existing pair stays single:
        // "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (m_text[i] == '\n' && (i == 0 || m_text[i - 1] != '\r')) text.append('\r');
        text.append(m_text[i]);
    }
    if (text.isEmpty()) return;
    data.setText(platform::text::fromCp932(text));
}

// Lengths are counted in bytes, with a byte taken as half the font height wide. In a horizontal
// frame 400 wide and 300 high, two lines of at most 20 bytes give 800 < 3000, so the length
// decides: 400 * 2 / 20 = 40. With at most 4 bytes, 800 is not below 600 and the line count
// decides: 300 / 2 = 150.
void CPostTextObject::FitFontToFrame()
{
    if (m_text.isEmpty()) return;
    const QList<QByteArray> lines = m_text.split('\n');
    int longest = 0;
    for (const auto& l : lines) longest = std::max(longest, int(l.size()));
    const int count = int(lines.size());
    const int along = m_vertical ? m_rect.height() : m_rect.width();
    const int across = m_vertical ? m_rect.width() : m_rect.height();
    if (longest > 0 && count > 0) {
        if (static_cast<long long>(along) * count < static_cast<long long>(across) * longest / 2)
            m_font.lfHeight = along * 2 / longest;
        else
            m_font.lfHeight = across / count;
    }
    WrapText();
}

// ---- fields --------------------------------------------------------------------------------

CPostDataObject::CPostDataObject(CBaseDocument* document) : CPostObject(document)
{
    font = newObjectFont();
}

// The code comes from the virtual typeCode(), so one routine serves the whole addressee family.
// Loading must read direction, font and frame in the order they are stored.
void CPostDataObject::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(typeCode());
        ar.writeWord(static_cast<uint16_t>(vertical));
        writeFont(ar, font);
        serializeRect(ar);
    } else {
        vertical = ar.readWord();
        font = readFont(ar);
        serializeRect(ar);
    }
}

CMyDataObject::CMyDataObject(CBaseDocument* document) : CPostStaticObject(document)
{
    font = newObjectFont();
}

// The record has the same layout as an addressee field's. A telephone or fax kind is not in it, so
// the object must be created with the right kind before loading.
void CMyDataObject::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(typeCode());
        ar.writeWord(static_cast<uint16_t>(vertical));
        writeFont(ar, font);
        serializeRect(ar);
    } else {
        vertical = ar.readWord();
        font = readFont(ar);
        serializeRect(ar);
    }
}

}  // namespace postcardprint
