#pragma once

#include <cstdint>

// What the ledger's year and data dialogs ask of the window that opened them (the cash book):
// after a year switch, a carry-over or new start settings it rebuilds its accounting months
// (ChangeNendo); after a data reset it reloads its lists (SubSuitouRedraw, mode 1) or only
// redraws (mode 0); after the packaging kinds were replaced it reloads that list.
namespace homeledger {

class SetupOpener
{
public:
    virtual ~SetupOpener() = default;
    virtual void ChangeNendo() = 0;
    virtual void SubSuitouRedraw(uint8_t mode) { (void)mode; }
    virtual void SubGetPackRedraw() {}
};

}  // namespace homeledger
