/*
 * Drives the ledger's start-up through its real windows: each test seeds ledgers and ini settings,
 * calls MainShow on a clsKakeibo and then looks at widgets, the database, ini files and signals.
 * Password prompts run a modal loop inside MainShow or a button click, so the tests queue their
 * keystrokes with whenShown before making the blocking call. Message boxes are answered by a
 * callback that records the prompt, which lets tests compare what the user would have been told.
 * The last two tests check the command entry and the conversion job.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "common/db/basRegist.h"
#include "common/text/basApi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/clsKakeibo.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/text/Cp932.h"

namespace homeledger::apptest {
namespace {

using common::basModalShow::MsgBoxRequest;

// Only a visible window counts, so a dialog that was closed but not yet destroyed is not mistaken
// for an open one. Gives null when none matches.
QWidget* visibleWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

// Runs action on the named window as soon as it shows (while a modal loop waits for it).
void whenShown(const QString& name, std::function<void(QWidget*)> action)
{
    // Polling is needed because the calling test is blocked inside the modal loop; that loop still
    // delivers timer events. Call whenShown before the call that opens the window.
    auto* timer = new QTimer;
    // The counter is shared because the lambda may be copied and its captures are const.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action, tries] {
        QWidget* w = visibleWindow(name);
        // Gives up on the 500th tick, about five seconds at 10 ms each. The action is then
        // silently skipped, so a test that depends on it needs its own evidence that it ran.
        if (!w && ++*tries < 500) return;
        // Stopped before the action runs: the action may process events itself, and another tick
        // would run it a second time.
        timer->stop();
        timer->deleteLater();
        if (w) action(w);
    });
    timer->start(10);
}

// Enters a password and presses cmdEdit_0, the button that submits it. A failed assertion here
// leaves only this helper, not the test that called it.
void typePassword(QWidget* dialog, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>("txtPassword");
    ASSERT_NE(edit, nullptr);
    // A second attempt in the same dialog must not be appended to the first one.
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
}

// The fixture answers No to every message box and marks the FeliCa question as already asked, so
// MainShow can run unattended unless a test opens a password prompt.
class StartTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The callback captures this and writes to messages; without it a message box would wait
        // for a user who is not there.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            messages.push_back(r.prompt);
            return int16_t(common::basModalShow::vbNo);
        });
        // With FelicaAsk at 1 the start-up goes straight to the ledgers. The test of the FeliCa
        // question removes the ini file again to undo this.
        common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaAsk", "1", kakeiIni());
    }
    void TearDown() override
    {
        // The ledger object goes first and pending events are then delivered, while the
        // environment of the base fixture still exists.
        cls.reset();
        QApplication::processEvents();
        AppTest::TearDown();
    }
    // "1" asks for the selection dialog at every start, "0" opens a ledger directly. It has to be
    // written before MainShow.
    void setStartupSetting(const char* value)
    {
        common::basApi::SubWriteIni("起動時", "家計簿選択画面", value, kakeiIni());
    }
    // Created with the fixture, before SetUp runs, so creating it must not depend on anything
    // SetUp prepares.
    std::unique_ptr<clsKakeibo> cls = std::make_unique<clsKakeibo>();
    // The prompts in the order they were shown.
    std::vector<QString> messages;
};

// The wrong password gives one message and keeps the prompt open; the right one opens the ledger
// on its first tab. Closing the main window then has to release everything.
TEST_F(StartTest, ActiveLedgerWithPasswordOpensAfterTheRightOne)
{
    addLedger(1, "家計簿A", 1, PasswordHash::FncHashPassword("ab12"));
    setStartupSetting("0");
    QSignalSpy ends(cls.get(), &clsKakeibo::KakeiboEnd);
    whenShown("frmPassword", [](QWidget* d) {
        EXPECT_EQ(d->findChild<QLabel*>("lblName")->text(), QStringLiteral("「家計簿A」"));
        // Both attempts go to the same dialog, which works only because a wrong password does not
        // close it.
        typePassword(d, "zz99");
        typePassword(d, "ab12");
    });
    cls->MainShow();
    // Comparing the whole list also proves that no other message box appeared during the start.
    EXPECT_EQ(messages, std::vector<QString>{msg::kWrongPassword});
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    ASSERT_NE(main->tabWindow(0), nullptr);
    EXPECT_EQ(main->tabWindow(0)->objectName(), QStringLiteral("frmSuitouG"));
    EXPECT_EQ(kakei().KakeiNm, QStringLiteral("家計簿A"));
    // The operate flag is 1 while the ledger is in use and must be back at 0 after the close,
    // checked below.
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"), 1);

    // Closing ends the program part exactly once, lets go of the database and leaves the ledger's
    // own ini files written.
    main->close();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"), 0);
    EXPECT_FALSE(kakei().DbKakeibo);
    EXPECT_EQ(common::basApi::FncGetIniStr("年度", "年度", "", 256,
                                           m_root + "kakeibo/kakeibo1/nendo.ini"),
              QStringLiteral("2005"));
    EXPECT_TRUE(common::basApi::FncGetIniStr("現金出納", "項目表示", "", 256,
                                             m_root + "kakeibo/kakeibo1/suitou.ini")
                    .startsWith("2,0,"));
}

// With the setting at 1 the dialog appears although ledger 1 is active and has no password. The
// test picks ledger 2, cancels its password once and then enters it.
TEST_F(StartTest, SelectionDialogWhenTheSettingAsks)
{
    addLedger(1, "家計簿A", 1);
    addLedger(2, "家計簿B", 0, "cd34");  // older data: a password in the clear
    setStartupSetting("1");
    cls->MainShow();
    QWidget* sel = visibleWindow("frmKakeiSel");
    ASSERT_NE(sel, nullptr);
    auto* list = sel->findChild<QListWidget*>("lstKName");
    // Two ledgers plus the line for a new one, which stands last at index 2.
    ASSERT_EQ(list->count(), 3);
    // Row 0 is ledger 1, the active one.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(2)->text(), msg::kNewLedgerLine);
    // The clear password was hashed when the list opened.
    EXPECT_TRUE(PasswordHash::FncIsHashed(
        scalar(kakei().DbKakeibo.get(), "SELECT KakeiPass FROM 家計簿設定 WHERE KakeiCd=2")
            .toString()));

    // Row 1 is ledger 2, whose password is asked for when the button is pressed.
    list->setCurrentRow(1);
    whenShown("frmPassword", [](QWidget* d) {
        QTest::mouseClick(d->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    });
    QTest::mouseClick(sel->findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    EXPECT_TRUE(sel->isVisible());  // cancelled: the dialog stays
    EXPECT_FALSE(cls->mainWindow()->isVisible());

    // A whenShown call serves one window only, so the second prompt needs its own.
    whenShown("frmPassword", [](QWidget* d) { typePassword(d, "cd34"); });
    QTest::mouseClick(sel->findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    EXPECT_FALSE(sel->isVisible());
    EXPECT_TRUE(cls->mainWindow()->isVisible());
    EXPECT_EQ(kakei().KakeiNm, QStringLiteral("家計簿B"));
    // Opening ledger 2 moved the active mark to it from ledger 1.
    EXPECT_EQ(
        scalar(kakei().DbKakeibo.get(), "SELECT KakeiCd FROM 家計簿設定 WHERE ActiveFlg=1").toInt(),
        2);
    // Choosing a ledger must not switch off the dialog for the next start.
    EXPECT_EQ(common::basApi::FncGetIniStr("起動時", "家計簿選択画面", "", 256, kakeiIni()), "1");
}

// No ledger is active, so code 2 is taken as the smaller of 2 and 4. Ledger 4 has no password, so
// a prompt that accepts pw22 shows that ledger 2's own password is checked.
TEST_F(StartTest, WithoutAnActiveLedgerTheSmallestAsksForItsOwnPassword)
{
    addLedger(2, "家計簿B", 0, PasswordHash::FncHashPassword("pw22"));
    addLedger(4, "家計簿D", 0);
    setStartupSetting("0");
    // whenShown skips its action when no window appears, so this flag is what proves the prompt
    // came up.
    bool prompted = false;
    whenShown("frmPassword", [&prompted](QWidget* d) {
        prompted = true;
        typePassword(d, "pw22");
    });
    cls->MainShow();
    EXPECT_TRUE(prompted);
    EXPECT_EQ(kakei().KakeiCd, 2);
    EXPECT_TRUE(cls->mainWindow()->isVisible());
}

// While the password prompt is open FncEndCheck must refuse to end. Cancelling leads to the
// selection dialog instead of the main window, and from there ending is allowed.
TEST_F(StartTest, CancelledPasswordShowsTheSelectionAndEndCheckWaitsForThePrompt)
{
    addLedger(1, "家計簿A", 1, PasswordHash::FncHashPassword("ab12"));
    setStartupSetting("0");
    // Starts as true so that the check below fails if the prompt never showed.
    bool endDuringPrompt = true;
    whenShown("frmPassword", [this, &endDuringPrompt](QWidget* d) {
        endDuringPrompt = cls->FncEndCheck(0);
        QTest::mouseClick(d->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    });
    cls->MainShow();
    EXPECT_FALSE(endDuringPrompt);
    EXPECT_NE(visibleWindow("frmKakeiSel"), nullptr);
    EXPECT_FALSE(cls->mainWindow()->isVisible());

    // The spy is created only now, so it counts the end caused by the next call and nothing
    // earlier.
    QSignalSpy ends(cls.get(), &clsKakeibo::KakeiboEnd);
    EXPECT_TRUE(cls->FncEndCheck(0));
    EXPECT_EQ(ends.count(), 1);
}

// With no ledger stored the dialog appears even though the setting is 0, and there is nothing to
// open.
TEST_F(StartTest, EmptyListOffersOnlyTheNewLedgerLine)
{
    setStartupSetting("0");
    cls->MainShow();
    QWidget* sel = visibleWindow("frmKakeiSel");
    ASSERT_NE(sel, nullptr);
    auto* list = sel->findChild<QListWidget*>("lstKName");
    ASSERT_EQ(list->count(), 1);
    EXPECT_FALSE(sel->findChild<QPushButton*>("btn_0")->isEnabled());
    auto* box = sel->findChild<QCheckBox*>("ChkKidou");
    // The box is set by code first so that the click tries to clear it. Without a ledger that is
    // refused: the box stays checked and a message says why.
    box->setChecked(true);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(messages.back(), msg::kKidouNeedsLedger);
}

// The recorded answer is No, so Felica is stored as 0 and FelicaAsk as 1, which keeps the question
// from coming back.
TEST_F(StartTest, FeliCaQuestionOnceAtTheFirstStart)
{
    // Removes the FelicaAsk mark that SetUp wrote; without it this counts as a first start.
    QFile::remove(kakeiIni());
    addLedger(1, "家計簿A", 1);
    cls->MainShow();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], msg::felicaQuestion());
    EXPECT_EQ(common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "FelicaAsk", "", 256, kakeiIni()), "1");
    EXPECT_EQ(common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "Felica", "", 256, kakeiIni()), "0");
    EXPECT_TRUE(cls->mainWindow()->isVisible());
}

// Changing tabs closes the window of the tab that is left, and clicking the current tab again
// changes nothing. The second half checks that an open modal window holds back the end.
TEST_F(StartTest, TabSwitchAndEndCheck)
{
    addLedger(1, "家計簿A", 1);
    setStartupSetting("0");
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_TRUE(main->isVisible());
    QTest::mouseClick(main->findChild<QWidget*>("ImgMainTabIcon_3"), Qt::LeftButton);
    EXPECT_EQ(main->currentTab(), 3);
    EXPECT_EQ(main->tabWindow(0), nullptr);
    ASSERT_NE(main->tabWindow(3), nullptr);
    EXPECT_EQ(main->tabWindow(3)->objectName(), QStringLiteral("frmSyukei"));
    QTest::mouseClick(main->findChild<QWidget*>("ImgMainTabIcon_3"), Qt::LeftButton);
    EXPECT_EQ(main->currentTab(), 3);

    QSignalSpy ends(cls.get(), &clsKakeibo::KakeiboEnd);
    // Stands in for an open modal window. It must be reset to 0, or the FncEndCheck below would be
    // refused as well.
    common::basModalShow::SubSetModalFlg(1);
    EXPECT_FALSE(cls->FncEndCheck(0));
    common::basModalShow::SubSetModalFlg(0);
    EXPECT_TRUE(cls->FncEndCheck(0));
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"), 0);
}

// The frame's title label once the ledger opened with the panel's skin set to skin.
QLabel* frameTitleWithSkin(clsKakeibo& cls, const QString& root, const char* skin)
{
    EXPECT_TRUE(QDir().mkpath(root + "Def/Picture/Card"));
    // The odd size of 8 by 6 pixels is the marker: the tests recognise this picture on the title
    // by its size alone.
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_TRUE(picture.save(root + "Def/Picture/Card/TMRBACK2.bmp", "BMP"));
    EXPECT_TRUE(QDir().mkpath(root + "Panel"));
    // The picture and the skin name must be in place before MainShow builds the frame.
    common::basApi::SubWriteIni("Generic", "SkinName", skin, root + "Panel/Panel.ini");
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    return main ? main->findChild<QLabel*>("imgTopic") : nullptr;
}

// The title label must carry exactly the 8 by 6 test picture.
TEST_F(StartTest, TheWarmSkinPutsItsPictureOnTheFrameTitle)
{
    addLedger(1, "家計簿A", 1);
    setStartupSetting("0");
    QLabel* topic = frameTitleWithSkin(*cls, m_root, "warm");
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->pixmap().size(), QSize(8, 6));
    cls->mainWindow()->close();
}

// The picture file exists here too, so only the spelling of the name keeps it off the title.
TEST_F(StartTest, AnotherSkinKeepsTheFrameTitle)
{
    addLedger(1, "家計簿A", 1);
    setStartupSetting("0");
    // The skin's name is compared exactly.
    QLabel* topic = frameTitleWithSkin(*cls, m_root, "Warm");
    ASSERT_NE(topic, nullptr);
    // The frame's own title picture stays, and it still names the program.
    EXPECT_FALSE(topic->pixmap().isNull());
    EXPECT_NE(topic->pixmap().size(), QSize(8, 6));
    EXPECT_EQ(topic->accessibleName(), msg::kAppTitle);
    cls->mainWindow()->close();
}

// A person clicks the column's tabs: only the current tab's strip picture shows, its icon stands
// two pixels left of the others, a click on the shown strip keeps the tab and its window, and
// the column's background is painted under the strip.
TEST_F(StartTest, TabClicksShowTheCurrentTabsPictures)
{
    addLedger(1, "家計簿A", 1);
    setStartupSetting("0");
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->isVisible());
    const char* const captions[6] = {"出納帳",     "口座・通帳", "給与明細票",
                                     "予算集計表", "環境家計簿", "資産表"};
    const auto strip = [&](int i) {
        return main->findChild<QLabel*>(QStringLiteral("imgMainTab1_%1").arg(i));
    };
    const auto icon = [&](int i) {
        return main->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_%1").arg(i));
    };
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(strip(i), nullptr) << i;
        ASSERT_NE(icon(i), nullptr) << i;
    }
    // Positions are given in twips. At 15 twips per pixel 285 gives 19, so an unselected icon
    // stands at x 19 and the current one at 17.
    const int unselectedLeft = int(285 / common::basFrmDisp::TwipsPerPixelX());
    const auto expectShown = [&](int current) {
        // Adds the current tab to each failure message, since the same checks run for every tab.
        SCOPED_TRACE(current);
        EXPECT_EQ(main->currentTab(), current);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(strip(i)->isVisible(), i == current) << i;
            EXPECT_FALSE(strip(i)->pixmap().isNull()) << i;
            EXPECT_TRUE(icon(i)->isVisible()) << i;
            EXPECT_FALSE(icon(i)->icon().isNull()) << i;
            EXPECT_TRUE(icon(i)->text().isEmpty()) << i;
            EXPECT_EQ(icon(i)->accessibleName(), QString::fromUtf8(captions[i])) << i;
            EXPECT_EQ(icon(i)->toolTip(), QString::fromUtf8(captions[i])) << i;
            EXPECT_EQ(icon(i)->x(), unselectedLeft - (i == current ? 2 : 0)) << i;
            // The icons stand on the strip, in the current tab's strip picture.
            EXPECT_TRUE(strip(current)->geometry().contains(icon(i)->geometry())) << i;
        }
        // Each tab's strip picture is its own: the front tab differs.
        for (int i = 0; i < 6; ++i) {
            if (i != current)
                EXPECT_NE(strip(i)->pixmap().toImage(), strip(current)->pixmap().toImage()) << i;
        }
    };
    expectShown(0);
    int previous = 0;
    // Visits every tab, starts away from tab 0 and returns to it at the end. No tab follows
    // itself, so the previous window must be gone after each step.
    for (int tab : {3, 1, 5, 2, 4, 0}) {
        QTest::mouseClick(icon(tab), Qt::LeftButton);
        QApplication::processEvents();
        expectShown(tab);
        EXPECT_EQ(main->tabWindow(previous), nullptr) << tab;
        KakeiTabWindow* open = main->tabWindow(tab);
        ASSERT_NE(open, nullptr) << tab;
        // The shown strip and the current icon are the current tab: nothing happens.
        QTest::mouseClick(strip(tab), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(icon(tab), Qt::LeftButton);
        QApplication::processEvents();
        expectShown(tab);
        // The same pointer as before the two clicks: the window was kept, not closed and opened
        // again.
        EXPECT_EQ(main->tabWindow(tab), open) << tab;
        previous = tab;
    }

    // Made taller, the column paints its background below the title and the strip.
    main->resize(main->width(), main->height() + 200);
    QApplication::processEvents();
    auto* column = main->findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(column, nullptr);
    const QImage layer = common::SkinCanvas::layer(column).toImage();
    // The first row to probe below the strip. At 15 twips per pixel this is 6435 / 15 = 429, plus
    // 930 / 15 = 62, plus a margin of 2, which makes 493.
    const int below = int((720 + 5715) / common::basFrmDisp::TwipsPerPixelY()) +
                      int(std::round(62 * common::basFrmDisp::TwipsPerPixelY()) /
                          common::basFrmDisp::TwipsPerPixelY()) +
                      2;
    ASSERT_GT(layer.height(), below);
    // Something is painted below the strip, while the layer stays fully transparent near the top,
    // where the title stands.
    EXPECT_GT(qAlpha(layer.pixel(2, below)), 0);
    EXPECT_EQ(qAlpha(layer.pixel(2, 2)), 0);
    main->close();
}

// Command texts are refused when their code is not known; the second one has a blank in front of
// its code. A take-over command without a registered job fails too, but leaves a log.
TEST_F(StartTest, UnknownCodeDoesNothing)
{
    EXPECT_FALSE(basMain::FncKakeiboStart("3"));
    EXPECT_FALSE(basMain::FncKakeiboStart(" 20,1,2005,/tmp/,a.csv"));
    // Without a conversion the take-over fails and writes its log.
    EXPECT_FALSE(basMain::FncKakeiboStart("14,/old/ ,4,1"));
    QFile log(m_root + "cvtkakei.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        platform::text::fromCp932(log.readAll()).startsWith("---家計簿コンバート処理開始\r\n"));
}

// A job registered through SubSetConvertJob receives the fields split from the command text, and
// its result comes back through the ConvertEnd signal.
TEST_F(StartTest, ConversionJobGetsTheFieldsAndEndsWithTheBackup)
{
    QString folder;
    int16_t version = 0;
    uint8_t kind = 0;
    // The job writes to local variables by reference, so it must be removed before this test
    // returns.
    basMain::SubSetConvertJob(
        [&](const QString& f, int16_t v, int16_t, uint8_t k, const basMain::ConvertLog&) {
            folder = f;
            version = v;
            kind = k;
            return true;
        });
    QSignalSpy ends(cls.get(), &clsKakeibo::ConvertEnd);
    cls->ConvertStart("/old/ , 4, 1");
    // Also keeps later tests free of this job, since the one about unknown codes relies on there
    // being none.
    basMain::SubSetConvertJob(nullptr);
    ASSERT_EQ(ends.count(), 1);
    EXPECT_TRUE(ends[0][0].toBool());
    // The folder keeps its trailing blank, while the blanks before the numbers 4 and 1 do no harm.
    EXPECT_EQ(folder, QStringLiteral("/old/ "));
    EXPECT_EQ(version, 4);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, "Kakeibo"), 0);
}

}  // namespace
}  // namespace homeledger::apptest
