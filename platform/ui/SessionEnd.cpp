#include "platform/ui/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform::ui {

namespace {

// How long the end waits for windows that refuse to close, and how long a program may take to
// end after the first signal before it ends at once.
constexpr int kRefusedRetries = 12;
constexpr int kRetryMs = 250;
constexpr unsigned kGraceSeconds = 20;
// The exit status of a program stopped as after a crash: ended by SIGTERM.
constexpr int kStoppedStatus = 128 + SIGTERM;

int g_pipe[2] = {-1, -1};
std::atomic<int> g_signals{0};
bool g_ending = false;
std::function<void()> g_stopForTests;
std::function<void()> g_first;

void onSignal(int)
{
    // Only async-signal-safe calls here: the end itself runs on the event loop.
    if (g_signals.fetch_add(1) > 0) _exit(kStoppedStatus);
    alarm(kGraceSeconds);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
}

// The windows of the program the user could close, the active one first: a window that holds
// the others (a settings window over the main window) closes before the ones it holds.
QList<QPointer<QWidget>> closableWindows()
{
    QList<QPointer<QWidget>> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop ||
            type == Qt::SplashScreen)
            continue;
        if (w == QApplication::activeWindow())
            out.prepend(w);
        else
            out.append(w);
    }
    return out;
}

// Closes every window as its close box would, each on its own: one that refuses (it waits for
// another one) does not keep the others open. Again while a round closed something.
void closeEveryWindow()
{
    for (int round = 0; round < 8; ++round) {
        bool closedOne = false;
        for (const QPointer<QWidget>& w : closableWindows()) {
            if (w && w->isVisible() && w->close()) closedOne = true;
        }
        if (!closedOne) return;
    }
}

// The end's steps, on the event loop: each dialog in front is cancelled and its own loop left
// before the next step, then the windows are closed.
class Ender : public QObject
{
public:
    static Ender& instance()
    {
        static auto* ender = new Ender;
        return *ender;
    }

    void begin()
    {
        if (g_ending) return;
        g_ending = true;
        m_refused = 0;
        if (g_first) g_first();
        step();
    }

private:
    void later(int ms)
    {
        QTimer::singleShot(ms, this, [this] { step(); });
    }

    void step()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return later(0);
        }
        if (QPointer<QWidget> modal = QApplication::activeModalWidget()) {
            // A question waiting for the user: its answer is not given on the user's behalf.
            const auto* box = qobject_cast<QMessageBox*>(modal.data());
            if (box && box->buttons().size() > 1) return SessionEnd::stopAsAfterACrash();
            modal->close();
            const bool refused = modal && modal->isVisible();
            if (refused && ++m_refused > kRefusedRetries) return SessionEnd::stopAsAfterACrash();
            return later(refused ? kRetryMs : 0);
        }
        closeEveryWindow();
        if (!closableWindows().isEmpty()) {
            if (++m_refused > kRefusedRetries) return SessionEnd::stopAsAfterACrash();
            return later(kRetryMs);
        }
        // What the closes left on the loop runs before the loop ends.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    int m_refused = 0;
};

// A box a close shows while the program ends (a plain question box of its own, not the suite's
// message box) would wait for the user inside that close: a question stops the program as the
// end's question rule says, a box that only informs is passed over.
class BoxDuringEnd : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!g_ending || event->type() != QEvent::Show) return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box) return false;
        if (box->buttons().size() > 1) {
            SessionEnd::stopAsAfterACrash();
            return false;
        }
        QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void SessionEnd::install()
{
    if (g_pipe[0] >= 0 || !qApp) return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        Ender::instance().begin();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    qApp->installEventFilter(new BoxDuringEnd(qApp));
    // The session manager's end: the windows close before it answers, so what they write is
    // written before the session goes.
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, qApp,
        [](QSessionManager&) { Ender::instance().begin(); }, Qt::DirectConnection);
}

bool SessionEnd::ending() { return g_ending; }

void SessionEnd::whenEnding(std::function<void()> first) { g_first = std::move(first); }

void SessionEnd::stopAsAfterACrash()
{
    if (g_stopForTests) return g_stopForTests();
    std::fflush(nullptr);
    std::_Exit(kStoppedStatus);
}

void SessionEnd::beginForTests() { Ender::instance().begin(); }

void SessionEnd::setStopForTests(std::function<void()> stop) { g_stopForTests = std::move(stop); }

void SessionEnd::resetForTests()
{
    alarm(0);
    g_signals = 0;
    g_ending = false;
}

}  // namespace platform::ui
