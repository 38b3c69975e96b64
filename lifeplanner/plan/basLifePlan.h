#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "lifeplanner/data/LifePlanModel.h"
#include "lifeplanner/data/LoanSetting.h"

namespace common {
class clsDBIO;
}

// Reading one plan of "Life.mdb" into the design-sheet model, the column and category totals,
// and writing the sheet back. Both sheets use this one reader.
namespace lifeplanner::basLifePlan {

// What the sheet says when its plan could not be stored: the plan stays shown with its changes
// and the switch or close that asked is not done.
inline const QString kSaveFailed =
    QStringLiteral("ライフプランを保存できませんでした。入力した内容は画面に残っています。");

// The plans for the plan list: the main person's KojinCd and name, by ascending KojinCd; with
// orbwideFlg 0 or 1 only the plans whose main person was typed in or taken from the registry.
std::vector<std::pair<int32_t, QString>> FncPlanList(common::clsDBIO& db, int orbwideFlg = -1);

// A person of a plan as L_家族 stores it.
struct PlanPerson
{
    int32_t SubKojinCd = 0;
    QString Nm;
    int Sex = 0;
    int32_t Birthday = 0;
    QString Zokugara;
    int32_t KazokuCd = 0;
    int OrbwideFlg = 0;
};
// The persons of plan kojinCd: the main person first (when stored), then the members by
// SubKojinCd. Empty when none can be read.
std::vector<PlanPerson> FncPlanPersons(common::clsDBIO& db, int32_t kojinCd);

// The name as the person column shows it: names longer than 12 CP932 bytes go on two lines,
// the first holding at most 10 bytes of whole characters.
QString FncNameText(const QString& name);

// Releases the model and reads plan kojinCd again: PlanStartYear (the main person's StartYear,
// thisYear when 0), two MemberRows per person (main person first, then members by SubKojinCd),
// every cell's age, then the stored cells with their stickers looked up in L_シール (pictures
// under pictureFolder). False when the plan has no main person: the model stays empty.
bool SubPlanShow(common::clsDBIO& db, int32_t kojinCd, int16_t thisYear,
                 const QString& pictureFolder, LifePlanModel& model);

// Sums column col (0-79) of every goal and person row into ColTotal; false, and ColTotal
// 2147483647, when the sum leaves 32 bits.
bool FncColTotal(LifePlanModel& model, int col);
// The totals row's text of column col: 1234 as "1,234", an overflow as "######".
QString FncColTotalText(LifePlanModel& model, int col);

// Rebuilds SealKubunTotal: every cell with a sticker of category 1-6 adds its LoanKingaku to its
// category and column, whatever the age.
void SubKubunTotal(LifePlanModel& model);

// Replaces the plan's stored cells of the sheet's age range (goal rows, then every person) with
// the occupied cells of the model, in one transaction, and rebuilds SealKubunTotal. On a failed
// statement everything is rolled back, SealKubunTotal keeps its values, error says which
// statement failed and the result is false. Plan 0 stores nothing and succeeds.
bool SubPlanSave(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model,
                 QString* error = nullptr);

inline const QString kLoanTwoStickers = QStringLiteral(
    "「ローン設定をする場合は、２つ以上のシールを貼付できません。別の欄でローン設定を行ってくださ"
    "い");

enum class LoanTransfer {
    Placed,       // the yearly sums are on the sheet and the loan is stored
    NoCell,       // no current cell with a sticker
    OffSheet,     // none of the loan's years lies on the sheet: nothing changed
    TwoStickers,  // the loan's years hold two stickers or more: nothing changed
    StoreFailed,  // placed on the sheet, but its row could not be stored
};

// What an erase cleared: the item's first and last column (0-based, -1 when nothing was
// erased) and whether the loan rows covering the cell could be deleted.
struct EraseResult
{
    int first = -1;
    int last = -1;
    bool loanDeleted = true;
};

// Erases the item that covers the cell (column col, 0-based) of the grid's row: a placed sticker,
// or a whole loan from its first year (column 0 for a loan begun before the sheet) over its later
// years, and the stored loan rows whose ages cover the cell. A person's loans are found by the
// person and by which of the person's two rows they lie on, so a member leaving does not orphan
// them. The cells stay cleared when the loan rows cannot be deleted.
EraseResult SubCellErase(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model, int16_t grid,
                         int16_t row, int col);

enum class SealSet {
    Placed,           // the current sticker holds the cell with its standard budget
    LoanYear,         // the cell is a later year of a loan: refused
    HousingOnPerson,  // a housing sticker belongs on a family goal: refused
    NoCell,           // not a data cell
};

// Places the current sticker on the cell (column col, 0-based) of the grid's row. A sticker or a
// loan starting there is erased first, without a question; `erased` then says what went.
SealSet FncSealSet(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model,
                   const QString& pictureFolder, int16_t grid, int16_t row, int col,
                   EraseResult* erased = nullptr);

// A budget typed on the pad for the current cell: 1 stored as the cell's budget and amount,
// 0 nothing changed (an empty entry, or the current cell is not a data cell), -1 refused (a
// minus sign: budgets are expenses).
int16_t FncBudgetEnter(LifePlanModel& model, const QString& text);

// A sticker kind was deleted: every cell holding it is emptied, and the loans that start in such a
// cell lose their stored rows. Returns how many loan rows could not be deleted.
int SubSealKindRemove(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model, int16_t sealNo);

// Places a loan's yearly repayments (yearly[0] for the loan's StartYear) on the current cell's
// row from the loan's first year on the sheet, with the current sticker, and stores the loan.
// The first cell is a sticker in its own right when the loan starts inside the sheet; the run
// stops at a later year of 0. The sticker the loan was started from (and an earlier state of
// the same loan) goes first.
LoanTransfer FncLoanTransfer(common::clsDBIO& db, int32_t kojinCd, LifePlanModel& model,
                             const QString& pictureFolder, const LoanSetting& loan,
                             const std::vector<int32_t>& yearly);

}  // namespace lifeplanner::basLifePlan
