#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QMimeData;
class QSpacerItem;
class QVBoxLayout;

namespace platform::flexgrid {

class FlexGrid;

// Grids with the same columns stacked in one column of a window and used as one sheet: each
// grid's fixed columns (its labels) stay in place while the other columns scroll together, only
// the bottom grid shows a horizontal scroll bar, and every grid keeps its scrolled columns in line
// with the others, also a grid without a vertical scroll bar (it leaves that bar's width free).
// A drop of the accepted data kind on any grid is reported with the cell under the pointer.
//
// The stack owns its grids. Heights are the caller's: a grid keeps the height given to it, and
// the room left over stays below the last grid.
class FlexGridStack : public QWidget
{
    Q_OBJECT

public:
    explicit FlexGridStack(QWidget* parent = nullptr);
    ~FlexGridStack() override;

    // Appends a new grid, named `name`, below the others.
    FlexGrid* addGrid(const QString& name);
    int count() const { return int(m_grids.size()); }
    FlexGrid* grid(int index) const;
    // -1 when the grid is not one of the stack's.
    int indexOf(const QObject* grid) const;

    // A column's width in twips, in every grid.
    void setColWidth(int col, int twips);
    // Whether the grid shows a vertical scroll bar; without it the bar's width stays free on its
    // right, so its columns stand under those of the grids that have one.
    void setVerticalScroll(int index, bool on);
    bool verticalScroll(int index) const;
    // Leaves `twips` free on the left of grid index: the grid starts that much further right and
    // ends where the others end, so a first column as much narrower than theirs keeps its other
    // columns under theirs.
    void setIndent(int index, int twips);
    // Puts widget (made the stack's child) in the room that setIndent left beside grids first to
    // last, as high as they are together; it follows them when they move or change height.
    void setSideWidget(QWidget* widget, int first, int last);
    // A grid's height in twips, its frame included.
    void setGridHeight(int index, int twips);
    int gridHeight(int index) const;

    // The first scrollable column in view; the same in every grid.
    int LeftCol() const;
    void setLeftCol(int col);
    // Painting of every grid off or on.
    void setRedraw(bool redraw);

    // Drops whose data carries this format are accepted on the cells of every grid; an empty
    // format accepts no drops.
    void setDropFormat(const QString& mimeType);
    QString dropFormat() const { return m_dropFormat; }

Q_SIGNALS:
    // Data was dropped on grid `index`, at the cell (row, col) under the pointer: fixed rows and
    // columns keep their numbers, -1 is outside the cells. The receiver decides what a heading
    // takes; the data lives only during the call.
    void DragDrop(int index, int row, int col, const QMimeData* data);
    // The grids scrolled to another first column (by any grid or by setLeftCol).
    void Scrolled(int leftCol);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(FlexGrid* from, int value);
    void applyMargins(int index);
    void placeSideWidgets();

    struct Slot
    {
        QWidget* box = nullptr;
        FlexGrid* grid = nullptr;
        bool vertical = true;
        QSpacerItem* indent = nullptr;  // the room left free on the grid's left
    };
    struct Side
    {
        QWidget* widget = nullptr;
        int first = 0;
        int last = 0;
    };
    std::vector<Side> m_sides;
    std::vector<FlexGrid*> m_grids;
    std::vector<Slot> m_slots;
    QVBoxLayout* m_layout = nullptr;
    QString m_dropFormat;
    bool m_following = false;
};

}  // namespace platform::flexgrid
