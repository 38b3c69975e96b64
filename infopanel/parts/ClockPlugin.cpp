/*
 * Shows the day, weekday, time and month picture on the panel and asks a time server to set the
 * computer's clock. PLUGIN_set_skin lays out the labels and starts the half-second timer; from
 * then on tick redraws through refreshDisplay and reports a changed hour. The background and month
 * picture are composed into one pixmap that paintEvent only copies, while the digits are child
 * labels above it. Synchronizing depends on an asynchronous answer about the right to set the
 * clock, and its outcome leaves as partEvent signals.
 */
#include "infopanel/parts/ClockPlugin.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include "infopanel/data/modCommon.h"
#include "infopanel/parts/SNTPControl.h"
#include "platform/clockset/ClockSet.h"
#include "platform/ui/Twips.h"

namespace infopanel {

namespace {

// Starts from the label's own palette so that only the text colour changes.
void colourLabel(QLabel* l, int32_t color)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, modCommon::vb_color(color));
    l->setPalette(pal);
}

}  // namespace

ClockPlugin::ClockPlugin(QWidget* parent) : PanelPart(parent)
{
    setObjectName(QStringLiteral("ctlClock"));
    // Starting from the present hour keeps the first tick from reporting a change that did not
    // happen.
    m_lastHour = QTime::currentTime().hour();
    static const char* const kNames[] = {"lblClock_datetime_0", "lblClock_datetime_1",
                                         "lblClock_datetime_2", "lblClock_datetime_3",
                                         "lblClock_datetime_4"};
    // The index fixes the role used throughout: 0 day of the month, 1 hours, 2 colon, 3 minutes, 4
    // weekday. They stay hidden until a skin has placed them.
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(kNames[i]));
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setFont(platform::ui::makeFont(QString::fromUtf8("ＭＳ ゴシック"), 9, true));
        // The labels lie over the clock and get the mouse events first; the filter lets a right
        // click on them open the menu too.
        l->installEventFilter(this);
        l->hide();
        m_labels[size_t(i)] = l;
    }
    m_labels[2]->setText(QStringLiteral(":"));
    // The colon changes state on each tick, so 500 ms gives one full blink a second.
    m_tick.setInterval(500);
    connect(&m_tick, &QTimer::timeout, this, [this] { tick(QDateTime::currentDateTime()); });

    m_sntp = new SNTPControl(this);
    // The display is redrawn at once, so the adjusted time shows without waiting for the next
    // tick.
    connect(m_sntp, &SNTPControl::SNTPAdjusted, this, [this] {
        refreshDisplay(QDateTime::currentDateTime());
        Q_EMIT partEvent(QStringLiteral("SyncSucceed"), {});
    });
    connect(m_sntp, &SNTPControl::SNTPFailed, this,
            [this] { Q_EMIT partEvent(QStringLiteral("SyncFailed"), {}); });
    connect(m_sntp, &SNTPControl::SNTPTimedOut, this,
            [this] { Q_EMIT partEvent(QStringLiteral("SyncTimeout"), {}); });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuClock"));
    m_synchronize = m_menu->addAction(QString::fromUtf8("時刻を合わせる"));
    m_synchronize->setObjectName(QStringLiteral("mnuClock_synchronize"));
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuClock_line"));
    m_settings = m_menu->addAction(QString::fromUtf8("時刻設定"));
    m_settings->setObjectName(QStringLiteral("mnuClock_cpl"));
    connect(m_synchronize, &QAction::triggered, this, [this] { PLUGIN_synchronize(); });
    connect(m_settings, &QAction::triggered, this, &ClockPlugin::openDateSettings);

    // Until the time service answers, the clock may not be set; its start never waits for it.
    m_synchronize->setEnabled(false);
    m_settings->setEnabled(false);
    platform::clockset::hasClockSetPrivilegeAsync(this, [this](bool may) {
        m_maySetClock = may;
        m_privilegeKnown = true;
        // The permission serves as the default setting only while the panel has not called
        // setNTPEnabled; an explicit choice made before the answer is kept.
        if (!m_ntpSetByPanel) m_syncEnabled = may;
        m_synchronize->setEnabled(may && m_syncEnabled);
        // The settings item also needs a desktop that has date settings to open.
        m_settings->setEnabled(may && !dateSettingsCommand().isEmpty());
        Q_EMIT privilegeKnown(may);
        // Runs the request that was held back. m_privilegeKnown is already true, so the call
        // cannot be put off again, and the flag is cleared first so that a new request is not
        // taken for a duplicate. The first caller was told 0, so a refusal now can reach the panel
        // only as SyncFailed.
        if (m_syncPending) {
            m_syncPending = false;
            if (PLUGIN_synchronize() != 0) Q_EMIT partEvent(QStringLiteral("SyncFailed"), {});
        }
    });
}

ClockPlugin::~ClockPlugin() = default;

QString ClockPlugin::NTPServerName() const { return m_sntp->ServerName(); }

void ClockPlugin::setNTPServerName(const QString& server) { m_sntp->setServerName(server); }

void ClockPlugin::setDateColor(int32_t color)
{
    m_dateColor = color;
    colourLabel(m_labels[0], color);
}

void ClockPlugin::setDayColor(int32_t color)
{
    m_dayColor = color;
    colourLabel(m_labels[4], color);
}

void ClockPlugin::setTimeColor(int32_t color)
{
    m_timeColor = color;
    for (int i : {1, 2, 3}) colourLabel(m_labels[size_t(i)], color);
}

// Records that the panel has decided, which stops the later permission answer from overwriting the
// setting. The menu item needs both the setting and the permission.
void ClockPlugin::setNTPEnabled(bool enabled)
{
    m_syncEnabled = enabled;
    m_ntpSetByPanel = true;
    m_synchronize->setEnabled(enabled && m_maySetClock);
}

// Returns 0 when the request went out or was put off, -1 when one is already waiting or running or
// could not be started, and -100 when synchronizing is switched off or not permitted. Before the
// permission is known, the setting is still false unless the panel enabled it, so only then can a
// request be put off.
int32_t ClockPlugin::PLUGIN_synchronize()
{
    if (!m_syncEnabled) return -100;
    // No request while the clock may not be set; one asked before the time service answered
    // goes out once it has, or ends as failed when the clock may not be set.
    if (!m_privilegeKnown) {
        if (m_syncPending) return -1;
        m_syncPending = true;
        Q_EMIT partEvent(QStringLiteral("HourChanged"), {});
        return 0;
    }
    if (!m_maySetClock) return -100;
    // Guards against re-entry: a handler of HourChanged that calls this method again finds the
    // counter at 1, raises it to 2 and gets -1. Each way out must lower the counter again, or
    // later requests would be refused for good.
    if (++m_syncNesting > 1) {
        --m_syncNesting;
        return -1;
    }
    if (!m_sntp->AdjustLocalTime()) {
        --m_syncNesting;
        return -1;
    }
    Q_EMIT partEvent(QStringLiteral("HourChanged"), {});
    --m_syncNesting;
    return 0;
}

// Applies position, fonts and colours first and loads the month pictures last. Without those
// pictures it returns false before showing the labels or starting the timer, so a clock that never
// had a complete skin stays without digits.
bool ClockPlugin::PLUGIN_set_skin(const PanelSkinType& skin)
{
    m_skinFolder = skin.strDir;
    resize(skin.clock_lngWidth, skin.clock_lngHeight);
    // The clock shows the panel's own picture behind its labels.
    const QPixmap panel(skin.strDir + QStringLiteral("bgp%1.bmp").arg(skin.lngSize));
    m_background = panel.isNull() ? QPixmap()
                                  : panel.copy(skin.clock_lngLeft, skin.clock_lngTop,
                                               skin.clock_lngWidth, skin.clock_lngHeight);
    m_monthRect = QRect(skin.clock_lngMonth_left, skin.clock_lngMonth_top,
                        skin.clock_lngMonth_width, skin.clock_lngMonth_height);
    setDateColor(skin.clock_lngDate_color);
    setDayColor(skin.clock_lngDay_color);
    setTimeColor(skin.clock_lngTime_color);
    const auto place = [](QLabel* l, int size, bool bold, int left, int top) {
        QFont f = l->font();
        // QFont accepts only point sizes above zero, so a skin value of 0 or less becomes 1.
        f.setPointSize(std::max(1, size));
        f.setBold(bold);
        l->setFont(f);
        l->move(left, top);
    };
    place(m_labels[0], skin.clock_lngDate_font_size, skin.clock_bDate_font_bold,
          skin.clock_lngDate_left, skin.clock_lngDate_top);
    place(m_labels[4], skin.clock_lngDay_font_size, skin.clock_bDay_font_bold,
          skin.clock_lngDay_left, skin.clock_lngDay_top);
    place(m_labels[1], skin.clock_lngTime_font_size, skin.clock_bTime_font_bold,
          skin.clock_lngHour_left, skin.clock_lngHour_top);
    place(m_labels[2], skin.clock_lngTime_font_size, skin.clock_bTime_font_bold,
          skin.clock_lngSep_left, skin.clock_lngSep_top);
    place(m_labels[3], skin.clock_lngTime_font_size, skin.clock_bTime_font_bold,
          skin.clock_lngMin_left, skin.clock_lngMin_top);
    m_mode = skin.lngSize;
    QPixmap months(skin.strDir + QStringLiteral("mon%1.bmp").arg(skin.lngSize));
    if (months.isNull()) {
        m_months = QPixmap();
        return false;
    }
    m_months = months;
    setDateColor(m_dateColor);
    setDayColor(m_dayColor);
    setTimeColor(m_timeColor);
    // Filled in before the labels are shown, so they never appear with empty or stale text. On the
    // first skin label 0 is still hidden here, which leaves the colon alone.
    refreshDisplay(QDateTime::currentDateTime());
    for (int i : {0, 4, 1, 2, 3}) m_labels[size_t(i)]->show();
    m_tick.start();
    return true;
}

void ClockPlugin::refreshDisplay(const QDateTime& now)
{
    const QString day = QString::number(now.date().day());
    // A single digit gets a leading space, so in the fixed-pitch font 5 stands in the same column
    // as the last digit of 15.
    m_labels[0]->setText(day.size() == 1 ? u' ' + day : day);
    m_labels[4]->setText(
        u'(' + QLocale(QLocale::Japanese).dayName(now.date().dayOfWeek(), QLocale::ShortFormat) +
        u')');
    m_labels[1]->setText(now.toString(QStringLiteral("HH")));
    m_labels[3]->setText(now.toString(QStringLiteral("mm")));
    // No layout manages the labels, so each must be resized to its new text or longer text would
    // be cut off.
    for (QLabel* l : m_labels) l->adjustSize();
    const int month = now.date().month();
    // A painter cannot draw on a null pixmap, so an empty widget still gets a surface of one
    // pixel.
    m_surface = QPixmap(size().isEmpty() ? QSize(1, 1) : size());
    m_surface.fill(modCommon::vb_color(m_backColor));
    {
        QPainter p(&m_surface);
        if (!m_background.isNull()) p.drawPixmap(0, 0, m_background);
        // The picture file holds the months side by side, each as wide as m_monthRect. With a
        // width of 40, March is cut from x = 80, that is (3 - 1) * 40.
        if (!m_months.isNull() && month >= 1 && month <= 12)
            p.drawPixmap(m_monthRect, m_months.copy((month - 1) * m_monthRect.width(), 0,
                                                    m_monthRect.width(), m_monthRect.height()));
    }
    update();
    // Flips the colon on every call, not only on ticks, once label 0 has been shown. isHidden
    // reflects the label's own state, so blinking does not depend on whether the parent window is
    // visible.
    if (!m_labels[0]->isHidden()) m_labels[2]->setVisible(m_labels[2]->isHidden());
}

void ClockPlugin::tick(const QDateTime& now)
{
    refreshDisplay(now);
    const int hour = now.time().hour();
    // Testing for inequality also catches midnight, 23 to 0, and a clock set back, 10 to 9.
    if (hour != m_lastHour) {
        m_lastHour = hour;
        Q_EMIT partEvent(QStringLiteral("HourChanged"), {});
    }
}

void ClockPlugin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The surface is null until the first refreshDisplay, so a plain fill stands in for it.
    if (!m_surface.isNull())
        p.drawPixmap(0, 0, m_surface);
    else
        p.fillRect(rect(), modCommon::vb_color(m_backColor));
}

bool ClockPlugin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            openMenu(me->globalPosition().toPoint());
            // Consumes the event; otherwise the label would pass it up to mouseReleaseEvent and
            // the menu would be opened a second time.
            return true;
        }
    }
    return PanelPart::eventFilter(watched, event);
}

void ClockPlugin::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) openMenu(event->globalPosition().toPoint());
}

void ClockPlugin::openMenu(const QPoint& globalPos) { m_menu->popup(globalPos); }

// Looks the programs up on the search path in the order listed and returns the full path and
// argument of the first one found.
QStringList ClockPlugin::dateSettingsCommand()
{
    struct Candidate
    {
        const char* program;
        const char* argument;
    };
    static const Candidate kCandidates[] = {
        {"gnome-control-center", "datetime"}, {"kcmshell6", "kcm_clock"}, {"kcmshell5", "clock"}};
    for (const Candidate& c : kCandidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(c.program));
        if (!path.isEmpty()) return {path, QString::fromLatin1(c.argument)};
    }
    return {};
}

void ClockPlugin::openDateSettings()
{
    // Looked up again at the click, since the program may have been removed after the menu item
    // was enabled.
    const QStringList command = dateSettingsCommand();
    if (command.isEmpty()) return;
    // Started detached, so the settings window neither blocks the panel nor closes with it.
    QProcess::startDetached(command.first(), command.mid(1));
}

}  // namespace infopanel
