#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The persons of a plan as the plan settings enter and register them, without widgets: the
// checks of the entered rows, the registration in one transaction and the default education
// stickers of a newly registered person.
namespace lifeplanner::basLifeKazoku {

// One row of the plan settings' grid as typed: row 1 (index 0) is the main person.
struct KazokuRow
{
    int32_t key = 0;   // KojinCd of the plan in the first row, SubKojinCd in the others; 0 new
    QString name;      // column 1
    QString birthday;  // column 2, "yyyy/mm/dd"
    QString sex;       // column 3, "男" or "女"
    QString zokugara;  // column 4
    QString kazokuCd;  // column 5, empty for a person typed in
    QString orbwide;   // column 6, "1" for a person of the family registry
};

inline const QString kMustFill = QStringLiteral("名前と生年月日と性別は入力必須項目です。");
inline const QString kNoMain = QStringLiteral("メインでライフデザインをする人を設定してください。");
inline const QString kBadBirthday = QStringLiteral("生年月日を正しく入力してください。");

// 1 when the rows may be registered; 0 refused without a message (a birth year of 0); -1
// refused with `message` (one of the three texts above).
int16_t FncKazokuCheck(const std::vector<KazokuRow>& rows, QString* message);

// The ages and stickers of the four default education stickers of a person: sex 2 (male)
// 12, 14, 16, 18, sex 1 (female) 13, 15, 17, 19, from age 6 for a birthday up to 1 April,
// else 7, then 6, 9 and 12 years later.
struct DefaultSeal
{
    int16_t age = 0;
    int16_t sealCd = 0;
};
std::array<DefaultSeal, 4> FncDefaultSeals(int32_t birthday, int sex);

// Mode 0 stores the four default stickers on the person's first sheet row with their standard
// budgets; mode 1 turns the person's stored education stickers (of either sex) into those of
// the person's sex, at the same ages and amounts. False, with `error`, when a write failed.
bool FncDefaultSealSet(common::clsDBIO& db, int mode, int32_t kojinCd, int32_t subKojinCd,
                       int32_t birthday, int sex, QString* error = nullptr);

// True when no person of any plan is stored (or the table cannot be read).
bool FncFamilyEmpty(common::clsDBIO& db);

// The code a new plan gets: 1 for the first, else the highest plan code plus 1.
int32_t FncNextKojinCd(common::clsDBIO& db);

// Checks nothing: registers the rows (the main person first, then every named member in grid
// order) in one transaction, with the default stickers of every new person and the stickers of
// a stored person moved to its sex. A new plan starts in `thisYear`. On success `kojinCd` holds
// the plan and the result is true; on any failure nothing of it remains and `error` says what
// failed ("家族 INSERT ERROR", "家族 UPDATE ERROR", "ライフプラン INSERT ERROR", ...).
bool FncKazokuEntry(common::clsDBIO& db, const std::vector<KazokuRow>& rows, int16_t thisYear,
                    int32_t* kojinCd, QString* error);

// Deletes person subKojinCd of plan kojinCd with its sheet cells and loans, in one
// transaction; false, with `error` naming the table, when a delete failed (nothing is deleted).
bool FncPersonDelete(common::clsDBIO& db, int32_t kojinCd, int32_t subKojinCd, QString* error);

// Deletes plan kojinCd with everything that belongs to it (persons, sheet, loans, savings and
// money plan), in one transaction; false, with `error`, when a delete failed.
bool FncPlanDelete(common::clsDBIO& db, int32_t kojinCd, QString* error);

}  // namespace lifeplanner::basLifeKazoku
