#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "homeledger/felica/tests/FelicaBlocks.h"

// A railway card as it writes its history: each new entry takes the next 16-bit number (65535
// is followed by 0) and the card keeps its newest 20 entries. A read returns those 20 blocks,
// newest first, the unwritten ones all zero.
namespace homeledger::felicatest {

class RailCard
{
public:
    explicit RailCard(uint16_t firstNo) : m_next(firstNo) {}

    int balance() const { return m_balance; }
    // The month the next entries are dated in (June 2005 unless told), days 1-28 in turn.
    void dateIn(int year, int month)
    {
        m_year = year;
        m_month = month;
    }
    uint16_t nextNo() const { return m_next; }

    // A charge (bytes 2-3 and 8-9 zero), a fare or a purchase of goods.
    void charge(int amount) { add(m_balance + amount, 0, 0); }
    void fare(int amount) { add(m_balance - amount, 0x0102, 0x0304); }
    void goods(int amount) { add(m_balance - amount, 0, 0x0304); }

    // A random entry that keeps the balance within what the card holds.
    void randomEntry(std::mt19937& random)
    {
        const int pick = int(random() % 10);
        if (m_balance < 200 || pick < 2) {
            charge(int(1 + random() % 5) * 1000);
        } else if (pick < 8) {
            fare(int(random() % uint32_t(std::min(m_balance, 1500) + 1)));
        } else {
            goods(int(1 + random() % uint32_t(std::min(m_balance, 800))));
        }
    }

    // The 20 blocks of a read; with repeatAt >= 0 the block at that place is read twice, so the
    // read holds 19 entries and the copy.
    std::vector<Block> read(int repeatAt = -1) const
    {
        std::vector<Block> blocks;
        for (size_t i = 0; i < 20; ++i)
            blocks.push_back(i < m_entries.size() ? m_entries[m_entries.size() - 1 - i] : Block{});
        if (repeatAt >= 0 && repeatAt < 19) {
            blocks.insert(blocks.begin() + repeatAt + 1, blocks[size_t(repeatAt)]);
            blocks.pop_back();
        }
        return blocks;
    }

private:
    void add(int balance, int b23, int b89)
    {
        m_balance = balance;
        const int day = 1 + int(m_entries.size() % 28);
        m_entries.push_back(rail(m_year, m_month, day, balance, m_next, b23, b89));
        ++m_next;  // 16 bits: 65535 is followed by 0
    }

    uint16_t m_next;
    int m_year = 2005, m_month = 6;
    int m_balance = 0;
    std::vector<Block> m_entries;  // oldest first
};

}  // namespace homeledger::felicatest
