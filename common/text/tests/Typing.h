#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

namespace common::testing {

// Types text into a widget key by key, as a keyboard with a Japanese layout would: characters
// outside Latin-1 arrive as key events carrying their text (QTest::keyClicks knows only
// Latin-1 keys).
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One commit of the input method, as a Japanese input method hands over a converted text.
inline void commitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

}  // namespace common::testing
