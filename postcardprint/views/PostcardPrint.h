#pragma once

#include <QPagedPaintDevice>
#include <QPoint>
#include <functional>
#include <vector>

#include "postcardprint/base/DrawContext.h"
#include "postcardprint/views/ViewGeometry.h"

// The renderers of the two printed sides, outside every window: preview, printer and PDF call
// the same functions. Logical units are 0.1 mm; the printer's origin is moved by the side's
// print offsets.
namespace postcardprint {

class CBaseDocument;
class CHeadDoc;
class CTailDoc;
class CMyAddress;

// Where a run prints: the device (a QPrinter, a PDF writer), its resolution, and the printer's
// unprintable left and top margin in device pixels.
struct PrintTarget
{
    QPagedPaintDevice* device = nullptr;
    int dpi = 600;
    QPoint physicalOffset;
};

// The sender a sender field prints for a record's sender number: -1 gives the current sender.
CMyAddress GetSenderAddress(int number);

// One card of the address side, or one label, filled with the record (from 0; -1 leaves the
// addressee fields empty). Records are fetched through the document's address link.
void DrawAddressLayout(CHeadDoc& doc, DrawContext& dc, DrawContext* reference, int record);

class AddressSidePrinter
{
public:
    explicit AddressSidePrinter(CHeadDoc& doc) : m_doc(doc) {}
    // Called before each page with its first record (the record pane and the address book
    // follow it).
    std::function<void(int record)> onPage;
    // Asked after each page: true stops the run there (the pages sent stay printed).
    std::function<bool()> cancelled;
    // Prints the pages. The address book is moved to each page's record as it prints and back
    // to the record it stood on before. False when another run is printing (nothing printed)
    // or the device cannot be painted on.
    bool Print(const PrintTarget& target, const std::vector<geometry::PrintPage>& pages);

private:
    void drawPage(DrawContext& dc, const geometry::PrintPage& page);
    CHeadDoc& m_doc;
};

// Prints the picture side `copies` times. False when another run is printing or the device
// cannot be painted on. `cancelled` is asked after each page: true stops the run there.
bool PrintPictureSide(CTailDoc& doc, const PrintTarget& target, int copies,
                      const std::function<bool()>& cancelled = {});

// The page size of a document (a label sheet's paper for labels), for the print target.
QPageSize PageSizeOf(const CBaseDocument& doc);

}  // namespace postcardprint
