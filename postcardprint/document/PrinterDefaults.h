#pragma once

#include <QString>
#include <memory>

class QPrinter;

namespace postcardprint {

class DrawContext;

// The printer the program lays out for. With no printer installed the PDF target of the
// printing layer stands in, so that line breaking and sizes still follow a printer's metrics.
class PrinterDefaults
{
public:
    // The system's default printer, or a PDF printer when there is none.
    static std::unique_ptr<QPrinter> defaultPrinter();
    // The printer information context of a printer: 0.1 mm logical units at its resolution.
    static std::unique_ptr<DrawContext> makeInformationContext(const QPrinter& printer);
};

}  // namespace postcardprint
