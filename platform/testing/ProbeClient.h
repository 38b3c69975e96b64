#pragma once

#include <sys/socket.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/testing/TestLocale.h"

// The tests' side of a program's window probe (platform/uiprobe): one request, one answer,
// over the program's local socket. An empty object when the program does not answer (not
// started yet, ended, or busy for more than 15 seconds). Needs Qt6::Network.
namespace platform::testing {

inline QJsonObject callProbe(const QString& socket, const QJsonObject& request)
{
    QLocalSocket s;
    s.connectToServer(socket);
    if (!s.waitForConnected(2000)) return {};
    s.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    s.flush();
    QElapsedTimer clock;
    clock.start();
    while (!s.canReadLine()) {
        if (clock.elapsed() > 15000) return {};
        if (!s.waitForReadyRead(500) && s.state() != QLocalSocket::ConnectedState) return {};
    }
    return QJsonDocument::fromJson(s.readLine()).object();
}

// The account of a test whose folder is root, in env: a home of its own ("home", the XDG
// folders below it) and its settings in "config". The folders are the caller's to make.
inline void setAccount(QProcessEnvironment& env, const QString& root)
{
    const QString home = root + "home";
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("LUMORA6_CONFIG_DIR", root + "config");
}

// The environment a program of the suite is started in by a test whose folder is root: its
// account (setAccount), its probe's socket in "probe", offscreen in the family's locale, with
// no session bus or display of the machine's and without the variables named in drop.
inline QProcessEnvironment probedEnvironment(const QString& root,
                                             std::initializer_list<const char*> drop = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    for (const char* name : drop) env.remove(QString::fromLatin1(name));
    setAccount(env, root);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    setLocale(env, familyLocale());
    env.insert("LUMORA6_UI_PROBE", root + "probe");
    return env;
}

// Asks again every tenth of a second until done, for at most that many seconds: a program
// worked through its probe shows a window or a message when it gets there, not at once.
inline bool waitFor(const std::function<bool()>& done, int seconds = 30)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > seconds * 1000) return false;
        QThread::msleep(100);
    }
    return true;
}

// One program's window probe, as a person works the program: find, click, type, a key, a menu
// command, the caption of a window and the message box in front.
class Probe
{
public:
    explicit Probe(QString socket) : m_socket(std::move(socket)) {}

    QJsonObject call(const QJsonObject& request) const { return callProbe(m_socket, request); }
    bool ok(const QJsonObject& request) const { return call(request).value("ok").toBool(); }
    QJsonArray windows() const { return call({{"op", "windows"}}).value("windows").toArray(); }
    bool shown(const QString& name) const { return ok({{"op", "find"}, {"name", name}}); }
    bool command(const QString& menuItem) const
    {
        return ok({{"op", "trigger"}, {"name", menuItem}});
    }
    bool click(const QString& name) const { return ok({{"op", "click"}, {"name", name}}); }
    bool type(const QString& name, const QString& text) const
    {
        return ok({{"op", "type"}, {"name", name}, {"text", text}});
    }
    bool key(const QString& name, const QString& key) const
    {
        return ok({{"op", "key"}, {"name", name}, {"key", key}});
    }
    // The caption of the window of that name, empty when it is not shown.
    QString caption(const QString& window) const
    {
        for (const QJsonValue& w : windows())
            if (w.toObject().value("name").toString() == window)
                return w.toObject().value("title").toString();
        return {};
    }
    // The text of the message box in front, empty when none is up.
    QString messageBox() const
    {
        for (const QJsonValue& w : windows())
            if (w.toObject().value("class").toString() == QLatin1String("QMessageBox"))
                return w.toObject().value("text").toString();
        return {};
    }
    bool answer(const QString& button) const { return ok({{"op", "answer"}, {"button", button}}); }
    // The windows shown, for a failure's message.
    QString describe() const
    {
        return QString::fromUtf8(QJsonDocument(windows()).toJson(QJsonDocument::Compact));
    }

    // The process that listens on the probe's socket, as the kernel tells it: known at once,
    // also while the program is too busy to answer a request; 0 when nothing listens there.
    qint64 listenerPid() const
    {
        QLocalSocket s;
        s.connectToServer(m_socket);
        if (!s.waitForConnected(2000)) return 0;
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(int(s.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
            return 0;
        return peer.pid;
    }

private:
    QString m_socket;
};

}  // namespace platform::testing
