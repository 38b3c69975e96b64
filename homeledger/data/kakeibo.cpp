/*
 * Provides the basic facts the ledger works with: the accounting year and working date, period
 * limits, account and card lists, names by code, and filters for typed keys. Accounts, cards,
 * items and packaging kinds are read from DbKakeiset; the year's start, opening balances and
 * cash-book rows from DbKakeiData. The name lookups open a record set, have a basIO function put
 * the row into a shared record of kakei(), close the set and read that record, so each call
 * overwrites it. SubLoadStartInfo sets the year's limits, on which SubGetKikanDate and
 * SubPrevMonthKikan depend.
 */
#include "homeledger/data/kakeibo.h"

#include <algorithm>
#include <cmath>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/basKakeiDate.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace kakeibo {
namespace {

using ledgersql::num;
using ledgersql::text;
namespace vb = platform::vb;

// Returned by reference so that SubSetClock can replace it. The static lives inside the function
// and is therefore ready at the first call, even during the start-up of other files.
std::function<QDate()>& clock()
{
    static std::function<QDate()> c = [] { return QDate::currentDate(); };
    return c;
}

int32_t ymd(int year, int month, int day) { return vb::toYmd(vb::DateSerial(year, month, day)); }

bool hasLeapDay(int year) { return QDate::isLeapYear(year); }

}  // namespace

QDate FncToday() { return clock()(); }

// An empty function brings back the system date, so FncToday has something to call in either case.
void SubSetClock(std::function<QDate()> c)
{
    clock() = c ? std::move(c) : [] { return QDate::currentDate(); };
}

// Sets the accounting year from the stored start date, or to January 1 of the current year if
// there is no start record, and then picks the working date. WorkMonth and WorkDay must already
// hold usable values, as they are needed when today lies outside the year.
void SubLoadStartInfo()
{
    bool found = false;
    if (kakei().DbKakeiData) {
        const int16_t h =
            kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOStart::kTable, QString());
        if (h > 0) {
            // Fills StartRec, which is read after the record set has been closed.
            basIOStart::SubStartFirst(h);
            kakei().DbKakeiData->RcClose(h);
            found = true;
        }
    }
    if (found) {
        kakei().NendoYear = basKakeiDate::FncGetYear(kakei().StartRec.StartDate);
        kakei().NendoStartMonth = basKakeiDate::FncGetMonth(kakei().StartRec.StartDate);
        kakei().NendoStartDay = basKakeiDate::FncGetDay(kakei().StartRec.StartDate);
    } else {
        kakei().NendoYear = static_cast<int16_t>(FncToday().year());
        kakei().NendoStartMonth = 1;
        kakei().NendoStartDay = 1;
    }
    kakei().NendoFrDate = ymd(kakei().NendoYear, kakei().NendoStartMonth, kakei().NendoStartDay);
    // DateSerial carries months above 12 into the next year: a start of 2024-04-01 gives month 16,
    // that is 2025-04-01, and one day less is the year's end, 2025-03-31.
    kakei().NendoToDate = vb::toYmd(
        vb::DateSerial(kakei().NendoYear, kakei().NendoStartMonth + 12, kakei().NendoStartDay)
            .addDays(-1));

    const int32_t today = vb::toYmd(FncToday());
    kakei().WorkDate = today;
    // Outside the accounting year, the last working month and day are placed inside it. For the
    // year 2024-04-01 to 2025-03-31 with month 2 and day 14, 2024-02-14 is too early, so the date
    // becomes 2025-02-14. When today lies in the year, WorkYear, WorkMonth and WorkDay are not
    // changed here.
    if (!(kakei().NendoFrDate <= today && today <= kakei().NendoToDate)) {
        kakei().WorkDate = ymd(kakei().NendoYear, kakei().WorkMonth, kakei().WorkDay);
        if (kakei().WorkDate < kakei().NendoFrDate || kakei().WorkDate > kakei().NendoToDate)
            kakei().WorkDate = ymd(kakei().NendoYear + 1, kakei().WorkMonth, kakei().WorkDay);
        kakei().WorkYear = basKakeiDate::FncGetYear(kakei().WorkDate);
        kakei().WorkMonth = basKakeiDate::FncGetMonth(kakei().WorkDate);
        kakei().WorkDay = basKakeiDate::FncGetDay(kakei().WorkDate);
    }
    kakei().KouzaWorkDate = kakei().WorkDate;
}

// Reads the opening balance kept under account code 0. It is set to 0 first, so a missing database
// or row leaves no balance of an earlier year behind.
void SubLoadCashZan()
{
    kakei().CashStartZan = 0;
    if (!kakei().DbKakeiData) return;
    const int16_t h =
        kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOZan::kTable, "WHERE KouzaCd=0");
    if (h <= 0) return;
    basIOZan::SubZanFirst(h);
    kakei().DbKakeiData->RcClose(h);
    kakei().CashStartZan = kakei().ZanRec.StartBalance;
}

void SubGetNendoList(const QString& prefix, QStringList& years, int16_t& count,
                     const QString& folder)
{
    years.clear();
    count = 0;
    // The plain files "<prefix>??.mdb" of the folder, whatever the letter case; a link or a FIFO
    // another account left there is no year of the ledger's.
    for (const QString& name : platform::dataroot::names(folder, platform::dataroot::Kind::File)) {
        // The 6 characters after the prefix are two digits and ".mdb": with the prefix "kakei",
        // "kakei24.mdb" has 5 + 6 = 11.
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix, Qt::CaseInsensitive) ||
            !name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
            continue;
        // A result of 0 marks characters that are no year, and the file is passed over.
        const int16_t year = basFileIO::FncYearOfDigits(name.mid(prefix.size(), 2));
        if (year != 0) years << QString::number(year);
    }
    count = static_cast<int16_t>(years.size());
}

// Setting keyCode to 0 discards the key. Backspace (8) and digits pass; the point (46) and the
// minus sign (45) pass only if their flag is 1. Just the single key is judged, so a second point
// or a minus sign in mid-text is not noticed here.
void SubNumKeyCheck(int& keyCode, int16_t pointFlag, int16_t minusFlag)
{
    if (keyCode == 8) return;
    if (keyCode == 46 && pointFlag == 1) return;
    if (keyCode == 45 && minusFlag == 1) return;
    if (keyCode >= '0' && keyCode <= '9') return;
    keyCode = 0;
}

// Turns the period's month and day values into full dates within the accounting year. If one of
// the four values is 0, from and to keep what the caller put in them.
void SubGetKikanDate(int32_t& from, int32_t& to)
{
    if (kakei().KikanFrMonth == 0 || kakei().KikanFrDay == 0 || kakei().KikanToMonth == 0 ||
        kakei().KikanToDay == 0)
        return;
    from = ymd(kakei().NendoYear, kakei().KikanFrMonth, kakei().KikanFrDay);
    // A month before the year's start belongs to the following calendar year: with a start of
    // 2024-04-01, February 1 becomes 2025-02-01.
    if (from < kakei().NendoFrDate)
        from = ymd(kakei().NendoYear + 1, kakei().KikanFrMonth, kakei().KikanFrDay);

    int year = kakei().NendoYear;
    // February 29 in a common year would run on to March 1, so the next year is used if it has
    // that day: for 2023 the end becomes 2024-02-29.
    if (kakei().KikanToMonth == 2 && kakei().KikanToDay == 29 && !hasLeapDay(year) &&
        hasLeapDay(year + 1))
        year += 1;
    int32_t end = ymd(year, kakei().KikanToMonth, kakei().KikanToDay);
    // An end past the accounting year is cut to its last day; one before its start is moved a year
    // on.
    if (end > kakei().NendoToDate)
        end = kakei().NendoToDate;
    else if (end < kakei().NendoFrDate)
        end = ymd(year + 1, kakei().KikanToMonth, kakei().KikanToDay);
    to = end;
}

// Steps back one period: on entry date is the start of the current one, on return date and to
// limit the one before. 2024-05-01 gives 2024-04-01 to 2024-04-30. An invalid date changes neither
// value.
void SubPrevMonthKikan(int32_t& date, int32_t& to)
{
    const QDate d = vb::fromYmd(date);
    if (!d.isValid()) return;
    to = vb::toYmd(d.addDays(-1));
    // DateAdd clamps to the length of the month, so March 31 goes back to the last day of
    // February.
    int32_t previous = vb::toYmd(vb::DateAdd("m", -1, d));
    // The previous period does not start before the accounting year.
    if (previous < kakei().NendoFrDate) previous = kakei().NendoFrDate;
    date = previous;
}

// When the item is not found, the result is kNoName and yomi is left as the caller passed it.
QString FncGetHimokuNm(uint8_t hmkType, int32_t hmkSeqCd, QString& yomi)
{
    if (!kakei().DbKakeiset) return kNoName;
    const int16_t h = kakei().DbKakeiset->RcOpen(
        "SELECT *", "FROM " + basIOHimoku::kTable,
        "WHERE HmkType=" + num(hmkType) + " AND HmkSeqCd=" + num(hmkSeqCd));
    if (h <= 0) return kNoName;
    basIOHimoku::SubHimokuFirst(h, 0);
    kakei().DbKakeiset->RcClose(h);
    yomi = kakei().HimokuRec.HmkYomi;
    return kakei().HimokuRec.HmkNm;
}

QString FncGetHimokuNm(uint8_t hmkType, int32_t hmkSeqCd)
{
    QString yomi;
    return FncGetHimokuNm(hmkType, hmkSeqCd, yomi);
}

// With a prefixFlag other than 0, the name of a cancelled account gets kCancelPrefix in front;
// with 0 the plain name is returned.
QString FncGetKouzaNm(int16_t bankCd, uint8_t prefixFlag)
{
    if (!kakei().DbKakeiset) return kNoName;
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOKouza::kTable,
                                                 "WHERE BankCd=" + num(bankCd));
    if (h <= 0) return kNoName;
    basIOKouza::SubKouzaFirst(h);
    kakei().DbKakeiset->RcClose(h);
    if (prefixFlag != 0 && kakei().KouzaRec.CancelFlg == 1)
        return kCancelPrefix + kakei().KouzaRec.BankNm;
    return kakei().KouzaRec.BankNm;
}

QString FncGetCreditNm(int16_t creditCd)
{
    if (!kakei().DbKakeiset) return kNoName;
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOCredit::kTable,
                                                 "WHERE CreditCd=" + num(creditCd));
    if (h <= 0) return kNoName;
    basIOCredit::SubCreditFirst(h);
    kakei().DbKakeiset->RcClose(h);
    return kakei().CreditRec.CreditNm;
}

// Unlike the other name lookups, this one gives an empty text and not kNoName when nothing is
// found.
QString FncGetPackNm(int16_t packCd)
{
    if (!kakei().DbKakeiset) return QString();
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOPack::kTable,
                                                 "WHERE PackCd=" + num(packCd));
    if (h <= 0) return QString();
    basIOPack::SubPackFirst(h);
    kakei().DbKakeiset->RcClose(h);
    return kakei().PackRec.PackNm;
}

QString FncGetNendo()
{
    // A missing key, 0 or a text that is no year reads as the current year: no made-up
    // yearly database ("kakei0.mdb") is ever created for it.
    const int current = kakei().WorkYear > 0 ? kakei().WorkYear : std::max(FncToday().year(), 1990);
    const QString text =
        platform::ini::getString(kakei().KakeiFolder + "nendo.ini", "年度", "年度", QString())
            .trimmed();
    // Val takes the leading number, so a text such as "2024年" reads as 2024, and an empty one as
    // 0, which the range test below turns into the current year. Fractions are refused as well.
    const double value = platform::vb::Val(text);
    if (value < 1 || value > 9999 || value != std::floor(value)) return QString::number(current);
    return QString::number(int(value));
}

// Searches both the instalment and the cash-book table for the date and returns the higher of the
// two maxima, or 0 if neither has a row.
int32_t FncGetMaxSeqNo(int32_t date)
{
    if (!kakei().DbKakeiData) return 0;
    const QString condition = "WHERE SuitouDate = " + num(date) + " ORDER BY SuitouSeqNo DESC";
    int32_t largest = 0;
    for (const QString& table : {basIOBunkatu::kTable, basIOSuitou::kTable}) {
        const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + table, condition);
        if (h <= 0) continue;
        // The condition sorts in descending order, so the first row holds the table's largest
        // number. The column is fetched directly, which leaves the shared records alone.
        const auto seq = static_cast<int32_t>(
            ledgersql::toInteger(kakei().DbKakeiData->GetData(h, "SuitouSeqNo", 0)));
        kakei().DbKakeiData->RcClose(h);
        largest = std::max(largest, seq);
    }
    return largest;
}

// Lists the cards in use first and the cancelled ones after them. The cards are all read and the
// record set closed before the payment items are looked up one by one.
void SubGetCreditList(std::vector<CreditListRec>& list, int16_t& count)
{
    list.clear();
    count = 0;
    if (!kakei().DbKakeiset) return;
    std::vector<CreditListRec> all;
    const int16_t h =
        kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOCredit::kTable, QString());
    if (h > 0) {
        basIOCredit::SubCreditFirst(h);
        do {
            CreditListRec e;
            e.CreditCd = kakei().CreditRec.CreditCd;
            e.CreditNm = kakei().CreditRec.CreditNm;
            e.BankCd = kakei().CreditRec.BankCd;
            e.HikiDay = kakei().CreditRec.HikiDay;
            e.RevoFlg = kakei().CreditRec.RevoFlg;
            e.CancelFlg = kakei().CreditRec.CancelFlg;
            all.push_back(e);
        } while (basIOCredit::FncCreditNext(h));
        kakei().DbKakeiset->RcClose(h);
    }
    for (CreditListRec& e : all) {
        // A card is tied to its payment item by name alone: the trimmed card name followed by
        // "支払". If the item has another name, PayHmkSeqCd and PayHmkNm keep their defaults.
        const QString payName = vb::Trim(e.CreditNm) + "支払";
        const int16_t hh = kakei().DbKakeiset->RcOpen(
            "SELECT HmkSeqCd", "FROM " + basIOHimoku::kTable,
            "WHERE HmkType=2 AND HmkLevel=1 AND HmkCd1=7 AND HmkNm=" + text(payName));
        if (hh > 0) {
            e.PayHmkSeqCd = static_cast<int16_t>(
                ledgersql::toInteger(kakei().DbKakeiset->GetData(hh, "HmkSeqCd", 0)));
            e.PayHmkNm = payName;
            kakei().DbKakeiset->RcClose(hh);
        }
    }
    // Two passes split the list without disturbing the order inside either group.
    for (int pass = 0; pass < 2; ++pass)
        for (const CreditListRec& e : all)
            if ((e.CancelFlg == 1) == (pass == 1)) list.push_back(e);
    count = static_cast<int16_t>(list.size());
}

// Accounts come from DbKakeiset in the order of type and code, their opening balances from the
// yearly database. Without the latter the list is still filled, with StartZan at its default.
void SubGetKouzaList(std::vector<KouzaListRec>& list, int16_t& count, int16_t /*selector*/)
{
    list.clear();
    count = 0;
    if (!kakei().DbKakeiset) return;
    std::vector<KouzaListRec> all;
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOKouza::kTable,
                                                 "ORDER BY BankType,BankCd");
    if (h > 0) {
        basIOKouza::SubKouzaFirst(h);
        do {
            KouzaListRec e;
            e.BankType = kakei().KouzaRec.BankType;
            e.BankNm = kakei().KouzaRec.BankNm;
            e.BankCd = kakei().KouzaRec.BankCd;
            e.CancelFlg = kakei().KouzaRec.CancelFlg;
            // Only with the FeliCa option on does BranchNm serve as the card kind, which
            // basSuitou::FncFelicaChargeName later reads as a number.
            if (kakei().FelicaFlg == 1) e.FelicaText = kakei().KouzaRec.BranchNm;
            all.push_back(e);
        } while (basIOKouza::FncKouzaNext(h));
        kakei().DbKakeiset->RcClose(h);
    }
    for (KouzaListRec& e : all) {
        if (!kakei().DbKakeiData) break;
        const int16_t hz = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOZan::kTable,
                                                       "WHERE KouzaCd=" + num(e.BankCd));
        if (hz > 0) {
            basIOZan::SubZanFirst(hz);
            kakei().DbKakeiData->RcClose(hz);
            e.StartZan = kakei().ZanRec.StartBalance;
        }
    }
    // As with the cards, cancelled accounts go to the end and the sort order holds within each
    // group.
    for (int pass = 0; pass < 2; ++pass)
        for (const KouzaListRec& e : all)
            if ((e.CancelFlg == 1) == (pass == 1)) list.push_back(e);
    count = static_cast<int16_t>(list.size());
}

// On false, record has not been touched; on true it is a copy, independent of later lookups that
// overwrite CreditRec.
bool FncGetCredit(CreditRecord& record, int16_t creditCd)
{
    if (!kakei().DbKakeiset) return false;
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOCredit::kTable,
                                                 "WHERE CreditCd=" + num(creditCd));
    if (h <= 0) return false;
    basIOCredit::SubCreditFirst(h);
    kakei().DbKakeiset->RcClose(h);
    record = kakei().CreditRec;
    return true;
}

// Called with the text as it stands before the key is added, hence the >= below. Backspace passes
// even when the field is full.
void SubLenKeyCheck(const QString& currentText, int& keyCode, int16_t limit)
{
    if (keyCode == 8) return;
    const int length = platform::text::cp932Length(currentText);
    // A leading minus sign does not use up the limit: with limit 9, "-12345678" has length 9
    // against 10 allowed, so one more digit fits.
    const int allowed = currentText.startsWith(QLatin1Char('-')) ? limit + 1 : limit;
    if (length >= allowed) keyCode = 0;
}

// The setters store the values unchecked; SubGetKikanDate treats a month or day of 0 as not set.
void SubSetKikanFrYear(int16_t value) { kakei().KikanFrYear = value; }
void SubSetKikanFrMonth(int16_t value) { kakei().KikanFrMonth = value; }
void SubSetKikanFrDay(int16_t value) { kakei().KikanFrDay = value; }
void SubSetKikanToYear(int16_t value) { kakei().KikanToYear = value; }
void SubSetKikanToMonth(int16_t value) { kakei().KikanToMonth = value; }
void SubSetKikanToDay(int16_t value) { kakei().KikanToDay = value; }
int16_t FncGetKikanFrYear() { return kakei().KikanFrYear; }
int16_t FncGetKikanFrMonth() { return kakei().KikanFrMonth; }
int16_t FncGetKikanFrDay() { return kakei().KikanFrDay; }
int16_t FncGetKikanToYear() { return kakei().KikanToYear; }
int16_t FncGetKikanToMonth() { return kakei().KikanToMonth; }
int16_t FncGetKikanToDay() { return kakei().KikanToDay; }

}  // namespace kakeibo
}  // namespace homeledger
