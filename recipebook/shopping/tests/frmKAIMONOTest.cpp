/*
 * Drives the shopping-list window as a person would, with clicks and keys on child widgets found
 * by object name, and checks grids, messages and the printed PDF. The fixture seeds one recipe on
 * a first day and one single food on the next. A typical test shows the window, chooses those two
 * days in the period dialog that opens with it, then edits, prints, resizes or closes. Expected
 * messages are compared as whole lists, so an extra message fails a test just as a missing one
 * does.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ShoppingFixture.h"
#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/shopping/frmKAIMONO.h"
#include "recipebook/shopping/frmKikanSet.h"

namespace recipebook::shoppingtest {
namespace {

using platform::flexgrid::FlexGrid;
using shopping::frmKAIMONO;

class ShoppingWindow : public ShoppingTest
{
protected:
    // Seeds what the period 5 to 6 January 2024 lists. The recipe is entered with 4 and its menu
    // entry with 2, so the amounts come out halved: 200 becomes 100g and 4 becomes 2個 in the grid.
    // The food on the second day belongs to no recipe.
    void SetUp() override
    {
        ShoppingTest::SetUp();
        SubRegisterProgramWindows();
        // The print target is a global, so one set by an earlier test would otherwise carry over
        // into this one.
        common::PrnTarget = nullptr;
        addRecipe(101, 7, QStringLiteral("親子丼"), 4);
        addIngredient(101, 7, 1, 1, QStringLiteral("11220"), 200, 30);
        addIngredient(101, 7, 2, 1, QStringLiteral("12004"), 4, 50);
        addMenuRecipe(20240105, 3, 1, 101, 7, 2);
        addMenuFood(20240106, 1, 1, 1, QStringLiteral("06061"), 100, 30);
    }
    // Needs an open calendar. An ASSERT that fails here leaves only this helper, and the calling
    // test runs on.
    static void pick(shopping::frmKikanSet& dialog, int ymd)
    {
        frmCal* cal = dialog.calendar();
        ASSERT_NE(cal, nullptr);
        // The calendar has to show the right month first, because cellOfDay() is given the day
        // alone: 20240105 % 100 is 5.
        cal->ProDate(QString::number(ymd));
        QWidget* grid = cal->findChild<QWidget*>("picCal");
        const int cell = cal->cellOfDay(ymd % 100);
        const double w = grid->width() / 7.0, h = grid->height() / 6.0;
        // Cells count from 1 over 7 columns and 6 rows, and the added 0.5 aims at the middle of a
        // cell. Cell 10 gives column 9 % 7 = 2 and row 9 / 7 = 1, so the click lands at 2.5 widths
        // and 1.5 heights.
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(int(((cell - 1) % 7 + 0.5) * w), int(((cell - 1) / 7 + 0.5) * h)));
    }
    // Searching for QAbstractButton lets one helper serve push, radio and tool buttons alike. A
    // name that is not found is printed with the failure.
    static void click(QWidget* parent, const char* name)
    {
        auto* b = parent->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Works only while the period dialog is open. The order of the picks matters: the first sets
    // the start and moves the input to the end row, the second sets the end. cmdEdit_0 then hands
    // the period to the window and the dialog goes away.
    void choosePeriod(frmKAIMONO& w)
    {
        shopping::frmKikanSet* period = w.periodDialog();
        ASSERT_NE(period, nullptr);
        pick(*period, 20240105);
        pick(*period, 20240106);
        click(period, "cmdEdit_0");
    }
    // The click opens a line editor inside the grid, the keys go to that editor, and Return
    // commits the text to the cell.
    static void typeInto(FlexGrid* grid, int row, int col, const QString& keys)
    {
        clickGridCell(grid, row, col);
        // The editor of an earlier edit may wait for its deletion: take the open one.
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Removes an older file of the same name, so a PDF found afterwards was written by this run.
    // The output path is set on the shared system printer and has to be in place before the print
    // starts.
    QString pdfFor(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        platform::printer::systemPrinter().setOutputPdf(pdf);
        return pdf;
    }
};

TEST_F(ShoppingWindow, ANewUserPicksAPeriodUnticksTwoRowsAddsAGoodAndPrints)
{
    frmKAIMONO w;
    w.resize(900, 600);
    w.show();
    EXPECT_EQ(w.findChild<QLabel*>("lblKikan")->text(), QStringLiteral("指定期間"));
    choosePeriod(w);
    EXPECT_EQ(w.periodDialog(), nullptr);
    EXPECT_EQ(w.findChild<QLabel*>("lblKikan")->text(),
              QStringLiteral("2024年1月5日 ～ 2024年1月6日の買い物リスト"));
    auto* grid = w.findChild<FlexGrid*>("grdKAIMONO");
    // One header row, the two ingredients of the recipe and the single food of the next day.
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("親子丼"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("100g"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("卵"));
    EXPECT_EQ(grid->TextMatrix(2, 4), QStringLiteral("2個"));
    EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("1/6"));
    // A freshly built list starts with every row ticked.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid->TextMatrix(r, 0), QStringLiteral("◎"));

    // Two rows unticked, an amount and a memo typed; the amount stops at 16 bytes.
    clickGridCell(grid, 2, 0);
    clickGridCell(grid, 3, 0);
    EXPECT_EQ(grid->TextMatrix(2, 0), QString());
    EXPECT_EQ(grid->TextMatrix(3, 0), QString());
    typeInto(grid, 1, 5, QStringLiteral("2packs-of-300g-or-more"));
    typeInto(grid, 1, 6, QStringLiteral("sale"));
    // The typed text has 22 characters of one byte each, so the last six, "r-more", are dropped.
    // Grid row 1 is entry 0 of the book, since the header takes row 0.
    EXPECT_EQ(w.book().list()[0].KaKonyuryo, QStringLiteral("2packs-of-300g-o"));
    EXPECT_EQ(w.book().list()[0].KaMemo, QStringLiteral("sale"));

    // The food-kind order keeps its own ticks; the date order keeps the unticked rows.
    click(&w, "optDispType_1");
    // The changed heading shows that the grid was rebuilt in the other order. Its first row is
    // ticked although two rows were unticked in the date order.
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("買うもの"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("◎"));
    click(&w, "optDispType_0");
    // Coming back must restore both the missing tick and the shortened amount, so neither may live
    // in the grid cells alone.
    EXPECT_EQ(grid->TextMatrix(2, 0), QString());
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("2packs-of-300g-o"));

    // A good added to the household goods and put into the other purchases.
    clickGridCell(w.findChild<FlexGrid*>("grdKAIMONO2"), 0, 0);
    frmP003* goods = w.goodsDialog();
    ASSERT_NE(goods, nullptr);
    goods->findChild<QLineEdit*>("txtName")->insert(QStringLiteral("洗剤"));
    click(goods, "cmdEdit_0");
    EXPECT_EQ(goodsCount(), 1);
    // The goods list has a header, so the new good stands in row 1. The lower grid of the window
    // takes it in row 0.
    clickGridCell(goods->findChild<FlexGrid*>("grdList"), 1, 0);
    EXPECT_EQ(w.findChild<FlexGrid*>("grdKAIMONO2")->TextMatrix(0, 0), QStringLiteral("洗剤"));

    // Printed through the print dialog to a PDF file.
    const QString pdf = pdfFor(QStringLiteral("kaimonoWindow"));
    click(&w, "imgToolIcon_0");
    PrintDialogWindow* dialog = w.printDialog();
    ASSERT_NE(dialog, nullptr);
    // While the print dialog is open the tab does not close.
    int16_t cancel = 0;
    w.FrmUnload(cancel);
    // The argument works both ways: it goes in as 0 and comes back as 1 when the window refuses to
    // unload.
    EXPECT_EQ(cancel, 1);
    click(dialog, "cmdPR_0");
    EXPECT_EQ(w.printDialog(), nullptr);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // find() returns null for text that is not on the page. The ticked row, its memo and the added
    // good must be printed, while the two unticked foods must be absent.
    EXPECT_NE(doc.find(QStringLiteral("≪親子丼≫")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("鶏肉")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("sale")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("卵")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("キャベツ")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("洗剤")), nullptr);
    // No question, only the note that names the PDF file.
    EXPECT_EQ(shownMessages, QStringList{common::printedToPdfText(pdf)});
}

TEST_F(ShoppingWindow, ThePrintDialogResetsTheListsCancelFlagThroughItsInterface)
{
    frmKAIMONO w;
    w.show();
    choosePeriod(w);
    const QString pdf = pdfFor(QStringLiteral("kaimonoReset"));
    // A cancel left from an earlier run: the dialog sets the flag back before it prints.
    w.SubSetPrKACancelFlag(1);
    click(&w, "imgToolIcon_0");
    ASSERT_NE(w.printDialog(), nullptr);
    click(w.printDialog(), "cmdPR_0");
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("鶏肉")), nullptr);
    // With the flag set while the list prints, nothing reaches the printer.
    const QString cancelled = pdfFor(QStringLiteral("kaimonoCancelled"));
    w.SubSetPrKACancelFlag(1);
    // Called directly, without the dialog that would clear the flag, so the flag is still 1 when
    // the list prints. The missing file is proof because pdfFor() has just removed any older one.
    w.SubPrintKaimono();
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST_F(ShoppingWindow, WithoutTheRecipeDatabaseTheWindowSaysSoAndListsTheFoods)
{
    // The file has to go before the window is constructed, because the message is already expected
    // before show().
    ASSERT_TRUE(QFile::remove(ryoriFolder() + QStringLiteral("Ryori.mdb")));
    frmKAIMONO w;
    EXPECT_EQ(
        shownMessages,
        QStringList{QStringLiteral("買い物リスト画面でRyori.mdbファイルの処理に失敗しました")});
    w.show();
    choosePeriod(w);
    auto* grid = w.findChild<FlexGrid*>("grdKAIMONO");
    // The ingredients come from the recipe database and drop out. The header and the single food
    // of 6 January remain.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("キャベツ"));
}

TEST_F(ShoppingWindow, EnlargingGivesBothGridsTheWidthAndTheListTheHeight)
{
    frmKAIMONO w;
    w.show();
    w.resize(900, 600);
    auto* list = w.findChild<FlexGrid*>("grdKAIMONO");
    auto* goods = w.findChild<FlexGrid*>("grdKAIMONO2");
    // Both rectangles are taken after the first resize, so the differences below come from the
    // second one alone: 200 more in width and 200 more in height.
    const QRect list1 = list->geometry(), goods1 = goods->geometry();
    w.resize(1100, 800);
    const QRect list2 = list->geometry(), goods2 = goods->geometry();
    EXPECT_EQ(list2.left(), 180 / 15);
    EXPECT_EQ(goods2.left(), 180 / 15);
    // 180 / 15 is 12, a margin on either side, so the width is 1100 - 24 = 1076.
    EXPECT_EQ(list2.width(), 1100 - 2 * (180 / 15));
    EXPECT_EQ(goods2.width(), list2.width());
    EXPECT_EQ(list2.top(), list1.top());
    EXPECT_EQ(list2.height(), list1.height() + 200);
    EXPECT_EQ(goods2.height(), goods1.height());
    // The list takes all of the added height, so the lower grid keeps its own height and only
    // moves down.
    EXPECT_EQ(goods2.top(), goods1.top() + 200);
    EXPECT_GT(goods2.top(), list2.bottom());
}

TEST_F(ShoppingWindow, PrintingBeforeAPeriodIsChosenAsksForOne)
{
    pdfFor(QStringLiteral("kaimonoNoPeriod"));
    frmKAIMONO w;
    w.show();
    // cmdEdit_4 leaves the period dialog without choosing a period.
    click(w.periodDialog(), "cmdEdit_4");
    EXPECT_EQ(w.periodDialog(), nullptr);
    click(&w, "imgToolIcon_0");
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("期間を設定してから印刷してください")});
    EXPECT_EQ(w.printDialog(), nullptr);
}

TEST_F(ShoppingWindow, ANewPeriodTicksEveryRowAgainAndKeepsTheOtherPurchases)
{
    frmKAIMONO w;
    w.show();
    choosePeriod(w);
    auto* grid = w.findChild<FlexGrid*>("grdKAIMONO");
    clickGridCell(grid, 1, 0);
    ASSERT_EQ(grid->TextMatrix(1, 0), QString());
    // Written straight into the cell, which spares the way through the goods dialog.
    w.findChild<FlexGrid*>("grdKAIMONO2")->setTextMatrix(0, 0, QStringLiteral("電池"));
    click(&w, "imgToolIcon_1");
    ASSERT_NE(w.periodDialog(), nullptr);
    // The same two days are chosen again, so the tick comes back because a period was chosen, not
    // because the dates differ.
    choosePeriod(w);
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("◎"));
    EXPECT_EQ(w.findChild<FlexGrid*>("grdKAIMONO2")->TextMatrix(0, 0), QStringLiteral("電池"));
}

TEST_F(ShoppingWindow, TheFourthTabOpensTheListAndItsCloseIconEndsTheRecipeBook)
{
    clsRyori cls;
    // The spy has to exist before the close icon is clicked, since it records only signals sent
    // after its creation.
    QSignalSpy ended(&cls, &clsRyori::RyoriEnd);
    cls.MainShow(QString());
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(main->findChild<QToolButton*>("ImgMainTabIcon_3"), Qt::LeftButton);
    ASSERT_EQ(main->NowTab(), 3);
    auto* w = dynamic_cast<frmKAIMONO*>(main->tabWindow(3));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("料理（買い物リスト）"));
    ASSERT_NE(w->periodDialog(), nullptr);
    // Its menus join the frame's menu bar; "期間設定" brings the period dialog forward.
    auto* data = main->findChild<QMenu*>("mnuData");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->title(), QStringLiteral("買物リスト"));
    QAction* period = main->findChild<QAction*>("mnuToolItem_0");
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->text(), QStringLiteral("期間設定"));
    shopping::frmKikanSet* dialog = w->periodDialog();
    period->trigger();
    // The same pointer as before shows that the open dialog was kept and not replaced by a new
    // one.
    EXPECT_EQ(w->periodDialog(), dialog);
    // With the print dialog open the frame neither switches tabs nor closes.
    choosePeriod(*w);
    click(w, "imgToolIcon_0");
    ASSERT_NE(w->printDialog(), nullptr);
    QTest::mouseClick(main->findChild<QToolButton*>("ImgMainTabIcon_2"), Qt::LeftButton);
    EXPECT_EQ(main->NowTab(), 3);
    // Leaves the print dialog; while it is open the window would refuse to unload and the close
    // icon below would have no effect.
    click(w->printDialog(), "cmdPR_2");
    // The close icon with no other window left ends the recipe book.
    QPointer<QMenu> menu(data);
    click(w, "imgToolIcon_3");
    EXPECT_EQ(ended.size(), 1);
    // Objects given to deleteLater() are destroyed only when their event is delivered. No event
    // loop runs here, so the events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
}

}  // namespace
}  // namespace recipebook::shoppingtest
