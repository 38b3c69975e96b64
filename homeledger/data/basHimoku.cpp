/*
 * Looks up single items, decodes the keys of the item tree and rebuilds the level-0 item tables.
 * Lookups and the rebuild share the kakei() state: operator and search codes go into JokenOpe and
 * HimokuRec, FncHimokuWhere turns them into a condition, and the row read lands in the same
 * HimokuRec. Any call except SubNodeKeyParse therefore overwrites what a caller had left in that
 * buffer.
 */
#include "homeledger/data/basHimoku.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basHimoku {
namespace {

// Opens the item of the buffer with the column list and reads it with the mode.
bool readItem(uint8_t hmkType, int32_t hmkSeqCd, const QString& columns, uint8_t mode)
{
    // Operator and codes must be in place before FncHimokuWhere is called, as it receives only a
    // selector.
    kakei().JokenOpe = QStringLiteral("=");
    kakei().HimokuRec.HmkType = hmkType;
    kakei().HimokuRec.HmkSeqCd = hmkSeqCd;
    kakei().JokenStr = basIOHimoku::FncHimokuWhere(9);
    if (!kakei().DbKakeiset) return false;
    const int16_t h = kakei().DbKakeiset->RcOpen(columns, "FROM " + basIOHimoku::kTable,
                                                 "WHERE " + kakei().JokenStr);
    if (h <= 0) return false;
    basIOHimoku::SubHimokuFirst(h, mode);
    kakei().DbKakeiset->RcClose(h);
    return true;
}

int32_t number(const QString& digits) { return static_cast<int32_t>(platform::vb::Val(digits)); }

}  // namespace

bool FncHimokuGet(uint8_t hmkType, int32_t hmkSeqCd)
{
    return readItem(hmkType, hmkSeqCd, QStringLiteral("SELECT *"), 0);
}

int32_t FncGetHmkCd1(uint8_t hmkType, int32_t hmkSeqCd)
{
    // The mode has to fit the column list: columns are read by position, and this query returns
    // just one.
    if (!readItem(hmkType, hmkSeqCd, QStringLiteral("SELECT HmkCd1"), 4)) return 0;
    return kakei().HimokuRec.HmkCd1;
}

void SubNodeKeyParse(const QString& key, int16_t& kind, std::array<int32_t, 3>& codes,
                     int16_t& level)
{
    // A key of one letter names a level without an item, and here case matters: "a" is the root
    // (-1), "A" level 0. The codes are left untouched, and so is the level for any other letter.
    if (key.size() <= 1) {
        kind = -1;
        if (key == QLatin1String("a"))
            level = -1;
        else if (key == QLatin1String("A"))
            level = 0;
        else if (key.compare(QLatin1String("b"), Qt::CaseInsensitive) == 0)
            level = 1;
        else if (key.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
            level = 2;
        return;
    }
    kind = static_cast<int16_t>(number(key.mid(1, 1)));
    // Worked example: "a112b40c41" has kind 1, x 12, z 40 and y 41, giving {41, 12, 40} at level
    // 2. "a112b40" gives {40, 12, 40} at level 1, and "a112" gives {12, 12, 0} at level 0.
    const int pb = key.indexOf(QLatin1Char('b'));
    if (pb < 0) {
        const int32_t x = number(key.mid(2));
        codes = {x, x, 0};
        level = 0;
        return;
    }
    const int32_t x = number(key.mid(2, pb - 2));
    const int pc = key.indexOf(QLatin1Char('c'));
    if (pc >= 0) {
        const int32_t z = number(key.mid(pb + 1, pc - pb - 1));
        const int32_t y = number(key.mid(pc + 1));
        codes = {y, x, z};
        level = 2;
    } else {
        const int32_t y = number(key.mid(pb + 1));
        codes = {y, x, y};
        level = 1;
    }
}

void SubLoadHimokuTbl()
{
    // Both tables restart with the unused entry 0 before the connection is checked, so without a
    // database their count is 0, not an old one.
    kakei().HimokuOutTbl.assign(1, HimokuTblRec{});
    kakei().HimokuInTbl.assign(1, HimokuTblRec{});
    if (!kakei().DbKakeiset) return;
    for (uint8_t kind : {uint8_t(1), uint8_t(0)}) {
        // Set again on each pass, because reading the rows of the previous kind has overwritten
        // HimokuRec.
        kakei().JokenOpe = QStringLiteral("=");
        kakei().HimokuRec.HmkType = kind;
        kakei().HimokuRec.HmkLevel = 0;
        QString condition = basIOHimoku::FncHimokuWhere(1) + " AND DispNo>= 0";
        if (kakei().FelicaFlg == 0) condition += " AND NoDelFlg=0";
        condition += " ORDER BY DispNo";
        kakei().JokenStr = condition;
        const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOHimoku::kTable,
                                                     "WHERE " + kakei().JokenStr);
        if (h <= 0) continue;
        HimokuTbl& table = kind == 1 ? kakei().HimokuOutTbl : kakei().HimokuInTbl;
        basIOHimoku::SubHimokuFirst(h, 0);
        do {
            // A level-0 item is its own HmkCd1, and HmkCd2 0 marks the level.
            table.push_back(HimokuTblRec{kakei().HimokuRec.HmkNm, kakei().HimokuRec.HmkType,
                                         kakei().HimokuRec.HmkSeqCd, kakei().HimokuRec.HmkSeqCd,
                                         0});
        } while (basIOHimoku::FncHimokuNext(h, 0));
        kakei().DbKakeiset->RcClose(h);
    }
}

}  // namespace basHimoku
}  // namespace homeledger
