#pragma once

#include <QPixmap>
#include <QTimer>
#include <array>

#include "infopanel/parts/PanelPart.h"

class QLabel;
class QMenu;
class QAction;

namespace infopanel {

class SNTPControl;

// The panel's clock: day of the month, weekday, hours and minutes with a blinking colon and the
// month's picture, laid out by the skin. It also sets the computer's clock from a time server;
// the panel decides when, and shows the outcome.
class ClockPlugin : public PanelPart
{
    Q_OBJECT

public:
    explicit ClockPlugin(QWidget* parent = nullptr);
    ~ClockPlugin() override;

    QString NTPServerName() const;
    void setNTPServerName(const QString& server) override;
    int32_t DateColor() const { return m_dateColor; }
    void setDateColor(int32_t color);
    int32_t DayColor() const { return m_dayColor; }
    void setDayColor(int32_t color);
    int32_t TimeColor() const { return m_timeColor; }
    void setTimeColor(int32_t color);
    bool NTPEnabled() const { return m_syncEnabled; }
    void setNTPEnabled(bool enabled) override;
    int32_t PLUGIN_CurrentMode() const { return m_mode; }
    int32_t PLUGIN_synchronize() override;
    bool PLUGIN_set_skin(const PanelSkinType& skin) override;

    SNTPControl& sntp() { return *m_sntp; }
    QMenu* clockMenu() const { return m_menu; }
    QLabel* label(int index) const { return m_labels.at(size_t(index)); }
    QTimer& tickTimer() { return m_tick; }
    // Shows the given time (the tick passes the current one).
    void refreshDisplay(const QDateTime& now);
    // One tick at the given time: the display, then the hour's change.
    void tick(const QDateTime& now);
    // How the desktop's date and time settings are opened; empty when this desktop has none.
    static QStringList dateSettingsCommand();

Q_SIGNALS:
    // The time service answered whether the clock may be set.
    void privilegeKnown(bool may);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void openMenu(const QPoint& globalPos);
    void openDateSettings();

    std::array<QLabel*, 5> m_labels{};
    SNTPControl* m_sntp = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_synchronize = nullptr;
    QAction* m_settings = nullptr;
    QTimer m_tick;
    QPixmap m_background;
    QPixmap m_months;
    QPixmap m_surface;
    QRect m_monthRect;
    QString m_skinFolder;
    int32_t m_dateColor = 0xFFFFFF;
    int32_t m_dayColor = 0xFFFFFF;
    int32_t m_timeColor = 0xFFFFFF;
    int32_t m_mode = 0;
    int32_t m_backColor = 0;
    bool m_maySetClock = false;
    bool m_privilegeKnown = false;
    bool m_syncPending = false;
    bool m_syncEnabled = false;
    bool m_ntpSetByPanel = false;
    int m_lastHour = 0;
    int m_syncNesting = 0;
};

}  // namespace infopanel
