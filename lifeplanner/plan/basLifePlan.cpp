/*
 * Carries one plan between the database and an in-memory sheet of columns, one per year, and edits
 * that sheet in between. SubPlanShow has to run first: it gives the columns their ages, and the
 * age is the key by which a stored cell finds its column and later goes back. The placing, budget
 * and erasing methods change the model and touch the database for loan rows alone; the cells reach
 * it in SubPlanSave. They share one convention: SealPoint 1 marks the cell an item starts in, 0 a
 * later year of a loan, and LoanKingaku is the amount the totals add.
 */
#include "lifeplanner/plan/basLifePlan.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/basLifeLoan.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::basLifePlan {
namespace {

// Goal cells lie here under SubKojinCd 0 and a person's cells under the person's own code; GyouNo
// tells the rows of one owner apart.
const QString kPlanTable = QStringLiteral("L_ライフプラン");
const QString kFamilyTable = QStringLiteral("L_家族");

// Takes the first four digits, so 19700315 gives 1970. Month and day play no part: ages on the
// sheet are plain differences of years.
int birthYear(const QVariant& birthday) { return birthday.toString().trimmed().left(4).toInt(); }

// Ages rise by one per column without a gap. With a first age of 35, column 0 is 35 and column 79
// is 114; ageRange relies on this when it takes the first and last cell as the bounds.
void setAges(LifeRowRec& row, int firstAge)
{
    for (int c = 0; c < kPlanCols; ++c) row.Cells[c].Age = int16_t(firstAge + c);
}

// Fills in what the plan table does not store, the name and picture path, and lets the category of
// the sticker table replace the one stored with the cell. The amounts stay as stored, so a changed
// standard budget does not alter an existing plan.
void lookUpSticker(common::clsDBIO& db, const QString& pictureFolder, LifeCellRec& cell)
{
    // Cleared before the query, so that a sticker not found leaves no name or picture of an
    // earlier one.
    cell.SealNm.clear();
    cell.SealBmpPath.clear();
    const int16_t h = db.RcOpen(QStringLiteral("SELECT SealKubun, SealNm, SealBmpNm"),
                                QStringLiteral(" FROM L_シール"),
                                QStringLiteral(" WHERE SealNo = %1").arg(cell.SealCd));
    if (h < 1) return;  // a sticker without its row keeps its stored category and amount
    cell.SealKubun = int16_t(db.GetData(h, QStringLiteral("SealKubun"), 0).toInt());
    cell.SealNm = db.GetData(h, QStringLiteral("SealNm"), QString()).toString();
    const QString bmp = db.GetData(h, QStringLiteral("SealBmpNm"), QString()).toString().trimmed();
    if (!bmp.isEmpty()) cell.SealBmpPath = pictureFolder + bmp;
    db.RcClose(h);
}

// Leaves Age alone: the caller has already picked the cell by its age, and setting it is the work
// of SubPlanShow.
void readCell(common::clsDBIO& db, int16_t h, LifeCellRec& cell)
{
    cell.SealCd = int16_t(db.GetData(h, QStringLiteral("SealCd"), 0).toInt());
    cell.SealKubun = int16_t(db.GetData(h, QStringLiteral("SealKubun"), 0).toInt());
    cell.SealPoint = uint8_t(db.GetData(h, QStringLiteral("SealPoint"), 0).toInt());
    cell.Kingaku = db.GetData(h, QStringLiteral("Kingaku"), 0).toInt();
    cell.LoanKingaku = db.GetData(h, QStringLiteral("LoanKingaku"), 0).toInt();
}

// Reads the stored rows of one sheet row into cells, each to the column its age names.
template <typename ColumnOf>
void readRow(common::clsDBIO& db, const QString& where, const QString& pictureFolder,
             std::array<LifeCellRec, kPlanCols>& cells, ColumnOf columnOf)
{
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + kPlanTable,
                  QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY Age"));
    if (h < 1) return;
    do {
        const int age = db.GetData(h, QStringLiteral("Age"), 0).toInt();
        const int c = columnOf(age);
        // In a do-while, continue jumps to the condition, so RCNext still moves on to the next
        // record. Ages outside the sheet are passed over here and stay in the table, since
        // SubPlanSave deletes within the sheet's ages only.
        if (c < 0 || c >= kPlanCols) continue;
        LifeCellRec& cell = cells[c];
        readCell(db, h, cell);
        if (cell.SealCd > 0)
            lookUpSticker(db, pictureFolder, cell);
        else {
            cell.SealNm.clear();
            cell.SealBmpPath.clear();
        }
    } while (db.RCNext(h));
    db.RcClose(h);
}

// Name and picture path are not written; lookUpSticker finds them again at the next read.
bool insertCell(common::clsDBIO& db, int32_t kojinCd, int32_t subKojinCd, int gyouNo,
                const LifeCellRec& cell)
{
    // The values go in without column names, so their order here must match the column order of
    // the table.
    const QStringList values = {QString::number(kojinCd),         QString::number(subKojinCd),
                                QString::number(gyouNo),          QString::number(cell.Age),
                                QString::number(cell.SealPoint),  QString::number(cell.SealKubun),
                                QString::number(cell.SealCd),     QString::number(cell.Kingaku),
                                QString::number(cell.LoanKingaku)};
    // A row the database skips (a key it would break) is a cell lost: the save fails.
    return db.DbInsert(kPlanTable, values.join(QStringLiteral(", "))) && db.DbRowsAffected() == 1;
}

// Has no GyouNo on purpose of its callers: one delete with this condition clears all goal rows, or
// both rows of a person, within the sheet's ages. Stored cells younger or older than the sheet
// survive a save.
QString ageRange(int32_t kojinCd, int32_t subKojinCd, const std::array<LifeCellRec, kPlanCols>& c)
{
    return QStringLiteral("KojinCd = %1 AND SubKojinCd = %2 AND Age >= %3 AND Age <= %4")
        .arg(kojinCd)
        .arg(subKojinCd)
        .arg(c.front().Age)
        .arg(c.back().Age);
}

// The two grids count differently: goal rows from 1, member rows from 0 as indexes into
// MemberRows. Null means no such row, and callers test it before use. The pointer leads into the
// model and must not be kept across a change of MemberRows.
std::array<LifeCellRec, kPlanCols>* rowCells(LifePlanModel& model, int16_t grid, int16_t row)
{
    if (grid == 1 && row >= 1 && row <= kGoalRows) return &model.GoalCells[row - 1];
    if (grid == 2 && row >= 0 && row < int(model.MemberRows.size()))
        return &model.MemberRows[row].Cells;
    return nullptr;
}

// The age belongs to the column and not to the sticker. Resetting it too would store the next
// sticker placed here under age 0 and make it come back in another column or not at all.
void clearKeepingAge(LifeCellRec& cell)
{
    const int16_t age = cell.Age;
    cell = {};
    cell.Age = age;
}

}  // namespace

// Works out the extent of the item in the model, clears it, then deletes the loan row by the age
// of the cell asked for. For a loan with its start in column 3 and later years in 4 to 7, asking
// for column 5 gives first 3 and last 7.
EraseResult SubCellErase(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model, int16_t grid,
                         int16_t row, int col)
{
    EraseResult result;
    auto* cells = rowCells(model, grid, row);
    if (!cells || col < 0 || col >= kPlanCols) return result;
    // The item is the run from its first cell (a sticker in its own right, or column 1 for a loan
    // begun before the sheet) over the later years of the same loan.
    int first = col;
    while (first > 0 && (*cells)[first].SealPoint != 1) --first;
    // The run ends before an empty cell or before the next cell with SealPoint 1, so a
    // neighbouring item that starts right after a loan is kept.
    int last = col;
    while (last + 1 < kPlanCols && (*cells)[last + 1].SealCd != 0 &&
           (*cells)[last + 1].SealPoint != 1)
        ++last;
    const int16_t age = (*cells)[col].Age;
    for (int c = first; c <= last; ++c) clearKeepingAge((*cells)[c]);
    result.first = first;
    result.last = last;
    basLifeLoan::LoanKey key;
    key.KojinCd = kojinCd;
    key.GyouNo = row;
    // Goals belong to the family as a whole and use person 0, as their cells do in the plan table.
    key.SubKojinCd = grid == 1 ? 0 : model.MemberRows[size_t(row)].SubKojinCd;
    result.loanDeleted = basLifeLoan::FncLoanDelete(db, key, age);
    return result;
}

SealSet FncSealSet(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model,
                   const QString& pictureFolder, int16_t grid, int16_t row, int col,
                   EraseResult* erased)
{
    auto* cells = rowCells(model, grid, row);
    if (!cells || col < 0 || col >= kPlanCols) return SealSet::NoCell;
    LifeCellRec& cell = (*cells)[col];
    // The refusals come before the erase, so a refused placement leaves the sheet and the stored
    // loans as they were.
    if (grid == 2 && model.CurSealKubun == 1) return SealSet::HousingOnPerson;
    if (cell.SealCd > 0 && cell.SealPoint == 0) return SealSet::LoanYear;
    if (cell.SealCd > 0 && cell.SealPoint == 1) {
        // The erase may clear more than this cell: a loan starting here goes with its later years.
        // The reference to the cell stays valid, because cells are reset in place and the age is
        // kept.
        const EraseResult e = SubCellErase(db, kojinCd, model, grid, row, col);
        if (erased) *erased = e;
    }
    cell.SealCd = model.CurSealCd;
    cell.SealNm = model.CurSealNm;
    cell.SealKubun = model.CurSealKubun;
    cell.SealBmpPath = model.CurSealBmpNm.trimmed().isEmpty()
                           ? QString()
                           : pictureFolder + model.CurSealBmpNm.trimmed();
    cell.SealPoint = 1;
    // The standard budget as a whole number, rounded as the runtime's conversion does.
    cell.Kingaku = cell.LoanKingaku = platform::vb::CLng(double(model.CurSealYosan));
    return SealSet::Placed;
}

int16_t FncBudgetEnter(LifePlanModel& model, const QString& text)
{
    const QString entry = text.trimmed();
    if (entry.isEmpty()) return 0;
    // Tested before the current cell is looked at, so a minus sign anywhere in the entry is
    // refused even when no data cell is current.
    if (entry.contains(u'-')) return -1;
    auto* cells = rowCells(model, model.CurGrid, model.CurRow);
    if (!cells || model.CurCol < 1 || model.CurCol > kPlanCols) return 0;
    // CurCol counts from 1, while the cell array and the col parameters of the other methods count
    // from 0.
    LifeCellRec& cell = (*cells)[model.CurCol - 1];
    cell.Kingaku = cell.LoanKingaku = int32_t(platform::vb::Val(entry));
    return 1;
}

// Changes the model and the loan rows only; the emptied cells leave the plan table at the next
// SubPlanSave.
int SubSealKindRemove(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model, int16_t sealNo)
{
    int failures = 0;
    const auto removeFrom = [&](int16_t grid, int16_t row) {
        // Needs no null test, since the two loops below pass only rows that exist.
        auto* cells = rowCells(model, grid, row);
        for (LifeCellRec& cell : *cells) {
            if (cell.SealCd != sealNo) continue;
            // One delete per item: the later years of a loan carry SealPoint 0 and are just
            // cleared. The age must be read before clearing, and a failed delete is counted
            // without stopping the rest.
            if (cell.SealPoint == 1) {
                basLifeLoan::LoanKey key;
                key.KojinCd = kojinCd;
                key.GyouNo = row;
                key.SubKojinCd = grid == 1 ? 0 : model.MemberRows[size_t(row)].SubKojinCd;
                if (!basLifeLoan::FncLoanDelete(db, key, cell.Age)) ++failures;
            }
            clearKeepingAge(cell);
        }
    };
    for (int16_t r = 1; r <= kGoalRows; ++r) removeFrom(1, r);
    for (int16_t r = 0; r < int16_t(model.MemberRows.size()); ++r) removeFrom(2, r);
    return failures;
}

LoanTransfer FncLoanTransfer(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model,
                             const QString& pictureFolder, const LoanSetting& loan,
                             const std::vector<int32_t>& yearly)
{
    const int16_t grid = model.CurGrid;
    const int16_t row = model.CurRow;
    auto* cells = rowCells(model, grid, row);
    if (!cells || model.CurCol < 1 || model.CurCol > kPlanCols) return LoanTransfer::NoCell;
    const int S = loan.StartYear;
    const int P = model.PlanStartYear;
    const int count = int(yearly.size());
    // Columns 1-based as the sheet counts them.
    const int first = S < P ? 1 : S - P + 1;
    const int last = std::min(S < P ? count - (P - S) : first + count - 1, kPlanCols);
    // A loan wholly before the sheet or past its last column has nowhere to go; erasing the
    // sticker it was started from would lose the family's plan for nothing.
    if (count == 0 || first > kPlanCols || last < first) return LoanTransfer::OffSheet;
    int stickers = 0;
    // One start is allowed, as the sticker the loan was set up from usually stands in this range.
    // The count has to precede the erase, so that a refusal changes nothing.
    for (int c = first; c <= last; ++c)
        if ((*cells)[c - 1].SealPoint == 1) ++stickers;
    if (stickers >= 2) return LoanTransfer::TwoStickers;

    // Goes before the writing loop, which would otherwise have its fresh cells cleared again, and
    // before FncLoanStore, since the erase also deletes loan rows covering the current cell.
    SubCellErase(db, kojinCd, model, grid, row, model.CurCol - 1);
    const QString picture =
        model.CurSealBmpNm.isEmpty() ? QString() : pictureFolder + model.CurSealBmpNm.trimmed();
    // Skips the repayments made before the sheet: for a loan from 2000 on a sheet from 2005,
    // column 1 gets yearly[5].
    int i = S < P ? P - S : 0;  // 0-based index into yearly
    for (int c = first; c <= last; ++c, ++i) {
        // A first year of 0 is still placed, so the loan keeps a cell on the sheet; a later 0 ends
        // the run.
        if (c != first && yearly[i] == 0) break;
        LifeCellRec& cell = (*cells)[c - 1];
        // A loan begun before the sheet gets no start cell, which is why SubCellErase lets its
        // search backwards stop at column 0.
        cell.SealPoint = c == first && S >= P ? 1 : 0;
        cell.SealKubun = model.CurSealKubun;
        cell.SealCd = model.CurSealCd;
        cell.SealNm = model.CurSealNm;
        cell.SealBmpPath = picture;
        cell.LoanKingaku = yearly[i];
        cell.Kingaku = 0;
    }
    basLifeLoan::LoanKey key;
    key.KojinCd = kojinCd;
    key.GyouNo = row;
    key.SubKojinCd = grid == 1 ? 0 : model.MemberRows[row].SubKojinCd;
    // The ages span the whole loan, not just the part on the sheet. With age 35 in column 0, a
    // sheet from 2005 and ten repayments, a loan from 2008 is stored as 38 to 47 and one from 2000
    // as 30 to 39.
    const int16_t age1 = int16_t((*cells)[0].Age + (S - P));
    const int16_t age2 = int16_t(age1 + count - 1);
    if (!basLifeLoan::FncLoanStore(db, key, age1, age2, loan)) return LoanTransfer::StoreFailed;
    return LoanTransfer::Placed;
}

std::vector<PlanPerson> FncPlanPersons(common::clsDBIO& db, int32_t kojinCd)
{
    std::vector<PlanPerson> persons;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + kFamilyTable,
                  QStringLiteral(" WHERE KojinCd = %1 ORDER BY SubKojinCd").arg(kojinCd));
    if (h < 1) return persons;
    do {
        PlanPerson p;
        p.SubKojinCd = db.GetData(h, QStringLiteral("SubKojinCd"), 0).toInt();
        p.Nm = db.GetData(h, QStringLiteral("Nm"), QString()).toString().trimmed();
        p.Sex = db.GetData(h, QStringLiteral("Sex"), 0).toInt();
        p.Birthday = db.GetData(h, QStringLiteral("Birthday"), 0).toInt();
        p.Zokugara = db.GetData(h, QStringLiteral("Zokugara"), QString()).toString();
        p.KazokuCd = db.GetData(h, QStringLiteral("KazokuCd"), 0).toInt();
        p.OrbwideFlg = db.GetData(h, QStringLiteral("OrbwideFlg"), 0).toInt();
        // Codes below 1 are no persons; 0 stands for the family goals in the plan table.
        if (p.SubKojinCd >= 1) persons.push_back(p);
    } while (db.RCNext(h));
    db.RcClose(h);
    return persons;
}

std::vector<std::pair<int32_t, QString>> FncPlanList(common::clsDBIO& db, int orbwideFlg)
{
    std::vector<std::pair<int32_t, QString>> plans;
    // A negative flag leaves the condition out, so plans of both kinds are listed.
    const QString only =
        orbwideFlg < 0 ? QString() : QStringLiteral(" AND OrbwideFlg = %1").arg(orbwideFlg);
    const int16_t h = db.RcOpen(
        QStringLiteral("SELECT KojinCd, Nm"), QStringLiteral(" FROM ") + kFamilyTable,
        QStringLiteral(" WHERE SubKojinCd = 1") + only + QStringLiteral(" ORDER BY KojinCd"));
    if (h < 1) return plans;
    do
        plans.emplace_back(db.GetData(h, QStringLiteral("KojinCd"), 0).toInt(),
                           db.GetData(h, QStringLiteral("Nm"), QString()).toString().trimmed());
    while (db.RCNext(h));
    db.RcClose(h);
    return plans;
}

QString FncNameText(const QString& name)
{
    const QString text = name.trimmed();
    // Width is counted in bytes, two for a full-width character: six kanji make 12 and stay on one
    // line, seven make 14 and are split into five and two.
    if (platform::text::cp932Length(text) <= 12) return text;
    const QString first = platform::text::cutCp932(text, 10);
    // The cut text is a prefix of the name, so its length in characters is where the rest begins.
    // The second line is not shortened.
    return first + QStringLiteral("\r\n") + text.mid(first.size());
}

bool SubPlanShow(common::clsDBIO& db, int32_t kojinCd, int16_t thisYear,
                 const QString& pictureFolder, LifePlanModel& model)
{
    // Released before the first query, so that a plan without a main person does not leave the
    // previous plan in the model.
    model.SubRelease();
    int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + kFamilyTable,
                          QStringLiteral(" WHERE KojinCd = %1 AND SubKojinCd = 1").arg(kojinCd));
    if (h < 1) return false;
    const int16_t start = int16_t(db.GetData(h, QStringLiteral("StartYear"), 0).toInt());
    model.PlanStartYear = start == 0 ? thisYear : start;
    LifeRowRec main;
    main.SubKojinCd = 1;
    main.Zokugara = QStringLiteral("本人");
    main.Nm = db.GetData(h, QStringLiteral("Nm"), QString()).toString().trimmed();
    const int mainAge =
        model.PlanStartYear - birthYear(db.GetData(h, QStringLiteral("Birthday"), 0));
    db.RcClose(h);
    setAges(main, mainAge);
    // Goal rows have no person of their own and run on the main person's ages.
    for (auto& goal : model.GoalCells)
        for (int c = 0; c < kPlanCols; ++c) goal[c].Age = int16_t(mainAge + c);
    // Each person takes two neighbouring entries, the even index for GyouNo 1 and the odd one for
    // GyouNo 2. The reading loop below and SubPlanSave both depend on this pairing.
    model.MemberRows = {main, main};

    h = db.RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + kFamilyTable,
        QStringLiteral(" WHERE KojinCd = %1 AND SubKojinCd > 1 ORDER BY SubKojinCd").arg(kojinCd));
    if (h > 0) {
        do {
            LifeRowRec row;
            row.SubKojinCd = db.GetData(h, QStringLiteral("SubKojinCd"), 0).toInt();
            row.Zokugara = db.GetData(h, QStringLiteral("Zokugara"), QString()).toString();
            row.Nm = db.GetData(h, QStringLiteral("Nm"), QString()).toString().trimmed();
            // A member not yet born when the plan starts gets negative ages: born 2010 in a plan
            // from 2005 gives -5 in column 0 and 0 in column 5.
            setAges(row,
                    model.PlanStartYear - birthYear(db.GetData(h, QStringLiteral("Birthday"), 0)));
            model.MemberRows.push_back(row);
            model.MemberRows.push_back(row);
        } while (db.RCNext(h));
        db.RcClose(h);
    }

    // Stored cells are read only now, because their columns are found through the ages set above.
    const int firstGoalAge = model.GoalCells[0][0].Age;
    for (int r = 0; r < kGoalRows; ++r)
        readRow(db,
                QStringLiteral("KojinCd = %1 AND SubKojinCd = 0 AND GyouNo = %2")
                    .arg(kojinCd)
                    .arg(r + 1),
                pictureFolder, model.GoalCells[r], [&](int age) { return age - firstGoalAge; });
    for (size_t k = 0; k < model.MemberRows.size(); ++k) {
        LifeRowRec& row = model.MemberRows[k];
        readRow(db,
                QStringLiteral("KojinCd = %1 AND SubKojinCd = %2 AND GyouNo = %3")
                    .arg(kojinCd)
                    .arg(row.SubKojinCd)
                    .arg(k % 2 + 1),
                pictureFolder, row.Cells, [&](int age) {
                    // Each person has a different first age, so the column is looked up in the row
                    // itself; -1 makes readRow skip the record.
                    for (int c = 0; c < kPlanCols; ++c)
                        if (row.Cells[c].Age == age) return c;
                    return -1;
                });
    }
    model.CurGrid = 1;
    model.CurRow = 1;
    model.CurCol = 1;
    return true;
}

// A column outside the sheet counts as a total of 0 and not as an overflow.
bool FncColTotal(LifePlanModel& model, int col)
{
    model.ColTotal = 0;
    if (col < 0 || col >= kPlanCols) return true;
    int64_t sum = 0;
    // The limit is tested after each addition, and the first overflow ends the adding. A later
    // negative amount therefore cannot bring the sum back into range.
    const auto add = [&](const LifeCellRec& cell) {
        sum += cell.LoanKingaku;
        return sum <= std::numeric_limits<int32_t>::max() &&
               sum >= std::numeric_limits<int32_t>::min();
    };
    bool ok = true;
    for (const auto& goal : model.GoalCells) ok = ok && add(goal[col]);
    for (const auto& row : model.MemberRows) ok = ok && add(row.Cells[col]);
    model.ColTotal = ok ? int32_t(sum) : std::numeric_limits<int32_t>::max();
    return ok;
}

// Also refreshes ColTotal in the model, as it calls FncColTotal for the sum.
QString FncColTotalText(LifePlanModel& model, int col)
{
    if (!FncColTotal(model, col)) return QStringLiteral("######");
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(qlonglong(model.ColTotal));
}

// Starts from zero at each call, so calling it twice does not count anything twice. Cells with age
// 0 or below are left out here but counted by FncColTotal, so the two kinds of total can differ
// for a column.
void SubKubunTotal(LifePlanModel& model)
{
    model.SealKubunTotal = {};
    const auto add = [&](const std::array<LifeCellRec, kPlanCols>& cells) {
        for (int c = 0; c < kPlanCols; ++c) {
            const LifeCellRec& cell = cells[c];
            // The money sheet's own reading of the plan counts by the same rule: a sticker in
            // the year of a person's birth or before does not count, and a sum stays a Long.
            if (cell.SealCd > 0 && cell.Age > 0 && cell.SealKubun >= 1 &&
                cell.SealKubun <= kSealKubunCount) {
                int32_t& total = model.SealKubunTotal[cell.SealKubun - 1][c];
                // Added in 64 bits and then held between 0 and the limit: 2147483000 plus 1000
                // stays at 2147483647. Unlike FncColTotal, this reports no overflow.
                total = int32_t(std::clamp<int64_t>(int64_t(total) + cell.LoanKingaku, 0,
                                                    std::numeric_limits<int32_t>::max()));
            }
        }
    };
    for (const auto& goal : model.GoalCells) add(goal);
    for (const auto& row : model.MemberRows) add(row.Cells);
}

bool SubPlanSave(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model, QString* error)
{
    if (kojinCd == 0) return true;
    if (!db.DBBeginTrans()) {
        if (error) *error = QStringLiteral("ライフプラン DELETE ERROR");
        return false;
    }
    // Rolls back before reporting, so the deletes already done are undone and the stored plan is
    // as it was before the save.
    const auto fail = [&](const QString& what) {
        db.DBRollbackTrans();
        if (error) *error = what;
        return false;
    };
    const QString deleteError = QStringLiteral("ライフプラン DELETE ERROR");
    const QString insertError = QStringLiteral("ライフプラン INSERT ERROR");
    // The old cells must go before the new ones are inserted; a cell still stored under the same
    // key would make insertCell fail.
    if (!db.DbDelete(kPlanTable, ageRange(kojinCd, 0, model.GoalCells[0])))
        return fail(deleteError);
    for (int r = 0; r < kGoalRows; ++r)
        for (const LifeCellRec& cell : model.GoalCells[r])
            if (cell.occupied() && !insertCell(db, kojinCd, 0, r + 1, cell))
                return fail(insertError);
    // Steps by person, not by row. The delete covers both rows of the pair, so it runs once ahead
    // of the two inserts; inside the inner loop it would remove the first row just written.
    for (size_t i = 0; i + 1 < model.MemberRows.size(); i += 2) {
        const LifeRowRec& first = model.MemberRows[i];
        if (!db.DbDelete(kPlanTable, ageRange(kojinCd, first.SubKojinCd, first.Cells)))
            return fail(deleteError);
        for (int g = 0; g < 2; ++g)
            for (const LifeCellRec& cell : model.MemberRows[i + g].Cells)
                if (cell.occupied() && !insertCell(db, kojinCd, first.SubKojinCd, g + 1, cell))
                    return fail(insertError);
    }
    if (!db.DBCommitTrans()) return fail(insertError);
    // Rebuilt only after the commit, so the category totals describe a plan that is really stored.
    SubKubunTotal(model);
    return true;
}

}  // namespace lifeplanner::basLifePlan
