#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <array>

class QLabel;

namespace infopanel {

struct PanelSkinType;

class IconBar;

// What the window keeps for both bars: the pressed and hovered icon, the pointer watch, the
// rollover timer (shared: when one bar's rollover ends it stops for both) and whether an
// information check runs.
struct IconWindowState
{
    int32_t m_lngPressed_icon = -1;
    int32_t m_lngHover_bar = -1;
    int32_t m_lngHover_icon = -1;
    bool m_bCheck_mouse = false;
    bool g_bChecking = false;
    QString mailFailure;         // why the last mail check failed, empty after one that worked
    QTimer tmrIcon_rollovered;   // 310 ms
    QTimer tmrIcon_check_mouse;  // 230 ms
    std::array<IconBar*, 2> bars{};
    int checkMouseNesting = 0;
};

// One icon of a bar: which strip cell it shows and how it reacts.
struct IconType
{
    enum Kind { Rollover = 0, Animation = 1, ActiveAnimation = 2, Fixed = 3 };
    int picSource = -1;  // strip index (IconBar::Strip), -1 none
    int32_t lngKind = Fixed;
    int32_t lngCol = 0;
    int32_t lngRow = 0;
    int32_t lngFirst = 0;
    int32_t lngLast = 0;
    int32_t lngNormal = 0;
    int32_t lngActive = 0;
    bool bDisabled = false;
};

// One icon bar of the panel window: the top bar (7 icons: weather, rain, mailer, information
// check, shopping, TV guide, settings) or the bottom bar (10: the suite's applications,
// support, help, end). Each icon is a cell of a picture strip of the program's "res/<size>/"
// folder, drawn transparently over the window's background behind the bar; icons react to the
// pointer with a rollover and a pressed picture and report a click on an enabled icon.
class IconBar : public QWidget
{
    Q_OBJECT
public:
    enum Bar { Top = 0, Bottom = 1 };
    enum Strip { StripWeather = 0, StripRain, StripInet1, StripInet2, StripLauncher, StripCount };
    IconBar(Bar bar, IconWindowState* window, QWidget* parent);
    // The caption under an icon ("家計簿"); empty for a number beyond the bar.
    static QString captionText(Bar bar, int icon);

    // Binds the bar to the skin's layout size and sizes its icon table afresh (every icon
    // empty, no strip loaded, nothing hovered). False when the table does not match the bar.
    bool icon_initialize(const PanelSkinType& skin);
    int32_t sizeMode() const { return m_sizeMode; }

    // Lays the bar out for the size mode (1024 or 800) at (left, top) of the window, places the
    // captions and captures the window's background behind the bar.
    void icon_layout(int sizeMode, int left, int top);
    void layoutFor(int sizeMode, int left, int top) { icon_layout(sizeMode, left, top); }
    void icon_capture_background(int left, int top);
    // Top bar: the rain and internet strips and the first states; bottom: the launcher strip.
    // False when a strip could not be read (the icons then show only the background).
    bool icon_load_pictures(int sizeMode);
    bool icon_load_launcher_pictures(int sizeMode);
    bool icon_free_pictures();
    bool loaded() const { return m_bLoaded; }

    // States of the top icons; nothing is drawn (the caller draws).
    void icon_set_weather_none();
    void icon_set_weather(int32_t code, int32_t rain);
    void icon_set_mailer_none();
    void icon_set_mail_arrived(bool disabled);
    void icon_set_mailer_ready(bool disabled);
    // Why the last mail check failed, shown as the mail icon's tooltip (empty: it did not).
    void icon_set_mail_failure(const QString& text);
    QString mailFailure() const;
    void icon_set_inet_connected(int32_t type);
    void icon_set_inet_offline(int32_t type);
    void icon_set_inet_none();
    void icon_set_inet_syncing(int32_t type);

    void icon_draw(int i);
    void icon_draw_all();
    void icon_animate();
    void icon_animate_weather();
    void icon_animate_rollover();

    // The icon under a point of the bar, or -1 beside the icons (vertically), -2 beside them
    // (horizontally), -10 past the last, -3 in a gap, -4 on a disabled icon. Also sets the
    // bar's tooltip.
    int icon_hit_test(const QPoint& p);
    bool icon_press(int i);
    bool icon_hover(int i);
    bool icon_leave(int i);
    bool icon_is_pressed() const { return m_lngState == 2; }

    // The forecast picture of a weather code into the weather strip (two top cells).
    bool icon_load_weather_picture(int32_t code, bool night);
    // The same into a strip of the caller's (the weather window's pictures).
    bool icon_load_weather_picture(QImage& strip, int32_t code, bool night) const;
    // One cell (column, row) of a strip drawn transparently at (x, y) of a picture, with the
    // top bar's cell size.
    void icon_draw_weather_picture(QImage& destination, int x, int y, const QImage& source,
                                   int column, int row, const QColor& back) const;
    const QImage& strip(int s) const { return m_strips[s]; }
    QSize cellSize() const { return QSize(m_lngIcon_width, m_lngIcon_height); }

    int count() const { return m_lngCount; }
    QRect iconRect(int icon) const;
    QLabel* caption(int icon) const;
    const IconType& icon(int i) const { return m_arrIcons[i]; }
    int hoverIcon() const { return m_lngHover_icon; }
    int state() const { return m_lngState; }
    // The bar's picture as drawn (what the window shows).
    const QImage& picture() const { return m_picBar; }
    // The strip cell of icon i as it is drawn now (column, row); (-1, -1) when nothing.
    QPoint drawnCell(int i) const;
    int32_t transparentColor() const { return m_transparent; }

Q_SIGNALS:
    void iconClicked(int icon);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class IconBarWatch;
    void setIcon(int i, int strip, int kind, int col, int row, int first, int last, int normal,
                 int active, bool disabled);
    bool loadStrip(int strip, int cols, int rows, int cellW, int cellH, const QString& file);
    void clearHover();
    void pointerWatch();

    Bar m_bar;
    IconWindowState* m_window;
    int32_t m_lngCount;
    int32_t m_lngLast;
    int32_t m_sizeMode = 1024;
    int32_t m_lngIcon_width = 58, m_lngIcon_height = 53, m_lngCell_width = 86;
    int32_t m_lngOffset_x = 0, m_lngOffset_y = 0, m_barHeight = 52;
    int32_t m_lngBack_width = 64, m_lngBack_height = 65;
    bool m_bLoaded = false;
    int32_t m_lngHover_icon = -1;
    int32_t m_lngState = 0;  // 0 none, 1 hover, 2 pressed
    int32_t m_transparent = 0;
    QVector<IconType> m_arrIcons;
    QVector<QLabel*> m_captions;
    std::array<QImage, StripCount> m_strips;
    QImage m_picBack;
    QImage m_picBar;
    int m_drawAllNesting = 0, m_animateNesting = 0, m_weatherNesting = 0, m_rolloverNesting = 0;
};

// The window's side of the two bars: the shared state and timers, and the pointer watch that
// takes the hover look away once the pointer has left a bar without a move event on it.
class IconBarWatch : public QObject
{
    Q_OBJECT
public:
    IconBarWatch(IconWindowState* state, QObject* parent);
    void tick();

private:
    IconWindowState* m_state;
};

}  // namespace infopanel
