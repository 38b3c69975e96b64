/*
 * Tests that the windows registered by SubRegisterProgramWindows can be created by form name and
 * have the expected class, and that the day window prints through the print dialog. Each test
 * registers the windows first and then loads the tables, before any window is built. Windows are
 * created without a parent and held in unique_ptr, so the test owns and deletes them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "platform/printer/Printer.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmP009.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/menutable/frmMK01.h"
#include "recipebook/nutrition/frmKOSeibun.h"
#include "recipebook/nutrition/frmS010.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/shell/MenuCollectionWindow.h"
#include "recipebook/shell/PeriodPrintDialog.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmSub1.h"
#include "recipebook/shell/frmSyokai.h"
#include "recipebook/shopping/frmKAIMONO.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {
// Adds nothing to the base fixture; it gives the tests below their own suite name.
class Program : public ryoritest::RyoriTest
{
};
}  // namespace

// A cast to the concrete class catches two mistakes at once: a name that is not registered, and a
// name registered with another window's factory.
TEST_F(Program, TheSmallWindowsOpenByFormName)
{
    SubRegisterProgramWindows();
    loadTables();
    std::unique_ptr<QWidget> cal(common::WindowRegistry::Create("frmCal"));
    // Written in capitals on purpose: form names are found regardless of case.
    std::unique_ptr<QWidget> sub(common::WindowRegistry::Create("FRMSUB1"));
    std::unique_ptr<QWidget> author(common::WindowRegistry::Create("frmSyokai"));
    EXPECT_NE(dynamic_cast<frmCal*>(cal.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmSub1*>(sub.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmSyokai*>(author.get()), nullptr);
    // The menu table and its dialogs are registered.
    for (const char* form : {"frmK010", "frmS002", "frmS004", "frmMK01"})
        EXPECT_TRUE(common::WindowRegistry::IsRegistered(QString::fromLatin1(form))) << form;
    std::unique_ptr<QWidget> detail(common::WindowRegistry::Create("frmMK01"));
    EXPECT_NE(dynamic_cast<menutable::frmMK01*>(detail.get()), nullptr);
    std::unique_ptr<QWidget> shopping(common::WindowRegistry::Create("frmKAIMONO"));
    EXPECT_NE(dynamic_cast<shopping::frmKAIMONO*>(shopping.get()), nullptr);
    // The menu table opens its print dialog by name and sees it through its interface.
    std::unique_ptr<QWidget> menuPrint(common::WindowRegistry::Create("frmKikanset2"));
    // The cast goes to the interface and not to frmKikanset2, because that is how the menu table
    // uses the dialog.
    EXPECT_NE(dynamic_cast<PeriodPrintDialog*>(menuPrint.get()), nullptr);
    menuPrint.reset();
    std::unique_ptr<QWidget> food(common::WindowRegistry::Create("frmF010"));
    EXPECT_NE(dynamic_cast<frmF010*>(food.get()), nullptr);
    std::unique_ptr<QWidget> card(common::WindowRegistry::Create("frmC010"));
    std::unique_ptr<QWidget> print(common::WindowRegistry::Create("frmPr001"));
    std::unique_ptr<QWidget> ingredients(common::WindowRegistry::Create("frmP009"));
    EXPECT_NE(dynamic_cast<cards::frmC010*>(card.get()), nullptr);
    EXPECT_NE(dynamic_cast<cards::frmPr001*>(print.get()), nullptr);
    EXPECT_NE(dynamic_cast<cards::frmP009*>(ingredients.get()), nullptr);
}

// The first two windows are checked through the interfaces their callers use. The third is checked
// through the general child window class, which does not tell one window from another, so its
// title is compared too.
TEST_F(Program, TheMenuWindowsOpenByFormName)
{
    SubRegisterProgramWindows();
    loadTables();
    std::unique_ptr<QWidget> collections(common::WindowRegistry::Create("frmKondtsyu"));
    std::unique_ptr<QWidget> fridge(common::WindowRegistry::Create("frmReizouko"));
    std::unique_ptr<QWidget> advice(common::WindowRegistry::Create("frmAdvice"));
    EXPECT_NE(dynamic_cast<MenuCollectionWindow*>(collections.get()), nullptr);
    EXPECT_NE(dynamic_cast<FridgeCheckWindow*>(fridge.get()), nullptr);
    EXPECT_NE(dynamic_cast<RyoriChildWindow*>(advice.get()), nullptr);
    EXPECT_EQ(advice->windowTitle(), QStringLiteral("楽しくテーブルセッティング"));
}

TEST_F(Program, TheDayWindowPrintsThroughThePrintDialog)
{
    SubRegisterProgramWindows();
    loadTables();
    frmKOSeibun w;
    // Meal, dish, person and date are set before show(), so the window has its data when it first
    // appears.
    w.ProToki(QStringLiteral("朝食"));
    w.ProRSName(QStringLiteral("ごはん"));
    w.ProKname(QStringLiteral("太郎"));
    w.ProDateY(2010);
    w.ProDateM(6);
    w.ProDateD(20);
    w.show();
    const QString pdf = platform::testing::artifactFolder() + QStringLiteral("day-dialog.pdf");
    // A PDF from an earlier run would make the checks below meaningless, so it is removed first.
    QFile::remove(pdf);
    // Printing is sent to a file, which makes its result something the test can look for.
    platform::printer::systemPrinter().setOutputPdf(pdf);
    QTest::mouseClick(w.findChild<QPushButton*>("btnEdit_0"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(pdf));  // the dialog asks first
    cards::frmPr001* dialog = nullptr;
    // The dialog is opened by the day window, so the test has no pointer to it and searches the
    // top-level windows. Hidden ones are passed over, since a dialog may exist without being open.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<cards::frmPr001*>(top); d && d->isVisible()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    // The day window has to put the shared print dialog into mode 32; the dialog serves other
    // windows as well.
    EXPECT_EQ(dialog->prMode(), 32);
    // The file appears only after this second click, which shows that the dialog and not the day
    // window starts the printing.
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(Program, TheStandardsAndDayDetailWindowsOpenByFormName)
{
    SubRegisterProgramWindows();
    loadTables();
    // The data root is set before the windows are created, so that what they look up beneath it
    // comes from the test's own folder.
    ryori().DataRoot = m_root;
    std::unique_ptr<QWidget> standards(common::WindowRegistry::Create("frmS010"));
    std::unique_ptr<QWidget> detail(common::WindowRegistry::Create("frmKOSeibun"));
    EXPECT_NE(dynamic_cast<frmS010*>(standards.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmKOSeibun*>(detail.get()), nullptr);
}
