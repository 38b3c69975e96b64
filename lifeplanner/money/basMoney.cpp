/*
 * Loads a household's money plan from the database, computes its totals and writes changes back.
 * SubMoneyRead fills the rows and ends with all totals; after an edit the block total comes first,
 * then outgo, surplus and balance, since each reads the result of the one before. Cells and totals
 * are held as text, with a mark in place of a total that leaves the 32-bit range. Edits are noted
 * in flags on the rows, and SubChgSave later writes just what the flags name. The savings lines
 * and the list of item names are read and saved apart from the plan.
 */
#include "lifeplanner/money/basMoney.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "common/text/basSujiRound.h"
#include "lifeplanner/plan/basLifePlan.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::basMoney {

namespace vb = platform::vb;

namespace {

const QString kMoney = QStringLiteral("L_マネー");
const QString kTable = QStringLiteral("L_マネーテーブル");

// The upper bound is strict: a sum of exactly kLongMax already counts as overflow.
bool fitsLong(int64_t v) { return v >= std::numeric_limits<int32_t>::min() && v < kLongMax; }

QString numberText(int64_t v) { return QString::number(v); }

// The numeric value of a total's text: 0 for blank and for the overflow mark.
int64_t cellValue(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.isEmpty() || t == kOverflow) return 0;
    return int64_t(std::llround(vb::Val(t)));
}

// The three conditions build on each other, from person to block to item. They work on both L_マネー
// and L_マネーテーブル, which share these key columns.
QString planCond(int32_t kojinCd) { return QStringLiteral("KojinCd = %1").arg(kojinCd); }
QString blockCond(int32_t kojinCd, int b)
{
    return planCond(kojinCd) + QStringLiteral(" AND KoumokuKubun = %1").arg(b);
}
QString itemCond(int32_t kojinCd, int b, int gyouNo)
{
    return blockCond(kojinCd, b) + QStringLiteral(" AND GyouNo = %1").arg(gyouNo);
}

// Runs the statements of one write in a transaction.
template <typename Steps>
bool inTransaction(common::clsDBIO& db, QString* error, Steps steps)
{
    // The steps put their message into failed and return false, which rolls back all they wrote.
    // error may be null and is set only on failure. Callers change the plan's numbers and flags
    // only after a true result, so memory does not run ahead of the database.
    if (!db.DBBeginTrans()) {
        if (error) *error = kErrMoneyDelete;
        return false;
    }
    QString failed;
    if (!steps(failed)) {
        db.DBRollbackTrans();
        if (error) *error = failed;
        return false;
    }
    if (!db.DBCommitTrans()) {
        db.DBRollbackTrans();
        if (error) *error = kErrMoneyInsert;
        return false;
    }
    return true;
}

// Nothing to delete counts as success, so a plan saved for the first time passes here.
bool deleteWhere(common::clsDBIO& db, const QString& table, const QString& cond)
{
    if (db.GetRcCount(table, cond) < 1) return true;
    return db.DbDelete(table, cond);
}

// The item and its amounts under number g.
bool insertItem(common::clsDBIO& db, const MoneyPlan& plan, int b, const MoneyRow& row, int g,
                QString& failed)
{
    // The values go in by position, without column names: person, block, number, name, rate. The
    // rate is stored as a bare number; its percent sign is added again on reading.
    const QString values = QStringLiteral("%1,%2,%3,'%4',%5")
                               .arg(plan.kojinCd)
                               .arg(b)
                               .arg(g)
                               .arg(common::FncSqlQuote(vb::Trim(row.name)))
                               .arg(vb::SingleToString(FncRowRate(row)));
    if (!db.DbInsert(kMoney, values)) {
        failed = kErrMoneyInsert;
        return false;
    }
    // Only positive amounts get a record, so a cell holding 0 comes back blank after the next
    // read. The record carries the calendar year and not the column: with a start year of 2020,
    // column 3 is stored as 2023.
    for (int y = 0; y < kYears; ++y) {
        const int64_t amount = FncCellAmount(row.amounts[size_t(y)]);
        if (amount <= 0) continue;
        if (!db.DbInsert(kTable, QStringLiteral("%1,%2,%3,%4,%5")
                                     .arg(plan.kojinCd)
                                     .arg(b)
                                     .arg(g)
                                     .arg(plan.PlanStartYear + y)
                                     .arg(amount))) {
            failed = kErrTableInsert;
            return false;
        }
    }
    return true;
}

// Writes the named rows of block b numbered from the block's first number; the numbers given go
// to `numbers` (0 for unnamed rows) so the rows take them only after the commit.
bool insertBlock(common::clsDBIO& db, const MoneyPlan& plan, int b, std::vector<int16_t>& numbers,
                 QString& failed)
{
    // Unnamed rows are skipped and the numbering closes the gap: rows named, blank, named get 1,
    // 0, 2 in blocks 1 and 2. Block 3 starts above kFixedExpenseRows, and its fixed rows are not
    // written at all, because their amounts come from the design sheet on each read.
    const MoneyBlock& block = plan.block(b);
    numbers.assign(block.rows.size(), 0);
    int g = b == 3 ? kFixedExpenseRows + 1 : 1;
    for (size_t r = size_t(MoneyPlan::firstItemRow(b)); r < block.rows.size(); ++r) {
        if (!block.rows[r].named()) continue;
        if (!insertItem(db, plan, b, block.rows[r], g, failed)) return false;
        numbers[r] = int16_t(g);
        ++g;
    }
    return true;
}

// Call it only after the commit. Rows that were not written get 0, which the other functions read
// as never stored.
void takeNumbers(MoneyPlan& plan, int b, const std::vector<int16_t>& numbers)
{
    auto& rows = plan.block(b).rows;
    for (size_t r = 0; r < rows.size() && r < numbers.size(); ++r) rows[r].gyouNo = numbers[r];
}

// The number a new item of block b is stored under: one above every number in use.
int16_t nextNumber(common::clsDBIO& db, const MoneyPlan& plan, int b)
{
    // Looks at the stored numbers as well as those held in memory, so neither can be given out
    // twice. With 9 stored and 8 the highest in memory, the new item gets 10. An empty block 3
    // starts just above the fixed rows.
    int top = b == 3 ? kFixedExpenseRows : 0;
    const QVariant stored =
        db.GetRcMax(kMoney, QStringLiteral("GyouNo"), blockCond(plan.kojinCd, b));
    top = std::max(top, stored.toInt());
    for (const MoneyRow& row : plan.block(b).rows) top = std::max(top, int(row.gyouNo));
    return int16_t(top + 1);
}

void freshRows(MoneyBlock& block, size_t count)
{
    block.rows.assign(count, MoneyRow{});
    block.total.fill(QString());
}

}  // namespace

// The order is tied to the sticker categories: row r shows the total of SealKubun r + 1. Moving a
// label without its category would put amounts under the wrong name. A row out of range gives an
// empty string.
QString FncFixedLabel(int row)
{
    static const char* const kLabels[] = {"住宅費",     "教育・教養費", "娯楽費",
                                          "自動車費用", "結婚費用",     "基本生活費"};
    if (row < 0 || row >= kFixedExpenseRows) return {};
    return QString::fromUtf8(kLabels[row]);
}

// Decides whether a row is stored at all; a name of blanks counts as none.
bool MoneyRow::named() const { return !vb::Trim(name).isEmpty(); }

// gyouNo and the flags stay as they are. A later SubMoneySaveRow needs the number to find and
// delete the stored item of a row emptied here.
void MoneyRow::clear()
{
    name.clear();
    rate.clear();
    amounts.fill(QString());
}

// SubMoneyRead writes the fixed expense rows by index without growing the block first, so block 3
// must start with at least kFixedExpenseRows rows.
MoneyPlan::MoneyPlan()
{
    freshRows(blocks[0], 6);
    freshRows(blocks[1], 10);
    freshRows(blocks[2], 10);
}

std::vector<std::pair<int32_t, QString>> FncNameList(common::clsDBIO& db)
{
    std::vector<std::pair<int32_t, QString>> list;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM L_家族"),
                                QStringLiteral("WHERE SubKojinCd = 1 ORDER BY KojinCd"));
    // Below 1 there is no record set to read or close. Otherwise the first record is already
    // current, hence the do loop that advances at its end; the other reads here follow the same
    // pattern.
    if (h < 1) return list;
    do {
        list.emplace_back(db.GetData(h, QStringLiteral("KojinCd"), 0).toInt(),
                          db.GetData(h, QStringLiteral("Nm"), QString()).toString());
    } while (db.RCNext(h));
    db.RcClose(h);
    return list;
}

// The totals are zeroed first, so a second call does not count the stickers twice. Each addition
// is done in 64 bits and clamped to 0..kLongMax before it is stored, so a large sum stays at the
// limit and does not wrap.
void SubMoneyKubunTotal(LifePlanModel& model)
{
    model.SealKubunTotal = {};
    const auto add = [&](const std::array<LifeCellRec, kPlanCols>& cells) {
        for (int c = 0; c < kPlanCols; ++c) {
            const LifeCellRec& cell = cells[size_t(c)];
            // A sticker in the year of a person's birth or before does not count.
            if (cell.SealCd > 0 && cell.Age > 0 && cell.SealKubun >= 1 &&
                cell.SealKubun <= kSealKubunCount) {
                int64_t sum = int64_t(model.SealKubunTotal[size_t(cell.SealKubun - 1)][size_t(c)]) +
                              cell.LoanKingaku;
                model.SealKubunTotal[size_t(cell.SealKubun - 1)][size_t(c)] =
                    int32_t(std::clamp<int64_t>(sum, 0, kLongMax));
            }
        }
    };
    for (const auto& goal : model.GoalCells) add(goal);
    for (const auto& row : model.MemberRows) add(row.Cells);
}

// The order matters: the totals are summed from the cells that SubPlanShow puts into the model.
void SubLifePlanRead(common::clsDBIO& db, int32_t kojinCd, int16_t thisYear,
                     const QString& pictureFolder, LifePlanModel& model)
{
    basLifePlan::SubPlanShow(db, kojinCd, thisYear, pictureFolder, model);
    SubMoneyKubunTotal(model);
}

// Replaces the whole content of plan, but keeps the number of rows each block had. Assigning a
// fresh MoneyRow also drops old stored numbers and change flags, so no trace of the plan shown
// before can reach a later save.
void SubMoneyRead(common::clsDBIO& db, int32_t kojinCd, const QString& planName, int16_t thisYear,
                  const std::array<std::array<int32_t, kPlanCols>, kSealKubunCount>& sealKubunTotal,
                  MoneyPlan& plan)
{
    plan.kojinCd = kojinCd;
    plan.planName = planName;
    for (MoneyBlock& block : plan.blocks) {
        for (MoneyRow& row : block.rows) row = MoneyRow{};
        block.total.fill(QString());
    }
    for (auto& row : plan.allTotal) row.fill(QString());

    // The main person: the year axis and the ages.
    plan.yearTexts.fill(QString());
    plan.ageTexts.fill(QString());
    int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM L_家族"),
                          QStringLiteral("WHERE KojinCd = %1 AND SubKojinCd = 1").arg(kojinCd));
    if (h >= 1) {
        int start = db.GetData(h, QStringLiteral("StartYear"), 0).toInt();
        // A person without a start year begins the plan in the current year.
        if (start == 0) start = thisYear;
        plan.PlanStartYear = int16_t(start);
        const QString birthday = db.GetData(h, QStringLiteral("Birthday"), 0).toString();
        // Only the first four characters of the birthday matter: one beginning with 1980 gives age
        // 44 in 2024. Years up to and including the birth year keep a blank age.
        const int birthYear = int(vb::Val(birthday.left(4)));
        db.RcClose(h);
        for (int y = 0; y < kYears; ++y) {
            const int year = plan.PlanStartYear + y;
            plan.yearTexts[size_t(y)] = QStringLiteral("%1年").arg(year);
            const int age = year - birthYear;
            if (age > 0) plan.ageTexts[size_t(y)] = QStringLiteral("  %1 歳").arg(age);
        }
    }

    // The initial savings.
    int64_t saved = 0;
    h = db.RcOpen(QStringLiteral("SELECT Kingaku"), QStringLiteral("FROM L_貯蓄"),
                  QStringLiteral("WHERE KojinCd = %1 ORDER BY GyouNo").arg(kojinCd));
    if (h >= 1) {
        do {
            saved += int64_t(std::llround(db.GetData(h, QStringLiteral("Kingaku"), 0).toDouble()));
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    // Still in yen, unlike the sheet's cells; SubBalanceTotal converts it when it is used.
    plan.FirstSaveTotal = int32_t(std::clamp<int64_t>(saved, 0, kLongMax));

    // The design sheet's categories.
    for (int r = 0; r < kFixedExpenseRows; ++r) {
        // These rows take a number for every year, so a category without stickers shows 0 and not
        // a blank.
        MoneyRow& row = plan.block(3).rows[size_t(r)];
        row.name = FncFixedLabel(r);
        for (int y = 0; y < kYears; ++y)
            row.amounts[size_t(y)] = numberText(sealKubunTotal[size_t(r)][size_t(y)]);
    }

    for (int b = 1; b <= 3; ++b) {
        MoneyBlock& block = plan.block(b);
        // Stored items go in after the fixed rows and take consecutive rows in GyouNo order,
        // whatever gaps their numbers have.
        size_t i = size_t(MoneyPlan::firstItemRow(b));
        h = db.RcOpen(QStringLiteral("SELECT GyouNo, KoumokuNm, Ritu"),
                      QStringLiteral("FROM L_マネー"),
                      QStringLiteral("WHERE KojinCd = %1 AND KoumokuKubun = %2 ORDER BY GyouNo")
                          .arg(kojinCd)
                          .arg(b));
        if (h < 1) continue;
        do {
            MoneyRow& row = block.rows[i];
            row.gyouNo = int16_t(db.GetData(h, QStringLiteral("GyouNo"), 0).toInt());
            row.name = db.GetData(h, QStringLiteral("KoumokuNm"), QString()).toString();
            row.rate = vb::SingleToString(db.GetData(h, QStringLiteral("Ritu"), 0).toFloat()) +
                       QLatin1Char('%');
            const int16_t a = db.RcOpen(
                QStringLiteral("SELECT NenCount, Kingaku"), QStringLiteral("FROM L_マネーテーブル"),
                QStringLiteral("WHERE %1 ORDER BY NenCount").arg(itemCond(kojinCd, b, row.gyouNo)));
            if (a >= 1) {
                do {
                    // Turns the calendar year back into a column, so moving the start year shifts
                    // the amounts along: 2023 is column 3 from 2020 but column 1 from 2022. The
                    // continue below jumps to the loop condition, so the next record is still
                    // fetched.
                    const int col =
                        db.GetData(a, QStringLiteral("NenCount"), 0).toInt() - plan.PlanStartYear;
                    // Amounts of years outside the plan are not the sheet's.
                    if (col < 0 || col >= kYears) continue;
                    row.amounts[size_t(col)] =
                        vb::DoubleToString(db.GetData(a, QStringLiteral("Kingaku"), 0).toDouble());
                } while (db.RCNext(a));
                db.RcClose(a);
            }
            ++i;
            // Grows before the next item needs its row, and leaves at least three blank rows after
            // the last one. With 6 rows, the fourth item makes i = 4, and 4 + 2 >= 6 extends the
            // block to 11.
            if (i + 2 >= block.rows.size()) block.rows.resize(block.rows.size() + 5);
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    SubAllTotals(plan);
}

// The running sum is rounded after every cell and not once at the end: three cells of 0.4 total 0,
// although together they make 1.2. The range is tested at each step too, so a sum that has once
// left it shows the mark even if later negative cells would bring it back.
void SubBlockTotal(MoneyPlan& plan, int b)
{
    MoneyBlock& block = plan.block(b);
    for (int y = 0; y < kYears; ++y) {
        double sum = 0;
        bool over = false;
        for (const MoneyRow& row : block.rows) {
            const QString t = vb::Trim(row.amounts[size_t(y)]);
            if (t.isEmpty()) continue;
            sum = vb::Round(sum + vb::Val(t));
            if (sum < std::numeric_limits<int32_t>::min() || sum > kLongMax) {
                over = true;
                break;
            }
        }
        block.total[size_t(y)] = over || sum >= kLongMax ? kOverflow : numberText(int64_t(sum));
    }
}

// Total of one year while a cell is being edited. If the sum would pass kEditSumLimit it returns
// false and leaves the old total in place, so the caller can refuse the entry. b and year are not
// checked here, and the grand totals are left to the caller.
bool FncEditTotal(MoneyPlan& plan, int b, int year)
{
    MoneyBlock& block = plan.block(b);
    double sum = 0;
    for (const MoneyRow& row : block.rows) {
        const QString t = vb::Trim(row.amounts[size_t(year)]);
        if (t.isEmpty()) continue;
        if (sum + vb::Val(t) > double(kEditSumLimit)) return false;
        sum = vb::Round(sum + vb::Val(t));
    }
    block.total[size_t(year)] = numberText(int64_t(sum));
    return true;
}

// Grand total 0: savings plus expenses, read from the block totals, which must be current. A mark
// in either one carries over, because no true sum can be formed from it.
void SubOutgoTotal(MoneyPlan& plan)
{
    for (int y = 0; y < kYears; ++y) {
        const QString& s = plan.block(2).total[size_t(y)];
        const QString& d = plan.block(3).total[size_t(y)];
        if (s == kOverflow || d == kOverflow) {
            plan.allTotal[0][size_t(y)] = kOverflow;
            continue;
        }
        const int64_t sum = cellValue(s) + cellValue(d);
        plan.allTotal[0][size_t(y)] = fitsLong(sum) ? numberText(sum) : kOverflow;
    }
}

// Grand total 1: income less the outgo row, so SubOutgoTotal must have run first. Here a
// difference of exactly kLongMax still shows as a number, unlike in the outgo row.
void SubSurplusTotal(MoneyPlan& plan)
{
    for (int y = 0; y < kYears; ++y) {
        const QString& in = plan.block(1).total[size_t(y)];
        const QString& out = plan.allTotal[0][size_t(y)];
        if (in == kOverflow || out == kOverflow) {
            plan.allTotal[1][size_t(y)] = kOverflow;
            continue;
        }
        const int64_t diff = cellValue(in) - cellValue(out);
        plan.allTotal[1][size_t(y)] =
            diff >= std::numeric_limits<int32_t>::min() && diff <= kLongMax ? numberText(diff)
                                                                            : kOverflow;
    }
}

// The sheet counts in units of 10,000 yen: 1,230,000 yen become 123.
int32_t FncFirstSaveMan(int64_t yen)
{
    return int32_t(common::basSuji::FncRound(double(yen) / 10000.0, 0, 3));
}

// Savings are part of the outgo, so they are added back to the surplus here. Income 500, savings
// 50 and expenses 400 give an outgo of 450 and a surplus of 50, and the balance rises by 100. A
// marked savings total or surplus counts as 0 for its year.
void SubBalanceTotal(MoneyPlan& plan)
{
    int64_t balance = 0;
    bool over = false;
    for (int y = 0; y < kYears; ++y) {
        if (!over) {
            balance +=
                cellValue(plan.block(2).total[size_t(y)]) + cellValue(plan.allTotal[1][size_t(y)]);
            // The initial savings enter once, in the first year, and reach the later years through
            // the running balance.
            if (y == 0) balance += FncFirstSaveMan(plan.FirstSaveTotal);
            // Beyond 32 bits the balance means nothing any more, for this year and the later.
            over = balance > kLongMax || balance < std::numeric_limits<int32_t>::min();
        }
        // Exactly the largest Long shows as the mark too, and the next year goes on from it.
        plan.allTotal[2][size_t(y)] = over || balance == kLongMax ? kOverflow : numberText(balance);
    }
}

// The order is fixed, as each step reads the texts that the one before it wrote.
void SubAllTotals(MoneyPlan& plan)
{
    for (int b = 1; b <= 3; ++b) SubBlockTotal(plan, b);
    SubOutgoTotal(plan);
    SubSurplusTotal(plan);
    SubBalanceTotal(plan);
}

// Takes the text before the percent sign, or all of it when there is none: both 2.5% and 2.5 give
// 2.5. A blank rate is 0.
float FncRowRate(const MoneyRow& row)
{
    const QString t = vb::Trim(row.rate);
    if (t.isEmpty()) return 0;
    const int pct = t.indexOf(QLatin1Char('%'));
    return float(vb::Val(pct < 0 ? t : t.left(pct)));
}

// The amount as it is stored: a whole number held within 0..kLongMax. Negative input becomes 0,
// which the save functions treat as an empty cell.
int64_t FncCellAmount(const QString& text)
{
    const double v = vb::Round(vb::Val(text));
    if (v > kLongMax) return kLongMax;
    if (v < 0) return 0;
    return int64_t(v);
}

// Deletes and rewrites the whole plan, numbering the items anew. Without a person (kojinCd 0)
// there is nothing to write, and that counts as success.
bool SubMoneySaveAll(common::clsDBIO& db, MoneyPlan& plan, QString* error)
{
    if (plan.kojinCd == 0) return true;
    std::array<std::vector<int16_t>, 3> numbers;
    const bool ok = inTransaction(db, error, [&](QString& failed) {
        const QString c = planCond(plan.kojinCd);
        // The comma expression sets the message and returns false. Both tables are cleared before
        // any insert, because amounts left under an old number would attach to whichever item gets
        // that number next.
        if (!deleteWhere(db, kMoney, c)) return failed = kErrMoneyDelete, false;
        if (!deleteWhere(db, kTable, c)) return failed = kErrTableDelete, false;
        for (int b = 1; b <= 3; ++b)
            if (!insertBlock(db, plan, b, numbers[size_t(b - 1)], failed)) return false;
        return true;
    });
    if (ok)
        for (int b = 1; b <= 3; ++b) takeNumbers(plan, b, numbers[size_t(b - 1)]);
    return ok;
}

// Like SubMoneySaveAll but for one block, so the items of the other two keep their records and
// numbers. A block outside 1 to 3 is ignored and reported as success.
bool SubMoneySaveBlock(common::clsDBIO& db, MoneyPlan& plan, int b, QString* error)
{
    if (plan.kojinCd == 0 || b < 1 || b > 3) return true;
    std::vector<int16_t> numbers;
    const bool ok = inTransaction(db, error, [&](QString& failed) {
        const QString c = blockCond(plan.kojinCd, b);
        if (!deleteWhere(db, kMoney, c)) return failed = kErrMoneyDelete, false;
        if (!deleteWhere(db, kTable, c)) return failed = kErrTableDelete, false;
        return insertBlock(db, plan, b, numbers, failed);
    });
    if (ok) takeNumbers(plan, b, numbers);
    return ok;
}

// Stores one row without renumbering its neighbours, by deleting the old records and inserting the
// row again under the same number. A row whose name was emptied is only deleted. Fixed rows and
// indexes out of range return true with nothing written.
bool SubMoneySaveRow(common::clsDBIO& db, MoneyPlan& plan, int b, int r, QString* error)
{
    if (plan.kojinCd == 0 || b < 1 || b > 3) return true;
    MoneyBlock& block = plan.block(b);
    if (r < 0 || r >= int(block.rows.size()) || MoneyPlan::isFixed(b, r)) return true;
    MoneyRow& row = block.rows[size_t(r)];
    const int16_t g = row.gyouNo > 0 ? row.gyouNo : nextNumber(db, plan, b);
    const bool ok = inTransaction(db, error, [&](QString& failed) {
        if (row.gyouNo > 0) {
            const QString c = itemCond(plan.kojinCd, b, row.gyouNo);
            if (!deleteWhere(db, kMoney, c)) return failed = kErrMoneyDelete, false;
            if (!deleteWhere(db, kTable, c)) return failed = kErrTableDelete, false;
        }
        if (!row.named()) return true;
        return insertItem(db, plan, b, row, g, failed);
    });
    // Set only after success: a row that was just deleted goes back to 0 and would count as new if
    // it were named again.
    if (ok) row.gyouNo = row.named() ? g : 0;
    return ok;
}

namespace {

// The statements that bring one stored amount in line with its cell.
bool cellStatements(common::clsDBIO& db, const MoneyPlan& plan, int b, const MoneyRow& row,
                    int year, QString& failed)
{
    // Four cases: no record and a positive amount inserts, no record and an empty cell does
    // nothing, a record and an empty cell deletes, a record and a positive amount updates. The row
    // must already have its number, because the condition is built on it; both callers send rows
    // with number 0 another way.
    const int64_t amount = FncCellAmount(row.amounts[size_t(year)]);
    const QString c = itemCond(plan.kojinCd, b, row.gyouNo) +
                      QStringLiteral(" AND NenCount = %1").arg(plan.PlanStartYear + year);
    const int32_t stored = db.GetRcCount(kTable, c);
    if (stored < 1) {
        if (!row.named() || amount <= 0) return true;
        if (!db.DbInsert(kTable, QStringLiteral("%1,%2,%3,%4,%5")
                                     .arg(plan.kojinCd)
                                     .arg(b)
                                     .arg(row.gyouNo)
                                     .arg(plan.PlanStartYear + year)
                                     .arg(amount)))
            return failed = kErrTableInsert, false;
        return true;
    }
    if (amount <= 0) {
        // An emptied cell takes its stored amount with it.
        if (!db.DbDelete(kTable, c)) return failed = kErrTableDelete, false;
        return true;
    }
    if (!db.DbUpdate(kTable, QStringLiteral("Kingaku = %1").arg(amount), c))
        return failed = kErrTableUpdate, false;
    return true;
}

}  // namespace

// Writes a single cell in its own transaction; year is the column index, not the calendar year.
// Input that needs no write, such as a fixed row, returns true.
bool SubMoneySaveCell(common::clsDBIO& db, MoneyPlan& plan, int b, int r, int year, QString* error)
{
    if (plan.kojinCd == 0 || b < 1 || b > 3 || year < 0 || year >= kYears) return true;
    MoneyBlock& block = plan.block(b);
    if (r < 0 || r >= int(block.rows.size()) || MoneyPlan::isFixed(b, r)) return true;
    MoneyRow& row = block.rows[size_t(r)];
    // A row never stored goes in whole, so its item exists before its amounts.
    if (row.gyouNo == 0) return row.named() ? SubMoneySaveRow(db, plan, b, r, error) : true;
    return inTransaction(
        db, error, [&](QString& failed) { return cellStatements(db, plan, b, row, year, failed); });
}

// Sets the state of a block with nothing left to save: no cell marks, and rowFlg 1 for named rows,
// 0 for the others. SubChgSave looks at cell marks only in rows with 1, while 3 asks for the whole
// block to be rewritten.
void SubChgFlgInit(MoneyPlan& plan, int b)
{
    if (b < 1 || b > 3) return;
    for (MoneyRow& row : plan.block(b).rows) {
        row.colFlg.fill(0);
        row.rowFlg = row.named() ? 1 : 0;
    }
}

// Marks the cell but leaves rowFlg alone, so in a row whose state is 0 the mark has no effect on
// its own.
void SubChgFlgSet(MoneyPlan& plan, int b, int row, int year)
{
    if (b < 1 || b > 3 || year < 0 || year >= kYears) return;
    auto& rows = plan.block(b).rows;
    if (row < 0 || row >= int(rows.size())) return;
    rows[size_t(row)].colFlg[size_t(year)] = 1;
}

// Wipes the row's cell marks, so set the row's state first and mark its cells afterwards. State 3
// needs no marks, since it has the whole block written.
void SubChgFlgRow(MoneyPlan& plan, int b, int row, uint8_t state)
{
    if (b < 1 || b > 3) return;
    auto& rows = plan.block(b).rows;
    if (row < 0 || row >= int(rows.size())) return;
    rows[size_t(row)].colFlg.fill(0);
    rows[size_t(row)].rowFlg = state;
}

// Uses the same tests as SubChgSave to find work; a new flag state has to be added in both places.
bool FncHasPending(const MoneyPlan& plan)
{
    for (const MoneyBlock& block : plan.blocks)
        for (const MoneyRow& row : block.rows) {
            if (row.rowFlg == 3) return true;
            if (row.rowFlg == 1)
                for (uint8_t f : row.colFlg)
                    if (f) return true;
        }
    return false;
}

// Writes the flagged changes block by block, each block or row in its own transaction. A failure
// does not stop the rest: what succeeded stays stored and loses its flags, and what failed keeps
// them, so the next call tries it again.
bool SubChgSave(common::clsDBIO& db, MoneyPlan& plan, QString* error)
{
    bool allOk = true;
    // Keeps the text of the first failure; later ones only leave the result false.
    const auto note = [&](const QString& text) {
        if (allOk && error) *error = text;
        allOk = false;
    };
    for (int b = 1; b <= 3; ++b) {
        auto& rows = plan.block(b).rows;
        // A single row in state 3 has the block rewritten and renumbered, which covers the cell
        // marks of its other rows as well.
        const bool rewrite =
            std::any_of(rows.begin(), rows.end(), [](const MoneyRow& r) { return r.rowFlg == 3; });
        if (rewrite) {
            QString failed;
            if (SubMoneySaveBlock(db, plan, b, &failed))
                SubChgFlgInit(plan, b);
            else
                note(failed);
            continue;
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            MoneyRow& row = rows[r];
            if (row.rowFlg != 1 || std::none_of(row.colFlg.begin(), row.colFlg.end(),
                                                [](uint8_t f) { return f != 0; }))
                continue;
            QString failed;
            bool ok = true;
            // Nothing to store: no person, a fixed row, or a row that has neither a record nor a
            // name. It still counts as done, so the marks are cleared and do not stay pending for
            // good.
            if (plan.kojinCd == 0 || MoneyPlan::isFixed(b, int(r)) ||
                (row.gyouNo == 0 && !row.named())) {
                ok = true;
            } else if (row.gyouNo == 0) {
                // A row without a number is stored whole, with all its amounts and not just the
                // marked ones.
                ok = SubMoneySaveRow(db, plan, b, int(r), &failed);
            } else {
                // The row's changed cells go in one transaction.
                ok = inTransaction(db, &failed, [&](QString& f) {
                    for (int y = 0; y < kYears; ++y)
                        if (row.colFlg[size_t(y)] && !cellStatements(db, plan, b, row, y, f))
                            return false;
                    return true;
                });
            }
            // rowFlg stays 1, so later edits of the row are picked up again.
            if (ok)
                row.colFlg.fill(0);
            else
                note(failed);
        }
    }
    return allOk;
}

// Fills a row from fromYear to endYear, both included, with base growing by rate percent a year.
// When an amount passes kLongMax the filling stops and the result is false, but the years before
// it keep their new amounts. The block total is redone in both cases; the grand totals are left to
// the caller.
bool SubRateFill(MoneyPlan& plan, int b, int r, int fromYear, float rate, int endYear, int32_t base)
{
    if (b < 1 || b > 3) return true;
    auto& rows = plan.block(b).rows;
    if (r < 0 || r >= int(rows.size())) return true;
    MoneyRow& row = rows[size_t(r)];
    row.rate = vb::SingleToString(rate) + QLatin1Char('%');
    const int i0 = fromYear - plan.PlanStartYear;
    const int count = endYear - fromYear + 1;
    const double factor = 1.0 + double(rate) * 0.01;
    // The unrounded value is carried on, so rounding does not build up. Base 10 at 4 percent shows
    // 10, 10, 11 (from 10, 10.4, 10.816); growing the rounded amounts would stay at 10 for ever.
    double exact = base;
    bool ok = true;
    for (int i = i0; i < i0 + count && i < kYears; ++i) {
        if (i > i0) exact *= factor;
        const double shown = vb::Round(exact);
        if (shown > kLongMax) {
            ok = false;
            break;
        }
        // A fill may begin before the plan does. Those years still grow the value but have no
        // column: starting two years early, column 0 gets base times the factor squared.
        if (i >= 0) row.amounts[size_t(i)] = numberText(int64_t(shown));
    }
    SubBlockTotal(plan, b);
    return ok;
}

// Empties the row in place, so the rows below do not move up. The totals are not redone here.
void SubRowClear(MoneyPlan& plan, int b, int r)
{
    if (b < 1 || b > 3) return;
    auto& rows = plan.block(b).rows;
    if (r < 0 || r >= int(rows.size()) || MoneyPlan::isFixed(b, r)) return;
    rows[size_t(r)].clear();
}

// Adds blank rows at the end. Growing the vector can move its rows, so references to them taken
// before the call must not be used afterwards.
void SubAddRows(MoneyPlan& plan, int b, int count)
{
    if (b < 1 || b > 3 || count <= 0) return;
    auto& rows = plan.block(b).rows;
    rows.resize(rows.size() + size_t(count));
}

// Also goes from yen to units of 10,000 yen, but through FncRoundUp, where FncFirstSaveMan uses
// FncRound. The two are not interchangeable.
int32_t FncLedgerMan(int32_t yen)
{
    return int32_t(common::basSuji::FncRoundUp(double(yen) * 0.0001, 0, 1));
}

// Replaces the items of income and expenses with the ledger's, and leaves the savings block as it
// is. Only memory changes. The new rows do not keep the stored numbers of those they replace, so
// the items already in the database are replaced only by a save of the block or the plan.
void SubLedgerCopy(MoneyPlan& plan, const QStringList& incomeNames,
                   const std::vector<int32_t>& incomeYen, const QStringList& expenseNames,
                   const std::vector<int32_t>& expenseYen)
{
    const auto fill = [&](int b, const QStringList& names, const std::vector<int32_t>& yen,
                          size_t rowCount) {
        MoneyBlock& block = plan.block(b);
        const size_t first = size_t(MoneyPlan::firstItemRow(b));
        // The fixed expense rows keep their place and amounts; every item row goes.
        block.rows.resize(first);
        // The row count must cover every name, because n moves on without a bounds check; the 11
        // added for expenses also makes room for the fixed rows.
        block.rows.resize(std::max(rowCount, first + 2));
        size_t n = first;
        // Names and amounts are paired by index up to the end of the shorter list. Entries of 0 or
        // less are left out without a gap, and the others get the same amount in every year with a
        // rate of 0%.
        for (int i = 0; i < names.size() && size_t(i) < yen.size(); ++i) {
            if (yen[size_t(i)] <= 0) continue;
            MoneyRow& row = block.rows[n++];
            row.name = names[i];
            row.rate = QStringLiteral("0%");
            row.amounts.fill(numberText(FncLedgerMan(yen[size_t(i)])));
        }
    };
    fill(1, incomeNames, incomeYen, size_t(incomeNames.size()) + 5);
    fill(3, expenseNames, expenseYen, size_t(expenseNames.size()) + 11);
    SubBlockTotal(plan, 1);
    SubBlockTotal(plan, 3);
    SubOutgoTotal(plan);
    SubSurplusTotal(plan);
    SubBalanceTotal(plan);
}

// Turns the total texts into numbers for the graph; the yearly surplus is not among them. An
// overflow mark becomes kLongMax, so it is drawn as the largest value and not as 0. data is filled
// in any case, and false means that every value was 0.
bool FncGraphData(const MoneyPlan& plan, std::array<GraphYearRec, kYears>& data)
{
    const auto value = [](const QString& text) -> int32_t {
        const QString t = vb::Trim(text);
        if (t.isEmpty()) return 0;
        if (t == kOverflow) return kLongMax;
        return int32_t(std::clamp<double>(vb::Round(vb::Val(t)),
                                          std::numeric_limits<int32_t>::min(), kLongMax));
    };
    bool any = false;
    for (int y = 0; y < kYears; ++y) {
        GraphYearRec& rec = data[size_t(y)];
        rec.SyunyuGoukei = value(plan.block(1).total[size_t(y)]);
        rec.CyochikuGoukei = value(plan.block(2).total[size_t(y)]);
        rec.CyoSisyutu = value(plan.allTotal[0][size_t(y)]);
        rec.Zandaka = value(plan.allTotal[2][size_t(y)]);
        any = any || rec.SyunyuGoukei || rec.CyochikuGoukei || rec.CyoSisyutu || rec.Zandaka;
    }
    return any;
}

// Rounds the largest value up to the top of the graph's scale: 1001 gives 2000, 5001 gives 10000
// and 20001 gives 30000. Above 20000 an exact multiple still moves one step up, so 30000 gives
// 40000. Small and negative values give 1000.
int64_t FncGraphMax(int64_t m)
{
    if (m <= 1000) return 1000;
    if (m <= 5000) return ((m + 999) / 1000) * 1000;
    if (m <= 10000) return 10000;
    if (m <= 15000) return 15000;
    if (m <= 20000) return 20000;
    return (m / 10000) * 10000 + 10000;
}

std::vector<ChokinLine> FncChokinRead(common::clsDBIO& db, int32_t kojinCd)
{
    std::vector<ChokinLine> lines;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM L_貯蓄"),
                                QStringLiteral("WHERE KojinCd = %1 ORDER BY GyouNo").arg(kojinCd));
    if (h < 1) return lines;
    do {
        ChokinLine line;
        line.meigi = db.GetData(h, QStringLiteral("MeigiNm"), QString()).toString();
        line.shouhin = db.GetData(h, QStringLiteral("ShouhinNm"), QString()).toString();
        line.bank = db.GetData(h, QStringLiteral("BankNm"), QString()).toString();
        // Rounded to whole yen, just as SubMoneyRead does when it sums the same column.
        line.kingaku =
            int64_t(std::llround(db.GetData(h, QStringLiteral("Kingaku"), 0).toDouble()));
        lines.push_back(line);
    } while (db.RCNext(h));
    db.RcClose(h);
    return lines;
}

// Replaces all savings lines of the person in one transaction. Lines without a product name or
// with no positive amount are dropped and the rest numbered from 1 without gaps, so an empty list
// just deletes what was stored.
bool FncChokinSave(common::clsDBIO& db, int32_t kojinCd, const std::vector<ChokinLine>& lines,
                   QString* error)
{
    if (!db.DBBeginTrans()) {
        if (error) *error = QStringLiteral("貯蓄ファイル DELETE ERROR");
        return false;
    }
    // Rolls back before reporting, so after any failure the old lines are still there.
    const auto fail = [&](const QString& text) {
        db.DBRollbackTrans();
        if (error) *error = text;
        return false;
    };
    if (!deleteWhere(db, QStringLiteral("L_貯蓄"), planCond(kojinCd)))
        return fail(QStringLiteral("貯蓄ファイル DELETE ERROR"));
    int g = 1;
    for (const ChokinLine& line : lines) {
        if (vb::Trim(line.shouhin).isEmpty() || line.kingaku <= 0) continue;
        const QString values = QStringLiteral("%1,%2,'%3','%4','%5',%6")
                                   .arg(kojinCd)
                                   .arg(g)
                                   .arg(common::FncSqlQuote(vb::Trim(line.meigi)))
                                   .arg(common::FncSqlQuote(vb::Trim(line.shouhin)))
                                   .arg(common::FncSqlQuote(vb::Trim(line.bank)))
                                   .arg(line.kingaku);
        if (!db.DbInsert(QStringLiteral("L_貯蓄"), values))
            return fail(QStringLiteral("貯蓄ファイル INSERT ERROR"));
        ++g;
    }
    if (!db.DBCommitTrans()) return fail(QStringLiteral("貯蓄ファイル INSERT ERROR"));
    return true;
}

// Negative amounts count as 0, and the sum is held at kLongMax after each line so that it fits the
// return type.
int32_t FncChokinTotal(const std::vector<ChokinLine>& lines)
{
    int64_t sum = 0;
    for (const ChokinLine& line : lines)
        sum = std::min<int64_t>(sum + std::max<int64_t>(line.kingaku, 0), kLongMax);
    return int32_t(sum);
}

// The query has no ORDER BY, so callers must not count on a certain order of the names.
QStringList FncKoumokuList(common::clsDBIO& db, int kubun)
{
    QStringList names;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT KoumokuNm"), QStringLiteral("FROM L_項目"),
                                QStringLiteral("WHERE KoumokuKubun = %1").arg(kubun));
    if (h < 1) return names;
    do {
        names << db.GetData(h, QStringLiteral("KoumokuNm"), QString()).toString();
    } while (db.RCNext(h));
    db.RcClose(h);
    return names;
}

namespace {
// The name is quoted here, so callers pass it as plain text; quoting it beforehand would double
// the quotes.
QString koumokuCond(int kubun, const QString& name)
{
    return QStringLiteral("KoumokuKubun = %1 AND KoumokuNm = '%2'")
        .arg(kubun)
        .arg(common::FncSqlQuote(name));
}
}  // namespace

// The name is trimmed before both the search and the insert, so blanks around it do not make a
// second entry. The same name may exist under another kubun.
KoumokuResult FncKoumokuInsert(common::clsDBIO& db, int kubun, const QString& name)
{
    const QString n = vb::Trim(name);
    if (n.isEmpty()) return KoumokuResult::Nothing;
    if (db.GetRcCount(QStringLiteral("L_項目"), koumokuCond(kubun, n)) > 0)
        return KoumokuResult::Exists;
    return db.DbInsert(QStringLiteral("L_項目"),
                       QStringLiteral("%1,'%2'").arg(kubun).arg(common::FncSqlQuote(n)))
               ? KoumokuResult::Done
               : KoumokuResult::Failed;
}

KoumokuResult FncKoumokuUpdate(common::clsDBIO& db, int kubun, const QString& oldName,
                               const QString& newName)
{
    const QString n = vb::Trim(newName);
    const QString o = vb::Trim(oldName);
    // An unchanged name has to be caught before the search below, which would find the entry
    // itself and answer Exists.
    if (n.isEmpty() || n == o) return KoumokuResult::Nothing;
    if (db.GetRcCount(QStringLiteral("L_項目"), koumokuCond(kubun, n)) > 0)
        return KoumokuResult::Exists;
    // Changes only the list of names. Items in stored plans hold their own copy of the name and
    // keep the old one.
    return db.DbUpdate(QStringLiteral("L_項目"),
                       QStringLiteral("KoumokuKubun = %1, KoumokuNm = '%2'")
                           .arg(kubun)
                           .arg(common::FncSqlQuote(n)),
                       koumokuCond(kubun, o))
               ? KoumokuResult::Done
               : KoumokuResult::Failed;
}

// The name is used as given, without trimming, so it should be passed as FncKoumokuList returned
// it.
KoumokuResult FncKoumokuDelete(common::clsDBIO& db, int kubun, const QString& name)
{
    return db.DbDelete(QStringLiteral("L_項目"), koumokuCond(kubun, name)) ? KoumokuResult::Done
                                                                           : KoumokuResult::Failed;
}

}  // namespace lifeplanner::basMoney
