#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <functional>

// What the window system of the test's own desktop says about the windows, asked through the X
// tools (xprop), that is through the window system itself and not through Qt.
namespace socialbook::test {

// The output of an X tool run on the test's display.
inline QString xTool(const char* program, const QStringList& args)
{
    QProcess p;
    p.start(QString::fromLatin1(program), args);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString xHex(quint64 id) { return QStringLiteral("0x") + QString::number(id, 16); }

// The window ids an xprop answer lists after its "#".
inline QList<quint64> xIds(const QString& answer)
{
    QList<quint64> ids;
    static const QRegularExpression hexId(QStringLiteral("0x[0-9a-f]+"));
    for (const QRegularExpressionMatch& m : hexId.globalMatch(answer.section(u'#', 1)))
        ids << m.captured(0).toULongLong(nullptr, 16);
    return ids;
}

// Whether the window manager keeps the window above the others (_NET_WM_STATE_ABOVE).
inline bool xKeptAbove(quint64 id)
{
    return xTool("xprop", {"-id", xHex(id), "_NET_WM_STATE"})
        .contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

// The managed windows from the bottom of the stack to its top.
inline QList<quint64> xStacking()
{
    return xIds(xTool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
}

inline quint64 xActiveWindow()
{
    const QList<quint64> ids = xIds(xTool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
    return ids.isEmpty() ? 0 : ids.first();
}

// Lets the program's events run until the condition holds, at most `seconds`.
inline bool xWaitFor(const std::function<bool()>& condition, int seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < seconds * 1000) {
        QApplication::processEvents();
        if (condition()) return true;
        QThread::msleep(50);
    }
    QApplication::processEvents();
    return condition();
}

}  // namespace socialbook::test
