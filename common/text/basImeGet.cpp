#include "common/text/basImeGet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "common/text/ImeReadingTracker.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace common::basImeGet {

namespace {

QString asHiragana(const QString& reading)
{
    return platform::text::toHiragana(platform::text::toWide(reading));
}

bool isWithin(const QObject* target, const QWidget* owner)
{
    const auto* widget = qobject_cast<const QWidget*>(target);
    return owner != nullptr && widget != nullptr &&
           (widget == owner || owner->isAncestorOf(widget));
}

void openList(QComboBox* combo)
{
    if (combo != nullptr && combo->isVisible() && !combo->view()->isVisible()) combo->showPopup();
}

// The opened list takes the keyboard as a popup does, while the user is still typing the
// item's name: keys that type text and the input method's events go on to the combo box, so
// the composition goes on in its edit field and the list stays a list to choose from.
class ListTypingForwarder : public QObject
{
public:
    ListTypingForwarder(QComboBox* combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (m_combo.isNull() || !m_combo->isEditable()) return false;
        switch (event->type()) {
            case QEvent::InputMethod:
                QCoreApplication::sendEvent(m_combo, event);
                return true;
            case QEvent::InputMethodQuery:
                QCoreApplication::sendEvent(m_combo->lineEdit(), event);
                return true;
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                const bool types =
                    !key->text().isEmpty() && key->text().at(0).isPrint() &&
                    (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
                if (!types && key->key() != Qt::Key_Backspace)
                    return false;  // choosing keys (arrows, Enter, Escape) stay with the list
                QCoreApplication::sendEvent(m_combo->lineEdit(), event);
                return true;
            }
            default:
                return false;
        }
    }

private:
    QPointer<QComboBox> m_combo;
};

struct ComboHook
{
    QPointer<QComboBox> combo;
    QPointer<QLineEdit> textBox;
    QMetaObject::Connection changed;
    QMetaObject::Connection cleared;
    int pending = 0;
    QPointer<QTimer> timer;
    QPointer<ListTypingForwarder> forwarder;
};

struct YomiHook
{
    QPointer<QWidget> window;
    QMetaObject::Connection committed;
    QString collected;
};

ComboHook& comboHook()
{
    static ComboHook hook;
    return hook;
}

YomiHook& yomiHook()
{
    static YomiHook hook;
    return hook;
}

void onTimer()
{
    ComboHook& hook = comboHook();
    if (hook.pending == 1) {
        openList(hook.combo);
        hook.pending = 0;
    }
}

void onCompositionChanged(QObject* target, const QString& reading)
{
    ComboHook& hook = comboHook();
    if (!isWithin(target, hook.combo) || !hook.combo->isVisible()) return;
    hook.pending = 1;
    if (hook.timer.isNull()) {
        hook.timer = new QTimer(hook.combo);
        hook.timer->setSingleShot(true);
        hook.timer->setInterval(300);
        QObject::connect(hook.timer, &QTimer::timeout, hook.timer, &onTimer);
    }
    hook.timer->start();
    if (!hook.textBox.isNull()) {
        // Opened after the input method has handled this event, as a posted message would be.
        QPointer<QComboBox> combo = hook.combo;
        QTimer::singleShot(0, combo, [combo] { openList(combo); });
        hook.textBox->setText(asHiragana(reading));
    }
}

void onCompositionCleared(QObject* target)
{
    ComboHook& hook = comboHook();
    if (!isWithin(target, hook.combo) || !hook.combo->isVisible()) return;
    if (!hook.textBox.isNull()) hook.textBox->clear();
}

}  // namespace

void SubImeHook(QComboBox* combo, QLineEdit* textBox)
{
    SubImeUnhook();
    ImeReadingTracker* tracker = ImeReadingTracker::instance();
    ComboHook& hook = comboHook();
    hook.combo = combo;
    hook.textBox = textBox;
    hook.pending = 0;
    if (tracker == nullptr || combo == nullptr) return;
    hook.changed = QObject::connect(tracker, &ImeReadingTracker::compositionChanged, combo,
                                    &onCompositionChanged);
    hook.cleared = QObject::connect(tracker, &ImeReadingTracker::compositionCleared, combo,
                                    &onCompositionCleared);
    hook.forwarder = new ListTypingForwarder(combo);
    combo->view()->installEventFilter(hook.forwarder);
}

void SubImeUnhook()
{
    ComboHook& hook = comboHook();
    QObject::disconnect(hook.changed);
    QObject::disconnect(hook.cleared);
    if (!hook.timer.isNull()) delete hook.timer.data();
    if (!hook.forwarder.isNull())
        delete hook.forwarder.data();  // removes itself as the list's filter
    hook.pending = 0;
    hook.combo = nullptr;
}

bool FncImeHooked(const QComboBox* combo)
{
    return combo != nullptr && comboHook().combo.data() == combo;
}

void SubImeUnhook(const QComboBox* combo)
{
    if (FncImeHooked(combo)) SubImeUnhook();
}

void SubYomiHook(QWidget* window)
{
    YomiHook& hook = yomiHook();
    QObject::disconnect(hook.committed);
    hook.collected.clear();
    hook.window = window;
    ImeReadingTracker* tracker = ImeReadingTracker::instance();
    if (tracker == nullptr || window == nullptr) return;
    hook.committed =
        QObject::connect(tracker, &ImeReadingTracker::compositionCommitted, window,
                         [](QObject* target, const QString& /*committed*/, const QString& reading) {
                             YomiHook& current = yomiHook();
                             if (isWithin(target, current.window))
                                 current.collected += platform::vb::Trim(asHiragana(reading));
                         });
}

void SubYomiUnhook(QWidget* window)
{
    YomiHook& hook = yomiHook();
    if (window != nullptr && hook.window != window) return;
    QObject::disconnect(hook.committed);
    hook.window = nullptr;
}

QString FncGetYomi() { return yomiHook().collected; }

}  // namespace common::basImeGet
