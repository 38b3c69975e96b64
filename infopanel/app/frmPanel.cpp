#include "infopanel/app/frmPanel.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "infopanel/app/IconBar.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/OwnParts.h"

namespace infopanel {

frmPanel::frmPanel(PanelControlClass* owner) : QWidget(nullptr), m_owner(owner)
{
    setObjectName(QStringLiteral("frmPanel"));
    setWindowTitle(QString::fromUtf8("Lumora６"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_bars[0] = new IconBar(IconBar::Top, &m_iconState, this);
    m_bars[1] = new IconBar(IconBar::Bottom, &m_iconState, this);
    new IconBarWatch(&m_iconState, this);
    for (int i = 0; i < 6; ++i) {
        m_buttons[i] = new QLabel(this);
        m_buttons[i]->setObjectName(QStringLiteral("picButtons%1").arg(i));
        m_buttons[i]->setMouseTracking(true);
        m_buttons[i]->installEventFilter(this);
        m_buttons[i]->hide();
    }
    const auto title = [this](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->installEventFilter(this);
        l->hide();
        return l;
    };
    m_calendarTitle = title(QStringLiteral("imgCalendar_title"));
    m_infoTitle = title(QStringLiteral("imgInfo_title"));
    m_recipesTitle = title(QStringLiteral("imgRecipes_title"));
    for (int n = 0; n < 4; ++n) m_titles[n] = title(QStringLiteral("imgTitles%1").arg(n));

    m_ownParts << createOwnPart("ctlInfo", this) << createOwnPart("ctlMemo", this)
               << createOwnPart("ctlPictures", this) << createOwnPart("ctlClock", this)
               << createOwnPart("ctlTimer", this);
    for (PanelPart* p : std::as_const(m_ownParts)) {
        p->hide();
        if (p->objectName() == QStringLiteral("ctlTimer")) p->installEventFilter(this);
    }

    tmrIcon_anim.setInterval(170);
    tmrIcon_weather.setInterval(510);
    connect(&tmrIcon_anim, &QTimer::timeout, m_bars[0], &IconBar::icon_animate);
    connect(&tmrIcon_weather, &QTimer::timeout, m_bars[0], &IconBar::icon_animate_weather);
    tmrAuto_sync.setInterval(60000);
    tmrSync_timeout.setInterval(15000);
    tmrSync_timeout.setSingleShot(true);
    tmrPop3_timeout.setInterval(10000);
    tmrPop3_timeout.setSingleShot(true);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuMain"));
    QAction* print = m_menu->addAction(QString::fromUtf8("印刷"));
    print->setObjectName(QStringLiteral("mnuMain_print"));
    connect(print, &QAction::triggered, this, &frmPanel::printRequested);
}

frmPanel::~frmPanel() = default;

QString frmPanel::resFolder() { return modConfig::paths().programFolder + QStringLiteral("res/"); }

PanelPart* frmPanel::ownPart(const QString& name) const
{
    for (const auto& p : m_ownParts) {
        if (p && p->objectName() == name) return p;
    }
    return nullptr;
}

void frmPanel::setBackground(const QPixmap& picture)
{
    m_background = picture;
    update();
}

void frmPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
    else
        p.fillRect(rect(), QColor(0xF4, 0xEC, 0xDD));
}

bool frmPanel::load_button_pictures(const PanelSkinType& skin)
{
    m_buttonState = 0;
    m_buttonW = skin.lngButton_width;
    m_buttonH = skin.lngButton_height;
    QPixmap strip(skin.strDir + QStringLiteral("buttons.bmp"));
    if (strip.isNull()) {
        m_buttonStrip = QPixmap();
        return false;
    }
    m_buttonStrip = strip;
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setGeometry(skin.plugin_arrMaximize_button_left[i],
                                  skin.plugin_arrMaximize_button_top[i], m_buttonW, m_buttonH);
    m_buttons[4]->setGeometry(skin.pictures_lngMaximize_button_left,
                              skin.pictures_lngMaximize_button_top, m_buttonW, m_buttonH);
    m_buttons[5]->setGeometry(skin.lngNormalize_button_left, skin.lngNormalize_button_top,
                              m_buttonW, m_buttonH);
    return true;
}

void frmPanel::free_button_pictures() { m_buttonStrip = QPixmap(); }

void frmPanel::draw_button(int i)
{
    if (i < 0 || i > 5) return;
    const int col = i == m_buttonIndex ? m_buttonState : 0;
    const int row = i == 5 ? 0 : 1;
    if (m_buttonStrip.isNull()) {
        m_buttons[i]->setPixmap(QPixmap());
        return;
    }
    m_buttons[i]->setPixmap(
        m_buttonStrip.copy(col * m_buttonW, row * m_buttonH, m_buttonW, m_buttonH));
}

void frmPanel::show_button(int i)
{
    draw_button(i);
    m_buttons[i]->setEnabled(true);
    m_buttons[i]->show();
    m_buttons[i]->raise();
}

void frmPanel::hide_button(int i) { m_buttons[i]->hide(); }

bool frmPanel::load_title_pictures(const PanelSkinType& skin)
{
    const auto load = [](QLabel* label, const QString& file, int left, int top) {
        QPixmap pic(file);
        if (pic.isNull()) {
            label->hide();
            label->setPixmap(QPixmap());
            return;
        }
        label->setPixmap(pic);
        label->setGeometry(left, top, pic.width(), pic.height());
        label->show();
    };
    load(m_infoTitle, resFolder() + QStringLiteral("info.png"), skin.info_lngTitle_left,
         skin.info_lngTitle_top);
    load(m_recipesTitle, resFolder() + QStringLiteral("recipes.png"), skin.recipes_lngTitle_left,
         skin.recipes_lngTitle_top);
    return true;
}

void frmPanel::free_title_pictures()
{
    for (QLabel* l : {m_infoTitle, m_recipesTitle}) {
        l->hide();
        l->setPixmap(QPixmap());
    }
}

bool frmPanel::set_button_pressed(int i)
{
    if (m_buttonIndex == i && m_buttonState == 2) return false;
    m_buttonIndex = i;
    m_buttonState = 2;
    return true;
}

bool frmPanel::set_button_hover(int i)
{
    if (m_buttonIndex == i && m_buttonState == 1) return false;
    m_buttonIndex = i;
    m_buttonState = 1;
    return true;
}

bool frmPanel::set_button_normal(int i)
{
    if (m_buttonIndex == i && m_buttonState == 0) return false;
    m_buttonState = 0;
    return true;
}

void frmPanel::onButtonEvent(int i, QEvent* event)
{
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint pos = me->position().toPoint();
    const bool inside = pos.x() >= 0 && pos.y() >= 0 && pos.x() < m_buttons[i]->width() &&
                        pos.y() < m_buttons[i]->height();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (set_button_pressed(i)) draw_button(i);
            break;
        case QEvent::MouseMove:
            if (m_buttonIndex == i && m_buttonState == 2)
                break;  // the pressed picture stays while the pointer is off the button
            if (inside) {
                if (set_button_hover(i)) {
                    draw_button(i);
                    m_buttons[i]->setCursor(Qt::PointingHandCursor);
                }
            } else if (set_button_normal(i)) {
                draw_button(i);
                m_buttons[i]->unsetCursor();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (!(m_buttonIndex == i && m_buttonState == 2)) break;
            if (!inside) {
                if (set_button_normal(i)) draw_button(i);
                m_buttons[i]->unsetCursor();
                break;
            }
            set_button_hover(i);
            draw_button(i);
            if (i == 5)
                m_owner->restore_enlarged_part();
            else
                m_owner->enlarge_part(i);
            break;
        default:
            break;
    }
}

bool frmPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::Leave) {
        // Without a held button no move outside arrives once the pointer has left: leaving is
        // that move, and the hovered look goes back to normal.
        for (int i = 0; i < 6; ++i) {
            if (watched != m_buttons[i] || (m_buttonIndex == i && m_buttonState == 2)) continue;
            if (set_button_normal(i)) {
                draw_button(i);
                m_buttons[i]->unsetCursor();
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    const bool mouse =
        t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease;
    if (!mouse) return QWidget::eventFilter(watched, event);
    for (int i = 0; i < 6; ++i) {
        if (watched == m_buttons[i]) {
            onButtonEvent(i, event);
            return true;
        }
    }
    // Title pictures and the kitchen timer pass their mouse on to the window, so a drag or the
    // menu can start on them.
    auto* w = qobject_cast<QWidget*>(watched);
    if (w) {
        auto* me = static_cast<QMouseEvent*>(event);
        QMouseEvent forwarded(t, w->mapTo(this, me->position().toPoint()), me->globalPosition(),
                              me->button(), me->buttons(), me->modifiers());
        if (t == QEvent::MouseButtonPress)
            mousePressEvent(&forwarded);
        else if (t == QEvent::MouseMove)
            mouseMoveEvent(&forwarded);
        else
            mouseReleaseEvent(&forwarded);
        return t != QEvent::MouseMove;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPanel::mousePressEvent(QMouseEvent* e)
{
    m_ptDrag = e->globalPosition().toPoint();
    m_bDragging = true;
}

void frmPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bDragging || e->buttons() != Qt::LeftButton) return;
    const QPoint now = e->globalPosition().toPoint();
    move(pos() + (now - m_ptDrag));
    m_ptDrag = now;
}

void frmPanel::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDragging = false;
    if (e->button() == Qt::RightButton) m_menu->popup(e->globalPosition().toPoint());
}

void frmPanel::closeEvent(QCloseEvent* e)
{
    m_unloading = true;
    m_owner->save_window_position();
    m_owner->panel_terminate();
    e->accept();
}

}  // namespace infopanel
