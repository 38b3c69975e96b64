#include "platform/printer/Printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printer/PaperSize.h"
#include "platform/printer/PrintDialogs.h"

namespace platform::printer {

namespace {

// The resolution of Qt's printer in high-resolution mode writing PDF (dots per inch).
constexpr int kPdfResolution = 1200;

// Sends the pages to a printer or PDF writer; pdf: the paper has no unprintable margins.
template <typename Device>
void sendPages(Device& device, bool pdf, const PageDocument& document, QPointF offset)
{
    if (document.pages.empty()) return;
    auto layoutOf = [&](const Page& page) {
        QPageLayout layout = device.pageLayout();
        layout.setPageSize(pageSizeOf(page.paperCode));
        layout.setOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (pdf) {
            layout.setMinimumMargins(QMarginsF());
            layout.setMargins(QMarginsF());
        }
        return layout;
    };
    device.setPageLayout(layoutOf(document.pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        throw TargetError(QStringLiteral("the printer could not start the document"));
    const double scale = device.resolution() / 1440.0;
    for (size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) {
            device.setPageLayout(layoutOf(document.pages[i]));
            if (!device.newPage()) {
                painter.end();
                throw TargetError(QStringLiteral("the printer refused a new page"));
            }
        }
        painter.resetTransform();
        painter.scale(scale, scale);
        painter.translate(offset);
        renderPage(painter, document, int(i));
    }
    if (!painter.end()) throw TargetError(QStringLiteral("the printer could not end the document"));
}

}  // namespace

void sendToPrinter(QPrinter& printer, const PageDocument& document, QPointF offset)
{
    sendPages(printer, printer.outputFormat() == QPrinter::PdfFormat, document, offset);
}

void sendToPdfFile(const QString& path, const PageDocument& document)
{
    // The same file Qt's printer writes on the PDF printer: its resolution, the whole paper
    // as the page and no margins.
    QPdfWriter writer(path);
    writer.setResolution(kPdfResolution);
    QPageLayout layout = writer.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    sendPages(writer, true, document, QPointF());
}

// Qt's printer and the default printer's name are asked for when first needed: the machine's
// printing system is loaded only then, so a document for the PDF printer never loads it.
Printer::Printer() : m_canvas(fontMeasurer()) { m_canvas.font.name = QStringLiteral("ＭＳ 明朝"); }

Printer::~Printer() = default;

const QString& Printer::device() const
{
    if (!m_deviceKnown) {
        const QString fallback = QPrinterInfo::defaultPrinterName();
        m_device = fallback.isEmpty() ? kPdfPrinterName : fallback;
        m_deviceKnown = true;
    }
    return m_device;
}

QPrinter& Printer::printer() const
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // As the printer would stand had it sent the documents written so far itself: a
        // document sent to the PDF printer without a chosen file named its new file, which
        // only a later choice of the PDF printer or file replaces.
        const bool pdf = device() == kPdfPrinterName;
        if (!m_unnamedPdf.isEmpty() && !pdf) {
            m_printer->setOutputFormat(QPrinter::PdfFormat);
            m_printer->setOutputFileName(m_unnamedPdf);
        }
        applyDevice();
        if (!m_unnamedPdf.isEmpty() && pdf) m_printer->setOutputFileName(m_unnamedPdf);
        if (m_sentAsPdf) m_printer->setColorMode(QPrinter::Color);
    }
    return *m_printer;
}

bool Printer::setDevice(const QString& name)
{
    // The PDF printer is there on every machine; only another name needs the list.
    if (name != kPdfPrinterName && !printerNames().contains(name)) return false;
    m_device = name;
    m_deviceKnown = true;
    if (name == kPdfPrinterName) m_unnamedPdf.clear();
    if (m_printer) applyDevice();
    return true;
}

void Printer::setOutputPdf(const QString& path)
{
    m_device = kPdfPrinterName;
    m_deviceKnown = true;
    m_pdfPath = path;
    m_unnamedPdf.clear();
    if (m_printer) applyDevice();
}

QString Printer::outputPdf() const { return m_pdfPath; }

void Printer::applyDevice() const
{
    if (device() == kPdfPrinterName) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_pdfPath);
        m_printer->setFullPage(true);
    } else {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(m_device);
        m_printer->setFullPage(false);
    }
}

void Printer::setTextMeasurer(std::shared_ptr<TextMeasurer> measurer)
{
    m_canvas.setMeasurer(std::move(measurer));
}

bool Printer::showSetupDialog(QWidget* parent)
{
    printer();
    m_printer->setPageSize(pageSizeOf(m_canvas.paperCode));
    m_printer->setPageOrientation(m_canvas.landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    m_printer->setColorMode(m_colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    // A PDF without a chosen file goes to a new file in the documents folder; the dialog
    // offers that name, so the user sees where the print will go and may change it.
    if (device() == kPdfPrinterName && m_pdfPath.isEmpty())
        m_printer->setOutputFileName(defaultPdfPath());
    if (!runPrintDialog(*m_printer, parent)) {
        applyDevice();
        return false;
    }
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        m_device = kPdfPrinterName;
        m_deviceKnown = true;
        m_pdfPath = m_printer->outputFileName();
    } else {
        m_device = m_printer->printerName();
        m_deviceKnown = true;
    }
    const int code = paperCodeOf(m_printer->pageLayout().pageSize());
    if (code != 0) m_canvas.paperCode = code;
    m_canvas.landscape = m_printer->pageLayout().orientation() == QPageLayout::Landscape;
    m_colorMode = m_printer->colorMode() == QPrinter::GrayScale ? 1 : 2;
    return true;
}

QPrinter& Printer::qprinter() { return printer(); }

double Printer::unitX() const
{
    switch (m_scaleMode) {
        case 2:
            return 20.0;
        case 3:
            return TwipsPerPixelX();
        case 4:
            return 120.0;
        case 5:
            return 1440.0;
        case 6:
            return 1440.0 / 25.4;
        case 7:
            return 14400.0 / 25.4;
        default:
            return 1.0;
    }
}

double Printer::unitY() const { return m_scaleMode == 4 ? 240.0 : unitX(); }

void Printer::setScaleMode(int mode)
{
    if (mode < 0 || mode > 7) throw TargetError(QStringLiteral("invalid scale mode"));
    m_scaleMode = mode;
}

void Printer::setFontSize(double points)
{
    if (!(points > 0) || points > 2160) throw TargetError(QStringLiteral("invalid font size"));
    m_canvas.font.size = points;
}

void Printer::setDrawStyle(int style)
{
    if (style < 0 || style > 6) throw TargetError(QStringLiteral("invalid draw style"));
    m_drawStyle = style;
}

void Printer::setDrawWidth(int pixels)
{
    if (pixels < 1 || pixels > 32767) throw TargetError(QStringLiteral("invalid draw width"));
    m_drawWidth = pixels;
}

void Printer::setFillStyle(int style)
{
    if (style < 0 || style > 7) throw TargetError(QStringLiteral("invalid fill style"));
    m_fillStyle = style;
}

double Printer::TextWidth(const QString& text) const
{
    return m_canvas.textSize(text).width() / unitX();
}

double Printer::TextHeight(const QString& text) const
{
    // Texts are drawn on one line whatever they hold, so they are one line high.
    Q_UNUSED(text);
    return m_canvas.textSize(QStringLiteral("A")).height() / unitY();
}

double Printer::TwipsPerPixelX() const
{
    const int dpi =
        !m_printer && device() == kPdfPrinterName ? kPdfResolution : printer().resolution();
    return dpi > 0 ? 1440.0 / dpi : 1.0;
}

int32_t Printer::hdc() const
{
    // There is no device context here; callers only test it for zero.
    return int32_t(reinterpret_cast<quintptr>(this) & 0x7FFFFFF0) | 1;
}

void Printer::setOrientation(int orientation)
{
    if (orientation != 1 && orientation != 2)
        throw TargetError(QStringLiteral("invalid orientation"));
    m_canvas.landscape = orientation == 2;
    m_canvas.refreshPaper();
}

void Printer::setPaperSize(int code)
{
    if (!isKnownPaper(code)) throw TargetError(QStringLiteral("paper size not supported"));
    m_canvas.paperCode = code;
    m_canvas.refreshPaper();
}

void Printer::setColorMode(int mode)
{
    if (mode != 1 && mode != 2) throw TargetError(QStringLiteral("invalid colour mode"));
    m_colorMode = mode;
}

QString Printer::DeviceName() const { return device(); }

int Printer::Page() const { return m_canvas.started() ? int(m_canvas.document().pages.size()) : 1; }

PenSpec Printer::penOf(std::optional<RgbValue> color) const
{
    PenSpec pen;
    pen.color = toQColor(color.value_or(m_foreColor));
    pen.width = m_drawWidth * TwipsPerPixelX();
    pen.style = m_drawStyle;
    return pen;
}

void Printer::Print(const QString& text, bool endLine)
{
    m_canvas.textColor = toQColor(m_foreColor);
    m_canvas.text(text, endLine, 0);
}

void Printer::Line(double x1, double y1, double x2, double y2, std::optional<RgbValue> color,
                   LineKind kind)
{
    const QPointF p1(x1 * unitX(), y1 * unitY()), p2(x2 * unitX(), y2 * unitY());
    const PenSpec pen = penOf(color);
    switch (kind) {
        case LineKind::Line:
            m_canvas.line(QLineF(p1, p2), pen);
            break;
        case LineKind::Box:
            m_canvas.rect(QRectF(p1, p2), pen, BrushSpec{toQColor(m_fillColor), m_fillStyle});
            break;
        case LineKind::FilledBox:
            m_canvas.rect(QRectF(p1, p2), pen, BrushSpec{pen.color, 0});
            break;
    }
    m_canvas.x = p2.x();
    m_canvas.y = p2.y();
}

void Printer::Circle(double x, double y, double radius, std::optional<RgbValue> color,
                     std::optional<double> aspect)
{
    double rx = radius * unitX(), ry = radius * unitX();
    if (aspect && *aspect > 0) {
        if (*aspect < 1)
            ry = rx * *aspect;
        else
            rx = ry / *aspect;
    }
    const QPointF centre(x * unitX(), y * unitY());
    m_canvas.ellipse(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), penOf(color),
                     BrushSpec{toQColor(m_fillColor), m_fillStyle});
    m_canvas.x = centre.x();
    m_canvas.y = centre.y();
}

void Printer::PSet(double x, double y, std::optional<RgbValue> color)
{
    const double size = m_drawWidth * TwipsPerPixelX();
    const QPointF centre(x * unitX(), y * unitY());
    PenSpec none;
    none.style = 5;
    m_canvas.ellipse(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), none,
                     BrushSpec{toQColor(color.value_or(m_foreColor)), 0});
    m_canvas.x = centre.x();
    m_canvas.y = centre.y();
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (picture.isNull()) throw TargetError(QStringLiteral("invalid picture"));
    m_canvas.image(QRectF(x * unitX(), y * unitY(), width * unitX(), height * unitY()), picture);
}

void Printer::NewPage() { m_canvas.newPage(); }

void Printer::KillDoc() { m_canvas.discard(); }

void Printer::EndDoc()
{
    if (!m_canvas.started()) return;
    PageDocument document = m_canvas.takeDocument();
    m_canvas.x = m_canvas.y = 0;
    // A colour document for the PDF printer, while no one has asked for Qt's printer, is
    // written as that printer would write it.
    if (!m_printer && device() == kPdfPrinterName && m_colorMode != 1) {
        m_lastPdf = m_pdfPath.isEmpty() ? defaultPdfPath() : m_pdfPath;
        if (m_pdfPath.isEmpty()) m_unnamedPdf = m_lastPdf;
        m_sentAsPdf = true;
        m_last = std::move(document);
        sendToPdfFile(m_lastPdf, m_last);
        ++m_sent;
        return;
    }
    printer();
    if (m_device == kPdfPrinterName && m_pdfPath.isEmpty()) {
        m_printer->setOutputFileName(defaultPdfPath());
    }
    m_lastPdf =
        m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : QString();
    m_printer->setColorMode(m_colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    m_last = std::move(document);
    sendToPrinter(*m_printer, m_last);
    ++m_sent;
}

Printer& systemPrinter()
{
    static Printer* printer = new Printer();  // lives as long as the application
    return *printer;
}

}  // namespace platform::printer
