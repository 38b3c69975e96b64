/*
 * Shows two forecast pictures for each of two areas and animates them from a timer. fill() copies
 * the records into labels and pictures, then has everything drawn once; after that each timer tick
 * draws the next frame into an off-screen canvas, and paintEvent only copies that canvas to the
 * window. Pictures, dates and temperatures share the index area * 2 + column, while rain labels
 * use area * 5 + position. The icon bar passed in does the loading and drawing, so it must outlive
 * the window.
 */
#include "infopanel/app/frmWeather.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "infopanel/app/IconBar.h"
#include "infopanel/data/modCommon.h"
#include "platform/text/Cp932.h"

namespace infopanel {

namespace {
constexpr int kWidth = 560;
constexpr int kHeight = 500;
constexpr int kFirstFrame = 0;
constexpr int kLastFrame = 1;
}  // namespace

QString icon_date_text(const QDate& date)
{
    static const char* const kDays[] = {"日", "月", "火", "水", "木", "金", "土"};
    // Qt numbers the days from Monday = 1 to Sunday = 7, and the remainder moves Sunday to the
    // front of the table: a Thursday is 4 and gives 木, a Sunday is 7 % 7 = 0 and gives 日.
    return platform::text::toWide(QString::number(date.day())) + u'(' +
           QString::fromUtf8(kDays[date.dayOfWeek() % 7]) + u')';
}

QString icon_rain_text(int32_t v)
{
    // Values outside 0 to 100 become a dash; 0 itself is a real chance and is printed.
    return v >= 0 && v <= 100 ? QString::number(v) : QStringLiteral("-");
}

QString icon_temperature_text(int32_t v)
{
    // Only values below -100 count as missing, so -100 would still be printed.
    return v < -100 ? QStringLiteral("-") : QString::number(v);
}

QPoint frmWeather::place(int i)
{
    // Top row for the first area, bottom row for the second, 238 pixels lower, the same step the
    // constructor uses for the labels. The index is not checked and must be 0 to 3.
    static const QPoint kPlaces[] = {{150, 102}, {380, 102}, {150, 340}, {380, 340}};
    return kPlaces[i];
}

frmWeather::frmWeather(const IconBar* top, int32_t backColor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_top(top),
      m_back(modCommon::vb_color(backColor))
{
    setObjectName(QStringLiteral("frmWeather"));
    setWindowTitle(QString::fromUtf8("お天気情報"));
    setFixedSize(kWidth, kHeight);
    m_canvas = QImage(kWidth, kHeight, QImage::Format_RGB32);
    m_canvas.fill(m_back);
    const auto label = [this](const QString& name, int x, int y, int w) {
        auto* l = new QLabel(QStringLiteral("-"), this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 20);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    for (int area = 0; area < 2; ++area) {
        // Everything of the second area sits 238 pixels below the first.
        const int y = area * 238;
        m_lblArea[area] = label(QStringLiteral("lblArea%1").arg(area), 20, y + 40, 520);
        m_lblArea[area]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Until a valid forecast fills the row, its area says that none is set.
        m_lblArea[area]->setText(QString::fromUtf8("未設定"));
        for (int k = 0; k < 3; ++k)
            m_lblRain[area * 5 + k] =
                label(QStringLiteral("lblRain%1").arg(area * 5 + k), 110 + k * 46, y + 165, 40);
        // These continue the numbering after the three labels on the left: for the second area
        // they are 5 + 3 = 8 and 9.
        for (int k = 0; k < 2; ++k)
            m_lblRain[area * 5 + 3 + k] =
                label(QStringLiteral("lblRain%1").arg(area * 5 + 3 + k), 360 + k * 46, y + 165, 40);
        // The even index takes the high temperature in red, the odd one the low in blue; fill()
        // relies on this order.
        m_lblTemperature[area * 2] =
            label(QStringLiteral("lblTemperature%1").arg(area * 2), 450, y + 108, 60);
        m_lblTemperature[area * 2]->setStyleSheet(QStringLiteral("color: red;"));
        m_lblTemperature[area * 2 + 1] =
            label(QStringLiteral("lblTemperature%1").arg(area * 2 + 1), 450, y + 132, 60);
        m_lblTemperature[area * 2 + 1]->setStyleSheet(QStringLiteral("color: blue;"));
    }
    for (int i = 0; i < 4; ++i) {
        m_lblDate[i] =
            label(QStringLiteral("lblDate%1").arg(i), place(i).x() - 10, place(i).y() - 24, 80);
        m_lblDate[i]->setText(QString::fromUtf8("００日"));
    }
    m_cmdClose = new QPushButton(QString::fromUtf8("閉じる"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setGeometry(kWidth - 110, kHeight - 40, 90, 28);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    tmrWeather_anim.setInterval(350);
    connect(&tmrWeather_anim, &QTimer::timeout, this, [this] { icon_draw_weather_dialog(false); });
    // Ticks may arrive before fill(). No picture is marked as shown then, so they draw nothing on
    // the canvas and merely step the frame.
    tmrWeather_anim.start();
}

void frmWeather::fill(const std::array<modInet::WeatherType, 2>& records)
{
    // Both rows show the same two days. addDays carries over the end of a month, so the 31st is
    // followed by the 1st.
    const auto dates = [this](const QDate& d) {
        m_lblDate[0]->setText(icon_date_text(d));
        m_lblDate[1]->setText(icon_date_text(d.addDays(1)));
        m_lblDate[2]->setText(m_lblDate[0]->text());
        m_lblDate[3]->setText(m_lblDate[1]->text());
    };
    for (int area = 0; area < 2; ++area) {
        const modInet::WeatherType& w = records[area];
        if (!w.valid) {
            // Drops both pictures of the area and leaves its labels untouched; on a first fill
            // these still read 未設定 and dashes.
            m_shown[area * 2] = m_shown[area * 2 + 1] = false;
            continue;
        }
        m_shown[area * 2] =
            m_top->icon_load_weather_picture(m_pictures[area * 2], w.weather1, true);
        m_shown[area * 2 + 1] =
            m_top->icon_load_weather_picture(m_pictures[area * 2 + 1], w.weather2, false);
        // The first area sets the dates; the second does so only when the first has no valid
        // record.
        if (area == 0 || !records[0].valid) dates(w.timestamp.date());
        m_lblArea[area]->setText(w.areaname);
        // The order must match the label positions: three values for the left picture, then two
        // for the right.
        const int32_t rains[] = {w.rain11, w.rain12, w.rain13, w.rain21, w.rain22};
        for (int k = 0; k < 5; ++k) m_lblRain[area * 5 + k]->setText(icon_rain_text(rains[k]));
        m_lblTemperature[area * 2]->setText(icon_temperature_text(w.high2));
        m_lblTemperature[area * 2 + 1]->setText(icon_temperature_text(w.low2));
    }
    m_frame = kFirstFrame;
    // The full redraw is needed here because timer ticks skip places without a picture, where an
    // old one would otherwise remain on the canvas.
    icon_draw_weather_dialog(true);
}

void frmWeather::icon_draw_weather_dialog(bool redrawAll)
{
    // A call that arrives while a drawing is under way returns at once, without drawing or moving
    // the frame on.
    if (m_nesting > 0) return;
    ++m_nesting;
    for (int i = 0; i < 4; ++i) {
        if (m_shown[i])
            m_top->icon_draw_weather_picture(m_canvas, place(i).x(), place(i).y(), m_pictures[i],
                                             m_frame, 0, m_back);
        else if (redrawAll)
            m_top->icon_draw_weather_picture(m_canvas, place(i).x(), place(i).y(),
                                             m_top->strip(IconBar::StripInet2), 0, 0, m_back);
    }
    // Steps 0, 1, 0, 1. Each completed call advances it, so after fill() has drawn frame 0 the
    // next tick draws frame 1.
    if (++m_frame > kLastFrame) m_frame = kFirstFrame;
    update();
    --m_nesting;
}

void frmWeather::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_canvas);
}

}  // namespace infopanel
