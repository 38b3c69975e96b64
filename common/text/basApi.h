#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

class QWidget;

// INI access, window metrics in twips, the system's name, short paths, file existence, the
// input method and the byte limit of entry fields. Nothing here shows a message: failures
// show only as defaults and empty texts.
namespace common::basApi {

// The value of key in section, or defaultValue when the file or key is missing; a value
// longer than bufferSize - 1 CP932 bytes is cut there, never inside a character. "" when
// bufferSize is below 1.
QString FncGetIniStr(const QString& section, const QString& key, const QString& defaultValue,
                     int32_t bufferSize, const QString& iniFile);
// The leading number of the value, or defaultValue when the file or key is missing. Values
// outside the 16-bit range are held at its bounds.
int16_t FncGetIniInt(const QString& section, const QString& key, int32_t defaultValue,
                     const QString& iniFile);
// Writes the key, creating the file and section; an empty section and key are allowed.
void SubWriteIni(const QString& section, const QString& key, const QString& value,
                 const QString& iniFile);

// Metrics of the current style, in twips.
int32_t FncHScrollHeight();
// Kind 0: the caption; kind 1: caption plus menu bar; any other kind 0.
int32_t FncCaptionHeight(int16_t kind);
// Twice the width (height) of a sizing frame.
int32_t FncFrameWidth(uint8_t kind = 0);
int32_t FncFrameHeight();

// The system's name and version. version becomes "major.minor.build" of the running kernel;
// the name is "Linux" (the Windows names "95" … "XP" never apply here).
QString FncGetOSName(QString& version);

// Paths have no short form here: the path itself.
QString FncShortPath(const QString& path);

// True when the value, taken as a path, names an existing file (any letter case).
bool FncFileExists(const QVariant& path);

// Switches the input method of the widget on (open non-zero) or off (0) through its
// input-method hints, when the widget takes input-method text at all.
void SubImeMode(QWidget* widget, int16_t open);

// The reading (in full-width hiragana) of the last text that the input method committed into
// the widget or one of its children; "" when the widget takes no input-method text or no
// reading was seen. Readings come from the composition text shown before a commit.
QString FncGetImeReading(QWidget* widget);

// Limits what the user can type into a line edit, an editable combo box or a multi-line text
// box to maxBytes CP932 bytes (a double-byte character counts 2, a line break of a multi-line
// box 2). Other widgets are left alone. Texts set by the program are not limited. An input
// longer than what is left (a paste, one commit of the input method) keeps the whole
// characters that fit; it is never dropped whole.
void SubLimitText(QWidget* control, int32_t maxBytes);
// The same for a box that holds a number: what the user types has its full-width digits,
// signs and decimal points made ASCII and its thousands separators dropped first
// (platform::text::toNumberText), so "３，０００" is kept as "3000"; the key filters of the box
// see the converted text.
void SubLimitNumber(QWidget* control, int32_t maxBytes);
// A box's own length limit in characters, as a line edit's maximum length: what the user types
// into a line edit or a multi-line text box stops at maxChars characters (a line break of a
// multi-line box counts 2), a paste or a commit of the input method keeps what fits. A
// multi-line box holds one limit: this replaces a byte limit set on it before, and the reverse.
void SubLimitChars(QWidget* control, int32_t maxChars);

// Takes the sizing frame (noSizing 1), the maximise box (noMaximise 1) and the minimise box
// (noMinimise 1) off the window; a shown window stays shown.
void SubSetWindowStyle(QWidget* form, uint8_t noSizing, uint8_t noMaximise, uint8_t noMinimise);

}  // namespace common::basApi
