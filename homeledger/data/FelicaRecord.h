#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/SuitouRecord.h"

namespace homeledger {

// One history entry of a FeliCa card as the decoder reads it from one block.
struct FelicaRec
{
    int32_t HistoryNo = 0;  // the card's own sequence number of the entry
    int32_t Date = 0;       // yyyymmdd
    // 1 charge, 2 use, 3 gift points, 4 e-money record of type 08, 5 goods bought with a
    // railway card; another e-money type keeps the value of its type byte.
    int32_t Kind = 0;
    int32_t Amount = 0;
    int32_t Balance = 0;  // the card's balance after the entry

    bool operator==(const FelicaRec&) const = default;
};

// What the card reading and the read window keep between calls: the records of the last read
// (card order, newest first), their count (-1: the reader could not be reached at all), the
// number of the last e-money card read, and the posting rows of the listed entries with the
// balance after each.
struct FelicaState
{
    std::vector<FelicaRec> FelicaRecTbl;
    int32_t FelicaRecCount = 0;
    QString FelicaCardNo;
    std::vector<SuitouRecord> FelicaSuitouTbl;
    std::vector<int32_t> FelicaSuitouZandaka;  // balance after each posting row (same index)
    // How long one read may take before the window gives up on the reader.
    int32_t ReadTimeoutMs = 10000;
    // Tests only: the n-th row the posting inserts from now fails as a refused statement would
    // (0 none).
    int16_t PostFault = 0;
};

}  // namespace homeledger
