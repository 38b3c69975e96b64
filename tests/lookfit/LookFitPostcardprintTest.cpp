// Every window the postcard program registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "common/ui/WindowRegistry.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/ProgramStart.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/CGoToRecordDialog.h"
#include "postcardprint/views/CPrintingDlg.h"
#include "postcardprint/views/IHeadView.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

TEST(LookFitPostcardprint, EveryWindowShowsItsContentWhole)
{
    using namespace postcardprint;
    CLane2App& app = CLane2App::instance();
    // The application object is a single shared instance, so it is reset first; the message
    // handler and profile path set below must come after this or the reset could undo them.
    app.reset();
    // The program's start keeps every dialog over its owner and inside its screen.
    static const bool keeping = (platform::ui::keepWindowsWithOwners(*qApp), true);
    (void)keeping;
    // Messages are dropped, so none of them halts the run waiting for an answer.
    app.messageBox = [](const QString&) {};
    app.profilePath = platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    RegisterPostcardWindows();
    Lane2Shell shell;
    // The link reports its program as running and accepts each start request without launching a
    // process, which keeps the test inside this one program.
    shell.link().isRunning = [] { return true; };
    shell.link().startProcess = [](const QString&, const QStringList&, const QString&) {
        return true;
    };
    // The factory is put in place before InitInstance and builds a new list of three named records
    // on each call, so the address side has people to show.
    shell.makeAddressRecords = [] {
        auto records = std::make_unique<test::ListedRecords>();
        records->records = test::ListedRecords::Named(3);
        return records;
    };
    // Each opener below works through the shell, so a failed start ends the test here.
    ASSERT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/ORBWIDE6")})));
    QApplication::processEvents();

    lookfit::ProgramRun run;
    run.program = QStringLiteral("postcardprint");
    run.mainWindow = shell.mainFrame();
    // This hands back the frame the start already made rather than creating a second one.
    run.openers.insert(QStringLiteral("CMainFrame"),
                       [&shell]() -> QWidget* { return shell.mainFrame(); });
    // The address side is opened first because the view and frame are fetched from the shell
    // afterwards. The default frames are added to the view so that the side is not pictured
    // without them.
    run.openers.insert(QStringLiteral("CHeadFrame"), [&shell]() -> QWidget* {
        shell.OnAddressSide();
        if (IHeadView* view = shell.GetHeadView()) view->AddDefaultFrames({17, 5, 7});
        return shell.GetHeadFrame();
    });
    run.openers.insert(QStringLiteral("CTailFrame"), [&shell]() -> QWidget* {
        shell.OnPictureSide();
        return shell.GetTailFrame();
    });
    run.openers.insert(QStringLiteral("CGoToRecordDialog"), [&shell]() -> QWidget* {
        auto* dialog = common::WindowRegistry::CreateAs<CGoToRecordDialog>(
            QStringLiteral("CGoToRecordDialog"), shell.mainFrame());
        // The two numbers are given directly and do not come from the three records above.
        if (dialog) dialog->setRecord(2, 12);
        return dialog;
    });
    // The box a print run shows while it sends its pages, as a run of the family's layout names
    // it.
    run.openers.insert(QStringLiteral("CPrintingDlg"), [&shell]() -> QWidget* {
        // The box is built directly, not through the window registry, with the main frame as its
        // parent.
        auto* box = new CPrintingDlg(QStringLiteral("年賀状2027（宛名面）.QLF"),
                                     QStringLiteral("PDF"), shell.mainFrame());
        // Without this attribute a closed box would only be hidden and would stay a child of the
        // main frame until that frame is destroyed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        return box;
    });
    // The dialogs take the main frame as their parent and the sides are opened through its shell,
    // so it has to outlast each single window's check.
    run.kept = {shell.mainFrame()};
    // The modified flag is cleared before the side closes, so the frames added by the opener do
    // not count as unsaved changes. The argument picks the side: true for the address side, false
    // for the picture side.
    run.closers.insert(QStringLiteral("CHeadFrame"), [&shell] {
        if (shell.GetHeadDoc()) shell.GetHeadDoc()->SetModifiedFlag(false);
        shell.closeSide(true);
    });
    run.closers.insert(QStringLiteral("CTailFrame"), [&shell] {
        if (shell.GetTailDoc()) shell.GetTailDoc()->SetModifiedFlag(false);
        shell.closeSide(false);
    });
    // The openers and closers hold the shell by reference, so the run has to finish while that
    // local object is still alive.
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    // The names of windows that did not open are joined into the failure message, so a failure
    // shows which ones to look at.
    EXPECT_TRUE(report.notOpened.isEmpty()) << report.notOpened.join(',').toStdString();
}

}  // namespace
