#pragma once

#include <QAbstractButton>
#include <functional>

namespace postcardprint {

// One large picture button of the launcher strip: its picture is drawn through its mask over
// the strip's background, which shows where the mask is white; it lights with a raised frame
// while the pointer is over it and sinks with a sunken frame while pressed (the picture one
// pixel further right and down), beside a focus mark; its tool tip names its command. Tab and
// Shift+Tab walk the strip's buttons, Enter gives the button's command.
class CLauncherButton : public QAbstractButton
{
    Q_OBJECT

public:
    CLauncherButton(const QString& toolTip, QWidget* parent = nullptr);
    // The picture (upper half) over its mask (lower half); the button becomes one pixel wider
    // than the picture on each side and half the bitmap's height. False for a null bitmap.
    bool SetImage(const QPixmap& image);
    QSize sizeHint() const override;
    // Drops the pressed and hot marks (the strip was deactivated).
    void clearMarks();
    bool isHot() const { return m_hot; }
    // Whether the button may not light with the pointer at this place of the screen: the frame
    // of its own side is the active window or lies under the pointer.
    std::function<bool(const QPoint& global)> blocked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setHot(bool hot);
    QPixmap m_image;
    bool m_hot = false;
};

}  // namespace postcardprint
