#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "homeledger/data/basIOCredit.h"

// The state that every window of the household-accounts application shares once a ledger is
// open, and the small services around it: names by code, the list of year databases, the largest
// sequence number of a day, key filters, period bounds and the bank business days.
namespace homeledger {

// One account of KouzaTbl.
struct KouzaListRec
{
    int16_t BankType = 0;  // 0 ordinary, 1 asset account, 2 FeliCa card
    QString BankNm;
    int16_t BankCd = 0;
    int32_t StartZan = 0;  // 残高.StartBalance of the year database; 0 without a row
    int16_t CancelFlg = 0;
    QString FelicaText;  // 口座.BranchNm while FelicaFlg is 1, else empty
};

// One card of CreditTbl.
struct CreditListRec
{
    int16_t Mark = 0;  // set by the passbook routines
    int16_t CreditCd = 0;
    int16_t PayHmkSeqCd = 0;  // the card's payment item; 0 when missing
    QString PayHmkNm;         // trimmed card name + "支払"; empty when missing
    QString CreditNm;
    int16_t BankCd = 0;
    int16_t HikiDay = 0;
    int32_t HikiDate = 0;  // first withdrawal date inside a period; 0 when none
    int32_t DuePrice = 0;  // instalments due on the withdrawal date
    int16_t RevoFlg = 0;
    int16_t ChangeFlg = 0;  // revolving data must be computed again
    int32_t RevoPrice = 0;  // revolving payment of the withdrawal
    int16_t CancelFlg = 0;
};

// One accounting month of the period table.
struct KikanType
{
    int16_t KikanYear = 0;
    int16_t KikanMonth = 0;
    int32_t KikanStartDate = 0;
    int32_t KikanEndDate = 0;
};

namespace kakeibo {

// The text a name lookup answers for a code without a row: six asterisks, fourteen blanks.
inline const QString kNoName = QStringLiteral("******              ");
inline const QString kCancelPrefix = QStringLiteral("解約済：");

// Today's date; tests replace the clock.
QDate FncToday();
void SubSetClock(std::function<QDate()> clock);

void SubLoadStartInfo();
void SubLoadCashZan();
void SubGetNendoList(const QString& prefix, QStringList& years, int16_t& count,
                     const QString& folder);
void SubNumKeyCheck(int& keyCode, int16_t pointFlag, int16_t minusFlag);
void SubGetKikanDate(int32_t& from, int32_t& to);
void SubPrevMonthKikan(int32_t& date, int32_t& to);
QString FncGetHimokuNm(uint8_t hmkType, int32_t hmkSeqCd, QString& yomi);
QString FncGetHimokuNm(uint8_t hmkType, int32_t hmkSeqCd);
// Whether 費目 holds the item (false without a settings database or on a failure).
bool FncHimokuExists(uint8_t hmkType, int32_t hmkSeqCd);
QString FncGetKouzaNm(int16_t bankCd, uint8_t prefixFlag);
QString FncGetCreditNm(int16_t creditCd);
QString FncGetPackNm(int16_t packCd);
QString FncGetNendo();
// Largest SuitouSeqNo of the date over 出納帳 and クレジット分割 (0 without rows).
int32_t FncGetMaxSeqNo(int32_t date);
void SubGetCreditList(std::vector<CreditListRec>& list, int16_t& count);
void SubGetKouzaList(std::vector<KouzaListRec>& list, int16_t& count, int16_t selector = 0);
bool FncGetCredit(CreditRecord& record, int16_t creditCd);
void SubLenKeyCheck(const QString& text, int& keyCode, int16_t limit);

void SubSetKikanFrYear(int16_t value);
void SubSetKikanFrMonth(int16_t value);
void SubSetKikanFrDay(int16_t value);
void SubSetKikanToYear(int16_t value);
void SubSetKikanToMonth(int16_t value);
void SubSetKikanToDay(int16_t value);
int16_t FncGetKikanFrYear();
int16_t FncGetKikanFrMonth();
int16_t FncGetKikanFrDay();
int16_t FncGetKikanToYear();
int16_t FncGetKikanToMonth();
int16_t FncGetKikanToDay();

// The nearest bank business day on or after (direction 0) or on or before (any other
// direction) the date, as a day serial. Year, month and day roll over like DateSerial. Banks
// close on Saturdays, Sundays, every public holiday of the suite's calendar (substitute and
// citizens' holidays included) and 31 December to 3 January.
int32_t FncBankDay(int16_t year, int16_t month, int16_t day, int16_t direction);
// True when banks do business on the date.
bool FncIsBankDay(const QDate& date);

// For every card: its withdrawal-date field = the first of its withdrawal dates in from..to
// (basSuitou::SubGetHikiDates), 0 when there is none.
void SubSetCreditHikiDate(std::vector<CreditListRec>& cards, int16_t count, int32_t from,
                          int32_t to);

}  // namespace kakeibo
}  // namespace homeledger
