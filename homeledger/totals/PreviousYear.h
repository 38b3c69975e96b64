#pragma once

#include <cstdint>
#include <memory>

#include "homeledger/data/KakeiState.h"

namespace common {
class clsDBIO;
}

// The previous accounting year of the open ledger, read beside the open one. The previous
// year's database is opened read-only on a connection of its own; while an instance lives, the
// ledger's year connection and the accounting-year start globals stand in for that year, so
// that the ledger's sums read it, and the destructor puts the open year's connection, globals
// and start buffer back exactly as they were (the open year's file is never closed). A caller
// must not write through the year connection while the stand-in is in place.
namespace homeledger {

class PreviousYear
{
public:
    PreviousYear();
    ~PreviousYear();
    PreviousYear(const PreviousYear&) = delete;
    PreviousYear& operator=(const PreviousYear&) = delete;

    // False when the previous year has no database or it does not open.
    bool opened() const { return m_opened; }
    // The first day of that accounting year from its 開始情報 (yyyymmdd); 0 when it has none.
    int32_t StartDate() const { return m_start; }
    // Its twelve accounting months, built from its start information (entries 1..12).
    const KikanTable& Months() const { return m_months; }

private:
    std::unique_ptr<common::clsDBIO> m_kept;
    StartRecord m_keptStart;
    int16_t m_keptYear = 0, m_keptMonth = 0, m_keptDay = 0;
    int32_t m_keptFr = 0, m_keptTo = 0;
    bool m_opened = false;
    int32_t m_start = 0;
    KikanTable m_months{};
};

}  // namespace homeledger
