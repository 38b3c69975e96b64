#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

// The three ways a number reaches a box as a person puts it there: typed key by key, committed
// by the input method in one go, pasted from the clipboard. Each empties the box first.
namespace platform::testing {

enum class InputWay { Keys, Commit, Paste };

inline const char* inputWayName(InputWay way)
{
    return way == InputWay::Keys ? "typed" : way == InputWay::Commit ? "committed" : "pasted";
}

inline void putInto(QLineEdit* edit, InputWay way, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    switch (way) {
        case InputWay::Keys:
            // A key of a keyboard that types the character (QTest knows only ASCII keys).
            for (const QChar ch : text) {
                if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
                    QTest::keyClick(edit, char(ch.unicode()));
                } else {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                    QApplication::sendEvent(edit, &press);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier,
                                      QString(ch));
                    QApplication::sendEvent(edit, &release);
                }
            }
            break;
        case InputWay::Commit: {
            QInputMethodEvent preedit(text, {});
            QApplication::sendEvent(edit, &preedit);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
            break;
        }
        case InputWay::Paste:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
    }
    QApplication::processEvents();
}

}  // namespace platform::testing
