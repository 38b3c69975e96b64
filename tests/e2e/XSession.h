#pragma once

// A desktop of the test's own: an X server (Xvfb) on a free display with a window manager
// (openbox), as a family's session has one. The programs run on it as on any desktop (xcb), so
// what the window manager does with their windows is seen: which window a dialog is transient
// for, where the frame puts a window, which window is in front. Queries go through the X tools
// (xwininfo, xprop), that is through the window system itself and not through Qt.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <memory>

#include "tests/e2e/E2eHarness.h"

namespace e2e {

// One client window as the window system knows it.
struct XWindow
{
    quint64 id = 0;
    QString title;
    QRect rect;  // the client area on the screen
    bool viewable = false;
};

class XSession
{
public:
    explicit XSession(const QSize& screen = QSize(1280, 1024))
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // The server picks a free display itself and writes its number on the standard output.
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                               // No socket file in /tmp: clients reach it by its abstract
                               // socket, and nothing of it stays after the test.
                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                               QStringLiteral("-nolisten"), QStringLiteral("unix")});
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        if (!m_server.waitForStarted(10000)) return;
        if (!waitFor([&] { return m_server.canReadLine() || m_server.waitForReadyRead(200); }, 20))
            return;
        const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
        if (number.isEmpty()) return;
        m_display = u':' + number;
        m_wm.setProcessEnvironment(environment());
        m_wm.setStandardOutputFile(QProcess::nullDevice());
        m_wm.setStandardErrorFile(QProcess::nullDevice());
        // The manager is up once it names itself on the root window. On a busy machine it can
        // be slow to come up, or end before it has taken the screen: then it is started again.
        // Without an event loop only a wait tells that the manager has ended.
        const auto ended = [&] {
            return m_wm.state() == QProcess::NotRunning || m_wm.waitForFinished(0);
        };
        for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
            if (ended()) {
                m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
                if (!m_wm.waitForStarted(10000)) continue;
            }
            m_ready = waitFor(
                [&] {
                    return ended() || tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"})
                                          .contains("window id");
                },
                40);
            if (ended()) m_ready = false;
        }
    }
    ~XSession()
    {
        for (QProcess* p : {&m_wm, &m_server}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished(2000);
        }
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ready() const { return m_ready; }
    QString display() const { return m_display; }

    // The environment of a program of this desktop.
    QProcessEnvironment environment(
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) const
    {
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // The output of an X tool run on this display.
    QString tool(const char* program, const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QString::fromLatin1(program), args);
        if (!p.waitForFinished(20000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Every named client window, as xwininfo lists the tree.
    QList<XWindow> windows() const
    {
        QList<XWindow> out;
        static const QRegularExpression line(QStringLiteral(
            R"re(^\s*(0x[0-9a-f]+) "(.*)":.*\s(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)re"));
        for (const QString& l : tool("xwininfo", {"-root", "-tree"}).split(u'\n')) {
            const QRegularExpressionMatch m = line.match(l);
            if (!m.hasMatch()) continue;
            XWindow w;
            w.id = m.captured(1).toULongLong(nullptr, 16);
            w.title = m.captured(2);
            w.rect = QRect(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(3).toInt(),
                           m.captured(4).toInt());
            out << w;
        }
        return out;
    }

    // The viewable client window whose title is `title` (the window manager's frame carries
    // none), or an empty one.
    XWindow window(const QString& title) const
    {
        for (XWindow w : windows()) {
            if (w.title != title) continue;
            w.viewable = viewable(w.id);
            if (w.viewable) return w;
        }
        return {};
    }

    // The viewable client window whose title begins with `start` (the window manager's title
    // may carry the program's name after the window's own).
    XWindow windowStartingWith(const QString& start) const
    {
        for (XWindow w : windows()) {
            if (!w.title.startsWith(start)) continue;
            w.viewable = viewable(w.id);
            if (w.viewable) return w;
        }
        return {};
    }

    bool viewable(quint64 id) const
    {
        return tool("xwininfo", {"-id", hex(id)}).contains(QStringLiteral("IsViewable"));
    }

    // The window a client is transient for (WM_TRANSIENT_FOR), 0 when it names none.
    quint64 transientFor(quint64 id) const
    {
        const QString out = tool("xprop", {"-id", hex(id), "WM_TRANSIENT_FOR"});
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(out);
        return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
    }

    // The top-level windows of the process that the server shows (viewable): the clients the
    // window manager manages and the windows it does not (menus, tips), as their own
    // _NET_WM_PID names the process.
    QList<XWindow> mappedWindowsOf(qint64 pid) const
    {
        QList<quint64> ids;
        static const QRegularExpression hexId(QStringLiteral("0x[0-9a-f]+"));
        const QString clients = tool("xprop", {"-root", "_NET_CLIENT_LIST"});
        for (const QRegularExpressionMatch& m : hexId.globalMatch(clients.section(u'#', 1)))
            ids << m.captured(0).toULongLong(nullptr, 16);
        static const QRegularExpression child(QStringLiteral(R"re(^\s+(0x[0-9a-f]+) )re"));
        for (const QString& l : tool("xwininfo", {"-root", "-children"}).split(u'\n')) {
            const QRegularExpressionMatch m = child.match(l);
            if (m.hasMatch()) ids << m.captured(1).toULongLong(nullptr, 16);
        }
        QList<XWindow> out;
        QList<quint64> seen;
        for (const quint64 id : ids) {
            if (seen.contains(id)) continue;
            seen << id;
            const QString owner = tool("xprop", {"-id", hex(id), "_NET_WM_PID"});
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("= (\\d+)")).match(owner);
            if (!m.hasMatch() || m.captured(1).toLongLong() != pid) continue;
            const QString info = tool("xwininfo", {"-id", hex(id)});
            if (!info.contains(QStringLiteral("IsViewable"))) continue;
            const auto number = [&info](const char* field) {
                const QRegularExpressionMatch f =
                    QRegularExpression(QString::fromLatin1(field) + QStringLiteral(":\\s+(-?\\d+)"))
                        .match(info);
                return f.captured(1).toInt();
            };
            XWindow w;
            w.id = id;
            w.title = title(id);
            w.rect = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                           number("Width"), number("Height"));
            w.viewable = true;
            out << w;
        }
        return out;
    }

    QString title(quint64 id) const
    {
        const QString out = tool("xprop", {"-id", hex(id), "_NET_WM_NAME"});
        const int quote = out.indexOf(u'"');
        return quote < 0 ? QString() : out.mid(quote + 1).chopped(out.endsWith(u'\n') ? 2 : 1);
    }

    QRect screen() const
    {
        const QString out = tool("xwininfo", {"-root"});
        const QRegularExpressionMatch w =
            QRegularExpression(QStringLiteral("Width: (\\d+)")).match(out);
        const QRegularExpressionMatch h =
            QRegularExpression(QStringLiteral("Height: (\\d+)")).match(out);
        return QRect(0, 0, w.captured(1).toInt(), h.captured(1).toInt());
    }

    // A picture of the whole screen, frames and all, into the artifacts.
    void picture(const QString& step) const
    {
        const QString file = stepPicture(step);
        QFile::remove(file);
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral("import"), {"-window", "root", file});
        p.waitForFinished(30000);
        EXPECT_GT(QImage(file).width(), 100) << step.toStdString();
    }

    static QString hex(quint64 id) { return QStringLiteral("0x%1").arg(id, 0, 16); }

private:
    QProcess m_server;
    QProcess m_wm;
    QString m_display;
    bool m_ready = false;
};

}  // namespace e2e
