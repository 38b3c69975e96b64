#include "postcardprint/document/PrinterDefaults.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "postcardprint/base/DrawContext.h"

namespace postcardprint {

std::unique_ptr<QPrinter> PrinterDefaults::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> printer;
    if (!info.isNull()) {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
    }
    printer->setFullPage(true);
    return printer;
}

std::unique_ptr<DrawContext> PrinterDefaults::makeInformationContext(const QPrinter& printer)
{
    return std::make_unique<DrawContext>(printer.logicalDpiX(), printer.logicalDpiY(),
                                         DeviceKind::Printer);
}

}  // namespace postcardprint
