// A new user's first card purchase, through the program's own windows: the card registered from
// the cash book's card cell, the purchase split in three, saved, and the plan back on reopening.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "homeledger/app/CCREDIT.h"
#include "homeledger/credit/frmBunkatu.h"
#include "homeledger/credit/tests/CreditTestSupport.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/CashMonthFixture.h"
#include "homeledger/testsupport/GridTyping.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using cashtest::typeInto;
using platform::flexgrid::FlexGrid;

// Starts each test from a ledger with one account and no cards, so that the card has to be
// registered through the windows and any card found afterwards is the test's own.
class CreditNewUser : public cashtest::CashMonth
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the statements below need the database it opens.
        CashMonth::SetUp();
        SubRegisterProgramWindows();
        exec(kakei().DbKakeiset.get(), "DELETE FROM クレジットカード");
        exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
        exec(kakei().DbKakeiset.get(),
             "INSERT INTO 口座 VALUES(1,0,'みらい銀行','','','',0,'',0,0)");
        int16_t n = 0;
        // The lists in memory are loaded again after the tables change; otherwise the windows
        // would offer the accounts and cards read earlier. n only receives the count and is not
        // used.
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
        kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    }
    // Scrolls the cell into view before asking for its rectangle, since a cell outside the view
    // has no point to click. The click goes to the viewport, which is the widget that receives a
    // grid's mouse events.
    static void clickCell(frmSuitouG& w, int row, int col)
    {
        FlexGrid* g = w.grid();
        g->ShowCell(row, col);
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    // Waits until the plan window has been shown and closed.
    static void settle()
    {
        // Waits at most 100 times 20 ms, about two seconds, for the modal window to go, so a
        // window that stays open fails the later checks instead of hanging the test here.
        for (int i = 0; i < 100 && QApplication::activeModalWidget(); ++i) QTest::qWait(20);
        QTest::qWait(50);
    }
};

// Runs the whole path in one test because each step needs the one before: the registered card is
// chosen for the purchase, the split is saved by closing, and the second window reads it back.
TEST_F(CreditNewUser, RegistersACardFromTheCardCellSplitsAPurchaseAndFindsThePlanAgain)
{
    auto w = open();
    FlexGrid* g = w->grid();
    const int kouza = w->FncColOf(SuitouCol::Kouza);
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "10");
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    typeInto(*w, 1, SuitouCol::Out, "10000");

    // The card cell offers "<<追加>>": the register opens on the name typed there.
    QString caption, nameShown;
    QStringList registerPrompts;
    // The handler is set up before the key that opens the register, because a modal window holds
    // the test's own code until it closes. What it sees is copied into outer variables and checked
    // afterwards.
    credittest::whenModal(
        [&](QWidget* d) {
            caption = d->windowTitle();
            nameShown = d->findChild<QLineEdit*>("txt")->text();
            d->findChild<QComboBox*>("cboKouza")->setCurrentIndex(0);
            d->findChild<QComboBox*>("cmb2_0")->setCurrentIndex(14);
            d->findChild<QComboBox*>("cmb2_1")->setCurrentIndex(1);
            d->findChild<QComboBox*>("cmb2_2")->setCurrentIndex(26);
            credittest::click(d, "btn_2");
            registerPrompts = prompts;
            // Closing asks nothing more once the card is registered.
            prompts.clear();
            credittest::click(d, "btn_3");
            // Hides a register that is still open, so that its modal loop ends and the test can go
            // on to its checks.
            if (d->isVisible()) d->hide();
        },
        nullptr, QStringLiteral("frmCreditSet"));
    g->Select(1, kouza);
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* e = list->lineEdit();
    e->selectAll();
    QTest::keyClicks(e, "VISA");
    QTest::keyClick(e, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(caption, "クレジットカード設定");
    EXPECT_TRUE(registerPrompts.isEmpty()) << registerPrompts.join("|").toStdString();
    EXPECT_EQ(nameShown, "VISA");
    ASSERT_EQ(kakei().CreditTbl.size(), 1u);
    EXPECT_EQ(kakei().CreditTbl[0].CreditNm, "VISA");

    // The card chosen in the cell, the plan window opens on it: three payments from May.
    int shownCount = 0;
    // shownCount also tells whether the plan window has opened: it stays 0 until this handler
    // runs. The plan is read before btn1_1 is clicked, while the window still shows it, and
    // selectAll lets the typed digits replace those already there.
    const auto plan = [&shownCount](QWidget* d) {
        auto* count = d->findChild<QLineEdit*>("Txt1_0");
        auto* month = d->findChild<QLineEdit*>("Txt1_1");
        count->selectAll();
        QTest::keyClicks(count, "3");
        month->selectAll();
        QTest::keyClicks(month, "5");
        QTest::keyClick(count, Qt::Key_Return);
        shownCount = dynamic_cast<frmBunkatu*>(d)->shownPlan().Count;
        credittest::click(d, "btn1_1");
    };
    credittest::whenModal(plan, nullptr, QStringLiteral("frmBunkatu"));
    // If the cell's list has closed after the register, going to another cell and back opens it
    // again.
    if (!list->isVisible()) {
        g->Select(2, 1);
        QCoreApplication::processEvents();
        g->Select(1, kouza);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(list->isVisible());
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), "VISA");
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    (void)QTest::qWaitFor([&] { return shownCount != 0; }, 3000);
    settle();
    EXPECT_EQ(g->TextMatrix(1, kouza), "VISA");
    if (shownCount == 0) {
        // Back on the card cell the plan window opens.
        credittest::whenModal(plan, nullptr, QStringLiteral("frmBunkatu"));
        clickCell(*w, 1, kouza);
        (void)QTest::qWaitFor([&] { return shownCount != 0; }, 5000);
        settle();
    }
    EXPECT_EQ(shownCount, 3);
    prompts.clear();
    EXPECT_TRUE(w->close());
    // The saved rows are read right after the close, so closing has to have stored them. For 10000
    // in three, the division leaves 1, which goes to the first row: 3334, 3333, 3333. The third
    // payment counted from May falls in July.
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("クレジット分割", "SuitouDate=20050410"), 3);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT BunkatuPrice FROM クレジット分割 WHERE BunkatuSeqNo=1")
                  .toInt(),
              3334);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT HikiDate FROM クレジット分割 WHERE BunkatuSeqNo=3")
                  .toInt(),
              20050727);
    // The first window is destroyed before the next is opened, so the plan shown later cannot come
    // from its grid.
    w.reset();

    // Opened again, the plan window shows the three payments.
    auto again = open();
    EXPECT_EQ(again->grid()->TextMatrix(1, kouza), "VISA");
    std::vector<int32_t> dates;
    // A person clicks the card cell again when a click went to the row's other cells first.
    for (int attempt = 0; attempt < 3 && dates.empty(); ++attempt) {
        credittest::whenModal(
            [&](QWidget* d) {
                dates = dynamic_cast<frmBunkatu*>(d)->shownPlan().Dates;
                credittest::click(d, "btn1_2");
            },
            nullptr, QStringLiteral("frmBunkatu"));
        clickCell(*again, 1, 1);
        clickCell(*again, 1, kouza);
        (void)QTest::qWaitFor([&] { return !dates.empty(); }, 2000);
        settle();
    }
    EXPECT_EQ(dates, (std::vector<int32_t>{20050527, 20050627, 20050727}));
}

// Opened from the menu, the register is not modal: trigger returns while it is still open, so the
// test looks for it among the top-level windows by object name. It has to be visible too, as a
// hidden window of that name would also be listed.
TEST_F(CreditNewUser, TheCashBooksSettingsMenuOpensTheRegisterAsAnEditor)
{
    auto w = open();
    auto* item = w->findChild<QAction*>("mnuToolItem_2");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "クレジットカード設定(&C)");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QCoreApplication::processEvents();
    QWidget* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmCreditSet" && top->isVisible()) editor = top;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "クレジットカード設定");
    // These two states are what the test takes as the mark of the register opened for editing.
    EXPECT_FALSE(editor->findChild<QPushButton*>("btn2")->isEnabled());
    EXPECT_TRUE(editor->findChild<QWidget*>("Frame1")->isVisible());
    editor->close();
}

}  // namespace
}  // namespace homeledger
