#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/frmSuitouSet.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

class SettingsHub : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = m_root + "suitou.ini";
    }
};

TEST_F(SettingsHub, SaveModeIsChosenThroughTheHubAndStored)
{
    common::WindowRegistry::Scoped mode(frmHozonMode::kFormName, [](QWidget* parent) {
        auto* d = new frmHozonMode(parent);
        // The user picks 確認モード and presses OK.
        QTimer::singleShot(0, d, [d] {
            d->findChild<QRadioButton*>("optMode_1")->setChecked(true);
            d->findChild<QPushButton*>("Btn_0")->click();
        });
        return d;
    });
    frmSuitouSet hub;
    bool unloaded = false;
    QObject::connect(&hub, &frmSuitouSet::ULoadForm, [&] { unloaded = true; });
    hub.show();
    // No card editor in this program yet, and no FeliCa option.
    EXPECT_FALSE(hub.findChild<QPushButton*>("btn_2")->isEnabled());
    EXPECT_FALSE(hub.findChild<QPushButton*>("btn_15")->isVisible());
    hub.findChild<QPushButton*>("btn_7")->click();
    EXPECT_EQ(kakei().HozonMode, 1);
    EXPECT_EQ(common::basApi::FncGetIniInt("出納帳の保存", "モード", 0, kakei().SuitouIniPath), 1);
    hub.findChild<QPushButton*>("btn_99")->click();
    EXPECT_TRUE(unloaded);
}

TEST_F(SettingsHub, AnyStoredModeButZeroReadsAsConfirm)
{
    common::basApi::SubWriteIni("出納帳の保存", "モード", "5", kakei().SuitouIniPath);
    frmHozonMode d;
    EXPECT_TRUE(d.findChild<QRadioButton*>("optMode_1")->isChecked());
    d.close();
    EXPECT_EQ(common::basApi::FncGetIniInt("出納帳の保存", "モード", 0, kakei().SuitouIniPath), 1);
}

}  // namespace
}  // namespace homeledger
