#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "homeledger/data/FelicaRecord.h"

// The figures of the FeliCa posting without the database: how a card's history number is
// kept in the cash book, which posted entry comes before another, the amount of an entry the
// read cannot tell and the adjustment that brings the account to the card. The read window's
// posting (FelicaTenki) and the fuzz target of the history share them.
namespace homeledger::felicaposting {

// The cash book keeps a history number in a 16-bit column (TenkiCd), which older versions
// read too. The card counts with 16 bits and wraps from 65535 to 0; its number is stored as
// the column's two's complement (0-32767 as themselves, 32768-65535 as -32768 to -1).
int16_t storedNo(int32_t history);
// How many steps the card counted from `to` up to `from` (0-65535, across the wrap). One
// entry comes before another when it lies 1 to 32767 steps behind it.
int32_t stepsBack(int32_t from, int32_t to);

// What the ledger keeps of one account's posted rows: the stored numbers of its entries and
// adjustments (出納帳 rows of origin 3) and the card balance kept after each (フェリカ残高; the
// first row of a number counts, as a lookup finds it), and the account's balance at the start
// of the year (残高). A year's first posting starts from that balance: after the year-end
// carry-over it is the card's balance carried from the year before, and the new year's table of
// kept balances is still empty.
struct Kept
{
    std::vector<int16_t> posted;
    std::vector<std::pair<int16_t, int32_t>> balances;
    int32_t start = 0;

    // The posted entry that comes last before the card's number; none when none does. An
    // entry numbered 0 is one like any other.
    std::optional<int16_t> prev(int32_t number) const;
    // The balance kept after the stored number; 0 when none is kept.
    int32_t balance(int16_t number) const;
    // Posted, or older than a posted entry: the balance that entry was posted against
    // already holds what this one moved, so it is not booked again.
    bool covered(int32_t number) const;
    // The balance kept after the entry before the number; the year's start balance when no
    // entry of the year comes before it.
    int32_t balanceBefore(int32_t number) const;
};

// Whether a decoded record is listed at all: an unwritten block is not; a railway entry whose
// amount is unknown is, whatever its balance.
bool listed(const FelicaRec& r, bool railway);

// The adjustment booked before a posted entry (the account already holds the entry and its
// kept balance): the balance kept after the entry before it (the year's start balance when none
// comes before it) less the balance before it. None
// when they agree. The row is numbered one below the entry; keepBalance says whether the
// balance before the entry is kept under that number (not when the number below is the entry
// before, whose kept balance stays).
struct Adjustment
{
    int16_t tenki = 0;
    int32_t price = 0;
    int32_t balance = 0;
    bool keepBalance = true;
};
std::optional<Adjustment> adjustmentFor(const Kept& kept, int32_t history, int16_t hmkType,
                                        int32_t price, int32_t balance);

}  // namespace homeledger::felicaposting
