#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"

namespace common {
class clsDBIO;
}

// The day the menu table shows, without widgets: the rows of the whole family and of every
// member by meal, their nutrient amounts, who eats which meal, and the load and save of the
// day in "Kondt.mdb". The window owns one and only shows and forwards; nothing here shows a
// message: failures come back as the text the window shows.
namespace recipebook::menutable {

using nutrition::basSeibun::SeibunArray;

// One row of a meal: the columns of K_献立材料 in their order, then two work bytes.
struct MenuRow : nutrition::bas000::KondtRow
{
    uint8_t spare = 0;
    // 1 while the row's amounts in RowNutrients are current.
    uint8_t NutrientsSet = 0;
};

// Meal kinds: 1 朝食, 2 昼食, 3 夕食, 4 間食, 5 弁当, 6 外食 (members only).
constexpr int kMeals = 6;
constexpr int kEverydayMeals = 5;

// What a save ended with: ok, or the message the window shows (the unsaved rows stay).
struct SaveOutcome
{
    bool ok = true;
    bool wrote = false;
    QString message;
};

class KondtDay
{
public:
    // One person's rows: meals 1-6 (element 0 unused), each as deep as the table.
    using PersonRows = std::array<std::vector<MenuRow>, kMeals + 1>;

    // The family as the day is laid out: member i (from 1) has code members[i - 1].
    void SetMembers(const std::vector<int32_t>& kazokuCodes);
    int memberCount() const { return int(m_members.size()); }
    int32_t memberCode(int person) const;  // person 1..n; 0 for the whole family

    void SetDate(int16_t year, int16_t month, int16_t day);
    int16_t year() const { return DispYear; }
    int16_t month() const { return DispMonth; }
    int16_t day() const { return DispDay; }
    int32_t dayKey() const;

    // Every table one row deep and empty; nothing modified.
    void SubInitRows();
    // Grows tables to hold row p: all -1 every person's, else person q's; then the nutrient
    // table. Tables never shrink while a day is shown.
    void SubExtendRows(int16_t row, int16_t person, int16_t all);
    // Last row index of a person's tables (the same for every meal).
    int16_t lastRow(int person) const;
    MenuRow& row(int person, int meal, int r);
    const MenuRow& row(int person, int meal, int r) const;
    SeibunArray& nutrients(int meal, int r);
    // The amounts of a row set to 0.
    void SubClearRowNutrients(int meal, int16_t r);
    // Empties the row's item and amounts; group, date and position stay.
    static void SubClearRow(MenuRow& row);

    // Who eats which meal on the shown day and how many servings each meal makes, from
    // K_献立食数: the day's rows before the standard rows (KoDate 0), per member and for the
    // outsiders separately; without rows a member eats breakfast, lunch and dinner. A read
    // that fails counts as no row.
    void SubLoadServings(common::clsDBIO& kondt);
    bool eats(int member, int meal) const;  // member 0..n-1, meal 1-5
    int32_t servings(int meal) const;       // meal 1-5

    // Loads the shown day afresh (the tables emptied first, nothing modified). False when a
    // read failed: what was read stays shown, and the day is marked so that no save writes
    // over its stored rows.
    bool FncLoadDayRows(common::clsDBIO& kondt);
    bool loadFailed() const { return m_loadFailed; }
    // The day cannot be read at all (no menu database): nothing is ever written for it.
    void SetUnreadable() { m_loadFailed = true; }

    // Writes the day when it was modified: in one transaction the day's menu-table rows are
    // deleted from both tables and every non-empty row is inserted at its present position.
    // Menu-collection rows (group 2) are never touched. A failure rolls back; the rows and
    // Modified stay and the outcome names the statement that failed.
    SaveOutcome FncSaveKondt(common::clsDBIO& kondt, const QString& caption);

    // The eating-out row's values: whole portions (half to even) × the dish's five values into
    // nutrients 1, 4, 5, 6 and 8 of meal 6. Nothing when the dish is not found.
    void SubCalcGaisyokuRow(common::clsDBIO* shoku2, int person, int16_t r);

    std::vector<PersonRows> Rows;
    bool Modified = false;

private:
    bool readRow(common::clsDBIO& db, int16_t h, MenuRow& row);

    std::vector<int32_t> m_members;
    // RowNutrients[meal][row]
    std::array<std::vector<SeibunArray>, kMeals + 1> m_nutrients;
    std::vector<std::array<bool, kEverydayMeals + 1>> m_eats;
    std::array<int32_t, kEverydayMeals + 1> m_servings{};
    int16_t DispYear = 2000, DispMonth = 1, DispDay = 1;
    bool m_loadFailed = false;
};

}  // namespace recipebook::menutable
