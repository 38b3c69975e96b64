#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// The panel's start and stop log and the screen and text helpers its windows share.
namespace infopanel::modCommon {

// The panel folder the log lives in; empty means "no log" (set once at start).
void setLogFolder(const QString& panelFolder);
QString logFile();

// Replaces "Panel.log" with its first line. Nothing when the panel folder is unknown.
void init_log(const QString& place);
// Appends one line: time, place, step, status, detail. The file is opened and closed for every
// line, so it is complete after each step even if the program then ends.
void write_log(const QString& place, const QString& step, const QString& status = QString(),
               const QString& detail = QString());

// 800 when the screen is narrower than 1024 or lower than 768 pixels, else 1024.
int get_screen_size_mode(const QSize& screenPixels);
int get_screen_size_mode();
// Tests fix the screen size (an empty size gives the real screen back).
void setScreenSizeForTests(const QSize& size);

// The desktop's work area (pixels); tests may set their own.
QRect workArea();
void setWorkAreaForTests(const QRect& area);

QPoint to_work_area(const QPoint& screenPoint, const QRect& area = workArea());
// Keeps a window of the given size inside the work area; x and y are relative to it. The
// checks use the rectangle's right and bottom edges as they are.
QPoint fit_in_work_area(QPoint relative, const QSize& size, const QRect& area = workArea());
void center_in_work_area(QWidget* form);
// Centred horizontally on the cursor, top edge 50 pixels above it.
void SubPlaceFormAtCursor(QWidget* form, const QPoint& cursor);

int get_color_depth();

// The text made exactly `bytes` CP932 bytes long: filled with blanks, or cut without splitting
// a double-byte character (a character that would overrun by one byte becomes a blank).
QString fit_to_bytes(QString& text, int bytes);
// The text cut to at most `bytes` CP932 bytes, without trailing blanks.
QString fit_trimmed(const QString& text, int bytes);
// The text with its digits 0-9 written full width (１２月).
QString full_width_digits(const QString& text);
// A stored colour (red in the low byte, blue in the third) as a QColor.
QColor vb_color(int32_t color);

// Words of a command line: blanks and tabs separate, double quotes group (and always end the
// current word), at most maxWords words. Index 0 of the result is empty; words are 1..n.
QStringList split_command_line(const QString& commandLine, int maxWords = 10);
// The program's own command line as one text, arguments joined the way a shell would quote them.
QString joinArguments(const QStringList& arguments);

}  // namespace infopanel::modCommon
