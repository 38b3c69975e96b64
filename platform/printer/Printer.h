#pragma once

#include <QPointF>
#include <memory>

#include "platform/printer/Canvas.h"
#include "platform/printer/PrintTarget.h"

class QPrinter;
class QWidget;

namespace platform::printer {

// Sends a recorded document to a printer or PDF file, page by page with each page's paper and
// orientation. offset moves every page (twips). Throws TargetError when the device cannot be
// opened.
void sendToPrinter(QPrinter& printer, const PageDocument& document, QPointF offset = {});
// Writes a recorded document to a PDF file as Qt's printer on the PDF printer writes it (colour,
// its resolution, the whole paper as the page). Throws TargetError when the file cannot be
// written.
void sendToPdfFile(const QString& path, const PageDocument& document);

// The printer object over a QPrinter: a printer installed on the machine or a PDF file. It
// records the pages and sends them at EndDoc, so KillDoc leaves nothing behind.
class Printer : public PrinterObject
{
public:
    Printer();
    ~Printer() override;

    // The output: one of printerNames(); kPdfPrinterName writes a PDF file. False for a name
    // that is not there (the output stays as it was).
    bool setDevice(const QString& name);
    // PDF output to this file.
    void setOutputPdf(const QString& path);
    QString outputPdf() const;
    void setTextMeasurer(std::shared_ptr<TextMeasurer> measurer);
    // Qt's print dialog on this printer; the choice of device, paper, orientation and colour
    // is kept. True when the user confirmed. On the PDF printer without a chosen file the
    // dialog offers the file the print would go to.
    bool showSetupDialog(QWidget* parent = nullptr);
    QPrinter& qprinter();

    // The document being drawn (empty when none is open).
    const PageDocument& currentDocument() const { return m_canvas.document(); }
    // Documents sent since creation, and the last one (for checks after printing).
    int documentsSent() const { return m_sent; }
    const PageDocument& lastDocument() const { return m_last; }
    // The PDF file the last document was sent to (or tried to be); empty when it went to a
    // printer.
    QString lastPdfFile() const { return m_lastPdf; }

    int ScaleMode() const override { return m_scaleMode; }
    void setScaleMode(int mode) override;
    QString FontName() const override { return m_canvas.font.name; }
    void setFontName(const QString& name) override { m_canvas.font.name = name; }
    double FontSize() const override { return m_canvas.font.size; }
    void setFontSize(double points) override;
    bool FontBold() const override { return m_canvas.font.bold; }
    void setFontBold(bool on) override { m_canvas.font.bold = on; }
    bool FontItalic() const override { return m_canvas.font.italic; }
    void setFontItalic(bool on) override { m_canvas.font.italic = on; }
    bool FontUnderline() const override { return m_canvas.font.underline; }
    void setFontUnderline(bool on) override { m_canvas.font.underline = on; }

    RgbValue ForeColor() const override { return m_foreColor; }
    void setForeColor(RgbValue color) override { m_foreColor = color; }
    int DrawStyle() const override { return m_drawStyle; }
    void setDrawStyle(int style) override;
    int DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int pixels) override;
    int FillStyle() const override { return m_fillStyle; }
    void setFillStyle(int style) override;
    RgbValue FillColor() const override { return m_fillColor; }
    void setFillColor(RgbValue color) override { m_fillColor = color; }

    double CurrentX() const override { return m_canvas.x / unitX(); }
    void setCurrentX(double x) override { m_canvas.x = x * unitX(); }
    double CurrentY() const override { return m_canvas.y / unitY(); }
    void setCurrentY(double y) override { m_canvas.y = y * unitY(); }
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override { return TwipsPerPixelX(); }
    int32_t hdc() const override;

    int Orientation() const override { return m_canvas.landscape ? 2 : 1; }
    void setOrientation(int orientation) override;
    int PaperSize() const override { return m_canvas.paperCode; }
    void setPaperSize(int code) override;
    int ColorMode() const override { return m_colorMode; }
    void setColorMode(int mode) override;
    QString DeviceName() const override;
    int Page() const override;

    void Print(const QString& text, bool endLine) override;
    void Line(double x1, double y1, double x2, double y2, std::optional<RgbValue> color,
              LineKind kind) override;
    void Circle(double x, double y, double radius, std::optional<RgbValue> color,
                std::optional<double> aspect) override;
    void PSet(double x, double y, std::optional<RgbValue> color) override;
    void PaintPicture(const QImage& picture, double x, double y, double width,
                      double height) override;
    void NewPage() override;
    void KillDoc() override;
    void EndDoc() override;

private:
    double unitX() const;
    double unitY() const;
    PenSpec penOf(std::optional<RgbValue> color) const;
    // The chosen device; until one is chosen, the default printer, looked up on first need.
    const QString& device() const;
    // Qt's printer on the chosen device, made on first need.
    QPrinter& printer() const;
    void applyDevice() const;

    Canvas m_canvas;
    mutable std::unique_ptr<QPrinter> m_printer;
    mutable QString m_device;
    mutable bool m_deviceKnown = false;
    // A document went to the PDF printer before Qt's printer was made; the file the last one
    // went to when no file was chosen.
    bool m_sentAsPdf = false;
    QString m_unnamedPdf;
    QString m_pdfPath;
    int m_scaleMode = 1;
    RgbValue m_foreColor = 0;
    int m_drawStyle = 0;
    int m_drawWidth = 1;
    int m_fillStyle = 1;
    RgbValue m_fillColor = 0;
    int m_colorMode = 2;
    int m_sent = 0;
    PageDocument m_last;
    QString m_lastPdf;
};

// The application's one printer object (what print procedures draw on when no preview is
// chosen). Created on first use with the default printer, or the PDF printer when the
// machine has none.
Printer& systemPrinter();

}  // namespace platform::printer
