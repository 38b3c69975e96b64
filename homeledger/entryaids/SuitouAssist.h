#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIoSuitouAssist.h"

// The quick-input list's work without widgets: reading the entries and registering the rows
// the ledger window hands over.
namespace homeledger {

class SuitouAssist
{
public:
    // One row handed over by a ledger window; the amount is checked before it is stored.
    struct Row
    {
        uint8_t HmkType = 0;
        int32_t HmkSeqCd = 0;
        int64_t Price = 0;
        QString SMemo;
    };
    enum class Result { Done, TooLarge, Failed };

    // Every entry in the table's own order; empty when the table cannot be read.
    static std::vector<AssistRecord> FncList();
    // Registers the rows in one transaction, each under the largest code + 1 (read after the
    // previous insert, so one registration gets consecutive codes) with use count 0; codes,
    // when given, receives them in row order. Nothing
    // is stored when an amount lies outside 32 bits (TooLarge) or a statement fails (Failed,
    // rolled back); then the caller keeps what the user had.
    static Result FncRegister(const std::vector<Row>& rows, std::vector<int32_t>* codes = nullptr);
    // One entry of the window's list with what became of it: 0 unchanged, 1 amount, remark or
    // use count changed, 2 deleted.
    struct Change
    {
        AssistRecord rec;
        uint8_t flag = 0;
    };
    // Writes the changed and deleted entries in one transaction; Failed (rolled back) leaves
    // the table as it was, so the caller keeps its list.
    static Result FncSave(const std::vector<Change>& changes);
};

}  // namespace homeledger
