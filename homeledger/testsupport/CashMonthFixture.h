#pragma once

// A ledger with the accounting year 2005-04 to 2006-03 (calendar months), WorkDate in April,
// and helpers to put rows and budgets straight into the yearly database.
#include <gtest/gtest.h>

#include <QDate>
#include <QTest>
#include <memory>

#include "common/ui/basModalShow.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger::cashtest {

// The cash book as a person opens it: shown at the given size and on the screen.
inline std::unique_ptr<frmSuitouG> OpenCashBook(const QSize& size)
{
    auto w = std::make_unique<frmSuitouG>();
    w->resize(size);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
}

class CashMonth : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
        kakei().SyukeiOpt = 0;
        basHimoku::SubLoadHimokuTbl();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return int16_t(common::basModalShow::vbYes);
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }

    std::unique_ptr<frmSuitouG> open() { return OpenCashBook(QSize(1200, 700)); }

    // A stored row; seq numbers itself per date.
    void put(SuitouRecord r)
    {
        r.SuitouSeqNo = ++m_seq;
        r.DispNo = m_seq;
        if (r.SyuruiFlg == 0) r.SyuruiFlg = 1;
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    void budget(uint8_t type, int32_t item, int month, int32_t price)
    {
        exec(kakei().DbKakeiData.get(), QStringLiteral("INSERT INTO 予算 VALUES (%1, %2, %3, %4)")
                                            .arg(month)
                                            .arg(type)
                                            .arg(item)
                                            .arg(price));
    }

    QStringList prompts;
    int32_t m_seq = 0;
};

}  // namespace homeledger::cashtest
