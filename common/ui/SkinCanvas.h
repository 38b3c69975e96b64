#pragma once

#include <QPixmap>
#include <QRectF>
#include <QWidget>

namespace common {

// Kept drawing for any widget: what the skin helpers paint stays on a layer of the widget
// (over its background, under its child controls) until the layer is cleared, and is shown
// again at every repaint without the helpers running.
namespace SkinCanvas {

// Clears the widget's layer (creating it on first use) to transparent.
void clear(QWidget* target);
// Paints a picture into the layer. Destination and source are in twips of the target; a
// negative destination width or height means the picture's natural size; an empty source
// means the whole picture.
void paintPicture(QWidget* target, const QPixmap& picture, double left, double top,
                  double width = -1, double height = -1, const QRectF& sourceTwips = QRectF());
// A line of one pixel from (x1, y1) to (x2, y2), in twips.
void line(QWidget* target, double x1, double y1, double x2, double y2, const QColor& color);
// The layer as it stands (transparent where nothing was painted).
QPixmap layer(QWidget* target);

}  // namespace SkinCanvas

// A picture box: a background colour, an optional picture at its top-left corner, and the kept
// drawing layer over them.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QColor m_backColor = QColor(255, 255, 255);
};

}  // namespace common
