#pragma once

#include <QWidget>

namespace postcardprint {

class CThumbnailList;
struct ThumbnailItem;

// One thumbnail of the picture list: the picture drawn into its box, the file name under it,
// a raised frame around the selected one. A press selects it, a double click opens it; the
// list decides what that does. The picture is asked for on the cell's first paint, so only
// the cells that come into view are ever drawn.
class CThumbnailCell : public QWidget
{
    Q_OBJECT

public:
    CThumbnailCell(ThumbnailItem* item, CThumbnailList* list);
    ThumbnailItem* item() const { return m_item; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ThumbnailItem* m_item;
    CThumbnailList* m_list;
};

}  // namespace postcardprint
