#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <vector>

#include "recipebook/data/RyoriState.h"

namespace common {
class clsDBIO;
}

// The nutrient computation of the recipe book: the readers of the food composition values,
// the standards and a person's stored standards; the pipeline that turns ingredient lines
// into grams, nutrient amounts, food-group amounts and fulfilment ratios; the unit rules and
// the texts of quantities and nutrient values. No widgets, no message boxes: a reader that
// cannot open its database says so in its result.
//
// Nutrient lists are indexed from 1 (element 0 is never read). Every nutrient a list names is
// computed whatever the list's order; a number named twice counts once, numbers outside 1-46
// are passed over. Arrays of nutrient values have 47 elements, indexed by nutrient number.
namespace recipebook::nutrition::basSeibun {

using SeibunArray = std::array<float, 47>;
using SeibunList = std::vector<int16_t>;  // element 0 unused

// One ingredient line of a computation.
struct ZaiRow
{
    uint8_t ZaiKubun = 0;         // food kind (ShKubun)
    QString ZaiCd;                // food code (ShCd)
    int16_t KeijyoCd = 0;         // shape code
    float Bunryo = 0;             // quantity in the line's unit, scaled to the servings asked
    uint8_t DispType = 0;         // 0 decimal, 1 or more a fraction
    int16_t TaniCd = 0;           // unit code
    int16_t Keisu = 100;          // 100 normal, 999 a base line, -p p percent of the base lines
    int16_t KanetuFlg = 0;        // 1 = cooked
    float Gram = 0;               // quantity × grams per unit
    float EffGram = 0;            // the grams that count
    SeibunArray Seibun{};         // first per 100 g, then the line's amounts
    SeibunArray Stored{};         // as stored, marks included
    std::vector<float> Group;     // 0..G
    std::vector<float> SubGroup;  // 0..S
    int16_t ZaiNo = 0;            // ingredient number, 0 for a single food
};
using ZaiRows = std::vector<ZaiRow>;  // element 0 unused

struct KanzanEntry
{
    int16_t TaniCd = 0;
    float Gram = 0;
};
using KanzanList = std::vector<KanzanEntry>;

// ---- Readers ----

// The composition values of one food for the listed nutrients: values(n) the value where it
// is above 0 (else 0), stored(n) as stored. Both cleared first. 0 when the food has no rows
// (waste left alone), -1 otherwise.
int16_t FncGetSeibunValues(common::clsDBIO& shoku, uint8_t kind, const QString& code, int16_t shape,
                           float& waste, SeibunArray& values, SeibunArray& stored,
                           const SeibunList& list);
// Fills KijunSeibunLTbl and KijunSeibunUTbl of the state from J_栄養基準 of "KJNEi.mdb" in the
// recipe data folder (-9 where there is no row). false when the database did not open (then
// every standard is -9); the caller shows "ERROR".
bool SubGetKijun(uint8_t years, uint8_t months, uint8_t sex, uint8_t activ);
// Fills the two standard arrays from a stored set (0 where there is no row).
void SubGetKojinKijun(common::clsDBIO& kjnko, int16_t idNo1, int32_t idNo2, int16_t idNo3,
                      int32_t sindanDate);
// Age in whole years and completed months on a reference date. 0 (outputs untouched) when the
// reference date lies before the birth date, 1 otherwise.
int16_t FncGetAge(int by, int bm, int bd, int ry, int rm, int rd, uint8_t& years, uint8_t& months);
// The age and month bucket a standard lookup takes for a birth date (yyyymmdd) on today:
// a birth after today gives 0 years; under one year the months become 6 (6 or more) or 0.
// birthYearShift is added to the birth year (the registry's BirthRekiFlg). false when the age
// does not fit 0-255 (no birth date).
bool FncKijunAge(int32_t birthDate, int birthYearShift, const QDate& today, uint8_t& years,
                 uint8_t& months);

// ---- Pipeline ----

// Kind 1: rows become one row for a food; kind 2: the lines of a recipe are appended, scaled
// to the servings asked for. The number of rows built (0 for any other kind, a recipe that is
// not found, or one without food lines).
int16_t FncGetZaiList(common::clsDBIO& ryori, ZaiRows& rows, int16_t kind, uint8_t foodKind,
                      int32_t recipeCd, const QString& foodCd, int16_t subCd, float quantity,
                      int16_t taniCd, uint8_t dispType);
void SubCalcZaiSeibun(common::clsDBIO& shoku, ZaiRows& rows, SeibunArray& totals,
                      const SeibunList& list);
void SubCalcGram(const KanzanList& kanzan, float waste, ZaiRow& row);
void SubCalcRateGram(ZaiRows& rows, size_t index);
void SubSumSeibun(ZaiRows& rows, SeibunArray& totals, const SeibunList& list);
// The conversions of a food in ShKanzanNo order.
KanzanList FncGetKanzanList(common::clsDBIO& shoku, uint8_t kind, const QString& code,
                            int16_t shape);
void SubCalcGroupAmount(common::clsDBIO& shoku, ZaiRows& rows, std::vector<float>& groupTotals,
                        std::vector<float>& subTotals, uint8_t scheme);
void SubClearGroupSums();
void SubCalcGroupRatio();
void SubCalcJyusokuRitsu(const SeibunArray& intake, SeibunArray& ratios);

// ---- Units and quantities ----

float FncTaniGram(const KanzanList& kanzan, int16_t taniCd);
// Mode 1 by code, mode 2 by trimmed name; -1 when not found or for another mode.
int16_t FncTaniHaikiFlg(int16_t mode, const QVariant& codeOrName);
void SubNormalizeTani(float& quantity, int16_t& taniCd);
void SubFormatQuantity(float& quantity, int16_t& taniCd, uint8_t dispType, QString& quantityText,
                       QString& unitName);
// A whole number below the value stands for a value that is nearer to it than to any
// fraction (2.03 gives "2").
QString FncFractionText(float value, int16_t maxDenominator, uint8_t multiplier);

// ---- Texts ----

// The value rounded half up to the nutrient's decimal places, with exactly that many decimals.
QString FncFormatSeibun(float value, int16_t nutrient, uint8_t mode = 0);
QString FncFormatSeibun0(float value, int16_t nutrient);
// "－" for a standard of -9, else FncFormatSeibun.
QString FncKijunText(float value, int16_t nutrient);

// The partner values: energy in kJ and kcal, salt equivalent in g and sodium in mg. The
// factors 4.184 and 2.54 act as single-precision numbers (2.54 is 2.5399999618...), as the
// stored values do; every window and print derives them here.
double FncKjFromKcal(double kcal);
double FncKcalFromKj(double kj);
double FncSaltFromSodium(double sodiumMg);
double FncSodiumFromSalt(double saltG);

// Salt and sodium have a goal of "less than": their standard is the upper limit
// (KijunSeibunUTbl, kind 4 of a person's set); every other nutrient's is the lower standard
// (KijunSeibunLTbl, kind 3).
bool FncIsUpperGoal(int16_t nutrient);
// The standard shown for a nutrient: the upper limit of a goal of "less than", else the lower
// standard.
float FncShownKijun(int16_t nutrient);

// Plain text of a number (shortest form, at most 7 significant digits): 12.30 gives "12.3".
QString FncPlainNumber(double value);

}  // namespace recipebook::nutrition::basSeibun

namespace recipebook::nutrition::basSeibun {

// One item of a standard-set choice.
struct KijunChoice
{
    QString text;  // the member's name, or a blank and the set's name
    KijunSetEntry key;
};

// Every family member's standard sets in the family's order, each member's sets by KkIdNo3:
// the own set under the member's name, alternative sets as " " + KkNm. false when
// "KJNKo.mdb" does not open (then no items).
bool FncReadKijunSets(std::vector<KijunChoice>& items);

}  // namespace recipebook::nutrition::basSeibun
