/*
 * Draws and prints the picture side, and keeps the click that activates the window from acting on
 * the layout. The mouse handlers share two flags and two timers: a swallowed press also swallows
 * its moves and release, and a double click right after it is treated as a first press. Drawing
 * goes through the document's items in order and picks a drawing call by type. PrintSide runs the
 * chooser, then the page loop under a progress box, and refuses to start while another run is
 * under way.
 */
#include "postcardprint/views/CTailView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/Lane2Messages.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/views/CPrintingDlg.h"
#include "postcardprint/views/RecordPrintChoice.h"

namespace postcardprint {

CTailView::CTailView(QWidget* parent) : CBaseView(parent)
{
    setObjectName(QStringLiteral("CTailView"));
}

namespace {
// A press this soon after the window became active is the press that activated it.
constexpr qint64 kActivationPressMs = 150;
// An activation this soon after the window was shown comes with the showing.
constexpr qint64 kShowActivationMs = 500;
}  // namespace

void CTailView::changeEvent(QEvent* event)
{
    CBaseView::changeEvent(event);
    // A window activated as it is shown was not activated by a press.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_shown.isValid() &&
        m_shown.elapsed() > kShowActivationMs)
        m_activated.start();
}

void CTailView::showEvent(QShowEvent* event)
{
    CBaseView::showEvent(event);
    m_shown.start();
}

// A press counts as activating when the window is still inactive, or when it became active under
// 150 ms ago. For example, an activation 5000 ms after showing followed by a press at 5100 is
// swallowed, while an activation 200 ms after showing starts no timer, so a press on the active
// window then goes to the base class.
void CTailView::mousePressEvent(QMouseEvent* event)
{
    m_afterActivation = false;
    const bool activating =
        !isActiveWindow() || (m_activated.isValid() && m_activated.elapsed() < kActivationPressMs);
    if (activating) {
        // The timer is used up by this press; otherwise a second quick press within the 150 ms
        // would be swallowed as well.
        m_activated.invalidate();
        m_activationPress = true;
        activateWindow();
        event->accept();
        return;
    }
    CBaseView::mousePressEvent(event);
}

void CTailView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_activationPress) return;
    CBaseView::mouseMoveEvent(event);
}

void CTailView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class never saw the press, so it must not see the release either. From here the
    // next double click is taken as a first press.
    if (m_activationPress) {
        m_activationPress = false;
        m_afterActivation = true;
        return;
    }
    CBaseView::mouseReleaseEvent(event);
}

void CTailView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_afterActivation) {
        m_afterActivation = false;
        // Qt delivers the second of two quick presses as a double click instead of a press, so it
        // is passed on as the press the base class has not had yet.
        mousePressEvent(event);
        return;
    }
    CBaseView::mouseDoubleClickEvent(event);
}

void CTailView::drawObjects(DrawContext& dc)
{
    CTailDoc* doc = GetDocument();
    if (!doc) return;
    DrawContext* reference = CLane2App::instance().printerIC;
    const CMyAddress sender = GetSenderAddress(-1);
    for (const auto& item : doc->items()) {
        // The order of the tests matters: with grayImageFrames set, a picture becomes a plain gray
        // box before the general branch can draw it. Sender fields come next because they need the
        // sender's address; an item of none of these types is skipped.
        if (grayImageFrames && dynamic_cast<CPostPictureObject*>(item.get())) {
            dc.painter()->save();
            // DocToClient already gives client coordinates, so the painter's own transform is
            // reset; otherwise it would be applied on top.
            dc.painter()->setWorldTransform(QTransform());
            dc.painter()->fillRect(DocToClient(item->GetRect().toQRect()), Qt::darkGray);
            dc.painter()->restore();
        } else if (auto* mine = dynamic_cast<CMyDataObject*>(item.get())) {
            mine->DrawSender(dc, reference, sender, doc);
        } else if (auto* object = dynamic_cast<CPostObject*>(item.get())) {
            object->Draw(dc, reference);
        }
    }
}

// Returns a reference to one shared function, so assigning to it replaces the dialog for all views
// of this class. The default writes copies only after the dialog was confirmed.
CTailView::PrintChooser& CTailView::printChooser()
{
    static PrintChooser chooser = [](PrintTarget& target, int& copies) {
        RecordPrintChoice choice;
        if (!RunRecordPrintDialog(nullptr, 1, 1, false, true, choice, target)) return false;
        copies = choice.copies;
        return true;
    };
    return chooser;
}

void CTailView::PrintSide()
{
    // Counts the runs under way: the dialog and the page loop let commands through.
    static int running = 0;
    // The destructor lowers the count on each way out, including the early returns. A call made
    // during a run raises it from 1 to 2 and is turned away below; being static, the count covers
    // all views of this class.
    struct Entry
    {
        Entry() { ++running; }
        ~Entry() { --running; }
    } entry;
    CTailDoc* doc = GetDocument();
    if (running > 1 || !doc || CLane2App::instance().printing) return;
    m_savedRecordIndex = m_recordIndex;
    PrintTarget target;
    int copies = 1;
    if (!printChooser() || !printChooser()(target, copies)) return;
    bool printed = false;
    {
        // The progress box lives only inside these braces, so it is gone before a failure message
        // appears. The callback holds a reference to it and must not be used after the block.
        CPrintingDlg progress(doc->title, PrintingDeviceName(target.device), window());
        progress.show();
        printed =
            PrintPictureSide(*doc, target, copies, [&progress] { return progress.cancelled(); });
    }
    if (!printed)
        CLane2App::instance().showMessage(QString::fromUtf16(Lane2Messages::kPrintFailed));
    // A page printed as a bitmap is drawn again on the view afterwards, on its record.
    if (CLane2App::instance().BitmapPrint != 0) {
        m_recordIndex = m_savedRecordIndex;
        viewport()->update();
    }
}

}  // namespace postcardprint
