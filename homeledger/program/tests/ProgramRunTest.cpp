// The program as it is put together at start (the cash book on the first tab, the set-up
// dialogs and the wizard registered), driven through its public class as a client does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "common/db/basRegist.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/clsKakeibo.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/AppFixture.h"
#include "homeledger/testsupport/GridTyping.h"
#include "homeledger/totals/frmSyukei.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/jet/Jet.h"

namespace homeledger::apptest {
namespace {

using common::basModalShow::MsgBoxRequest;
// Compared with whole prompts, both by the answerer in SetUp and by the tests that count how often
// the question came up, so it has to match the program's text character for character.
const QString kSaveQuestion = QStringLiteral("出納帳が変更されています。変更内容を保存しますか？");

// Gives the visible top-level window of that object name, or null. The tests use the null result
// too, to show that a dialog has gone after its button was clicked.
QWidget* visibleWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Gives each test a ledger on disk with the year 2005 and no open connections, and a clsKakeibo
// that has not shown its window. A test can still change settings files before it calls
// MainShow(). Afterwards it compares three views of the same state: the windows, the database
// files and the operate flag.
class ProgramRun : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        newProcess();
        SubRegisterProgramWindows();
        // saveAnswer is read when the question is asked, not when the lambda is made, so a test
        // can change it after SetUp. Any other prompt gets OK, and all are recorded in order.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(r.prompt == kSaveQuestion ? saveAnswer : common::basModalShow::vbOK);
        });
        common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaAsk", "1", kakeiIni());
        common::basApi::SubWriteIni("起動時", "家計簿選択画面", "0", kakeiIni());
        addLedger(1, "わが家", 1, {}, 2005);
        folder = m_root + "kakeibo/kakeibo1/";
        // The accounting year April 2005 to March 2006 in calendar months, 100,000 yen cash.
        openLedger(1, 2005);
        QStringList starts;
        // Builds the first day of each accounting month as a number. For n = 0 the month is 4 and
        // the result 20050401; n = 8 gives 20051201; n = 9 wraps to month 1 and moves to the next
        // year, 20060101; n = 11 ends at 20060301.
        for (int n = 0; n < 12; ++n) {
            const int m = (n + 3) % 12 + 1;
            starts << QString::number((n < 9 ? 2005 : 2006) * 10000 + m * 100 + 1);
        }
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 開始情報 VALUES (2005, 20050401, 4, " + starts.join(", ") + ")");
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES (0, 100000)");
        // The connections used to fill the tables are closed, so that MainShow() has to open the
        // files itself, as at a real start.
        basFileIO::SubDbCloseAll();
    }
    void TearDown() override
    {
        // The program object goes first, then the windows it left for deferred deletion, and only
        // then are the registry entries replaced and the base fixture taken down. Turning this
        // round would leave windows alive while the things they use are removed.
        cls.reset();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The registry is static and outlives the fixture, so the makers set for these forms would
        // otherwise carry over into later tests of the same run.
        for (const char* form : {"frmSuitouG", "frmSyokiSet", "frmKakeiboNavi", "frmDatInit",
                                 "frmNendoSime", "frmNendoChange"})
            common::WindowRegistry::Register(QString::fromLatin1(form), nullptr);
        AppTest::TearDown();
    }

    // What a new process of the program starts with: the start check has not run yet and no
    // accounting months are known.
    static void newProcess()
    {
        basMain::SubResetStartCheck();
        // kakei() is global and outlives any clsKakeibo, so destroying that object does not clear
        // the months; they are reset here.
        kakei().KikanTbl.fill(KikanType{});
    }

    // Looks the window up afresh on each call. The result is null when there is no main window or
    // when the first tab holds no cash book, and tests rely on that to see that the book has
    // closed. A pointer kept from before a restart must not be used again.
    frmSuitouG* cashBook()
    {
        frmMain* main = cls->mainWindow();
        return main ? qobject_cast<frmSuitouG*>(main->tabWindow(0)) : nullptr;
    }
    // Enters one expense in June under the item with the reading しょくひ, cell by cell as typing
    // does. This leaves the book changed but not saved: saving is up to the test. The year is not
    // typed, so day 12 becomes 20050612 in the ledger for 2005.
    static void typeRow(frmSuitouG& w, int row, int day, int price)
    {
        // A new ledger starts in card input; these rows are typed into the grid.
        if (w.InputMode != 0) w.optInputMode_Click(0);
        cashtest::typeInto(w, row, SuitouCol::Month, "6");
        cashtest::typeInto(w, row, SuitouCol::Day, QString::number(day));
        cashtest::typeInto(w, row, SuitouCol::Himoku, "しょくひ");
        cashtest::typeInto(w, row, SuitouCol::Out, QString::number(price));
    }
    // Rows of the cash book in a file, read through a connection of its own.
    static int rowsOnDisk(const QString& path, const QString& where)
    {
        // The separate connection shows what has reached the file and not what the program holds
        // in memory. A failed open or query gives -1, which no row count can equal, so a missing
        // file is not mistaken for an empty table.
        platform::jet::Error error;
        auto db = platform::jet::Database::open(path, true, &error);
        if (!db) return -1;
        auto rs = db->openRecordset("SELECT COUNT(*) FROM 出納帳 WHERE " + where, &error);
        if (!rs || rs->eof()) return -1;
        return rs->value(0).toInt();
    }
    // Read anew from the stored value under the test's root. The tests expect 1 while a ledger is
    // open and 0 once the end sequence has run.
    int operateFlag() const { return common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"); }

    std::unique_ptr<clsKakeibo> cls = std::make_unique<clsKakeibo>();
    QStringList prompts;
    QString folder;
    // With vbYes as the default, a test that does not care about the question still gets its row
    // saved.
    int saveAnswer = common::basModalShow::vbYes;
};

// Takes one clsKakeibo through a whole session: start, second start, a refused job, the end, and
// the same job again. The steps build on each other, since the two rows saved early on are the
// ones looked for in the backup.
TEST_F(ProgramRun, SecondStartAndJobsLeaveTheOpenLedgerAloneAndTheEndBacksItUp)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->isVisible());
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(operateFlag(), 1);

    typeRow(*book, 1, 12, 1234);
    EXPECT_EQ(book->book().ChgFlg, 1);
    // SuitoHozon() returns 0 when the save went through. The prompts are printed on failure
    // because a message box is the likeliest place for the reason.
    ASSERT_EQ(book->SuitoHozon(), 0) << prompts.join('|').toStdString();
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234"), 1);

    // A second start while the ledger is open: the window comes forward, nothing is repaired.
    prompts.clear();
    cls->MainShow();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    EXPECT_TRUE(main->isVisible());
    // The same pointer shows that the second start kept the existing book and did not build a new
    // one.
    EXPECT_EQ(cashBook(), book);
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234"), 1);
    // The session goes on writing.
    typeRow(*book, 2, 13, 555);
    ASSERT_EQ(book->SuitoHozon(), 0);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234 OR Price=555"), 2);

    // The export job would close the open ledger's files: it is refused while it is open.
    ASSERT_TRUE(QDir().mkpath(m_root + "out"));
    // The job takes its arguments as one comma-separated string: ledger 1, year 2005, the target
    // folder with its closing slash, and the file name.
    const QString csvCommand = "1,2005," + m_root + "out/,cash.csv";
    QSignalSpy csvEnds(cls.get(), &clsKakeibo::CsvEnd);
    cls->MakeCsv(csvCommand);
    // The signal has already arrived when MakeCsv() returns, with no event loop run in between.
    // Its first argument tells whether the job succeeded.
    ASSERT_EQ(csvEnds.count(), 1);
    EXPECT_FALSE(csvEnds[0][0].toBool());
    EXPECT_EQ(prompts, QStringList{msg::kJobWhileOpen});
    EXPECT_FALSE(QFile::exists(m_root + "out/cash.csv"));
    // A refused job must leave the session's connections open, or the cash book could no longer
    // save.
    EXPECT_TRUE(kakei().DbKakeiData);
    EXPECT_TRUE(kakei().DbKakeiset);

    // Closing the main window runs the end sequence with the cash book the program registers.
    QSignalSpy ends(cls.get(), &clsKakeibo::KakeiboEnd);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(ends.count(), 1);
    EXPECT_TRUE(main->endSequenceRan());
    EXPECT_EQ(TabForms().COUNT(), 0);
    EXPECT_EQ(operateFlag(), 0);
    EXPECT_FALSE(kakei().DbKakeibo);
    EXPECT_FALSE(kakei().DbKakeiset);
    EXPECT_FALSE(kakei().DbKakeiData);
    // Both rows are in the copy, so the backup was made after the second save and not at the
    // start.
    EXPECT_EQ(rowsOnDisk(m_root + "backup/kakeibo/kakeibo1/kakei05.mdb", "Price=1234 OR Price=555"),
              2);

    // With the ledger closed the job runs.
    cls->MakeCsv(csvCommand);
    ASSERT_EQ(csvEnds.count(), 2);
    EXPECT_TRUE(csvEnds[1][0].toBool());
    EXPECT_TRUE(QFile::exists(m_root + "out/cash.csv"));
}

TEST_F(ProgramRun, TheCashBookOpensAgainAfterTheEnd)
{
    cls->MainShow();
    ASSERT_NE(cashBook(), nullptr);
    // Here the end is asked for through the public class and not by closing the window. The flag
    // must drop to 0 before the next MainShow(), which is then expected to start without any
    // prompt.
    EXPECT_TRUE(cls->FncEndCheck(0));
    EXPECT_EQ(operateFlag(), 0);
    prompts.clear();
    cls->MainShow();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    ASSERT_NE(cashBook(), nullptr);
    EXPECT_TRUE(cashBook()->isVisible());
    EXPECT_EQ(operateFlag(), 1);
    EXPECT_TRUE(cls->FncEndCheck(0));
    EXPECT_EQ(operateFlag(), 0);
}

// The row typed and kept by closing the window (save mode 0: no question) is in the month the
// next process of the program shows when it opens the ledger, and that start repairs nothing.
TEST_F(ProgramRun, TheNextProcessShowsTheRowKeptByClosingTheWindow)
{
    cls->MainShow();
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    typeRow(*book, 1, 12, 1234);
    EXPECT_TRUE(cls->mainWindow()->close());
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    EXPECT_EQ(operateFlag(), 0);
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "SuitouDate=20050612 AND Price=1234"), 1);

    // Stands for the program stopping and starting again. The old object and its windows are gone
    // before the global state is reset, and only then is a new object made, so nothing of the
    // first session can supply the row.
    cls.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    newProcess();
    cls = std::make_unique<clsKakeibo>();
    cls->MainShow();
    // The earlier pointer belonged to the destroyed window, so the book is fetched again.
    book = cashBook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    EXPECT_EQ(book->grid()->TextMatrix(1, book->FncColOf(SuitouCol::Day)), "12");
    // The grid shows the amount with a thousands separator, while the file holds the plain number
    // 1234.
    EXPECT_EQ(book->grid()->TextMatrix(1, book->FncColOf(SuitouCol::Out)), "1,234");
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234"), 1);
}

// The parameter is the cash book's save mode: with 0 the row is saved without a question, with 1
// the question is asked and answered yes. Either way the row must be on disk.
class InitialSettingsFromTheCashBook : public ProgramRun, public ::testing::WithParamInterface<int>
{
};

TEST_P(InitialSettingsFromTheCashBook, KeepTheTypedRow)
{
    const int mode = GetParam();
    // Written before MainShow(), so the cash book opens with this mode already in its settings
    // file.
    common::basApi::SubWriteIni("出納帳の保存", "モード", QString::number(mode),
                                folder + "suitou.ini");
    cls->MainShow();
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    typeRow(*book, 1, 12, 1234);
    prompts.clear();

    auto* item = book->findChild<QAction*>("mnuToolItem_13");
    ASSERT_NE(item, nullptr);
    item->trigger();
    // Both this and the row count are checked before the settings window is touched, which shows
    // that the save belongs to opening it and not to closing it.
    EXPECT_EQ(prompts.count(kSaveQuestion), mode == 1 ? 1 : 0) << prompts.join('|').toStdString();
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234"), 1);

    QWidget* settings = visibleWindow("frmSyokiSet");
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings->findChild<QPushButton*>("Btn_0"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(visibleWindow("frmSyokiSet"), nullptr);
    // The grid was reloaded with the saved row in it.
    EXPECT_EQ(book->grid()->TextMatrix(1, book->FncColOf(SuitouCol::Out)), "1,234");
    // Still one row: saving and then loading the grid again must not write the row a second time.
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234"), 1);
    EXPECT_EQ(book->book().ChgFlg, 0);
}

INSTANTIATE_TEST_SUITE_P(SaveModes, InitialSettingsFromTheCashBook, ::testing::Values(0, 1));

// The cash book's data reset and year dialogs are the program's registered windows, shown
// modal over the cash book.
class SetupDialogFromTheCashBook : public ProgramRun,
                                   public ::testing::WithParamInterface<std::pair<int, const char*>>
{
};

TEST_P(SetupDialogFromTheCashBook, OpensModalOverTheCashBook)
{
    const auto [menuItem, form] = GetParam();
    cls->MainShow();
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    auto* item = book->findChild<QAction*>("mnuToolItem_" + QString::number(menuItem));
    ASSERT_NE(item, nullptr);
    QString shown;
    QWidget* parent = nullptr;
    // A modal dialog runs its own event loop inside trigger(), so the lines after that call wait
    // until it closes. The timer fires within that loop, notes the dialog's name and parent, and
    // closes it. The captured locals are still alive then because trigger() has not returned. If
    // no dialog is up, shown stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        shown = modal->objectName();
        parent = modal->parentWidget();
        modal->close();
    });
    item->trigger();
    EXPECT_EQ(shown, QString::fromLatin1(form));
    EXPECT_EQ(parent, book);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The form name becomes part of the test name, so a failure tells at once which dialog it was.
INSTANTIATE_TEST_SUITE_P(Menu, SetupDialogFromTheCashBook,
                         ::testing::Values(std::pair{14, "frmDatInit"},
                                           std::pair{15, "frmNendoSime"},
                                           std::pair{16, "frmNendoChange"}),
                         [](const auto& info) { return std::string(info.param.second); });

class YearFile : public ProgramRun, public ::testing::WithParamInterface<const char*>
{
};

// The stored year is a zero, a word, an empty text or a negative number. In each case the program
// must open 2005, the only year the ledger has.
TEST_P(YearFile, ThatIsNoYearOpensTheCurrentYear)
{
    common::basApi::SubWriteIni("年度", "年度", GetParam(), folder + "nendo.ini");
    cls->MainShow();
    ASSERT_NE(cashBook(), nullptr);
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
    // The pattern matches year files and the settings database alike. Exactly these two names
    // means that no file was created for the unusable year.
    EXPECT_EQ(QDir(folder).entryList({"kakei*.mdb"}, QDir::Files),
              (QStringList{"kakei05.mdb", "kakeiset.mdb"}));
}

INSTANTIATE_TEST_SUITE_P(Texts, YearFile, ::testing::Values("0", "abc", "", "-3"));

TEST_F(ProgramRun, TheMainWindowNamesTheProgramVersionAndTheCashBook)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), "家計簿 Version6.0.0（出納帳）");
}

// The end icon and the end menu item close the cash book and then the main window.
class EndFromTheCashBook : public ProgramRun, public ::testing::WithParamInterface<bool>
{
protected:
    // Ends the program by the menu item when the parameter is true and by the tool icon otherwise.
    // Events are processed afterwards so that closing steps put in the queue have run before the
    // caller looks at the windows.
    void end(frmSuitouG& book)
    {
        if (GetParam()) {
            auto* item = book.findChild<QAction*>("mnuDataItem_4");
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), "終了(&E)");
            item->trigger();
        } else {
            QTest::mouseClick(book.findChild<QAbstractButton*>("imgToolIcon_5"), Qt::LeftButton);
        }
        QApplication::processEvents();
    }
};

// No save mode is set here, so the typed row is kept without a question. The frame is still asked
// for its state after closing, so it must be hidden at that point and not yet deleted.
TEST_P(EndFromTheCashBook, ClosesTheMainWindowWithTheEndSequence)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    typeRow(*book, 1, 12, 1234);
    QSignalSpy ends(cls.get(), &clsKakeibo::KakeiboEnd);
    end(*book);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ends.count(), 1);
    EXPECT_TRUE(main->endSequenceRan());
    EXPECT_EQ(operateFlag(), 0);
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234"), 1);
    EXPECT_FALSE(kakei().DbKakeiData);
}

// Mode 1 makes the cash book ask, and cancelling has to stop the whole chain: the book stays open,
// so the main window does too, the end sequence does not run, and the row remains an unsaved
// change.
TEST_P(EndFromTheCashBook, ACancelledSaveQuestionKeepsBothWindowsOpen)
{
    common::basApi::SubWriteIni("出納帳の保存", "モード", "1", folder + "suitou.ini");
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    typeRow(*book, 1, 12, 1234);
    // Set after the start, just before the end is asked for; the answerer picks it up when the
    // question comes.
    saveAnswer = common::basModalShow::vbCancel;
    prompts.clear();
    end(*book);
    EXPECT_EQ(prompts.count(kSaveQuestion), 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(cashBook(), book);
    EXPECT_TRUE(book->isVisible());
    EXPECT_FALSE(main->endSequenceRan());
    EXPECT_EQ(operateFlag(), 1);
    EXPECT_EQ(book->book().ChgFlg, 1);
}

INSTANTIATE_TEST_SUITE_P(From, EndFromTheCashBook, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Menu" : "ToolIcon");
});

TEST_F(ProgramRun, BudgetLinkSavesAndTurnsToTheBudgetTab)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    typeRow(*book, 1, 12, 1234);
    prompts.clear();
    platform::flexgrid::FlexGrid* income = book->totals()->grid(0);
    // Mouse events for a scrolling widget go to its viewport, so the click is sent there, just
    // inside the top left corner of the first totals grid.
    QTest::mouseClick(income->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_TRUE(
        prompts.front().startsWith("予算の設定または予算金額の編集は予算集計表でおこないます｡"));
    // The row is already on disk before the tab turns, so the later closing of the book cannot
    // lose it.
    EXPECT_EQ(rowsOnDisk(folder + "kakei05.mdb", "Price=1234"), 1);
    // A second later the main window turns to the budget tab; the cash book has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (main->currentTab()) == (int16_t(3)); }, 3000));
    EXPECT_EQ(cashBook(), nullptr);
}

// Selects a node of the item window's tree with the mouse, as a person does.
void clickNode(QTreeWidget* tree, const QString& text)
{
    // The search covers nested nodes as well as the top level, and the text must match in full.
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // visualItemRect() gives a position relative to the viewport, so the node has to be scrolled
    // into view before its rectangle is taken. The click lands 20 pixels beyond the icon's width,
    // to hit the text and not the icon.
    tree->scrollToItem(found.first());
    const QRect r = tree->visualItemRect(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() + tree->iconSize().width() + 20, r.center().y()));
}

// An item added through the cash book's item window counts in the budget totals at once, as
// it does in the cash book's panel: before, its rows were missing from every total until the
// ledger was opened again.
TEST_F(ProgramRun, AnItemAddedFromTheCashBookCountsInTheBudgetTotalsAtOnce)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    frmSuitouG* book = cashBook();
    ASSERT_NE(book, nullptr);
    // This row exists before the new item does. Its 2000 yen under 食費 is the first part of the
    // total checked later.
    typeRow(*book, 1, 12, 2000);

    auto* menu = book->findChild<QAction*>("mnuToolItem_0");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "費目設定(&H)");
    menu->trigger();
    QWidget* items = visibleWindow("frmHimoku");
    ASSERT_NE(items, nullptr) << prompts.join('|').toStdString();
    auto* tree = items->findChild<QTreeWidget*>("treTekiyou");
    ASSERT_NE(tree, nullptr);
    // The node selected here is the one the new item is placed under, so 野菜 will count towards 食費.
    clickNode(tree, "食費");
    QTest::mouseClick(items->findChild<QPushButton*>("cmdEditNew_0"), Qt::LeftButton);
    QApplication::processEvents();
    auto* label = tree->viewport()->findChild<QLineEdit*>("txtLabelEdit");
    ASSERT_NE(label, nullptr);
    label->selectAll();
    // Plays the two steps of a Japanese input method: first the reading やさい as text still being
    // composed, then the committed 野菜. Setting the text directly would lose the reading, and the
    // reading is what finds the item when row 2 is typed.
    QInputMethodEvent preedit(QStringLiteral("やさい"), {});
    QApplication::sendEvent(label, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("野菜"));
    QApplication::sendEvent(label, &commit);
    QTest::keyClick(label, Qt::Key_Return);
    // Handling one event can post another, so several passes are made before the window is closed.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    items->close();
    QApplication::processEvents();

    cashtest::typeInto(*book, 2, SuitouCol::Month, "6");
    cashtest::typeInto(*book, 2, SuitouCol::Day, "13");
    cashtest::typeInto(*book, 2, SuitouCol::Himoku, "やさい");
    cashtest::typeInto(*book, 2, SuitouCol::Out, "1234");
    EXPECT_EQ(book->grid()->TextMatrix(2, book->FncColOf(SuitouCol::Himoku)), "野菜");
    ASSERT_EQ(book->SuitoHozon(), 0) << prompts.join('|').toStdString();
    platform::flexgrid::FlexGrid* panel = book->totals()->grid(1);
    QString onPanel;
    for (int r = 0; r < panel->Rows(); ++r)
        if (panel->TextMatrix(r, 0) == "食費") onPanel = panel->TextMatrix(r, 1);
    // 2000 under 食費 itself and 1234 under its new child 野菜 make 3,234.
    EXPECT_EQ(onPanel, "3,234");

    main->TabClick(3);
    auto* totals = qobject_cast<frmSyukei*>(main->tabWindow(3));
    ASSERT_NE(totals, nullptr) << prompts.join('|').toStdString();
    totals->findChild<QTabWidget*>("tabSyukei")->setCurrentIndex(0);
    totals->findChild<QRadioButton*>("optKikan_1")->click();
    // The list follows the accounting year, which begins in April, so index 2 is June, the month
    // of both rows.
    totals->findChild<QComboBox*>("cmb2_0")->setCurrentIndex(2);  // June
    totals->findChild<QToolButton*>("imgToolIcon_5")->click();
    auto* out = totals->findChild<platform::flexgrid::FlexGrid*>("grdKikanSyukei_0");
    ASSERT_NE(out, nullptr);
    QString inTotals;
    // Row 0 is skipped as the heading. If 食費 is not found, inTotals stays empty and the comparison
    // with the panel's 3,234 fails.
    for (int r = 1; r < out->Rows(); ++r)
        if (out->TextMatrix(r, 0) == "食費") inTotals = out->TextMatrix(r, 1);
    EXPECT_EQ(inTotals, onPanel);
}

}  // namespace
}  // namespace homeledger::apptest
