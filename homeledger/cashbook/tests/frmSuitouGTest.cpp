// The cash-book window used as a person uses it, offscreen.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/BaseNotify.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/CCREDIT.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/cKakeiboMei.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/BunkatuWindow.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/ecobook/frmPackSet.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/frmBikouSet.h"
#include "homeledger/entryaids/frmNumpad.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "homeledger/entryaids/frmSuitouSet.h"
#include "homeledger/entryaids/frmTaniSet.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/masters/frmKouzaSet.h"
#include "homeledger/setup/frmSyokiSet.h"
#include "homeledger/testsupport/CashMonthFixture.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/CellNumberWindow.h"
#include "homeledger/testsupport/GridTyping.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/ui/Twips.h"

namespace homeledger {
namespace {

using cashtest::editor;
using cashtest::typeInto;
using common::basModalShow::MsgBoxRequest;
using ledgertest::LedgerTest;
using platform::flexgrid::FlexGrid;

class Window : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
        // Most of these tests answer the save question: the ledger is set to ask (確認モード).
        kakei().HozonMode = 1;
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            if (r.prompt.startsWith(QStringLiteral("よく使う備考"))) return int16_t(remarkAnswer);
            return int16_t(answer);
        });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        kakei().HozonMode = 0;
        LedgerTest::TearDown();
    }
    std::unique_ptr<frmSuitouG> open() { return cashtest::OpenCashBook(QSize(1000, 600)); }
    // One whole row: date, item by reading, payment.
    static void typeRow(frmSuitouG& w, int row, int month, int day, const QString& reading,
                        int price)
    {
        typeInto(w, row, SuitouCol::Month, QString::number(month));
        typeInto(w, row, SuitouCol::Day, QString::number(day));
        typeInto(w, row, SuitouCol::Himoku, reading);
        typeInto(w, row, SuitouCol::Out, QString::number(price));
    }
    // Clicks a cell of the grid, with Ctrl held when asked.
    static void clickCell(frmSuitouG& w, int row, int col, Qt::KeyboardModifiers mods = {})
    {
        FlexGrid* g = w.grid();
        g->ShowCell(row, col);
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, r.center());
        QCoreApplication::processEvents();
    }
    // Runs what a modal dialog needs once it is up (a person reading it and pressing keys).
    static void whenModal(std::function<void(QWidget*)> act)
    {
        auto* timer = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && ++*tries < 500) return;
            timer->stop();
            timer->deleteLater();
            if (modal) act(modal);
        });
        timer->start(10);
    }
    static void click(QWidget* w, const char* name)
    {
        auto* b = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QString label(frmSuitouG& w, const char* name)
    {
        return w.findChild<QLabel*>(name)->text();
    }

    QStringList prompts;
    int answer = common::basModalShow::vbYes;
    int remarkAnswer = common::basModalShow::vbNo;
};

TEST_F(Window, EmptyMonthShowsFirstRowMarkedAndOpeningCash)
{
    auto w = open();
    FlexGrid* g = w->grid();
    EXPECT_EQ(w->findChild<QComboBox*>("cboDate")->currentText(), "2005年 4月");
    EXPECT_GE(g->Rows(), 30);
    EXPECT_EQ(g->TextMatrix(1, 0), " ●");
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->TextMatrix(0, w->FncColOf(SuitouCol::Himoku)), "費目");
    EXPECT_EQ(label(*w, "lblZandaka"), "100,000円");
    EXPECT_EQ(label(*w, "lblInSum"), "0円");
}

TEST_F(Window, MonthTypedSavedAndReopenedComesBackWithTheSameBalances)
{
    auto w = open();
    const QStringList readings = {"しょくひ", "じゅうきょひ", "つうしんひ", "にちようひん"};
    int64_t paid = 0;
    const int rows = 12;
    for (int n = 1; n <= rows; ++n) {
        typeInto(*w, n, SuitouCol::Month, "4");
        typeInto(*w, n, SuitouCol::Day, QString::number(n * 2));
        typeInto(*w, n, SuitouCol::Himoku, readings[n % readings.size()]);
        typeInto(*w, n, SuitouCol::Out, QString::number(n * 1000 + 7));
        typeInto(*w, n, SuitouCol::Bikou, QStringLiteral("メモ%1").arg(n));
        paid += n * 1000 + 7;
    }
    FlexGrid* g = w->grid();
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "住居費");
    EXPECT_EQ(g->TextMatrix(12, w->FncColOf(SuitouCol::Out)), "12,007");
    const QString out = label(*w, "lblOutSum");
    const QString cash = label(*w, "lblZandaka");
    EXPECT_EQ(out, FncSumText(int32_t(paid)) + "円");
    EXPECT_EQ(cash, FncSumText(int32_t(100000 - paid)) + "円");
    EXPECT_EQ(w->book().ChgFlg, 1);

    prompts.clear();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(prompts, QStringList{"出納帳が変更されています。変更内容を保存しますか？"});
    EXPECT_EQ(
        kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate>=20050401 AND SuitouDate<=20050430"),
        rows);
    w.reset();

    auto again = open();
    FlexGrid* g2 = again->grid();
    EXPECT_EQ(again->book().SuitouCnt, rows);
    for (int n = 1; n <= rows; ++n) {
        EXPECT_EQ(g2->TextMatrix(n, again->FncColOf(SuitouCol::Day)), QString::number(n * 2));
        EXPECT_EQ(g2->TextMatrix(n, again->FncColOf(SuitouCol::Out)), FncPriceText(n * 1000 + 7));
        EXPECT_EQ(g2->TextMatrix(n, again->FncColOf(SuitouCol::Bikou)),
                  QStringLiteral("メモ%1").arg(n));
    }
    EXPECT_EQ(g2->TextMatrix(rows + 1, 0), " ●");
    EXPECT_EQ(label(*again, "lblOutSum"), out);
    EXPECT_EQ(label(*again, "lblZandaka"), cash);
    EXPECT_EQ(again->book().ChgFlg, 0);
    prompts.clear();
    EXPECT_TRUE(again->close());
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(Window, AnAmountThatIsNoNumberIsToldAndKeptAndTheCardMinusIsRefused)
{
    auto w = open();
    FlexGrid* g = w->grid();
    const int out = w->FncColOf(SuitouCol::Out);
    typeInto(*w, 1, SuitouCol::Out, "1234");
    EXPECT_EQ(g->TextMatrix(1, out), "1,234");
    // A letter among the digits is told naming the column; the editor keeps what was typed for
    // correcting and the cell keeps its amount, never 1234 made of part of it.
    prompts.clear();
    g->Select(1, out);
    QCoreApplication::processEvents();
    QTest::keyClicks(g->viewport(), "1");
    ASSERT_TRUE(g->isEditing());
    QTest::keyClicks(cashtest::editor(g), "2ab34");
    QTest::keyClick(cashtest::editor(g), Qt::Key_Return);
    QCoreApplication::processEvents();
    const QString message =
        common::numberbox::FncNotANumberMessage(g->TextMatrix(0, out).trimmed());
    EXPECT_TRUE(prompts.contains(message)) << prompts.join("|").toStdString();
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(g->EditText(), "12ab34");
    QTest::keyClick(cashtest::editor(g), Qt::Key_Escape);
    EXPECT_EQ(g->TextMatrix(1, out).remove(u','), "1234");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price, 1234);
    prompts.clear();
    typeInto(*w, 1, SuitouCol::Out, "12345678901");
    EXPECT_EQ(g->TextMatrix(1, out), "123,456,789");

    // A cell left holding only a minus sign is emptied.
    typeInto(*w, 1, SuitouCol::Out, "-");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price, 0);

    typeInto(*w, 2, SuitouCol::Out, "0");
    w->book().SuitouTbl[size_t(w->FncRowIndex(2))].CreditCd = 1;
    w->book().SuitouTbl[size_t(w->FncRowIndex(2))].Price = 700;
    typeInto(*w, 2, SuitouCol::Out, "-500");
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Out)), "");
    EXPECT_EQ(prompts, QStringList{SuitouMsg::kCreditMinus});
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(2))].Price, 700);
}

// An amount pasted or committed by the input method is read as typing is: full-width digits
// and thousands separators are taken; what is no number (a sign of money) is told naming the
// column and kept in the editor for correcting; a figure longer than the column's width goes in
// not at all, never cut to its first digits: it is told naming the column and its nine places
// (put in over the amount or after it), and the cell keeps the amount it had.
TEST_F(Window, APastedOrCommittedAmountIsReadAsTypingIs)
{
    auto w = open();
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::Out);
    struct Case
    {
        bool paste;
        QString text;
        QString shown;
        bool told;
        bool tooLong = false;
        bool afterText = false;  // put in after the amount, else over it
    };
    const Case cases[] = {
        {false, QStringLiteral("１２３４"), "1,234", false},
        {false, QStringLiteral("１２３４５６７８９０１"), "1,234", false, true},
        {true, QStringLiteral("3,000"), "3,000", false},
        {true, QStringLiteral("3,000円"), "3,000", true},
        {true, QStringLiteral("12345678901"), "3,000", false, true},
        {true, QStringLiteral("1234567890"), "3,000", false, true},
        {true, QStringLiteral("123456"), "3,000", false, true, true},
        {false, QStringLiteral("１２３４５６"), "3,000", false, true, true},
        {true, QStringLiteral("12345"), "300,012,345", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        prompts.clear();
        g->Select(1, col);
        QCoreApplication::processEvents();
        QTest::keyClick(g->viewport(), Qt::Key_F2);
        QLineEdit* e = cashtest::editor(g);
        ASSERT_NE(e, nullptr);
        if (c.afterText)
            e->end(false);
        else
            e->selectAll();
        if (c.paste) {
            QGuiApplication::clipboard()->setText(c.text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QCoreApplication::sendEvent(e, &commit);
        }
        QCoreApplication::processEvents();
        const QString name = g->TextMatrix(0, col).trimmed();
        if (c.tooLong)
            EXPECT_EQ(prompts, QStringList{common::numberbox::FncTooLongMessage(name, 9)});
        else if (!c.told)
            EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (c.told) {
            EXPECT_TRUE(prompts.contains(
                common::numberbox::FncNotANumberMessage(g->TextMatrix(0, col).trimmed())))
                << prompts.join("|").toStdString();
            ASSERT_TRUE(g->isEditing());
            QTest::keyClick(cashtest::editor(g), Qt::Key_Escape);
        }
        // Escape leaves the cell as the edit showed it, without its separators.
        EXPECT_EQ(g->TextMatrix(1, col).remove(u','), QString(c.shown).remove(u','));
    }
}

// The amounts as the suite tries its number boxes: the row takes the figure read, or the
// editor stays open naming the column and the row keeps no amount.
TEST_F(Window, TheAmountsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    auto w = open();
    FlexGrid* g = w->grid();
    platform::testing::forEachSuiteNumberBox("frmSuitouG", [&](const SuiteNumberBox& b) {
        const QString name = QString::fromUtf8(b.name);
        const SuitouCol kind = name == QStringLiteral("収入") ? SuitouCol::In : SuitouCol::Out;
        const int col = w->FncColOf(kind);
        ASSERT_EQ(g->TextMatrix(0, col).trimmed(), name);
        const auto window = cashtest::cellNumberWindow(
            w.get(), g, 1, col,
            [&] {
                typeInto(*w, 1, kind, QStringLiteral("-"));
                w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price = 0;
            },
            [&]() -> std::optional<double> {
                const int32_t price = w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price;
                if (price == 0) return std::nullopt;
                return price;
            });
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

// A count below what its column takes, typed into its cell, is told naming the column, and the
// cell shows again the count the row keeps, never an empty cell over a stored count.
TEST_F(Window, ACountBelowItsColumnsLeastIsToldAndTheCellShowsTheCountKept)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 5, QStringLiteral("しょくひ"), 500);
    struct Case
    {
        SuitouCol col;
        const char* name;
        const char* typed;
        QString message;
    };
    const Case cases[] = {
        {SuitouCol::Bunryo, "購入量", "-5", SuitouCountMsg::kBunryoBelow},
        {SuitouCol::PackBunryo, "容器数", "0", SuitouCountMsg::kPackBunryoBelow},
        {SuitouCol::PackBunryo, "容器数", "-5", SuitouCountMsg::kPackBunryoBelow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed);
        const int col = w->FncColOf(c.col);
        ASSERT_GT(col, 0);
        ASSERT_EQ(g->TextMatrix(0, col).trimmed(), QString::fromUtf8(c.name));
        typeInto(*w, 1, c.col, QStringLiteral("7"));
        ASSERT_EQ(g->TextMatrix(1, col), QStringLiteral("7"));
        prompts.clear();
        typeInto(*w, 1, c.col, QString::fromLatin1(c.typed));
        EXPECT_EQ(prompts, QStringList{c.message});
        const SuitouRecord& r = w->book().SuitouTbl[size_t(w->FncRowIndex(1))];
        EXPECT_EQ(c.col == SuitouCol::PackBunryo ? r.PackBunryo : r.HmkBunryo, 7);
        EXPECT_FALSE(g->isEditing());
        EXPECT_EQ(g->TextMatrix(1, col), QStringLiteral("7"));
    }
}

TEST_F(Window, CancelKeepsTheWindowOpenAndARowWithoutDateIsNotSaved)
{
    auto w = open();
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    typeInto(*w, 1, SuitouCol::Out, "500");
    answer = common::basModalShow::vbCancel;
    EXPECT_FALSE(w->close());
    // A row that reached the list without a date (the grid dates every item it takes).
    w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SuitouDate = 0;
    answer = common::basModalShow::vbYes;
    prompts.clear();
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts.last(), SuitouMsg::kNoDate);
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", ""), 0);
    // The main window's close request: refused while the user cancels, then closed.
    int unloads = 0;
    QObject::connect(w.get(), &frmSuitouG::ULoadForm, [&] { ++unloads; });
    answer = common::basModalShow::vbCancel;
    int16_t cancel = 0;
    w->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(unloads, 0);
    answer = common::basModalShow::vbNo;
    w->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(w->isVisible());
}

// An item typed into an undated row dates it today within the shown month; a day the month
// lacks gives its first day before the month and its last day after it.
TEST_F(Window, ItemDatesAnUndatedRowInsideTheShownMonth)
{
    struct Case
    {
        QDate today;
        int32_t expected;
    };
    const Case cases[] = {{QDate(2005, 4, 20), 20050420},
                          {QDate(2005, 6, 30), 20050430},   // the same day inside the month
                          {QDate(2005, 5, 31), 20050430},   // the 31st April lacks, after it
                          {QDate(2005, 3, 31), 20050401}};  // before it
    for (const Case& c : cases) {
        kakeibo::SubSetClock([c] { return c.today; });
        auto w = open();
        typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
        EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SuitouDate, c.expected)
            << c.today.toString().toStdString();
        EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Day)),
                  QString::number(c.expected % 100));
        answer = common::basModalShow::vbNo;
        w->close();
        answer = common::basModalShow::vbYes;
    }
    kakeibo::SubSetClock(nullptr);
}

TEST_F(Window, FailedSaveKeepsTheRowsOnScreenAndTheWindowOpen)
{
    auto w = open();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "3");
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    typeInto(*w, 1, SuitouCol::Out, "500");
    exec(kakei().DbKakeiData.get(), "DROP TABLE 出納帳");
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts.last(), SuitouMsg::kSaveFailed);
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "500");
    EXPECT_EQ(w->book().ChgFlg, 1);
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, ItemSearchTreatsWildcardsAsText)
{
    using basIOHimoku::FncHimokuSearch;
    using common::basMoji::FncLikeEscape;
    EXPECT_EQ(FncLikeEscape("a*b?c#d[e'f"), "a[*]b[?]c[#]d[[]e''f");
    EXPECT_TRUE(FncHimokuSearch("*").empty());
    EXPECT_TRUE(FncHimokuSearch("し*").empty());
    const auto hits = FncHimokuSearch("しょくひ");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().HmkNm, "食費");
    EXPECT_EQ(FncHimokuSearch("食費").front().HmkSeqCd, 1);
}

}  // namespace
}  // namespace homeledger

namespace homeledger {
namespace {

// The FeliCa reading belongs to the month view: the day view hides its button.
TEST_F(Window, TheFelicaButtonStandsInTheMonthViewOnly)
{
    kakei().FelicaFlg = 1;
    auto w = open();
    auto* felica = w->findChild<QPushButton*>("cmdFelica");
    ASSERT_NE(felica, nullptr);
    EXPECT_TRUE(felica->isVisible());
    click(w.get(), "optKikan_1");
    ASSERT_EQ(w->book().DispMode, 1);
    EXPECT_FALSE(felica->isVisible());
    click(w.get(), "optKikan_0");
    ASSERT_EQ(w->book().DispMode, 0);
    EXPECT_TRUE(felica->isVisible());
    kakei().FelicaFlg = 0;
    click(w.get(), "optKikan_1");
    click(w.get(), "optKikan_0");
    EXPECT_FALSE(felica->isVisible());
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, DayViewShowsTheRowsDayAndStepsDaysAndMonths)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 3, "しょくひ", 1000);
    typeRow(*w, 2, 4, 5, "じゅうきょひ", 50000);
    typeRow(*w, 3, 4, 5, "しょくひ", 700);
    // The day view opens on the day of the row where the cursor stands.
    clickCell(*w, 2, w->FncColOf(SuitouCol::Month));
    prompts.clear();
    click(w.get(), "optKikan_1");
    EXPECT_EQ(prompts, QStringList{"出納帳が変更されています。変更内容を保存しますか？"});
    EXPECT_EQ(w->book().DispMode, 1);
    EXPECT_EQ(kakei().WorkDate, 20050405);
    EXPECT_EQ(w->book().SuitouCnt, 2);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "住居費");
    EXPECT_EQ(g->ColWidth(w->FncColOf(SuitouCol::Month)), 0);
    EXPECT_EQ(g->ColWidth(w->FncColOf(SuitouCol::Day)), 0);
    EXPECT_EQ(w->findChild<QLabel*>("lbl0")->text(), "今日の収入合計");
    EXPECT_EQ(w->findChild<QComboBox*>("cboDate_1")->currentText(), " 5日");
    EXPECT_EQ(label(*w, "lblOutSum"), "50,700円");
    EXPECT_EQ(label(*w, "lblZandaka"), "48,300円");

    // The next day is empty; a row typed there takes the shown day.
    click(w.get(), "cmdDay_1");
    EXPECT_EQ(kakei().WorkDate, 20050406);
    EXPECT_EQ(w->book().SuitouCnt, 0);
    typeInto(*w, 1, SuitouCol::Himoku, "つうしんひ");
    typeInto(*w, 1, SuitouCol::Out, "300");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SuitouDate, 20050406);
    EXPECT_EQ(label(*w, "lblZandaka"), "48,000円");
    prompts.clear();
    click(w.get(), "cmdDay_0");
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(kakei().WorkDate, 20050405);
    EXPECT_EQ(w->book().SuitouCnt, 2);

    // A month on and back again keeps the day.
    click(w.get(), "cmdMonth_1");
    EXPECT_EQ(kakei().WorkDate, 20050505);
    EXPECT_EQ(w->findChild<QComboBox*>("cboDate")->currentText(), "2005年 5月");
    click(w.get(), "cmdMonth_0");
    EXPECT_EQ(kakei().WorkDate, 20050405);

    // Back to the accounting month: every row of April.
    click(w.get(), "optKikan_0");
    EXPECT_EQ(w->book().DispMode, 0);
    EXPECT_EQ(w->book().SuitouCnt, 4);
    EXPECT_GT(g->ColWidth(w->FncColOf(SuitouCol::Day)), 0);
    EXPECT_EQ(w->findChild<QLabel*>("lbl0")->text(), "今月の収入合計");
    EXPECT_EQ(label(*w, "lblZandaka"), "48,000円");

    // Stepping before the first accounting month is refused with the year's entry period.
    prompts.clear();
    click(w.get(), "cmdMonth_0");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("年度データの記入期間は")) << prompts[0].toStdString();
    EXPECT_EQ(w->book().KikanFrDate, 20050401);
    click(w.get(), "cmdMonth_1");
    EXPECT_EQ(w->book().KikanFrDate, 20050501);
    EXPECT_TRUE(w->close());

    // Opened again: the rows typed in both views are back with the same balance.
    EXPECT_EQ(
        kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate>=20050401 AND SuitouDate<=20050430"),
        4);
    w.reset();
    kakei().WorkDate = 20050406;
    auto again = open();
    EXPECT_EQ(again->book().SuitouCnt, 4);
    EXPECT_EQ(label(*again, "lblZandaka"), "48,000円");
    click(again.get(), "optKikan_1");
    EXPECT_EQ(again->book().SuitouCnt, 1);
    EXPECT_EQ(again->grid()->TextMatrix(1, again->FncColOf(SuitouCol::Himoku)), "通信費");
}

TEST_F(Window, DayViewRefusesToStepPastTheYearsLastDay)
{
    kakei().WorkDate = 20060331;
    auto w = open();
    click(w.get(), "optKikan_1");
    EXPECT_EQ(kakei().WorkDate, 20060331);
    prompts.clear();
    click(w.get(), "cmdDay_1");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("年度データの記入期間は"));
    EXPECT_EQ(kakei().WorkDate, 20060331);
    click(w.get(), "cmdDay_0");
    EXPECT_EQ(kakei().WorkDate, 20060330);
    // The shown view is kept for the next opening only through the ledger's settings.
    click(w.get(), "optKikan_0");
    EXPECT_EQ(w->book().KikanFrDate, 20060301);
}

// An accounting year that starts on 20 April: the day view lists thirteen months, the last the
// rest of April one year on.
TEST_F(Window, DayViewChoiceOutsideTheYearIsRefusedAndTheListsFollowTheRule)
{
    kakei().StartRec = StartRecord{};
    kakei().NendoYear = 2005;
    kakei().NendoStartMonth = 4;
    kakei().NendoStartDay = 20;
    kakei().NendoFrDate = 20050420;
    kakei().NendoToDate = 20060419;
    kakei().WorkDate = 20060410;
    auto w = open();
    click(w.get(), "optKikan_1");
    auto* month = w->findChild<QComboBox*>("cboDate");
    auto* day = w->findChild<QComboBox*>("cboDate_1");
    ASSERT_EQ(month->count(), 13);
    EXPECT_EQ(month->currentText(), "2006年 4月");
    EXPECT_EQ(kakei().WorkDate, 20060410);

    // A day past the year's last day: the message, and the list goes back to the day shown.
    prompts.clear();
    day->setCurrentIndex(24);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("年度データの記入期間は")) << prompts[0].toStdString();
    EXPECT_EQ(kakei().WorkDate, 20060410);
    EXPECT_EQ(day->currentText(), "10日");

    // A month whose chosen day lies before the year's first day lands on that first day.
    prompts.clear();
    month->setCurrentIndex(0);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(kakei().WorkDate, 20050420);
    EXPECT_EQ(day->currentText(), "20日");
    EXPECT_EQ(w->book().KikanFrDate, 20050420);
}

// A month chosen on the 31st: the working day is today's, and a working date that the month's
// days cannot hold falls on the month's first day.
TEST_F(Window, AMonthChosenOnTheThirtyFirstTakesTodaysDayAndTheMonthsFirstDate)
{
    kakeibo::SubSetClock([] { return QDate(2005, 5, 31); });
    auto w = open();
    w->findChild<QComboBox*>("cboDate")->setCurrentIndex(10);
    EXPECT_EQ(kakei().WorkYear, 2006);
    EXPECT_EQ(kakei().WorkMonth, 2);
    EXPECT_EQ(kakei().WorkDay, 31);
    EXPECT_EQ(kakei().WorkDate, 20060201);
    kakeibo::SubSetClock(nullptr);
}

// Other ledger windows (search, salary slips, assets, print selections) open on the period the
// cash book shows last.
TEST_F(Window, TheShownMonthOrDayIsTheLedgersPeriodForTheOtherWindows)
{
    auto w = open();
    click(w.get(), "cmdMonth_1");
    EXPECT_EQ(w->book().KikanFrDate, 20050501);
    EXPECT_EQ(kakeibo::FncGetKikanFrYear(), 2005);
    EXPECT_EQ(kakeibo::FncGetKikanFrMonth(), 5);
    EXPECT_EQ(kakeibo::FncGetKikanFrDay(), 1);
    w->findChild<QComboBox*>("cboDate")->setCurrentIndex(10);
    EXPECT_EQ(kakeibo::FncGetKikanFrYear(), 2006);
    EXPECT_EQ(kakeibo::FncGetKikanFrMonth(), 2);

    click(w.get(), "optKikan_1");
    click(w.get(), "cmdDay_1");
    const int32_t shown = kakei().WorkDate;
    EXPECT_EQ(kakeibo::FncGetKikanFrYear(), shown / 10000);
    EXPECT_EQ(kakeibo::FncGetKikanFrMonth(), shown / 100 % 100);
    EXPECT_EQ(kakeibo::FncGetKikanFrDay(), shown % 100);
}

TEST_F(Window, RowsAreCopiedPastedInsertedAndDeleted)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 3, "しょくひ", 100);
    typeRow(*w, 2, 4, 4, "じゅうきょひ", 200);
    typeRow(*w, 3, 4, 5, "つうしんひ", 300);
    const int item = w->FncColOf(SuitouCol::Himoku);

    // Rows 1 and 2 picked in the selection column and copied with Ctrl+C.
    clickCell(*w, 1, 0);
    clickCell(*w, 2, 0, Qt::ControlModifier);
    EXPECT_TRUE(g->IsSelected(1));
    EXPECT_TRUE(g->IsSelected(2));
    EXPECT_EQ(g->TextMatrix(2, 0), " ●");
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(w->CopyFlg, 1);
    EXPECT_EQ(w->copiedRows().size(), 2u);

    // Pasted at row 5 with Ctrl+V, in copy order, both selected.
    clickCell(*w, 5, 0);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->TextMatrix(5, item), "食費");
    EXPECT_EQ(g->TextMatrix(6, item), "住居費");
    EXPECT_EQ(g->TextMatrix(6, w->FncColOf(SuitouCol::Day)), "4");
    EXPECT_EQ(g->TextMatrix(6, w->FncColOf(SuitouCol::Out)), "200");
    EXPECT_TRUE(g->IsSelected(5));
    EXPECT_TRUE(g->IsSelected(6));
    EXPECT_EQ(label(*w, "lblOutSum"), "900円");

    // A row inserted before row 2 with the edit icon.
    clickCell(*w, 2, 0);
    click(w.get(), "imgEditT_3");
    EXPECT_EQ(g->TextMatrix(2, item), "");
    EXPECT_EQ(g->TextMatrix(3, item), "住居費");

    // Rows 1 and 3 deleted with the Delete key: the grid keeps its length.
    const int rows = g->Rows();
    clickCell(*w, 1, 0);
    clickCell(*w, 3, 0, Qt::ControlModifier);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->Rows(), rows);
    EXPECT_EQ(g->TextMatrix(1, item), "");
    EXPECT_EQ(g->TextMatrix(2, item), "通信費");
    EXPECT_EQ(g->TextMatrix(4, item), "食費");
    EXPECT_EQ(g->TextMatrix(5, item), "住居費");
    EXPECT_EQ(label(*w, "lblOutSum"), "600円");

    EXPECT_TRUE(w->close());
    EXPECT_EQ(
        kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate>=20050401 AND SuitouDate<=20050430"),
        3);
    w.reset();
    auto again = open();
    EXPECT_EQ(again->book().SuitouCnt, 3);
    EXPECT_EQ(label(*again, "lblOutSum"), "600円");
}

TEST_F(Window, TheItemListIconShowsThePickerAndAPickFillsTheRow)
{
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    auto w = open();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "8");
    clickCell(*w, 1, w->FncColOf(SuitouCol::Himoku));
    w->findChild<QToolButton*>("imgEditF_5")->click();
    auto* list = w->findChild<frmHimoku*>("frmHimoku");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    auto* items = list->findChild<QTreeWidget*>("treTekiyou");
    QTreeWidgetItem* food =
        items->findItems("食費", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(food, nullptr);
    const QRect r = items->visualItemRect(food);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() + items->iconSize().width() + 20, r.center().y()));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "食費");
    answer = common::basModalShow::vbNo;
}

TEST_F(Window, TheItemListSwitchIsKeptAndBringsThePickerToEveryItemCell)
{
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    // Direct input: the picker only ever comes with the grid's own item cell.
    common::basApi::SubWriteIni("出納帳", "入力モード", "0", kakei().SuitouIniPath);
    const auto stored = [] {
        return common::basApi::FncGetIniStr("出納帳", "費目一覧の表示", "", 127,
                                            kakei().SuitouIniPath);
    };
    const auto picker = [](frmSuitouG& w) {
        auto* list = w.findChild<frmHimoku*>("frmHimoku");
        return list && list->isVisible();
    };
    auto w = open();
    auto* on = w->findChild<QToolButton*>("imgEditT_5");
    auto* off = w->findChild<QToolButton*>("imgEditF_5");
    ASSERT_NE(off, nullptr);
    // A new ledger starts with the list off, and the start writes the state back.
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(on->isVisible());
    EXPECT_EQ(stored(), "0");
    const int item = w->FncColOf(SuitouCol::Himoku);
    clickCell(*w, 1, item);
    EXPECT_FALSE(picker(*w));

    // Switched on beside the item cell, the picker comes at once.
    off->click();
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    EXPECT_EQ(stored(), "1");
    EXPECT_TRUE(picker(*w));
    w->findChild<frmHimoku*>("frmHimoku")->hide();
    // While on, the picker comes with the item cell, not with another one.
    clickCell(*w, 2, w->FncColOf(SuitouCol::Bikou));
    EXPECT_FALSE(picker(*w));
    clickCell(*w, 2, item);
    EXPECT_TRUE(picker(*w));

    // Switched off, an open picker stays; the next item cell comes without it.
    on->click();
    EXPECT_EQ(stored(), "0");
    EXPECT_TRUE(picker(*w));
    w->findChild<frmHimoku*>("frmHimoku")->hide();
    clickCell(*w, 1, item);
    EXPECT_FALSE(picker(*w));

    // The window opens with the switch as it was left.
    off->click();
    w.reset();
    auto again = open();
    EXPECT_TRUE(again->findChild<QToolButton*>("imgEditT_5")->isVisible());
    EXPECT_FALSE(again->findChild<QToolButton*>("imgEditF_5")->isVisible());
    EXPECT_EQ(stored(), "1");
    clickCell(*again, 1, item);
    EXPECT_TRUE(picker(*again));
    kakei().SuitouIniPath.clear();
}

// Moving from the item cell to another cell puts the item picker away.
TEST_F(Window, MovingOffTheItemCellPutsThePickerAway)
{
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    auto w = open();
    const auto picker = [&] {
        auto* list = w->findChild<frmHimoku*>("frmHimoku");
        return list && list->isVisible();
    };
    clickCell(*w, 1, w->FncColOf(SuitouCol::Himoku));
    w->findChild<QToolButton*>("imgEditF_5")->click();
    ASSERT_TRUE(picker());
    clickCell(*w, 1, w->FncColOf(SuitouCol::Bikou));
    EXPECT_FALSE(picker());
    clickCell(*w, 1, w->FncColOf(SuitouCol::Himoku));
    EXPECT_TRUE(picker()) << "and brings it back on the item cell";
    w->findChild<QToolButton*>("imgEditT_5")->click();
}

// Another window that follows the item news, as a search or an entry dialog left behind does.
class ItemListener : public QWidget, public HimokuSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmListener"); }
    void TekiyouNotify(int16_t&, QString&, int16_t&, int32_t&, int32_t&, int32_t&, QString&,
                       int16_t&, int16_t&) override
    {
        ++heard;
    }
    int heard = 0;
};

TEST_F(Window, TheItemEditorAndThePickerSendTheItemNewsToTheCashBookAlone)
{
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    auto w = open();
    ItemListener other;
    CHimoku().Add(&other);
    // 費目設定: the item tree opens as editor, and only the cash book follows its news.
    QAction* items = w->findChild<QAction*>("mnuToolItem_0");
    ASSERT_NE(items, nullptr);
    items->trigger();
    EXPECT_EQ(CHimoku().count(), 1);
    int16_t changed = 3, type = 1, pack = 0, pull = 0;
    QString name = "食費", unit;
    int32_t code = 0, code1 = 0, code2 = 0;
    CHimoku().Notify(QStringLiteral("frmHimoku"), changed, name, type, code, code1, code2, unit,
                     pack, pull);
    EXPECT_EQ(other.heard, 0);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmHimoku") top->close();
    QCoreApplication::processEvents();

    // The picker of the item list switch, likewise.
    CHimoku().Add(&other);
    clickCell(*w, 1, w->FncColOf(SuitouCol::Himoku));
    w->findChild<QToolButton*>("imgEditF_5")->click();
    ASSERT_TRUE(w->findChild<frmHimoku*>("frmHimoku")->isVisible());
    EXPECT_EQ(CHimoku().count(), 1);
    // 自動記入設定 puts the picker away.
    w->findChild<QAction*>("mnuToolItem_3")->trigger();
    EXPECT_FALSE(w->findChild<frmHimoku*>("frmHimoku")->isVisible());
    CHimoku().Clear();
    answer = common::basModalShow::vbNo;
}

TEST_F(Window, TheHelpIconAndTheHelpMenuOpenTheSuitesHelp)
{
    auto w = open();
    // The edit strip explains its pictures.
    const std::pair<const char*, const char*> tips[] = {
        {"imgEditF_0", "電卓の表示／非表示を切替え"},
        {"imgEditT_0", "電卓の表示／非表示を切替え"},
        {"imgEditT_1", "行コピー"},
        {"imgEditT_2", "行貼付け"},
        {"imgEditT_3", "行挿入"},
        {"imgEditT_4", "行削除"},
        {"imgEditF_5", "費目一覧の表示／非表示を切替え(直接入力のみ有効)"},
        {"imgEditT_5", "費目一覧の表示／非表示を切替え(直接入力のみ有効)"},
        {"imgEditT_6", "ミニカレンダー"}};
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(w->findChild<QToolButton*>(name)->toolTip(), QString::fromUtf8(tip)) << name;
    // Here the install holds no help pages: each road to the help says so.
    const std::function<void()> roads[] = {
        [&] { w->findChild<QToolButton*>("imgToolIcon_4")->click(); },
        [&] { w->findChild<QAction*>("mnuHelpItem_0")->trigger(); }};
    for (const auto& road : roads) {
        prompts.clear();
        road();
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(prompts[0].startsWith("「ヘルプ」のファイルが見つかりません。"))
            << prompts[0].toStdString();
    }
}

TEST_F(Window, TheAccountEditorOfTheSettingsMenuIsFollowedButChoosesNothingForTheRow)
{
    const common::WindowRegistry::Scoped accounts("frmKouzaSet",
                                                  [](QWidget* p) { return new frmKouzaSet(p); });
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 口座 VALUES(1,0,'普通預金','','','',100000,'',0,1)");
    auto w = open();
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::Kouza);
    int16_t code = 1;
    // A row that shows its account under a name the account editor is about to change.
    typeRow(*w, 1, 4, 8, "しょくひ", 100);
    clickCell(*w, 1, w->FncColOf(SuitouCol::Bikou));
    QString old = "古い名前";
    int16_t chosen = 0, changed = 3, closing = 4, opt = 0;
    w->KouzaNotify(old, code, chosen, opt);
    ASSERT_EQ(g->TextMatrix(1, col), "古い名前");

    w->findChild<QAction*>("mnuToolItem_1")->trigger();
    QPointer<QWidget> editor;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmKouzaSet" && top->isVisible()) editor = top;
    ASSERT_FALSE(editor.isNull());
    // An account chosen there while it is up is not written into the row.
    QString other = "別の口座";
    int16_t otherCode = 2;
    cKouza().Notify(QStringLiteral("frmKouzaSet"), other, otherCode, chosen, opt);
    EXPECT_EQ(g->TextMatrix(1, col), "古い名前");
    // Its news are followed: at its close the rows show the accounts' current names.
    cKouza().Notify(QStringLiteral("frmKouzaSet"), other, code, changed, opt);
    cKouza().Notify(QStringLiteral("frmKouzaSet"), other, code, closing, opt);
    EXPECT_EQ(g->TextMatrix(1, col), "普通預金");
    editor->close();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(w->ProSetteiDispFlag, 0);
    answer = common::basModalShow::vbNo;
}

// Another window that followed the item news before.
class ItemFollower : public QObject, public HimokuSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void TekiyouNotify(int16_t&, QString& sMessage, int16_t&, int32_t&, int32_t&, int32_t&,
                       QString&, int16_t&, int16_t&) override
    {
        heard << sMessage;
    }
    QStringList heard;
};

// The item tree that registers a typed item reports to the cash book alone.
TEST_F(Window, TheItemRegistrationReportsToTheCashBookAlone)
{
    ItemFollower follower;
    CHimoku().Add(&follower);
    auto w = open();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "8");
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    whenModal([&](QWidget* d) {
        QInputMethodEvent commit;
        commit.setCommitString("ぺっとひ");
        QCoreApplication::sendEvent(d->findChild<QLineEdit*>("txtYomi"), &commit);
        auto* items = d->findChild<QTreeWidget*>("treTekiyou");
        items->setCurrentItem(items->topLevelItem(0));
        click(d, "cmdEdit_0");
    });
    typeInto(*w, 1, SuitouCol::Himoku, "ペット費");
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "ペット費");
    EXPECT_TRUE(follower.heard.isEmpty()) << follower.heard.join(",").toStdString();
    CHimoku().Remove(follower.Keyget());
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, ListEditorRegistersATypedItemAndUnit)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "8");
    // An item the ledger lacks: asked, registered in the item tree at its top, entered.
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    QString dialogName;
    whenModal([&](QWidget* d) {
        dialogName = d->objectName();
        QInputMethodEvent commit;
        commit.setCommitString("ぺっとひ");
        QCoreApplication::sendEvent(d->findChild<QLineEdit*>("txtYomi"), &commit);
        auto* items = d->findChild<QTreeWidget*>("treTekiyou");
        items->setCurrentItem(items->topLevelItem(0));
        click(d, "cmdEdit_0");
    });
    typeInto(*w, 1, SuitouCol::Himoku, "ペット費");
    EXPECT_EQ(dialogName, "frmHimoku");
    EXPECT_TRUE(prompts.contains(
        "入力された内容は、未登録です。登録しないと記入できません。登録しますか？"));
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "ペット費");
    const SuitouRecord& r = w->book().SuitouTbl[size_t(w->FncRowIndex(1))];
    EXPECT_EQ(r.HmkType, 1);
    EXPECT_GT(r.HmkSeqCd, 0);
    // Found afterwards by its reading, also typed in katakana.
    typeInto(*w, 2, SuitouCol::Himoku, "ペット");
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Himoku)), "ペット費");

    // A listed unit is taken as it is.
    typeInto(*w, 1, SuitouCol::Tani, "袋");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Tani)), "袋");
    // A new unit goes through the unit editor first: the typed name waits in its entry box.
    common::WindowRegistry::Scoped units(QStringLiteral("frmTaniSet"),
                                         [](QWidget* parent) { return new frmTaniSet(parent); });
    whenModal([&](QWidget* d) {
        dialogName = d->objectName();
        EXPECT_EQ(d->findChild<QLineEdit*>("Text1")->text(), "房");
        EXPECT_FALSE(d->findChild<QPushButton*>("btn1")->isEnabled());
        click(d, "cmdInsert");
        click(d, "btn2");
    });
    typeInto(*w, 2, SuitouCol::Tani, "房");
    EXPECT_EQ(dialogName, "frmTaniSet");
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Tani)), "房");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("単位", "TaniNm='房'"), 1);
    // Declining to register a remark still writes it; accepting keeps it for the list.
    typeInto(*w, 1, SuitouCol::Bikou, "ごはん");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("備考", "Bikou='ごはん'"), 0);
    remarkAnswer = common::basModalShow::vbYes;
    typeInto(*w, 2, SuitouCol::Bikou, "おやつ");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("備考", "Bikou='おやつ'"), 1);
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Bikou)), "おやつ");
    EXPECT_TRUE(w->close());
}

// Typing an item's name through the input method: while the user composes, the list offers
// the items whose reading begins with the composition, and the line keeps what is composed.
TEST_F(Window, TheItemListFollowsTheReadingWhileTheNameIsComposed)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "8");
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* line = list->lineEdit();
    const auto offered = [&] {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->itemText(i);
        return names;
    };
    const auto compose = [&](const QString& preedit, const QString& commit = QString()) {
        QInputMethodEvent event(preedit, {});
        if (!commit.isEmpty()) event.setCommitString(commit);
        QCoreApplication::sendEvent(line, &event);
        QCoreApplication::processEvents();
    };
    EXPECT_TRUE(offered().isEmpty());

    compose(QStringLiteral("しょく"));
    EXPECT_TRUE(offered().contains(QStringLiteral("食費"))) << offered().join(',').toStdString();
    EXPECT_EQ(line->text(), QString());  // nothing is written into the line while composing
    EXPECT_EQ(list->currentIndex(), -1);
    compose(QString());  // cancelled: back to what was typed (nothing)
    EXPECT_TRUE(offered().isEmpty());

    compose(QStringLiteral("しょくひ"));
    compose(QStringLiteral("食費"));  // converted: the reading stays
    EXPECT_TRUE(offered().contains(QStringLiteral("食費")));
    compose(QString(), QStringLiteral("食費"));
    list->hidePopup();
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "食費");
    EXPECT_TRUE(w->close());
}

// Another window taking the focus from the list editor while it shows an item of its list: the
// item is not chosen again, nothing is marked changed, and the cursor stays on its cell.
TEST_F(Window, AListCellLosingTheFocusToAnotherWindowEntersNothingAndKeepsItsCursor)
{
    auto w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "8");
    const int item = w->FncColOf(SuitouCol::Himoku);
    g->Select(1, item);
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* line = list->lineEdit();
    line->setFocus();
    {
        QInputMethodEvent typed(QStringLiteral("しょくひ"), {});
        QCoreApplication::sendEvent(line, &typed);
        QInputMethodEvent done(QString(), {});
        done.setCommitString(QStringLiteral("食費"));
        QCoreApplication::sendEvent(line, &done);
    }
    QCoreApplication::processEvents();
    ASSERT_GE(list->findText(QStringLiteral("食費")), 0);
    list->showPopup();
    QCoreApplication::processEvents();
    line->setText(QStringLiteral("食費"));
    const int16_t changed = w->book().ChgFlg;

    QWidget other;
    other.setObjectName(QStringLiteral("frmOther"));
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), item);
    EXPECT_EQ(w->book().ChgFlg, changed);
    EXPECT_EQ(g->TextMatrix(1, item), QString());

    // Back at the window, Enter takes the item as ever.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    list->hidePopup();
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->TextMatrix(1, item), QStringLiteral("食費"));
    other.close();
    EXPECT_TRUE(w->close());
}

// The plan window as the cash book meets it: on OK the user's three instalments of the
// purchase, a month apart from its first withdrawal on the card.
class ThreeInstalments : public BunkatuWindow
{
public:
    explicit ThreeInstalments(QWidget* parent) : BunkatuWindow(parent)
    {
        setObjectName("frmBunkatu");
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        BunkatuWindow::showEvent(event);
        QTimer::singleShot(50, this, [this] {
            SuitouRecord r;
            basRevo::SubGetSuitouRow(r);
            CreditRecord card;
            kakeibo::FncGetCredit(card, r.CreditCd);
            const int32_t first =
                basRevo::FncHikiDate(r.SuitouDate, card.HikiMonthType, card.HikiDay, card.SimeDay);
            basRevo::BunkatuPlan plan;
            plan.Count = 3;
            const int32_t each = r.Price / 3;
            for (int i = 0; i < 3; ++i) {
                plan.Prices.push_back(each + (i == 0 ? r.Price - each * 3 : 0));
                plan.Dates.push_back(first + i * 100);
            }
            emit CreditNotify(card.CreditNm, card.CreditCd, 0);
            emit BunkatuNotify(plan, r.Price, 0);
            accept();
        });
    }
};

// The card list of a purchase offers the open cards only: a card the household cancelled is
// no longer offered for a new purchase.
TEST_F(Window, TheCardListOffersTheOpenCardsOnly)
{
    for (const char* card : {"1,'カード1',1,15,2,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,8,1,0,1",
                             "2,'旧カード',1,15,2,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,8,1,1,2",
                             "3,'カード3',1,15,2,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,8,1,0,3"})
        exec(
            kakei().DbKakeiset.get(),
            QStringLiteral("INSERT INTO クレジットカード VALUES(%1)").arg(QString::fromUtf8(card)));
    int16_t n = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    auto w = open();
    typeRow(*w, 1, 4, 10, "しょくひ", 300);
    clickCell(*w, 1, w->FncColOf(SuitouCol::Kouza));
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QStringList offered;
    for (int i = 0; i < list->count(); ++i) offered << list->itemText(i);
    EXPECT_EQ(offered, (QStringList{"カード1", "カード3", "<<追加>>"}));
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, CardPurchaseIsPaidInInstalmentsThroughThePlanDialog)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,'カード1',1,15,2,10,0,0,0,0,0,0,"
         "0,0,0,0,0,0,0,0,0,0,0,8,1,0,1)");
    int16_t n = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 10, "しょくひ", 30001);
    typeInto(*w, 1, SuitouCol::Kouza, "カード1");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Kouza)), "カード1");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].CreditCd, 1);
    // A card purchase is not paid in cash.
    EXPECT_EQ(label(*w, "lblZandaka"), "100,000円");

    // Back on the card cell the plan window opens by its form name; the user makes three
    // instalments on the card's withdrawal days there.
    common::WindowRegistry::Scoped plans(
        "frmBunkatu", [](QWidget* parent) { return new ThreeInstalments(parent); });
    QString dialogName;
    whenModal([&](QWidget* d) { dialogName = d->objectName(); });
    clickCell(*w, 1, w->FncColOf(SuitouCol::Kouza));
    EXPECT_EQ(dialogName, "frmBunkatu");
    prompts.clear();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("クレジット分割", "SuitouDate=20050410"), 3);
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT SUM(BunkatuPrice) FROM クレジット分割").toInt(),
        30001);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT BunkatuPrice FROM クレジット分割 WHERE BunkatuSeqNo=1")
                  .toInt(),
              10001);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT HikiDate FROM クレジット分割 WHERE BunkatuSeqNo=1")
                  .toInt(),
              20050510);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT HikiDate FROM クレジット分割 WHERE BunkatuSeqNo=3")
                  .toInt(),
              20050710);
    w.reset();
    // Opened again, the plan is read back with the row.
    auto again = open();
    const SuitouRecord& r = again->book().SuitouTbl[1];
    ASSERT_GT(r.BunkatuNo, 0);
    EXPECT_EQ(again->book().BunkatuTbl[size_t(r.BunkatuNo)].Count, 3);
}

// The plan window with a charge: on OK two instalments that add 300 yen to the amount.
class PlanWithCharge : public BunkatuWindow
{
public:
    explicit PlanWithCharge(QWidget* parent) : BunkatuWindow(parent)
    {
        setObjectName("frmBunkatu");
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        BunkatuWindow::showEvent(event);
        QTimer::singleShot(50, this, [this] {
            SuitouRecord r;
            basRevo::SubGetSuitouRow(r);
            basRevo::BunkatuPlan plan;
            plan.Count = 2;
            const int32_t total = r.Price + 300;
            plan.Prices = {total / 2, total - total / 2};
            plan.Dates = {20050510, 20050610};
            emit BunkatuNotify(plan, total, 0);
            accept();
        });
    }
};

// A loan taken on the card is money received: the plan's total shows under 収入.
TEST_F(Window, ALoanOnTheCardShowsThePlansTotalAsIncome)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,'カード1',1,15,2,10,0,0,0,0,0,0,"
         "0,0,0,0,0,0,0,0,0,0,0,8,1,0,1)");
    int16_t n = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    auto w = open();
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "10");
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    w->TekiyouNotifySub(QStringLiteral("カード借入金"), 2, 10, 0, 0, QString(), 0, 0);
    typeInto(*w, 1, SuitouCol::In, "30000");
    typeInto(*w, 1, SuitouCol::Kouza, "カード1");
    ASSERT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].CreditCd, 1);
    common::WindowRegistry::Scoped plans(
        "frmBunkatu", [](QWidget* parent) { return new PlanWithCharge(parent); });
    QString dialogName;
    whenModal([&](QWidget* d) { dialogName = d->objectName(); });
    clickCell(*w, 1, w->FncColOf(SuitouCol::Kouza));
    EXPECT_EQ(dialogName, "frmBunkatu");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price, 30300);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::In)), "30,300");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "");
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, MasterNewsRefreshTheGrid)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 3, "しょくひ", 100);
    typeInto(*w, 1, SuitouCol::Tani, "袋");
    EXPECT_EQ(w->SuitoHozon(), 0);
    EXPECT_EQ(w->book().ChgFlg, 0);

    // The item window renamed an item and closes: the rows show the new name, unchanged.
    exec(kakei().DbKakeiset.get(), "UPDATE 費目 SET HmkNm='食料費' WHERE HmkType=1 AND HmkSeqCd=1");
    CHimoku().Add(w.get());
    auto himoku = [](int16_t code) {
        QString name;
        QString unit;
        int16_t type = 0, pack = 0, days = 0;
        int32_t c0 = 0, c1 = 0, c2 = 0;
        CHimoku().Notify("frmHimoku", code, name, type, c0, c1, c2, unit, pack, days);
    };
    himoku(3);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "食費");
    himoku(4);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "食料費");
    EXPECT_EQ(w->book().ChgFlg, 0);
    // So do the month totals beside the grid.
    const auto totalsShow = [&](const QString& text) {
        FlexGrid* items = w->totals()->grid(1);
        for (int r = 0; r < items->Rows(); ++r)
            for (int c = 0; c < items->Cols(); ++c)
                if (items->TextMatrix(r, c).trimmed() == text) return true;
        return false;
    };
    EXPECT_TRUE(totalsShow("食料費"));
    EXPECT_FALSE(totalsShow("食費"));

    // The unit window deleted the unit of the current cell: the cell loses it.
    clickCell(*w, 1, w->FncColOf(SuitouCol::Tani));
    cTani().Add(w.get());
    QString unit = "袋";
    int16_t code = 4, deleted = 1;
    cTani().Notify("frmTaniSet", unit, code, deleted);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Tani)), "");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].HmkTaniNm, "");
    EXPECT_EQ(w->book().ChgFlg, 1);

    // An account chosen in the account window while it was opened for settings writes nothing.
    w->ProSetteiDispFlag = -1;
    clickCell(*w, 1, w->FncColOf(SuitouCol::Bikou));
    QString bank = "銀行";
    int16_t bankCd = 1, chosen = 0, opt = 0;
    w->KouzaNotify(bank, bankCd, chosen, opt);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Kouza)), "");
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(CHimoku().count(), 0);
    EXPECT_EQ(cTani().count(), 0);
}

// A stand-in for the card-style entry dialog: it hands back the row the test gives it.
class StubEntryDialog : public SuitouEntryDialog
{
public:
    void SubSetSuitouRec(const SuitouRecord& row) override { given = row; }
    SuitouRecord SubGetSuitouRec() const override { return entered; }
    SuitouRecord given;
    SuitouRecord entered;
};

// Back to direct input: the open dialogs close and the calculator is off.
TEST_F(Window, SwitchingBackToDirectInputClosesTheDialogsAndTurnsTheCalculatorOff)
{
    common::WindowRegistry::Scoped entryDialog(frmSuitouG::kEntryDialogForm,
                                               [](QWidget*) { return new StubEntryDialog; });
    auto w = open();
    click(w.get(), "optInputMode_0");
    click(w.get(), "imgEditF_0");
    ASSERT_EQ(w->DentakuFlg, 1);
    click(w.get(), "optInputMode_1");
    ASSERT_EQ(w->InputMode, 1);
    click(w.get(), "imgEditT_6");
    const auto calendars = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<common::frmCal*>(top) && top->isVisible()) ++n;
        return n;
    };
    ASSERT_EQ(calendars(), 1);

    click(w.get(), "optInputMode_0");
    EXPECT_EQ(w->InputMode, 0);
    EXPECT_EQ(calendars(), 0);
    EXPECT_EQ(w->DentakuFlg, 0);
}

TEST_F(Window, CardEntryDialogRowIsWrittenIntoTheClickedRow)
{
    StubEntryDialog* stub = nullptr;
    common::WindowRegistry::Scoped entryDialog(frmSuitouG::kEntryDialogForm, [&](QWidget*) {
        stub = new StubEntryDialog;
        return stub;
    });
    auto w = open();
    FlexGrid* g = w->grid();
    click(w.get(), "optInputMode_1");
    EXPECT_EQ(w->InputMode, 1);
    clickCell(*w, 1, w->FncColOf(SuitouCol::Himoku));
    ASSERT_NE(stub, nullptr);
    EXPECT_TRUE(stub->isVisible());
    EXPECT_EQ(stub->ProFrDate, 20050401);
    EXPECT_EQ(w->ProSetteiDispFlag, -1);

    SuitouRecord& e = stub->entered;
    e.HmkType = 1;
    e.HmkSeqCd = 1;
    e.DispHmkNm = "食費";
    e.SuitouDate = 20050412;
    e.Price = 1234;
    e.SMemo = "カードで入力";
    e.HmkBunryo = 2;
    e.HmkTaniNm = "袋";
    e.PullDate = 20050420;
    // A code other than 1 and 2 writes nothing.
    Q_EMIT stub->SuitouInput(3, "", "", 0, 0);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "");
    Q_EMIT stub->SuitouInput(2, "", "", 0, 0);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Month)), "4");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Day)), "12");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "食費");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "1,234");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Bikou)), "カードで入力");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Bunryo)), "2");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Tani)), "袋");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::PullDate)), " 2005/04/20");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SuitouDate, 20050412);
    // "続けて入力" moves on to the next empty row; the dialog stays up.
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(w->ProSetteiDispFlag, -1);
    EXPECT_EQ(label(*w, "lblZandaka"), "98,766円");
    Q_EMIT stub->HideForm();
    EXPECT_EQ(w->ProSetteiDispFlag, 0);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate=20050412 AND Price=1234"), 1);
    delete stub;
}

// The quick-input list as the cash book meets it: it only has to be there.
class StubAssist : public SuitouAssistWindow
{
public:
    StubAssist() { setObjectName(kFormName); }
    void SubDataSet(int32_t, uint8_t, int32_t, const QString&, int32_t, const QString&) override {}
};

// Clicks in card entry: the card cell of a card purchase opens its payment plan in place, a
// salary-slip row is refused once per click, another cell opens the card dialog, and while the
// quick-input list is up a click only makes its row current for the list's picks.
TEST_F(Window, CardEntryClicksOpenThePlanTheDialogOrNothing)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,'カード1',1,15,2,10,0,0,0,0,0,0,"
         "0,0,0,0,0,0,0,0,0,0,0,8,1,0,1)");
    int16_t n = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    SuitouRecord card = row(1, 1, 20050410, 3000, 1);
    card.CreditCd = 1;
    kakei().SuitouRec = card;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    SuitouRecord salary = row(0, 1, 20050425, 250000, 2);
    salary.OrgFlg = 2;
    kakei().SuitouRec = salary;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    int dialogs = 0;
    common::WindowRegistry::Scoped entryDialog(frmSuitouG::kEntryDialogForm, [&](QWidget*) {
        ++dialogs;
        return new StubEntryDialog;
    });
    common::WindowRegistry::Scoped plans(
        "frmBunkatu", [](QWidget* parent) { return new ThreeInstalments(parent); });
    QPointer<StubAssist> assist;
    common::WindowRegistry::Scoped assists(SuitouAssistWindow::kFormName, [&](QWidget*) {
        assist = new StubAssist;
        return assist.data();
    });
    auto w = open();
    FlexGrid* g = w->grid();
    click(w.get(), "optInputMode_1");
    ASSERT_EQ(w->InputMode, 1);

    QString modal;
    whenModal([&](QWidget* d) { modal = d->objectName(); });
    clickCell(*w, 1, w->FncColOf(SuitouCol::Kouza));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !modal.isEmpty(); }));
    EXPECT_EQ(modal, "frmBunkatu");
    EXPECT_EQ(dialogs, 0);

    for (int again = 0; again < 2; ++again) {
        prompts.clear();
        clickCell(*w, 2, w->FncColOf(SuitouCol::Himoku));
        ASSERT_EQ(prompts.size(), 1) << prompts.join('|').toStdString();
        EXPECT_TRUE(prompts[0].startsWith("給与明細票で転記したデータは変更できません"));
    }
    EXPECT_EQ(dialogs, 0);

    QTest::mouseClick(w->findChild<QToolButton*>("imgToolIcon_6"), Qt::LeftButton);
    ASSERT_FALSE(assist.isNull());
    ASSERT_TRUE(assist->isVisible());
    clickCell(*w, 3, w->FncColOf(SuitouCol::Himoku));
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(dialogs, 0);
    assist->close();
    clickCell(*w, 3, w->FncColOf(SuitouCol::Bikou));
    EXPECT_EQ(dialogs, 1);
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
    delete assist.data();
}

// The quick-input list that keeps the amounts of the rows handed over to it.
class HandOverAssist : public SuitouAssistWindow
{
public:
    HandOverAssist() { setObjectName(kFormName); }
    void SubDataSet(int32_t, uint8_t, int32_t, const QString&, int32_t price,
                    const QString&) override
    {
        prices.push_back(price);
    }
    std::vector<int32_t> prices;
};

// After a row command, whether from the edit strip, the pop-up menu or the keys, the rows marked
// in the selection column are the rows the next command works on: a copy takes them, the
// quick-input list is handed them and a delete removes them.
TEST_F(Window, TheRowsMarkedAfterARowCommandAreTheRowsTheNextOneTakes)
{
    QPointer<HandOverAssist> assist;
    common::WindowRegistry::Scoped assists(SuitouAssistWindow::kFormName, [&](QWidget*) {
        assist = new HandOverAssist;
        return assist.data();
    });
    using Grid = frmSuitouG;
    const auto strip = [](const char* name) { return [name](Grid& w) { click(&w, name); }; };
    // The pop-up menu of a right click on the cursor's row in the selection column.
    const auto menu = [](int item) {
        return [item](Grid& w) {
            FlexGrid* g = w.grid();
            const QRect r = g->visualRect(g->model()->index(g->Row(), 0));
            QTest::mouseClick(g->viewport(), Qt::RightButton, {}, r.center());
            QCoreApplication::processEvents();
            QMenu* m = nullptr;
            for (QMenu* each : w.findChildren<QMenu*>())
                if (each->isVisible()) m = each;
            ASSERT_NE(m, nullptr);
            m->actions()[item]->trigger();
            m->hide();
            QCoreApplication::processEvents();
        };
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods) {
        return [k, mods](Grid& w) {
            QTest::keyClick(w.grid(), k, mods);
            QCoreApplication::processEvents();
        };
    };
    struct Case
    {
        const char* name;
        std::vector<int> mark;  // rows marked before the command; the cursor on the last
        std::function<void(Grid&)> command;
        QStringList shown;  // the amounts of the rows marked after it, top to bottom
    };
    // Rows 1-4 hold 100, 200, 300, 400; before each command rows 2 and 4 were copied.
    const Case cases[] = {
        {"strip copy", {1, 3}, strip("imgEditT_1"), {"100", "300"}},
        {"strip paste", {1, 6}, strip("imgEditT_2"), {"200", "400"}},
        {"strip insert", {1, 3}, strip("imgEditT_3"), {"100", "", "300"}},
        {"strip delete", {1, 3}, strip("imgEditT_4"), {""}},
        {"menu copy", {2, 3}, menu(0), {"200", "300"}},
        {"menu paste", {1, 2}, menu(1), {"200", "400"}},
        {"menu delete", {1, 2}, menu(2), {"400"}},
        {"menu insert", {2, 4}, menu(3), {"200", "", "400"}},
        {"key copy", {1, 4}, key(Qt::Key_C, Qt::ControlModifier), {"100", "400"}},
        {"key paste", {3, 4}, key(Qt::Key_V, Qt::ControlModifier), {"200", "400"}},
        {"key delete", {2, 3}, key(Qt::Key_Delete, {}), {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = open();
        FlexGrid* g = w->grid();
        const int out = w->FncColOf(SuitouCol::Out);
        typeRow(*w, 1, 4, 3, "しょくひ", 100);
        typeRow(*w, 2, 4, 4, "じゅうきょひ", 200);
        typeRow(*w, 3, 4, 5, "つうしんひ", 300);
        typeRow(*w, 4, 4, 6, "しょくひ", 400);
        const auto pick = [&](std::vector<int> rows) {
            for (size_t k = 0; k < rows.size(); ++k)
                clickCell(*w, rows[k], 0, k == 0 ? Qt::NoModifier : Qt::ControlModifier);
        };
        const auto marked = [&] {
            QStringList m;
            for (int r = 1; r < g->Rows(); ++r)
                if (g->TextMatrix(r, 0) == " ●") m << g->TextMatrix(r, out).trimmed();
            return m;
        };
        const auto flagged = [&] {
            QStringList m;
            for (int r = 1; r < g->Rows(); ++r)
                if (g->IsSelected(r)) m << g->TextMatrix(r, out).trimmed();
            return m;
        };
        const auto amounts = [](QStringList texts) {
            std::vector<int32_t> v;
            for (const QString& t : texts)
                if (!t.isEmpty()) v.push_back(t.toInt());
            std::sort(v.begin(), v.end());
            return v;
        };
        pick({2, 4});
        click(w.get(), "imgEditT_1");
        ASSERT_EQ(w->copiedRows().size(), 2u);

        pick(c.mark);
        c.command(*w);
        EXPECT_EQ(marked(), c.shown);
        EXPECT_EQ(flagged(), c.shown);

        // The quick-input list opened now is handed the marked rows that hold an item.
        QTest::mouseClick(w->findChild<QToolButton*>("imgToolIcon_6"), Qt::LeftButton);
        ASSERT_FALSE(assist.isNull());
        Q_EMIT assist->GetSelectData();
        std::vector<int32_t> given = assist->prices;
        std::sort(given.begin(), given.end());
        EXPECT_EQ(given, amounts(c.shown));
        assist->close();
        delete assist.data();
        EXPECT_EQ(marked(), c.shown);

        // A copy takes them.
        click(w.get(), "imgEditT_1");
        std::vector<int32_t> copied;
        for (const SuitouRecord& r : w->copiedRows()) copied.push_back(r.Price);
        std::sort(copied.begin(), copied.end());
        EXPECT_EQ(copied, amounts(c.shown));
        EXPECT_EQ(marked(), c.shown);

        // A delete removes them and no other row.
        std::vector<int32_t> before;
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, out).trimmed().isEmpty())
                before.push_back(g->TextMatrix(r, out).trimmed().toInt());
        std::sort(before.begin(), before.end());
        for (int32_t gone : amounts(c.shown))
            before.erase(std::find(before.begin(), before.end(), gone));
        click(w.get(), "imgEditT_4");
        std::vector<int32_t> after;
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, out).trimmed().isEmpty())
                after.push_back(g->TextMatrix(r, out).trimmed().toInt());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(flagged(), marked());
        answer = common::basModalShow::vbNo;
        EXPECT_TRUE(w->close());
        answer = common::basModalShow::vbYes;
    }
}

TEST_F(Window, RowsEnteredOnTheCardStandInTheBookAfterSaveAndReopen)
{
    common::WindowRegistry::Scoped entryDialog(
        frmSuitouG::kEntryDialogForm, [](QWidget* parent) { return new frmSuitouDialog(parent); });
    auto w = open();
    click(w.get(), "optInputMode_1");
    clickCell(*w, 1, w->FncColOf(SuitouCol::Himoku));
    frmSuitouDialog* card = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "frmSuitouDialog" && t->isVisible())
            card = qobject_cast<frmSuitouDialog*>(t);
    ASSERT_NE(card, nullptr);
    auto pick = [&](const QString& name) {
        click(card, "OptHimokuType_1");
        auto* tree = card->findChild<QTreeWidget*>("treTekiyou");
        tree->expandAll();
        const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        tree->scrollToItem(found[0]);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(found[0]).center());
    };
    auto amount = [&](const QString& text) {
        auto* e = card->findChild<QLineEdit*>("txtKingaku");
        e->clear();
        QTest::keyClicks(e, text);
    };
    pick("食費");
    amount("1,200");
    click(card, "cmdEdit_1");  // 続けて入力
    EXPECT_TRUE(card->isVisible());
    pick("食費");
    amount("300");
    click(card, "cmdEdit_0");  // 入力
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "1,200");
    EXPECT_EQ(w->grid()->TextMatrix(2, w->FncColOf(SuitouCol::Out)), "300");
    EXPECT_TRUE(w->close());
    w.reset();
    delete card;

    auto again = open();
    QStringList outs;
    for (int r = 1; r < again->grid()->Rows(); ++r)
        outs << again->grid()->TextMatrix(r, again->FncColOf(SuitouCol::Out));
    EXPECT_TRUE(outs.contains("1,200"));
    EXPECT_TRUE(outs.contains("300"));
    EXPECT_TRUE(again->close());
}

TEST_F(Window, WideningAColumnPastItsLimitIsRefusedAndAWidthIsStored)
{
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    auto w = open();
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::Bikou);
    const int before = g->ColWidth(col);
    g->setColWidth(col, 26000);
    Q_EMIT g->AfterUserResize(-1, col);
    EXPECT_EQ(prompts.last(), "１つの項目の幅が大きすぎます。");
    EXPECT_EQ(g->ColWidth(col), before);
    // Narrowing is never refused; the new width is kept in characters.
    prompts.clear();
    g->setColWidth(col, before - 300);
    Q_EMIT g->AfterUserResize(-1, col);
    EXPECT_TRUE(prompts.isEmpty());
    const QString stored = common::basApi::FncGetIniStr("出納帳", "項目" + QString::number(col), "",
                                                        127, kakei().SuitouIniPath);
    EXPECT_TRUE(stored.startsWith("備考,")) << stored.toStdString();
    EXPECT_TRUE(stored.endsWith(":1"));
    kakei().SuitouIniPath.clear();
}

// A dragged width is kept in whole letters; a width half-way between two counts goes to the even
// one, as the runtime's integer conversion rounds.
TEST_F(Window, ADraggedWidthHalfWayBetweenTwoLetterCountsIsKeptAsTheEvenCount)
{
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    // A half letter is a whole number of twips only when a letter's width is even; the window
    // measures its letter when it opens.
    const QFont appFont = QApplication::font();
    QFont font = appFont;
    const auto letter = [&] {
        return platform::ui::pixelsToTwipsX(QFontMetrics(font).horizontalAdvance('B'));
    };
    for (int px = 10; px < 20 && std::fmod(letter(), 2.0) != 0; ++px) font.setPixelSize(px);
    QApplication::setFont(font);
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(appFont);
        kakei().SuitouIniPath.clear();
    });
    {
        auto w = open();
        const double unit = platform::ui::pixelsToTwipsX(
            QFontMetrics(w->font()).horizontalAdvance(QLatin1Char('B')));
        ASSERT_EQ(std::fmod(unit, 2.0), 0.0) << unit;
        FlexGrid* g = w->grid();
        const int col = w->FncColOf(SuitouCol::Bikou);
        struct Case
        {
            double letters;
            int kept;
        };
        for (const Case& c : {Case{8.5, 8}, Case{9.5, 10}, Case{10.5, 10}, Case{8.6, 9}}) {
            // Narrower first, so that each case is a drag the limits never refuse.
            g->setColWidth(col, 200);
            Q_EMIT g->AfterUserResize(-1, col);
            g->setColWidth(col, int(std::lround(120 + c.letters * unit)));
            Q_EMIT g->AfterUserResize(-1, col);
            EXPECT_EQ(common::basApi::FncGetIniStr("出納帳", "項目" + QString::number(col), "", 127,
                                                   kakei().SuitouIniPath),
                      "備考," + QString::number(c.kept) + ":1")
                << c.letters;
        }
        EXPECT_TRUE(prompts.isEmpty());
    }
}

TEST_F(Window, LedgerMainWindowOpensTheCashBookOnItsFirstTab)
{
    const common::WindowRegistry::Scoped cashBook(
        QStringLiteral("frmSuitouG"), [](QWidget* parent) { return new frmSuitouG(parent); });
    {
        frmMain main;
        main.BtnMenuClick(0);
        auto* w = main.findChild<frmSuitouG*>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(main.tabWindow(0), w);
        EXPECT_TRUE(w->isVisible());
        int16_t cancel = 0;
        main.FrmUnLoad(cancel);
        EXPECT_EQ(cancel, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(main.tabWindow(0), nullptr);
    }
}

TEST_F(Window, TheMainWindowWaitsWhileASettingsEditorOfTheMenuIsUp)
{
    const common::WindowRegistry::Scoped cashBook(
        QStringLiteral("frmSuitouG"), [](QWidget* parent) { return new frmSuitouG(parent); });
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    const common::WindowRegistry::Scoped accounts("frmKouzaSet",
                                                  [](QWidget* p) { return new frmKouzaSet(p); });
    frmMain main;
    MainForm() = &main;
    main.BtnMenuClick(0);
    auto* w = main.findChild<frmSuitouG*>();
    ASSERT_NE(w, nullptr);
    for (const char* item : {"mnuToolItem_0", "mnuToolItem_1"}) {
        w->findChild<QAction*>(item)->trigger();
        QPointer<QWidget> editor;
        for (QWidget* top : QApplication::topLevelWidgets())
            if ((top->objectName() == "frmHimoku" || top->objectName() == "frmKouzaSet") &&
                top->isVisible())
                editor = top;
        ASSERT_FALSE(editor.isNull()) << item;
        EXPECT_FALSE(main.isEnabled()) << item;
        EXPECT_TRUE(editor->isEnabled()) << item;
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull()) << item;
        EXPECT_TRUE(main.isEnabled()) << item;
    }
    CHimoku().Clear();
    cKouza().Clear();
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    QCoreApplication::processEvents();
    MainForm() = nullptr;
}

TEST_F(Window, NumberPadEntersTheAmountWhenSwitchedOn)
{
    common::WindowRegistry::Scoped calculator(
        aids::frmNumpad::kFormName, [](QWidget* parent) { return new aids::frmNumpad(parent); });
    auto w = open();
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    click(w.get(), "imgEditF_0");
    EXPECT_EQ(w->DentakuFlg, 1);
    clickCell(*w, 1, w->FncColOf(SuitouCol::Out));
    auto* pad = w->findChild<QDialog*>("frmNumpad");
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    // The calculator works the sum out; "記入" hands it to the cell.
    for (const char* key : {"number_1", "number_2", "number_0", "number_0", "Operator_1",
                            "number_5", "number_0", "Operator_4"})
        click(pad, key);
    click(pad, "button");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "1,250");
    EXPECT_EQ(label(*w, "lblZandaka"), "98,750円");
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// Another window that took the pad's results before.
class PadFollower : public QObject, public common::CalcSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void CalcNotify(QString& sMessage) override { heard << sMessage; }
    QStringList heard;
};

TEST_F(Window, ThePadsResultReachesTheCashBookAlone)
{
    PadFollower follower;
    common::BaseNotify().Add(&follower);
    common::WindowRegistry::Scoped calculator(
        aids::frmNumpad::kFormName, [](QWidget* parent) { return new aids::frmNumpad(parent); });
    auto w = open();
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    click(w.get(), "imgEditF_0");
    clickCell(*w, 1, w->FncColOf(SuitouCol::Out));
    auto* pad = w->findChild<QDialog*>("frmNumpad");
    ASSERT_NE(pad, nullptr);
    for (const char* key : {"number_3", "number_0", "number_0"}) click(pad, key);
    click(pad, "button");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "300");
    EXPECT_TRUE(follower.heard.isEmpty());
    common::BaseNotify().Remove(follower.Keyget());
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, SalaryRowsAreProtectedAndTransfersAreRefused)
{
    SuitouRecord salary = row(0, 1, 20050425, 250000, 1);
    salary.OrgFlg = 2;
    kakei().SuitouRec = salary;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    FlexGrid* g = w->grid();
    prompts.clear();
    clickCell(*w, 1, w->FncColOf(SuitouCol::Himoku));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith("給与明細票で転記したデータは変更できません"));
    EXPECT_FALSE(w->listEditor()->isVisible());
    // On the selection column nothing is said.
    prompts.clear();
    clickCell(*w, 1, 0);
    EXPECT_TRUE(prompts.isEmpty());
    // A salary row is not copied.
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(prompts.last(), "給与明細表で転記した行はコピーすることはできません。");

    // A transfer between accounts chosen in the item window belongs to the passbook.
    clickCell(*w, 2, w->FncColOf(SuitouCol::Himoku));
    prompts.clear();
    int16_t code = 0, type = 2, pack = 0, days = 0;
    int32_t c0 = 5, c1 = 0, c2 = 0;
    QString name = "口座振替え(出金)", unit;
    w->TekiyouNotify(code, name, type, c0, c1, c2, unit, pack, days);
    EXPECT_EQ(prompts, QStringList{"「口座振替」の入力は[口座・通帳]で行ってください"});
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Himoku)), "");
    EXPECT_EQ(w->book().ChgFlg, 0);
}

// A transfer between accounts or a card's payment typed in the item list is found like any
// item and refused with the passbook's message when entered, never offered for registration as
// unknown nor booked as cash; the cursor stays on the emptied item cell. An ordinary item typed
// the same way goes in.
TEST_F(Window, PassbookItemsTypedInTheItemListAreFoundAndRefused)
{
    // A card's payment item, as the card register makes it under クレジット支払.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(2,11,7,11,1,'Aカード支払','えーかーどしはらい','',0,0,0,1,0)");
    struct Case
    {
        const char* reading;
        const char* listed;   // the entry the reading offers first
        const char* refusal;  // the message, or empty when the item goes in
    };
    const std::vector<Case> cases{
        {"こうざふりかえしゅっきん", "口座振替え(出金）",
         "「口座振替」の入力は[口座・通帳]で行ってください"},
        {"こうざふりかえにゅうきん", "口座振替え(入金)",
         "「口座振替」の入力は[口座・通帳]で行ってください"},
        {"えーかーど", "Aカード支払", "「クレジット支払い」の入力は[口座・通帳]で行ってください"},
        {"しょくひ", "食費", ""},
    };
    auto w = open();
    FlexGrid* g = w->grid();
    const int himoku = w->FncColOf(SuitouCol::Himoku);
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        clickCell(*w, row, himoku);
        QComboBox* list = w->listEditor();
        ASSERT_TRUE(list->isVisible());
        QLineEdit* e = list->lineEdit();
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(c.reading));
        QCoreApplication::sendEvent(e, &commit);
        QCoreApplication::processEvents();
        ASSERT_GE(list->count(), 1);
        EXPECT_EQ(list->itemText(0), QString::fromUtf8(c.listed));
        prompts.clear();
        QTest::keyClick(e, Qt::Key_Down);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (*c.refusal) {
            EXPECT_EQ(prompts, QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(g->TextMatrix(row, himoku), "");
            EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(row))].HmkSeqCd, 0);
            EXPECT_EQ(w->book().ChgFlg, 0);
            EXPECT_EQ(g->Col(), himoku);
            EXPECT_TRUE(list->isVisible());
        } else {
            EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
            EXPECT_EQ(g->TextMatrix(row, himoku), QString::fromUtf8(c.listed));
            EXPECT_EQ(g->Col(), w->FncColOf(SuitouCol::Out));
        }
        ++row;
    }
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, SearchHitShowsItsMonthAndMarksTheItemsRows)
{
    for (int32_t d : {20050603, 20050610, 20050603}) {
        kakei().SuitouRec = row(1, 1, d, 100, d == 20050610 ? 1 : (d % 7));
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    kakei().SuitouRec = row(1, 3, 20050605, 100, 1);
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    w->SearchResult(20050603, 1, 1);
    EXPECT_EQ(w->book().KikanFrDate, 20050601);
    EXPECT_EQ(w->findChild<QComboBox*>("cboDate")->currentText(), "2005年 6月");
    int marked = 0;
    for (int r = 1; r <= 4; ++r) marked += w->grid()->IsSelected(r) ? 1 : 0;
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(w->grid()->TextMatrix(1, 0), " ●");
}

TEST_F(Window, TaxButtonAddsTheTaxToTheAmount)
{
    auto w = open();
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    typeInto(*w, 1, SuitouCol::Out, "1000");
    clickCell(*w, 1, w->FncColOf(SuitouCol::Out));
    auto* zei = w->findChild<QPushButton*>("cmdZei");
    ASSERT_NE(zei, nullptr);
    EXPECT_TRUE(zei->isVisible());
    // It stands beside the amount cell, on the row the grid draws.
    const QRect cell =
        w->grid()->visualRect(w->grid()->model()->index(1, w->FncColOf(SuitouCol::Out)));
    EXPECT_EQ(zei->y(), cell.top());
    EXPECT_TRUE(zei->x() == cell.right() + 1 || zei->x() + zei->width() == cell.left());
    QTest::mouseClick(zei, Qt::LeftButton);
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price, SuitouBook::FncAddTax(1000));
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, ColumnGroupBoxesHideAndShowTheirColumns)
{
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    auto w = open();
    FlexGrid* g = w->grid();
    auto* box = w->findChild<QCheckBox*>("chkKoumoku_0");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    click(w.get(), "chkKoumoku_0");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(g->ColWidth(w->FncColOf(SuitouCol::Bunryo)), 0);
    EXPECT_EQ(g->ColWidth(w->FncColOf(SuitouCol::Tani)), 0);
    EXPECT_GT(g->ColWidth(w->FncColOf(SuitouCol::Pack)), 0);
    EXPECT_EQ(common::basApi::FncGetIniStr("出納帳", "項目10", "", 127, kakei().SuitouIniPath),
              "単位,9:0");
    click(w.get(), "chkKoumoku_0");
    EXPECT_TRUE(box->isChecked());
    EXPECT_GT(g->ColWidth(w->FncColOf(SuitouCol::Tani)), 0);
    // With unsaved rows and the save question cancelled, nothing changes.
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    answer = common::basModalShow::vbCancel;
    click(w.get(), "chkKoumoku_2");
    EXPECT_TRUE(w->findChild<QCheckBox*>("chkKoumoku_2")->isChecked());
    EXPECT_GT(g->ColWidth(w->FncColOf(SuitouCol::PullDate)), 0);
    answer = common::basModalShow::vbNo;
    w->close();
    kakei().SuitouIniPath.clear();
}

// A group the column dialog split (購入量 hidden, 単位 shown): each column turns over by itself,
// and the box shows what the group's later entry (単位) became.
TEST_F(Window, ASplitColumnGroupTurnsEachColumnOverAndTheBoxFollowsTheLaterOne)
{
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    common::basApi::SubWriteIni("出納帳", "項目9", "購入量,6:0", kakei().SuitouIniPath);
    common::basApi::SubWriteIni("出納帳", "項目10", "単位,9:1", kakei().SuitouIniPath);
    auto w = open();
    FlexGrid* g = w->grid();
    auto* box = w->findChild<QCheckBox*>("chkKoumoku_0");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(g->ColWidth(w->FncColOf(SuitouCol::Bunryo)), 0);
    ASSERT_GT(g->ColWidth(w->FncColOf(SuitouCol::Tani)), 0);
    click(w.get(), "chkKoumoku_0");
    EXPECT_GT(g->ColWidth(w->FncColOf(SuitouCol::Bunryo)), 0);
    EXPECT_EQ(g->ColWidth(w->FncColOf(SuitouCol::Tani)), 0);
    EXPECT_FALSE(box->isChecked());
    w->close();
    kakei().SuitouIniPath.clear();
}

// The settings menu opens the ledger's set-up dialogs; the year dialogs first settle the
// unsaved rows, so a cancelled save question opens nothing and loses nothing.
TEST_F(Window, SettingsMenuOpensTheSetUpDialogsAfterTheSaveQuestion)
{
    auto w = open();
    auto* menu = w->findChild<QMenu*>("mnuTool");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("設定(&T)"));
    const auto item = [&](int index) {
        return w->findChild<QAction*>(QStringLiteral("mnuToolItem_%1").arg(index));
    };
    for (int index : {13, 14, 15, 16, 18}) {
        ASSERT_NE(item(index), nullptr) << index;
        EXPECT_TRUE(item(index)->isEnabled()) << index;
    }
    EXPECT_EQ(item(13)->text(), QStringLiteral("初期設定(&I)"));
    EXPECT_EQ(item(16)->text(), QStringLiteral("他年度呼出し"));

    typeRow(*w, 1, 4, 10, QStringLiteral("しょくひ"), 700);
    answer = common::basModalShow::vbCancel;
    prompts.clear();
    item(16)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Out)), QStringLiteral("700"));

    // The initial settings reload the grid: the typed row is settled before they open.
    common::WindowRegistry::Scoped settings(
        "frmSyokiSet", [](QWidget* parent) { return new frmSyokiSet(parent); });
    answer = common::basModalShow::vbYes;
    prompts.clear();
    item(13)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts, QStringList{"出納帳が変更されています。変更内容を保存しますか？"});
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate=20050410 AND Price=700"), 1);
    QWidget* syoki = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmSyokiSet") && top->isVisible()) syoki = top;
    ASSERT_NE(syoki, nullptr);
    syoki->close();
    QCoreApplication::processEvents();
}

// The unit entry of the settings menu opens the unit editor in edit mode; a unit added there
// is offered by the grid's unit list at once.
TEST_F(Window, UnitSettingsOpenTheUnitEditor)
{
    common::WindowRegistry::Scoped units(QStringLiteral("frmTaniSet"),
                                         [](QWidget* parent) { return new frmTaniSet(parent); });
    auto w = open();
    auto* item = w->findChild<QAction*>(QStringLiteral("mnuToolItem_5"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    QString shown;
    whenModal([&](QWidget* d) {
        shown = d->objectName();
        EXPECT_FALSE(d->findChild<QPushButton*>("btn1")->isEnabled());
        auto* box = d->findChild<QLineEdit*>("Text1");
        box->setText("パック");
        click(d, "cmdInsert");
        click(d, "btn2");
    });
    item->trigger();
    EXPECT_EQ(shown, "frmTaniSet");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("単位", "TaniNm='パック'"), 1);
    bool listed = false;
    for (const ListItemRec& e : kakei().TaniList) listed = listed || e.Name == "パック";
    EXPECT_TRUE(listed);
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// Stands in for the new-ledger wizard: tells of each start and its caller, and goes.
class WizardProbe : public QWidget, public KakeiCalledWindow
{
public:
    explicit WizardProbe(std::function<void(QWidget*)> onStart) : m_onStart(std::move(onStart))
    {
        setObjectName(QStringLiteral("frmKakeiboNavi"));
    }
    bool SubCallStart(int16_t, QWidget* caller) override
    {
        m_onStart(caller);
        deleteLater();
        return true;
    }

private:
    std::function<void(QWidget*)> m_onStart;
};

// A household with more than one ledger: the list, the master and the year of each, ledger 1
// open. Rows are typed into whichever ledger the window shows.
class Ledgers : public Window
{
protected:
    // Registers the wizard probe for as long as the returned object lives.
    static common::WindowRegistry::Scoped wizardProbe(std::function<void(QWidget*)> onStart)
    {
        return common::WindowRegistry::Scoped(
            QStringLiteral("frmKakeiboNavi"),
            [onStart](QWidget*) -> QWidget* { return new WizardProbe(onStart); });
    }

    void SetUp() override
    {
        Window::SetUp();
        m_keptPath = kakei().KakeiPath;
        // An opened ledger starts on today's date: the rows typed here are of that day's year.
        kakeibo::SubSetClock([] { return QDate(2005, 4, 15); });
        kakei().KakeiPath = "kakeibo/";
        addLedger(1, QStringLiteral("わが家"), 1);
        addLedger(2, QStringLiteral("実家"), 0);
        kakei().KakeiCd = 1;
        kakei().KakeiNm = QStringLiteral("わが家");
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
    }
    void TearDown() override
    {
        kakei().SuitouIniPath.clear();
        kakei().KakeiPath = m_keptPath;
        kakei().KakeiCd = 0;
        kakei().KakeiNm.clear();
        Window::TearDown();
    }
    // The ledger's row, folder, master and 2005 year (only rows for codes past 2).
    void addLedger(int code, const QString& name, int active, bool files = true,
                   const QString& password = {})
    {
        kakei().KankyouRec =
            KankyouRecord{uint8_t(active), int16_t(code), name, uint8_t(password.isEmpty() ? 0 : 1),
                          password.isEmpty() ? QString() : PasswordHash::FncHashPassword(password)};
        ASSERT_TRUE(basIOKankyou::FncKankyouInsert());
        if (!files) return;
        const QString folder = m_root + "kakeibo/kakeibo" + QString::number(code) + "/";
        const QString tmpl = templateRoot() + KakeiTemplates::kFolder;
        ASSERT_TRUE(QDir().mkpath(folder));
        if (code != 1) {
            ASSERT_TRUE(QFile::copy(tmpl + "kakeiset.mdb", folder + "kakeiset.mdb"));
            ASSERT_TRUE(QFile::copy(tmpl + "himokdef.mdb", folder + "himokdef.mdb"));
            ASSERT_TRUE(QFile::copy(tmpl + "kakeidat.mdb", folder + "kakei05.mdb"));
        }
        QFile nendo(folder + "nendo.ini");
        ASSERT_TRUE(nendo.open(QIODevice::WriteOnly));
        nendo.write(QStringLiteral("[年度]\r\n年度=2005\r\n").toUtf8());
    }
    // Picks an entry of the ledger list's drop-down as a person does.
    static void choose(frmSuitouG& w, int index)
    {
        QComboBox* list = w.ledgerList();
        list->showPopup();
        QCoreApplication::processEvents();
        list->view()->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        list->hidePopup();
    }
    static QStringList entries(frmSuitouG& w)
    {
        QStringList out;
        for (int i = 0; i < w.ledgerList()->count(); ++i) out << w.ledgerList()->itemText(i);
        return out;
    }
    QString m_keptPath;
};

TEST_F(Ledgers, SwitchingAsksToSaveAndShowsTheOtherLedgersRows)
{
    auto w = open();
    FlexGrid* g = w->grid();
    EXPECT_EQ(entries(*w), (QStringList{"わが家", "実家", "<<新規家計簿作成>>"}));
    EXPECT_EQ(w->ledgerList()->currentIndex(), 0);
    EXPECT_TRUE(w->ledgerList()->font().bold());
    EXPECT_EQ(w->windowTitle(), "出納帳 - わが家");
    typeRow(*w, 1, 4, 3, "しょくひ", 500);
    ASSERT_EQ(w->book().ChgFlg, 1);

    prompts.clear();
    answer = common::basModalShow::vbYes;
    choose(*w, 1);
    EXPECT_EQ(prompts, QStringList{"出納帳が変更されています。変更内容を保存しますか？"});
    EXPECT_EQ(kakei().KakeiCd, 2);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 1);
    EXPECT_EQ(w->windowTitle(), "出納帳 - 実家");
    EXPECT_EQ(w->LoadFlg, 1);
    EXPECT_EQ(w->book().SuitouCnt, 0);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "");
    EXPECT_TRUE(kakei().SuitouIniPath.endsWith("kakeibo2/suitou.ini"))
        << kakei().SuitouIniPath.toStdString();

    // Typed in the second ledger, set to ask before saving, and declined at the switch back:
    // only the first ledger's row.
    common::basApi::SubWriteIni("出納帳の保存", "モード", "1", kakei().SuitouIniPath);
    kakei().HozonMode = 1;
    typeRow(*w, 1, 4, 5, "しょくひ", 700);
    prompts.clear();
    answer = common::basModalShow::vbNo;
    choose(*w, 0);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(kakei().KakeiCd, 1);
    EXPECT_EQ(w->windowTitle(), "出納帳 - わが家");
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate=20050403"), 1);
    EXPECT_EQ(w->book().SuitouCnt, 1);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "500");
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Out)), "");

    // Choosing the open ledger again does nothing.
    prompts.clear();
    w->KakeiChange(1);
    EXPECT_EQ(kakei().KakeiCd, 1);
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(Ledgers, TheOtherLedgersViewAndTotalsApplyAndTheCalculatorIsOff)
{
    const QString other = m_root + "kakeibo/kakeibo2/suitou.ini";
    common::basApi::SubWriteIni("出納帳", "表示", "1", other);
    common::basApi::SubWriteIni("出納帳", "月計表示", "0", other);
    common::basApi::SubWriteIni("電卓", "使用", "1", other);
    common::basApi::SubWriteIni("電卓", "使用", "0", kakei().SuitouIniPath);
    auto w = open();
    ASSERT_EQ(w->DentakuFlg, 0);
    click(w.get(), "imgEditF_0");
    ASSERT_EQ(w->DentakuFlg, 1);
    choose(*w, 1);
    ASSERT_EQ(kakei().KakeiCd, 2);
    EXPECT_EQ(w->DentakuFlg, 0);
    EXPECT_EQ(w->book().DispMode, 1);
    EXPECT_TRUE(w->findChild<QRadioButton*>("optKikan_1")->isChecked());
    EXPECT_FALSE(static_cast<QWidget*>(w->totals())->isVisible());
    EXPECT_FALSE(w->findChild<QCheckBox*>("chkSuitouSyukei")->isChecked());
    // Back in the first ledger its own choices return.
    choose(*w, 0);
    EXPECT_EQ(w->book().DispMode, 0);
    EXPECT_TRUE(static_cast<QWidget*>(w->totals())->isVisible());
    EXPECT_EQ(common::basApi::FncGetIniStr("出納帳", "月計表示", "", 8, other), "0");
}

TEST_F(Ledgers, CancelledSaveQuestionKeepsTheLedgerAndTheRows)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 3, "しょくひ", 500);
    answer = common::basModalShow::vbCancel;
    prompts.clear();
    choose(*w, 1);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(kakei().KakeiCd, 1);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 0);
    EXPECT_EQ(w->book().ChgFlg, 1);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "500");
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate=20050403"), 0);
}

TEST_F(Ledgers, ALedgerWithAPasswordOpensOnlyWithIt)
{
    addLedger(3, QStringLiteral("秘密"), 0, true, QStringLiteral("ab12"));
    auto w = open();
    whenModal([](QWidget* dlg) { click(dlg, "cmdEdit_1"); });
    choose(*w, 2);
    EXPECT_EQ(kakei().KakeiCd, 1);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 0);

    whenModal([](QWidget* dlg) {
        QTest::keyClicks(dlg->findChild<QLineEdit*>("txtPassword"), "ab12");
        click(dlg, "cmdEdit_0");
    });
    choose(*w, 2);
    EXPECT_EQ(kakei().KakeiCd, 3);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 2);
    EXPECT_EQ(w->windowTitle(), "出納帳 - 秘密");

    // While the new-ledger wizard is up, a ledger picked by hand still asks its password;
    // the wizard's own choice at its end does not.
    choose(*w, 0);
    ASSERT_EQ(kakei().KakeiCd, 1);
    const auto wizard = wizardProbe([](QWidget*) {});
    choose(*w, 3);
    ASSERT_EQ(w->LoadFlg, 0);
    whenModal([](QWidget* dlg) { click(dlg, "cmdEdit_1"); });
    choose(*w, 2);
    EXPECT_EQ(kakei().KakeiCd, 1);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 0);
    QString none;
    int16_t code = 3, show = 4;
    cKakeiboMei().Notify(QStringLiteral("frmKakeiboNavi"), none, code, show);
    EXPECT_EQ(kakei().KakeiCd, 3);
    EXPECT_EQ(w->LoadFlg, 1);
}

TEST_F(Ledgers, WizardEntryStartsTheWizardAndTheListFollowsItsNews)
{
    QWidget* owner = reinterpret_cast<QWidget*>(1);
    int started = 0;
    const auto wizard = wizardProbe([&](QWidget* o) {
        ++started;
        owner = o;
    });
    auto w = open();
    choose(*w, 2);
    EXPECT_EQ(started, 1);
    EXPECT_NE(owner, reinterpret_cast<QWidget*>(1));
    EXPECT_EQ(w->LoadFlg, 0);
    EXPECT_EQ(kakei().KakeiCd, 1);

    // The wizard made a ledger: it goes before the wizard entry.
    addLedger(3, QStringLiteral("新居"), 0, false);
    QString name = QStringLiteral("新居");
    int16_t code = 3, syori = 2;
    cKakeiboMei().Notify(QStringLiteral("frmKakeiboNavi"), name, code, syori);
    EXPECT_EQ(entries(*w), (QStringList{"わが家", "実家", "新居", "<<新規家計簿作成>>"}));

    // The wizard closed without one to show: the open ledger is chosen and opened again,
    // without a password question.
    QString none;
    int16_t zero = 0, show = 4;
    cKakeiboMei().Notify(QStringLiteral("frmKakeiboNavi"), none, zero, show);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 0);
    EXPECT_EQ(kakei().KakeiCd, 1);
    EXPECT_EQ(w->LoadFlg, 1);
    EXPECT_EQ(w->windowTitle(), "出納帳 - わが家");

    // A renamed ledger takes its new name; a deleted one leaves the list.
    QString renamed = QStringLiteral("わが家２");
    int16_t one = 1, rename = 3;
    cKakeiboMei().Notify(QStringLiteral("frmSyokiSet"), renamed, one, rename);
    EXPECT_EQ(w->ledgerList()->itemText(0), "わが家２");
    int16_t del = 6;
    cKakeiboMei().Notify(QStringLiteral("frmSyokiSet"), name, code, del);
    EXPECT_EQ(entries(*w), (QStringList{"わが家２", "実家", "<<新規家計簿作成>>"}));
}

TEST_F(Ledgers, WithoutAWizardTheEntryLeavesTheOpenLedgerChosen)
{
    auto w = open();
    choose(*w, 2);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 0);
    EXPECT_EQ(w->LoadFlg, 1);
    EXPECT_EQ(kakei().KakeiCd, 1);
}

TEST_F(Ledgers, FiveLedgersLoseTheWizardEntryAtActivationAndKakeiChangeSkipsTheLast)
{
    for (int code = 3; code <= 5; ++code)
        addLedger(code, QStringLiteral("家計%1").arg(code), 0, false);
    auto w = std::make_unique<frmSuitouG>();
    EXPECT_EQ(w->ledgerList()->count(), 6);
    EXPECT_EQ(w->ledgerList()->itemData(5).toInt(), -1);
    w->show();
    w->activateWindow();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w.get(), &activate);
    EXPECT_EQ(entries(*w), (QStringList{"わが家", "実家", "家計3", "家計4", "家計5"}));

    prompts.clear();
    w->KakeiChange(2);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 1);
    EXPECT_EQ(kakei().KakeiCd, 1);  // shown, not opened
    EXPECT_TRUE(prompts.isEmpty());
    w->KakeiChange(5);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 1);
    w->KakeiChange(9);
    EXPECT_EQ(w->ledgerList()->currentIndex(), 1);
}

// The totals switch reads as one captioned check box: the box carries the caption "月計表示",
// shown once, and the label laid over that caption passes its click on as before, giving the
// focus to the month selector.
TEST_F(Ledgers, TheTotalsSwitchCarriesItsCaptionAndItsLabelLiesOverIt)
{
    auto w = open();
    auto* box = w->findChild<QCheckBox*>("chkSuitouSyukei");
    auto* caption = w->findChild<QLabel*>("lblSuitouSyukei");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("月計表示"));
    int shown = 0;
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == QStringLiteral("月計表示")) ++shown;
    for (auto* l : w->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == QStringLiteral("月計表示")) ++shown;
    EXPECT_EQ(shown, 1) << "the caption shows once";
    ASSERT_TRUE(caption->isVisible());
    const QRect over(caption->mapTo(box, QPoint(0, 0)), caption->size());
    EXPECT_TRUE(box->rect().contains(over));
    const int textWidth = box->fontMetrics().horizontalAdvance(box->text());
    EXPECT_GE(over.width(), textWidth);
    EXPECT_LE(over.left(), box->width() - textWidth);

    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isDown());
    EXPECT_FALSE(static_cast<QWidget*>(w->totals())->isVisible());
    auto* month = w->findChild<QComboBox*>("cboDate");
    ASSERT_NE(month, nullptr);
    QWidget* focus = month->window()->focusWidget();
    EXPECT_TRUE(focus == month || month->isAncestorOf(focus))
        << (focus ? focus->objectName().toStdString() : std::string("none"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(static_cast<QWidget*>(w->totals())->isVisible());
}

TEST_F(Ledgers, TotalsBoxHidesAndShowsTheTotalsAndKeepsTheChoice)
{
    auto w = open();
    auto* box = w->findChild<QCheckBox*>("chkSuitouSyukei");
    auto* caption = w->findChild<QLabel*>("lblSuitouSyukei");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(caption, nullptr);
    QWidget* totals = static_cast<QWidget*>(w->totals());
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(totals->isVisible());

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(totals->isVisible());
    EXPECT_EQ(common::basApi::FncGetIniStr("出納帳", "月計表示", "", 8, kakei().SuitouIniPath),
              "0");

    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(totals->isVisible());
    EXPECT_EQ(common::basApi::FncGetIniStr("出納帳", "月計表示", "", 8, kakei().SuitouIniPath),
              "1");

    // A cancelled save question changes nothing.
    typeRow(*w, 1, 4, 3, "しょくひ", 500);
    answer = common::basModalShow::vbCancel;
    prompts.clear();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(totals->isVisible());
    EXPECT_EQ(common::basApi::FncGetIniStr("出納帳", "月計表示", "", 8, kakei().SuitouIniPath),
              "1");

    // A new window of the ledger opens with the stored choice.
    answer = common::basModalShow::vbNo;
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(totals->isVisible());
    w.reset();
    auto again = open();
    EXPECT_FALSE(again->findChild<QCheckBox*>("chkSuitouSyukei")->isChecked());
    EXPECT_FALSE(static_cast<QWidget*>(again->totals())->isVisible());
}

}  // namespace
}  // namespace homeledger

namespace homeledger {
namespace {

// A ledger without a save mode saves without asking (自動モード), on every road out of the rows.
TEST_F(Window, DefaultSaveModeSavesWithoutAsking)
{
    kakei().HozonMode = 0;
    auto w = open();
    typeRow(*w, 1, 4, 12, "しょくひ", 1234);
    prompts.clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", "SuitouDate=20050412 AND Price=1234"), 1);
}

// The remark's limit counts CP932 bytes while typing: a full-width character takes two.
TEST_F(Window, RemarkStopsAtItsBytesWhileTyping)
{
    auto w = open();
    typeRow(*w, 1, 4, 12, "しょくひ", 1234);
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Bikou));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* e = list->lineEdit();
    for (int i = 0; i < 35; ++i) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("あ"));
        QCoreApplication::sendEvent(e, &commit);
    }
    EXPECT_EQ(e->text(), QString(30, QChar(u'あ')));
    // Half-width characters after it find no room either.
    QTest::keyClicks(e, "ab");
    EXPECT_EQ(e->text(), QString(30, QChar(u'あ')));
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Bikou)), QString(30, QChar(u'あ')));
    answer = common::basModalShow::vbNo;
    remarkAnswer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// The item's limit is 20 CP932 bytes while typing: a full-width character takes two, and
// backspace is always taken.
TEST_F(Window, ItemStopsAtItsBytesWhileTyping)
{
    auto w = open();
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* e = list->lineEdit();
    for (int i = 0; i < 12; ++i) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("食"));
        QCoreApplication::sendEvent(e, &commit);
    }
    EXPECT_EQ(e->text(), QString(10, QChar(u'食')));
    QTest::keyClicks(e, "a");
    EXPECT_EQ(e->text(), QString(10, QChar(u'食')));
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, "ab");
    EXPECT_EQ(e->text(), QString(9, QChar(u'食')) + "ab");
    QTest::keyClicks(e, "c");
    EXPECT_EQ(e->text(), QString(9, QChar(u'食')) + "ab");
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// "<<追加>>" of the remark list opens the phrase editor modally on the typed text; the phrase
// selected when it closes becomes the row's remark, and closing with none leaves the remark.
TEST_F(Window, RemarkAddOpensThePhraseEditor)
{
    common::WindowRegistry::Scoped phrases(frmBikouSet::kFormName,
                                           [](QWidget* parent) { return new frmBikouSet(parent); });
    auto w = open();
    typeRow(*w, 1, 4, 12, "しょくひ", 1234);
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::Bikou);
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose);
        g->Select(1, w->FncColOf(SuitouCol::Day));
        QCoreApplication::processEvents();
        g->Select(1, col);
        QCoreApplication::processEvents();
        QComboBox* list = w->listEditor();
        ASSERT_TRUE(list->isVisible());
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("特売品"));
        QCoreApplication::sendEvent(list->lineEdit(), &commit);
        const int add = list->findText("<<追加>>");
        ASSERT_GE(add, 0);
        QString dialogName, typed;
        whenModal([&](QWidget* d) {
            dialogName = d->objectName();
            typed = d->findChild<QLineEdit*>("txtBikou")->text();
            if (choose) {
                click(d, "insert");
                auto* phrases = d->findChild<QListWidget*>("lstBikou");
                QListWidgetItem* item = phrases->findItems("特売品", Qt::MatchExactly).value(0);
                if (item)
                    QTest::mouseClick(phrases->viewport(), Qt::LeftButton, {},
                                      phrases->visualItemRect(item).center());
            }
            click(d, "btn2");
        });
        emit list->activated(add);
        EXPECT_EQ(dialogName, "frmBikouSet");
        EXPECT_EQ(typed, "特売品");
        EXPECT_EQ(g->TextMatrix(1, col), choose ? "特売品" : "");
        EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SMemo, choose ? "特売品" : "");
    }
    // Stored once, after the household's stock phrases.
    const QStringList stored = basIOBikou::FncBikouTexts();
    EXPECT_EQ(stored.count("特売品"), 1);
    EXPECT_EQ(stored.last(), "特売品");
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// "<<追加>>" of the packaging list opens the packaging editor in edit mode with the typed name;
// the kind registered there goes into the row and into the list.
TEST_F(Window, PackagingAddOpensThePackagingEditor)
{
    common::WindowRegistry::Scoped packs(QStringLiteral("frmPackSet"), [](QWidget* parent) {
        auto* editor = new frmPackSet(parent);
        editor->setDeliver([](QObject* form, const QString& name, int16_t code, int16_t syori,
                              const QString&, float) {
            if (auto* cash = qobject_cast<frmSuitouG*>(form)) cash->PackNotify(name, code, syori);
        });
        return editor;
    });
    auto w = open();
    typeRow(*w, 1, 4, 12, "しょくひ", 1234);
    FlexGrid* g = w->grid();
    ASSERT_GT(g->ColWidth(w->FncColOf(SuitouCol::Pack)), 0);
    g->Select(1, w->FncColOf(SuitouCol::Pack));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("紙箱"));
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    const int add = list->findText("<<追加>>");
    ASSERT_GE(add, 0);
    QString dialogName, typed;
    bool modeButton = true;
    whenModal([&](QWidget* d) {
        dialogName = d->objectName();
        typed = d->findChild<QLineEdit*>("Text1")->text();
        modeButton = d->findChild<QPushButton*>("btn1")->isEnabled();
        click(d, "btn_2");
        d->close();
    });
    emit list->activated(add);
    EXPECT_EQ(dialogName, "frmPackSet");
    EXPECT_EQ(typed, "紙箱");
    EXPECT_FALSE(modeButton);
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Pack)), "紙箱");
    EXPECT_GT(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].PackCd, 0);
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// An account name of no list, typed and entered or taken to "<<追加>>", opens the account
// editor on the typed name, kept to the list's kind of account.
TEST_F(Window, AnAccountOfNoListOpensTheAccountEditorOnTheTypedName)
{
    const common::WindowRegistry::Scoped accounts("frmKouzaSet",
                                                  [](QWidget* p) { return new frmKouzaSet(p); });
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 口座 VALUES(1,0,'普通預金','','','',100000,'',0,1)");
    auto w = open();
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "8");
    // A deposit from cash into an account, as the item list enters it.
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    w->TekiyouNotifySub(QStringLiteral("口座預入れ"), 2, 1, 0, 0, QString(), 0, 0);
    ASSERT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].HmkType, 2);
    struct Road
    {
        const char* typed;
        bool byAdd;
    };
    for (const Road road : {Road{"口座Ａ", false}, Road{"口座Ｂ", true}}) {
        g->Select(1, w->FncColOf(SuitouCol::Kouza));
        QCoreApplication::processEvents();
        QComboBox* list = w->listEditor();
        ASSERT_TRUE(list->isVisible()) << road.typed;
        list->lineEdit()->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(road.typed));
        QCoreApplication::sendEvent(list->lineEdit(), &commit);
        QString dialogName, typed;
        bool otherKind = true;
        whenModal([&](QWidget* d) {
            dialogName = d->objectName();
            typed = d->findChild<QLineEdit*>("Txt_0")->text();
            otherKind = d->findChild<QAbstractButton*>("opt_1")->isEnabled();
            // Left without registering it.
            answer = common::basModalShow::vbNo;
            d->close();
        });
        if (road.byAdd) {
            const int add = list->findText("<<追加>>");
            ASSERT_GE(add, 0);
            emit list->activated(add);
        } else {
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        }
        answer = common::basModalShow::vbYes;
        EXPECT_EQ(dialogName, "frmKouzaSet") << road.typed;
        EXPECT_EQ(typed, QString::fromUtf8(road.typed));
        EXPECT_FALSE(otherKind) << "kept to ordinary accounts";
        EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].KouzaCd, 0)
            << "an account of no list is not written";
    }
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// Opening the settings hub saves the rows, reads the period again (in date order) and puts the
// list editor away.
TEST_F(Window, TheSettingsHubOpensOnTheSavedPeriodWithNothingOpenOnACell)
{
    const common::WindowRegistry::Scoped hubForm(
        SuitouSetWindow::kFormName,
        [](QWidget* parent) -> QWidget* { return new frmSuitouSet(parent); });
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 20, "しょくひ", 500);
    typeRow(*w, 2, 4, 3, "しょくひ", 700);
    g->Select(2, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->listEditor()->isVisible());
    QTest::mouseClick(w->findChild<QAbstractButton*>("imgToolIcon_2"), Qt::LeftButton);
    QWidget* hub = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmSuitouSet" && top->isVisible()) hub = top;
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(w->listEditor()->isVisible());
    EXPECT_EQ(w->book().ChgFlg, 0) << "the rows were saved first";
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Day)), "3") << "read again in date order";
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Day)), "20");
    hub->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ProSetteiDispFlag, 0);
    EXPECT_TRUE(w->close());
}

// Emptying the remark in the list editor takes it off the row, also when the cell is then left
// with the mouse.
TEST_F(Window, AnEmptiedRemarkLeavesTheRowAtOnce)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeRow(*w, 1, 4, 3, "しょくひ", 700);
    typeInto(*w, 1, SuitouCol::Bikou, "ごはん");
    ASSERT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SMemo, "ごはん");
    g->Select(1, w->FncColOf(SuitouCol::Bikou));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    list->lineEdit()->selectAll();
    QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SMemo, "");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Bikou)), "");
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// An item that brings a packaging kind shows it with its unit, as the packaging list names it;
// a kind shown by its name alone (as a stored row shows it) is that kind when entered.
TEST_F(Window, AnItemsPackagingShowsWithItsUnitAndItsPlainNameIsTheListsKind)
{
    kakei().PackRec = PackRecord{};
    kakei().PackRec.PackCd = 99;
    kakei().PackRec.PackNm = QStringLiteral("紙箱");
    kakei().PackRec.PackTaniNm = QStringLiteral("個");
    ASSERT_TRUE(basIOPack::FncPackInsert());
    exec(kakei().DbKakeiset.get(), "UPDATE 費目 SET PackCd=99 WHERE HmkType=1 AND HmkSeqCd=1");
    auto w = open();
    FlexGrid* g = w->grid();
    const int pack = w->FncColOf(SuitouCol::Pack);
    typeRow(*w, 1, 4, 3, "しょくひ", 700);
    EXPECT_EQ(g->TextMatrix(1, pack), "紙箱(個)");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].PackCd, 99);
    typeInto(*w, 2, SuitouCol::Month, "4");
    typeInto(*w, 2, SuitouCol::Day, "5");
    typeInto(*w, 2, SuitouCol::Pack, "紙箱");
    EXPECT_EQ(g->TextMatrix(2, pack), "紙箱(個)");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(2))].PackCd, 99);
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// Amounts and dates are typed into the grid's own editor with the input method closed.
TEST_F(Window, TheGridsOwnEditorTakesNumbersWithTheInputMethodClosed)
{
    auto w = open();
    FlexGrid* g = w->grid();
    for (const SuitouCol kind : {SuitouCol::Month, SuitouCol::Out}) {
        g->Select(1, w->FncColOf(kind));
        QCoreApplication::processEvents();
        QTest::keyClicks(g->viewport(), "4");
        QLineEdit* editor = cashtest::editor(g);
        ASSERT_NE(editor, nullptr) << int(kind);
        EXPECT_TRUE(editor->inputMethodHints() & Qt::ImhPreferLatin) << int(kind);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// Another window that followed the card news before.
class CardFollower : public QObject, public CreditSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void CreditNotify(QString& sMessage, int16_t&, int16_t&) override { heard << sMessage; }
    QStringList heard;
};

// "<<追加>>" of the card list opens the card register, whose news reach the cash book alone.
TEST_F(Window, TheCardRegisterFromTheCardListReportsToTheCashBookAlone)
{
    CardFollower follower;
    CCREDIT().Add(&follower);
    common::WindowRegistry::Scoped cards(QStringLiteral("frmCreditSet"), [](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName(QStringLiteral("frmCreditSet"));
        return d;
    });
    auto w = open();
    typeRow(*w, 1, 4, 12, "しょくひ", 1234);
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Kouza));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    const int add = list->findText("<<追加>>");
    ASSERT_GE(add, 0);
    bool opened = false;
    whenModal([&](QWidget* d) {
        opened = d->objectName() == QStringLiteral("frmCreditSet");
        QString name = QStringLiteral("Ｂカード");
        int16_t code = 9, syori = 2;
        CCREDIT().Notify(QString(), name, code, syori);
        d->close();
    });
    emit list->activated(add);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(follower.heard.isEmpty());
    CCREDIT().Remove(follower.Keyget());
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// 外税 on an empty amount leaves the row as it was.
TEST_F(Window, TaxButtonOnAnEmptyAmountChangesNothing)
{
    auto w = open();
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    const int changed = w->book().ChgFlg;
    clickCell(*w, 1, w->FncColOf(SuitouCol::Out));
    auto* zei = w->findChild<QPushButton*>("cmdZei");
    ASSERT_NE(zei, nullptr);
    if (zei->isVisible())
        QTest::mouseClick(zei, Qt::LeftButton);
    else
        w->cmdZei_Click();
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price, 0);
    EXPECT_EQ(w->book().ChgFlg, changed);
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

struct CalculatorCase
{
    const char* name;
    const char* stored;  // [電卓] 使用, nullptr: not written
    int flag;
};

class CalculatorAtStart : public Ledgers, public ::testing::WithParamInterface<CalculatorCase>
{
};

TEST_P(CalculatorAtStart, TheStoredSwitchReturns)
{
    const CalculatorCase& c = GetParam();
    if (c.stored) common::basApi::SubWriteIni("電卓", "使用", c.stored, kakei().SuitouIniPath);
    auto w = open();
    EXPECT_EQ(w->DentakuFlg, c.flag);
    EXPECT_EQ(w->findChild<QWidget*>("imgEditT_0")->isVisible(), c.flag == 1);
    EXPECT_EQ(w->findChild<QWidget*>("imgEditF_0")->isVisible(), c.flag == 0);
    // Switching is kept for the next start.
    click(w.get(), c.flag == 1 ? "imgEditT_0" : "imgEditF_0");
    EXPECT_EQ(w->DentakuFlg, 1 - c.flag);
    EXPECT_EQ(common::basApi::FncGetIniStr("電卓", "使用", "", 255, kakei().SuitouIniPath),
              QString::number(1 - c.flag));
    EXPECT_EQ(w->findChild<QWidget*>("imgEditT_0")->isVisible(), c.flag == 0);
}

INSTANTIATE_TEST_SUITE_P(Stored, CalculatorAtStart,
                         ::testing::Values(CalculatorCase{"Off", "0", 0},
                                           CalculatorCase{"On", "1", 1},
                                           CalculatorCase{"Missing", nullptr, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The use-by check window opens from the option menu and from its tool icon, after the rows
// are saved, as a modal window.
class PullDateCheck : public Window, public ::testing::WithParamInterface<bool>
{
protected:
    void openCheck(frmSuitouG& w)
    {
        if (GetParam()) {
            auto* menu = w.findChild<QMenu*>("mnuOption");
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->title(), "オプション(&P)");
            auto* item = w.findChild<QAction*>("mnuOptionItem_0");
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), "消費期限表示");
            item->trigger();
        } else {
            click(&w, "imgToolIcon_3");
        }
        QCoreApplication::processEvents();
    }
};

TEST_P(PullDateCheck, SavesTheRowsAndShowsTheWindowModally)
{
    int shown = 0;
    int modalFlag = -1;
    int savedRows = -1;
    common::WindowRegistry::Scoped check(frmSuitouG::kPullDateChkForm, [&](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName("frmPullDateChk");
        return d;
    });
    auto w = open();
    typeRow(*w, 1, 4, 3, "しょくひ", 700);
    whenModal([&](QWidget* modal) {
        if (modal->objectName() == "frmPullDateChk") ++shown;
        modalFlag = common::basModalShow::FncGetModalFlg();
        savedRows = scalar(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳 WHERE Price=700")
                        .toInt();
        static_cast<QDialog*>(modal)->reject();
    });
    openCheck(*w);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(modalFlag, 1);
    EXPECT_EQ(savedRows, 1);
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "700");
}

TEST_P(PullDateCheck, ACancelledSaveQuestionOpensNothing)
{
    int made = 0;
    common::WindowRegistry::Scoped check(frmSuitouG::kPullDateChkForm, [&](QWidget* parent) {
        ++made;
        return new QDialog(parent);
    });
    auto w = open();
    typeRow(*w, 1, 4, 3, "しょくひ", 700);
    answer = common::basModalShow::vbCancel;
    openCheck(*w);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳").toInt(), 0);
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "700");
}

INSTANTIATE_TEST_SUITE_P(From, PullDateCheck, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Menu" : "ToolIcon");
});

TEST_F(Window, MiniCalendarPicksTheDateToShow)
{
    auto w = open();
    click(w.get(), "imgEditT_6");
    common::frmCal* cal = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<common::frmCal*>(top); c && c->isVisible()) cal = c;
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->windowTitle(), "入力日指定");
    EXPECT_EQ(cal->shownYear() * 10000 + cal->shownMonth() * 100 + cal->selectedDay(),
              kakei().WorkDate);
    click(cal, "btnMonth_1");
    click(cal, "btnMonth_1");
    QTest::keyClick(cal, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<QComboBox*>("cboDate")->currentText(), "2005年 6月");
    // A second calendar replaces the first.
    click(w.get(), "imgEditT_6");
    click(w.get(), "imgEditT_6");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<common::frmCal*>(top) && top->isVisible()) ++open;
    EXPECT_EQ(open, 1);
}

// The month and day buttons and "今日" put the entry-date calendar away before they move.
TEST_F(Window, MonthAndDayButtonsCloseTheEntryDateCalendar)
{
    auto w = open();
    const auto calendarsOpen = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<common::frmCal*>(top) && top->isVisible()) ++n;
        return n;
    };
    click(w.get(), "imgEditT_6");
    ASSERT_EQ(calendarsOpen(), 1);
    click(w.get(), "cmdMonth_1");
    EXPECT_EQ(calendarsOpen(), 0);
    EXPECT_EQ(w->book().KikanFrDate, 20050501);

    click(w.get(), "optKikan_1");
    click(w.get(), "imgEditT_6");
    ASSERT_EQ(calendarsOpen(), 1);
    const int32_t shown = kakei().WorkDate;
    click(w.get(), "cmdDay_1");
    EXPECT_EQ(calendarsOpen(), 0);
    EXPECT_GT(kakei().WorkDate, shown);
    // "今日" as well.
    click(w.get(), "imgEditT_6");
    ASSERT_EQ(calendarsOpen(), 1);
    click(w.get(), "cmdNow");
    EXPECT_EQ(calendarsOpen(), 0);
}

TEST_F(Window, BudgetLinkAsksAndACancelLeavesTheWindowAsItWas)
{
    auto w = open();
    typeRow(*w, 1, 4, 3, "しょくひ", 700);
    answer = common::basModalShow::vbCancel;
    prompts.clear();
    FlexGrid* income = w->totals()->grid(0);
    QTest::mouseClick(income->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.front(),
              "予算の設定または予算金額の編集は予算集計表でおこないます｡\r\n"
              "［ＯＫ］をクリックすると予算設定画面を開きます。 よろしいですか？");
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳").toInt(), 0);
}

struct PrefillCase
{
    const char* name;
    int period;      // list index of the accounting month (April 2005 is 0)
    SuitouCol cell;  // the empty date cell entered
    const char* month;
    const char* day;
};

class DatePrefill : public Window, public ::testing::WithParamInterface<PrefillCase>
{
};

TEST_P(DatePrefill, AnEmptyRowTakesTodayWithinTheChosenMonth)
{
    const PrefillCase& c = GetParam();
    kakeibo::SubSetClock([] { return QDate(2005, 6, 15); });
    auto w = open();
    w->findChild<QComboBox*>("cboDate")->setCurrentIndex(c.period);
    QCoreApplication::processEvents();
    clickCell(*w, 1, w->FncColOf(c.cell));
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Month)), c.month);
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Day)), c.day);
    kakeibo::SubSetClock(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, DatePrefill,
    ::testing::Values(PrefillCase{"MonthOfTodaysPeriod", 2, SuitouCol::Month, "6", ""},
                      PrefillCase{"MonthOfAPastPeriodIsItsLast", 0, SuitouCol::Month, "4", ""},
                      PrefillCase{"MonthOfAFuturePeriodIsItsFirst", 4, SuitouCol::Month, "8", ""},
                      PrefillCase{"DayOfTodaysPeriod", 2, SuitouCol::Day, "6", "15"},
                      PrefillCase{"DayOfAnotherPeriodStaysInIt", 0, SuitouCol::Day, "4", "15"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, DatePrefillLeavesTypedValuesAndFillsTheOtherHalf)
{
    kakeibo::SubSetClock([] { return QDate(2005, 6, 15); });
    auto w = open();
    w->findChild<QComboBox*>("cboDate")->setCurrentIndex(2);
    QCoreApplication::processEvents();
    FlexGrid* g = w->grid();
    const int monthCol = w->FncColOf(SuitouCol::Month);
    const int dayCol = w->FncColOf(SuitouCol::Day);
    typeInto(*w, 1, SuitouCol::Day, "3");
    clickCell(*w, 1, monthCol);
    EXPECT_EQ(g->TextMatrix(1, monthCol), "6");
    EXPECT_EQ(g->TextMatrix(1, dayCol), "3");
    typeInto(*w, 2, SuitouCol::Month, "6");
    clickCell(*w, 2, dayCol);
    EXPECT_EQ(g->TextMatrix(2, dayCol), "15");
    EXPECT_EQ(g->TextMatrix(2, monthCol), "6");
    kakeibo::SubSetClock(nullptr);
}

TEST_F(Window, FrameMarksTheCurrentCellInDirectInput)
{
    auto w = open();
    FlexGrid* g = w->grid();
    auto* frame = g->viewport()->findChild<QWidget*>("shaWaku");
    ASSERT_NE(frame, nullptr);
    const int col = w->FncColOf(SuitouCol::Out);
    clickCell(*w, 2, col);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->geometry().contains(g->visualRect(g->model()->index(2, col))));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    clickCell(*w, 3, w->FncColOf(SuitouCol::Day));
    EXPECT_TRUE(frame->geometry().contains(
        g->visualRect(g->model()->index(3, w->FncColOf(SuitouCol::Day)))));
    clickCell(*w, 3, 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(Window, UseByCellTicksItsBoxOnTheLeftAndOpensThePickerOnTheDate)
{
    kakei().SuitouRec = row(1, 1, 20050403, 100, 1);
    kakei().SuitouRec.DispNo = 1;
    kakei().SuitouRec.PullDate = 20050420;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::PullDate);
    ASSERT_GT(col, 0);
    ASSERT_EQ(g->TextMatrix(1, col), " 2005/04/20");
    auto pickerOpen = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<common::frmCal*>(top) && top->isVisible())
                return static_cast<common::frmCal*>(top);
        return static_cast<common::frmCal*>(nullptr);
    };
    g->ShowCell(1, col);
    const QRect r = g->visualRect(g->model()->index(1, col));
    const int before = g->CellChecked(1, col);
    // Within the first 400 twips: the box.
    const QPoint box(r.left() + platform::ui::twipsToPixelsX(150), r.center().y());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box);
    QCoreApplication::processEvents();
    EXPECT_NE(g->CellChecked(1, col), before);
    EXPECT_EQ(pickerOpen(), nullptr);
    const int ticked = g->CellChecked(1, col);
    // On the date: the picker on the use-by date, the box as it was.
    const QPoint date(r.left() + platform::ui::twipsToPixelsX(700), r.center().y());
    ASSERT_LT(date.x(), r.right());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, date);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->CellChecked(1, col), ticked);
    common::frmCal* cal = pickerOpen();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->shownYear() * 10000 + cal->shownMonth() * 100 + cal->selectedDay(), 20050420);
}

// In card input the box of a dated use-by cell ticks in place, as in direct input, and the card
// dialog stays shut; a click on the date opens the card dialog for the row.
TEST_F(Window, InCardInputTheUseByBoxTicksInPlace)
{
    kakei().SuitouRec = row(1, 1, 20050403, 100, 1);
    kakei().SuitouRec.DispNo = 1;
    kakei().SuitouRec.PullDate = 20050420;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    int dialogs = 0;
    common::WindowRegistry::Scoped entryDialog(frmSuitouG::kEntryDialogForm, [&](QWidget*) {
        ++dialogs;
        return new StubEntryDialog;
    });
    auto w = open();
    FlexGrid* g = w->grid();
    click(w.get(), "optInputMode_1");
    ASSERT_EQ(w->InputMode, 1);
    const int col = w->FncColOf(SuitouCol::PullDate);
    ASSERT_GT(col, 0);
    g->ShowCell(1, col);
    const QRect r = g->visualRect(g->model()->index(1, col));
    const QPoint box(r.left() + platform::ui::twipsToPixelsX(150), r.center().y());
    const auto record = [&]() -> const SuitouRecord& {
        return w->book().SuitouTbl[size_t(g->RowData(1).toInt())];
    };
    // Twice from another cell and once more on the same cell: each click turns the box over.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        if (k < 2) g->Select(1, 0);
        const int before = g->CellChecked(1, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box);
        QCoreApplication::processEvents();
        EXPECT_NE(g->CellChecked(1, col), before);
        EXPECT_EQ(record().PullChkFlg, g->CellChecked(1, col) == 1 ? 1 : 0);
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(w->InputMode, 1);
        EXPECT_FALSE(g->isEditing());
    }
    EXPECT_EQ(w->book().ChgFlg, 1);
    // The date opens the card dialog; the box stays as it was.
    const int ticked = g->CellChecked(1, col);
    const QPoint date(r.left() + platform::ui::twipsToPixelsX(700), r.center().y());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, date);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(g->CellChecked(1, col), ticked);
    if (QWidget* d = w->suitouDialog()) d->close();
    // While the quick-input list is up a click only makes the row current: the box stays.
    QPointer<StubAssist> assist;
    common::WindowRegistry::Scoped assists(SuitouAssistWindow::kFormName, [&](QWidget*) {
        assist = new StubAssist;
        return assist.data();
    });
    QTest::mouseClick(w->findChild<QToolButton*>("imgToolIcon_6"), Qt::LeftButton);
    ASSERT_FALSE(assist.isNull());
    ASSERT_TRUE(assist->isVisible());
    g->Select(1, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->CellChecked(1, col), ticked);
    EXPECT_EQ(dialogs, 1);
    assist->close();
    delete assist.data();
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

// The use-by picker and the entry-date calendar are never up together.
TEST_F(Window, TheUseByPickerClosesTheEntryDateCalendar)
{
    kakei().SuitouRec = row(1, 1, 20050403, 100, 1);
    kakei().SuitouRec.DispNo = 1;
    kakei().SuitouRec.PullDate = 20050420;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    const auto shown = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<common::frmCal*> up;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<common::frmCal*>(top); c && c->isVisible()) up << c;
        return up;
    };
    click(w.get(), "imgEditT_6");
    ASSERT_EQ(shown().size(), 1);
    ASSERT_EQ(shown()[0]->windowTitle(), "入力日指定");
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::PullDate);
    ASSERT_GT(col, 0);
    g->ShowCell(1, col);
    const QRect r = g->visualRect(g->model()->index(1, col));
    const QPoint date(r.left() + platform::ui::twipsToPixelsX(700), r.center().y());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, date);
    QCoreApplication::processEvents();
    const QList<common::frmCal*> up = shown();
    ASSERT_EQ(up.size(), 1);
    EXPECT_NE(up[0]->windowTitle(), "入力日指定");
    EXPECT_EQ(up[0]->shownYear() * 10000 + up[0]->shownMonth() * 100 + up[0]->selectedDay(),
              20050420);
}

struct LeaveCase
{
    const char* name;
    const char* typed;
    int answer;        // to the registration question
    const char* item;  // the 費目 cell afterwards
    bool asked;
    bool stays;  // the cursor stays on the 費目 cell
};

class LeavingTheItemEditor : public Window, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(LeavingTheItemEditor, SettlesTheTypedItem)
{
    const LeaveCase& c = GetParam();
    auto w = open();
    FlexGrid* g = w->grid();
    const int himoku = w->FncColOf(SuitouCol::Himoku);
    clickCell(*w, 1, himoku);
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(c.typed));
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    QCoreApplication::processEvents();
    answer = c.answer;
    prompts.clear();
    w->ItemRegistrar = [](const QString&) { return false; };
    clickCell(*w, 2, w->FncColOf(SuitouCol::Day));
    EXPECT_EQ(prompts.contains(
                  "入力された内容は、未登録です。登録しないと記入できません。登録しますか？"),
              c.asked)
        << prompts.join('|').toStdString();
    EXPECT_EQ(g->TextMatrix(1, himoku).trimmed(), QString::fromUtf8(c.item));
    EXPECT_EQ(g->Row() == 1 && g->Col() == himoku, c.stays);
}

INSTANTIATE_TEST_SUITE_P(Typed, LeavingTheItemEditor,
                         ::testing::Values(LeaveCase{"ListedItemGoesIn", "食費",
                                                     common::basModalShow::vbYes, "食費", false,
                                                     false},
                                           LeaveCase{"UnregisteredRefusedStaysEmpty", "ほげ",
                                                     common::basModalShow::vbNo, "", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homeledger
