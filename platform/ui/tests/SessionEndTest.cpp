#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <functional>

#include "platform/ui/SessionEnd.h"

namespace {

using platform::ui::SessionEnd;

// A main window that writes what its close writes, or refuses to close; or whose close asks
// or tells with a plain box of its own, as a program that does not use the suite's box does.
class Window : public QWidget
{
public:
    bool closed = false;
    bool refuse = false;
    QMessageBox::StandardButtons closeBox = QMessageBox::NoButton;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (refuse) return event->ignore();
        if (closeBox == (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
            const auto answer = QMessageBox::question(
                this, QStringLiteral("t"), QStringLiteral("変更を保存しますか?"), closeBox);
            if (answer == QMessageBox::Cancel) return event->ignore();
        } else if (closeBox == QMessageBox::Ok) {
            QMessageBox::information(this, QStringLiteral("t"), QStringLiteral("お知らせ"));
        }
        closed = true;
        event->accept();
    }
};

class SessionEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SessionEnd::install();
        SessionEnd::setStopForTests([this] {
            ++stops;
            // The stopped program's loop ends here as its process would.
            QCoreApplication::exit(143);
        });
    }
    void TearDown() override
    {
        SessionEnd::setStopForTests({});
        SessionEnd::resetForTests();
    }
    // Runs the program's event loop with `during` on it, until the end ends it (or a safety
    // limit does), and returns the loop's status.
    int run(const std::function<void()>& during)
    {
        QTimer::singleShot(0, during);
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety.start(15000);
        return QCoreApplication::exec();
    }
    int stops = 0;
};

TEST_F(SessionEndTest, SigtermCancelsTheDialogInFrontClosesTheWindowAndEndsTheLoop)
{
    Window window;
    window.show();
    int dialogResult = -1;
    const int status = run([&] {
        QDialog dialog(&window);
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        dialogResult = dialog.exec();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dialogResult, QDialog::Rejected);
    EXPECT_TRUE(window.closed);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(SessionEnd::ending());
    EXPECT_EQ(stops, 0);
}

TEST_F(SessionEndTest, SighupEndsAsSigtermDoes)
{
    Window window;
    window.show();
    EXPECT_EQ(run([] { std::raise(SIGHUP); }), 0);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(stops, 0);
}

TEST_F(SessionEndTest, AQuestionInFrontIsNotAnsweredButStopsTheProgramAsACrashWould)
{
    Window window;
    window.show();
    const int status = run([&] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"),
                        QStringLiteral("保存しますか？"), QMessageBox::Yes | QMessageBox::No,
                        &window);
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        box.exec();
    });
    EXPECT_EQ(status, 143);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(window.closed) << "nothing of the close ran";
}

TEST_F(SessionEndTest, AWindowThatKeepsRefusingToCloseStopsTheProgram)
{
    Window window;
    window.refuse = true;
    window.show();
    EXPECT_EQ(run([] { SessionEnd::beginForTests(); }), 143);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(SessionEndTest, AnInformingBoxInFrontIsDismissed)
{
    Window window;
    window.show();
    const int status = run([&] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("お知らせ"),
                        QMessageBox::Ok, &window);
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        box.exec();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(stops, 0);
}

// A close that asks with a plain question box during the end: the box does not wait for an
// answer, the program stops as after a crash (the real stop does not return into the close).
TEST_F(SessionEndTest, APlainQuestionAskedByACloseStopsTheProgramInsteadOfWaiting)
{
    Window window;
    window.closeBox = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    window.show();
    EXPECT_EQ(run([] { std::raise(SIGTERM); }), 143);
    EXPECT_EQ(stops, 1);
}

TEST_F(SessionEndTest, APlainInformingBoxShownByACloseIsPassedOver)
{
    Window window;
    window.closeBox = QMessageBox::Ok;
    window.show();
    EXPECT_EQ(run([] { std::raise(SIGTERM); }), 0);
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(window.closed);
}

}  // namespace
