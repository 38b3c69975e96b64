#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "common/ui/basModalShow.h"
#include "homeledger/credit/frmCreditSetRevo.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/testsupport/LedgerFixture.h"

// The card's payment details dialog opened on a card's stored terms, its messages answered OK
// and kept, and whether OK handed the terms back.
namespace homeledger::credittest {

class CreditRevoDialog : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        dialog.reset();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    void openOn(const CreditRecord& r)
    {
        kakei().CreditRec = r;
        dialog = std::make_unique<frmCreditSetRevo>();
        took = false;
        QObject::connect(dialog.get(), &frmCreditSetRevo::CmdOk, [this] { took = true; });
        dialog->show();
    }

    std::unique_ptr<frmCreditSetRevo> dialog;
    bool took = false;
    QStringList prompts;
};

}  // namespace homeledger::credittest
