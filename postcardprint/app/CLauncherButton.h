#pragma once

#include <QAbstractButton>

namespace postcardprint {

// One large picture button of the launcher strip: its face is drawn raised, sunk while
// pressed, with a hot mark while the pointer is over it and a focus mark; its tool tip names
// its command.
class CLauncherButton : public QAbstractButton
{
    Q_OBJECT

public:
    CLauncherButton(int face, const QString& toolTip, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Drops the pressed and hot marks (the strip was deactivated).
    void clearMarks();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_face;
    bool m_hot = false;
};

}  // namespace postcardprint
