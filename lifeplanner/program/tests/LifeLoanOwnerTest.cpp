/*
 * Drives the loan dialogs through the registered factories and checks what the program's loan
 * owner reports. Each test starts from a reset life state and a fresh data folder, opens windows
 * by form name and works them with simulated typing and clicks. Signal spies then show the owner's
 * close reports, and CurLoan shows what was typed. The owner is one static object shared by the
 * tests, so connections made to it must not outlast the test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/program/LifeLoanOwner.h"
#include "lifeplanner/program/LifeProgram.h"
#include "lifeplanner/program/tests/LoanWindowsByHand.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using test::clickButton;
using test::topLevel;
using test::typeInto;

class LifeLoanOwnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first, as the paths set next would otherwise be lost with it;
        // LifeFolder() is asked for only after both paths are in place.
        resetLife();
        life().DataRoot = platform::testing::makeTempFolder(QStringLiteral("lifeloanowner"));
        life().LifePath = QStringLiteral("life/");
        QDir().mkpath(life().LifeFolder());
        SubRegisterProgramWindows();
        // Answers each message box with OK so that none waits for a person, and keeps the prompt
        // so that a test can require that none came up.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes.append(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        // The list is a snapshot taken before the loop. Deleting the windows here keeps topLevel()
        // in the next test from finding an old one.
        for (QWidget* w : QApplication::topLevelWidgets()) delete w;
    }
    QStringList boxes;
};

TEST_F(LifeLoanOwnerTest, EveryLoanWindowOpensByItsFormName)
{
    for (const char* name : {"frmLoan02", "frmLoan03", "frmNumpad", "frmPr01"}) {
        QWidget* w = common::WindowRegistry::Create(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
        w->show();  // an untouched loan in hand opens without a message
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible()) << name;
        delete w;
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

TEST_F(LifeLoanOwnerTest, ATypedLoanChangesCurLoanAndItsYearlySumsReachTheSheet)
{
    LifeLoanOwner& owner = lifeLoanOwner();
    owner.SetSticker(QStringLiteral("マイホーム購入"), QString());
    // A blank loan with only its start filled in, April 2008; the other figures must come from
    // typing into the window.
    life().CurLoan = LoanSetting{};
    life().CurLoan.StartYear = 2008;
    life().CurLoan.StartMonth = 4;
    QSignalSpy inputClosed(&owner, &LifeLoanOwner::InputClosed);
    QSignalSpy resultClosed(&owner, &LifeLoanOwner::ResultClosed);
    std::vector<std::vector<int32_t>> transfers;
    const auto c = QObject::connect(&owner, &LifeLoanOwner::Transferred,
                                    [&](const std::vector<int32_t>& y) { transfers.push_back(y); });

    QWidget* input = owner.SubLoanShow();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->findChild<QLabel*>(QStringLiteral("lblSeal"))->text(),
              QStringLiteral("「マイホーム購入」のローンシミュレーションをおこないます"));
    typeInto(input, "txtKounyuKingaku", QStringLiteral("3000"));
    test::typeLoanAndWorkItOut(input);
    ASSERT_EQ(inputClosed.count(), 1);
    // Code 2 is the one for which the owner opens the result window.
    EXPECT_EQ(inputClosed.at(0).at(0).value<int16_t>(), 2);
    EXPECT_FLOAT_EQ(life().CurLoan.KounyuKingaku, 3000);
    EXPECT_EQ(life().CurLoan.Kikan, 35);
    // Rates are indexed from 0, so Rate[1] is the figure typed into txtRate_2.
    EXPECT_FLOAT_EQ(life().CurLoan.Rate[1], 3.0f);

    // The result window came up on its own, as the sheet expects.
    QWidget* result = topLevel(QStringLiteral("frmLoan03"));
    ASSERT_NE(result, nullptr);
    clickButton(result, "cmdEdit_1");
    ASSERT_EQ(transfers.size(), 1u);
    // 35 years from April 2008 run to March 2043, which touches 36 calendar years.
    ASSERT_EQ(transfers[0].size(), 36u);
    // In 万円: 2500 borrowed at 2 % costs about 8.28 a month, so nine payments make 74.5, and with
    // the 500 down 575. The last year has three payments of about 9.27 at 3 %, which round to 28.
    EXPECT_EQ(transfers[0].front(), 575);
    EXPECT_EQ(transfers[0].back(), 28);
    ASSERT_EQ(resultClosed.count(), 1);
    EXPECT_EQ(resultClosed.at(0).at(0).value<uint8_t>(), 1);
    EXPECT_TRUE(boxes.isEmpty());
    // The lambda refers to the local transfers vector, and the owner lives on after the test, so
    // the link is cut by hand.
    QObject::disconnect(c);
}

TEST_F(LifeLoanOwnerTest, CancelledInputOpensNoResult)
{
    LifeLoanOwner& owner = lifeLoanOwner();
    QSignalSpy inputClosed(&owner, &LifeLoanOwner::InputClosed);
    QWidget* input = owner.SubLoanShow();
    ASSERT_NE(input, nullptr);
    clickButton(input, "cmdCancel");
    ASSERT_EQ(inputClosed.count(), 1);
    // Cancelling reports 1, which passes through to InputClosed but opens no result window.
    EXPECT_EQ(inputClosed.at(0).at(0).value<int16_t>(), 1);
    EXPECT_EQ(topLevel(QStringLiteral("frmLoan03")), nullptr);
}

}  // namespace
}  // namespace lifeplanner
