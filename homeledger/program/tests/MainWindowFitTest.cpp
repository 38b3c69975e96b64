// The main window as the program opens it on the family's year, on the smallest screen the
// suite is made for (800×600): the frame, its pages and its caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <memory>

#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/clsKakeibo.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/AppFixture.h"
#include "homeledger/testsupport/FamilyLedgerYear.h"
#include "tests/fixtures/family/FamilyLedger.h"

namespace homeledger::apptest {
namespace {

class MainWindowFit : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        kakeibo::SubSetClock([] { return QDate(2026, 12, 15); });
        basMain::SubResetStartCheck();
        SubRegisterProgramWindows();
        common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaAsk", "1", kakeiIni());
        common::basApi::SubWriteIni("起動時", "家計簿選択画面", "0", kakeiIni());
        const familyfixture::LedgerYear year = familyfixture::ledgerYear(2026);
        addLedger(1, year.ledgerName, 1, {}, year.year);
        openLedger(1, year.year);
        QString why;
        ASSERT_TRUE(familyyear::writeFamilyYear(year, &why)) << why.toStdString();
        basFileIO::SubDbCloseAll();
    }
    void TearDown() override
    {
        cls.reset();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppTest::TearDown();
    }
    std::unique_ptr<clsKakeibo> cls = std::make_unique<clsKakeibo>();
};

// Each tab as a person clicks it: its window fills the document area beside the tab column
// without being cut, the frame stays on the screen, and the caption names the tab.
TEST_F(MainWindowFit, EveryTabFitsTheFrameOnTheSmallestScreenAndNamesItself)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    QApplication::processEvents();
    const QRect screen = main->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(800, 600)) << "the tests run on the smallest screen";
    auto* mdi = main->findChild<QMdiArea*>(QStringLiteral("MDIClient"));
    ASSERT_NE(mdi, nullptr);
    const struct
    {
        int tab;
        const char* form;
        const char* caption;
    } tabs[] = {{3, "frmSyukei", "予算集計表"},
                {5, "frmSisanList", "資産表"},
                {2, "frmKyuyo", "給与明細票"},
                {1, "frmSuitouK", "口座・通帳"},
                {0, "frmSuitouG", "出納帳"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.form);
        auto* icon =
            main->findChild<QAbstractButton*>(QStringLiteral("ImgMainTabIcon_%1").arg(t.tab));
        ASSERT_NE(icon, nullptr);
        QTest::mouseClick(icon, Qt::LeftButton);
        QApplication::processEvents();
        auto* page = main->findChild<KakeiTabWindow*>(QString::fromLatin1(t.form));
        ASSERT_TRUE(page && page->isVisible());
        EXPECT_TRUE(screen.contains(main->frameGeometry()))
            << main->frameGeometry().x() << "," << main->frameGeometry().y() << " "
            << main->frameGeometry().width() << "x" << main->frameGeometry().height();
        EXPECT_LE(page->width(), mdi->width());
        EXPECT_LE(page->height(), mdi->height());
        EXPECT_LE(page->minimumSizeHint().width(), mdi->width());
        EXPECT_LE(page->minimumSizeHint().height(), mdi->height());
        EXPECT_EQ(main->windowTitle().toStdString(),
                  std::string("家計簿 Version6.0.0（") + t.caption + "）");
    }
}

}  // namespace
}  // namespace homeledger::apptest
