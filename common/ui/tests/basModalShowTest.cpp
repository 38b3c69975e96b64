#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "common/ui/basModalShow.h"
#include "platform/ui/SessionEnd.h"

using namespace common::basModalShow;

namespace {

class MsgBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { SubSetModalFlg(0); }
    void TearDown() override
    {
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
    ASSERT_TRUE(platform::ui::SessionEnd::ending());
    EXPECT_EQ(FncMsgBox("保存しました。", vbOKOnly + vbInformation), vbOK);
    EXPECT_EQ(stops, 0);
    // A question is answered by nobody: the program stops where it stands (here the test's
    // stop returns, and the box reads as dismissed).
    EXPECT_EQ(FncMsgBox("変更内容を保存しますか？", vbYesNoCancel + vbQuestion), vbCancel);
    EXPECT_EQ(FncMsgBox("終了しますか？", vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(asked, 0) << "no box was put to the user";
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
    QGuiApplication::setApplicationDisplayName(QString());
}

TEST_F(MsgBoxTest, FlagIsOneWhileShownAndRestoredAfterwards)
{
    for (int16_t before : {int16_t(0), int16_t(1)}) {
        SubSetModalFlg(before);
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
        ModalFlagGuard guard;
        EXPECT_EQ(FncGetModalFlg(), 1);
    }
    EXPECT_EQ(FncGetModalFlg(), 0);
}

// The real box, answered by pressing its buttons as a user would.
struct RealBoxCase
{
    int32_t buttons;
    QMessageBox::StandardButton press;  // NoButton: press Escape
    int16_t expected;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;  // NoButton: not checked
};

class RealBoxTest : public MsgBoxTest, public ::testing::WithParamInterface<RealBoxCase>
{
};

TEST_P(RealBoxTest, AnswersTheButtonPressed)
{
    const RealBoxCase c = GetParam();
    QString title;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        if (c.defaultButton != QMessageBox::NoButton) {
            EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
        }
        modal = box->windowModality() == Qt::ApplicationModal;
        if (c.press == QMessageBox::NoButton) {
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
