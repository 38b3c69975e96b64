/*
 * Prepares the ledger that the passbook's print and window tests start from. SetUp writes the
 * accounts and the card's payment item to the settings database and fills the account and card
 * tables in memory with matching values, so a change to one side needs the same change on the
 * other. It also answers message boxes without a user, logging each prompt. Tests then store rows
 * with put() before reading or opening the month, and count saved rows with stored().
 */
#pragma once

// A ledger with the accounting year April 2005 to March 2006 (calendar months), two ordinary
// accounts and an asset account, and a card withdrawn from the first account.
#include <QStringList>

#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger::passbooktest {

class PassbookMonth : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
        kakei().SyukeiOpt = 0;
        kakei().HozonMode = 0;
        auto* set = kakei().DbKakeiset.get();
        exec(set, "INSERT INTO 口座 VALUES(1,0,'普通預金','','','',100000,'',0,1)");
        exec(set, "INSERT INTO 口座 VALUES(2,0,'貯蓄預金','','','',50000,'',0,2)");
        exec(set, "INSERT INTO 口座 VALUES(3,1,'定期','','','',0,'',0,3)");
        exec(set, "INSERT INTO 費目 VALUES(2,11,7,11,1,'Aカード支払','','',0,0,0,1,0)");
        kakei().KouzaTbl = {KouzaListRec{0, "普通預金", 1, 100000, 0, ""},
                            KouzaListRec{0, "貯蓄預金", 2, 50000, 0, ""},
                            KouzaListRec{1, "定期", 3, 0, 0, ""}};
        // Ties the card to payment item 11 and account 1, so April's withdrawal falls on 20050427.
        CreditListRec card;
        card.CreditCd = 1;
        card.PayHmkSeqCd = 11;
        card.PayHmkNm = "Aカード支払";
        card.CreditNm = "Aカード";
        card.BankCd = 1;
        card.HikiDay = 27;
        kakei().CreditTbl = {card};
        basHimoku::SubLoadHimokuTbl();
        // Reads answer at each prompt, so a test can change it midway. The lambda holds this,
        // hence its removal in TearDown.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return answer;
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }

    // A stored passbook row of an account.
    void put(uint8_t type, int32_t item, int32_t date, int32_t price, int16_t account,
             uint8_t syurui = 3, int16_t tenki = 0)
    {
        SuitouRecord r = row(type, item, date, price, ++m_seq);
        r.KouzaCd = account;
        r.SyuruiFlg = syurui;
        // The two rows of a transfer carry the same number here.
        r.TenkiCd = tenki;
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    int stored(const QString& where)
    {
        return kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, where);
    }

    QStringList prompts;
    int16_t answer = common::basModalShow::vbYes;
    int32_t m_seq = 0;
};

}  // namespace homeledger::passbooktest
