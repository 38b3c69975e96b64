#pragma once

// The hands of the environmental book's window tests: typing into a grid cell as a person
// does, and answering message boxes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger::ecotest {

inline QLineEdit* cellEditor(platform::flexgrid::FlexGrid* g)
{
    for (QLineEdit* e : g->findChildren<QLineEdit*>("flexEditor"))
        if (e->isVisible()) return e;
    return nullptr;
}

// Clicks the cell, types the text (Japanese as the input method commits it) and presses Enter.
inline void typeCell(platform::flexgrid::FlexGrid* g, int row, int col, const QString& text)
{
    g->Select(row, col);
    emit g->Click();
    QCoreApplication::processEvents();
    if (!g->isEditing()) g->EditCell();
    QLineEdit* e = cellEditor(g);
    ASSERT_NE(e, nullptr) << "no editor at " << row << "," << col;
    bool ascii = true;
    for (const QChar ch : text) ascii = ascii && ch.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(e, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(e, &commit);
    }
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Records every message and answers with answer.
struct Answerer
{
    QStringList prompts;
    QStringList titles;
    int16_t answer = common::basModalShow::vbOK;
    Answerer()
    {
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                titles << r.title;
                return answer;
            });
    }
    ~Answerer() { common::basModalShow::SetMsgBoxAnswerer(nullptr); }
};

}  // namespace homeledger::ecotest
