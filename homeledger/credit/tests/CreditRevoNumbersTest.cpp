// The card's payment details as a person fills them in: every figure box of the dialog reads the
// suite's number cases right or refuses them naming the box, and OK stores nothing then.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "common/ui/basModalShow.h"
#include "homeledger/credit/frmCreditSetRevo.h"
#include "homeledger/credit/tests/CreditRevoDialog.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger {
namespace {

using platform::testing::SuiteNumberBox;

class CreditRevoNumbers : public credittest::CreditRevoDialog
{
protected:
    static bool byRate(const SuiteNumberBox& b)
    {
        return QLatin1String(b.box) == QLatin1String("txtTeiritu") ||
               QLatin1String(b.box) == QLatin1String("txtMinimum");
    }
    // The dialog opened on stored terms that OK takes as they are, paid by a fixed amount, or by
    // a rate for the boxes of the rate.
    QWidget* open(const SuiteNumberBox& b)
    {
        CreditRecord r;
        r.RevoFlg = 1;
        r.RevoLimitPrice = 300000;
        r.RevoChargRate = 1500;
        if (byRate(b)) {
            r.RevoPaymentFlg = 1;
            r.RevoPayRate = 250;
            r.RevoPayFrom[0] = 3000;
        } else {
            r.RevoPayFrom[0] = 50000;
            r.RevoPayTo[0] = 5000;
        }
        openOn(r);
        return dialog.get();
    }
    // OK pressed; the figure the box's term took, or nothing when OK stored nothing.
    std::optional<double> take(const SuiteNumberBox& b)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        QApplication::processEvents();
        if (!took) return std::nullopt;
        const CreditRecord& r = kakei().CreditRec;
        const QLatin1String box(b.box);
        if (box == QLatin1String("txtLimit")) return r.RevoLimitPrice;
        if (box == QLatin1String("txtRate")) return r.RevoChargRate / 100.0;
        if (box == QLatin1String("Text4_0")) return r.RevoPayFrom[0];
        if (box == QLatin1String("Text5_0")) return r.RevoPayTo[0];
        if (box == QLatin1String("txtTeiritu")) return r.RevoPayRate / 100.0;
        if (box == QLatin1String("txtMinimum")) return r.RevoPayFrom[0];
        ADD_FAILURE() << "no term for " << b.box;
        return std::nullopt;
    }
};

TEST_F(CreditRevoNumbers, EveryBoxReadsTheSuitesNumberCases)
{
    platform::testing::forEachSuiteNumberBox("frmCreditSetRevo", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        window.open = [&] { return open(b); };
        window.take = [&](const SuiteNumberBox& box) { return take(box); };
        window.close = [&] { dialog.reset(); };
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

// A rate above 100 % is told and emptied as before; a figure corrected after a refusal is
// stored as the box then shows it.
TEST_F(CreditRevoNumbers, ARateAboveAHundredIsToldAndACorrectedBoxIsStored)
{
    const SuiteNumberBox rate{
        "homeledger", "frmCreditSetRevo", "txtRate", "手数料", platform::text::NumberKind::Decimal,
        "15"};
    open(rate);
    auto* box = dialog->findChild<QLineEdit*>("txtRate");
    platform::testing::putInto(box, platform::testing::InputWay::Keys, QStringLiteral("100.5"));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(prompts.isEmpty());
    platform::testing::putInto(box, platform::testing::InputWay::Keys, QStringLiteral("1e"));
    EXPECT_EQ(box->text(), QStringLiteral("1e"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "2.5");
    prompts.clear();
    EXPECT_EQ(take(rate), 12.5);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
}

}  // namespace
}  // namespace homeledger
