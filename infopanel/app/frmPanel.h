/*
 * Declares the panel's main window as a widget that keeps its bars, button pictures and titles as
 * raw pointers in fixed members, with its timers public so that other code can start, stop and
 * connect them. The look of the buttons is held as one index and one state for the whole window,
 * not per button, beside a single strip pixmap. Other code reaches the widgets through unchecked
 * accessors and learns of a print request through a signal.
 */
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

#include "infopanel/app/IconBar.h"
#include "infopanel/data/modSkin.h"

class QMenu;

namespace infopanel {

class PanelControlClass;
class PanelPart;

// The panel's only main window: the skin background, the two icon bars, the part buttons and
// titles, the parts the window carries, and the timers of the icon bars.
class frmPanel : public QWidget
{
    Q_OBJECT
public:
    explicit frmPanel(PanelControlClass* owner);
    ~frmPanel() override;

    void setBackground(const QPixmap& picture);
    // Hands out a reference to the member, so a caller that needs the picture beyond the window's
    // life has to copy it.
    const QPixmap& background() const { return m_background; }

    bool load_button_pictures(const PanelSkinType& skin);
    void free_button_pictures();
    void draw_button(int i);
    void show_button(int i);
    void hide_button(int i);
    bool load_title_pictures(const PanelSkinType& skin);
    void free_title_pictures();

    // The index goes into the array unchecked: bar must be 0 or 1.
    IconBar* picIcons(int bar) const { return m_bars[bar]; }
    // Unchecked as well: i runs from 0 to 5.
    QLabel* picButtons(int i) const { return m_buttons[i]; }
    QLabel* imgCalendar_title() const { return m_calendarTitle; }
    QLabel* imgInfo_title() const { return m_infoTitle; }
    QLabel* imgRecipes_title() const { return m_recipesTitle; }
    QLabel* imgTitles(int n) const { return m_titles[n]; }
    PanelPart* ownPart(const QString& name) const;

    QTimer tmrIcon_anim;
    QTimer tmrIcon_weather;
    QTimer tmrAuto_sync;
    QTimer tmrSync_timeout;
    QTimer tmrPop3_timeout;

    // The program folder's "res/" pictures.
    static QString resFolder();

    // Set when the user unloads the window.
    bool unloading() const { return m_unloading; }

Q_SIGNALS:
    void printRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onButtonEvent(int i, QEvent* event);
    bool set_button_pressed(int i);
    bool set_button_hover(int i);
    bool set_button_normal(int i);

    PanelControlClass* m_owner;
    QPixmap m_background;
    QPixmap m_buttonStrip;
    int m_buttonW = 16, m_buttonH = 16;
    // Starts at -1, which equals none of the indices 0 to 5.
    int m_buttonIndex = -1;
    int m_buttonState = 0;
    QPoint m_ptDrag;
    bool m_bDragging = false;
    bool m_unloading = false;
    IconWindowState m_iconState;
    std::array<IconBar*, 2> m_bars{};
    std::array<QLabel*, 6> m_buttons{};
    QLabel* m_calendarTitle = nullptr;
    QLabel* m_infoTitle = nullptr;
    QLabel* m_recipesTitle = nullptr;
    std::array<QLabel*, 4> m_titles{};
    QMenu* m_menu = nullptr;
    // An entry turns null by itself when its part is deleted, but stays in the list, so test each
    // one before use.
    QList<QPointer<PanelPart>> m_ownParts;
};

}  // namespace infopanel
