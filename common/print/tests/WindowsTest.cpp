/*
 * Exercises the progress window, the preview window and the printer settings together, with
 * scripted answers in place of message boxes and set-up dialogs. The fixture resets the
 * process-wide printer and the shared print settings, then sends jobs to a PDF file. A sample
 * report stands in for a print routine: it draws on the current target and polls the progress
 * window after each page. Tests choose the target first, run the report, and then check flags,
 * page counts, files and the messages shown. Windows are unloaded or deleted inside the tests
 * where the clean-up itself is being checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/basSetPrn.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/CtrForms.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/testing/TestSupport.h"

using common::clsPrint;
using common::frmPrCancel;
using common::frmPreViewMain;
using platform::printer::PreviewControl;
using platform::printer::systemPrinter;

namespace {

// Filled by position in MessageAnswerer, so the field order must follow the order of the
// callback's arguments.
struct Asked
{
    QString text;
    int style = -1;
    QString title;
    bool systemModal = false;
};

// Answers every message box with the given answer and remembers what was asked.
class MessageAnswerer
{
public:
    // The callback keeps a pointer to this object, so the object has to stay in place for as long
    // as the callback is installed.
    explicit MessageAnswerer(int answer)
    {
        common::setPrintMessageBox(
            [this, answer](const QString& text, int style, const QString& title, bool modal) {
                asked.push_back({text, style, title, modal});
                return answer;
            });
    }
    // Puts an empty function in place of the callback before the asked list is destroyed, so a
    // later message box cannot write to a dead object.
    ~MessageAnswerer() { common::setPrintMessageBox({}); }
    std::vector<Asked> asked;
};

// Every test prints to its own PDF file and starts from the application's first state.
class PrintWindows : public ::testing::Test
{
protected:
    // The printer and the Prn settings are shared by the whole process. Without this reset, a test
    // would start with the paper, orientation or target of the one before it.
    void SetUp() override
    {
        // The file name is appended directly, which relies on makeTempFolder returning a path that
        // ends in a separator.
        pdf = platform::testing::makeTempFolder(QStringLiteral("pdf")) + QStringLiteral("job.pdf");
        systemPrinter().setOutputPdf(pdf);
        systemPrinter().setPaperSize(platform::printer::kPaperA4);
        // Portrait is 1 on the printer but 0 in PrnOrientation below, which counts one lower.
        systemPrinter().setOrientation(1);
        systemPrinter().setColorMode(2);
        common::PrnOrientation = 0;
        common::PrnPaperSize = 0;
        common::PrnColorMode = 0;
        common::PrnTarget = nullptr;
        // Messages no test answers itself (the note after a print to PDF) are kept here.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                shown.append(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        // The progress window lives in a static pointer and would otherwise carry its cancel flag
        // and loaded state into the next test.
        frmPrCancel::Unload();
        platform::printer::setPrintDialogRunner({});
        common::basModalShow::SetMsgBoxAnswerer({});
        systemPrinter().setOutputPdf(QString());
    }

    QString pdf;
    // Prompts that came through basModalShow. Those of the print message box go to MessageAnswerer
    // instead.
    QStringList shown;
};

// What a print routine of the suite does: one page per row block, polling the progress
// window between pages. Returns false when the user cancelled.
bool printReport(platform::printer::PrintTarget* target, int pages,
                 const std::function<void(int)>& afterPage = {})
{
    clsPrint print;
    print.SubSetObj(target);
    print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    print.DrawStyle(0);
    print.DrawWidth(1);
    print.FontName(QStringLiteral("ＭＳ 明朝"));
    print.FontSize(10);
    for (int page = 1; page <= pages; ++page) {
        // The first page needs no break, so a report of 4 pages calls NewPage 3 times.
        if (page > 1) print.NewPage();
        print.SubPrStrInrectCenter(10, 10, 200, 20, QStringLiteral("月別集計表"));
        for (int row = 0; row < 20; ++row) {
            // Rows are 8 high: the first starts at 30, the last of the 20 starts at 182 and ends
            // at 190, well clear of the footer at 280.
            const float top = 30 + row * 8;
            print.LineB(10, top, 200, top + 8);
            print.SubPrStrInrectLeft(10, top, top + 8, QStringLiteral("食費%1").arg(row + 1));
            print.SubPrStrInrectRight(200, top, top + 8, QStringLiteral("%1円").arg(row * 1000));
        }
        print.SubPrStrInrectCenter(10, 280, 200, 290,
                                   QStringLiteral("- %1 -").arg(print.PageNum()));
        // The hook runs before the events are processed, so a click it queues is handled in the
        // same round and the poll below sees it before another page starts.
        if (afterPage) afterPage(page);
        QApplication::processEvents();
        // Instance makes a hidden window when a test has shown none. Its flag starts at 0, so such
        // a report runs to the end.
        if (frmPrCancel::Instance()->ProFlgCancel() == -1) {
            print.KillDoc();
            print.EndDoc();
            // Clears the request once it has been obeyed, otherwise the next report on this window
            // would stop after its first page.
            frmPrCancel::Instance()->setProFlgCancel(0);
            return false;
        }
    }
    print.EndDoc();
    frmPrCancel::Instance()->setProFlgCancel(0);
    return true;
}

}  // namespace

// ---- Progress window -------------------------------------------------------------------------

struct CancelTextCase
{
    int type;
    const char* caption;
    const char* button;
    const char* label;
};

// Joins the fixture with the parameter, so each case gets its own SetUp and TearDown and therefore
// a newly made progress window.
class PrCancelTexts : public PrintWindows, public ::testing::WithParamInterface<CancelTextCase>
{
};

TEST_P(PrCancelTexts, FollowTheDisplayType)
{
    frmPrCancel* window = frmPrCancel::Instance();
    // Set to cancelled on purpose: the check for 0 at the end then proves that showing the window
    // cleared it.
    window->setProFlgCancel(-1);
    // Must come before show, because the texts are chosen once, during the first showing.
    window->setProDispTYpe(uint8_t(GetParam().type));
    window->show();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->text(),
              QString::fromUtf8(GetParam().button));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lbl"))->text(),
              QString::fromUtf8(GetParam().label));
    EXPECT_EQ(window->ProFlgCancel(), 0) << "showing starts with no cancel";
    EXPECT_FALSE(window->isModal());
}

// Type 7 matches no case in the window's switch and checks that the constructor's texts remain.
INSTANTIATE_TEST_SUITE_P(
    Types, PrCancelTexts,
    ::testing::Values(CancelTextCase{0, "印刷中", "印刷中止", "ただいま印刷中・・・"},
                      CancelTextCase{1, "印刷ﾌﾟﾚﾋﾞｭｰ中", "印刷ﾌﾟﾚﾋﾞｭｰ中止",
                                     "ただいま印刷ﾌﾟﾚﾋﾞｭｰ中・・・"},
                      CancelTextCase{7, "印刷中", "印刷中止", "ただいま印刷中・・・"}));

TEST_F(PrintWindows, AnsweringNoLeavesTheFlag)
{
    MessageAnswerer answer(common::kMsgNo);
    frmPrCancel* window = frmPrCancel::Instance();
    window->show();
    // The click is handled before mouseClick returns, and the answerer replies at once, so the
    // recorded question can be checked on the next line.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    ASSERT_EQ(answer.asked.size(), 1u);
    EXPECT_EQ(answer.asked[0].text, QStringLiteral("印刷をキャンセルします。よろしいですか？"));
    // Pins the number behind kStyleYesNoQuestion, which the cancel button passes.
    EXPECT_EQ(answer.asked[0].style, 36);
    EXPECT_EQ(answer.asked[0].title, QStringLiteral("印刷中止確認ﾒｯｾｰｼﾞ"));
    EXPECT_TRUE(answer.asked[0].systemModal);
    EXPECT_EQ(window->ProFlgCancel(), 0);
}

TEST_F(PrintWindows, AnsweringYesSetsTheFlag)
{
    MessageAnswerer answer(common::kMsgYes);
    frmPrCancel* window = frmPrCancel::Instance();
    window->show();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_EQ(window->ProFlgCancel(), -1);
}

// Page 3 queues a click, the following event round delivers it, the answerer says yes and the flag
// becomes -1. The report then discards the job, so page 4 of the 20 never starts.
TEST_F(PrintWindows, PrintLoopStopsAfterTheCancelAndNothingIsPrinted)
{
    MessageAnswerer answer(common::kMsgYes);
    frmPrCancel* window = frmPrCancel::Instance();
    window->setProDispTYpe(0);
    window->show();
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    int lastPage = 0;
    const bool finished = printReport(common::currentPrintTarget(), 20, [&](int page) {
        lastPage = page;
        if (page == 3) {
            // The user clicks while the loop runs; the click is seen at the next poll.
            QMetaObject::invokeMethod(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                                      "click", Qt::QueuedConnection);
        }
    });
    frmPrCancel::Unload();
    EXPECT_FALSE(finished);
    EXPECT_EQ(lastPage, 3);
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "a cancelled job leaves no half document";
    // The pages already drawn must be gone from the printer as well, or they would turn up in the
    // next job.
    EXPECT_TRUE(systemPrinter().currentDocument().pages.empty());
}

TEST_F(PrintWindows, PrintLoopWithoutCancelPrintsEveryPage)
{
    frmPrCancel::Instance()->show();
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    EXPECT_TRUE(printReport(common::currentPrintTarget(), 4));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(systemPrinter().lastDocument().pages.size(), 4u);
    // Expects exactly one note, naming the file that was written.
    EXPECT_EQ(shown, QStringList{QStringLiteral("PDFファイルに印刷しました。\n") + pdf});
    const QString kept = platform::testing::artifactFolder() + QStringLiteral("print-report.pdf");
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(kept);
    QFile::copy(pdf, kept);
}

// ---- Preview window --------------------------------------------------------------------------

TEST_F(PrintWindows, PreviewWindowAsDesigned)
{
    frmPreViewMain window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("印刷プレビュー"));
    ASSERT_NE(window.vsPrn(), nullptr);
    EXPECT_EQ(window.vsPrn()->objectName(), QStringLiteral("vsPrn"));
    EXPECT_EQ(window.cmdPR(0)->text(), QStringLiteral("印刷実行"));
    EXPECT_EQ(window.cmdPR(1)->text(), QStringLiteral("ﾌﾟﾚﾋﾞｭｰの設定"));
    EXPECT_EQ(window.cmdPR(2)->text(), QStringLiteral("閉じる"));
    // A child widget counts as visible only when its window is shown, so the check on the close
    // button would fail before this line.
    window.show();
    EXPECT_FALSE(window.cmdPR(0)->isVisible());
    EXPECT_FALSE(window.cmdPR(1)->isVisible());
    EXPECT_TRUE(window.cmdPR(2)->isVisible());
    // Converts 5 mm to twips: 1440 to the inch and 25.4 mm to the inch give about 283.46.
    const double fiveMm = 5 * 1440 / 25.4;
    EXPECT_NEAR(window.vsPrn()->MarginLeft(), fiveMm, 1e-6);
    EXPECT_NEAR(window.vsPrn()->MarginTop(), fiveMm, 1e-6);
    EXPECT_NEAR(window.vsPrn()->PrintOffsetX(), -fiveMm, 1e-6);
    // Landscape is 2 for the caller and 1 on the control.
    window.SUbSetOrientation(2);
    EXPECT_EQ(window.vsPrn()->Orientation(), 1);
}

TEST_F(PrintWindows, DoublingTheWidthScalesWidthsAndButtonPositions)
{
    frmPreViewMain window;
    window.show();
    const QRect preview = window.vsPrn()->geometry();
    const QRect close = window.cmdPR(2)->geometry();
    const QRect print = window.cmdPR(0)->geometry();
    // Only the width doubles, so the horizontal factor is 2 and the vertical one stays 1. That is
    // why heights and vertical positions are compared exactly below.
    window.resize(window.width() * 2, window.height());
    QApplication::processEvents();
    EXPECT_NEAR(window.vsPrn()->width(), preview.width() * 2, 1);
    EXPECT_EQ(window.vsPrn()->height(), preview.height());
    // The preview stays at its corner while the buttons move right, since resizeEvent scales only
    // the size of the preview.
    EXPECT_EQ(window.vsPrn()->x(), preview.x());
    EXPECT_EQ(window.vsPrn()->y(), preview.y());
    EXPECT_NEAR(window.cmdPR(2)->width(), close.width() * 2, 1);
    EXPECT_NEAR(window.cmdPR(2)->x(), close.x() * 2, 1);
    EXPECT_EQ(window.cmdPR(2)->y(), close.y());
    EXPECT_EQ(window.cmdPR(2)->height(), close.height());
    EXPECT_NEAR(window.cmdPR(0)->x(), print.x() * 2, 1);
}

// The preview shows the drawn pages; a screenshot of it is kept in the artefacts folder
// ("print-preview.png") to look at after the run.
TEST_F(PrintWindows, PreviewRunShowsTheDrawnPages)
{
    frmPrCancel* progress = frmPrCancel::Instance();
    progress->setProDispTYpe(1);
    progress->show();
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中"));
    // Created on the heap so that the test can delete it itself and count the signals afterwards.
    auto* window = new frmPreViewMain;
    common::PrnPaperSize = platform::printer::kPaperA4;
    common::PrnColorMode = 2;
    // Applies the kept settings to the control and makes it the current target. The report reads
    // that target, so this has to come first.
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, window);
    EXPECT_EQ(common::PrnTarget, static_cast<platform::printer::PrintTarget*>(window->vsPrn()));
    window->SubStartDoc();
    EXPECT_TRUE(printReport(common::currentPrintTarget(), 3));
    frmPrCancel::Unload();
    window->SubEndDoc();
    window->show();
    QApplication::processEvents();

    PreviewControl* control = window->vsPrn();
    EXPECT_EQ(control->PageCount(), 3);
    EXPECT_EQ(control->previewPage(), 1);
    const QImage shot = window->grab().toImage();
    const QString file = platform::testing::artifactFolder() + QStringLiteral("print-preview.png");
    EXPECT_TRUE(shot.save(file));
    // The page is white paper with dark rules and text on it.
    const QRect page = control->findChild<QWidget*>(QStringLiteral("pagePreview"))->geometry();
    int dark = 0, white = 0;
    const QPoint origin = control->mapTo(window, QPoint(0, 0));
    // Samples every second pixel in both directions, over the columns the control covers. Each
    // comparison adds 1 or 0, and greys from 100 to 245 count as neither dark nor white.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = origin.x(); x < std::min(shot.width(), origin.x() + control->width());
             x += 2) {
            const int grey = qGray(shot.pixel(x, y));
            dark += grey < 100;
            white += grey > 245;
        }
    EXPECT_GT(white, 1000) << "paper is shown";
    EXPECT_GT(dark, 50) << "rules and texts are drawn";
    EXPECT_FALSE(page.isEmpty());

    QSignalSpy unloaded(window, &frmPreViewMain::ULoadForm);
    QTest::mouseClick(window->cmdPR(2), Qt::LeftButton);
    // The click passes through more than one of the window's closing paths, yet the owner must
    // hear of it once.
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(common::PrnTarget, nullptr) << "nothing may draw on a closed preview";
    delete window;
    // The destructor calls unload again, and the count shows that the second call did nothing.
    EXPECT_EQ(unloaded.count(), 1);
}

TEST_F(PrintWindows, CancelledPreviewIsNotShown)
{
    MessageAnswerer answer(common::kMsgYes);
    frmPrCancel* progress = frmPrCancel::Instance();
    progress->setProDispTYpe(1);
    progress->show();
    auto* window = new frmPreViewMain;
    QSignalSpy unloaded(window, &frmPreViewMain::ULoadForm);
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, window);
    window->SubStartDoc();
    const bool finished = printReport(common::currentPrintTarget(), 10, [&](int page) {
        if (page == 2)
            QMetaObject::invokeMethod(
                progress->findChild<QPushButton*>(QStringLiteral("cmdCancel")), "click",
                Qt::QueuedConnection);
    });
    // Unloaded only after the report has returned, because the hook above uses the progress
    // pointer while it runs.
    frmPrCancel::Unload();
    window->SubEndDoc();
    EXPECT_FALSE(finished);
    EXPECT_EQ(window->vsPrn()->PageCount(), 0);
    // This window was never shown or closed, so the destructor is the only path that can release
    // the target and send the signal.
    delete window;
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(common::PrnTarget, nullptr);
}

TEST_F(PrintWindows, PrintButtonRaisesPrExecuteWithTheControl)
{
    frmPreViewMain window;
    std::vector<PreviewControl*> executed;
    QObject::connect(&window, &frmPreViewMain::PrExecute,
                     [&](PreviewControl* control) { executed.push_back(control); });
    // A programmatic click needs the button to be enabled but not visible, so it works on this
    // button, which the design hides.
    window.cmdPR(0)->click();
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0], window.vsPrn());
}

TEST_F(PrintWindows, EndingThePreviewShowsTheNormalPointerUntilTheWindowGoes)
{
    // Stands in for the busy pointer a print routine would have set. It is restored at the end so
    // that later tests start with no override.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        frmPreViewMain window;
        window.SubStartDoc();
        window.SubEndDoc();
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        window.show();
        window.close();
        // Closing is enough to bring the wait pointer back. The window object still exists at this
        // point.
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QGuiApplication::restoreOverrideCursor();
}

// ---- Printer settings and targets -------------------------------------------------------------

TEST_F(PrintWindows, PrinterGetsTheKeptSettingsOneHigherInOrientation)
{
    common::PrnOrientation = 1;
    common::PrnPaperSize = platform::printer::kPaperB5;
    common::PrnColorMode = 1;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    // The kept value 1 becomes 2 on the printer, while paper and colour are passed on unchanged.
    EXPECT_EQ(systemPrinter().Orientation(), 2);
    EXPECT_EQ(systemPrinter().PaperSize(), platform::printer::kPaperB5);
    EXPECT_EQ(systemPrinter().ColorMode(), 1);
    EXPECT_EQ(common::PrnTarget, static_cast<platform::printer::PrintTarget*>(&systemPrinter()));
}

TEST_F(PrintWindows, NegativePaperSizeAppliesNothingButChoosesThePrinter)
{
    common::PrnOrientation = 1;
    common::PrnPaperSize = -1;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    // Still portrait from SetUp. Had the settings been applied, the kept orientation 1 would have
    // made this 2.
    EXPECT_EQ(systemPrinter().Orientation(), 1);
    EXPECT_EQ(systemPrinter().PaperSize(), platform::printer::kPaperA4);
    EXPECT_EQ(common::PrnTarget, static_cast<platform::printer::PrintTarget*>(&systemPrinter()));
}

TEST_F(PrintWindows, RefusedSettingIsSkippedAndTheOthersApplied)
{
    common::PrnOrientation = 1;
    // A paper size the printer refuses. The A4 from SetUp must stay, while orientation and colour
    // still change to 2 and 1.
    common::PrnPaperSize = 999;
    common::PrnColorMode = 1;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    EXPECT_EQ(systemPrinter().Orientation(), 2);
    EXPECT_EQ(systemPrinter().PaperSize(), platform::printer::kPaperA4);
    EXPECT_EQ(systemPrinter().ColorMode(), 1);
}

TEST_F(PrintWindows, PreviewGetsTheKeptSettingsAsTheyAre)
{
    frmPreViewMain window;
    common::PrnOrientation = 1;
    common::PrnPaperSize = platform::printer::kPaperB4;
    common::PrnColorMode = 2;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, &window);
    // Unlike the printer, the preview takes the kept orientation without adding 1.
    EXPECT_EQ(window.vsPrn()->Orientation(), 1);
    EXPECT_EQ(window.vsPrn()->PaperSize(), platform::printer::kPaperB4);
    EXPECT_EQ(common::PrnTarget, static_cast<platform::printer::PrintTarget*>(window.vsPrn()));
}

TEST_F(PrintWindows, OtherKindsLeaveTheTarget)
{
    frmPreViewMain window;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, &window);
    // Neither kind 1, even with a window given, nor kind 2 may replace the target chosen by the
    // first call.
    common::basPrint2::SubSetPrinter(1, &window);
    common::basPrint2::SubSetPrinter(2);
    EXPECT_EQ(common::PrnTarget, static_cast<platform::printer::PrintTarget*>(window.vsPrn()));
}

TEST_F(PrintWindows, ConfirmedSetupKeepsOrientationPaperAndColour)
{
    // Plays a user who changes the settings and confirms. The returned true is what lets the
    // values reach the Prn settings.
    platform::printer::setPrintDialogRunner([](QPrinter& printer, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setColorMode(QPrinter::GrayScale);
        return true;
    });
    PreviewControl dialogControl;
    common::basSetPrn::SubGetPrtSetting(dialogControl);
    EXPECT_EQ(common::PrnOrientation, 1);
    EXPECT_EQ(common::PrnPaperSize, platform::printer::kPaperA4);
    EXPECT_EQ(common::PrnColorMode, 1);
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    // Follows the setting all the way: landscape in the dialog is kept as 1 and reaches the
    // printer as 2.
    EXPECT_EQ(systemPrinter().Orientation(), 2);
}

// The printer set-up opens on the PDF file the jobs go to (a new one in the documents folder
// when none was chosen), and the file the user confirms takes the next job.
TEST_F(PrintWindows, TheSetupOffersThePdfFileAndTheConfirmedFileTakesTheJobs)
{
    const QString home = platform::testing::makeTempFolder(QStringLiteral("home"));
    const QByteArray savedHome = qgetenv("HOME");
    // Points the documents folder into a temporary home, so the file name offered by default can
    // be predicted and the real folder is left alone.
    qputenv("HOME", home.toUtf8());
    QStringList offered;
    const QString chosen =
        platform::testing::makeTempFolder(QStringLiteral("pdf")) + QStringLiteral("chosen.pdf");
    platform::printer::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        // Records the file each set-up opened with. A dash marks a printer that was not set to PDF
        // and would fail the checks below.
        offered << (printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                  : QStringLiteral("-"));
        printer.setOutputFileName(chosen);
        return true;
    });
    PreviewControl dialogControl;
    common::basSetPrn::SubGetPrtSetting(dialogControl);
    EXPECT_EQ(systemPrinter().outputPdf(), chosen);
    systemPrinter().setOutputPdf(QString());
    common::basSetPrn::SubShowPrtSetup(nullptr);
    // Has to stop the test on a mismatch, because the next lines index both entries.
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0], pdf);
    EXPECT_TRUE(offered[1].startsWith(home + QStringLiteral("Documents/")))
        << offered[1].toStdString();
    EXPECT_TRUE(offered[1].endsWith(QStringLiteral(".pdf")));
    qputenv("HOME", savedHome);
    EXPECT_EQ(systemPrinter().outputPdf(), chosen);
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    EXPECT_TRUE(printReport(common::currentPrintTarget(), 1));
    EXPECT_TRUE(QFileInfo::exists(chosen));
    // The first file must not appear, which shows that the confirmed name replaced it and was not
    // merely added.
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(shown, QStringList{QStringLiteral("PDFファイルに印刷しました。\n") + chosen});
}

TEST_F(PrintWindows, CancelledSetupKeepsTheSettings)
{
    MessageAnswerer answer(common::kMsgOk);
    platform::printer::setPrintDialogRunner([](QPrinter& printer, QWidget*) {
        // Changes the printer and then reports a cancel, so the test can tell whether a refused
        // dialog still leaks its values into the kept settings.
        printer.setPageOrientation(QPageLayout::Landscape);
        return false;
    });
    common::PrnOrientation = 0;
    // Differs from the A4 set on the printer, so an unwanted copy of the printer's paper would
    // show.
    common::PrnPaperSize = platform::printer::kPaperB5;
    PreviewControl dialogControl;
    common::basSetPrn::SubGetPrtSetting(dialogControl);
    EXPECT_EQ(common::PrnOrientation, 0);
    EXPECT_EQ(common::PrnPaperSize, platform::printer::kPaperB5);
    EXPECT_TRUE(answer.asked.empty()) << "the PDF printer always has paper";
    EXPECT_TRUE(common::basSetPrn::FncIsWinNT());
}

TEST_F(PrintWindows, PrinterChecksPassWithThePdfPrinterAndLeaveNothing)
{
    MessageAnswerer answer(common::kMsgOk);
    // The printer is shared by all tests, so its count is compared with the value from before the
    // checks and not with zero.
    const int sent = systemPrinter().documentsSent();
    EXPECT_TRUE(common::basPrint3::FncPrinterCheck(false));
    EXPECT_TRUE(common::basPrint3::FncPrintKill(false));
    EXPECT_TRUE(answer.asked.empty());
    EXPECT_EQ(systemPrinter().documentsSent(), sent);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The progress window is in the application's dialog collection from its showing to its
// unload, so that closing the application's dialogs reaches it.
TEST_F(PrintWindows, ProgressWindowRegistersInTheDialogCollectionWhileShown)
{
    common::CtrForms dialogs;
    frmPrCancel::SetDialogs(&dialogs);
    frmPrCancel* window = frmPrCancel::Instance();
    // Creating the window does not register it; that happens when it is first shown.
    EXPECT_EQ(dialogs.Index(QStringLiteral("frmPrCancel")), 0);
    window->show();
    EXPECT_EQ(dialogs.Item(QStringLiteral("frmPrCancel")), window);
    // The window removes itself from the collection while being destroyed, so it has to go while
    // the local collection still exists.
    frmPrCancel::Unload();
    EXPECT_EQ(dialogs.COUNT(), 0);
    // The collection is a local object, and the static pointer to it must be cleared before it
    // goes out of scope.
    frmPrCancel::SetDialogs(nullptr);
}
