/*
 * Drives the dialog as a user would, with mouse clicks on its buttons, tick boxes and calendar,
 * and checks the messages, the window state and the PDF. The tests open it by its form name
 * through the window registry, so the program's windows are registered in SetUp. Two picks in the
 * calendar set the start and then the end of the period. The printer and the print state are
 * shared by the tests, so a test that changes the printer's settings puts them back. The layout
 * itself is tested without the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "MenuPrintFixture.h"
#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "recipebook/menuprint/frmKikanset2.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shopping/KikanRows.h"

namespace recipebook::menuprinttest {
namespace {

using menuprint::frmKikanset2;

// The helpers act on the real widgets, found by object name, so renaming a button, a tick box or
// the calendar grid breaks these tests.
class MenuPrintDialog : public MenuPrintTest
{
protected:
    void SetUp() override
    {
        MenuPrintTest::SetUp();
        // Without this the registry would not know the form name that open() asks for.
        SubRegisterProgramWindows();
    }
    // The dialog as the menu table opens it: by its form name, with its captions.
    std::unique_ptr<PeriodPrintDialog> open()
    {
        // The test owns the dialog, so it can still be looked at after it has closed.
        std::unique_ptr<PeriodPrintDialog> d(
            common::WindowRegistry::CreateAs<PeriodPrintDialog>(QStringLiteral("frmKikanset2")));
        EXPECT_NE(d, nullptr);
        if (!d) return d;
        d->ProTitleCap(QStringLiteral("献立表を印刷する期間をｶﾚﾝﾀﾞｰから選択してください"));
        d->ProPRCap(QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
        d->show();
        return d;
    }
    static void pick(frmKikanset2& dialog, int ymd)
    {
        frmCal* cal = dialog.calendar();
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(cal, nullptr);
        // Brings the calendar to the month of the date, so that the cell looked up next belongs to
        // it.
        cal->ProDate(QString::number(ymd));
        QWidget* grid = cal->findChild<QWidget*>("picCal");
        const int cell = cal->cellOfDay(ymd % 100);
        // The grid has 7 columns and 6 rows, and cells count from 1. Cell 10 is clicked at 2.5
        // cell widths and 1.5 cell heights, the middle of the third cell in the second row.
        const double w = grid->width() / 7.0, h = grid->height() / 6.0;
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(int(((cell - 1) % 7 + 0.5) * w), int(((cell - 1) / 7 + 0.5) * h)));
    }
    static void click(QWidget* parent, const char* name)
    {
        // QAbstractButton covers the push buttons and the tick boxes alike.
        auto* b = parent->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(MenuPrintDialog, OpensWithTodayTheFirstThreeMealsAndTheCaptions)
{
    auto d = open();
    auto& dialog = dynamic_cast<frmKikanset2&>(*d);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("印刷"));
    EXPECT_EQ(dialog.findChild<QLabel*>("lblPRType")->text(),
              QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("CHKTOKI_%1").arg(i))->isChecked(),
                  i <= 3)
            << i;
    const QDate today = QDate::currentDate();
    EXPECT_EQ(dialog.rows().startDate(), today.year() * 10000 + today.month() * 100 + today.day());
    // The modal flag must hold while the dialog is open and be released by the close itself,
    // before the dialog is destroyed.
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);
    d->close();
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    EXPECT_EQ(dialog.calendar(), nullptr);
}

TEST_F(MenuPrintDialog, AnEndBeforeTheStartIsRefused)
{
    auto d = open();
    auto& dialog = dynamic_cast<frmKikanset2&>(*d);
    // The first pick is the start and the second the end, so this order gives a period that runs
    // backwards.
    pick(dialog, 20240110);
    pick(dialog, 20240109);
    click(&dialog, "cmdPR_0");
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("期間指定が正しくありません！")});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(MenuPrintDialog, APrintOfTheYearEndGoesToThePrinterAndClosesTheDialog)
{
    addDay(20041231, 1, 2);
    addDay(20050101, 3, 1);
    const QString pdf = pdfFor(QStringLiteral("kondtDialog"));
    auto d = open();
    auto& dialog = dynamic_cast<frmKikanset2&>(*d);
    // Set up before the print, because the dialog closes within the click.
    QSignalSpy unloaded(&dialog, &RyoriChildWindow::ULoadForm);
    pick(dialog, 20041231);
    pick(dialog, 20050101);
    click(&dialog, "cmdPR_0");
    // No question, only the note that names the PDF file.
    EXPECT_EQ(shownMessages, QStringList{common::printedToPdfText(pdf)});
    EXPECT_EQ(unloaded.size(), 1);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_GT(doc.pages[0].width, doc.pages[0].height);
    EXPECT_NE(findText(doc, QStringLiteral("2004年12月31日～2005年1月1日の献立表")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("食品31_1_2")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("食品1_3_1")), nullptr);
}

TEST_F(MenuPrintDialog, OpeningTakesThePrintersSettingsAndThePrintStaysLandscapeA4)
{
    addDay(20041231, 1, 1);
    const QString pdf = pdfFor(QStringLiteral("kondtSettings"));
    auto& printer = platform::printer::systemPrinter();
    // Read before the changes below, to be put back after the print.
    const int paper = printer.PaperSize(), orientation = printer.Orientation(),
              colour = printer.ColorMode();
    printer.setPaperSize(platform::printer::kPaperB5);
    printer.setOrientation(1);
    printer.setColorMode(1);
    // These values differ from the printer's, so the checks after open() hold only if the
    // constructor has copied the settings.
    common::PrnPaperSize = -1;
    common::PrnOrientation = 1;
    common::PrnColorMode = 2;
    auto d = open();
    auto& dialog = dynamic_cast<frmKikanset2&>(*d);
    EXPECT_EQ(common::PrnPaperSize, platform::printer::kPaperB5);
    // The printer's direction 1 becomes 0 in the print state, which counts from 0.
    EXPECT_EQ(common::PrnOrientation, 0);
    EXPECT_EQ(common::PrnColorMode, 1);
    // The same day twice makes a period of one day.
    pick(dialog, 20041231);
    pick(dialog, 20041231);
    click(&dialog, "cmdPR_0");
    // Put back before the first ASSERT, which would otherwise leave the changed printer to the
    // following tests.
    printer.setPaperSize(paper);
    printer.setOrientation(orientation);
    printer.setColorMode(colour);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // The table is laid out for A4 landscape, whatever the printer held before.
    EXPECT_NEAR(doc.pages[0].width, 297.0 / 25.4 * 72.0, 2.0);
    // A4 landscape is 297 by 210 mm, about 841.9 by 595.3 points; B5 would miss the tolerance of 2
    // points.
    EXPECT_NEAR(doc.pages[0].height, 210.0 / 25.4 * 72.0, 2.0);
    EXPECT_EQ(common::PrnColorMode, 1);
}

TEST_F(MenuPrintDialog, ThePrinterSetUpKeepsTheChosenColourAndThePaperStaysTheLayouts)
{
    addDay(20041231, 1, 1);
    const QString pdf = pdfFor(QStringLiteral("kondtSetUp"));
    auto d = open();
    auto& dialog = dynamic_cast<frmKikanset2&>(*d);
    bool asked = false;
    // Takes the place of the printer dialog: it changes the settings and returns true, as if the
    // user had accepted them.
    platform::printer::setPrintDialogRunner([&asked](QPrinter& printer, QWidget*) {
        asked = true;
        printer.setPageSize(QPageSize(QPageSize::JisB5));
        printer.setColorMode(QPrinter::GrayScale);
        return true;
    });
    click(&dialog, "cmdPR_1");
    // The runner refers to a local variable, so it is taken out before the test ends.
    platform::printer::setPrintDialogRunner(nullptr);
    EXPECT_TRUE(asked);
    // The chosen paper does reach the print state; run() puts A4 over it when the print starts,
    // which the page width below confirms.
    EXPECT_EQ(common::PrnPaperSize, platform::printer::kPaperB5);
    EXPECT_EQ(common::PrnColorMode, 1);
    EXPECT_TRUE(dialog.isVisible());
    pick(dialog, 20041231);
    pick(dialog, 20041231);
    click(&dialog, "cmdPR_0");
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NEAR(doc.pages[0].width, 297.0 / 25.4 * 72.0, 2.0);
    EXPECT_EQ(platform::printer::systemPrinter().ColorMode(), 1);
    // The grey setting would otherwise stay on the shared printer for the tests that follow.
    platform::printer::systemPrinter().setColorMode(2);
}

struct RefusalCase
{
    const char* name;
    int meal;           // the meal of the day's rows
    bool untickAll;     // every meal box unticked
    const char* shown;  // the message
};

class MenuPrintRefusals : public MenuPrintDialog, public ::testing::WithParamInterface<RefusalCase>
{
};

// Each case must end with exactly one message and a dialog that can be used again: visible,
// enabled and not busy.
TEST_P(MenuPrintRefusals, NothingToPrintIsSaidAndTheDialogStays)
{
    addDay(20240105, GetParam().meal, 2);
    const QString pdf = pdfFor(QString::fromUtf8(GetParam().name));
    auto d = open();
    auto& dialog = dynamic_cast<frmKikanset2&>(*d);
    pick(dialog, 20240101);
    pick(dialog, 20240131);
    // Only boxes 1 to 3 start ticked; a click on 4 or 5 would tick them.
    if (GetParam().untickAll)
        for (int i = 1; i <= 3; ++i) click(&dialog, QStringLiteral("CHKTOKI_%1").arg(i).toLatin1());
    click(&dialog, "cmdPR_0");
    EXPECT_EQ(shownMessages, QStringList{QString::fromUtf8(GetParam().shown)});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_FALSE(dialog.busy());
    // The tests run from left to right, so a missing or empty file is accepted without being read
    // as a PDF.
    EXPECT_FALSE(QFile::exists(pdf) && QFile(pdf).size() > 0 &&
                 pdftext::read(pdf).find(QStringLiteral("食品5_4_1")) != nullptr);
}

// In the first case the rows belong to meal 4, which is not ticked at the start. In the second
// there are rows to print, but no meal is left ticked.
INSTANTIATE_TEST_SUITE_P(
    MenuPrint, MenuPrintRefusals,
    ::testing::Values(RefusalCase{"OnlyUntickedMeals", 4, false,
                                  "期間内に献立は登録されていません\r期間を指定し直してください"},
                      RefusalCase{"NoMeal", 1, true, "印刷する食事時を選んでください"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPrintDialog, APreviewShowsThePagesAndKeepsTheDialogOpen)
{
    addDay(20240105, 1, 3);
    auto d = open();
    auto& dialog = dynamic_cast<frmKikanset2&>(*d);
    pick(dialog, 20240105);
    pick(dialog, 20240105);
    // Stays at -1 if the preview never came up, which differs from a preview without pages.
    int pages = -1;
    // The person looks at the preview once it is up, then closes it.
    QTimer look;
    // The click on the preview button returns only once the preview has closed, so the test looks
    // at it from a timer that runs inside the preview's own event loop.
    QObject::connect(&look, &QTimer::timeout, [&pages, &look] {
        auto* preview = qobject_cast<common::frmPreViewMain*>(QApplication::activeModalWidget());
        // Until the preview is the active modal window the cast gives null, and the next tick, 20
        // ms later, tries again.
        if (!preview) return;
        // Stopped before the close, so that no further tick finds the preview again.
        look.stop();
        pages = preview->vsPrn()->PageCount();
        preview->close();
    });
    look.start(20);
    click(&dialog, "cmdPR_3");
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled());
    // Unlike a print to the PDF printer, a preview ends without a note.
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();
}

}  // namespace
}  // namespace recipebook::menuprinttest
