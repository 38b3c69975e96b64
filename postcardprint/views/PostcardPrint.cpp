/*
 * Draws the two sides of a postcard and sends them page by page to a paged device. Print and
 * PrintPictureSide take the same path: hold the application's printing flag, set the page size,
 * begin a painter, work out the window origin, and hand each page's drawing to paintPage, which
 * makes the DrawContext for it. DrawAddressLayout draws one card's items and serves both a plain
 * card and each cell of a label sheet. The application object is the shared state, giving the
 * senders, offsets, bitmap switch and reference context.
 */
#include "postcardprint/views/PostcardPrint.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/CsvDataBase.h"

namespace postcardprint {

namespace {

// Marks a run for its length; a second run while one prints is refused.
class PrintingGuard
{
public:
    PrintingGuard() : m_ok(!CLane2App::instance().printing)
    {
        if (m_ok) CLane2App::instance().printing = true;
    }
    // Clears the flag only if this guard set it; a refused run would otherwise release the flag of
    // the run still printing.
    ~PrintingGuard()
    {
        if (m_ok) CLane2App::instance().printing = false;
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

// Asking for a positive Col and Row beside the paper id gives drawPage at least one cell to fill.
// A true result also proves the document is a CHeadDoc, which PageSizeOf relies on for its cast.
bool isLabelSheet(const CBaseDocument& doc)
{
    const auto* head = dynamic_cast<const CHeadDoc*>(&doc);
    return head && head->paperId == 10000 && head->labelSheet.Col > 0 && head->labelSheet.Row > 0;
}

// Runs a page's drawing straight on the device, or through a one-bit picture of the page
// when the profile asks for bitmap printing.
void paintPage(QPainter& painter, const PrintTarget& target, QSize paper, const QPoint& origin,
               const std::function<void(DrawContext&)>& draw)
{
    // A printer set to greys is a device of one colour: the page is drawn in the grey palette.
    const auto* printer = dynamic_cast<const QPrinter*>(target.device);
    // A device that is not a QPrinter, such as a PDF writer, gives a null cast here and keeps its
    // colours.
    const bool gray = printer && printer->colorMode() == QPrinter::GrayScale;
    if (CLane2App::instance().BitmapPrint == 0) {
        DrawContext dc(&painter, target.dpi, target.dpi, DeviceKind::Printer);
        dc.setGray(gray);
        Mapping m = dc.mapping();
        m.windowOrg = origin;
        dc.setMapping(m);
        draw(dc);
        return;
    }
    // There are 254 units of 0.1 mm to the inch, so a width of 1000 at 600 dpi gives 2362 pixels.
    // The product is taken in 64 bits to keep large papers at high resolutions from overflowing.
    const QSize pixels(int(qint64(paper.width()) * target.dpi / 254),
                       int(qint64(paper.height()) * target.dpi / 254));
    QImage page(pixels, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The picture is drawn without the print origin, which is applied once, when the finished
        // page is placed on the device. The block ends this painter before the image is converted.
        QPainter p(&page);
        DrawContext dc(&p, target.dpi, target.dpi, DeviceKind::Printer);
        dc.setGray(gray);
        draw(dc);
    }
    // Black and white only: colours and greys are dithered into the one-bit page.
    const QImage mono = page.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither);
    DrawContext dc(&painter, target.dpi, target.dpi, DeviceKind::Printer);
    Mapping m = dc.mapping();
    m.windowOrg = origin;
    dc.setMapping(m);
    // The paper's rectangle goes through the shifted mapping, so the bitmap lands where direct
    // drawing would have put the page.
    const QRect device = dc.LPtoDP(QRect(QPoint(0, 0), paper));
    painter.drawImage(device, mono);
}

}  // namespace

// A negative number, or an application without a senderByNumber callback, falls back to the
// current sender.
CMyAddress GetSenderAddress(int number)
{
    const CLane2App& app = CLane2App::instance();
    if (number >= 0 && app.senderByNumber) return app.senderByNumber(number);
    return app.currentSender;
}

// A record counts only if it is not negative and the document has records; otherwise the sender
// stays number -1, the current one. The reference context is passed on to the items as it comes.
void DrawAddressLayout(CHeadDoc& doc, DrawContext& dc, DrawContext* reference, int record)
{
    CsvDataBase& link = doc.addressRecords();
    const bool withRecord = record >= 0 && doc.GetRecordCount() > 0;
    CsvPerson person;
    int senderNumber = -1;
    if (withRecord) {
        const CsvPerson* fetched = link.GetRecord(record);
        person = *fetched;
        senderNumber = fetched->senderNumber;
    }
    const CMyAddress sender = GetSenderAddress(senderNumber);
    for (const auto& item : doc.items()) {
        // The order of the casts matters: an item takes the first type it matches, and the general
        // CPostObject comes last. An addressee field without a record is skipped here and does not
        // fall through to the plain Draw.
        if (auto* field = dynamic_cast<CPostDataObject*>(item.get())) {
            if (withRecord) field->DrawRecord(dc, reference, person, &doc);
        } else if (auto* mine = dynamic_cast<CMyDataObject*>(item.get())) {
            mine->DrawSender(dc, reference, sender, &doc);
        } else if (auto* object = dynamic_cast<CPostObject*>(item.get())) {
            object->Draw(dc, reference);
        }
    }
}

void AddressSidePrinter::drawPage(DrawContext& dc, const geometry::PrintPage& page)
{
    DrawContext* reference = CLane2App::instance().printerIC;
    if (!isLabelSheet(m_doc)) {
        DrawAddressLayout(m_doc, dc, reference, page.firstRecord);
        return;
    }
    const CSealSheet& sheet = m_doc.labelSheet;
    const QSize label = sheet.GetLabelSize();
    for (int r = 0; r < sheet.Row; ++r) {
        for (int c = 0; c < sheet.Col; ++c) {
            const int n = r * sheet.Col + c;
            // Cells are numbered along the rows, so with 3 columns row 1, column 2 is label 5.
            // Cells from page.labels on stay blank, as on the last sheet of a run.
            if (n >= page.labels) continue;
            const int x = sheet.LeftMargin + c * (sheet.HCardMargin + label.width());
            const int y = sheet.TopMargin + r * (sheet.VCardMargin + label.height());
            // The layout's corner lands on the label's corner.
            dc.save();
            Mapping m = dc.mapping();
            // Moving the window origin back by (x, y) makes the layout's point (0, 0) fall where
            // the sheet's (x, y) was. Since x and y count from the sheet's corner, the mapping
            // must be restored after each label or the shifts would add up.
            m.windowOrg -= QPoint(x, y);
            dc.setMapping(m);
            DrawAddressLayout(m_doc, dc, reference,
                              page.firstRecord < 0 ? -1 : page.firstRecord + n);
            dc.restore();
        }
    }
}

// The guard lives until the return, so the flag is still set while the address book is moved back.
// True also covers a run stopped by cancelled.
bool AddressSidePrinter::Print(const PrintTarget& target,
                               const std::vector<geometry::PrintPage>& pages)
{
    PrintingGuard guard;
    if (!guard.ok() || !target.device) return false;
    CLane2App& app = CLane2App::instance();
    CsvDataBase& link = m_doc.addressRecords();
    const int before = link.GetCurrentIndex();
    // Size and margins must be set before the painter begins, or the first page would not have
    // them.
    target.device->setPageSize(PageSizeOf(m_doc));
    target.device->setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(target.device)) return false;
    const QSize paper = isLabelSheet(m_doc) ? m_doc.labelSheet.PaperSize : m_doc.GetPaperSize();
    const QPoint origin = geometry::PrintWindowOrigin(
        target.physicalOffset, target.dpi, app.headOffsets.horizontal, app.headOffsets.vertical);
    bool first = true;
    for (const auto& page : pages) {
        if (!first) target.device->newPage();
        first = false;
        // The book moves before onPage is called, so the callback finds it on the page's record.
        // For a label sheet that is the first label's record; the others are fetched by index in
        // DrawAddressLayout.
        if (page.firstRecord >= 0) link.MoveTo(page.firstRecord);
        if (onPage) onPage(page.firstRecord);
        paintPage(painter, target, paper, origin, [&](DrawContext& dc) { drawPage(dc, page); });
        if (cancelled && cancelled()) break;
    }
    painter.end();
    // The address book goes back to the record it showed before the run.
    if (before >= 0) link.MoveTo(before);
    return true;
}

bool PrintPictureSide(CTailDoc& doc, const PrintTarget& target, int copies,
                      const std::function<bool()>& cancelled)
{
    PrintingGuard guard;
    if (!guard.ok() || !target.device) return false;
    const CLane2App& app = CLane2App::instance();
    auto* printer = dynamic_cast<QPrinter*>(target.device);
    // For 3 copies, a printer that can repeat pages gets one page and a copy count of 3; any other
    // device gets 3 pages. In the first case cancelled is asked just once, after that single page.
    const geometry::PictureCopies run =
        geometry::PlanPictureCopies(printer && printer->supportsMultipleCopies(), copies);
    // The job takes its copy count when it starts.
    if (printer) printer->setCopyCount(run.deviceCopies);
    target.device->setPageSize(PageSizeOf(doc));
    target.device->setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(target.device)) return false;
    const QPoint origin = geometry::PrintWindowOrigin(
        target.physicalOffset, target.dpi, app.tailOffsets.horizontal, app.tailOffsets.vertical);
    for (int copy = 0; copy < run.pages; ++copy) {
        if (copy > 0) target.device->newPage();
        paintPage(painter, target, doc.GetPaperSize(), origin, [&](DrawContext& dc) {
            const CMyAddress sender = GetSenderAddress(-1);
            for (const auto& item : doc.items()) {
                if (auto* mine = dynamic_cast<CMyDataObject*>(item.get()))
                    mine->DrawSender(dc, app.printerIC, sender, &doc);
                else if (auto* object = dynamic_cast<CPostObject*>(item.get()))
                    object->Draw(dc, app.printerIC);
            }
        });
        if (cancelled && cancelled()) break;
    }
    painter.end();
    return true;
}

// Logical units are tenths of a millimetre, hence the division by 10. A paper without a positive
// width and height becomes 100 × 148 mm, and ExactMatch keeps an odd size from being replaced by a
// standard one close to it.
QPageSize PageSizeOf(const CBaseDocument& doc)
{
    QSize paper = doc.GetPaperSize();
    if (isLabelSheet(doc)) paper = static_cast<const CHeadDoc&>(doc).labelSheet.PaperSize;
    if (paper.width() <= 0 || paper.height() <= 0) paper = QSize(1000, 1480);
    return QPageSize(QSizeF(paper.width() / 10.0, paper.height() / 10.0), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

}  // namespace postcardprint
