// The totals window as a person uses it: choices, the run, the colours of the difference, the
// graph and the print, and the page it opens on.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/print/PrintState.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/graphs/frmPRSELECT3.h"
#include "homeledger/graphs/frmSyukeiGraphBar.h"
#include "homeledger/graphs/frmSyukeiGraphLine.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "homeledger/totals/frmSyukei.h"
#include "homeledger/totals/frmSyukei2.h"
#include "homeledger/totals/frmSyukei3.h"
#include "homeledger/totals/frmSyukeiSet.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

// Fixture for tests that drive the totals window through its real widgets, found by object name.
// SetUp lays down a ledger for the year from April 2005, and a test then stores records, calls
// open() and clicks. The window under test is held in w, and the prompt of each message box raised
// on the way lands in messages. Most tests write the budget mark to the ini file before open(),
// since without it the window starts on the budget page.
class TotalsWindow : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The accounting year runs from April 2005, so in the month grids and lists index 0 is
        // April, index 1 is May and index 11 is March 2006. Most column numbers in the tests rest
        // on this.
        cashtest::SetCalendarYear2005();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        kakei().KakeiNm = QStringLiteral("わが家");
        // The working day decides which month the window offers first. May 15 gives index 1 in the
        // month list, which the month tests rely on.
        kakei().WorkDate = 20050515;
        basKeisan::SubMakeQuerySuitou();
        basHimoku::SubLoadHimokuTbl();
        // The totals window opens its graphs, dialogs and breakdowns through the registry under
        // these names, so each name needs a factory before a test clicks anything that leads to
        // it.
        common::WindowRegistry::Register(QStringLiteral("frmSyukeiGraphBar"),
                                         [](QWidget* p) { return new frmSyukeiGraphBar(p); });
        common::WindowRegistry::Register(QStringLiteral("frmPRSELECT3"),
                                         [](QWidget* p) { return new frmPRSELECT3(p); });
        common::WindowRegistry::Register(QStringLiteral("frmSyukeiGraphLine"),
                                         [](QWidget* p) { return new frmSyukeiGraphLine(p); });
        common::WindowRegistry::Register(QStringLiteral("frmSyukei2"),
                                         [](QWidget* p) { return new frmSyukei2(p); });
        common::WindowRegistry::Register(QStringLiteral("frmSyukei3"),
                                         [](QWidget* p) { return new frmSyukei3(p); });
        common::WindowRegistry::Register(QStringLiteral("frmSyukeiSet"),
                                         [](QWidget* p) { return new frmSyukeiSet(p); });
        // Printing goes to the PDF printer, so a test can name an output file and read the printed
        // text back. Without this a run would depend on the printers of the machine.
        ASSERT_TRUE(
            platform::printer::systemPrinter().setDevice(platform::printer::kPdfPrinterName));
        // Message boxes are answered here with OK at once and only their prompt is kept. A real
        // box would wait for a person and hang the test. The lambda holds this, so TearDown has to
        // take it out again before the fixture goes.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                messages << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    // Windows go first, then the answerer and the print target, and the ledger last, so that no
    // window outlives the ledger data and message hook it may use while it is being destroyed.
    void TearDown() override
    {
        // The pointer is null when the test has already closed and deleted the window, and
        // deleting null does nothing.
        delete w.data();
        // Deleting one window may delete the windows it owns: each is looked at again first.
        QList<QPointer<QWidget>> tops;
        for (QWidget* top : QApplication::topLevelWidgets()) tops << top;
        // A window deleted earlier in this loop may have owned a later entry of the list. The
        // guarded pointer has then turned null and the entry is skipped, where a plain pointer
        // would be deleted twice.
        for (const QPointer<QWidget>& top : tops)
            if (top && (qobject_cast<frmSyukeiGraphBar*>(top) || qobject_cast<frmPRSELECT3*>(top) ||
                        qobject_cast<frmSyukei2*>(top) || qobject_cast<frmSyukeiGraphLine*>(top) ||
                        qobject_cast<frmSyukeiSet*>(top)))
                delete top.data();
        // Windows that asked for a later deletion are still waiting, as no event loop runs here.
        // Sending these events destroys them now, while the ledger is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::PrnTarget = nullptr;
        LedgerTest::TearDown();
    }
    // Writes one record through the ledger's own insert, which takes it from the shared SuitouRec
    // and not from an argument. The assert returns only from this helper, so a failed insert marks
    // the test as failed but lets it run on.
    void store(SuitouRecord r)
    {
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    // Puts a new window in w and forgets the one before, so a test that reopens closes the old
    // window first. Grid pointers taken from the old window have to be fetched again after this.
    void open()
    {
        w = new frmSyukei;
        w->resize(1100, 700);
        w->show();
    }
    // Looks a widget up by its object name below the totals window only. Dialogs and graphs that
    // stand as windows of their own are looked for with topLevel().
    template <typename T>
    T* find(const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Presses the button by call and not by mouse, so a button that is hidden still reacts, while
    // a disabled one does nothing.
    void click(const QString& name) { find<QAbstractButton>(name)->click(); }
    // The row of grid 0 or 1 that shows the item.
    int rowOf(FlexGrid* g, const QString& name)
    {
        // Row 0 is the heading and is passed over. A missing name gives -1, so callers assert that
        // the result is greater than 0 before they read cells of that row.
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == name) return r;
        return -1;
    }
    // Reads the mark that the budget page has been shown once. It is empty in a fresh ledger and
    // "1" after the first opening.
    QString seenKey()
    {
        return common::basApi::FncGetIniStr("予算集計", "予算", "", 256, kakei().SuitouIniPath);
    }

    // Types an amount into a cell of a budget grid as a person does: the cell, the digits,
    // Enter.
    void typeBudget(int grid, int row, int col, const QString& text)
    {
        FlexGrid* g = find<FlexGrid>(QStringLiteral("grdYosanHimoku_%1").arg(grid));
        g->setFocus();
        g->Select(row, col);
        QCoreApplication::processEvents();
        // Selecting a cell may already have opened its editor. Opening is asked for only when it
        // has not, so the digits go into one editor.
        if (!g->isEditing()) g->EditCell();
        QLineEdit* e = nullptr;
        // A grid can still hold editors of cells left earlier, hidden and waiting for deletion.
        // Only the visible one belongs to the cell just selected.
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) e = x;
        ASSERT_NE(e, nullptr) << row << "," << col;
        // The old amount is selected so that the digits replace it. Otherwise typing 5000 over
        // 30000 could join the two figures.
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Finds an open window by its type among the application's top-level windows. Closed windows
    // may still exist until their deletion is carried out, so hidden ones are passed over, and
    // null means that none is showing.
    template <typename T>
    T* topLevel()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* x = qobject_cast<T*>(top); x && x->isVisible()) return x;
        return nullptr;
    }
    // Clicks a cell with the mouse where it really lies on the screen. The cell is scrolled into
    // view first, because its rectangle is taken relative to the viewport and a click outside that
    // would miss.
    void clickCell(FlexGrid* g, int row, int col)
    {
        g->ShowCell(row, col);
        const QRect cell = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }
    // The budget rows of one item as "calendar month:amount", in month order.
    QStringList budgetOf(int type, int code)
    {
        QStringList rows;
        for (int m = 1; m <= 12; ++m) {
            // Months whose amount is zero are left out, so an item saved with twelve zeros and an
            // item with no budget both give an empty list. budgetCount() tells them apart, as it
            // counts the stored rows.
            const int32_t v = basKeisan::FncGetYosan(int16_t(type), code, int16_t(m), 0);
            if (v != 0) rows << QStringLiteral("%1:%2").arg(m).arg(v);
        }
        return rows;
    }
    int budgetCount() { return kakei().DbKakeiData->GetRcCount("予算", QString()); }
    // Replaces the accounts by two: account 1 is open, account 2 carries 1 in the closing column.
    // The shared account table is read again afterwards, so this has to run before open() for the
    // window to offer savings targets.
    void accounts()
    {
        exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'普通','','','',0,'',0,1)");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(2,0,'定期','','','',0,'',1,2)");
        int16_t n = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
    }

    // Turns null by itself when the window is deleted, which lets tests check that a close really
    // removed it.
    QPointer<frmSyukei> w;
    // Prompts in the order they were raised. Nothing clears the list between steps, so a test that
    // compares the whole list clears it just before the step it looks at.
    QStringList messages;
};

// The opening page hangs on two things: the mark in the ini file, written by the first opening,
// and YosanDispFlg, which sends the window to the budget page even when the mark is set. Closing
// puts the flag back to 0, so the jump holds for one opening.
TEST_F(TotalsWindow, FirstOpeningShowsTheBudgetPageOnce)
{
    open();
    EXPECT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 2);
    EXPECT_EQ(seenKey(), "1");
    w->close();
    open();
    EXPECT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 0);
    w->close();
    kakei().YosanDispFlg = 1;  // the books' jump to the budget
    open();
    EXPECT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 2);
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_5")->isVisible());
    w->close();
    EXPECT_EQ(kakei().YosanDispFlg, 0);
}

// Each page names its own tool bar and menu: the run, graph and print stand on the two totals
// pages only, and a page switch makes the graph and the print wait for a run of that page.
TEST_F(TotalsWindow, EachPageHasItsToolsAndTheMainWindowsCloseWaitsForAModalBox)
{
    open();
    auto* tabs = find<QTabWidget>("tabSyukei");
    ASSERT_EQ(tabs->currentIndex(), 2);
    EXPECT_FALSE(find<QRadioButton>("optYosan_1")->isEnabled()) << "a ledger without accounts";
    // Tells whether the menu entry with this text is enabled. An unknown text fails the test and
    // does not pass as a disabled entry, so a renamed entry is noticed in the checks that expect
    // false as well.
    const auto menu = [this](const QString& text) {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == text) return a->isEnabled();
        ADD_FAILURE() << text.toStdString();
        return false;
    };
    const struct
    {
        int page;
        bool run;   // 集計実行 on the strip and in the menu, the faded graph and print with it
        bool done;  // after the run: graph and print available
    } pages[] = {{2, false, false}, {0, true, true}, {1, true, true}, {0, true, true}};
    // Page 0 comes twice on purpose. Its first visit ends with a finished run, so the second visit
    // shows that coming back through another page drops that result and brings the faded buttons
    // back.
    for (const auto& p : pages) {
        tabs->setCurrentIndex(p.page);
        SCOPED_TRACE(p.page);
        EXPECT_EQ(find<QWidget>("imgToolIcon_5")->isVisible(), p.run);
        EXPECT_EQ(find<QWidget>("imgToolIconF_0")->isVisible(), p.run);
        EXPECT_EQ(find<QWidget>("imgToolIconF_1")->isVisible(), p.run);
        // The working graph and print buttons are checked before the run of this page, so they
        // have to be hidden even when the page before had just been run.
        EXPECT_FALSE(find<QWidget>("imgToolIcon_0")->isVisible());
        EXPECT_FALSE(find<QWidget>("imgToolIcon_1")->isVisible());
        for (const char* always : {"imgToolIcon_2", "imgToolIcon_3", "imgToolIcon_4"})
            EXPECT_TRUE(find<QWidget>(always)->isVisible()) << always;
        EXPECT_EQ(menu("集計実行"), p.run);
        EXPECT_FALSE(menu("グラフ表示"));
        EXPECT_FALSE(menu("印刷"));
        EXPECT_TRUE(menu("終了"));
        EXPECT_TRUE(menu("予算集計設定"));
        if (p.run) click("imgToolIcon_5");
        EXPECT_EQ(w->graphAvailable(), p.done);
        EXPECT_EQ(menu("グラフ表示"), p.done);
    }

    // A row delete on the empty row of the free selection removes nothing, and still asks for
    // a new run.
    click("opt2_1");
    FlexGrid* chosen = find<FlexGrid>("grdKikanSyukei_0");
    chosen->Select(1, 0);
    // The notification takes its arguments by reference, so each value needs a variable of its
    // own, including those that stay zero or empty.
    int16_t syori = 0, type = 1, pack = 0, days = 0;
    int32_t c0 = 15, c1 = 1, c2 = 15;
    QString name = QStringLiteral("主食"), unit;
    // The window is entered as a follower by hand because no item list was opened by a click. The
    // news then fills the selected row, and a new empty row appears below it.
    CHimoku().Add(w.data());
    CHimoku().Notify("frmHimoku", syori, name, type, c0, c1, c2, unit, pack, days);
    click("imgToolIcon_5");
    ASSERT_TRUE(w->graphAvailable());
    // The grid now has three rows: the heading, 主食 in row 1 and the empty row 2. Deleting row 2
    // has to leave all three in place.
    chosen->Select(2, 0);
    click("imgEditT_0");
    EXPECT_EQ(chosen->Rows(), 3);
    EXPECT_EQ(chosen->TextMatrix(1, 0), "主食");
    EXPECT_FALSE(w->graphAvailable());

    // The main window's tab switch waits while a message box is up.
    int16_t cancel = 0;
    // The first call runs while the modal flag is up and has to answer with cancel 1 and leave the
    // window alone. The second call gets that same 1 passed in, so the 0 checked after it shows
    // that the call sets the value itself.
    common::basModalShow::SubSetModalFlg(1);
    w->FrmUnLoad(cancel);
    common::basModalShow::SubSetModalFlg(0);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(w->isVisible());
    w->FrmUnLoad(cancel);
    // The window only asks for its deletion. Without sending the event here, w would still point
    // to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(w.isNull());
}

// Follows one month from records to paper. Food is booked at 40,000 against a budget of 30,000,
// income at 210,000 against 200,000, so one side misses its budget and the other beats it, and
// both signs and colours are seen in one run.
TEST_F(TotalsWindow, MonthAgainstBudgetShowsTheDifferenceGraphAndPrint)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    // The values are calendar month, type (1 expense, 0 income), item code and amount.
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(5,1,1,30000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(5,0,1,200000)");
    store(row(1, 1, 20050501, 25000, 1));
    // May 31 is the last day of the period. With it food comes to 25,000 + 15,000 = 40,000, so a
    // run that left the last day out would show 25,000.
    store(row(1, 1, 20050531, 15000, 2));
    store(row(0, 1, 20050525, 210000, 3));
    open();
    ASSERT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 0);
    // The faded graph button can be pressed before a run and answers with a message naming what
    // has to come first, in place of opening an empty graph.
    click("imgToolIconF_0");
    EXPECT_EQ(messages, QStringList{"先に集計をおこなってください"});
    messages.clear();

    click("optKikan_1");
    EXPECT_EQ(find<QComboBox>("cmb2_0")->currentIndex(), 1);  // May holds the working day
    click("opt3_1");
    click("imgToolIcon_5");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_TRUE(w->graphAvailable());
    EXPECT_TRUE(find<QToolButton>("imgToolIcon_0")->isVisible());

    FlexGrid* out = find<FlexGrid>("grdKikanSyukei_0");
    FlexGrid* in = find<FlexGrid>("grdKikanSyukei_1");
    const QString food = kakei().HimokuOutTbl[1].HmkNm.trimmed();
    const int r = rowOf(out, food);
    ASSERT_GT(r, 0);
    EXPECT_EQ(out->TextMatrix(0, 2), "予算金額");
    EXPECT_EQ(out->TextMatrix(r, 1), "40,000");
    EXPECT_EQ(out->TextMatrix(r, 2), "30,000");
    // For an expense the difference is budget less amount: 30,000 - 40,000 = -10,000. Overspending
    // is negative and shown in red.
    EXPECT_EQ(out->TextMatrix(r, 3), "-10,000");
    EXPECT_EQ(out->CellForeColor(r, 3), QColor(192, 0, 0));
    const int ri = rowOf(in, kakei().HimokuInTbl[1].HmkNm.trimmed());
    ASSERT_GT(ri, 0);
    // For income the difference is amount less budget: 210,000 - 200,000 = 10,000. A plus means a
    // good result on both sides, so this one must not be red.
    EXPECT_EQ(in->TextMatrix(ri, 3), "10,000");
    EXPECT_NE(in->CellForeColor(ri, 3), QColor(192, 0, 0));
    FlexGrid* total = find<FlexGrid>("grdTotal_0");
    EXPECT_EQ(total->TextMatrix(0, 1), "40,000");
    EXPECT_EQ(total->TextMatrix(0, 3), "-10,000");

    click("imgToolIcon_0");
    frmSyukeiGraphBar* graph = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmSyukeiGraphBar*>(top)) graph = g;
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    graph->close();

    const QString pdf = platform::testing::artifactFolder() + "totals-month-budget.pdf";
    // A file left by an earlier run would let the checks pass even if nothing was printed now.
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    click("imgToolIcon_1");
    frmPRSELECT3* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmPRSELECT3*>(top); d && d->isVisible()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    // The totals window is locked while the print dialog is up, so the choices cannot change under
    // the figures being printed. It comes back when the dialog has closed.
    EXPECT_FALSE(w->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // The file is read straight after the click, so the print has to be finished when the button's
    // handler returns.
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString() << messages.join('|').toStdString();
    EXPECT_NE(doc.find("予算金額"), nullptr);
    EXPECT_NE(doc.find("40,000"), nullptr);
    EXPECT_NE(doc.find("30,000"), nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w->isEnabled());

    // A new choice makes the results stale until the next run.
    click("opt3_2");
    // The old figures no longer fit the choice, so graph and print go back to their faded buttons
    // until another run.
    EXPECT_FALSE(w->graphAvailable());
    EXPECT_TRUE(find<QToolButton>("imgToolIconF_0")->isVisible());
}

// A period can go wrong in three ways here: a day its month does not have, an end before its
// start, and no month chosen. The first is put right at the choice, the other two are refused at
// the run with a message.
TEST_F(TotalsWindow, PeriodChoicesAreCheckedBeforeTheRun)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    store(row(1, 1, 20050603, 7000));
    open();
    auto* toMonth = find<QComboBox>("cmb1_2");
    auto* toDay = find<QComboBox>("cmb1_3");
    // The day is chosen before the month on purpose. The 31st has to be standing when June is
    // chosen, so that the change of month is what pulls it back to the 30th.
    toDay->setCurrentIndex(toDay->findData(31));
    toMonth->setCurrentIndex(toMonth->findData(6));
    EXPECT_EQ(toDay->currentData().toInt(), 30) << "June has thirty days";
    auto* fromMonth = find<QComboBox>("cmb1_0");
    fromMonth->setCurrentIndex(fromMonth->findData(6));
    auto* fromDay = find<QComboBox>("cmb1_1");
    fromDay->setCurrentIndex(fromDay->findData(1));
    click("imgToolIcon_5");
    FlexGrid* out = find<FlexGrid>("grdKikanSyukei_0");
    const int r = rowOf(out, kakei().HimokuOutTbl[1].HmkNm.trimmed());
    ASSERT_GT(r, 0);
    EXPECT_EQ(out->TextMatrix(r, 1), "7,000");

    toDay->setCurrentIndex(toDay->findData(2));  // to June 2 from June 5
    fromDay->setCurrentIndex(fromDay->findData(5));
    messages.clear();
    click("imgToolIcon_5");
    EXPECT_EQ(messages, QStringList{"集計期間に矛盾があります"});
    // A refused run leaves the figures of the last good one in the grid, yet graph and print stay
    // unavailable because they would belong to the old period.
    EXPECT_EQ(out->TextMatrix(r, 1), "7,000");
    EXPECT_FALSE(w->graphAvailable());

    // A working date outside the accounting year leaves the month unchosen: the run says so.
    w->close();
    kakei().WorkDate = 20070110;
    open();
    click("optKikan_1");
    // January 2007 lies outside the twelve months from April 2005, so no entry of the month list
    // fits and its index stays -1.
    ASSERT_EQ(find<QComboBox>("cmb2_0")->currentIndex(), -1);
    messages.clear();
    click("imgToolIcon_5");
    EXPECT_EQ(messages, QStringList{"集計する月を選択してください"});
    EXPECT_FALSE(w->graphAvailable());
}

// A budget as the suite tries its number boxes: the months take the figure read, or the editor
// stays open naming the budget and the months keep no budget.
TEST_F(TotalsWindow, ABudgetReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    open();
    // The budget grids list the heading in row 0, then the income items, then the expense items.
    // With 5 income items, for example, the first expense would stand in row 6.
    const int food = tblCount(kakei().HimokuInTbl) + 1;  // the first expense row
    FlexGrid* names = find<FlexGrid>("grdYosanHimoku_0");
    FlexGrid* months = find<FlexGrid>("grdYosanHimoku_1");
    // Gives the editor now showing in the names grid, or null when no cell is being edited.
    const auto editor = [&]() -> QLineEdit* {
        for (QLineEdit* x : names->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) return x;
        return nullptr;
    };
    platform::testing::forEachSuiteNumberBox("frmSyukei", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        // Brings the cell to a known state before each case. The budget is first set to 0, so a
        // figure found in the months afterwards can only come from the case being tried.
        window.open = [&]() -> QWidget* {
            typeBudget(0, food, 1, "0");
            // The editors of the cells left go, so that the one opened is the box tried.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            names->setFocus();
            names->Select(food, 1);
            QCoreApplication::processEvents();
            if (!names->isEditing()) names->EditCell();
            // The editor is given up to five seconds to appear. A null result tells the shared
            // cases that the box could not be opened.
            if (!QTest::qWaitFor([&] { return editor() != nullptr; }, 5000)) return nullptr;
            return names;
        };
        // Presses Enter and reports the budget that arrived in the first month, or nothing when
        // the text was refused.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
            // After a refusal the editor stays open with the rejected text. Escape leaves it and
            // the cell keeps its former 0, which is then read as no figure. The editor is asked
            // for only while the grid is editing, as a closed one may linger.
            if (QLineEdit* still = names->isEditing() ? editor() : nullptr) {
                // Told naming the budget; the cell keeps what it had.
                QTest::keyClick(still, Qt::Key_Escape);
                QCoreApplication::processEvents();
            }
            // The grid writes amounts with commas, so "1,234" is read as 1234. An empty cell and
            // "0" both count as no budget, because open() left a 0 there.
            const QString month = months->TextMatrix(food, 0).remove(u',');
            if (month.isEmpty() || month == "0") return std::nullopt;
            return month.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, messages);
    });
}

// A budget's ten places hold for a paste and a commit: one past them goes in not at all, is told
// naming the budget and its places, and the cell keeps its budget; a letter past them is told as
// no number. Before, it stayed out without a word.
TEST_F(TotalsWindow, ABudgetPastedPastItsPlacesIsToldAndTheCellKeepsItsBudget)
{
    open();
    const int food = tblCount(kakei().HimokuInTbl) + 1;  // the first expense row
    FlexGrid* names = find<FlexGrid>("grdYosanHimoku_0");
    FlexGrid* months = find<FlexGrid>("grdYosanHimoku_1");
    // The uniform budget is copied to all twelve months. It is the amount that must survive each
    // of the cases below.
    typeBudget(0, food, 1, "30000");
    ASSERT_EQ(months->TextMatrix(food, 0), "30,000");
    struct Case
    {
        const char* name;
        bool paste;      // else committed by the input method
        bool afterText;  // put in after the budget, else over it
        QString text;
        QString told;
    };
    const QString tooLong = QStringLiteral("予算は10桁以内の数値で入力してください。");
    // The first text has eleven digits by itself. In the second, six full-width digits join the
    // five of 30000 and make eleven as well. In the third, five digits and a letter are added: it
    // is also past ten places, but the letter decides which message is given.
    const Case cases[] = {
        {"eleven digits over the budget", true, false, QStringLiteral("12345678901"), tooLong},
        {"full-width, after the budget", false, true, QStringLiteral("１２３４５６"), tooLong},
        {"a letter past the places", true, true, QStringLiteral("12345x"),
         QStringLiteral("予算は数値で入力してください。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Editors from the case before are removed first, so that the search below cannot pick one
        // of them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        names->setFocus();
        names->Select(food, 1);
        QCoreApplication::processEvents();
        if (!names->isEditing()) names->EditCell();
        QLineEdit* e = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QLineEdit* x : names->findChildren<QLineEdit*>("flexEditor"))
                if (x->isVisible()) e = x;
            return e != nullptr;
        }));
        // What the editor shows before the input. A refused input has to leave exactly this text,
        // not a part of the pasted digits cut to fit.
        const QString held = e->text();
        if (c.afterText)
            e->end(false);
        else
            e->selectAll();
        messages.clear();
        if (c.paste) {
            QGuiApplication::clipboard()->setText(c.text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Text from an input method arrives as a commit event and not as key presses, so it
            // takes another way into the editor than typing and has to be checked apart from the
            // paste.
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QCoreApplication::sendEvent(e, &commit);
        }
        // The message may come only after the event has been handled, so the test waits for it.
        // The comparison that follows also requires that it is told once and not twice.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }));
        EXPECT_EQ(messages, QStringList{c.told});
        EXPECT_EQ(e->text(), held);
        // Enter takes the untouched text, and the twelve months must still hold 30,000, which
        // shows that the refused input left nothing behind.
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        for (int m = 0; m < 12; ++m) EXPECT_EQ(months->TextMatrix(food, m), "30,000") << m;
    }
}

// Goes through the budget page by keyboard: the uniform column, one single month, a refused text
// and a zero. It then closes, looks at the stored rows and opens the window again to see the same
// amounts.
TEST_F(TotalsWindow, BudgetsTypedAreSavedAndBackAfterReopening)
{
    open();
    ASSERT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 2);
    const int nIn = tblCount(kakei().HimokuInTbl);
    const int food = nIn + 1;  // the first expense row
    FlexGrid* names = find<FlexGrid>("grdYosanHimoku_0");
    FlexGrid* months = find<FlexGrid>("grdYosanHimoku_1");
    ASSERT_EQ(names->TextMatrix(food, 0), kakei().HimokuOutTbl[1].HmkNm.trimmed());
    EXPECT_EQ(months->TextMatrix(0, 0), "2005/4");

    typeBudget(0, food, 1, "30000");
    for (int c = 0; c < 12; ++c) EXPECT_EQ(months->TextMatrix(food, c), "30,000") << c;
    // A budget typed "3e4" is told naming it and stays in the editor for correcting; leaving it
    // keeps the amount, never 34 a month.
    messages.clear();
    typeBudget(0, food, 1, "3e4");
    // Told at the key that made it no number, and again when Enter would take it.
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("予算は数値で入力してください。")));
    // The refused text keeps the editor open, and the checks below read it there. Escape then
    // drops it and the cell goes back to 30,000.
    ASSERT_TRUE(names->isEditing());
    for (QLineEdit* x : names->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) {
            EXPECT_EQ(x->text(), "3e4");
            QTest::keyClick(x, Qt::Key_Escape);
        }
    QCoreApplication::processEvents();
    for (int c = 0; c < 12; ++c) EXPECT_EQ(months->TextMatrix(food, c), "30,000") << c;
    messages.clear();
    EXPECT_EQ(names->TextMatrix(food, 1), "30,000");
    // The year column is the sum of the months: 12 x 30,000 = 360,000.
    EXPECT_EQ(find<FlexGrid>("grdYosanHimoku_2")->TextMatrix(food, 0), "360,000");
    // The totals are income less expenses. Only food has a budget so far, so a month stands at 0 -
    // 30,000 = -30,000 and the year at -360,000.
    EXPECT_EQ(find<FlexGrid>("grdYosanHimokuTotal_1")->TextMatrix(0, 0), "-30,000");
    EXPECT_EQ(find<FlexGrid>("grdYosanHimokuTotal_2")->TextMatrix(0, 0), "-360,000");
    typeBudget(1, 1, 1, "250000");  // salary in May
    // Enter went on to the next row and opened its editor there.
    EXPECT_EQ(months->Row(), 2);
    EXPECT_TRUE(months->isEditing());
    // Left with the caret at the start of the first month goes to the uniform column.
    months->Select(food, 0);
    QCoreApplication::processEvents();
    if (!months->isEditing()) months->EditCell();
    QLineEdit* e = nullptr;
    for (QLineEdit* x : months->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) e = x;
    ASSERT_NE(e, nullptr);
    // Home puts the caret at the start of the text. Only from there does Left leave the cell;
    // further in, it would move the caret.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_TRUE(names->isEditing());
    EXPECT_EQ(names->Row(), food);
    EXPECT_EQ(names->Col(), 1);
    // May now has income: 250,000 - 30,000 = 220,000. The other months stay at -30,000.
    EXPECT_EQ(find<FlexGrid>("grdYosanHimokuTotal_1")->TextMatrix(0, 1), "220,000");
    // Zero in the uniform column: twelve zeros, an empty uniform cell, nothing stored.
    typeBudget(0, food + 1, 1, "5000");
    // A budget of 5000 goes in first, so that the zero has something to wipe out in all twelve
    // months.
    typeBudget(0, food + 1, 1, "0");
    for (int c = 0; c < 12; ++c) EXPECT_EQ(months->TextMatrix(food + 1, c), "0");
    EXPECT_EQ(names->TextMatrix(food + 1, 1), "");
    EXPECT_TRUE(w->yosanChanged());

    // Closing saves the budgets that were changed, so the database is looked at only after this.
    w->close();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(budgetOf(1, kakei().HimokuOutTbl[1].HmkSeqCd).size(), 12);
    EXPECT_EQ(budgetOf(1, kakei().HimokuOutTbl[2].HmkSeqCd), QStringList{});
    EXPECT_EQ(budgetOf(0, kakei().HimokuInTbl[1].HmkSeqCd), QStringList{"5:250000"});
    // Food has twelve rows of 30,000. Salary has twelve as well, eleven of them zero, though
    // budgetOf() shows only May. The item set to zero throughout has none, so the count is 24 and
    // not 36.
    EXPECT_EQ(budgetCount(), 24) << "twelve rows per stored item";

    basHimoku::SubLoadHimokuTbl();
    open();
    // The first opening in this test left its mark, so the window now starts on page 0 and the
    // budget page has to be chosen.
    ASSERT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 0);
    find<QTabWidget>("tabSyukei")->setCurrentIndex(2);
    months = find<FlexGrid>("grdYosanHimoku_1");
    EXPECT_EQ(months->TextMatrix(food, 7), "30,000");
    EXPECT_EQ(find<FlexGrid>("grdYosanHimoku_0")->TextMatrix(food, 1), "30,000");
    EXPECT_EQ(months->TextMatrix(1, 1), "250,000");
    // The uniform cell is filled only when the months agree. Salary has an amount in May alone, so
    // its cell stays empty, while food shows 30,000.
    EXPECT_EQ(find<FlexGrid>("grdYosanHimoku_0")->TextMatrix(1, 1), "");
}

// Leaving the budget page and closing the window both save first. When that fails, the page and
// the window have to stay, with the typed amounts and the changed mark kept, so that nothing typed
// is lost and a later try can succeed.
TEST_F(TotalsWindow, ABudgetThatCannotBeSavedStaysOnTheScreen)
{
    open();
    const int food = tblCount(kakei().HimokuInTbl) + 1;
    typeBudget(0, food, 1, "12000");
    exec(kakei().DbKakeiData.get(), "SELECT * INTO 予算控 FROM 予算");
    // Without its table the save has to fail. The budget was typed before this, so the window
    // still holds an unsaved change.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 予算");
    find<QTabWidget>("tabSyukei")->setCurrentIndex(0);
    EXPECT_EQ(messages, QStringList{SyukeiSuii::kYosanSaveFailed});
    EXPECT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 2);
    EXPECT_EQ(find<FlexGrid>("grdYosanHimoku_1")->TextMatrix(food, 3), "12,000");
    EXPECT_TRUE(w->yosanChanged());
    EXPECT_FALSE(w->close());
    // The refused close tells the failure a second time, after the one from the page switch.
    EXPECT_EQ(messages.size(), 2);

    // The new table is empty, so the twelve rows found after the close can only have been written
    // from what the screen still held.
    exec(kakei().DbKakeiData.get(),
         "CREATE TABLE 予算 (YosanMonth SHORT, HmkType BYTE, HmkSeqCd LONG, YosanPrice LONG)");
    EXPECT_TRUE(w->close());
    EXPECT_EQ(budgetOf(1, kakei().HimokuOutTbl[1].HmkSeqCd).size(), 12);
}

// 終了 ends the ledger: the totals window goes, then the main window it stands in; a totals
// window that cannot go (its budget is not saved) keeps the main window open.
TEST_F(TotalsWindow, EndClosesTheMainWindowOnlyWhenTheTotalsWindowHasGone)
{
    // The failing pass comes first and the saving one second. Each gets a main window and a totals
    // window of its own, and the first puts the table back for the second.
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves);
        QWidget main;
        main.resize(1100, 700);
        kakei().YosanDispFlg = 1;  // opened on the budget page
        w = new frmSyukei(&main);
        w->resize(1100, 700);
        main.show();
        ASSERT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 2);
        ASSERT_TRUE(w->isVisible());
        const int food = tblCount(kakei().HimokuInTbl) + 1;
        typeBudget(0, food, 1, "12000");
        if (!saves) {
            exec(kakei().DbKakeiData.get(), "DROP TABLE 予算");
        }
        click("imgToolIcon_4");
        // The totals window goes by a deferred deletion, which has to be carried out before w can
        // be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w.isNull(), saves);
        EXPECT_EQ(main.isVisible(), !saves);
        if (!saves) {
            exec(kakei().DbKakeiData.get(),
                 "CREATE TABLE 予算 (YosanMonth SHORT, HmkType BYTE, "
                 "HmkSeqCd LONG, YosanPrice LONG)");
            // The failing window is deleted outright, as its close was refused. Deleting does not
            // pass through the close, so the 12,000 is not saved into the table just made.
            delete w.data();
        }
    }
}

// The same grids serve savings targets when the second choice of the budget page is taken. Rows
// are then accounts, and a closed account is listed but refuses input.
TEST_F(TotalsWindow, SavingsTargetsOfOpenAccountsOnly)
{
    accounts();
    open();
    click("optYosan_1");
    FlexGrid* names = find<FlexGrid>("grdYosanHimoku_0");
    // The heading and two accounts: the closed one has its row too.
    ASSERT_EQ(names->Rows(), 3);
    EXPECT_EQ(names->TextMatrix(0, 0), "口座名");
    EXPECT_EQ(find<FlexGrid>("grdYosanHimoku_2")->TextMatrix(0, 0), "目標残高");
    typeBudget(1, 1, 0, "10000");
    typeBudget(1, 1, 11, "120000");
    // A target is a balance to be reached, so the year shows the last month's 120,000 and not the
    // sum of 10,000 and 120,000.
    EXPECT_EQ(find<FlexGrid>("grdYosanHimoku_2")->TextMatrix(1, 0), "120,000")
        << "a target's total is month 12";
    EXPECT_EQ(find<FlexGrid>("grdYosanHimokuTotal_2")->TextMatrix(0, 0), "120,000");
    messages.clear();
    // Row 2 is the closed account. The click has to bring the message and leave no editor open.
    clickCell(find<FlexGrid>("grdYosanHimoku_1"), 2, 3);
    EXPECT_EQ(messages, QStringList{"解約されている口座です。貯蓄目標を入力することはできません｡"});
    EXPECT_FALSE(find<FlexGrid>("grdYosanHimoku_1")->isEditing());
    click("optYosan_0");  // the switch saves the targets
    // Column 0 is April and column 11 is March, so 10,000 is stored under month 4 and 120,000
    // under month 3. In calendar order March comes first. Targets are kept as type 3 with the
    // account number as code.
    EXPECT_EQ(budgetOf(3, 1), (QStringList{"3:120000", "4:10000"}));
}

// Runs the whole way from a typed budget to a printed page, and on the way opens an expense in two
// steps: item into sub-items, sub-item into its second level. The sums of each step have to agree
// with the step above.
TEST_F(TotalsWindow, TypedBudgetRunAgainstTheMonthBreaksDownGraphsAndPrints)
{
    // 主食 (a sub-item of 食費) with one second-level item of its own.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,100,1,15,2,'お米','おこめ','',0,0,0,1,0)");
    basKeisan::SubMakeQuerySuitou();
    // Booked in May: 20,000 on 主食, 6,000 on お米 below it and 14,000 straight on food. Together they
    // make the 40,000 that the totals grid shows in the one row for food.
    store(row(1, 15, 20050503, 20000, 1));
    store(row(1, 100, 20050504, 6000, 4));
    store(row(1, 1, 20050510, 14000, 2));
    store(row(0, 1, 20050525, 210000, 3));
    open();
    const int food = tblCount(kakei().HimokuInTbl) + 1;
    typeBudget(0, food, 1, "30000");
    typeBudget(0, 1, 1, "200000");
    // Leaving the budget page saves what was typed, so the run below compares with the stored
    // 30,000.
    find<QTabWidget>("tabSyukei")->setCurrentIndex(0);
    click("optKikan_1");
    click("opt3_1");
    click("imgToolIcon_5");
    FlexGrid* out = find<FlexGrid>("grdKikanSyukei_0");
    const int r = rowOf(out, kakei().HimokuOutTbl[1].HmkNm.trimmed());
    ASSERT_GT(r, 0);
    EXPECT_EQ(out->TextMatrix(r, 1), "40,000");
    EXPECT_EQ(out->TextMatrix(r, 2), "30,000");
    EXPECT_EQ(out->TextMatrix(r, 3), "-10,000");
    EXPECT_EQ(out->CellForeColor(r, 3), QColor(192, 0, 0));

    // A click on an item's name in the finished totals opens its breakdown.
    clickCell(out, r, 0);
    auto* breakdown = topLevel<frmSyukei2>();
    ASSERT_NE(breakdown, nullptr) << messages.join('|').toStdString();
    FlexGrid* split = breakdown->findChild<FlexGrid*>("grdSyukei2");
    EXPECT_EQ(split->Rows(), 19);
    EXPECT_EQ(split->TextMatrix(1, 0), "食費");
    // The first row holds only what was booked on food itself, 14,000. 主食 takes in its own second
    // level: 20,000 + 6,000 = 26,000. The two rows add up to 40,000.
    EXPECT_EQ(split->TextMatrix(1, 1), "14,000");
    EXPECT_EQ(split->TextMatrix(2, 0), "主食");
    EXPECT_EQ(split->TextMatrix(2, 1), "26,000");
    EXPECT_EQ(breakdown->panelText(5), "40,000");
    EXPECT_EQ(breakdown->panelText(1), "210,000");
    EXPECT_EQ(breakdown->findChild<QLabel*>("Label1")->text(), "食費の集計");
    // Row 1 is the item itself and has no level below it, so the click gives a message and opens
    // nothing.
    clickCell(split, 1, 0);
    EXPECT_EQ(messages.last(), "内訳２データがありません");
    clickCell(split, 2, 0);
    auto* second = topLevel<frmSyukei3>();
    ASSERT_NE(second, nullptr);
    FlexGrid* split2 = second->findChild<FlexGrid*>("grdSyukei3");
    EXPECT_EQ(split2->TextMatrix(0, 0), "内訳２");
    EXPECT_EQ(split2->TextMatrix(1, 0), "主食");
    EXPECT_EQ(split2->TextMatrix(1, 1), "20,000");
    EXPECT_EQ(split2->TextMatrix(2, 0), "お米");
    EXPECT_EQ(split2->TextMatrix(2, 1), "6,000");
    EXPECT_EQ(second->panelText(5), "40,000");
    EXPECT_EQ(second->panelText(6), "  内 訳 合 計");
    // The second breakdown keeps the 40,000 of the whole item beside the 26,000 of the sub-item it
    // splits.
    EXPECT_EQ(second->panelText(7), "26,000");
    EXPECT_TRUE(second->isModal());
    second->close();
    // Each window locks the one it was opened from and frees it after closing. The events are run
    // so that this has happened before the check.
    QApplication::processEvents();
    EXPECT_TRUE(breakdown->isEnabled());
    breakdown->close();
    QApplication::processEvents();
    EXPECT_TRUE(w->isEnabled());

    click("imgToolIcon_0");
    ASSERT_NE(topLevel<frmSyukeiGraphBar>(), nullptr);
    topLevel<frmSyukeiGraphBar>()->close();
    const QString pdf = platform::testing::artifactFolder() + "totals-typed-budget.pdf";
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    click("imgToolIcon_1");
    auto* dialog = topLevel<frmPRSELECT3>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find("予算金額"), nullptr);
    EXPECT_NE(doc.find("30,000"), nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    QApplication::processEvents();

    w->close();
    open();
    find<QTabWidget>("tabSyukei")->setCurrentIndex(2);
    EXPECT_EQ(find<FlexGrid>("grdYosanHimoku_1")->TextMatrix(food, 0), "30,000");
}

// The trend page sets the months side by side, with amount, budget and difference for each and the
// year in a grid of its own. April is spent exactly to its budget and May earns more than planned,
// which covers the two rules for colouring.
TEST_F(TotalsWindow, TrendComparesMonthsAndTheYearWithTheBudget)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(4,1,1,3000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(5,0,1,9000)");
    store(row(1, 1, 20050410, 3000, 1));
    store(row(0, 1, 20050510, 19000, 2));
    open();
    find<QTabWidget>("tabSyukei")->setCurrentIndex(1);
    EXPECT_TRUE(find<QRadioButton>("optSyukeiType_2")->isChecked());
    // The page starts on the choice that leaves the budget columns out. This one shows them, so a
    // month takes three visible columns.
    click("optSyukeiType_0");
    click("imgToolIcon_5");
    EXPECT_TRUE(w->graphAvailable());
    FlexGrid* outTotal = find<FlexGrid>("grdHimokuOutTotal_1");
    EXPECT_EQ(outTotal->TextMatrix(0, 0), "3,000");
    EXPECT_EQ(outTotal->TextMatrix(0, 1), "3,000");
    EXPECT_EQ(outTotal->TextMatrix(0, 2), "0");
    // April spends 3,000 of 3,000, so the difference is 0. A month counts as used up at 0 and
    // turns red, while the year below shows the same 0 without red.
    EXPECT_EQ(outTotal->CellForeColor(0, 2), QColor(192, 0, 0)) << "a month spent to its budget";
    FlexGrid* yearOut = find<FlexGrid>("grdHimokuOutTotal_2");
    EXPECT_EQ(yearOut->TextMatrix(0, 2), "0");
    EXPECT_NE(yearOut->CellForeColor(0, 2), QColor(192, 0, 0)) << "the year only when passed";
    FlexGrid* in = find<FlexGrid>("grdHimokuIn_1");
    // With three columns to a month, April takes 0 to 2 and May 3 to 5.
    EXPECT_EQ(in->TextMatrix(0, 3), "2005/5");
    EXPECT_EQ(in->TextMatrix(0, 4), "予算");
    EXPECT_EQ(in->TextMatrix(0, 5), "比較");
    EXPECT_EQ(in->TextMatrix(1, 3), "19,000");
    // Income is amount less budget: 19,000 - 9,000 = 10,000.
    EXPECT_EQ(in->TextMatrix(1, 5), "10,000");
    EXPECT_NE(in->CellForeColor(1, 5), QColor(192, 0, 0));
    EXPECT_EQ(find<FlexGrid>("grdHimokuIn_2")->TextMatrix(1, 0), "19,000");
    EXPECT_EQ(in->CellBackColor(1, 4), QColor(255, 255, 192));
    EXPECT_EQ(in->CellBackColor(1, 5), QColor(192, 192, 255));

    // The three heading cells of a month show its dates; a cell shows its own text.
    for (int c : {3, 4, 5}) {
        const QRect cell = in->visualRect(in->model()->index(0, c));
        QTest::mouseMove(in->viewport(), cell.center());
        QCoreApplication::processEvents();
        EXPECT_EQ(in->toolTip(), "2005/05/01～2005/05/31") << c;
    }
    // Moves from the heading to an amount, so the dates shown for the month have to give way to
    // the text of the cell.
    QTest::mouseMove(in->viewport(), in->visualRect(in->model()->index(1, 3)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(in->toolTip(), "19,000");

    const QString pdf = platform::testing::artifactFolder() + "totals-trend-budget.pdf";
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    click("imgToolIcon_1");
    auto* dialog = topLevel<frmPRSELECT3>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString() << messages.join('|').toStdString();
    EXPECT_NE(doc.find("19,000"), nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    QApplication::processEvents();

    click("optSyukeiType_2");
    // Column 4 is May's budget. It is hidden and not removed, so May's amount stays in column 3
    // under either choice.
    EXPECT_TRUE(in->ColHidden(4));
    EXPECT_EQ(in->TextMatrix(1, 3), "19,000") << "the switch refills from the tables";

    click("imgToolIcon_0");
    // The graph button opens the line graph from this page, where the period page opens the bar
    // graph.
    EXPECT_NE(topLevel<frmSyukeiGraphLine>(), nullptr);
}

// The free selection is a list of items put together by hand. It is built through item news, loses
// a row, is run and is written to its own ini file, where only the remaining item may stand.
TEST_F(TotalsWindow, FreeSelectionIsPickedRunDeletedAndKept)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    store(row(1, 15, 20050503, 2600, 1));
    store(row(1, 2, 20050510, 80000, 2));
    open();
    click("opt2_1");
    EXPECT_TRUE(find<QWidget>("picCmdBase")->isVisible());
    FlexGrid* grid = find<FlexGrid>("grdKikanSyukei_0");
    // An empty selection has the heading and one empty row, the place where the next item goes.
    EXPECT_EQ(grid->Rows(), 2);
    click("imgToolIcon_5");
    EXPECT_EQ(messages.last(), "集計する費目がありません");

    // A click on the selection opens the item list as a picker of expense items.
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    clickCell(grid, 1, 0);
    auto* list = topLevel<frmHimoku>();
    ASSERT_NE(list, nullptr);
    // The picker is held to expenses: the buttons for the other kinds are locked, so no income
    // item can get into this list.
    EXPECT_FALSE(list->findChild<QRadioButton*>("Opt_0")->isEnabled());
    EXPECT_FALSE(list->findChild<QRadioButton*>("Opt_2")->isEnabled());
    EXPECT_TRUE(list->findChild<QRadioButton*>("Opt_1")->isChecked());
    EXPECT_EQ(list->property("hensyu").toInt(), 0);
    // At the screen's left edge, whatever place the list keeps for itself.
    EXPECT_EQ(list->frameGeometry().left(), 0);
    list->close();
    QCoreApplication::processEvents();

    // Stands in for choosing an item in the list: the news goes into the row selected just before,
    // so the row has to be set first. The three codes are those of the item, as 15, 1, 15 for 主食.
    const auto pick = [&](int row, const QString& name, int32_t c0, int32_t c1, int32_t c2) {
        grid->Select(row, 0);
        int16_t syori = 0, type = 1, pack = 0, days = 0;
        QString message = name, unit;
        CHimoku().Add(w.data());
        CHimoku().Notify("frmHimoku", syori, message, type, c0, c1, c2, unit, pack, days);
    };
    pick(1, "主食", 15, 1, 15);
    pick(2, "住居費", 2, 2, 0);
    // Each pick fills the empty row and adds another: 2 rows become 3, then 4.
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(2, 0), "住居費");
    grid->Select(2, 0);
    click("imgEditT_0");
    EXPECT_EQ(grid->Rows(), 3);
    click("optKikan_1");  // refills the names: the deleted item stays gone
    EXPECT_EQ(grid->TextMatrix(1, 0), "主食");
    EXPECT_EQ(grid->TextMatrix(2, 0), "");
    click("imgToolIcon_5");
    // The record of 80,000 belongs to the deleted item and may no longer count, so the total is
    // the 2,600 of 主食 alone.
    EXPECT_EQ(grid->TextMatrix(1, 1), "2,600");
    EXPECT_EQ(find<FlexGrid>("grdTotal_0")->TextMatrix(0, 1), "2,600");
    // The kept entry is the type followed by the three codes, so 1 and 15, 1, 15 give "1,15,1,15".
    EXPECT_EQ(
        common::basApi::FncGetIniStr("自由集計", "摘要1", "", 256, SyukeiKikan::FncJiyuPath()),
        "1,15,1,15");
    EXPECT_EQ(
        common::basApi::FncGetIniStr("自由集計", "摘要数", "", 256, SyukeiKikan::FncJiyuPath()),
        "1");
}

// Another window that follows the item news.
class ItemFollower : public QObject, public HimokuSubscriber
{
public:
    // The name under which the follower is listed, and by which it is taken out again at the end
    // of the test.
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void TekiyouNotify(int16_t&, QString& sMessage, int16_t&, int32_t&, int32_t&, int32_t&,
                       QString&, int16_t&, int16_t&) override
    {
        heard << sMessage;
    }
    // The names of the items it was told of. It has to stay empty in the test below.
    QStringList heard;
};

// While the item list is open as a picker for the totals window, the item chosen is meant for that
// window and other followers must not act on it. A second follower is entered first to show that
// it hears nothing.
TEST_F(TotalsWindow, TheFreeSelectionPickReachesTheTotalsWindowAlone)
{
    ItemFollower follower;
    CHimoku().Add(&follower);
    open();
    click("opt2_1");
    FlexGrid* grid = find<FlexGrid>("grdKikanSyukei_0");
    // The list is registered for this test only; the entry ends with the scope.
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    // The click opens the list for the totals window, and that opening is what directs the next
    // news to it. This test therefore does not enter the window as a follower by hand.
    clickCell(grid, 1, 0);
    auto* list = topLevel<frmHimoku>();
    ASSERT_NE(list, nullptr);
    int16_t syori = 0, type = 1, pack = 0, days = 0;
    int32_t c0 = 15, c1 = 1, c2 = 15;
    QString message = QStringLiteral("主食"), unit;
    CHimoku().Notify("frmHimoku", syori, message, type, c0, c1, c2, unit, pack, days);
    EXPECT_EQ(grid->TextMatrix(1, 0), "主食");
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_TRUE(follower.heard.isEmpty());
    // The follower lives on the stack of this test, so it has to be off the list before it goes,
    // or later news would reach a dead object.
    CHimoku().Remove(follower.Keyget());
    list->close();
    QCoreApplication::processEvents();
}

// Card purchases are summed by card, and a click on a card lists its purchases in the second grid.
// The withdrawal view is opened last, as it forces the monthly period.
TEST_F(TotalsWindow, ACardRowShowsItsDetailInDateOrder)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード (CreditCd, CreditNm, BankCd, HikiDay, RevoFlg, CancelFlg, "
         "DispNo) VALUES(3,'青カード',0,10,0,0,1)");
    int16_t n = 0;
    // The shared card table is read after the insert and before open(), so that the window finds
    // the new card in it.
    kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    // The later purchase is stored first, with the lower number. Only a sort by date can put May 2
    // above May 20 in the detail.
    SuitouRecord late = row(1, 1, 20050520, 5000, 1);
    late.CreditCd = 3;
    late.SyuruiFlg = 1;
    store(late);
    SuitouRecord early = row(1, 2, 20050502, 7000, 2);
    early.CreditCd = 3;
    early.SyuruiFlg = 1;
    store(early);
    open();
    click("opt2_2");
    click("optKikan_1");
    EXPECT_EQ(find<QLabel>("lblTitle_0")->text(), "クレジット");
    click("imgToolIcon_5");
    FlexGrid* cards = find<FlexGrid>("grdKikanSyukei_0");
    ASSERT_EQ(cards->TextMatrix(1, 0), "青カード");
    // Both purchases lie in May and on the same card: 5,000 + 7,000 = 12,000.
    EXPECT_EQ(cards->TextMatrix(1, 1), "12,000");
    clickCell(cards, 1, 0);
    FlexGrid* detail = find<FlexGrid>("grdKikanSyukei_1");
    ASSERT_EQ(detail->Rows(), 3);
    EXPECT_EQ(detail->TextMatrix(1, 0), "2005/05/02");
    EXPECT_EQ(detail->TextMatrix(1, 2), "7,000");
    EXPECT_EQ(detail->TextMatrix(2, 0), "2005/05/20");
    EXPECT_EQ(find<QLabel>("lblTitle_1")->text(), "青カード 利用明細");

    click("opt2_3");  // withdrawals are listed a month at a time
    EXPECT_TRUE(find<QRadioButton>("optKikan_1")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("optKikan_0")->isEnabled());
    EXPECT_EQ(find<QLabel>("Label3")->text(), "分の支払い一覧を計算");
}

// The buttons run opposite to the stored values: SyukeiOpt 0 checks optSyukei_1, and choosing
// optSyukei_0 stores 1. The choice goes both into the shared state and into the ini file.
TEST_F(TotalsWindow, SettingsStoreHowCardPurchasesCount)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    kakei().SyukeiOpt = 0;
    open();
    // The dialog is modal and the click below returns only after it has closed. The steps inside
    // it are therefore queued beforehand and run from the dialog's own event loop.
    QTimer::singleShot(0, [this] {
        auto* set = topLevel<frmSyukeiSet>();
        ASSERT_NE(set, nullptr);
        EXPECT_TRUE(set->findChild<QRadioButton*>("optSyukei_1")->isChecked());
        EXPECT_EQ(set->minimumSize(), set->maximumSize()) << "a dialog of fixed size";
        set->findChild<QRadioButton*>("optSyukei_0")->click();
        set->findChild<QPushButton*>("btnClose")->click();
    });
    click("imgToolIcon_2");
    EXPECT_EQ(kakei().SyukeiOpt, 1);
    EXPECT_EQ(common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "集計", "", 256, kakei().SuitouIniPath), "1");

    // A value that fits neither button leaves both unchecked. The dialog still has to end on a
    // valid setting when it is closed without a choice.
    kakei().SyukeiOpt = 7;  // neither choice: closing by the title bar stores 1
    QTimer::singleShot(0, [this] {
        auto* set = topLevel<frmSyukeiSet>();
        ASSERT_NE(set, nullptr);
        EXPECT_FALSE(set->findChild<QRadioButton*>("optSyukei_0")->isChecked());
        EXPECT_FALSE(set->findChild<QRadioButton*>("optSyukei_1")->isChecked());
        set->close();
    });
    click("imgToolIcon_2");
    EXPECT_EQ(kakei().SyukeiOpt, 1);
}

// However wide the window, the budget page shows whole months (or all twelve): the names take
// what a part of a month would have had, beside the months without covering them.
TEST_F(TotalsWindow, TheBudgetPageShowsWholeMonthsAtEveryWidth)
{
    open();
    ASSERT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 2);
    FlexGrid* names = find<FlexGrid>("grdYosanHimoku_0");
    FlexGrid* months = find<FlexGrid>("grdYosanHimoku_1");
    FlexGrid* year = find<FlexGrid>("grdYosanHimoku_2");
    // The width of a month is taken once and holds for all the widths tried, so the months have to
    // keep it while the window changes size.
    const int month = months->columnWidth(0);
    ASSERT_GT(month, 0);
    for (const int width : {704, 731, 760, 800, 953, 1100, 1500}) {
        w->resize(width, 600);
        QCoreApplication::processEvents();
        const int room = months->viewport()->width();
        // With months of 60 pixels, for example, room for 300 passes as five whole months and 310
        // fails. From 720 on all twelve fit and a remainder no longer matters.
        const bool all = room >= 12 * month;
        EXPECT_TRUE(all || room % month == 0) << width << ": " << room << " px of months";
        // The three grids stand side by side as names, months and year. The names may grow into
        // spare room, but none may reach over its neighbour.
        EXPECT_LE(names->geometry().right(), months->geometry().left()) << width;
        EXPECT_LE(months->geometry().right(), year->geometry().left()) << width;
        // The names and the uniform column fit their grid.
        EXPECT_LE(names->columnWidth(0) + names->columnWidth(1), names->viewport()->width())
            << width;
    }
}

}  // namespace
}  // namespace homeledger
