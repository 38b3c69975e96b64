#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace lifeplanner {

class LifeToolBar;

// What the main window asks of the sheet it shows (the life design sheet or the money plan),
// which it opens by form name, and what the two sheets share: their menus and tool strip, and
// the tiled background below the strip.
class LifeSheet : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Closes the sheet; cancel 1 when it refuses (a message box of the program is up, or what
    // changed could not be saved) and stays open.
    void FrmUnLoad(int16_t& cancel);
    // Ends the program from the sheet: the sheet closes first, then the main window.
    void SubEnd();

protected:
    // Saves what changed; false (with the message shown) keeps the sheet open.
    virtual bool FncSaveChanges() = 0;

    // One entry of a menu: its object name, its text (empty: a separator), what it runs, and
    // the tool icon that runs the same (-1 none).
    struct MenuItem
    {
        QString name;
        QString text;
        std::function<void()> run;
        int icon = -1;
    };
    struct Menu
    {
        QString name;
        QString title;
        std::vector<MenuItem> items;
    };
    // Gives the sheet its menu bar ("mnuBar", over layout) and its tool strip (the first widget
    // of layout): icon k shows picture(k, size) with the text of the entry that names it as its
    // tip, and runs beforeIcon (when given) and then that entry. The menus run their entries
    // alone.
    LifeToolBar* SubCommandsBuild(QVBoxLayout* layout, const std::vector<Menu>& menus,
                                  const std::function<QPixmap(int, const QSize&)>& picture,
                                  const std::function<void()>& beforeIcon = {});
    // The sheet's height in twips as its layout rules count it: without its menu bar, which
    // the menus of a child window do not take from the window.
    int FncFormHeight() const;
    // Tiles the sheet below its tool strip with the skin's six background pieces in cells of
    // 70 x 69 pixels; nothing before the strip is built.
    void SubTileBackground();

    // Set once the sheet has saved and is closing, so its close does not save twice.
    bool m_closing = false;
    LifeToolBar* m_picTool = nullptr;

private:
    std::array<QLabel*, 6> m_imgMainTabBase{};  // hidden: the background pieces

Q_SIGNALS:
    // The sheet is closing.
    void ULoadForm();
};

}  // namespace lifeplanner
