#pragma once

#include <QString>

// The file work of the new-ledger wizard on the new ledger's folder (KakeiFolder): copies of
// whole tables between the
// ledger's item sets ("himokdef.mdb") and its master database ("kakeiset.mdb").
namespace homeledger::navifiles {

// Replaces every row of tableTo in fileTo by every row of tableFrom in fileFrom; both files
// lie in the new ledger's folder. False when the copy failed (the failure is logged; the
// wizard's pages go on, as the user can still edit the items later).
bool FncCopyTable(const QString& fileTo, const QString& tableTo, const QString& fileFrom,
                  const QString& tableFrom);

// Deletes every row of the table of a file in the new ledger's folder.
bool FncEmptyTable(const QString& file, const QString& table);

}  // namespace homeledger::navifiles
