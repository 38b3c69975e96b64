#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIOTani.h"

// The unit editor's work without widgets: the units of the open ledger's 単位 and adding,
// renaming and deleting one. Names are compared and stored without surrounding half-width
// blanks and are cut to 10 CP932 bytes. Nothing is shown to the user; the window frmTaniSet
// turns the results into messages.
namespace homeledger {

class TaniBook
{
public:
    enum class Result {
        Done,       // written
        Empty,      // no name: nothing to do
        Duplicate,  // another unit has the name: nothing written
        Missing,    // the unit no longer exists: nothing written
        Failed      // the statement failed: nothing written (DBErrMsg of the connection)
    };

    // Every unit in the table's own order; empty when the table cannot be read.
    static std::vector<TaniRecord> FncList();
    // 1 when a unit other than exceptCode has the name, 0 when none, -1 when the table
    // could not be read.
    static int32_t FncNameUsed(const QString& name, int16_t exceptCode);

    // A new unit: largest TaniCd + 1 and largest DispNo + 1 (both 1 in an empty table); code
    // receives the new code.
    static Result FncAdd(const QString& name, int16_t& code);
    // Renames the unit; its code and DispNo stay.
    static Result FncRename(int16_t code, const QString& name);
    // Deletes the units of that name.
    static Result FncDelete(const QString& name);

    // The name as it is stored: blanks around it removed, cut to 10 bytes.
    static QString FncStoredName(const QString& typed);
};

}  // namespace homeledger
