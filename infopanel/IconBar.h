#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace infopanel {

// One icon bar of the panel window: the top bar (7 icons: weather, rain, mailer, information
// check, shopping, TV guide, settings) or the bottom bar (10: the suite's applications, support,
// help, end). Icons react to the pointer (hover, pressed) and report a click on an enabled icon.
class IconBar : public QWidget
{
    Q_OBJECT
public:
    enum Bar { Top = 0, Bottom = 1 };
    IconBar(Bar bar, QWidget* parent);

    // Lays the bar out for the size mode (1024 or 800) at (left, top) of the window.
    void layoutFor(int sizeMode, int left, int top);
    int count() const { return m_count; }
    QRect iconRect(int icon) const;
    // Icon index under a point of the bar, or -1.
    int icon_hit_test(const QPoint& p) const;
    QLabel* caption(int icon) const;

    // States of the top icons (drawn on the next paint).
    void setWeather(int code, int rainPercent);
    void setWeatherNone();
    void setMailer(int state);   // 0 not set up, 1 ready, 2 mail arrived
    void setInet(int state);     // 0 none, 1 offline, 2 connected, 3 syncing
    int inetState() const { return m_inet; }
    int mailerState() const { return m_mailer; }
    void setDisabled(int icon, bool disabled);

Q_SIGNALS:
    void iconClicked(int icon);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void drawIcon(QPainter& p, int icon, const QRect& r) const;

    Bar m_bar;
    int m_count;
    int m_sizeMode = 1024;
    int m_iconW = 58, m_iconH = 53, m_pitch = 86, m_offsetX = 0, m_barH = 52;
    int m_hover = -1;
    int m_state = 0;  // 0 none, 1 hover, 2 pressed
    int m_weatherCode = -1;
    int m_rain = -1;
    int m_mailer = 0;
    int m_inet = 0;
    QVector<bool> m_disabled;
    QVector<QLabel*> m_captions;
};

}  // namespace infopanel
