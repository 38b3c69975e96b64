/*
 * Draws the upper or lower icon bar of the panel and turns a completed left click on an icon into
 * iconClicked with its index. layoutFor sets the measures from which iconRect works out each
 * icon's place, and painting, hit testing and caption placement all go through iconRect, so they
 * stay in step. The mouse handlers share m_hover, the icon concerned, and m_state, which is 0 for
 * idle, 1 for hovered and 2 for pressed; drawIcon reads both. The setters store a state and ask
 * for a repaint.
 */
#include "infopanel/IconBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace infopanel {

namespace {
// The position in these tables is the icon index, which iconClicked also reports and drawIcon
// tests for. Captions and colours must have as many entries as m_count, 7 for the top and 10 for
// the bottom, since they are read without a range check.
const char* const kTopCaptions[] = {"お天気", "降水確率", "メーラ起動", "情報チェック",
                                    "お買物情報", "TV番組表", "パネル設定"};
const char* const kBottomCaptions[] = {"rorov", "日課", "dez", "家計簿", "料理",
                                       "ライフプラン", "ユーティリティ", "サポート", "ヘルプ", "終了"};
// Colours of the suite's own icon set, one per icon.
const QColor kTopColors[] = {QColor(0xF2, 0xA6, 0x3B), QColor(0x5B, 0x9B, 0xD5), QColor(0x7E, 0xB2, 0x6D),
                             QColor(0x4F, 0x81, 0xBD), QColor(0xE0, 0x6C, 0x75), QColor(0x9B, 0x6F, 0xC4),
                             QColor(0x8C, 0x8C, 0x8C)};
const QColor kBottomColors[] = {QColor(0xE8, 0x7A, 0x90), QColor(0x6C, 0xB5, 0x8E), QColor(0xC9, 0x9A, 0x5B),
                                QColor(0x4F, 0x9D, 0xD8), QColor(0xF0, 0x8A, 0x3C), QColor(0x7A, 0x86, 0xD6),
                                QColor(0x8E, 0x9A, 0xA6), QColor(0x5C, 0xB8, 0xB2), QColor(0xB5, 0x8E, 0xD0),
                                QColor(0xD0, 0x5A, 0x5A)};
}  // namespace

IconBar::IconBar(Bar bar, QWidget* parent)
    : QWidget(parent), m_bar(bar), m_count(bar == Top ? 7 : 10)
{
    setObjectName(QStringLiteral("picIcons%1").arg(int(bar)));
    // Without tracking, move events arrive only while a button is held, and hovering would not be
    // noticed.
    setMouseTracking(true);
    // Also sets the size of the list, so it must come before any access by icon index.
    m_disabled.fill(false, m_count);
    for (int i = 0; i < m_count; ++i) {
        // The captions are children of the bar's parent, because they lie below the bar's
        // rectangle and would be clipped inside it.
        auto* label = new QLabel(QString::fromUtf8(bar == Top ? kTopCaptions[i] : kBottomCaptions[i]),
                                 parent);
        label->setObjectName(QStringLiteral("%1%2").arg(bar == Top ? QStringLiteral("lblTop_labels")
                                                                   : QStringLiteral("lblBottom_labels"))
                                 .arg(i));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Mouse events on a caption go to what lies beneath it, so the text takes no clicks
        // itself.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_captions << label;
    }
}

void IconBar::layoutFor(int sizeMode, int left, int top)
{
    m_sizeMode = sizeMode;
    // Only 1024 selects the large measures; any other value gives the small ones.
    const bool big = sizeMode == 1024;
    if (m_bar == Top) {
        m_iconW = big ? 58 : 44;
        m_iconH = big ? 53 : 40;
        m_pitch = big ? 86 : 68;
        m_offsetX = 0;
        m_barH = big ? 52 : 40;
    } else {
        m_iconW = big ? 64 : 50;
        m_iconH = big ? 62 : 50;
        m_pitch = big ? 80 : 62;
        m_offsetX = big ? 0 : 20;
        m_barH = big ? 47 : 37;
    }
    // For example, the large top bar is 7 * 86 = 602 wide, and the small bottom bar 10 * 62 + 20 =
    // 640.
    setGeometry(left, top, m_count * m_pitch + m_offsetX, m_barH);
    QFont f = font();
    if (m_bar == Bottom)
        f.setPointSize(big ? 9 : 8);
    for (int i = 0; i < m_count; ++i) {
        QLabel* l = m_captions[i];
        l->setFont(f);
        const QRect r = iconRect(i);
        // A caption spans the whole pitch, so half the free space is taken off again to reach the
        // start of the slot. For icon 2 of the small top bar, 148 - 12 = 136. The bar's own left
        // and top are added because the label is placed in the parent's coordinates.
        l->setGeometry(left + r.left() - (m_pitch - m_iconW) / 2, top + m_barH, m_pitch, 16);
    }
    update();
}

QRect IconBar::iconRect(int icon) const
{
    // Centres the icon in its slot and cuts it to the bar's height. Icon 1 of the large top bar
    // starts at 86 + 14 = 100 and is 52 high, not 53.
    return QRect(m_offsetX + icon * m_pitch + (m_pitch - m_iconW) / 2, 0, m_iconW,
                 std::min(m_iconH, m_barH));
}

// The gaps between icons belong to none of them and give -1, as does the offset at the left of the
// bar.
int IconBar::icon_hit_test(const QPoint& p) const
{
    for (int i = 0; i < m_count; ++i) {
        if (iconRect(i).contains(p))
            return i;
    }
    return -1;
}

// An index out of range gives a null pointer.
QLabel* IconBar::caption(int icon) const { return m_captions.value(icon); }

void IconBar::setWeather(int code, int rainPercent)
{
    m_weatherCode = code;
    m_rain = rainPercent;
    update();
}

// Negative values stand for "not known"; drawIcon then shows "-" for both weather icons.
void IconBar::setWeatherNone() { setWeather(-1, -1); }
void IconBar::setMailer(int state) { m_mailer = state; update(); }
void IconBar::setInet(int state) { m_inet = state; update(); }
void IconBar::setDisabled(int icon, bool disabled)
{
    // An index outside the bar is ignored. A disabled icon is drawn grey and takes no press.
    if (icon >= 0 && icon < m_count)
        m_disabled[icon] = disabled;
    update();
}

void IconBar::drawIcon(QPainter& p, int icon, const QRect& r) const
{
    QColor c = m_bar == Top ? kTopColors[icon] : kBottomColors[icon];
    if (m_disabled[icon])
        c = QColor(0xB0, 0xB0, 0xB0);
    const bool hovered = icon == m_hover && m_state == 1;
    const bool pressed = icon == m_hover && m_state == 2;
    if (hovered)
        c = c.lighter(115);
    if (pressed)
        c = c.darker(115);
    // The margin of 4 at the right and bottom leaves room for the shadow, which reaches 2 further,
    // or 3 with the shift of a pressed icon.
    QRect box = r.adjusted(4, 2, -4, -4);
    if (pressed)
        box.translate(1, 1);
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 40));
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c);
    p.fillPath(path, g);
    p.setPen(QPen(c.darker(130), 1));
    p.drawPath(path);
    // A glyph per icon: the first character of its caption, or the state of a top icon.
    QString glyph = m_captions[icon]->text().left(1);
    // The tests below replace the default letter for the top icons that show a state; the bottom
    // bar always keeps the first character.
    if (m_bar == Top && icon == 0)
        glyph = m_weatherCode < 0 ? QStringLiteral("-") : QString::fromUtf8("晴");
    if (m_bar == Top && icon == 1)
        glyph = m_rain < 0 ? QStringLiteral("-") : QStringLiteral("%1%").arg(m_rain);
    if (m_bar == Top && icon == 2 && m_mailer == 2)
        glyph = QString::fromUtf8("✉");
    if (m_bar == Top && icon == 3)
        glyph = m_inet == 3 ? QString::fromUtf8("…") : m_inet == 2 ? QString::fromUtf8("●")
                : m_inet == 1 ? QString::fromUtf8("×") : QString::fromUtf8("情");
    QFont f = p.font();
    // Half the box height, but at least 10 pixels: the small top bar has a box of 40 - 6 = 34 and
    // so a glyph of 17.
    f.setPixelSize(std::max(10, box.height() / 2));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, glyph);
}

void IconBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_count; ++i)
        drawIcon(p, i, iconRect(i));
}

void IconBar::mousePressEvent(QMouseEvent* e)
{
    const int icon = icon_hit_test(e->position().toPoint());
    if (icon < 0 || m_disabled[icon]) {
        e->ignore();  // a free place of the bar lets the window be dragged
        return;
    }
    m_hover = icon;
    m_state = 2;
    update();
}

void IconBar::mouseMoveEvent(QMouseEvent* e)
{
    const int icon = icon_hit_test(e->position().toPoint());
    // While a button is held, m_hover must keep naming the pressed icon, because the release
    // compares against it. Moves are therefore taken without changing anything.
    if (m_state == 2) {
        e->accept();
        return;
    }
    if (icon != m_hover || m_state != (icon >= 0 ? 1 : 0)) {
        m_hover = icon;
        m_state = icon >= 0 && !m_disabled[icon] ? 1 : 0;
        setCursor(m_state == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    // Passed on so that the window can follow a drag that began on a free place.
    if (icon < 0)
        e->ignore();
}

void IconBar::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_state != 2) {
        e->ignore();
        return;
    }
    const int icon = icon_hit_test(e->position().toPoint());
    const int pressed = m_hover;
    // The state is settled before the signal goes out, so a receiver finds the press already over.
    // Releasing on another icon or beside the bar drops the click.
    m_state = icon == pressed ? 1 : 0;
    update();
    if (icon == pressed && e->button() == Qt::LeftButton)
        Q_EMIT iconClicked(icon);
}

void IconBar::leaveEvent(QEvent*)
{
    // A press survives leaving the bar, so coming back to the same icon before the release still
    // counts as a click.
    if (m_state != 2) {
        m_hover = -1;
        m_state = 0;
        update();
    }
}

}  // namespace infopanel
