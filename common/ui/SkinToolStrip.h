#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace common::ui {

class BevelToolButton;

// A window's tool strip: white, 960 twips high, painted from the skin's tool-bar pieces (the
// left end, one slot per icon, the separator, fill pieces and the right end), holding picture
// icons of 840 x 720 twips at 120 twips down. An icon shows the raised frame while the pointer
// is over it, the sunken frame with its picture a pixel right and down while it is held, and
// none once the pointer has left it. The frame's right line stands on the first column past
// the slot, as the skin frames its icons, so each icon's button is one pixel wider than its
// slot. The strip paints itself again after every size change.
class SkinToolStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kIconWidth = 840;  // twips
    static constexpr int kIconHeight = 720;

    // iconLefts: each icon's left edge in twips, by index; an icon is named
    // iconName.arg(index). The strip is at least as wide as its rightmost icon.
    SkinToolStrip(const std::vector<int>& iconLefts, const QString& iconName,
                  QWidget* parent = nullptr);

    int iconCount() const { return int(m_icons.size()); }
    BevelToolButton* icon(int index) const;
    // The icons' left edges side by side from 510 twips on, one slot of 840 twips each: the
    // strip of a window whose commands always stand in the same places.
    static std::vector<int> FncSideBySide(int count);
    // Gives an icon its picture, shown alone at the picture's size, and its caption as its
    // text, tip and accessible name.
    void setIconPicture(int index, const QPixmap& picture, const QString& caption);
    // Moves an icon to stand with its left edge at leftTwips, at the strip's icon top and size:
    // a strip whose icons change places with the view's state.
    void setIconLeft(int index, int leftTwips);
    // How many icon slots the strip paints (all its icons unless set): a strip whose icons
    // come and go paints as many as it shows.
    void setSlotCount(int slots);

    // The six background pieces a skinned window tiles below its strips, as hidden image
    // controls of the window named "imgMainTabBase_" + index.
    static std::array<QLabel*, 6> FncBackgroundPieces(QWidget* window);

Q_SIGNALS:
    void IconClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SubDrawToolBar();

    std::vector<BevelToolButton*> m_icons;
    std::array<QLabel*, 5> m_imgToolBase{};  // hidden: left, slot, separator, fill, right
    int m_slots = -1;
};

// The background of a skinned window below one of its strips: tiled from the skin's six pieces
// (FncBackgroundPieces) whenever the window is shown or resized, and drawn under everything the
// window shows. Owned by the window.
class SkinBackTiles : public QObject
{
public:
    SkinBackTiles(QWidget* window, QWidget* strip);
    // Tiles again now, as after a change of the strip's place.
    void SubTile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QWidget* m_strip;
    std::array<QLabel*, 6> m_pieces{};
};

}  // namespace common::ui
