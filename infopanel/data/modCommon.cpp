/*
 * Writes the panel's log and does the sums its windows share: screen mode, window places, CP932
 * text widths, colours and command lines. The log needs setLogFolder() first; until then its lines
 * are dropped. Screen size and work area come from the primary screen unless a test has set its
 * own in the statics here, and 1024 by 768 stands in when there is no screen. The functions that
 * place a form send it through fit_in_work_area().
 */
#include "infopanel/data/modCommon.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/dataroot/DataRoot.h"
#include "platform/text/Cp932.h"

namespace infopanel::modCommon {

namespace {
QString& logFolder()
{
    static QString folder;
    return folder;
}
std::optional<QRect>& testWorkArea()
{
    static std::optional<QRect> area;
    return area;
}

void appendLine(const QString& line, bool replace)
{
    if (logFolder().isEmpty()) return;
    // Through the layer: a link, a FIFO or a device at the log's name is kept and told, never
    // truncated, written through or waited on.
    QFile f;
    if (!platform::dataroot::openFile(
            f, logFile(),
            replace ? (QIODevice::WriteOnly | QIODevice::Truncate) : QIODevice::Append))
        return;  // a log that cannot be written never stops the panel
    f.write(line.toUtf8() + "\r\n");
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}
}  // namespace

void setLogFolder(const QString& panelFolder) { logFolder() = panelFolder; }

QString logFile()
{
    return logFolder().isEmpty() ? QString() : logFolder() + QStringLiteral("Panel.log");
}

void init_log(const QString& place)
{
    appendLine(now() + u',' + place + QStringLiteral(",log file initialized"), true);
}

void write_log(const QString& place, const QString& step, const QString& status,
               const QString& detail)
{
    appendLine(QStringList{now(), place, step, status, detail}.join(u','), false);
}

int get_screen_size_mode(const QSize& s)
{
    // 1280 by 720 gives 800, since the height alone is below 768.
    return (s.width() < 1024 || s.height() < 768) ? 800 : 1024;
}

namespace {
QSize& testScreenSize()
{
    static QSize size;
    return size;
}
}  // namespace

void setScreenSizeForTests(const QSize& size) { testScreenSize() = size; }

int get_screen_size_mode()
{
    // A default QSize() is -1 by -1 and so not valid, which is how the real screen comes back.
    if (testScreenSize().isValid()) return get_screen_size_mode(testScreenSize());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return get_screen_size_mode(screen ? screen->size() : QSize(1024, 768));
}

QRect workArea()
{
    if (testWorkArea()) return *testWorkArea();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void setWorkAreaForTests(const QRect& area) { testWorkArea() = area; }

QPoint to_work_area(const QPoint& p, const QRect& area)
{
    return QPoint(p.x() - area.left(), p.y() - area.top());
}

QPoint fit_in_work_area(QPoint r, const QSize& size, const QRect& area)
{
    int x = std::max(r.x(), 0);
    int y = std::max(r.y(), 0);
    const int right = area.right() + 1;  // the rectangle's right edge as the system reports it
    const int bottom = area.bottom() + 1;
    if (x + size.width() - 1 > right) x = right - size.width() + 1;
    if (y + size.height() - 1 > bottom) y = bottom - size.height() + 1;
    return QPoint(area.left() + x, area.top() + y);
}

void center_in_work_area(QWidget* form)
{
    const QRect area = workArea();
    const QSize size = form->frameGeometry().size();
    // With an area 1024 wide and a form 400 wide, x is (1025 - 400) / 2 = 312, relative to the
    // area as fit_in_work_area() expects.
    const int x = (area.width() + 1 - size.width()) / 2;
    const int y = (area.height() + 1 - size.height()) / 2;
    form->move(fit_in_work_area(QPoint(x, y), size, area));
}

void SubPlaceFormAtCursor(QWidget* form, const QPoint& cursor)
{
    const QSize size = form->frameGeometry().size();
    form->move(fit_in_work_area(QPoint(cursor.x() - size.width() / 2, cursor.y() - 50), size));
}

int get_color_depth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}

QString fit_to_bytes(QString& text, int n)
{
    // A size of zero or less empties the caller's text as well as the result; otherwise text is
    // left as it was.
    if (n <= 0) {
        text.clear();
        return QString();
    }
    const int b = platform::text::cp932Length(text);
    if (b == n) return text;
    if (b < n) return text + QString(n - b, u' ');
    QString out;
    int count = 0;
    for (const QChar c : text) {
        const int len = platform::text::cp932Length(QString(c));
        if (count + len <= n) {
            out += c;
            count += len;
            continue;
        }
        // For n = 5 and three double-byte characters, two fill 4 bytes and the third would end at
        // 6, so a blank takes byte 5 and the result still has exactly 5.
        if (count + len == n + 1 && len == 2) out += u' ';
        break;
    }
    return out;
}

QString fit_trimmed(const QString& text, int bytes)
{
    // A copy, because fit_to_bytes() may clear the text it is given.
    QString t = text;
    QString cut = fit_to_bytes(t, bytes);
    while (cut.endsWith(u' ')) cut.chop(1);
    return cut;
}

QString full_width_digits(const QString& text)
{
    QString out = text;
    for (QChar& ch : out)
        if (ch >= u'0' && ch <= u'9') ch = QChar(ch.unicode() - u'0' + 0xFF10);
    return out;
}

QColor vb_color(int32_t color)
{
    // 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF; the top byte is ignored.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QStringList split_command_line(const QString& line, int maxWords)
{
    QStringList words{QString()};
    bool inWord = false;
    bool inQuotes = false;
    for (const QChar c : line) {
        if (c == u'"') {
            // A quote ends the word even with no blank beside it: a "b c"d gives the three words
            // a, b c and d. An empty pair of quotes gives no word.
            inWord = false;
            inQuotes = !inQuotes;
        } else if (inQuotes || (c != u' ' && c != u'\t')) {
            if (!inWord) {
                // Tested only when a new word would begin, so the last allowed word is still read
                // to its end.
                if (words.size() - 1 == maxWords) break;
                words << QString();
                inWord = true;
            }
            words.last() += c;
        } else {
            inWord = false;
        }
    }
    return words;
}

QString joinArguments(const QStringList& arguments)
{
    QStringList parts;
    for (const QString& a : arguments)
        parts << ((a.contains(u' ') || a.contains(u'\t') || a.isEmpty()) ? u'"' + a + u'"' : a);
    return parts.join(u' ');
}

}  // namespace infopanel::modCommon
