#pragma once

#include <QString>

namespace common {
class TemplateCatalog;
}

// The ledger's template databases of "def/kakdef/": the ledger list, a ledger's master
// database with the first item set, the item sets a new ledger is filled from, and the yearly
// database. Their scripts are part of the source (templates/*.sql).
namespace homeledger::KakeiTemplates {

inline const QString kFolder = QStringLiteral("def/kakdef/");

// Adds "Kakeibo.mdb", "kakeiset.mdb", "himokdef.mdb", "kakeidat.mdb" and "Felica.mdb" (the
// FeliCa tables an older ledger lacks) to the catalog.
void addLedgerTemplates(common::TemplateCatalog& catalog);

// Builds the five templates under root + "def/kakdef/" (root ends with "/"). false with a
// Japanese message in error on any failure.
bool buildLedgerTemplates(const QString& root, QString* error);

// The script of one template file ("Kakeibo.mdb" …); empty for another name.
QString templateScript(const QString& fileName);

}  // namespace homeledger::KakeiTemplates
