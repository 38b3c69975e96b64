/*
 * Declares the widget that serves as drawing target and as viewer. Text state, position, paper and
 * pages live in the canvas, while pen, brush, margins and print offset are kept beside it and
 * passed along with the calls that need them. The simple setters store their value at once; those
 * defined elsewhere check it first and throw TargetError without changing anything. A document
 * runs from StartDoc through drawing and NewPage to EndDoc or KillDoc, and the picture is renewed
 * only outside that span.
 */
#pragma once

#include <QWidget>
#include <memory>

#include "platform/printer/Canvas.h"
#include "platform/printer/PrintTarget.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace platform::printer {

// Only a pointer is held here, so the class itself can stay private to the implementation.
class PreviewPageView;

// The preview control: print procedures draw whole documents on it in twips, and it shows the
// pages with zoom and page turning. Its name (the object name) is what tells a print
// procedure that it draws on a preview.
class PreviewControl : public QWidget, public PreviewTarget
{
    Q_OBJECT

public:
    explicit PreviewControl(QWidget* parent = nullptr);
    ~PreviewControl() override;

    // The constructor sets the object name to "vsPrn"; whoever renames the widget changes what
    // print procedures see.
    QString Name() const override { return objectName(); }
    // Replaces the measurer from fontMeasurer() that the constructor gives the canvas.
    void setTextMeasurer(std::shared_ptr<TextMeasurer> measurer);

    double MarginLeft() const override { return m_marginLeft; }
    double MarginTop() const override { return m_marginTop; }
    // A new margin does not move the current position; StartDoc and NewPage apply it, and setText
    // and setParagraph pass the left one along.
    void setMarginLeft(const QString& measure) override;
    void setMarginTop(const QString& measure) override;
    // Where the pages sit on paper when the preview is printed, relative to where they sit
    // on the preview (twips or a measure text).
    double PrintOffsetX() const { return m_printOffset.x(); }
    double PrintOffsetY() const { return m_printOffset.y(); }
    // Read only in printDocument, so a change does not alter the preview.
    void setPrintOffsetX(const QString& measure);
    void setPrintOffsetY(const QString& measure);

    QString FontName() const override { return m_canvas.font.name; }
    // Taken without a check, unlike the font size.
    void setFontName(const QString& name) override { m_canvas.font.name = name; }
    double FontSize() const override { return m_canvas.font.size; }
    void setFontSize(double points) override;
    bool FontBold() const override { return m_canvas.font.bold; }
    void setFontBold(bool on) override { m_canvas.font.bold = on; }
    bool FontItalic() const override { return m_canvas.font.italic; }
    void setFontItalic(bool on) override { m_canvas.font.italic = on; }
    bool FontUnderline() const override { return m_canvas.font.underline; }
    void setFontUnderline(bool on) override { m_canvas.font.underline = on; }

    RgbValue TextColor() const override { return fromQColor(m_canvas.textColor); }
    void setTextColor(RgbValue color) override { m_canvas.textColor = toQColor(color); }
    int PenStyle() const override { return m_pen.style; }
    void setPenStyle(int style) override;
    double PenWidth() const override { return m_pen.width; }
    void setPenWidth(const QString& measure) override;
    RgbValue PenColor() const override { return fromQColor(m_pen.color); }
    void setPenColor(RgbValue color) override { m_pen.color = toQColor(color); }
    int BrushStyle() const override { return m_brush.style; }
    void setBrushStyle(int style) override;
    RgbValue BrushColor() const override { return fromQColor(m_brush.color); }
    void setBrushColor(RgbValue color) override { m_brush.color = toQColor(color); }

    double CurrentX() const override { return m_canvas.x; }
    // Holds until text moves it or StartDoc or NewPage puts it back at the margins.
    void setCurrentX(double twips) override { m_canvas.x = twips; }
    double CurrentY() const override { return m_canvas.y; }
    void setCurrentY(double twips) override { m_canvas.y = twips; }
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    int32_t hdc() const override;

    // A setter in form only: each call draws the text, so setting the same text twice draws it
    // twice.
    void setText(const QString& text) override;
    void setParagraph(const QString& text) override;

    int Orientation() const override { return m_canvas.landscape ? 1 : 0; }
    void setOrientation(int orientation) override;
    int PaperSize() const override { return m_canvas.paperCode; }
    void setPaperSize(int code) override;
    int ColorMode() const override { return m_colorMode; }
    void setColorMode(int mode) override;
    int PageCount() const override;

    void StartDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRectangle(double x1, double y1, double x2, double y2) override;
    void DrawCircle(double x, double y, double radius) override;
    void DrawEllipse(double left, double top, double right, double bottom) override;
    void DrawPicture(const QImage& picture, double x, double y, double width,
                     double height) override;

    bool PrintDialog(int kind) override;

    // Refers to the canvas's own document, not a copy: later drawing changes what the caller sees,
    // and the reference must not outlive the control.
    const PageDocument& document() const { return m_canvas.document(); }
    // True from StartDoc until EndDoc or KillDoc.
    bool drawing() const { return m_open; }
    // Prints the pages on the printer chosen in PrintDialog (or the default one).
    void printDocument(QPrinter& printer) const;
    QPrinter& qprinter();

    // Page shown, 1-based; 0 when there is none.
    int previewPage() const { return m_previewPage; }
    // Numbers outside the document are moved to the nearest page; a call that changes nothing
    // emits no signal.
    void setPreviewPage(int page);
    // Zoom in percent; 0 shows the whole page.
    int zoom() const { return m_zoom; }
    // Limited to 0 to 800.
    void setZoom(int percent);

Q_SIGNALS:
    // Emitted at the end of each refreshView, so also by StartDoc and by zooming, but not when
    // only the viewport is resized.
    void previewChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshView();
    void onZoomChosen(int index);

    Canvas m_canvas;
    PenSpec m_pen;
    BrushSpec m_brush;
    // 1440 twips are one inch.
    double m_marginLeft = 1440;
    double m_marginTop = 1440;
    QPointF m_printOffset;
    // 1 prints in grey, 2 in colour.
    int m_colorMode = 2;
    // While true, neither refreshView nor eventFilter renders the page.
    bool m_open = false;
    // After refreshView this is 0 without pages, otherwise between 1 and PageCount().
    int m_previewPage = 0;
    int m_zoom = 0;
    // Empty until qprinter() is first called.
    std::unique_ptr<QPrinter> m_printer;

    // The widgets from here on are created in the constructor and deleted by their Qt parents, so
    // nothing here frees them.
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    PreviewPageView* m_view = nullptr;
};

}  // namespace platform::printer
