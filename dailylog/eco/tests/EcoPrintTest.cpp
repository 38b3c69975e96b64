// The eco-check table and the yearly chart printed through the print dialog to a PDF, read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/cards/frmPrint.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/eco/EcoMonth.h"
#include "dailylog/eco/EcoPrint.h"
#include "dailylog/eco/frmEcoCheck.h"
#include "dailylog/eco/frmEcoGraph.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"

namespace dailylog::eco {
namespace {

// A twip is 1/1440 of an inch, so one millimetre is about 56.7 twips.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Prints into a PDF instead of on paper. The printer object is shared by the tests, so the output
// file, paper size and print target are set anew before each one.
class EcoPrintTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        // Marks the eco check as visited before; otherwise the monthly memo window would come up
        // by itself with the view.
        basIniIO::SubSaveEcoStart();
        pdf = m_root + QStringLiteral("eco.pdf");
        auto& printer = platform::printer::systemPrinter();
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        common::PrnTarget = nullptr;
    }
    void TearDown() override
    {
        // The cancel flag sits in this single window, so it is unloaded before the next test
        // prints, or a cancel set here could carry over.
        common::frmPrCancel::Unload();
        NikkaTest::TearDown();
    }

    std::unique_ptr<frmEcoCheck> open()
    {
        auto* view = qobject_cast<frmEcoCheck*>(
            common::WindowRegistry::Create(QStringLiteral("frmEcoCheck"), nullptr));
        view->resize(1000, 700);
        view->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<frmEcoCheck>(view);
    }

    // The print dialog the window opened, "印刷開始" clicked.
    static common::cards::frmPrint* printDialog()
    {
        // Hidden dialogs are passed over, so one left from earlier is not taken; null means that
        // none is up.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<common::cards::frmPrint*>(w); d && d->isVisible()) return d;
        return nullptr;
    }

    // The middle of a printed word, in millimetres from the page's top-left corner.
    static QPointF middle(const pdftext::Word* w)
    {
        return {(w->xMin + w->xMax) / 2 / pdftext::kPointsPerMm,
                (w->yMin + w->yMax) / 2 / pdftext::kPointsPerMm};
    }

    QString pdf;
};

// The foot of the totals row for a month's length: March has three days more than February 2026,
// and at 4 mm a row the table ends 12 mm lower, at 185 instead of 173.
struct TableCase
{
    const char* name;
    int month;      // of 2026
    double bottom;  // of the totals row, mm
};

class EcoTablePrint : public EcoPrintTest, public ::testing::WithParamInterface<TableCase>
{
};

TEST_P(EcoTablePrint, TheTotalsRowEndsTheTableWhereTheMonthEnds)
{
    const TableCase& c = GetParam();
    basMDBIoOrb::SubDBOpen(207);
    // Month 2 gives 20260001 + 200 = 20260201, the 1st of February; the next insert is the 2nd.
    // 123 and 100 add up to 223, a figure that stands in neither day row, so finding it finds the
    // totals row.
    exec(dataFolder() + "EcoCheck.mdb",
         QStringLiteral(
             "INSERT INTO エコチェック日単位 VALUES (%1, 'バッグ', 123, 0, 0, 0, 0, 0, 0, 0, "
             "0, 0, 0)")
             .arg(20260001 + c.month * 100));
    exec(dataFolder() + "EcoCheck.mdb",
         QStringLiteral(
             "INSERT INTO エコチェック日単位 VALUES (%1, '', 100, 0, 0, 0, 0, 0, 0, 0, 0, "
             "0, 0)")
             .arg(20260002 + c.month * 100));
    auto view = open();
    view->SubMoveTo(2026, int16_t(c.month));
    view->SubShowPrint();
    common::cards::frmPrint* dialog = printDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    ASSERT_EQ(text.pages.size(), 1u);
    EXPECT_GT(text.pages[0].width, text.pages[0].height);
    EXPECT_TRUE(text.find(QStringLiteral("2026年%1月エコチェック表").arg(c.month)));
    const pdftext::Word* sum = text.find(QStringLiteral("223"));
    ASSERT_NE(sum, nullptr);
    // The row is 4 mm high, so its middle lies 2 mm above its foot. The play of 0.8 mm is less
    // than a row, so one row too many or too few fails. The two limits on x hold the sum within
    // its item's column.
    EXPECT_NEAR(middle(sum).y(), c.bottom - 2, 0.8);
    EXPECT_LT(middle(sum).x(), 82.0);
    EXPECT_GT(middle(sum).x(), 70.0);
    EXPECT_TRUE(text.find(QStringLiteral("バッグ")));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    EXPECT_TRUE(view->close());
}

INSTANTIATE_TEST_SUITE_P(Months, EcoTablePrint,
                         ::testing::Values(TableCase{"February", 2, 173},
                                           TableCase{"March", 3, 185}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EcoPrintTest, ACancelDiscardsThePreview)
{
    auto view = open();
    view->SubShowPrint();
    common::cards::frmPrint* dialog = printDialog();
    ASSERT_NE(dialog, nullptr);
    // Queued before the click, because the click does not return until the preview work is over:
    // the zero timer fires when that work first lets events run, and the cancel reaches it midway.
    QTimer::singleShot(0, [] { common::frmPrCancel::Instance()->setProFlgCancel(-1); });
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_3")), Qt::LeftButton);
    // A cancelled preview leaves no preview window behind, and the dialog stays up for another
    // try.
    EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("frmPreViewMain")), nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    EXPECT_TRUE(view->close());
}

TEST_F(EcoPrintTest, TheChartLiesInsideItsFrame)
{
    auto view = open();
    // The chart is drawn from stored month rows, so one for March is put in before it opens. The
    // key is year * 100 + month.
    exec(dataFolder() + "EcoCheck.mdb",
         QStringLiteral("INSERT INTO エコチェック月単位 VALUES (%1, 0, 0, 0, 7.5)")
             .arg(QDate::currentDate().year() * 100 + 3));
    view->SubShowGraph();
    auto* graph = qobject_cast<frmEcoGraph*>(NikkaDialogs().Item(QStringLiteral("frmEcoGraph")));
    ASSERT_NE(graph, nullptr);
    QTest::mouseClick(graph->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    common::cards::frmPrint* dialog = printDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    const auto& document = platform::printer::systemPrinter().lastDocument();
    ASSERT_EQ(document.pages.size(), 1u);
    // The finished job is kept as page items measured in twips; the loop picks the chart's image
    // out of them, the last one if there are several.
    const platform::printer::PageItem* image = nullptr;
    for (const auto& item : document.pages[0].items)
        if (item.kind == platform::printer::PageItem::Kind::Image) image = &item;
    ASSERT_NE(image, nullptr);
    const QRectF box(image->box.topLeft() / kTwipsPerMm, image->box.size() / kTwipsPerMm);
    EXPECT_NEAR(box.width(), 197.3, 0.2);
    EXPECT_NEAR(box.height(), 102.0, 0.2);
    // The frame runs from 40 to 245 mm across and from 35 to 170 mm down.
    EXPECT_TRUE(QRectF(40, 35, 205, 135).contains(box)) << box.x() << "," << box.y();
    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok);
    EXPECT_TRUE(text.find(QStringLiteral("(kg)")));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    // The chart was opened from the view, so it is closed before its owner.
    graph->close();
    EXPECT_TRUE(view->close());
}

}  // namespace
}  // namespace dailylog::eco
