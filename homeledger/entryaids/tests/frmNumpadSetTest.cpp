#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/frmNumpadSet.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;

class NumpadSet : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = m_root + "/suitou.ini";
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(common::basModalShow::vbOK);
        });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    static QString storedRate()
    {
        return common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "税率", "", 10, kakei().SuitouIniPath);
    }
    QStringList prompts;
};

// The calculator's tax rate as the suite tries its number boxes.
const platform::testing::SuiteNumberBox kRateBox = {
    "homeledger", "frmNumpadSet", "txt", "税率", platform::text::NumberKind::Whole, "10"};

// OK stores the rate read, in the ledger and its settings file, or the rate is refused naming
// the box, the dialog stays and the rate before is kept (never 0).
TEST_F(NumpadSet, TheRateReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    std::unique_ptr<frmNumpadSet> w;
    platform::testing::SuiteNumberWindow window;
    window.open = [&]() -> QWidget* {
        QFile::remove(kakei().SuitouIniPath);
        kakei().ZeiRitu = 5;
        w = std::make_unique<frmNumpadSet>();
        w->show();
        QCoreApplication::processEvents();
        auto* calc = w->findChild<QCheckBox*>("chkCalc");
        if (calc == nullptr || !calc->isChecked()) return nullptr;
        return w.get();
    };
    window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
        QTest::mouseClick(w->findChild<QPushButton*>("btn_0"), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (w->isVisible()) {
            EXPECT_EQ(kakei().ZeiRitu, 5) << "the rate before is kept";
            EXPECT_EQ(storedRate(), QString()) << "nothing stored";
            return std::nullopt;
        }
        EXPECT_EQ(storedRate(), QString::number(kakei().ZeiRitu));
        return kakei().ZeiRitu;
    };
    window.close = [&] { w.reset(); };
    SCOPED_TRACE("frmNumpadSet.txt");
    platform::testing::expectSuiteNumberCases(kRateBox, window, prompts);
}

// The rate box closes the input method when it gets the focus, whatever state it was left in.
TEST_F(NumpadSet, TheRateBoxClosesTheInputMethod)
{
    frmNumpadSet w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* rate = w.findChild<QLineEdit*>("txt");
    common::basApi::SubImeMode(rate, 1);
    ASSERT_FALSE(rate->inputMethodHints() & Qt::ImhPreferLatin);
    w.findChild<QPushButton*>("btn_0")->setFocus();
    rate->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rate->inputMethodHints() & Qt::ImhPreferLatin);
}

}  // namespace
}  // namespace homeledger
