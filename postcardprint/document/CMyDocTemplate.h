#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "postcardprint/document/CBaseDocument.h"

namespace postcardprint {

// The window a side's document is shown in. The application's side frames implement it.
class CDocFrame
{
public:
    virtual ~CDocFrame() = default;
    // Remembers the window's rectangle for a paper before the frame shows another layout.
    virtual void SaveWindowRect(int paperIndex) = 0;
    // Lets the frame's views take up the document; the frame is shown when asked.
    virtual void InitialUpdateFrame(CBaseDocument& document, bool makeVisible) = 0;
};

// The template of one side: at most one document of the side is open, and opening or creating
// another one reuses that document and its frame. The frame is never the program's main window
// (that is the launcher strip), and a document left without a frame gets a new one.
class CMyDocTemplate
{
public:
    using DocumentFactory = std::function<std::unique_ptr<CBaseDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CDocFrame>(CBaseDocument&)>;
    using POSITION = const void*;

    // documentName is the title of a new layout; empty gives the untitled name.
    CMyDocTemplate(QString documentName, DocumentFactory makeDocument, FrameFactory makeFrame);

    POSITION GetFirstDocPosition() const;
    // The only document at the start position, else null; the position becomes null.
    CBaseDocument* GetNextDoc(POSITION& position) const;
    void AddDocument(std::unique_ptr<CBaseDocument> document);
    // Gives the document back to the caller and leaves the template without one.
    std::unique_ptr<CBaseDocument> RemoveDocument(CBaseDocument* document);

    CBaseDocument* document() const { return m_document.get(); }
    // Closes the side: its frame goes first (its views refer to the document), then the
    // document.
    void CloseDocument()
    {
        m_frame.reset();
        m_document.reset();
    }
    CDocFrame* frame() const { return m_frame.get(); }

    // Opens the layout file at path, or makes a new layout when path is empty; null when the
    // current layout may not be replaced, nothing could be created, or the file did not open.
    CBaseDocument* OpenDocumentFile(const QString& path, bool makeVisible = true);
    // Opens a layout left as a draft at the session's end: its bytes, under the file it was
    // typed into (empty: a new layout), marked changed, so that its close asks again.
    CBaseDocument* OpenDraft(const QByteArray& bytes, const QString& path);

private:
    void giveUntitledName(CBaseDocument& document) const;
    CBaseDocument* open(const QString& path, const QByteArray* draft, bool makeVisible);

    QString m_documentName;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    std::unique_ptr<CBaseDocument> m_document;
    std::unique_ptr<CDocFrame> m_frame;
};

namespace DocMessages {
inline const char16_t* const kCannotCreate = u"ドキュメントを作成できませんでした。";
inline const char16_t* const kUntitled = u"無題";
}  // namespace DocMessages

}  // namespace postcardprint
