/*
 * Runs a countdown timer drawn from skin pictures: a dial with a hand, two boxes for minutes and
 * seconds, and a button. Dragging on the dial and typing digits both end in m_remaining, from
 * which refreshDisplay redraws hand and boxes. m_state goes from Idle to Counting to Ringing and
 * back, with Dragging as a detour from Idle, and eventFilter handles the children's mouse and key
 * events according to it. One QTimer drives the count; the other is shared by the ten-minute
 * warning and the final alarm. Dial and button stay undrawn until a skin has given them their
 * sizes.
 */
#include "infopanel/parts/TimerPlugin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "infopanel/data/modCommon.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/parts/PartSound.h"
#include "platform/ui/Twips.h"

namespace infopanel {

namespace {

// One turn of the hand is an hour, so this is 2 pi / 3600.
constexpr double kRadiansPerSecond = 0.0017453292519444446;
// Half the hand's width at its base, in radians: about 11.5 degrees to each side.
constexpr double kHalfAngle = 0.2;

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Which side of the edge a-b the point p lies on.
qint64 side(const QPoint& a, const QPoint& b, const QPoint& p)
{
    // The sign of this cross product gives the side; 0 means that p is in line with a and b. The
    // factors are widened before multiplying so that the products do not overflow an int.
    return qint64(b.x() - a.x()) * (p.y() - a.y()) - qint64(b.y() - a.y()) * (p.x() - a.x());
}

}  // namespace

TimerPlugin::TimerPlugin(QWidget* parent) : PanelPart(parent)
{
    setObjectName(QStringLiteral("ctlTimer"));
    m_soundFolder = modConfig::paths().programFolder + QStringLiteral("res/");
    m_sound = new PartSound(this);
    auto* dial = new QLabel(this);
    dial->setObjectName(QStringLiteral("picDial"));
    // Without tracking, moves would arrive only while a mouse button is held, and the pointing
    // cursor over the hand would not appear.
    dial->setMouseTracking(true);
    dial->installEventFilter(this);
    m_dial = dial;
    auto* button = new QLabel(this);
    button->setObjectName(QStringLiteral("picButton"));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    m_button = button;
    const char* const tips[] = {"分", "秒"};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(QStringLiteral("00"), this);
        box->setObjectName(QStringLiteral("txtTime_%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(2);
        box->setToolTip(QString::fromUtf8(tips[i]));
        box->setFont(platform::ui::makeFont(QString::fromUtf8("ＭＳ ゴシック"), 12));
        // Every key goes through the timer's own handling; the boxes never show a caret.
        box->setReadOnly(true);
        box->installEventFilter(this);
        m_boxes[size_t(i)] = box;
    }
    // Two ticks a second keep the shown second close to the real one. The interval does not set
    // the pace, since countTick measures the time that has passed.
    m_tmrTimer.setInterval(500);
    connect(&m_tmrTimer, &QTimer::timeout, this, &TimerPlugin::countTick);
    connect(&m_tmrAlarm, &QTimer::timeout, this, &TimerPlugin::alarmTick);
    // No skin is set yet, so the drawButton call inside returns without drawing.
    reset();
}

TimerPlugin::~TimerPlugin()
{
    // m_sound is a child object, deleted by the base class after this body, so it can still be
    // used here.
    m_sound->stopAll();
    m_tmrAlarm.stop();
}

// Works in any state: a running count or alarm carries on under the new skin. When a picture is
// missing it returns false, but by then the sizes and positions have already changed.
bool TimerPlugin::PLUGIN_set_skin(const PanelSkinType& skin)
{
    m_skinFolder = skin.strDir;
    // The new size must be in place first, because the background pixmap and the region rendered
    // from the panel are both taken from it.
    resize(skin.timer_lngWidth, skin.timer_lngHeight);
    // The panel's picture behind the timer, without the timer itself.
    m_background = QPixmap(size().isEmpty() ? QSize(1, 1) : size());
    m_background.fill(Qt::transparent);
    if (QWidget* panel = parentWidget()) {
        QPainter p(&m_background);
        panel->render(&p, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    }
    m_dialBox = QRect(skin.timer_lngDial_left, skin.timer_lngDial_top, skin.timer_lngDial_width,
                      skin.timer_lngDial_height);
    m_dial->setGeometry(m_dialBox);
    m_r1 = skin.timer_lngDial_r1;
    m_r2 = skin.timer_lngDial_r2;
    const auto placeBox = [](QLineEdit* box, int size, int left, int top, int width, int height) {
        QFont f = box->font();
        f.setPointSize(std::max(1, size));
        box->setFont(f);
        box->setGeometry(left, top, width, height);
    };
    placeBox(m_boxes[0], skin.timer_lngMin_font_size, skin.timer_lngMin_left, skin.timer_lngMin_top,
             skin.timer_lngMin_width, skin.timer_lngMin_height);
    placeBox(m_boxes[1], skin.timer_lngSec_font_size, skin.timer_lngSec_left, skin.timer_lngSec_top,
             skin.timer_lngSec_width, skin.timer_lngSec_height);
    m_handCentre = QPoint(skin.timer_lngHand_cx, skin.timer_lngHand_cy);
    m_buttonBox = QRect(skin.timer_lngButton_left, skin.timer_lngButton_top,
                        skin.timer_lngButton_width, skin.timer_lngButton_height);
    m_button->setGeometry(m_buttonBox);
    m_handColor = skin.timer_lngHand_color;
    m_mode = skin.lngSize;
    if (!load_pictures()) return false;
    // While counting or ringing, the button's row and look and the dial's frame belong to the
    // running state and must survive the change of skin.
    if (m_state == State::Idle) {
        m_buttonRow = 0;
        m_buttonColumn = 0;
        m_buttonEnabled = true;
        m_dialFrame = 0;
    }
    if (m_state == State::Ringing)
        drawDial(m_alarmFrame);
    else
        refreshDisplay();
    drawButton();
    update();
    return true;
}

// A missing dial picture leaves both old strips in place. A missing button picture empties the
// dial strip, and drawDial then paints the hand on plain white.
bool TimerPlugin::load_pictures()
{
    QPixmap dial(m_skinFolder + QStringLiteral("dial%1.bmp").arg(m_mode));
    if (dial.isNull()) return false;
    QPixmap button(m_skinFolder + QStringLiteral("btn%1.bmp").arg(m_mode));
    if (button.isNull()) {
        m_dialStrip = QPixmap();
        return false;
    }
    m_dialStrip = dial;
    m_buttonStrip = button;
    return true;
}

QPixmap TimerPlugin::PLUGIN_capture() { return grab(); }

void TimerPlugin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_background.isNull()) p.drawPixmap(0, 0, m_background);
}

void TimerPlugin::drawDial(int frame)
{
    const int w = m_dialBox.width();
    const int h = m_dialBox.height();
    if (w <= 0 || h <= 0) return;
    QPixmap picture(w, h);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // The strip holds its frames side by side: with a dial 120 wide, frame 3 is cut from x 360.
    // Frame 0 is the usual dial, 1 the one for an hour or more, 2 to 4 those of the alarm.
    if (!m_dialStrip.isNull()) p.drawPixmap(0, 0, m_dialStrip.copy(frame * w, 0, w, h));
    // Whole hours drop out, so 4500 s points where 900 s does: 900 * 0.001745 = 1.5708, a quarter
    // turn to the right.
    const double a = (m_remaining % 3600) * kRadiansPerSecond;
    const auto at = [this](double r, double angle) {
        return QPoint(int(std::lround(m_handCentre.x() + r * std::sin(angle))),
                      int(std::lround(m_handCentre.y() - r * std::cos(angle))));
    };
    // The tip lies at radius m_r2 and the two base corners at m_r1. The triangle is kept because
    // pointerOnHand tests the pointer against it.
    m_hand = QPolygon({at(m_r2, a), at(m_r1, a - kHalfAngle), at(m_r1, a + kHalfAngle)});
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(modCommon::vb_color(m_handColor));
    p.setBrush(modCommon::vb_color(m_handColor));
    p.drawPolygon(m_hand);
    p.end();
    static_cast<QLabel*>(m_dial)->setPixmap(picture);
}

void TimerPlugin::drawButton()
{
    const int w = m_buttonBox.width();
    const int h = m_buttonBox.height();
    if (w <= 0 || h <= 0 || m_buttonStrip.isNull()) return;
    // The column is the look (0 normal, 1 under the pointer, 2 pressed), the row the state (0
    // idle, 1 counting, 2 ringing). A 40 by 20 button pressed while counting is cut from (80, 20).
    static_cast<QLabel*>(m_button)->setPixmap(
        m_buttonStrip.copy(m_buttonColumn * w, m_buttonRow * h, w, h));
}

void TimerPlugin::refreshDisplay()
{
    drawDial(m_dialFrame);
    m_boxes[0]->setText(twoDigits(m_remaining / 60));
    m_boxes[1]->setText(twoDigits(m_remaining % 60));
    // setText clears a box's selection, so the current digit has to be marked again afterwards.
    placeCursor();
}

// Reverses drawDial's angle, measured clockwise from the top. Screen y grows downwards, so a
// pointer 10 right of and 10 above the centre has slope -1: atan gives -0.785, plus a quarter turn
// 1.571 makes 0.785 radians, which is 450 s or 7:30. Straight left gives 2700 s.
int TimerPlugin::secondsAt(const QPoint& pointer) const
{
    const double dx = pointer.x() - m_handCentre.x();
    const double dy = pointer.y() - m_handCentre.y();
    // There is no slope when dx is 0, so that case is set apart: above the centre gives 0, below
    // it or the centre itself gives half a turn, 1800 s.
    double a = 0;
    if (dx > 0)
        a = std::atan(dy / dx) + 1.570796327;
    else if (dx < 0)
        a = std::atan(dy / dx) + 4.71238898;
    else
        a = dy < 0 ? 0 : 3.141592654;
    if (a < 0) a = 0;
    return int(std::nearbyint(a / kRadiansPerSecond));
}

bool TimerPlugin::pointerOnHand(const QPoint& p) const
{
    if (m_hand.size() != 3) return false;
    const QPoint a = m_hand[0], b = m_hand[1], c = m_hand[2];
    // A flat triangle would make the three products that follow all 0, and every point would pass.
    if (side(a, b, c) == 0) return false;
    // The point is inside when, for each edge, it lies on the same side as the opposite corner. A
    // product of 0 counts too, so the edges belong to the hand.
    return side(a, b, p) * side(a, b, c) >= 0 && side(b, c, p) * side(b, c, a) >= 0 &&
           side(c, a, p) * side(c, a, b) >= 0;
}

// m_cursor 0 to 3 stands for the four digits of minutes and seconds, 4 for the button. The current
// digit is shown as a selection of one character, and the marking is left alone while counting or
// ringing.
void TimerPlugin::placeCursor()
{
    if (m_state != State::Idle && m_state != State::Dragging) return;
    switch (m_cursor) {
        case 0:
            m_boxes[0]->setSelection(0, 1);
            break;
        case 1:
            m_boxes[0]->setSelection(1, 1);
            break;
        case 2:
            m_boxes[1]->setSelection(0, 1);
            break;
        case 3:
            m_boxes[1]->setSelection(1, 1);
            break;
        default:
            break;
    }
}

void TimerPlugin::putDigit(int d)
{
    // The digit goes into the boxes' texts and the time is worked out from them: "12" and "30"
    // with cursor 1 and digit 5 become 15:30, which is 930 s. Padding to two characters makes both
    // indexes valid.
    QString minutes = m_boxes[0]->text().rightJustified(2, u'0');
    QString seconds = m_boxes[1]->text().rightJustified(2, u'0');
    const QChar digit = QChar(u'0' + d);
    switch (m_cursor) {
        case 0:
            minutes[0] = digit;
            break;
        case 1:
            minutes[1] = digit;
            break;
        case 2:
            // Tens of seconds above 5 are no time.
            if (d > 5) return;
            seconds[0] = digit;
            break;
        case 3:
            seconds[1] = digit;
            break;
        default:
            return;
    }
    m_remaining = minutes.toInt() * 60 + seconds.toInt();
    // Typing can reach 99:59, or 5999 s, and the hour frame shows from 60:00 on.
    m_dialFrame = m_remaining >= 3600 ? 1 : 0;
    refreshDisplay();
    cursorForward();
}

void TimerPlugin::cursorForward()
{
    switch (m_cursor) {
        case 0:
            m_cursor = 1;
            break;
        case 1:
            m_cursor = 2;
            m_boxes[1]->setFocus();
            break;
        case 2:
            m_cursor = 3;
            break;
        case 3:
            m_cursor = 4;
            m_button->setFocus();
            break;
        default:
            break;
    }
    placeCursor();
}

void TimerPlugin::cursorBack()
{
    switch (m_cursor) {
        case 1:
            m_cursor = 0;
            break;
        case 2:
            m_cursor = 1;
            m_boxes[0]->setFocus();
            break;
        case 3:
            m_cursor = 2;
            break;
        case 4:
            m_cursor = 3;
            m_boxes[1]->setFocus();
            break;
        default:
            break;
    }
    placeCursor();
}

// putDigit moves the cursor on and may move the focus, so the old place is restored before
// stepping back. From place 2, the digit at 1 becomes 0, the cursor runs on to 2, and cursorBack
// ends on 1, the digit just cleared. At place 0 the first digit is cleared and the cursor stays.
void TimerPlugin::backspace()
{
    const int at = std::max(0, m_cursor - 1);
    const int keep = m_cursor;
    m_cursor = at;
    putDigit(0);
    m_cursor = keep;
    cursorBack();
}

// Returns true on every path, so the key never reaches the widget's own handling, Tab included. On
// the button, digits and the forward keys do nothing, as it is the last place.
bool TimerPlugin::handleKey(QKeyEvent* e, bool onButton)
{
    if (m_state != State::Idle) return true;
    const int key = e->key();
    if (!onButton && key >= Qt::Key_0 && key <= Qt::Key_9) {
        putDigit(key - Qt::Key_0);
    } else if (key == Qt::Key_Left || key == Qt::Key_Up) {
        cursorBack();
    } else if (!onButton && (key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Return ||
                             key == Qt::Key_Enter)) {
        cursorForward();
    } else if (key == Qt::Key_Backspace) {
        backspace();
    }
    return true;
}

void TimerPlugin::start()
{
    if (m_state != State::Idle) return;
    m_startSeconds = m_lastShown = m_remaining;
    m_startTick.start();
    m_startShift = 0;
    m_tmrTimer.start();
    m_buttonRow = 1;
    drawButton();
    m_warningPlaying = false;
    // A count started at 600 s or less gets no warning; one started at 601 s or more gets it on
    // reaching 600.
    m_warningDone = m_remaining <= 600;
    m_state = State::Counting;
}

qint64 TimerPlugin::elapsedMs() const { return m_startTick.elapsed() + m_startShift; }

void TimerPlugin::countTick()
{
    // m_inTick drops a tick that arrives while an earlier one is still being handled.
    if (m_inTick || m_state != State::Counting) return;
    m_inTick = true;
    // Worked out from the start rather than by taking one off at each tick, so late ticks do not
    // add up: started at 90, after 2600 ms it is 90 - 2 = 88.
    m_remaining = m_startSeconds - int(elapsedMs() / 1000);
    if (m_remaining != m_lastShown) {
        if (m_dialFrame == 1 && m_remaining < 3600) m_dialFrame = 0;
        const int shown = m_remaining;
        // A late tick can carry the count below zero, which must not show in the boxes. The real
        // value is put back afterwards for m_lastShown and the tests below.
        m_remaining = std::max(0, shown);
        refreshDisplay();
        m_remaining = shown;
    }
    m_lastShown = m_remaining;
    if (m_remaining <= 0)
        ring();
    else if (m_remaining <= 600 && !m_warningPlaying && !m_warningDone)
        warn();
    m_inTick = false;
}

void TimerPlugin::warn()
{
    m_warningPlaying = true;
    m_warningDone = false;
    m_sound->play(m_soundFolder + QStringLiteral("alarmp.wav"), false);
    // The alarm timer has two uses: here its first timeout, after 3 seconds, ends the warning
    // through alarmTick; in ring() its timeouts turn the dial's frames.
    m_tmrAlarm.setInterval(3000);
    m_tmrAlarm.start();
}

void TimerPlugin::endWarning()
{
    // The count stays below 600 on the following ticks, and this flag keeps countTick from warning
    // again until start() sets it anew.
    m_warningDone = true;
    m_sound->stopAll();
    m_tmrAlarm.stop();
    m_warningPlaying = false;
}

void TimerPlugin::alarmTick()
{
    if (m_state == State::Ringing) {
        // The frames run 2, 3, 4, 2, so at 200 ms each a round takes 600 ms.
        m_alarmFrame = m_alarmFrame >= 4 ? 2 : m_alarmFrame + 1;
        drawDial(m_alarmFrame);
        return;
    }
    endWarning();
}

void TimerPlugin::ring()
{
    if (m_state != State::Counting) return;
    m_tmrTimer.stop();
    // drawDial takes the hand's angle from m_remaining, so a count that ran below zero must be set
    // to 0 before the alarm dial is drawn.
    m_remaining = 0;
    m_sound->play(m_soundFolder + QStringLiteral("alarm.wav"), true);
    m_alarmFrame = 2;
    drawDial(m_alarmFrame);
    m_tmrAlarm.setInterval(200);
    m_tmrAlarm.start();
    m_buttonRow = 2;
    drawButton();
    m_state = State::Ringing;
}

void TimerPlugin::reset()
{
    m_remaining = 0;
    m_dialFrame = 0;
    if (m_state == State::Counting) {
        m_tmrTimer.stop();
        endWarning();
    } else if (m_state == State::Ringing) {
        m_sound->stopAll();
        m_tmrAlarm.stop();
        endWarning();
    }
    m_buttonRow = 0;
    drawButton();
    // Set last, because the branches above depend on the state being left. Dial and boxes are not
    // redrawn here; buttonUsed does that afterwards, when placeCursor finds Idle again.
    m_state = State::Idle;
}

void TimerPlugin::buttonUsed()
{
    switch (m_state) {
        case State::Idle:
            if (m_remaining > 0) start();
            return;
        case State::Counting:
            reset();
            break;
        case State::Ringing:
            m_sound->stopAll();
            reset();
            break;
        default:
            return;
    }
    refreshDisplay();
}

bool TimerPlugin::eventFilter(QObject* watched, QEvent* event)
{
    // With no time set there is nothing to start, so the idle button takes no press and does not
    // light up under the pointer.
    const bool idleEmpty = m_state == State::Idle && m_remaining == 0;
    if (watched == m_dial) {
        auto* me = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                // A left press anywhere on the dial, not just on the hand, brings the hand there
                // and begins the drag.
                if (m_state == State::Idle && me->button() == Qt::LeftButton) {
                    m_remaining = secondsAt(me->position().toPoint());
                    // A drag covers a single turn, so the usual frame replaces the hour frame that
                    // a typed time may have left.
                    m_dialFrame = 0;
                    refreshDisplay();
                    m_state = State::Dragging;
                }
                return true;
            case QEvent::MouseMove:
                if (m_state == State::Dragging) {
                    m_remaining = secondsAt(me->position().toPoint());
                    m_dialFrame = 0;
                    refreshDisplay();
                } else if (m_state == State::Idle) {
                    m_dial->setCursor(pointerOnHand(me->position().toPoint())
                                          ? Qt::PointingHandCursor
                                          : Qt::ArrowCursor);
                }
                return true;
            case QEvent::MouseButtonRelease:
                // The time last dragged to stays set; counting waits for the button.
                if (m_state == State::Dragging) m_state = State::Idle;
                return true;
            case QEvent::MouseButtonDblClick:
                // Stays with the dial: it is none of the panel's mouse events.
                return true;
            default:
                return false;
        }
    }
    if (watched == m_button) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (m_buttonEnabled && !m_buttonPressed && !idleEmpty) {
                    m_buttonPressed = true;
                    m_buttonColumn = 2;
                    drawButton();
                }
                return true;
            case QEvent::MouseMove: {
                if (m_buttonPressed || idleEmpty) return true;
                const bool inside = m_button->rect().contains(
                    static_cast<QMouseEvent*>(event)->position().toPoint());
                const int column = inside && m_buttonEnabled ? 1 : 0;
                if (column != m_buttonColumn) {
                    m_buttonColumn = column;
                    drawButton();
                    m_button->setCursor(column == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
                }
                return true;
            }
            case QEvent::Leave:
                // The pointer gone off the button is the move outside it: the normal look
                // again (no move event reaches the button once the pointer has left it).
                if (!m_buttonPressed && m_buttonColumn != 0) {
                    m_buttonColumn = 0;
                    drawButton();
                    m_button->setCursor(Qt::ArrowCursor);
                }
                return false;
            case QEvent::MouseButtonDblClick:
                // The second press of a double click is no new press: the button acts once,
                // so a double click on the start does not clear the time it started.
                if (m_buttonPressed) {
                    m_buttonPressed = false;
                    m_buttonColumn = m_buttonEnabled ? 1 : 0;
                    drawButton();
                }
                return true;
            case QEvent::MouseButtonRelease: {
                // The second release of a double click finds no press pending and is swallowed
                // here.
                if (!m_buttonPressed) return true;
                m_buttonPressed = false;
                const bool inside = m_button->rect().contains(
                    static_cast<QMouseEvent*>(event)->position().toPoint());
                m_buttonColumn = inside ? 1 : 0;
                drawButton();
                // The press acts on release, and letting go outside the button cancels it.
                if (inside) buttonUsed();
                return true;
            }
            case QEvent::KeyPress: {
                auto* ke = static_cast<QKeyEvent*>(event);
                // Return and Enter press the button as the mouse does. Their auto-repeats go on to
                // handleKey, which does nothing with them on the button.
                if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
                    !ke->isAutoRepeat()) {
                    if (m_buttonEnabled && !m_buttonPressed && !idleEmpty) {
                        m_buttonPressed = true;
                        m_buttonColumn = 2;
                        drawButton();
                    }
                    return true;
                }
                return handleKey(ke, true);
            }
            case QEvent::KeyRelease:
                // A held key can send releases between its repeats. Passing over those lets the
                // button act once, when the key is really let go.
                if (m_buttonPressed && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
                    m_buttonPressed = false;
                    m_buttonColumn = 0;
                    drawButton();
                    buttonUsed();
                }
                return true;
            default:
                return false;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != m_boxes[size_t(i)]) continue;
        switch (event->type()) {
            case QEvent::KeyPress:
                return handleKey(static_cast<QKeyEvent*>(event), false);
            case QEvent::FocusIn:
                if (m_state == State::Idle) {
                    // Places 1 and 3 are kept because cursorBack sets them just before it moves
                    // the focus; otherwise stepping back from the seconds would land on the first
                    // digit of the minutes instead of the second.
                    if (m_cursor != 1 && m_cursor != 3) m_cursor = i == 0 ? 0 : 2;
                    // QLineEdit's own focus handling runs after this filter and can change the
                    // selection, so the marking waits until the event loop comes round.
                    QMetaObject::invokeMethod(
                        this, [this] { placeCursor(); }, Qt::QueuedConnection);
                }
                return false;
            case QEvent::MouseButtonPress:
                if (m_state == State::Idle) {
                    // The focus goes first because FocusIn may leave the cursor at 1 or 3. With
                    // the cursor at 3, a click on the minutes still ends at 0 through the line
                    // below.
                    m_boxes[size_t(i)]->setFocus();
                    m_cursor = i == 0 ? 0 : 2;
                    placeCursor();
                }
                return true;
            // Swallowed so that QLineEdit does not select text of its own in place of the marked
            // digit.
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                return true;
            default:
                return false;
        }
    }
    return PanelPart::eventFilter(watched, event);
}

void TimerPlugin::repeatMouse(const char* name, QMouseEvent* event)
{
    // Qt's Shift, Ctrl and Alt flags start at bit 25, so the shift turns them into 1, 2 and 4, and
    // Ctrl with Shift gives 3. A move reports button 0.
    Q_EMIT partEvent(QLatin1String(name),
                     {int(event->button()), int(event->modifiers() >> 25),
                      float(event->position().x()), float(event->position().y())});
}

// Presses, moves and releases on the dial or the button end in eventFilter and are not repeated
// from here.
void TimerPlugin::mousePressEvent(QMouseEvent* event) { repeatMouse("MouseDown", event); }
void TimerPlugin::mouseMoveEvent(QMouseEvent* event) { repeatMouse("MouseMove", event); }
void TimerPlugin::mouseReleaseEvent(QMouseEvent* event) { repeatMouse("MouseUp", event); }
// A double click's second press came as a press already; it is not told twice.
void TimerPlugin::mouseDoubleClickEvent(QMouseEvent*) {}

}  // namespace infopanel
