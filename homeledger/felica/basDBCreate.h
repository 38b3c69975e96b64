#pragma once

#include <QString>
#include <QStringList>

// Creating a table that an existing database lacks from its definition in a template database
// of the data root's "Def/KakDef/": the template table's columns (name, type and size, in
// order), and a primary key over the columns of its one index.
namespace homeledger::basDBCreate {

// True when the table is in the target's schema (empty or not) or was created from the
// template; false when the target or the template cannot be opened, the template table is
// missing, or the creation was refused (nothing is then written). The target is opened through
// the shared workspace, so the ledger's own open connections stay open and see the new table.
// A template index whose columns do not all exist in the template table gives no key.
// Folders end with "/".
bool FncTableCreate(const QString& targetFolder, const QString& targetFile, const QString& table,
                    const QString& templateFolder, const QString& templateFile,
                    const QString& templateTable);

// Splits a field list ("+KouzaCd;+SerialNo") at the separator (";+"); every piece loses one
// leading "+". An empty text gives one empty piece. Returns the number of pieces.
int FncSplitKeyFields(const QString& text, const QString& separator, QStringList& pieces);

}  // namespace homeledger::basDBCreate
