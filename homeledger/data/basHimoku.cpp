#include "homeledger/data/basHimoku.h"

#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOHimoku.h"

namespace homeledger::basHimoku {
namespace {

// Opens the item of the buffer with the column list and reads it with the mode.
bool readItem(uint8_t hmkType, int32_t hmkSeqCd, const QString& columns, uint8_t mode)
{
    JokenOpe = QStringLiteral("=");
    HimokuRec.HmkType = hmkType;
    HimokuRec.HmkSeqCd = hmkSeqCd;
    JokenStr = basIOHimoku::FncHimokuWhere(9);
    if (!DbKakeiset) return false;
    const int16_t h = DbKakeiset->RcOpen(columns, "FROM " + basIOHimoku::kTable, "WHERE " + JokenStr);
    if (h <= 0) return false;
    basIOHimoku::SubHimokuFirst(h, mode);
    DbKakeiset->RcClose(h);
    return true;
}

}  // namespace

bool FncHimokuGet(uint8_t hmkType, int32_t hmkSeqCd)
{
    return readItem(hmkType, hmkSeqCd, QStringLiteral("SELECT *"), 0);
}

int32_t FncGetHmkCd1(uint8_t hmkType, int32_t hmkSeqCd)
{
    if (!readItem(hmkType, hmkSeqCd, QStringLiteral("SELECT HmkCd1"), 4)) return 0;
    return HimokuRec.HmkCd1;
}

}  // namespace homeledger::basHimoku
