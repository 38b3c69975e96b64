// The card's payment terms as the dialog shows them and as OK hands them back to the register.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "common/ui/basModalShow.h"
#include "homeledger/credit/frmCreditSetRevo.h"
#include "homeledger/credit/tests/CreditRevoDialog.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

class CreditRevoTerms : public credittest::CreditRevoDialog
{
protected:
    void open(const CreditRecord& r) { openOn(r); }
    template <class T>
    T* child(const char* name)
    {
        // findChild gives null when name or type does not match, and the helpers use the result
        // unchecked, so these names must follow the dialog's object names.
        return dialog->findChild<T*>(name);
    }
    QString text(const char* name) { return child<QLineEdit>(name)->text(); }
    void ok()
    {
        QTest::mouseClick(child<QPushButton>("cmdClose"), Qt::LeftButton);
        // Runs whatever the click left queued, before a test reads took or the record.
        QApplication::processEvents();
    }
    // Keys go in at the cursor, so the old text is selected and deleted first; an empty typed
    // value just leaves the box empty.
    void retype(const char* name, const char* typed)
    {
        auto* box = child<QLineEdit>(name);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
    }
};

// Bonus months of 0 show as 8 and 12, and OK writes those back, so the record does not return with
// its zeros.
TEST_F(CreditRevoTerms, ACardWithoutTermsShowsZerosAndTheUsualBonusMonths)
{
    CreditRecord empty;
    empty.Bonus1 = 0;
    empty.Bonus2 = 0;
    open(empty);
    EXPECT_EQ(text("txtLimit"), QStringLiteral("0"));
    for (int i = 0; i < 5; ++i) {
        // The temporary byte array lives until text() has returned, so the pointer stays valid for
        // the lookup.
        EXPECT_EQ(text(QStringLiteral("Text4_%1").arg(i).toLatin1().constData()), "0");
        EXPECT_EQ(text(QStringLiteral("Text5_%1").arg(i).toLatin1().constData()), "0");
    }
    EXPECT_EQ(child<QComboBox>("cboTuki_0")->currentText(), QStringLiteral("8"));
    EXPECT_EQ(child<QComboBox>("cboTuki_1")->currentText(), QStringLiteral("12"));
    EXPECT_FALSE(child<QCheckBox>("chkRevo")->isChecked());
    ok();
    ASSERT_TRUE(took);
    EXPECT_EQ(kakei().CreditRec.Bonus1, 8);
    EXPECT_EQ(kakei().CreditRec.Bonus2, 12);
    EXPECT_EQ(kakei().CreditRec.RevoFlg, 0);
}

// Limits of eight and nine digits show with their separators in more places than can be typed;
// they come back whole.
TEST_F(CreditRevoTerms, ALargeStoredLimitAndBandComeBackWhole)
{
    CreditRecord r;
    r.RevoFlg = 1;
    r.RevoLimitPrice = 123456789;
    // Rates are held in hundredths of a percent: 1550 is 15.5 %.
    r.RevoChargRate = 1550;
    r.RevoPayFrom[0] = 10000000;
    r.RevoPayTo[0] = 5000;
    r.Bonus1 = 7;
    // A second bonus month earlier in the year than the first is kept in its place, not swapped.
    r.Bonus2 = 1;
    open(r);
    EXPECT_EQ(text("txtLimit"), QStringLiteral("123,456,789"));
    EXPECT_EQ(text("Text4_0"), QStringLiteral("10,000,000"));
    EXPECT_EQ(child<QComboBox>("cboTuki_1")->currentText(), QStringLiteral("1"));
    ok();
    ASSERT_TRUE(took) << prompts.join("|").toStdString();
    EXPECT_EQ(kakei().CreditRec.RevoLimitPrice, 123456789);
    EXPECT_EQ(kakei().CreditRec.RevoPayFrom[0], 10000000);
    EXPECT_EQ(kakei().CreditRec.RevoChargRate, 1550);
    EXPECT_EQ(kakei().CreditRec.Bonus1, 7);
    EXPECT_EQ(kakei().CreditRec.Bonus2, 1);
}

// Only the first two bands are compared; a later band out of order is taken.
TEST_F(CreditRevoTerms, BandsAfterTheSecondAreNotCompared)
{
    CreditRecord r;
    r.RevoFlg = 1;
    r.RevoLimitPrice = 300000;
    r.RevoChargRate = 1500;
    r.RevoPayFrom = {100000, 200000, 50000, 0, 0};
    r.RevoPayTo = {5000, 10000, 3000, 0, 0};
    open(r);
    ok();
    EXPECT_TRUE(took) << prompts.join("|").toStdString();

    // Now the second band, 50,000, lies below the first, 100,000, and OK is refused. Opening again
    // resets took but not prompts, so value(0) would also reveal a message from the first OK.
    r.RevoPayFrom = {100000, 50000, 0, 0, 0};
    r.RevoPayTo = {5000, 3000, 0, 0, 0};
    open(r);
    ok();
    EXPECT_FALSE(took);
    EXPECT_EQ(prompts.value(0), QStringLiteral("データを正しく入力してください。"));
}

// The minimum shares RevoPayFrom[0] with the first band: 3000 replaces 100000 there, while
// RevoPayTo[0] and the second band stay. The typed 2.5 is stored as 250.
TEST_F(CreditRevoTerms, ARateWithAMinimumLeavesTheOtherBandsAsTheyWere)
{
    CreditRecord r;
    r.RevoFlg = 1;
    r.RevoLimitPrice = 300000;
    r.RevoChargRate = 1500;
    r.RevoPayFrom = {100000, 200000, 0, 0, 0};
    r.RevoPayTo = {5000, 10000, 0, 0, 0};
    open(r);
    child<QRadioButton>("optPayment_1")->click();
    retype("txtTeiritu", "2.5");
    retype("txtMinimum", "3000");
    ok();
    ASSERT_TRUE(took) << prompts.join("|").toStdString();
    const CreditRecord& s = kakei().CreditRec;
    EXPECT_EQ(s.RevoPaymentFlg, 1);
    EXPECT_EQ(s.RevoPayRate, 250);
    EXPECT_EQ(s.RevoPayFrom[0], 3000);
    EXPECT_EQ(s.RevoPayFrom[1], 200000);
    EXPECT_EQ(s.RevoPayTo[0], 5000);

    // s refers to the record OK just wrote, so this shows the stored rate terms: the 3000 appears
    // as the minimum and the first band's box stays empty.
    open(s);
    EXPECT_TRUE(child<QRadioButton>("optPayment_1")->isChecked());
    EXPECT_EQ(text("Text4_0"), QString());
    EXPECT_EQ(text("txtMinimum"), QStringLiteral("3000"));
}

// Unticking clears RevoFlg but keeps the limit; the emptied minimum overwrites the stored 3000
// with 0.
TEST_F(CreditRevoTerms, UntickedRevolvingStoresWithoutChecksAndAnEmptyMinimumIsZero)
{
    CreditRecord r;
    r.RevoFlg = 1;
    r.RevoPaymentFlg = 1;
    r.RevoLimitPrice = 300000;
    r.RevoChargRate = 1500;
    r.RevoPayRate = 250;
    r.RevoPayFrom[0] = 3000;
    open(r);
    // click() toggles, so this unticks only because RevoFlg 1 opened the box ticked.
    child<QCheckBox>("chkRevo")->click();
    retype("txtMinimum", "");
    ok();
    ASSERT_TRUE(took) << prompts.join("|").toStdString();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(kakei().CreditRec.RevoFlg, 0);
    EXPECT_EQ(kakei().CreditRec.RevoPayFrom[0], 0);
    EXPECT_EQ(kakei().CreditRec.RevoLimitPrice, 300000);
}

}  // namespace
}  // namespace homeledger
