#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

// The loan windows as a person works them from the program: found by their form names among
// the visible windows, typed into and clicked.
namespace lifeplanner::test {

// The visible top-level window of that form name, or nullptr.
inline QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// The text typed over all the box held.
inline void typeInto(QWidget* window, const char* name, const QString& text)
{
    auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A click on the window's button, and what it sets off done.
inline void clickButton(QWidget* window, const char* name)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    QApplication::processEvents();
}

// The loan of the examples typed into the input window (500 万円 down, 35 years at 2 %, at 3 %
// from the 11th year) and worked out with 計算.
inline void typeLoanAndWorkItOut(QWidget* input)
{
    typeInto(input, "txtAtamakin", QStringLiteral("500"));
    typeInto(input, "txtKikan", QStringLiteral("35"));
    typeInto(input, "txtRate_1", QStringLiteral("2.0"));
    typeInto(input, "txtRate_2", QStringLiteral("3.0"));
    clickButton(input, "cmdKeisan");
}

}  // namespace lifeplanner::test
