#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "platform/flexgrid/FlexGrid.h"

// Typing into the plan settings' grid as a person does.
namespace lifeplanner::testing {

// F2 on the cell, the text, Enter. Japanese text arrives committed by the input method, the
// rest as keys.
inline void typeCell(platform::flexgrid::FlexGrid* grid, int row, int col, const QString& text)
{
    // The editor of the cell before is gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->Select(row, col);
    QTest::keyClick(grid->viewport(), Qt::Key_F2);
    auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("flexEditor"));
    ASSERT_NE(editor, nullptr) << row << "," << col;
    bool ascii = true;
    for (QChar ch : text) ascii = ascii && ch.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(editor, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(editor, &commit);
    }
    QTest::keyClick(editor, Qt::Key_Return);
}

// A click on the cell, the drop-down list opened and the item clicked.
inline void pickCell(platform::flexgrid::FlexGrid* grid, int row, int col, const QString& item)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->ShowCell(row, col);
    QApplication::processEvents();
    const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    auto* combo = grid->findChild<QComboBox*>(QStringLiteral("flexCombo"));
    ASSERT_NE(combo, nullptr) << row << "," << col;
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    // The list takes no click in the moment after it opened, as a person's hand needs anyway.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The pointer passes over the item, which lights up, and clicks it.
    const QPoint on(view->viewport()->width() / 2,
                    view->visualRect(view->model()->index(index, 0)).center().y());
    QMouseEvent move(QEvent::MouseMove, on, view->viewport()->mapToGlobal(on), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, on);
    QApplication::processEvents();
}

}  // namespace lifeplanner::testing
