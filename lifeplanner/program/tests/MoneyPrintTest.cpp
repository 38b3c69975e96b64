/*
 * Prints the money plan, its graph and the design sheet to PDF files through the real print dialog
 * and reads the pages back. The fixture fills a small database, registers the windows and answers
 * message boxes with OK. Each test opens a window by form name, triggers its print command and
 * leaves the dialog to printThrough, which returns the parsed document. That helper expects the
 * dialog to be open already and the asking window to be disabled.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/loan/frmPr01.h"
#include "lifeplanner/money/frmLineGraph.h"
#include "lifeplanner/money/frmMoney.h"
#include "lifeplanner/plan/frmPlan.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

namespace box = common::basModalShow;

class MoneyPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetLife();
        LifeState& s = life();
        s.DataRoot = platform::testing::makeTempFolder(QStringLiteral("moneyprint"));
        s.LifePath = QStringLiteral("life/");
        s.ThisYear = 2026;
        // The order matters: the check works on the new folder and must succeed before Life.mdb is
        // opened from it. The inserts below need the open database.
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder()));
        s.Db = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")));
        for (const char* row : {"1, 1, '山田一郎', 1, 19700101, '本人', 2000, 0, 0"})
            ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
        for (const char* row : {"1,1,1,'給与',0", "1,2,1,'定期',0"})
            ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_マネー"), QString::fromUtf8(row)));
        // The amount 456 is looked for later on the first printed page, and 給与 from the rows above
        // on the last.
        ASSERT_TRUE(
            s.Db->DbInsert(QStringLiteral("L_マネーテーブル"), QStringLiteral("1,1,1,2003,456")));
        SubRegisterProgramWindows();
        box::SetMsgBoxAnswerer([](const box::MsgBoxRequest&) { return int16_t(box::vbOK); });
    }
    void TearDown() override
    {
        // Null in the design sheet test, where delete does nothing. The sheet goes before
        // resetLife(), so it is destroyed while the state it worked on still exists.
        delete sheet;
        box::SetMsgBoxAnswerer(nullptr);
        resetLife();
    }
    // Takes the first visible dialog, so a test should have only one open at a time.
    frmPr01* printDialog() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmPr01*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    // 印刷 in the open print dialog onto a PDF file, then 閉じる.
    pdftext::Document printThrough(QWidget* window, const QString& name)
    {
        const QString pdf = platform::testing::makeTempFolder(QStringLiteral("moneypdf")) + name;
        // The output file is set before 印刷 is clicked, and each call uses its own new folder, so a
        // file from an earlier print cannot be read by mistake.
        platform::printer::systemPrinter().setOutputPdf(pdf);
        common::PrnTarget = nullptr;
        frmPr01* dialog = printDialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        // The window that asked must stay disabled as long as its dialog is open.
        EXPECT_FALSE(window->isEnabled());
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
        // The dialog deletes itself on close through a deferred delete, which waits for the event
        // loop. Sending those events here finishes it before the window is checked for being
        // enabled again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window->isEnabled());
        // The checks read the original file, so they do not depend on how this copy turns out.
        QFile::copy(pdf, platform::testing::artifactFolder() + name);
        return pdftext::read(pdf);
    }
    frmMoney* sheet = nullptr;
};

TEST_F(MoneyPrintTest, TheSheetAndItsGraphPrintThroughThePrintDialog)
{
    sheet = common::WindowRegistry::CreateAs<frmMoney>(frmMoney::kFormName);
    ASSERT_NE(sheet, nullptr);
    sheet->resize(1100, 750);
    sheet->show();
    QApplication::processEvents();
    // Sends the sheet's print request, which opens the dialog that printThrough looks for.
    sheet->findChild<QAction*>(QStringLiteral("mnuDataItem2"))->trigger();
    const pdftext::Document pages = printThrough(sheet, QStringLiteral("money-plan.pdf"));
    ASSERT_TRUE(pages.ok) << pages.error.toStdString();
    EXPECT_EQ(int(pages.pages.size()), 8);
    EXPECT_GT(pages.pages[0].width, pages.pages[0].height);
    // Page numbers start from 0 in find(), so 0 is the first page and 7 the last of the eight.
    EXPECT_NE(pages.find(QStringLiteral("456"), 0), nullptr);
    EXPECT_NE(pages.find(QStringLiteral("給与"), 7), nullptr);

    sheet->findChild<QAction*>(QStringLiteral("mnuDataItem0"))->trigger();
    // The menu item opens the graph without returning it, so it is searched for among the visible
    // windows.
    frmLineGraph* graph = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmLineGraph*>(w); g && g->isVisible()) graph = g;
    ASSERT_NE(graph, nullptr);
    QTest::mouseClick(graph->findChild<QPushButton*>(QStringLiteral("cmdPr1")), Qt::LeftButton);
    const pdftext::Document page = printThrough(graph, QStringLiteral("money-graph-page.pdf"));
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(int(page.pages.size()), 1);
    EXPECT_GT(page.pages[0].width, page.pages[0].height);
    // Collected only for the failure message, to show which words the page did hold.
    QStringList words;
    for (const auto& w : page.words) words << w.text;
    EXPECT_NE(page.find(QStringLiteral("（年）"), 0), nullptr)
        << words.join(QLatin1Char(' ')).toStdString();
    QTest::mouseClick(graph->findChild<QPushButton*>(QStringLiteral("cmdPr2")), Qt::LeftButton);
    // With the graph's cmdPr2 clicked, the money plan must be usable again.
    EXPECT_TRUE(sheet->isEnabled());
}

TEST_F(MoneyPrintTest, TheDesignSheetPrintsOnA4LandscapeThroughThePrintDialog)
{
    // Held in a local, not in the fixture's sheet, so this test has to close and delete the window
    // itself.
    auto* plan = common::WindowRegistry::CreateAs<frmPlan>(frmPlan::kFormName);
    ASSERT_NE(plan, nullptr);
    plan->resize(1000, 700);
    plan->show();
    QApplication::processEvents();
    plan->findChild<QAction*>(QStringLiteral("mnuDataItem0"))->trigger();
    const pdftext::Document pages = printThrough(plan, QStringLiteral("design-sheet.pdf"));
    ASSERT_TRUE(pages.ok) << pages.error.toStdString();
    ASSERT_EQ(int(pages.pages.size()), 8);
    // A4 across: 297 x 210 mm.
    constexpr double mm = 72.0 / 25.4;
    for (const auto& page : pages.pages) {
        EXPECT_NEAR(page.width, 297 * mm, 1);
        EXPECT_NEAR(page.height, 210 * mm, 1);
    }
    // The first and last pages are checked by their own labels, which also shows that the pages
    // come out in order at both ends.
    EXPECT_NE(pages.find(QStringLiteral("page:1-1"), 0), nullptr);
    EXPECT_NE(pages.find(QStringLiteral("page:8-1"), 7), nullptr);
    plan->close();
    delete plan;
}

}  // namespace
}  // namespace lifeplanner
