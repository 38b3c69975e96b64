#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/FelicaRecord.h"
#include "platform/felica/FelicaReader.h"

// Reading the history of a FeliCa card: one card of a kind polled, its history blocks read
// without encryption, and the blocks decoded into history records. The decoder is pure; the
// read leaves its result in kakei().Felica and shows nothing.
namespace homeledger::basFelicaRead {

// Card kinds: 1 railway cards, 3 Edy cards, 4 mobile wallets (3 and 4 read alike).
inline constexpr uint8_t kRailway = 1;
inline constexpr uint8_t kEdy = 3;
inline constexpr uint8_t kMobile = 4;
// The kind of a railway entry whose amount the read cannot tell: the card's first entry when
// it is not a charge, and the oldest written block of a read that fills every block (or every
// block but a repeated one). The posting books it as the adjustment item: the balance the
// ledger kept before it less the balance it shows.
inline constexpr int32_t kUnexplained = 0;

// The records of the blocks of one read, one per block in block order (block 0, the newest
// entry, first).
//
// Railway blocks: date word W = bytes 4-5; year 2000 + (W >> 9), month (W >> 5) & 15, day
// W & 31, out-of-range parts rolling over; balance = bytes 10-11 little-endian; history number
// = bytes 13-14 (the card's own sequence number, which stays with the entry). The amount is
// the balance of the next older block minus this one's: a rise with bytes 2-3 and 8-9 zero is
// a charge, bytes 2-3 zero with 8-9 set a purchase of goods, anything else a use; the oldest
// block is kUnexplained with amount 0 (a use of 0 when it is all zero), and an entry followed
// by an all-zero block is kUnexplained unless it is a charge.
//
// E-money blocks: the type is byte 0 (02 charge → 1, 04 gift points → 3, 08 → 4, 20 use → 2,
// another type its own value); history number = bytes 1-3; date = 2000-01-01 plus bytes 4-5 / 2
// days; amount = bytes 8-11 and balance = bytes 12-15, signed big-endian.
std::vector<FelicaRec> FncFelicaDecode(uint8_t kind,
                                       const std::vector<platform::felica::Block>& blocks);

// The card number of an e-money card: bytes 2-9 of the first block of service 110B, as 16
// upper-case hexadecimal digits.
QString FncCardNo(const platform::felica::Block& block);

// Reads one card of the kind with the reader of the setting "ｵﾌﾟｼｮﾝ"/"FelicaReader" of
// kakei.ini (empty: the first reader found), off this thread within the read time-out. The
// records, their count and (kinds 3 and 4) the card number go to kakei().Felica; a read that
// ends early (no reader, no card, a failed block, the time-out) leaves no records. When no
// reader library can be loaded at all, the loader's reasons are shown and the count is -1.
void SubFelicaRead(uint8_t kind);

}  // namespace homeledger::basFelicaRead
