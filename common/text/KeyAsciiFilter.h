#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace common {

// Runs one of the suite's key filters on a widget, as the entry windows' key events call them.
// A filter receives a code in/out and cancels the key by setting it to 0.
//
// Key-press filters see each typed character: its CP932 code (one byte, or the two bytes of a
// double-byte character as a signed 16-bit number; a character CP932 cannot hold is "?").
// Backspace is 8, Tab 9, Enter 13. Text committed by the input method is filtered character by
// character too, so a digits-only field takes no full-width digits that way either, except a
// box limited as a number box (basApi::SubLimitNumber), whose commits have their full-width
// digits, signs and separators made ASCII before the filter sees them. Keys that type nothing
// (arrows, Delete, shortcuts) are not filtered.
//
// Key-down filters see the key code of every key press: letters and digits as their upper-case
// ASCII code, Backspace 8, Tab 9, Enter 13, Escape 27, Space 32, arrows 37-40, Delete 46,
// F1-F12 112-123; other keys pass unfiltered.
//
// Install it on the widget that has the focus: for an editable combo box, the combo box itself
// (it hands its keys on to its edit field).
class KeyAsciiFilter : public QObject
{
    Q_OBJECT

public:
    using Filter = std::function<void(int16_t& code)>;
    enum class Kind { KeyPress, KeyDown };

    // The filter lives as long as the widget.
    static KeyAsciiFilter* install(QWidget* widget, Filter filter, Kind kind = Kind::KeyPress);

    static int16_t keyAsciiOf(QChar character);
    static int16_t keyCodeOf(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyAsciiFilter(QWidget* widget, Filter filter, Kind kind);

    Filter m_filter;
    Kind m_kind;
};

}  // namespace common
