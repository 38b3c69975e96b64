// The organizer's public class, start routine, main window and advice window, driven in-process
// as the client and a person drive them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "common/cards/tests/ImeTyping.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/basStart.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmAdvice.h"
#include "organizer/app/frmMain.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/registry/Registry.h"

namespace organizer {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using shelltest::ShellTest;

// Holds one clsSeiri per test behind a plain pointer, so that a test can delete it midway and
// build a second one, as TheMainWindowStoresTheBoxInView does to play a restart.
class Seiri : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        cls = new clsSeiri();
        // The advice window is tested by itself; here it stays off.
        cc::cards().DataPath = m_root;
        // 1 is the switched-off value, the same one TickingTheAdviceBoxSwitchesItOff reads back
        // after the tick. With the advice window up, FncEndCheck would answer false, as
        // EndCheckIsRefusedWhileTheAdviceWindowIsUp shows.
        cc::basIniIO::SubSaveAdviceFlg(1);
    }
    void TearDown() override
    {
        // The object goes before the base fixture's own TearDown, so its destructor still runs on
        // the state that ShellTest::SetUp prepared.
        delete cls;
        ShellTest::TearDown();
    }
    clsSeiri* cls = nullptr;
};

TEST_F(Seiri, MainShowTwoBindsTheRecordsCardWindow)
{
    // MainShow takes the box as text counted from one, while boundWindow counts from zero: "2"
    // fills slot 1. "0" names no box and opens the stored one.
    cls->MainShow(QStringLiteral("2"));
    ASSERT_TRUE(cls->mainWindow());
    CardWindowBase* card = cls->mainWindow()->boundWindow(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->objectName(), QStringLiteral("frmKiroku"));
    // Only the box asked for is bound; the others stay empty until PROSelelct brings them in.
    EXPECT_FALSE(cls->mainWindow()->boundWindow(0));
    EXPECT_EQ(cc::cardState().CardType, 401);
    EXPECT_TRUE(cls->listWindow()->isVisible());
    EXPECT_EQ(cls->mainWindow()->windowTitle(), QStringLiteral("記録(ゴルフ カード)"));
    // The records' cards fix the main window's size and take its maximise box away.
    frmMain* main = cls->mainWindow();
    // Qt has no flag that says a window is fixed; equal minimum and maximum sizes are what shows
    // it.
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(Seiri, MainShowOneBindsTheBelongingsCardWindowAndFixesTheMainWindow)
{
    cls->MainShow(QStringLiteral("1"));
    frmMain* main = cls->mainWindow();
    ASSERT_TRUE(main);
    CardWindowBase* card = main->boundWindow(0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->objectName(), QStringLiteral("frmSeiri"));
    EXPECT_EQ(cc::cardState().CardType, 301);
    // The part in brackets names the kind of card in view, so 書籍 has to go with the CardType 301
    // checked above.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("dez(書籍 カード)"));
    // The belongings' cards fix the main window's size and take its maximise box away.
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(Seiri, MainShowThreeBindsTheSafeKeeperCardWindowAndFixesTheMainWindow)
{
    cls->MainShow(QStringLiteral("3"));
    frmMain* main = cls->mainWindow();
    ASSERT_TRUE(main);
    CardWindowBase* card = main->boundWindow(2);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->objectName(), QStringLiteral("frmKinko"));
    EXPECT_EQ(cc::cardState().CardType, 501);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ziv(預金 カード)"));
    // The safe keeper's cards fix the main window's size and take its maximise box away.
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// PROSelelct counts boxes from zero as boundWindow does, so PROSelelct(0) brings in the window
// that MainShow("1") would bind.
TEST_F(Seiri, ACardWindowBoundWhileTheMainWindowIsShownIsShownInIt)
{
    cls->MainShow(QStringLiteral("2"));
    frmMain* main = cls->mainWindow();
    ASSERT_TRUE(main);
    // Opening a card from the list shows the main window with the bound card window in it.
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // A widget inside another answers isVisible with true only while its parents are shown as
    // well, so this is asked after the main window is exposed.
    EXPECT_TRUE(main->boundWindow(1)->isVisible());
    // Another box chosen while the main window stands open gets its card window shown too.
    main->PROSelelct(0);
    ASSERT_TRUE(main->boundWindow(0));
    EXPECT_TRUE(main->boundWindow(0)->isVisible());
}

// The captions of the menus in the main window's menu bar that a person sees.
QStringList shownMenus(QMainWindow* main)
{
    // Kept in menu bar order, since the tests compare whole lists and a menu in the wrong place
    // has to fail too.
    QStringList captions;
    for (QAction* a : main->menuBar()->actions())
        if (a->isVisible()) captions << a->text();
    return captions;
}

// Finds a command by its exact menu and item captions and gives the first match, or null when
// either is missing. Entries without a submenu are passed over before their menu is used. Unlike
// shownMenus it does not ask whether the menu is visible.
QAction* menuItem(QMainWindow* main, const QString& menu, const QString& item)
{
    for (QAction* a : main->menuBar()->actions())
        if (a->text() == menu && a->menu())
            for (QAction* i : a->menu()->actions())
                if (i->text() == item) return i;
    return nullptr;
}

TEST_F(Seiri, TheMainWindowsMenuBarCarriesTheMenusOfTheCardWindowInFront)
{
    cls->MainShow(QStringLiteral("2"));
    frmMain* main = cls->mainWindow();
    ASSERT_TRUE(main);
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(shownMenus(main), QStringList({"カード", "ページ送り", "オプション", "ヘルプ"}));
    // The commands work from there: オプション > 一覧表表示 brings the list window back.
    cls->listWindow()->hide();
    // The list window has been visible since MainShow. It is hidden first, as otherwise the wait
    // below would succeed without the command having done anything.
    QAction* list = menuItem(main, QStringLiteral("オプション"), QStringLiteral("一覧表表示"));
    ASSERT_TRUE(list);
    list->trigger();
    // qWaitFor keeps the event loop running and returns as soon as the condition holds, so 5000 ms
    // is the limit for a failure and not a fixed delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cls->listWindow()->isVisible(); }, 5000));
    // The safe keeper's window brought to the front brings its own 設定 menu.
    main->PROSelelct(2);
    ASSERT_TRUE(main->boundWindow(2));
    EXPECT_EQ(shownMenus(main),
              QStringList({"カード", "ページ送り", "設定", "オプション", "ヘルプ"}));
    EXPECT_TRUE(menuItem(main, QStringLiteral("設定"), QStringLiteral("パスワード設定")));
    // When it goes, the window left in front gives its menus; when none is left, the
    // placeholder stands alone.
    main->boundWindow(2)->SUBFrmUnLoad();
    // The slot is awaited first and the menus separately after it, so the test does not depend on
    // both changing in the same turn of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->boundWindow(2); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (shownMenus(main)) ==
                   (QStringList({"カード", "ページ送り", "オプション", "ヘルプ"}));
        },
        5000));
    main->boundWindow(1)->SUBFrmUnLoad();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->boundWindow(1); }, 5000));
    // The placeholder's caption is a single blank, so shownMenus gives a list of one entry here
    // and not an empty list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (shownMenus(main)) == (QStringList({" "})); }, 5000));
}

TEST_F(Seiri, TypingAMemoInTheCardWindowUpdatesItsBalloon)
{
    cls->MainShow(QStringLiteral("2"));
    CardWindowBase* card = cls->mainWindow()->boundWindow(1);
    ASSERT_TRUE(card);
    QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("imgSubToolIcon_0")),
                      Qt::LeftButton);
    // The click on the tool icon opens the memo window, which is then reached by name through the
    // shared Dialogs list and not through the card window.
    QWidget* memo = cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"));
    ASSERT_TRUE(memo);
    cardtest::commitText(memo->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo")),
                         QStringLiteral("ゴルフ場の予約"));
    // A changed memo leaves 10 in ChgFlg, not the 1 that EndCheckIsRefusedWhenTheCardIsKept uses;
    // code that tests the flag has to reckon with both values.
    EXPECT_EQ(cc::cardState().ChgFlg, 10);
    QTest::mouseClick(memo->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    // The seven characters break after the fifth. The balloon holds three lines, each ended by CR
    // LF: five characters, then two, then none.
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("lblHukidasi"))->text(),
              QStringLiteral("ゴルフ場の\r\n予約\r\n\r\n"));
}

TEST_F(Seiri, EndCheckWithoutACardWindowEndsOnce)
{
    QSignalSpy end(cls, &clsSeiri::SeiriEnd);
    cls->MainShow(QStringLiteral("1"));
    // The card window is taken away by itself while the main window stays, which is the state this
    // test needs; the next line makes sure of it.
    ASSERT_TRUE(cls->mainWindow()->FNCFrmUnLoad(1));
    ASSERT_FALSE(cls->mainWindow()->boundWindow(0));
    EXPECT_TRUE(cls->FncEndCheck(0));
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end.at(0).at(0).toBool(), true);
    EXPECT_EQ(end.at(0).at(1).toString(), QString());
    // Both accessors answer null after the end, so code that runs later has to test them before
    // use.
    EXPECT_FALSE(cls->mainWindow());
    EXPECT_FALSE(cls->listWindow());
}

// With no window open there is nothing to end: the answer is true but SeiriEnd is not raised, so a
// caller must not wait for the event after every true answer.
TEST_F(Seiri, EndCheckBeforeAnyWindowAnswersTrueWithoutEvent)
{
    QSignalSpy end(cls, &clsSeiri::SeiriEnd);
    EXPECT_TRUE(cls->FncEndCheck(0));
    EXPECT_EQ(end.count(), 0);
}

TEST_F(Seiri, EndCheckIsRefusedWhileTheAdviceWindowIsUp)
{
    QSignalSpy end(cls, &clsSeiri::SeiriEnd);
    cls->MainShow(QStringLiteral("0"));
    // The fixture keeps the advice window off, so it is made by hand here, for the list window.
    QWidget* advice =
        common::WindowRegistry::Create(QStringLiteral("frmAdvice"), cls->listWindow());
    advice->show();
    EXPECT_FALSE(cls->FncEndCheck(0));
    EXPECT_EQ(end.count(), 0);
    // A refusal must leave things as they were: the card window is still bound and the list is
    // still in its visible mode.
    EXPECT_TRUE(cls->mainWindow()->boundWindow(0));
    EXPECT_EQ(cls->listWindow()->VisibleMode(), 1);
    advice->close();
    // The advice window was created for the list window, and the next FncEndCheck ends that
    // window. It is deleted before then, while the pointer is surely still good.
    delete advice;
    EXPECT_TRUE(cls->FncEndCheck(0));
    EXPECT_EQ(end.count(), 1);
}

TEST_F(Seiri, EndCheckIsRefusedWhenTheCardIsKept)
{
    QSignalSpy end(cls, &clsSeiri::SeiriEnd);
    cls->MainShow(QStringLiteral("1"));
    // Marking the card as changed by hand is enough to bring up the save question; nothing has to
    // be typed.
    cc::cardState().ChgFlg = 1;
    answers.push_back(ms::vbCancel);
    // The answer is queued beforehand because the question is asked and answered inside this call.
    // Cancel keeps the card and stops the end, with ChgFlg still 1, so the second call asks again
    // and No lets the end through.
    EXPECT_FALSE(cls->FncEndCheck(0));
    EXPECT_EQ(asked.back(), QStringLiteral("作成中のカードを保存しますか？"));
    EXPECT_EQ(end.count(), 0);
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    answers.push_back(ms::vbNo);
    EXPECT_TRUE(cls->FncEndCheck(0));
    EXPECT_EQ(end.count(), 1);
}

TEST_F(Seiri, TheMainWindowStoresTheBoxInView)
{
    cls->MainShow(QStringLiteral("3"));
    EXPECT_TRUE(cls->FncEndCheck(0));
    // Set again before the read, so that the stored box is looked up under this test's root
    // whatever the end did to the shared card state.
    cc::cards().DataPath = m_root;
    // The stored number counts from zero: the box opened with "3" is kept as 2.
    EXPECT_EQ(cc::basIniIO::FncGetCardTab(QStringLiteral("Dozuzaroz")), 2);
    delete cls;
    cls = new clsSeiri();
    // "0" leaves the choice to the stored number. Asking for "3" again would pass even if nothing
    // had been stored.
    cls->MainShow(QStringLiteral("0"));
    EXPECT_TRUE(cls->mainWindow()->boundWindow(2));
}

TEST_F(Seiri, JobsRaiseTheirEndEventWithTheResult)
{
    QSignalSpy convert(cls, &clsSeiri::ConvertEnd);
    QSignalSpy csv(cls, &clsSeiri::CsvConvertEnd);
    QStringList seen;
    // The jobs are replaced by lambdas with opposite results, false here and true for BOOK.CSV, so
    // each event is shown to carry its own job's result and not a constant.
    orbShell().Jobs.CovOldData = [&seen](const QString& folder, int16_t version, const QString&,
                                         const QString&, const QString&) {
        seen << folder << QString::number(version);
        return false;
    };
    int ends = 0;
    orbShell().Jobs.OperateEnd = [&ends] {
        ++ends;
        return true;
    };
    orbShell().Jobs.CovCsv = [](const QString&, const QString& file, int16_t, const QString&) {
        return file == QStringLiteral("BOOK.CSV");
    };
    // The text is split at the comma: the folder keeps its trailing blank and arrives as "/old/ ",
    // while " 5" becomes the number 5.
    cls->ConvertStart(QStringLiteral("/old/ , 5"));
    ASSERT_EQ(convert.count(), 1);
    EXPECT_FALSE(convert.at(0).at(0).toBool());
    EXPECT_EQ(seen, QStringList({"/old/ ", "5"}));
    cls->CsvConvertStart(QStringLiteral("/csv/,BOOK.CSV,"));
    ASSERT_EQ(csv.count(), 1);
    EXPECT_TRUE(csv.at(0).at(0).toBool());
    // Counted over both jobs together, so one of the two calls reaches OperateEnd and the other
    // does not.
    EXPECT_EQ(ends, 1);
}

class Dispatch : public ShellTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(Dispatch, UnknownCodesDoNothingAfterTheStartCheck)
{
    int checks = 0;
    // Answers true so that the start is let past the check. The false from FncStart then comes
    // from the unknown code and not from a refused check.
    orbShell().Jobs.OperateCheck = [&checks] {
        ++checks;
        return true;
    };
    EXPECT_FALSE(basStart::FncStart(QString::number(GetParam())));
    EXPECT_EQ(checks, 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, Dispatch, ::testing::Values(4, 13, 15, 18, 21, 99));

TEST_F(ShellTest, FolderNamesComeFromDirNameIni)
{
    const QString install = m_root + QStringLiteral("install/");
    ASSERT_TRUE(QDir().mkpath(install));
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "Path", install));
    // The install folder is found through the registry entry above, and DirName.ini is read from
    // there. The blank before Seiri is deliberate: the name has to come out trimmed and with a
    // slash added, as "Seiri/".
    common::basApi::SubWriteIni(QStringLiteral("DirName"), QStringLiteral("orbPath"),
                                QStringLiteral(" Seiri"), install + QStringLiteral("DirName.ini"));
    basStart::FncStart(QStringLiteral("7"));
    EXPECT_EQ(cc::cards().OrbPath, QStringLiteral("Seiri/"));
    // No entry was written for this folder, so it shows the default that applies when the file is
    // there but the key is missing.
    EXPECT_EQ(cc::cards().ComPath, QStringLiteral("com/"));
    EXPECT_TRUE(QDir(m_root + QStringLiteral("Seiri")).exists());
    EXPECT_EQ(cc::cards().HelpFile, install + QStringLiteral("organizer.hlp"));
}

// A folder name that leads out of the data root is not taken: the default folder is used.
TEST_F(ShellTest, FolderNamesLeadingElsewhereAreNotTaken)
{
    const QString install = m_root + QStringLiteral("install/");
    ASSERT_TRUE(QDir().mkpath(install));
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "Path", install));
    // Covers the bare parent, both kinds of slash, an absolute path, and a name that starts inside
    // the root and climbs out: Seiri/../../victim comes down to ../victim, which a look at the
    // first characters alone would miss.
    for (const QString& value :
         {QStringLiteral(".."), QStringLiteral("..\\..\\victim"), QStringLiteral("../victim"),
          QStringLiteral("/tmp/victim"), QStringLiteral("Seiri/../../victim")}) {
        // Adds the value to any failure message, which would otherwise not tell which turn of the
        // loop failed.
        SCOPED_TRACE(value.toStdString());
        common::basApi::SubWriteIni(QStringLiteral("DirName"), QStringLiteral("orbPath"), value,
                                    install + QStringLiteral("DirName.ini"));
        basStart::FncStart(QStringLiteral("7"));
        EXPECT_EQ(cc::cards().OrbPath, QStringLiteral("orb/"));
    }
    EXPECT_FALSE(QDir(m_root + QStringLiteral("../victim")).exists());
}

TEST_F(ShellTest, BindingTwiceBindsOnceAndUnknownBoxesNothing)
{
    cc::cards().DataPath = m_root;
    frmMain main;
    main.PROSelelct(1);
    CardWindowBase* first = main.boundWindow(1);
    main.PROSelelct(1);
    // The same pointer means that choosing a box already open keeps its window, and with it
    // whatever the card holds.
    EXPECT_EQ(main.boundWindow(1), first);
    main.PROSelelct(5);
    // Box 5 does not exist and must not fall back to the first box, so slot 0 is the one looked
    // at.
    EXPECT_FALSE(main.boundWindow(0));
    ms::SubSetModalFlg(1);
    main.setVisibleMode(1);
    // With the modal flag at 1 the main window refuses to unload. The visible mode was set to 1
    // just before so that the next line can tell it was left alone.
    EXPECT_FALSE(main.FNCFrmUnLoad(0));
    EXPECT_EQ(main.VisibleMode(), 1);
    EXPECT_EQ(main.boundWindow(1), first);
}

TEST_F(ShellTest, APlaceBeyondTheScreenFallsBackToTheTop)
{
    cc::cards().DataPath = m_root;
    common::basApi::SubWriteIni(QStringLiteral("Dozuzaroz"), QStringLiteral("Top"),
                                QStringLiteral("300000"),
                                cc::orbFolder() + QStringLiteral("Orbwide6.ini"));
    // The window takes its place while it is being built, so the ini entry has to be written
    // before this line.
    frmMain main;
    EXPECT_EQ(main.y(), 0);
}

TEST_F(ShellTest, TickingTheAdviceBoxSwitchesItOff)
{
    cc::cards().DataPath = m_root;
    auto* advice = common::WindowRegistry::Create(QStringLiteral("frmAdvice"));
    advice->show();
    EXPECT_EQ(advice->windowTitle(), QStringLiteral("ワンポイントアドバイス！"));
    // The window is opened with plain show, yet it counts as modal: the shared flag is 1 while it
    // is up and back to 0 after cmdEdit.
    EXPECT_EQ(ms::FncGetModalFlg(), 1);
    advice->findChild<QCheckBox*>(QStringLiteral("chkDisp"))->setChecked(true);
    QTest::mouseClick(advice->findChild<QPushButton*>(QStringLiteral("cmdEdit")), Qt::LeftButton);
    EXPECT_EQ(ms::FncGetModalFlg(), 0);
    EXPECT_EQ(cc::basIniIO::FncGetAdviceFlg(), 1);
    delete advice;
}

// A person sees, on each box's front card, what the box holds: dark writing below its name,
// not an empty coloured card.
TEST_F(ShellTest, EachAdviceCardShowsWhatItsBoxHolds)
{
    cc::cards().DataPath = m_root;
    // Owned by a smart pointer because a failed ASSERT leaves the test at once, and the window
    // still has to be freed then.
    std::unique_ptr<QWidget> advice(common::WindowRegistry::Create(QStringLiteral("frmAdvice")));
    advice->show();
    const QImage shown =
        advice->findChild<QLabel*>(QStringLiteral("imgFormBase"))->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    for (int box = 0; box < 3; ++box) {
        // Below the name band of the front card, clear of its rounded edge.
        const QRect body =
            frmAdvice::FncAdviceCardRect(box, shown.size()).adjusted(10, 44, -10, -10);
        // Counts pixels with a grey value under 100 on the scale of 0 to 255. More than 100 of
        // them are asked for, so a few stray dark spots do not pass for writing.
        int dark = 0;
        // QRect's bottom and right are the last row and column inside the rectangle, hence the
        // comparison with <=.
        for (int y = body.top(); y <= body.bottom(); ++y)
            for (int x = body.left(); x <= body.right(); ++x)
                if (qGray(shown.pixel(x, y)) < 100) ++dark;
        EXPECT_GT(dark, 100) << "box " << box;
    }
    advice->close();
}

}  // namespace
}  // namespace organizer
