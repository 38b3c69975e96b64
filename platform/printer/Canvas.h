#pragma once

#include <memory>

#include "platform/printer/PageDocument.h"
#include "platform/printer/TextMeasurer.h"

namespace platform::printer {

// The drawing state and the recorded pages that the printer object and the preview control
// share. Everything here is in twips from the paper's corner; the targets convert their own
// units before they call in. Drawing before a document began begins one.
class Canvas
{
public:
    explicit Canvas(std::shared_ptr<TextMeasurer> measurer);

    void setMeasurer(std::shared_ptr<TextMeasurer> measurer);
    const TextMeasurer& measurer() const { return *m_measurer; }

    FontSpec font;
    QColor textColor = Qt::black;
    PenSpec pen;
    BrushSpec brush;
    double x = 0;
    double y = 0;
    int paperCode = 9;
    bool landscape = false;

    QSizeF textSize(const QString& text) const;
    // Draws the text with its top-left at the current position; the position then stays
    // behind it, or with endLine goes to lineStartX one line lower.
    void text(const QString& text, bool endLine, double lineStartX);
    void line(const QLineF& line, const PenSpec& pen);
    void rect(const QRectF& box, const PenSpec& pen, const BrushSpec& brush);
    void ellipse(const QRectF& box, const PenSpec& pen, const BrushSpec& brush);
    void image(const QRectF& box, const QImage& image);

    bool started() const { return m_started; }
    void startDoc();
    void newPage();
    // The finished document; the canvas is idle afterwards.
    PageDocument takeDocument();
    void discard();
    const PageDocument& document() const { return m_document; }
    // The paper of the page being drawn follows the settings while nothing is drawn on it;
    // once drawn on, changes wait for the next page.
    void refreshPaper();

private:
    Page& currentPage();

    std::shared_ptr<TextMeasurer> m_measurer;
    PageDocument m_document;
    bool m_started = false;
};

}  // namespace platform::printer
