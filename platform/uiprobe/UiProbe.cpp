#include "platform/uiprobe/UiProbe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>

#include "platform/ui/SystemFrame.h"
#include "platform/uiprobe/FitProbe.h"

namespace platform::uiprobe {

namespace {

// The front window first (a modal dialog or message box), then the newest visible windows.
QList<QWidget*> frontFirstWindows()
{
    QList<QWidget*> out;
    if (QWidget* modal = QApplication::activeModalWidget()) out << modal;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (qsizetype i = tops.size() - 1; i >= 0; --i) {
        if (tops[i]->isVisible() && !out.contains(tops[i])) out << tops[i];
    }
    return out;
}

QWidget* findNamed(const QString& name)
{
    if (name.isEmpty()) return nullptr;
    for (QWidget* top : frontFirstWindows()) {
        if (top->objectName() == name) return top;
        for (QWidget* child : top->findChildren<QWidget*>(name)) {
            if (child->isVisible()) return child;
        }
    }
    return nullptr;
}

// The window system's id of a shown window, 0 while it has none. The widget's own id stays
// the first one when a change of its flags (kept in front, or not) gives the window a new one;
// the window handle has the id the window system shows it under.
qint64 windowIdOf(const QWidget* top)
{
    const QWindow* handle = top->windowHandle();
    return handle && handle->handle() ? qint64(handle->winId()) : 0;
}

QWidget* shownWindowWithId(qint64 id)
{
    if (id <= 0) return nullptr;
    for (QWidget* top : frontFirstWindows()) {
        if (windowIdOf(top) == id) return top;
    }
    return nullptr;
}

QString captionOf(const QAbstractButton* b)
{
    QString t = b->text();
    return t.remove(QLatin1Char('&'));
}

QAbstractButton* findButtonByCaption(const QString& caption)
{
    for (QWidget* top : frontFirstWindows()) {
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && captionOf(b) == caption) return b;
        }
    }
    return nullptr;
}

// The visible tab bar holding a tab of that caption, front window first.
bool findTab(const QString& caption, QTabBar*& bar, int& tab)
{
    for (QWidget* top : frontFirstWindows()) {
        for (QTabBar* b : top->findChildren<QTabBar*>()) {
            if (!b->isVisible()) continue;
            for (int i = 0; i < b->count(); ++i) {
                if (b->isTabVisible(i) &&
                    QString(b->tabText(i)).remove(QLatin1Char('&')) == caption) {
                    bar = b;
                    tab = i;
                    return true;
                }
            }
        }
    }
    return false;
}

QString textOf(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w)) return box->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return captionOf(b);
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items.join(u'\n');
    }
    return w->isWindow() ? w->windowTitle() : QString();
}

// The innermost widget under `at` (in w's coordinates), as the window system would deliver a
// pointer event there, with `at` mapped into it.
QWidget* hitTarget(QWidget* w, const QPoint& at, QPoint& local)
{
    local = at;
    QWidget* inner = w->childAt(at);
    if (!inner) return w;
    local = inner->mapFrom(w, at);
    return inner;
}

void sendMouse(QWidget* w, const QPoint& at)
{
    QPoint local = at;
    QPointer<QWidget> target = hitTarget(w, at, local);
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent move(QEvent::MouseMove, QPointF(local), global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!target) return;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!target) return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A double click as the user makes it: press, release, the double-click press, release.
void sendDoubleClick(QWidget* w, const QPoint& at)
{
    sendMouse(w, at);
    QPoint local = at;
    QPointer<QWidget> target = hitTarget(w, at, local);
    if (!target) return;
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(local), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &twice);
    if (!target) return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Files dropped from a file manager: enter, move and drop, as copy, at one point.
void sendDrop(QWidget* w, const QPoint& at, const QList<QUrl>& urls)
{
    QPoint local = at;
    QPointer<QWidget> target = hitTarget(w, at, local);
    // The drop goes to the first widget on the way up that takes drops, as the window system's
    // would.
    while (target && !target->acceptDrops() && !target->isWindow()) {
        local = target->mapToParent(local);
        target = target->parentWidget();
    }
    if (!target) return;
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!target || !enter.isAccepted()) return;
    QDragMoveEvent move(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!target) return;
    QDropEvent drop(QPointF(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Where typed keys go: the line of an editable list, the open editor of a grid, or the grid's
// cells when no editor is open.
QWidget* keyTarget(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable() && combo->lineEdit()) return combo->lineEdit();
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        // The grid's cell editor; a list laid over a cell is typed into by its own name.
        for (QLineEdit* editor : view->findChildren<QLineEdit*>()) {
            if (editor->isVisible() && !qobject_cast<QComboBox*>(editor->parentWidget()))
                return editor;
        }
        return view->viewport();
    }
    return w;
}

void sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QPointer<QWidget> target = keyTarget(w);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    if (!target) return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

void typeText(QWidget* w, const QString& text)
{
    bool ascii = true;
    for (const QChar ch : text) ascii = ascii && ch.unicode() >= 0x20 && ch.unicode() < 0x7f;
    if (!ascii) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(keyTarget(w), &commit);
        return;
    }
    QPointer<QWidget> guard = w;
    for (const QChar ch : text) {
        if (!guard) return;
        const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        sendKey(w, key, Qt::NoModifier, QString(ch));
    }
}

// How long a click waits for its control to be laid out: every 20 ms, for a minute at most.
constexpr int kLayoutRetryMs = 20;
constexpr int kLayoutTries = 3000;

// Runs an action after the answer went out, so a modal window it opens never holds the reply.
void later(QWidget* w, std::function<void(QWidget*)> action)
{
    QPointer<QWidget> guard = w;
    QTimer::singleShot(0, qApp, [guard, action] {
        if (guard) action(guard);
    });
}

// A person clicks what is drawn. A control its window has not laid out yet (a message box just
// shown on a busy machine has buttons of no height, and a click on one finds no button) is
// clicked once it has its size, as a person clicks once the box is drawn; the point is taken
// then.
void laterWhenLaidOut(QWidget* w, std::function<void(QWidget*)> action)
{
    struct Attempt
    {
        QPointer<QWidget> target;
        std::function<void(QWidget*)> action;
        int tries = 0;
        void operator()(const std::shared_ptr<Attempt>& self) const
        {
            if (!target) return;
            if (target->rect().isEmpty() && ++self->tries < kLayoutTries) {
                QTimer::singleShot(kLayoutRetryMs, qApp, [self] { (*self)(self); });
                return;
            }
            action(target);
        }
    };
    auto attempt = std::make_shared<Attempt>(Attempt{w, std::move(action)});
    QTimer::singleShot(0, qApp, [attempt] { (*attempt)(attempt); });
}

QJsonObject failure(const QString& why) { return QJsonObject{{"ok", false}, {"error", why}}; }

// The program the probe answers for, as its socket is named.
QString& programName()
{
    static QString name;
    return name;
}

// The geometry of the screen the widget's window is on (the primary one when Qt knows none).
QJsonObject screenOf(const QWidget* w)
{
    const QScreen* screen = w->window()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->geometry() : QRect();
    return QJsonObject{{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

QJsonObject answer(const QJsonObject& request)
{
    const QString op = request.value("op").toString();
    const QString name = request.value("name").toString();
    if (op == QLatin1String("windows")) {
        QJsonArray list;
        for (QWidget* top : frontFirstWindows()) {
            QJsonObject entry{{"name", top->objectName()},
                              {"class", QString::fromLatin1(top->metaObject()->className())},
                              {"title", top->windowTitle()},
                              {"modal", top == QApplication::activeModalWidget()},
                              {"text", textOf(top)},
                              // The window system's id of the window (0 before it has one):
                              // what a desktop's tools name it by.
                              {"id", windowIdOf(top)}};
            // Where the window system shows its frame: a window the window manager or the
            // program is still placing is not yet where the family will see it.
            if (top->testAttribute(Qt::WA_WState_Created)) {
                const QRect frame = platform::ui::systemFrameGeometry(top);
                entry.insert(QStringLiteral("frame"),
                             QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()});
            }
            // A message box's buttons, as the user reads them.
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                QJsonArray buttons;
                for (QAbstractButton* b : box->buttons()) buttons.append(b->text());
                entry.insert(QStringLiteral("buttons"), buttons);
            }
            list.append(entry);
        }
        // The process id lets the caller see the program end after its last window.
        return QJsonObject{
            {"ok", true}, {"windows", list}, {"pid", QCoreApplication::applicationPid()}};
    }
    if (op == QLatin1String("answer")) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            for (QWidget* top : frontFirstWindows()) {
                if ((box = qobject_cast<QMessageBox*>(top))) break;
            }
        }
        if (!box) return failure(QStringLiteral("no message box"));
        static const QHash<QString, QMessageBox::StandardButton> kButtons = {
            {QStringLiteral("Ok"), QMessageBox::Ok},
            {QStringLiteral("Cancel"), QMessageBox::Cancel},
            {QStringLiteral("Yes"), QMessageBox::Yes},
            {QStringLiteral("No"), QMessageBox::No},
            {QStringLiteral("Abort"), QMessageBox::Abort},
            {QStringLiteral("Retry"), QMessageBox::Retry},
            {QStringLiteral("Ignore"), QMessageBox::Ignore}};
        QAbstractButton* b =
            box->button(kButtons.value(request.value("button").toString(), QMessageBox::NoButton));
        if (!b) return failure(QStringLiteral("no such button"));
        laterWhenLaidOut(b, [](QWidget* w) { sendMouse(w, w->rect().center()); });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("click") && request.contains("text")) {
        const QString caption = request.value("text").toString();
        if (QAbstractButton* b = findButtonByCaption(caption)) {
            laterWhenLaidOut(b, [](QWidget* w) { sendMouse(w, w->rect().center()); });
            return QJsonObject{{"ok", true}};
        }
        // The tab of that caption on a tab bar, clicked where the user sees it.
        QTabBar* bar = nullptr;
        int tab = -1;
        if (!findTab(caption, bar, tab)) return failure(QStringLiteral("no button"));
        const QPoint at = bar->tabRect(tab).center();
        later(bar, [at](QWidget* w) { sendMouse(w, at); });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("grab") && name.isEmpty() && !request.contains("winid")) {
        // The window in front: a message box or a modal dialog, which carry no names.
        QWidget* front = QApplication::activeModalWidget();
        const QString file = request.value("file").toString();
        if (!front) return failure(QStringLiteral("no modal window"));
        if (!QDir::isAbsolutePath(file)) return failure(QStringLiteral("relative file"));
        if (!front->grab().save(file, "PNG")) return failure(QStringLiteral("not saved"));
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("trigger")) {
        // A command of a window's menu, chosen as the user chooses it from that menu.
        for (QWidget* top : frontFirstWindows()) {
            for (QAction* action : top->findChildren<QAction*>(name)) {
                if (!action->isEnabled()) return failure(QStringLiteral("disabled: ") + name);
                QPointer<QAction> guard = action;
                QTimer::singleShot(0, qApp, [guard] {
                    if (guard) guard->trigger();
                });
                return QJsonObject{{"ok", true}};
            }
        }
        return failure(QStringLiteral("no command: ") + name);
    }
    // A shown window may also be named by its window system id (a dialog or a list window
    // may carry no name of its own).
    QWidget* w = request.contains("winid") ? shownWindowWithId(request.value("winid").toInteger())
                                           : findNamed(name);
    if (!w) return failure(QStringLiteral("not shown: ") + name);
    if (op == QLatin1String("find")) {
        const QPoint at = w->isWindow() ? QPoint() : w->mapTo(w->window(), QPoint());
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const auto* edit = qobject_cast<const QLineEdit*>(keyTarget(w));
        return QJsonObject{{"ok", true},
                           // An option's or a check box's state, as a person sees it ticked.
                           {"checked", button && button->isChecked()},
                           // The text a person sees marked in a box, which the next key replaces.
                           {"selected", edit ? edit->selectedText() : QString()},
                           {"focus", w->hasFocus() || keyTarget(w)->hasFocus()},
                           {"class", QString::fromLatin1(w->metaObject()->className())},
                           {"text", textOf(w)},
                           {"enabled", w->isEnabled()},
                           {"x", at.x()},
                           {"y", at.y()},
                           {"w", w->width()},
                           {"h", w->height()},
                           // Where the window stands on the desktop, and the screen it is on.
                           {"left", w->window()->frameGeometry().x()},
                           {"top", w->window()->frameGeometry().y()},
                           {"screen", screenOf(w)}};
    }
    if (op == QLatin1String("lookfit")) return fitReport(w->window(), programName(), request);
    if (op == QLatin1String("move")) {
        // As a person drags a window by its title bar: its frame goes to the place given.
        const QPoint to(request.value("left").toInt(), request.value("top").toInt());
        // Through the window system, as the window manager's move reaches the program (the
        // widget learns of it as of the family's move, not as of one its program asked for).
        later(w, [to](QWidget* target) {
            QWidget* window = target->window();
            if (QWindow* handle = window->windowHandle())
                handle->setFramePosition(to);
            else
                window->move(to);
        });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("click")) {
        if (request.contains("x")) {
            const QPoint at(request.value("x").toInt(), request.value("y").toInt());
            later(w, [at](QWidget* target) { sendMouse(target, at); });
        } else {
            laterWhenLaidOut(w,
                             [](QWidget* target) { sendMouse(target, target->rect().center()); });
        }
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("dblclick")) {
        const QPoint at = request.contains("x")
                              ? QPoint(request.value("x").toInt(), request.value("y").toInt())
                              : w->rect().center();
        later(w, [at](QWidget* target) { sendDoubleClick(target, at); });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("drop")) {
        QList<QUrl> urls;
        for (const QJsonValue& file : request.value("files").toArray()) {
            if (!QDir::isAbsolutePath(file.toString()))
                return failure(QStringLiteral("relative file"));
            urls << QUrl::fromLocalFile(file.toString());
        }
        const QPoint at = request.contains("x")
                              ? QPoint(request.value("x").toInt(), request.value("y").toInt())
                              : w->rect().center();
        later(w, [at, urls](QWidget* target) { sendDrop(target, at, urls); });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("type")) {
        const QString text = request.value("text").toString();
        later(w, [text](QWidget* target) { typeText(target, text); });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("key")) {
        const QKeySequence seq = QKeySequence::fromString(request.value("key").toString());
        if (seq.isEmpty()) return failure(QStringLiteral("unknown key"));
        const QKeyCombination combo = seq[0];
        later(w, [combo](QWidget* target) {
            sendKey(target, int(combo.key()), combo.keyboardModifiers(), QString());
        });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("drag")) {
        // A press on the named control and a release over the target ("to", at x/y or at the
        // grid cell row/col), as the user drags: the drop reaches the target while the drag
        // that the press started runs, and the drag then ends.
        QWidget* to = findNamed(request.value("to").toString());
        if (!to) return failure(QStringLiteral("not shown: ") + request.value("to").toString());
        QPoint at = to->rect().center();
        if (auto* view = qobject_cast<QAbstractItemView*>(to); view && request.contains("row")) {
            const QModelIndex index =
                view->model()->index(request.value("row").toInt(), request.value("col").toInt());
            if (!index.isValid()) return failure(QStringLiteral("no such cell"));
            at = view->visualRect(index).center();
            to = view->viewport();
        } else if (request.contains("x")) {
            at = QPoint(request.value("x").toInt(), request.value("y").toInt());
        }
        QPointer<QWidget> target = to;
        later(w, [target, at](QWidget* source) {
            QPointer<QWidget> window = source->window();
            auto done = std::make_shared<bool>(false);
            // Lets go over the target with what the source's drag carries.
            auto release = [target, at, window, done] {
                if (*done) return;
                const QList<QDrag*> drags =
                    window ? window->findChildren<QDrag*>() : QList<QDrag*>();
                if (drags.isEmpty() || !drags.last()->mimeData()) return;
                *done = true;
                QMimeData* mime = drags.last()->mimeData();
                QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
                if (target) QApplication::sendEvent(target, &enter);
                QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
                if (target) QApplication::sendEvent(target, &drop);
                QDrag::cancel();
            };
            // A drag that runs its own loop is let go from inside it; one that ends at once is
            // let go right after the press.
            QTimer::singleShot(100, qApp, release);
            QPointer<QWidget> guard = source;
            const QPoint local = source->rect().center();
            const QPointF global = source->mapToGlobal(QPointF(local));
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(source, &press);
            release();
            // A source that starts its drag only once the pointer has gone the drag distance
            // with the button held (as most do) gets that move; one whose drag the press
            // started gets none, so it starts no second drag.
            if (guard && !*done) {
                const int distance = QApplication::startDragDistance();
                const QPointF moved = QPointF(local + QPoint(distance, distance));
                QMouseEvent move(QEvent::MouseMove, moved, guard->mapToGlobal(moved), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(guard, &move);
            }
            release();
            if (!guard) return;
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(local), global, Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(guard, &up);
        });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("close")) {
        later(w, [](QWidget* target) { target->window()->close(); });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("activate")) {
        // As a person clicks a window's frame: the window manager gives it the activation, and
        // the window that had it loses it.
        later(w, [](QWidget* target) {
            target->window()->raise();
            target->window()->activateWindow();
        });
        return QJsonObject{{"ok", true}};
    }
    if (op == QLatin1String("grab")) {
        const QString file = request.value("file").toString();
        if (!QDir::isAbsolutePath(file)) return failure(QStringLiteral("relative file"));
        if (!w->window()->grab().save(file, "PNG")) return failure(QStringLiteral("not saved"));
        return QJsonObject{{"ok", true}};
    }
    auto* view = qobject_cast<QAbstractItemView*>(w);
    if (!view || !view->model()) return failure(QStringLiteral("not a grid"));
    const QModelIndex index =
        view->model()->index(request.value("row").toInt(), request.value("col").toInt());
    if (op == QLatin1String("cell")) {
        return QJsonObject{{"ok", index.isValid()},
                           {"text", index.data(Qt::DisplayRole).toString()},
                           {"rows", view->model()->rowCount()},
                           {"cols", view->model()->columnCount()}};
    }
    if (op == QLatin1String("clickCell")) {
        if (!index.isValid()) return failure(QStringLiteral("no such cell"));
        later(view, [index](QWidget* target) {
            auto* v = static_cast<QAbstractItemView*>(target);
            v->scrollTo(index);
            sendMouse(v->viewport(), v->visualRect(index).center());
        });
        return QJsonObject{{"ok", true}};
    }
    return failure(QStringLiteral("unknown op"));
}

}  // namespace

bool startIfAsked(const QString& program)
{
    const QString folder = qEnvironmentVariable("LUMORA6_UI_PROBE");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QDir(folder).exists()) return false;
    programName() = program;
    const QString path = QDir(folder).filePath(program + QStringLiteral(".sock"));
    auto* server = new QLocalServer(qApp);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->canReadLine()) {
                    const QJsonDocument doc = QJsonDocument::fromJson(socket->readLine());
                    const QJsonObject reply =
                        doc.isObject() ? answer(doc.object()) : failure(QStringLiteral("not JSON"));
                    socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
                    socket->flush();
                }
            });
        }
    });
    return true;
}

}  // namespace platform::uiprobe
