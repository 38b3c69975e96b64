// Copying, cutting, deleting and pasting frames through the clipboard: the program's own
// stream of frames beside the pictures' and texts' standard forms.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QtEndian>

#include "platform/text/Cp932.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CPostOleObject.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/images/Images.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/ViewGeometry.h"

namespace postcardprint {

QString CBaseView::Lane2FrameMime() { return QStringLiteral("application/x-lane2frame"); }

namespace {

// A device-independent bitmap (the bitmap file without its 14-byte file header) and back.
QByteArray dibOf(const QImage& image)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP") || file.size() <= 14) return {};
    return file.mid(14);
}

QImage imageOfDib(const QByteArray& dib)
{
    if (dib.size() < 40) return {};
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
    const quint16 bits = qFromLittleEndian<quint16>(dib.constData() + 14);
    const quint32 compression = qFromLittleEndian<quint32>(dib.constData() + 16);
    quint32 colours = qFromLittleEndian<quint32>(dib.constData() + 32);
    if (colours == 0 && bits <= 8) colours = 1u << bits;
    const quint32 masks = compression == 3 && headerSize == 40 ? 12 : 0;
    const quint32 offset = 14 + headerSize + masks + colours * 4;
    QByteArray file("BM");
    char word[4];
    qToLittleEndian<quint32>(quint32(14 + dib.size()), word);
    file.append(word, 4);
    file.append(QByteArray(4, '\0'));
    qToLittleEndian<quint32>(offset, word);
    file.append(word, 4);
    file.append(dib);
    return QImage::fromData(file, "BMP");
}

}  // namespace

bool CBaseView::CanPaste()
{
    // The program's frames, a picture, a text or a metafile: what the paste can turn into frames.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    return data->hasFormat(Lane2FrameMime()) || data->hasImage() ||
           (data->hasText() && !data->text().isEmpty()) ||
           data->hasFormat(QString::fromLatin1(kEnhancedMetafileMime)) ||
           data->hasFormat(QString::fromLatin1(kMetafileMime));
}

bool CBaseView::CanCopy() const
{
    // An embedded object cannot go to the clipboard here: cutting it would only delete it.
    const std::vector<CDocItem*> items = selectedOrCurrent();
    if (items.empty()) return false;
    for (CDocItem* item : items)
        if (dynamic_cast<CPostOleObject*>(item)) return false;
    return true;
}

void CBaseView::OnEditCopy()
{
    if (!CanCopy()) return;
    // Every selected frame, in the order it was selected.
    std::vector<CPostObject*> objects;
    for (CDocItem* item : selectedOrCurrent())
        if (auto* object = dynamic_cast<CPostObject*>(item)) objects.push_back(object);
    if (objects.empty()) return;
    auto* data = new QMimeData;
    Archive ar;
    for (CPostObject* object : objects) copyOne(object, *data, ar);
    ar.writeLong(0);
    data->setData(Lane2FrameMime(), ar.data());
    QGuiApplication::clipboard()->setMimeData(data);
}

void CBaseView::copyOne(CPostObject* object, QMimeData& clip, Archive& ar)
{
    QMimeData* data = &clip;
    if (auto* picture = dynamic_cast<CPostPictureObject*>(object)) {
        // The picture goes on the clipboard; the stream carries it as its bitmap.
        picture->CopyToClipboard(*data);
        const QByteArray dib =
            data->hasImage() ? dibOf(qvariant_cast<QImage>(data->imageData())) : QByteArray();
        if (!dib.isEmpty()) {
            const PRect r = object->GetRect();
            ar.writeWord(0x8003);
            ar.writeShort(int16_t(r.left));
            ar.writeShort(int16_t(r.top));
            ar.writeShort(int16_t(r.right));
            ar.writeShort(int16_t(r.bottom));
            ar.writeLong(8);
            ar.writeDword(uint32_t(dib.size()));
            ar.writeBytes(dib);
        } else {
            // A metafile has no bitmap: it travels as its own record and comes back whole.
            object->Serialize(ar);
        }
    } else {
        object->CopyToClipboard(*data);
        object->Serialize(ar);
    }
}

void CBaseView::OnEditCut()
{
    if (!CanCopy()) return;
    OnEditCopy();
    OnEditClear();
}

void CBaseView::OnEditClear()
{
    if (!m_document) return;
    const std::vector<CDocItem*> items = selectedOrCurrent();
    m_current = nullptr;
    m_selection.clear();
    bool deleted = false;
    for (CDocItem* item : items) {
        // Each one the document still holds, by the document.
        if (m_document->FindItem(item) < 0) continue;
        const QRect r = item->GetRect().toQRect();
        if (!m_document->DeleteObject(item)) continue;
        deleted = true;
        NotifyRect(r.adjusted(0, 0, 5, 5));
    }
    if (deleted) m_document->SetModifiedFlag(true);
    viewport()->update();
    updateObjectPane();
}

bool CBaseView::OnEditPaste()
{
    if (!m_document) return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    const QSize paper = m_document->GetPaperSize();
    std::vector<CDocItem*> made;
    auto place = [&](CPostObject* object, QRect r) {
        r.translate(20, 20);
        object->SetRect(PRect::fromQRect(geometry::FitRectToPaper(r, paper)));
        m_document->SetModifiedFlag(true);
        made.push_back(object);
    };
    bool pasted = false;
    if (data->hasFormat(Lane2FrameMime())) {
        Archive ar(data->data(Lane2FrameMime()));
        try {
            for (uint16_t code = ar.readWord(); code != 0; code = ar.readWord()) {
                if (code == 0x8003) {
                    QRect r;
                    const int left = ar.readShort(), top = ar.readShort();
                    const int right = ar.readShort(), bottom = ar.readShort();
                    r = PRect{left, top, right, bottom}.toQRect();
                    const int format = ar.readLong();
                    const QByteArray bytes = ar.readBytes(ar.readDword());
                    if (format != 8) break;
                    QMimeData picture;
                    picture.setImageData(imageOfDib(bytes));
                    auto* object = dynamic_cast<CPostBitmapObject*>(
                        m_document->CreateObjectForCode(TypeCode::Bitmap));
                    if (!object) break;
                    if (!object->PasteFromClipboard(&picture)) {
                        delete m_document->takeItem(object).release();
                        break;
                    }
                    place(object, r);
                    pasted = true;
                    continue;
                }
                auto* object = dynamic_cast<CPostObject*>(m_document->CreateObjectForCode(code));
                if (!object) break;  // a record of no known kind: what came before stays
                object->Serialize(ar);
                place(object, object->GetRect().toQRect());
                pasted = true;
            }
        } catch (const ArchiveException&) {
            // A short stream keeps what was pasted before it.
        }
    } else if (data->hasImage()) {
        auto* object =
            dynamic_cast<CPostBitmapObject*>(m_document->CreateObjectForCode(TypeCode::Bitmap));
        if (object && object->PasteFromClipboard(data)) {
            // The picture's own size at the view's zoom, on the paper.
            object->InitSize();
            object->SetRect(
                PRect::fromQRect(geometry::FitRectToPaper(object->GetRect().toQRect(), paper)));
            m_document->SetModifiedFlag(true);
            made.push_back(object);
            pasted = true;
        } else if (object) {
            delete m_document->takeItem(object).release();
        }
    } else if (data->hasText() && !data->text().isEmpty()) {
        pasted = pasteText(data, paper, made);
    } else if (data->hasFormat(QString::fromLatin1(kEnhancedMetafileMime)) ||
               data->hasFormat(QString::fromLatin1(kMetafileMime))) {
        // A metafile of another program: its picture at its own size, on the paper.
        auto* object =
            dynamic_cast<CPostMetafileObject*>(m_document->CreateObjectForCode(TypeCode::Metafile));
        if (object && object->PasteFromClipboard(data)) {
            object->InitSize();
            object->SetRect(
                PRect::fromQRect(geometry::FitRectToPaper(object->GetRect().toQRect(), paper)));
            m_document->SetModifiedFlag(true);
            made.push_back(object);
            pasted = true;
        } else if (object) {
            delete m_document->takeItem(object).release();
        }
    }
    // Everything pasted becomes the selection.
    if (pasted) setSelection(made);
    if (pasted) viewport()->update();
    return pasted;
}

bool CBaseView::pasteText(const QMimeData* data, QSize paper, std::vector<CDocItem*>& made)
{
    CPostTextObject* text = m_document->CreatePostTextObject();
    if (!text) return false;
    // 50 mm square from the corner of what the view shows, on the paper.
    const QPoint corner = ClientToDoc(QPoint(std::max(0, horizontalScrollBar()->value()),
                                             std::max(0, verticalScrollBar()->value())));
    const QRect r = geometry::FitRectToPaper(QRect(corner, QSize(500, 500)), paper);
    text->SetPosition(PRect::fromQRect(r), m_document);
    QString t = data->text();
    t.remove(QLatin1Char('\r'));
    text->SetText(sjis(t));
    m_document->SetModifiedFlag(true);
    made.push_back(text);
    return true;
}

}  // namespace postcardprint
