#pragma once

#include <QString>
#include <cstdint>

// Accessors of the option keys of "kakei.ini" and of the open ledger's "suitou.ini", and the
// message for a date outside the data year's entry period.
namespace homeledger::basNew4 {

void SubSetKakeiSelDisp(const QString& value);
QString FncGetKakeiSelDisp();
void SubSetPullDateKakeibo(const QString& value);
QString FncGetPullDateLedger();
void SubSetDentakuUse(const QString& value);
QString FncGetDentakuUse();
void SubSetHimokuListDisp(const QString& value);
QString FncGetHimokuListDisp();
void SubSetGekkeiDisp(const QString& value);
QString FncGetGekkeiDisp();
void SubSetSuitouDisp(const QString& value);
QString FncGetSuitouDisp();
void SubSetInputMode(const QString& value);
QString FncGetInputMode();
void SubSaveAssistSort(uint8_t value);
QString FncGetAssistSort();

// Shows the out-of-period message for the year text and mode (0 before, 1 after the entry
// period); any other mode shows nothing. Always 1.
int16_t FncKikanOutMsg(const QString& year, int16_t mode);
// The text FncKikanOutMsg shows ("" for another mode).
QString FncKikanOutText(const QString& year, int16_t mode);

}  // namespace homeledger::basNew4
