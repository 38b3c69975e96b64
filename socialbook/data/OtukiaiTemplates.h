#pragma once

#include <QString>

namespace common {
class TemplateCatalog;
}

// The social book's template databases: "Def/Comdef/Address.mdb" (one address book),
// "Def/Orbdef/Okurimon.mdb" and "Itadakim.mdb" (gifts given and received) and
// "Def/Orbdef/SetAdd.mdb" (the list of books, holding book 1 "住所録1" as the active one, so a
// fresh data root opens on a book). The address books and their list are the household's
// common templates (common::AddressTemplates), which the daily log reads too.
namespace socialbook::OtukiaiTemplates {

void addOtukiaiTemplates(common::TemplateCatalog& catalog);
// Builds every template under root + "Def/…"; false with a message in error on failure.
bool buildOtukiaiTemplates(const QString& root, QString* error);

}  // namespace socialbook::OtukiaiTemplates
