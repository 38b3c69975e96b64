#include "homeledger/totals/SyukeiKikan.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSyukei.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::SyukeiKikan {

namespace {

namespace vb = platform::vb;

int32_t ymd(int y, int m, int d) { return y * 10000 + m * 100 + d; }

// A period end from the combos' calendar month (+12 next year) and day, the day kept inside
// the month so that a day the month lacks never makes an impossible date.
int32_t comboDate(int16_t month, int16_t day)
{
    int year = kakei().NendoFrDate / 10000;
    int m = month;
    if (m > 12) {
        m -= 12;
        ++year;
    }
    m = std::clamp(m, 1, 12);
    const int last = QDate(year, m, 1).daysInMonth();
    return ymd(year, m, std::clamp<int>(day, 1, last));
}

void setFrom(int32_t date)
{
    kakei().KikanFrYear = int16_t(date / 10000);
    kakei().KikanFrMonth = int16_t(date / 100 % 100);
    kakei().KikanFrDay = int16_t(date % 100);
}

void setTo(int32_t date)
{
    kakei().KikanToYear = int16_t(date / 10000);
    kakei().KikanToMonth = int16_t(date / 100 % 100);
    kakei().KikanToDay = int16_t(date % 100);
}

// The account holder of an account of 口座; empty when it is not found.
QString accountHolder(int16_t bankCd)
{
    if (!kakei().DbKakeiset) return {};
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT AccountNm", "FROM " + basIOKouza::kTable,
                                                 "WHERE BankCd=" + QString::number(bankCd));
    if (h <= 0) return {};
    const QString name = kakei().DbKakeiset->GetData(h, "AccountNm", 0).toString();
    kakei().DbKakeiset->RcClose(h);
    return name;
}

// Deletes the rows of one kind and inserts the given ones in one transaction.
bool replaceKind(uint8_t type, const std::vector<SyukeiRecord>& rows)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().SyukeiRec.HmkType = type;
    if (!db->DbDelete(basIOSyukei::kTable, basIOSyukei::FncSyukeiWhere(3))) return false;
    for (const SyukeiRecord& row : rows) {
        kakei().SyukeiRec = row;
        if (!basIOSyukei::FncSyukeiInsert()) return false;  // rolled back by the guard
    }
    return tx.commit();
}

}  // namespace

SyukeiMonths FncMonths()
{
    SyukeiMonths months;
    for (int m = 1; m <= 12; ++m) {
        const KikanType& k = kakei().KikanTbl[size_t(m)];
        if (k.KikanStartDate == 0) continue;
        months.SuiiCnt = int16_t(m);
        months.SuiiFrDate[size_t(m)] = k.KikanStartDate;
        months.SuiiToDate[size_t(m)] = k.KikanEndDate;
        months.SuiiMonth[size_t(m)] = k.KikanMonth;
        months.SuiiTitle[size_t(m)] = QString::number(k.KikanMonth) + "月";
        const auto text = [](int32_t d) {
            return QStringLiteral("%1/%2/%3")
                .arg(d / 10000, 4, 10, QChar('0'))
                .arg(d / 100 % 100, 2, 10, QChar('0'))
                .arg(d % 100, 2, 10, QChar('0'));
        };
        months.SuiiTip[size_t(m)] = text(k.KikanStartDate) + "～" + text(k.KikanEndDate);
    }
    return months;
}

QString FncAmount(int32_t value)
{
    if (value == basKeisan::kSumMax) return QStringLiteral("#########");
    return vb::Format(double(value), QStringLiteral("###,###,##0"));
}

int32_t FncTblSum(const basKeisan::Totals& amounts, int count)
{
    int32_t sum = 0;
    for (int i = 1; i <= count && i < int(amounts.size()); ++i)
        basKeisan::addSaturated(sum, amounts[size_t(i)]);
    return sum;
}

void SubYosanTblGet(basKeisan::Totals& amounts, int16_t month, int16_t oneMonth,
                    const HimokuTbl& table, int count, int16_t base)
{
    amounts.assign(size_t(std::max(count, 0)) + 2, 0);
    const int first = oneMonth == 1 ? month : 1;
    const int last = oneMonth == 1 ? month : 12;
    for (int j = 0; j < count; ++j) {
        // Item tables are 1-based, the account table 0-based.
        const size_t entry = base == 0 ? size_t(j + 1) : size_t(j);
        if (entry >= table.size()) break;
        const HimokuTblRec& rec = table[entry];
        for (int m = first; m <= last; ++m)
            basKeisan::addSaturated(
                amounts[entry], basKeisan::FncGetYosan(rec.HmkType, rec.HmkSeqCd, int16_t(m), 0));
    }
}

void SubYosanSet(const SyukeiMonths& months, int16_t month, SyukeiKikanResult& result)
{
    HimokuTbl accounts;
    for (const KouzaListRec& k : kakei().KouzaTbl)
        accounts.push_back(HimokuTblRec{k.BankNm, 3, k.BankCd, k.BankCd, 0});
    const bool one = month >= 1 && month <= 12;
    const int16_t calendar = one ? months.SuiiMonth[size_t(month)] : 0;
    const int16_t flag = one ? 1 : 0;
    const int outCount = tblCount(kakei().HimokuOutTbl);
    const int inCount = tblCount(kakei().HimokuInTbl);
    if (outCount > 0)
        SubYosanTblGet(result.OutYosan, calendar, flag, kakei().HimokuOutTbl, outCount, 0);
    if (inCount > 0)
        SubYosanTblGet(result.InYosan, calendar, flag, kakei().HimokuInTbl, inCount, 0);
    if (!accounts.empty())
        SubYosanTblGet(result.KouzaYosan, calendar, flag, accounts, int(accounts.size()), 1);
}

bool FncSyukei(const Choice& choice, const SyukeiMonths& months, SyukeiKikanResult& result,
               const Messenger& message)
{
    SyukeiKikanResult r;
    // The period, left in the period globals that the breakdowns, graphs and prints read.
    if (choice.KikanKind == 1) {
        const int m = std::clamp<int>(choice.Month, 1, 12);
        setFrom(months.SuiiFrDate[size_t(m)]);
        setTo(months.SuiiToDate[size_t(m)]);
    } else if (choice.KikanKind == 2) {
        setFrom(kakei().NendoFrDate);
        setTo(kakei().NendoToDate);
    } else {
        int32_t from = comboDate(choice.FrMonth, choice.FrDay);
        int32_t to = comboDate(choice.ToMonth, choice.ToDay);
        bool told = false;
        if (from < kakei().NendoFrDate) {
            from = kakei().NendoFrDate;
            message(kOutOfYear);
            told = true;
        }
        if (to > kakei().NendoToDate) {
            to = kakei().NendoToDate;
            if (!told) message(kOutOfYear);
        }
        setFrom(from);
        setTo(to);
    }
    int32_t from = 0, to = 0;
    kakeibo::SubGetKikanDate(from, to);
    if (to < from) {
        message(kBadPeriod);
        return false;
    }
    r.FrDate = from;
    r.ToDate = to;
    if (choice.KikanKind == 1) SubYosanSet(months, choice.Month, r);
    if (choice.KikanKind == 2) SubYosanSet(months, 0, r);

    const int outCount = tblCount(kakei().HimokuOutTbl);
    const int inCount = tblCount(kakei().HimokuInTbl);
    basKeisan::SubSyukeiHimoku(from, to, r.OutJisseki, r.InJisseki, r.OutSyukeiSum, r.InSyukeiSum);

    if (choice.KikanKind == 1 && choice.HikakuKind == 0) {
        int32_t pFrom = from, pTo = to;
        kakeibo::SubPrevMonthKikan(pFrom, pTo);
        basKeisan::SubSyukeiHimoku(pFrom, pTo, r.OutHikaku, r.InHikaku, r.OutHikakuSum,
                                   r.InHikakuSum);
        r.HasHikaku = true;
    } else if (choice.KikanKind != 0 && choice.HikakuKind == 1) {
        r.HasHikaku = true;
    } else if (choice.KikanKind == 2 && choice.HikakuKind == 0) {
        if (FncZennenSyukei(r.OutHikaku, r.InHikaku, r.OutHikakuSum, r.InHikakuSum, message) == 1)
            r.HasHikaku = true;
        else
            r.NoZennenFlg = 1;
    }
    r.OutYosanSum = FncTblSum(r.OutYosan, outCount);
    r.InYosanSum = FncTblSum(r.InYosan, inCount);

    const auto accountCount = int16_t(kakei().KouzaTbl.size());
    if (accountCount > 0) {
        basKeisan::SubKouzaZandaka(to, kakei().KouzaTbl, accountCount, r.KouzaZan);
        basKeisan::SubCreditHikiZandaka(to, kakei().KouzaTbl, accountCount, r.KouzaZan,
                                        kakei().CreditTbl, int16_t(kakei().CreditTbl.size()));
        basKeisan::SubRevoHikiZandaka(kakei().NendoFrDate, to, kakei().KouzaTbl, accountCount,
                                      r.KouzaZan, kakei().CreditTbl,
                                      int16_t(kakei().CreditTbl.size()));
        r.KouzaZan.resize(size_t(accountCount));
        for (int32_t v : r.KouzaZan) basKeisan::addSaturated(r.KouzaZanSum, v);
    }

    if (choice.KikanKind == 2 && choice.SaveYear) {
        if (inCount > 0)
            r.SaveOk &= FncSyukeiSave(0, kakei().HimokuInTbl, r.InJisseki, inCount, r.InSyukeiSum,
                                      r.InYosan, r.InYosanSum);
        if (outCount > 0)
            r.SaveOk &= FncSyukeiSave(1, kakei().HimokuOutTbl, r.OutJisseki, outCount,
                                      r.OutSyukeiSum, r.OutYosan, r.OutYosanSum);
        if (accountCount > 0) r.SaveOk &= FncSyukeiSaveKouza(r.KouzaZan);
        if (!r.SaveOk) message(kSaveFailed);
    }
    result = std::move(r);
    return true;
}

bool FncSyukeiSave(uint8_t type, const HimokuTbl& items, const basKeisan::Totals& amounts,
                   int count, int32_t total, const basKeisan::Totals& budgets, int32_t budgetTotal)
{
    const auto at = [](const basKeisan::Totals& t, int i) {
        return i < int(t.size()) ? t[size_t(i)] : 0;
    };
    std::vector<SyukeiRecord> rows;
    rows.push_back(SyukeiRecord{14, type, 0, QStringLiteral("合計"), total, budgetTotal, {}});
    for (int i = 1; i <= count && i < int(items.size()); ++i)
        rows.push_back(SyukeiRecord{14,
                                    type,
                                    items[size_t(i)].HmkSeqCd,
                                    items[size_t(i)].HmkNm.trimmed(),
                                    at(amounts, i),
                                    at(budgets, i),
                                    {}});
    return replaceKind(type, rows);
}

bool FncSyukeiSaveKouza(const std::vector<int32_t>& balances)
{
    std::vector<SyukeiRecord> rows;
    for (size_t i = 0; i < kakei().KouzaTbl.size(); ++i) {
        const KouzaListRec& k = kakei().KouzaTbl[i];
        // FeliCa cards are not accounts of the money plan.
        if (k.BankType == 2) continue;
        rows.push_back(SyukeiRecord{14, 2, k.BankCd, k.BankNm.trimmed(),
                                    i < balances.size() ? balances[i] : 0, 0,
                                    accountHolder(k.BankCd)});
    }
    return replaceKind(2, rows);
}

int FncZennenSyukei(basKeisan::Totals& out, basKeisan::Totals& in, int32_t& outSum, int32_t& inSum,
                    const Messenger& message)
{
    const QString file = basFileIO::FncKakeiDataFileName(kakei().CurDataYear - 1);
    auto previous = std::make_unique<common::clsDBIO>();
    if (!QFileInfo::exists(kakei().KakeiFolder + file) ||
        !previous->DbOpen(kakei().KakeiFolder, file)) {
        message(kNoZennen);
        return 0;
    }
    int32_t start = 0;
    const int16_t h = previous->RcOpen("SELECT StartDate", "FROM " + basIOStart::kTable, QString());
    if (h > 0) {
        start = int32_t(ledgersql::toInteger(previous->GetData(h, "StartDate", 0)));
        previous->RcClose(h);
    }
    const QDate first = vb::fromYmd(start);
    if (h <= 0 || !first.isValid()) {
        previous->DbClose();
        return -1;
    }
    const int32_t last = vb::toYmd(first.addMonths(12).addDays(-1));
    // The totals read the year connection: the previous year's stands in for the length of
    // the sums only, and the open year's own connection is put back untouched.
    std::swap(kakei().DbKakeiData, previous);
    basKeisan::SubSyukeiHimoku(start, last, out, in, outSum, inSum);
    std::swap(kakei().DbKakeiData, previous);
    previous->DbClose();
    return 1;
}

Sagaku FncSagaku(const QString& amount, const QString& comparison, bool income)
{
    const QString hashes = QStringLiteral("#########");
    if (amount == hashes || comparison == hashes) return {hashes, false};
    const auto number = [](const QString& s) {
        QString digits = s;
        digits.remove(',');
        return digits.trimmed().toLongLong();
    };
    const int64_t a = number(amount);
    const int64_t c = number(comparison);
    const int64_t diff = income ? a - c : c - a;
    const int64_t shown = std::clamp<int64_t>(diff, INT32_MIN, basKeisan::kSumMax);
    Sagaku s;
    s.Text = shown == basKeisan::kSumMax ? hashes : vb::Format(double(shown), "###,###,##0");
    s.Red = diff < 0;
    return s;
}

}  // namespace homeledger::SyukeiKikan
