/*
 * Opens the account transfer dialog in its own modal loop and checks which two accounts it hands
 * back to its opener. The fixture replaces the stored accounts with two open ones and a cancelled
 * one, then loads the account list the dialog offers. A test gives the dialog a mode, an item and
 * two codes, inspects the boxes and presses a button from inside the loop. The opener records the
 * answer, which is checked after the loop has ended.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/masters/frmKouzaHurikae.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

class Opener : public QObject, public Kouza2Receiver
{
public:
    void Kouza2Notify(QString& s1, QString& s2, int16_t& c1, int16_t& c2) override
    {
        // Both codes are turned into text so that one answer fits a single list: names at 0 and 1,
        // codes at 2 and 3.
        answers.push_back({s1, s2, QString::number(c1), QString::number(c2)});
    }
    std::vector<QStringList> answers;
};

class Transfer : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(3,0,'普通預金','','','',0,'',0,0)");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(7,0,'定期預金','','','',0,'',0,0)");
        // The ninth value marks account 8 as cancelled; accounts 3 and 7 have 0 there.
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(8,0,'旧口座','','','',0,'',1,0)");
        int16_t count = 0;
        // Has to follow the inserts, since it reads the accounts into KouzaTbl.
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, count);
    }
    // Opens the dialog modally as the openers do and lets act press its buttons.
    void run(int mode, int item, int code, int code2, std::function<void(frmKouzaHurikae&)> act)
    {
        frmKouzaHurikae dialog;
        dialog.SetForm(&opener);
        dialog.SetMode(mode, item, code, code2);
        // Queued before exec(), which blocks until the dialog closes. act therefore has to press a
        // button that closes it, or the test hangs.
        QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
        dialog.exec();
    }
    static QString chosen(frmKouzaHurikae& d, int i)
    {
        return QString::number(
            d.findChild<QComboBox*>(QString("cmb_%1").arg(i))->currentData().toInt());
    }
    Opener opener;
};

struct PresetCase
{
    const char* name;
    int item;
    const char* source;
    const char* target;
};

class Presets : public Transfer, public ::testing::WithParamInterface<PresetCase>
{
};

TEST_P(Presets, BothSidesFollowTheItem)
{
    const PresetCase& c = GetParam();
    // Both cases pass codes 3 and 7 in the same order. Item 5 keeps them as source 3 and target 7,
    // while item 6 swaps them.
    run(0, c.item, 3, 7, [&c](frmKouzaHurikae& d) {
        EXPECT_EQ(chosen(d, 0), c.source);
        EXPECT_EQ(chosen(d, 1), c.target);
        d.findChild<QPushButton*>("btn_0")->click();
    });
    ASSERT_EQ(opener.answers.size(), 1u);
    EXPECT_EQ(opener.answers[0].mid(2), (QStringList{c.source, c.target}));
}

INSTANTIATE_TEST_SUITE_P(Items, Presets,
                         ::testing::Values(PresetCase{"TransferIn", 6, "7", "3"},
                                           PresetCase{"TransferOut", 5, "3", "7"}),
                         [](const ::testing::TestParamInfo<PresetCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Transfer, CancelSendsNoAccounts)
{
    run(0, 6, 3, 7, [](frmKouzaHurikae& d) { d.findChild<QPushButton*>("btn_1")->click(); });
    ASSERT_EQ(opener.answers.size(), 1u);
    // Cancelling still notifies the opener once, with -1 for both codes.
    EXPECT_EQ(opener.answers[0], (QStringList{"", "", "-1", "-1"}));
}

TEST_F(Transfer, AFixedAccountPaysAndACancelledPresetIsShownButNotChosen)
{
    run(1, 5, 3, 8, [](frmKouzaHurikae& d) {
        EXPECT_EQ(d.findChild<QLabel*>("lblKouzaNm_0")->text(), "普通預金");
        EXPECT_EQ(d.findChild<QLabel*>("lblKaiyaku2")->text(), "旧口座(解約済)");
        d.findChild<QPushButton*>("btn_0")->click();
    });
    ASSERT_EQ(opener.answers.size(), 1u);
    // Account 8 appears in the label, but the target goes back as code 0 with no name.
    EXPECT_EQ(opener.answers[0], (QStringList{"普通預金", "", "3", "0"}));
}

}  // namespace
}  // namespace homeledger
