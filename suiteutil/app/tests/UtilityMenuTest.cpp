/*
 * Drives the utility's menu and version windows with simulated clicks and checks what the buttons
 * open, when the menu may close and how often UtilityEnd is raised. The fixture resets the
 * utility, writes a temporary data root to the registry and answers message boxes with OK while
 * keeping their prompts. A click that opens a modal window does not return until that window
 * closes, so those tests queue their checks on zero-delay timers before they click. The take-over
 * and the family registration are replaced by test doubles, which have to be in place before the
 * button is pressed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/app/TakeOverDriver.h"
#include "suiteutil/app/UtilityForms.h"
#include "suiteutil/app/clsUtility.h"
#include "suiteutil/app/frmVersion.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil {
namespace {

// A take-over that stays open until the test ends it, as a wizard waiting for the user does.
class WaitingDriver : public TakeOverDriver
{
public:
    // The driver is built by a factory inside the window registry, so a test has no pointer of its
    // own to it and reads these statics instead. SetUp resets the count; the QPointer turns null
    // by itself once the driver is deleted.
    static inline int starts = 0;
    static inline QPointer<WaitingDriver> last;
    void SubCvtStart(uint8_t) override
    {
        ++starts;
        last = this;
    }
    void finish()
    {
        // The result goes out before the request to unload. Both signals run before finish()
        // returns, which is why a test may check takeOverHeld() on the very next line.
        emit ConvertEnd(true);
        emit UnloadForm();
    }
};

class UtilityMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        SubRegisterProgramWindows();
        m_root = platform::testing::makeTempFolder("menuroot");
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
        WaitingDriver::starts = 0;
    }
    void TearDown() override
    {
        // The answerer captures this fixture, and the editor set by the family test captures a
        // local of that test, so both are dropped before what they point to is used again.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        platform::familyctl::ComFamily::SetEditor(nullptr);
    }
    // The index is the number in the object name, not the place on the screen. The result is null
    // when the menu has no button of that name.
    static QToolButton* button(frmUtility* menu, int index)
    {
        return menu->findChild<QToolButton*>(QStringLiteral("cmdSyori_%1").arg(index));
    }
    QString m_root;
    QStringList boxes;
};

TEST_F(UtilityMenu, OpensWithSixButtonsInTheirOrderAndTheirTexts)
{
    clsUtility cls;
    cls.MainShow();
    frmUtility* menu = cls.menuWindow();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), "ユーティリティ");
    EXPECT_EQ(utilityForms().Index("frmUtility"), 1);
    // From top to bottom the last three buttons run backwards. The loop compares neighbours: row
    // 3, for instance, checks that button 2 stands above button 5.
    const int order[6] = {0, 1, 2, 5, 4, 3};
    for (int row = 1; row < 6; ++row)
        EXPECT_LT(button(menu, order[row - 1])->y(), button(menu, order[row])->y());
    EXPECT_EQ(menu->findChild<QLabel*>("lbl_4")->text(), "家計簿、住所録を削除します。");
    EXPECT_EQ(menu->findChild<QLabel*>("lbl_3")->text(),
              "お使いの「Lumora」のバージョン情報を表示します。");
    // The ledger list of an empty data root came from its template (none here: nothing made).
    EXPECT_TRUE(QFileInfo::exists(m_root + "com"));
    // Pending layout and paint events run first so that the picture shows the finished window. The
    // image is an artifact to look at; no expectation rests on it.
    QApplication::processEvents();
    QImage shot = menu->grab().toImage();
    shot.save(platform::testing::artifactFolder() + "suiteutil-frmUtility.png");
}

TEST_F(UtilityMenu, ClosingRaisesUtilityEndOnceAndLeavesTheCollection)
{
    clsUtility cls;
    QSignalSpy ends(&cls, &clsUtility::UtilityEnd);
    cls.MainShow();
    frmUtility* menu = cls.menuWindow();
    QTest::mouseClick(menu->findChild<QPushButton*>("cmdEdit"), Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(ends.count(), 1);
    // Index gave 1 while the menu was open as the first form, and 0 means that the name is no
    // longer in the collection.
    EXPECT_EQ(utilityForms().Index("frmUtility"), 0);
}

TEST_F(UtilityMenu, MenuRefusesToCloseWhileAMessageBoxIsUp)
{
    clsUtility cls;
    QSignalSpy ends(&cls, &clsUtility::UtilityEnd);
    cls.MainShow();
    // The flag is raised by hand in place of a real message box. It belongs to the class and not
    // to this menu, so it is lowered again before the test ends.
    common::basModalShow::SubSetModalFlg(1);
    cls.menuWindow()->close();
    EXPECT_TRUE(cls.menuWindow()->isVisible());
    common::basModalShow::SubSetModalFlg(0);
    EXPECT_EQ(ends.count(), 0);
}

TEST_F(UtilityMenu, TakeOverButtonStartsOneTakeOverAtATime)
{
    // Declared before cls, the scoped entry is still registered when cls is destroyed at the end
    // of the test.
    common::WindowRegistry::Scoped driver("frmDataConv0",
                                          [](QWidget*) -> QWidget* { return new WaitingDriver(); });
    clsUtility cls;
    QSignalSpy ends(&cls, &clsUtility::UtilityEnd);
    cls.MainShow();
    frmUtility* menu = cls.menuWindow();
    QTest::mouseClick(button(menu, 2), Qt::LeftButton);
    // The first take-over is still held here, so this click must start nothing: the count stays at
    // 1, and reaches 2 with the click after finish().
    QTest::mouseClick(button(menu, 2), Qt::LeftButton);
    EXPECT_EQ(WaitingDriver::starts, 1);
    EXPECT_TRUE(menu->takeOverHeld());
    WaitingDriver::last->finish();
    EXPECT_FALSE(menu->takeOverHeld());
    QTest::mouseClick(button(menu, 2), Qt::LeftButton);
    EXPECT_EQ(WaitingDriver::starts, 2);
    // Closing the menu with a take-over held lets it go and ends the utility once.
    menu->close();
    EXPECT_EQ(ends.count(), 1);
    QApplication::processEvents();
}

TEST_F(UtilityMenu, BackupWindowKeepsTheMenuDisabledUntilItCloses)
{
    clsUtility cls;
    cls.MainShow();
    frmUtility* menu = cls.menuWindow();
    QTest::mouseClick(button(menu, 1), Qt::LeftButton);
    QWidget* backup = nullptr;
    // The click returned with the backup window still open, so it is not run as a blocking dialog
    // and has to be looked up by name among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmBackup" && w->isVisible()) backup = w;
    ASSERT_NE(backup, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    int16_t cancel = 0;
    menu->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 1);
    backup->close();
    QApplication::processEvents();
    // processEvents() does not deliver deferred deletions, so they are sent explicitly before the
    // menu is expected to be enabled again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu->isEnabled());
    // cancel still holds 1 from the first call, so the 0 checked below proves that FrmUnLoad
    // writes it on both outcomes.
    menu->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
}

TEST_F(UtilityMenu, FamilyButtonOpensTheRegistrationOnTheCommonFolder)
{
    QString folder;
    platform::familyctl::ComFamily::SetEditor([&folder](QWidget*, const QString& com, int16_t) {
        folder = com;
        return true;
    });
    clsUtility cls;
    cls.MainShow();
    QTest::mouseClick(button(cls.menuWindow(), 0), Qt::LeftButton);
    EXPECT_EQ(folder, m_root + "com/");
}

TEST_F(UtilityMenu, VersionWindowClosesByItselfAfterThreeSeconds)
{
    clsUtility cls;
    cls.MainShow();
    bool shown = false;
    bool timerOn = false;
    // Queued before the click, because the click stays inside the version window's modal loop. The
    // lambda runs in that loop, while the locals it captures are still alive.
    QTimer::singleShot(0, [&] {
        auto* v = qobject_cast<frmVersion*>(QApplication::activeModalWidget());
        shown = v != nullptr;
        if (v) timerOn = v->timer()->isActive() && v->timer()->interval() == 3000;
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button(cls.menuWindow(), 3), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(timerOn);
    EXPECT_GE(clock.elapsed(), 2500);  // a coarse timer may fire 5% early
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(UtilityMenu, DeletionButtonLeadsToTheChosenDeletionWindow)
{
    struct Case
    {
        const char* option;
        const char* window;
    };
    const Case cases[] = {{"optKinou_0", "frmKakeiboDel"}, {"optKinou_1", "frmAddressDel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        clsUtility cls;
        cls.MainShow();
        QStringList seen;
        // Three steps are nested, each queued so that it runs in the modal loop that is active by
        // then: pick an option in the choice, leave the deletion window, then close the choice.
        // The same name cmdEdit_1 goes on to the deletion in the choice but closes the deletion
        // window.
        QTimer::singleShot(0, [&] {
            QWidget* choice = QApplication::activeModalWidget();
            ASSERT_NE(choice, nullptr);
            seen << choice->objectName();
            choice->findChild<QRadioButton*>(c.option)->click();
            QTimer::singleShot(0, [&] {
                QWidget* deletion = QApplication::activeModalWidget();
                ASSERT_NE(deletion, nullptr);
                seen << deletion->objectName();
                QTest::mouseClick(deletion->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
                QTimer::singleShot(0, [&] {
                    // The choice stays open after the deletion window closed.
                    QWidget* again = QApplication::activeModalWidget();
                    ASSERT_NE(again, nullptr);
                    seen << again->objectName();
                    QTest::mouseClick(again->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
                });
            });
            QTest::mouseClick(choice->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
        });
        QTest::mouseClick(button(cls.menuWindow(), 4), Qt::LeftButton);
        EXPECT_EQ(seen, QStringList({"frmDataDel", c.window, "frmDataDel"}));
        cls.menuWindow()->close();
    }
}

TEST_F(UtilityMenu, VersionWindowClosesOnAClick)
{
    // Shown without a modal loop, so the click can be made inline. Closing early must also stop
    // the timer that would otherwise close the window.
    frmVersion v;
    v.show();
    QTest::mouseClick(v.findChild<QLabel*>("imgVersion"), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.timer()->isActive());
}

}  // namespace
}  // namespace suiteutil
