#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIoSuitouAssist.h"
#include "homeledger/entryaids/SuitouAssist.h"
#include "homeledger/entryaids/frmSuitouAssist.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

class QuickInput : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(kakei().DbKakeiset.get(), "DELETE FROM よく入力する項目");
    }
    static int count() { return kakei().DbKakeiset->GetRcCount(basIoSuitouAssist::kTable, ""); }
};

TEST_F(QuickInput, OneRegistrationGetsConsecutiveCodesAfterTheLargest)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(5,1,3,100,'',2)");
    ASSERT_EQ(SuitouAssist::FncRegister({{1, 25, 1200, "パン"}, {1, 26, 300, "it's"}}),
              SuitouAssist::Result::Done);
    const auto list = SuitouAssist::FncList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].AssistSeqCd, 6);
    EXPECT_EQ(list[2].AssistSeqCd, 7);
    EXPECT_EQ(list[2].SMemo, "it's");
    EXPECT_EQ(list[1].AssistCount, 0);
    // The statement as it reaches the database.
    kakei().AssistRec = AssistRecord{7, 1, 25, 1200, "パン", 0};
    EXPECT_EQ("INSERT INTO よく入力する項目 VALUES(" + basIoSuitouAssist::FncAssistValues() + ")",
              "INSERT INTO よく入力する項目 VALUES(7,1,25,1200,'パン',0)");
}

TEST_F(QuickInput, UpdateChangesAmountRemarkAndCountOfOneCode)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(7,1,25,100,'x',0)");
    kakei().AssistRec = AssistRecord{7, 1, 25, 1200, "パン", 3};
    kakei().JokenOpe = "=";
    ASSERT_TRUE(basIoSuitouAssist::FncAssistUpdate(basIoSuitouAssist::FncAssistWhere(0), 1));
    const auto list = SuitouAssist::FncList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Price, 1200);
    EXPECT_EQ(list[0].SMemo, "パン");
    EXPECT_EQ(list[0].AssistCount, 3);
}

TEST_F(QuickInput, ARefusedOrFailedRegistrationStoresNothing)
{
    EXPECT_EQ(SuitouAssist::FncRegister({{1, 25, 1200, "a"}, {1, 26, 4294967296LL, "b"}}),
              SuitouAssist::Result::TooLarge);
    EXPECT_EQ(count(), 0);
    // A remark the column cannot hold fails the second insert: the first is rolled back.
    exec(kakei().DbKakeiset.get(), "DROP TABLE よく入力する項目");
    exec(kakei().DbKakeiset.get(),
         "CREATE TABLE よく入力する項目 (AssistSeqCd LONG, HmkType BYTE, HmkSeqCd LONG, Price "
         "LONG, SMemo TEXT(120), AssistCount LONG, Extra LONG)");
    EXPECT_EQ(SuitouAssist::FncRegister({{1, 25, 1200, "a"}}), SuitouAssist::Result::Failed);
    EXPECT_EQ(count(), 0);
}

// The first entry of an empty table gets code 1; once the largest code is deleted the next
// entry takes it again; a Null remark reads back empty; an update of a code not in the table
// changes no row.
TEST_F(QuickInput, CodesStartAtOneAndTheLargestIsReusedAfterItsDeletion)
{
    std::vector<int32_t> codes;
    ASSERT_EQ(SuitouAssist::FncRegister({{1, 25, 100, ""}, {1, 26, 200, "b"}}, &codes),
              SuitouAssist::Result::Done);
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 2}));
    exec(kakei().DbKakeiset.get(), "DELETE FROM よく入力する項目 WHERE AssistSeqCd=2");
    codes.clear();
    ASSERT_EQ(SuitouAssist::FncRegister({{1, 27, 300, "c"}}, &codes), SuitouAssist::Result::Done);
    EXPECT_EQ(codes, (std::vector<int32_t>{2}));
    exec(kakei().DbKakeiset.get(), "UPDATE よく入力する項目 SET SMemo=NULL WHERE AssistSeqCd=1");
    kakei().AssistRec = AssistRecord{9, 1, 25, 999, "x", 5};
    kakei().JokenOpe = "=";
    basIoSuitouAssist::FncAssistUpdate(basIoSuitouAssist::FncAssistWhere(0), 1);
    const auto list = SuitouAssist::FncList();
    ASSERT_EQ(list.size(), 2u);
    for (const auto& e : list) {
        EXPECT_NE(e.Price, 999);
        if (e.AssistSeqCd == 1) EXPECT_TRUE(e.SMemo.isEmpty());
    }
}

// The quick-input window's amount cell as the suite tries its number boxes.
const platform::testing::SuiteNumberBox kAssistBoxes[] = {
    {"homeledger", "frmSuitouAssist", "flexEditor", "金額", platform::text::NumberKind::Whole,
     "3000", true},
};

class QuickInputWindow : public QuickInput
{
protected:
    void SetUp() override
    {
        QuickInput::SetUp();
        exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(1,1,3,100,'',2)");
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        w.reset();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        QuickInput::TearDown();
    }
    // Shows the window and opens the first entry's amount as a click on it does.
    QLineEdit* openAmount()
    {
        w.reset();
        exec(kakei().DbKakeiset.get(), "UPDATE よく入力する項目 SET Price=100");
        w = std::make_unique<frmSuitouAssist>();
        w->show();
        QCoreApplication::processEvents();
        grid = w->findChild<platform::flexgrid::FlexGrid*>("grdAssist");
        if (grid == nullptr || grid->Rows() < 2) return nullptr;
        grid->Select(1, 4);
        emit grid->Click();
        QCoreApplication::processEvents();
        return editor();
    }
    QLineEdit* editor() const
    {
        for (QLineEdit* e : grid->findChildren<QLineEdit*>("flexEditor"))
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Ends the edit with Enter: nothing when the cell stays open; else the amount the window
    // stores as it closes (nothing when it kept the old one).
    std::optional<double> take()
    {
        QTest::keyClick(editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (grid->isEditing()) {
            QTest::keyClick(editor(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            w->close();
            EXPECT_EQ(storedPrice(), 100) << "nothing stored";
            return std::nullopt;
        }
        w->close();
        const int price = storedPrice();
        if (price == 100) return std::nullopt;
        return double(price);
    }
    static int storedPrice()
    {
        return scalar(kakei().DbKakeiset.get(),
                      "SELECT Price FROM よく入力する項目 WHERE AssistSeqCd=1")
            .toInt();
    }

    std::unique_ptr<frmSuitouAssist> w;
    platform::flexgrid::FlexGrid* grid = nullptr;
    QStringList prompts;
};

// The amount takes the figure read and the window stores it as it closes, or the cell stays
// open naming the amount and the entry keeps its amount (never 0, never a smaller figure).
TEST_F(QuickInputWindow, TheAmountReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    for (const SuiteNumberBox& b : kAssistBoxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* { return openAmount() != nullptr ? w.get() : nullptr; };
        window.take = [&](const SuiteNumberBox&) { return take(); };
        window.close = [&] { w.reset(); };
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    }
}

// An amount pasted past the cell's nine places goes in not at all (never cut to nine): it is told
// naming the amount and its places, and the editor keeps the amount it showed.
TEST_F(QuickInputWindow, AnAmountPastedPastItsPlacesIsNotCut)
{
    QLineEdit* e = openAmount();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), "100");
    e->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1234567890"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(e->text(), "100");
    EXPECT_EQ(prompts,
              QStringList{common::numberbox::FncTooLongMessage(QStringLiteral("金額"), 9)});
    prompts.clear();
    QApplication::clipboard()->setText(QStringLiteral("123,456,789"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), "123456789");
    EXPECT_EQ(take(), 123456789.0);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
}

}  // namespace
}  // namespace homeledger
