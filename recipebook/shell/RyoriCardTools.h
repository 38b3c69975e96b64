#pragma once

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

class QAction;
class QEvent;
class QLabel;
class QMenuBar;
class QToolButton;
class QWidget;

// The tool strip and menus the recipe book's card windows (the recipe card and the food card)
// build alike. Command numbers are the tool icons' indices (see toolpictures::toolIcon).
namespace recipebook::cardtools {

// The five hidden pieces the strip is painted from on every resize, made in `strip`.
std::array<QLabel*, 5> addToolBase(QWidget* strip);

// A tool button in `strip`: the drawn picture of command `icon` with `caption` under it.
QToolButton* addToolButton(QWidget* strip, const QString& name, int icon, const QString& caption);

// Which picture the page button shows while the pointer moves over tool icon `icon`: over the
// page button, its left half shows the previous icon (10), its right half the next icon (9);
// over any other icon it is at rest (8). `event` is a mouse move or enter on `button`.
int pageHalfAt(int icon, const QWidget* button, QEvent* event);

struct MenuItem
{
    const char* text;
    int command;  // below 0: a separator
};

// Adds the menu `title` (object name `name`) to `bar`; its entries are named "<name>Item_<n>"
// in order, separators too, and are appended to `actions`. Choosing an entry calls `command`
// with its number.
void addMenu(QMenuBar* bar, const char* name, const QString& title,
             std::initializer_list<MenuItem> items, QList<QAction*>& actions,
             const std::function<void(int)>& command);

// The menus every card has after its data menu: "ページ送り" (previous 10, next 9) and
// "ヘルプ" (6).
void addPageAndHelpMenus(QMenuBar* bar, QList<QAction*>& pageActions, QList<QAction*>& helpActions,
                         const std::function<void(int)>& command);

}  // namespace recipebook::cardtools
