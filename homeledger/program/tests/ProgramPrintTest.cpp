// Windows that open the print dialog by form name get the program's real dialog: its options
// come from the opener's properties and its print button draws the opener's pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "common/ui/WindowRegistry.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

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
    }
};

TEST_F(ProgramPrint, TheItemTreePrintsItsListThroughTheRegisteredDialog)
{
    exec(kakei().DbKakeiset.get(), "UPDATE 費目 SET HideFlg=1 WHERE HmkType=1 AND HmkSeqCd=17");
    const QString pdf = platform::testing::artifactFolder() + "program-item-list.pdf";
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);

    auto tree = std::make_unique<frmHimoku>();
    tree->setHensyu(1);
    tree->show();
    tree->findChild<QPushButton*>("btnPrint")->click();
    QWidget* dialog = visibleWindow(QStringLiteral("frmPRSELECT"));
    ASSERT_NE(dialog, nullptr);
    auto* hidden = dialog->findChild<QWidget*>("chkKoumokuSel");
    ASSERT_NE(hidden, nullptr) << "the item list offers to leave hidden items out";
    EXPECT_TRUE(hidden->isVisible());
    QTest::mouseClick(hidden, Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf) && QFile(pdf).size() > 0, 5000);

    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find("食費"), nullptr);
    EXPECT_EQ(doc.find("調味料"), nullptr) << "a hidden item is left out when asked";
}

}  // namespace
}  // namespace homeledger
