#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "postcardprint/document/CMyAddress.h"
#include "postcardprint/document/CSealSheet.h"
#include "postcardprint/document/PostObjects.h"

namespace postcardprint {

class Archive;
class CPostBitmapObjectNp;
class CPostPictureObject;
class CPostOleObject;
class CPostTextObject;

// A window that shows a document: the document tells it what changed for it.
class DocumentView
{
public:
    virtual ~DocumentView() = default;
    // The number of address records to page through and the record to show.
    virtual void OnRecordCount(int count, int index)
    {
        (void)count;
        (void)index;
    }
    // The view's frame is disabled while the document asks whether to save.
    virtual void EnableFrame(bool enable) { (void)enable; }
    // The document's title changed (a new layout, or a save under another name): the frame's
    // caption names it.
    virtual void OnTitleChanged() {}
    // The whole window of the view's side is painted again, without erasing first.
    virtual void RepaintFrame() {}
    // The window of the view's side remembers its place for the layout's paper.
    virtual void RememberFramePlace(int paperIndex) { (void)paperIndex; }
    // A size in the view's client pixels becomes 0.1 mm through the view's drawing set-up, so
    // at its zoom; false when the view has no set-up to convert with.
    virtual bool ClientSizeToDoc(QSize& size) const
    {
        (void)size;
        return false;
    }
};

// The version of a layout file from its first 8 bytes: "Post" and three digits (30, 301, 302,
// 303, 400 or 600; "Post030" is 30), -1 for anything else.
int PostVersion(const QByteArray& header);

// What both postcard documents share: the paper, the objects in drawing order (the first at
// the bottom), the background pictures, the layout mode, and the creation of every kind of
// object. The two sides add their file formats.
class CBaseDocument
{
public:
    CBaseDocument();
    virtual ~CBaseDocument();
    CBaseDocument(const CBaseDocument&) = delete;
    CBaseDocument& operator=(const CBaseDocument&) = delete;

    virtual bool isAddressSide() const = 0;
    // Writes or reads the whole layout file; throws ArchiveException when a file cannot be read.
    virtual void Serialize(Archive& ar) = 0;

    // ---- paper and settings
    int paperWidth = 1000;
    int paperHeight = 1480;
    int paperIndex = 0;
    int orientation = 0;  // 1 = horizontal
    QByteArray paperName;
    QByteArray memo;
    CMyAddress sender;
    uint16_t layoutMode = 1;  // 1 = automatic layout
    int paperId = -1;
    QString templatePath;
    QString pathName;

    // Width and height in the orientation: shorter side first when upright.
    QSize GetPaperSize() const;

    // ---- items
    const std::vector<std::unique_ptr<CDocItem>>& items() const { return m_items; }
    const std::vector<std::unique_ptr<CPostBitmapObjectNp>>& backgroundPictures() const
    {
        return m_background;
    }
    CDocItem* addItem(std::unique_ptr<CDocItem> item);
    void addBackgroundPicture(std::unique_ptr<CPostBitmapObjectNp> picture);
    std::unique_ptr<CDocItem> takeItem(CDocItem* item);
    int FindItem(const CDocItem* item) const;  // -1 when not in the list
    virtual bool DeleteObject(CDocItem* item);
    void BringToFront(CDocItem* item);
    void SendToBack(CDocItem* item);
    void DeleteContents();
    void DeleteBackgroundPictures();
    // A name that is no regular file (a FIFO, a device, a folder) is refused at once with a
    // message, before anything opens it (a FIFO would block the program); true when refused.
    static bool RefuseNonRegularFile(const QString& path);

    // Exactly that class; derived classes do not count.
    bool HasObjectOfClass(const std::type_info& type) const;
    template <class T>
    bool IsObjectOfClass() const
    {
        for (const auto& i : m_items)
            if (dynamic_cast<const T*>(i.get())) return true;
        return false;
    }
    bool HasDataObject() const;

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // ---- views
    // Shown in the frame's caption: the file name, or the untitled name of a new layout.
    QString title;
    void SetTitle(const QString& newTitle);
    // The file the layout is saved to (none for a new layout) and the title from its name.
    void SetPathName(const QString& path);
    void addView(DocumentView* view);
    void removeView(DocumentView* view);
    const std::vector<DocumentView*>& views() const { return m_views; }

    // A new layout from the side's new-file choice; false when it cannot be made.
    virtual bool OnNewDocument() = 0;
    // The extension of the side's layout files, with its dot (".QLF", ".QLR").
    virtual QString fileExtension() const = 0;
    // True when the path has the side's extension, in any case.
    bool hasOwnExtension(const QString& path) const;

    // ---- factories: the new object joins the items (on top), null when it cannot be made
    CDocItem* CreateObjectForCode(uint16_t code);
    CPostTextObject* CreatePostTextObject();
    CPostOleObject* CreateOleObject();
    CDocItem* CreateMyTelFaxObject(int kind);
    CPostPictureObject* CreateBitmapObject(const QString& path);
    CPostPictureObject* CreateTiffObject(const QString& path);
    CPostPictureObject* CreateJpegObject(const QString& path);
    CPostPictureObject* CreatePngObject(const QString& path);
    CPostPictureObject* CreateMetafileObject(const QString& path);
    // A background picture, not an item; the caller adds it to the background list.
    std::unique_ptr<CPostBitmapObjectNp> CreateBitmapObjectNp(const QString& path);

    // ---- geometry
    void FitObjectsToPaper(QSize newSize, int newOrientation);
    void ScaleObjectsToSize(int cx, int cy);
    void RearrangeNameFields(int split);
    // The layout-mode commands: 1 fits the texts into their frames and makes one field of each
    // side's name and joint names, 0 writes with fixed fonts in separate fields. The layout is
    // marked modified.
    void SetLayoutMode(int mode);
    PRect ClampRectToPaper(const PRect& rect) const;
    PRect GetItemRect(int index) const;
    void SetItemRect(int index, const PRect& rect);

    // Converts a size in the first view's device units into 0.1 mm; views install their own.
    std::function<QSize(QSize)> clientToDoc;
    QSize ClientToDoc(QSize size) const;

    // ---- files
    // Reads a layout file into this document; false with the reason shown when it cannot.
    virtual bool OnOpenDocument(const QString& path);
    // The layout of a file's bytes (a draft kept at the session's end) read as OnOpenDocument
    // reads the file at path; false, with the layout as it was and the family told, when they
    // are no layout.
    bool OnOpenBytes(const QByteArray& bytes, const QString& path);
    // Writes the layout file (replacing it whole); false when it cannot be written.
    bool OnSaveDocument(const QString& path);
    // Saves the layout. A path that is not one of the side's layout files counts as none; without
    // a path the save-file prompt asks for a name. `replace` makes the document take the path it
    // was saved under. False when the prompt was cancelled or the file could not be written.
    bool DoSave(const QString& path, bool replace);
    // The save command: to the current path when it can be read and written, else under a new name.
    bool OnFileSave();
    // The save-as command: always under a new name.
    bool OnFileSaveAs();
    // Asks whether to save a modified layout before it is closed or replaced; false when the
    // user cancels or the save fails, so that the layout stays open.
    bool SaveModified();
    bool isAsking() const { return m_asking; }

    // Reads a template layout file; a file error shows the template message and leaves what
    // was read so far.
    bool LoadTemplate(const QString& path);
    // The bytes of the layout file as it would be saved.
    QByteArray saveToBytes();
    // Reads the bytes of a layout file; throws ArchiveException.
    void loadFromBytes(const QByteArray& bytes, const QString& fileName = QString());

protected:
    // The object records after the count, each from its code; `allowed` says which codes the side
    // reads.
    void readObjects(Archive& ar, int count, const std::function<bool(uint16_t)>& allowed);
    // The records of the items (and the background pictures when asked), with their count first.
    void writeObjects(Archive& ar, bool withBackground);
    static int readVersion(Archive& ar);
    void applyFieldDirection(CDocItem* item) const;

    std::vector<std::unique_ptr<CDocItem>> m_items;
    std::vector<std::unique_ptr<CPostBitmapObjectNp>> m_background;
    bool m_modified = false;
    bool m_asking = false;
    std::vector<DocumentView*> m_views;
};

// Messages of the documents.
namespace DocMessages {
inline const char16_t* const kCannotHandle = u"このファイルは扱えません";
inline const char16_t* const kSaveChanges = u"%1 への変更を保存しますか?";
inline const char16_t* const kCaption = u"はがき印刷";
// A layout of the other side, older or current.
inline const char16_t* const kPictureSideFile =
    u"このファイルはハガキ裏面用です\n　　オープンできません";
inline const char16_t* const kAddressSideFile =
    u"このファイルはハガキ表面用です\n　　オープンできません";
inline const char16_t* const kTemplateFailed =
    u"テンプレートファイルの読込に失敗しました。選択した条件で、新規作成は行えません。";
}  // namespace DocMessages

}  // namespace postcardprint
