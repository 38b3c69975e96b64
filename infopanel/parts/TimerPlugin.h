#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPolygon>
#include <QTimer>
#include <array>

#include "infopanel/parts/PanelPart.h"

class QLineEdit;

namespace infopanel {

class PartSound;

// The panel's kitchen timer: a dial with a hand (up to an hour by dragging), minutes and seconds
// typed digit by digit (up to 99:59), and one button that starts, clears and silences. Ten
// minutes before the end a short warning sounds once; at zero the alarm loops with an animated
// dial until the button is used. It keeps counting while the panel changes mode.
class TimerPlugin : public PanelPart
{
    Q_OBJECT

public:
    enum class State { Idle, Dragging, Counting, Ringing };

    explicit TimerPlugin(QWidget* parent = nullptr);
    ~TimerPlugin() override;

    int32_t HandColor() const { return m_handColor; }
    void setHandColor(int32_t color) override { m_handColor = color; }
    int32_t PLUGIN_CurrentMode() const { return m_mode; }
    bool PLUGIN_set_skin(const PanelSkinType& skin) override;
    QPixmap PLUGIN_capture() override;
    bool load_pictures();

    State state() const { return m_state; }
    int remainingSeconds() const { return m_remaining; }
    int dialFrame() const { return m_dialFrame; }
    int alarmFrame() const { return m_alarmFrame; }
    int cursorPosition() const { return m_cursor; }
    int buttonColumn() const { return m_buttonColumn; }
    int buttonRow() const { return m_buttonRow; }
    bool warningDone() const { return m_warningDone; }
    QPolygon handTriangle() const { return m_hand; }
    QWidget* dial() const { return m_dial; }
    QWidget* button() const { return m_button; }
    QLineEdit* minutesBox() const { return m_boxes[0]; }
    QLineEdit* secondsBox() const { return m_boxes[1]; }
    QTimer& countTimer() { return m_tmrTimer; }
    QTimer& alarmTimer() { return m_tmrAlarm; }
    PartSound& sound() { return *m_sound; }
    QString soundFolder() const { return m_soundFolder; }
    // Seconds for a pointer at (x, y) of the dial.
    int secondsAt(const QPoint& p) const;
    bool pointerOnHand(const QPoint& p) const;
    // The count-down measured from this many milliseconds ago (a test's way to let time pass).
    void shiftStart(qint64 ms) { m_startShift += ms; }
    void countTick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void refreshDisplay();
    void drawDial(int frame);
    void drawButton();
    void putDigit(int digit);
    void cursorForward();
    void cursorBack();
    void backspace();
    void placeCursor();
    void buttonUsed();
    void start();
    void reset();
    void ring();
    void warn();
    void endWarning();
    void alarmTick();
    bool handleKey(QKeyEvent* event, bool onButton);
    void repeatMouse(const char* name, QMouseEvent* event);
    qint64 elapsedMs() const;

    State m_state = State::Idle;
    int m_remaining = 0;
    int m_startSeconds = 0;
    int m_lastShown = 0;
    QElapsedTimer m_startTick;
    qint64 m_startShift = 0;
    int m_dialFrame = 0;
    int m_alarmFrame = 2;
    int m_buttonColumn = 0;
    int m_buttonRow = 0;
    bool m_buttonEnabled = false;
    bool m_buttonPressed = false;
    int m_cursor = 0;
    bool m_warningPlaying = false;
    bool m_warningDone = false;
    bool m_inTick = false;
    int32_t m_handColor = 0;
    QString m_skinFolder;
    int32_t m_mode = 0;
    QRect m_dialBox;
    QPoint m_handCentre;
    int m_r1 = 0;
    int m_r2 = 0;
    QRect m_buttonBox;
    QPolygon m_hand;
    QString m_soundFolder;
    QPixmap m_background;
    QPixmap m_dialStrip;
    QPixmap m_buttonStrip;
    QWidget* m_dial = nullptr;
    QWidget* m_button = nullptr;
    std::array<QLineEdit*, 2> m_boxes{};
    QTimer m_tmrTimer;
    QTimer m_tmrAlarm;
    PartSound* m_sound = nullptr;
};

}  // namespace infopanel
