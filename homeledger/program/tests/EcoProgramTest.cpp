// A new user's first week in the environmental book, through the main window's tabs and the
// windows the program registers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/frmKankyo.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

// Drives the environmental book, its totals window and their print dialogs the way a user does, by
// clicking widgets found by object name. Each test starts with a ledger set to fiscal year 2005
// and the program's windows registered, so tabs and dialogs can be created by form name. Message
// boxes are answered OK and their prompts collected, which lets a test go on and afterwards check
// that nothing was asked.
class EcoProgram : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        // The year runs from 1 April 2005 to 31 March 2006. The work date lies inside it, and the
        // first test expects the book to open on that date.
        kakei().NendoYear = 2005;
        kakei().NendoStartMonth = 4;
        kakei().NendoStartDay = 1;
        kakei().NendoFrDate = 20050401;
        kakei().NendoToDate = 20060331;
        kakei().WorkDate = 20050404;
        SubRegisterProgramWindows();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        // The answerer captures this fixture, so it has to go before the fixture is destroyed.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Finds the totals window wherever it was opened from, as a tab or from the book's menu.
    // Hidden instances are passed over, and the result is null when none is showing.
    static frmKankyoSyukei* totalsWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmKankyoSyukei*>(w); t && t->isVisible()) return t;
        return nullptr;
    }
    QStringList prompts;
};

TEST_F(EcoProgram, AWeekEnteredShowsInTheTotalsAndTheOptionsStay)
{
    frmMain main;
    // The global points at a local object, so it is set back to null before the test returns.
    MainForm() = &main;
    main.BtnMenuClick(4);
    auto* book = qobject_cast<frmKankyo*>(main.tabWindow(4));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->StartDate(), 20050404);
    // Enters 1, 2, 3, 1, 2, 3, 1 over seven days, which adds up to 13. Each click on the day
    // button moves the book one day on, from 20050404 to 20050411.
    for (int day = 0; day < 7; ++day) {
        auto* big = book->findChild<QLineEdit*>("txtDustNum_2");
        // Selecting the old text makes the typed digit replace it instead of being added to it.
        big->selectAll();
        QTest::keyClicks(big, QString::number(day % 3 + 1));
        book->findChild<QPushButton*>("ssBtnDay_1")->click();
    }
    EXPECT_EQ(book->StartDate(), 20050411);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT SUM(BigDustNum) FROM 生粗大ごみ").toInt(),
              13);

    book->findChild<QAction*>("mnuDataItem_0")->trigger();
    frmKankyoSyukei* totals = totalsWindow();
    ASSERT_NE(totals, nullptr);
    totals->findChild<QRadioButton*>("Opt_2")->click();
    EXPECT_EQ(totals->findChild<platform::flexgrid::FlexGrid*>("Grid2_0")->TextMatrix(1, 1), "13");
    totals->findChild<QRadioButton*>("Opt_4")->click();
    totals->findChild<QCheckBox*>("chk_0")->click();
    totals->findChild<QPushButton*>("CmdClose")->click();
    // Deferred deletions wait for an event loop, and none is running here, so they are delivered
    // by hand before the saved option is read.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(
        common::basApi::FncGetIniStr("環境集計ｵﾌﾟｼｮﾝ", "生ごみ", "", 256, kakei().SuitouIniPath),
        "0");

    main.findChild<QToolButton*>("ImgMainTabIcon_6")->click();
    totals = totalsWindow();
    ASSERT_NE(totals, nullptr);
    // Choosing the totals tab has put the book's window away.
    EXPECT_EQ(main.tabWindow(4), nullptr);
    totals->findChild<QRadioButton*>("Opt_4")->click();
    // The new window takes up the stored "0" for the first box, while the second, which was not
    // clicked, is still ticked.
    EXPECT_FALSE(totals->findChild<QCheckBox*>("chk_0")->isChecked());
    EXPECT_TRUE(totals->findChild<QCheckBox*>("chk_1")->isChecked());
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    MainForm() = nullptr;
}

QWidget* visibleTop(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

TEST_F(EcoProgram, TheItemTreeOpenedForAPurchaseRowStaysUsableBesideTheTotals)
{
    frmMain main;
    MainForm() = &main;
    main.show();
    main.findChild<QToolButton*>("ImgMainTabIcon_6")->click();
    frmKankyoSyukei* totals = totalsWindow();
    ASSERT_NE(totals, nullptr);
    // Activation is asynchronous, so this waits until the window really is the active one and
    // gives false if that never happens.
    const auto front = [](QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    };
    ASSERT_TRUE(front(totals));
    // The main window owns the totals and stays usable beside them.
    EXPECT_TRUE(main.isEnabled());
    auto* g = totals->findChild<platform::flexgrid::FlexGrid*>("Grid0_0");
    g->Select(1, 0);
    // The cell's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the grid itself.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 0)).center());
    QWidget* tree = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (tree = visibleTop("frmHimoku")) != nullptr; }));
    // The totals coming to the front for that click leave the tree open and taking input.
    ASSERT_TRUE(front(totals));
    EXPECT_TRUE(tree->isVisible());
    EXPECT_TRUE(tree->isEnabled());
    // Later, the totals coming to the front put it away.
    ASSERT_TRUE(front(tree));
    // The same activation left the tree open just after the click. This pause, with the tree in
    // front, makes the next one count as a later return to the totals.
    QTest::qWait(1100);
    ASSERT_TRUE(front(totals));
    EXPECT_FALSE(tree->isVisible());
    EXPECT_TRUE(main.isEnabled());
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    MainForm() = nullptr;
}

TEST_F(EcoProgram, TheGarbageRecordAndTheTotalsReportPrintThroughTheirDialogs)
{
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 生粗大ごみ (DustDate,SmlDustNum,MdlDustNum,"
         "BigDustNum,SonotaDustNum) VALUES(20050405,0,0,3,0)");
    const QString pdf = platform::testing::artifactFolder() + "program-garbage-record.pdf";
    // A file left from an earlier run would satisfy the wait below at once.
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create(QStringLiteral("frmKankyo")));
    ASSERT_NE(book, nullptr);
    book->show();
    book->findChild<QToolButton*>("imgToolIcon_1")->click();
    QWidget* dialog = visibleTop(QStringLiteral("frmPRSELECT"));
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // The file can exist before anything is written to it, so its size is checked too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }, 5000));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find("04/05"), nullptr);
    dialog->close();
    book->close();

    const QString report = platform::testing::artifactFolder() + "program-eco-report.pdf";
    QFile::remove(report);
    platform::printer::systemPrinter().setOutputPdf(report);
    auto* totals = new frmKankyoSyukei;
    totals->show();
    totals->findChild<QRadioButton*>("Opt_2")->click();
    totals->findChild<QToolButton*>("imgSubToolIcon_2")->click();
    QWidget* dialog2 = nullptr;
    // Searches widgets at every level, not just top-level ones, for the visible dialog.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == "frmPRSELECT2" && w->isVisible()) dialog2 = w;
    ASSERT_NE(dialog2, nullptr);
    EXPECT_FALSE(totals->isEnabled());
    QTest::mouseClick(dialog2->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(report) && QFile(report).size() > 0; }, 5000));
    const pdftext::Document rep = pdftext::read(report);
    ASSERT_TRUE(rep.ok) << rep.error.toStdString();
    EXPECT_NE(rep.find("生ごみ量の集計"), nullptr);
    dialog2->close();
    // Completes the closed dialog's pending deletion before checking that the totals window,
    // disabled while the dialog was open, takes input again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(totals->isEnabled());
    totals->close();
    // Created without a parent, so the test deletes it itself.
    delete totals;
}

}  // namespace
}  // namespace homeledger
