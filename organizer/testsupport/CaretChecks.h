#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>
#include <initializer_list>

namespace organizer::orbtest {

// Leaving a one-line box or an editable combo of a card window puts its caret back to the
// start, so that a long text shows its beginning; the text itself stays as typed.
inline void expectCaretBackToStartOnLeaving(QWidget* window,
                                            std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        SCOPED_TRACE(name);
        QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        auto* combo = qobject_cast<QComboBox*>(w);
        QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(line);
        line->setText(QStringLiteral("abcdefghij"));
        line->setCursorPosition(int(line->text().size()));
        ASSERT_GT(line->cursorPosition(), 0);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
        EXPECT_EQ(line->cursorPosition(), 0);
        EXPECT_EQ(line->text(), QStringLiteral("abcdefghij"));
    }
}

}  // namespace organizer::orbtest
