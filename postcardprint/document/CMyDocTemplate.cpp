/*
 * Opens, creates and restores the layouts of one side, keeping a single document and its frame and
 * reusing both. Files, new layouts and drafts all go through one routine: the open layout must
 * first agree to be replaced, a missing document or frame is made, the contents are read or made
 * new, and the frame is then updated from them. A null result means nothing was opened; a frame
 * made during that call is dropped again, while one that was there already stays.
 */
#include "postcardprint/document/CMyDocTemplate.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "postcardprint/app/CLane2App.h"

namespace postcardprint {

namespace {
// The wait cursor while a file is read, where there is a screen to show it on.
class WaitCursor
{
public:
    // The cast gives null when the program runs with a plain QCoreApplication or none, and the
    // cursor is then left alone.
    WaitCursor() : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_on) QGuiApplication::restoreOverrideCursor();
    }
    // Override cursors stack in Qt, so a copy would restore once more than was set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_on;
};
}  // namespace

CMyDocTemplate::CMyDocTemplate(QString documentName, DocumentFactory makeDocument,
                               FrameFactory makeFrame)
    : m_documentName(std::move(documentName)),
      m_makeDocument(std::move(makeDocument)),
      m_makeFrame(std::move(makeFrame))
{
}

CMyDocTemplate::POSITION CMyDocTemplate::GetFirstDocPosition() const
{
    // The template's own address serves as the position, since there is at most one document to
    // point at.
    return m_document ? static_cast<POSITION>(this) : nullptr;
}

CBaseDocument* CMyDocTemplate::GetNextDoc(POSITION& position) const
{
    CBaseDocument* out = position == static_cast<POSITION>(this) ? m_document.get() : nullptr;
    position = nullptr;
    return out;
}

void CMyDocTemplate::AddDocument(std::unique_ptr<CBaseDocument> document)
{
    m_document = std::move(document);
}

std::unique_ptr<CBaseDocument> CMyDocTemplate::RemoveDocument(CBaseDocument* document)
{
    if (!document || document != m_document.get()) return nullptr;
    return std::move(m_document);
}

void CMyDocTemplate::giveUntitledName(CBaseDocument& document) const
{
    // A new layout has no file yet: saving it asks for a name instead of writing over the
    // file the reused document showed before.
    document.pathName.clear();
    document.SetTitle(m_documentName.isEmpty() ? QString::fromUtf16(DocMessages::kUntitled)
                                               : m_documentName);
}

CBaseDocument* CMyDocTemplate::OpenDocumentFile(const QString& path, bool makeVisible)
{
    return open(path, nullptr, makeVisible);
}

CBaseDocument* CMyDocTemplate::OpenDraft(const QByteArray& bytes, const QString& path)
{
    return open(path, &bytes, true);
}

CBaseDocument* CMyDocTemplate::open(const QString& path, const QByteArray* draft, bool makeVisible)
{
    auto& ctx = CLane2App::instance();
    // A FIFO or a device is refused before the open layout is asked about or touched.
    if (!draft && !path.isEmpty() && CBaseDocument::RefuseNonRegularFile(path)) return nullptr;
    CBaseDocument* document = m_document.get();
    CDocFrame* frame = nullptr;
    if (document) {
        if (!document->SaveModified()) return nullptr;
        frame = m_frame.get();
    } else {
        auto made = m_makeDocument ? m_makeDocument() : nullptr;
        if (!made) {
            ctx.showMessage(QString::fromUtf16(DocMessages::kCannotCreate));
            return nullptr;
        }
        document = made.get();
        AddDocument(std::move(made));
    }

    bool frameMadeHere = false;
    if (frame) {
        // Saved under the old layout's paper index, so it must come before the reading below
        // changes that index.
        frame->SaveWindowRect(document->paperIndex);
    } else {
        auto made = m_makeFrame ? m_makeFrame(*document) : nullptr;
        if (!made) {
            ctx.showMessage(QString::fromUtf16(DocMessages::kCannotCreate));
            // The returned owner is discarded at once, which destroys the document, whether it was
            // just made or had been left without a frame.
            RemoveDocument(document);
            return nullptr;
        }
        m_frame = std::move(made);
        frame = m_frame.get();
        frameMadeHere = true;
    }

    if (draft) {
        const bool wasModified = document->IsModified();
        if (!document->OnOpenBytes(*draft, path)) {
            if (frameMadeHere) m_frame.reset();
            document->SetModifiedFlag(wasModified);
            return nullptr;
        }
        if (path.isEmpty())
            giveUntitledName(*document);
        else
            document->SetPathName(path);
        document->SetModifiedFlag(true);
    } else if (path.isEmpty()) {
        giveUntitledName(*document);
        if (!document->OnNewDocument()) {
            // The document stays in the template without a frame, and the next call makes one for
            // it.
            if (frameMadeHere) m_frame.reset();
            return nullptr;
        }
    } else {
        WaitCursor wait;
        const bool wasModified = document->IsModified();
        // Cleared so that a flag found set after a failed reading can only come from the reading
        // itself. If it is still clear, the old layout counts as untouched and gets its earlier
        // flag back.
        document->SetModifiedFlag(false);
        if (!document->OnOpenDocument(path)) {
            if (frameMadeHere) {
                m_frame.reset();
            } else if (!document->IsModified()) {
                document->SetModifiedFlag(wasModified);
            } else {
                // The failed reading changed the layout: what is left becomes a new one.
                giveUntitledName(*document);
                document->OnNewDocument();
            }
            return nullptr;
        }
        document->SetPathName(path);
        ctx.addRecentFile(path);
    }
    // Comes last, so the views take up finished contents and the path or title already set.
    frame->InitialUpdateFrame(*document, makeVisible);
    return document;
}

}  // namespace postcardprint
