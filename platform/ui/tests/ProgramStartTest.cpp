#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/ui/ProgramStart.h"

namespace {

class ProgramStart : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platform::ui::startProgram(*qApp, QStringLiteral("家計簿")); }
};

// A box opened without a parent and without a title reads the program's Japanese name and
// is transient for the visible main window, not for the application's hidden leader window.
TEST_F(ProgramStart, ABoxWithoutParentServesTheVisibleWindowAndReadsTheProgramName)
{
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("家計簿"));
    QMainWindow main;
    main.show();
    QWindow* owner = main.windowHandle();
    ASSERT_TRUE(owner);
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No);
    QWindow* transient = nullptr;
    QString title;
    QTimer::singleShot(0, &box, [&] {
        transient = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        title = box.windowTitle();
        box.done(QMessageBox::No);
    });
    box.exec();
    EXPECT_EQ(transient, owner);
    EXPECT_EQ(title, QStringLiteral("家計簿"));
}

// A dialog whose parent window is hidden serves the window the user sees instead, and one
// whose place lies off the screen comes back inside it.
TEST_F(ProgramStart, ADialogOfAHiddenWindowServesTheVisibleOneInsideItsScreen)
{
    QWidget hidden;
    hidden.setWindowTitle(QStringLiteral("unseen"));
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("家計簿"));
    main.show();
    QDialog dialog(&hidden);
    dialog.setWindowTitle(QStringLiteral("カード式入力"));
    dialog.resize(200, 100);
    const QRect area = main.screen()->availableGeometry();
    dialog.move(area.right() + 50, area.bottom() + 50);
    dialog.show();
    ASSERT_TRUE(dialog.windowHandle());
    EXPECT_EQ(dialog.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_TRUE(area.contains(dialog.frameGeometry())) << dialog.x() << "," << dialog.y();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("カード式入力"));
}

// A main window of its own is left alone: it serves no other window.
TEST_F(ProgramStart, AMainWindowIsNoOnesDialog)
{
    QMainWindow first;
    first.show();
    QMainWindow second;
    second.show();
    ASSERT_TRUE(second.windowHandle());
    EXPECT_EQ(second.windowHandle()->transientParent(), nullptr);
}

}  // namespace
