#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <functional>
#include <vector>

#include "common/ui/BevelToolButton.h"

// The social book's skin, drawn for it in code: the pieces its windows are painted from (the
// tool-bar strip, the background tiles, the main-tab column, the paper behind the sub-tool
// icons and the delete icon's base), the picture buttons that stand on those pieces, and the
// hover look that draws and erases their frames on the strip itself.
namespace socialbook::OtukiaiSkin {

// Tool-bar strip pieces, all `height` pixels high: 0 left end (34 wide), 1 slot (56), 2
// separator (13), 3 fill (58), 4 right end (3). The slot is alike in every column but its last,
// so a frame erased from its first columns leaves the strip as it was painted.
QPixmap toolPiece(int index, int height);
// The window background's six tiles, 70 × 69: 0 top row, 1 top-right cell, 2 left column and
// inside, 3 right column, 4 bottom row, 5 bottom-right cell.
QPixmap backPiece(int index);
// The main-tab column: the picture of the highlighted tab (0 address book, 1 gifts received, 2
// gifts given) in the column's size, the filler piece (62 high) and the foot piece (11 high).
QPixmap tabHighlight(int tab, const QSize& size);
QPixmap tabFiller(int width);
QPixmap tabFoot(int width);
// The topic picture at the top left, the strip's left shade and the program's word under the
// topic.
QPixmap topic(const QSize& size);
QPixmap toolLeft(const QSize& size);
QPixmap topicSub(const QSize& size);
// The paper behind the card sheet's sub-tool icons: the sheet's own colour.
QPixmap noteBase(const QSize& size);
// The base of the list's delete icon.
QPixmap cmdBase(const QSize& size);

// A picture button standing on a painted strip: it draws its picture only, so the frames that
// the strip carries under it (raised, sunken, erased) are what a person sees. Its frame state is
// the bevel button's.
common::ui::BevelToolButton* newSkinIcon(QWidget* parent);

// The hover look of the picture buttons of one strip: a raised frame around the button under
// the pointer, the frame of the button left erased from the strip's erase piece, a sunken frame
// while a button is held and a raised one when it is let go. Buttons are given in the strip's
// order; the hover index is the position in that list, -1 for none.
class StripHover : public QObject
{
    Q_OBJECT

public:
    StripHover(QWidget* strip, std::function<QPixmap()> erasePiece, QObject* parent);
    void setButtons(const std::vector<QWidget*>& buttons);
    int hoverIndex() const { return m_hover; }
    // Forgets the marked button without drawing (after the strip was painted anew).
    void reset() { m_hover = -1; }
    // What the pointer did, by the button's position (-1: over the bare strip).
    void moveOver(int index);
    void press(int index);
    void release(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_strip;
    std::function<QPixmap()> m_erasePiece;
    std::vector<QWidget*> m_buttons;
    int m_hover = -1;
};

}  // namespace socialbook::OtukiaiSkin
