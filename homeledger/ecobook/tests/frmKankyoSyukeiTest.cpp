/*
 * Drives the window of yearly environment totals over a few hand-written ledger rows, so that the
 * figures it shows, exports, draws and prints can be worked out on paper. The fixture writes the
 * rows; a test then opens the window, picks a view by its radio button and hands the window to the
 * CSV, graph or print dialog, which works from it. Printing goes through the global PrnTarget into
 * a PDF whose words are read back. Prompts gather in answers, where the tests compare them. Axis
 * numbering, axis rounding and page division are also tried directly on figures given by hand.
 */
#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/KankyoCsv.h"
#include "homeledger/ecobook/KankyoReport.h"
#include "homeledger/ecobook/frmKGraph.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"
#include "homeledger/ecobook/frmKankyoSyukeiCsv.h"
#include "homeledger/ecobook/frmPRSELECT2.h"
#include "homeledger/ecobook/tests/EcoFixture.h"
#include "homeledger/ecobook/tests/EcoHands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

class KankyoSyukeiWindow : public ecotest::EcoTest
{
protected:
    // The rows go in before any window exists, since the window works from the tables. They keep
    // apart in time: seven big bags on 10 April, a purchase on 20 April and household packaging on
    // 1 May, so a figure found under the wrong month shows up at once.
    void SetUp() override
    {
        EcoTest::SetUp();
        bags(500, 300, 100, 0.34f);
        pack(1, "ペットボトル", "本", 0.5f);
        exec(set(), "INSERT INTO 環境費目 VALUES(2,1,'電気','kWh',0.5,0,1,22,0)");
        exec(data(),
             "INSERT INTO 生粗大ごみ (DustDate,SmlDustNum,MdlDustNum,BigDustNum,"
             "SonotaDustNum) VALUES(20050410,0,0,7,0)");
        exec(data(), "INSERT INTO 家庭ごみ VALUES(20050501,1,3,2)");
        purchase(20050420, 22, 1234, 30000, 1, 5);
    }
    // Tests point PrnTarget at a Printer on their own stack, which is gone by the time this runs,
    // so the pointer is cleared before the next test can print through it. Deleting w is harmless
    // when a test opened no window or has set w back to null.
    void TearDown() override
    {
        delete w;
        common::PrnTarget = nullptr;
        EcoTest::TearDown();
    }
    void open()
    {
        w = new frmKankyoSyukei;
        w->show();
    }
    void choose(int view) { w->findChild<QRadioButton*>(QString("Opt_%1").arg(view))->click(); }
    // Owned by the fixture. A test that deletes it early must set it to null, or TearDown would
    // delete it a second time.
    frmKankyoSyukei* w = nullptr;
    ecotest::Answerer answers;
};

// Column 1 of the month grids is April and column 2 May, so the waste and the purchase are looked
// for in column 1 and the packaging in column 2.
TEST_F(KankyoSyukeiWindow, EachViewShowsTheFiguresOfItsTable)
{
    open();
    choose(2);
    auto* g2 = w->findChild<FlexGrid*>("Grid2_0");
    EXPECT_TRUE(g2->isVisible());
    // Seven big bags of 500 g are 3.5 kg, shown as 4. The CO2 below it is worked from the rounded
    // weight: 4 x 0.34 = 1.360, where 3.5 would have given 1.190.
    EXPECT_EQ(g2->TextMatrix(5, 1), "4");
    EXPECT_EQ(g2->TextMatrix(8, 1), "1.360");
    EXPECT_EQ(g2->TextMatrix(0, 1), "4月");
    choose(3);
    EXPECT_EQ(w->packCaption(), "【 ペットボトル 】");
    // The 3 of the household row of 1 May times the factor 0.5 of the packaging kind.
    EXPECT_EQ(w->findChild<FlexGrid*>("Grid3_0")->TextMatrix(8, 2), "1.500");
    choose(1);
    EXPECT_EQ(w->findChild<FlexGrid*>("Grid1_0")->TextMatrix(1, 0), " 購入量(kWh)");
    EXPECT_EQ(w->findChild<FlexGrid*>("Grid1_0")->TextMatrix(1, 1), "1,234");
}

// The file is read by Python's csv module, a reader independent of the writer, so an error made
// alike in writing and reading cannot hide. The script itself asserts that line feeds come with a
// carriage return and that filled lines open with a quote; the printed lines are compared here.
TEST_F(KankyoSyukeiWindow, TheCsvFileReadsBackAsTheGridShowsIt)
{
    open();
    choose(2);
    // The dialog is a local, so it is gone before TearDown deletes the window it was given.
    frmKankyoSyukeiCsv dialog(w);
    dialog.SetForm(w);
    dialog.setSyurui(0);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), docs + "/環境01.csv");
    const QString path = platform::testing::makeTempFolder("eco-csv") + "環境03.csv";
    // The kind is set before the path, because the box already holds a default name in the
    // Documents folder by then; the test's own path must be the one left standing when the file is
    // written.
    dialog.setSyurui(2);
    dialog.findChild<QLineEdit*>("Text1")->setText(path);
    ASSERT_TRUE(dialog.FncCsvWrite());
    EXPECT_EQ(answers.prompts, QStringList{eco::kMsgCsvDone});
    QProcess py;
    py.start("python3",
             {"-c",
              "import csv,sys\n"
              "raw=open(sys.argv[1],'rb').read()\n"
              "assert raw.count(b'\\r\\n')==raw.count(b'\\n')\n"
              "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
              "assert all(l.startswith('\"') for l in raw.decode('cp932').split('\\r\\n') if l)\n"
              "print(len(rows)); print(rows[0][0]); print(len(rows[1]));"
              "print(rows[1][-1]); print('|'.join(r[0] for r in rows[1:]));"
              "print(rows[7][13])",
              path});
    ASSERT_TRUE(py.waitForFinished(30000));
    const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split('\n');
    // The checks below read up to out[5]. If one of the script's own asserts fails it prints less
    // than that, and its error text is shown here instead of an index running past the end.
    ASSERT_GE(out.size(), 6) << py.readAllStandardError().toStdString();
    EXPECT_EQ(out[1], "生ごみの集計(2005年4月1日から2006年3月31日まで)");
    // The row's name, twelve months and the year's total make 14 fields. out[0], the number of
    // rows, is printed but not compared.
    EXPECT_EQ(out[2], "14");
    EXPECT_EQ(out[3], "年合計");
    // The first name belongs to the heading row and is empty, so the joined names begin with the
    // separator.
    EXPECT_TRUE(out[4].startsWith("|生ごみ  大")) << out[4].toStdString();
    // Field 13 is the year's total. April is the one month with kitchen waste, so the total equals
    // April's 1.360.
    EXPECT_EQ(out[5], "1.360");
}

// The folder does not exist, so the file cannot be created there. The write must return false and
// show the failure message once, without the message of a finished export.
TEST_F(KankyoSyukeiWindow, ACsvThatCannotBeWrittenIsReported)
{
    open();
    frmKankyoSyukeiCsv dialog(w);
    dialog.SetForm(w);
    dialog.setSyurui(0);
    dialog.findChild<QLineEdit*>("Text1")->setText("/nonexistent-folder/環境01.csv");
    EXPECT_FALSE(dialog.FncCsvWrite());
    EXPECT_EQ(answers.prompts, QStringList{eco::kMsgCsvFailed});
}

// Compares raw bytes: both fields stand in quotes, a quote inside a field is doubled, the comma
// stays as it is and the row ends in CR LF.
TEST_F(KankyoSyukeiWindow, CsvFieldsKeepCommasAndDoubleQuotes)
{
    const QString path = platform::testing::makeTempFolder("eco-csv-q") + "q.csv";
    ASSERT_TRUE(eco::KankyoCsv::write(path, {{"a,b", "say \"hi\""}}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"a,b\",\"say \"\"hi\"\"\"\r\n"));
}

TEST_F(KankyoSyukeiWindow, TheGraphRebuildsItsLabelsOnEveryDrawing)
{
    open();
    choose(2);
    frmKGraph graph(w);
    graph.SetForm(w);
    EXPECT_EQ(graph.seriesNames(), (QStringList{"本年度  重量", "前年度  重量"}));
    graph.findChild<QRadioButton*>("Opt_1")->click();
    EXPECT_EQ(graph.seriesNames(), (QStringList{"本年度 ＣＯ2", "前年度 ＣＯ2"}));
    // The graph takes the same rounded figure as the grid, 4 x 0.34. With marks every 0.5 the last
    // one is at 1, as 1.5 would lie past 1.36.
    EXPECT_FLOAT_EQ(graph.GraphMax(), 1.36f);
    EXPECT_EQ(graph.yFormat(), "#########");
    // Marks every half: 0 shows no text, 0.5 and 1 both read 1.
    EXPECT_EQ(graph.yLabels(), (QStringList{"", "1", "1"}));
    choose(4);
    frmKGraph co2(w);
    co2.SetForm(w);
    co2.findChild<QRadioButton*>("Opt_1")->click();
    // In view 4 this choice draws a single series, with no line for the year before.
    EXPECT_EQ(co2.seriesNames(), QStringList{"窒素"});
}

// FncAxisLabels is static and gives pairs of position and text, so it is tried without a window.
// Marks run from 0 in equal steps up to and including the upper value. Halves round away from
// zero: 1.5 reads 2 and 0.005 reads 0.01. With "#########" a zero has no text, while "##0.0#"
// writes one decimal at least and a second one where it is needed, as in 0.05 beside 0.1.
TEST(KankyoGraphAxis, TheValueAxisIsNumberedInTheLedgersPatterns)
{
    struct Case
    {
        float upper, step;
        const char* pattern;
        QStringList texts;
    };
    const Case cases[] = {
        {1.36f, 0.5f, "#########", {"", "1", "1"}},
        {1.5f, 0.5f, "#########", {"", "1", "1", "2"}},
        {1234, 500, "#########", {"", "500", "1000"}},
        {30000, 5000, "#########", {"", "5000", "10000", "15000", "20000", "25000", "30000"}},
        {1,
         0.1f,
         "##0.0#",
         {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
        {0.25f, 0.05f, "##0.0#", {"0.0", "0.05", "0.1", "0.15", "0.2", "0.25"}},
        {0.034f, 0.005f, "##0.0#", {"0.0", "0.01", "0.01", "0.02", "0.02", "0.03", "0.03"}},
        {0, 0.5f, "##0.0#", {"0.0"}},
    };
    for (const Case& c : cases) {
        const auto labels = frmKGraph::FncAxisLabels(c.upper, c.step, c.pattern);
        QStringList texts;
        for (size_t k = 0; k < labels.size(); ++k) {
            texts << labels[k].second;
            // Positions are compared apart from texts, because neighbouring marks may read the
            // same. Ten steps of 0.1f come to slightly more than 1, yet the mark at 1.0 is
            // expected, so the end of the axis must allow for float error.
            EXPECT_NEAR(labels[k].first, double(k) * double(c.step), 1e-6) << c.upper;
        }
        EXPECT_EQ(texts, c.texts) << c.upper << " " << c.pattern;
    }
}

TEST_F(KankyoSyukeiWindow, EachDrawingNumbersItsAxesByItsLargestValue)
{
    // Three bags of 500 g are 1.5 kg and round to 2, which makes the CO2 2 x 0.34 = 0.68. The
    // change must come before open(), or the window could already have read the seven bags.
    exec(data(), "UPDATE 生粗大ごみ SET BigDustNum=3");
    open();
    choose(2);
    frmKGraph graph(w);
    graph.SetForm(w);
    graph.show();
    // Weight 2 kg: whole numbers every half, 0 without text.
    EXPECT_EQ(graph.yFormat(), "#########");
    EXPECT_EQ(graph.yLabels(), (QStringList{"", "1", "1", "2", "2"}));
    // CO2 0.68 kg: one or two decimals every tenth, 0 written.
    graph.findChild<QRadioButton*>("Opt_1")->click();
    EXPECT_FLOAT_EQ(graph.GraphMax(), 0.68f);
    EXPECT_EQ(graph.yFormat(), "##0.0#");
    EXPECT_EQ(graph.yLabels(), (QStringList{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}));
    // Nothing but zeros: the one mark at 0.
    graph.findChild<QRadioButton*>("Opt_2")->click();
    EXPECT_FLOAT_EQ(graph.GraphMax(), 0.0f);
    EXPECT_EQ(graph.yFormat(), "##0.0#");
    EXPECT_EQ(graph.yLabels(), QStringList{"0.0"});
    // The right axis reads as the left one.
    graph.findChild<QRadioButton*>("Opt_0")->click();
    QStringList right;
    for (QAbstractAxis* a : graph.chart()->chart()->axes(Qt::Vertical))
        if (a->alignment() == Qt::AlignRight)
            for (QString t : qobject_cast<QCategoryAxis*>(a)->categoriesLabels())
                right << t.remove(QChar(0x200B));
    EXPECT_EQ(right, graph.yLabels());
}

// The totals window is moved first, so that a graph placed relative to it would miss the expected
// position. Position and caption are copied inside the timer, while the graph is still up.
TEST_F(KankyoSyukeiWindow, TheGraphOpensAtItsOwnPlaceAndClosesWithItsButton)
{
    // The graph is opened through the registry by name; this entry lasts as long as the test.
    common::WindowRegistry::Scoped graphs(QStringLiteral("frmKGraph"),
                                          [](QWidget* p) { return new frmKGraph(p); });
    open();
    w->move(300, 200);
    choose(2);
    QPoint shownAt;
    QString caption;
    bool seen = false;
    // The graph is modal: it is read and closed from inside its own loop.
    QTimer::singleShot(0, w, [&] {
        QWidget* graph = QApplication::activeModalWidget();
        if (!graph || graph->objectName() != "frmKGraph") return;
        seen = true;
        shownAt = graph->pos();
        caption = graph->windowTitle();
        graph->findChild<QPushButton*>("btn_0")->click();
    });
    w->findChild<QToolButton*>("imgSubToolIcon_1")->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(caption, "環境集計グラフ");
    EXPECT_EQ(shownAt, common::ui::twipsRect(3540, 2310, 0, 0).topLeft());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The window has just been opened and nothing has been totalled yet. Graph and print refuse with
// different texts, and the size is asserted first because both entries are then read by index.
TEST_F(KankyoSyukeiWindow, NothingToShowSaysSo)
{
    open();
    w->SubShowGraph();
    w->SubPrint();
    ASSERT_EQ(answers.prompts.size(), 2);
    EXPECT_EQ(answers.prompts[0], eco::kMsgComputeFirst);
    EXPECT_EQ(answers.prompts[1], "印刷する費目がありません");
}

TEST_F(KankyoSyukeiWindow, EmptyListsSayWhatThereIsNothingOf)
{
    // The lists are emptied before the window opens. Views 1 and 3 then each refuse both commands
    // with a text of their own, so the order of the four prompts shows which click caused which.
    exec(set(), "DELETE FROM 容器包装");
    exec(set(), "DELETE FROM 環境費目 WHERE DataType=2");
    open();
    auto* graph = w->findChild<QToolButton*>("imgSubToolIcon_1");
    auto* print = w->findChild<QToolButton*>("imgSubToolIcon_2");
    choose(1);
    graph->click();
    print->click();
    choose(3);
    graph->click();
    print->click();
    EXPECT_EQ(answers.prompts,
              QStringList({"グラフ表示する項目がありません", "印刷する項目がありません",
                           "グラフ表示する家庭ごみがありません", "印刷する家庭ごみがありません"}));
    for (const QString& title : answers.titles) EXPECT_EQ(title, msg::kAppTitle);
}

// A second subscriber under another key. It counts the notices that reach it and leaves their
// values alone.
class PickListener : public QObject, public HimokuSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmPickListener"); }
    void TekiyouNotify(int16_t&, QString&, int16_t&, int32_t&, int32_t&, int32_t&, QString&,
                       int16_t&, int16_t&) override
    {
        ++heard;
    }
    int heard = 0;
};

TEST_F(KankyoSyukeiWindow, TheItemPickedForAPurchaseRowGoesToThisWindowAlone)
{
    open();
    PickListener other;
    CHimoku().Add(&other);
    auto* g = w->findChild<FlexGrid*>("Grid0_0");
    g->Select(1, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 0)).center());
    QCoreApplication::processEvents();
    // The listener was added before the click, yet one subscriber is left. As the notice below
    // reaches the window while heard stays 0, that one is the window.
    EXPECT_EQ(CHimoku().count(), 1);
    // Notify takes its arguments by reference, so they need variables. Code 22 is that of the
    // purchase made in SetUp, and the blank after the name must not reach the cell.
    int16_t pick = 0, type = 1, pack = 0, pull = 0;
    QString name = "灯油 ", unit = "L";
    int32_t code = 22, code1 = 0, code2 = 0;
    CHimoku().Notify(QStringLiteral("frmHimoku"), pick, name, type, code, code1, code2, unit, pack,
                     pull);
    EXPECT_EQ(other.heard, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), "灯油(L)");
    w->findChild<QToolButton*>("imgSubToolIcon_0")->click();
    // After totalling, the row picks up the 1,234 bought under code 22. This second grid holds the
    // figures alone, so April is its column 0.
    EXPECT_EQ(w->findChild<FlexGrid*>("Grid0_1")->TextMatrix(1, 0), "1,234");
    // The list holds plain pointers and other is a local, so it is emptied before other goes.
    CHimoku().Clear();
}

TEST_F(KankyoSyukeiWindow, ComingToTheFrontPutsTheTreeAwayAndHoldsTheOtherWindows)
{
    common::WindowRegistry::Scoped tree(QStringLiteral("frmHimoku"), [](QWidget* p) {
        auto* t = new QWidget(p);
        t->setObjectName(QStringLiteral("frmHimoku"));
        t->resize(200, 300);
        return t;
    });
    // Brought to the front as a click on it does; true once the application has it there.
    const auto front = [](QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    };
    QWidget other;
    other.setObjectName(QStringLiteral("frmOther"));
    other.resize(200, 100);
    open();
    ASSERT_TRUE(front(w));
    other.show();
    ASSERT_TRUE(front(&other));
    EXPECT_TRUE(other.isEnabled());
    // Back at the front the window holds the others until it closes.
    ASSERT_TRUE(front(w));
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(w->isEnabled());
    // A click on a purchases row opens the tree, which takes input; the window's coming to the
    // front for that same click leaves it open.
    auto* g = w->findChild<FlexGrid*>("Grid0_0");
    g->Select(1, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 0)).center());
    QWidget* picker = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "frmHimoku") picker = t;
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == picker; }));
    ASSERT_TRUE(front(w));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->isEnabled());
    // Coming back to the front later puts the tree away.
    ASSERT_TRUE(front(picker));
    // An activation soon after the click counts as part of that click and leaves the tree open.
    // The pause lets that time run out, so the next one counts as a later return.
    QTest::qWait(1100);
    ASSERT_TRUE(front(w));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(other.isEnabled());
    // Closed, it lets the others go.
    w->findChild<QPushButton*>("CmdClose")->click();
    EXPECT_TRUE(other.isEnabled());
}

// The limits handed in and the ones expected back; name becomes the end of the test's name.
struct ScaleCase
{
    const char* name;
    float max, min, wantMax, wantMin;
};
class PrintScale : public ::testing::TestWithParam<ScaleCase>
{
};
TEST_P(PrintScale, RoundsTheAxis)
{
    // SubRoundScale changes its arguments in place, so the parameters are copied first.
    float max = GetParam().max, min = GetParam().min;
    eco::KankyoReport::SubRoundScale(max, min);
    EXPECT_FLOAT_EQ(max, GetParam().wantMax);
    EXPECT_FLOAT_EQ(min, GetParam().wantMin);
}
// The maximum goes up to the next whole unit of its first digit: 1234 to 2000, 199 to 200, while
// 100 stays. Beside a maximum, the minimum moves out to a multiple of a tenth of it: with 300 the
// step is 30, so -40 becomes -60. GoogleTest allows letters, digits and underscores in the names.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintScale,
    ::testing::Values(ScaleCase{"FirstDigitUp", 1234, 0, 2000, 0},
                      ScaleCase{"Hundreds", 199, 0, 200, 0}, ScaleCase{"Round", 100, 0, 100, 0},
                      ScaleCase{"BelowOne", 0.8f, 0, 0.8f, 0},
                      ScaleCase{"NegativeOnAStep", 300, -40, 300, -60},
                      ScaleCase{"OnlyNegative", 0, -35, 0, -40},
                      // 6.5 rounds to the even 6, a multiple of the step 2.
                      ScaleCase{"HalfAMinimumGoesToTheEven", 20, -6.5f, 20, -6.5f},
                      ScaleCase{"MinimumOffTheStep", 20, -5.2f, 20, -6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KankyoSyukeiWindow, ThePrintedReportScalesAndLabelsItsGraphs)
{
    open();
    choose(1);
    frmPRSELECT2 dialog(w);
    dialog.setSyurui(1);
    dialog.SetForm(w);
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "eco-report.pdf";
    // A PDF left by an earlier run would otherwise be read if this run wrote none.
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    common::clsPrint print;
    print.SubSetObj(common::currentPrintTarget());
    print.SetScale("A4", "A4");
    eco::KankyoReport report(print, dialog.reportInput(), [] { return false; });
    ASSERT_TRUE(report.SubPrintMain());
    // The document has to be ended before the file is read back.
    print.EndDoc();
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NE(doc.find("2,000"), nullptr);  // 1,234 kWh rounds the axis up to 2,000
    // 200 is a tenth of the rounded 2,000.
    EXPECT_NE(doc.find("200"), nullptr);
    EXPECT_NE(doc.find("1,234"), nullptr);
    EXPECT_NE(doc.find("係数未登録"), nullptr);
    EXPECT_NE(doc.find("年"), nullptr);
    EXPECT_NE(doc.find("購入量より環境集計"), nullptr);
}

// The input is filled by hand with zeros and no window is opened. A scale cannot be worked out
// from a maximum of 0, so it must come out as 1.
TEST_F(KankyoSyukeiWindow, AllZeroGraphsTakeOneMillimetrePerUnit)
{
    common::clsPrint print;
    platform::printer::Printer printer;
    printer.setOutputPdf(platform::testing::artifactFolder() + "eco-zero.pdf");
    common::PrnTarget = &printer;
    print.SubSetObj(common::currentPrintTarget());
    print.SetScale("A4", "A4");
    eco::ReportInput in;
    in.kind = 2;
    in.gRow = {1, 5, 8, 11};
    in.month.resize(13, 13);
    in.total.resize(13, 1);
    eco::KankyoReport report(print, in, [] { return false; });
    ASSERT_TRUE(report.SubPrintMain());
    print.EndDoc();
    EXPECT_FLOAT_EQ(report.max(), 0);
    EXPECT_FLOAT_EQ(report.scale(), 1);
}

TEST_F(KankyoSyukeiWindow, ViewFourOptionsAreKeptOnReopening)
{
    open();
    choose(4);
    auto* chk2 = w->findChild<QCheckBox*>("chk_2");
    EXPECT_TRUE(chk2->isChecked());
    chk2->click();
    EXPECT_FALSE(w->findChild<QRadioButton*>("S4Opt_0")->isEnabled());
    EXPECT_EQ(w->findChild<FlexGrid*>("Grid4_0")->Rows(), 20);
    w->close();
    // The default is an empty text, so "0" proves that closing wrote the option.
    EXPECT_EQ(
        common::basApi::FncGetIniStr("環境集計ｵﾌﾟｼｮﾝ", "家庭ごみ", "", 256, kakei().SuitouIniPath),
        "0");
    delete w;
    w = nullptr;
    open();
    choose(4);
    EXPECT_FALSE(w->findChild<QCheckBox*>("chk_2")->isChecked());
    // The option left alone comes back checked, so the change stayed with the one that was
    // clicked.
    EXPECT_TRUE(w->findChild<QCheckBox*>("chk_0")->isChecked());
}

TEST_F(KankyoSyukeiWindow, PurchasesPrintTwelveItemsAPage)
{
    common::clsPrint print;
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "eco-purchases.pdf";
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    print.SubSetObj(common::currentPrintTarget());
    print.SetScale("A4", "A4");
    eco::ReportInput in;
    in.kind = 0;
    // Row 0 and the empty name are not items; the thirteen items stand at 1 to 13, one more than a
    // page takes. Index 0 of a row is the first month and 12 the total, so item 13 prints 130 on
    // the second page.
    in.table.assign(14, std::vector<int32_t>(13, 0));
    in.names << "";
    for (int i = 1; i <= 13; ++i) {
        in.names << QString("品目%1").arg(i);
        in.table[size_t(i)][0] = i * 10;
        in.table[size_t(i)][12] = i * 10;
    }
    eco::KankyoReport report(print, in, [] { return false; });
    ASSERT_TRUE(report.SubPrintMain());
    print.EndDoc();
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_NE(doc.find("品目12", 0), nullptr);
    EXPECT_NE(doc.find("品目13", 1), nullptr);
    EXPECT_NE(doc.find("130", 1), nullptr);
}

}  // namespace
}  // namespace homeledger
