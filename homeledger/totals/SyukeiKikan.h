#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "homeledger/data/basKeisan.h"

// What the totals window's period page computes, without widgets: the accounting months of
// the open year, the period run of income, expense and account balances beside the previous
// month, the previous accounting year or the budget, of a free selection of items (kept in
// "Jiyu.dat") and of the cards' purchases or withdrawals, the cards' detail lists, the budget
// sums, the year save into 集計 and the difference column. The window shows what these return
// and asks nothing of them twice.
namespace homeledger {

// The twelve accounting months of the open year, index 1..12 (0 unused).
struct SyukeiMonths
{
    int16_t SuiiCnt = 0;
    std::array<int32_t, 13> SuiiFrDate{};
    std::array<int32_t, 13> SuiiToDate{};
    std::array<int16_t, 13> SuiiMonth{};
    std::array<QString, 13> SuiiTitle;
    std::array<QString, 13> SuiiTip;
};

// The results of one period run; item tables are 1-based, account tables 0-based.
struct SyukeiKikanResult
{
    basKeisan::Totals InJisseki, OutJisseki, InHikaku, OutHikaku, InYosan, OutYosan;
    int32_t InSyukeiSum = 0, OutSyukeiSum = 0, InHikakuSum = 0, OutHikakuSum = 0;
    int32_t InYosanSum = 0, OutYosanSum = 0;
    std::vector<int32_t> KouzaYosan, KouzaZan, KouzaHikaku;
    int32_t KouzaZanSum = 0;
    int16_t NoZennenFlg = 0;
    // Free totals per entry of JiyuTbl (1-based) and card amounts per card of CreditTbl
    // (0-based), with the previous month beside them.
    basKeisan::Totals JiyuJisseki, JiyuHikaku;
    int32_t JiyuSum = 0, JiyuHikakuSum = 0;
    std::vector<int32_t> CreditJisseki, CreditHikaku;
    // Whether column 2 holds a comparison after the run.
    bool HasHikaku = false;
    int32_t FrDate = 0, ToDate = 0;
    // False when the year save into 集計 failed for some kind (its earlier rows stay).
    bool SaveOk = true;
};

namespace SyukeiKikan {

// The choices of the period page that the run reads.
struct Choice
{
    int16_t SyukeiKind = 0;  // 0 income/expense, 1 free totals, 2 card use, 3 card withdrawal
    int16_t HikakuKind = 2;  // 0 previous month / previous year, 1 budget, 2 none
    int16_t KikanKind = 0;   // 0 from-to, 1 one accounting month, 2 the accounting year
    int16_t Month = 1;       // accounting month 1..12 (month mode)
    // Period mode: calendar month (+12 in the next calendar year) and day of each end.
    int16_t FrMonth = 0, FrDay = 0, ToMonth = 0, ToDay = 0;
    bool SaveYear = true;  // the year run writes its totals to 集計
};

using Messenger = std::function<void(const QString&)>;

inline const QString kOutOfYear = QStringLiteral("指定の集計期間は会計年度の範囲外です");
inline const QString kBadPeriod = QStringLiteral("集計期間に矛盾があります");
inline const QString kNoJiyu = QStringLiteral("集計する費目がありません");
// A month run while no month is chosen (the working date lies outside every accounting month).
inline const QString kNoMonth = QStringLiteral("集計する月を選択してください");
inline const QString kNoZennen = QStringLiteral("前年度データがありません");
inline const QString kSaveFailed =
    QStringLiteral("年集計を保存できませんでした。以前に保存した年集計はそのままです。");

// From KikanTbl: first and last day, calendar month, title "m月" and "yyyy/mm/dd～yyyy/mm/dd".
SyukeiMonths FncMonths();

// "###,###,##0"; "#########" for a saturated sum.
QString FncAmount(int32_t value);
// The saturating sum of amounts 1..count.
int32_t FncTblSum(const basKeisan::Totals& amounts, int count);

// Budgets of every entry of a table from the budget table read once for all of them: one
// calendar month (oneMonth 1) or all twelve. Base 0 an item table (1-based), base 1 an account
// table (0-based, HmkType 3 and BankCd).
void SubYosanTblGet(basKeisan::Totals& amounts, int16_t month, int16_t oneMonth,
                    const HimokuTbl& table, int count, int16_t base,
                    const basKeisan::YosanTable& budget);
// The budgets of one accounting month (1..12) or of the year (0) into the result.
void SubYosanSet(const SyukeiMonths& months, int16_t month, SyukeiKikanResult& result);

// The run of income, expense and balances; false after a message with result untouched.
bool FncSyukei(const Choice& choice, const SyukeiMonths& months, SyukeiKikanResult& result,
               const Messenger& message);

// Replaces the 集計 rows of one kind; false when it rolled back (the earlier rows stay).
bool FncSyukeiSave(uint8_t type, const HimokuTbl& items, const basKeisan::Totals& amounts,
                   int count, int32_t total, const basKeisan::Totals& budgets, int32_t budgetTotal);
bool FncSyukeiSaveKouza(const std::vector<int32_t>& balances);

// The previous accounting year's totals per item, read through a read-only connection of its
// own while the open year's stays as it is. 1 read, 0 no previous year (message shown),
// -1 a previous year without start information (no message).
int FncZennenSyukei(basKeisan::Totals& out, basKeisan::Totals& in, int32_t& outSum, int32_t& inSum,
                    const Messenger& message);

// One row of a card's detail list.
struct CreditMeisaiRec
{
    int32_t Date = 0;  // yyyymmdd
    int32_t Price = 0;
    QString HmkNm;
};

// "Jiyu.dat" of the open ledger.
QString FncJiyuPath();
// The saved free selection (1-based, element 0 empty); an entry without four numbers is
// skipped, an item gone from 費目 gets the placeholder name.
HimokuTbl FncJiyuLoad();
// Writes the selection's count and entries; higher keys of a longer earlier selection stay.
void SubJiyuSave(const HimokuTbl& entries);

// The withdrawal date of a card with the given day for the period: in the month of from, or
// when that lies before from, in the month of to; the day cut to the month's length.
int32_t FncHikiDate(int32_t from, int32_t to, int16_t hikiDay);
// What a card bought in the period: cash-book rows paid with it, then instalments of
// purchases without a cash-book row of their own. Appended to list.
void SubGetCreditRiyou(int32_t from, int32_t to, int16_t creditCd,
                       std::vector<CreditMeisaiRec>& list);
// What is withdrawn for a card in the period: its instalments due on the withdrawal date
// (dated by purchase), then the revolving payments when it has any. Appended to list.
void SubGetCreditHiki(int32_t from, int32_t to, int16_t creditCd,
                      std::vector<CreditMeisaiRec>& list);
// Date order by selection: each place from the first takes the first of the smallest later
// dates strictly below its own.
void SubSortMeisai(std::vector<CreditMeisaiRec>& rows);

// The difference of a row from the texts shown: comparison minus amount for expense,
// amount minus comparison for income; red when negative.
struct Sagaku
{
    QString Text;
    bool Red = false;
};
Sagaku FncSagaku(const QString& amount, const QString& comparison, bool income);

}  // namespace SyukeiKikan
}  // namespace homeledger
