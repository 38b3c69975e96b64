/*
 * Shows the address side of a postcard with the data of one address record and pages through the
 * records. The view keeps a zero-based index, -1 for no record, and its own copy of the record,
 * from which the fields are drawn. Paging moves the document's record position, then refreshes the
 * copy, repaints the data fields and emits the pane text; a refused move puts the index back.
 * Changes made elsewhere enter through OnRecordCount and OnRecordChanged. Printing runs over the
 * records and afterwards returns to the one shown before.
 */
#include "postcardprint/views/CHeadView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>

#include "common/ui/WindowRegistry.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/Lane2Messages.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/views/CGoToRecordDialog.h"
#include "postcardprint/views/CPrintingDlg.h"
#include "postcardprint/views/RecordPrintChoice.h"

namespace postcardprint {

CHeadView::CHeadView(QWidget* parent) : CBaseView(parent)
{
    setObjectName(QStringLiteral("CHeadView"));
}

void CHeadView::OnInitialUpdate()
{
    m_index = -1;
    CHeadDoc* doc = GetDocument();
    if (!doc) return;
    if (doc->GetDataRecordCount() > 0) m_index = doc->addressRecords().GetCurrentIndex();
    // Cleared even when no record follows, because drawObjects takes the sender number from this
    // copy with or without a current record.
    m_record.Clear();
    if (m_index != -1 && doc->GetRecordCount() > 0)
        m_record = *doc->addressRecords().GetRecord(m_index);
    emitPane();
    viewport()->update();
}

bool CHeadView::CanMoveForward() const
{
    const int count = GetDocument() ? GetDocument()->GetDataRecordCount() : 0;
    // With 5 records, index 4 is the last and gives false; index -1 with records present still
    // allows a step, to record 0.
    return count != 0 && count != m_index + 1;
}

bool CHeadView::CanMoveBack() const
{
    const int count = GetDocument() ? GetDocument()->GetDataRecordCount() : 0;
    return count != 0 && m_index > 0;
}

// Takes a zero-based index. When MoveTo answers -1 the old index comes back and the method ends
// before the copy, the fields or the pane are refreshed.
void CHeadView::moveTo(int index)
{
    CHeadDoc* doc = GetDocument();
    if (!doc) return;
    const int old = m_index;
    m_index = index;
    if (doc->addressRecords().MoveTo(index) == -1) {
        m_index = old;
        return;
    }
    if (m_index != -1 && doc->GetRecordCount() > 0)
        m_record = *doc->addressRecords().GetRecord(m_index);
    RedrawDataFields();
    emitPane();
}

// Does not go through moveTo: it also runs when there are no data records, and then skips MoveTo
// and leaves the copy cleared.
void CHeadView::OnFirstRecord()
{
    CHeadDoc* doc = GetDocument();
    if (!doc) return;
    const int old = m_index;
    m_index = 0;
    if (doc->GetDataRecordCount() > 0 && doc->addressRecords().MoveTo(0) == -1) {
        m_index = old;
        return;
    }
    m_record.Clear();
    if (doc->GetRecordCount() > 0) m_record = *doc->addressRecords().GetRecord(0);
    RedrawDataFields();
    emitPane();
}

void CHeadView::OnPrevRecord()
{
    const int count = GetDocument() ? GetDocument()->GetDataRecordCount() : 0;
    // Below 1 covers both the first record and the -1 of no record.
    if (count == 0 || m_index < 1) return;
    moveTo(m_index - 1);
}

void CHeadView::OnNextRecord()
{
    const int count = GetDocument() ? GetDocument()->GetDataRecordCount() : 0;
    if (count == 0 || m_index >= count - 1) return;
    moveTo(m_index + 1);
}

void CHeadView::OnLastRecord()
{
    const int count = GetDocument() ? GetDocument()->GetDataRecordCount() : 0;
    if (count == 0) return;
    moveTo(count - 1);
}

void CHeadView::OnGoToRecord()
{
    const int count = GetDocument() ? GetDocument()->GetDataRecordCount() : 0;
    // With a single record there is nowhere to go.
    if (count < 2) return;
    auto* dialog = common::WindowRegistry::CreateAs<CGoToRecordDialog>(
        QStringLiteral("CGoToRecordDialog"), this);
    if (!dialog) return;
    // The dialog counts from 1 and the view from 0: index 4 is offered as 5, and an answer of 7
    // becomes moveTo(6).
    dialog->setRecord(m_index + 1, count);
    const bool ok = dialog->exec() == QDialog::Accepted;
    // Read before the dialog is deleted, used after it.
    const int chosen = dialog->record();
    delete dialog;
    if (ok) moveTo(chosen - 1);
}

// Fits the index to a new count: with 5 records, 7 becomes 4 and -1 becomes 0; with none it
// becomes -1. The record copy is not fetched here, so a caller that needs the new record must load
// it.
void CHeadView::SetRecordCount(int count)
{
    if (count != 0) {
        if (m_index == -1) m_index = 0;
        if (m_index >= count) m_index = count - 1;
    } else if (m_index >= 0) {
        m_index = -1;
    }
}

void CHeadView::OnRecordCount(int count, int index)
{
    (void)index;
    SetRecordCount(count);
    emitPane();
}

void CHeadView::OnRecordChanged(int index, const CsvPerson& record)
{
    // While the printing flag is set the notice is dropped, so the index and the record copy stay
    // as they were.
    if (CLane2App::instance().printing) return;
    m_index = index;
    m_record = record;
    RedrawDataFields();
    emitPane();
}

// Repaints just the objects whose content depends on the record, the data fields and the sender
// fields, with one pixel more on each side. Texts and pictures are left alone.
void CHeadView::RedrawDataFields()
{
    CHeadDoc* doc = GetDocument();
    if (!doc) return;
    for (const auto& item : doc->items())
        if (dynamic_cast<CPostDataObject*>(item.get()) || dynamic_cast<CMyDataObject*>(item.get()))
            viewport()->update(DocToClient(item->GetRect().toQRect()).adjusted(-1, -1, 1, 1));
}

QString CHeadView::recordPaneText() const
{
    const int count = GetDocument() ? GetDocument()->GetDataRecordCount() : 0;
    return geometry::RecordPaneText(m_index, count);
}

void CHeadView::emitPane() { Q_EMIT recordPaneChanged(recordPaneText()); }

void CHeadView::drawObjects(DrawContext& dc)
{
    CHeadDoc* doc = GetDocument();
    if (!doc) return;
    const bool withRecord = m_index != -1 && doc->GetRecordCount() > 0;
    DrawContext* reference = CLane2App::instance().printerIC;
    CsvPerson record = m_record;
    // Drawn in the document's order, bottom first, so later objects cover earlier ones. The field
    // types are tested before the general CPostObject, whose plain Draw passes no record.
    for (const auto& item : doc->items()) {
        if (grayImageFrames && dynamic_cast<CPostPictureObject*>(item.get())) {
            // Picture frames only stand grey on the screen while the layout is worked on.
            dc.painter()->save();
            // DocToClient already gives device pixels, so the context's own transform must be off
            // or the rectangle would be scaled twice; restore brings it back for the next object.
            dc.painter()->setWorldTransform(QTransform());
            dc.painter()->fillRect(DocToClient(item->GetRect().toQRect()), Qt::darkGray);
            dc.painter()->restore();
        } else if (auto* field = dynamic_cast<CPostDataObject*>(item.get())) {
            // Without a record the address fields stay undrawn, while the sender fields below are
            // still drawn.
            if (withRecord) field->DrawRecord(dc, reference, record, doc);
        } else if (auto* mine = dynamic_cast<CMyDataObject*>(item.get())) {
            mine->DrawSender(dc, reference, GetSenderAddress(m_record.senderNumber), doc);
        } else if (auto* object = dynamic_cast<CPostObject*>(item.get())) {
            object->Draw(dc, reference);
        }
    }
}

void CHeadView::OnPagingCommand(int id)
{
    // A sender changed in the sender list meanwhile shows on the page that comes.
    if (const auto& reload = CLane2App::instance().reloadSenders) reload();
    switch (id) {
        case 32776:
            OnFirstRecord();
            break;
        case 2774:
            OnPrevRecord();
            break;
        case 2773:
            OnNextRecord();
            break;
        case 32777:
            OnLastRecord();
            break;
        case 32775:
            OnGoToRecord();
            break;
        default:
            break;
    }
}

// The keys go through OnPagingCommand, not straight to the record methods, so the senders are
// reloaded for them too. The base view does not see these four keys.
void CHeadView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_PageUp:
            OnPagingCommand(2774);
            return;
        case Qt::Key_PageDown:
            OnPagingCommand(2773);
            return;
        case Qt::Key_Home:
            OnPagingCommand(32776);
            return;
        case Qt::Key_End:
            OnPagingCommand(32777);
            return;
        default:
            CBaseView::keyPressEvent(event);
    }
}

// Makes the frames at their default places for the orientation and paper, skipping entries outside
// the table. The last one made becomes the current object; if none is made, the document is not
// marked modified.
void CHeadView::AddDefaultFrames(const std::vector<int>& entries)
{
    CHeadDoc* doc = GetDocument();
    if (!doc) return;
    const bool horizontal = doc->orientation == 1;
    const QSize paper = doc->GetPaperSize();
    // Kept to notice whether the document goes from no data records to some while the frames are
    // made.
    const int before = doc->GetDataRecordCount();
    CDocItem* last = nullptr;
    for (int entry : entries) {
        const auto& table = geometry::DefaultFrames();
        if (entry < 0 || entry >= int(table.size())) continue;
        CDocItem* item = doc->CreateObjectForCode(DefaultFrameCode(entry, doc->layoutMode == 1));
        auto* object = dynamic_cast<CPostObject*>(item);
        if (!object) continue;  // a field the document cannot make is left out
        object->SetPosition(PRect::fromQRect(geometry::DefaultFrameRect(entry, horizontal, paper)),
                            doc);
        last = item;
    }
    if (!last) return;
    doc->SetModifiedFlag(true);
    if (before == 0 && doc->GetDataRecordCount() > 0) {
        // Turns the index from -1 to 0, so that the first record can be loaded and the new fields
        // have data to draw.
        SetRecordCount(doc->GetDataRecordCount());
        if (m_index >= 0) m_record = *doc->addressRecords().GetRecord(m_index);
    }
    Select(last);
    emitPane();
    viewport()->update();
}

void CHeadView::OnAddDataFrames()
{
    auto* sheet = common::WindowRegistry::Create(QStringLiteral("CHeadMakeFrame"), this);
    auto* dialog = qobject_cast<QDialog*>(sheet);
    // The registry hands back a general widget; one that is not a dialog, or null, is disposed of
    // here.
    if (!dialog) {
        delete sheet;
        return;
    }
    // Joint names have frames of their own only outside the automatic layout.
    if (CHeadDoc* doc = GetDocument()) dialog->setProperty("jointNames", doc->layoutMode != 1);
    if (dialog->exec() == QDialog::Accepted) {
        std::vector<int> entries;
        // Settings and answers pass as dynamic properties, so this view needs no knowledge of the
        // dialog's class.
        for (const QVariant& v : dialog->property("entries").toList()) entries.push_back(v.toInt());
        if (ConfirmDefaultFrames(entries)) AddDefaultFrames(entries);
    }
    delete dialog;
}

// Returns a reference to the one stored chooser, so assigning to it replaces the print dialog for
// all views. The default one copies back just the range and leaves the other request fields as
// PrintSide set them.
CHeadView::PrintChooser& CHeadView::printChooser()
{
    static PrintChooser chooser = [](geometry::PrintRequest& request, PrintTarget& target) {
        RecordPrintChoice choice;
        // With no records the dialog still gets a range of at least one.
        if (!RunRecordPrintDialog(nullptr, 1, std::max(1, request.records), true, false, choice,
                                  target))
            return false;
        request.all = choice.all;
        request.from = choice.from;
        request.to = choice.to;
        return true;
    };
    return chooser;
}

void CHeadView::PrintSide()
{
    // The dialog and the pages let commands through: a print asked for meanwhile does nothing.
    static int running = 0;
    // Counts calls under way; the destructor counts down on every way out, early returns included.
    // A nested call sees 2 and leaves. The counter is static, so it is shared by all address
    // views.
    struct Entry
    {
        Entry() { ++running; }
        ~Entry() { --running; }
    } entry;
    CHeadDoc* doc = GetDocument();
    if (running > 1 || !doc || CLane2App::instance().printing) return;
    const int kept = m_index;
    doc->addressRecords().Disconnect();
    doc->addressRecords().MapSharedMemory();
    geometry::PrintRequest request;
    request.records = doc->GetDataRecordCount();
    request.labelSheet =
        doc->paperId == 10000 && doc->labelSheet.Col > 0 && doc->labelSheet.Row > 0;
    // A label sheet of 2 columns and 5 rows takes 10 records a sheet; other paper takes one.
    request.perSheet = request.labelSheet ? doc->labelSheet.Col * doc->labelSheet.Row : 1;
    PrintTarget target;
    // No chooser or a cancelled dialog ends here, before the index has been touched.
    if (!printChooser() || !printChooser()(request, target)) return;
    AddressSidePrinter printer(*doc);
    // While pages are printed the pane follows the printed record, without changing the view's own
    // index.
    printer.onPage = [this, doc](int record) {
        Q_EMIT recordPaneChanged(geometry::RecordPaneText(record, doc->GetDataRecordCount()));
    };
    // The block closes the progress window before a failure message can appear. The cancelled
    // callback refers to that window, so the printer must not call it after the block.
    bool printed = false;
    {
        CPrintingDlg progress(doc->title, PrintingDeviceName(target.device), window());
        progress.show();
        printer.cancelled = [&progress] { return progress.cancelled(); };
        printed = printer.Print(target, geometry::PlanAddressPrint(request));
    }
    if (!printed)
        CLane2App::instance().showMessage(QString::fromUtf16(Lane2Messages::kPrintFailed));
    // Back on the record shown before the run.
    m_index = kept;
    // The document's record position is moved back along with the index, so both name the same
    // record again; with -1 there is none to return to.
    if (m_index >= 0) {
        doc->addressRecords().MoveTo(m_index);
        m_record = *doc->addressRecords().GetRecord(m_index);
    }
    RedrawDataFields();
    // Replaces the pane text left by the last printed page.
    emitPane();
}

}  // namespace postcardprint
