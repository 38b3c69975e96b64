#pragma once

#include <QRect>
#include <QString>
#include <memory>

class QPageLayout;
class QPrinter;

namespace postcardprint {

class DrawContext;

// The printer as the printer set-up chose it: the printer's name (the printing layer's PDF
// printer included; empty for none), the PDF file it writes, and whether it prints in greys.
struct PrinterData
{
    QString name;
    QString pdfFile;
    bool grayscale = false;
    bool operator==(const PrinterData&) const = default;
};

// The printer the program lays out for. With no printer installed the PDF target of the
// printing layer stands in, so that line breaking and sizes still follow a printer's metrics.
class PrinterDefaults
{
public:
    // The system's default printer, or a PDF printer when there is none.
    static std::unique_ptr<QPrinter> defaultPrinter();
    // The printer information context of a printer: 0.1 mm logical units at its resolution.
    static std::unique_ptr<DrawContext> makeInformationContext(const QPrinter& printer);
    // The data of the system's default printer: the PDF printer when none is installed, and
    // grey printing when the printer prints no colours.
    static PrinterData defaultPrinterData();
    // Whether a printer prints only greys by default; false for the PDF printer and for a
    // printer that is not installed.
    static bool printsGrey(const QString& name);
    // Whether the printer makes copies of a page itself; false for the PDF printer and for a
    // printer that is not installed.
    static bool makesCopies(const QString& name);
    // A printer set up for the data: its name, the PDF file, the colour mode.
    static void applyTo(const PrinterData& data, QPrinter& printer);
    // The printable part of a page, 0.1 mm from its corner: the unprintable left and top
    // margins, then the printable width and height in whole millimetres.
    static QRect printableArea(const QPageLayout& layout);
    // That of the printer the data names; empty for the PDF printer and for one that is not
    // installed.
    static QRect printableAreaOf(const PrinterData& data);
};

// The information context of the printer the data names, measured as that printer prints
// (0.1 mm, y downwards); null without a printer name or when the printer is no longer
// installed. The PDF printer measures at the 600 dpi it prints at.
std::unique_ptr<DrawContext> CreatePrinterContext(const PrinterData& data);

}  // namespace postcardprint
