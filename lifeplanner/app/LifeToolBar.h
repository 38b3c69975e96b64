#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <array>

class QLabel;

namespace common::ui {
class BevelToolButton;
}

namespace lifeplanner {

// The tool strip of the design sheet and the money plan: white, 960 twips high across the
// sheet, painted from the skin's tool-bar pieces (the left end, six icon slots, the separator,
// fill pieces and the right end) and holding six picture icons of 840 x 720 twips, the first
// at 510 twips, each standing on its slot. An icon shows the raised frame while the pointer is
// over it, the sunken frame with its picture one pixel right and down while it is held, the
// raised frame again when it is let go, and none once the pointer has left it for the strip
// or another icon. The frame's lines stand one pixel in from the icon's top and left, on the
// first column past its right edge and two pixels above its bottom, so each icon's button is
// one pixel wider than its slot. Painting the strip again after a size change is the strip's
// own affair.
class LifeToolBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kIconCount = 6;

    explicit LifeToolBar(QWidget* parent = nullptr);

    // The picture and tool tip of icon index (0-5).
    void setIcon(int index, const QPixmap& picture, const QString& tip);
    common::ui::BevelToolButton* icon(int index) const;
    // The size of an icon's picture: its slot less a margin for the frame.
    static QSize iconSize();

Q_SIGNALS:
    void IconClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SubDrawToolBar();

    std::array<common::ui::BevelToolButton*, kIconCount> m_icons{};
    std::array<QLabel*, 5> m_imgToolBase{};  // hidden: left, slot, separator, fill, right
};

}  // namespace lifeplanner
