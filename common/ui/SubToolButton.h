#pragma once

#include <QPixmap>
#include <QPushButton>

namespace common::ui {

// A button of a view's sub-tool area, which switches between the views that show one thing in
// different ways: a picture of a small plate lettered with the view's name. While it is held
// down it shows its pressed look, the plate sunk and darker; the button of the view that is
// showing stands fixed in that look and does nothing.
class SubToolButton : public QPushButton
{
    Q_OBJECT

public:
    SubToolButton(const QString& name, QWidget* parent = nullptr);

    // The button of the view itself: drawn pressed for good and without action.
    void setFixedDown(bool fixed);
    bool isFixedDown() const { return m_fixed; }

    // The plate lettered with the name, `size` pixels, at rest or pressed; the letters shrink
    // until the name fits the plate.
    static QPixmap FncPicture(const QString& name, QSize size, bool pressed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_fixed = false;
};

}  // namespace common::ui
