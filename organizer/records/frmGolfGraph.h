#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;

namespace platform::flexgrid {
class FlexGrid;
}

namespace organizer::records {

// "ゴルフ": the OUT, IN, TOTAL and putt scores of the golf cards listed in the list window, one
// column per card in the list's order, as lines for ten cards at a time above a grid of all of
// them, with a scroll bar through the cards. It reads the cards once when it opens.
class frmGolfGraph : public QDialog
{
    Q_OBJECT

public:
    explicit frmGolfGraph(QWidget* parent = nullptr);
    ~frmGolfGraph() override;

    // The value axis after rounding, and the points each line has (for the ten slots).
    float axisMaximum() const { return m_max; }
    float axisMinimum() const { return m_min; }
    int16_t points() const { return m_points; }
    // Draws the ten slots from the grid's left column onto a painter's rectangle.
    void SubDrawGraph(class QPainter& painter, const QRectF& target) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SubSetGraphGrid(int cols);
    void SubLoad();
    std::vector<float> SubGetRowValues(int row) const;
    int leftColumn() const;
    void unload();

    QWidget* p = nullptr;
    platform::flexgrid::FlexGrid* grid = nullptr;
    QScrollBar* scr = nullptr;
    QLabel* non_lbl = nullptr;
    QPushButton* btn_close = nullptr;
    float m_max = 0;
    float m_min = 999;
    int16_t m_points = 0;
    bool m_unloaded = false;
};

}  // namespace organizer::records
