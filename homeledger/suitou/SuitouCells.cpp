/*
 * Looks up a book's grid columns by linear scan, in both directions between a column's kind and
 * its grid position, and filters the keys typed into number cells. The functions keep no state; 0
 * or None answers for a column that is not in the list.
 */
#include "homeledger/suitou/SuitouCells.h"

namespace homeledger::suitou {

int FncColOf(const std::vector<SuitouColumn>& cols, SuitouCol kind)
{
    for (const SuitouColumn& c : cols)
        if (c.Kind == kind) return c.KoumokuCol;
    return 0;
}

int FncColWidth(const std::vector<SuitouColumn>& cols, SuitouCol kind)
{
    for (const SuitouColumn& c : cols)
        if (c.Kind == kind) return c.KoumokuWidth;
    return 0;
}

SuitouCol FncKindOf(const std::vector<SuitouColumn>& cols, int col)
{
    for (const SuitouColumn& c : cols)
        if (c.KoumokuCol == col) return c.Kind;
    return SuitouCol::None;
}

int FncColLen(const std::vector<SuitouColumn>& cols, int col)
{
    // The scan runs to the end, so the last entry for col decides, whereas FncKindOf stops at the
    // first.
    int limit = 0;
    for (const SuitouColumn& c : cols)
        if (c.KoumokuCol == col) limit = c.KoumokuLen;
    return limit;
}

bool FncIsNumberCol(SuitouCol kind)
{
    switch (kind) {
        case SuitouCol::Month:
        case SuitouCol::Day:
        case SuitouCol::In:
        case SuitouCol::Out:
        case SuitouCol::Bunryo:
        case SuitouCol::PackBunryo:
            return true;
        default:
            return false;
    }
}

int FncNumberKey(int key, const QString& rest)
{
    if (key == 13 || key == 8) return key;
    // The minus depends on rest: with "12" left in the cell it becomes 0, with only blanks left it
    // passes.
    if (key == '-') return rest.trimmed().isEmpty() ? key : 0;
    return key >= '0' && key <= '9' ? key : 0;
}

}  // namespace homeledger::suitou
