#pragma once

// Typing into the cash-book grid as a person does, for the window's tests.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "homeledger/cashbook/frmSuitouG.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger::cashtest {

// The open editor of the grid (a closed one may wait for its deletion).
inline QLineEdit* editor(platform::flexgrid::FlexGrid* g)
{
    for (QLineEdit* e : g->findChildren<QLineEdit*>("flexEditor"))
        if (e->isVisible()) return e;
    return nullptr;
}

// Types into one cell: select it, type, press Enter. The list columns type into the list
// editor laid over the cell; an item typed by its reading is picked from the list with Down.
inline void typeInto(frmSuitouG& w, int row, SuitouCol kind, const QString& text)
{
    platform::flexgrid::FlexGrid* g = w.grid();
    g->Select(row, w.FncColOf(kind));
    QCoreApplication::processEvents();
    QComboBox* list = w.listEditor();
    if (list->isVisible()) {
        QLineEdit* e = list->lineEdit();
        e->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(e, &commit);
        if (kind == SuitouCol::Himoku && list->findText(text) < 0 && list->count() > 0)
            QTest::keyClick(e, Qt::Key_Down);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        return;
    }
    bool ascii = true;
    for (const QChar ch : text) ascii = ascii && ch.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(g->viewport(), text.left(1));
        ASSERT_TRUE(g->isEditing()) << text.toStdString();
        if (text.size() > 1) QTest::keyClicks(editor(g), text.mid(1));
    } else {
        // Japanese arrives from the input method as one committed string.
        QTest::keyClick(g->viewport(), Qt::Key_F2);
        ASSERT_TRUE(g->isEditing()) << text.toStdString();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(editor(g), &commit);
    }
    QTest::keyClick(editor(g), Qt::Key_Return);
    ASSERT_FALSE(g->isEditing()) << int(kind) << " " << text.toStdString() << " "
                                 << g->EditText().toStdString();
    QCoreApplication::processEvents();
}

}  // namespace homeledger::cashtest
