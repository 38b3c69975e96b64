/*
 * Holds the frames of one layout in m_items, its background pictures in a separate list, and the
 * paper they lie on. It makes frames from type codes, refits them when the paper changes, and
 * joins or splits the name fields. Saving and loading both run through Serialize on an Archive:
 * writeObjects puts out a count and then the records, and readObjects makes a frame for each code
 * and lets it read its own record. Opening a file sets the present frames aside until the new ones
 * are read whole. Views are notified through bare pointers that the document does not own.
 */
#include "postcardprint/document/CBaseDocument.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/paths/ByteNames.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CPostOleObject.h"
#include "postcardprint/document/PostPictureObjects.h"

namespace postcardprint {

CBaseDocument::CBaseDocument() = default;
CBaseDocument::~CBaseDocument() = default;

QSize CBaseDocument::GetPaperSize() const
{
    // The stored sides may come in either order; the orientation alone decides which one is the
    // width. Sides of 1480 and 1000 give 1000 × 1480 in portrait and 1480 × 1000 with orientation
    // 1.
    const int a = std::min(paperWidth, paperHeight);
    const int b = std::max(paperWidth, paperHeight);
    return orientation == 1 ? QSize(b, a) : QSize(a, b);
}

// ---- items ---------------------------------------------------------------------------------

CDocItem* CBaseDocument::addItem(std::unique_ptr<CDocItem> item)
{
    if (!item) return nullptr;
    // makeForCode builds frames without a document, so the link to this one is set here, before
    // the frame joins the list.
    item->setDocument(this);
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

void CBaseDocument::addBackgroundPicture(std::unique_ptr<CPostBitmapObjectNp> picture)
{
    if (picture) m_background.push_back(std::move(picture));
}

int CBaseDocument::FindItem(const CDocItem* item) const
{
    // A linear search by address; -1 also answers for null or for a frame of another document.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<CDocItem> CBaseDocument::takeItem(CDocItem* item)
{
    const int i = FindItem(item);
    if (i < 0) return nullptr;
    // Ownership passes to the caller and the empty slot is then erased, which moves later frames
    // down by one index. The frame object itself stays at its address.
    auto out = std::move(m_items[size_t(i)]);
    m_items.erase(m_items.begin() + i);
    return out;
}

bool CBaseDocument::DeleteObject(CDocItem* item)
{
    if (!item) return false;
    // The returned owner is a temporary, so the frame is destroyed in this line and the caller's
    // pointer must not be used after a true result.
    return takeItem(item) != nullptr;
}

void CBaseDocument::BringToFront(CDocItem* item)
{
    // The list runs from back to front, so the front is its end. A frame this document does not
    // hold yields no owner, and the order stays as it was.
    auto owned = takeItem(item);
    if (owned) m_items.push_back(std::move(owned));
}

void CBaseDocument::SendToBack(CDocItem* item)
{
    auto owned = takeItem(item);
    if (owned) m_items.insert(m_items.begin(), std::move(owned));
}

// Clears only the frames; the background pictures have their own call and survive this one.
void CBaseDocument::DeleteContents() { m_items.clear(); }

void CBaseDocument::DeleteBackgroundPictures() { m_background.clear(); }

bool CBaseDocument::HasObjectOfClass(const std::type_info& type) const
{
    // The exact class is compared, so an object of a derived class does not count.
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const auto& i) { return typeid(*i) == type; });
}

bool CBaseDocument::HasDataObject() const { return IsObjectOfClass<CPostDataObject>(); }

// ---- factories -----------------------------------------------------------------------------

void CBaseDocument::applyFieldDirection(CDocItem* item) const
{
    // Landscape paper sets the flag to 0 and other paper to 1. The postal code classes tested
    // next, and classes derived from them, return before the flag is touched.
    const int v = orientation == 1 ? 0 : 1;
    if (dynamic_cast<CZipCodeObject*>(item) || dynamic_cast<CMyZipCodeObject*>(item) ||
        dynamic_cast<CMyZipCode7Object*>(item))
        return;
    if (auto* d = dynamic_cast<CPostDataObject*>(item))
        d->vertical = v;
    else if (auto* m = dynamic_cast<CMyDataObject*>(item))
        m->vertical = v;
}

namespace {
// Turns a stored type code into an empty frame with no document yet; addItem or the caller sets
// it. Several codes share a class: OldBitmap and Bitmap, OldMetafile and Metafile. The frame
// therefore cannot tell which code it came from, and readObjects has to look at the code again to
// choose how its record is read.
std::unique_ptr<CDocItem> makeForCode(uint16_t code)
{
    switch (code) {
        case TypeCode::Ole:
            return std::make_unique<CPostOleObject>(nullptr);
        case TypeCode::Text:
            return std::make_unique<CPostTextObject>(nullptr);
        case TypeCode::OldBitmap:
            return std::make_unique<CPostBitmapObject>(nullptr);
        case TypeCode::OldMetafile:
            return std::make_unique<CPostMetafileObject>(nullptr);
        case TypeCode::ZipCode:
            return std::make_unique<CZipCodeObject>(nullptr);
        case TypeCode::Address:
            return std::make_unique<CAddressObject>(nullptr);
        case TypeCode::Name:
            return std::make_unique<CNameObject>(nullptr);
        case TypeCode::MyZipCode:
            return std::make_unique<CMyZipCodeObject>(nullptr);
        case TypeCode::MyAddress:
            return std::make_unique<CMyAddressObject>(nullptr);
        case TypeCode::MyName:
            return std::make_unique<CMyNameObject>(nullptr);
        case TypeCode::Company:
            return std::make_unique<CCompanyObject>(nullptr);
        case TypeCode::Group:
            return std::make_unique<CGroupObject>(nullptr);
        case TypeCode::Title:
            return std::make_unique<CTitleObject>(nullptr);
        case TypeCode::Renmei:
            return std::make_unique<CRenmeiObject>(nullptr);
        case TypeCode::MyRenmei:
            return std::make_unique<CMyRenmeiObject>(nullptr);
        case TypeCode::MyTel:
            // Telephone and fax share one class, and the second argument tells them apart: 0 here,
            // 1 for fax.
            return std::make_unique<CMyTelFaxObject>(nullptr, 0);
        case TypeCode::MyFax:
            return std::make_unique<CMyTelFaxObject>(nullptr, 1);
        case TypeCode::MyCompany:
            return std::make_unique<CMyCompanyObject>(nullptr);
        case TypeCode::MySection:
            return std::make_unique<CMySectionObject>(nullptr);
        case TypeCode::BackgroundBitmap:
            return std::make_unique<CPostBitmapObjectNp>(nullptr);
        case TypeCode::MyTitle:
            return std::make_unique<CMyTitleObject>(nullptr);
        case TypeCode::MyEmail:
            return std::make_unique<CMyEmailObject>(nullptr);
        case TypeCode::MyURL:
            return std::make_unique<CMyURLObject>(nullptr);
        case TypeCode::NameRenmei:
            return std::make_unique<CNameRenmeiObject>(nullptr);
        case TypeCode::MyNameRenmei:
            return std::make_unique<CMyNameRenmeiObject>(nullptr);
        case TypeCode::ZipCode52:
            return std::make_unique<CZipCode52Object>(nullptr);
        case TypeCode::ZipCode7:
            return std::make_unique<CZipCode7Object>(nullptr);
        case TypeCode::MyZipCode7:
            return std::make_unique<CMyZipCode7Object>(nullptr);
        case TypeCode::MyKeitai:
            return std::make_unique<CMyKeitaiObject>(nullptr);
        case TypeCode::Chu:
            return std::make_unique<CChuObject>(nullptr);
        case TypeCode::Biko:
            return std::make_unique<CBikoObject>(nullptr);
        case TypeCode::Keitai:
            return std::make_unique<CKeitaiObject>(nullptr);
        case TypeCode::Tel:
            return std::make_unique<CTelObject>(nullptr);
        case TypeCode::Fax:
            return std::make_unique<CFaxObject>(nullptr);
        case TypeCode::Email:
            return std::make_unique<CEmailObject>(nullptr);
        case TypeCode::URL:
            return std::make_unique<CURLObject>(nullptr);
        case TypeCode::Furi:
            return std::make_unique<CFuriObject>(nullptr);
        case TypeCode::Kuniban:
            return std::make_unique<CKunibanObject>(nullptr);
        case TypeCode::Tiff:
            return std::make_unique<CPostTiffObject>(nullptr);
        case TypeCode::Jpeg:
            return std::make_unique<CPostJpegObject>(nullptr);
        case TypeCode::Png:
            return std::make_unique<CPostPngObject>(nullptr);
        case TypeCode::Bitmap:
            return std::make_unique<CPostBitmapObject>(nullptr);
        case TypeCode::Metafile:
            return std::make_unique<CPostMetafileObject>(nullptr);
        default:
            // An unknown code gives null, which addItem passes on as null.
            return nullptr;
    }
}
}  // namespace

CDocItem* CBaseDocument::CreateObjectForCode(uint16_t code)
{
    // Background pictures belong in m_background, so this code is refused here and cannot end up
    // among the ordinary frames.
    if (code == TypeCode::BackgroundBitmap) return nullptr;
    CDocItem* item = addItem(makeForCode(code));
    if (item) applyFieldDirection(item);
    return item;
}

CPostTextObject* CBaseDocument::CreatePostTextObject()
{
    return static_cast<CPostTextObject*>(addItem(std::make_unique<CPostTextObject>(this)));
}

CPostOleObject* CBaseDocument::CreateOleObject()
{
    return static_cast<CPostOleObject*>(addItem(std::make_unique<CPostOleObject>(this)));
}

CDocItem* CBaseDocument::CreateMyTelFaxObject(int kind)
{
    // Any kind other than 1 gives the telephone field.
    return CreateObjectForCode(kind == 1 ? TypeCode::MyFax : TypeCode::MyTel);
}

namespace {
template <class T>
CPostPictureObject* createPicture(CBaseDocument* doc, const QString& path)
{
    // The frame joins the document before its file is loaded and stays there even when loading
    // fails. The returned pointer is therefore not null, and the document remains the owner.
    auto* picture = static_cast<CPostPictureObject*>(doc->addItem(std::make_unique<T>(doc)));
    picture->SetFileName(path);
    picture->LoadFile(path);
    return picture;
}
}  // namespace

CPostPictureObject* CBaseDocument::CreateBitmapObject(const QString& path)
{
    auto* p = createPicture<CPostBitmapObject>(this, path);
    // A bitmap frame keeps no picture that did not load.
    if (p->image() && !p->image()->GetBitmapInfo()) p->setImage(nullptr);
    return p;
}
CPostPictureObject* CBaseDocument::CreateTiffObject(const QString& path)
{
    return createPicture<CPostTiffObject>(this, path);
}
CPostPictureObject* CBaseDocument::CreateJpegObject(const QString& path)
{
    return createPicture<CPostJpegObject>(this, path);
}
CPostPictureObject* CBaseDocument::CreatePngObject(const QString& path)
{
    return createPicture<CPostPngObject>(this, path);
}
CPostPictureObject* CBaseDocument::CreateMetafileObject(const QString& path)
{
    return createPicture<CPostMetafileObject>(this, path);
}

std::unique_ptr<CPostBitmapObjectNp> CBaseDocument::CreateBitmapObjectNp(const QString& path)
{
    // Unlike the other picture calls, this one adds nothing to the document. The caller owns the
    // result and hands it to addBackgroundPicture to make it part of the layout.
    auto p = std::make_unique<CPostBitmapObjectNp>(nullptr);
    p->SetFileName(path);
    p->LoadFile(path);
    if (p->image() && !p->image()->GetBitmapInfo()) p->setImage(nullptr);
    return p;
}

QSize CBaseDocument::ClientToDoc(QSize size) const
{
    // Three sources are tried in order: the clientToDoc function when set, the first view when it
    // can convert, and last a fixed scale of 254 units per 96 pixels, by which 48 × 96 pixels
    // become 127 × 254.
    if (clientToDoc) return clientToDoc(size);
    if (!m_views.empty()) {
        QSize converted = size;
        if (m_views.front()->ClientSizeToDoc(converted)) return converted;
    }
    // Without a view, a pixel of the screen at 96 dots per inch.
    return QSize(size.width() * 254 / 96, size.height() * 254 / 96);
}

// ---- geometry ------------------------------------------------------------------------------

PRect CBaseDocument::ClampRectToPaper(const PRect& rect) const
{
    // Normalizing first makes left and top the smaller edges, so each edge is held against the
    // right side of the paper. The rectangle is cut, not moved: edges at -50 and 300 become 0 and
    // 300.
    PRect r = rect.normalized();
    const QSize paper = GetPaperSize();
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, paper.width());
    r.bottom = std::min(r.bottom, paper.height());
    return r.normalized();
}

PRect CBaseDocument::GetItemRect(int index) const
{
    if (index < 0 || index >= int(m_items.size())) return {};
    return m_items[size_t(index)]->GetRect();
}

void CBaseDocument::SetItemRect(int index, const PRect& rect)
{
    if (index < 0 || index >= int(m_items.size())) return;
    CDocItem* item = m_items[size_t(index)].get();
    // OLE frames are placed by a call of their own, so they are tested before the general case. A
    // frame of neither class keeps its place.
    if (auto* ole = dynamic_cast<CPostOleObject*>(item))
        ole->PlaceInPaper(rect, this);
    else if (auto* obj = dynamic_cast<CPostObject*>(item))
        obj->SetPosition(rect, this);
}

void CBaseDocument::FitObjectsToPaper(QSize newSize, int newOrientation)
{
    // With -1 the orientation is kept, and neither half of the test can hold, so nothing is
    // turned.
    const bool turn =
        (newOrientation == 1 && orientation == 0) || (newOrientation == 0 && orientation == 1);
    // The old value is saved because orientation is overwritten before the points are mapped,
    // while the mapping still depends on the direction the frames come from.
    const int oldOrientation = orientation;
    if (newOrientation != -1) orientation = newOrientation;
    // These must still be the old sides, so call this before storing the new paper size. newSize
    // is read in the same way, as the width and height of the paper held upright, even for
    // landscape.
    const int W = paperWidth, H = paperHeight;
    const int W2 = newSize.width(), H2 = newSize.height();
    if (W == 0 || H == 0) return;
    // Maps one point from the old paper to the new. Without a turn each axis is scaled, and on
    // landscape paper x runs along the height. With a turn the axes are exchanged and one is
    // reversed. On paper of 1000 × 1480 that keeps its size, the portrait point (100, 200) becomes
    // (200, 900) in landscape, and turning back gives (100, 200) again.
    auto mapPoint = [&](int x, int y) -> QPoint {
        if (!turn) {
            if (oldOrientation == 0) return QPoint(MulDiv(x, W2, W), MulDiv(y, H2, H));
            return QPoint(MulDiv(x, H2, H), MulDiv(y, W2, W));
        }
        if (oldOrientation == 1) return QPoint(MulDiv(W - y, W2, W), MulDiv(x, H2, H));
        return QPoint(MulDiv(y, H2, H), W2 - MulDiv(x, W2, W));
    };
    for (auto& item : m_items) {
        const PRect old = item->GetRect();
        const QPoint a = mapPoint(old.left, old.top);
        const QPoint b = mapPoint(old.right, old.bottom);
        // A turn reverses one axis, so the mapped corners arrive with two edges exchanged;
        // normalizing puts them in order again.
        const PRect mapped = PRect{a.x(), a.y(), b.x(), b.y()}.normalized();
        if (auto* ole = dynamic_cast<CPostOleObject*>(item.get())) {
            ole->PlaceInPaper(mapped, this);
            continue;
        }
        // The cast is unchecked: every frame that is not an OLE object has to be a CPostObject.
        auto* obj = static_cast<CPostObject*>(item.get());
        if (auto* text = dynamic_cast<CPostTextObject*>(obj)) {
            LOGFONT f = text->GetLogFont();
            // Free text grows with its frame: a frame going from 200 to 300 high takes a font
            // height of 40 to 60. A frame without height keeps its font, which avoids a division
            // by zero.
            if (old.height() != 0) f.lfHeight = MulDiv(f.lfHeight, mapped.height(), old.height());
            text->SetLogFont(f, true);
            if (turn) text->SetVertical(!text->IsVertical(), true);
        } else if (turn) {
            // Data fields only change their writing direction in a turn; their font is left alone.
            if (auto* d = dynamic_cast<CPostDataObject*>(obj))
                d->vertical = d->vertical ? 0 : 1;
            else if (auto* m = dynamic_cast<CMyDataObject*>(obj))
                m->vertical = m->vertical ? 0 : 1;
        }
        obj->SetPosition(mapped, this);
    }
}

void CBaseDocument::ScaleObjectsToSize(int cx, int cy)
{
    int width = paperWidth, height = paperHeight;
    // Brings the sides into landscape order, but only when they are stored upright, so sides
    // already stored wide are not exchanged twice.
    if (orientation == 1 && height > width) std::swap(width, height);
    double factor = 1.0;
    // Layouts are only ever shrunk: a target that holds the whole paper leaves the factor at 1.
    // Otherwise the tighter side decides for both. Paper of 1000 × 1480 in a target of 500 × 1480
    // gives 0.5, so a left edge of 200 moves to 100.
    if (!(cx >= width && cy >= height) && width > 0 && height > 0)
        factor = std::min(double(cx) / width, double(cy) / height);
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        PRect r = GetItemRect(i);
        r = {int(r.left * factor), int(r.top * factor), int(r.right * factor),
             int(r.bottom * factor)};
        SetItemRect(i, r);
    }
}

namespace {
// Tells the three kinds of name field apart for one party, by exact class. Addressee and sender
// each get their own set, so joining or splitting one never picks up a field of the other.
template <class Name, class Renmei, class Combined>
struct NamePair
{
    static bool isName(const CDocItem* i) { return typeid(*i) == typeid(Name); }
    static bool isRenmei(const CDocItem* i) { return typeid(*i) == typeid(Renmei); }
    static bool isCombined(const CDocItem* i) { return typeid(*i) == typeid(Combined); }
};
using HeadPair = NamePair<CNameObject, CRenmeiObject, CNameRenmeiObject>;
using SenderPair = NamePair<CMyNameObject, CMyRenmeiObject, CMyNameRenmeiObject>;

// Points at the font and direction inside a field, so that the two unrelated field classes can be
// read and written alike. It is valid only as long as the field itself.
struct FieldView
{
    LOGFONT* font;
    int* vertical;
};
// The item must be a CPostDataObject or a CMyDataObject; the second cast is used without a check.
FieldView fieldOf(CDocItem* item)
{
    if (auto* d = dynamic_cast<CPostDataObject*>(item)) return {&d->font, &d->vertical};
    auto* m = dynamic_cast<CMyDataObject*>(item);
    return {&m->font, &m->vertical};
}
}  // namespace

// A split of 0 joins the name and renmei fields into combined ones, and any other value divides
// combined fields again. New frames take over the slot of the one they replace, which keeps the
// drawing order.
void CBaseDocument::RearrangeNameFields(int split)
{
    auto makeFrom = [&](CDocItem* from, uint16_t code,
                        const PRect& rect) -> std::unique_ptr<CDocItem> {
        // The new frame does not pass through addItem, so its document is set by hand. It inherits
        // font and direction from the old frame, which must still be alive at this point.
        auto made = makeForCode(code);
        made->setDocument(this);
        const FieldView src = fieldOf(from);
        const FieldView dst = fieldOf(made.get());
        *dst.font = *src.font;
        *dst.vertical = *src.vertical;
        static_cast<CPostObject*>(made.get())->SetPosition(ClampRectToPaper(rect), this);
        return made;
    };
    // Doubles a frame to make room for the second field, towards the left for vertical writing and
    // downwards for horizontal. A vertical field from 600 to 700 becomes 500 to 700.
    auto extended = [](CDocItem* item) {
        const PRect r = item->GetRect();
        const bool vertical = *fieldOf(item).vertical != 0;
        return vertical ? PRect{r.left - r.width(), r.top, r.right, r.bottom}
                        : PRect{r.left, r.top, r.right, r.bottom + r.height()};
    };
    if (split == 0) {
        // Remember which party had a name field, because the second pass treats its renmei fields
        // differently.
        bool headName = false, senderName = false;
        for (auto& item : m_items) {
            if (HeadPair::isName(item.get())) {
                item = makeFrom(item.get(), TypeCode::NameRenmei, extended(item.get()));
                headName = true;
            } else if (SenderPair::isName(item.get())) {
                item = makeFrom(item.get(), TypeCode::MyNameRenmei, extended(item.get()));
                senderName = true;
            }
        }
        // A second pass is needed because a renmei field may stand before its name in the list.
        // With a joined name present it is dropped, since the combined field now covers it;
        // without one it becomes the combined field itself.
        for (size_t i = 0; i < m_items.size();) {
            CDocItem* item = m_items[i].get();
            const bool head = HeadPair::isRenmei(item);
            const bool ofSender = SenderPair::isRenmei(item);
            if ((head && headName) || (ofSender && senderName)) {
                // The index stays where it is, because the next frame has just moved into this
                // slot.
                m_items.erase(m_items.begin() + long(i));
                continue;
            }
            if (head)
                m_items[i] = makeFrom(item, TypeCode::NameRenmei, extended(item));
            else if (ofSender)
                m_items[i] = makeFrom(item, TypeCode::MyNameRenmei, extended(item));
            ++i;
        }
        return;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        CDocItem* item = m_items[i].get();
        const bool head = HeadPair::isCombined(item);
        if (!head && !SenderPair::isCombined(item)) continue;
        const PRect r = item->GetRect();
        const bool vertical = *fieldOf(item).vertical != 0;
        PRect nameRect = r, renmeiRect = r;
        // Halves the frame so as to undo the doubling: in vertical writing the name takes the
        // right half and the renmei the left, so 500 to 700 gives a name from 600 to 700 and a
        // renmei from 500 to 600. In horizontal writing the name takes the top.
        if (vertical) {
            nameRect.left = r.left + r.width() / 2;
            renmeiRect.right = nameRect.left;
        } else {
            nameRect.bottom = r.top + r.height() / 2;
            renmeiRect.top = nameRect.bottom;
        }
        // Both parts are made before the slot is overwritten, because that assignment destroys the
        // combined frame they copy from.
        auto name = makeFrom(item, head ? TypeCode::Name : TypeCode::MyName, nameRect);
        auto renmei = makeFrom(item, head ? TypeCode::Renmei : TypeCode::MyRenmei, renmeiRect);
        m_items[i] = std::move(name);
        m_items.insert(m_items.begin() + long(i) + 1, std::move(renmei));
        // Steps over the renmei frame just inserted behind the name.
        ++i;
    }
}

void CBaseDocument::SetLayoutMode(int mode)
{
    // The mode and the split argument run opposite ways: mode 1 joins the fields and mode 0
    // divides them. The fields are rearranged and the document marked as changed even when the
    // mode was already set.
    layoutMode = mode ? 1 : 0;
    SetModifiedFlag(true);
    RearrangeNameFields(layoutMode ? 0 : 1);
}

// ---- views ---------------------------------------------------------------------------------

void CBaseDocument::addView(DocumentView* view)
{
    // A view is kept once and not owned, so it has to be taken out with removeView before it is
    // destroyed.
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CBaseDocument::removeView(DocumentView* view) { std::erase(m_views, view); }

void CBaseDocument::SetTitle(const QString& newTitle)
{
    title = newTitle;
    for (DocumentView* v : m_views) v->OnTitleChanged();
}

void CBaseDocument::SetPathName(const QString& path)
{
    // The path is stored before the title, so a view that reacts to the title change already finds
    // the new path.
    pathName = path;
    SetTitle(QFileInfo(path).fileName());
}

// ---- files ---------------------------------------------------------------------------------

bool CBaseDocument::hasOwnExtension(const QString& path) const
{
    // fileExtension includes its dot and suffix does not, so the dot is cut off before the two are
    // compared.
    return QFileInfo(path).suffix().compare(fileExtension().mid(1), Qt::CaseInsensitive) == 0;
}

// Saves to the given path, or asks for one when it is empty or has a foreign extension. With
// replace the document takes over that path as its own; without it a copy is written and the
// document keeps its name. The result is false when the user cancels or the write fails.
bool CBaseDocument::DoSave(const QString& given, bool replace)
{
    auto& ctx = CLane2App::instance();
    QString path = given;
    const bool dropped = !path.isEmpty() && !hasOwnExtension(path);
    if (dropped) path.clear();
    if (path.isEmpty()) {
        // After a foreign extension the proposal is a fresh name and not the document's path, so
        // the user is not led into overwriting another type of file.
        const QString proposed =
            (dropped || pathName.isEmpty()) ? QStringLiteral("新規") + fileExtension() : pathName;
        const QString filter = QStringLiteral("*") + fileExtension();
        path = ctx.promptSaveFile(proposed, filter, this);
        if (path.isEmpty()) return false;
    }
    // The file is replaced whole or not at all, so a failed save leaves any earlier file as it
    // was and there is nothing half-written to remove.
    if (!OnSaveDocument(path)) return false;
    // The name and the recent list change only after a successful write, so a failed save leaves
    // the document under its old name.
    if (replace) {
        SetPathName(path);
        ctx.addRecentFile(path);
    }
    for (DocumentView* v : m_views) v->RememberFramePlace(paperIndex);
    (isAddressSide() ? ctx.lastHeadFile : ctx.lastTailFile) = replace ? pathName : path;
    return true;
}

bool CBaseDocument::OnFileSave()
{
    const QFileInfo current(pathName);
    // The known path is reused only while the file still exists and can be read and written. A
    // file deleted or made read-only in the meantime leads to the question for a name.
    if (!pathName.isEmpty() && current.isFile() && current.isReadable() && current.isWritable())
        return DoSave(pathName, true);
    return DoSave(QString(), true);
}

bool CBaseDocument::OnFileSaveAs() { return DoSave(QString(), true); }

// True means the caller may go on and discard or replace the document. That holds for an unchanged
// document, for the answer No, and for Yes once the save has succeeded.
bool CBaseDocument::SaveModified()
{
    if (!IsModified()) return true;
    const QString name = pathName.isEmpty()
                             ? QStringLiteral("新規の%1ファイル").arg(fileExtension().mid(1))
                             : pathName;
    // The flag and the disabled frames last exactly as long as the question and a save that
    // follows it. Both are undone in one place below, so a new answer must not return from inside
    // the switch.
    m_asking = true;
    for (DocumentView* v : m_views) v->EnableFrame(false);
    bool goOn = false;
    switch (CLane2App::instance().askToSave(QString::fromUtf16(DocMessages::kSaveChanges).arg(name),
                                            QString::fromUtf16(DocMessages::kCaption))) {
        case CLane2App::Answer::Yes:
            // A cancelled file prompt or a failed write returns false here, which stops the caller
            // and keeps the changes.
            goOn = DoSave(pathName, true);
            break;
        case CLane2App::Answer::No:
            goOn = true;
            break;
        case CLane2App::Answer::Cancel:
            goOn = false;
            break;
    }
    for (DocumentView* v : m_views) v->EnableFrame(true);
    m_asking = false;
    return goOn;
}

int PostVersion(const QByteArray& header)
{
    if (!header.startsWith("Post")) return -1;
    int v = 0;
    // Reads at most three digits, from the fifth byte on, and stops at the first other character:
    // "Post303" gives 303, and "Post30" followed by a zero byte gives 30. A number outside the
    // list below counts as no version at all.
    for (qsizetype i = 4; i < std::min<qsizetype>(header.size(), 7); ++i) {
        const char c = header.at(i);
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    switch (v) {
        case 30:
        case 301:
        case 302:
        case 303:
        case 400:
        case 600:
            return v;
        default:
            return -1;
    }
}

// Consumes the eight header bytes in any case and turns the -1 of an unknown header into 0.
int CBaseDocument::readVersion(Archive& ar) { return std::max(0, PostVersion(ar.readBytes(8))); }

void CBaseDocument::readObjects(Archive& ar, int count,
                                const std::function<bool(uint16_t)>& allowed)
{
    // Each record is preceded by its code. An error thrown here leaves the frames read so far in
    // the document; OnOpenBytes catches it and puts the earlier ones back.
    for (int n = 0; n < count; ++n) {
        const uint16_t code = ar.readWord();
        // The caller decides which codes its file type admits. It has to refuse codes that
        // makeForCode does not know, because the frame made below is used without a check.
        if (!allowed(code))
            throw ArchiveException(QStringLiteral("読み込めない種類の枠があります。"));
        // Background pictures go to their own list. Files below version 600 hold them as linked
        // picture records, later ones as full records.
        if (code == TypeCode::BackgroundBitmap) {
            auto picture = std::make_unique<CPostBitmapObjectNp>(nullptr);
            if (ar.version() < 600)
                picture->ReadLinkedPicture(ar);
            else
                picture->Serialize(ar);
            m_background.push_back(std::move(picture));
            continue;
        }
        CDocItem* item = addItem(makeForCode(code));
        // The old codes give the same classes as the new ones but have a different record, so the
        // code and not the class selects the reader.
        if (code == TypeCode::OldBitmap)
            static_cast<CPostBitmapObject*>(item)->ReadLinkedPicture(ar);
        else if (code == TypeCode::OldMetafile)
            static_cast<CPostMetafileObject*>(item)->ReadLinkedPicture(ar);
        else
            item->Serialize(ar);
    }
}

namespace {
// A picture frame has a complete record when it holds its picture or kept the record it was
// read from; one made from a file that could not be read has neither and stays out of the file.
bool isStorable(const CDocItem* item)
{
    // Only picture frames can be incomplete; all others are always written.
    if (auto* p = dynamic_cast<const CPostPictureObject*>(item))
        return p->hasPicture() || p->hasStoredRecord();
    return true;
}
}  // namespace

void CBaseDocument::writeObjects(Archive& ar, bool withBackground)
{
    // The frames are collected first because their count stands before the records and has to
    // match them exactly, with the unstorable ones already left out.
    std::vector<CDocItem*> out;
    for (auto& i : m_items)
        if (isStorable(i.get())) out.push_back(i.get());
    if (withBackground)
        for (auto& b : m_background)
            if (isStorable(b.get())) out.push_back(b.get());
    // The count is a 16-bit word, so it stops at 65535, and the loop below stops after the same
    // number of records. Of 65536 frames the last one is not written.
    ar.writeWord(static_cast<uint16_t>(std::min<size_t>(out.size(), 0xFFFF)));
    size_t written = 0;
    for (CDocItem* item : out) {
        if (written++ == 0xFFFF) break;
        item->Serialize(ar);
    }
}

QByteArray CBaseDocument::saveToBytes()
{
    // An archive made without data is for writing and one made from bytes is for reading. Both run
    // the same Serialize, which keeps the two layouts of the file together.
    Archive ar;
    Serialize(ar);
    return ar.data();
}

void CBaseDocument::loadFromBytes(const QByteArray& bytes, const QString& fileName)
{
    Archive ar(bytes, fileName);
    Serialize(ar);
}

// True means the path was refused and the user has been told, so the caller just returns.
bool CBaseDocument::RefuseNonRegularFile(const QString& path)
{
    const QString refusal = platform::paths::notPlainFileRefusal(path);
    if (refusal.isEmpty()) return false;
    CLane2App::instance().showMessage(refusal);
    return true;
}

bool CBaseDocument::OnOpenDocument(const QString& path)
{
    // Tested before the file is opened, since reading a FIFO could block the program.
    if (RefuseNonRegularFile(path)) return false;
    // A name in CP932 bytes (copied from an older Windows machine) is read by the bytes on
    // disk that the given name shows.
    QByteArray bytes;
    if (!platform::paths::readChosenFile(path, &bytes)) {
        CLane2App::instance().showMessage(QStringLiteral("%1 はオープンできません").arg(path));
        return false;
    }
    return OnOpenBytes(bytes, path);
}

bool CBaseDocument::OnOpenBytes(const QByteArray& bytes, const QString& path)
{
    // The layout on screen stays as it is until the file is read whole: its frames are kept
    // aside, and its settings as they would be saved.
    const QByteArray before = saveToBytes();
    auto items = std::move(m_items);
    auto background = std::move(m_background);
    // A vector that was moved from is in no guaranteed state, so both lists are emptied explicitly
    // before reading.
    m_items.clear();
    m_background.clear();
    try {
        // On success the frames set aside are destroyed when this function returns, so pointers to
        // the earlier frames end here.
        loadFromBytes(bytes, path);
    } catch (const ArchiveException& e) {
        // Going back takes two steps. The half-read frames are dropped and the saved bytes loaded,
        // which restores the settings. The frames this makes are then dropped too, and the
        // original objects return. That keeps pointers to them valid and preserves picture frames
        // that isStorable had left out of the bytes.
        DeleteContents();
        DeleteBackgroundPictures();
        try {
            loadFromBytes(before, pathName);
        } catch (const ArchiveException&) {
        }
        DeleteContents();
        DeleteBackgroundPictures();
        m_items = std::move(items);
        m_background = std::move(background);
        CLane2App::instance().showMessage(
            QStringLiteral("%1 を開けませんでした。\n%2").arg(path, e.message()));
        return false;
    }
    // The field is set directly and not through SetPathName, so the views hear nothing of a new
    // title from here.
    pathName = path;
    SetModifiedFlag(false);
    return true;
}

bool CBaseDocument::OnSaveDocument(const QString& path)
{
    // The bytes are complete before the file is touched, so an error while serializing cannot
    // damage what is on disk.
    const QByteArray bytes = saveToBytes();
    if (!platform::recovery::replaceFile(path, bytes)) {
        CLane2App::instance().showMessage(QStringLiteral("%1 に保存できませんでした。").arg(path));
        return false;
    }
    // Reached only after the write succeeded; a failed save leaves the document marked as changed.
    // The mark is also cleared when DoSave writes a copy.
    SetModifiedFlag(false);
    return true;
}

// Reads a template into this document without taking over its path or clearing the modified mark,
// unlike OnOpenBytes. It returns true even when the template cannot be opened or read. The user
// then gets a message, and frames read before an error stay in the document.
bool CBaseDocument::LoadTemplate(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        CLane2App::instance().showMessage(QString::fromUtf16(DocMessages::kTemplateFailed));
        return true;
    }
    try {
        loadFromBytes(f.readAll(), path);
    } catch (const ArchiveException&) {
        CLane2App::instance().showMessage(QString::fromUtf16(DocMessages::kTemplateFailed));
    }
    return true;
}

}  // namespace postcardprint
