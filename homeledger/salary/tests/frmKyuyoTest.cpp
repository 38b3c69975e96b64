/*
 * Drives the salary slip window through its own widgets, found by object name, and checks what the
 * grids show against what reaches the ledger tables. Message boxes are answered from the fixture's
 * answer and their texts gathered in prompts, while windows opened by name are replaced by stubs
 * in WindowRegistry. A test normally seeds with definition(), then calls open(), chooseDay() and
 * type() in that order, since the window reads definitions as it opens and amounts belong to the
 * day chosen. The draft tests at the end build on the same fixture and add a drafts folder of
 * their own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/print/PrintState.h"
#include "common/text/basApi.h"
#include "common/ui/BaseNotify.h"
#include "common/ui/Drafts.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/salary/frmKyuyo.h"
#include "homeledger/testsupport/LedgerDrafts.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

// Owns the window under test and the answers to its questions. The same answer is given to every
// message box until a test changes it.
class KyuyoWindow : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().NendoYear = 2005;
        kakei().NendoFrDate = 20050101;
        kakei().NendoToDate = 20051231;
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        // Marks the first opening as done, since otherwise the window would start the wizard when
        // it finds no definition.
        common::basApi::SubWriteIni("給与", "初回起動", "1", kakei().SuitouIniPath);
        // Keeps the calculator pad away, so amounts are typed in the cell. Tests of the pad switch
        // it on again before open().
        common::basApi::SubWriteIni("電卓", "使用", "0", kakei().SuitouIniPath);
        // The answerer holds this fixture by pointer, so TearDown has to take it out again.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return answer;
            });
    }
    void TearDown() override
    {
        // The window goes first, while the ledger and the answerer it may still use are there.
        // After a test that deleted it, w is null and the delete does nothing.
        delete w;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        // The print test points this at a printer on its own stack, which is gone by now.
        common::PrnTarget = nullptr;
        LedgerTest::TearDown();
    }
    static common::clsDBIO* set() { return kakei().DbKakeiset.get(); }
    static common::clsDBIO* data() { return kakei().DbKakeiData.get(); }
    // One cash-paid definition, 太郎, whose kind 1 holds pay item 101 in section 0 and deduction 102
    // in section 1. They fill row 1 of grids 0 and 1. Call it before open(), as the window fills
    // its lists from these rows.
    void definition()
    {
        exec(set(), "INSERT INTO 給与明細 VALUES(1,'太郎',0)");
        exec(set(), "INSERT INTO 費目 VALUES(0,101,1,101,1,'基本給','きほんきゅう','',0,0,0,1,0)");
        exec(set(), "INSERT INTO 費目 VALUES(1,102,102,0,0,'所得税','しょとくぜい','',0,0,0,9,0)");
        exec(set(), "INSERT INTO 給与明細費目 VALUES(1,1,1,0,101,0)");
        exec(set(), "INSERT INTO 給与明細費目 VALUES(1,1,2,1,102,0)");
        ASSERT_TRUE(basKyuyo::SubKyuyoHimokuMake(QString(), QStringLiteral("太郎")));
    }
    // A name that matches no child is reported with that name before null is returned, which tells
    // a renamed widget from a wrong value.
    template <class T>
    T* find(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Also serves as reopening: the old window is deleted, so whatever the new one shows was read
    // from the ledger and not left over on the screen.
    void open()
    {
        delete w;
        w = new frmKyuyo;
        w->show();
        auto* month = find<QComboBox>("cboDate_0");
        // The month is found by its text, in which a one-digit month is padded with a blank.
        month->setCurrentIndex(month->findText("2005年 4月"));
    }
    FlexGrid* grid(int s) { return find<FlexGrid>(QString("grdKyuyo_%1").arg(s).toLatin1()); }
    void chooseDay(int day)
    {
        auto* c = find<QComboBox>("cboDate_1");
        c->setCurrentIndex(day - 1);
        // Qt sends activated for a user's choice only, not for setCurrentIndex, so it is sent by
        // hand to take the window down the same path as a real choice. Index and day differ by
        // one.
        emit c->activated(day - 1);
    }
    // Types into column 1, the amount column, and ends with Return, as a user would. A refused
    // amount leaves the cell in edit, so the caller has to end that edit itself.
    void type(FlexGrid* g, int row, const QString& text)
    {
        g->Select(row, 1);
        g->EditCell();
        QCoreApplication::processEvents();
        QLineEdit* e = nullptr;
        // The grid may still hold an earlier, hidden editor, so the visible one is taken.
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) e = x;
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        // Lets work queued by Return, such as the move to the next item, run before the caller
        // looks at the grid.
        QCoreApplication::processEvents();
    }
    void click(const char* name)
    {
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    frmKyuyo* w = nullptr;
    QStringList prompts;
    int16_t answer = common::basModalShow::vbOK;
};

// Follows one slip through its whole life: typed, registered, posted, posted again, refused, and
// read back in a new window. The steps build on each other, so their order matters.
TEST_F(KyuyoWindow, ASlipTypedRegisteredAndPostedStandsInTheCashBookAfterReopening)
{
    definition();
    open();
    chooseDay(25);
    type(grid(0), 1, "300000");
    // A letter is no key dropped to make another figure: the amount is refused naming it.
    type(grid(1), 1, "12x345");
    EXPECT_TRUE(prompts.contains("金額は数値で入力してください。"));
    // The refused cell must stay open with the wrong text in it; Escape then drops it, and the
    // cell has to be blank again before the good amount is typed.
    ASSERT_TRUE(grid(1)->isEditing());
    for (QLineEdit* x : grid(1)->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) QTest::keyClick(x, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid(1)->TextMatrix(1, 1), "");
    type(grid(1), 1, "12345");
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "300,000");
    EXPECT_EQ(grid(1)->TextMatrix(1, 1), "12,345");
    // The net is pay less deductions: 300,000 - 12,345 = 287,655. It is shown before anything is
    // registered, yet posting stays off until the slip is.
    EXPECT_EQ(find<QLabel>("lblKingaku")->text(), "287,655");
    EXPECT_FALSE(find<QPushButton>("cmdSuitou")->isEnabled());

    click("cmdMeisaiWrite");
    EXPECT_EQ(scalar(data(),
                     "SELECT KyuyoPrice FROM 給与支給金額 WHERE KyuyoDate=20050425 AND "
                     "KyuyoHmkSeqNo=2")
                  .toInt(),
              12345);
    ASSERT_TRUE(find<QPushButton>("cmdSuitou")->isEnabled());
    click("cmdSuitou");
    EXPECT_EQ(prompts.last(), "出納帳 に転記しました");
    // 太郎 is paid in cash, hence SyuruiFlg 1 and account 0, and the price is the net rather than
    // the gross amount.
    EXPECT_EQ(scalar(data(),
                     "SELECT Price FROM 出納帳 WHERE OrgFlg=2 AND TenkiCd=1 AND "
                     "SyuruiFlg=1 AND KouzaCd=0")
                  .toInt(),
              287655);

    // Posting again asks; No keeps the book as it is.
    answer = common::basModalShow::vbNo;
    click("cmdSuitou");
    EXPECT_EQ(prompts.last(), "同じ日に既に転記されています。上書きしますか？");
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 出納帳").toInt(), 1);

    // A refused row reports the failure and leaves the book as it was.
    answer = common::basModalShow::vbYes;
    // Refuses the first row of the next posting. With Yes answered the old row is due to be
    // replaced, so finding 287655 afterwards shows that the replacement was undone.
    kakei().KyuyoPostFault = 1;
    click("cmdSuitou");
    EXPECT_EQ(prompts.last(), "出納帳に転記できませんでした。");
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 出納帳 WHERE Price=287655").toInt(), 1);

    // A posted slip is not deleted.
    answer = common::basModalShow::vbOK;
    click("cmdMeisaiDel");
    EXPECT_TRUE(
        prompts.last().startsWith("この給与明細は 出納帳に転記されているので削除できません。"));

    // The date is listed with its posted mark and its amounts are shown without a click, so
    // opening on a month with a slip selects it.
    open();
    auto* list = find<QListWidget>("lstKyuyoDate");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("2005年 4月25日　転記済み"));
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "300,000");
}

TEST_F(KyuyoWindow, TheCalculatorPadTypesTheAmountOfTheClickedItem)
{
    definition();
    common::basApi::SubWriteIni("電卓", "使用", "1", kakei().SuitouIniPath);
    QPointer<QWidget> pad;
    // The factory stands in for the real pad under the same name. A QPointer is used because the
    // window owns the pad and may delete it, which then reads as null.
    common::WindowRegistry::Scoped numpad("frmNumpad", [&pad](QWidget* parent) {
        pad = new QWidget(parent, Qt::Tool);
        return pad.data();
    });
    open();
    chooseDay(31);  // April has 30 days
    // The day is pulled back to the 30th, index 29, and the slip is registered under that date
    // further down.
    EXPECT_EQ(find<QComboBox>("cboDate_1")->currentIndex(), 29);
    FlexGrid* g = grid(0);
    const QRect cell = g->visualRect(g->model()->index(1, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->isVisible());
    // Nine digits match the largest amount a slip takes, 999,999,999.
    EXPECT_EQ(pad->property("TextLen").toInt(), 9);
    QString result = QStringLiteral("250000.5");
    // The pad's result arrives as a notice whose source is the pad's name. Here 250000.5 lies
    // halfway between 250000 and 250001 and becomes the even one.
    common::BaseNotify().Notify(QStringLiteral("frmNumpad"), result);
    EXPECT_EQ(g->TextMatrix(1, 1), "250,000");  // a half goes to the even neighbour
    EXPECT_FALSE(pad->isVisible());             // no item below
    click("cmdMeisaiWrite");
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日 WHERE KyuyoDate=20050430").toInt(),
              1);
}

// Another window that took the pad's results before.
class PadFollower : public QObject, public common::CalcSubscriber
{
public:
    // The key under which the notifier holds this subscriber; the test removes it by the same key.
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void CalcNotify(QString& sMessage) override { heard << sMessage; }
    QStringList heard;
};

// The follower subscribes before the window does, so it would hear the result first if results
// went to all subscribers.
TEST_F(KyuyoWindow, ThePadsResultReachesTheSlipAlone)
{
    definition();
    common::basApi::SubWriteIni("電卓", "使用", "1", kakei().SuitouIniPath);
    PadFollower follower;
    common::BaseNotify().Add(&follower);
    common::WindowRegistry::Scoped numpad(
        "frmNumpad", [](QWidget* parent) { return new QWidget(parent, Qt::Tool); });
    open();
    chooseDay(25);
    FlexGrid* g = grid(0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 1)).center());
    QCoreApplication::processEvents();
    QString result = QStringLiteral("1200");
    common::BaseNotify().Notify(QStringLiteral("frmNumpad"), result);
    EXPECT_EQ(g->TextMatrix(1, 1), "1,200");
    EXPECT_TRUE(follower.heard.isEmpty());
    // The follower is a local object, and the notifier would be left with a pointer to it after
    // the test.
    common::BaseNotify().Remove(follower.Keyget());
}

// A slip's amount as the suite tries every number box: the item takes the figure read, or the
// cell stays open naming the amount and the item keeps no amount.
TEST_F(KyuyoWindow, TheAmountCellReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    definition();
    open();
    chooseDay(25);
    FlexGrid* g = grid(0);
    // Looked up again on each call, because an editor found for an earlier case may be closed or
    // deleted by the next.
    const auto editor = [g]() -> QLineEdit* {
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) return x;
        return nullptr;
    };
    platform::testing::forEachSuiteNumberBox("frmKyuyo", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // Blanks the cell so that an amount stored by the case before cannot pass for the
            // result of this one.
            g->setTextMatrix(1, 1, QString());
            // Editors closed earlier wait for deferred deletion, which processEvents alone may
            // leave pending. Sending those events now clears them before the next edit.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g->Select(1, 1);
            g->EditCell();
            QCoreApplication::processEvents();
            // Null tells the suite that no box opened for this case.
            return editor() != nullptr ? w : nullptr;
        };
        // Two outcomes are possible after Return. If the cell is still in edit the text was
        // refused, so the cell must hold nothing, and Escape clears the way for the next case.
        // Otherwise the stored text is read as a number.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
            if (g->isEditing()) {
                EXPECT_EQ(g->TextMatrix(1, 1), QString()) << "nothing stored";
                QTest::keyClick(editor(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                return std::nullopt;
            }
            QString amount = g->TextMatrix(1, 1);
            amount.remove(u',');
            if (amount.isEmpty()) return std::nullopt;
            return amount.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

// Item 3 is the second pay item, because item 2 is a deduction and sits in the other grid. Return
// on row 1 therefore opens row 2, and Return on row 2 ends the edit. The sum grid then shows 1,000
// + 2,000 = 3,000.
TEST_F(KyuyoWindow, EnterTakesTheAmountAndGoesOnToTheNextItemUntilTheLast)
{
    definition();
    exec(set(),
         "INSERT INTO 費目 VALUES(0,103,1,103,1,'残業手当','ざんぎょうてあて','',0,0,0,2,0)");
    exec(set(), "INSERT INTO 給与明細費目 VALUES(1,1,3,0,103,0)");
    open();
    chooseDay(25);
    FlexGrid* g = grid(0);
    const auto editor = [g]() -> QLineEdit* {
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) return x;
        return nullptr;
    };
    g->Select(1, 1);
    g->EditCell();
    QCoreApplication::processEvents();
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "1000");
    QTest::keyClick(editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->TextMatrix(1, 1), "1,000");
    ASSERT_TRUE(g->isEditing()) << "the next item is typed at once";
    EXPECT_EQ(g->Row(), 2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "2000");
    QTest::keyClick(editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->TextMatrix(2, 1), "2,000");
    EXPECT_FALSE(g->isEditing()) << "the last item ends the edit";
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(find<FlexGrid>("grdKyuyoSum_0")->TextMatrix(0, 1), "3,000");
}

// KyuyoSetChange takes the position of a definition in the list, counted from 0, and a flag that
// forces it to be chosen anew. The test covers the same definition, another one, one beyond the
// list, and both values of the flag.
TEST_F(KyuyoWindow, AChangedDefinitionIsShownAgainOrSelected)
{
    definition();
    exec(set(), "INSERT INTO 給与明細 VALUES(2,'花子',0)");
    // The period starts in June while open() chooses April, so the June seen later can only come
    // from the period.
    kakei().KikanFrYear = 2005;
    kakei().KikanFrMonth = 6;
    open();
    auto* names = find<QComboBox>("cboKyuyoNm");
    auto* month = find<QComboBox>("cboDate_0");
    auto* dates = find<QListWidget>("lstKyuyoDate");
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(grid(0)->TextMatrix(1, 0), "基本給");
    month->setCurrentIndex(-1);
    EXPECT_EQ(grid(0)->TextMatrix(1, 0), "") << "no month shows no slip";
    // A grid without a slip keeps its 16 rows and merely loses the texts.
    EXPECT_EQ(grid(0)->Rows(), 16);
    w->KyuyoSetChange(0, 0);
    EXPECT_EQ(month->currentText(), "2005年 6月") << "the period's month";
    EXPECT_EQ(grid(0)->TextMatrix(1, 0), "基本給");

    w->KyuyoSetChange(1, 0);
    EXPECT_EQ(names->currentIndex(), 1);
    w->KyuyoSetChange(5, 0);  // beyond the list: nothing
    EXPECT_EQ(names->currentIndex(), 1);
    // Added behind the window's back while 花子 is already selected. Choosing her again with flag 0
    // changes no index, so the list is not read again; flag 1 reads it.
    exec(data(), "INSERT INTO 給与支給日 VALUES(0,2,1,20050610)");
    w->KyuyoSetChange(1, 0);
    EXPECT_EQ(dates->count(), 0) << "flag 0 keeps the list as it was";
    w->KyuyoSetChange(1, 1);
    ASSERT_EQ(dates->count(), 1) << "flag 1 chooses the definition anew";
    // An unposted date ends in the wide blank that would otherwise stand before the posted mark.
    EXPECT_EQ(dates->item(0)->text(), QStringLiteral("2005年 6月10日　"));
}

// Two conditions meet here: no definition exists, and the ini entry written by SetUp is gone. The
// second opening still has no definition, so the entry alone holds the wizard back.
TEST_F(KyuyoWindow, TheFirstOpeningWithoutADefinitionStartsTheWizardOnce)
{
    QFile::remove(kakei().SuitouIniPath);
    int opened = 0;
    QPointer<QWidget> list;
    common::WindowRegistry::Scoped names("frmKyuyoNameList", [&](QWidget* parent) {
        list = new QWidget(parent, Qt::Tool);
        ++opened;
        return list.data();
    });
    open();
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(list);
    // The list window is told through this property that it is to start the wizard.
    EXPECT_EQ(list->property("ProWizardStartFlg").toInt(), 1);
    // The default is "0", so "1" proves that the window wrote the entry itself.
    EXPECT_EQ(common::basApi::FncGetIniStr("給与", "初回起動", "0", 8, kakei().SuitouIniPath), "1");
    open();
    EXPECT_EQ(opened, 1);
}

// The question comes up when the combo has already moved to 花子, yet the typed amount belongs to
// 太郎. The slip must be saved under definition 1, after which the switch goes through.
TEST_F(KyuyoWindow, YesOnChoosingAnotherDefinitionRegistersTheSlipShownUnderItsOwnDefinition)
{
    definition();
    exec(set(), "INSERT INTO 給与明細 VALUES(2,'花子',0)");
    // 花子 has the same item in the same place, so a slip saved under the wrong definition would
    // look plausible and has to be ruled out by its code.
    exec(set(), "INSERT INTO 給与明細費目 VALUES(2,1,1,0,101,0)");
    open();
    chooseDay(25);
    type(grid(0), 1, "300000");
    answer = common::basModalShow::vbYes;
    find<QComboBox>("cboKyuyoNm")->setCurrentIndex(1);
    EXPECT_EQ(prompts.last(), "変更が登録されていません。登録しますか？");
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日 WHERE KyuyoCd=2").toInt(), 0);
    EXPECT_EQ(scalar(data(),
                     "SELECT KyuyoPrice FROM 給与支給金額 WHERE KyuyoCd=1 AND "
                     "KyuyoDate=20050425 AND KyuyoHmkSeqNo=1")
                  .toInt(),
              300000);
    EXPECT_EQ(find<QComboBox>("cboKyuyoNm")->currentIndex(), 1);
    EXPECT_EQ(find<QListWidget>("lstKyuyoDate")->count(), 0) << "花子 has no slip in April";
}

// The same danger as with the definition: by the time of the question the month combo may already
// stand on May. The date saved must still be 25 April.
TEST_F(KyuyoWindow, YesOnChoosingAnotherMonthRegistersTheSlipUnderTheMonthItWasTypedFor)
{
    definition();
    open();
    chooseDay(25);
    type(grid(0), 1, "1000");
    answer = common::basModalShow::vbYes;
    // Steps one month forward, from April to May.
    find<QPushButton>("cmdMonth_1")->click();
    EXPECT_EQ(prompts.last(), "変更が登録されていません。登録しますか？");
    EXPECT_EQ(find<QComboBox>("cboDate_0")->currentText(), "2005年 5月");
    EXPECT_EQ(scalar(data(), "SELECT KyuyoDate FROM 給与支給日").toInt(), 20050425);
    EXPECT_EQ(scalar(data(), "SELECT KyuyoPrice FROM 給与支給金額 WHERE KyuyoHmkSeqNo=1").toInt(),
              1000);
    EXPECT_EQ(find<QListWidget>("lstKyuyoDate")->count(), 0) << "May has no slip";
}

TEST_F(KyuyoWindow, TheDeleteButtonFollowsTheDayChosenAndPostingWaitsForTheList)
{
    definition();
    // The slip is written before the window opens, so it is listed and selected from the start,
    // with deleting allowed.
    exec(data(), "INSERT INTO 給与支給日 VALUES(0,1,1,20050425)");
    exec(data(), "INSERT INTO 給与支給金額 VALUES(0,1,20050425,1,1000)");
    open();
    auto* list = find<QListWidget>("lstKyuyoDate");
    ASSERT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(find<QPushButton>("cmdMeisaiDel")->isEnabled());
    // A day without a slip clears the selection, the amounts and the delete button together. Going
    // back to the 25th brings back these three, but not the posting button.
    chooseDay(10);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(find<QPushButton>("cmdMeisaiDel")->isEnabled()) << "no slip on the 10th";
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "");
    chooseDay(25);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "1,000");
    EXPECT_TRUE(find<QPushButton>("cmdMeisaiDel")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdSuitou")->isEnabled())
        << "posting needs a click in the list";
}

// FrmUnLoad reports through its argument: 1 keeps the window, 0 lets it go. The tab switch reads
// the same decision from cancelflag, which is -1 when refused and 0 when free, so both have to
// agree.
TEST_F(KyuyoWindow, CancelOnTheCloseQuestionKeepsTheWindowAndRefusesTheTabSwitch)
{
    definition();
    open();
    chooseDay(25);
    type(grid(0), 1, "300000");
    answer = common::basModalShow::vbCancel;
    int16_t cancel = 0;
    w->FrmUnLoad(cancel);
    EXPECT_EQ(prompts.last(), "変更が登録されていません。登録しますか？");
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(TabForms().cancelflag(), -1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "300,000");
    // A message box or modal dialog up: the window stays without asking.
    prompts.clear();
    // Simulates an open modal dialog. The flag is set back right after the call, as it is shared
    // state and the next call is meant to ask again.
    common::basModalShow::SubSetModalFlg(1);
    w->FrmUnLoad(cancel);
    common::basModalShow::SubSetModalFlg(0);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(prompts.isEmpty());
    answer = common::basModalShow::vbNo;
    w->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(TabForms().cancelflag(), 0);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日").toInt(), 0) << "No drops them";
}

// The copy takes the kind and amounts of the date chosen into the slip shown; the slip keeps its
// own date and is written only by registering.
TEST_F(KyuyoWindow, CopyingAnotherDatesSlipSwitchesToItsKindAndKeepsTheDateShown)
{
    definition();
    // Kind 2 lacks the deduction of kind 1, so an emptied deduction grid shows that the kind
    // really changed.
    exec(set(), "INSERT INTO 給与明細費目 VALUES(1,2,1,0,101,0)");
    exec(data(), "INSERT INTO 給与支給日 VALUES(0,1,2,20050325)");
    exec(data(), "INSERT INTO 給与支給金額 VALUES(0,1,20050325,1,280000)");
    int offered = -1;
    // The stub answers by itself. Its timer fires once events run, by which time the window has
    // set ProKyuyoCd; it notes that code, hands back the chosen date through ProKyuyoDate and
    // accepts.
    common::WindowRegistry::Scoped copy("frmKyuyoCopy", [&](QWidget* parent) {
        auto* d = new QDialog(parent);
        QTimer::singleShot(0, d, [d, &offered] {
            offered = d->property("ProKyuyoCd").toInt();
            d->setProperty("ProKyuyoDate", 20050325);
            d->accept();
        });
        return d;
    });
    open();
    chooseDay(25);
    ASSERT_EQ(find<QComboBox>("cboKyuyoNmSub")->currentIndex(), 0);
    find<QToolButton>("imgToolIcon_0")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(find<QComboBox>("cboKyuyoNmSub")->currentIndex(), 1);
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "280,000");
    EXPECT_EQ(grid(1)->TextMatrix(1, 0), "") << "kind 2 has no deduction";
    // Index 24 is the 25th: the source date, 25 March, gave its amounts and kind, and the slip
    // stays on its own day. The table has no row for it yet.
    EXPECT_EQ(find<QComboBox>("cboDate_1")->currentIndex(), 24);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日 WHERE KyuyoDate=20050425").toInt(),
              0);
    click("cmdMeisaiWrite");
    EXPECT_EQ(scalar(data(), "SELECT KyuyoCdSub FROM 給与支給日 WHERE KyuyoDate=20050425").toInt(),
              2);
}

// Posting books the registered slip: a kind other than the one registered shows the date's
// amounts under other items, which are no registered figures to post.
TEST_F(KyuyoWindow, PostingWaitsWhileAnotherKindThanTheRegisteredOneIsShown)
{
    definition();
    exec(set(), "INSERT INTO 給与明細費目 VALUES(1,2,1,0,101,0)");
    exec(data(), "INSERT INTO 給与支給日 VALUES(0,1,1,20050425)");
    exec(data(), "INSERT INTO 給与支給金額 VALUES(0,1,20050425,1,300000)");
    exec(data(), "INSERT INTO 給与支給金額 VALUES(0,1,20050425,2,12345)");
    open();
    auto* kinds = find<QComboBox>("cboKyuyoNmSub");
    ASSERT_EQ(kinds->currentIndex(), 0);
    EXPECT_TRUE(find<QPushButton>("cmdSuitou")->isEnabled());
    kinds->setCurrentIndex(1);
    // Kind 2 has the pay item alone, so the net reads 300,000 instead of 300,000 - 12,345 =
    // 287,655. Posting then would book a figure that was not registered, and so it is switched off
    // until kind 1 is shown again.
    EXPECT_EQ(find<QLabel>("lblKingaku")->text(), "300,000");
    EXPECT_FALSE(find<QPushButton>("cmdSuitou")->isEnabled());
    kinds->setCurrentIndex(0);
    EXPECT_EQ(find<QLabel>("lblKingaku")->text(), "287,655");
    EXPECT_TRUE(find<QPushButton>("cmdSuitou")->isEnabled());
}

TEST_F(KyuyoWindow, RegisteringOutsideTheYearOrWithoutADefinitionIsRefused)
{
    // Opened without a definition, so there is nothing a slip could be registered under, and the
    // message points to the settings.
    open();
    click("cmdMeisaiWrite");
    EXPECT_EQ(prompts.last(), "[設定]で、給与明細を登録してください");
    definition();
    // The year now starts on 1 May, which puts 25 April outside although it still lies in 2005.
    // The check goes by the period's dates, not by the year number.
    kakei().NendoFrDate = 20050501;
    open();
    chooseDay(25);
    type(grid(0), 1, "1");
    click("cmdMeisaiWrite");
    EXPECT_EQ(prompts.last(), "支給日が2005年度データの記入期間外です。指定しなおして下さい。");
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日").toInt(), 0);
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "1");  // the amount stays on the screen
}

TEST_F(KyuyoWindow, TheSlipPrintsFortySixLinesAPageAndAZeroNetAsBlanks)
{
    exec(set(), "INSERT INTO 給与明細 VALUES(1,'太郎',0)");
    // With 46 lines to a page, 47 items are the smallest number that needs a second one. The first
    // name is long to test the fitting of names; the others are numbered with two digits so that a
    // search for one cannot hit another.
    for (int i = 1; i <= 47; ++i) {
        const QString name = i == 1 ? QStringLiteral("とても長い名前の手当その一")
                                    : QString("手当%1").arg(i, 2, 10, QChar('0'));
        exec(set(), QString("INSERT INTO 費目 VALUES(0,%1,1,%1,1,'%2','て','',0,0,0,%3,0)")
                        .arg(200 + i)
                        .arg(name)
                        .arg(i));
        exec(set(), QString("INSERT INTO 給与明細費目 VALUES(1,1,%1,0,%2,0)").arg(i).arg(200 + i));
    }
    open();
    chooseDay(25);
    // Printing needs a registered date selected in the list. No amounts are typed, which gives the
    // zero net checked at the end.
    click("cmdMeisaiWrite");
    ASSERT_EQ(find<QListWidget>("lstKyuyoDate")->currentRow(), 0);

    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "kyuyo-slip.pdf";
    // Removes the output of an earlier run, which could otherwise be read in place of a file that
    // was not written.
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    // PRStart returns 0 when it has printed and 1 when it refuses.
    EXPECT_EQ(w->PRStart(0), 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    const pdftext::Word* last46 = doc.find("手当46");
    const pdftext::Word* last47 = doc.find("手当47");
    ASSERT_NE(last46, nullptr);
    ASSERT_NE(last47, nullptr);
    EXPECT_EQ(last46->page, 0);
    EXPECT_EQ(last47->page, 1);
    // Pages count from 0 here, so these look at the second page: it must carry its own page number
    // and the column heading again.
    EXPECT_NE(doc.find("Page", 1), nullptr);
    EXPECT_NE(doc.find("2", 1), nullptr);
    EXPECT_NE(doc.find("収入項目", 1), nullptr);
    const pdftext::Word* longName = doc.find("とても長い名前の手当その一");
    const pdftext::Word* shortName = doc.find("手当02");
    ASSERT_NE(longName, nullptr);
    ASSERT_NE(shortName, nullptr);
    // The long name is printed whole but in smaller type, so its height on the page is less than
    // that of a short name.
    EXPECT_LT(longName->yMax - longName->yMin, shortName->yMax - shortName->yMin);
    // No amount was typed: the net stands as blanks before "円", never as "0".
    const pdftext::Word* colon = doc.find(":", 0);
    const pdftext::Word* yen = doc.find("円", 0);
    ASSERT_NE(colon, nullptr);
    ASSERT_NE(yen, nullptr);
    EXPECT_EQ(doc.find("0円", 0), nullptr);
    // The blanks must keep the width of the amount field, which shows as a gap between the colon
    // and 円.
    EXPECT_GT(yen->xMin - colon->xMax, 15.0);
}

// Other windows report changes by notice, and the open window adjusts its combos without reading
// the ledger. The last argument says what happened: 2 added, 3 renamed, 1 deleted. Entries are
// matched by code, not by name.
TEST_F(KyuyoWindow, NewsOfDefinitionsAndKindsReachTheCombos)
{
    definition();
    open();
    auto* names = find<QComboBox>("cboKyuyoNm");
    auto* kinds = find<QComboBox>("cboKyuyoNmSub");
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(kinds->itemText(1), "その２");

    QString name = QStringLiteral("花子");
    int16_t code = 2, added = 2, renamed = 3, deleted = 1;
    cKyuyoMei().Notify(QStringLiteral("frmKyuyoSet"), name, code, added);
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->currentIndex(), 0);  // adding selects nothing new
    name = QStringLiteral("花子２");
    cKyuyoMei().Notify(QStringLiteral("frmKyuyoSet"), name, code, renamed);
    EXPECT_EQ(names->itemText(1), "花子２");
    // The window itself as the source hears nothing.
    name = QStringLiteral("無視");
    // With the window's own key as the source the notice is skipped, so 無視 must not appear.
    cKyuyoMei().Notify(w->Keyget(), name, code, renamed);
    EXPECT_EQ(names->itemText(1), "花子２");

    int16_t one = 1, kind = 2, other = 2;
    QString kindName = QStringLiteral("夏季");
    // The notice names definition 2 while 太郎, definition 1, is shown. Kind numbers repeat from one
    // definition to the next, so the definition has to be compared too.
    cKyuyoMeiSub().Notify(QStringLiteral("frmKyuyoSet"), other, kindName, kind, renamed);
    EXPECT_EQ(kinds->itemText(1), "その２");  // another definition's kind
    cKyuyoMeiSub().Notify(QStringLiteral("frmKyuyoSet"), one, kindName, kind, renamed);
    EXPECT_EQ(kinds->itemText(1), "夏季");

    code = 1;
    // Deletes the definition that is selected. The code 1 decides, although the name passed is
    // another, and the selection falls to the one left.
    cKyuyoMei().Notify(QStringLiteral("frmKyuyoNameList"), name, code, deleted);
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->currentIndex(), 0);
    EXPECT_EQ(names->currentText(), "花子２");
}

// Cancel stops the list from opening at all. No opens it and, unlike a close, leaves the amounts
// typed and still unregistered.
TEST_F(KyuyoWindow, TheToolIconsOpenTheListsByNameAfterAskingAboutUnregisteredAmounts)
{
    definition();
    QPointer<QWidget> names, yearly;
    common::WindowRegistry::Scoped n("frmKyuyoNameList", [&](QWidget* parent) {
        names = new QWidget(parent, Qt::Tool);
        return names.data();
    });
    common::WindowRegistry::Scoped y("frmKyuyoList", [&](QWidget* parent) {
        yearly = new QWidget(parent, Qt::Tool);
        return yearly.data();
    });
    open();
    chooseDay(25);
    type(grid(0), 1, "5");
    answer = common::basModalShow::vbCancel;
    find<QToolButton>("imgToolIcon_2")->click();
    EXPECT_EQ(prompts.last(), "変更が登録されていません。登録しますか？");
    EXPECT_FALSE(names);
    answer = common::basModalShow::vbNo;
    find<QToolButton>("imgToolIcon_2")->click();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->property("ProKyuyoNmRow").toInt(), 1);
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "5");  // No keeps the amounts on the screen
    find<QToolButton>("imgToolIcon_3")->click();
    ASSERT_TRUE(yearly);
    // Year and month are passed as one number, 2005 * 100 + 4 = 200504.
    EXPECT_EQ(yearly->property("ProKyuyoYearMonth").toInt(), 200504);
    EXPECT_EQ(yearly->property("ProKyuyoNm").toString(), "太郎");
    EXPECT_EQ(yearly->property("ProKyuyoCd").toInt(), 1);
}

// A definition exists but no slip is registered, so no date is selected. The 1 returned tells the
// caller that nothing was printed.
TEST_F(KyuyoWindow, PrintingWithoutASelectedDateSaysSoAndPrintsNothing)
{
    definition();
    open();
    EXPECT_EQ(w->PRStart(0), 1);
    EXPECT_EQ(prompts.last(), "登録済みの給与明細を表示してから、印刷をクリックしてください");
}

// While the print dialog is up the main window is disabled but the dialog is not. The ledger has
// to be given back on both ways out: the dialog closing, and the slip window being deleted with
// the dialog open.
TEST_F(KyuyoWindow, ThePrintDialogHoldsTheLedgerUntilItCloses)
{
    definition();
    QPointer<QWidget> dialog;
    common::WindowRegistry::Scoped pr("frmPRSELECT", [&](QWidget* parent) {
        dialog = new QWidget(parent, Qt::Tool);
        return dialog.data();
    });
    frmMain main;
    // The main window is found through this global. It is set to null at the end because main
    // lives on this test's stack.
    MainForm() = &main;
    main.show();
    open();
    find<QToolButton>("imgToolIcon_1")->click();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("TitleCap").toString(), "給与明細を印刷します。");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    dialog->close();
    // The closed dialog is deleted by a deferred event. Sending it here makes the deletion, and
    // with it the release of the main window, happen before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(main.isEnabled());
    // The menu entry opens it the same way.
    w->findChild<QAction*>("mnuDataItem_2")->trigger();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(main.isEnabled());
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isEnabled());
    // The slip window going first takes its dialog along and gives the ledger back.
    w->findChild<QAction*>("mnuDataItem_2")->trigger();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(main.isEnabled());
    delete w;
    // TearDown deletes w again, so the pointer must not keep the old address.
    w = nullptr;
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(main.isEnabled());
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    QCoreApplication::processEvents();
    MainForm() = nullptr;
}

// The slip's amounts typed and not registered are kept as a draft at the session's end and shown
// again, changed, on their month and pay day, by a slip window the draft is opened in.
class KyuyoDraft : public KyuyoWindow
{
protected:
    void SetUp() override
    {
        KyuyoWindow::SetUp();
        // Keeps the drafts of these tests apart from others, so that the counts returned by
        // keepAll and leftDrafts hold.
        homeledger::drafttest::useOwnDraftsFolder();
    }
    void TearDown() override
    {
        // Clears the drafts state while the window and ledger still exist, then lets the base
        // fixture take them down.
        common::drafts::resetForTests();
        KyuyoWindow::TearDown();
    }
    // The draft of 300,000 typed as 太郎's April pay of the 25th.
    common::drafts::Draft typedDraft()
    {
        definition();
        open();
        chooseDay(25);
        type(grid(0), 1, "300000");
        // EXPECT is used throughout because a function that returns a value cannot use ASSERT,
        // which returns without one. The empty check at the end covers a draft that was not kept.
        EXPECT_EQ(common::drafts::keepAll(), 1);
        const std::vector<common::drafts::Draft> left = common::drafts::leftDrafts();
        EXPECT_EQ(left.size(), 1u);
        // Not registered: the close declined drops the amount.
        answer = common::basModalShow::vbNo;
        w->close();
        return left.empty() ? common::drafts::Draft{} : left[0];
    }
    // A slip window on another month, nothing typed.
    void openElsewhere()
    {
        // open() lands on April, the month of the draft, so the window is moved to June. Opening
        // the draft then has to bring the month back itself. The prompts are cleared so that later
        // checks see new questions only.
        open();
        auto* month = find<QComboBox>("cboDate_0");
        month->setCurrentIndex(month->findText("2005年 6月"));
        prompts.clear();
    }
};

// A draft opened again counts as a change not yet registered: the close asks, and the draft is
// still kept if the session ends. Registering settles both, so keepAll then finds nothing.
TEST_F(KyuyoDraft, AmountsTypedAreKeptAndShownAgainChangedOnTheirSlip)
{
    const common::drafts::Draft draft = typedDraft();
    EXPECT_TRUE(
        draft.what.contains(QStringLiteral("の給与明細票（太郎・2005年4月分の給与、支給日 "
                                           "2005年4月25日）の変更")))
        << draft.what.toStdString();
    openElsewhere();
    EXPECT_NE(grid(0)->TextMatrix(1, 1), "300,000");
    ASSERT_TRUE(w->SubOpenDraft(draft));
    EXPECT_EQ(find<QComboBox>("cboDate_0")->currentText(), "2005年 4月");
    EXPECT_EQ(find<QComboBox>("cboDate_1")->currentIndex(), 24);
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "300,000");
    EXPECT_EQ(find<QLabel>("lblKingaku")->text(), "300,000");
    // Its close asks again.
    answer = common::basModalShow::vbCancel;
    w->close();
    EXPECT_EQ(prompts, QStringList{"変更が登録されていません。登録しますか？"});
    // Registered, nothing is kept any more.
    click("cmdMeisaiWrite");
    EXPECT_EQ(common::drafts::keepAll(), 0);
}

// The editor is still open and Return was not pressed, so the grid does not hold the amount yet.
// keepAll has to take it from the editor, and 4500 comes back formatted as 4,500.
TEST_F(KyuyoDraft, AnAmountStillBeingTypedIsKeptAsEnterWouldTakeIt)
{
    definition();
    open();
    chooseDay(25);
    grid(0)->Select(1, 1);
    grid(0)->EditCell();
    QCoreApplication::processEvents();
    QLineEdit* editor = nullptr;
    for (QLineEdit* x : grid(0)->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) editor = x;
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "4500");
    ASSERT_EQ(common::drafts::keepAll(), 1);
    const std::vector<common::drafts::Draft> left = common::drafts::leftDrafts();
    ASSERT_EQ(left.size(), 1u);
    answer = common::basModalShow::vbNo;
    w->close();
    openElsewhere();
    ASSERT_TRUE(w->SubOpenDraft(left[0]));
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), "4,500");
    // The opened draft counts as a change, so the close asks once more; No lets the window go
    // without registering.
    answer = common::basModalShow::vbNo;
    w->close();
}

TEST_F(KyuyoDraft, ADraftWithAValueOutOfItsRangeOrOfAnotherSlipIsNotOpened)
{
    const common::drafts::Draft good = typedDraft();
    // Json arrays and objects are values: first is a copy, so it has to be put back into the array
    // and the array back into the object for the change to count.
    const auto item = [](const char* key, const QJsonValue& value) {
        return [=](QJsonObject& o) {
            QJsonArray items = o.value("items").toArray();
            QJsonObject first = items.at(0).toObject();
            first.insert(QLatin1String(key), value);
            items.replace(0, first);
            o.insert("items", items);
        };
    };
    const auto field = [](const char* key, const QJsonValue& value) {
        return [=](QJsonObject& o) { o.insert(QLatin1String(key), value); };
    };
    // Each case spoils one value of a draft that is otherwise good, so the refusal can be laid to
    // that value. Several sit just past a limit: 1000000000 is one more than nine digits allow,
    // and section 3 follows the last one, 2. Definition 70000 does not fit the 16-bit code and
    // would wrap to 4464 if it were cut down unchecked.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> cases{
        {"an amount over nine digits", item("Price", 1000000000)},
        {"an amount below the range", item("Price", -1000000000)},
        {"an amount as text", item("Price", "300000")},
        {"an item of no section", item("Section", 3)},
        {"another item", item("HmkSeqCd", 999)},
        {"an unknown definition", field("kyuyoCd", 99)},
        {"a definition out of range", field("kyuyoCd", 70000)},
        {"a type neither pay nor bonus", field("type", 2)},
        {"a month out of the year", field("month", 25)},
        {"a pay day past the month", field("date", 20050432)},
        {"another kind", field("kind", 7)},
        {"another ledger", field("ledger", 99)},
        {"no items", field("items", QJsonArray())},
        {"an item too few",
         [](QJsonObject& o) {
             QJsonArray items = o.value("items").toArray();
             items.removeLast();
             o.insert("items", items);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // Starts again from the good draft, so the changes do not add up from case to case.
        common::drafts::Draft bad = good;
        change(bad.data);
        // A new window for each case, so that a value put on the screen by one draft cannot be
        // taken for the work of the next.
        openElsewhere();
        EXPECT_FALSE(w->SubOpenDraft(bad));
        EXPECT_NE(grid(0)->TextMatrix(1, 1), "300,000");
        // Nothing came back changed: the close asks nothing.
        w->close();
        // A draft refused halfway could leave the window marked as changed. Closing without a
        // question shows that nothing was taken over before the refusal.
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace homeledger
