#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/SuitouRecord.h"

// Finding rows of the open year's cash book by item or by remark, from a start date toward the
// past or the future. The cash book sees cash rows (SyuruiFlg up to 2), the passbook account
// rows (from 2), optionally of one account. Hits come back in date order and, within a day, in
// the book's display order, whichever way was searched. Reads only.
namespace homeledger::SuitouSearch {

struct Side
{
    bool cashBook = true;  // false: the passbook
    int16_t kouzaCd = 0;   // the passbook's account; 0 no filter
};

// The item picked in the item tree: a level-1 heading (cd2 0), a level-2 heading (seqCd ==
// cd2) or an item.
struct Pick
{
    uint8_t type = 0;
    int32_t seqCd = 0;
    int32_t cd1 = 0;
    int32_t cd2 = 0;
};

std::vector<SuitouRecord> FncByItem(const Pick& pick, int32_t startYmd, bool past,
                                    const Side& side);
// The remark contains the text anywhere; the text matches literally.
std::vector<SuitouRecord> FncByRemark(const QString& text, int32_t startYmd, bool past,
                                      const Side& side);

}  // namespace homeledger::SuitouSearch
