#include "platform/printer/Printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printer/PaperSize.h"
#include "platform/printer/PrintDialogs.h"

namespace platform::printer {

void sendToPrinter(QPrinter& printer, const PageDocument& document, QPointF offset)
{
    if (document.pages.empty()) return;
    auto layoutOf = [&](const Page& page) {
        QPageLayout layout = printer.pageLayout();
        layout.setPageSize(pageSizeOf(page.paperCode));
        layout.setOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            layout.setMinimumMargins(QMarginsF());
            layout.setMargins(QMarginsF());
        }
        return layout;
    };
    printer.setPageLayout(layoutOf(document.pages.front()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw TargetError(QStringLiteral("the printer could not start the document"));
    const double scale = printer.resolution() / 1440.0;
    for (size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) {
            printer.setPageLayout(layoutOf(document.pages[i]));
            if (!printer.newPage()) {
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

Printer::Printer()
    : m_canvas(fontMeasurer()), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const QString fallback = QPrinterInfo::defaultPrinterName();
    m_device = fallback.isEmpty() ? kPdfPrinterName : fallback;
    applyDevice();
    m_canvas.font.name = QStringLiteral("ＭＳ 明朝");
}

Printer::~Printer() = default;

bool Printer::setDevice(const QString& name)
{
    if (!printerNames().contains(name)) return false;
    m_device = name;
    applyDevice();
    return true;
}

void Printer::setOutputPdf(const QString& path)
{
    m_device = kPdfPrinterName;
    m_pdfPath = path;
    applyDevice();
}

QString Printer::outputPdf() const { return m_pdfPath; }

void Printer::applyDevice()
{
    if (m_device == kPdfPrinterName) {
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
    m_printer->setPageSize(pageSizeOf(m_canvas.paperCode));
    m_printer->setPageOrientation(m_canvas.landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    m_printer->setColorMode(m_colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    // A PDF without a chosen file goes to a new file in the documents folder; the dialog
    // offers that name, so the user sees where the print will go and may change it.
    if (m_device == kPdfPrinterName && m_pdfPath.isEmpty())
        m_printer->setOutputFileName(defaultPdfPath());
    if (!runPrintDialog(*m_printer, parent)) {
        applyDevice();
        return false;
    }
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        m_device = kPdfPrinterName;
        m_pdfPath = m_printer->outputFileName();
    } else {
        m_device = m_printer->printerName();
    }
    const int code = paperCodeOf(m_printer->pageLayout().pageSize());
    if (code != 0) m_canvas.paperCode = code;
    m_canvas.landscape = m_printer->pageLayout().orientation() == QPageLayout::Landscape;
    m_colorMode = m_printer->colorMode() == QPrinter::GrayScale ? 1 : 2;
    return true;
}

QPrinter& Printer::qprinter() { return *m_printer; }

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
    const int dpi = m_printer->resolution();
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

QString Printer::DeviceName() const { return m_device; }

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
    if (m_device == kPdfPrinterName && m_pdfPath.isEmpty()) {
        m_printer->setOutputFileName(defaultPdfPath());
    }
    m_lastPdf =
        m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : QString();
    m_printer->setColorMode(m_colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    m_canvas.x = m_canvas.y = 0;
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
