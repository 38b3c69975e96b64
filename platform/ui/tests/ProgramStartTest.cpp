#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/ui/ProgramStart.h"
#include "platform/ui/WindowPlace.h"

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

// Every window the program shows, modal or not, opens with its frame (as far as it is known
// before the window manager frames it) inside the work area, wherever its place put it; one the
// family moves past the edge afterwards stays where it was put.
TEST_F(ProgramStart, EveryWindowShownPastTheEdgeOpensInsideTheWorkArea)
{
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("はがき印刷"));
    main.resize(300, 200);
    main.show();
    const QRect area = main.screen()->availableGeometry();
    const QSize frame = platform::ui::frameSizeOf(&main);
    ASSERT_TRUE(area.contains(QRect(main.frameGeometry().topLeft(), frame)));
    struct Case
    {
        const char* what;
        QPoint place;
        bool modal;
    };
    const Case cases[] = {
        {"a modal dialog 5 px below the bottom edge",
         QPoint(area.left() + 20, area.bottom() - 120 + 5), true},
        {"a modal dialog past the right and bottom edges", area.bottomRight() + QPoint(40, 40),
         true},
        {"a dialog shown without waiting, above and left of the screen", QPoint(-900, -700), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog dialog(&main);
        dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
        dialog.resize(348, 200);
        dialog.move(c.place);
        QRect seen;
        if (c.modal) {
            QTimer::singleShot(0, &dialog, [&] {
                seen = QRect(dialog.frameGeometry().topLeft(), platform::ui::frameSizeOf(&dialog));
                dialog.reject();
            });
            dialog.exec();
        } else {
            dialog.show();
            QCoreApplication::processEvents();
            seen = QRect(dialog.frameGeometry().topLeft(), platform::ui::frameSizeOf(&dialog));
        }
        EXPECT_TRUE(area.contains(seen))
            << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
    }
    // The main window itself, moved past the edge by its program and shown again.
    main.hide();
    main.move(area.right() - 100, area.bottom() - 50);
    main.show();
    EXPECT_TRUE(area.contains(QRect(main.frameGeometry().topLeft(), frame)))
        << main.x() << "," << main.y();
    // Moved past the edge by its program once shown (a window kept below another that stands
    // a border's width past the edge), it comes back inside.
    main.move(area.left() - 1, area.top() + 10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(QRect(main.frameGeometry().topLeft(), frame)))
        << main.x() << "," << main.y();
    // Moved by the family once shown, it stays where it is put: the window manager's move
    // reaches the window through its window of the window system, not through the widget.
    const QPoint put(area.right() - 100, area.top() + 10);
    main.windowHandle()->setFramePosition(put);
    for (QDeadlineTimer wait(10000); main.frameGeometry().topLeft() != put && !wait.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.frameGeometry().topLeft(), put);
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
