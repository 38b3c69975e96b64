// The main window as the program opens it on the family's year, on the smallest screen the
// suite is made for (800×600): the frame, its pages and its caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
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

// The width a combo box gives the text it shows, as its style draws it.
int shownTextWidth(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

// The asset table in the family's December: its month box shows the whole two-digit month.
TEST_F(MainWindowFit, TheAssetTableShowsDecemberWhole)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(main->findChild<QAbstractButton*>(QStringLiteral("ImgMainTabIcon_5")),
                      Qt::LeftButton);
    QApplication::processEvents();
    auto* month = main->findChild<QComboBox*>(QStringLiteral("cmbTuki"));
    ASSERT_TRUE(month && month->isVisible());
    EXPECT_EQ(month->currentText().toStdString(), "2026年12月");
    for (int i = 0; i < month->count(); ++i) {
        const QString text = month->itemText(i);
        EXPECT_LE(month->fontMetrics().horizontalAdvance(text), shownTextWidth(month))
            << text.toStdString();
    }
}

// 費目設定 from the cash book's 設定 menu opens the item tree in its edit mode: every caption
// shows whole and stands clear of the box it names.
TEST_F(MainWindowFit, TheItemTreeFromTheSettingsMenuShowsItsEditCaptionsWholeAndClear)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    auto* book = main->findChild<KakeiTabWindow*>(QStringLiteral("frmSuitouG"));
    ASSERT_NE(book, nullptr);
    auto* item = book->findChild<QAction*>(QStringLiteral("mnuToolItem_0"));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(), QStringLiteral("費目設定(&H)"));
    item->trigger();
    QApplication::processEvents();
    QWidget* tree = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmHimoku") && w->isVisible()) tree = w;
    ASSERT_NE(tree, nullptr);
    auto* fresh = tree->findChild<QPushButton*>(QStringLiteral("cmdEditNew_0"));
    ASSERT_TRUE(fresh && fresh->isVisible());
    QStringList lines = fresh->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.join(QString()).remove(QChar(0x3000)).remove(QLatin1Char(' ')).toStdString(),
              "費目新規作成");
    const QFontMetrics fm(fresh->font());
    for (const QString& line : lines)
        EXPECT_LE(fm.horizontalAdvance(line) + 4, fresh->width()) << line.toStdString();
    EXPECT_LE(fm.height() * lines.size(), fresh->height());
    // Each caption of the edit frame, whole, with room before the box to its right.
    const struct
    {
        const char* caption;
        const char* box;
    } pairs[] = {{"費目", "txtTekiyou"},
                 {"よみ", "txtYomi"},
                 {"消費日数", "txtPullDays"},
                 {"容器包装", "cboPack"},
                 {"単位", "cboTani"}};
    auto* frame = tree->findChild<QWidget*>(QStringLiteral("fraEdit"));
    ASSERT_TRUE(frame && frame->isVisible());
    for (const auto& p : pairs) {
        QLabel* label = nullptr;
        for (QLabel* l : frame->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(p.caption)) label = l;
        auto* box = frame->findChild<QWidget*>(QString::fromLatin1(p.box));
        ASSERT_TRUE(label && box) << p.caption;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << p.caption;
        EXPECT_LE(label->geometry().right() + 3, box->geometry().left())
            << p.caption << " ends at " << label->geometry().right() << ", its box begins at "
            << box->geometry().left();
    }
    tree->close();
}

// A ledger just made: no accounts yet.
class NewLedgerFit : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        basMain::SubResetStartCheck();
        SubRegisterProgramWindows();
        common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaAsk", "1", kakeiIni());
        common::basApi::SubWriteIni("起動時", "家計簿選択画面", "0", kakeiIni());
        addLedger(1, QStringLiteral("わが家"), 1, {}, 2005);
        // The year its wizard set up (April 2005 to March 2006) and the cash it began with.
        openLedger(1, 2005);
        QStringList starts;
        for (int n = 0; n < 12; ++n) {
            const int m = (n + 3) % 12 + 1;
            starts << QString::number((n < 9 ? 2005 : 2006) * 10000 + m * 100 + 1);
        }
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 開始情報 VALUES (2005, 20050401, 4, " + starts.join(", ") + ")");
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES (0, 100000)");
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

// The pixels of a control's caption that stand out from its background, as drawn.
int captionPixels(QWidget* control)
{
    const QImage image = control->grab().toImage();
    // The background is the colour most of the control shows.
    QHash<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++seen[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > seen.value(most)) most = it.key();
    const QColor back = QColor::fromRgb(most);
    int count = 0;
    // The caption stands right of the option's indicator.
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 3; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) +
                          std::abs(c.blue() - back.blue());
            if (d > 90) ++count;
        }
    return count;
}

// The totals' bar graph on a ledger without accounts: the account balances' option is off, and
// its caption still reads.
TEST_F(NewLedgerFit, TheBarGraphsOptionsAllShowTheirCaptions)
{
    cls->MainShow();
    frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(main->findChild<QAbstractButton*>(QStringLiteral("ImgMainTabIcon_3")),
                      Qt::LeftButton);
    QApplication::processEvents();
    auto* totals = main->findChild<KakeiTabWindow*>(QStringLiteral("frmSyukei"));
    ASSERT_NE(totals, nullptr);
    auto* pages = totals->findChild<QTabWidget*>(QStringLiteral("tabSyukei"));
    ASSERT_NE(pages, nullptr);
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
    QApplication::processEvents();
    ASSERT_EQ(pages->currentIndex(), 0) << "期間集計";
    // 集計実行, then グラフ表示, from the totals' menu.
    for (const char* caption : {"集計実行", "グラフ表示"}) {
        QAction* item = nullptr;
        for (QAction* a : totals->findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(caption)) item = a;
        ASSERT_TRUE(item && item->isEnabled()) << caption;
        item->trigger();
        QApplication::processEvents();
    }
    QWidget* graph = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmSyukeiGraphBar") && w->isVisible()) graph = w;
    ASSERT_NE(graph, nullptr) << "the bar graph opens";
    for (int i = 0; i < 3; ++i) {
        auto* option = graph->findChild<QRadioButton*>(QStringLiteral("optSyukeiKind_%1").arg(i));
        ASSERT_TRUE(option && option->isVisible()) << i;
        EXPECT_FALSE(option->text().isEmpty()) << i;
        EXPECT_GT(captionPixels(option), 20)
            << option->text().toStdString() << (option->isEnabled() ? "" : " (off)");
    }
    EXPECT_FALSE(graph->findChild<QRadioButton*>(QStringLiteral("optSyukeiKind_2"))->isEnabled());
    graph->close();
}

}  // namespace
}  // namespace homeledger::apptest
