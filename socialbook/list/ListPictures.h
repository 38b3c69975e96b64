#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures of the social book's list window, drawn for it: the topic picture, the three
// main-tab icons, the tool icons, the option strip, the delete icon and the sort marks.
namespace socialbook::ListPictures {

QPixmap topic(const QSize& size);
// 0 the address book, 1 gifts received, 2 gifts given.
QIcon mainTab(int index);
// By the tool icon's index: 0 search, 1 list printing, 2 column order, 3 card, 4 help, 5 close,
// 7 postcards, 8 to the address book.
QIcon tool(int index);
// The option strip: all rows, or search results.
QPixmap optionStrip(bool searched);
QIcon deleteIcon();
// Starts drawing the main-tab, tool and delete icons on the thread pool, for a list window about
// to be built; the window takes them when it asks (see PicturesAhead).
void SubDrawAhead();
QPixmap sortMark(bool ascending);

}  // namespace socialbook::ListPictures
