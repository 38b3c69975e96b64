#pragma once

#include <QString>
#include <QStringList>

namespace common {
class TemplateCatalog;
}

// The templates of the household's address books: "Def/Comdef/Address.mdb" (one address book,
// its home, work, web, grouping, family and event tables, its views) and "Def/Orbdef/SetAdd.mdb"
// (the list of books, holding book 1 "住所録1" as the active one, so a fresh data root opens on
// a book). The social book makes them for the installation; the daily log reads the same files.
namespace common::AddressTemplates {

void addAddressTemplates(TemplateCatalog& catalog);
// The rows of a choice list of one kind: "kubun,'name'" for each name.
QStringList choiceRows(int kubun, const QStringList& names);

}  // namespace common::AddressTemplates
