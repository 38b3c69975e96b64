#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "platform/printer/TextMeasurer.h"

class QPainter;

namespace platform::printer {

// The pages of a document as drawing steps in twips from the paper's corner. Recording first
// and sending at the end lets a cancelled job vanish whole, and lets one document go to the
// screen, a PDF file and a printer alike.
struct PenSpec
{
    QColor color = Qt::black;
    double width = 0;  // twips; 0 is the thinnest line the device draws
    int style = 0;     // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 solid
};

struct BrushSpec
{
    QColor color = Qt::black;
    int style = 1;  // 0 solid, 1 transparent, 2..7 hatches
};

struct PageItem
{
    enum class Kind { Text, Line, Rect, Ellipse, Image };
    Kind kind = Kind::Line;
    QRectF box;   // text: top-left and size; rect, ellipse, image: the box
    QLineF line;  // line
    QString text;
    int font = -1;  // index into PageDocument::fonts
    double ascent = 0;
    PenSpec pen;
    BrushSpec brush;
    int image = -1;  // index into PageDocument::images
};

struct Page
{
    int paperCode = 9;
    bool landscape = false;
    QSizeF paper;  // twips, as oriented
    std::vector<PageItem> items;
};

class PageDocument
{
public:
    std::vector<Page> pages;
    std::vector<FontSpec> fonts;
    std::vector<QImage> images;

    int fontIndex(const FontSpec& font);
    int addImage(const QImage& image);
    void clear();
};

// Draws one page on a painter whose logical unit is one twip from the paper's corner.
void renderPage(QPainter& painter, const PageDocument& document, int pageIndex);

// The page as a picture at the given pixels per twip (white paper).
QImage renderPageImage(const PageDocument& document, int pageIndex, double pixelsPerTwip);

}  // namespace platform::printer
