// The item-list print, drawn on a preview control and read back.
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/basHimokuPrint.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/TextMeasurer.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;
using platform::printer::PageItem;

// Prints the item list onto a preview control held in memory and checks the texts, page by page,
// that arrive there. SetUp points the shared print target at the control and answers message boxes
// with OK while recording their prompts. TearDown has to undo both, because they live outside the
// fixture and refer to its members.
class HimokuPrint : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        m_control.setTextMeasurer(std::make_shared<platform::printer::FixedTextMeasurer>());
        m_control.StartDoc();
        common::PrnTarget = &m_control;
        // Answering at once keeps a notice from waiting for a user; the recorded prompts show
        // whether one was raised.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                m_messages << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        common::PrnTarget = nullptr;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        // The flag sits in a single shared instance, so a value left by one test would reach the
        // next print.
        common::frmPrCancel::Instance()->setProFlgCancel(0);
        LedgerTest::TearDown();
    }
    QStringList textsOfPage(size_t page)
    {
        QStringList out;
        const auto& doc = m_control.document();
        // A page that was not printed gives an empty list, so the check on its texts fails instead
        // of reading past the end.
        if (page >= doc.pages.size()) return out;
        for (const PageItem& item : doc.pages[page].items)
            if (item.kind == PageItem::Kind::Text) out << item.text;
        return out;
    }
    platform::printer::PreviewControl m_control;
    QStringList m_messages;
};

TEST_F(HimokuPrint, ListsEveryKindUnderItsHeading)
{
    EXPECT_TRUE(basHimoku::FncHimokuPrint(1));
    const QStringList texts = textsOfPage(0);
    EXPECT_TRUE(texts.contains("費目(費目・内訳・内訳２)"));
    EXPECT_TRUE(texts.contains("Page : 1"));
    EXPECT_TRUE(texts.contains(" 収　入 "));
    EXPECT_TRUE(texts.contains(" 支　出 "));
    EXPECT_TRUE(texts.contains("口座入出"));
    EXPECT_TRUE(texts.contains("食費"));
    EXPECT_TRUE(texts.contains("主食"));
    // indexOf answers -1 for a missing text, which would pass as the smaller value; the contains
    // checks above rule that out.
    EXPECT_LT(texts.indexOf("食費"), texts.indexOf("主食"));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HimokuPrint, ThreeColumnsOfFortyNineLinesAPage)
{
    // Three columns of 49 lines are 147 lines, yet item145 is the last item on the first page and
    // item146 falls on the second: two lines of the page are not available to items.
    exec(kakei().DbKakeiset.get(), "DELETE FROM 費目");
    for (int i = 1; i <= 146; ++i)
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO 費目 VALUES(1,%1,%1,0,0,'item%1','','',0,0,0,%1,0)").arg(i));
    EXPECT_TRUE(basHimoku::FncHimokuPrint(1));
    ASSERT_EQ(m_control.document().pages.size(), 2u);
    EXPECT_TRUE(textsOfPage(0).contains("item145"));
    EXPECT_TRUE(textsOfPage(1).contains("item146"));
    EXPECT_TRUE(textsOfPage(1).contains("Page : 2"));
}

TEST_F(HimokuPrint, FelicaItemsOnlyWithTheOption)
{
    // The eleventh value, 1, marks a FeliCa item. Such an item is left out of the list until
    // FelicaFlg is set.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,90,90,0,0,'フェリカ品目','','',0,0,1,90,0)");
    EXPECT_TRUE(basHimoku::FncHimokuPrint(1));
    EXPECT_FALSE(textsOfPage(0).contains("フェリカ品目"));
    // Starts the document afresh, so that page 0 below belongs to the second print.
    m_control.StartDoc();
    kakei().FelicaFlg = 1;
    EXPECT_TRUE(basHimoku::FncHimokuPrint(1));
    EXPECT_TRUE(textsOfPage(0).contains("フェリカ品目"));
}

TEST_F(HimokuPrint, EmptyTableAndCancel)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 費目");
    EXPECT_FALSE(basHimoku::FncHimokuPrint(1));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], "データが登録されていませんので、印刷処理を行いませんでした。");
    EXPECT_EQ(common::frmPrCancel::Instance()->ProFlgCancel(), 0);

    exec(kakei().DbKakeiset.get(), "INSERT INTO 費目 VALUES(1,1,1,0,0,'食費','','',0,0,0,1,0)");
    m_control.StartDoc();
    // With the cancel flag already set the print must answer false, and must put the flag back to
    // 0 so that the next print is not cancelled too.
    common::frmPrCancel::Instance()->setProFlgCancel(-1);
    EXPECT_FALSE(basHimoku::FncHimokuPrint(1));
    EXPECT_EQ(common::frmPrCancel::Instance()->ProFlgCancel(), 0);
}

}  // namespace
}  // namespace homeledger
