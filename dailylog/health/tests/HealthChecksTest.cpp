#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/cards/CardsState.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/health/tests/PagePair.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/HealthLogFixture.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/ui/Twips.h"

// The stored health checks as the family reaches them: the daily log opened on its health tab,
// checks typed on the check card and saved there, then paged through with the page menu and the
// page pair, and chosen from the list of checks that the search opens.
namespace dailylog::health {
namespace {

namespace mb = common::basModalShow;

using dailylog::test::waitFor;

class HealthChecksTest : public test::HealthLogTest
{
protected:
    // The daily log started on its health tab, turned to the health check page.
    frmKenkou* openChecks()
    {
        frmKenkou* view = openHealthLog();
        if (!view) return nullptr;
        auto* tabs = find<QTabBar>(view, "tabKenkou");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        EXPECT_EQ(common::cards::cardState().CardType, 212);
        return view;
    }

    template <typename T>
    static T* find(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString text(QWidget* w, const char* name) { return find<QLineEdit>(w, name)->text(); }
    static void type(QWidget* w, const char* name, const QString& text)
    {
        auto* e = find<QLineEdit>(w, name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        QMetaObject::invokeMethod(e, "editingFinished");
    }
    static void chooseEra(QWidget* w, const QString& name)
    {
        auto* era = find<QComboBox>(w, "cboSReki");
        const int index = era->findText(name);
        ASSERT_GE(index, 0);
        era->setCurrentIndex(index);
        emit era->activated(index);
    }
    // A check typed on the card and stored with the add-save icon.
    static void addCheck(QWidget* w, const char* y, const char* m, const char* d, const char* bs,
                         const QString& era = QStringLiteral("西暦"))
    {
        chooseEra(w, era);
        type(w, "txtSNen", QString::fromLatin1(y));
        type(w, "txtSTuki", QString::fromLatin1(m));
        type(w, "txtSHi", QString::fromLatin1(d));
        type(w, "txtSBs", QString::fromLatin1(bs));
        QTest::mouseClick(find<QAbstractButton>(w, "imgToolIcon_1"), Qt::LeftButton);
    }
    void menu(const char* name)
    {
        QAction* a = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isVisible()) << name;
        a->trigger();
    }
    // The card's date as it reads: era, year, month and day.
    static QString shownDate(QWidget* w)
    {
        return find<QComboBox>(w, "cboSReki")->currentText() + u' ' + text(w, "txtSNen") + u'/' +
               text(w, "txtSTuki") + u'/' + text(w, "txtSHi");
    }
    static QWidget* listWindow()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("sindan_l_frm") && top->isVisible()) return top;
        return nullptr;
    }
    static QStringList lines(QWidget* list)
    {
        QStringList out;
        auto* box = list->findChild<QListWidget*>(QStringLiteral("List"));
        for (int i = 0; box && i < box->count(); ++i) out << box->item(i)->text();
        return out;
    }
    static void clickLine(QWidget* list, int row)
    {
        auto* box = list->findChild<QListWidget*>(QStringLiteral("List"));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          box->visualItemRect(box->item(row)).center());
    }
    // A click as the window system brings it: to the window that holds the control, so that a
    // window a modal one blocks does not get it.
    static void windowClick(QWidget* target, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1)) at = target->rect().center();
        QWidget* top = target->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, at));
    }
    int stored() const
    {
        return scalar(dataFolder() + "Kenk1001/Kenkou.mdb", "SELECT COUNT(*) FROM 健康診断")
            .toInt();
    }

    // Five checks, typed out of date order; two share a date.
    static void enterFive(QWidget* w)
    {
        addCheck(w, "2003", "4", "1", "101");    // 1
        addCheck(w, "1995", "12", "25", "102");  // 2
        addCheck(w, "2003", "4", "1", "103");    // 3, the same date as 1
        addCheck(w, "1988", "6", "10", "104");   // 4
        addCheck(w, "64", "1", "10", "105",
                 QStringLiteral("昭和"));  // 5, typed in 昭和: stored as 1989-01-10
    }
};

TEST_F(HealthChecksTest, ThePageMenuWalksTheChecksInDateOrderAndStopsAtBothEnds)
{
    frmKenkou* w = openChecks();
    ASSERT_NE(w, nullptr);
    // With no check stored, paging leaves the empty card as it is.
    menu("mnuPage_1");
    menu("mnuPage_0");
    EXPECT_EQ(text(w, "txtSNen"), QString());
    EXPECT_EQ(common::cards::cardState().StoredFlg, 0);

    enterFive(w);
    ASSERT_EQ(stored(), 5);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();

    // From the empty card "次データ表示" starts at the earliest check.
    const QStringList forward = {QStringLiteral("西暦 1988/6/10"), QStringLiteral("平成 1/1/10"),
                                 QStringLiteral("西暦 1995/12/25"), QStringLiteral("西暦 2003/4/1"),
                                 QStringLiteral("西暦 2003/4/1")};
    const QStringList forwardBs = {"104", "105", "102", "101", "103"};
    for (int i = 0; i < forward.size(); ++i) {
        menu("mnuPage_1");
        EXPECT_EQ(shownDate(w), forward[i]) << i;
        EXPECT_EQ(text(w, "txtSBs"), forwardBs[i]) << i;
        EXPECT_EQ(common::cards::cardState().StoredFlg, 1);
        EXPECT_EQ(common::cards::cardState().ChgFlg, 0);
        EXPECT_TRUE(find<QAbstractButton>(w, "imgToolIcon_2")->isVisible());
        EXPECT_TRUE(find<QAbstractButton>(w, "imgToolIcon_3")->isVisible());
    }
    // On the latest check "次データ表示" keeps it.
    menu("mnuPage_1");
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("103"));
    EXPECT_EQ(common::cards::cardState().StoredFlg, 1);
    // Back again with the page pair: the same checks the other way round.
    for (int i = forward.size() - 2; i >= 0; --i) {
        ASSERT_TRUE(turnCheckPage(w, false));
        EXPECT_EQ(text(w, "txtSBs"), forwardBs[i]) << i;
    }
    // On the earliest check "前データ表示" keeps it.
    menu("mnuPage_0");
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("104"));
    EXPECT_EQ(text(w, "txtSAge"), QStringLiteral("18"));
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();

    // From a new card "前データ表示" starts at the latest check.
    QTest::mouseClick(find<QAbstractButton>(w, "imgToolIcon_0"), Qt::LeftButton);
    EXPECT_EQ(text(w, "txtSNen"), QString());
    menu("mnuPage_0");
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("103"));
}

TEST_F(HealthChecksTest, PagingFromAChangedCardAsksFirst)
{
    frmKenkou* w = openChecks();
    ASSERT_NE(w, nullptr);
    addCheck(w, "2003", "4", "1", "101");
    addCheck(w, "1995", "12", "25", "102");
    menu("mnuPage_1");  // 1995
    type(w, "txtSBs", QStringLiteral("120"));

    // Cancel stays on the changed card.
    answers = {mb::vbCancel};
    menu("mnuPage_1");
    ASSERT_EQ(shownMessages, QStringList{QStringLiteral("変更を上書きしますか？")});
    EXPECT_EQ(titles.value(0), QStringLiteral("メッセージ"));
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("120"));
    EXPECT_EQ(text(w, "txtSNen"), QStringLiteral("1995"));
    // No pages on without saving.
    answers = {mb::vbNo};
    menu("mnuPage_1");
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("101"));
    EXPECT_EQ(
        scalar(dataFolder() + "Kenk1001/Kenkou.mdb", "SELECT BS FROM 健康診断 WHERE RecSeqCd=2")
            .toInt(),
        102);
    // Yes saves the stored check and pages on from it.
    type(w, "txtSBs", QStringLiteral("111"));
    answers = {mb::vbYes};
    menu("mnuPage_0");
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("102"));
    EXPECT_EQ(
        scalar(dataFolder() + "Kenk1001/Kenkou.mdb", "SELECT BS FROM 健康診断 WHERE RecSeqCd=1")
            .toInt(),
        111);

    // A changed new card: Yes without its whole date says so and stays.
    QTest::mouseClick(find<QAbstractButton>(w, "imgToolIcon_0"), Qt::LeftButton);
    type(w, "txtSNen", QStringLiteral("2010"));
    shownMessages.clear();
    answers = {mb::vbYes};
    menu("mnuPage_1");
    EXPECT_EQ(shownMessages, (QStringList{QStringLiteral("作成中のカードを保存しますか？"),
                                          QStringLiteral("診断日を記入してください。")}));
    EXPECT_EQ(text(w, "txtSNen"), QStringLiteral("2010"));
    EXPECT_EQ(common::cards::cardState().StoredFlg, 0);
    // With the date whole, Yes stores it and the paging starts from the end, not from it.
    type(w, "txtSTuki", QStringLiteral("1"));
    type(w, "txtSHi", QStringLiteral("1"));
    answers = {mb::vbYes};
    menu("mnuPage_1");
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(text(w, "txtSNen"), QStringLiteral("1995"));
}

TEST_F(HealthChecksTest, TheSearchListsEveryCheckByDateAndShowsTheOneClicked)
{
    frmKenkou* w = openChecks();
    ASSERT_NE(w, nullptr);
    // No check yet: one line that only closes the list.
    menu("mnuData_2");
    QPointer<QWidget> list = listWindow();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("健康診断の記録"));
    EXPECT_EQ(list->parentWidget(), main);
    EXPECT_EQ(lines(list), QStringList{QStringLiteral("過去の記録なし")});
    EXPECT_EQ(NikkaDialogs().Item(QStringLiteral("sindan_l_frm")), list.data());
    clickLine(list, 0);
    ASSERT_TRUE(waitFor([&list] { return !list || !list->isVisible(); }));
    EXPECT_EQ(common::cards::cardState().StoredFlg, 0);
    EXPECT_EQ(NikkaDialogs().Item(QStringLiteral("sindan_l_frm")), nullptr);

    enterFive(w);
    addCheck(w, "2118", "1", "1", "106");  // 令和100: beyond the era years of two places
    menu("mnuPage_1");  // a stored check on show: the search empties the card first
    QTest::mouseClick(find<QAbstractButton>(w, "imgToolIcon_9"), Qt::LeftButton);
    EXPECT_EQ(text(w, "txtSNen"), QString());
    list = listWindow();
    ASSERT_TRUE(list);
    const QStringList shown = lines(list);
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown.mid(0, 3), (QStringList{QStringLiteral("1988(昭63)年 6月10日"),
                                            QStringLiteral("1989(平 1)年 1月10日"),
                                            QStringLiteral("1995(平 7)年12月25日")}));
    EXPECT_EQ(shown.mid(3, 2), (QStringList(2, QStringLiteral("2003(平15)年 4月 1日"))));
    EXPECT_EQ(shown.value(5), QStringLiteral("2118年 1月 1日"));
    clickLine(list, 2);
    ASSERT_TRUE(waitFor([&list] { return !list || !list->isVisible(); }));
    EXPECT_EQ(shownDate(w), QStringLiteral("西暦 1995/12/25"));
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("102"));
    EXPECT_EQ(common::cards::cardState().StoredFlg, 1);
    EXPECT_EQ(common::cards::cardState().ChgFlg, 0);
    EXPECT_EQ(common::cards::cardState().RecSeqCd, 2);
    EXPECT_TRUE(find<QAbstractButton>(w, "imgToolIcon_3")->isVisible());
    // Paging goes on from the chosen check.
    menu("mnuPage_1");
    EXPECT_EQ(text(w, "txtSNen"), QStringLiteral("2003"));

    // A changed card that the user keeps (Cancel) opens no list.
    type(w, "txtSBs", QStringLiteral("150"));
    answers = {mb::vbCancel};
    menu("mnuData_2");
    EXPECT_EQ(listWindow(), nullptr);
    EXPECT_EQ(text(w, "txtSBs"), QStringLiteral("150"));
}

TEST_F(HealthChecksTest, TheListIsAFixedSmallWindowThatClosesWhenLeft)
{
    frmKenkou* w = openChecks();
    ASSERT_NE(w, nullptr);
    addCheck(w, "2003", "4", "1", "101");
    // No place stored: the window opens at its default place.
    menu("mnuData_2");
    QPointer<QWidget> list = listWindow();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->pos(),
              QPoint(platform::ui::twipsToPixelsX(1440), platform::ui::twipsToPixelsY(2265)));
    EXPECT_EQ(list->minimumSize(), QSize(2655 / 15, 4125 / 15));
    EXPECT_EQ(list->maximumSize(), list->minimumSize());
    EXPECT_FALSE(list->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(list->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(list->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    auto* box = find<QListWidget>(list, "List");
    auto* close = find<QPushButton>(list, "cmdClose");
    EXPECT_EQ(box->geometry(), QRect(60 / 15, 75 / 15, 2505 / 15, 2985 / 15));
    EXPECT_EQ(close->geometry(), QRect(1395 / 15, 3690 / 15, 1185 / 15, 370 / 15));
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 11.25);
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 9.75);
    QStringList labels;
    for (QLabel* l : list->findChildren<QLabel*>()) {
        labels << l->text();
        EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
        EXPECT_LE(l->sizeHint().height(), l->height()) << l->text().toStdString();
        EXPECT_TRUE(list->rect().contains(l->geometry())) << l->text().toStdString();
    }
    EXPECT_EQ(labels, (QStringList{QStringLiteral("見たい診断結果を"),
                                   QStringLiteral("一覧より選んでください")}));
    EXPECT_LT(close->fontMetrics().horizontalAdvance(close->text()) + 12, close->width());

    // "閉じる" closes it and it keeps its place for the next time.
    list->move(list->pos() + QPoint(40, 30));
    const QPoint moved = list->pos();
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&list] { return !list || !list->isVisible(); }));
    EXPECT_EQ(common::basApi::FncGetIniInt(QStringLiteral("KenkouSindanList"),
                                           QStringLiteral("Left"), 0, basIniIO::FncIniPath(1)),
              platform::ui::pixelsToTwipsX(moved.x()));
    menu("mnuData_2");
    list = listWindow();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->pos(), moved);

    // Turning to the main window closes the list.
    QApplication::setActiveWindow(list);
    ASSERT_TRUE(waitFor([&list] { return list->isActiveWindow(); }));
    QApplication::setActiveWindow(main);
    ASSERT_TRUE(waitFor([&list] { return !list || !list->isVisible(); }));

    // A place beyond the screen gives way to the default.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    common::basApi::SubWriteIni("KenkouSindanList", "Left",
                                QString::number(platform::ui::pixelsToTwipsX(screen.width() + 50)),
                                basIniIO::FncIniPath(1));
    menu("mnuData_2");
    list = listWindow();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->x(), platform::ui::twipsToPixelsX(1440));
}

TEST_F(HealthChecksTest, TheSearchKeepsOneListOpen)
{
    frmKenkou* w = openChecks();
    ASSERT_NE(w, nullptr);
    addCheck(w, "2003", "4", "1", "101");
    menu("mnuData_2");
    QPointer<QWidget> first = listWindow();
    ASSERT_TRUE(first);
    menu("mnuData_2");
    ASSERT_TRUE(waitFor([&first] { return !first || !first->isVisible(); }));
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("sindan_l_frm") && top->isVisible()) ++open;
    EXPECT_EQ(open, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* list = listWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(NikkaDialogs().Item(QStringLiteral("sindan_l_frm")), list);
    EXPECT_EQ(lines(list), QStringList{QStringLiteral("2003(平15)年 4月 1日")});
}

// While a modal window of the health page is up, clicks on the page and on the main window's tab
// column behind it do nothing: the page keeps its tab and its check, and the daily log stays on
// its health tab; once the window is closed the same clicks act again.
TEST_F(HealthChecksTest, TheWindowsBehindAModalWindowOfTheHealthPageTakeNoClicks)
{
    frmKenkou* w = openChecks();
    ASSERT_NE(w, nullptr);
    addCheck(w, "2003", "4", "1", "101");
    auto* tabs = find<QTabBar>(w, "tabKenkou");
    struct Case
    {
        const char* dialog;
        int tab;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"frmKset", 4,
         [&] { QTest::mouseClick(find<QAbstractButton>(w, "imgToolIcon_6"), Qt::LeftButton); }},
        {"frmMeyas", 4, [&] { menu("mnuTool_0"); }},
        {"frmSetDiet", 4, [&] { menu("mnuTool_1"); }},
        {"frmDateJump", 0,
         [&] { QTest::mouseClick(find<QPushButton>(w, "cmdDateJump"), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const int other = c.tab == 0 ? 1 : 0;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(c.tab).center());
        ASSERT_EQ(tabs->currentIndex(), c.tab);
        if (c.tab == 4) menu("mnuPage_1");
        QString seen;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() != nullptr; }));
            QWidget* dialog = QApplication::activeModalWidget();
            seen = dialog->objectName();
            if (c.tab == 4) windowClick(find<QAbstractButton>(w, "imgToolIcon_0"));
            windowClick(tabs, tabs->tabRect(other).center());
            QWidget* calendarTab = main->findChild<QWidget*>(QStringLiteral("imgMainTab1_0"));
            ASSERT_NE(calendarTab, nullptr);
            windowClick(calendarTab);
            // The page and the daily log as they were while the window is still up.
            seen += u'/' + QString::number(tabs->currentIndex());
            if (main->CurTabForm() != w) seen += QStringLiteral("/left the health tab");
            if (c.tab == 4) seen += u'/' + text(w, "txtSBs");
            qobject_cast<QDialog*>(dialog)->reject();
        });
        c.open();
        ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(seen, QString::fromLatin1(c.dialog) + u'/' + QString::number(c.tab) +
                            (c.tab == 4 ? QStringLiteral("/101") : QString()));
    }
    // With the windows closed the same clicks act again.
    windowClick(tabs, tabs->tabRect(4).center());
    ASSERT_EQ(tabs->currentIndex(), 4);
    menu("mnuPage_1");
    windowClick(find<QAbstractButton>(w, "imgToolIcon_0"));
    EXPECT_EQ(text(w, "txtSBs"), QString());
    windowClick(tabs, tabs->tabRect(0).center());
    EXPECT_EQ(tabs->currentIndex(), 0);
}

}  // namespace
}  // namespace dailylog::health
