#include "infopanel/app/IconBar.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "infopanel/data/modConfig.h"
#include "infopanel/data/modSkin.h"
#include "infopanel/net/modInet.h"

namespace infopanel {

namespace {

const char* const kTopCaptions[] = {"お天気",     "降水確率", "メーラ起動", "情報チェック",
                                    "お買物情報", "TV番組表", "パネル設定"};
const char* const kBottomCaptions[] = {
    "rorov",        "日課",           "dez",      "家計簿", "料理",
    "ライフプラン", "ユーティリティ", "サポート", "ヘルプ", "終了"};

// Counts one entry of a routine driven by timers; a nested entry returns at once.
class Nesting
{
public:
    explicit Nesting(int& counter) : m_counter(counter) { ++m_counter; }
    ~Nesting() { --m_counter; }
    bool nested() const { return m_counter > 1; }

private:
    int& m_counter;
};

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

QString tooltipFor(int icon, bool checking, bool disabled, const QString& mailFailure)
{
    // A mail check that failed says why on the mail icon until the next check, whether or not
    // a mail program is set to start from it.
    if (icon == 2 && !checking && !mailFailure.isEmpty()) return mailFailure;
    const char* text = "";
    switch (icon) {
        case 0:
        case 1:
            text = checking   ? "最新情報をチェックしています"
                   : disabled ? "地域またはインターネットが未設定です"
                              : "クリックすると詳細情報を表示します";
            break;
        case 2:
            text = checking   ? "最新情報をチェックしています"
                   : disabled ? "メーラーが未設定です"
                              : "設定したメーラーを起動します";
            break;
        case 3:
            text = checking   ? "最新情報をチェックしています"
                   : disabled ? "オフラインです"
                              : "最新情報をチェックします";
            break;
        case 4:
            text = "お買物情報を表示します";
            break;
        case 5:
            text = "ＴＶ番組表を表示します";
            break;
        case 6:
            text = "生活情報パネルの設定を行います";
            break;
        default:
            break;
    }
    return QString::fromUtf8(text);
}

}  // namespace

IconBar::IconBar(Bar bar, IconWindowState* window, QWidget* parent)
    : QWidget(parent),
      m_bar(bar),
      m_window(window),
      m_lngCount(bar == Top ? 7 : 10),
      m_lngLast(bar == Top ? 6 : 9)
{
    setObjectName(QStringLiteral("picIcons%1").arg(int(bar)));
    setMouseTracking(true);
    m_arrIcons.resize(m_lngCount);
    m_window->bars[bar] = this;
    for (int i = 0; i < m_lngCount; ++i) {
        auto* label = new QLabel(
            QString::fromUtf8(bar == Top ? kTopCaptions[i] : kBottomCaptions[i]), parent);
        label->setObjectName(QStringLiteral("%1%2")
                                 .arg(bar == Top ? QStringLiteral("lblTop_labels")
                                                 : QStringLiteral("lblBottom_labels"))
                                 .arg(i));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_captions << label;
    }
}

bool IconBar::icon_initialize(const PanelSkinType& skin)
{
    m_sizeMode = skin.lngSize;
    m_arrIcons = QVector<IconType>(m_lngCount);
    for (QImage& strip : m_strips) strip = QImage();
    m_bLoaded = false;
    m_lngHover_icon = -1;
    m_lngState = 0;
    return m_arrIcons.size() == m_lngCount && m_captions.size() == m_lngCount &&
           m_lngLast == m_lngCount - 1;
}

void IconBar::icon_layout(int sizeMode, int left, int top)
{
    m_sizeMode = sizeMode;
    const bool big = sizeMode == 1024;
    if (m_bar == Top) {
        m_lngIcon_width = big ? 58 : 44;
        m_lngIcon_height = big ? 53 : 40;
        m_lngCell_width = big ? 86 : 68;
        m_lngOffset_x = 0;
        m_barHeight = big ? 52 : 40;
    } else {
        m_lngIcon_width = big ? 64 : 50;
        m_lngIcon_height = big ? 62 : 50;
        m_lngCell_width = big ? 80 : 62;
        m_lngOffset_x = big ? 0 : 20;
        m_barHeight = big ? 47 : 37;
    }
    m_lngOffset_y = 0;
    m_lngBack_width = 64;
    m_lngBack_height = 65;
    setGeometry(left, top, (m_lngLast + 1) * m_lngCell_width, m_barHeight);
    QFont f = parentWidget() ? parentWidget()->font() : font();
    if (m_bar == Bottom) f.setPointSize(big ? 9 : 8);
    for (QLabel* l : std::as_const(m_captions)) {
        l->setFont(f);
        l->adjustSize();
    }
    // Two neighbouring captions that would meet (long names in the 800 layout) keep a gap of a
    // few pixels: the wider of them takes a smaller size until they do.
    constexpr int kGap = 4;
    for (int i = 0; i + 1 < m_lngCount; ++i) {
        QLabel* a = m_captions[i];
        QLabel* b = m_captions[i + 1];
        while ((a->width() + b->width()) / 2 + kGap > m_lngCell_width) {
            QLabel* wider = a->width() >= b->width() ? a : b;
            QFont smaller = wider->font();
            if (smaller.pointSizeF() <= 6) break;
            smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
            wider->setFont(smaller);
            wider->adjustSize();
        }
    }
    for (int i = 0; i < m_lngCount; ++i) {
        QLabel* l = m_captions[i];
        l->move(left + (m_lngIcon_width - l->width()) / 2 + m_lngOffset_x + i * m_lngCell_width,
                top + m_barHeight + m_lngOffset_y);
    }
    icon_capture_background(left, top);
}

void IconBar::icon_capture_background(int left, int top)
{
    // What the window shows behind the bar, without the bar itself.
    QWidget* w = parentWidget();
    const bool wasVisible = isVisible();
    if (wasVisible) hide();
    QImage behind(width(), m_lngBack_height, QImage::Format_RGB32);
    behind.fill(buttonFace());
    if (w) {
        QPainter p(&behind);
        w->render(&p, QPoint(), QRegion(left, top, width(), m_lngBack_height),
                  QWidget::DrawWindowBackground);
    }
    m_picBack = behind.copy(0, 0, m_lngBack_width, m_lngBack_height);
    m_picBar = behind;
    if (wasVisible) show();
    update();
}

bool IconBar::loadStrip(int strip, int cols, int rows, int cellW, int cellH, const QString& file)
{
    QImage s(cols * cellW, rows * cellH, QImage::Format_RGB32);
    s.fill(buttonFace());
    // The colour of a freshly cleared strip is what counts as transparent in every strip.
    m_transparent = int32_t(s.pixel(0, 0) & 0xFFFFFF);
    m_strips[strip] = s;
    if (file.isEmpty()) return true;
    QImage picture(file);
    if (picture.isNull()) return false;
    QPainter p(&m_strips[strip]);
    p.drawImage(0, 0, picture);
    return true;
}

bool IconBar::icon_load_pictures(int sizeMode)
{
    m_bLoaded = false;
    const QString dir = modConfig::paths().programFolder + QStringLiteral("res/%1/").arg(sizeMode);
    bool ok = true;
    const int w = m_lngIcon_width, h = m_lngIcon_height;
    m_strips[StripWeather] = QImage();
    ok &= loadStrip(StripRain, 11, 2, w, h, dir + QStringLiteral("rain.gif"));
    ok &= loadStrip(StripInet1, 5, 10, w, h, dir + QStringLiteral("inet1.gif"));
    ok &= loadStrip(StripInet2, 29, 1, w, h, dir + QStringLiteral("inet2.gif"));
    m_lngHover_icon = -1;
    m_lngState = 0;
    for (IconType& icon : m_arrIcons) icon.picSource = -1;
    icon_set_weather_none();
    icon_set_mailer_none();
    icon_set_inet_none();
    const int columns[3][4] = {{14, 15, 17, 18}, {19, 20, 22, 23}, {24, 25, 27, 28}};
    for (int k = 0; k < 3; ++k) {
        const int* c = columns[k];
        setIcon(4 + k, StripInet2, IconType::Rollover, c[0], 0, c[1], c[2], c[0], c[3], false);
    }
    icon_draw_all();
    m_bLoaded = ok;
    return ok;
}

bool IconBar::icon_load_launcher_pictures(int sizeMode)
{
    m_bLoaded = false;
    const QString dir = modConfig::paths().programFolder + QStringLiteral("res/%1/").arg(sizeMode);
    const bool ok = loadStrip(StripLauncher, 5, 10, m_lngIcon_width, m_lngIcon_height,
                              dir + QStringLiteral("launcher.gif"));
    m_lngHover_icon = -1;
    m_lngState = 0;
    for (int i = 0; i < m_lngCount; ++i)
        setIcon(i, StripLauncher, IconType::Rollover, 0, i, 1, 3, 0, 4, false);
    m_bLoaded = ok;
    return ok;
}

bool IconBar::icon_free_pictures()
{
    for (int s : {StripWeather, StripRain, StripInet1, StripInet2}) m_strips[s] = QImage();
    return true;
}

void IconBar::setIcon(int i, int strip, int kind, int col, int row, int first, int last, int normal,
                      int active, bool disabled)
{
    IconType& t = m_arrIcons[i];
    t.picSource = strip;
    t.lngKind = kind;
    t.lngCol = col;
    t.lngRow = row;
    t.lngFirst = first;
    t.lngLast = last;
    t.lngNormal = normal;
    t.lngActive = active;
    t.bDisabled = disabled;
}

// ---- States of the top icons ---------------------------------------------------------------

void IconBar::icon_set_weather_none()
{
    setIcon(0, StripInet2, IconType::Fixed, 0, 0, 0, 0, 0, 0, true);
    setIcon(1, StripInet2, IconType::Fixed, 1, 0, 1, 1, 0, 0, true);
}

void IconBar::icon_set_weather(int32_t code, int32_t rain)
{
    const bool weatherOk = icon_load_weather_picture(code, true);
    if (weatherOk)
        setIcon(0, StripWeather, IconType::Animation, 0, 0, 0, 1, 0, 0, false);
    else
        setIcon(0, StripInet2, IconType::Fixed, 0, 0, 0, 0, 0, 0, true);
    const int32_t tenth = rain / 10;  // truncates toward zero: -1 gives column 0
    if (tenth >= 0 && tenth <= 10)
        setIcon(1, StripRain, IconType::Fixed, tenth, 0, tenth, tenth, 0, 0, false);
    else
        setIcon(1, StripInet2, IconType::Fixed, 1, 0, 1, 1, 0, 0, !weatherOk);
}

void IconBar::icon_set_mailer_none()
{
    setIcon(2, StripInet2, IconType::Fixed, 2, 0, 2, 2, 0, 0, true);
}

void IconBar::icon_set_mail_arrived(bool disabled)
{
    setIcon(2, StripInet1, IconType::Animation, 0, 0, 0, 2, 3, 0, disabled);
}

void IconBar::icon_set_mail_failure(const QString& text) { m_window->mailFailure = text; }

QString IconBar::mailFailure() const { return m_window->mailFailure; }

void IconBar::icon_set_mailer_ready(bool disabled)
{
    setIcon(2, StripInet2, IconType::Rollover, 3, 0, 4, 6, 3, 7, disabled);
}

void IconBar::icon_set_inet_connected(int32_t type)
{
    m_window->g_bChecking = false;
    if (type == 1)
        setIcon(3, StripInet1, IconType::ActiveAnimation, 0, 0, 0, 4, 7, 8, false);
    else
        setIcon(3, StripInet1, IconType::ActiveAnimation, 0, 0, 0, 4, 4, 5, false);
}

void IconBar::icon_set_inet_offline(int32_t type)
{
    m_window->g_bChecking = false;
    if (type == 1)
        setIcon(3, StripInet2, IconType::Rollover, 9, 0, 10, 12, 9, 13, false);
    else
        setIcon(3, StripInet2, IconType::Fixed, 8, 0, 8, 8, 0, 0, true);
}

void IconBar::icon_set_inet_none()
{
    m_window->g_bChecking = false;
    setIcon(3, StripInet2, IconType::Fixed, 8, 0, 8, 8, 0, 0, true);
}

void IconBar::icon_set_inet_syncing(int32_t type)
{
    m_window->g_bChecking = true;
    setIcon(3, StripInet1, IconType::Animation, 0, 0, 0, 2, type == 1 ? 9 : 6, 0, true);
    for (int i = 0; i <= 2; ++i)
        setIcon(i, StripInet1, IconType::Animation, 0, 0, 0, 2, i, 0, true);
}

bool IconBar::icon_load_weather_picture(int32_t code, bool night)
{
    return icon_load_weather_picture(m_strips[StripWeather], code, night);
}

bool IconBar::icon_load_weather_picture(QImage& strip, int32_t code, bool night) const
{
    if (code < 1000 || code > 9999) return false;
    strip = QImage(2 * m_lngIcon_width, m_lngIcon_height, QImage::Format_RGB32);
    strip.fill(buttonFace());
    const QString file = modConfig::paths().programFolder +
                         QStringLiteral("res/%1/").arg(m_sizeMode) +
                         modWeather::weather_icon_file(code, night);
    QImage picture(file);
    if (picture.isNull()) return false;
    QPainter p(&strip);
    p.drawImage(0, 0, picture);
    return true;
}

namespace {

// The cell with every pixel of the transparent colour made see-through.
QImage keyedCell(const QImage& source, const QRect& cell, int32_t transparent)
{
    QImage img = source.copy(cell).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = QRgb(transparent) | 0xFF000000u;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (line[x] == key) line[x] = 0;
        }
    }
    return img;
}

}  // namespace

void IconBar::icon_draw_weather_picture(QImage& destination, int x, int y, const QImage& source,
                                        int column, int row, const QColor& back) const
{
    if (source.isNull()) return;
    const QRect cell(column * m_lngIcon_width, row * m_lngIcon_height, m_lngIcon_width,
                     m_lngIcon_height);
    QPainter p(&destination);
    // The work picture is cleared to the window's colour first.
    p.fillRect(QRect(QPoint(x, y), cell.size()), back);
    p.drawImage(x, y, keyedCell(source, cell, m_transparent));
}

// ---- Drawing -------------------------------------------------------------------------------

QPoint IconBar::drawnCell(int i) const
{
    if (i < 0 || i > m_lngLast) return QPoint(-1, -1);
    const IconType& t = m_arrIcons[i];
    const bool hovered = i == m_lngHover_icon;
    switch (t.lngKind) {
        case IconType::Rollover: {
            int col = t.lngNormal;
            if (hovered && m_lngState == 1)
                col = t.lngCol;
            else if (hovered && m_lngState == 2)
                col = t.lngActive;
            return QPoint(col, t.lngRow);
        }
        case IconType::Animation:
            return QPoint(t.lngCol, t.lngNormal);
        case IconType::ActiveAnimation:
            return QPoint(t.lngCol, hovered && (m_lngState == 1 || m_lngState == 2) ? t.lngActive
                                                                                    : t.lngNormal);
        case IconType::Fixed:
            return QPoint(t.lngCol, t.lngRow);
        default:
            return QPoint(-1, -1);
    }
}

void IconBar::icon_draw(int i)
{
    const QPoint cell = drawnCell(i);
    if (cell.x() < 0 || m_picBar.isNull()) return;
    QImage temp(m_lngIcon_width, m_lngIcon_height, QImage::Format_ARGB32);
    temp.fill(Qt::transparent);
    QPainter p(&temp);
    p.drawImage(0, 0, m_picBack);
    const IconType& t = m_arrIcons[i];
    if (t.picSource >= 0 && !m_strips[t.picSource].isNull()) {
        // Pixels of the transparent colour leave the background as it is.
        const QRect r(cell.x() * m_lngIcon_width, cell.y() * m_lngIcon_height, m_lngIcon_width,
                      m_lngIcon_height);
        p.drawImage(0, 0, keyedCell(m_strips[t.picSource], r, m_transparent));
    }
    p.end();
    QPainter bar(&m_picBar);
    bar.setCompositionMode(QPainter::CompositionMode_Source);
    bar.drawImage(m_lngCell_width * i + m_lngOffset_x, m_lngOffset_y, temp);
    update(QRect(m_lngCell_width * i + m_lngOffset_x, m_lngOffset_y, m_lngIcon_width,
                 m_lngIcon_height));
}

void IconBar::icon_draw_all()
{
    Nesting n(m_drawAllNesting);
    if (n.nested()) return;
    for (int i = 0; i <= m_lngLast; ++i) icon_draw(i);
}

void IconBar::icon_animate()
{
    Nesting n(m_animateNesting);
    if (n.nested()) return;
    int start = 0;
    if (!m_window->g_bChecking) start = m_arrIcons[2].lngKind == IconType::Animation ? 3 : 2;
    for (int i = start; i <= m_lngLast; ++i) {
        IconType& t = m_arrIcons[i];
        if (t.lngKind != IconType::Animation && t.lngKind != IconType::ActiveAnimation) continue;
        if (++t.lngCol > t.lngLast) t.lngCol = t.lngFirst;
        icon_draw(i);
    }
}

void IconBar::icon_animate_weather()
{
    Nesting n(m_weatherNesting);
    if (n.nested() || m_window->g_bChecking) return;
    const auto step = [this](int i) {
        IconType& t = m_arrIcons[i];
        if (++t.lngCol > t.lngLast) t.lngCol = t.lngFirst;
        icon_draw(i);
    };
    if (m_arrIcons[0].lngKind == IconType::Animation ||
        m_arrIcons[0].lngKind == IconType::ActiveAnimation)
        step(0);
    if (m_arrIcons[2].lngKind == IconType::Animation) step(2);
}

void IconBar::icon_animate_rollover()
{
    Nesting n(m_rolloverNesting);
    if (n.nested()) return;
    const int i = m_lngHover_icon;
    if (i < 0 || i > m_lngLast || m_arrIcons[i].lngKind != IconType::Rollover || m_lngState != 1)
        return;
    IconType& t = m_arrIcons[i];
    if (t.lngCol < t.lngLast)
        ++t.lngCol;
    else
        m_window->tmrIcon_rollovered.stop();
    icon_draw(i);
}

void IconBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_picBar.isNull()) p.drawImage(0, 0, m_picBar);
}

// ---- Pointer -------------------------------------------------------------------------------

QRect IconBar::iconRect(int icon) const
{
    return QRect(m_lngOffset_x + icon * m_lngCell_width, m_lngOffset_y, m_lngIcon_width,
                 std::min(m_lngIcon_height, m_barHeight));
}

QString IconBar::captionText(Bar bar, int icon)
{
    const int count = bar == Top ? 7 : 10;
    if (icon < 0 || icon >= count) return QString();
    return QString::fromUtf8(bar == Top ? kTopCaptions[icon] : kBottomCaptions[icon]);
}

QLabel* IconBar::caption(int icon) const { return m_captions.value(icon); }

int IconBar::icon_hit_test(const QPoint& pt)
{
    const int x = pt.x() - m_lngOffset_x;
    const int y = pt.y() - m_lngOffset_y;
    int r;
    if (y < 0 || y > m_lngIcon_height)
        r = -1;
    else if (x < 0 || x > m_lngCount * m_lngCell_width)
        r = -2;
    else if (x / m_lngCell_width > m_lngLast)
        r = -10;
    else if (x % m_lngCell_width > m_lngIcon_width)
        r = -3;
    else
        r = m_arrIcons[x / m_lngCell_width].bDisabled ? -4 : x / m_lngCell_width;
    QString tip;
    if (m_bar == Top && (r >= 0 || r == -4)) {
        const int i = x / m_lngCell_width;
        tip = tooltipFor(i, m_window->g_bChecking, m_arrIcons[i].bDisabled, m_window->mailFailure);
    }
    if (toolTip() != tip) setToolTip(tip);
    return r;
}

bool IconBar::icon_press(int i)
{
    if (i == m_lngHover_icon && m_lngState == 2) return false;
    m_lngState = 2;
    if (i >= 0 && i <= m_lngLast && m_arrIcons[i].lngKind == IconType::Rollover)
        m_window->tmrIcon_rollovered.stop();
    m_lngHover_icon = i;
    return true;
}

bool IconBar::icon_hover(int i)
{
    if (i == m_lngHover_icon && m_lngState == 1) return false;
    if (i == m_lngHover_icon && m_lngState == 2) {
        m_lngState = 1;
        return true;
    }
    if (i >= 0 && i <= m_lngLast && m_arrIcons[i].lngKind == IconType::Rollover) {
        m_arrIcons[i].lngCol = m_arrIcons[i].lngFirst;
        m_window->tmrIcon_rollovered.start();
    }
    m_lngState = 1;
    m_lngHover_icon = i;
    return true;
}

bool IconBar::icon_leave(int i)
{
    if (i == m_lngHover_icon && m_lngState == 0) return false;
    m_lngState = 0;
    if (i >= 0 && i <= m_lngLast && m_arrIcons[i].lngKind == IconType::Rollover)
        m_window->tmrIcon_rollovered.stop();
    m_lngHover_icon = -1;
    return true;
}

void IconBar::clearHover()
{
    unsetCursor();
    m_window->m_lngHover_bar = -1;
    m_window->m_lngHover_icon = -1;
}

void IconBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int r = icon_hit_test(e->position().toPoint());
    m_window->m_lngPressed_icon = r;
    if (r < 0) {
        e->ignore();  // a free place, a gap or a disabled icon: the window is dragged
        return;
    }
    icon_press(r);
    icon_draw(r);
}

void IconBar::mouseMoveEvent(QMouseEvent* e)
{
    if ((e->buttons() & Qt::LeftButton) && m_window->m_lngPressed_icon < 0) {
        e->ignore();  // a window drag goes on
        return;
    }
    const int r = icon_hit_test(e->position().toPoint());
    if (icon_is_pressed()) return;
    if (!m_window->m_bCheck_mouse) {
        m_window->m_bCheck_mouse = true;
        m_window->tmrIcon_check_mouse.start();
    }
    const int hovered = m_window->m_lngHover_icon;
    if (r < 0) {
        if (icon_leave(hovered)) {
            icon_draw(hovered);
            clearHover();
        }
        m_window->tmrIcon_check_mouse.stop();
        m_window->m_bCheck_mouse = false;
        return;
    }
    if (r != hovered) {
        icon_leave(hovered);
        icon_draw(hovered);
    }
    if (icon_hover(r)) {
        icon_draw(r);
        setCursor(Qt::PointingHandCursor);
        m_window->m_lngHover_bar = m_bar;
        m_window->m_lngHover_icon = r;
    }
}

void IconBar::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int pressed = m_window->m_lngPressed_icon;
    if (pressed < 0) {
        e->ignore();  // the end of a window drag
        return;
    }
    const int r = icon_hit_test(e->position().toPoint());
    if (r == pressed) {
        m_window->m_lngPressed_icon = -1;
        if (icon_hover(r)) icon_draw(r);
        m_window->m_lngHover_bar = m_bar;
        m_window->m_lngHover_icon = r;
        Q_EMIT iconClicked(r);
    } else if (icon_leave(pressed)) {
        icon_draw(pressed);
        clearHover();
        m_window->m_lngPressed_icon = -1;
    }
}

void IconBar::pointerWatch()
{
    const int hovered = m_window->m_lngHover_icon;
    const int r = icon_hit_test(mapFromGlobal(QCursor::pos()));
    if (icon_is_pressed() || r >= 0) return;
    if (icon_leave(hovered)) {
        icon_draw(hovered);
        clearHover();
    }
    m_window->tmrIcon_check_mouse.stop();
    m_window->m_bCheck_mouse = false;
}

IconBarWatch::IconBarWatch(IconWindowState* state, QObject* parent)
    : QObject(parent), m_state(state)
{
    m_state->tmrIcon_rollovered.setInterval(310);
    m_state->tmrIcon_check_mouse.setInterval(230);
    connect(&m_state->tmrIcon_rollovered, &QTimer::timeout, this, [this] {
        for (IconBar* bar : m_state->bars) {
            if (bar) bar->icon_animate_rollover();
        }
    });
    connect(&m_state->tmrIcon_check_mouse, &QTimer::timeout, this, &IconBarWatch::tick);
}

void IconBarWatch::tick()
{
    Nesting n(m_state->checkMouseNesting);
    if (n.nested()) return;
    const int bar = m_state->m_lngHover_bar;
    if (bar < 0 || bar > 1 || m_state->m_lngHover_icon < 0 || !m_state->bars[bar]) return;
    m_state->bars[bar]->pointerWatch();
}

}  // namespace infopanel
