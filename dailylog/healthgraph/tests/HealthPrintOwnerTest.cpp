// The health print dialog beside the daily log that opened it: opened from the health page's
// print command, it holds the main window, its owner, out of use while it is up (clicks as the
// window system brings them do nothing there, a second print command is not taken, the main
// window does not close), takes input itself and prints, and gives the main window back when
// it closes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "common/cards/CardsState.h"
#include "common/print/PrintState.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/healthgraph/frmPrintKenkou.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/HealthLogFixture.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace dailylog::healthgraph {
namespace {

namespace mb = common::basModalShow;

using dailylog::test::waitFor;

class PrintBesideTheLog : public dailylog::test::HealthLogTest
{
protected:
    void SetUp() override
    {
        HealthLogTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(
            platform::printer::systemPrinter().setDevice(platform::printer::kPdfPrinterName));
        common::PrnTarget = nullptr;
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmPrintKenkou")) w->close();
        endLog();
        common::PrnTarget = nullptr;
        HealthLogTest::TearDown();
    }
    template <typename T>
    static T* find(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // A click as the window system brings it: to the window that holds the control, so that a
    // window held out of use does not get it.
    static void windowClick(QWidget* target, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1)) at = target->rect().center();
        QWidget* top = target->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, at));
        QCoreApplication::processEvents();
    }
    static QList<QWidget*> printDialogs()
    {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmPrintKenkou") && w->isVisible())
                found.append(w);
        return found;
    }
};

TEST_F(PrintBesideTheLog, TheMainWindowWaitsWhileThePrintIsUpAndTheDialogPrints)
{
    health::frmKenkou* view = openHealthLog();
    ASSERT_NE(view, nullptr);
    view->book().dayTable[3][1] = 60.5F;
    auto* tabs = find<QTabBar>(view, "tabKenkou");
    ASSERT_EQ(tabs->currentIndex(), 0);
    QWidget* calendarTab = main->findChild<QWidget*>(QStringLiteral("imgMainTab1_0"));
    ASSERT_NE(calendarTab, nullptr);

    windowClick(find<QAbstractButton>(view, "imgToolIcon_5"));
    ASSERT_TRUE(waitFor([] { return !printDialogs().isEmpty(); }));
    QPointer<QWidget> dialog = printDialogs().first();
    // Shown without the modal style, owned by the main window, which it holds disabled.
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialog->parentWidget(), main);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(mb::FncGetModalFlg(), 1);

    // Clicks on the page and on the main window's tab column do nothing, a second print command
    // opens no second dialog.
    windowClick(tabs, tabs->tabRect(1).center());
    windowClick(calendarTab);
    windowClick(find<QAbstractButton>(view, "imgToolIcon_5"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(main->CurTabForm(), view);
    EXPECT_EQ(printDialogs().size(), 1);
    // Nor does the main window close, asked by the window system or by the suite.
    main->windowHandle()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(cls->FncEndCheck(0));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isLoaded());
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());

    // The dialog itself takes the clicks and prints; the main window stays held meanwhile.
    auto* weight = find<QCheckBox>(dialog, "chkPrKoumoku_0");
    windowClick(weight);
    EXPECT_TRUE(weight->isChecked());
    const QString pdf =
        platform::testing::artifactFolder() + QStringLiteral("healthprint-beside-the-log.pdf");
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    windowClick(find<QAbstractButton>(dialog, "cmdPR_0"));
    ASSERT_TRUE(waitFor([&pdf] { return QFile::exists(pdf); }));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(doc.pages.size(), 1u);
    EXPECT_NE(doc.find(QStringLiteral("60.5")), nullptr);
    ASSERT_TRUE(waitFor([&dialog] { return dialog && dialog->isVisible(); }));
    EXPECT_FALSE(main->isEnabled());

    // Closed, it gives the main window back: the same clicks act again.
    windowClick(find<QAbstractButton>(dialog, "cmdPR_2"));
    ASSERT_TRUE(waitFor([] { return printDialogs().isEmpty(); }));
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(mb::FncGetModalFlg(), 0);
    windowClick(tabs, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
}

// The memo window of the health check page, left open beside the log, stays usable while the
// print is up: only the main window waits.
TEST_F(PrintBesideTheLog, TheMemoWindowStaysUsableBehindThePrint)
{
    health::frmKenkou* view = openHealthLog();
    ASSERT_NE(view, nullptr);
    auto* tabs = find<QTabBar>(view, "tabKenkou");
    windowClick(tabs, tabs->tabRect(4).center());
    ASSERT_EQ(common::cards::cardState().CardType, 212);
    windowClick(find<QAbstractButton>(view, "imgSubToolIcon_0"));
    QPointer<QWidget> memo;
    ASSERT_TRUE(waitFor([&memo] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCardMemo") && w->isVisible()) memo = w;
        return !memo.isNull();
    }));
    windowClick(find<QAbstractButton>(view, "imgToolIcon_5"));
    ASSERT_TRUE(waitFor([] { return !printDialogs().isEmpty(); }));
    ASSERT_FALSE(memo.isNull());
    ASSERT_TRUE(memo->isVisible());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(memo->isEnabled());
    // It takes a click and text as the window system brings them.
    auto* text = find<QWidget>(memo, "txtMemo");
    windowClick(text);
    QApplication::setActiveWindow(memo);
    for (char c : std::string("kenshin")) QTest::keyClick(memo->windowHandle(), c);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->property("plainText").toString(), QStringLiteral("kenshin"));
    windowClick(find<QAbstractButton>(memo, "cmdClose"));
    EXPECT_TRUE(waitFor([&memo] { return memo.isNull() || !memo->isVisible(); }));
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(printDialogs().size(), 1);
}

}  // namespace
}  // namespace dailylog::healthgraph
