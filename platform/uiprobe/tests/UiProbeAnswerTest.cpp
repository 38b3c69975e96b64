// The probe's answer to a message box and its click on a button, as the end-to-end tests give
// them: a box shown a moment ago on a busy machine, whose buttons have no height yet, is
// answered by its button once the box has laid it out, and so is a button clicked by its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <future>
#include <thread>

#include "platform/uiprobe/tests/ProbeOfThisProgram.h"

namespace platform::uiprobe {
namespace {

using test::call;

// Runs the program's loop until the condition holds, for at most that many milliseconds.
template <class F>
bool runUntil(F done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

constexpr int kLaidOutAfterMs = 300;

TEST(UiProbeAnswer, ABoxWhoseButtonHasNoHeightYetIsAnsweredOnceItIsLaidOut)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("最大値は 41 です"),
                    QMessageBox::NoButton);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QTimer::singleShot(0, &box, [&] {
        // Shown, and its button given no height yet.
        const int height = ok->height();
        ok->setFixedHeight(0);
        QTimer::singleShot(kLaidOutAfterMs, ok, [ok, height] {
            ok->setMaximumHeight(QWIDGETSIZE_MAX);
            ok->setMinimumHeight(height);
        });
        EXPECT_TRUE(call({{"op", "answer"}, {"button", "Ok"}}).value("ok").toBool());
        // Closed here if the answer was lost, so that the failure is told.
        QTimer::singleShot(5000, &box, [&box] { box.done(0); });
    });
    box.exec();
    EXPECT_EQ(box.clickedButton(), ok) << "the answer found no button to press";
}

TEST(UiProbeAnswer, AButtonClickedByItsNameBeforeItHasItsSizeIsClickedOnceItHasIt)
{
    QDialog form;
    form.setObjectName(QStringLiteral("form"));
    form.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("設定"), &form);
    button->setObjectName(QStringLiteral("cmdSet"));
    button->setGeometry(10, 10, 80, 0);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTimer::singleShot(kLaidOutAfterMs, button, [button] { button->setGeometry(10, 10, 80, 24); });
    EXPECT_TRUE(call({{"op", "click"}, {"name", "cmdSet"}}).value("ok").toBool());
    EXPECT_TRUE(runUntil([&] { return clicks > 0; }, 5000)) << "the click found no button";
    runUntil([] { return false; }, 100);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::uiprobe
