// Fuzz target of the FeliCa history decoder and the posting of a railway card. The first byte
// chooses what the rest is: 0 a railway read's blocks, 1 an e-money read's blocks (16 bytes
// each, at most 20), 2 a railway card's life: its first number, then entries and reads.
// Properties, each against an account of the same bytes made here: the records are the
// blocks (a railway block repeated later in the read dropped), each record's number, balance
// and date are its block's, and each railway amount is the difference of the neighbouring
// balances in the direction its kind says, so that the entries carry the card from its oldest
// balance to its newest; a charge rises, an unexplained entry is only the oldest written one
// or the card's first. For a card's life, after every read the account, posted as the read
// window posts (the figures of felicaposting, the window's list and order), equals the card.
#include <QDate>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "homeledger/felica/FelicaPosting.h"
#include "homeledger/felica/basFelicaRead.h"
#include "platform/testing/FuzzSupport.h"

namespace {

using platform::felica::Block;
namespace read = homeledger::basFelicaRead;

bool empty(const Block& b)
{
    return std::all_of(b.begin(), b.end(), [](uint8_t v) { return v == 0; });
}

int32_t be16(const Block& b, int at) { return (int32_t(b[size_t(at)]) << 8) | b[size_t(at + 1)]; }

int32_t be32(const Block& b, int at)
{
    return int32_t((uint32_t(b[size_t(at)]) << 24) | (uint32_t(b[size_t(at + 1)]) << 16) |
                   (uint32_t(b[size_t(at + 2)]) << 8) | uint32_t(b[size_t(at + 3)]));
}

// The date a railway block's word names, parts past their range rolling over.
int32_t railDate(const Block& b)
{
    const int w = be16(b, 4);
    const QDate d =
        QDate(2000 + (w >> 9), 1, 1).addMonths(((w >> 5) & 15) - 1).addDays((w & 31) - 1);
    return d.year() * 10000 + d.month() * 100 + d.day();
}

QString where(size_t i) { return QStringLiteral("record %1").arg(i); }

void railway(const std::vector<Block>& blocks)
{
    // The reference: later copies of a written block's number dropped.
    std::vector<Block> kept;
    std::vector<int32_t> seen;
    for (const Block& b : blocks) {
        if (!empty(b)) {
            const int32_t no = be16(b, 13);
            if (std::find(seen.begin(), seen.end(), no) != seen.end()) continue;
            seen.push_back(no);
        }
        kept.push_back(b);
    }
    const auto recs = read::FncFelicaDecode(read::kRailway, blocks);
    if (recs.size() != kept.size())
        platform::testing::failProperty("railway records are not the blocks less their repeats");
    for (size_t i = 0; i < recs.size(); ++i) {
        const Block& b = kept[i];
        const auto& r = recs[i];
        if (r.Balance != int32_t(b[10]) + 256 * int32_t(b[11]))
            platform::testing::failProperty("a balance is not its block's", where(i));
        if (r.HistoryNo != be16(b, 13) || r.HistoryNo < 0 || r.HistoryNo > 65535)
            platform::testing::failProperty("a history number is not its block's", where(i));
        if (r.Date != railDate(b))
            platform::testing::failProperty("a date is not its block's", where(i));
        if (i + 1 == recs.size()) {
            if (r.Amount != 0 || r.Kind != (empty(b) ? 2 : read::kUnexplained))
                platform::testing::failProperty("the oldest block is not the unexplained entry",
                                                where(i));
            continue;
        }
        const int32_t older = recs[i + 1].Balance;
        const bool zero23 = b[2] == 0 && b[3] == 0, zero89 = b[8] == 0 && b[9] == 0;
        switch (r.Kind) {
            case 1:
                if (!zero23 || !zero89 || r.Balance <= older || r.Amount != r.Balance - older)
                    platform::testing::failProperty("a charge is not the rise of the balance",
                                                    where(i));
                break;
            case 5:
                if (!zero23 || zero89 || r.Amount != older - r.Balance)
                    platform::testing::failProperty("a purchase is not the fall of the balance",
                                                    where(i));
                break;
            case 2:
                if (r.Amount != older - r.Balance)
                    platform::testing::failProperty("a fare is not the fall of the balance",
                                                    where(i));
                if (zero23 && zero89 && r.Balance > older)
                    platform::testing::failProperty("a rise with charge bytes is no charge",
                                                    where(i));
                if (empty(kept[i + 1]) && !empty(b))
                    platform::testing::failProperty("the card's first entry is a fare", where(i));
                break;
            case read::kUnexplained:
                if (!empty(kept[i + 1]) || empty(b) || r.Amount != older - r.Balance)
                    platform::testing::failProperty("an unexplained entry is not the card's first",
                                                    where(i));
                break;
            default:
                platform::testing::failProperty("a railway kind out of range", where(i));
        }
    }
    // The entries carry the card from the oldest balance to the newest.
    if (recs.size() >= 2) {
        int64_t moved = 0;
        for (size_t i = 0; i + 1 < recs.size(); ++i)
            moved += recs[i].Kind == 1 ? recs[i].Amount : -int64_t(recs[i].Amount);
        if (recs.back().Balance + moved != recs.front().Balance)
            platform::testing::failProperty(
                "the amounts do not carry the oldest balance to the newest");
    }
}

void emoney(const std::vector<Block>& blocks)
{
    const auto recs = read::FncFelicaDecode(read::kEdy, blocks);
    if (recs.size() != blocks.size())
        platform::testing::failProperty("e-money records are not the blocks");
    for (size_t i = 0; i < recs.size(); ++i) {
        const Block& b = blocks[i];
        const auto& r = recs[i];
        if (r.HistoryNo != ((int32_t(b[1]) << 16) | be16(b, 2)))
            platform::testing::failProperty("an e-money number is not its block's", where(i));
        if (r.Amount != be32(b, 8) || r.Balance != be32(b, 12))
            platform::testing::failProperty("an e-money amount or balance is not its block's",
                                            where(i));
        const int32_t kind = b[0] == 0x02   ? 1
                             : b[0] == 0x04 ? 3
                             : b[0] == 0x08 ? 4
                             : b[0] == 0x20 ? 2
                                            : b[0];
        if (r.Kind != kind)
            platform::testing::failProperty("an e-money kind is not its type", where(i));
        const QDate d = QDate(2000, 1, 1).addDays(be16(b, 4) / 2);
        if (r.Date != d.year() * 10000 + d.month() * 100 + d.day())
            platform::testing::failProperty("an e-money date is not its block's", where(i));
    }
}

// A railway card: its entries (newest last) and balance; a read gives the newest 20 blocks.
struct Card
{
    uint16_t next = 0;
    int32_t balance = 0;
    std::vector<Block> entries;

    void add(int32_t newBalance, bool charge, bool goods)
    {
        balance = newBalance;
        Block b{};
        b[0] = 0x16;
        b[1] = 0x01;
        b[2] = charge || goods ? 0 : 0x01;
        b[3] = charge || goods ? 0 : 0x02;
        const int w = (5 << 9) | (6 << 5) | (1 + int(entries.size() % 28));
        b[4] = uint8_t(w >> 8);
        b[5] = uint8_t(w & 0xFF);
        b[8] = charge ? 0 : 0x03;
        b[9] = charge ? 0 : 0x04;
        b[10] = uint8_t(balance & 0xFF);
        b[11] = uint8_t(balance >> 8);
        b[13] = uint8_t(next >> 8);
        b[14] = uint8_t(next & 0xFF);
        entries.push_back(b);
        ++next;
    }
    std::vector<Block> read(int repeatAt) const
    {
        std::vector<Block> blocks;
        for (size_t i = 0; i < 20; ++i)
            blocks.push_back(i < entries.size() ? entries[entries.size() - 1 - i] : Block{});
        if (repeatAt >= 0 && repeatAt < 19) {
            blocks.insert(blocks.begin() + repeatAt + 1, blocks[size_t(repeatAt)]);
            blocks.pop_back();
        }
        return blocks;
    }
};

namespace post = homeledger::felicaposting;

// The account of one railway card in the ledger, posted as the read window posts a read.
struct Ledger
{
    post::Kept kept;
    int64_t account = 0;

    void postRead(const std::vector<Block>& blocks)
    {
        const auto recs = read::FncFelicaDecode(read::kRailway, blocks);
        struct Line
        {
            int32_t history;
            int16_t hmkType;
            int32_t price;
            int32_t balance;
        };
        std::vector<Line> lines;
        std::vector<int16_t> listedNos;
        for (const auto& r : recs) {
            if (!post::listed(r, true)) continue;
            const int16_t no = post::storedNo(r.HistoryNo);
            if (std::find(listedNos.begin(), listedNos.end(), no) != listedNos.end()) continue;
            listedNos.push_back(no);
            if (kept.covered(r.HistoryNo)) continue;  // "済"
            Line l{r.HistoryNo, 1, r.Amount, r.Balance};
            if (r.Kind == 1)
                l.hmkType = 2;
            else if (r.Kind == read::kUnexplained)
                l.price = kept.balanceBefore(r.HistoryNo) - r.Balance;
            lines.push_back(l);
        }
        const int32_t newest = recs.empty() ? 0 : recs.front().HistoryNo;
        std::stable_sort(lines.begin(), lines.end(), [newest](const Line& x, const Line& y) {
            return post::stepsBack(newest, x.history) > post::stepsBack(newest, y.history);
        });
        for (const Line& l : lines) {
            const int16_t serial = post::storedNo(l.history);
            kept.posted.push_back(serial);
            std::erase_if(kept.balances, [serial](const auto& b) { return b.first == serial; });
            kept.balances.emplace_back(serial, l.balance);
            account += l.hmkType == 2 ? l.price : -int64_t(l.price);
        }
        for (const Line& l : lines) {
            const auto a = post::adjustmentFor(kept, l.history, l.hmkType, l.price, l.balance);
            if (!a) continue;
            account -= a->price;
            kept.posted.push_back(a->tenki);
            if (a->keepBalance) kept.balances.emplace_back(a->tenki, a->balance);
        }
    }
};

void cardLife(const uint8_t* data, size_t size)
{
    if (size < 2) return;
    Card card;
    card.next = uint16_t((data[0] << 8) | data[1]);
    Ledger ledger;
    int reads = 0;
    for (size_t at = 2; at < size && card.entries.size() < 400 && reads < 40; ++at) {
        const uint8_t op = data[at];
        const int32_t amount = 10 * int32_t(at + 1 < size ? data[at + 1] : 0);
        if (op % 8 == 0) {
            const int repeatAt = at + 1 < size && data[at + 1] < 19 * 4 ? data[at + 1] / 4 : -1;
            ledger.postRead(card.read(repeatAt));
            ++reads;
            if (ledger.account != card.balance)
                platform::testing::failProperty(
                    "the account is not the card after a read",
                    QStringLiteral("account %1, card %2, read %3 of a card numbered from %4")
                        .arg(ledger.account)
                        .arg(card.balance)
                        .arg(reads)
                        .arg((data[0] << 8) | data[1]));
        } else if (op % 8 <= 2) {
            card.add(std::min(card.balance + 1000 + amount, 20000), true, false);
        } else if (op % 8 <= 6) {
            card.add(card.balance - std::min(amount, card.balance), false, false);
        } else {
            card.add(card.balance - std::min(amount, card.balance), false, true);
        }
        ++at;  // the amount byte
    }
    ledger.postRead(card.read(-1));
    if (ledger.account != card.balance)
        platform::testing::failProperty(
            "the account is not the card after the last read",
            QStringLiteral("account %1, card %2").arg(ledger.account).arg(card.balance));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    if (data[0] % 3 == 2) {
        cardLife(data + 1, size - 1);
        return 0;
    }
    std::vector<Block> blocks;
    for (size_t at = 1; at + 16 <= size && blocks.size() < 20; at += 16) {
        Block b{};
        std::memcpy(b.data(), data + at, 16);
        blocks.push_back(b);
    }
    if (data[0] % 3 == 0)
        railway(blocks);
    else
        emoney(blocks);
    return 0;
}
