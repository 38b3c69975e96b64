#include <QDate>
#include <QLoggingCategory>
#include <algorithm>

#include "homeledger/felica/basFelicaRead.h"
#include "platform/vb/Vb.h"

// The history decoder alone: pure, with no database and no reader, so that the fuzz target
// of the readers builds it by itself.
Q_LOGGING_CATEGORY(lcFelicaDecode, "suite.homeledger.felica")

namespace homeledger::basFelicaRead {

namespace {

using platform::felica::Block;

int32_t be16(const Block& b, int at) { return (int32_t(b[size_t(at)]) << 8) | b[size_t(at + 1)]; }

int32_t be32(const Block& b, int at)
{
    const uint32_t v = (uint32_t(b[size_t(at)]) << 24) | (uint32_t(b[size_t(at + 1)]) << 16) |
                       (uint32_t(b[size_t(at + 2)]) << 8) | uint32_t(b[size_t(at + 3)]);
    return int32_t(v);
}

bool zero2(const Block& b, int at) { return b[size_t(at)] == 0 && b[size_t(at + 1)] == 0; }

bool empty(const Block& b)
{
    for (uint8_t v : b)
        if (v != 0) return false;
    return true;
}

int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// A railway read can hold one history block twice (a reader that repeats a block, or a card
// written while it was read). Each railway amount is the difference of two neighbouring
// balances, so a copy beside its original would be diffed against itself and book 0 yen
// instead of the real fare or charge. Later copies of a history number are dropped first; the
// first copy is the newest, where the card lists it.
std::vector<Block> withoutRepeatedHistory(const std::vector<Block>& blocks)
{
    std::vector<Block> kept;
    std::vector<int32_t> seen;
    kept.reserve(blocks.size());
    for (const Block& b : blocks) {
        if (!empty(b)) {
            const int32_t no = be16(b, 13);
            if (std::find(seen.begin(), seen.end(), no) != seen.end()) {
                qCInfo(lcFelicaDecode)
                    << "railway history" << no << "read twice; the copy is dropped";
                continue;
            }
            seen.push_back(no);
        }
        kept.push_back(b);
    }
    return kept;
}

}  // namespace

std::vector<FelicaRec> FncFelicaDecode(uint8_t kind, const std::vector<Block>& read)
{
    const std::vector<Block> blocks = kind == kRailway ? withoutRepeatedHistory(read) : read;
    std::vector<FelicaRec> recs(blocks.size());
    if (kind == kRailway) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            const int32_t w = be16(b, 4);
            recs[i].Date =
                ymd(platform::vb::DateSerial(2000 + (w >> 9), (w >> 5) & 0x0F, w & 0x1F));
            recs[i].Balance = int32_t(b[10]) + 256 * int32_t(b[11]);
            recs[i].HistoryNo = be16(b, 13);
        }
        for (size_t n = blocks.size(); n-- > 0;) {
            FelicaRec& r = recs[n];
            if (n + 1 == blocks.size()) {
                // The oldest block of the read: nothing older tells what it moved. A written
                // block is the adjustment from the balance the ledger kept before it to the
                // balance it shows (the posting knows that balance, the decoder does not).
                r.Kind = empty(blocks[n]) ? 2 : kUnexplained;
                r.Amount = 0;
                continue;
            }
            const Block& b = blocks[n];
            const int32_t d = recs[n + 1].Balance - r.Balance;
            if (zero2(b, 2) && zero2(b, 8) && d < 0) {
                r.Kind = 1;
                r.Amount = -d;
            } else if (empty(blocks[n + 1]) && !empty(b)) {
                // The card's first entry, and not a charge: the block after it was never
                // written, so the difference is not what the entry moved but the balance the
                // history does not explain. It is booked as the untracked-money adjustment,
                // never as a fare or a purchase of a negative amount.
                r.Kind = kUnexplained;
                r.Amount = d;
            } else if (zero2(b, 2) && !zero2(b, 8)) {
                r.Kind = 5;
                r.Amount = d;
            } else {
                r.Kind = 2;
                r.Amount = d;
            }
        }
        return recs;
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        FelicaRec& r = recs[i];
        r.HistoryNo = (int32_t(b[1]) << 16) | be16(b, 2);
        r.Date = ymd(QDate(2000, 1, 1).addDays(be16(b, 4) / 2));
        switch (b[0]) {
            case 0x02:
                r.Kind = 1;
                break;
            case 0x04:
                r.Kind = 3;
                break;
            case 0x08:
                r.Kind = 4;
                break;
            case 0x20:
                r.Kind = 2;
                break;
            default:
                r.Kind = b[0];
                break;
        }
        r.Amount = be32(b, 8);
        r.Balance = be32(b, 12);
    }
    return recs;
}

}  // namespace homeledger::basFelicaRead
