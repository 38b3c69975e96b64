#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/text/NumberRead.h"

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

// One number box of a window and what it should make of a text: the text it keeps, or nullptr
// when it refuses the text naming itself (`name`).
struct NumberBoxCase
{
    const char* box;
    const char* name;
    const char* text;
    const char* kept;
};

// What a number box of the kind holds of a text that is no number once it is put in: the text
// as it came, its digits and signs made ASCII, for the family to correct (a key refused and
// dropped would let the keys after it make another figure).
inline QString keptAsPut(const QString& text, platform::text::NumberKind kind)
{
    return platform::text::toNumberInput(text, kind);
}

// Puts each case's text into its box of the window, each way, and checks it: the box keeps what
// it should and tells nothing, or it tells the refusal naming itself at once and keeps the text
// as it was put in (keptAsPut), never a figure made of part of it. `messages` collects what the
// window showed.
inline platform::text::NumberKind kindOf(const QLineEdit* box)
{
    return platform::text::NumberKind(box->property("suiteNumberBoxKind").toInt());
}

inline void expectNumberBoxes(QWidget* window, std::initializer_list<InputWay> ways,
                              const std::vector<NumberBoxCase>& cases, QStringList& messages)
{
    for (const InputWay way : ways) {
        for (const NumberBoxCase& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + inputWayName(way) + " " + c.text);
            auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            messages.clear();
            putInto(box, way, QString::fromUtf8(c.text));
            if (c.kept == nullptr) {
                EXPECT_TRUE(
                    messages.contains(platform::text::notANumberMessage(QString::fromUtf8(c.name))))
                    << messages.join(QStringLiteral("|")).toStdString();
                EXPECT_EQ(box->text(), keptAsPut(QString::fromUtf8(c.text), kindOf(box)));
            } else {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("|")).toStdString();
                EXPECT_EQ(box->text(), QString::fromUtf8(c.kept));
            }
            box->clear();  // the next case and the window's own steps start from an empty box
        }
    }
}

}  // namespace platform::testing
