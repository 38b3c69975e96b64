// The postcard program's windows as a person uses them: the strip, the address side with its
// fields, paging and printing to PDF, and the program's start and end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtEndian>

#include "TestHelpers.h"
#include "WindowTestHelpers.h"
#include "common/postcardlink/HandOverRecord.h"
#include "common/postcardlink/PostcardNotifier.h"
#include "platform/automation/ClassServer.h"
#include "platform/ini/Profile.h"
#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLanePreviewView.h"
#include "postcardprint/app/CLauncherButton.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/CSubIcon.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/Lane2Messages.h"
#include "postcardprint/app/Lane2Pictures.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/app/QlnCommandTarget.h"
#include "postcardprint/document/CPostOleObject.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/images/Images.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/CAutoImeEdit.h"
#include "postcardprint/views/CHeadView.h"
#include "postcardprint/views/CTextInputDlg.h"
#include "postcardprint/views/FrameTypes.h"
#include "postcardprint/views/ViewGeometry.h"

using namespace postcardprint;

namespace {

template <class T>
T* child(QWidget* parent, const char* name)
{
    // The search goes through all descendants, by object name and type. A miss records a failure
    // but does not stop the test, and the caller gets null.
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A button of a bar by its command's name: a tool button, or a button the small icon window
// draws itself (its marker takes the click to the bar). The command is posted; it has run once
// the events are through.
void clickTool(QWidget* frame, const char* name)
{
    // Looked up as a plain QWidget, because the name may belong to a tool button or to a marker
    // that the icon window lays over a button it draws.
    auto* button = frame->findChild<QWidget*>(QString::fromLatin1(name));
    // An ASSERT in a helper leaves the helper, not the test that called it; the caller's next
    // check runs on regardless.
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

}  // namespace

class PostcardWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first, since it clears the application object that the profile path is
        // then written to. The pointer leads to one static list, which is emptied here for each
        // test.
        messages = &test::resetContext();
        RegisterPostcardWindows();
        // Each test gets a fresh folder, so settings, window places and recent files of one test
        // cannot reach another.
        CLane2App::instance().profilePath =
            platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
        shell = std::make_unique<Lane2Shell>();
        // The address book's program in the install folder (started only in the record).
        const QString bin = platform::testing::makeTempFolder();
        // An empty file with the execute right is enough to stand for the program. It is created
        // by the open and closed when SetUp returns; it is not run, because startProcess below is
        // replaced.
        QFile book(bin + QStringLiteral("addressbook"));
        book.open(QIODevice::WriteOnly);
        book.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        shell->link().programFolder = bin;
        // The member is read at each call, so a test can let the address book appear or vanish in
        // mid-run by assigning bookRuns.
        shell->link().isRunning = [this] { return bookRuns; };
        // A start is recorded as one list with the program first and its arguments after it, so
        // started[0].mid(1) gives the arguments alone. Returning true reports a successful start.
        shell->link().startProcess = [this](const QString& p, const QStringList& a,
                                            const QString&) {
            started << (QStringList{p} + a);
            return true;
        };
        // The shell calls this when it needs records, and recordCount is read at that moment. A
        // test that wants another count sets it before it opens the address side.
        shell->makeAddressRecords = [this] {
            auto records = std::make_unique<test::ListedRecords>();
            records->records = test::ListedRecords::Named(recordCount);
            // The caller of the factory owns the records. This raw pointer only lets a test look
            // at the current position, and it is valid as long as that owner keeps them.
            links.push_back(records.get());
            return records;
        };
    }
    void TearDown() override
    {
        // The chooser is reached through a static function, so one installed by a printing test
        // would otherwise still be in place for the next test.
        CHeadView::printChooser() = nullptr;
        // The shell's callbacks use members of this fixture. Members declared after the shell
        // would be destroyed before it, so it is released here, while they all still exist.
        shell.reset();
    }
    // Parses the switches as the program does and brings the strip up. The parsed command is kept
    // in a member, and the event loop is run once so that posted start-up work is done before the
    // test goes on.
    void start(const QStringList& arguments)
    {
        command = ParseLane2Command(arguments);
        ASSERT_TRUE(shell->InitInstance(command));
        QApplication::processEvents();
    }

    QStringList* messages = nullptr;
    std::unique_ptr<Lane2Shell> shell;
    Lane2Command command;
    // Read by the link each time it asks whether the address book runs. When it is false at the
    // start, the shell launches the book and `started` gets an entry.
    bool bookRuns = true;
    int recordCount = 3;
    QList<QStringList> started;
    std::vector<test::ListedRecords*> links;
};

TEST_F(PostcardWindows, ANewUserLaysOutTheAddressSideAndPrintsEveryCardToPdf)
{
    // The PDF is checked through an external text extractor. Without it the page checks could say
    // nothing, so the test stops here.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    // With no address book running, InitInstance has to start one, which the record below shows.
    bookRuns = false;
    start({QStringLiteral("/LANE6"), QStringLiteral("/tmp/orbwide.csv")});
    CMainFrame* strip = shell->mainFrame();
    ASSERT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->width(), 800);
    // The address book was started beside the strip with the same arguments.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].mid(1), (QStringList{"/LANE6", "/tmp/orbwide.csv"}));
    // From here on the book counts as running, so the printing further down finds it without
    // another start.
    bookRuns = true;

    auto* side = child<CLauncherButton>(strip, "cmdAddressSide");
    ASSERT_TRUE(side->isEnabled());
    EXPECT_EQ(side->toolTip(), QString::fromUtf8("はがき表面作成"));
    QTest::mouseClick(side, Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    // The frame opens its view as a CHeadView; the cast reaches the record functions that the base
    // view does not offer.
    auto* view = dynamic_cast<CHeadView*>(frame->view());
    // No fields yet: no pages to turn.
    EXPECT_EQ(frame->statusBarOfFrame()->pane(0)->text(), QString());

    // The fields: the frame sheet adds the name and the address.
    test::onNextDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("chkName"))->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("chkAddress"))->setChecked(true);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    // The command opens the sheet armed above. Both ticked boxes become frames, and with fields in
    // the layout the page pane gets its text.
    clickTool(frame, "cmd32780");
    ASSERT_EQ(view->GetDocument()->items().size(), 2u);
    // Both numbers are right-aligned in five places: record 1 of 3 gives four blanks and "1", a
    // slash, four blanks and "3".
    EXPECT_EQ(frame->statusBarOfFrame()->pane(0)->text(), QStringLiteral("    1/    3 Page"));

    view->setFocus();
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(frame->statusBarOfFrame()->pane(0)->text(), QStringLiteral("    2/    3 Page"));
    // Paging moves the address book's own position too. That position counts from 0, so the second
    // page is index 1.
    EXPECT_EQ(links.back()->current, 1);
    EXPECT_EQ(platform::text::fromCp932(view->currentRecord().fields[CsvPerson::Name]),
              QString::fromUtf8("宛名2"));
    const QString picture = platform::testing::artifactFolder() + "postcard-address-side.png";
    frame->grab().save(picture);

    const QString pdf = platform::testing::artifactFolder() + "postcard-from-window.pdf";
    // A file left from an earlier run is removed, so that a print that writes nothing cannot pass
    // on old output.
    QFile::remove(pdf);
    QPdfWriter writer(pdf);
    // The writer has to be installed before the print command, which would otherwise ask for a
    // printer.
    test::printAddressSideInto(writer);
    clickTool(frame, "cmd57607");
    const auto words = test::pdfWords(pdf);
    // Each card: the address down the right column, the name (digits set upright, full width)
    // in the column left of it.
    for (int n = 1; n <= 3; ++n) {
        // U+FF10 is the full-width zero, so n = 1 gives U+FF11, "１". The expected text of the
        // first card is then "東京都千代田区１番宛名１".
        const QChar digit(0xFF10 + n);
        EXPECT_EQ(test::pageCharacters(words, n),
                  QString::fromUtf8("東京都千代田区") + digit + QString::fromUtf8("番宛名") + digit)
            << n;
    }
    // An empty fourth page shows that the run ended with the third record.
    EXPECT_EQ(test::pageCharacters(words, 4), QString());
    // After the run the address book and the view are back on the record shown before.
    EXPECT_EQ(links.back()->current, 1);
    // The run walked through all three records, yet page 2 is back in the pane.
    EXPECT_EQ(frame->statusBarOfFrame()->pane(0)->text(), QStringLiteral("    2/    3 Page"));
    EXPECT_TRUE(messages->isEmpty()) << messages->join('|').toStdString();
}

TEST_F(PostcardWindows, CancelInThePrintingBoxStopsTheRunAfterThePageBeingPrinted)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    start({QStringLiteral("/LANE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    test::onNextDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("chkName"))->setChecked(true);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    clickTool(frame, "cmd32780");
    // One name field is enough for a page per record, so a full run would give three pages.
    ASSERT_EQ(frame->view()->GetDocument()->items().size(), 1u);

    const QString pdf = platform::testing::artifactFolder() + "postcard-cancelled.pdf";
    QFile::remove(pdf);
    QPdfWriter writer(pdf);
    test::printAddressSideInto(writer);
    // The box is up while the pages go out; the person presses ｷｬﾝｾﾙ as soon as it shows.
    QString caption, document, particle;
    bool pressed = false;
    QTimer watch;
    // The print run keeps this function busy, so the box can only be answered from inside the run.
    // The timer looks through the top-level windows whenever the run lets events through.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QDialog*>(w);
            // Once pressed, every further tick and every further window is skipped, so Cancel is
            // clicked a single time.
            if (pressed || !box || box->objectName() != QStringLiteral("CPrintingDlg") ||
                !box->isVisible())
                continue;
            // The texts are copied before the click, because the box may be gone when the run
            // returns; the checks follow after it.
            caption = box->windowTitle();
            document = child<QLabel>(box, "lblDocument")->text();
            particle = child<QLabel>(box, "lblTo")->text();
            auto* cancel = child<QPushButton>(box, "cmdCancel");
            EXPECT_EQ(cancel->text(), QString::fromUtf8("ｷｬﾝｾﾙ"));
            QTest::mouseClick(cancel, Qt::LeftButton);
            pressed = true;
        }
    });
    // An interval of 0 fires on each pass of the event loop, which catches the box at its first
    // chance, before a second page has gone out.
    watch.start(0);
    clickTool(frame, "cmd57607");
    // The timer is stopped before anything else opens, so its slot does not run on during the
    // checks.
    watch.stop();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(caption, QString::fromUtf8("印刷中"));
    EXPECT_EQ(document, frame->view()->GetDocument()->title);
    EXPECT_EQ(particle, QString::fromUtf8("を"));
    // Three records, one card printed: the run stopped after the page it was on.
    const auto words = test::pdfWords(pdf);
    EXPECT_EQ(test::pageCharacters(words, 1), QString::fromUtf8("宛名１"));
    EXPECT_EQ(test::pageCharacters(words, 2), QString());
    // A cancelled run has to clear the printing flag as a finished one does; while it is set, the
    // notices of the address book do not move the view.
    EXPECT_FALSE(CLane2App::instance().printing);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QStringLiteral("CPrintingDlg") && w->isVisible());
    EXPECT_TRUE(messages->isEmpty()) << messages->join('|').toStdString();
}

TEST_F(PostcardWindows, ThePictureSidesMenusCarryTheirMnemonicsAndKeyNames)
{
    start({QStringLiteral("/LANE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    ASSERT_NE(frame, nullptr);
    // In each caption "&" marks the mnemonic letter, and the text after a tab is the key name
    // shown at the right of the menu. That key name is only text and binds nothing by itself.
    const QList<QPair<const char*, const char*>> captions = {
        {"mnu32781", "&50%"},
        {"mnu32782", "&75%"},
        {"mnu32783", "&100%"},
        {"mnu32846", "&150%"},
        {"mnu32784", "&200%"},
        {"mnu32785", "全体表示(&T)"},
        {"mnu32809", "手前に配置(&T)"},
        {"mnu32810", "後ろに配置(&B)"},
        {"mnu2707", "次の枠へ(&N)\tTAB"},
        {"mnu32808", "前の枠へ(&P)\tShift+TAB"},
    };
    for (const auto& [name, caption] : captions) {
        QAction* a = child<QAction>(frame, name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(caption)) << name;
    }
    // The bound keys are the ones the captions show.
    EXPECT_EQ(child<QAction>(frame, "mnu32809")->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::Key_Return));
    EXPECT_EQ(child<QAction>(frame, "mnu32810")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_Return));
    // The caption names TAB, but no shortcut is bound to the action: the view handles the Tab key
    // itself.
    EXPECT_TRUE(child<QAction>(frame, "mnu2707")->shortcut().isEmpty());
}

TEST_F(PostcardWindows, TheStripsSystemMenuOffersTheWindowsOwnItemsBeforeTheProgramsCommands)
{
    bookRuns = false;
    start({QStringLiteral("/ORBWIDE6")});
    CMainFrame* strip = shell->mainFrame();
    // A right click anywhere on the strip opens the menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            strip->mapToGlobal(QPoint(5, 5)));
    // The event goes straight to the strip. The menu may come up a little later, so its visibility
    // is waited for below.
    QApplication::sendEvent(strip, &click);
    auto* menu = child<QMenu>(strip, "mnuSystem");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
    QStringList items;
    // The menu is flattened into one string: "-" for a separator, and "*" after the text of an
    // item that is off. Order, grouping and state are thus compared in one step.
    for (const QAction* a : menu->actions())
        items << (a->isSeparator()
                      ? QStringLiteral("-")
                      : a->text() + (a->isEnabled() ? QString() : QStringLiteral("*")));
    // Restore, size and maximise are marked as off, while move, minimise and close can be chosen.
    // The program's own commands follow after the second separator.
    EXPECT_EQ(
        items.join(QLatin1Char('|')),
        QString::fromUtf8("元のサイズに戻す(&R)*|移動(&M)|サイズ変更(&S)*|最小化(&N)|最大化(&X)*|-|"
                          "閉じる(&C)\tAlt+F4|-|ヘルプ目次|-|住所録|はがき表面|はがき裏面|差出人|"
                          "宛名印刷|裏面印刷|終了"));
    menu->hide();
    auto* minimize = child<QAction>(strip, "mnuMinimize");
    auto* closing = child<QAction>(strip, "mnuClose");
    ASSERT_TRUE(minimize && closing);
    minimize->trigger();
    // The window system carries the change out in its own time, so the state is waited for and not
    // read at once.
    EXPECT_TRUE(QTest::qWaitFor([strip] { return strip->isMinimized(); }, 5000));
    // Closing from the menu ends the program as its exit button does.
    strip->showNormal();
    closing->trigger();
    EXPECT_TRUE(QTest::qWaitFor([strip] { return !strip->isVisible(); }, 5000));
}

TEST_F(PostcardWindows, ALauncherButtonLightsUnderThePointerAndAnswersTabAndEnter)
{
    start({QStringLiteral("/ORBWIDE6")});
    CMainFrame* strip = shell->mainFrame();
    strip->activateWindow();
    // The keyboard focus checked below exists only in the active window, so the test waits until
    // the strip is that window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(strip));
    auto* front = child<CLauncherButton>(strip, "cmdAddressSide");
    auto* back = child<CLauncherButton>(strip, "cmdPictureSide");
    // The pointer over a button lights it with a raised frame and a pointing hand.
    QTest::mouseMove(front, front->rect().center());
    EXPECT_TRUE(front->isHot());
    EXPECT_EQ(front->cursor().shape(), Qt::PointingHandCursor);
    // The corner pixel belongs to the button's frame: white for the raised look here, black once
    // the button is held down.
    EXPECT_EQ(QColor(front->grab().toImage().pixel(0, 0)), QColor(Qt::white));
    QTest::mouseMove(back, back->rect().center());
    EXPECT_FALSE(front->isHot());
    EXPECT_TRUE(back->isHot());
    // Held down it sinks: the frame's dark side comes to the top and left.
    QTest::mousePress(back, Qt::LeftButton, {}, back->rect().center());
    EXPECT_EQ(QColor(back->grab().toImage().pixel(0, 0)), QColor(Qt::black));
    // The held press is undone by hand. A release event would complete a click and open the
    // picture side in the middle of the test.
    back->setDown(false);
    back->clearMarks();

    // Tab walks the buttons and leaves the last for the strip; Enter gives the command.
    std::vector<int> commands;
    // Command numbers are collected as the strip gives them out, which lets the Enter key be
    // checked without looking at what each command does.
    QObject::connect(strip, &CMainFrame::command, strip,
                     [&commands](int id) { commands.push_back(id); });
    auto* sender = child<CLauncherButton>(strip, "cmdSender");
    auto* exit = child<CLauncherButton>(strip, "cmdExit");
    auto* book = child<CLauncherButton>(strip, "cmdAddressBook");
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Tab);
    EXPECT_TRUE(sender->hasFocus());
    // The sender list is answered at once: nobody chooses.
    const std::function<int()> chooser = platform::qln3cmn32::senderChooser();
    platform::qln3cmn32::senderChooser() = [] { return -1; };
    QTest::keyClick(sender, Qt::Key_Return);
    platform::qln3cmn32::senderChooser() = chooser;
    // Enter on the sender button gives command 35 once, and the Tab before it has added nothing.
    EXPECT_EQ(commands, std::vector<int>{35});
    QTest::keyClick(sender, Qt::Key_Tab);
    EXPECT_TRUE(exit->hasFocus());
    QTest::keyClick(exit, Qt::Key_Tab);
    // After the last button Tab gives the focus to the strip itself and does not wrap directly to
    // the first button.
    EXPECT_EQ(QApplication::focusWidget(), strip);
    // Tab on the strip itself starts again at the first button; Shift+Tab there stays.
    QTest::keyClick(strip, Qt::Key_Tab);
    EXPECT_TRUE(book->hasFocus());
    // Shift+Tab on the first button goes to the strip as well, so the strip is the stop at both
    // ends of the row.
    QTest::keyClick(book, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), strip);
    QTest::keyClick(strip, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), strip);

    // While the address side is the active window its own button stays dark; a document frame
    // over the strip darkens every button under it.
    QTest::mouseClick(front, Qt::LeftButton);
    CHeadFrame* head = shell->GetHeadFrame();
    ASSERT_NE(head, nullptr);
    head->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(head));
    // Both points are in screen coordinates and the strip does not move afterwards, so they serve
    // for the remaining checks while only the document frame is moved.
    const QPoint frontCentre = front->mapToGlobal(front->rect().center());
    const QPoint backCentre = back->mapToGlobal(back->rect().center());
    // 40 pixels below the strip the frame covers no button. The address side's button is then
    // blocked because its own frame is active, and the other one stays free.
    head->move(strip->frameGeometry().bottomLeft() + QPoint(0, 40));
    EXPECT_TRUE(front->blocked(frontCentre));
    EXPECT_FALSE(back->blocked(backCentre));
    // The frame's corner now lies 10 pixels above and left of the picture button's centre, so the
    // frame covers that point and the button is blocked.
    head->move(backCentre - QPoint(10, 10));
    EXPECT_TRUE(back->blocked(backCentre));
    strip->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(strip));
    head->move(strip->frameGeometry().bottomLeft() + QPoint(0, 40));
    // With the strip active and the frame out of the way both reasons are gone, and the same point
    // is free again.
    EXPECT_FALSE(front->blocked(frontCentre));
}

TEST_F(PostcardWindows, TheAddressBookButtonBringsARunningBookForwardOrStartsIt)
{
    bookRuns = false;
    start({QStringLiteral("/LANE6")});
    int shown = 0;
    // Returning true says that the window was found and brought forward, so no start should
    // follow.
    shell->link().showBookWindow = [&shown] {
        ++shown;
        return true;
    };
    struct Case
    {
        bool runs;
        int shown, started;
    };
    // A running book is shown once and not started; one that is not running is started once and
    // not shown.
    const Case cases[] = {{true, 1, 0}, {false, 0, 1}};
    for (const Case& c : cases) {
        bookRuns = c.runs;
        shown = 0;
        // The shell had already started a book when it came up, so the record is emptied before
        // each click is counted.
        started.clear();
        QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressBook"),
                          Qt::LeftButton);
        EXPECT_EQ(shown, c.shown) << c.runs;
        EXPECT_EQ(started.size(), c.started) << c.runs;
    }
}

TEST_F(PostcardWindows, AClosedSideFrameLeavesWhatItShowedInTheProfile)
{
    start({QStringLiteral("/LANE6")});
    struct Case
    {
        const char* button;
        const char* key;
        bool grey;
        // The value expected in the profile: 1 | 2 = 3 for the address side as it opens, and 1 | 2
        // | 8 = 11 for the picture side, whose picture frames are greyed before it is closed.
        int stored;
    };
    // The picture side's edit menu greys its picture frames.
    const Case cases[] = {{"cmdAddressSide", "HFRM_ATR", false, 1 | 2},
                          {"cmdPictureSide", "TFRM_ATR", true, 1 | 2 | 8}};
    for (const Case& c : cases) {
        QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), c.button), Qt::LeftButton);
        const bool head = QLatin1String(c.key) == QLatin1String("HFRM_ATR");
        // The two frames are different types, and the conditional expression needs one, so both
        // are cast to their common base.
        QMainWindow* frame = head ? static_cast<QMainWindow*>(shell->GetHeadFrame())
                                  : static_cast<QMainWindow*>(shell->GetTailFrame());
        ASSERT_NE(frame, nullptr) << c.key;
        if (c.grey) child<QAction>(frame, "mnu32779")->trigger();
        frame->close();
        // The frame does not go inside close(). The shell's getter turns null once it has really
        // gone, and the profile is read after that.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return head ? !shell->GetHeadFrame() : !shell->GetTailFrame(); }, 5000));
        // The default of -1 tells a key that was not written from a stored 0.
        EXPECT_EQ(platform::ini::getInt(CLane2App::instance().profilePath,
                                        QStringLiteral("Settings"), QString::fromLatin1(c.key), -1),
                  c.stored)
            << c.key;
    }
}

TEST_F(PostcardWindows, APressInTheFramesBottomRightCornerSizesTheWindow)
{
    start({QStringLiteral("/LANE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    ASSERT_NE(frame, nullptr);
    int resized = 0;
    // The hook takes the place of the real resize, which would hand the pointer to the window
    // system; the test only counts how often it is called.
    frame->startCornerResize = [&resized] { ++resized; };
    struct Case
    {
        int fromRight, fromBottom;
        bool sizes;
    };
    // On the frame or its status bar within 32 pixels of the corner it sizes; a little further
    // in it does not.
    const Case cases[] = {{4, 4, true}, {30, 8, true}, {40, 4, false}, {4, 40, false}};
    for (const Case& c : cases) {
        resized = 0;
        // The table measures from the bottom right corner, so on a frame 800 wide 30 from the
        // right is x = 770.
        const QPoint at(frame->width() - c.fromRight, frame->height() - c.fromBottom);
        // The press is given to the child under the point, in that child's coordinates, as a real
        // one would be. Where no child lies there the frame itself takes it.
        QWidget* under = frame->childAt(at);
        QWidget* target = under ? under : frame;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(frame, at));
        EXPECT_EQ(resized, c.sizes ? 1 : 0) << c.fromRight << "," << c.fromBottom;
    }
}

TEST_F(PostcardWindows, ThePrintCommandReportsAnAddressBookWithoutAFile)
{
    bookRuns = false;
    start({QStringLiteral("/LANE6")});
    started.clear();
    // The address book comes up and says it has no address file.
    shell->link().startProcess = [this](const QString&, const QStringList&, const QString&) {
        bookRuns = true;
        QTimer::singleShot(20, [this] {
            shell->mainFrame()->OnQlnCommand(common::postcardlink::QLNCMD_NOFILE, 0, {});
        });
        return true;
    };
    bookRuns = false;
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    // A layout with a name field: an empty one offers no print.
    CBaseView* view = dynamic_cast<CBaseView*>(shell->GetHeadFrame()->view());
    // The field is made directly in the document, which the view does not notice. The signal sent
    // next is what brings the print button up to date.
    ASSERT_NE(view->GetDocument()->CreateObjectForCode(TypeCode::NameRenmei), nullptr);
    Q_EMIT view->commandsChanged();
    clickTool(shell->GetHeadFrame(), "cmd57607");
    EXPECT_EQ(messages->join('|'), QString::fromUtf8("住所録ファイルを読み込んでください"));
    // The strip stores the answer in the application object, where the waiting print command can
    // read it.
    EXPECT_EQ(CLane2App::instance().AddressBookReply, common::postcardlink::QLNCMD_NOFILE);
}

TEST_F(PostcardWindows, AddressBookNoticesMoveTheViewAndTheStripClosesOnCode107)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    auto* view = dynamic_cast<CHeadView*>(shell->GetHeadFrame()->view());
    // A name field makes the layout one with records, so that a notice has something to move.
    view->AddDefaultFrames({17});
    common::postcardlink::HandOverBuffer buffer;
    buffer.name = QString::fromUtf8("佐藤　一郎");
    buffer.address = QString::fromUtf8("大阪府大阪市北区");
    buffer.sender = 2;
    const QByteArray bytes = common::postcardlink::WriteSharedRecord(buffer);
    // The argument is the record's index from 0, so 2 is the third and last record. Its fields are
    // taken from the bytes sent along, not from the listed records, whose names differ.
    shell->mainFrame()->OnQlnCommand(common::postcardlink::QLNCMD_RECORDCHANGED, 2, bytes);
    EXPECT_EQ(view->currentIndex(), 2);
    EXPECT_EQ(platform::text::fromCp932(view->currentRecord().fields[CsvPerson::Name]),
              QString::fromUtf8("佐藤　一郎"));
    EXPECT_EQ(platform::text::fromCp932(view->currentRecord().fields[CsvPerson::Address]),
              QString::fromUtf8("大阪府大阪市北区"));
    // While printing the notices do not move the view.
    CLane2App::instance().printing = true;
    shell->mainFrame()->OnQlnCommand(common::postcardlink::QLNCMD_RECORDCHANGED, 0, bytes);
    EXPECT_EQ(view->currentIndex(), 2);
    CLane2App::instance().printing = false;

    // The layout is marked as unchanged first, so the close has no edit to deal with.
    view->GetDocument()->SetModifiedFlag(false);
    shell->mainFrame()->OnQlnCommand(common::postcardlink::QLNCMD_CLOSE, 0, {});
    QApplication::processEvents();
    EXPECT_FALSE(shell->mainFrame()->isVisible());
}

TEST_F(PostcardWindows, AFrameIsResizedByTheEdgeOrCornerGrabbedAndThePointerShowsWhich)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    auto* view = dynamic_cast<CHeadView*>(shell->GetHeadFrame()->view());
    CHeadDoc* doc = view->GetDocument();
    view->AddDefaultFrames({0});
    ASSERT_EQ(doc->items().size(), 1u);
    // Both helpers measure anew at each call, first in paper units and then in viewport pixels,
    // because the frame changes from case to case.
    auto rect = [doc] { return doc->items()[0]->GetRect().toQRect(); };
    auto device = [view, &rect] { return view->DocToClient(rect()); };
    // Sends one event to the viewport. `held` gives the buttons down during it: none for a hover
    // or a release, the left one for a press or a drag.
    auto mouse = [view](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    };
    // A press inside selects the frame.
    const QRect d = device();
    mouse(QEvent::MouseButtonPress, d.center(), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, d.center(), Qt::NoButton);

    struct Case
    {
        QPoint grab;
        QPoint by;
        Qt::CursorShape cursor;
        // Each flag says whether that side has to differ after the drag. A side marked false must
        // stay exactly where it was.
        bool left, top, right, bottom;  // which sides move
    };
    // Kept unchanged as the reference of the table, so a case can be recognised by the coordinates
    // it was written with.
    const QRect r0 = device();
    const Case cases[] = {
        {QPoint(r0.left(), r0.center().y()), QPoint(-10, 0), Qt::SizeHorCursor, true, false, false,
         false},
        {QPoint(r0.center().x(), r0.top()), QPoint(0, -10), Qt::SizeVerCursor, false, true, false,
         false},
        {r0.bottomLeft(), QPoint(-10, 10), Qt::SizeBDiagCursor, true, false, false, true},
        {r0.topLeft(), QPoint(-10, -10), Qt::SizeFDiagCursor, true, true, false, false},
    };
    for (const Case& c : cases) {
        const QRect before = rect();
        const QRect dBefore = device();
        // The earlier cases have moved some sides. A grab point at the first left edge is
        // therefore set to the present left edge, and likewise for top, bottom and the centres.
        QPoint grab = c.grab;
        // The case was measured on the first rectangle: follow the sides moved since.
        if (c.grab.x() == r0.left()) grab.setX(dBefore.left());
        if (c.grab.y() == r0.top()) grab.setY(dBefore.top());
        if (c.grab.y() == r0.bottom()) grab.setY(dBefore.bottom());
        if (c.grab.x() == r0.center().x()) grab.setX(dBefore.center().x());
        if (c.grab.y() == r0.center().y()) grab.setY(dBefore.center().y());
        // A move without a button picks the pointer shape. The press that follows at the same
        // point takes hold of the side or corner that the shape announced.
        mouse(QEvent::MouseMove, grab, Qt::NoButton);
        EXPECT_EQ(view->viewport()->cursor().shape(), c.cursor);
        mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton);
        mouse(QEvent::MouseMove, grab + c.by, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, grab + c.by, Qt::NoButton);
        const QRect after = rect();
        // Comparing "has changed" with the flag checks both ways: the grabbed sides moved, and the
        // others did not follow. For the lower left corner that means left and bottom only.
        EXPECT_EQ(after.left() != before.left(), c.left);
        EXPECT_EQ(after.top() != before.top(), c.top);
        EXPECT_EQ(after.right() != before.right(), c.right);
        EXPECT_EQ(after.bottom() != before.bottom(), c.bottom);
        EXPECT_TRUE(doc->IsModified());
    }
    // Inside, away from the edges, the pointer offers a move.
    mouse(QEvent::MouseMove, device().center(), Qt::NoButton);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(PostcardWindows, TheLandscapeNameFieldFramesAndDroppedPictures)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    auto* view = dynamic_cast<CHeadView*>(shell->GetHeadFrame()->view());
    CHeadDoc* doc = view->GetDocument();
    // Lengths are in tenths of a millimetre, so 1000 by 1480 is a card of 100 by 148 mm; the
    // orientation is set by hand beside the size.
    doc->orientation = 1;
    doc->paperWidth = 1000;
    doc->paperHeight = 1480;
    view->AddDefaultFrames({0});
    ASSERT_EQ(doc->items().size(), 1u);
    // The four numbers are left, top, right and bottom, so the name field is 736 - 209 = 527 wide
    // and 412 - 324 = 88 high.
    EXPECT_EQ(doc->items()[0]->GetRect(), (PRect{209, 324, 736, 412}));

    // A resize to 1.9 mm is refused and changes nothing.
    doc->SetModifiedFlag(false);
    // QRect takes a width and a height, so 19 is the new width, 1.9 mm. The call returns false,
    // and rectangle and modified flag are as before.
    EXPECT_FALSE(view->ResizeCurrent(QRect(209, 324, 19, 88)));
    EXPECT_EQ(messages->join('|'),
              QString::fromUtf8("枠が小さくなりすぎます。\n操作を取り消します。"));
    EXPECT_EQ(doc->items()[0]->GetRect(), (PRect{209, 324, 736, 412}));
    EXPECT_FALSE(doc->IsModified());

    // Three pictures dropped at (300, 400) land 2 mm apart.
    const QString folder = platform::testing::makeTempFolder();
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        files << folder + QStringLiteral("p%1.png").arg(i);
        ASSERT_TRUE(image.save(files.last()));
    }
    // A file that is not a picture of its kind is reported and skipped.
    QFile broken(folder + QStringLiteral("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    messages->clear();
    // The broken file comes last. Three frames join the name field to make four, and the single
    // message belongs to the fourth file.
    view->DropFiles(files + QStringList{broken.fileName()}, QPoint(300, 400));
    ASSERT_EQ(doc->items().size(), 4u);
    // Each further picture is moved by 20 units both ways: left edges 300, 320, 340 and top edges
    // 400, 420, 440.
    EXPECT_EQ(doc->items()[1]->GetRect().left, 300);
    EXPECT_EQ(doc->items()[1]->GetRect().top, 400);
    EXPECT_EQ(doc->items()[2]->GetRect().left, 320);
    EXPECT_EQ(doc->items()[3]->GetRect().top, 440);
    EXPECT_EQ(messages->join('|'), QString::fromUtf8("ファイルが違います"));
    // The failed file does not disturb the selection: the last picture that could be read stays
    // current.
    EXPECT_EQ(view->currentObject(), doc->items()[3].get());

    // Bitmaps named .dib or .RLE are bitmaps too.
    QStringList bitmaps;
    for (const char* name : {"q.dib", "r.RLE"}) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        bitmaps << folder + QString::fromLatin1(name);
        // The format is named because Qt would otherwise choose the writer by the suffix.
        ASSERT_TRUE(image.save(bitmaps.last(), "BMP"));
    }
    messages->clear();
    view->DropFiles(bitmaps, QPoint(300, 600));
    ASSERT_EQ(doc->items().size(), 6u);
    // The two bitmaps come after the four objects already there, at indexes 4 and 5, and each must
    // hold its decoded picture, not just an empty frame.
    for (size_t i : {4u, 5u}) {
        auto* bitmap = dynamic_cast<CPostBitmapObject*>(doc->items()[i].get());
        ASSERT_NE(bitmap, nullptr) << i;
        EXPECT_TRUE(bitmap->hasPicture()) << i;
    }
    EXPECT_TRUE(messages->isEmpty()) << messages->join('|').toStdString();
}

TEST_F(PostcardWindows, ACancelledOffsetDialogLeavesTheLayoutUnchanged)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    auto* view = dynamic_cast<CHeadView*>(shell->GetHeadFrame()->view());
    // Opening the side may have marked the layout, so the flag is cleared to make the dialogs the
    // only cause of a change.
    view->GetDocument()->SetModifiedFlag(false);
    test::onNextDialog([](QDialog* d) { d->reject(); });
    view->OnPrintOffset();
    EXPECT_FALSE(view->GetDocument()->IsModified());
    // Accepting counts as a change even though no value was altered, so the flag shows that the
    // dialog's answer was taken.
    test::onNextDialog([](QDialog* d) { d->accept(); });
    view->OnPrintOffset();
    EXPECT_TRUE(view->GetDocument()->IsModified());
}

TEST_F(PostcardWindows, TheViewMenuTicksTheZoomAndTheFrameLinesAndZoomingStopsAtItsEnds)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    auto* view = frame->view();
    // The palette is found by its type. Its actions 116 and 117 are the steps in and out, as the
    // clicks below show.
    auto* tool = frame->findChild<platform::qln3cmn32::CSubTool*>();
    ASSERT_NE(tool, nullptr);
    // Each step names the item, the zoom index it sets, and whether a further step in or out must
    // be offered. The order jumps about, so that no state is carried over from a neighbouring
    // zoom.
    const struct
    {
        const char* item;
        int zoom;
        bool in, out;
    } steps[] = {
        {"mnu32783", 2, true, true},   // 100 %
        {"mnu32784", 4, false, true},  // 200 %: no further in
        {"mnu32781", 0, true, false},  // 50 %: no further out
        {"mnu32846", 3, true, true},   // 150 %
        {"mnu32782", 1, true, true},   // 75 %
    };
    // The items stand in the order of their zoom index, from 0 for 50 % to 4 for 200 % and 5 for
    // the whole page, so the loop can compare position with zoom.
    const char* items[] = {"mnu32781", "mnu32782", "mnu32783", "mnu32846", "mnu32784", "mnu32785"};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.item);
        child<QAction>(frame, s.item)->trigger();
        EXPECT_EQ(view->zoom(), s.zoom);
        // All six items are checked each time, which also shows that the one ticked before has
        // lost its tick.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(child<QAction>(frame, items[i])->isChecked(), i == s.zoom) << items[i];
        EXPECT_EQ(tool->action(116)->isEnabled(), s.in);
        EXPECT_EQ(tool->action(117)->isEnabled(), s.out);
    }
    // 枠線表示 is ticked while the frame lines are shown.
    QAction* lines = child<QAction>(frame, "mnu32806");
    EXPECT_TRUE(lines->isCheckable());
    EXPECT_TRUE(lines->isChecked());
    lines->trigger();
    EXPECT_FALSE(view->frameLines());
    EXPECT_FALSE(lines->isChecked());
    lines->trigger();
    EXPECT_TRUE(view->frameLines());
    EXPECT_TRUE(lines->isChecked());
    // The palette's buttons step one zoom at a time.
    QTest::mouseClick(tool->widgetForAction(tool->action(116)), Qt::LeftButton);
    // The table ended at 75 %, index 1. One step in gives 2, 100 %, and the step out gives 1
    // again.
    EXPECT_EQ(view->zoom(), 2);
    EXPECT_TRUE(child<QAction>(frame, "mnu32783")->isChecked());
    QTest::mouseClick(tool->widgetForAction(tool->action(117)), Qt::LeftButton);
    EXPECT_EQ(view->zoom(), 1);
    // The whole page: ticked, and zooming either way follows the page's scale.
    child<QAction>(frame, "mnu32785")->trigger();
    EXPECT_TRUE(child<QAction>(frame, "mnu32785")->isChecked());
    // What the whole page allows depends on the window's size, so the buttons are compared with
    // the view's own answer and not with fixed values.
    EXPECT_EQ(tool->action(116)->isEnabled(), view->CanZoomIn());
    EXPECT_EQ(tool->action(117)->isEnabled(), view->CanZoomOut());
}

TEST_F(PostcardWindows, GoToRecordTakesANumberInRange)
{
    // Set before the side opens, since the records are made with the count found at that moment.
    recordCount = 12;
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    auto* view = dynamic_cast<CHeadView*>(shell->GetHeadFrame()->view());
    view->AddDefaultFrames({17});
    test::onNextDialog([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblRange"))->text(),
                  QStringLiteral("1 - 12"));
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("txtRecord"));
        edit->clear();
        // 13 is one past the last record. OK leaves the dialog open, which the visibility check
        // shows while the dialog is still running, and gives one message.
        QTest::keyClicks(edit, QStringLiteral("13"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("12"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    view->OnGoToRecord();
    // People count from 1 and the view from 0, so 12 becomes index 11, the last one, with no way
    // forward.
    EXPECT_EQ(view->currentIndex(), 11);
    EXPECT_FALSE(view->CanMoveForward());
    EXPECT_TRUE(view->CanMoveBack());
    EXPECT_EQ(messages->size(), 1);
    // At the last record Page Down must leave the index alone and not wrap to the first.
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(view->currentIndex(), 11);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(view->currentIndex(), 0);
}

TEST_F(PostcardWindows, TheProgramsDialogsAreCreamWithBlackText)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    auto* view = dynamic_cast<CHeadView*>(shell->GetHeadFrame()->view());
    view->AddDefaultFrames({17});
    QColor back, text;
    // The colours are copied out while the dialog exists; after reject() its palette can no longer
    // be asked.
    test::onNextDialog([&back, &text](QDialog* d) {
        back = d->palette().color(QPalette::Window);
        text = d->findChild<QLabel*>(QStringLiteral("lblRange"))
                   ->palette()
                   .color(QPalette::WindowText);
        d->reject();
    });
    view->OnGoToRecord();
    EXPECT_EQ(back, QColor(255, 252, 196));
    EXPECT_EQ(text, QColor(Qt::black));
    // The new-file sheet has colours of its own.
    test::onNextDialog([&back](QDialog* d) {
        back = d->palette().color(QPalette::Window);
        d->reject();
    });
    shell->OnHeadFileNew(shell->GetHeadFrame());
    // One step of green apart from the other dialogs: 251 here against 252 there.
    EXPECT_EQ(back, QColor(255, 251, 196));
    // The common library's sender list keeps its own look.
    bool listed = false;
    // `back` still holds the colour of the sheet before, which would pass the comparison below by
    // itself. The flag proves that the sender list really came up and replaced it.
    test::onNextDialog([&back, &listed](QDialog* d) {
        listed = true;
        back = d->palette().color(QPalette::Window);
        d->reject();
    });
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdSender"), Qt::LeftButton);
    // The list may appear after the click has returned, so the test lets events run until it has
    // been answered, for at most 10 seconds.
    QTest::qWaitFor([&listed] { return listed; }, 10000);
    EXPECT_TRUE(listed);
    EXPECT_NE(back, QColor(255, 252, 196));
}

TEST_F(PostcardWindows, TheTextDialogTakesTabsAndAppendsAPhraseOnANewLine)
{
    // The dialog is used on its own, without the shell, so what is checked here is its own
    // handling of keys and phrases.
    CTextInputDlg dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.edit()->setFocus();
    QTest::keyClick(dialog.edit(), Qt::Key_Tab);
    // Tab is text here and does not move the focus to the next control as it does in most dialogs.
    EXPECT_TRUE(dialog.edit()->hasFocus());
    EXPECT_EQ(dialog.text(), QStringLiteral("\t"));
    dialog.edit()->undo();
    EXPECT_EQ(dialog.text(), QString());
    QTest::keyClicks(dialog.edit(), QStringLiteral("abc"));
    EXPECT_EQ(dialog.text(), QStringLiteral("abc"));
    // The box already holds text, so the phrase starts a line of its own.
    dialog.insertPhrase(QString::fromUtf8("謹賀新年"));
    EXPECT_EQ(dialog.text(), QString::fromUtf8("abc\n謹賀新年"));
    dialog.setText(QString());
    // In an empty box the phrase becomes the whole text, with no empty line before it.
    dialog.insertPhrase(QString::fromUtf8("謹賀新年"));
    EXPECT_EQ(dialog.text(), QString::fromUtf8("謹賀新年"));
}

struct EndCase
{
    const char* name;
    // The word FILE is replaced by the path of the hand-over file, which is known only when the
    // test runs.
    QStringList arguments;
    // Chooses the program named in the file's header: one outside the suite, or one with the
    // panel's name in a folder that is not the install.
    bool otherProgram;
    int exitCode;
    bool message;
};
// The fixture already derives from Test, so the parameter comes in through WithParamInterface and
// not through a second Test base.
class ProgramEnd : public PostcardWindows, public ::testing::WithParamInterface<EndCase>
{
};
TEST_P(ProgramEnd, HandsBackOnlyToTheSuitesPanel)
{
    const EndCase& c = GetParam();
    const QString folder = platform::testing::makeTempFolder();
    const QString file = folder + QStringLiteral("orbwide.csv");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Backslashes, because "/" separates the parts of the header line.
    const QString program = c.otherProgram ? QStringLiteral("\\usr\\bin\\xterm")
                                           : QStringLiteral("\\nowhere\\infopanel");
    f.write(platform::text::toCp932(QStringLiteral("#GENCSV100/") + program + "/\\usr\\bin") +
            "\r\n");
    // Closed before the program's end is run, so the whole line is on disk when it is read.
    f.close();
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    const Lane2Command end = ParseLane2Command(arguments);
    // An end without any switch gives -1, the others give the 0 passed in. A refused hand-back
    // does not change the exit code.
    EXPECT_EQ(shell->ExitInstance(end, 0), c.exitCode);
    // Nothing outside the install is ever started.
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(messages->size(), c.message ? 1 : 0);
    // The message names the path in forward slashes, so the expected text is built with that form
    // and not with the one written to the file.
    if (c.message)
        EXPECT_EQ(
            messages->first(),
            QString::fromUtf8(
                "%1 の起動に失敗しました。\nインストールが正しく行われているか、ご確認ください。")
                .arg(program == QStringLiteral("\\usr\\bin\\xterm") ? "/usr/bin/xterm"
                                                                    : "/nowhere/infopanel"));
}
// The first three rows ask for no hand-back, so the foreign program in the file is not even
// mentioned. The two rows with upper-case "/LANE6" do ask, and both end with the message, since
// neither program is the panel in the install folder.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramEnd,
    ::testing::Values(EndCase{"NoSwitch", {}, true, -1, false},
                      EndCase{"LowerCaseSwitch", {"/lane6", "FILE"}, true, 0, false},
                      EndCase{"Orbwide", {"/ORBWIDE6", "FILE"}, true, 0, false},
                      EndCase{"AnotherProgram", {"/LANE6", "FILE"}, true, 0, true},
                      EndCase{"PanelOutsideTheInstall", {"/LANE6", "FILE"}, false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The address book's one-way calls reach the strip over a real session bus.
TEST(PostcardLinkOnTheBus, RepliesOfTheAddressBookArriveAtTheStrip)
{
    test::resetContext();
    RegisterPostcardWindows();
    Lane2Shell shell;
    QlnCommandTarget target;
    // The target takes the place of the program's own wiring and passes each call on to the strip,
    // whose return value goes back to the bus side.
    target.handler = [&shell](int code, int argument, const QByteArray& record) {
        return shell.mainFrame()->OnQlnCommand(code, argument, record);
    };
    platform::automation::ClassServer server(&target, QStringLiteral("postcardprint"),
                                             QStringLiteral("quillanev6f"));
    server.setReportUnused(false);
    // The server has to be serving before the notifier looks for a running program, or that search
    // would find nothing.
    ASSERT_EQ(server.start(), platform::automation::ClassServer::StartResult::Serving);
    common::postcardlink::PostcardNotifier notifier;
    ASSERT_TRUE(notifier.postcardRunning());
    ASSERT_TRUE(notifier.post(common::postcardlink::QLNCMD_OPENDONE));
    // Posting returns without waiting for the receiver, so the reply is looked for while events
    // run. It arrives in the application object by way of the strip.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return CLane2App::instance().AddressBookReply == common::postcardlink::QLNCMD_OPENDONE;
        },
        5000));
    // The next test serves the same class name, so this one has to give it up first.
    server.stop();
}

// A second start handed a layout (a layout opened from the desktop while the program runs)
// asks the running program over the bus to show its strip and open the file.
TEST(PostcardLinkOnTheBus, ALayoutHandedToASecondStartOpensInTheRunningProgram)
{
    QlnCommandTarget target;
    int shown = 0;
    QStringList opened;
    // No shell is built here: two small callbacks record what the running program would be asked
    // to do.
    target.show = [&shown] { ++shown; };
    target.open = [&opened](const QString& path) { opened << path; };
    platform::automation::ClassServer server(&target, QStringLiteral("postcardprint"),
                                             QStringLiteral("quillanev6f"));
    server.setReportUnused(false);
    ASSERT_EQ(server.start(), platform::automation::ClassServer::StartResult::Serving);
    // The call is put together by hand from service, path, interface and method, so the test
    // depends on the names another process has to use.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("jp.orvanta.Lumora6.postcardprint"), QStringLiteral("/quillanev6f"),
        QStringLiteral("jp.orvanta.Lumora6.quillanev6f"), QStringLiteral("OpenLayout"));
    call << QStringLiteral("/tmp/お礼.QLR");
    // Without this the message bus might start a program for the name; the call is meant for the
    // one already serving.
    call.setAutoStartService(false);
    QDBusConnection::sessionBus().send(call);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/tmp/お礼.QLR")});
    // The single call does both: it asks for the layout and shows the strip, once.
    EXPECT_EQ(shown, 1);
    server.stop();
}

TEST_F(PostcardWindows, CopiedFramesPasteTwoMillimetresLowerRightThroughThePrivateFormat)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    ASSERT_NE(view, nullptr);
    CBaseDocument* doc = view->GetDocument();
    CPostTextObject* text = doc->CreatePostTextObject();
    // Left, top, right and bottom in tenths of a millimetre: a frame 40 mm wide and 20 mm high.
    text->SetPosition({100, 200, 500, 400}, doc);
    text->SetText(sjis(QString::fromUtf8("謹賀新年")));
    view->Select(text);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(CBaseView::Lane2FrameMime()));
    // The data ends with four zero bytes, which close the list of frames.
    EXPECT_TRUE(data->data(CBaseView::Lane2FrameMime()).endsWith(QByteArray(4, '\0')));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(doc->items().size(), 2u);
    auto* copy = dynamic_cast<CPostTextObject*>(doc->items()[1].get());
    ASSERT_NE(copy, nullptr);
    // Each edge is moved by 20 units, 2 mm, so the copy does not hide the original and keeps its
    // size.
    EXPECT_EQ(copy->GetRect(), (PRect{120, 220, 520, 420}));
    EXPECT_EQ(platform::text::fromCp932(copy->text()), QString::fromUtf8("謹賀新年"));
    EXPECT_EQ(view->currentObject(), copy);

    // A picture travels as its bitmap and comes back as a picture.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString file = platform::testing::makeTempFolder() + QStringLiteral("blue.png");
    ASSERT_TRUE(image.save(file));
    CPostObject* picture = view->InsertPicture(file, QPoint(300, 300));
    ASSERT_NE(picture, nullptr);
    // A FIFO chosen as a picture is refused at once (reading it would wait for a writer).
    const QString fifo = QFileInfo(file).absolutePath() + QStringLiteral("/pipe.png");
    // Opening such a pipe for reading would block until someone writes to it. The test finishes
    // only because the kind of the file is looked at before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    messages->clear();
    EXPECT_EQ(view->InsertPicture(fifo, QPoint(300, 300)), nullptr);
    EXPECT_EQ(messages->join('|'), fifo + QStringLiteral(" はファイルではないため、開けません。"));
    // Two text frames and the first picture: the refused pipe has added nothing.
    ASSERT_EQ(doc->items().size(), 3u);
    view->Select(picture);
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    // Cut removes the picture from the layout, so the paste that follows has to build it from the
    // clipboard alone.
    ASSERT_EQ(doc->items().size(), 2u);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(doc->items().size(), 3u);
    auto* pasted = dynamic_cast<CPostPictureObject*>(doc->items()[2].get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_TRUE(pasted->hasPicture());
    // The picture stood at (300, 300) when it was cut, and the 2 mm step applies after a cut as
    // well.
    EXPECT_EQ(pasted->GetRect().left, 320);
    EXPECT_EQ(pasted->GetRect().top, 320);

    // A metafile picture, which has no bitmap, travels as its own record.
    const auto le16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); };
    const auto le32 = [&](uint32_t v) { return le16(int(v & 0xFFFF)) + le16(int(v >> 16)); };
    // A record begins with its length in 16-bit words. Four bytes of length, two of function and
    // four values of two bytes make 14 bytes, which is 7 words.
    const QByteArray rectangle = le32(7) + le16(0x041B) + le16(800) + le16(800) + le16(0) + le16(0);
    const QByteArray end = le32(3) + le16(0);
    // The header's length field is in words too: 9 for the header and (14 + 6) / 2 = 10 for the
    // two records, 19 in all. The 7 after it is the longest record.
    const QByteArray wmf = le32(0x9AC6CDD7u) + le16(0) + le16(0) + le16(0) + le16(1000) +
                           le16(1000) + le16(1000) + le32(0) + le16(0) + le16(1) + le16(9) +
                           le16(0x300) + le32(uint32_t(9 + (rectangle.size() + end.size()) / 2)) +
                           le16(0) + le32(7) + le16(0) + rectangle + end;
    const QString wmfFile = QFileInfo(file).absolutePath() + QStringLiteral("/square.wmf");
    QFile out(wmfFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(wmf);
    // Closed before the insert, so the view reads a complete file.
    out.close();
    CPostObject* metafile = view->InsertPicture(wmfFile, QPoint(100, 100));
    ASSERT_NE(metafile, nullptr) << messages->join('|').toStdString();
    ASSERT_EQ(doc->items().size(), 4u);
    view->Select(metafile);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(doc->items().size(), 5u);
    // Before the copy there were four objects, so the pasted one is at index 4. The cast shows
    // that it came back as a metafile and not as a bitmap.
    auto* copied = dynamic_cast<CPostMetafileObject*>(doc->items()[4].get());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasPicture());
    // As wide as the paper, it stays on it and comes 2 mm lower.
    EXPECT_EQ(copied->GetRect().top, metafile->GetRect().top + 20);
    // The position was held back at the paper's edge, but the width must not have been cut to make
    // it fit.
    EXPECT_EQ(copied->GetRect().right - copied->GetRect().left,
              metafile->GetRect().right - metafile->GetRect().left);
}

TEST_F(PostcardWindows, TabStepsThroughFramesAndADoubleClickEditsTextOrReplacesAPicture)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    ASSERT_NE(view, nullptr);
    CBaseDocument* doc = view->GetDocument();
    // Tab on a side without objects changes nothing.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(view->currentObject(), nullptr);

    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    text->SetText(sjis(QString::fromUtf8("謹賀新年")));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString folder = platform::testing::makeTempFolder();
    ASSERT_TRUE(image.save(folder + QStringLiteral("red.png")));
    CPostObject* picture = view->InsertPicture(folder + QStringLiteral("red.png"), {300, 500});
    ASSERT_NE(picture, nullptr);
    CPostTextObject* third = doc->CreatePostTextObject();
    third->SetPosition({600, 600, 800, 700}, doc);
    // Inserting a picture makes it current, so the selection is cleared to begin the round from
    // nothing.
    view->Select(nullptr);

    // Three objects, none current: Tab takes the first; after the third none is current; the
    // next Tab starts again. Shift+Tab goes the other way.
    const std::vector<CDocItem*> order{text, picture, third, nullptr, text};
    // Having no current object is a stop of its own between the last frame and the first, which is
    // why null stands in the list.
    for (CDocItem* expected : order) {
        QTest::keyClick(view, Qt::Key_Tab);
        EXPECT_EQ(view->currentObject(), expected);
    }
    // The loop ended on the first frame. One step back gives none, and a second step gives the
    // last frame.
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->currentObject(), nullptr);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->currentObject(), third);

    // A double click on the current text frame opens its text; OK writes the new text.
    view->Select(text);
    doc->SetModifiedFlag(false);
    // The dialog's text is read and written as a Qt property, so the test needs no knowledge of
    // the dialog's type.
    test::onNextDialog([](QDialog* d) {
        EXPECT_EQ(d->property("text").toString(), QString::fromUtf8("謹賀新年"));
        d->setProperty("text", QString::fromUtf8("謹賀新年\n本年もよろしく"));
        d->accept();
    });
    // (150, 250) lies inside the frame, which reaches from 100 to 500 and from 200 to 400.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->DocToClient(QPoint(150, 250)));
    EXPECT_EQ(platform::text::fromCp932(text->text()),
              QString::fromUtf8("謹賀新年\n本年もよろしく"));
    EXPECT_TRUE(doc->IsModified());

    // On a picture it asks for the file that replaces it: a broken file keeps the old one.
    view->Select(picture);
    QFile broken(folder + QStringLiteral("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // The hook stands in for the file dialog. It refers to a local file object, so it must not
    // stay installed beyond this test.
    CBaseView::pictureChooser() = [&](QWidget*) { return broken.fileName(); };
    messages->clear();
    // Return on the current picture does the same as a double click.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(messages->join('|'), QString::fromUtf8("ファイルが違います"));
    ASSERT_EQ(doc->items().size(), 3u);
    // The object is still the same one in the same place of the list, so a failed replacement
    // touches nothing.
    EXPECT_EQ(doc->items()[1].get(), picture);
    QImage bigger(80, 60, QImage::Format_RGB32);
    bigger.fill(Qt::green);
    ASSERT_TRUE(bigger.save(folder + QStringLiteral("green.png")));
    CBaseView::pictureChooser() = [&](QWidget*) { return folder + QStringLiteral("green.png"); };
    QTest::keyClick(view, Qt::Key_Return);
    // Put back to nothing before the locals that the hooks refer to go away.
    CBaseView::pictureChooser() = nullptr;
    ASSERT_EQ(doc->items().size(), 3u);
    auto* replaced = dynamic_cast<CPostPictureObject*>(view->currentObject());
    ASSERT_NE(replaced, nullptr);
    // The replacement is a new object and not the old one with other contents. The old pointer is
    // only compared here and must not be followed any more.
    EXPECT_NE(static_cast<CDocItem*>(replaced), static_cast<CDocItem*>(picture));
    // The new picture has twice the pixels but takes over the upper left corner of the old one.
    EXPECT_EQ(replaced->GetRect().left, 300);
    EXPECT_EQ(replaced->GetRect().top, 500);

    // The right button's menus: the picture's own, and the paper's where no object is.
    auto ids = [](QMenu* menu) {
        QStringList l;
        for (QAction* a : menu->actions()) l << a->objectName();
        delete menu;
        return l;
    };
    // A line (an action without a name) parts the groups of the picture side's menus.
    EXPECT_EQ(
        ids(view->ContextMenuAt({310, 510})),
        (QStringList{"ctx57635", "ctx57634", "ctx57632", "ctx32850", "", "ctx32809", "ctx32810"}));
    // The point is in paper units and no frame lies there, so the paper's menu comes: paste and
    // the commands that add frames.
    EXPECT_EQ(ids(view->ContextMenuAt({900, 1300})),
              (QStringList{"ctx57637", "", "ctx32853", "ctx32794", "ctx32793"}));
    view->Select(text);
    EXPECT_EQ(
        ids(view->ContextMenuAt({150, 250})),
        (QStringList{"ctx57635", "ctx57634", "ctx57632", "", "ctx57696", "ctx32789", "ctx32791",
                     "ctx32790", "ctx1000", "ctx32792", "", "ctx32809", "ctx32810"}));
    // A menu item runs the frame's command: 削除 deletes the text frame.
    QMenu* menu = view->ContextMenuAt({150, 250});
    // The menu has not been shown; triggering its action directly is enough to run the command.
    for (QAction* a : menu->actions())
        if (a->objectName() == QStringLiteral("ctx57632")) a->trigger();
    delete menu;
    // Of the three objects the selected text frame is gone. It was deleted by the menu, so its
    // pointer is no longer used.
    EXPECT_EQ(doc->items().size(), 2u);
}

TEST_F(PostcardWindows, SavedLayoutsAreRecentFilesOfTheFileMenuAndOfTheProfile)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    CTailFrame* frame = shell->GetTailFrame();
    CBaseDocument* doc = view->GetDocument();
    CLane2App& app = CLane2App::instance();
    // Earlier steps may have entered files, so the list begins empty.
    app.recentFiles.clear();
    const QString folder = platform::testing::makeTempFolder();
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    text->SetText(sjis(QString::fromUtf8("謹賀新年")));
    for (const char* name : {"a.qlr", "b.qlr"}) {
        const QString path = folder + QString::fromLatin1(name);
        // The hook answers the save dialog. It holds the path by value, because the loop variable
        // is gone when the hook is replaced or called later.
        app.saveFilePrompt = [path](const QString&, const QString&, CBaseDocument*) {
            return path;
        };
        ASSERT_TRUE(doc->OnFileSaveAs());
    }
    // The newest comes first: b.qlr was saved last and stands before a.qlr.
    EXPECT_EQ(app.recentFiles, (QStringList{folder + "b.qlr", folder + "a.qlr"}));
    auto* first = frame->findChild<QAction*>(QStringLiteral("mnuRecent1"));
    auto* second = frame->findChild<QAction*>(QStringLiteral("mnuRecent2"));
    auto* third = frame->findChild<QAction*>(QStringLiteral("mnuRecent3"));
    ASSERT_TRUE(first && second && third);
    // The entries are filled when the menu is about to open, so the signal is sent by hand without
    // showing the menu.
    emit qobject_cast<QMenu*>(first->parent())->aboutToShow();
    EXPECT_EQ(first->text(), QStringLiteral("&1 ") + folder + "b.qlr");
    EXPECT_TRUE(second->isVisible());
    // Two files are known, so the third entry stays hidden and does not show an empty line.
    EXPECT_FALSE(third->isVisible());

    // Kept in the profile and read at the next start.
    app.SaveProfileSettings();
    // Emptying the list between saving and loading proves that it comes back from the profile.
    app.recentFiles.clear();
    app.LoadProfileSettings();
    EXPECT_EQ(app.recentFiles, (QStringList{folder + "b.qlr", folder + "a.qlr"}));

    // Choosing the second entry opens that layout.
    doc->SetModifiedFlag(false);
    second->trigger();
    // The view and its document are asked for again, because opening a layout may have replaced
    // what `doc` points to.
    EXPECT_EQ(shell->GetTailView()->GetDocument()->pathName, folder + "a.qlr");
    // Opening moves a known file to the front and does not list it twice at its old place.
    EXPECT_EQ(app.recentFiles.first(), folder + "a.qlr");
}

TEST_F(PostcardWindows, TheOptionsDialogSetsTheAddressConversionAndTheManualOpensItsPdf)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    CLane2App& app = CLane2App::instance();
    // The starting values are fixed here so that the dialog opens with one of the two exclusive
    // boxes ticked and the changes below are certain to be changes.
    app.Kumimoji = 1;
    app.JapaneseDecimal = 0;
    app.CompanyConvert = 3;
    app.TELTTL = sjis(QStringLiteral("TEL"));
    auto* options = frame->findChild<QAction*>(QStringLiteral("mnu32805"));
    ASSERT_NE(options, nullptr);
    // Cancel changes nothing.
    test::onNextDialog([](QDialog* d) {
        d->findChild<QRadioButton*>(QStringLiteral("optCompany1"))->click();
        d->reject();
    });
    options->trigger();
    EXPECT_EQ(app.CompanyConvert, 3);
    // OK takes what the user set; the two number choices exclude each other.
    test::onNextDialog([](QDialog* d) {
        auto* kumimoji = d->findChild<QCheckBox*>(QStringLiteral("chkKumimoji"));
        auto* decimal = d->findChild<QCheckBox*>(QStringLiteral("chkJapaneseDecimal"));
        EXPECT_TRUE(kumimoji->isChecked());
        // With the first box ticked the other is off. Clearing the first frees it, and ticking the
        // other turns the first off in its place.
        EXPECT_FALSE(decimal->isEnabled());
        kumimoji->click();
        EXPECT_TRUE(decimal->isEnabled());
        decimal->click();
        EXPECT_FALSE(kumimoji->isEnabled());
        d->findChild<QRadioButton*>(QStringLiteral("optCompany1"))->click();
        d->findChild<QComboBox*>(QStringLiteral("cmbKeishou"))
            ->setCurrentText(QString::fromUtf8("殿"));
        auto* tel = d->findChild<QLineEdit*>(QStringLiteral("edtTelTitle"));
        EXPECT_EQ(tel->text(), QStringLiteral("TEL"));
        tel->setText(QStringLiteral("Tel."));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    options->trigger();
    // The values reach the application object with OK, the form of address and the telephone title
    // as code page 932 bytes.
    EXPECT_EQ(app.CompanyConvert, 1);
    EXPECT_EQ(app.Kumimoji, 0);
    EXPECT_EQ(app.JapaneseDecimal, 1);
    EXPECT_EQ(platform::text::fromCp932(app.Keishou), QString::fromUtf8("殿"));
    EXPECT_EQ(app.TELTTL, QByteArray("Tel."));

    // The manual: the PDF beside the program, or a message naming it.
    test::UrlCatcher catcher;
    // Qt hands file URLs to the catcher from here on, so no viewer is started on the machine that
    // runs the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    app.programFolder = platform::testing::makeTempFolder();
    messages->clear();
    // The folder is still empty: the command must check for the file and report it instead of
    // opening a URL that leads nowhere.
    frame->findChild<QAction*>(QStringLiteral("mnu32854"))->trigger();
    EXPECT_TRUE(catcher.urls.isEmpty());
    ASSERT_EQ(messages->size(), 1);
    EXPECT_TRUE(messages->first().startsWith(QString::fromUtf8("説明書を開けません。")));
    QFile pdf(app.programFolder + QStringLiteral("Quillane.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    frame->findChild<QAction*>(QStringLiteral("mnu32854"))->trigger();
    // The handler is taken off before the catcher leaves scope, or Qt would keep a pointer to it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), pdf.fileName());
}

TEST_F(PostcardWindows, SideBySideMovesTheAddressSideAndTheAddressBookIntoTheWorkArea)
{
    start({QStringLiteral("/ORBWIDE6")});
    // The picture side is opened as well, because the command has to put it out of the way; that
    // is checked at the end.
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    CTailFrame* tail = shell->GetTailFrame();
    ASSERT_TRUE(frame && tail);
    QRect moved;
    shell->link().bookWindowRect = [] { return QRect(500, 200, 300, 400); };
    // The hook records where the address book's window would be put and reports success.
    shell->link().moveBookWindow = [&](const QRect& r) {
        moved = r;
        return true;
    };
    // The frame and the book fit beside each other on the screen.
    frame->setGeometry(300, 120, 450, 400);
    // Read back rather than assumed, because the frame does not become smaller than its smallest
    // size, whatever was asked for.
    const QRect before = frame->frameGeometry();
    QAction* command = frame->findChild<QAction*>(QStringLiteral("mnu32816"));
    ASSERT_NE(command, nullptr);
    // The action's state is not kept up to date by itself when the address book comes or goes, so
    // it is refreshed before each look.
    frame->updateCommands();
    EXPECT_TRUE(command->isEnabled());
    command->trigger();
    const QRect work = frame->screen()->availableGeometry();
    // The expected places come from the same geometry function, given the work area, the frame's
    // old rectangle and the book's width of 300. What is tested is that the command applies them.
    const auto [mine, theirs] = geometry::SideBySide(work, before, 300);
    // If both did not fit beside each other on this screen, the comparisons below would mean
    // something else, so the test stops.
    ASSERT_LE(mine.width() + theirs.width(), work.width());
    // The side's window is no smaller than it can be.
    EXPECT_EQ(frame->frameGeometry(),
              QRect(mine.topLeft(), mine.size().expandedTo(QSize(800, 507))));
    EXPECT_EQ(moved, theirs);
    EXPECT_TRUE(tail->isMinimized());
    // Without the address book the command is off.
    bookRuns = false;
    frame->updateCommands();
    EXPECT_FALSE(command->isEnabled());
}

TEST_F(PostcardWindows, ALabelSheetLayoutShowsOneLabelFilledWithTheCurrentRecord)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    auto* view = dynamic_cast<CHeadView*>(shell->GetHeadFrame()->view());
    CHeadDoc* doc = view->GetDocument();
    // An A4 sheet of 2 × 5 labels: the layout is one label.
    doc->paperId = 10000;
    doc->labelSheet.Col = 2;
    doc->labelSheet.Row = 5;
    doc->labelSheet.PaperSize = QSize(2100, 2970);
    const QSize label = doc->labelSheet.GetLabelSize();
    // One label is the sheet divided by its rows and columns: 2100 / 2 = 1050 wide and 2970 / 5 =
    // 594 high, in tenths of a millimetre.
    ASSERT_EQ(label, QSize(1050, 594));
    doc->paperWidth = label.width();
    doc->paperHeight = label.height();
    doc->orientation = 1;
    view->AddDefaultFrames({17});
    view->OnInitialUpdate();
    // A selected frame is marked over the paper, which would spoil the pixels sampled below.
    view->Select(nullptr);
    // Index 5 shows the whole page, so the entire label lies inside the viewport and can be
    // scanned.
    view->SetZoom(5);
    QApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    const QRect paper = view->DocToClient(QRect(QPoint(0, 0), label));
    ASSERT_TRUE(shot.rect().contains(paper));
    // White inside the label, the background beyond its lower right corner.
    EXPECT_EQ(shot.pixelColor(paper.topLeft() + QPoint(3, 3)), QColor(Qt::white));
    const QPoint beyond = paper.bottomRight() + QPoint(4, 4);
    // The background may not reach that far if the label fills the view, so the point is checked
    // only where the picture has it.
    if (shot.rect().contains(beyond)) EXPECT_NE(shot.pixelColor(beyond), QColor(Qt::white));
    // The current record's name is drawn inside the label.
    int dark = 0;
    for (int y = paper.top(); y < paper.bottom(); ++y)
        for (int x = paper.left(); x < paper.right(); ++x)
            if (shot.pixelColor(x, y).lightness() < 80) ++dark;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(view->recordPaneText(), QStringLiteral("    1/    3 Page"));
}

TEST_F(PostcardWindows, FontCommandsChangeTheCurrentFrameOrTheDefaultFont)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    CTailFrame* frame = shell->GetTailFrame();
    CBaseDocument* doc = view->GetDocument();
    auto* icons = frame->findChild<CSubIcon*>();
    ASSERT_TRUE(icons);
    // Looks a button up by its command and returns a copy of its present state, so it has to be
    // called anew after each command. An unknown id gives a default button.
    const auto button = [icons](int id) {
        for (const auto& b : icons->buttons())
            if (b.id == id) return b;
        return CSubIcon::Button{};
    };
    // Nothing current: bold goes to the default font of new text frames, and its button shows
    // it; the writing direction and the order need a frame.
    EXPECT_FALSE(button(32789).checked);
    clickTool(frame, "cmd32789");
    // Without a selection the command works on the default font, whose weight becomes 700, bold.
    EXPECT_EQ(CLane2App::instance().GetDefaultLogFont().lfWeight, 700);
    EXPECT_TRUE(button(32789).checked);
    EXPECT_FALSE(button(32792).enabled);
    EXPECT_FALSE(button(32809).enabled);
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    view->Select(text);
    // Selecting the frame is enough to turn these buttons on; no command is needed in between.
    EXPECT_TRUE(button(32792).enabled);
    EXPECT_TRUE(button(32809).enabled);
    doc->SetModifiedFlag(false);
    clickTool(frame, "cmd32791");
    EXPECT_EQ(text->GetLogFont().lfItalic, 1);
    EXPECT_TRUE(button(32791).checked);
    EXPECT_TRUE(doc->IsModified());
    // A new frame may be written either way, so its direction is read first and the checks are
    // made relative to it. The two direction buttons show opposite states.
    const bool vertical = text->IsVertical();
    EXPECT_EQ(button(32792).checked, vertical);
    EXPECT_EQ(button(32855).checked, !vertical);
    clickTool(frame, "cmd32792");
    EXPECT_NE(text->IsVertical(), vertical);
    EXPECT_EQ(button(32792).checked, !vertical);
    // The chooser is process-wide, so the program's own is kept and put back at the end.
    const CBaseView::FontChooser program = CBaseView::fontChooser();
    CBaseView::fontChooser() = [](CBaseView::FontChoice& choice, QWidget*) {
        choice.font.lfHeight = 50;
        return true;
    };
    clickTool(frame, "cmd57696");
    EXPECT_EQ(text->GetLogFont().lfHeight, 50);
    // Returning false means that the person cancelled, and the height of 50 set before must
    // remain.
    CBaseView::fontChooser() = [](CBaseView::FontChoice&, QWidget*) { return false; };
    clickTool(frame, "cmd57696");
    EXPECT_EQ(text->GetLogFont().lfHeight, 50);
    CBaseView::fontChooser() = program;
}

TEST_F(PostcardWindows, AnAddresseeFieldOnThePictureSideTakesNoFontCommand)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    CBaseView* view = shell->GetTailView();
    CBaseDocument* doc = view->GetDocument();
    // A telephone field made by its type code, as a frame for an addressee's data on the side that
    // normally holds pictures and text.
    auto* field = static_cast<CPostDataObject*>(doc->CreateObjectForCode(TypeCode::Tel));
    ASSERT_NE(field, nullptr);
    field->SetPosition({100, 200, 500, 400}, doc);
    view->Select(field);
    auto* icons = frame->findChild<CSubIcon*>();
    const auto button = [icons](int id) {
        for (const auto& b : icons->buttons())
            if (b.id == id) return b;
        return CSubIcon::Button{};
    };
    // The font button itself stays on, but the command behind it does nothing for this field, as
    // the calls below show.
    EXPECT_TRUE(button(57696).enabled);
    for (int id : {32789, 32791, 32790, 32792, 32855}) EXPECT_FALSE(button(id).enabled) << id;
    EXPECT_TRUE(button(32809).enabled);
    const LOGFONT before = field->GetLogFont();
    const int vertical = field->IsVertical();
    doc->SetModifiedFlag(false);
    const CBaseView::FontChooser program = CBaseView::fontChooser();
    bool asked = false;
    CBaseView::fontChooser() = [&asked](CBaseView::FontChoice&, QWidget*) {
        asked = true;
        return true;
    };
    // The commands are given to the view directly, past the buttons that are off, so the view
    // itself has to refuse them.
    for (int id : {57696, 32789, 32791, 32792}) view->OnFontCommand(id);
    CBaseView::fontChooser() = program;
    // The refusal comes before the font dialog is opened, not after a choice has been made.
    EXPECT_FALSE(asked);
    EXPECT_EQ(field->GetLogFont().lfWeight, before.lfWeight);
    EXPECT_EQ(field->GetLogFont().lfItalic, before.lfItalic);
    EXPECT_EQ(field->IsVertical(), vertical);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(PostcardWindows, AnEmbeddedObjectIsNeverCutAwayNorCopied)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    CBaseView* view = frame->view();
    CBaseDocument* doc = view->GetDocument();
    CPostOleObject* embedded = doc->CreateOleObject();
    ASSERT_NE(embedded, nullptr);
    // The embedded object is given a place away from the text frame, so the two do not overlap.
    embedded->SetRect({600, 600, 800, 800});
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    const size_t items = doc->items().size();
    QGuiApplication::clipboard()->clear();
    // The embedded object with a text frame, and then alone: cut and copy are off, and given
    // all the same they take nothing away.
    for (const std::vector<CDocItem*>& chosen :
         {std::vector<CDocItem*>{text, embedded}, std::vector<CDocItem*>{embedded}}) {
        // The mixed selection matters: one embedded object in it is enough to turn cut and copy
        // off for the text frame too.
        view->setSelection(chosen);
        // The edit menu sets its items when it is about to open, so the signal has to come before
        // their state is read.
        Q_EMIT child<QMenu>(frame, "mnuEdit")->aboutToShow();
        EXPECT_FALSE(view->CanCopy());
        EXPECT_FALSE(child<QAction>(frame, "mnu57635")->isEnabled());
        EXPECT_FALSE(child<QAction>(frame, "mnu57634")->isEnabled());
        // Called directly, because an item that is off cannot be triggered. The handlers must hold
        // the rule on their own.
        view->OnEditCut();
        view->OnEditCopy();
        EXPECT_EQ(doc->items().size(), items);
        EXPECT_EQ(doc->FindItem(embedded) >= 0, true);
        const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
        // A cut that copied first and failed later would leave the private format on the
        // clipboard. An absent clipboard content is fine as well.
        EXPECT_TRUE(!clip || !clip->hasFormat(QStringLiteral("application/x-lane2frame")));
    }
    // A text frame alone is cut as before.
    view->setSelection({text});
    Q_EMIT child<QMenu>(frame, "mnuEdit")->aboutToShow();
    EXPECT_TRUE(child<QAction>(frame, "mnu57635")->isEnabled());
    view->OnEditCut();
    // The same call that was refused above now takes one object away, so the rule depends on the
    // selection and not on the layout holding an embedded object.
    EXPECT_EQ(doc->items().size(), items - 1);
    EXPECT_GE(doc->FindItem(embedded), 0);
    doc->SetModifiedFlag(false);
}

TEST_F(PostcardWindows, ThePictureSidesPanesTellThePointersPlaceAndTheOneChosenFrame)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    CBaseView* view = frame->view();
    CBaseDocument* doc = view->GetDocument();
    view->SetZoom(2);
    auto* position = child<QLabel>(frame, "panePosition");
    auto* object = child<QLabel>(frame, "paneObject");
    // The pointer on the paper, in whole millimetres each in three places; off it, nothing.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QPoint on = view->DocToClient(QPoint(675, 1235));
    ASSERT_TRUE(view->viewport()->rect().contains(on));
    QTest::mouseMove(view->viewport(), on);
    // 675 and 1235 tenths of a millimetre become 67 and 123: the rest is cut off, not rounded.
    // Each number is padded to three places, hence the leading blank.
    EXPECT_EQ(position->text(), QStringLiteral(" 67, 123"));
    // The paper is 1000 wide, so 1050 lies to the right of it. In a narrow window that point may
    // be outside the viewport, and then it is left out.
    const QPoint off = view->DocToClient(QPoint(1050, 1235));
    if (view->viewport()->rect().contains(off)) {
        QTest::mouseMove(view->viewport(), off);
        EXPECT_EQ(position->text(), QString());
    }
    // One chosen frame shows its place and size; two chosen show nothing.
    CPostTextObject* first = doc->CreatePostTextObject();
    first->SetPosition({100, 200, 500, 400}, doc);
    CPostTextObject* second = doc->CreatePostTextObject();
    second->SetPosition({600, 200, 900, 400}, doc);
    view->Select(first);
    // Left 100 and top 200 are shown as 10 and 20 mm. The size is 500 - 100 = 400 by 400 - 200 =
    // 200, shown as 40 by 20.
    EXPECT_EQ(object->text(), QStringLiteral("Org( 10,  20), Size( 40 x  20)"));
    view->setSelection({first, second});
    // With two frames chosen there is no single place to show, and the text comes back as soon as
    // one is chosen again.
    EXPECT_EQ(object->text(), QString());
    view->Select(second);
    EXPECT_EQ(object->text(), QStringLiteral("Org( 60,  20), Size( 30 x  20)"));
    doc->SetModifiedFlag(false);
}

TEST_F(PostcardWindows, PasteIsOfferedForWhatItCanTakeAndTakesAnotherProgramsMetafile)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    CBaseView* view = frame->view();
    CBaseDocument* doc = view->GetDocument();
    auto* tool = frame->findChild<platform::qln3cmn32::CSubTool*>();
    ASSERT_NE(tool, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Refreshes the edit menu and returns whether paste can be chosen. It also requires the
    // palette's paste button to agree with the menu.
    const auto offered = [&] {
        Q_EMIT child<QMenu>(frame, "mnuEdit")->aboutToShow();
        const bool menu = child<QAction>(frame, "mnu57637")->isEnabled();
        EXPECT_EQ(tool->action(57637)->isEnabled(), menu);
        return menu;
    };
    auto* nothing = new QMimeData;
    nothing->setData(QStringLiteral("application/x-unknown"), "x");
    // The clipboard takes ownership of the object handed to it, so the test does not delete it.
    clipboard->setMimeData(nothing);
    EXPECT_FALSE(offered());
    clipboard->setText(QStringLiteral("年賀"));
    EXPECT_TRUE(offered());

    // An enhanced metafile as another program leaves it: a metafile picture frame.
    const auto le16 = [](int v) {
        QByteArray b(2, '\0');
        qToLittleEndian<uint16_t>(uint16_t(v), b.data());
        return b;
    };
    const auto le32 = [](uint32_t v) {
        QByteArray b(4, '\0');
        qToLittleEndian<uint32_t>(v, b.data());
        return b;
    };
    // This record has 4 + 2 + 2 + 2 = 10 bytes, so its length field says 5 words; the closing
    // record has 6 bytes, 3 words.
    QByteArray records = le32(5) + le16(0x020C) + le16(500) + le16(1000);
    records += le32(3) + le16(0);
    // The total length is 9 words of header and 16 / 2 = 8 words of records, 17 in all. The
    // longest record has 5 words.
    const QByteArray head = le16(1) + le16(9) + le16(0x300) +
                            le32(uint32_t(9 + records.size() / 2)) + le16(0) + le32(5) + le16(0);
    const QByteArray placeable = le32(0x9AC6CDD7u) + le16(0) + le16(0) + le16(0) + le16(1000) +
                                 le16(500) + le16(1440) + le32(0) + le16(0);
    const QString wmf = platform::testing::makeTempFolder() + QStringLiteral("card.wmf");
    {
        // The inner block ends the file object's life, which closes the file before it is loaded.
        QFile file(wmf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(placeable + head + records);
    }
    // The loaded picture's own bytes are offered under the enhanced metafile's type, so no such
    // file has to be kept beside the tests.
    CMetafileImage meta;
    ASSERT_TRUE(meta.LoadFile(wmf));
    auto* emf = new QMimeData;
    emf->setData(QStringLiteral("image/x-emf"), meta.metaFile()->bits);
    clipboard->setMimeData(emf);
    EXPECT_TRUE(offered());
    const size_t before = doc->items().size();
    // The clipboard holds nothing but the metafile, so the new frame can only have come from it.
    ASSERT_TRUE(view->OnEditPaste());
    ASSERT_EQ(doc->items().size(), before + 1);
    auto* pasted = dynamic_cast<CPostMetafileObject*>(doc->items().back().get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_TRUE(pasted->hasPicture());
    EXPECT_EQ(view->currentObject(), pasted);
    doc->SetModifiedFlag(false);
}

TEST_F(PostcardWindows, AChosenFrameIsMarkedByAnInvertedDarkRedFrameOneMillimetreWide)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    CBaseDocument* doc = view->GetDocument();
    view->SetZoom(2);
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    const QRect r = view->DocToClient(text->GetRect().toQRect());
    // The pixel width of 10 units, one millimetre, at this zoom: the thickness expected of the
    // mark.
    const int width = view->DocToClient(QRect(0, 0, 10, 10)).width();
    // With at least three pixels a sample one pixel inside the edge is surely on the mark and not
    // on its border.
    ASSERT_GE(width, 3);
    const QPoint inner(r.left() + 1, r.center().y());
    const QPoint middle = r.center();
    view->Select(nullptr);
    // The text frame is still empty, so the paper shows through it and the colour to be inverted
    // is known to be white.
    EXPECT_EQ(QColor(view->viewport()->grab().toImage().pixel(inner)), QColor(Qt::white));
    view->Select(text);
    const QImage marked = view->viewport()->grab().toImage();
    // White inverted with the dark red: 255 ^ 100, 255 ^ 0, 255 ^ 0.
    EXPECT_EQ(QColor(marked.pixel(inner)), QColor(155, 255, 255));
    EXPECT_EQ(QColor(marked.pixel(middle)), QColor(Qt::white));
    // A point just past the mark's inner edge is white again, which limits the mark to its
    // millimetre.
    EXPECT_EQ(QColor(marked.pixel(QPoint(r.left() + width + 2, r.center().y()))),
              QColor(Qt::white));
    doc->SetModifiedFlag(false);
}

// A click on the picture side while another window is in front only brings it forward: the
// frame under the pointer is not chosen, and nothing is dragged; the next click chooses it.
TEST_F(PostcardWindows, TheFirstClickOnAPictureSideBehindAnotherWindowOnlyBringsItForward)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    CBaseDocument* doc = view->GetDocument();
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    view->Select(nullptr);
    QWidget front;
    front.setWindowTitle(QStringLiteral("front"));
    front.show();
    front.activateWindow();
    // The picture side has to be behind really and not just by request, or the click would be an
    // ordinary one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
    ASSERT_FALSE(view->isActiveWindow());
    QWidget* port = view->viewport();
    const QRect before = text->GetRect().toQRect();
    const QPoint at = view->DocToClient(before).center();
    QTest::mousePress(port, Qt::LeftButton, {}, at);
    // The move is built by hand to carry the held left button, as a drag does. If the press had
    // chosen the frame, this would drag it.
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 30)),
                     port->mapToGlobal(QPointF(at + QPoint(40, 30))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, {}, at + QPoint(40, 30));
    // The whole gesture of press, move and release has to be swallowed, not only the press.
    EXPECT_TRUE(view->selection().empty()) << "the first click chose a frame";
    EXPECT_EQ(text->GetRect().toQRect(), before) << "the first click moved a frame";
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    QTest::qWait(200);
    // Now that the window is in front, the same click at the same point chooses the frame, so the
    // point was right the first time too.
    QTest::mouseClick(port, Qt::LeftButton, {}, at);
    ASSERT_EQ(view->selection().size(), 1u);
    EXPECT_EQ(view->selection().front(), text);
    doc->SetModifiedFlag(false);
}

TEST_F(PostcardWindows, ADraggedFrameShowsItsOutlineWhereItGoesUntilTheButtonIsLetGo)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    CBaseDocument* doc = view->GetDocument();
    view->SetZoom(2);
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    view->Select(text);
    // The picture side is the window in front, as after the family opened it.
    view->window()->activateWindow();
    // A click on a window that is behind would only bring it forward, and the drag below would not
    // begin.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    QWidget* port = view->viewport();
    const QRect before = text->GetRect().toQRect();
    const QPoint from = view->DocToClient(before).center();
    const QPoint to = from + QPoint(40, 30);
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), port->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    // The distance is taken between two converted points and not converted as a length, so it
    // rounds in the same way as the view's own conversion.
    const QPoint offset = view->ClientToDoc(to) - view->ClientToDoc(from);
    const QRect outline = view->DocToClient(before.translated(offset));
    // The frame stays where it was while the outline, cyan inverted over the paper, shows
    // the new place.
    EXPECT_EQ(text->GetRect().toQRect(), before);
    const QImage held = port->grab().toImage();
    // White paper inverted with cyan: 255 ^ 0, 255 ^ 255 and 255 ^ 255 give pure red. One point on
    // the left edge and one on the top edge are looked at.
    EXPECT_EQ(QColor(held.pixel(outline.left(), outline.center().y())), QColor(255, 0, 0));
    EXPECT_EQ(QColor(held.pixel(outline.center().x(), outline.top())), QColor(255, 0, 0));
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    // The frame itself moves once, at the release, by the distance the outline had shown.
    EXPECT_EQ(text->GetRect().toQRect(), before.translated(offset));
    // With two frames chosen the pointer over either shows the move cursor, even on an edge.
    CPostTextObject* other = doc->CreatePostTextObject();
    other->SetPosition({700, 250, 950, 450}, doc);
    view->setSelection({text, other});
    const QRect edge = view->DocToClient(other->GetRect().toQRect());
    // The pointer is later moved to this free place to get the arrow back, so it must lie inside
    // the viewport.
    ASSERT_TRUE(port->rect().contains(edge.bottomRight() + QPoint(30, 30)));
    // On the left edge a single chosen frame would offer sizing. Several frames can only be moved
    // together.
    QTest::mouseMove(port, QPoint(edge.left(), edge.center().y()));
    EXPECT_EQ(port->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(port, edge.bottomRight() + QPoint(30, 30));
    EXPECT_EQ(port->cursor().shape(), Qt::ArrowCursor);
    const QImage after = port->grab().toImage();
    // The red line has to be gone from its last place, so the inverted outline was taken back
    // completely.
    EXPECT_NE(QColor(after.pixel(outline.center().x(), outline.top())), QColor(255, 0, 0));
    doc->SetModifiedFlag(false);
}

TEST_F(PostcardWindows, TheFontCommandsHaveTheirKeysOnBothSides)
{
    start({QStringLiteral("/ORBWIDE6")});
    for (const char* side : {"cmdAddressSide", "cmdPictureSide"}) {
        SCOPED_TRACE(side);
        QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), side), Qt::LeftButton);
        // The two frames have different classes, so both are cast to the base they share. The rest
        // of the loop is then the same for both sides.
        CCmnFrame* frame = std::string(side) == "cmdAddressSide"
                               ? static_cast<CCmnFrame*>(shell->GetHeadFrame())
                               : static_cast<CCmnFrame*>(shell->GetTailFrame());
        ASSERT_NE(frame, nullptr);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        CBaseView* view = frame->findChild<CBaseView*>();
        CBaseDocument* doc = view->GetDocument();
        CPostTextObject* text = doc->CreatePostTextObject();
        text->SetPosition({100, 200, 500, 400}, doc);
        view->Select(text);
        // The keys go to the view, where the shortcuts of its frame apply.
        view->setFocus();
        const struct
        {
            int id;
            QKeySequence keys;
        } shown[] = {{57696, QKeySequence(Qt::CTRL | Qt::Key_T)},
                     {32789, QKeySequence(Qt::CTRL | Qt::Key_B)},
                     {32791, QKeySequence(Qt::CTRL | Qt::Key_I)},
                     {32790, QKeySequence(Qt::CTRL | Qt::Key_U)},
                     {32792, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}};
        for (const auto& s : shown)
            EXPECT_EQ(child<QAction>(frame, QStringLiteral("mnu%1").arg(s.id).toUtf8().constData())
                          ->shortcut(),
                      s.keys)
                << s.id;
        // A new frame takes the default font, so the weight is read first and the key is only
        // expected to change it.
        const int weight = text->GetLogFont().lfWeight;
        QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
        EXPECT_NE(text->GetLogFont().lfWeight, weight);
        QTest::keyClick(view, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(text->GetLogFont().lfItalic, 1);
        QTest::keyClick(view, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(text->GetLogFont().lfUnderline, 1);
        const bool vertical = text->IsVertical();
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_NE(text->IsVertical(), vertical);
        const CBaseView::FontChooser program = CBaseView::fontChooser();
        // Without this hook Ctrl+T would open the font dialog and wait for a person. The height of
        // 70 shows that the key reached it.
        CBaseView::fontChooser() = [](CBaseView::FontChoice& choice, QWidget*) {
            choice.font.lfHeight = 70;
            return true;
        };
        QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(text->GetLogFont().lfHeight, 70);
        CBaseView::fontChooser() = program;
        doc->SetModifiedFlag(false);
    }
}

namespace {

QPushButton* dialogOk(QDialog* d)
{
    auto* box = d->findChild<QDialogButtonBox*>();
    // The standard button has no object name to search for, so it is asked from the box. A dialog
    // without such a box gives null.
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

QStringList families(QDialog* d)
{
    QStringList out;
    auto* list = d->findChild<QListView*>(QStringLiteral("lstFamily"));
    // The loop condition also covers a missing list: the result is then empty instead of a crash.
    // The names are taken from the model, so faces scrolled out of view count too.
    for (int row = 0; list && row < list->model()->rowCount(); ++row)
        out << list->model()->index(row, 0).data().toString();
    return out;
}

}  // namespace

TEST_F(PostcardWindows, TheFontDialogSetsATextFramesFontAndColourButNeverStrikeOut)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    CTailFrame* frame = shell->GetTailFrame();
    CBaseDocument* doc = view->GetDocument();
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    // The colour is set to black so that the dialog's starting choice is known.
    text->setColour(0x000000);
    view->Select(text);
    bool seen = false;
    test::onNextDialog([&](QDialog* d) {
        // Proves that the program's own dialog came up and not the toolkit's; the flag also shows
        // that a dialog came at all.
        seen = d->objectName() == QStringLiteral("CFrameFontDialog");
        EXPECT_FALSE(child<QCheckBox>(d, "chkStrikeOut")->isEnabled());
        EXPECT_TRUE(child<QCheckBox>(d, "chkUnderline")->isEnabled());
        auto* colours = child<QComboBox>(d, "cmbColour");
        EXPECT_TRUE(colours->isEnabled());
        EXPECT_EQ(colours->currentText(), QString::fromUtf8("黒"));
        colours->setCurrentIndex(colours->findText(QString::fromUtf8("赤")));
        auto* size = child<QLineEdit>(d, "edtSize");
        EXPECT_TRUE(size->isEnabled());
        // The old number is selected first, so the typed 20 replaces it and is not added to it.
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("20"));
        QTest::mouseClick(dialogOk(d), Qt::LeftButton);
    });
    clickTool(frame, "cmd57696");
    EXPECT_TRUE(seen);
    // 20 points are 200 tenths of a point. 200 * 254 + 360 = 51160, divided by 720 gives 71 tenths
    // of a millimetre; the 360 rounds to the nearest.
    EXPECT_EQ(text->GetLogFont().lfHeight, (200 * 254 + 360) / 720);
    EXPECT_EQ(text->colour(), 0x0000FFu);  // red, in the stored colour's byte order
    EXPECT_EQ(text->GetLogFont().lfStrikeOut, 0);
    EXPECT_TRUE(doc->IsModified());

    // Cancel changes nothing.
    doc->SetModifiedFlag(false);
    // The complete font is kept, so the comparison after Cancel covers every member and not just
    // the size that was typed.
    const LOGFONT before = text->GetLogFont();
    test::onNextDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("edtSize"))->setText(QStringLiteral("40"));
        d->reject();
    });
    clickTool(frame, "cmd57696");
    EXPECT_EQ(text->GetLogFont(), before);
    EXPECT_EQ(text->colour(), 0x0000FFu);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(PostcardWindows, TheFontDialogOfAnAutomaticFieldOffersFixedPitchFacesWithoutSizeOrEffects)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    auto* view = dynamic_cast<CHeadView*>(frame->view());
    view->AddDefaultFrames({17});  // the name with its joint names, laid out automatically
    ASSERT_NE(view->currentObject(), nullptr);
    // Kept from before the dialog, because an automatic field's height comes from its layout and
    // has to survive the change of face.
    const int height = dynamic_cast<CPostDataObject*>(view->currentObject())->GetLogFont().lfHeight;
    QStringList offered;
    test::onNextDialog([&](QDialog* d) {
        QTest::qWait(50);  // the list of faces is filtered once the dialog runs
        offered = families(d);
        EXPECT_FALSE(child<QGroupBox>(d, "grpEffects")->isEnabled());
        EXPECT_FALSE(child<QCheckBox>(d, "chkUnderline")->isEnabled());
        EXPECT_FALSE(child<QComboBox>(d, "cmbColour")->isEnabled());
        EXPECT_FALSE(child<QLineEdit>(d, "edtSize")->isEnabled());
        auto* list = child<QListView>(d, "lstFamily");
        // The row is looked up by name, since the order of the faces depends on the fonts
        // installed.
        list->setCurrentIndex(
            list->model()->index(offered.indexOf(QStringLiteral("IPAMincho")), 0));
        QTest::mouseClick(dialogOk(d), Qt::LeftButton);
    });
    clickTool(frame, "cmd57696");
    EXPECT_TRUE(offered.contains(QStringLiteral("IPAGothic")));
    EXPECT_TRUE(offered.contains(QStringLiteral("IPAMincho")));
    // The proportional face is left out, while the two faces with a fixed pitch are listed.
    EXPECT_FALSE(offered.contains(QStringLiteral("IPAPGothic")));
    // The current object is asked for again after the command instead of trusting the pointer from
    // before it.
    auto* field = dynamic_cast<CPostDataObject*>(view->currentObject());
    ASSERT_NE(field, nullptr);
    // Only the end is compared, because the stored face name may have something in front of the
    // family's name.
    EXPECT_TRUE(platform::text::fromCp932(field->GetLogFont().faceName())
                    .endsWith(QStringLiteral("IPAMincho")));
    EXPECT_EQ(field->GetLogFont().lfHeight, height);  // no size was offered, none changed
}

TEST_F(PostcardWindows, ThePreviewShowsOnePagePerRecordInTheFrame)
{
    // Four records instead of the usual three, set before the records are made, so the page count
    // below cannot be a default.
    recordCount = 4;
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    shell->GetHeadView()->AddDefaultFrames({17});
    frame->OnCommand(57609);
    ASSERT_NE(frame->preview(), nullptr);
    // The preview takes the view's place inside the same frame, and ending it puts the view back.
    EXPECT_EQ(frame->centralWidget(), frame->preview());
    EXPECT_EQ(frame->preview()->pageCount(), 4);
    // The pages are drawn as for a print, but the preview must not leave the printing flag set.
    EXPECT_FALSE(CLane2App::instance().printing);
    frame->OnEndPrintPreview();
    EXPECT_EQ(frame->preview(), nullptr);
    EXPECT_EQ(frame->centralWidget(), frame->view());
}

namespace {

// Ticks boxes on the pages of the field-frame sheet and presses its OK.
void tickAndOk(QDialog* sheet, const QStringList& boxes)
{
    // Each box is clicked and so toggled, not set: a box that is already ticked would lose its
    // tick.
    for (const QString& name : boxes) {
        auto* box = sheet->findChild<QAbstractButton*>(name);
        // A missing box leaves this helper before OK, and the failure names the box.
        ASSERT_NE(box, nullptr) << name.toStdString();
        box->click();
    }
    sheet->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
}

// Answers the question that follows the sheet and keeps its text.
void answerNext(QString& asked, QMessageBox::StandardButton answer)
{
    // The answer is held by value, because the dialog comes after this function has returned.
    // `asked` is a reference and must outlive the dialog.
    test::onNextDialog([&asked, answer](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(answer)->click();
    });
}

// Counts objects by type code, so that a test can tell a field added from one replaced, which the
// plain number of objects would hide.
int countOf(const CBaseDocument* doc, uint16_t code)
{
    int n = 0;
    for (const auto& item : doc->items())
        if (item->typeCode() == code) ++n;
    return n;
}

}  // namespace

TEST_F(PostcardWindows, AddressFieldFramesAreAddedAndAFrameThatExistsIsAskedAbout)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    CBaseDocument* doc = dynamic_cast<CBaseView*>(frame->view())->GetDocument();
    ASSERT_NE(doc, nullptr);
    QAction* command = frame->findChild<QAction*>(QStringLiteral("mnu32780"));
    ASSERT_NE(command, nullptr);

    // 氏名 and 郵便番号 in five plus two boxes, both in one layout.
    test::onNextDialog([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("住所データ枠の作成"));
        tickAndOk(
            d, {QStringLiteral("chkName"), QStringLiteral("chkZip"), QStringLiteral("optZip52")});
    });
    command->trigger();
    EXPECT_EQ(countOf(doc, TypeCode::NameRenmei), 1);
    // The radio button chooses the kind of postal code field, and the kind shows in the type code.
    EXPECT_EQ(countOf(doc, TypeCode::ZipCode52), 1);
    EXPECT_TRUE(doc->IsModified());

    struct Case
    {
        QStringList boxes;
        QMessageBox::StandardButton answer;
        const char16_t* asked;
        // The numbers are totals after the case, and the cases build on each other: one name
        // field, still one after No, two after Yes.
        int names;
        int addresses;
    } cases[] = {
        // One of them exists: asked once, No adds nothing, Yes adds another.
        {{QStringLiteral("chkName")}, QMessageBox::No, Lane2Messages::kFrameExists, 1, 0},
        {{QStringLiteral("chkName")}, QMessageBox::Yes, Lane2Messages::kFrameExists, 2, 0},
        // Several of them exist.
        {{QStringLiteral("chkName"), QStringLiteral("chkZip"), QStringLiteral("optZip52"),
          QStringLiteral("chkAddress")},
         QMessageBox::No,
         Lane2Messages::kFramesExist,
         2,
         0},
    };
    for (const Case& c : cases) {
        QString asked;
        test::onNextDialog([&](QDialog* d) {
            tickAndOk(d, c.boxes);
            // The answer is armed after OK has been pressed and before the command that opened the
            // sheet goes on to ask its question.
            answerNext(asked, c.answer);
        });
        command->trigger();
        EXPECT_EQ(asked, QString::fromUtf16(c.asked));
        EXPECT_EQ(countOf(doc, TypeCode::NameRenmei), c.names);
        // In the last case the address field did not exist yet, but No drops the whole request, so
        // it is not added alone.
        EXPECT_EQ(countOf(doc, TypeCode::Address), c.addresses);
    }

    // A field not yet there is added without a question.
    int dialogs = 0;
    test::onNextDialog([&](QDialog* d) {
        ++dialogs;
        // No second answer is armed here, as no question is expected after the sheet.
        tickAndOk(d, {QStringLiteral("chkAddress")});
    });
    command->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(countOf(doc, TypeCode::Address), 1);
}

TEST_F(PostcardWindows, SenderFramesOfTheCustomLayoutArePlainNamesAndTelephoneCountsForFax)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    CBaseDocument* doc = shell->GetTailView()->GetDocument();
    // Mode 0 is the custom layout. In it the name becomes a plain name field and not the combined
    // one with joint names.
    doc->layoutMode = 0;
    test::onNextDialog([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("差出人データ枠の追加"));
        tickAndOk(d, {QStringLiteral("chkMyName"), QStringLiteral("chkMyTel")});
    });
    clickTool(frame, "cmd32853");
    EXPECT_EQ(countOf(doc, TypeCode::MyName), 1);
    EXPECT_EQ(countOf(doc, TypeCode::MyNameRenmei), 0);
    EXPECT_EQ(countOf(doc, TypeCode::MyTel), 1);
    // The frames come in the order of the boxes, the name's last; it is the current one.
    ASSERT_NE(shell->GetTailView()->currentObject(), nullptr);
    // The list's last object is the current one, and the next line shows that it is the name,
    // though its box was ticked first.
    EXPECT_EQ(shell->GetTailView()->currentObject(), doc->items().back().get());
    EXPECT_EQ(static_cast<CPostObject*>(doc->items().back().get())->typeCode(), TypeCode::MyName);

    // The telephone field is of the fax field's class: asked, and No adds nothing.
    QString asked;
    test::onNextDialog([&](QDialog* d) {
        tickAndOk(d, {QStringLiteral("chkMyFax")});
        answerNext(asked, QMessageBox::No);
    });
    clickTool(frame, "cmd32853");
    // There is no fax field in the layout, only a telephone field; the question comes because the
    // two are counted as one kind.
    EXPECT_EQ(asked, QString::fromUtf16(Lane2Messages::kFrameExists));
    EXPECT_EQ(countOf(doc, TypeCode::MyFax), 0);
}

TEST_F(PostcardWindows, PointingAtACommandTellsItsPromptInTheStatusBar)
{
    start({QStringLiteral("/LANE6"), QStringLiteral("/tmp/orbwide.csv")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    QStatusBar* status = frame->statusBar();

    // A menu item of the edit menu, opened from the menu bar and pointed at.
    QAction* add = child<QAction>(frame, "mnu32780");
    ASSERT_NE(add, nullptr);
    QMenu* edit = nullptr;
    // An action may be attached to several objects, such as a menu and a tool bar. The cast picks
    // the menu out of them.
    for (QObject* o : add->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) edit = m;
    ASSERT_NE(edit, nullptr);
    QMenuBar* bar = frame->menuBar();
    // The menu is opened by a click on its title in the bar, because a prompt is shown for items
    // of an open menu under the pointer.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
    ASSERT_TRUE(edit->isVisible());
    // The prompt follows the pointer: the second item's text must replace the first one's.
    QTest::mouseMove(edit, edit->actionGeometry(add).center());
    EXPECT_EQ(status->currentMessage(), QString::fromUtf8("住所データ枠の追加"));
    QTest::mouseMove(edit, edit->actionGeometry(child<QAction>(frame, "mnu2707")).center());
    EXPECT_EQ(status->currentMessage(), QString::fromUtf8("現在選択されている枠の次へ移動"));
    // The paging items carry theirs too, shown whenever the style lets a disabled item be
    // pointed at.
    EXPECT_EQ(child<QAction>(frame, "mnu32776")->statusTip(), QString::fromUtf8("先頭ﾍﾟｰｼﾞの表示"));
    EXPECT_EQ(child<QAction>(frame, "mnu32775")->statusTip(), QString::fromUtf8("ﾍﾟｰｼﾞの指定"));
    // The open menu would take the pointer events meant for the buttons checked next.
    edit->close();

    // A button of the top bar, and one that the small icon window draws itself.
    auto* open = qobject_cast<QToolButton*>(child<QWidget>(frame, "cmd57601"));
    ASSERT_NE(open, nullptr);
    QTest::mouseMove(open);
    EXPECT_EQ(status->currentMessage(), QString::fromUtf8("保存されているﾌｧｲﾙを開く"));
    auto* icons = frame->findChild<CSubIcon*>();
    ASSERT_NE(icons, nullptr);
    // These buttons are drawn and are no widgets, so the pointer is moved to the rectangle that
    // the icon window reports for the command.
    for (const CSubIcon::Button& b : icons->buttons()) {
        if (b.id != 32777) continue;
        QTest::mouseMove(icons, b.rect.center());
    }
    EXPECT_EQ(status->currentMessage(), QString::fromUtf8("末尾ﾍﾟｰｼﾞの表示"));
    // The pointer is not really moved off the window; the event is sent by hand to show that
    // leaving clears the prompt.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(icons, &leave);
    EXPECT_EQ(status->currentMessage(), QString());
}

// The picture side's edit menu gives the editing and font commands as its buttons do, and its
// items follow the current object. Its captions carry their mnemonic letters, and the editing
// items the view takes as keys name their first key.
TEST_F(PostcardWindows, ThePictureSidesEditMenuCutsCopiesAndSetsTheFont)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    ASSERT_NE(frame, nullptr);
    CBaseView* view = shell->GetTailView();
    CBaseDocument* doc = view->GetDocument();
    auto* edit = child<QMenu>(frame, "mnuEdit");
    ASSERT_NE(edit, nullptr);
    QStringList texts;
    // Separators have no text and are left out. The test asks whether each caption is there, not
    // in which order they stand.
    for (QAction* a : edit->actions())
        if (!a->isSeparator()) texts << a->text();
    for (const char* text :
         {"イラストの取り込み...", "文章の入力...", "差出人データ枠の追加(&N)...", "枠の操作(&W)",
          "切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C", "貼り付け(&P)\tCtrl+V", "削除(&D)\tDel",
          "ﾌｫﾝﾄ(&F)...", "強調(&B)", "斜体(&I)", "下線(&U)", "縦書き(&V)"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // In the other menus: printing, the frame lines and the help contents.
    const struct
    {
        const char* item;
        const char* caption;
        QKeySequence keys;
    } others[] = {
        {"mnu57607", "印刷(&P)...", QKeySequence::Print},
        {"mnu32806", "枠線表示(&F)", {}},
        {"mnu57666", "ヘルプの目次(&C)", QKeySequence(Qt::Key_F1)},
        {"mnu57696", "ﾌｫﾝﾄ(&F)...", QKeySequence(Qt::CTRL | Qt::Key_T)},
    };
    // Caption and bound key are checked apart, because a key name in the text binds nothing, and a
    // bound key need not be in the text.
    for (const auto& o : others) {
        QAction* a = child<QAction>(frame, o.item);
        ASSERT_NE(a, nullptr) << o.item;
        EXPECT_EQ(a->text(), QString::fromUtf8(o.caption)) << o.item;
        EXPECT_EQ(a->shortcut(), o.keys) << o.item;
    }
    QAction* cut = child<QAction>(frame, "mnu57635");
    QAction* copy = child<QAction>(frame, "mnu57634");
    QAction* bold = child<QAction>(frame, "mnu32789");
    ASSERT_TRUE(cut && copy && bold);
    // Nothing current: nothing to cut; the font items set the default font.
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_FALSE(copy->isEnabled());
    ASSERT_TRUE(bold->isEnabled());
    // Bold counts as a weight above 699. The default font may already be bold, so its state is
    // read first and expected to flip.
    const bool wasBold = CLane2App::instance().GetDefaultLogFont().lfWeight > 699;
    bold->trigger();
    EXPECT_NE(CLane2App::instance().GetDefaultLogFont().lfWeight > 699, wasBold);
    EXPECT_EQ(bold->isChecked(), !wasBold);

    // A text frame made current can be cut through the menu.
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    text->SetText(sjis(QString::fromUtf8("謹賀新年")));
    // The signal for opening the menu is not sent here: choosing the frame alone must switch the
    // item on.
    view->Select(text);
    ASSERT_TRUE(cut->isEnabled());
    const size_t before = doc->items().size();
    cut->trigger();
    QApplication::processEvents();
    EXPECT_EQ(doc->items().size(), before - 1);
    // The cut leaves nothing current, so the item goes off again without the menu being opened.
    EXPECT_FALSE(cut->isEnabled());

    // The address side keeps its captions as they were.
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    ASSERT_NE(shell->GetHeadFrame(), nullptr);
    EXPECT_EQ(child<QAction>(shell->GetHeadFrame(), "mnu57635")->text(),
              QString::fromUtf8("切り取り"));
}

// A frame under the pointer tells its kind in the family's words.
TEST_F(PostcardWindows, AFramesToolTipNamesItsKind)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    ASSERT_NE(view, nullptr);
    CBaseDocument* doc = view->GetDocument();
    CPostTextObject* text = doc->CreatePostTextObject();
    text->SetPosition({100, 200, 500, 400}, doc);
    text->SetText(sjis(QString::fromUtf8("謹賀新年")));
    // The new frame was added to the document directly, so the view is repainted before the
    // pointer asks what lies under it.
    view->viewport()->update();
    QApplication::processEvents();
    const QPoint at = view->DocToClient(text->GetRect().toQRect()).center();
    // The event a resting pointer would cause, sent by hand, so the test need not wait for the
    // tip's delay.
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("文章枠"));

    EXPECT_EQ(GetFrameTypeName(GetFrameType(*text)), QString::fromUtf8("文章枠"));
    const struct
    {
        int code;
        const char* name;
    } names[] = {{8, "宛名氏名枠"},  {22, "宛名氏名枠"},          {32, "差出人FAX枠"},
                 {39, "イラスト枠"}, {43, "差出人郵便番号5桁枠"}, {30, ""}};
    for (const auto& n : names)
        EXPECT_EQ(GetFrameTypeName(n.code), QString::fromUtf8(n.name)) << n.code;
}

TEST_F(PostcardWindows, TheLayoutCommandsOfTheViewMenuSplitAndMergeTheNameFields)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    auto* view = dynamic_cast<CBaseView*>(frame->view());
    CBaseDocument* doc = view->GetDocument();
    ASSERT_NE(doc, nullptr);
    test::onNextDialog([](QDialog* d) { tickAndOk(d, {QStringLiteral("chkName")}); });
    child<QAction>(frame, "mnu32780")->trigger();
    ASSERT_EQ(countOf(doc, TypeCode::NameRenmei), 1);
    // The combined field is the one being worked on when the mode changes.
    view->Select(doc->items().back().get());
    doc->SetModifiedFlag(false);

    QMenu* menu = child<QMenu>(frame, "mnuView");
    QAction* automatic = child<QAction>(frame, "mnu32786");
    QAction* custom = child<QAction>(frame, "mnu32778");
    // The ticks are set when the menu is about to open, so the signal is sent before each look at
    // them.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(automatic->isChecked());
    EXPECT_FALSE(custom->isChecked());
    EXPECT_EQ(automatic->text(), QString::fromUtf8("自動レイアウト"));
    EXPECT_EQ(custom->statusTip(), QString::fromUtf8("固定ﾌｫﾝﾄでのﾚｲｱｳﾄ"));

    custom->trigger();
    // Mode 0 is the custom layout and 1 the automatic one. The change also counts as an edit of
    // the layout.
    EXPECT_EQ(doc->layoutMode, 0);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(countOf(doc, TypeCode::NameRenmei), 0);
    // The one combined field is split in two: one for the name and one for the joint names.
    EXPECT_EQ(countOf(doc, TypeCode::Name), 1);
    EXPECT_EQ(countOf(doc, TypeCode::Renmei), 1);
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(automatic->isChecked());
    EXPECT_TRUE(custom->isChecked());
    // The view still draws: it held no field that was replaced.
    view->grab();

    automatic->trigger();
    EXPECT_EQ(doc->layoutMode, 1);
    // Going back merges the pair into a single field again and leaves neither half behind.
    EXPECT_EQ(countOf(doc, TypeCode::NameRenmei), 1);
    EXPECT_EQ(countOf(doc, TypeCode::Name), 0);
    EXPECT_EQ(countOf(doc, TypeCode::Renmei), 0);
    view->grab();
}

TEST_F(PostcardWindows, PrintAndItsPreviewAreOfferedOnlyWhileTheLayoutHoldsAnObject)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    ASSERT_NE(frame, nullptr);
    CBaseView* view = shell->GetTailView();
    CBaseDocument* doc = view->GetDocument();
    ASSERT_NE(doc, nullptr);
    while (!doc->items().empty()) doc->DeleteObject(doc->items().back().get());
    // The objects were deleted in the document behind the view's back, so the view's signal is
    // sent by hand to bring the commands up to date.
    Q_EMIT view->commandsChanged();
    QAction* print = child<QAction>(frame, "mnu57607");
    QAction* preview = child<QAction>(frame, "mnu57609");
    auto* button = child<QWidget>(frame, "cmd57607");
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(preview->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    // A text frame typed in through the edit menu makes both available.
    test::onNextDialog([](QDialog* d) {
        // The dialog is filled through its own type, and accepting it is what creates the frame.
        if (auto* typed = qobject_cast<CTextInputDlg*>(d))
            typed->setText(QStringLiteral("謹賀新年"));
        d->accept();
    });
    child<QAction>(frame, "mnu32793")->trigger();
    ASSERT_FALSE(doc->items().empty());
    // 50 mm square at the paper's corner, and the one selected.
    EXPECT_EQ(doc->items().back()->GetRect(), (PRect{0, 0, 500, 500}));
    EXPECT_EQ(view->currentObject(), doc->items().back().get());
    // Here no signal is sent by hand: a frame made through the menu tells the commands itself.
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(preview->isEnabled());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(PostcardWindows, TheAddressSideOpensAtTheWorkAreasCornerUnlessAPlaceIsRememberedForItsPaper)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    const QRect work = frame->screen()->availableGeometry();
    EXPECT_EQ(frame->pos(), work.topLeft());
    // This is the smallest size of the window, its frame included, which it also takes when it
    // first opens.
    EXPECT_EQ(frame->frameGeometry().size(), QSize(800, 507));
    CBaseDocument* doc = frame->view()->GetDocument();
    ASSERT_NE(doc, nullptr);
    auto& app = CLane2App::instance();
    // A remembered place without width is no place.
    frame->move(work.topLeft() + QPoint(40, 40));
    // Places are kept by a kind of window and a paper; kind 1 is the address side. A width of 0
    // makes this one useless.
    app.SaveWindowRect(1, doc->paperIndex, QRect(120, 90, 0, 400));
    frame->PlaceFrameWindow(*doc);
    EXPECT_EQ(frame->pos(), work.topLeft());
    // The remembered rectangle is the whole window's, its frame included.
    const QRect remembered(work.topLeft() + QPoint(0, 30), QSize(work.width(), 540));
    app.SaveWindowRect(1, doc->paperIndex, remembered);
    frame->PlaceFrameWindow(*doc);
    EXPECT_EQ(frame->frameGeometry(), remembered);
    // The place of another paper is not this paper's.
    app.SaveWindowRect(1, doc->paperIndex + 1, QRect(10, 10, 300, 300));
    frame->PlaceFrameWindow(*doc);
    // The window was placed anew, but by its own paper's entry, so it is where it was.
    EXPECT_EQ(frame->frameGeometry(), remembered);
    // A place remembered smaller than the window can be grows to the smallest size, the whole
    // window's.
    app.SaveWindowRect(1, doc->paperIndex, QRect(remembered.topLeft(), QSize(500, 400)));
    frame->PlaceFrameWindow(*doc);
    EXPECT_EQ(frame->frameGeometry().topLeft(), remembered.topLeft());
    EXPECT_EQ(frame->frameGeometry().size(), QSize(800, 507));
    // One remembered past the screen's bottom edge (a larger screen then) opens on the work area.
    app.SaveWindowRect(1, doc->paperIndex,
                       QRect(work.left(), work.bottom() - 100, work.width(), 540));
    frame->PlaceFrameWindow(*doc);
    // Its top would have been about 100 pixels above the lower edge with a height of 540, so it
    // has to be moved up until it lies wholly inside.
    EXPECT_TRUE(work.contains(frame->frameGeometry()))
        << frame->frameGeometry().y() << " + " << frame->frameGeometry().height();
}

// Neither side's window can be made smaller than 800 x 507, the whole window with its frame, in
// one direction or both; larger is taken as asked.
TEST_F(PostcardWindows, NeitherSidesWindowCanBeMadeSmallerThanItsSmallestSize)
{
    start({QStringLiteral("/ORBWIDE6")});
    for (const char* side : {"cmdAddressSide", "cmdPictureSide"}) {
        SCOPED_TRACE(side);
        QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), side), Qt::LeftButton);
        CCmnFrame* frame = side == std::string("cmdAddressSide")
                               ? static_cast<CCmnFrame*>(shell->GetHeadFrame())
                               : static_cast<CCmnFrame*>(shell->GetTailFrame());
        ASSERT_NE(frame, nullptr);
        // The whole window's size asked for and the size it gets.
        const struct
        {
            // Both sizes are of the whole window. Each direction is limited by itself: 799 by 600
            // becomes 800 by 600, and 900 by 506 becomes 900 by 507.
            QSize asked, got;
        } cases[] = {
            {{300, 200}, {800, 507}},
            {{799, 600}, {800, 600}},
            {{900, 506}, {900, 507}},
            {{820, 530}, {820, 530}},
        };
        for (const auto& c : cases) {
            // resize() takes the inner size, so the thickness of the window's frame is measured
            // and subtracted from what is asked.
            const QSize border = frame->frameGeometry().size() - frame->size();
            frame->resize(c.asked - border);
            EXPECT_EQ(frame->frameGeometry().size(), c.got)
                << c.asked.width() << " x " << c.asked.height();
        }
    }
}

TEST_F(PostcardWindows, ThePictureSideRemembersItsPlacePerPaperAndAMinimisedWindowKeepsTheLastPlace)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    ASSERT_NE(frame, nullptr);
    CBaseDocument* doc = frame->view()->GetDocument();
    ASSERT_NE(doc, nullptr);
    auto& app = CLane2App::instance();
    frame->setGeometry(150, 100, 820, 520);
    // The whole window, its frame included.
    const QRect whole = frame->frameGeometry();
    // Saves the place for this paper. The picture side uses kind 2, and the neighbouring paper
    // must stay without an entry.
    frame->SaveWindowRect(doc->paperIndex);
    QRect place;
    ASSERT_TRUE(app.LoadWindowRect(2, doc->paperIndex, place));
    EXPECT_EQ(place, whole);
    EXPECT_FALSE(app.LoadWindowRect(2, doc->paperIndex + 1, place));
    // Minimised, the window's place is not written over.
    frame->showMinimized();
    ASSERT_TRUE(frame->isMinimized());
    // The call is made while minimised, when the window's own rectangle is of no use; the stored
    // place must still have the size saved before.
    frame->SaveWindowRect(doc->paperIndex);
    ASSERT_TRUE(app.LoadWindowRect(2, doc->paperIndex, place));
    EXPECT_EQ(place.size(), whole.size());
    frame->showNormal();
    // Moved away without a change of size, after which the placing has to give back the remembered
    // size, inner and outer.
    frame->move(300, 300);
    frame->PlaceFrameWindow(*doc);
    EXPECT_EQ(frame->geometry().size(), QSize(820, 520));
    EXPECT_EQ(frame->frameGeometry().size(), whole.size());
}

TEST_F(PostcardWindows, SavingALayoutRemembersItsWindowsPlaceForThePaper)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    CBaseDocument* doc = frame->view()->GetDocument();
    ASSERT_NE(doc, nullptr);
    CLane2App& app = CLane2App::instance();
    QRect place;
    // A fresh profile holds no place, so what is found after saving was written by the save.
    ASSERT_FALSE(app.LoadWindowRect(1, doc->paperIndex, place));
    frame->setGeometry(130, 110, 860, 540);
    const QString path = platform::testing::makeTempFolder() + QStringLiteral("card.qlf");
    // The hook answers the save dialog, so the save runs through without a person.
    app.saveFilePrompt = [path](const QString&, const QString&, CBaseDocument*) { return path; };
    ASSERT_TRUE(doc->OnFileSaveAs());
    ASSERT_TRUE(app.LoadWindowRect(1, doc->paperIndex, place));
    // The stored rectangle is the whole window's. Its corner is also the window's position, which
    // would not hold for the inner rectangle.
    EXPECT_EQ(place, frame->frameGeometry());
    EXPECT_EQ(place.topLeft(), frame->pos());
}

// An inserted picture takes its pixels' size at the view's zoom: twice the zoom, half the frame.
TEST_F(PostcardWindows, BothSidesDrawPictureFramesGreyWhileTheirMenuItemIsTicked)
{
    start({QStringLiteral("/ORBWIDE6")});
    const QString path = platform::testing::makeTempFolder() + QStringLiteral("blue.bmp");
    QImage picture(96, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path, "BMP"));
    for (const char* side : {"cmdAddressSide", "cmdPictureSide"}) {
        SCOPED_TRACE(side);
        QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), side), Qt::LeftButton);
        CCmnFrame* frame = std::string(side) == "cmdAddressSide"
                               ? static_cast<CCmnFrame*>(shell->GetHeadFrame())
                               : static_cast<CCmnFrame*>(shell->GetTailFrame());
        ASSERT_NE(frame, nullptr);
        CBaseView* view = frame->findChild<CBaseView*>();
        view->SetZoom(2);
        CPostObject* made = view->InsertPicture(path, QPoint(100, 100));
        ASSERT_NE(made, nullptr);
        // The middle of the picture, away from the mark that a selected frame carries along its
        // edge.
        const QPoint inside = view->DocToClient(made->GetRect().toQRect()).center();
        // Grabs the view anew at each call, so a repaint caused by the menu item is included.
        const auto shown = [view, inside] {
            return QColor(view->viewport()->grab().toImage().pixel(inside));
        };
        EXPECT_EQ(shown(), QColor(Qt::blue));
        QAction* item = child<QAction>(frame, "mnu32779");
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(frame->grayImageFrames);
        // The frame is filled with one grey in place of the picture. The picture itself is kept
        // and appears again when the tick is taken away.
        EXPECT_EQ(shown(), QColor(Qt::darkGray));
        item->trigger();
        EXPECT_FALSE(item->isChecked());
        EXPECT_EQ(shown(), QColor(Qt::blue));
        view->GetDocument()->SetModifiedFlag(false);
    }
}

TEST_F(PostcardWindows, AnInsertedPictureIsSizedAtTheViewsZoom)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    ASSERT_NE(view, nullptr);
    const QString path = platform::testing::makeTempFolder() + QStringLiteral("small.bmp");
    QImage picture(96, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path, "BMP"));
    QSize sizes[2];
    // Index 2 is 100 % and 4 is 200 %, a factor of two between them.
    const int zooms[2] = {2, 4};
    for (int i = 0; i < 2; ++i) {
        view->SetZoom(zooms[i]);
        // The expected size is what 96 by 48 pixels cover on the paper at this zoom, taken from
        // the view's own conversion, so no resolution is assumed.
        const QPoint far = view->ClientToDoc(QPoint(96, 48)) - view->ClientToDoc(QPoint(0, 0));
        CPostObject* made = view->InsertPicture(path, QPoint(0, 0));
        ASSERT_NE(made, nullptr);
        sizes[i] = made->GetRect().toQRect().size();
        EXPECT_EQ(sizes[i], QSize(far.x(), far.y())) << zooms[i];
    }
    // At twice the zoom the same pixels cover half the paper. The conversion rounds to whole
    // units, so a difference of 2 is allowed.
    EXPECT_NEAR(sizes[1].width() * 2, sizes[0].width(), 2);
    EXPECT_NEAR(sizes[1].height() * 2, sizes[0].height(), 2);
}

// Each paging command reads the sender list again first: a sender changed meanwhile in the
// profile shows on the next page, whether the page comes by key or by menu.
TEST_F(PostcardWindows, PagingTakesASenderChangedMeanwhile)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CHeadView*>(frame->view());
    ASSERT_NE(view, nullptr);
    view->AddDefaultFrames({17});
    view->OnInitialUpdate();
    const QString profile = CLane2App::instance().profilePath;
    const QString section = QStringLiteral("差出人");
    // Writes a list of one sender and makes it the current one. "Current" counts from 0, while the
    // entry's key counts from 1, and a tab separates the name from the postal code.
    auto writeSender = [&](const QString& name) {
        platform::ini::writeString(profile, section, QStringLiteral("Count"), QStringLiteral("1"));
        platform::ini::writeString(profile, section, QStringLiteral("Current"),
                                   QStringLiteral("0"));
        platform::ini::writeString(profile, section, QStringLiteral("Sender1"),
                                   name + QStringLiteral("\t100-0001"));
    };
    auto senderName = [] {
        return platform::text::fromCp932(CLane2App::instance().currentSender[CMyAddress::Name]);
    };
    auto* next = frame->findChild<QAction*>(QStringLiteral("mnu2773"));
    ASSERT_NE(next, nullptr);
    struct Way
    {
        const char* what;
        QString sender;
        std::function<void()> page;
    };
    const Way ways[] = {
        {"Page Down", QStringLiteral("山田太郎"), [&] { QTest::keyClick(view, Qt::Key_PageDown); }},
        {"the menu", QStringLiteral("鈴木花子"),
         [&] {
             // The view moved by key before, so the menu's state is refreshed first; an action
             // that is off would ignore the trigger.
             frame->updateCommands();
             next->trigger();
         }},
    };
    for (const Way& w : ways) {
        writeSender(w.sender);
        // Writing the profile alone must not show yet, which proves that the paging below is what
        // reads it.
        EXPECT_NE(senderName(), w.sender) << w.what;
        const int before = view->currentIndex();
        w.page();
        // With three records the key goes from index 0 to 1 and the menu from 1 to 2, so each way
        // has a page left to turn to.
        EXPECT_EQ(view->currentIndex(), before + 1) << w.what;
        EXPECT_EQ(senderName(), w.sender) << w.what;
    }
}

// On the screen both views outline in blue the part of the page the printer prints on.
TEST_F(PostcardWindows, BothViewsOutlineWhereThePrinterPrints)
{
    start({QStringLiteral("/ORBWIDE6")});
    // In tenths of a millimetre: from 5 mm to 95 mm across and from 6 mm to 136 mm down.
    CLane2App::instance().printableArea = QRect(50, 60, 900, 1300);
    for (const char* side : {"cmdAddressSide", "cmdPictureSide"}) {
        QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), side), Qt::LeftButton);
        CBaseView* view = QString::fromLatin1(side) == QStringLiteral("cmdAddressSide")
                              ? shell->GetHeadFrame()->view()
                              : shell->GetTailView();
        ASSERT_NE(view, nullptr) << side;
        // The whole page is shown, so every edge of the area lies inside the grabbed picture.
        view->SetZoom(5);
        QApplication::processEvents();
        const QImage shot = view->viewport()->grab().toImage();
        const QRect area = view->DocToClient(QRect(50, 60, 900, 1300));
        // Halfway down the left edge, where only the outline can be.
        const QPoint left(area.left(), area.center().y());
        ASSERT_TRUE(shot.rect().contains(left)) << side;
        EXPECT_EQ(shot.pixelColor(left), QColor(0, 0, 255)) << side;
        // Inside, the white paper.
        EXPECT_EQ(shot.pixelColor(area.center()), QColor(Qt::white)) << side;
    }
    // Without a printable area nothing is outlined.
    CLane2App::instance().printableArea = QRect();
    // Both sides drew the outline above; here the picture side is enough to see that an empty area
    // draws none.
    CBaseView* view = shell->GetTailView();
    view->viewport()->repaint();
    const QImage shot = view->viewport()->grab().toImage();
    const QRect area = view->DocToClient(QRect(50, 60, 900, 1300));
    EXPECT_NE(shot.pixelColor(QPoint(area.left(), area.center().y())), QColor(0, 0, 255));
}

// The selection of several frames as a person makes it: Shift+click adds and takes away, a
// drag moves them all, the rubber band picks what it touches, a click on empty paper clears,
// and copy, paste and delete act on all of them.
TEST_F(PostcardWindows, SeveralFramesAreSelectedMovedCopiedAndDeletedTogether)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    ASSERT_NE(view, nullptr);
    CBaseDocument* doc = view->GetDocument();
    while (!doc->items().empty()) doc->DeleteObject(doc->items().back().get());
    // Each frame gets one character, so it is not an empty text frame, and is left unselected by
    // the test.
    auto makeText = [&](const PRect& r) {
        CPostTextObject* text = doc->CreatePostTextObject();
        text->SetPosition(r, doc);
        text->SetText(platform::text::toCp932(QStringLiteral("賀")));
        return text;
    };
    CPostTextObject* a = makeText({100, 100, 400, 400});
    CPostTextObject* b = makeText({500, 600, 800, 900});
    view->SetZoom(5);
    QApplication::processEvents();
    QWidget* paper = view->viewport();
    auto at = [&](QPoint logical) { return view->DocToClient(logical); };
    // Measured from the frame's present rectangle, so it can still be used after the frames have
    // moved.
    auto centre = [&](CPostObject* o) { return at(o->GetRect().toQRect().center()); };
    auto selected = [&] { return view->selection(); };
    using Items = std::vector<CDocItem*>;

    QTest::mouseClick(paper, Qt::LeftButton, Qt::NoModifier, centre(a));
    EXPECT_EQ(selected(), (Items{a}));
    QTest::mouseClick(paper, Qt::LeftButton, Qt::ShiftModifier, centre(b));
    // Shift+click adds to the end, so the order of the selection is the order of the clicks.
    EXPECT_EQ(selected(), (Items{a, b}));
    // The commands of one frame are off while two are selected.
    for (int id : {57696, 32789, 32792, 32809}) EXPECT_FALSE(view->FontCommandState(id).enabled);

    // Dragging one of them moves both by the same offset.
    const PRect aBefore = a->GetRect(), bBefore = b->GetRect();
    const QPoint from = centre(a), to = from + QPoint(40, 30);
    const QPoint offset = view->ClientToDoc(to) - view->ClientToDoc(from);
    QTest::mousePress(paper, Qt::LeftButton, Qt::NoModifier, from);
    // The pointer goes through a point on the way. The offset at the end must be that of the last
    // place and not a sum of the steps.
    QTest::mouseMove(paper, from + QPoint(20, 15));
    QTest::mouseMove(paper, to);
    QTest::mouseRelease(paper, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(a->GetRect().left, aBefore.left + offset.x());
    EXPECT_EQ(a->GetRect().top, aBefore.top + offset.y());
    EXPECT_EQ(b->GetRect().left, bBefore.left + offset.x());
    EXPECT_EQ(b->GetRect().top, bBefore.top + offset.y());
    // Pressing on one of several selected frames must not reduce the selection to that one, or the
    // other would not have moved along.
    EXPECT_EQ(selected(), (Items{a, b}));

    // Shift+click on a selected frame without moving takes it away.
    QTest::mouseClick(paper, Qt::LeftButton, Qt::ShiftModifier, centre(b));
    EXPECT_EQ(selected(), (Items{a}));

    // A click on empty paper clears the selection.
    QTest::mouseClick(paper, Qt::LeftButton, Qt::NoModifier, at({950, 1400}));
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(view->currentObject(), nullptr);

    // The rubber band from empty paper over both frames selects both.
    const QPoint bandFrom = at({20, 20}), bandTo = at({990, 1300});
    QTest::mousePress(paper, Qt::LeftButton, Qt::NoModifier, bandFrom);
    QTest::mouseMove(paper, bandFrom + QPoint(20, 20));
    QTest::mouseMove(paper, bandTo);
    {
        // While held, the band's edge inverts every other pixel of the paper.
        const QImage band = paper->grab().toImage();
        // Two neighbouring pixels of the band's upper edge are compared. One is inverted to black
        // and the other left white, whichever of the two comes first.
        const QColor one(band.pixel(bandFrom.x() + 10, bandFrom.y()));
        const QColor next(band.pixel(bandFrom.x() + 11, bandFrom.y()));
        EXPECT_NE(one, next);
        EXPECT_TRUE(one == QColor(Qt::black) || next == QColor(Qt::black));
        EXPECT_TRUE(one == QColor(Qt::white) || next == QColor(Qt::white));
    }
    QTest::mouseRelease(paper, Qt::LeftButton, Qt::NoModifier, bandTo);
    Items both = selected();
    // The band may deliver the frames in another order than the clicks did, so both lists are
    // sorted before they are compared.
    std::sort(both.begin(), both.end());
    Items expected{a, b};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(both, expected);

    // Copied and pasted: two new frames 2 mm right of and below, both selected.
    view->OnEditCopy();
    ASSERT_TRUE(view->OnEditPaste());
    ASSERT_EQ(doc->items().size(), 4u);
    const Items pasted = selected();
    ASSERT_EQ(pasted.size(), 2u);
    for (CDocItem* p : pasted) {
        // The pasted frames are new objects; the originals are no longer part of the selection.
        EXPECT_NE(p, a);
        EXPECT_NE(p, b);
    }
    std::vector<PRect> origins{a->GetRect(), b->GetRect()}, copies;
    for (CDocItem* p : pasted) copies.push_back(p->GetRect());
    // Moves the originals' rectangles by 20 units, 2 mm, to get what the copies must have.
    for (PRect& r : origins) r = {r.left + 20, r.top + 20, r.right + 20, r.bottom + 20};
    auto byLeft = [](const PRect& x, const PRect& y) { return x.left < y.left; };
    // Sorted by the left edge, which differs between the two frames, so the test does not depend
    // on the order of pasting.
    std::sort(origins.begin(), origins.end(), byLeft);
    std::sort(copies.begin(), copies.end(), byLeft);
    EXPECT_EQ(copies, origins);

    // Delete takes both pasted frames away, and nothing is selected after.
    view->OnEditClear();
    EXPECT_EQ(doc->items().size(), 2u);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(view->currentObject(), nullptr);

    // A change of order moves the frame to the end or the start, and leaves nothing selected.
    for (const int id : {32810, 32809}) {
        view->Select(b);
        shell->GetTailFrame()->OnCommand(id);
        // The list is drawn from its start, so index 0 is the rearmost frame and the last index
        // the foremost.
        EXPECT_EQ(doc->items()[id == 32809 ? 1 : 0].get(), b) << id;
        EXPECT_EQ(view->currentObject(), nullptr) << id;
        EXPECT_TRUE(selected().empty()) << id;
    }
}

// Plain text from the clipboard becomes a text frame 50 mm square at the corner of what the
// view shows, its tabs four blanks and its CR dropped, and the frame is selected.
TEST_F(PostcardWindows, PastedPlainTextMakesATextFrameAtTheViewsCorner)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CBaseView* view = shell->GetTailView();
    ASSERT_NE(view, nullptr);
    CBaseDocument* doc = view->GetDocument();
    while (!doc->items().empty()) doc->DeleteObject(doc->items().back().get());
    view->SetZoom(5);
    QApplication::processEvents();
    // The text holds a tab and a CR LF. The tab becomes four blanks and the CR goes, so
    // "A\tB\r\nC" ends as "A    B\nC".
    QGuiApplication::clipboard()->setText(QStringLiteral("A\tB\r\nC"));
    ASSERT_TRUE(view->OnEditPaste());
    ASSERT_EQ(doc->items().size(), 1u);
    auto* text = dynamic_cast<CPostTextObject*>(doc->items().front().get());
    ASSERT_NE(text, nullptr);
    // The whole page is shown from its corner, so the view's corner is the paper's, and 500 units
    // are 50 mm.
    EXPECT_EQ(text->GetRect(), (PRect{0, 0, 500, 500}));
    EXPECT_EQ(text->text(), QByteArray("A    B\nC"));
    EXPECT_EQ(view->currentObject(), text);
    // The clipboard is shared with the tests that follow, so the text is not left on it.
    QGuiApplication::clipboard()->clear();
}

// The status bar of a side has no size grip and its own colour, the button face while the
// side is previewed.
TEST_F(PostcardWindows, TheStatusBarTakesTheButtonFaceOnlyWhileThePreviewShows)
{
    start({QStringLiteral("/ORBWIDE6")});
    QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    ASSERT_NE(frame, nullptr);
    auto* bar = frame->findChild<CQlnStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isSizeGripEnabled());
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(236, 233, 216));
    frame->OnPrintPreview();
    // Compared with the application's palette and not with a fixed colour, because the button face
    // depends on the style.
    EXPECT_EQ(bar->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    frame->OnEndPrintPreview();
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(236, 233, 216));
}

// Outside the preview a side's frame draws its background picture round the view and the
// status bar, whose face stands 13 pixels in from the frame's left, right and bottom with a
// light line along its top, and one line encloses the view and the bar; in the preview the bar
// spans the whole bottom and no background is drawn.
TEST_F(PostcardWindows, TheSideFrameDrawsItsBackgroundRoundTheViewAndTheInsetStatusBar)
{
    start({QStringLiteral("/ORBWIDE6")});
    const QImage picture = pictures::FrameBackground().toImage();
    const int w = pictures::kFrameCellWidth, h = pictures::kFrameCellHeight;
    for (const char* side : {"cmdAddressSide", "cmdPictureSide"}) {
        SCOPED_TRACE(side);
        QTest::mouseClick(child<CLauncherButton>(shell->mainFrame(), side), Qt::LeftButton);
        CCmnFrame* frame = std::string(side) == "cmdAddressSide"
                               ? static_cast<CCmnFrame*>(shell->GetHeadFrame())
                               : static_cast<CCmnFrame*>(shell->GetTailFrame());
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        CQlnStatusBar* bar = frame->statusBarOfFrame();
        CBaseView* view = frame->view();
        // The bar gives its face in its own coordinates. It is moved into those of the frame,
        // where the grabbed picture is read.
        const auto faceOf = [&] {
            return bar->faceRect().translated(bar->mapTo(frame, QPoint(0, 0)));
        };
        QRect face = faceOf();
        const QRect v = view->contentsRect().translated(view->mapTo(frame, QPoint(0, 0)));
        const int width = frame->width(), height = frame->height();
        EXPECT_EQ(face.left(), 13);
        // QRect::right() is the last pixel inside, so the gap to the edge is width - 1 - right;
        // the same holds for the bottom.
        EXPECT_EQ(width - 1 - face.right(), 13);
        EXPECT_EQ(height - 1 - face.bottom(), 13);
        EXPECT_EQ(width - 1 - v.right(), 13);
        QImage shot = frame->grab().toImage();
        const QRgb own = qRgb(236, 233, 216);
        const QRgb light = bar->palette().color(QPalette::Light).rgb();
        const QRgb border = bar->palette().color(QPalette::Shadow).rgb();
        // The border round the face, the light line inside its top, short of both ends.
        for (const QPoint at :
             {face.topLeft(), face.bottomRight(), QPoint(face.left(), face.center().y()),
              QPoint(face.center().x(), face.bottom())})
            EXPECT_EQ(shot.pixel(at), border);
        // Inside the border the face has its own colour; at the top the light line begins two
        // pixels in, so the pixel next to the border is still the face's.
        EXPECT_EQ(shot.pixel(face.left() + 1, face.bottom() - 1), own);
        EXPECT_EQ(shot.pixel(face.left() + 1, face.top() + 1), own);
        EXPECT_EQ(shot.pixel(face.left() + 2, face.top() + 1), light);
        EXPECT_EQ(shot.pixel(face.right() - 2, face.top() + 1), light);
        EXPECT_EQ(shot.pixel(face.right() - 1, face.top() + 1), own);
        // The picture's corners at the bottom, its right edge beside the view.
        for (const QPoint at : {QPoint(5, 5), QPoint(12, 2), QPoint(40, 10)}) {
            // The lower corners are fixed to the frame's lower edge. A point 5 from the bottom of
            // the frame is therefore compared with the one 5 from the bottom of the picture.
            EXPECT_EQ(shot.pixel(at.x(), height - at.y()),
                      picture.pixel(at.x(), picture.height() - at.y()));
            EXPECT_EQ(shot.pixel(width - at.x(), height - at.y()),
                      picture.pixel(picture.width() - at.x(), picture.height() - at.y()));
        }
        const int top = v.top() - 44;
        for (const int y : {v.top() + 30, v.center().y()}) {
            ASSERT_LT(y, height - h);
            // Beside the view the picture's middle row is repeated. The integer division rounds y
            // down to the start of its cell: a point one and a half cells below `top` belongs to
            // the cell that starts at top + h.
            const int cellTop = top + (y - top) / h * h;
            for (const int x : {3, 9})
                EXPECT_EQ(shot.pixel(width - x, y), picture.pixel(3 * w - x, h + (y - cellTop)))
                    << y;
        }
        // The line round the view and the bar.
        const QRgb line = frame->palette().color(QPalette::Shadow).rgb();
        EXPECT_EQ(shot.pixel(v.left() - 1, v.center().y()), line);
        EXPECT_EQ(shot.pixel(v.right() + 1, v.center().y()), line);
        EXPECT_EQ(shot.pixel(v.right() + 1, face.bottom() + 1), line);
        // The line runs below the status bar too, so view and bar are enclosed together and not
        // each by itself.
        EXPECT_EQ(shot.pixel(v.center().x(), face.bottom() + 1), line);

        frame->OnPrintPreview();
        QApplication::processEvents();
        // In the preview the face fills the whole bar, and the bar reaches from the frame's left
        // edge to its right and down to the last row.
        EXPECT_EQ(bar->faceRect(), bar->rect());
        EXPECT_EQ(bar->geometry().left(), 0);
        EXPECT_EQ(bar->width(), width);
        EXPECT_EQ(bar->geometry().bottom(), height - 1);
        shot = frame->grab().toImage();
        const QRgb button = QApplication::palette().color(QPalette::Button).rgb();
        // The same corner that showed the picture is now plain button face.
        EXPECT_EQ(shot.pixel(5, height - 5), button);
        EXPECT_EQ(shot.pixel(width - 5, height - 5), button);
        frame->OnEndPrintPreview();
        QApplication::processEvents();
        // Ending the preview has to bring back both the inset and the background, so the layout is
        // measured and grabbed again.
        face = faceOf();
        EXPECT_EQ(face.left(), 13);
        EXPECT_EQ(height - 1 - face.bottom(), 13);
        shot = frame->grab().toImage();
        EXPECT_EQ(shot.pixel(5, height - 5), picture.pixel(5, picture.height() - 5));
        frame->close();
        QApplication::processEvents();
    }
}

// Each launcher button draws its picture through its mask: where the mask is white the strip
// shows, where it is black the picture; pressed, the picture stands one pixel further right
// and down.
TEST_F(PostcardWindows, ALauncherButtonDrawsItsPictureThroughItsMaskOverTheStrip)
{
    start({QStringLiteral("/ORBWIDE6")});
    CMainFrame* strip = shell->mainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    const char* names[5] = {"cmdAddressBook", "cmdAddressSide", "cmdPictureSide", "cmdSender",
                            "cmdExit"};
    std::vector<CLauncherButton*> buttons;
    for (const char* name : names) buttons.push_back(child<CLauncherButton>(strip, name));
    // The buttons are hidden for one picture of the bare strip, which gives the pixels that should
    // show through them.
    for (CLauncherButton* b : buttons) b->hide();
    const QImage ground = strip->grab().toImage();
    for (CLauncherButton* b : buttons) b->show();
    // The pointer over the strip's left picture, away from every button.
    QTest::mouseMove(strip, QPoint(5, 5));
    // A lit button, or one with the focus, draws a frame over its edge. The marks are cleared so
    // that the plain state is compared.
    for (CLauncherButton* b : buttons) b->clearMarks();
    QApplication::processEvents();
    const QImage shot = strip->grab().toImage();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        CLauncherButton* b = buttons[size_t(i)];
        ASSERT_FALSE(b->isHot());
        ASSERT_FALSE(b->hasFocus());
        const QImage bitmap = pictures::LauncherPicture(i).toImage();
        // The bitmap holds the picture in its upper half and the mask of the same size in its
        // lower half, so a button is half as high as the bitmap.
        const int w = bitmap.width(), h = bitmap.height() / 2;
        EXPECT_EQ(b->size(), QSize(w + 2, h));
        // What the strip under the picture's pixel becomes at the place the picture is drawn.
        const auto expected = [&](int x, int y, const QPoint& to) {
            const QPoint at = b->mapTo(strip, to + QPoint(x, y));
            // The ground is combined with the mask by AND and then with the picture by XOR. A
            // white mask over a black picture gives back the ground, a black mask gives the
            // picture. The last AND drops the alpha byte.
            return ((ground.pixel(at) & bitmap.pixel(x, h + y)) ^ bitmap.pixel(x, y)) & 0xFFFFFF;
        };
        int through = 0, drawn = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // At rest the picture stands one pixel in from the left, in a button two pixels
                // wider than the picture.
                const QPoint at = b->mapTo(strip, QPoint(1 + x, y));
                ASSERT_EQ(shot.pixel(at) & 0xFFFFFF, expected(x, y, QPoint(1, 0))) << x << "," << y;
                (bitmap.pixel(x, h + y) & 0xFFFFFF) == 0xFFFFFF ? ++through : ++drawn;
            }
        // Both kinds of pixel must occur. With an empty mask or a full one the comparison above
        // would hold without proving anything.
        EXPECT_GT(through, 0);
        EXPECT_GT(drawn, 0);
        // The state is set directly and taken back after the picture, so no click happens and no
        // command runs.
        b->setDown(true);
        const QImage pressed = strip->grab().toImage();
        b->setDown(false);
        // The sunken frame on the button's edges: dark above and left, light below and right.
        const QPoint corner = b->mapTo(strip, QPoint(0, 0));
        EXPECT_EQ(pressed.pixel(corner + QPoint(0, h / 2)) & 0xFFFFFF, 0u);
        EXPECT_EQ(pressed.pixel(corner + QPoint(w / 2, 0)) & 0xFFFFFF, 0u);
        // The button is w + 2 wide, so its last column is w + 1; the last row is h - 1.
        EXPECT_EQ(pressed.pixel(corner + QPoint(w + 1, h / 2)) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(pressed.pixel(corner + QPoint(w / 2, h - 1)) & 0xFFFFFF, 0xFFFFFFu);
        // Inside it the picture.
        for (int y = 0; y + 1 < h - 1; ++y)
            for (int x = 0; x + 2 < w + 1; ++x) {
                // Pressed, the picture starts at (2, 1) instead of (1, 0). The loops stop short of
                // the right column and the bottom row, which belong to the sunken frame.
                const QPoint at = b->mapTo(strip, QPoint(2 + x, 1 + y));
                ASSERT_EQ(pressed.pixel(at) & 0xFFFFFF, expected(x, y, QPoint(2, 1)))
                    << x << "," << y;
            }
    }
}

// A button that lights brings the strip to the top of the window order; one that may not
// light (its side's frame is active) leaves the order as it is.
TEST_F(PostcardWindows, ALightingLauncherButtonBringsTheStripToTheTop)
{
    start({QStringLiteral("/ORBWIDE6")});
    CMainFrame* strip = shell->mainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    int raised = 0;
    // Counts the strip's changes in the window order. Returning false lets each event go on to the
    // strip, so the watching changes nothing.
    struct Watch : QObject
    {
        int* count;
        explicit Watch(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::ZOrderChange) ++*count;
            return false;
        }
    } watch(&raised);
    strip->installEventFilter(&watch);
    auto* book = child<CLauncherButton>(strip, "cmdAddressBook");
    auto* back = child<CLauncherButton>(strip, "cmdPictureSide");
    QTest::mouseMove(strip, QPoint(5, 5));
    book->clearMarks();
    back->clearMarks();
    // Showing and activating windows has already been counted, so the count starts anew just
    // before the pointer moves.
    raised = 0;
    QTest::mouseMove(book, book->rect().center());
    ASSERT_TRUE(book->isHot());
    EXPECT_EQ(raised, 1);
    // Moving within the lit button raises nothing more.
    QTest::mouseMove(book, book->rect().center() + QPoint(3, 2));
    // The strip is raised when the button becomes lit, not at each move of the pointer.
    EXPECT_EQ(raised, 1);
    QTest::mouseMove(strip, QPoint(5, 5));
    book->clearMarks();
    // The picture side's own button stays dark while its frame is active.
    QTest::mouseClick(back, Qt::LeftButton);
    CTailFrame* frame = shell->GetTailFrame();
    ASSERT_NE(frame, nullptr);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // The frame is moved down, away from the strip, so the button is free to the pointer and stays
    // dark only because its side is active.
    frame->move(0, 300);
    back->clearMarks();
    raised = 0;
    QTest::mouseMove(back, back->rect().center());
    EXPECT_FALSE(back->isHot());
    EXPECT_EQ(raised, 0);
    // Taken off while the counter it writes to still exists.
    strip->removeEventFilter(&watch);
}

// A launcher button without a picture draws only its frames over what lies under it.
TEST_F(PostcardWindows, ALauncherButtonWithoutAPictureDrawsOnlyItsFrames)
{
    QWidget ground;
    QPalette p = ground.palette();
    p.setColor(QPalette::Window, QColor(200, 40, 40));
    ground.setPalette(p);
    // The parent paints its own colour, so there is a known ground beneath the button.
    ground.setAutoFillBackground(true);
    ground.resize(100, 60);
    CLauncherButton button(QStringLiteral("テスト"), &ground);
    // An empty pixmap is refused with false, and the button can still be shown and pressed.
    EXPECT_FALSE(button.SetImage(QPixmap()));
    button.move(10, 5);
    ground.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ground));
    button.setDown(true);
    const QImage shot = ground.grab().toImage();
    const QRect r = button.geometry();
    // The parent's colour (200, 40, 40) is C8 28 28 in hexadecimal, so the middle of the button
    // has been left unpainted.
    EXPECT_EQ(shot.pixel(r.center()) & 0xFFFFFF, 0xC82828u);
    // The sunken frame is black on the left and white on the right and at the bottom, as on a
    // button with a picture.
    EXPECT_EQ(shot.pixel(r.left(), r.center().y()) & 0xFFFFFF, 0u);
    EXPECT_EQ(shot.pixel(r.right(), r.center().y()) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(shot.pixel(r.center().x(), r.bottom()) & 0xFFFFFF, 0xFFFFFFu);
    button.setDown(false);
    // Once released the button draws no frame either, and the ground's colour is back at its edge.
    EXPECT_EQ(ground.grab().toImage().pixel(r.left(), r.center().y()) & 0xFFFFFF, 0xC82828u);
}
