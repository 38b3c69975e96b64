// The quick-input list as the cash book opens it: rows registered from the grid's selection,
// entries entered back into the grid, edits in place, deletion, the order and the size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "common/text/basApi.h"
#include "homeledger/data/basIoSuitouAssist.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/frmSuitouAssist.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/CashMonthFixture.h"
#include "homeledger/testsupport/GridTyping.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

class QuickInputProgram : public cashtest::CashMonth
{
protected:
    void SetUp() override
    {
        CashMonth::SetUp();
        kakei().SuitouIniPath = m_root + "/suitou.ini";
        SubRegisterProgramWindows();
        exec(kakei().DbKakeiset.get(), "DELETE FROM よく入力する項目");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
        expense = scalar(kakei().DbKakeiset.get(),
                         "SELECT MIN(HmkSeqCd) FROM 費目 WHERE HmkType=1 AND HmkLevel=1")
                      .toInt();
    }
    void TearDown() override
    {
        if (w) delete w.data();
        CashMonth::TearDown();
    }
    QPointer<frmSuitouAssist> openAssist(frmSuitouG* book)
    {
        book->findChild<QToolButton*>("imgToolIcon_6")->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<frmSuitouAssist*>(top); a && a->isVisible()) w = a;
        return w;
    }
    FlexGrid* grid() const { return w->findChild<FlexGrid*>("grdAssist"); }
    void clickCell(int row, int col)
    {
        FlexGrid* g = grid();
        g->ShowCell(row, col);
        const QRect cell = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QString stored(const QString& column, int code)
    {
        return scalar(kakei().DbKakeiset.get(),
                      QStringLiteral("SELECT %1 FROM よく入力する項目 WHERE AssistSeqCd=%2")
                          .arg(column)
                          .arg(code))
            .toString();
    }
    int rowOfCode(int code) const
    {
        for (int r = 1; r < grid()->Rows(); ++r)
            if (grid()->TextMatrix(r, 5) == stored("SMemo", code) &&
                grid()->TextMatrix(r, 4).remove(',') == stored("Price", code))
                return r;
        return -1;
    }
    int32_t expense = 0;
    QPointer<frmSuitouAssist> w;
};

TEST_F(QuickInputProgram, SelectedRowsAreRegisteredAndEnteredBack)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(5,1,3,100,'',1)");
    SuitouRecord a = row(1, expense, 20050405, 1200);
    a.SMemo = QStringLiteral("パン");
    put(a);
    SuitouRecord b = row(1, expense, 20050406, 300);
    b.SMemo = QStringLiteral("it's");
    put(b);
    auto book = open();
    EXPECT_FALSE(book->findChild<QToolButton*>("imgToolIcon_6")->icon().isNull());
    ASSERT_FALSE(openAssist(book.get()).isNull());
    FlexGrid* cash = book->grid();
    cash->setIsSelected(1, true);
    cash->setIsSelected(2, true);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("クイック入力"));
    EXPECT_EQ(grid()->Rows(), 2);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    EXPECT_EQ(stored("Price", 6), "1200");
    EXPECT_EQ(stored("SMemo", 6), QStringLiteral("パン"));
    EXPECT_EQ(stored("SMemo", 7), "it's");
    EXPECT_EQ(stored("AssistCount", 7), "0");
    // The new entries stand at the bottom, selected, not sorted into place.
    ASSERT_EQ(grid()->Rows(), 4);
    EXPECT_EQ(grid()->TextMatrix(2, 5), QStringLiteral("パン"));
    EXPECT_TRUE(grid()->IsSelected(2));
    EXPECT_TRUE(grid()->IsSelected(3));

    // A click on the item enters the entry into the cash book's first empty row.
    const int bread = rowOfCode(6);
    clickCell(bread, 1);
    clickCell(bread, 1);
    EXPECT_EQ(grid()->TextMatrix(bread, 2), "2");
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    int entered = 0;
    for (int16_t i = 1; i <= book->book().SuitouCnt; ++i) {
        const SuitouRecord& r = book->book().SuitouTbl[size_t(i)];
        if (r.HmkSeqCd == expense && r.Price == 1200 && r.SMemo == QStringLiteral("パン"))
            ++entered;
    }
    EXPECT_EQ(entered, 3);
    // The count reaches the table when the window closes; most used first when it reopens.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(stored("AssistCount", 6), "2");
    ASSERT_FALSE(openAssist(book.get()).isNull());
    EXPECT_EQ(grid()->TextMatrix(1, 5), QStringLiteral("パン"));
    EXPECT_EQ(grid()->TextMatrix(1, 0), QStringLiteral("●"));
}

TEST_F(QuickInputProgram, AmountAndRemarkAreEditedInPlace)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(1,1,3,100,'x',0)");
    auto book = open();
    ASSERT_FALSE(openAssist(book.get()).isNull());
    clickCell(1, 4);
    ASSERT_TRUE(grid()->isEditing());
    QLineEdit* editor = cashtest::editor(grid());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // A letter among the digits is told naming the amount and stays for correcting; Enter keeps
    // the editor open, never taking 123 made of the digits around it.
    prompts.clear();
    QTest::keyClicks(editor, "12a.3");
    EXPECT_EQ(editor->text(), "12a.3");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.contains(QStringLiteral("金額は数値で入力してください。")))
        << prompts.join('|').toStdString();
    ASSERT_TRUE(grid()->isEditing());
    editor->selectAll();
    QTest::keyClicks(editor, "123");
    // A digit the input method commits full-width is the digit, as a typed one is.
    QInputMethodEvent wide;
    wide.setCommitString(QStringLiteral("４"));
    QCoreApplication::sendEvent(editor, &wide);
    EXPECT_EQ(editor->text(), "1234");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid()->TextMatrix(1, 4), "1,234");
    clickCell(1, 5);
    editor = cashtest::editor(grid());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Japanese arrives from the input method as one committed string.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("  牛乳  "));
    QCoreApplication::sendEvent(editor, &commit);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(stored("Price", 1), "100");  // only when the window closes
    // The ledger's amount cell takes nine digits; so does the list.
    clickCell(1, 4);
    editor = cashtest::editor(grid());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "1234567890");
    EXPECT_EQ(editor->text(), "123456789");
    QTest::keyClick(editor, Qt::Key_Escape);
    w->close();
    EXPECT_EQ(stored("Price", 1), "1234");
    EXPECT_EQ(stored("SMemo", 1), QStringLiteral("牛乳"));
}

TEST_F(QuickInputProgram, SelectedEntriesAreDeletedAndTheOrderIsKept)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(1,1,3,100,'a',5)");
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(2,1,3,200,'b',1)");
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(3,1,3,300,'c',9)");
    auto book = open();
    ASSERT_FALSE(openAssist(book.get()).isNull());
    EXPECT_EQ(grid()->TextMatrix(1, 5), "c");
    EXPECT_EQ(grid()->TextMatrix(3, 5), "b");
    // Without a current row nothing happens.
    grid()->Select(0, 0);
    w->findChild<QToolButton*>("imgEditT_0")->click();
    EXPECT_EQ(grid()->Rows(), 4);
    grid()->setRow(1);
    grid()->setIsSelected(1, true);
    grid()->setIsSelected(3, true);
    w->findChild<QToolButton*>("imgEditT_0")->click();
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount(basIoSuitouAssist::kTable, ""), 1);
    ASSERT_EQ(grid()->Rows(), 2);
    EXPECT_EQ(grid()->TextMatrix(1, 5), "a");
    w->findChild<QRadioButton*>("optSort_1")->click();
    EXPECT_EQ(w->sortOrder(), 1);
    EXPECT_EQ(grid()->ColWidth(2), 0);
    EXPECT_EQ(grid()->ColWidth(3), 500);
    w->close();
    EXPECT_EQ(common::basApi::FncGetIniStr("クイック入力", "ソート", "", 10, kakei().SuitouIniPath),
              "1");
}

TEST_F(QuickInputProgram, TheWindowKeepsItsStepsAndMinimumWidth)
{
    auto book = open();
    ASSERT_FALSE(openAssist(book.get()).isNull());
    // With no stored size: one step high, and wide enough for every column of the list.
    EXPECT_EQ(w->height(), 392);
    EXPECT_EQ(grid()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(grid()->viewport()->width(), grid()->horizontalHeader()->length());
    w->resize(600, 392 + 20 * 3 + 10);
    EXPECT_EQ(w->height(), 392 + 20 * 3);
    EXPECT_EQ(w->width(), 600);
    // No narrower than the hint and the two buttons under the list side by side.
    w->resize(300, 300);
    EXPECT_EQ(w->width(), 550);
    EXPECT_EQ(w->height(), 392);
    const auto* hint = w->findChild<QWidget*>("lbl_0");
    EXPECT_LE(hint->geometry().right(), w->findChild<QWidget*>("cmdEdit_1")->geometry().left());
}

TEST_F(QuickInputProgram, TheWindowOpensAtTheSizeItClosedAt)
{
    auto book = open();
    ASSERT_FALSE(openAssist(book.get()).isNull());
    w->resize(640, 392 + 20 * 2);
    w->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(openAssist(book.get()).isNull());
    EXPECT_EQ(w->size(), QSize(640, 392 + 20 * 2));
}

TEST_F(QuickInputProgram, AFailedRegistrationIsReportedAndAddsNothing)
{
    put(row(1, expense, 20050405, 1200));
    auto book = open();
    ASSERT_FALSE(openAssist(book.get()).isNull());
    book->grid()->setIsSelected(1, true);
    exec(kakei().DbKakeiset.get(), "DROP TABLE よく入力する項目");
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    EXPECT_EQ(prompts, QStringList{entrymsg::kAssistSaveFailed});
    EXPECT_EQ(grid()->Rows(), 1);
}

// Counts and edits that cannot be written are reported and stay on screen.
TEST_F(QuickInputProgram, AFailedSaveOnClosingKeepsTheWindowAndItsCounts)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO よく入力する項目 VALUES(1,1,3,100,'x',0)");
    auto book = open();
    ASSERT_FALSE(openAssist(book.get()).isNull());
    clickCell(1, 1);
    EXPECT_EQ(grid()->TextMatrix(1, 2), "1");
    exec(kakei().DbKakeiset.get(), "DROP TABLE よく入力する項目");
    w->close();
    EXPECT_EQ(prompts.last(), entrymsg::kAssistSaveFailed);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(grid()->TextMatrix(1, 2), "1");
    EXPECT_EQ(book->suitouAssist(), w.data());
}

// The item list picker of the edit strip gives way to the quick-input list.
TEST_F(QuickInputProgram, TheItemPickerGivesWay)
{
    // The picker comes with the book's item cell in direct input.
    common::basApi::SubWriteIni("出納帳", "入力モード", "0", kakei().SuitouIniPath);
    auto book = open();
    FlexGrid* g = book->grid();
    const int item = book->FncColOf(SuitouCol::Himoku);
    g->ShowCell(1, item);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, item)).center());
    book->findChild<QToolButton*>("imgEditF_5")->click();
    QWidget* items = book->findChild<QWidget*>("frmHimoku", Qt::FindDirectChildrenOnly);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->isVisible());
    ASSERT_FALSE(openAssist(book.get()).isNull());
    EXPECT_FALSE(items->isVisible());
}

}  // namespace
}  // namespace homeledger
