#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "homeledger/data/basIOKouza.h"

// The work of the account editor without widgets: the accounts of table 口座 (kakeiset.mdb)
// and their opening balances in 残高 of the data year's database. Every change of several
// rows runs in one transaction of the shared workspace (both files): it is written whole or
// not at all.
namespace homeledger::KouzaMaster {

// The accounts of the kind in BankCd order; cancelled ones only with withCancelled.
std::vector<KouzaRecord> FncKouzaList(uint8_t bankType, bool withCancelled);
bool FncGet(int16_t bankCd, KouzaRecord& row);
// The data year's opening balance of the account; empty when it has no row there.
std::optional<int32_t> FncZan(int16_t bankCd);

// The code for a new account: above every code stored now and every code ever given in this
// ledger, so that a deleted account's code is never given again. 0 when it cannot be read.
int16_t FncNewBankCd();
// Stores a new account (row.BankCd 0 gives it FncNewBankCd) or the changes of an existing one
// with its opening balance, in one transaction. The code stored; 0 when nothing was written.
int16_t FncRegister(KouzaRecord row, int32_t balance);
// Cancels (1) or resumes (0) the account. One transaction.
bool FncSetCancel(int16_t bankCd, int16_t cancelFlg);
// Deletes the account and its data year's balance row. One transaction.
bool FncDelete(int16_t bankCd);

// "1234 5678-9012　3456" → "1234567890123456": blanks, full-width blanks and hyphens removed.
QString FncCardNumber(const QString& typed);

// One line of the printed account list.
struct PrintLine
{
    KouzaRecord row;
    int32_t balance = 0;
};
// Ordinary and asset accounts (cancelled ones too, FeliCa cards never) in BankCd order.
std::vector<PrintLine> FncPrintLines();

}  // namespace homeledger::KouzaMaster
