// Windows that open the print dialog by form name get the program's real dialog: its options
// come from the opener's properties and its print button draws the opener's pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "common/print/PrintMessage.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "homeledger/wizard/NaviWindows.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

// Looks a dialog up by object name, since the code that opens it hands no pointer back to the
// test. Hidden windows of the same name are passed over, and the result is null when nothing
// matches, so callers assert on it before use.
QWidget* visibleWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

class ProgramPrint : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        SubRegisterProgramWindows();
        // Every message box is answered with OK and its text kept in shown, so no test stops at a
        // box waiting for a person. The lambda holds this, which is why TearDown takes it out
        // again before the fixture object goes.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                shown << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    QStringList shown;
};

TEST_F(ProgramPrint, TheItemTreePrintsItsListThroughTheRegisteredDialog)
{
    // The flag is set before the window is built, so the list has one hidden item. The check at
    // the end that 調味料 is missing from the page rests on this row.
    exec(kakei().DbKakeiset.get(), "UPDATE 費目 SET HideFlg=1 WHERE HmkType=1 AND HmkSeqCd=17");
    const QString pdf = platform::testing::artifactFolder() + "program-item-list.pdf";
    // A file left by an earlier run would end the wait below at once, before this run has printed
    // anything.
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);

    auto tree = std::make_unique<frmHimoku>();
    tree->setHensyu(1);
    tree->show();
    tree->findChild<QPushButton*>("btnPrint")->click();
    // click() has returned with the dialog still open, so the test can find it and work its
    // controls in plain sequence.
    QWidget* dialog = visibleWindow(QStringLiteral("frmPRSELECT"));
    ASSERT_NE(dialog, nullptr);
    auto* hidden = dialog->findChild<QWidget*>("chkKoumokuSel");
    ASSERT_NE(hidden, nullptr) << "the item list offers to leave hidden items out";
    EXPECT_TRUE(hidden->isVisible());
    QTest::mouseClick(hidden, Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // The size is tested as well as the name, so a file that exists but is still empty does not
    // end the wait. After five seconds the test fails.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }, 5000));
    EXPECT_TRUE(shown.contains(common::printedToPdfText(pdf))) << shown.join(u'|').toStdString();

    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // The visible item is looked for first: on a blank page the check for the hidden one would
    // pass without proving anything.
    EXPECT_NE(doc.find("食費"), nullptr);
    EXPECT_EQ(doc.find("調味料"), nullptr) << "a hidden item is left out when asked";
}

TEST_F(ProgramPrint, TheNewLedgerWizardOpensTheRealSalaryDefinitionsList)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細 VALUES(1,'太郎',0)");
    // QPointer turns null when the widget is destroyed, which is how the last line sees that the
    // list deleted itself.
    QPointer<QWidget> list = naviwindows::FncCreate(QStringLiteral("frmKyuyoNameList"));
    ASSERT_NE(list, nullptr);
    list->show();
    auto* grid = list->findChild<platform::flexgrid::FlexGrid*>("grdKyuyoNm");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->TextMatrix(1, 1), "太郎");
    list->close();  // it deletes itself, which tells the wizard it closed
    QCoreApplication::processEvents();
    // Without a running event loop, processEvents() leaves deferred deletions in the queue, so
    // they are sent here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
}

TEST_F(ProgramPrint, TheSalarySlipOfTheSecondTabPrintsThroughTheRegisteredDialog)
{
    // The accounting year is the calendar year 2005, so the payday of 25 April 2005 falls inside
    // it.
    kakei().NendoYear = 2005;
    kakei().NendoFrDate = 20050101;
    kakei().NendoToDate = 20051231;
    common::basApi::SubWriteIni("給与", "初回起動", "1", kakei().SuitouIniPath);
    common::clsDBIO* set = kakei().DbKakeiset.get();
    exec(set, "INSERT INTO 給与明細 VALUES(1,'太郎',0)");
    // The rows hang together by their keys: definition 1 (太郎) refers to item 101 (基本給), and the
    // payday and amount rows share the date 20050425. The amount 310000 is what the page must show
    // as 310,000.
    exec(set, "INSERT INTO 費目 VALUES(0,101,1,101,1,'基本給','きほんきゅう','',0,0,0,1,0)");
    exec(set, "INSERT INTO 給与明細費目 VALUES(1,1,1,0,101,0)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 給与支給日 VALUES(0,1,1,20050425)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 給与支給金額 VALUES(0,1,20050425,1,310000)");
    const QString pdf = platform::testing::artifactFolder() + "program-salary-slip.pdf";
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);

    // The registry hands back a bare pointer, and the unique_ptr takes it over so that the window
    // goes at the end of the test.
    std::unique_ptr<QWidget> slip(common::WindowRegistry::Create(QStringLiteral("frmKyuyo")));
    ASSERT_NE(slip, nullptr);
    slip->show();
    auto* month = slip->findChild<QComboBox*>("cboDate_0");
    // The text must match the box exactly, with the blank before the one-digit month. findText()
    // gives -1 when it does not, which would leave no month chosen.
    month->setCurrentIndex(month->findText("2005年 4月"));
    // The April payday has to be the selected row before the print icon is clicked, since the
    // amount expected on the page belongs to that date.
    ASSERT_EQ(slip->findChild<QListWidget*>("lstKyuyoDate")->currentRow(), 0);
    slip->findChild<QToolButton*>("imgToolIcon_1")->click();
    QWidget* dialog = visibleWindow(QStringLiteral("frmPRSELECT"));
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }, 5000));

    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find("基本給"), nullptr);
    EXPECT_NE(doc.find("310,000"), nullptr);
}

}  // namespace
}  // namespace homeledger
