/*
 * Reads and writes the account rows in DbKakeiset and their opening balances in DbKakeiData. The
 * table layers exchange rows through the shared records kakei().KouzaRec and kakei().ZanRec, so
 * code that borrows one saves it first and puts it back afterwards. Registering and deleting open
 * a transaction, change both databases and commit last, so an early return leaves the guard
 * uncommitted. The highest code given is also kept in an ini file, outside the transaction, and a
 * new code lies above both that number and the stored rows.
 */
#include "homeledger/masters/KouzaMaster.h"

#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOZan.h"

namespace homeledger::KouzaMaster {

namespace {
using namespace ledgersql;

// The largest code ever given, kept beside the ledger's settings so that it outlives a
// deletion of the account that held it.
const QString kSection = QStringLiteral("口座");
const QString kLastKey = QStringLiteral("LastBankCd");

// Gives 0 when the ledger has no settings path; a new code then depends on the table alone.
int16_t lastGiven()
{
    if (kakei().SuitouIniPath.isEmpty()) return 0;
    return common::basApi::FncGetIniInt(kSection, kLastKey, 0, kakei().SuitouIniPath);
}

// The kept number only rises: with 7 stored, code 5 writes nothing and code 8 replaces it.
void rememberGiven(int16_t code)
{
    if (kakei().SuitouIniPath.isEmpty() || code <= lastGiven()) return;
    common::basApi::SubWriteIni(kSection, kLastKey, QString::number(code), kakei().SuitouIniPath);
}

// The condition is a complete WHERE clause. A closed database and a failed query both give an
// empty list, so callers cannot tell them from a table without matching rows.
std::vector<KouzaRecord> readRows(const QString& condition)
{
    std::vector<KouzaRecord> rows;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return rows;
    // Stepping through the recordset loads each row into the shared record, so its former content
    // is kept here and restored after the loop.
    const KouzaRecord saved = kakei().KouzaRec;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOKouza::kTable,
                                 condition + " ORDER BY BankCd");
    if (h > 0) {
        basIOKouza::SubKouzaFirst(h);
        do {
            rows.push_back(kakei().KouzaRec);
        } while (basIOKouza::FncKouzaNext(h));
        db->RcClose(h);
    }
    kakei().KouzaRec = saved;
    return rows;
}

bool writeZan(int16_t bankCd, int32_t balance)
{
    const ZanRecord saved = kakei().ZanRec;
    kakei().ZanRec.KouzaCd = bankCd;
    kakei().ZanRec.StartBalance = balance;
    const QString condition = "KouzaCd=" + num(bankCd);
    const int32_t n = basIOZan::FncZanCount(condition);
    // A positive count updates the row and zero inserts one; a negative count means the table
    // could not be read, and nothing is written.
    const bool ok =
        n > 0 ? basIOZan::FncZanUpdate(condition) : (n == 0 && basIOZan::FncZanInsert());
    kakei().ZanRec = saved;
    return ok;
}
}  // namespace

std::vector<KouzaRecord> FncKouzaList(uint8_t bankType, bool withCancelled)
{
    std::vector<KouzaRecord> open;
    std::vector<KouzaRecord> cancelled;
    // Splitting keeps BankCd order within each group, and the cancelled accounts follow the open
    // ones: codes 1, 2 (cancelled) and 3 come back as 1, 3, 2.
    for (const KouzaRecord& r : readRows("WHERE BankType=" + num(bankType)))
        (r.CancelFlg == 1 ? cancelled : open).push_back(r);
    if (withCancelled) open.insert(open.end(), cancelled.begin(), cancelled.end());
    return open;
}

bool FncGet(int16_t bankCd, KouzaRecord& row)
{
    const std::vector<KouzaRecord> rows = readRows("WHERE BankCd=" + num(bankCd));
    // The caller's row stays untouched when the account is not found.
    if (rows.empty()) return false;
    row = rows.front();
    return true;
}

std::optional<int32_t> FncZan(int16_t bankCd)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return std::nullopt;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT StartBalance"), "FROM " + basIOZan::kTable,
                                 "WHERE KouzaCd=" + num(bankCd));
    if (h <= 0) return std::nullopt;
    const int32_t value = db->GetData(h, QStringLiteral("StartBalance"), 0).toInt();
    db->RcClose(h);
    return value;
}

int16_t FncNewBankCd()
{
    const int32_t next = basFileIO::FncNewCode("BankCd", basIOKouza::kTable, QString());
    if (next <= 0) return 0;
    // The higher of the two sources wins: if the table offers 6 but 8 was the last code given, the
    // new code is 9.
    return int16_t(std::max<int32_t>(next, lastGiven() + 1));
}

// The row is taken by value, so a new code reaches the caller only through the return value.
int16_t FncRegister(KouzaRecord row, int32_t balance)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiData) return 0;
    common::TransactionGuard tx(*kakei().DbKakeiset);
    if (!tx.ok()) return 0;
    const KouzaRecord saved = kakei().KouzaRec;
    bool ok = false;
    if (row.BankCd == 0) {
        row.BankCd = FncNewBankCd();
        row.StartBalance = balance;
        kakei().KouzaRec = row;
        ok = row.BankCd > 0 && basIOKouza::FncKouzaInsert();
    } else {
        row.StartBalance = balance;
        kakei().KouzaRec = row;
        ok = basIOKouza::FncKouzaUpdate("BankCd=" + num(row.BankCd));
    }
    kakei().KouzaRec = saved;
    // The balance is written before the commit, so account and balance stand or fall together. The
    // code is remembered only after the commit, so a failed registration uses up no number.
    if (!ok || !writeZan(row.BankCd, balance) || !tx.commit()) return 0;
    rememberGiven(row.BankCd);
    return row.BankCd;
}

bool FncSetCancel(int16_t bankCd, int16_t cancelFlg)
{
    if (!kakei().DbKakeiset) return false;
    common::TransactionGuard tx(*kakei().DbKakeiset);
    if (!tx.ok()) return false;
    if (!kakei().DbKakeiset->FncUpdateBound(
            basIOKouza::kTable, {assign("CancelFlg", bnum(cancelFlg))}, "BankCd=" + num(bankCd))) {
        return false;
    }
    return tx.commit();
}

bool FncDelete(int16_t bankCd)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiData) return false;
    // Once the row is gone this number is the only trace of its code, so it is kept before
    // anything is deleted.
    rememberGiven(bankCd);
    common::TransactionGuard tx(*kakei().DbKakeiset);
    if (!tx.ok()) return false;
    if (!kakei().DbKakeiset->DbDelete(basIOKouza::kTable, "BankCd=" + num(bankCd))) return false;
    const QString condition = "KouzaCd=" + num(bankCd);
    const int32_t n = basIOZan::FncZanCount(condition);
    if (n < 0) return false;
    // An account without a balance row is allowed: a count of 0 skips this delete, while a failed
    // count has already ended the call.
    if (n > 0 && !kakei().DbKakeiData->DbDelete(basIOZan::kTable, condition)) return false;
    return tx.commit();
}

QString FncCardNumber(const QString& typed)
{
    QString digits = typed;
    digits.remove(QLatin1Char(' '));
    digits.remove(QChar(0x3000));
    digits.remove(QLatin1Char('-'));
    return digits;
}

std::vector<PrintLine> FncPrintLines()
{
    std::vector<PrintLine> lines;
    // An account with no balance row in the data year is listed with 0.
    for (const KouzaRecord& r : readRows(QStringLiteral("WHERE BankType<>2")))
        lines.push_back({r, FncZan(r.BankCd).value_or(0)});
    return lines;
}

}  // namespace homeledger::KouzaMaster
