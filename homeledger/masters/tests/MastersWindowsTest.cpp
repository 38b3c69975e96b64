/*
 * Opens windows by their registered names, as the rest of the program does, and checks how they
 * work with their openers. The fixture registers the windows for each test and takes the names out
 * again afterwards, because the registry, the message box answerer and the password dialog are
 * shared by the whole process. The tests cover the item viewer opened by a wizard, the asset table
 * as a main window tab and the question for the register's password.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "common/db/basOrb.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/masters/MastersWindows.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/jet/Jet.h"

namespace homeledger {
namespace {

class Registered : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        // Answers message boxes with OK, so that none waits for a user.
        common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest&) {
            return int16_t(common::basModalShow::vbOK);
        });
        SubRegisterMastersWindows();
    }
    void TearDown() override
    {
        for (const char* form :
             {"frmHimoku", "frmKouzaSet", "frmKouzaHurikae", "frmSisanList", "frmKinkobanList"}) {
            common::WindowRegistry::Register(QString::fromLatin1(form), nullptr);
        }
        common::basOrb::SubSetPasswordDialog({});
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
};

// The new-ledger wizard sets its options as properties on whatever window the name gives.
TEST_F(Registered, TheItemViewerTakesTheWizardsOptionsAndGivesTheWizardBackWhenItCloses)
{
    QWidget wizard;
    wizard.show();
    QWidget ledger;
    ledger.setObjectName("frmMain");
    ledger.show();
    QPointer<QWidget> viewer = common::WindowRegistry::Create("frmHimoku");
    ASSERT_NE(viewer, nullptr);
    viewer->setProperty("hensyu", 2);
    viewer->setProperty("ProPrintModal", 1);
    viewer->setProperty("uMode", 1);
    viewer->setProperty("SetForm", QVariant::fromValue<QObject*>(&wizard));
    viewer->show();
    // Showing the viewer disables both the window given in SetForm and the one named frmMain, so
    // it acts as modal to them.
    EXPECT_FALSE(wizard.isEnabled());
    EXPECT_FALSE(ledger.isEnabled());
    EXPECT_TRUE(viewer->isEnabled());
    EXPECT_FALSE(viewer->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    viewer->findChild<QPushButton*>("Btn_2")->click();
    // A deferred deletion waits for an event loop, which this test does not run, so it is
    // delivered by hand before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(wizard.isEnabled());
}

TEST_F(Registered, TheSixthTabShowsTheAssetTable)
{
    frmMain main;
    // Tabs count from 0, so 5 is the sixth.
    main.BtnMenuClick(5);
    KakeiTabWindow* tab = main.tabWindow(5);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->objectName(), "frmSisanList");
    int16_t cancel = 0;
    tab->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
}

// The register's password is asked by the window registered as "frmPassword".
TEST_F(Registered, TheRegistersPasswordIsAskedByThePasswordWindow)
{
    QStringList asked;
    // Declared after asked, so the factory that refers to the list is removed before the list
    // goes.
    const common::WindowRegistry::Scoped password("frmPassword", [&asked](QWidget* parent) {
        auto* d = new QDialog(parent);
        // The timer fires in the event loop that runs while the password check waits; without it
        // the dialog would stay open.
        QTimer::singleShot(0, d, [d, &asked] {
            asked << d->property("ProKakeiNm").toString();
            d->accept();
        });
        return d;
    });
    // Registers once more, now that frmPassword names a window.
    SubRegisterMastersWindows();
    const QString orb = m_root + "orb/";
    QDir().mkpath(orb);
    common::basOrb::SubSetOrbFolder(orb);
    platform::jet::Error e;
    auto db = platform::jet::Database::create(orb + "ZozUravi.dir", &e);
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->execute("CREATE TABLE パスワード (KinkoPassWord TEXT(20), KinkoPassWordFlg BYTE)", &e));
    ASSERT_TRUE(db->execute("INSERT INTO パスワード VALUES('1234', 1)", &e));
    // Closes the new database before the password check opens the same file.
    db.reset();
    EXPECT_EQ(common::basOrb::FncOrbPassCheck(), 0);
    // A single entry also shows that the question came just once.
    EXPECT_EQ(asked, QStringList{"ziv"});
    common::basOrb::FncOrbDbClose(1);
}

}  // namespace
}  // namespace homeledger
