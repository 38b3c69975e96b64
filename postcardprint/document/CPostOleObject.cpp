/*
 * Carries an embedded object's frame and raw bytes between layout files without interpreting the
 * bytes beyond finding their length. It also places the frame inside the paper, or derives its
 * size from an extent when the frame is still empty.
 */
#include "postcardprint/document/CPostOleObject.h"

#include <QtEndian>

#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CBaseDocument.h"

namespace postcardprint {

void CPostOleObject::Serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(TypeCode::Ole);
        ar.writeShort(static_cast<int16_t>(m_rect.left));
        ar.writeShort(static_cast<int16_t>(m_rect.top));
        ar.writeShort(static_cast<int16_t>(m_rect.right));
        ar.writeShort(static_cast<int16_t>(m_rect.bottom));
        ar.writeBytes(m_itemData);
        return;
    }
    m_rect.left = ar.readShort();
    m_rect.top = ar.readShort();
    m_rect.right = ar.readShort();
    m_rect.bottom = ar.readShort();
    // The item's storage is a compound file; its length stands in the DWORD just before its
    // signature. Leading fields of the item, if any, are kept with it.
    static const QByteArray kSignature = QByteArray::fromHex("D0CF11E0A1B11AE1");
    const QByteArray head = ar.peek(64);
    const qsizetype at = head.indexOf(kSignature);
    // Below 4 covers both a missing signature (-1) and one with no room for the DWORD before it.
    if (at < 4) throw ArchiveException(QStringLiteral("埋め込みオブジェクトを読み込めません"));
    const uint32_t length = qFromLittleEndian<uint32_t>(head.constData() + at - 4);
    if (qint64(length) > ar.remaining() - at)
        throw ArchiveException(
            QStringLiteral("埋め込みオブジェクトのデータが途中で終わっています"));
    // With the signature at offset 12 and a length of 5120, the length was read from offset 8 and
    // 5132 bytes are taken, so the leading fields and the DWORD go back out with the storage.
    m_itemData = ar.readBytes(at + qint64(length));
}

int CPostOleObject::PlaceInPaper(const PRect& rect, CBaseDocument* document)
{
    PRect r = rect;
    const QSize paper = document ? document->GetPaperSize() : QSize(r.right, r.bottom);
    if (r.left < 0) {
        r.right -= r.left;
        r.left = 0;
    } else if (r.right > paper.width()) {
        // On a paper 1000 wide, 900 to 1100 moves to 800 to 1000; 0 to 1200 moves to -200 to 1000
        // and is then clipped to 0 to 1000.
        const int d = r.right - paper.width();
        r.left -= d;
        r.right -= d;
    }
    if (r.top < 0) {
        r.bottom -= r.top;
        r.top = 0;
    } else if (r.bottom > paper.height()) {
        const int d = r.bottom - paper.height();
        r.top -= d;
        r.bottom -= d;
    }
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, paper.width());
    r.bottom = std::min(r.bottom, paper.height());
    m_rect = r;
    return r.bottom;
}

bool CPostOleObject::SizeFromExtent(QSize extent)
{
    if (!m_rect.isEmpty() || extent.isEmpty()) return false;
    const int width = extent.width() / 10;
    const int height = extent.height() / 10;
    m_rect.right = m_rect.left + width;
    m_rect.bottom = m_rect.top + height;
    if (document() && width > 0 && height > 0) {
        const QSize paper = document()->GetPaperSize();
        const int W = paper.width(), H = paper.height();
        if (width > W || height > H) {
            // Both sides are scaled by one ratio: 3000 by 1000 on a 1000 by 1480 paper gives a =
            // 333, which fits, so the frame takes the full width and that height.
            const int a = MulDiv(W, height, width);
            const int b = MulDiv(H, width, height);
            if (a <= H) {
                m_rect.right = W;
                m_rect.bottom = a;
            } else if (b <= W) {
                m_rect.right = b;
                m_rect.bottom = H;
            }
        }
    }
    return true;
}

}  // namespace postcardprint
