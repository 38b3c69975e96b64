#include "common/text/basImeGet.h"

#include "common/text/ImeReadingTracker.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace common::basImeGet {

namespace {

QString asHiragana(const QString& reading)
{
    return platform::text::toHiragana(platform::text::toWide(reading));
}

bool isWithin(const QObject* target, const QWidget* owner)
{
    const auto* widget = qobject_cast<const QWidget*>(target);
    return owner != nullptr && widget != nullptr
           && (widget == owner || owner->isAncestorOf(widget));
}

void openList(QComboBox* combo)
{
    if (combo != nullptr && combo->isVisible() && !combo->view()->isVisible())
        combo->showPopup();
}

struct ComboHook
{
    QPointer<QComboBox> combo;
    QPointer<QLineEdit> textBox;
    QMetaObject::Connection changed;
    QMetaObject::Connection cleared;
    int pending = 0;
    QPointer<QTimer> timer;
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
    if (!isWithin(target, hook.combo) || !hook.combo->isVisible())
        return;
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
    if (!isWithin(target, hook.combo) || !hook.combo->isVisible())
        return;
    if (!hook.textBox.isNull())
        hook.textBox->clear();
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
    if (tracker == nullptr || combo == nullptr)
        return;
    hook.changed = QObject::connect(tracker, &ImeReadingTracker::compositionChanged, combo,
                                    &onCompositionChanged);
    hook.cleared = QObject::connect(tracker, &ImeReadingTracker::compositionCleared, combo,
                                    &onCompositionCleared);
}

void SubImeUnhook()
{
    ComboHook& hook = comboHook();
    QObject::disconnect(hook.changed);
    QObject::disconnect(hook.cleared);
    if (!hook.timer.isNull())
        delete hook.timer.data();
    hook.pending = 0;
    hook.combo = nullptr;
}

void SubYomiHook(QWidget* window)
{
    YomiHook& hook = yomiHook();
    QObject::disconnect(hook.committed);
    hook.collected.clear();
    hook.window = window;
    ImeReadingTracker* tracker = ImeReadingTracker::instance();
    if (tracker == nullptr || window == nullptr)
        return;
    hook.committed = QObject::connect(
        tracker, &ImeReadingTracker::compositionCommitted, window,
        [](QObject* target, const QString& /*committed*/, const QString& reading) {
            YomiHook& current = yomiHook();
            if (isWithin(target, current.window))
                current.collected += platform::vb::Trim(asHiragana(reading));
        });
}

void SubYomiUnhook(QWidget* window)
{
    YomiHook& hook = yomiHook();
    if (window != nullptr && hook.window != window)
        return;
    QObject::disconnect(hook.committed);
    hook.window = nullptr;
}

QString FncGetYomi()
{
    return yomiHook().collected;
}

}  // namespace common::basImeGet
