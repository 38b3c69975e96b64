// The card statement as a person uses it, opened by its form name through the program's
// registrations, with a stand-in passbook as its owner.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/frmCreditMeisai.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/passbook/CreditMeisaiWindow.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;
using platform::flexgrid::FlexGrid;

// The passbook's side: it hears the confirmed total.
struct StandInOwner
{
    // Counts every emission rather than remembering the last one, so a test can tell "never told"
    // (0) from "told once with a total of zero".
    int calls = 0;
    int32_t sum = 0;
    // The change in amount per item, indexed by the item's slot in HimokuOutTbl and not by its
    // item code.
    std::vector<int32_t> changes;
};

// Each test starts from one bank, one card and a statement of 30 April 2005 with fixed figures:
// instalments 3,334 and 1,200, revolving principal 5,000 and charge 500. Together they make
// 10,034, the number from which the totals in the tests are worked out. Changing a seeded amount
// shifts nearly all of them.
class CreditStatement : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // Everything after this works on the databases held in kakei(), so the ledger fixture has
        // to be up first.
        LedgerTest::SetUp();
        // open() asks for the window by the name "frmCreditMeisai"; that lookup depends on this
        // registration.
        SubRegisterProgramWindows();
        kakei().NendoToDate = 20060331;
        // Message boxes are answered with OK at once and their text is kept, so no test waits for
        // a person. The lambda holds this, which is why TearDown has to take it out again.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(common::basModalShow::vbOK);
        });
        // Cards and accounts are emptied first, so that code 1 is free for both and the lists
        // loaded below hold only these rows.
        exec(set(), "DELETE FROM クレジットカード");
        exec(set(), "DELETE FROM 口座");
        exec(set(), "INSERT INTO 口座 VALUES(1,0,'みらい銀行','','','',0,'',0,0)");
        // Card 1 takes on the 31st and pays by revolving credit.
        exec(set(),
             "INSERT INTO クレジットカード VALUES(1,'VISA',1,15,2,31,1,300000,1500,0,0,0,"
             "0,0,0,0,0,0,0,0,0,0,0,8,12,0,0)");
        // The rows above were inserted by plain SQL, which leaves the lists in memory as they
        // were; both are read again here. n only receives the count and is not used.
        int16_t n = 0;
        kakeibo::SubGetCreditList(kakei().CreditTbl, n);
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
        exec(data(), "DELETE FROM クレジット分割");
        exec(data(), "DELETE FROM クレジットリボ");
        // Two instalments of one purchase: the second falls in May.
        bunkatu(20050310, 1, 1, 20050430, 3334);
        // Same purchase date and sequence as the row before, only the instalment number and the
        // withdrawal date differ. It must stay off the April statement, and saving April must not
        // touch it.
        bunkatu(20050310, 1, 2, 20050531, 3333);
        bunkatu(20050402, 1, 1, 20050430, 1200);
        // The two revolving rows of one withdrawal differ in DataFlg: 0 is the principal of 5000
        // with its balance, 1 the charge of 500. They fill rows 0 and 1 of the second grid.
        exec(data(), "INSERT INTO クレジットリボ VALUES(1,20050430,0,20050415,5000,40000)");
        exec(data(), "INSERT INTO クレジットリボ VALUES(1,20050430,1,20050415,500,0)");
        // Set last, after bunkatu() has already needed the code; that is why bunkatu() goes
        // through item0(), which runs the same query, instead of reading this field.
        item = scalar(set(), "SELECT HmkSeqCd FROM 費目 WHERE HmkType=1 AND HmkLevel=0").toInt();
    }
    void TearDown() override
    {
        // w is null when the window has already been deleted, so this frees only a window still
        // alive. It goes before the base tears down the ledger the window works on.
        if (w) delete w.data();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Cards, accounts and items live in this database, instalments and revolving rows in the one
    // from data(). Both pointers are borrowed; kakei() keeps the ownership.
    static common::clsDBIO* set() { return kakei().DbKakeiset.get(); }
    static common::clsDBIO* data() { return kakei().DbKakeiData.get(); }
    // Writes one instalment of card 1. date and seq name the purchase, no the instalment within
    // it, hiki the day it is withdrawn: (20050310, 1, 2, 20050531, 3333) is the second part of the
    // purchase of 10 March, due at the end of May.
    void bunkatu(int32_t date, int seq, int no, int32_t hiki, int32_t price)
    {
        exec(data(), QString("INSERT INTO クレジット分割 VALUES(1,%1,%2,%3,1,%4,%5,%6,3)")
                         .arg(item0())
                         .arg(date)
                         .arg(seq)
                         .arg(no)
                         .arg(hiki)
                         .arg(price));
    }
    int item0() const
    {
        return scalar(set(), "SELECT HmkSeqCd FROM 費目 WHERE HmkType=1 AND HmkLevel=0").toInt();
    }
    // Opens the statement as the passbook does: the withdrawal shown on shownDate.
    frmCreditMeisai* open(int32_t shownDate = 20050502)
    {
        // The window is created through the interface the passbook knows, CreditMeisaiWindow; the
        // cast to the concrete class below serves only the tests, which look into its grids and
        // its book.
        auto* made =
            common::WindowRegistry::CreateAs<CreditMeisaiWindow>(QStringLiteral("frmCreditMeisai"));
        EXPECT_NE(made, nullptr);
        w = dynamic_cast<frmCreditMeisai*>(made);
        // Connected before show(), so no total can be missed. The lambda writes into this fixture
        // and has no receiver object to end it, so the connection lasts as long as the window,
        // which TearDown deletes first.
        QObject::connect(made, &CreditMeisaiWindow::CreMeisai,
                         [this](int32_t s, const std::vector<int32_t>& c) {
                             ++owner.calls;
                             owner.sum = s;
                             owner.changes = c;
                         });
        // The statement is told what to show before it is shown. 5500 is the sum of the two seeded
        // revolving rows, 5000 + 500.
        made->SetData(1, 1, shownDate);
        made->SetRevokingaku(5500);
        made->show();
        return w;
    }
    // Moves the selection and then sends a real mouse press to the middle of the cell. The
    // rectangle is asked for after Select, so any scrolling that causes is already in it, and the
    // events are run so that an editor opened by the click exists on return.
    void clickCell(FlexGrid* g, int row, int col)
    {
        g->Select(row, col);
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    // Returns the cell editor now on screen, or null when none is. Hidden editors are passed over,
    // because a null result is how the tests prove that a cell refuses editing.
    static QLineEdit* editor(FlexGrid* g)
    {
        for (QLineEdit* e : g->findChildren<QLineEdit*>("flexEditor"))
            if (e->isVisible()) return e;
        return nullptr;
    }
    void type(FlexGrid* g, int row, int col, const QString& text)
    {
        clickCell(g, row, col);
        QLineEdit* e = editor(g);
        // A failed assertion leaves only this helper, not the test that called it; the row and
        // column in the message tell which entry could not be typed.
        ASSERT_NE(e, nullptr) << row << "," << col;
        // The editor may hold the cell's old text; selecting it all makes the typed text replace
        // it instead of adding to it. Return then commits the entry.
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The label's text with its thousands separators, so tests compare with "10,034" and not with
    // a number.
    QString total() const { return w->findChild<QLabel*>("lblTotal")->text(); }
    void press(const char* n) { w->findChild<QPushButton*>(n)->click(); }
    // The item list's pick, as it reaches the statement through the item broadcast.
    void pickItem(int code)
    {
        // The item news is delivered through non-const references, as TekiyouNotify further down
        // shows, so every value sits in a named variable. The pick lands on the line selected at
        // that moment; select the line first.
        int16_t syori = 0, flg = 1, pack = 0, pull = 0;
        QString name = QStringLiteral("食費"), tani;
        int32_t c0 = code, c1 = code, c2 = 0;
        CHimoku().Notify(QStringLiteral("frmHimoku"), syori, name, flg, c0, c1, c2, tani, pack,
                         pull);
    }

    // Turns null by itself when the window is deleted, so a test can ask whether the statement is
    // gone without touching freed memory.
    QPointer<frmCreditMeisai> w;
    StandInOwner owner;
    QStringList prompts;
    int item = 0;
};

// The card's day is 31 and April ends on the 30th, so the statement's date is 20050430, although
// the passbook shows the withdrawal on 2 May. Taking the shown month instead would open 31 May and
// list the 3,333 instalment.
TEST_F(CreditStatement, DayThirtyOneShownOnTheSecondOpensTheMonthBefore)
{
    open(20050502);
    EXPECT_EQ(w->book().HikiDate, 20050430);
    FlexGrid* g = w->grid1();
    // Row 0 of this grid is the heading, so the first line is row 1. Column 1 is the item, 2 the
    // instalment number, 3 to 5 year, month and day, 6 the amount.
    EXPECT_EQ(g->TextMatrix(1, 0), "1");
    EXPECT_EQ(g->TextMatrix(1, 6), "3,334");
    EXPECT_EQ(g->TextMatrix(2, 6), "1,200");
    EXPECT_EQ(g->TextMatrix(1, 3), "2005");
    EXPECT_TRUE(g->TextMatrix(3, 6).isEmpty());
    // One heading and 49 lines, used or not: the empty rows are where new lines are typed.
    EXPECT_EQ(g->Rows(), 50);
    // This grid has no heading; row 0 is the principal and row 1 the charge.
    EXPECT_EQ(w->grid2()->TextMatrix(0, 6), "5,000");
    EXPECT_EQ(w->grid2()->TextMatrix(1, 6), "500");
    // 3,334 + 1,200 + 5,000 + 500.
    EXPECT_EQ(total(), "10,034");
    EXPECT_EQ(w->findChild<QLabel*>("lblHikiDay")->text(), " 30");
}

// No line looks chosen when the statement opens; the grid the user presses shows its
// selection and the other grid none.
TEST_F(CreditStatement, OnlyThePressedGridShowsItsSelection)
{
    open();
    FlexGrid* lines = w->grid1();
    FlexGrid* revo = w->grid2();
    EXPECT_EQ(lines->HighLight(), platform::flexgrid::flexHighlightNever);
    EXPECT_EQ(revo->HighLight(), platform::flexgrid::flexHighlightNever);
    clickCell(lines, 2, 6);
    EXPECT_EQ(lines->HighLight(), platform::flexgrid::flexHighlightAlways);
    EXPECT_EQ(revo->HighLight(), platform::flexgrid::flexHighlightNever);
    // The second press is what shows that the highlight moves: the newly pressed grid must gain it
    // and the one pressed before must lose it.
    clickCell(revo, 1, 6);
    EXPECT_EQ(lines->HighLight(), platform::flexgrid::flexHighlightNever);
    EXPECT_EQ(revo->HighLight(), platform::flexgrid::flexHighlightAlways);
}

TEST_F(CreditStatement, AStoredDateAndInstalmentNumberCannotBeEdited)
{
    open();
    FlexGrid* g = w->grid1();
    clickCell(g, 1, 3);
    // A press on the stored year explains itself with a message; for the instalment number below,
    // only the missing editor is checked.
    EXPECT_EQ(prompts.last(), CreditMsg::kDateFixed);
    EXPECT_EQ(editor(g), nullptr);
    clickCell(g, 1, 2);
    EXPECT_EQ(editor(g), nullptr);
}

TEST_F(CreditStatement, AYearBeforeNineteenEightyBringsTheOldYearBack)
{
    open();
    FlexGrid* g = w->grid1();
    // Row 3 is a new line with no year to go back to, so 1979 becomes 1980. Once 2005 has been
    // accepted, the same entry brings 2005 back, as the end of the test shows.
    type(g, 3, 3, "1979");
    EXPECT_EQ(g->TextMatrix(3, 3), "1980");
    type(g, 3, 3, "2005");
    EXPECT_EQ(g->TextMatrix(3, 3), "2005");
    type(g, 3, 4, "2");
    type(g, 3, 5, "31");
    // 31 is cut to the last day of the month already typed, February 2005, which has 28 days.
    EXPECT_EQ(g->TextMatrix(3, 5), "28");
    type(g, 3, 3, "1979");
    EXPECT_EQ(g->TextMatrix(3, 3), "2005");
    // Lines has no heading, so grid row 3 is Lines[2]. The date has taken the corrected day and
    // year, not the typed ones.
    EXPECT_EQ(w->book().Lines[2].row.SuitouDate, 20050228);
}

// Another window that follows the item news.
class ItemFollower : public QObject, public HimokuSubscriber
{
public:
    // The key under which the follower is known to the item news; Remove() takes this key, not the
    // object.
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void TekiyouNotify(int16_t&, QString& sMessage, int16_t&, int32_t&, int32_t&, int32_t&,
                       QString&, int16_t&, int16_t&) override
    {
        heard << sMessage;
    }
    QStringList heard;
};

TEST_F(CreditStatement, TheItemPickReachesTheStatementAlone)
{
    ItemFollower follower;
    // The follower is listening before the statement opens, so its silence later means the
    // statement kept the pick to itself, not that nobody was subscribed.
    CHimoku().Add(&follower);
    open();
    FlexGrid* g = w->grid1();
    clickCell(g, 3, 1);
    pickItem(item);
    EXPECT_EQ(g->TextMatrix(3, 1), "食費");
    EXPECT_TRUE(follower.heard.isEmpty());
    // The follower is a local object; it has to leave the subscriber list before it is destroyed,
    // or the next item news would call into a dead object.
    CHimoku().Remove(follower.Keyget());
}

TEST_F(CreditStatement, OkWritesTheLinesAndHandsTheTotalToTheOwner)
{
    open();
    FlexGrid* g = w->grid1();
    type(g, 1, 6, "4000");
    // 4,000 instead of 3,334 adds 666 to 10,034.
    EXPECT_EQ(total(), "10,700");
    // The new line needs an item before its amount can count, so the item is picked before the
    // amount is typed.
    clickCell(g, 3, 1);
    pickItem(item);
    type(g, 3, 3, "2005");
    type(g, 3, 4, "4");
    type(g, 3, 5, "20");
    type(g, 3, 6, "800");
    type(w->grid2(), 1, 6, "450");
    // 10,700 plus the new line's 800, less the 50 taken off the charge (500 to 450).
    EXPECT_EQ(total(), "11,450");
    press("btn_2");
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(owner.sum, 11450);
    EXPECT_EQ(scalar(data(),
                     "SELECT BunkatuPrice FROM クレジット分割 WHERE SuitouDate=20050310 "
                     "AND BunkatuSeqNo=1")
                  .toInt(),
              4000);
    // The other instalment of that purchase is untouched.
    EXPECT_EQ(scalar(data(),
                     "SELECT BunkatuPrice FROM クレジット分割 WHERE SuitouDate=20050310 "
                     "AND BunkatuSeqNo=2")
                  .toInt(),
              3333);
    EXPECT_EQ(
        scalar(data(), "SELECT BunkatuPrice FROM クレジット分割 WHERE SuitouDate=20050420").toInt(),
        800);
    // No other purchase is stored for 20 April, so the new line starts that day's numbering at 1.
    EXPECT_EQ(
        scalar(data(), "SELECT SuitouSeqNo FROM クレジット分割 WHERE SuitouDate=20050420").toInt(),
        1);
    EXPECT_EQ(scalar(data(), "SELECT RevoPrice FROM クレジットリボ WHERE DataFlg=1").toInt(), 450);
    // Both ends are accepted: a window deleted on closing or one merely hidden. The null check has
    // to come first.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(CreditStatement, WithTheOwnersTotalsShownTheChangePerItemIsHandedBack)
{
    // Fills HimokuOutTbl, in which the item's slot is looked up below.
    basHimoku::SubLoadHimokuTbl();
    auto* made =
        common::WindowRegistry::CreateAs<CreditMeisaiWindow>(QStringLiteral("frmCreditMeisai"));
    ASSERT_NE(made, nullptr);
    w = dynamic_cast<frmCreditMeisai*>(made);
    // Asks for the change per item along with the total. It is set before the data and before
    // show(), which is why this test opens the window itself instead of calling open().
    made->ProSuitouSyukei = 1;
    QObject::connect(made, &CreditMeisaiWindow::CreMeisai,
                     [this](int32_t s, const std::vector<int32_t>& c) {
                         ++owner.calls;
                         owner.sum = s;
                         owner.changes = c;
                     });
    made->SetData(1, 1, 20050502);
    made->show();
    type(w->grid1(), 1, 6, "4000");
    press("btn_2");
    ASSERT_EQ(owner.calls, 1);
    // Slot 0 stands for "not found": the search starts at 1, and the assertion after it stops the
    // test before a wrong slot is read.
    size_t slot = 0;
    for (size_t k = 1; k < kakei().HimokuOutTbl.size(); ++k)
        if (kakei().HimokuOutTbl[k].HmkSeqCd == item) slot = k;
    ASSERT_GT(slot, 0u);
    ASSERT_GT(owner.changes.size(), slot);
    // 4000 - 3334: the difference from the stored amount is handed back, not the new amount.
    EXPECT_EQ(owner.changes[slot], 666);
}

TEST_F(CreditStatement, AWriteFailingMidwayLeavesBothTablesAndTheOwnerUnchanged)
{
    open();
    FlexGrid* g = w->grid1();
    // One edit in each table, so that OK has something to write to both and a half-finished save
    // would show.
    type(g, 1, 6, "4000");
    type(w->grid2(), 0, 6, "6000");
    // The instalments are written first; the revolving table then refuses.
    // (a view in its place shows the same rows but takes no write).
    exec(data(), "DROP TABLE クレジットリボ");
    exec(data(),
         "CREATE VIEW クレジットリボ AS SELECT 1 AS CreditCd, 20050430 AS HikiDate, "
         "0 AS DataFlg, 20050415 AS simeDate, 5000 AS RevoPrice, 40000 AS RevoBalance");
    press("btn_2");
    EXPECT_EQ(prompts.last(), CreditMsg::kMeisaiSaveFailed);
    EXPECT_EQ(owner.calls, 0);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g->TextMatrix(1, 6), "4,000");
    // The instalment had been written when the second table refused, so the old 3334 proves that
    // the write was taken back.
    EXPECT_EQ(scalar(data(),
                     "SELECT BunkatuPrice FROM クレジット分割 WHERE SuitouDate=20050310 "
                     "AND BunkatuSeqNo=1")
                  .toInt(),
              3334);
    EXPECT_EQ(scalar(data(), "SELECT RevoPrice FROM クレジットリボ WHERE DataFlg=0").toInt(), 5000);
}

TEST_F(CreditStatement, ADeletedLineIsRemovedAtOkAndCancelWritesNothing)
{
    open();
    FlexGrid* g = w->grid1();
    clickCell(g, 2, 6);
    // The click opened the amount editor. Escape closes it without a change and leaves row 2
    // selected, which is the line the delete button works on.
    QTest::keyClick(editor(g), Qt::Key_Escape);
    press("btn_0");
    EXPECT_EQ(prompts.last(), CreditMsg::kDeleteAsk);
    // 10,034 less the deleted 1,200. The total follows at once, while the row in the table stays
    // until OK.
    EXPECT_EQ(total(), "8,834");
    press("btn_1");
    EXPECT_EQ(owner.calls, 0);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM クレジット分割").toInt(), 3);
    // A fresh window reads the tables again, so the line deleted before the cancel is back and can
    // be deleted once more.
    open();
    g = w->grid1();
    clickCell(g, 2, 6);
    QTest::keyClick(editor(g), Qt::Key_Escape);
    press("btn_0");
    press("btn_2");
    EXPECT_EQ(owner.sum, 8834);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM クレジット分割").toInt(), 2);
}

// Month and day typed on a new line without a date: what the line cannot take is brought into
// range, a negative day is emptied.
TEST_F(CreditStatement, AnUndatedLineBringsMonthAndDayIntoRange)
{
    open();
    FlexGrid* g = w->grid1();
    const struct
    {
        // The cases run in order on the same row, so each entry meets what the one before left:
        // month 13 becomes 12, then 0 becomes 1.
        int col;
        const char* typed;
        const char* shown;
    } cases[] = {{4, "13", "12"}, {4, "0", "1"}, {5, "40", "31"}, {5, "-3", ""}, {5, "0", "1"}};
    for (const auto& c : cases) {
        type(g, 4, c.col, QString::fromLatin1(c.typed));
        EXPECT_EQ(g->TextMatrix(4, c.col), QString::fromLatin1(c.shown)) << c.col << " " << c.typed;
    }
    // The row now holds month 1 and day 1 but no year, and without all three the line has no date:
    // it stays 0.
    EXPECT_EQ(w->book().Lines.back().row.SuitouDate, 0);
}

// A month out of range on a dated line shows the line's own month again.
TEST_F(CreditStatement, ADeletedLinesDateCanBeEditedAndAWrongMonthBringsItsOwnBack)
{
    open();
    FlexGrid* g = w->grid1();
    clickCell(g, 2, 1);
    // The click on the item column can bring up the item list; it is closed so that it does not
    // stand in the way of the steps that follow.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmHimoku") top->close();
    // Selected by code and not by a click, so no amount editor opens before the delete.
    g->Select(2, 6);
    press("btn_0");
    ASSERT_EQ(w->book().Lines[1].EditFlg, 3);
    // The line is dated 2 April, so month 13 falls back to its own 4, where an undated line would
    // take 12. The stored date could not be typed on at all before the line was deleted.
    type(g, 2, 4, "13");
    EXPECT_EQ(g->TextMatrix(2, 4), "4");
    type(g, 2, 3, "2006");
    EXPECT_EQ(g->TextMatrix(2, 3), "2006");
}

// A line with an amount and no item counts for nothing; deleting on the heading or on a row
// without item asks nothing.
TEST_F(CreditStatement, ALineWithoutItemIsNotCountedNorWrittenAndCannotBeDeleted)
{
    open();
    FlexGrid* g = w->grid1();
    type(g, 5, 6, "7000");
    EXPECT_EQ(g->TextMatrix(5, 6), "7,000");
    EXPECT_EQ(total(), "10,034");
    // Emptied so that the check below sees only what the two delete attempts ask, the first on row
    // 5 and the second on the heading.
    prompts.clear();
    press("btn_0");
    g->Select(0, 6);
    press("btn_0");
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    press("btn_2");
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM クレジット分割").toInt(), 3);
    // The 7,000 is left out of the total given to the owner as well as out of the table.
    EXPECT_EQ(owner.sum, 10034);
}

// With the revolving lines deleted, an amount typed for the charge alone counts and is
// written; the principal stays deleted.
TEST_F(CreditStatement, AChargeTypedAfterDeletingTheRevolvingLinesIsWrittenAlone)
{
    open();
    FlexGrid* revo = w->grid2();
    clickCell(revo, 0, 6);
    QTest::keyClick(editor(revo), Qt::Key_Escape);
    QCoreApplication::processEvents();
    press("btn_0");
    // Deleting on the principal takes the charge with it: 10,034 - 5,500.
    EXPECT_EQ(total(), "4,534");
    type(revo, 1, 6, "800");
    EXPECT_EQ(revo->TextMatrix(1, 6), "800");
    EXPECT_EQ(w->book().Revo[1].RevoPrice, 800);
    // Typing an amount takes back the deletion of that row only, so the charge counts again: 4,534
    // + 800 = 5,334.
    EXPECT_FALSE(w->book().RevoDeleted[1]);
    EXPECT_EQ(total(), "5,334");
    press("btn_2");
    EXPECT_EQ(owner.sum, 5334);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM クレジットリボ WHERE DataFlg=0").toInt(), 0);
    EXPECT_EQ(scalar(data(), "SELECT RevoPrice FROM クレジットリボ WHERE DataFlg=1").toInt(), 800);
}

TEST_F(CreditStatement, AMonthWithoutInstalmentsOnACardWithoutRevolvingShowsEmptyRows)
{
    // There is no WHERE because the fixture holds a single card.
    exec(set(), "UPDATE クレジットカード SET RevoFlg=0");
    // The stored instalments fall on 30 April and 31 May, so 31 July finds none. open() still
    // hands over a revolving amount of 5500, and the total of "0" shows that it does not count on
    // a card without revolving credit.
    open(20050731);
    FlexGrid* g = w->grid1();
    EXPECT_EQ(g->Rows(), 50);
    for (int r = 1; r < g->Rows(); ++r) EXPECT_TRUE(g->TextMatrix(r, 6).isEmpty()) << r;
    EXPECT_FALSE(w->grid2()->isEnabled());
    EXPECT_TRUE(w->grid2()->TextMatrix(0, 6).isEmpty());
    EXPECT_EQ(total(), "0");
}

}  // namespace
}  // namespace homeledger
