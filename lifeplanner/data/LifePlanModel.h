#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace lifeplanner {

// The sheet has 80 year columns; the family has five goal rows; stickers fall in six categories.
inline constexpr int kPlanCols = 80;
inline constexpr int kGoalRows = 5;
inline constexpr int kSealKubunCount = 6;

// One cell of the life design sheet. Amounts are in 10,000 yen.
struct LifeCellRec
{
    int16_t Age = 0;          // main person's age on goal rows, the person's own age on person rows
    int16_t SealKubun = 0;    // category 1-6, 0 in an empty cell
    int16_t SealCd = 0;       // the placed sticker, 0 none
    QString SealNm;           // looked up when the plan is read, not stored
    QString SealBmpPath;      // the sticker's picture, empty when it has no row
    uint8_t SealPoint = 0;    // 1 a sticker in its own right, 0 a later year of a loan
    int32_t Kingaku = 0;      // budget of a placed sticker
    int32_t LoanKingaku = 0;  // what the cell shows and adds to its year

    bool occupied() const { return SealCd > 0 || LoanKingaku > 0; }
};

// Two of these per person: the person's first and second sheet row.
struct LifeRowRec
{
    int32_t SubKojinCd = 0;  // 1 the main person
    QString Zokugara;
    QString Nm;
    std::array<LifeCellRec, kPlanCols> Cells{};
};

// The design-sheet model both sheets share: the plan read last, its year axis, the column
// total and category totals, the current cell and the current sticker. Columns are 0-based
// here (column 0 is the plan's first year).
struct LifePlanModel
{
    std::array<std::array<LifeCellRec, kPlanCols>, kGoalRows> GoalCells{};
    std::vector<LifeRowRec> MemberRows;  // empty before the first read and after a release
    int16_t PlanStartYear = 0;
    int32_t ColTotal = 0;
    std::array<std::array<int32_t, kPlanCols>, kSealKubunCount> SealKubunTotal{};

    int16_t CurGrid = 0;  // 0 none, 1 goal grid, 2 person grid
    int16_t CurCol = 0;
    int16_t CurRow = 0;

    int16_t CurSealCd = 0;  // 999 the eraser
    QString CurSealNm;
    QString CurSealBmpNm;  // "erase" for the eraser
    int16_t CurSealKubun = 0;
    float CurSealYosan = 0;

    int PersonCount() const { return int(MemberRows.size() / 2); }
    // Goal cells emptied and person rows released; totals and the current sticker stay.
    void SubRelease()
    {
        GoalCells = {};
        MemberRows.clear();
    }
};

}  // namespace lifeplanner
