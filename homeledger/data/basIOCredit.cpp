/*
 * Loads, stores and filters credit cards through the shared record kakei().CreditRec on the
 * DbKakeiset connection. SubCreditFirst and FncCreditNext tie the cursor to a query handle and let
 * SubCreditRead copy the row, while the insert and the full update go the opposite way through
 * values(). The bonus months get their defaults during the read, so code working on a loaded card
 * does not meet a 0 there. Conditions pair one field of the record with JokenOpe, so both must be
 * set beforehand.
 */
#include "homeledger/data/basIOCredit.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOCredit {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Credit; }
using namespace ledgersql;

// The record as "column=value" in the table's column order.
QList<common::SqlAssignment> values(const CreditRecord& r)
{
    // The insert passes only the values and relies on their position; the update uses the names as
    // well.
    QList<common::SqlAssignment> out;
    auto add = [&](const QString& column, const QVariant& value) { out << assign(column, value); };
    add("CreditCd", bnum(r.CreditCd));
    add("CreditNm", btext(r.CreditNm));
    add("BankCd", bnum(r.BankCd));
    add("SimeDay", bnum(r.SimeDay));
    add("HikiMonthType", bnum(r.HikiMonthType));
    add("HikiDay", bnum(r.HikiDay));
    add("RevoFlg", bnum(r.RevoFlg));
    add("RevoLimitPrice", bnum(r.RevoLimitPrice));
    add("RevoChargRate", bnum(r.RevoChargRate));
    add("RevoChargType1", bnum(r.RevoChargType1));
    add("RevoChargType2", bnum(r.RevoChargType2));
    add("RevoPaymentFlg", bnum(r.RevoPaymentFlg));
    // Index 0 becomes RevoPayFrom1 and index 4 RevoPayFrom5. The two loops must stay separate: the
    // table holds all five From columns before the five To columns, and a merged loop would
    // interleave the inserted values.
    for (int i = 0; i < 5; ++i) add("RevoPayFrom" + QString::number(i + 1), bnum(r.RevoPayFrom[i]));
    for (int i = 0; i < 5; ++i) add("RevoPayTo" + QString::number(i + 1), bnum(r.RevoPayTo[i]));
    add("RevoPayRate", bnum(r.RevoPayRate));
    add("Bonus1", bnum(r.Bonus1));
    add("Bonus2", bnum(r.Bonus2));
    add("CancelFlg", bnum(r.CancelFlg));
    add("DispNo", bnum(r.DispNo));
    return out;
}
}  // namespace

void SubCreditFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubCreditRead();
}

void SubCreditRead()
{
    if (!moduleCursor().valid()) return;
    CreditRecord& r = kakei().CreditRec;
    const Cursor& c = moduleCursor();
    // Reading goes by position, so the query has to deliver all 27 columns in the order values()
    // lists them.
    r.CreditCd = c.i16(0);
    r.CreditNm = c.str(1);
    r.BankCd = c.i16(2);
    r.SimeDay = c.i16(3);
    r.HikiMonthType = c.i16(4);
    r.HikiDay = c.i16(5);
    r.RevoFlg = c.i16(6);
    r.RevoLimitPrice = c.i32(7);
    r.RevoChargRate = c.i16(8);
    r.RevoChargType1 = c.i16(9);
    r.RevoChargType2 = c.i16(10);
    r.RevoPaymentFlg = c.i16(11);
    // RevoPayFrom occupies positions 12-16 and RevoPayTo 17-21, which is why RevoPayRate follows
    // at 22.
    for (int i = 0; i < 5; ++i) r.RevoPayFrom[i] = c.i32(12 + i);
    for (int i = 0; i < 5; ++i) r.RevoPayTo[i] = c.i32(17 + i);
    r.RevoPayRate = c.i16(22);
    r.Bonus1 = c.i16(23);
    r.Bonus2 = c.i16(24);
    r.CancelFlg = c.u8(25);
    r.DispNo = c.i32(26);
    // The default replaces the 0 in the record only. A later full update with this record writes 8
    // and 1 to the table.
    if (r.Bonus1 == 0) r.Bonus1 = 8;
    if (r.Bonus2 == 0) r.Bonus2 = 1;
}

bool FncCreditNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubCreditRead();
    return true;
}

void SubCreditClear()
{
    kakei().CreditRec = CreditRecord{};
    kakei().CreditRec.Bonus1 = 8;
    kakei().CreditRec.Bonus2 = 1;
}

bool FncCreditUpdate(const QString& condition, uint8_t selector)
{
    QList<common::SqlAssignment> set;
    switch (selector) {
        case 0:
            set = values(kakei().CreditRec);
            break;
        case 1:
            // Nothing but the flag is written, so the rest of the record need not be loaded for
            // this selector.
            set = {assign("CancelFlg", bnum(kakei().CreditRec.CancelFlg))};
            break;
        default:
            return false;
    }
    // Each row that meets the condition gets the same values; with selector 0 that includes
    // CreditCd, so the condition should single out one card.
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}

bool FncCreditInsert()
{
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(kTable, {}, valuesOf(values(kakei().CreditRec)));
}

QString FncCreditWhere(int16_t selector)
{
    const CreditRecord& r = kakei().CreditRec;
    switch (selector) {
        case 0:
            // With JokenOpe "=" and CreditCd 3 this yields "CreditCd=3".
            return "CreditCd" + kakei().JokenOpe + num(r.CreditCd);
        case 1:
            return "CreditNm" + kakei().JokenOpe + text(r.CreditNm);
        case 2:
            return "BankCd" + kakei().JokenOpe + num(r.BankCd);
        case 3:
            return "HikiDay" + kakei().JokenOpe + num(r.HikiDay);
        case 4:
            return "CancelFlg" + kakei().JokenOpe + num(r.CancelFlg);
        default:
            return unknownSelector("basIOCredit", selector);
    }
}

}  // namespace basIOCredit
}  // namespace homeledger
