#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/oldrecords/RecordFormat.h"

// Older ledger files for the tests, written in the record manager's page format by the
// suite's own writer with the keys the converters read by.
namespace homeledger::takeovertest {

// One record, built field by field at the layouts' offsets.
class Rec
{
public:
    explicit Rec(size_t length) : m_bytes(length, 0) {}
    Rec& u8(int offset, uint8_t v);
    Rec& i16(int offset, int16_t v);
    Rec& i32(int offset, int32_t v);
    Rec& f32(int offset, float v);
    // CP932 bytes, the rest of the field blanks (or NULs with nulPad).
    Rec& text(int offset, int width, const QString& s, bool nulPad = false);
    Rec& day(int offset, int y, int m, int d);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Days after 30 December 1899.
int32_t serial(int y, int m, int d);

// Writes folder/name (the file of the type, or its second file). Fails the test on error.
void writeOld(const QString& folder, const QString& name, int16_t type,
              const std::vector<Rec>& records, bool second = false);

// The same with a layout of the test's own (another key order than the converters expect).
void writeOldLayout(const QString& folder, const QString& name,
                    const platform::oldrecords::FileLayout& layout,
                    const std::vector<Rec>& records);

// Record builders of the files the tests use most.
Rec kankyou(uint8_t number, const QString& name, const QString& dataFolder = {},
            const QString& password = {}, uint8_t active = 0);
Rec himoku(uint8_t type, uint8_t level, int16_t cd1, int16_t cd2, int16_t cd3, const QString& name,
           int16_t dispNo, const QString& yomi = {});
Rec suitou(uint8_t kind, int16_t cd1, int16_t cd2, int16_t cd3, int y, int m, int d, int16_t seq,
           int32_t price);
Rec start(int16_t dataYear, int16_t y, int16_t m, int16_t d);
Rec kouza(int16_t type, int16_t code, const QString& name, int32_t balance);
Rec zan(int16_t account, int32_t balance);

// A small old ledger folder with items, an account and a cash book for each year given
// (start record from 1 January, two entries, balances): enough for a whole take-over.
void writeSmallLedger(const QString& folder, const std::vector<int>& years);

}  // namespace homeledger::takeovertest
