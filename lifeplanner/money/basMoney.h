#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "lifeplanner/data/LifePlanModel.h"

namespace common {
class clsDBIO;
}

// The money plan of one plan owner without widgets: its three blocks of items over the plan's 80
// years as the sheet shows them (texts), the totals and the savings balance, the change flags and
// the writes to "Life.mdb". The sheet window shows this model and hands every edit to it.
namespace lifeplanner::basMoney {

inline constexpr int kYears = kPlanCols;     // year columns; grid column c shows year c - 2
inline constexpr int kFixedExpenseRows = 6;  // the design sheet's categories at the top of block 3
inline constexpr int32_t kLongMax = 2147483647;
inline constexpr int64_t kEditSumLimit = 999999999;
inline const QString kOverflow = QStringLiteral("######");

// Messages of the money plan.
inline const QString kSaveFailed =
    QStringLiteral("マネープランを保存できませんでした。入力した内容は画面に残っています。");
inline const QString kOverLimit = QStringLiteral("入力した金額は、上限を越えています");
inline const QString kErrMoneyDelete = QStringLiteral("マネー DELETE ERROR");
inline const QString kErrTableDelete = QStringLiteral("マネーテーブル DELETE ERROR");
inline const QString kErrMoneyInsert = QStringLiteral("マネー INSERT ERROR");
inline const QString kErrTableInsert = QStringLiteral("マネーテーブル INSERT ERROR");
inline const QString kErrTableUpdate = QStringLiteral("マネーテーブル UPDATE ERROR");
inline const QString kErrKoumokuInsert = QStringLiteral("INSERT ERROR");
inline const QString kErrKoumokuUpdate = QStringLiteral("UPDATE ERROR");

// Labels of the six fixed expense rows, category 1 to 6.
QString FncFixedLabel(int row);

// One row of a block as the sheet shows it.
struct MoneyRow
{
    QString name;                         // column 0
    QString rate;                         // column 1, "2.5%" or empty
    std::array<QString, kYears> amounts;  // columns 2-81
    int16_t gyouNo = 0;                   // the number the item is stored under, 0 not stored
    uint8_t rowFlg = 0;  // 0 nothing to write, 1 write flagged cells, 3 rewrite block
    std::array<uint8_t, kYears> colFlg{};

    bool named() const;
    void clear();
};

struct MoneyBlock
{
    std::vector<MoneyRow> rows;
    std::array<QString, kYears> total;  // the block's total row
};

// The sheet of one plan.
struct MoneyPlan
{
    int32_t kojinCd = 0;
    QString planName;
    int16_t PlanStartYear = 0;
    int32_t FirstSaveTotal = 0;                           // yen
    std::array<QString, kYears> yearTexts;                // "2005年"
    std::array<QString, kYears> ageTexts;                 // "  35 歳" or empty
    std::array<MoneyBlock, 3> blocks;                     // index b - 1
    std::array<std::array<QString, kYears>, 3> allTotal;  // 貯蓄＋支出, 収入-(貯蓄＋支出）, 残高

    MoneyPlan();
    MoneyBlock& block(int b) { return blocks[size_t(b - 1)]; }
    const MoneyBlock& block(int b) const { return blocks[size_t(b - 1)]; }
    // The first row that holds items: 6 in the expense block, else 0.
    static int firstItemRow(int b) { return b == 3 ? kFixedExpenseRows : 0; }
    static bool isFixed(int b, int row) { return b == 3 && row >= 0 && row < kFixedExpenseRows; }
};

// The plan owners for the plan list: KojinCd and the main person's name, by KojinCd.
std::vector<std::pair<int32_t, QString>> FncNameList(common::clsDBIO& db);

// Reads the design sheet of plan kojinCd into `model` through the design sheet's reader and sums
// its stickers and loans by category and year (cells of age 0 or less do not count).
void SubLifePlanRead(common::clsDBIO& db, int32_t kojinCd, int16_t thisYear,
                     const QString& pictureFolder, LifePlanModel& model);
// Sums the model's cells into SealKubunTotal as the money plan counts them.
void SubMoneyKubunTotal(LifePlanModel& model);

// Fills `plan` for plan kojinCd: header years and ages, the initial savings, the fixed expense
// rows from sealKubunTotal, the stored items and all totals. Rows already in the plan stay as
// empty rows; a block grows by five rows whenever fewer than two empty rows would follow.
// Stored years outside the plan's 80 years are skipped.
void SubMoneyRead(common::clsDBIO& db, int32_t kojinCd, const QString& planName, int16_t thisYear,
                  const std::array<std::array<int32_t, kPlanCols>, kSealKubunCount>& sealKubunTotal,
                  MoneyPlan& plan);

// Totals. Each year is judged by its own sum; "######" marks a value outside 32 bits or
// exactly 2147483647.
void SubBlockTotal(MoneyPlan& plan, int b);
void SubOutgoTotal(MoneyPlan& plan);
void SubSurplusTotal(MoneyPlan& plan);
void SubBalanceTotal(MoneyPlan& plan);
void SubAllTotals(MoneyPlan& plan);
// The total of year `year` (0-79) of block b after a typed amount: false, and nothing changed,
// when the running sum passes 999,999,999.
bool FncEditTotal(MoneyPlan& plan, int b, int year);
// The initial savings in 10,000 yen, as the balance starts from them.
int32_t FncFirstSaveMan(int64_t yen);

// What the writes read from a row.
float FncRowRate(const MoneyRow& row);
int64_t FncCellAmount(const QString& text);

// The writes, each one transaction; false and `error` the failed statement's text after a
// rollback. Plan 0 writes nothing and succeeds. Block writes number the named rows 1, 2, ... (7,
// 8, ... in the expense block) and the rows keep their new numbers; row and cell writes address
// the number a row is stored under, a new row gets the next free number.
bool SubMoneySaveAll(common::clsDBIO& db, MoneyPlan& plan, QString* error = nullptr);
bool SubMoneySaveBlock(common::clsDBIO& db, MoneyPlan& plan, int b, QString* error = nullptr);
bool SubMoneySaveRow(common::clsDBIO& db, MoneyPlan& plan, int b, int row,
                     QString* error = nullptr);
// A cell set to 0 or emptied deletes its stored amount.
bool SubMoneySaveCell(common::clsDBIO& db, MoneyPlan& plan, int b, int row, int year,
                      QString* error = nullptr);

// Change flags.
void SubChgFlgInit(MoneyPlan& plan, int b);
void SubChgFlgSet(MoneyPlan& plan, int b, int row, int year);
void SubChgFlgRow(MoneyPlan& plan, int b, int row, uint8_t state);
// Writes every pending change; what could not be written stays flagged. False when a write
// failed (`error` holds the first failure's text).
bool SubChgSave(common::clsDBIO& db, MoneyPlan& plan, QString* error = nullptr);
bool FncHasPending(const MoneyPlan& plan);

// Fills row `row` of block b from fromYear to endYear with `base` growing by `rate` percent a
// year (double precision, each cell rounded half to even, compounding from the exact value),
// writes the rate cell and the block's totals. False when a value would pass 2147483647: the
// fill stops before that year.
bool SubRateFill(MoneyPlan& plan, int b, int row, int fromYear, float rate, int endYear,
                 int32_t base);

// Empties a row's cells (its stored number stays for the block rewrite).
void SubRowClear(MoneyPlan& plan, int b, int row);
// Adds rows at the end of a block.
void SubAddRows(MoneyPlan& plan, int b, int count);

// The ledger's yen amount in whole 10,000 yen: cut to one decimal, then rounded up.
int32_t FncLedgerMan(int32_t yen);
// Replaces the income and expense items by the ledger's items (names and yen amounts); items of
// 0 yen or less are skipped. Totals recomputed.
void SubLedgerCopy(MoneyPlan& plan, const QStringList& incomeNames,
                   const std::vector<int32_t>& incomeYen, const QStringList& expenseNames,
                   const std::vector<int32_t>& expenseYen);

// Graph data of one year.
struct GraphYearRec
{
    int32_t SyunyuGoukei = 0;
    int32_t CyochikuGoukei = 0;
    int32_t CyoSisyutu = 0;
    int32_t Zandaka = 0;
};
// The graph's years from the totals; false when every value is 0.
bool FncGraphData(const MoneyPlan& plan, std::array<GraphYearRec, kYears>& data);
// The top of the value axis for the largest value.
int64_t FncGraphMax(int64_t largest);

// The initial savings list.
struct ChokinLine
{
    QString meigi;
    QString shouhin;
    QString bank;
    int64_t kingaku = 0;
};
std::vector<ChokinLine> FncChokinRead(common::clsDBIO& db, int32_t kojinCd);
// Stores every line with a product name and an amount, numbered 1, 2, ... in one transaction.
bool FncChokinSave(common::clsDBIO& db, int32_t kojinCd, const std::vector<ChokinLine>& lines,
                   QString* error = nullptr);
// Sum in yen, held at 2147483647.
int32_t FncChokinTotal(const std::vector<ChokinLine>& lines);

// The item names of a block (L_項目).
QStringList FncKoumokuList(common::clsDBIO& db, int kubun);
enum class KoumokuResult { Done, Exists, Failed, Nothing };
KoumokuResult FncKoumokuInsert(common::clsDBIO& db, int kubun, const QString& name);
KoumokuResult FncKoumokuUpdate(common::clsDBIO& db, int kubun, const QString& oldName,
                               const QString& newName);
KoumokuResult FncKoumokuDelete(common::clsDBIO& db, int kubun, const QString& name);

}  // namespace lifeplanner::basMoney
