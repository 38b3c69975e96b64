#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The code tables the recipe book keeps in memory for the whole run (ryori()), loaded by the
// start routine from "Set.mdb" and "Shoku.mdb" so that grids, lookups and the nutrient
// computation never query those databases for names, marks, units or groups.
//
// Each loader first empties its table, then appends one element per row in the query's
// order; a connection that is not open or a query that fails leaves the table empty (and a
// picture folder at "ryjpg"). Only SubLoadKensakuKubun reports anything: a result that does
// not close shows "項目設定" + "RCCLOSE ERROR" through the given reporter and loading goes on.
namespace recipebook::basSetTbl {

void SubLoadKondtSyu(common::clsDBIO& db);
// reportCloseError may be empty: the loader then reports nothing.
void SubLoadKensakuKubun(common::clsDBIO& db,
                         void (*reportCloseError)(const QString& text) = nullptr);
void SubLoadSeibun(common::clsDBIO& db);
void SubLoadTyoriTime(common::clsDBIO& db);
void SubLoadRyoriPicFolder(common::clsDBIO& db);
void SubLoadKondtPicFolder(common::clsDBIO& db);
void SubLoadGaisyoku(common::clsDBIO& db);
void SubLoadShokuGun(common::clsDBIO& db, uint8_t grouping);
void SubLoadTani(common::clsDBIO& db);
void SubLoadKeijyo(common::clsDBIO& db);

// Unit lookup over TaniTbl. Mode 1: code to name (a code of 0 first becomes 10, in the
// caller's variable too); mode 2: name to code, both names trimmed of blanks. The first match
// from element 0 writes its value; no match leaves it as it was. 1 when an element matched,
// 0 otherwise (and for any other mode); callers show "Error" for 0.
int16_t FncTaniConv(int16_t mode, int16_t& taniCd, QString& taniNm);

// The name of a shape in its joined form ("･" + name), "" for a code the table does not hold.
QString FncKeijyoJoinedName(int16_t keijyoCd);

}  // namespace recipebook::basSetTbl
