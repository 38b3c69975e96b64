#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Item lookups over 費目 beyond plain reading, and the level-0 item tables that the totals,
// the budget and the graphs are built on.
namespace homeledger {

// One entry of an item table. Its level follows from its codes: HmkCd2 0 is level 0, HmkCd2
// equal to HmkSeqCd level 1, anything else level 2.
struct HimokuTblRec
{
    QString HmkNm;
    int16_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    int32_t HmkCd1 = 0;
    int32_t HmkCd2 = 0;
};

// Item tables are used from entry 1 to their count (size() - 1); entry 0 is not used.
using HimokuTbl = std::vector<HimokuTblRec>;

// The count of a table (entries 1..count).
inline int16_t tblCount(const HimokuTbl& table)
{
    return table.empty() ? 0 : static_cast<int16_t>(table.size() - 1);
}

namespace basHimoku {

// True when the item exists; its whole row is then in HimokuRec. HmkType and HmkSeqCd of the
// buffer are left set to the arguments either way.
bool FncHimokuGet(uint8_t hmkType, int32_t hmkSeqCd);
// The item's HmkCd1; 0 when the item does not exist.
int32_t FncGetHmkCd1(uint8_t hmkType, int32_t hmkSeqCd);
// The meaning of a node key of the item tree ("a", "a112", "a112b40", "a112b40c41"): the kind,
// the codes (HmkSeqCd, HmkCd1, HmkCd2) and the level (-1 for the root).
void SubNodeKeyParse(const QString& key, int16_t& kind, std::array<int32_t, 3>& codes,
                     int16_t& level);
// Rebuilds HimokuOutTbl and HimokuInTbl: the level-0 items in display order, hidden items
// (negative DispNo) left out, and the items with NoDelFlg not 0 only while FelicaFlg is 1.
void SubLoadHimokuTbl();

}  // namespace basHimoku
}  // namespace homeledger
