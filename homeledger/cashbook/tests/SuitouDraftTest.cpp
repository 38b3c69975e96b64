// The cash book's rows typed and not saved, with the ledger set to ask before saving: kept as a
// draft at the session's end, and shown again, changed, by a cash book the draft is opened in.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "common/ui/Drafts.h"
#include "common/ui/basModalShow.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/testsupport/CashMonthFixture.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/GridTyping.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

namespace drafts = common::drafts;
using cashtest::typeInto;

// Types a row into the cash book's grid without saving, has the draft store collect it, and opens
// the draft in a second window. The fixture sets the ledger to ask before saving, gives the store
// a temporary folder and answers message boxes itself, noting the prompts. The order counts: the
// draft is kept while the changed window is still open, and that window is then closed with No, so
// the next one starts without the row.
class SuitouDraft : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
        kakei().HozonMode = 1;
        drafts::resetForTests();
        drafts::setProgram(QStringLiteral("homeledger"));
        drafts::setRootForTests(platform::testing::makeTempFolder(QStringLiteral("drafts")));
        // The answer is read when a box comes up, so a test can change it between two closes.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return int16_t(answer);
            });
    }
    void TearDown() override
    {
        // The answerer holds this fixture's address and must go before the fixture does.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        drafts::resetForTests();
        kakei().HozonMode = 0;
        LedgerTest::TearDown();
    }
    QStringList prompts;
    int answer = common::basModalShow::vbCancel;
};

TEST_F(SuitouDraft, RowsTypedAreKeptAndShownAgainChanged)
{
    auto w = cashtest::OpenCashBook(QSize(1000, 600));
    typeInto(*w, 1, SuitouCol::Month, QStringLiteral("4"));
    typeInto(*w, 1, SuitouCol::Day, QStringLiteral("5"));
    typeInto(*w, 1, SuitouCol::Himoku, QStringLiteral("しょくひ"));
    typeInto(*w, 1, SuitouCol::Out, QStringLiteral("700"));
    ASSERT_EQ(w->book().ChgFlg, 1);
    ASSERT_EQ(drafts::keepAll(), 1);
    const std::vector<drafts::Draft> left = drafts::leftDrafts();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].what.contains(QStringLiteral("出納帳"))) << left[0].what.toStdString();

    // Not saved: the close declined drops the rows.
    answer = common::basModalShow::vbNo;
    w->close();
    w.reset();
    // Lets Qt deliver what the closed window left queued before another opens.
    QCoreApplication::processEvents();
    auto again = cashtest::OpenCashBook(QSize(1000, 600));
    const int out = again->FncColOf(SuitouCol::Out);
    // Without this check, a 700 already in the ledger would pass for the draft's.
    ASSERT_NE(again->grid()->TextMatrix(1, out), QStringLiteral("700"));
    ASSERT_TRUE(again->SubOpenDraft(left[0]));
    EXPECT_EQ(again->grid()->TextMatrix(1, out), QStringLiteral("700"));
    EXPECT_EQ(again->book().ChgFlg, 1);
    // Its close asks again.
    prompts.clear();
    answer = common::basModalShow::vbCancel;
    again->close();
    // Cancel leaves the window open, so the close is repeated below with No.
    EXPECT_EQ(prompts.size(), 1) << prompts.join('\n').toStdString();
    answer = common::basModalShow::vbNo;
    again->close();
}

TEST_F(SuitouDraft, NothingIsKeptWhenTheLedgerSavesWithoutAsking)
{
    // Undoes the mode set in SetUp before the window opens.
    kakei().HozonMode = 0;
    auto w = cashtest::OpenCashBook(QSize(1000, 600));
    typeInto(*w, 1, SuitouCol::Month, QStringLiteral("4"));
    typeInto(*w, 1, SuitouCol::Day, QStringLiteral("5"));
    typeInto(*w, 1, SuitouCol::Out, QStringLiteral("700"));
    EXPECT_EQ(drafts::keepAll(), 0);
}

}  // namespace
}  // namespace homeledger
