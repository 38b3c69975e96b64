#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// Display names of the items of menu and recipe rows, and the units a food can be measured
// in. The caller passes an open connection to the database that holds the table asked for:
// "Shoku.mdb" for foods and unit conversions, "Ryori.mdb" for recipes, "Shoku2.mdb" for
// eating-out dishes.
namespace recipebook::bas001 {

// Kind 1 a food (sub-kind = ShKubun, foodCode = ShCd, subCode = shape), 2 a recipe
// (RyKubun, RyCd = number, RyCdSub = subCode), 3 an eating-out dish (SKubun, Sno = number).
// Not found: "該当食品がありません", "該当料理がありません", "該当外食ﾃﾞｰﾀがありません"; any
// other kind "".
QString FncGetItemName(common::clsDBIO& db, uint8_t kind, uint8_t subKind, int32_t number,
                       const QString& foodCode, int16_t subCode);

struct TaniChoice
{
    QString name;  // the unit's name, "Error" for a code the unit table does not hold
    int32_t code = 0;
};

// The units offered for a food: 30, 10 and 20, then the unit of every conversion row of the
// food in ascending ShKanzanNo, each unit once (a row without a unit code counts as 0,
// named as unit 10). A failed query leaves the three standard units.
QList<TaniChoice> FncTaniChoices(common::clsDBIO& db, uint8_t shKubun, const QString& shCd,
                                 int16_t shKeijyoCd);

}  // namespace recipebook::bas001
