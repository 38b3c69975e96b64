/*
 * Computes the totals of a chosen period and hands them over as one result. FncSyukei leads: it
 * sets the period globals, fetches budgets, lets basKeisan sum the items, the cards or the free
 * selection, adds comparison figures and account balances, and can store a whole year's totals. It
 * fills a local result and moves it to the caller only on success, so a refused run leaves the
 * earlier result alone. The other functions format amounts, keep the free selection in a file and
 * list the entries behind a card's total. Item, account and card tables come from the kakei()
 * globals and must be filled beforehand.
 */
#include "homeledger/totals/SyukeiKikan.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOSyukei.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/totals/PreviousYear.h"
#include "platform/vb/Vb.h"

namespace homeledger::SyukeiKikan {

namespace {

namespace vb = platform::vb;

// Packs a date into one number, 2005, 4, 1 into 20050401, so that plain integer comparison orders
// dates. Dividing by 10000 and by 100 takes it apart again.
int32_t ymd(int y, int m, int d) { return y * 10000 + m * 100 + d; }

// A period end from the combos' calendar month (+12 next year) and day, the day kept inside
// the month so that a day the month lacks never makes an impossible date.
int32_t comboDate(int16_t month, int16_t day)
{
    // With a year that starts on 20050401, month 14 and day 31 become month 2 of 2006, and the day
    // is cut to 28, giving 20060228.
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
    // A handle of 0 or less means there is nothing to read and nothing to close.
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
    // FncSyukeiWhere receives only a number, so the operator and the kind reach it through the
    // globals and have to be set just before the delete. With no rows to insert, the old rows of
    // the kind are still removed.
    kakei().JokenOpe = QStringLiteral("=");
    kakei().SyukeiRec.HmkType = type;
    if (!db->DbDelete(basIOSyukei::kTable, basIOSyukei::FncSyukeiWhere(3))) return false;
    for (const SyukeiRecord& row : rows) {
        kakei().SyukeiRec = row;
        if (!basIOSyukei::FncSyukeiInsert()) return false;  // rolled back by the guard
    }
    return tx.commit();
}

// The free selection's sums of a period, the salary slips posted in it included.
void jiyuSums(int32_t from, int32_t to, basKeisan::Totals& amounts, int32_t& sum)
{
    const int count = tblCount(kakei().JiyuTbl);
    // The table counts from 1, so slot 0 stays unused and amounts[i] belongs to JiyuTbl[i].
    amounts.assign(size_t(count) + 1, 0);
    sum = 0;
    for (int i = 1; i <= count; ++i)
        basKeisan::FncSyukeiItem(kakei().JiyuTbl[size_t(i)], amounts[size_t(i)], from, to, sum);
    // The salary call fills two pairs of amounts and sum. The free selection takes the first pair,
    // and the second is thrown away.
    basKeisan::Totals unused;
    int32_t unusedSum = 0;
    basKeisan::SubKyuyoSyukei(3, from, to, amounts, sum, unused, unusedSum, 0, 0);
}

}  // namespace

SyukeiMonths FncMonths()
{
    SyukeiMonths months;
    for (int m = 1; m <= 12; ++m) {
        const KikanType& k = kakei().KikanTbl[size_t(m)];
        // A month without a start date keeps its default entry. SuiiCnt is thus the position of
        // the last filled month, which equals their number only when there is no gap before it.
        if (k.KikanStartDate == 0) continue;
        months.SuiiCnt = int16_t(m);
        months.SuiiFrDate[size_t(m)] = k.KikanStartDate;
        months.SuiiToDate[size_t(m)] = k.KikanEndDate;
        months.SuiiMonth[size_t(m)] = k.KikanMonth;
        months.SuiiTitle[size_t(m)] =
            QString::number(k.KikanYear) + "/" + QString::number(k.KikanMonth);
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
    // Saturating sums stop at kSumMax, so that value means "too large to show" and not an exact
    // amount. FncSagaku recognises this same text, so the two strings must stay equal.
    if (value == basKeisan::kSumMax) return QStringLiteral("#########");
    return vb::Format(double(value), QStringLiteral("###,###,##0"));
}

int32_t FncTblSum(const basKeisan::Totals& amounts, int count)
{
    int32_t sum = 0;
    // Entry 0 is skipped as unused. A table shorter than count ends the loop early, so a budget
    // table that was never filled sums to 0.
    for (int i = 1; i <= count && i < int(amounts.size()); ++i)
        basKeisan::addSaturated(sum, amounts[size_t(i)]);
    return sum;
}

void SubYosanTblGet(basKeisan::Totals& amounts, int16_t month, int16_t oneMonth,
                    const HimokuTbl& table, int count, int16_t base,
                    const basKeisan::YosanTable& budget)
{
    // Two spare slots cover both ways of counting: with count 3, base 0 fills entries 1 to 3 and
    // base 1 fills entries 0 to 2.
    amounts.assign(size_t(std::max(count, 0)) + 2, 0);
    // With oneMonth 1 the loop runs for that single month; otherwise the twelve months are added
    // up, and the month argument is ignored.
    const int first = oneMonth == 1 ? month : 1;
    const int last = oneMonth == 1 ? month : 12;
    for (int j = 0; j < count; ++j) {
        // Item tables are 1-based, the account table 0-based.
        const size_t entry = base == 0 ? size_t(j + 1) : size_t(j);
        if (entry >= table.size()) break;
        const HimokuTblRec& rec = table[entry];
        for (int m = first; m <= last; ++m)
            basKeisan::addSaturated(amounts[entry],
                                    budget.price(rec.HmkType, rec.HmkSeqCd, int16_t(m)));
    }
}

void SubYosanSet(const SyukeiMonths& months, int16_t month, SyukeiKikanResult& result)
{
    HimokuTbl accounts;
    // Accounts are given the shape of item records with type 3, so the same budget lookup serves
    // them. They are appended from index 0, which is why their call below passes base 1.
    for (const KouzaListRec& k : kakei().KouzaTbl)
        accounts.push_back(HimokuTblRec{k.BankNm, 3, k.BankCd, k.BankCd, 0});
    const bool one = month >= 1 && month <= 12;
    // The argument is a position in the accounting year, while the budget is asked by calendar
    // month. In a year that starts in April, position 1 becomes 4. A position outside 1 to 12
    // means the whole year.
    const int16_t calendar = one ? months.SuiiMonth[size_t(month)] : 0;
    const int16_t flag = one ? 1 : 0;
    const int outCount = tblCount(kakei().HimokuOutTbl);
    const int inCount = tblCount(kakei().HimokuInTbl);
    // Loaded once and shared by the three calls below.
    const basKeisan::YosanTable budget = basKeisan::YosanTable::load();
    if (outCount > 0)
        SubYosanTblGet(result.OutYosan, calendar, flag, kakei().HimokuOutTbl, outCount, 0, budget);
    if (inCount > 0)
        SubYosanTblGet(result.InYosan, calendar, flag, kakei().HimokuInTbl, inCount, 0, budget);
    if (!accounts.empty())
        SubYosanTblGet(result.KouzaYosan, calendar, flag, accounts, int(accounts.size()), 1,
                       budget);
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
        // A freely chosen period is cut to the open accounting year. If that year starts on
        // 20050401, a start of 20050315 is moved to 20050401 and the user is told.
        int32_t from = comboDate(choice.FrMonth, choice.FrDay);
        int32_t to = comboDate(choice.ToMonth, choice.ToDay);
        // Keeps the message to one when both ends lie outside the year.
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
    // Read back from the globals just set. They already hold the new period here, so a refusal
    // further down leaves them changed even though result keeps its old contents.
    kakeibo::SubGetKikanDate(from, to);
    if (to < from) {
        message(kBadPeriod);
        return false;
    }
    r.FrDate = from;
    r.ToDate = to;
    // Budgets are fetched for a month and for the whole year only; a free period has none, and its
    // budget totals come out as 0.
    if (choice.KikanKind == 1) SubYosanSet(months, choice.Month, r);
    if (choice.KikanKind == 2) SubYosanSet(months, 0, r);

    const bool previousMonth = choice.KikanKind == 1 && choice.HikakuKind == 0;
    int32_t pFrom = from, pTo = to;
    // Both dates start as the chosen period and are moved back in place. They are used only when
    // previousMonth is true.
    if (previousMonth) kakeibo::SubPrevMonthKikan(pFrom, pTo);
    if (choice.SyukeiKind == 1) {
        if (tblCount(kakei().JiyuTbl) == 0) {
            message(kNoJiyu);
            return false;
        }
        jiyuSums(from, to, r.JiyuJisseki, r.JiyuSum);
        // Running the totals also stores the selection, so FncJiyuLoad can bring it back later. An
        // empty selection is refused above and does not overwrite the stored one.
        SubJiyuSave(kakei().JiyuTbl);
        if (previousMonth) {
            jiyuSums(pFrom, pTo, r.JiyuHikaku, r.JiyuHikakuSum);
            r.HasHikaku = true;
        }
        result = std::move(r);
        return true;
    }
    if (choice.SyukeiKind == 2 || choice.SyukeiKind == 3) {
        const auto cards = int16_t(kakei().CreditTbl.size());
        // One helper serves the period and its comparison: kind 2 sums what was bought with each
        // card, kind 3 what is charged for it.
        const auto credit = [&](int32_t a, int32_t b, std::vector<int32_t>& amounts) {
            if (choice.SyukeiKind == 2)
                basKeisan::SubCreditUseList(a, b, kakei().CreditTbl, cards, amounts);
            else
                basKeisan::SubCreditHikiSum(a, b, amounts);
            // Gives exactly one amount per card, so an index into CreditTbl fits both kinds.
            amounts.resize(size_t(cards));
        };
        credit(from, to, r.CreditJisseki);
        if (previousMonth) {
            credit(pFrom, pTo, r.CreditHikaku);
            r.HasHikaku = true;
        }
        result = std::move(r);
        return true;
    }

    const int outCount = tblCount(kakei().HimokuOutTbl);
    const int inCount = tblCount(kakei().HimokuInTbl);
    basKeisan::SubSyukeiHimoku(from, to, r.OutJisseki, r.InJisseki, r.OutSyukeiSum, r.InSyukeiSum);

    if (previousMonth) {
        basKeisan::SubSyukeiHimoku(pFrom, pTo, r.OutHikaku, r.InHikaku, r.OutHikakuSum,
                                   r.InHikakuSum);
        r.HasHikaku = true;
    } else if (choice.KikanKind != 0 && choice.HikakuKind == 1) {
        // No second summing is done here. The comparison arrays stay empty, and the figures to
        // compare with are the budgets set earlier.
        r.HasHikaku = true;
    } else if (choice.KikanKind == 2 && choice.HikakuKind == 0) {
        // Without figures from the year before, the run still succeeds; NoZennenFlg then records
        // that the comparison is absent.
        if (FncZennenSyukei(r.OutHikaku, r.InHikaku, r.OutHikakuSum, r.InHikakuSum, message) == 1)
            r.HasHikaku = true;
        else
            r.NoZennenFlg = 1;
    }
    r.OutYosanSum = FncTblSum(r.OutYosan, outCount);
    r.InYosanSum = FncTblSum(r.InYosan, inCount);

    const auto accountCount = int16_t(kakei().KouzaTbl.size());
    if (accountCount > 0) {
        // The three calls work on the same KouzaZan in turn. The plain balances come first because
        // the card and revolving deductions are then applied to them.
        basKeisan::SubKouzaZandaka(to, kakei().KouzaTbl, accountCount, r.KouzaZan);
        basKeisan::SubCreditHikiZandaka(to, kakei().KouzaTbl, accountCount, r.KouzaZan,
                                        kakei().CreditTbl, int16_t(kakei().CreditTbl.size()));
        basKeisan::SubRevoHikiZandaka(kakei().NendoFrDate, to, kakei().KouzaTbl, accountCount,
                                      r.KouzaZan, kakei().CreditTbl,
                                      int16_t(kakei().CreditTbl.size()));
        // Cut to one entry per account before adding up, so a spare slot cannot enter the sum or
        // shift the entries saved below.
        r.KouzaZan.resize(size_t(accountCount));
        for (int32_t v : r.KouzaZan) basKeisan::addSaturated(r.KouzaZanSum, v);
    }

    if (choice.KikanKind == 2 && choice.SaveYear) {
        // The &= operator calls every save even after one has failed. Each kind has its own
        // transaction, so a failed kind keeps its old rows while the others are renewed. A failure
        // is told, but the computed result is still handed over.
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
    // Reads 0 past the end of a table, which is what an item without a loaded budget gets.
    const auto at = [](const basKeisan::Totals& t, int i) {
        return i < int(t.size()) ? t[size_t(i)] : 0;
    };
    std::vector<SyukeiRecord> rows;
    // The total is stored as a row of its own with item code 0, ahead of the item rows.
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
        // The index counts the skipped cards too, which keeps balances[i] in step with
        // KouzaTbl[i]. A missing balance is stored as 0.
        rows.push_back(SyukeiRecord{14, 2, k.BankCd, k.BankNm.trimmed(),
                                    i < balances.size() ? balances[i] : 0, 0,
                                    accountHolder(k.BankCd)});
    }
    return replaceKind(2, rows);
}

int FncZennenSyukei(basKeisan::Totals& out, basKeisan::Totals& in, int32_t& outSum, int32_t& inSum,
                    const Messenger& message)
{
    // The result is 1 when the sums were made, 0 when the previous year has no database that
    // opens, and -1 when it has no start information. Only 0 brings a message; in both
    // other-than-1 cases the output arguments stay untouched.
    int state = 1;
    {
        // The block limits how long the previous year stands in for the open one; leaving it runs
        // the destructor.
        PreviousYear previous;
        if (!previous.opened())
            state = 0;
        else if (previous.StartDate() == 0)
            state = -1;
        else
            basKeisan::SubSyukeiHimoku(previous.StartDate(),
                                       basKikan::FncNendoLastDay(previous.StartDate()), out, in,
                                       outSum, inSum);
    }
    // Told only once the open year's connection is back in place.
    if (state == 0) message(kNoZennen);
    return state;
}

Sagaku FncSagaku(const QString& amount, const QString& comparison, bool income)
{
    const QString hashes = QStringLiteral("#########");
    // An amount already shown as too large has no exact value left, so no difference can be taken
    // from it.
    if (amount == hashes || comparison == hashes) return {hashes, false};
    const auto number = [](const QString& s) {
        // Works on the displayed text: "1,200" becomes 1200, and an empty text becomes 0.
        QString digits = s;
        digits.remove(',');
        return digits.trimmed().toLongLong();
    };
    const int64_t a = number(amount);
    const int64_t c = number(comparison);
    // A negative difference is the unfavourable one on both sides. With 1,200 against 1,500,
    // income gives -300 in red, while spending gives 300 without red. The 64-bit values keep the
    // subtraction from overflowing before the clamp.
    const int64_t diff = income ? a - c : c - a;
    const int64_t shown = std::clamp<int64_t>(diff, INT32_MIN, basKeisan::kSumMax);
    Sagaku s;
    s.Text = shown == basKeisan::kSumMax ? hashes : vb::Format(double(shown), "###,###,##0");
    s.Red = diff < 0;
    return s;
}

// Lies in the open ledger's folder, so each ledger keeps its own selection.
QString FncJiyuPath() { return kakei().KakeiFolder + QStringLiteral("Jiyu.dat"); }

HimokuTbl FncJiyuLoad()
{
    // Starts with one empty entry at index 0, because item tables count from 1.
    HimokuTbl entries(1);
    const QString section = QStringLiteral("自由集計");
    const QString path = FncJiyuPath();
    const int n = common::basApi::FncGetIniStr(section, QStringLiteral("摘要数"),
                                               QStringLiteral("0"), 256, path)
                      .trimmed()
                      .toInt();
    for (int i = 1; i <= n; ++i) {
        const QStringList fields =
            common::basApi::FncGetIniStr(section, QStringLiteral("摘要") + QString::number(i),
                                         QString(), 256, path)
                .split(',');
        // A missing or short line is dropped, as is one with a field that is not a number, and
        // later entries close up. If the second of three is unreadable, the first and third load
        // as entries 1 and 2.
        if (fields.size() < 4) continue;
        std::array<int32_t, 4> v{};
        bool whole = true;
        for (int f = 0; f < 4; ++f) {
            bool ok = false;
            v[size_t(f)] = fields[f].trimmed().toInt(&ok);
            whole = whole && ok;
        }
        if (!whole) continue;
        HimokuTblRec rec;
        rec.HmkType = int16_t(v[0]);
        rec.HmkSeqCd = v[1];
        rec.HmkCd1 = v[2];
        rec.HmkCd2 = v[3];
        // The name is not stored in the file but looked up by type and code, so a renamed item
        // appears under its present name.
        rec.HmkNm = kakeibo::FncGetHimokuNm(uint8_t(rec.HmkType), rec.HmkSeqCd);
        entries.push_back(rec);
    }
    return entries;
}

void SubJiyuSave(const HimokuTbl& entries)
{
    const QString section = QStringLiteral("自由集計");
    const QString path = FncJiyuPath();
    const int count = tblCount(entries);
    // The count decides how much FncJiyuLoad reads. Lines left by an earlier, longer selection are
    // not removed here and are ignored because they lie beyond it.
    common::basApi::SubWriteIni(section, QStringLiteral("摘要数"), QString::number(count), path);
    for (int i = 1; i <= count; ++i) {
        const HimokuTblRec& e = entries[size_t(i)];
        common::basApi::SubWriteIni(section, QStringLiteral("摘要") + QString::number(i),
                                    QStringLiteral("%1,%2,%3,%4")
                                        .arg(e.HmkType)
                                        .arg(e.HmkSeqCd)
                                        .arg(e.HmkCd1)
                                        .arg(e.HmkCd2),
                                    path);
    }
}

int32_t FncHikiDate(int32_t from, int32_t to, int16_t hikiDay)
{
    const auto dayIn = [hikiDay](int32_t date) {
        const auto y = int16_t(date / 10000), m = int16_t(date / 100 % 100);
        return ymd(y, m, common::basUniChgAnsi::FncDayLimit(y, m, hikiDay));
    };
    // Tries the charge day in the month of from, and takes the month of to when that day falls
    // before the period. For 20050425 to 20050524, day 27 gives 20050427, while day 10 gives
    // 20050410, which is too early, and so 20050510.
    const int32_t first = dayIn(from);
    return first < from ? dayIn(to) : first;
}

namespace {
// Reads every row of a query on the year database.
template <typename F>
void eachRow(const QString& select, const QString& from, const QString& where, F&& f)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return;
    const int16_t h = db->RcOpen(select, from, where);
    if (h <= 0) return;
    // The body runs before the first RCNext, so an opened query is expected to stand on its first
    // row already. A query that does not open simply yields no rows.
    do {
        f(db, h);
    } while (db->RCNext(h));
    db->RcClose(h);
}
int32_t field(common::clsDBIO* db, int16_t h, const char* name)
{
    return int32_t(ledgersql::toInteger(db->GetData(h, QString::fromLatin1(name), 0)));
}
}  // namespace

void SubGetCreditRiyou(int32_t from, int32_t to, int16_t creditCd,
                       std::vector<CreditMeisaiRec>& list)
{
    // Both queries below use this same range, ends included. The rows found are added to whatever
    // list already holds, so a caller wanting only this card has to pass it empty.
    const QString range = QStringLiteral("SuitouDate>=%1 AND SuitouDate<=%2").arg(from).arg(to);
    eachRow(
        "SELECT *", "FROM " + basIOSuitou::kTable,
        QStringLiteral("WHERE %1 AND CreditCd=%2 AND SyuruiFlg=1").arg(range).arg(creditCd),
        [&list](common::clsDBIO* db, int16_t h) {
            list.push_back(CreditMeisaiRec{field(db, h, "SuitouDate"), field(db, h, "Price"),
                                           kakeibo::FncGetHimokuNm(uint8_t(field(db, h, "HmkType")),
                                                                   field(db, h, "HmkSeqCd"))});
        });
    // The parts are gathered first and checked after their query is closed, since the check writes
    // the global record and runs a count for each of them.
    std::vector<SuitouRecord> parts;
    std::vector<int32_t> prices;
    eachRow("SELECT *", "FROM Q_分割",
            QStringLiteral("WHERE %1 AND CreditCd=%2").arg(range).arg(creditCd),
            [&](common::clsDBIO* db, int16_t h) {
                SuitouRecord key;
                key.HmkType = uint8_t(field(db, h, "HmkType"));
                // The item code column is called HmkSeqNo in Q_分割, unlike in the entry table.
                key.HmkSeqCd = field(db, h, "HmkSeqNo");
                key.SuitouDate = field(db, h, "SuitouDate");
                key.CreditCd = int16_t(field(db, h, "CreditCd"));
                key.SuitouSeqNo = field(db, h, "SuitouSeqNo");
                parts.push_back(key);
                prices.push_back(field(db, h, "BunkatuPrice"));
            });
    for (size_t i = 0; i < parts.size(); ++i) {
        // FncSuitouWhere gets only a number, so the key and the operator are passed through the
        // globals. A part for which the count finds an entry is left out of the list.
        kakei().SuitouRec = parts[i];
        kakei().JokenOpe = QStringLiteral("=");
        const int32_t n =
            kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, basIOSuitou::FncSuitouWhere(17));
        if (n >= 1) continue;
        list.push_back(
            CreditMeisaiRec{parts[i].SuitouDate, prices[i],
                            kakeibo::FncGetHimokuNm(parts[i].HmkType, parts[i].HmkSeqCd)});
    }
}

void SubGetCreditHiki(int32_t from, int32_t to, int16_t creditCd,
                      std::vector<CreditMeisaiRec>& list)
{
    CreditRecord card;
    // An unknown card leaves the list as it was.
    if (!kakeibo::FncGetCredit(card, creditCd)) return;
    // The period is reduced to the card's single charge day, and the query asks for exactly that
    // date, not for a range.
    const int32_t hiki = FncHikiDate(from, to, card.HikiDay);
    eachRow(
        "SELECT *", "FROM " + basIOBunkatu::kTable,
        QStringLiteral("WHERE HikiDate=%1 AND CreditCd=%2").arg(hiki).arg(creditCd),
        [&list](common::clsDBIO* db, int16_t h) {
            list.push_back(CreditMeisaiRec{field(db, h, "SuitouDate"), field(db, h, "BunkatuPrice"),
                                           kakeibo::FncGetHimokuNm(uint8_t(field(db, h, "HmkType")),
                                                                   field(db, h, "HmkSeqCd"))});
        });
    if (card.RevoFlg == 1) {
        const int32_t revo = basRevo::FncRevoHikiSum(1, from, to, creditCd);
        // The revolving payment is a computed sum, not an entry with an item of its own, so it is
        // added as one line dated on the charge day and given a fixed name. A sum of 0 adds
        // nothing.
        if (revo > 0) list.push_back(CreditMeisaiRec{hiki, revo, QStringLiteral("リボ利用支払い")});
    }
}

// Sorts by date in place, moving the earliest remaining row to the front at each step. Rows of the
// same day may change their order: dates 5, 5, 3 become 3, 5, 5 with the two fives exchanged.
void SubSortMeisai(std::vector<CreditMeisaiRec>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[j].Date < rows[best].Date) best = j;
        if (best != i) std::swap(rows[i], rows[best]);
    }
}

}  // namespace homeledger::SyukeiKikan
