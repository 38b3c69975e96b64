#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>

class QAbstractButton;

// The organizer's pictures, drawn here so that the program needs no image files: the tool icons
// of the list window and the card windows (with their greyed look for a command that cannot
// run), the box icons, the kind-tab icons, the sort marks of the list's captions, the memo
// balloon and the card page's background.
namespace organizer::OrbIcons {

enum class Kind {
    Search,
    Print,
    Settings,
    CardShow,
    Help,
    Exit,
    Graph,
    New,
    SaveNew,
    SaveOver,
    Delete,
    List,
    Close,
    Back,
    Forward,
    Memo,
    Score,
    Picture,
    Password,
    RowDelete,
    Belongings,
    Records,
    SafeKeeper,
};

// The drawing of a kind, size pixels square; faded draws it in grey.
QPixmap picture(Kind kind, int size = 32, bool faded = false);
// The drawing with its grey twin as the disabled look.
QIcon icon(Kind kind, int size = 32);
// Puts the drawing on a button: the picture alone, the caption becomes its tool tip and
// accessible name, and the button looks raised while the mouse is over it (a tool button) or
// flat (a push button).
void dress(QAbstractButton* button, Kind kind, int iconPx = 32);
// The picture of a card window's tool icon by its index (0 new, 1 save as new, 2 save over,
// 3 delete, 4 print, 5 list, 6 help, 7 close, 10 back, 11 forward, 12 password); New for any other
// index.
Kind cardToolKind(int index);

// The sort mark of the column the list is sorted by: a small triangle pointing up for ascending,
// down for descending.
QPixmap sortMark(bool ascending);
// The icon of a kind tab: a drawing for each belongings kind, otherwise a badge in the box's
// colour with the first character of the kind's name.
QPixmap kindIcon(int16_t kind, const QString& title, int size = 24);
// Paints the tool-bar strip (a picture box) from the suite's skin: its left end, one slot per
// icon, the fill to its right end. The skin pieces are kept as hidden children of the strip.
void paintToolStrip(QWidget* strip, int slots);
// The side of the memo balloon its tail points from, towards the memo icon.
enum class Tail { Down, Right, Up };
// The memo balloon behind the memo's first lines; the tail takes up to 10 px of its height (or
// of its width, pointing right).
QPixmap balloon(int width, int height, Tail tail = Tail::Down);
// The background of a card page: a light sheet with a ruled frame.
QImage cardPage(int width = 760, int height = 600);

}  // namespace organizer::OrbIcons
