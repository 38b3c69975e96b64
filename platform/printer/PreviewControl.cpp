/*
 * Print procedures draw through PreviewControl, which checks each setting and records the steps as
 * pages on its canvas. Between StartDoc and EndDoc or KillDoc the flag m_open holds back
 * rendering; closing the document calls refreshView, which corrects the page number and has
 * PreviewPageView turn the shown page into an image. Turning pages, zooming and resizing take the
 * same route to a new image. Printing replays the recorded pages on a QPrinter and does not use
 * that image.
 */
#include "platform/printer/PreviewControl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/printer/PaperSize.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/ui/Twips.h"

namespace platform::printer {

// Paints the page the control shows, at the control's zoom, on grey.
class PreviewPageView : public QWidget
{
public:
    explicit PreviewPageView(PreviewControl* control) : m_control(control)
    {
        setObjectName(QStringLiteral("pagePreview"));
        setAutoFillBackground(false);
    }

    // Gives 0 when there is no page or its paper is empty. A fixed zoom ignores the viewport: 100
    // percent at 15 twips per pixel is 1/15, so A4 becomes about 794 pixels wide. Whole-page zoom
    // takes the tighter direction: in a viewport of 616 × 816, A4 allows 600 / 11906 = 0.050
    // across and 800 / 16838 = 0.048 down, and 0.048 is used. The floor of 0.01 keeps the scale
    // positive when the viewport is smaller than the gaps.
    double pixelsPerTwip(const QSize& viewport) const
    {
        const int index = m_control->previewPage() - 1;
        const auto& pages = m_control->document().pages;
        if (index < 0 || index >= int(pages.size())) return 0;
        const QSizeF paper = pages[size_t(index)].paper;
        if (paper.isEmpty()) return 0;
        if (m_control->zoom() > 0) return m_control->zoom() / 100.0 / ui::twipsPerPixelX();
        const double gap = 2 * kGap;
        return std::max(0.01, std::min((viewport.width() - gap) / paper.width(),
                                       (viewport.height() - gap) / paper.height()));
    }

    // Renders the page once and keeps the image, so repainting and scrolling only copy it. It has
    // to be called again whenever the page, the zoom, the viewport or the document changes.
    void relayout(const QSize& viewport)
    {
        const int index = m_control->previewPage() - 1;
        const auto& pages = m_control->document().pages;
        m_image = QImage();
        if (index < 0 || index >= int(pages.size())) {
            resize(viewport);
            update();
            return;
        }
        const double scale = pixelsPerTwip(viewport);
        m_image = renderPageImage(m_control->document(), index, scale);
        // At least as large as the viewport, so grey fills the whole area; a larger page makes the
        // widget outgrow the viewport, and the scroll area then offers scrolling.
        resize(std::max(viewport.width(), m_image.width() + 2 * kGap),
               std::max(viewport.height(), m_image.height() + 2 * kGap));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        if (m_image.isNull()) return;
        // Centres the page but keeps the gap: a widget 1000 pixels wide with a 794 pixel image
        // puts it at 103.
        const int left = std::max(kGap, (width() - m_image.width()) / 2);
        const int top = std::max(kGap, (height() - m_image.height()) / 2);
        // The shadow goes first; the page then covers all of it but a strip of 3 pixels at the
        // right and bottom.
        painter.fillRect(QRect(left + 3, top + 3, m_image.width(), m_image.height()),
                         QColor(64, 64, 64));
        painter.drawImage(left, top, m_image);
    }

private:
    static constexpr int kGap = 8;
    PreviewControl* m_control;
    QImage m_image;
};

PreviewControl::PreviewControl(QWidget* parent) : QWidget(parent), m_canvas(fontMeasurer())
{
    setObjectName(QStringLiteral("vsPrn"));
    m_canvas.font.name = QStringLiteral("ＭＳ 明朝");
    // A fresh BrushSpec is transparent and black, so shapes would show what lies beneath them
    // without these two lines.
    m_brush.style = 0;
    m_brush.color = Qt::white;

    m_prev = new QPushButton(QStringLiteral("◀"), this);
    m_prev->setObjectName(QStringLiteral("cmdPrevPage"));
    m_next = new QPushButton(QStringLiteral("▶"), this);
    m_next->setObjectName(QStringLiteral("cmdNextPage"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    // The item data holds the percentage, with 0 for the whole page, the same coding as m_zoom.
    // onZoomChosen and setZoom both rely on it.
    m_zoomBox->addItem(QStringLiteral("ページ全体"), 0);
    for (int percent : {50, 75, 100, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_prev);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addStretch(1);
    bar->addWidget(m_zoomBox);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPages"));
    // The view sets its own size in relayout; a resizable widget would have that size overruled by
    // the scroll area.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_view = new PreviewPageView(this);
    m_scroll->setWidget(m_view);
    // The viewport is watched rather than this widget because its size is the room the page gets.
    // m_view must exist by now, since eventFilter uses it.
    m_scroll->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_prev, &QPushButton::clicked, this, [this] { setPreviewPage(m_previewPage - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setPreviewPage(m_previewPage + 1); });
    // The activated signal comes only from a choice by the user, so setCurrentIndex in setZoom
    // does not lead back here.
    connect(m_zoomBox, &QComboBox::activated, this, &PreviewControl::onZoomChosen);
    refreshView();
}

// Defined here because destroying the unique_ptr needs the complete QPrinter type, which the
// header only declares.
PreviewControl::~PreviewControl() = default;

void PreviewControl::setTextMeasurer(std::shared_ptr<TextMeasurer> measurer)
{
    m_canvas.setMeasurer(std::move(measurer));
}

namespace {
// Throws before the caller assigns anything, so a bad text leaves the former setting in place.
double measureOrThrow(const QString& measure)
{
    bool ok = false;
    const double twips = measureToTwips(measure, &ok);
    if (!ok) throw TargetError(QStringLiteral("invalid measurement: %1").arg(measure));
    return twips;
}
}  // namespace

void PreviewControl::setMarginLeft(const QString& measure)
{
    m_marginLeft = measureOrThrow(measure);
}

void PreviewControl::setMarginTop(const QString& measure) { m_marginTop = measureOrThrow(measure); }

void PreviewControl::setPrintOffsetX(const QString& measure)
{
    m_printOffset.setX(measureOrThrow(measure));
}

void PreviewControl::setPrintOffsetY(const QString& measure)
{
    m_printOffset.setY(measureOrThrow(measure));
}

void PreviewControl::setFontSize(double points)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(points > 0) || points > 2160) throw TargetError(QStringLiteral("invalid font size"));
    m_canvas.font.size = points;
}

void PreviewControl::setPenStyle(int style)
{
    if (style < 0 || style > 6) throw TargetError(QStringLiteral("invalid pen style"));
    m_pen.style = style;
}

void PreviewControl::setPenWidth(const QString& measure)
{
    const double twips = measureOrThrow(measure);
    // Margins and offsets may be negative, a pen width may not; 0 stays allowed as the thinnest
    // line.
    if (twips < 0) throw TargetError(QStringLiteral("invalid pen width"));
    m_pen.width = twips;
}

void PreviewControl::setBrushStyle(int style)
{
    if (style < 0 || style > 7) throw TargetError(QStringLiteral("invalid brush style"));
    m_brush.style = style;
}

double PreviewControl::TextWidth(const QString& text) const
{
    return m_canvas.textSize(text).width();
}

double PreviewControl::TextHeight(const QString& text) const
{
    // Texts are drawn on one line whatever they hold, so they are one line high.
    Q_UNUSED(text);
    return m_canvas.textSize(QStringLiteral("A")).height();
}

double PreviewControl::TwipsPerPixelX() const { return ui::twipsPerPixelX(); }

double PreviewControl::TwipsPerPixelY() const { return ui::twipsPerPixelY(); }

int32_t PreviewControl::hdc() const
{
    // There is no device context here; callers only test it for zero.
    return int32_t(reinterpret_cast<quintptr>(this) & 0x7FFFFFF0) | 1;
}

void PreviewControl::setText(const QString& text) { m_canvas.text(text, false, m_marginLeft); }

void PreviewControl::setParagraph(const QString& text) { m_canvas.text(text, true, m_marginLeft); }

void PreviewControl::setOrientation(int orientation)
{
    if (orientation != 0 && orientation != 1)
        throw TargetError(QStringLiteral("invalid orientation"));
    m_canvas.landscape = orientation == 1;
    m_canvas.refreshPaper();
}

void PreviewControl::setPaperSize(int code)
{
    if (!isKnownPaper(code)) throw TargetError(QStringLiteral("paper size not supported"));
    m_canvas.paperCode = code;
    m_canvas.refreshPaper();
}

void PreviewControl::setColorMode(int mode)
{
    if (mode != 1 && mode != 2) throw TargetError(QStringLiteral("invalid colour mode"));
    m_colorMode = mode;
}

int PreviewControl::PageCount() const { return int(m_canvas.document().pages.size()); }

// m_open is set before the refresh, so the page view keeps its former picture while the new
// document is drawn; only the buttons and the label follow at once.
void PreviewControl::StartDoc()
{
    m_canvas.startDoc();
    m_canvas.x = m_marginLeft;
    m_canvas.y = m_marginTop;
    m_open = true;
    refreshView();
}

// Puts the position back at the margins, as StartDoc does, but leaves the buttons and the label
// alone until the next refresh.
void PreviewControl::NewPage()
{
    m_canvas.newPage();
    m_canvas.x = m_marginLeft;
    m_canvas.y = m_marginTop;
}

// Only ends the drawing; nothing is printed and the pages stay for viewing and for printDocument.
// The flag must fall before refreshView, which would otherwise skip the rendering.
void PreviewControl::EndDoc()
{
    m_open = false;
    refreshView();
}

void PreviewControl::KillDoc()
{
    m_canvas.discard();
    m_open = false;
    refreshView();
}

void PreviewControl::DrawLine(double x1, double y1, double x2, double y2)
{
    m_canvas.line(QLineF(x1, y1, x2, y2), m_pen);
}

void PreviewControl::DrawRectangle(double x1, double y1, double x2, double y2)
{
    m_canvas.rect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), m_pen, m_brush);
}

void PreviewControl::DrawCircle(double x, double y, double radius)
{
    // A circle at 1000, 1000 with radius 200 becomes the box from 800, 800 with sides of 400.
    m_canvas.ellipse(QRectF(x - radius, y - radius, 2 * radius, 2 * radius), m_pen, m_brush);
}

void PreviewControl::DrawEllipse(double left, double top, double right, double bottom)
{
    m_canvas.ellipse(QRectF(QPointF(left, top), QPointF(right, bottom)), m_pen, m_brush);
}

void PreviewControl::DrawPicture(const QImage& picture, double x, double y, double width,
                                 double height)
{
    if (picture.isNull()) throw TargetError(QStringLiteral("invalid picture"));
    m_canvas.image(QRectF(x, y, width, height), picture);
}

// Creates the printer on first use and returns the same one afterwards, so what the user chose in
// PrintDialog is still set when it is passed to printDocument.
QPrinter& PreviewControl::qprinter()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (printerNames().size() == 1) {  // only the PDF printer
            m_printer->setOutputFormat(QPrinter::PdfFormat);
        }
    }
    return *m_printer;
}

// Hands the control's settings to the printer, runs the dialog and reads the choice back only when
// it was confirmed; a cancelled dialog leaves the control's settings as they were.
bool PreviewControl::PrintDialog(int kind)
{
    Q_UNUSED(kind);
    QPrinter& printer = qprinter();
    printer.setPageSize(pageSizeOf(m_canvas.paperCode));
    printer.setPageOrientation(m_canvas.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(m_colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    if (!runPrintDialog(printer, this)) return false;
    const int code = paperCodeOf(printer.pageLayout().pageSize());
    // A paper without a number in the table gives 0, and the canvas then keeps its former code.
    if (code != 0) m_canvas.paperCode = code;
    m_canvas.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_colorMode = printer.colorMode() == QPrinter::GrayScale ? 1 : 2;
    return true;
}

void PreviewControl::printDocument(QPrinter& printer) const
{
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(defaultPdfPath());
    // Set again here because the mode may have changed since the dialog, or the printer may never
    // have been through one.
    printer.setColorMode(m_colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    sendToPrinter(printer, m_canvas.document(), m_printOffset);
}

void PreviewControl::setPreviewPage(int page)
{
    const int count = PageCount();
    // The arrow buttons pass one page too few or too many without checking. With 3 pages, 4
    // becomes 3. The empty document is handled apart because std::clamp must not get an upper
    // bound below the lower one.
    page = count == 0 ? 0 : std::clamp(page, 1, count);
    if (page == m_previewPage) return;
    m_previewPage = page;
    refreshView();
}

void PreviewControl::setZoom(int percent)
{
    m_zoom = std::clamp(percent, 0, 800);
    // A zoom without an entry, such as 125, still applies to the view while the box keeps its
    // former choice.
    const int index = m_zoomBox->findData(m_zoom);
    if (index >= 0) m_zoomBox->setCurrentIndex(index);
    refreshView();
}

void PreviewControl::onZoomChosen(int index) { setZoom(m_zoomBox->itemData(index).toInt()); }

// The whole-page zoom follows the room the scroll area gives the page.
bool PreviewControl::eventFilter(QObject* watched, QEvent* event)
{
    // Skipped while a document is open; EndDoc and KillDoc lay the page out later with the size
    // the viewport has then.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && !m_open)
        m_view->relayout(m_scroll->viewport()->size());
    return QWidget::eventFilter(watched, event);
}

// Brings the page number, buttons, label and picture into line with the canvas. A page number
// still in range is kept, otherwise page 1 is shown, or 0 without pages; with 0 both buttons are
// disabled.
void PreviewControl::refreshView()
{
    const int count = PageCount();
    if (count == 0)
        m_previewPage = 0;
    else if (m_previewPage < 1 || m_previewPage > count)
        m_previewPage = 1;
    m_prev->setEnabled(m_previewPage > 1);
    m_next->setEnabled(m_previewPage < count);
    m_pageLabel->setText(count == 0 ? QString()
                                    : QStringLiteral("%1 / %2").arg(m_previewPage).arg(count));
    if (!m_open) m_view->relayout(m_scroll->viewport()->size());
    Q_EMIT previewChanged();
}

}  // namespace platform::printer
