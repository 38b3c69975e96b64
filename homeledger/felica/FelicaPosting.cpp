#include "homeledger/felica/FelicaPosting.h"

#include <algorithm>

#include "homeledger/felica/basFelicaRead.h"

namespace homeledger::felicaposting {

int16_t storedNo(int32_t history) { return int16_t(uint16_t(uint32_t(history) & 0xFFFFu)); }

int32_t stepsBack(int32_t from, int32_t to)
{
    return int32_t(uint16_t(uint32_t(from) - uint32_t(to)));
}

std::optional<int16_t> Kept::prev(int32_t number) const
{
    std::optional<int16_t> best;
    int32_t bestSteps = 0;
    for (const int16_t tenki : posted) {
        const int32_t steps = stepsBack(number, tenki);
        if (steps >= 1 && steps <= 32767 && (!best || steps < bestSteps)) {
            best = tenki;
            bestSteps = steps;
        }
    }
    return best;
}

int32_t Kept::balance(int16_t number) const
{
    for (const auto& [serial, zandaka] : balances)
        if (serial == number) return zandaka;
    return 0;
}

bool Kept::covered(int32_t number) const
{
    return std::any_of(posted.begin(), posted.end(),
                       [number](int16_t p) { return stepsBack(p, number) <= 32767; });
}

int32_t Kept::balanceBefore(int32_t number) const
{
    const std::optional<int16_t> c = prev(number);
    return c ? balance(*c) : start;
}

bool listed(const FelicaRec& r, bool railway)
{
    const bool unknown = railway && r.Kind == basFelicaRead::kUnexplained;
    return !(r.Amount == 0 && r.Balance == 0) || unknown;
}

std::optional<Adjustment> adjustmentFor(const Kept& kept, int32_t history, int16_t hmkType,
                                        int32_t price, int32_t balance)
{
    // The balance kept after the entry before this one against the balance before this one.
    // They differ when entries went unread between them, and also without a gap when an amount
    // was not known; either way the difference is what brings the account to the card. Before
    // the year's first entry the account holds its start balance, so that is what is compared.
    const std::optional<int16_t> c = kept.prev(history);
    const int32_t e = c ? kept.balance(*c) : kept.start;
    const int32_t b = hmkType == 1 ? balance + price : balance - price;
    if (e - b == 0) return std::nullopt;
    Adjustment a;
    a.tenki = storedNo(history - 1);
    a.price = e - b;
    a.balance = b;
    a.keepBalance = !(c && *c == a.tenki);
    return a;
}

}  // namespace homeledger::felicaposting
