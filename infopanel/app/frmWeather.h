#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>

#include "infopanel/net/modInet.h"

class QLabel;
class QPushButton;

namespace infopanel {

class IconBar;

// The weather window "お天気情報": today's and tomorrow's forecast pictures of both areas,
// animated, with the dates, the area names, the chances of rain and tomorrow's temperatures.
class frmWeather : public QDialog
{
    Q_OBJECT
public:
    // top: the top icon bar, whose cell size, transparent colour and not-available cell the
    // pictures use. backColor: the skin's colour of the weather window (red in the low byte).
    frmWeather(const IconBar* top, int32_t backColor, QWidget* parent = nullptr);

    // Fills the window from the two area records (area 1, area 2).
    void fill(const std::array<modInet::WeatherType, 2>& records);
    // Draws the four pictures and moves on to the next frame; redrawAll also draws the
    // not-available cell where an area has no picture.
    void icon_draw_weather_dialog(bool redrawAll);

    bool shown(int i) const { return m_shown[i]; }
    int frame() const { return m_frame; }
    const QImage& canvas() const { return m_canvas; }
    static QPoint place(int i);

    QTimer tmrWeather_anim;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const IconBar* m_top;
    QColor m_back;
    QImage m_canvas;
    std::array<QImage, 4> m_pictures;
    std::array<bool, 4> m_shown{};
    int m_frame = 0;
    int m_nesting = 0;
    std::array<QLabel*, 4> m_lblDate{};
    std::array<QLabel*, 2> m_lblArea{};
    std::array<QLabel*, 10> m_lblRain{};
    std::array<QLabel*, 4> m_lblTemperature{};
    QPushButton* m_cmdClose = nullptr;
};

// "12" in full-width digits followed by the short weekday in brackets: "１７(木)".
QString icon_date_text(const QDate& date);
QString icon_rain_text(int32_t v);
QString icon_temperature_text(int32_t v);

}  // namespace infopanel
