#pragma once

#include <QByteArray>

#include "postcardprint/document/PostObjects.h"

namespace postcardprint {

// An object of another program embedded in a postcard. Such objects cannot be run on this
// system: an item read from a layout file keeps its frame and its stored bytes, is drawn as an
// empty frame and is written back unchanged, so that the rest of the layout survives.
class CPostOleObject : public CDocItem
{
public:
    using CDocItem::CDocItem;
    const char* className() const override { return "CPostOleObject"; }
    uint16_t typeCode() const override { return TypeCode::Ole; }
    // Storing: code, frame, then the item's stored bytes. Loading: frame, then the item's
    // data, which is a DWORD length and that many bytes of compound storage, possibly after a
    // few leading fields; anything else ends the reading with a clear error.
    void Serialize(Archive& ar) override;
    PRect GetRect() const override { return m_rect; }
    void SetRect(const PRect& r) { m_rect = r; }
    // Moves the rectangle into the paper (shifted, then clipped); returns the new bottom.
    int PlaceInPaper(const PRect& rect, CBaseDocument* document);
    // Sizes an empty frame from the server's extent (0.01 mm), fitted into the paper.
    bool SizeFromExtent(QSize extentHimetric);

    const QByteArray& itemData() const { return m_itemData; }

private:
    PRect m_rect;
    QByteArray m_itemData;
};

}  // namespace postcardprint
