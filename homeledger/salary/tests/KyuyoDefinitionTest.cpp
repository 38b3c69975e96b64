/*
 * Drives the salary windows (wizard, settings window, definitions list and slip window) with
 * clicks, typed text and picks, then checks the prompts, the grid cells and the rows stored in the
 * databases. A shared fixture sets up accounts, two items and an answerer that records the message
 * boxes and answers them from a variable, so a test sets its answer before the click that asks.
 * Item and account picks are sent through the same notifiers the editors use, after a click on the
 * row that is to take them. Modal dialogs block the click that opens them, so their answers are
 * queued beforehand. The draft tests add a second answer and their own way to open a kept draft.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/text/basApi.h"
#include "common/ui/Drafts.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/salary/KyuyoMaster.h"
#include "homeledger/salary/KyuyoToolIcons.h"
#include "homeledger/salary/KyuyoWizardPictures.h"
#include "homeledger/salary/SalaryWindows.h"
#include "homeledger/salary/frmKyuyo.h"
#include "homeledger/salary/frmKyuyoNameList.h"
#include "homeledger/salary/frmKyuyoNameSub.h"
#include "homeledger/salary/frmKyuyoNavi1.h"
#include "homeledger/salary/frmKyuyoNavi2.h"
#include "homeledger/salary/frmKyuyoNavi3.h"
#include "homeledger/salary/frmKyuyoSet.h"
#include "homeledger/testsupport/LedgerDrafts.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

// A window that followed the item and account news before a pick, counting what reaches it.
struct NewsListener : QObject, HimokuSubscriber, KouzaSubscriber
{
    // Both kinds of news raise this one count, so 0 at the end means neither an item nor an
    // account notice came through.
    int heard = 0;
    // The key a subscriber is known by: the settings window test hands the same value to Remove to
    // take the listener off both notifiers.
    QString Keyget() const override { return QStringLiteral("frmListener"); }
    // The arguments come by reference and are left as they are, so listening does not change what
    // the sender or another subscriber sees.
    void TekiyouNotify(int16_t&, QString&, int16_t&, int32_t&, int32_t&, int32_t&, QString&,
                       int16_t&, int16_t&) override
    {
        ++heard;
    }
    void KouzaNotify(QString&, int16_t&, int16_t&, int16_t&) override { ++heard; }
};

class KyuyoDefinitions : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // Comes first: the lines below need the ledger folder for the ini path and the open
        // settings database for the inserts.
        LedgerTest::SetUp();
        kakei().NendoYear = 2005;
        kakei().NendoFrDate = 20050101;
        kakei().NendoToDate = 20051231;
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        // Marks the first start as done. With "0" here, showing the slip window would lead into
        // the wizard, which only the new user test wants and sets for itself.
        common::basApi::SubWriteIni("給与", "初回起動", "1", kakei().SuitouIniPath);
        common::basApi::SubWriteIni("電卓", "使用", "0", kakei().SuitouIniPath);
        // The answerer captures this fixture, so it has to be taken back in TearDown before the
        // fixture is gone.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return answer;
            });
        salary::SubRegisterSalaryWindows();
        // Code 1 is an open ordinary account, code 2 an asset account and code 3 a cancelled one
        // (the 1 in its fifth value). The differences matter: code 2 is not offered as a pay
        // account, and code 3 is refused when a definition paid into it is saved.
        kakei().KouzaTbl = {
            {0, "中央銀行", 1, 0, 0, {}}, {1, "積立資産", 2, 0, 0, {}}, {0, "旧銀行", 3, 0, 1, {}}};
        // Item 101 is income (type 0) and item 102 a deduction (type 1). The pair lets a test pick
        // an item of the wrong type for a grid.
        exec(set(), "INSERT INTO 費目 VALUES(0,101,1,101,1,'基本給','きほんきゅう','',0,0,0,1,0)");
        exec(set(), "INSERT INTO 費目 VALUES(1,102,102,0,0,'所得税','しょとくぜい','',0,0,0,9,0)");
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets()) delete top;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        // The modal flag is shared by the whole process: a test that ended with a dialog's flag
        // still raised would otherwise pass it on to the next one.
        common::basModalShow::SubSetModalFlg(0);
        // Comes last, so that windows a test left behind, for instance when an ASSERT returned
        // before its close, are gone before the ledger is taken down.
        LedgerTest::TearDown();
    }
    static common::clsDBIO* set() { return kakei().DbKakeiset.get(); }
    static common::clsDBIO* data() { return kakei().DbKakeiData.get(); }
    // The default condition is true for every row, so one statement serves both the whole table
    // and a part of it. The condition goes into the SQL as written: callers quote their own text
    // values.
    static int count(common::clsDBIO* db, const QString& table, const QString& where = "1=1")
    {
        return scalar(db, "SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }
    static void settle()
    {
        // A handler may post further events or start zero timers while it runs; several rounds let
        // such follow-ups happen before the test looks at the result.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Searches the whole tree below the window, not its direct children alone. A null window is
    // reported like a missing child. The check is an EXPECT because the function returns a value,
    // so after a failure the caller still goes on, with a null pointer; the name printed tells
    // which child was wanted.
    template <class T>
    static T* child(QWidget* w, const QString& name)
    {
        T* c = w ? w->findChild<T*>(name) : nullptr;
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Returns only when the button's handler has finished. If the handler runs a modal dialog,
    // that includes the whole life of the dialog, so whatever answers it has to be queued before
    // this call.
    static void click(QWidget* w, const QString& name)
    {
        QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
        settle();
    }
    // A click on a row of an item grid, as a person does it.
    static void clickRow(QWidget* w, const QString& grid, int row)
    {
        // The row is set before the signal because the signal is emitted by hand and carries no
        // row: the window can only ask the grid for it. Row 0 is the heading, so the items start
        // at row 1.
        auto* g = child<FlexGrid>(w, grid);
        g->setRow(row);
        emit g->Click();
        settle();
    }
    // The item tree's answer to a pick.
    static void pickItem(int16_t type, int32_t code, QString name)
    {
        // Subscribers take these values by reference, so each one, the zeros included, needs a
        // variable of its own; the name is a by-value parameter for the same reason. The pick
        // lands in the row clicked last, so clickRow comes before it.
        int16_t syori = 0, pack = 0, pull = 0;
        int32_t c0 = code, c1 = 0, c2 = 0;
        QString tani;
        CHimoku().Notify("frmHimoku", syori, name, type, c0, c1, c2, tani, pack, pull);
    }
    // The account editor's answer to a pick.
    static void pickAccount(int16_t bankCd, QString name, int16_t opt)
    {
        // The last value tells the account's kind, 0 for ordinary and 1 for asset. It decides the
        // item code a deposit is stored with: 1 for an ordinary account, 3 for an asset account.
        int16_t syori = 0;
        cKouza().Notify("frmKouzaSet", name, bankCd, syori, opt);
    }
    // Answers the modal kind-name dialog with the text.
    static void answerKindName(const QString& text)
    {
        // Queued before the click that opens the dialog and run by the dialog's own event loop,
        // since the click does not return until the dialog is closed. The text is captured by copy
        // because this function has returned by then.
        QTimer::singleShot(0, [text] {
            auto* d = qobject_cast<frmKyuyoNameSub*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            auto* box = d->findChild<QLineEdit*>("txtKyuyoNameSub");
            box->setText(text);
            QTest::mouseClick(d->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        });
    }
    // A definition "太郎" paid in cash with one income and one deduction item in kind 1.
    void definition()
    {
        // The last value is the pay account's code; 0 means cash. The items are numbered 4 and 7,
        // with gaps, so that a test can tell numbering above the largest from counting the items:
        // the next number is 8, not 3.
        exec(set(), "INSERT INTO 給与明細 VALUES(1,'太郎',0)");
        exec(set(), "INSERT INTO 給与明細費目 VALUES(1,1,4,0,101,0)");
        exec(set(), "INSERT INTO 給与明細費目 VALUES(1,1,7,1,102,0)");
        // Makes the definition's own income items 太郎給与 and 太郎賞与, which the cancel and delete tests
        // look for. A failed ASSERT here leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(basKyuyo::SubKyuyoHimokuMake(QString(), QStringLiteral("太郎")));
    }

    // Every prompt in the order asked. Tests mostly look at the last one, and some check that the
    // list is empty to show that nothing was asked.
    QStringList prompts;
    // Read at the moment a box is asked for, so a change counts for the next prompt and stays
    // until it is set again.
    int16_t answer = common::basModalShow::vbOK;
};

TEST_F(KyuyoDefinitions, ANewUserIsLedThroughTheWizardAndTheSlipWindowListsTheDefinition)
{
    // Undoes the fixture's "1" before the window is made, so that showing it counts as the first
    // start.
    common::basApi::SubWriteIni("給与", "初回起動", "0", kakei().SuitouIniPath);
    QPointer<frmKyuyo> slip = new frmKyuyo;
    slip->show();
    settle();
    // The flag is already written while the wizard is still open, so a wizard broken off does not
    // come up by itself at the next start.
    EXPECT_EQ(common::basApi::FncGetIniStr("給与", "初回起動", "", 8, kakei().SuitouIniPath), "1");
    auto* list = slip->findChild<frmKyuyoNameList*>("frmKyuyoNameList");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());  // the list waits until the wizard ends
    frmKyuyoNavi1* p1 = list->Navi1();
    ASSERT_TRUE(p1 && p1->isVisible());

    // Page 1: a name paid into an account; without an account the page says so.
    child<QLineEdit>(p1, "txtKyuyoNm")->setText("花子");
    click(p1, "cmdNavi_1");
    EXPECT_EQ(prompts.last(), "振込み口座を入力してください");
    auto* kouza = child<QComboBox>(p1, "cboKouza");
    EXPECT_EQ(kouza->count(), 2);  // the open ordinary account and "<<編集>>"
    kouza->setCurrentIndex(0);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the test sends it itself. Without it the page would not learn of the choice.
    emit kouza->activated(0);
    click(p1, "cmdNavi_1");
    // Page 1 stores the definition as soon as it is left, with the code of 中央銀行. This is why
    // cancelling on a later page has rows to remove.
    EXPECT_EQ(scalar(set(), "SELECT BankCd FROM 給与明細 WHERE KyuyoNm='花子'").toInt(), 1);

    // Page 2: the second kind gets a name, written at once.
    frmKyuyoNavi2* p2 = list->Navi2();
    ASSERT_TRUE(p2 && p2->isVisible());
    auto* kinds = child<QComboBox>(p2, "cboKyuyoNmSub");
    EXPECT_EQ(kinds->itemText(1), "その２");
    kinds->setCurrentIndex(1);
    answerKindName("臨時");
    click(p2, "cmdKyuyoNmSub");
    EXPECT_EQ(kinds->itemText(1), "臨時");
    // The kinds are numbered from 1 and the combo from 0, so index 1 is stored as KyuyoCdSub 2.
    EXPECT_EQ(scalar(set(), "SELECT KyuyoNmSub FROM 給与明細種類 WHERE KyuyoCdSub=2").toString(),
              "臨時");
    click(p2, "cmdNavi_1");

    // Page 3: an income item and a deposit into the asset account for kind 1.
    frmKyuyoNavi3* p3 = list->Navi3();
    ASSERT_TRUE(p3 && p3->isVisible());
    clickRow(p3, "grdSyunyu", 1);
    pickItem(1, 102, "所得税");  // of the wrong type
    EXPECT_EQ(prompts.last(), "項目の種類が違います");
    // There is no new row click here: the refused pick left row 1 waiting, so this one still goes
    // into it.
    pickItem(0, 101, "基本給");
    clickRow(p3, "grdKouza", 1);
    pickAccount(2, "積立資産", 1);
    EXPECT_EQ(child<FlexGrid>(p3, "grdSyunyu")->TextMatrix(1, 0), "基本給");
    EXPECT_EQ(child<FlexGrid>(p3, "grdKouza")->TextMatrix(1, 0), "積立資産");
    EXPECT_EQ(count(set(), "給与明細費目"), 0);  // nothing is written before 登録
    click(p3, "cmdNavi_1");

    // Page 4: the settings window reviews and saves.
    frmKyuyoSet* p4 = list->Navi4();
    ASSERT_TRUE(p4 && p4->isVisible());
    EXPECT_EQ(p4->windowTitle(), "給与明細の設定ウイザード");
    EXPECT_EQ(child<QLineEdit>(p4, "txtKyuyoNm")->text(), "花子");
    EXPECT_EQ(child<FlexGrid>(p4, "grdSyunyu")->TextMatrix(1, 0), "基本給");
    // isVisibleTo asks whether the button itself is hidden, whatever the state of its window. As
    // the wizard's last page the settings window does not offer its plain close.
    EXPECT_FALSE(child<QPushButton>(p4, "cmdClose")->isVisibleTo(p4));
    click(p4, "cmdHozon");
    EXPECT_EQ(prompts.last(), "給与明細の設定を登録しました。");
    // A new definition has no numbered items, so its first one gets 1.
    EXPECT_EQ(count(set(), "給与明細費目", "HmkType=0 AND HmkSeqCd=101 AND KyuyoHmkSeqNo=1"), 1);
    // The asset account (code 2) makes this deposit item code 3, not the 1 of an ordinary account.
    EXPECT_EQ(count(set(), "給与明細費目", "HmkType=2 AND HmkSeqCd=3 AND BankCd=2"), 1);
    EXPECT_EQ(count(set(), "費目", "HmkLevel=1 AND HmkNm IN ('花子給与','花子賞与')"), 2);
    settle();

    // The wizard is over: the list shows the new definition, the slip window lists it too.
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->Navi1());
    auto* rows = child<FlexGrid>(list, "grdKyuyoNm");
    // The heading row and the one definition.
    ASSERT_EQ(rows->Rows(), 2);
    EXPECT_EQ(rows->TextMatrix(1, 1), "花子");
    EXPECT_EQ(rows->TextMatrix(1, 0), "●");
    auto* names = child<QComboBox>(slip, "cboKyuyoNm");
    ASSERT_EQ(names->count(), 1);
    click(list, "cmdClose");
    // Closing the list hands over to the slip window, which selects the new definition and can be
    // used again.
    EXPECT_EQ(names->currentText(), "花子");
    EXPECT_TRUE(slip->isEnabled());
    delete slip;
}

// A pick on the item page reaches that page alone: a window that followed the item or account
// news before takes nothing of it.
TEST_F(KyuyoDefinitions, APickOnTheItemPageReachesThatPageAlone)
{
    // Declared before the windows so that it outlives them.
    NewsListener listener;
    auto* list = new frmKyuyoNameList;
    list->show();
    click(list, "cmdEdit_0");
    frmKyuyoNavi1* p1 = list->Navi1();
    ASSERT_NE(p1, nullptr);
    child<QLineEdit>(p1, "txtKyuyoNm")->setText("三郎");
    // Paid in cash, so that page 1 does not ask for an account.
    child<QRadioButton>(p1, "optSikyu1")->click();
    click(p1, "cmdNavi_1");
    ASSERT_NE(list->Navi2(), nullptr);
    click(list->Navi2(), "cmdNavi_1");
    frmKyuyoNavi3* p3 = list->Navi3();
    ASSERT_TRUE(p3 && p3->isVisible());
    // The listener joins before the row click, so it is already following when the pick comes. The
    // account listener below is added at the same point of its own pick, and one count covers
    // both.
    CHimoku().Add(&listener);
    clickRow(p3, "grdSyunyu", 1);
    pickItem(0, 101, "基本給");
    EXPECT_EQ(child<FlexGrid>(p3, "grdSyunyu")->TextMatrix(1, 0), "基本給");
    cKouza().Add(&listener);
    clickRow(p3, "grdKouza", 1);
    pickAccount(2, "積立資産", 1);
    EXPECT_EQ(child<FlexGrid>(p3, "grdKouza")->TextMatrix(1, 0), "積立資産");
    EXPECT_EQ(listener.heard, 0);
    delete list;
    settle();
}

TEST_F(KyuyoDefinitions, CancellingOnAnyPageLeavesNoRowOfTheDefinition)
{
    // The rows at stake grow with the page: page 1 has stored nothing yet, page 2 follows the
    // stored definition, and pages 3 and 4 follow a stored kind name too. Cancelling has to leave
    // both tables empty each time.
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        prompts.clear();
        auto* list = new frmKyuyoNameList;
        list->show();
        click(list, "cmdEdit_0");
        frmKyuyoNavi1* p1 = list->Navi1();
        ASSERT_NE(p1, nullptr);
        child<QLineEdit>(p1, "txtKyuyoNm")->setText("次郎");
        child<QRadioButton>(p1, "optSikyu1")->click();
        if (page > 1) click(p1, "cmdNavi_1");
        if (page > 2) {
            answerKindName("通常");
            click(list->Navi2(), "cmdKyuyoNmSub");
            click(list->Navi2(), "cmdNavi_1");
        }
        if (page > 3) click(list->Navi3(), "cmdNavi_1");
        // The pages are of different classes, and a conditional expression needs one common type,
        // hence the casts to QWidget.
        QWidget* shown = page == 1   ? static_cast<QWidget*>(list->Navi1())
                         : page == 2 ? static_cast<QWidget*>(list->Navi2())
                         : page == 3 ? static_cast<QWidget*>(list->Navi3())
                                     : static_cast<QWidget*>(list->Navi4());
        ASSERT_TRUE(shown && shown->isVisible());
        if (page == 4) {
            // Answered No, the wizard stays on its page. Only then is the answer turned to Yes for
            // the cancel click below, which is shared by all pages.
            answer = common::basModalShow::vbNo;  // the last page asks first
            click(shown, "cmdNavi_2");
            EXPECT_EQ(prompts.last(), "給与明細の設定ウィザードを中止します。よろしいですか？");
            EXPECT_TRUE(shown->isVisible());
            answer = common::basModalShow::vbYes;
        }
        click(shown, page == 4 ? "cmdNavi_2" : "cmdNavi_2");
        EXPECT_EQ(count(set(), "給与明細"), 0);
        EXPECT_EQ(count(set(), "給与明細種類"), 0);
        // Only the heading row is left.
        EXPECT_EQ(child<FlexGrid>(list, "grdKyuyoNm")->Rows(), 1);
        // Back to the default, so that the next round's pages do not meet the Yes meant for the
        // cancel question.
        answer = common::basModalShow::vbOK;
        list->close();
        settle();
    }
}

TEST_F(KyuyoDefinitions, GoingBackKeepsOneRowAndANameUsedElsewhereIsRefused)
{
    // Takes code 1, so the wizard's own definition below gets code 2.
    definition();
    auto* list = new frmKyuyoNameList;
    list->show();
    click(list, "cmdEdit_0");
    frmKyuyoNavi1* p1 = list->Navi1();
    auto* name = child<QLineEdit>(p1, "txtKyuyoNm");
    child<QRadioButton>(p1, "optSikyu1")->click();
    name->setText("太郎");
    click(p1, "cmdNavi_1");
    EXPECT_EQ(prompts.last(), basKyuyo::kMsgSameName);
    EXPECT_TRUE(p1->isVisible());
    name->setText("三郎");
    click(p1, "cmdNavi_1");
    EXPECT_EQ(scalar(set(), "SELECT KyuyoCd FROM 給与明細 WHERE KyuyoNm='三郎'").toInt(), 2);
    // Going back shows the same page 1 again with the stored name still in its box, so p1 and name
    // stay usable.
    click(list->Navi2(), "cmdNavi_0");
    ASSERT_TRUE(p1->isVisible());
    EXPECT_EQ(name->text(), "三郎");
    name->setText("四郎");
    click(p1, "cmdNavi_1");
    // The second pass through page 1 renames row 2 instead of adding a third: 太郎 and 四郎 make two.
    EXPECT_EQ(count(set(), "給与明細"), 2);
    EXPECT_EQ(scalar(set(), "SELECT KyuyoNm FROM 給与明細 WHERE KyuyoCd=2").toString(), "四郎");
    list->close();
    settle();
}

// Cancelling removes the wizard's own definition only: a name of another definition typed on the
// way (refused on page 1, or taken back from page 4) never takes that definition's income items.
TEST_F(KyuyoDefinitions, CancellingAfterTypingAnotherDefinitionsNameKeepsThatDefinitionsItems)
{
    definition();
    // The two income items belong to the definition by their names alone, which is what makes a
    // wrongly typed name dangerous when the wizard cleans up.
    const QString taro = "HmkType=0 AND HmkLevel=1 AND HmkNm IN ('太郎給与','太郎賞与')";
    ASSERT_EQ(count(set(), "費目", taro), 2);
    // Both ways end with 太郎 in a name box while the wizard's stored row is still called 三郎. A
    // cleanup that went by the typed text would remove 太郎's two items; it has to go by the stored
    // name.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "refused on page 1" : "taken back from page 4");
        auto* list = new frmKyuyoNameList;
        list->show();
        click(list, "cmdEdit_0");
        frmKyuyoNavi1* p1 = list->Navi1();
        ASSERT_NE(p1, nullptr);
        auto* name = child<QLineEdit>(p1, "txtKyuyoNm");
        child<QRadioButton>(p1, "optSikyu1")->click();
        name->setText("三郎");
        click(p1, "cmdNavi_1");
        // The wizard's row has to be stored before the name is changed, or there would be nothing
        // for the cancel to remove.
        ASSERT_EQ(count(set(), "給与明細"), 2);
        if (way == 0) {
            click(list->Navi2(), "cmdNavi_0");
            name->setText("太郎");
            click(p1, "cmdNavi_1");
            EXPECT_EQ(prompts.last(), basKyuyo::kMsgSameName);
            click(p1, "cmdNavi_2");
        } else {
            click(list->Navi2(), "cmdNavi_1");
            click(list->Navi3(), "cmdNavi_1");
            ASSERT_NE(list->Navi4(), nullptr);
            // Typed but not registered: going back from page 4 and cancelling on page 3 leaves the
            // stored name at 三郎.
            child<QLineEdit>(list->Navi4(), "txtKyuyoNm")->setText("太郎");
            click(list->Navi4(), "cmdNavi_0");
            click(list->Navi3(), "cmdNavi_2");
        }
        EXPECT_EQ(count(set(), "給与明細"), 1);
        EXPECT_EQ(count(set(), "給与明細", "KyuyoNm='太郎'"), 1);
        EXPECT_EQ(count(set(), "費目", taro), 2) << "太郎's items stay";
        list->close();
        settle();
    }
}

// A pick in the settings window reaches that window alone: a window that followed the item or
// account news before takes nothing of it.
TEST_F(KyuyoDefinitions, APickInTheSettingsWindowReachesThatWindowAlone)
{
    NewsListener listener;
    definition();
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    // The code is set before the window is shown, so that it comes up with this definition.
    w->setProKyuyoCd(1);
    w->show();
    settle();
    CHimoku().Add(&listener);
    // Row 1 already holds the definition's 基本給, so row 2 is the first blank one.
    clickRow(w, "grdSyunyu", 2);
    pickItem(0, 101, "基本給");
    EXPECT_EQ(child<FlexGrid>(w, "grdSyunyu")->TextMatrix(2, 0), "基本給");
    cKouza().Add(&listener);
    clickRow(w, "grdKouza", 1);
    pickAccount(1, "中央銀行", 0);
    EXPECT_EQ(child<FlexGrid>(w, "grdKouza")->TextMatrix(1, 0), "中央銀行");
    EXPECT_EQ(listener.heard, 0);
    // The listener lives on this function's stack, so both notifiers have to let go of it before
    // the test returns.
    CHimoku().Remove(listener.Keyget());
    cKouza().Remove(listener.Keyget());
    // The picks have changed the window, so closing asks whether to register them; No drops them.
    answer = common::basModalShow::vbNo;
    w->close();
    settle();
    delete w;
}

// Another kind shown leaves no item row current: the row delete takes nothing the family did not
// click, in the settings window as on the wizard's item page.
TEST_F(KyuyoDefinitions, ShowingAnotherKindLeavesNoRowForTheRowDelete)
{
    definition();
    // Kind 2 gets an item in the same row 1. A delete that still remembered the row clicked in
    // kind 1 would take it, and the blank cell would show that.
    exec(set(), "INSERT INTO 給与明細費目 VALUES(1,2,1,0,101,0)");
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    w->setProKyuyoCd(1);
    w->show();
    settle();
    auto* income = child<FlexGrid>(w, "grdSyunyu");
    clickRow(w, "grdSyunyu", 1);
    // The kind combo follows a change of its index as such; unlike the pay account's combo it
    // needs no activated signal.
    child<QComboBox>(w, "cboKyuyoNmSub")->setCurrentIndex(1);
    settle();
    ASSERT_EQ(income->TextMatrix(1, 0), "基本給");
    QTest::mouseClick(child<QToolButton>(w, "imgEditT_0"), Qt::LeftButton);
    settle();
    EXPECT_EQ(income->TextMatrix(1, 0), "基本給") << "no row was chosen in kind 2";
    clickRow(w, "grdSyunyu", 1);
    QTest::mouseClick(child<QToolButton>(w, "imgEditT_0"), Qt::LeftButton);
    settle();
    EXPECT_EQ(income->TextMatrix(1, 0), "") << "a row clicked is deleted";
    answer = common::basModalShow::vbNo;
    w->close();
    settle();
    delete w;
}

TEST_F(KyuyoDefinitions, SavingNumbersNewItemsAboveTheKindsLargestAndDepositsByAccountKind)
{
    definition();
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    w->setProKyuyoCd(1);
    w->show();
    settle();
    auto* income = child<FlexGrid>(w, "grdSyunyu");
    EXPECT_EQ(income->TextMatrix(1, 0), "基本給");
    EXPECT_EQ(income->Rows(), 14);
    EXPECT_EQ(w->changed(), 0);
    struct Deposit
    {
        // opt is the kind the account editor reports, and itemCode the item code the save has to
        // derive from it: 0 gives 1, and 1 gives 3.
        int16_t bankCd;
        const char* name;
        int16_t opt;
        int32_t itemCode;
    };
    const Deposit deposits[] = {{1, "中央銀行", 0, 1}, {2, "積立資産", 1, 3}};
    for (int i = 0; i < 2; ++i) {
        clickRow(w, "grdKouza", i + 1);
        pickAccount(deposits[i].bankCd, deposits[i].name, deposits[i].opt);
    }
    // Nothing was typed: the two picks alone have to raise the flag.
    EXPECT_EQ(w->changed(), 1);  // picked accounts are not lost without a question
    clickRow(w, "grdSyunyu", 2);
    EXPECT_EQ(income->Rows(), 15);  // a blank row clicked adds one at the end
    pickItem(0, 101, "基本給");
    // The largest number is taken over the whole kind, not per type: the deduction's 7 counts for
    // the new income item too, which is why it gets 8 and not 5.
    click(w, "cmdHozon");
    EXPECT_EQ(prompts.last(), "給与明細の設定を登録しました。");
    // The stored items keep 4 and 7; new ones take 8, 9, 10: income first, then deposits.
    EXPECT_EQ(count(set(), "給与明細費目", "KyuyoHmkSeqNo=4 AND HmkType=0"), 1);
    EXPECT_EQ(count(set(), "給与明細費目", "KyuyoHmkSeqNo=7 AND HmkType=1"), 1);
    EXPECT_EQ(count(set(), "給与明細費目", "KyuyoHmkSeqNo=8 AND HmkType=0 AND HmkSeqCd=101"), 1);
    // The deposits are checked for 9 or above only, which leaves the order between the two
    // accounts open.
    for (const Deposit& d : deposits)
        EXPECT_EQ(count(set(), "給与明細費目",
                        QString("HmkType=2 AND BankCd=%1 AND HmkSeqCd=%2 AND KyuyoHmkSeqNo>=9")
                            .arg(d.bankCd)
                            .arg(d.itemCode)),
                  1)
            << d.name;
    EXPECT_EQ(w->changed(), 0);

    // A deleted row is a change; after saving it has no row.
    clickRow(w, "grdSisyutu", 1);
    // Reports a missing icon by name before the call below, which looks it up again without a
    // check.
    child<QWidget>(w, "imgEditT_0");
    QMetaObject::invokeMethod(w->findChild<QObject*>("imgEditT_0"), "click");
    settle();
    // The grid is as long as before: a delete empties the place without making the grid shorter.
    EXPECT_EQ(child<FlexGrid>(w, "grdSisyutu")->Rows(), 14);
    EXPECT_EQ(w->changed(), 1);
    // The question has three ways out: Cancel keeps the window and its changes, Yes registers and
    // closes, and No closes without registering.
    answer = common::basModalShow::vbCancel;
    w->close();
    settle();
    ASSERT_TRUE(w);
    EXPECT_EQ(prompts.last(), "変更が登録されていません。登録しますか？");
    answer = common::basModalShow::vbYes;
    w->close();
    settle();
    // Holds whether the close hid the window or deleted it; the QPointer is null in the second
    // case.
    EXPECT_FALSE(w && w->isVisible());
    EXPECT_EQ(count(set(), "給与明細費目", "HmkType=1"), 0);
}

TEST_F(KyuyoDefinitions, TheSettingsWindowRefusesBadInputAndKeepsEverythingAfterAFailedSave)
{
    definition();
    exec(set(), "INSERT INTO 給与明細 VALUES(2,'次郎',3)");  // paid into a cancelled account
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    w->setProKyuyoCd(2);
    w->show();
    settle();
    auto* kouza = child<QComboBox>(w, "cboKouza");
    EXPECT_EQ(kouza->currentText(), "解約済：旧銀行");
    click(w, "cmdHozon");
    EXPECT_EQ(prompts.last(),
              "口座名に解約された口座が指定されています。解約していない口座名を入力してください。");
    // Each refusal is put right before the next one is provoked, so the prompt that follows can
    // come only from the new fault.
    kouza->setCurrentIndex(0);
    emit kouza->activated(0);
    auto* name = child<QLineEdit>(w, "txtKyuyoNm");
    name->setText("太郎");
    click(w, "cmdHozon");
    EXPECT_EQ(prompts.last(), basKyuyo::kMsgSameName);
    // A name of blanks alone counts as none.
    name->setText("  ");
    click(w, "cmdHozon");
    EXPECT_EQ(prompts.last(), "給与明細の名前を入力してください");

    // A refused statement: reported, nothing written, the window keeps its changes.
    name->setText("二郎");
    // Real key presses, as setText does not count as the user's typing for a line edit. The box
    // now reads 二郎x, which is the name the checks below look for.
    QTest::keyClicks(name, "x");
    // With the item table gone the save fails at one of its statements. The new name and the
    // income items made from it have to be undone with it, so the stored name is still 次郎 and
    // 二郎x給与 does not exist.
    exec(set(), "DROP TABLE 給与明細費目");
    click(w, "cmdHozon");
    EXPECT_EQ(prompts.last(), "給与明細の設定を登録できませんでした。");
    EXPECT_EQ(scalar(set(), "SELECT KyuyoNm FROM 給与明細 WHERE KyuyoCd=2").toString(), "次郎");
    EXPECT_EQ(count(set(), "費目", "HmkNm='二郎x給与'"), 0);
    EXPECT_EQ(name->text(), "二郎x");
    EXPECT_EQ(w->changed(), 1);
}

// The settings window has no default button: Enter in its name box, its combos or its grids
// renames, saves or closes nothing.
TEST_F(KyuyoDefinitions, EnterInTheSettingsWindowPressesNoButton)
{
    definition();
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    w->setProKyuyoCd(1);
    w->show();
    settle();
    // Focus and key handling depend on the active window, so the window is made active before the
    // boxes get the focus.
    QApplication::setActiveWindow(w);
    QStringList boxes{"txtKyuyoNm", "cboKouza", "cboKyuyoNmSub"};
    // The grids are found by class, so a grid added to the window later is tried as well.
    for (auto* grid : w->findChildren<FlexGrid*>()) boxes << grid->objectName();
    for (const QString& box : boxes) {
        SCOPED_TRACE(box.toStdString());
        auto* widget = child<QWidget>(w, box);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        // The keypad's Enter is a key of its own in Qt, and a default button would react to
        // either.
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        settle();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
        // A pressed button need not ask anything: it might open a window instead, so any other
        // visible top-level window counts as a failure.
        QStringList others;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible()) others << top->objectName();
        EXPECT_TRUE(others.isEmpty()) << others.join("|").toStdString();
    }
    EXPECT_EQ(scalar(set(), "SELECT KyuyoNm FROM 給与明細 WHERE KyuyoCd=1").toString(), "太郎");
    w->close();
    settle();
    delete w.data();
}

TEST_F(KyuyoDefinitions, EditingTheAccountsFromThePayAccountListRefreshesItAndKeepsTheChoice)
{
    definition();
    // Stays -1 if the account editor is never opened, which neither flag value would show.
    int modalFlag = -1;
    // Puts a plain dialog in place of the account editor until this object goes out of scope, so
    // the test can act as the editor from inside.
    common::WindowRegistry::Scoped editor("frmKouzaSet", [&](QWidget* parent) {
        auto* d = new QDialog(parent);
        // Runs once the dialog is being shown, after the window has set its properties and raised
        // the modal flag; in the factory itself neither could be seen yet. With the dialog as
        // context the timer is dropped if the dialog goes first.
        QTimer::singleShot(0, d, [&modalFlag, d] {
            modalFlag = common::basModalShow::FncGetModalFlg();
            EXPECT_EQ(d->property("hensyu").toInt(), 1);
            // The account has to be in the ledger's table before the notices go out, since a list
            // rebuilt on them is filled from that table.
            kakei().KouzaTbl.push_back({0, "新銀行", 4, 0, 0, {}});
            QString name = "新銀行";
            int16_t code = 4, syori = 2, opt = 0;
            cKouza().Notify("frmKouzaSet", name, code, syori, opt);
            syori = 4;
            cKouza().Notify("frmKouzaSet", name, code, syori, opt);
            d->reject();
        });
        return d;
    });
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    w->setProKyuyoCd(1);
    w->show();
    settle();
    child<QRadioButton>(w, "optSikyu2")->click();
    auto* kouza = child<QComboBox>(w, "cboKouza");
    kouza->setCurrentIndex(0);
    emit kouza->activated(0);
    EXPECT_EQ(kouza->itemText(kouza->count() - 1), "<<編集>>");
    // The last entry is no account but opens the editor. Afterwards the combo has to return to the
    // account chosen before, not rest on this entry.
    kouza->setCurrentIndex(kouza->count() - 1);
    emit kouza->activated(kouza->count() - 1);
    settle();
    EXPECT_EQ(modalFlag, 1);
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    EXPECT_NE(kouza->findText("新銀行"), -1);
    EXPECT_EQ(kouza->currentText(), "中央銀行");
    // The change comes from choosing the transfer and its account, and it survives the trip to the
    // editor.
    EXPECT_EQ(w->changed(), 1);
    answer = common::basModalShow::vbNo;
    w->close();
    settle();
}

TEST_F(KyuyoDefinitions, AKindRenamedInTheSettingsReachesTheSlipWindowAndABlankNameIsRefused)
{
    definition();
    auto* slip = new frmKyuyo;
    // Opened before the rename, so the new name has to reach a window that has already filled its
    // list.
    slip->show();
    auto* slipKinds = child<QComboBox>(slip, "cboKyuyoNmSub");
    ASSERT_EQ(slipKinds->count(), 5);
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    w->setProKyuyoCd(1);
    w->show();
    settle();
    auto* kinds = child<QComboBox>(w, "cboKyuyoNmSub");
    kinds->setCurrentIndex(1);
    // Both attempts happen in one dialog: the blank name is refused and leaves it open, so the
    // same pointer serves for the second.
    QTimer::singleShot(0, [this] {
        auto* d = qobject_cast<frmKyuyoNameSub*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QLabel*>("lblKyuyoNameSub")->text(), "２つめの明細種類の名前");
        d->findChild<QLineEdit*>("txtKyuyoNameSub")->setText("   ");
        QTest::mouseClick(d->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        EXPECT_EQ(prompts.last(), "給与明細の種類名を正しく設定してください");
        d->findChild<QLineEdit*>("txtKyuyoNameSub")->setText(" 臨時 ");
        QTest::mouseClick(d->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    });
    click(w, "cmdKyuyoNmSub");
    // The blanks around the name are kept as typed; they matter only for the question whether
    // there is a name at all.
    EXPECT_EQ(kinds->itemText(1), " 臨時 ");
    EXPECT_EQ(slipKinds->itemText(1), " 臨時 ");
    EXPECT_EQ(scalar(set(), "SELECT KyuyoNmSub FROM 給与明細種類 WHERE KyuyoCdSub=2").toString(),
              " 臨時 ");
    // The kind's name is stored at once and is not part of what a save registers, so the window
    // counts as unchanged and closes without asking.
    EXPECT_EQ(w->changed(), 0);
    w->close();
    settle();
    delete slip;
}

TEST_F(KyuyoDefinitions, ADefinitionPostedInAnotherYearIsKeptAndAnUnpostedOneGoesWhole)
{
    definition();
    // Gives the definition a kind row too, so that the refused delete at the end has something in
    // that table to leave in place.
    exec(set(), "INSERT INTO 給与明細種類 VALUES(1,1,'通常')");
    // Another year's file holds a row posted from definition 1.
    const QString open = basFileIO::FncKakeiDataFileName(kakei().CurDataYear);
    exec(data(),
         "INSERT INTO 出納帳 (HmkType, HmkSeqCd, SuitouDate, SuitouSeqNo, Price, OrgFlg, "
         "TenkiCd) VALUES (0, 1, 20050425, 1, 1000, 2, 1)");
    // The file is copied while the posted row is in it, and the row is then removed from the open
    // year. Only the other year's file can now stop the delete.
    ASSERT_TRUE(QFile::copy(kakei().KakeiFolder + open, kakei().KakeiFolder + "kakei04.mdb"));
    exec(data(), "DELETE FROM 出納帳");
    // Looking into the other years must not leave the ledger on one of them, so the year is
    // compared afterwards.
    const int16_t year = kakei().CurDataYear;
    auto* list = new frmKyuyoNameList;
    list->setProKyuyoNmRow(1);
    list->show();
    settle();
    click(list, "cmdEdit_2");
    EXPECT_EQ(prompts.last(), "この給与明細は出納帳へ転記されているので削除することはできません");
    EXPECT_EQ(count(set(), "給与明細"), 1);
    EXPECT_EQ(kakei().CurDataYear, year);
    ASSERT_TRUE(kakei().DbKakeiData);
    // The number is of no interest: the query is there to show that the open year's database still
    // answers.
    EXPECT_GE(count(data(), "出納帳"), 0);  // the open year is still open

    // A year file that cannot be read may hold posted rows: the definition stays.
    QFile::remove(kakei().KakeiFolder + "kakei04.mdb");
    {
        // The block closes the file, so its content is written out before the delete looks at it.
        QFile broken(kakei().KakeiFolder + "kakei04.mdb");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a database");
    }
    click(list, "cmdEdit_2");
    EXPECT_EQ(prompts.last(), "年度のデータファイルを読めないため、給与明細を削除できません。");
    EXPECT_EQ(count(set(), "給与明細"), 1);

    // With no other year's file in the way, the delete gets as far as its question, and Cancel
    // there keeps the definition.
    QFile::remove(kakei().KakeiFolder + "kakei04.mdb");
    answer = common::basModalShow::vbCancel;
    click(list, "cmdEdit_2");
    EXPECT_TRUE(prompts.last().startsWith("削除すると、過去の給与明細の設定も全て削除されます。"));
    EXPECT_EQ(count(set(), "給与明細"), 1);

    // A refused statement deletes nothing at all.
    answer = common::basModalShow::vbOK;
    // One of the tables to be cleared is missing, so the delete fails on its way. The definition,
    // its kind name and its income items have to be there afterwards, whichever were dealt with
    // before the failure.
    exec(set(), "DROP TABLE 給与明細費目");
    click(list, "cmdEdit_2");
    EXPECT_EQ(prompts.last(), "給与明細を削除できませんでした。");
    EXPECT_EQ(count(set(), "給与明細"), 1);
    EXPECT_EQ(count(set(), "給与明細種類"), 1);
    EXPECT_EQ(count(set(), "費目", "HmkNm='太郎給与'"), 1);
    list->close();
    settle();
}

TEST_F(KyuyoDefinitions, DeletingTheOnlyDefinitionEmptiesTheListsAndReportsNone)
{
    definition();
    auto* slip = new frmKyuyo;
    slip->show();
    settle();
    // -1 tells a signal that did not come from the 0 reported when no definition is left.
    int reported = -1;
    auto* list = new frmKyuyoNameList;
    QObject::connect(list, &frmKyuyoNameList::ULoadForm, [&](int code) { reported = code; });
    list->show();
    settle();
    click(list, "cmdEdit_2");  // no row chosen: nothing happens
    EXPECT_TRUE(prompts.isEmpty());
    // Setting the row is enough here: the list's buttons work on the grid's current row, without a
    // click signal.
    child<FlexGrid>(list, "grdKyuyoNm")->setRow(1);
    click(list, "cmdEdit_2");
    EXPECT_EQ(count(set(), "給与明細"), 0);
    EXPECT_EQ(count(set(), "給与明細費目"), 0);
    EXPECT_EQ(count(set(), "費目", "HmkLevel=1 AND HmkNm LIKE '太郎*'"), 0);
    // The slip window was opened earlier and has to follow the delete while the list is still
    // open.
    EXPECT_EQ(child<QComboBox>(slip, "cboKyuyoNm")->count(), 0);
    click(list, "cmdClose");
    EXPECT_EQ(reported, 0);
    delete slip;
}

// Definitions stored out of their code order (as taken over from older files) are listed by
// code in both windows, so the row the slip window hands to the list is the same definition.
TEST_F(KyuyoDefinitions, DefinitionsAreListedByCodeInTheListAndTheSlipWindow)
{
    // Stored as 2 and then 1, so a list read in the order of storing would show 花子 first.
    exec(set(), "INSERT INTO 給与明細 VALUES(2,'花子',0)");
    exec(set(), "INSERT INTO 給与明細 VALUES(1,'太郎',0)");
    auto* slip = new frmKyuyo;
    slip->show();
    settle();
    auto* names = child<QComboBox>(slip, "cboKyuyoNm");
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(0), "太郎");
    EXPECT_EQ(names->itemData(0).toInt(), 1);
    auto* list = new frmKyuyoNameList;
    // Row 1 has to mean the same definition as the slip window's first entry, index 0.
    list->setProKyuyoNmRow(1);
    list->show();
    settle();
    auto* grid = child<FlexGrid>(list, "grdKyuyoNm");
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1), "太郎");
    EXPECT_EQ(grid->TextMatrix(2, 1), "花子");
    click(list, "cmdClose");
    delete slip;
}

// The definitions list has no default button: Enter in its grid adds, edits, deletes or closes
// nothing.
TEST_F(KyuyoDefinitions, EnterInTheDefinitionsGridPressesNoButton)
{
    definition();
    auto* list = new frmKyuyoNameList;
    list->setProKyuyoNmRow(1);
    list->show();
    settle();
    QApplication::setActiveWindow(list);
    auto* grid = child<FlexGrid>(list, "grdKyuyoNm");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    EXPECT_EQ(count(set(), "給与明細"), 1);
    QStringList others;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != list && top->isVisible()) others << top->objectName();
    EXPECT_TRUE(others.isEmpty()) << others.join("|").toStdString();
    list->close();
    settle();
}

TEST_F(KyuyoDefinitions, TheYearlyListTotalsEachTypeAndTheCopyDialogOffersTheTypesDates)
{
    definition();
    // The first value is the type: 0 for 給与, 1 for 賞与. The bonus is dated before both salaries and
    // stored between them, so neither date order nor storing order gives the expected list.
    exec(data(), "INSERT INTO 給与支給日 VALUES(0,1,1,20050425)");
    exec(data(), "INSERT INTO 給与支給日 VALUES(1,1,1,20050310)");
    exec(data(), "INSERT INTO 給与支給日 VALUES(0,1,1,20050525)");
    // Item number 4 is the definition's income and 7 its deduction, so April nets 300,000 - 12,345
    // = 287,655.
    exec(data(), "INSERT INTO 給与支給金額 VALUES(0,1,20050425,4,300000)");
    exec(data(), "INSERT INTO 給与支給金額 VALUES(0,1,20050425,7,12345)");
    exec(data(), "INSERT INTO 給与支給金額 VALUES(1,1,20050310,4,500000)");
    // May has a deduction and no income, so its net is below zero: -1,000.
    exec(data(), "INSERT INTO 給与支給金額 VALUES(0,1,20050525,7,1000)");
    auto* slip = new frmKyuyo;
    slip->show();
    auto* month = child<QComboBox>(slip, "cboDate_0");
    month->setCurrentIndex(month->findText("2005年 4月"));
    settle();
    QMetaObject::invokeMethod(slip->findChild<QObject*>("imgToolIcon_3"), "click");
    settle();
    auto* yearly = slip->findChild<QWidget*>("frmKyuyoList");
    ASSERT_NE(yearly, nullptr);
    auto* g1 = child<FlexGrid>(yearly, "grdList1");
    auto* g2 = child<FlexGrid>(yearly, "grdList2");
    EXPECT_EQ(child<QLabel>(yearly, "lblName")->text(), "太郎");
    ASSERT_EQ(g1->Rows(), 4);
    // Ordered by type first and by date within the type, which puts March's bonus after May's
    // salary.
    const char* expected[3][8] = {
        {"2005年 4月25日", "", "給与", "300,000", "12,345", "0", "287,655", ""},
        {"2005年 5月25日", "", "給与", "0", "1,000", "0", "-1,000", ""},
        {"2005年 3月10日", "", "賞与", "500,000", "0", "0", "500,000", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(g1->TextMatrix(r + 1, c), QString::fromUtf8(expected[r][c])) << r << c;
    // The salary net over both months: 287,655 - 1,000 = 286,655. With the bonus of 500,000 the
    // grand total is 786,655.
    EXPECT_EQ(g2->TextMatrix(0, 5), "286,655");
    EXPECT_EQ(g2->TextMatrix(1, 2), "500,000");
    EXPECT_EQ(g2->TextMatrix(2, 0), "総合計");
    EXPECT_EQ(g2->TextMatrix(2, 5), "786,655");

    // The copy dialog offers the salary dates; the chosen one's amounts stand on the slip.
    QTimer::singleShot(0, [this] {
        // Runs inside the modal copy dialog, which the icon click below opens and which blocks
        // that call until it closes.
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        auto* dates = d->findChild<QListWidget*>("lstKyuyoDate");
        // Three dates are stored, but the slip shows a salary, so the bonus's date is not offered.
        ASSERT_EQ(dates->count(), 2);
        EXPECT_EQ(dates->item(1)->text(), QStringLiteral("2005年 5月25日　"));
        // With no date chosen the dialog asks for one and stays open, so the second press below
        // still finds it.
        QTest::mouseClick(d->findChild<QPushButton*>("btn_0"), Qt::LeftButton);
        EXPECT_EQ(prompts.last(), "コピー元の月を選んでください");
        dates->setCurrentRow(0);
        QTest::mouseClick(d->findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    });
    QMetaObject::invokeMethod(slip->findChild<QObject*>("imgToolIcon_0"), "click");
    settle();
    auto* income = child<FlexGrid>(slip, "grdKyuyo_0");
    EXPECT_EQ(income->TextMatrix(1, 1), "300,000");
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    delete slip;
}

TEST_F(KyuyoDefinitions, TheMenusRunTheIconsActionsAndClosingKeepsThePlace)
{
    definition();
    QPointer<frmKyuyo> slip = new frmKyuyo;
    slip->show();
    settle();
    const char* menus[][2] = {{"mnuData", "給与明細票"},
                              {"mnuTool", "設定"},
                              {"mnuOption", "オプション"},
                              {"mnuHelp", "ヘルプ"}};
    for (const auto& m : menus)
        EXPECT_EQ(child<QWidget>(slip, m[0])->property("title").toString(),
                  QString::fromUtf8(m[1]));
    slip->findChild<QAction*>("mnuOptionItem_0")->trigger();
    settle();
    QWidget* yearly = slip->findChild<QWidget*>("frmKyuyoList");
    ASSERT_TRUE(yearly && yearly->isVisible());
    slip->findChild<QAction*>("mnuToolItem_0")->trigger();
    settle();
    auto* names = slip->findChild<frmKyuyoNameList*>("frmKyuyoNameList");
    ASSERT_TRUE(names && names->isVisible());
    // The list opens on the definition the slip window was showing.
    EXPECT_EQ(child<FlexGrid>(names, "grdKyuyoNm")->Row(), 1);
    names->close();
    settle();
    slip->findChild<QAction*>("mnuDataItem_4")->trigger();
    settle();
    EXPECT_FALSE(slip && slip->isVisible());
    // Closing the window writes its size to the ini file; the fixture put no such entry there.
    EXPECT_NE(common::basApi::FncGetIniStr("給与", "Width", "", 16, kakei().SuitouIniPath), "");
    delete slip;
}

TEST_F(KyuyoDefinitions, TheWizardPicturesAreDrawnAndWritten)
{
    const QString folder = m_root + "Def/Picture/Wizard/";
    ASSERT_TRUE(salary::SubWriteWizardPictures(folder));
    for (const char* name : {"KAKEWIZARD.bmp", "KAKEWIZARD_2.bmp"}) {
        QImage image(folder + name);
        EXPECT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(120, 160)) << name;
    }
    EXPECT_NE(salary::FncDrawWizardPicture(false), salary::FncDrawWizardPicture(true));
}

TEST_F(KyuyoDefinitions, TheSlipWindowsToolIconsAreSixDifferentPictures)
{
    // QImage compares by content, so contains finds two icons that look the same even when they
    // are separate objects.
    QList<QImage> seen;
    for (int i = 0; i < 6; ++i) {
        const QImage image = salary::FncToolIcon(i).pixmap(32, 32).toImage();
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_FALSE(seen.contains(image)) << i;
        seen << image;
    }
    // One past the last icon gives an empty icon and no failure.
    EXPECT_TRUE(salary::FncToolIcon(6).isNull());
}

// A definition's settings typed and not registered are kept as a draft at the session's end;
// the next start offers them, and taken, the settings window shows them again on their
// definition, changed; declined, they go.
class KyuyoSetDraft : public KyuyoDefinitions, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // Comes first because it installs an answerer of its own, which the one below replaces.
        KyuyoDefinitions::SetUp();
        homeledger::drafttest::useOwnDraftsFolder();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                // The offer of a draft is told from other questions by the word 下書き in its prompt
                // and has its own answer. A test can thus take the draft while the close question
                // is still answered No.
                return int16_t(r.prompt.contains(QStringLiteral("下書き")) ? offer : answer);
            });
        // Opens the settings window directly instead of going through the main window's salary
        // tab, which these tests do not have. SubOpenDraft refuses a window that is not loaded or
        // that shows another definition, so the code is set and the window shown and settled
        // before it is called.
        common::drafts::openWith(QStringLiteral("salarysettings"),
                                 [this](const common::drafts::Draft& d) {
                                     ++opened;
                                     w = new frmKyuyoSet;
                                     w->setProKyuyoCd(1);
                                     w->show();
                                     settle();
                                     return w->SubOpenDraft(d);
                                 });
    }
    void TearDown() override
    {
        // Comes before the base's teardown because the opener registered above captures this
        // fixture.
        common::drafts::resetForTests();
        KyuyoDefinitions::TearDown();
    }
    QPointer<frmKyuyoSet> w;
    // Answers only the offer of a draft, as against answer, which serves the other prompts.
    int16_t offer = common::basModalShow::vbYes;
    // Counts the calls of the opener, so that a declined draft can be shown to open nothing.
    int opened = 0;
};

TEST_P(KyuyoSetDraft, SettingsTypedAreKeptOfferedAndShownAgainOnTheirDefinition)
{
    const bool take = GetParam();
    definition();
    w = new frmKyuyoSet;
    w->setProKyuyoCd(1);
    w->show();
    settle();
    // Paid into 中央銀行, with a deposit into 積立資産.
    QTest::mouseClick(child<QRadioButton>(w, "optSikyu2"), Qt::LeftButton, {}, QPoint(4, 4));
    auto* account = child<QComboBox>(w, "cboKouza");
    account->setCurrentIndex(account->findData(1));
    emit account->activated(account->currentIndex());
    clickRow(w, "grdKouza", 1);
    pickAccount(2, "積立資産", 1);
    ASSERT_EQ(child<FlexGrid>(w, "grdKouza")->TextMatrix(1, 0), "積立資産");
    ASSERT_EQ(w->changed(), 1);
    // The window gives a draft only when it is loaded and changed, so the flag checked above is
    // what makes this 1.
    ASSERT_EQ(common::drafts::keepAll(), 1);
    const std::vector<common::drafts::Draft> left = common::drafts::leftDrafts();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].what.contains(QStringLiteral("の給与明細票設定（「太郎」）の変更")))
        << left[0].what.toStdString();
    // The session ended: the window goes without registering.
    answer = common::basModalShow::vbNo;
    w->close();
    settle();
    // The window has to be gone before the offer: the opener puts a new one into the same pointer,
    // and the checks below must be on that one.
    delete w.data();
    prompts.clear();

    offer = take ? common::basModalShow::vbYes : common::basModalShow::vbNo;
    // Counts the drafts that were opened, so a declined one gives 0.
    EXPECT_EQ(common::drafts::offerNow(), take ? 1 : 0);
    EXPECT_EQ(prompts.filter(QStringLiteral("給与明細票設定")).size(), 1)
        << prompts.join('\n').toStdString();
    // Empty either way: a draft taken is now in the window, and a declined one is dropped, so it
    // is not offered again.
    EXPECT_TRUE(common::drafts::leftDrafts().empty());
    EXPECT_EQ(opened, take ? 1 : 0);
    if (!take) {
        // Declined, the definition is as stored: account 0, paid in cash.
        EXPECT_EQ(scalar(set(), "SELECT BankCd FROM 給与明細 WHERE KyuyoCd=1").toInt(), 0);
        return;
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(child<QRadioButton>(w, "optSikyu2")->isChecked());
    EXPECT_EQ(child<QComboBox>(w, "cboKouza")->currentData().toInt(), 1);
    EXPECT_EQ(child<FlexGrid>(w, "grdKouza")->TextMatrix(1, 0), "積立資産");
    // This item was stored and not typed. The draft holds all of the definition's items and
    // replaces what the window loaded, so it has to come back too.
    EXPECT_EQ(child<FlexGrid>(w, "grdSyunyu")->TextMatrix(1, 0), "基本給");
    // Shown as changed, so a close would ask again and the family's input is not lost.
    EXPECT_EQ(w->changed(), 1);
    // Registered, it is what was typed.
    click(w, "cmdHozon");
    EXPECT_EQ(scalar(set(), "SELECT BankCd FROM 給与明細 WHERE KyuyoCd=1").toInt(), 1);
    EXPECT_EQ(count(set(), "給与明細費目", "KyuyoCd=1 AND HmkType=2 AND BankCd=2"), 1);
    w->close();
    settle();
    delete w.data();
}

// Bool runs the test once with false and once with true; the names make the two cases readable in
// the test report.
INSTANTIATE_TEST_SUITE_P(Offer, KyuyoSetDraft, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Taken" : "Declined"; });

TEST_F(KyuyoDefinitions, SettingsShownAndNotTypedOnLeaveNoDraft)
{
    common::drafts::resetForTests();
    common::drafts::setRootForTests(platform::testing::makeTempFolder("drafts"));
    definition();
    QPointer<frmKyuyoSet> w = new frmKyuyoSet;
    w->setProKyuyoCd(1);
    w->show();
    settle();
    // The window is open and loaded but unchanged, and that alone must not count as a draft.
    EXPECT_EQ(common::drafts::keepAll(), 0);
    common::drafts::resetForTests();
    w->close();
    settle();
    delete w.data();
}

}  // namespace
}  // namespace homeledger
