/*
 * Builds the month-by-month tables of actual amounts, the previous year and the budget, and writes
 * edited budget rows back to the database. The three fill functions each reset their table to 14
 * elements and fill months 1 to 12; SubSuiiSums must run after them, since it derives element 13
 * and the monthly sums still open from those months. Item lists are 1-based and account lists
 * 0-based in KouzaTbl order, so one index means the same item or account in all three tables.
 * Ledger state and the database connection are shared through kakei().
 */
#include "homeledger/totals/SyukeiSuii.h"

#include <QString>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/totals/PreviousYear.h"

namespace homeledger::SyukeiSuii {

namespace {

// The accounts as a 0-based table of savings-target keys (HmkType 3, BankCd).
HimokuTbl targetTable()
{
    // Keeps the order of KouzaTbl, so entry i of a savings-target list belongs to the same account
    // as entry i of a balance list.
    HimokuTbl accounts;
    for (const KouzaListRec& k : kakei().KouzaTbl)
        accounts.push_back(HimokuTblRec{k.BankNm, 3, k.BankCd, k.BankCd, 0});
    return accounts;
}

// Totals of one month and the balances at its last day over the given accounts; yearStart is
// where the revolving payments are counted from.
void monthValues(int32_t from, int32_t to, int32_t yearStart,
                 const std::vector<KouzaListRec>& accounts, SuiiRec& rec)
{
    basKeisan::SubSyukeiHimoku(from, to, rec.OutTbl, rec.InTbl, rec.OutSum, rec.InSum);
    rec.ZanTbl.clear();
    // Without accounts the balance list stays empty, while the item totals above are already
    // filled.
    if (accounts.empty()) return;
    const auto count = int16_t(accounts.size());
    const auto cards = int16_t(kakei().CreditTbl.size());
    basKeisan::SubKouzaZandaka(to, accounts, count, rec.ZanTbl);
    basKeisan::SubCreditHikiZandaka(to, accounts, count, rec.ZanTbl, kakei().CreditTbl, cards);
    basKeisan::SubRevoHikiZandaka(yearStart, to, accounts, count, rec.ZanTbl, kakei().CreditTbl,
                                  cards);
    // Whatever length the balance calls leave, the list ends with exactly one entry per account,
    // padded with 0.
    rec.ZanTbl.resize(accounts.size());
}

int32_t sumOf(const std::vector<int32_t>& values, size_t first)
{
    int32_t sum = 0;
    for (size_t i = first; i < values.size(); ++i) basKeisan::addSaturated(sum, values[i]);
    return sum;
}

// The saturating sum over months 1..12 of entry i of the chosen list of a table.
template <typename Member>
void yearItems(SuiiTable& table, Member member, int count)
{
    // Element 13 is overwritten rather than added to, so a repeated run does not double the year.
    // An item beyond the end of a month's list counts as 0 for that month.
    std::vector<int32_t>& year = table[13].*member;
    year.assign(size_t(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        for (int m = 1; m <= 12; ++m) {
            const std::vector<int32_t>& month = table[size_t(m)].*member;
            if (size_t(i) < month.size())
                basKeisan::addSaturated(year[size_t(i)], month[size_t(i)]);
        }
}

}  // namespace

void SubYosanSuii(const SyukeiMonths& months, SuiiTable& yosan)
{
    // Elements 0 and 13 stay empty here; SubSuiiSums fills the year.
    yosan.assign(14, SuiiRec{});
    const HimokuTbl accounts = targetTable();
    const int outCount = tblCount(kakei().HimokuOutTbl);
    const int inCount = tblCount(kakei().HimokuInTbl);
    // One reading of the budget table serves every month.
    const basKeisan::YosanTable budget = basKeisan::YosanTable::load();
    for (int m = 1; m <= 12; ++m) {
        SuiiRec& rec = yosan[size_t(m)];
        const int16_t month = months.SuiiMonth[size_t(m)];
        SyukeiKikan::SubYosanTblGet(rec.OutTbl, month, 1, kakei().HimokuOutTbl, outCount, 0,
                                    budget);
        SyukeiKikan::SubYosanTblGet(rec.InTbl, month, 1, kakei().HimokuInTbl, inCount, 0, budget);
        SyukeiKikan::SubYosanTblGet(rec.ZanTbl, month, 1, accounts, int(accounts.size()), 1,
                                    budget);
        rec.ZanTbl.resize(accounts.size());
    }
}

bool FncYosanStale(const SuiiTable& yosan)
{
    // Protects the access to element 1 of a table never filled. Month 1 can stand for the whole
    // year because SubYosanSuii fills all twelve months from the same lists.
    if (yosan.size() < 13) return true;
    const SuiiRec& first = yosan[1];
    // Item lists carry an unused element 0, hence the extra one: 5 income items need at least 6
    // elements.
    return int(first.InTbl.size()) < tblCount(kakei().HimokuInTbl) + 1 ||
           int(first.OutTbl.size()) < tblCount(kakei().HimokuOutTbl) + 1 ||
           first.ZanTbl.size() != kakei().KouzaTbl.size();
}

void SubSuiiJisseki(const SyukeiMonths& months, SuiiTable& jisseki)
{
    jisseki.assign(14, SuiiRec{});
    // The months only read the one yearly database: its work table is checked once for all.
    const basKeisan::QuerySuitouCheckOnce checkOnce;
    for (int m = 1; m <= 12; ++m)
        monthValues(months.SuiiFrDate[size_t(m)], months.SuiiToDate[size_t(m)], kakei().NendoFrDate,
                    kakei().KouzaTbl, jisseki[size_t(m)]);
}

bool SubSuiiZennen(SuiiTable& zennen)
{
    zennen.assign(14, SuiiRec{});
    const auto zeros = [&zennen] {
        for (int m = 0; m <= 13; ++m) {
            SuiiRec& rec = zennen[size_t(m)];
            rec = SuiiRec{};
            rec.InTbl.assign(size_t(tblCount(kakei().HimokuInTbl)) + 1, 0);
            rec.OutTbl.assign(size_t(tblCount(kakei().HimokuOutTbl)) + 1, 0);
            rec.ZanTbl.assign(kakei().KouzaTbl.size(), 0);
        }
    };
    // Must stay alive until the last month is read, because the queries below go through
    // kakei().DbKakeiData while it is in scope.
    PreviousYear previous;
    if (!previous.opened() || previous.StartDate() == 0) {
        zeros();
        return false;
    }
    // The same accounts with that year's opening balances.
    std::vector<KouzaListRec> accounts = kakei().KouzaTbl;
    for (KouzaListRec& a : accounts) {
        // An account with no balance row in that year starts from 0 instead of keeping the open
        // year's opening balance.
        a.StartZan = 0;
        // The key and the operator are set in shared state before FncZanWhere builds the
        // condition, which gets neither as an argument.
        kakei().ZanRec.KouzaCd = a.BankCd;
        kakei().JokenOpe = QStringLiteral("=");
        const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOZan::kTable,
                                                      "WHERE " + basIOZan::FncZanWhere(0));
        if (h > 0) {
            basIOZan::SubZanFirst(h);
            a.StartZan = kakei().ZanRec.StartBalance;
            kakei().DbKakeiData->RcClose(h);
        }
    }
    const basKeisan::QuerySuitouCheckOnce checkOnce;
    for (int m = 1; m <= 12; ++m) {
        const KikanType& k = previous.Months()[size_t(m)];
        monthValues(k.KikanStartDate, k.KikanEndDate, previous.StartDate(), accounts,
                    zennen[size_t(m)]);
        // Set here because SubSuiiSums computes the monthly balance sums of the other two tables
        // only.
        zennen[size_t(m)].ZanSum = sumOf(zennen[size_t(m)].ZanTbl, 0);
    }
    return true;
}

void SubSuiiSums(SuiiTable& jisseki, SuiiTable& zennen, SuiiTable& yosan)
{
    const int inCount = tblCount(kakei().HimokuInTbl);
    const int outCount = tblCount(kakei().HimokuOutTbl);
    for (SuiiTable* t : {&jisseki, &zennen, &yosan})
        if (t->size() < 14) t->resize(14);
    for (int m = 1; m <= 12; ++m) {
        SuiiRec& y = yosan[size_t(m)];
        // Filling the budget leaves its sums at 0, whereas the income and expense sums of the
        // other tables already come from monthValues.
        y.InSum = 0;
        y.OutSum = 0;
        for (int i = 1; i <= inCount && i < int(y.InTbl.size()); ++i)
            basKeisan::addSaturated(y.InSum, y.InTbl[size_t(i)]);
        for (int i = 1; i <= outCount && i < int(y.OutTbl.size()); ++i)
            basKeisan::addSaturated(y.OutSum, y.OutTbl[size_t(i)]);
        y.ZanSum = sumOf(y.ZanTbl, 0);
        jisseki[size_t(m)].ZanSum = sumOf(jisseki[size_t(m)].ZanTbl, 0);
    }
    for (SuiiTable* t : {&jisseki, &zennen, &yosan}) {
        SuiiTable& table = *t;
        yearItems(table, &SuiiRec::InTbl, inCount);
        yearItems(table, &SuiiRec::OutTbl, outCount);
        // Balances are a level, not a flow, so the year takes the last month: 100 in month 11 and
        // 120 in month 12 give 120, not 220.
        table[13].ZanTbl = table[12].ZanTbl;
        table[13].ZanTbl.resize(kakei().KouzaTbl.size());
        table[13].InSum = table[13].OutSum = table[13].ZanSum = 0;
    }
}

bool FncYosanSave(const std::vector<YosanRow>& rows, const SyukeiMonths& months)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return false;
    // Each early return below leaves without a commit, so the deletions and inserts of earlier
    // rows are undone as well.
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    for (const YosanRow& row : rows) {
        const QString where =
            QStringLiteral("HmkType=%1 AND HmkSeqCd=%2").arg(int(row.HmkType)).arg(row.HmkSeqCd);
        if (db->GetRcCount(basIOYosan::kTable, where) < 0) return false;
        if (!db->DbDelete(basIOYosan::kTable, where)) return false;
        // The old rows are already deleted at this point, so a row with no amount above 0 ends up
        // with no stored budget at all.
        if (std::none_of(row.Amounts.begin(), row.Amounts.end(), [](int32_t a) { return a > 0; }))
            continue;
        // Amounts is 0-based and SuiiMonth 1-based. If the year starts in April, m = 1 stores
        // Amounts[0] under month 4. Months at or below 0 are stored as 0, so one positive month
        // still produces twelve rows.
        for (int m = 1; m <= 12; ++m) {
            kakei().YosanRec = YosanRecord{months.SuiiMonth[size_t(m)], row.HmkType, row.HmkSeqCd,
                                           std::max(row.Amounts[size_t(m - 1)], 0)};
            if (!basIOYosan::FncYosanInsert()) return false;  // rolled back by the guard
        }
    }
    return tx.commit();
}

int32_t FncCellAmount(const QString& text)
{
    QString digits = text;
    // Grouping commas must go before the conversion: "1,234" becomes 1234. Empty text, decimals
    // and other text that is no whole number give 0.
    digits.remove(',');
    digits = digits.trimmed();
    bool ok = false;
    const qlonglong v = digits.toLongLong(&ok);
    if (!ok) return 0;
    // Clamped while still 64 bits wide, so a long entry stops at kSumMax instead of wrapping when
    // narrowed; "-5" becomes 0.
    return int32_t(std::clamp<qlonglong>(v, 0, basKeisan::kSumMax));
}

}  // namespace homeledger::SyukeiSuii
