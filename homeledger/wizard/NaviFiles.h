#pragma once

#include <QString>

// The file work of the new-ledger wizard on the new ledger's folder (KakeiFolder): copies of
// the template files of the data root's "def/kakdef/" and copies of whole tables between the
// ledger's item sets ("himokdef.mdb") and its master database ("kakeiset.mdb").
namespace homeledger::navifiles {

// Copies the template file into target. With replace an existing target is replaced; without
// it an existing target is kept (true). False when the template is missing or the copy fails;
// an existing target is then left as it was.
bool FncCopyTemplate(const QString& templateName, const QString& target, bool replace);

// Replaces every row of tableTo in fileTo by every row of tableFrom in fileFrom; both files
// lie in the new ledger's folder. False when the copy failed (the failure is logged; the
// wizard's pages go on, as the user can still edit the items later).
bool FncCopyTable(const QString& fileTo, const QString& tableTo, const QString& fileFrom,
                  const QString& tableFrom);

// Deletes every row of the table of a file in the new ledger's folder.
bool FncEmptyTable(const QString& file, const QString& table);

}  // namespace homeledger::navifiles
