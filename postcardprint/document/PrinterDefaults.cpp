/*
 * Turns the stored printer choice into what the program needs from it: a configured QPrinter, a
 * measuring context with the printer's resolution, and the printable area. The PDF printer is
 * known by a reserved name, which is tested before the system's printers are asked. SetPrinterIC
 * ties these together for the application and keeps the measuring context alive.
 */
#include "postcardprint/document/PrinterDefaults.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printer/PrintDialogs.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/DrawContext.h"

namespace postcardprint {

std::unique_ptr<QPrinter> PrinterDefaults::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> printer;
    if (!info.isNull()) {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        // With no default printer the output goes to PDF, so the caller still gets a printer
        // object.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
    }
    // Puts the origin at the corner of the paper instead of the corner of the printable area.
    printer->setFullPage(true);
    return printer;
}

// Takes over only the two resolutions, so the printer may be destroyed afterwards, as
// CreatePrinterContext does.
std::unique_ptr<DrawContext> PrinterDefaults::makeInformationContext(const QPrinter& printer)
{
    return std::make_unique<DrawContext>(printer.logicalDpiX(), printer.logicalDpiY(),
                                         DeviceKind::Printer);
}

PrinterData PrinterDefaults::defaultPrinterData()
{
    PrinterData data;
    data.name = QPrinterInfo::defaultPrinterName();
    if (data.name.isEmpty()) data.name = platform::printer::kPdfPrinterName;
    // Needs the final name, so it follows the fallback to PDF.
    data.grayscale = printsGrey(data.name);
    return data;
}

// A printer counts as grey when it offers no colour mode, or offers one but defaults to greyscale.
// An unknown name counts as colour.
bool PrinterDefaults::printsGrey(const QString& name)
{
    if (name == platform::printer::kPdfPrinterName) return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return false;
    return !info.supportedColorModes().contains(QPrinter::Color) ||
           info.defaultColorMode() == QPrinter::GrayScale;
}

bool PrinterDefaults::makesCopies(const QString& name)
{
    if (name == platform::printer::kPdfPrinterName) return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return false;
    // QPrinterInfo does not answer this, so a temporary printer is made to ask.
    QPrinter printer(info);
    return printer.supportsMultipleCopies();
}

void PrinterDefaults::applyTo(const PrinterData& data, QPrinter& printer)
{
    if (data.name == platform::printer::kPdfPrinterName) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(data.pdfFile.isEmpty() ? platform::printer::defaultPdfPath()
                                                         : data.pdfFile);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(data.name);
    }
    // A printer of one colour gets greys: colours are printed as their brightness.
    printer.setColorMode(data.grayscale ? QPrinter::GrayScale : QPrinter::Color);
}

// Returns null for an empty or unknown name; the PDF printer gets a fixed 600 dpi without a device
// being queried.
std::unique_ptr<DrawContext> CreatePrinterContext(const PrinterData& data)
{
    if (data.name.isEmpty()) return nullptr;
    if (data.name == platform::printer::kPdfPrinterName)
        return std::make_unique<DrawContext>(600, 600, DeviceKind::Printer);
    const QPrinterInfo info = QPrinterInfo::printerInfo(data.name);
    if (info.isNull()) return nullptr;
    QPrinter printer(info, QPrinter::HighResolution);
    return PrinterDefaults::makeInformationContext(printer);
}

QRect PrinterDefaults::printableArea(const QPageLayout& layout)
{
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    if (paint.isEmpty()) return {};
    // Results are in tenths of a millimetre. The position keeps its tenths while the size is cut
    // to whole millimetres: a left edge of 4.25 gives 42, a width of 201.6 gives 2010.
    const int left = int(paint.left() * 10), top = int(paint.top() * 10);
    return QRect(left, top, int(paint.width()) * 10, int(paint.height()) * 10);
}

// An empty rectangle means that no printable area is known, as for PDF.
QRect PrinterDefaults::printableAreaOf(const PrinterData& data)
{
    if (data.name.isEmpty() || data.name == platform::printer::kPdfPrinterName) return {};
    const QPrinterInfo info = QPrinterInfo::printerInfo(data.name);
    if (info.isNull()) return {};
    QPrinter printer(info, QPrinter::HighResolution);
    return printableArea(printer.pageLayout());
}

// The application's context is made here, beside the printers it is measured on.
bool CLane2App::SetPrinterIC()
{
    // The context made last; printerIC points at it until another is made.
    static std::unique_ptr<DrawContext> made;
    // An unset choice is filled in and stays in printerData for later calls.
    if (printerData.name.isEmpty()) printerData = PrinterDefaults::defaultPrinterData();
    std::unique_ptr<DrawContext> context = CreatePrinterContext(printerData);
    if (!context) return false;  // the context there was stays
    // Destroys the previous context, so printerIC must be pointed at the new one straight away.
    made = std::move(context);
    printerIC = made.get();
    printableArea = PrinterDefaults::printableAreaOf(printerData);
    return true;
}

}  // namespace postcardprint
