// The payment plan of a card purchase as a person uses it, opened by its form name as the cash
// book opens it: the purchase and its plan handed over through basRevo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/cashbook/BunkatuWindow.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/frmBunkatu.h"
#include "homeledger/credit/frmCreditRevoList.h"
#include "homeledger/credit/tests/CreditTestSupport.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;

struct Heard
{
    QStringList events;
    basRevo::BunkatuPlan plan;
    int32_t total = 0;
    int bonus = -1;
    int code = -1;
};

class CreditPlanWindow : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        SubRegisterProgramWindows();
        kakei().WorkDate = 20050101;
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(common::basModalShow::vbOK);
        });
        exec(set(), "DELETE FROM クレジットカード");
        exec(set(), "DELETE FROM 口座");
        exec(set(), "INSERT INTO 口座 VALUES(1,0,'みらい銀行','','','',0,'',0,0)");
        // Card 1: closing on the 15th, next month on the 31st, summer bonus in July.
        exec(set(),
             "INSERT INTO クレジットカード VALUES(1,'VISA',1,15,2,31,0,0,0,0,0,0,"
             "0,0,0,0,0,0,0,0,0,0,0,7,12,0,0)");
        // Card 2 pays by revolving credit, fixed 10,000 a month.
        exec(set(),
             "INSERT INTO クレジットカード VALUES(2,'JCB',1,15,2,10,1,500000,1500,0,0,0,"
             "1000000,0,0,0,0,10000,0,0,0,0,0,8,12,0,0)");
        int16_t n = 0;
        kakeibo::SubGetCreditList(kakei().CreditTbl, n);
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
        basRevo::SubClearRows();
    }
    void TearDown() override
    {
        if (w) delete w.data();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    static common::clsDBIO* set() { return kakei().DbKakeiset.get(); }
    static common::clsDBIO* data() { return kakei().DbKakeiData.get(); }
    // Hands the purchase over as the cash book does and shows the window.
    frmBunkatu* open(int16_t card, int32_t date, int32_t price, uint8_t revo = 0,
                     const basRevo::BunkatuPlan& plan = {}, int16_t bonus = 0)
    {
        SuitouRecord r = row(1, 1, date, price, 0);
        r.CreditCd = card;
        r.RevoFlg = revo;
        auto* made = common::WindowRegistry::CreateAs<BunkatuWindow>(QStringLiteral("frmBunkatu"));
        EXPECT_NE(made, nullptr);
        if (revo == 1) {
            made->RevoFlag = 1;
        } else {
            basRevo::SubSetBunkatu(plan);
            made->BonusFlag = bonus;
        }
        basRevo::SubSetSuitouRow(r);
        QObject::connect(made, &BunkatuWindow::CreditNotify,
                         [this](const QString& m, int16_t c, int16_t) {
                             heard.events << "Credit:" + m;
                             heard.code = c;
                         });
        QObject::connect(made, &BunkatuWindow::BunkatuNotify,
                         [this](const basRevo::BunkatuPlan& p, int32_t t, int16_t b) {
                             heard.events << "Bunkatu";
                             heard.plan = p;
                             heard.total = t;
                             heard.bonus = b;
                         });
        QObject::connect(made, &BunkatuWindow::RevoNotify, [this](int16_t c) {
            heard.events << "Revo";
            heard.code = c;
        });
        w = dynamic_cast<frmBunkatu*>(made);
        made->show();
        return w;
    }
    QLineEdit* box(int i) const { return w->findChild<QLineEdit*>(QString("Txt1_%1").arg(i)); }
    void typeBox(int i, const QString& text)
    {
        box(i)->selectAll();
        QTest::keyClicks(box(i), text);
    }
    void enter() { QTest::keyClick(box(0), Qt::Key_Return); }
    void press(const char* n) { w->findChild<QAbstractButton*>(n)->click(); }
    QString cell(int r, int c) const { return w->planGrid()->TextMatrix(r, c); }

    QPointer<frmBunkatu> w;
    Heard heard;
    QStringList prompts;
};

TEST_F(CreditPlanWindow, APurchaseSplitInThreeIsDatedOnTheWithdrawalDay)
{
    open(1, 20050410, 10000);
    // One payment at first, on the card's first withdrawal.
    ASSERT_EQ(w->shownPlan().Count, 1);
    EXPECT_EQ(w->shownPlan().Dates[0], 20050531);
    EXPECT_EQ(box(0)->text(), "1");
    EXPECT_EQ(box(1)->text(), "5");
    typeBox(0, "3");
    typeBox(1, "4");
    enter();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    EXPECT_EQ(w->shownPlan().Dates, (std::vector<int32_t>{20050430, 20050531, 20050630}));
    EXPECT_EQ(w->shownPlan().Prices, (std::vector<int32_t>{3334, 3333, 3333}));
    // 30 April 2005 is a Saturday: shown on Monday 2 May, stored on the 30th.
    EXPECT_EQ(cell(1, 2), "5");
    EXPECT_EQ(cell(1, 3), "2");
    EXPECT_EQ(cell(1, 4), "3,334");
    EXPECT_EQ(w->totalGrid()->TextMatrix(0, 1), "10,000");
    press("btn1_1");
    EXPECT_EQ(heard.events, (QStringList{"Credit:VISA", "Bunkatu"}));
    EXPECT_EQ(heard.plan.Count, 3);
    EXPECT_EQ(heard.plan.Dates[0], 20050430);
    EXPECT_EQ(heard.total, 10000);
    EXPECT_EQ(heard.bonus, 0);
}

TEST_F(CreditPlanWindow, AWrongCountOrMonthIsRefusedAndThePlanStays)
{
    open(1, 20050410, 10000);
    const struct
    {
        const char* count;
        const char* month;
        QString message;
    } cases[] = {{"121", "4", CreditMsg::kTooMany},
                 {"0", "4", CreditMsg::kNoCount},
                 {"3", "13", CreditMsg::kNoStartMonth}};
    for (const auto& c : cases) {
        typeBox(0, c.count);
        typeBox(1, c.month);
        enter();
        ASSERT_FALSE(prompts.isEmpty());
        EXPECT_EQ(prompts.last(), c.message) << c.count << " " << c.month;
        EXPECT_EQ(w->shownPlan().Count, 1);
        EXPECT_EQ(w->shownPlan().Dates[0], 20050531);
    }
}

// The number of payments and the starting month as the suite tries its number boxes: OK hands
// back a plan of the figure read, or refuses the box naming it and hands back nothing.
TEST_F(CreditPlanWindow, TheCountAndTheMonthReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    platform::testing::forEachSuiteNumberBox("frmBunkatu", [&](const SuiteNumberBox& b) {
        const bool count = QLatin1String(b.box) == QLatin1String("Txt1_0");
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            if (w) delete w.data();
            heard = Heard{};
            return open(1, 20050410, 120000);
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            // Clicked as a person clicks it: the box left is checked first.
            QTest::mouseClick(w->findChild<QAbstractButton*>("btn1_1"), Qt::LeftButton);
            QApplication::processEvents();
            if (!heard.events.contains("Bunkatu")) return std::nullopt;
            if (count) return heard.plan.Count;
            return heard.plan.Dates.empty() ? 0 : heard.plan.Dates[0] / 100 % 100;
        };
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

TEST_F(CreditPlanWindow, AnEditedAmountChangesTheTotalAndAYearBefore1980IsRefused)
{
    open(1, 20050410, 10000);
    auto* g = w->planGrid();
    g->Select(1, 4);
    g->EditCell();
    g->setEditText("8000");
    QTest::keyClick(g->findChild<QLineEdit*>("flexEditor"), Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), "8,000");
    EXPECT_EQ(w->total(), 8000);
    g->Select(1, 1);
    g->EditCell();
    g->setEditText("1979");
    QTest::keyClick(g->findChild<QLineEdit*>("flexEditor"), Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), "2005");
    EXPECT_EQ(w->shownPlan().Dates[0], 20050531);
}

// The plan window's Enter checks its boxes and cells only: it hands nothing back and does not
// close, since OK and Cancel are pressed by the user alone.
TEST_F(CreditPlanWindow, EnterInABoxTheGridOrItsEditorHandsNothingBack)
{
    open(1, 20050410, 10000);
    QApplication::setActiveWindow(w);
    auto* g = w->planGrid();
    const auto enterIn = [&](QWidget* widget) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
    };
    for (QComboBox* combo : w->findChildren<QComboBox*>()) enterIn(combo);
    enterIn(box(0));
    enterIn(box(1));
    enterIn(g);
    g->Select(1, 4);
    g->EditCell();
    g->setEditText("8000");
    enterIn(g->findChild<QLineEdit*>("flexEditor"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(heard.events.isEmpty()) << heard.events.join("|").toStdString();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    EXPECT_EQ(w->total(), 8000);
}

TEST_F(CreditPlanWindow, TheBonusPaymentFollowsTheSeasonChosen)
{
    open(1, 20050615, 50000);
    exec(set(), "UPDATE クレジットカード SET HikiDay=10 WHERE CreditCd=1");
    delete w.data();
    open(1, 20050615, 50000);
    press("optBonusAll");
    EXPECT_TRUE(w->findChild<QRadioButton*>("optBonus_0")->isChecked());
    EXPECT_EQ(w->shownPlan().Dates[0], 20050710);
    press("optBonus_1");
    EXPECT_EQ(w->shownPlan().Dates[0], 20051210);
    EXPECT_EQ(cell(1, 1), "2005/12/12");  // the 10th is a Saturday
    press("btn1_1");
    EXPECT_EQ(heard.plan.Count, 1);
    EXPECT_EQ(heard.bonus, 1);
    EXPECT_EQ(heard.total, 50000);
}

TEST_F(CreditPlanWindow, CashHandsBackOnlyTheEmptyCard)
{
    open(1, 20050410, 10000);
    auto* combo = w->findChild<QComboBox*>("cboCredit");
    const int cash = combo->findText("現金");
    combo->setCurrentIndex(cash);
    emit combo->activated(cash);
    EXPECT_EQ(w->findChild<QLabel*>("lblKouzaNm")->text(), CreditMsg::kCashLine);
    press("btn1_1");
    EXPECT_EQ(heard.events, (QStringList{"Credit:"}));
    EXPECT_EQ(heard.code, 0);
}

TEST_F(CreditPlanWindow, ARevolvingPurchaseShowsTheStoredScheduleAndItsUses)
{
    exec(data(), "DELETE FROM クレジットリボ");
    exec(data(), "INSERT INTO クレジットリボ VALUES(2,20050510,0,20050415,10000,20000)");
    exec(data(), "INSERT INTO クレジットリボ VALUES(2,20050510,1,20050415,370,0)");
    exec(data(), "INSERT INTO クレジットリボ VALUES(2,20050610,0,20050515,10000,10000)");
    exec(data(), "DELETE FROM 出納帳リボ");
    exec(data(), "INSERT INTO 出納帳リボ VALUES(1,-1,20050401,2,1,1,12000)");
    open(2, 20050410, 18000, 1);
    EXPECT_EQ(w->windowTitle(), "リボ払い");
    EXPECT_TRUE(w->findChild<QRadioButton*>("optRevo")->isChecked());
    EXPECT_EQ(cell(1, 0), "2005/05/10");
    EXPECT_EQ(cell(1, 1), "10,000");
    EXPECT_EQ(cell(1, 2), "370");
    EXPECT_EQ(cell(2, 1), "10,000");
    EXPECT_EQ(w->planGrid()->Rows(), 14);
    EXPECT_EQ(w->totalGrid()->TextMatrix(0, 1), "20000");
    QStringList uses;
    credittest::whenModal(
        [&](QWidget* d) {
            auto* g = d->findChild<platform::flexgrid::FlexGrid*>("vsFlexArray1");
            for (int r = 1; r < g->Rows(); ++r) uses << g->TextMatrix(r, 1);
            credittest::click(d, "Command1");
        },
        w);
    press("cmdRevo");
    ASSERT_FALSE(uses.isEmpty());
    EXPECT_EQ(uses.first(), CreditMsg::kCarriedOver);
    press("btn1_1");
    EXPECT_EQ(heard.events, (QStringList{"Credit:JCB", "Revo"}));
    EXPECT_EQ(heard.code, 2);
}

// A change of card makes the instalments one payment on the new card's first withdrawal date and
// keeps the bonus payment.
TEST_F(CreditPlanWindow, AnotherCardResetsTheInstalmentsAndKeepsTheBonusPlan)
{
    open(1, 20050410, 30000);
    typeBox(0, "3");
    typeBox(1, "6");
    enter();
    ASSERT_EQ(w->shownPlan().Count, 3);
    press("optBonusAll");
    ASSERT_EQ(w->shownPlan().Dates[0], 20050731);
    press("optBunkatu");
    EXPECT_EQ(w->shownPlan().Count, 3);
    auto* combo = w->findChild<QComboBox*>("cboCredit");
    const int jcb = combo->findText("JCB");
    combo->setCurrentIndex(jcb);
    emit combo->activated(jcb);
    EXPECT_TRUE(w->findChild<QRadioButton*>("optBunkatu")->isChecked());
    ASSERT_EQ(w->shownPlan().Count, 1);
    EXPECT_EQ(w->shownPlan().Dates[0], 20050510);
    EXPECT_EQ(w->shownPlan().Prices[0], 30000);
    EXPECT_EQ(w->planGrid()->Rows(), 2);
    EXPECT_TRUE(w->findChild<QRadioButton*>("optRevo")->isEnabled());
    // The kept bonus payment, in July, is not in the new card's summer month (August): the
    // season is chosen anew as winter and the payment dated on the new card's winter bonus.
    press("optBonusAll");
    EXPECT_TRUE(w->findChild<QRadioButton*>("optBonus_1")->isChecked());
    EXPECT_EQ(w->shownPlan().Dates[0], 20051210);
    EXPECT_EQ(w->shownPlan().Prices[0], 30000);
    press("btn1_1");
    EXPECT_EQ(heard.events, (QStringList{"Credit:JCB", "Bunkatu"}));
    EXPECT_EQ(heard.bonus, 1);
    EXPECT_EQ(heard.plan.Count, 1);
}

// A schedule longer than the grid's thirteen rows gets a row per month; the totals row shows
// plain digits.
TEST_F(CreditPlanWindow, ALongRevolvingScheduleGetsARowPerMonth)
{
    exec(data(), "DELETE FROM クレジットリボ");
    for (int i = 0; i < 20; ++i) {
        const int month = 5 + i;
        const int ymd = (2005 + (month - 1) / 12) * 10000 + ((month - 1) % 12 + 1) * 100 + 10;
        exec(
            data(),
            QString("INSERT INTO クレジットリボ VALUES(2,%1,0,%2,1500,0)").arg(ymd).arg(ymd - 100));
    }
    open(2, 20050410, 30000, 1);
    EXPECT_EQ(w->planGrid()->Rows(), 21);
    EXPECT_EQ(cell(20, 0), "2006/12/10");
    EXPECT_EQ(cell(20, 1), "1,500");
    EXPECT_EQ(w->totalGrid()->TextMatrix(0, 1), "30000");
    EXPECT_EQ(w->totalGrid()->TextMatrix(0, 2), "0");
}

// A purchase on a card cancelled since shows no card in the list but the card's account, and OK
// hands the empty name back with the card's code.
TEST_F(CreditPlanWindow, APurchaseOnACancelledCardKeepsItsCode)
{
    exec(set(), "UPDATE クレジットカード SET CancelFlg=1 WHERE CreditCd=1");
    int16_t n = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    open(1, 20050410, 10000);
    EXPECT_EQ(w->findChild<QComboBox*>("cboCredit")->currentIndex(), -1);
    EXPECT_EQ(w->findChild<QLabel*>("lblKouzaNm")->text(), "みらい銀行");
    press("btn1_1");
    ASSERT_FALSE(heard.events.isEmpty());
    EXPECT_EQ(heard.events.first(), "Credit:");
    EXPECT_EQ(heard.code, 1);
}

// The use list sorts the purchase not stored yet in among the stored uses by its date; large
// amounts keep their separators.
TEST_F(CreditPlanWindow, TheUseListSortsUnsavedPurchasesAmongTheStoredOnes)
{
    exec(data(), "DELETE FROM 出納帳リボ");
    exec(data(), "INSERT INTO 出納帳リボ VALUES(1,-1,20050401,2,1,-1,1234567890)");
    exec(data(), QString("INSERT INTO 出納帳リボ VALUES(1,%1,20050420,2,1,2,5000)")
                     .arg(scalar(set(),
                                 "SELECT HmkSeqCd FROM 費目 WHERE HmkType=1 AND "
                                 "HmkLevel=0")
                              .toInt()));
    SuitouRecord r = row(1, 1, 20050410, 18000, 0);
    r.CreditCd = 2;
    r.RevoFlg = 1;
    basRevo::SubSetSuitouRow(r);
    frmCreditRevoList list;
    list.setCode(2);
    list.show();
    auto* g = list.findChild<platform::flexgrid::FlexGrid*>("vsFlexArray1");
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 0), "2005/04/01");
    EXPECT_EQ(g->TextMatrix(1, 1), CreditMsg::kCarriedOver);
    EXPECT_EQ(g->TextMatrix(1, 2), "1,234,567,890");
    EXPECT_EQ(g->TextMatrix(2, 0), "2005/04/10");
    EXPECT_EQ(g->TextMatrix(2, 2), "18,000");
    EXPECT_EQ(g->TextMatrix(3, 0), "2005/04/20");
    EXPECT_EQ(g->TextMatrix(3, 2), "5,000");
}

}  // namespace
}  // namespace homeledger
