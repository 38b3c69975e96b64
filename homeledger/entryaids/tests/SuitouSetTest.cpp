#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <utility>

#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiCalledWindow.h"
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

// Stands in for the initial settings: remembers for which ledger and caller it started.
class StandInSyokiSet : public QDialog, public KakeiCalledWindow
{
public:
    using QDialog::QDialog;
    bool SubCallStart(int16_t kakeiCd, QWidget* caller) override
    {
        code = kakeiCd;
        opener = caller;
        setAttribute(Qt::WA_DeleteOnClose);
        show();
        return true;
    }
    int16_t code = 0;
    QWidget* opener = nullptr;
};

// 初期設定 is for the ledger chosen in the owner's ledger list (the open one while the list
// stands on the new-ledger entry); the hub stays usable and passes the closing on.
TEST_F(SettingsHub, InitialSettingsAreForTheLedgerChosenInTheOwnersList)
{
    QPointer<StandInSyokiSet> started;
    common::WindowRegistry::Scoped syoki("frmSyokiSet", [&started](QWidget* parent) {
        started = new StandInSyokiSet(parent);
        return started.data();
    });
    kakei().KakeiCd = 3;
    QWidget owner;
    auto* ledgers = new QComboBox(&owner);
    ledgers->setObjectName("cmbKSel");
    ledgers->addItem("わが家", 3);
    ledgers->addItem("実家", 7);
    ledgers->addItem("<<新規家計簿作成>>", -1);
    frmSuitouSet hub;
    hub.SetForm(&owner);
    QSignalSpy told(&hub, &frmSuitouSet::SyokiSet);
    hub.show();
    for (const auto& [row, expected] : {std::pair{1, 7}, std::pair{2, 3}}) {
        ledgers->setCurrentIndex(row);
        hub.findChild<QPushButton*>("btn_10")->click();
        ASSERT_FALSE(started.isNull());
        EXPECT_EQ(started->code, expected);
        EXPECT_EQ(started->opener, &owner);
        EXPECT_TRUE(hub.isEnabled());
        started->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(started.isNull());
    }
    EXPECT_EQ(told.size(), 2);
    hub.close();
}

// Stands in for the data reset and the year dialogs: remembers the window it must tell and
// closes at once.
class StandInYearDialog : public QDialog, public KakeiModalWindow
{
public:
    explicit StandInYearDialog(QWidget* parent, QWidget** told) : QDialog(parent), m_told(told)
    {
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    void SetForm(QWidget* caller) override { *m_told = caller; }

private:
    QWidget** m_told;
};

// ﾃﾞｰﾀの初期化, 次年度繰越 and 他年度呼出し are given the ledger window, which they tell when its
// year or lists changed.
TEST_F(SettingsHub, TheYearDialogsAreGivenTheLedgerWindow)
{
    QWidget owner;
    frmSuitouSet hub;
    hub.SetForm(&owner);
    hub.show();
    for (const auto& [button, form] :
         {std::pair{"btn_11", "frmDatInit"}, std::pair{"btn_12", "frmNendoSime"},
          std::pair{"btn_13", "frmNendoChange"}}) {
        QWidget* told = nullptr;
        common::WindowRegistry::Scoped dialog(
            form, [&told](QWidget* parent) { return new StandInYearDialog(parent, &told); });
        hub.findChild<QPushButton*>(button)->click();
        EXPECT_EQ(told, &owner) << form;
        EXPECT_TRUE(hub.isEnabled()) << form;
    }
    hub.close();
}

}  // namespace
}  // namespace homeledger
