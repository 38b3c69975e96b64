// The totals window as a person uses it: choices, the run, the colours of the difference, the
// graph and the print, and the page it opens on.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "common/print/PrintState.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/graphs/frmPRSELECT3.h"
#include "homeledger/graphs/frmSyukeiGraphBar.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "homeledger/totals/frmSyukei.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

class TotalsWindow : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        kakei().KakeiNm = QStringLiteral("わが家");
        kakei().WorkDate = 20050515;
        basKeisan::SubMakeQuerySuitou();
        basHimoku::SubLoadHimokuTbl();
        common::WindowRegistry::Register(QStringLiteral("frmSyukeiGraphBar"),
                                         [](QWidget* p) { return new frmSyukeiGraphBar(p); });
        common::WindowRegistry::Register(QStringLiteral("frmPRSELECT3"),
                                         [](QWidget* p) { return new frmPRSELECT3(p); });
        ASSERT_TRUE(
            platform::printer::systemPrinter().setDevice(platform::printer::kPdfPrinterName));
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                messages << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        delete w.data();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmSyukeiGraphBar*>(top) || qobject_cast<frmPRSELECT3*>(top))
                delete top;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::PrnTarget = nullptr;
        LedgerTest::TearDown();
    }
    void store(SuitouRecord r)
    {
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    void open()
    {
        w = new frmSyukei;
        w->resize(1100, 700);
        w->show();
    }
    template <typename T>
    T* find(const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void click(const QString& name) { find<QAbstractButton>(name)->click(); }
    // The row of grid 0 or 1 that shows the item.
    int rowOf(FlexGrid* g, const QString& name)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == name) return r;
        return -1;
    }
    QString seenKey()
    {
        return common::basApi::FncGetIniStr("予算集計", "予算", "", 256, kakei().SuitouIniPath);
    }

    QPointer<frmSyukei> w;
    QStringList messages;
};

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

TEST_F(TotalsWindow, MonthAgainstBudgetShowsTheDifferenceGraphAndPrint)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(5,1,1,30000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(5,0,1,200000)");
    store(row(1, 1, 20050501, 25000, 1));
    store(row(1, 1, 20050531, 15000, 2));
    store(row(0, 1, 20050525, 210000, 3));
    open();
    ASSERT_EQ(find<QTabWidget>("tabSyukei")->currentIndex(), 0);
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
    EXPECT_EQ(out->TextMatrix(r, 3), "-10,000");
    EXPECT_EQ(out->CellForeColor(r, 3), QColor(192, 0, 0));
    const int ri = rowOf(in, kakei().HimokuInTbl[1].HmkNm.trimmed());
    ASSERT_GT(ri, 0);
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
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    click("imgToolIcon_1");
    frmPRSELECT3* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmPRSELECT3*>(top); d && d->isVisible()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(w->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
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
    EXPECT_FALSE(w->graphAvailable());
    EXPECT_TRUE(find<QToolButton>("imgToolIconF_0")->isVisible());
}

TEST_F(TotalsWindow, PeriodChoicesAreCheckedBeforeTheRun)
{
    common::basApi::SubWriteIni("予算集計", "予算", "1", kakei().SuitouIniPath);
    store(row(1, 1, 20050603, 7000));
    open();
    auto* toMonth = find<QComboBox>("cmb1_2");
    auto* toDay = find<QComboBox>("cmb1_3");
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
    EXPECT_EQ(out->TextMatrix(r, 1), "7,000");
    EXPECT_FALSE(w->graphAvailable());
}

}  // namespace
}  // namespace homeledger
