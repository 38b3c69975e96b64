#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <vector>

class QAction;

// A picture strip with command areas, as the select strip of the main view (全選択, 選択解除):
// it shows one of three images of its picture, chosen by the state of its first two commands,
// and a click released in the area it was pressed in runs that area's command.
namespace addressbook {

class CCustomChk : public QWidget
{
    Q_OBJECT

public:
    explicit CCustomChk(QWidget* parent = nullptr);
    // The picture: three images of equal height stacked from top to bottom.
    void SetPicture(const QPixmap& picture);
    // Replaces the command areas: empty rectangles, neither enabled nor checked.
    void SetCommands(const std::vector<QAction*>& commands);
    void SetAreaRect(int area, const QRect& rect);
    // The state of an area's command, as the owner finds it. Area 0 checked shows image 2;
    // else area 1 enabled shows image 1, not enabled image 0.
    void UpdateEnabled(int area, bool enabled);
    void UpdateChecked(int area, bool checked);
    // Keeps the areas following their commands from now on, as the owner's command states
    // change: area 0 enabled and checked, area 1 enabled.
    void FollowCommands();
    int image() const { return m_image; }
    QSize sizeHint() const override;

    // The select strip's picture, drawn here: 全選択 on x 19-117 and 選択解除 on 117-229, each
    // image 20 pixels high; 選択解除 greyed in image 0, 全選択 pressed in in image 2.
    static QPixmap SelectStripPicture();
    static const QRect kSelectAllArea;
    static const QRect kClearSelectionArea;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Area
    {
        QAction* command = nullptr;
        QRect rect;
        bool enabled = false;
        bool checked = false;
    };
    void setImage(int image);
    void updateFromCommands();
    QPixmap m_picture;
    int m_image = 0;
    int m_pressed = -1;
    std::vector<Area> m_areas;
};

}  // namespace addressbook
