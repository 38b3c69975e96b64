/*
 * Checks the message boxes and the modal flag, mostly with an answerer that takes the user's place
 * and at the end with the real QMessageBox. FncMsgBox passes prompt, buttons and title to the
 * answerer and returns what it answers, with the modal flag at 1 meanwhile. Answerer, flag,
 * session end and notice listener outlive a single test, so the fixture or the test itself has to
 * put them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <thread>

#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ui/SessionEnd.h"

using namespace common::basModalShow;

namespace {

class MsgBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { SubSetModalFlg(0); }
    void TearDown() override
    {
        // The answerers capture locals of the test body by reference and must not be called once
        // it has returned. The real box tests also need none to be set, or no QMessageBox would
        // open.
        SetMsgBoxAnswerer({});
        SubSetModalFlg(0);
    }
};

TEST_F(MsgBoxTest, AnswererSeesPromptButtonsAndSystemModalBit)
{
    MsgBoxRequest seen;
    SetMsgBoxAnswerer([&](const MsgBoxRequest& r) {
        seen = r;
        return static_cast<int16_t>(vbNo);
    });
    EXPECT_EQ(FncMsgBox("削除しますか？", vbYesNo + vbQuestion + vbDefaultButton2, "確認"), vbNo);
    EXPECT_EQ(seen.prompt, "削除しますか？");
    // The caller did not pass vbSystemModal; FncMsgBox adds it before the answerer sees the
    // request.
    EXPECT_EQ(seen.buttons, vbYesNo + vbQuestion + vbDefaultButton2 + vbSystemModal);
    EXPECT_EQ(seen.title, "確認");
}

TEST_F(MsgBoxTest, WhileTheSessionEndsABoxThatInformsPassesAndAQuestionStopsTheProgram)
{
    int asked = 0;
    SetMsgBoxAnswerer([&](const MsgBoxRequest&) {
        ++asked;
        return static_cast<int16_t>(vbYes);
    });
    int stops = 0;
    platform::ui::SessionEnd::setStopForTests([&] { ++stops; });
    platform::ui::SessionEnd::beginForTests();
    QCoreApplication::processEvents();
    // The event loop runs once before this check. If the session were not ending, the boxes below
    // would go to the answerer and the counts would mean nothing, so the test gives up here.
    ASSERT_TRUE(platform::ui::SessionEnd::ending());
    EXPECT_EQ(FncMsgBox("保存しました。", vbOKOnly + vbInformation), vbOK);
    EXPECT_EQ(stops, 0);
    // A question is answered by nobody: the program stops where it stands (here the test's
    // stop returns, and the box reads as dismissed).
    EXPECT_EQ(FncMsgBox("変更内容を保存しますか？", vbYesNoCancel + vbQuestion), vbCancel);
    // A Yes/No box has no Cancel to return, so being dismissed reads as No, while the box with
    // Cancel above reads as Cancel.
    EXPECT_EQ(FncMsgBox("終了しますか？", vbYesNo + vbQuestion), vbNo);
    // One stop for each of the two questions; the box with only OK added none.
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(asked, 0) << "no box was put to the user";
    // Both settings outlive the test. While the session counts as ending, no later test would get
    // a question through to its answerer.
    platform::ui::SessionEnd::setStopForTests({});
    platform::ui::SessionEnd::resetForTests();
}

TEST_F(MsgBoxTest, EmptyTitleShowsTheApplicationsTitle)
{
    QGuiApplication::setApplicationDisplayName("家計簿");
    QString title;
    SetMsgBoxAnswerer([&](const MsgBoxRequest& r) {
        title = r.title;
        return static_cast<int16_t>(vbOK);
    });
    FncMsgBox("保存しました。");
    EXPECT_EQ(title, "家計簿");
    // The display name belongs to the whole application, so it is emptied for the tests that
    // follow.
    QGuiApplication::setApplicationDisplayName(QString());
}

TEST_F(MsgBoxTest, FlagIsOneWhileShownAndRestoredAfterwards)
{
    // Starting from 1 as well shows that the old value is restored: a plain reset to 0 would pass
    // the first round only.
    for (int16_t before : {int16_t(0), int16_t(1)}) {
        SubSetModalFlg(before);
        // A value the flag never takes here, so the check for 1 also proves that the answerer ran.
        int16_t during = -5;
        SetMsgBoxAnswerer([&](const MsgBoxRequest&) {
            during = FncGetModalFlg();
            return static_cast<int16_t>(vbOK);
        });
        FncMsgBox("x");
        EXPECT_EQ(during, 1);
        EXPECT_EQ(FncGetModalFlg(), before);
    }
}

TEST_F(MsgBoxTest, GuardRestoresTheValueItFound)
{
    SubSetModalFlg(0);
    {
        // The inner block ends the guard's life before the last check, since its destructor does
        // the restoring.
        ModalFlagGuard guard;
        EXPECT_EQ(FncGetModalFlg(), 1);
    }
    EXPECT_EQ(FncGetModalFlg(), 0);
}

// A start that goes on tells what it refused in one box; what is refused afterwards, on any
// thread, comes in a box of its own from the event loop, and a name once told is not told again
// (an INI write refused at every setting stored).
TEST_F(MsgBoxTest, WhatIsRefusedAfterTheStartIsToldAsItComesEachNameOnce)
{
    namespace dr = platform::dataroot;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString atStart = dir.filePath(QStringLiteral("Orbwide6.ini"));
    const QString later = dir.filePath(QStringLiteral(".inilock"));
    // Both paths are made as real named pipes, because the text expected in the first box names
    // that kind of file.
    for (const QString& fifo : {atStart, later})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QStringList shown;
    SetMsgBoxAnswerer([&](const MsgBoxRequest& r) {
        shown << r.prompt;
        return static_cast<int16_t>(vbOK);
    });
    // Takes and drops any notice still waiting, so the counts below start with this test's own
    // paths.
    dr::takeNotice();
    // The box is posted to the event loop before refuse() returns, on whichever thread.
    const auto deliver = [] { QCoreApplication::sendPostedEvents(); };

    // Refused before the telling starts, so this path comes in the one box shown directly by the
    // next call, without the event loop.
    dr::refuse(atStart);
    FncTellRefusedAsTheyCome();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("「%1」は名前付きパイプ（FIFO）").arg(atStart)))
        << shown[0].toStdString();

    // Joining first means the refusal is over when the count is read. It is still 1 because the
    // posted box waits until this thread delivers its events.
    std::thread([&] { dr::refuse(later); }).join();
    EXPECT_EQ(shown.size(), 1) << "told on the refusing thread, not from the event loop";
    deliver();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("「%1」").arg(later))) << shown[1].toStdString();
    EXPECT_FALSE(shown[1].contains(atStart)) << "told again";

    // Both refused once more: nothing new to tell.
    dr::refuse(atStart);
    // One name was told at the start and the other from the event loop; both ways must count as
    // told, so the number of boxes stays at 2.
    dr::refuse(later);
    deliver();
    EXPECT_EQ(shown.size(), 2);
    // Removes the listener, so that a refusal in a later test brings up no box.
    dr::setNoticeListener({});
}

// The real box, answered by pressing its buttons as a user would.
struct RealBoxCase
{
    int32_t buttons;
    QMessageBox::StandardButton press;  // NoButton: press Escape
    int16_t expected;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;  // NoButton: not checked
};

// Derives from MsgBoxTest to get its clearing of flag and answerer around each case.
class RealBoxTest : public MsgBoxTest, public ::testing::WithParamInterface<RealBoxCase>
{
};

TEST_P(RealBoxTest, AnswersTheButtonPressed)
{
    const RealBoxCase c = GetParam();
    QString title;
    bool modal = false;
    // FncMsgBox blocks until the box is closed, so the press has to be arranged beforehand. The
    // timer fires inside the box's own event loop, when the box is already the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        // Checked before the press, while the box is still open. The table expects No as default
        // with vbDefaultButton2 on a Yes/No box, and Yes without it.
        if (c.defaultButton != QMessageBox::NoButton) {
            EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
        }
        modal = box->windowModality() == Qt::ApplicationModal;
        if (c.press == QMessageBox::NoButton) {
            // Closes the box without a button, as Escape does. With OK alone this must still
            // return vbOK, with OK and Cancel vbCancel.
            box->reject();
        } else {
            box->button(c.press)->click();
        }
    });
    EXPECT_EQ(FncMsgBox("本文", c.buttons, "題"), c.expected);
    EXPECT_EQ(title, "題");
    EXPECT_TRUE(modal);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RealBoxTest,
    ::testing::Values(RealBoxCase{vbOKOnly, QMessageBox::Ok, vbOK},
                      RealBoxCase{vbOKOnly, QMessageBox::NoButton, vbOK},
                      RealBoxCase{vbOKCancel + vbExclamation, QMessageBox::Cancel, vbCancel},
                      RealBoxCase{vbOKCancel, QMessageBox::NoButton, vbCancel},
                      RealBoxCase{vbYesNo + vbQuestion, QMessageBox::Yes, vbYes},
                      RealBoxCase{vbYesNo + vbDefaultButton2, QMessageBox::No, vbNo,
                                  QMessageBox::No},
                      RealBoxCase{vbYesNo, QMessageBox::Yes, vbYes, QMessageBox::Yes},
                      RealBoxCase{vbYesNoCancel + vbInformation, QMessageBox::Cancel, vbCancel},
                      RealBoxCase{vbYesNoCancel + vbCritical, QMessageBox::No, vbNo}));

}  // namespace
