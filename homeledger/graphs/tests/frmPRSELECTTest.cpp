// The print-start dialog driven as a person uses it: boxes, hint, print and preview with an
// owner that draws a real page, the cancel window, the busy flag and the printer set-up.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/graphs/frmPRSELECT.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

constexpr double kPointsPerMm = pdftext::kPointsPerMm;

// A window that prints one page with a word on it, or cancels as the test asks.
class Owner : public PrStartOwner
{
public:
    // Stands in for a real window's print routine: it notes the code and the state of the cancel
    // window, draws one page on the current target and returns 1 if the run was cancelled,
    // otherwise 0. The dialog's click handler waits meanwhile, so what the tests do in the hook
    // happens in the middle of a print.
    int16_t PRStart(int16_t& shorino) override
    {
        codes.push_back(shorino);
        common::frmPrCancel* cancel = common::frmPrCancel::Instance();
        cancelVisible = cancel->isVisible();
        cancelParent = cancel->parentWidget();
        if (during) during();
        common::clsPrint p;
        // Asking for the current target lets the same drawing serve both the print and the preview
        // button.
        p.SubSetObj(common::currentPrintTarget());
        p.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        p.FontSize(12);
        p.SubPrStrInrectLeft(10, 10, 20, QStringLiteral("試し刷り"));
        if (cancelNext) {
            // Cleared at once, so one request cancels one run and the next run goes through.
            cancelNext = false;
            cancel->setProFlgCancel(-1);
        }
        int16_t result = 0;
        // The flag decides, not cancelNext, so a cancel set while the hook runs would end the run
        // the same way. The document has to be killed before it is ended, or the page would go
        // out.
        if (cancel->ProFlgCancel() == -1) {
            p.KillDoc();
            p.EndDoc();
            result = 1;
        } else {
            p.EndDoc();
        }
        // The cancel window is one shared instance. A flag left at -1 would make the next run that
        // reads it look cancelled.
        cancel->setProFlgCancel(0);
        return result;
    }

    // Gets one entry for each run that reached the owner, so its size also tells how many runs
    // were started.
    std::vector<int16_t> codes;
    bool cancelNext = false;
    bool cancelVisible = false;
    QWidget* cancelParent = nullptr;
    std::function<void()> during;
};

class PrintStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetKakei();
        auto& printer = platform::printer::systemPrinter();
        // Sends the output to a PDF file, so the tests need no real printer.
        ASSERT_TRUE(printer.setDevice(platform::printer::kPdfPrinterName));
        common::PrnTarget = nullptr;
        // Message boxes are answered with OK and their texts kept, since a real box would wait for
        // a person and hold up the test.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                messages << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        platform::printer::setPrintDialogRunner(nullptr);
        // The answerer captures this fixture and is held statically, so it must be removed before
        // the fixture goes away.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::PrnTarget = nullptr;
    }

    // The dialog as an opener sets it up.
    std::unique_ptr<frmPRSELECT> open(int16_t himoku, int16_t list, uint8_t muki = 0)
    {
        auto dialog = std::make_unique<frmPRSELECT>();
        dialog->setProHimokuFlg(himoku);
        dialog->setProListFlg(list);
        dialog->setTitleCap(QStringLiteral("出納帳を印刷します。"));
        dialog->setProPrintMukiFlg(muki);
        dialog->setProPrintModal(0);
        // The dialog calls back into this owner for each run. It is a fixture member and so
        // outlives a dialog held in a test body.
        dialog->SetForm(&owner);
        dialog->show();
        return dialog;
    }
    QString pdfNamed(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        // Removes the file of an earlier run, so that a print which writes nothing cannot pass on
        // old output.
        QFile::remove(pdf);
        platform::printer::systemPrinter().setOutputPdf(pdf);
        return pdf;
    }
    // Returns void because ASSERT_NE needs it. A missing button ends only this helper; the test
    // itself goes on.
    static void click(QWidget* dialog, const char* name)
    {
        auto* button = dialog->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Closes the preview once it is up and says whether it came.
    static void closePreviewWhenShown(bool& shown)
    {
        // Must be called before the click that opens the preview, because that click comes back
        // only when the modal preview closes. The timer then runs inside the preview's own event
        // loop. If no preview is active it does nothing and shown stays as it was, so shown has to
        // live until the timer has fired.
        QTimer::singleShot(0, [&shown] {
            if (auto* preview =
                    qobject_cast<common::frmPreViewMain*>(QApplication::activeModalWidget())) {
                shown = true;
                preview->close();
            }
        });
    }

    Owner owner;
    QStringList messages;
};

// A row gives the two flags, the boxes to tick, which boxes should be visible and the code the
// owner should receive. The items box adds 1 to the code and the budget table box adds 2, so both
// together give 3.
struct BoxCase
{
    const char* name;
    int16_t himokuFlg, listFlg;
    bool tickHimoku, tickList;
    bool himokuShown, listShown;
    int16_t code;
};

class Boxes : public PrintStart, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(Boxes, TheOwnerGetsTheTickedBoxes)
{
    const BoxCase& c = GetParam();
    pdfNamed(QStringLiteral("prselect-boxes"));
    auto dialog = open(c.himokuFlg, c.listFlg);
    auto* himoku = dialog->findChild<QCheckBox*>("chkKoumokuSel");
    auto* list = dialog->findChild<QCheckBox*>("chkSyusi");
    EXPECT_EQ(himoku->isVisible(), c.himokuShown);
    EXPECT_EQ(list->isVisible(), c.listShown);
    // Clicks near the top left corner, on the box itself, because a check box takes no clicks on
    // the empty space beside its text.
    if (c.tickHimoku) QTest::mouseClick(himoku, Qt::LeftButton, {}, QPoint(5, 5));
    if (c.tickList) QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(5, 5));
    click(dialog.get(), "cmdPR_0");
    ASSERT_EQ(owner.codes.size(), 1u);
    EXPECT_EQ(owner.codes[0], c.code);
}

// Only a flag of 1 shows the items box: with 2 it stays hidden and adds nothing, so ticking the
// other box alone gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Boxes,
    ::testing::Values(BoxCase{"NeitherShown", 0, 0, false, false, false, false, 0},
                      BoxCase{"BothTicked", 1, 1, true, true, true, true, 3},
                      BoxCase{"BudgetTableAlone", 1, 1, false, true, true, true, 2},
                      BoxCase{"HiddenItemsAlone", 1, 1, true, false, true, true, 1},
                      BoxCase{"FlagTwoHidesTheBox", 2, 1, false, true, false, true, 2}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(PrintStart, HintFollowsTheLayoutsPaper)
{
    // A layout value of 1 means landscape; 2 gives portrait, as any value but 1 is meant to show
    // here. Both dialogs are open at the same time, and the busy flag still reads 1, not 2, and
    // falls to 0 once both are closed.
    auto landscape = open(0, 0, 1);
    EXPECT_EQ(landscape->findChild<QLabel*>("lblPRType_0")->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。"));
    auto other = open(0, 0, 2);
    EXPECT_EQ(other->findChild<QLabel*>("lblPRType_0")->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。"));
    EXPECT_EQ(other->findChild<QLabel*>("lblTitle")->text(),
              QStringLiteral("出納帳を印刷します。"));
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1) << "busy while the dialog is up";
    landscape->close();
    other->close();
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
}

TEST_F(PrintStart, PrintSetsA4AndTheLayoutsOrientationOnThePrinter)
{
    // The printer was left in landscape by someone else; the layout asks for portrait.
    platform::printer::systemPrinter().setOrientation(2);
    const QString pdf = pdfNamed(QStringLiteral("prselect-portrait"));
    auto dialog = open(1, 0, 0);
    click(dialog.get(), "cmdPR_0");
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // Had the landscape setting survived, width and height would be swapped and both checks would
    // fail.
    EXPECT_NEAR(doc.pages[0].width, 210 * kPointsPerMm, 0.6);
    EXPECT_NEAR(doc.pages[0].height, 297 * kPointsPerMm, 0.6);
    EXPECT_NE(doc.find(QStringLiteral("試し刷り")), nullptr);
    EXPECT_TRUE(owner.cancelVisible) << "the cancel window is up while the owner draws";
}

TEST_F(PrintStart, CancelledPreviewNeverShowsAndTheNextDoes)
{
    auto dialog = open(0, 0);
    owner.cancelNext = true;
    bool shown = false;
    closePreviewWhenShown(shown);
    click(dialog.get(), "cmdPR_3");
    // Lets the waiting timer fire while no preview is up. Left pending, it could close the second
    // preview in place of the timer set for it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialog->ProPreViewCancelFlg, 0);
    EXPECT_FALSE(dialog->busy());

    closePreviewWhenShown(shown);
    click(dialog.get(), "cmdPR_3");
    EXPECT_TRUE(shown);
    // The cancelled run counts as well, since it was stopped inside the owner and not before it.
    EXPECT_EQ(owner.codes.size(), 2u);
    EXPECT_EQ(common::PrnTarget, nullptr) << "the closed preview's control is not a target";
}

TEST_F(PrintStart, CancelledPrintDoesNotStopTheNextPreview)
{
    pdfNamed(QStringLiteral("prselect-cancelled"));
    auto dialog = open(0, 0);
    // Here the cancel comes from a print and not from a preview, to show that its flag does not
    // carry over to the other button.
    owner.cancelNext = true;
    click(dialog.get(), "cmdPR_0");
    bool shown = false;
    closePreviewWhenShown(shown);
    click(dialog.get(), "cmdPR_3");
    EXPECT_TRUE(shown);
}

// While the owner draws, the dialog's buttons still take clicks (the drawing lets events
// run): a second print starts nothing, the close box is refused, and 閉じる takes effect
// once the drawing is done.
TEST_F(PrintStart, BusyDialogStartsNothingAndClosesOnlyAfterTheDrawing)
{
    pdfNamed(QStringLiteral("prselect-busy"));
    // Released from the unique_ptr because the dialog is closed in the middle of its own click
    // handler. The QPointer becomes null if the dialog is destroyed on the way, and the delete at
    // the end then does nothing.
    auto* dialog = open(0, 0).release();
    QPointer<frmPRSELECT> alive(dialog);
    bool stillOpenAfterCloseBox = false;
    bool stillOpenAfterClose = false;
    bool once = true;
    owner.during = [&] {
        // The hook runs on each PRStart. Without this guard, a second print that did start would
        // call the hook again and click again without end.
        if (!once) return;
        once = false;
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
        dialog->close();
        stillOpenAfterCloseBox = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
        stillOpenAfterClose = dialog->isVisible();
    };
    // Closing is asked for twice during the drawing, by the close box and by the button, yet the
    // dialog must report its unloading once.
    int unloads = 0;
    QObject::connect(dialog, &frmPRSELECT::ULoadForm, [&] { ++unloads; });
    click(dialog, "cmdPR_0");
    EXPECT_EQ(owner.codes.size(), 1u) << "the click during the drawing started nothing";
    EXPECT_TRUE(stillOpenAfterCloseBox);
    EXPECT_TRUE(stillOpenAfterClose);
    EXPECT_FALSE(dialog->isVisible()) << "閉じる took effect after the drawing";
    EXPECT_EQ(unloads, 1);
    delete alive.data();
}

// Shown modally over a modal opener, the dialog still shows the cancel window, as a window of
// its own, so the user can stop a long print.
TEST_F(PrintStart, ModalUseShowsACancelWindowThatTakesClicks)
{
    pdfNamed(QStringLiteral("prselect-modal"));
    frmPRSELECT dialog;
    dialog.setTitleCap(QStringLiteral("口座一覧を印刷します。"));
    dialog.setProPrintModal(1);
    dialog.SetForm(&owner);
    // exec blocks until the dialog closes, so the clicks are queued first and run inside its event
    // loop. The close at the end is what lets exec return.
    QTimer::singleShot(0, [&] {
        click(&dialog, "cmdPR_0");
        dialog.close();
    });
    dialog.exec();
    EXPECT_TRUE(owner.cancelVisible);
    // A modal dialog blocks input to other windows except its own children, so the cancel window
    // can take clicks only as a child of this dialog.
    EXPECT_EQ(owner.cancelParent, &dialog);
    EXPECT_EQ(dialog.ProPrintModal(), 0) << "set back when the dialog unloads";
}

TEST_F(PrintStart, PrinterSetUpHoldsForTheNextPrints)
{
    const QString pdf = pdfNamed(QStringLiteral("prselect-setup"));
    // Starts from colour mode 2, so the 1 checked below can only come from the set-up.
    platform::printer::systemPrinter().setColorMode(2);
    auto dialog = open(0, 0);
    // Takes the place of the system's set-up dialog: it picks greyscale and returns true, as if
    // the user had accepted.
    platform::printer::setPrintDialogRunner([](QPrinter& printer, QWidget*) {
        printer.setColorMode(QPrinter::GrayScale);
        return true;
    });
    click(dialog.get(), "cmdPR_1");
    EXPECT_EQ(common::PrnColorMode, 1);
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(platform::printer::systemPrinter().ColorMode(), 1);
    // A second print shows that the first one did not use the setting up.
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(platform::printer::systemPrinter().ColorMode(), 1) << "and for the one after";
    dialog->close();
    // The system printer is shared by the whole test program, so the mode is put back for the
    // tests that follow.
    platform::printer::systemPrinter().setColorMode(2);
}

}  // namespace
}  // namespace homeledger
