#pragma once

#include <QMargins>
#include <QToolButton>

class QEnterEvent;

namespace common::ui {

// A picture button of a tool strip drawn as the suite's strips draw theirs: flat at rest, a
// raised frame (white top and left, black bottom and right) while the pointer is over it, and
// a sunken frame (black top and left, white bottom and right) with the picture moved one pixel
// right and down while the button is held. A disabled button is drawn flat and greyed. The
// button's text goes under its picture when its style says so.
class BevelToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit BevelToolButton(QWidget* parent = nullptr);

    // What the frame shows now.
    enum class Frame { None, Raised, Sunken };
    Frame frame() const;

    // Where the frame's lines stand, in pixels in from the button's edges: 0 all round (the
    // default) draws them on the edges. A strip that frames its icons one pixel in from their
    // top and left, on the first column past their right edge and two pixels above their bottom
    // makes its buttons one pixel wider than their icons and sets (1, 1, 0, 1).
    void setFrameMargins(const QMargins& margins);
    QMargins frameMargins() const { return m_frameMargins; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_hot = false;
    QMargins m_frameMargins;
};

}  // namespace common::ui
