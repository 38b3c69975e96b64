#pragma once

#include <QString>

namespace common {
class TemplateCatalog;
}

// The daily log's empty databases: "Def/Orbdef/" holds the family-wide ones (calendar,
// anniversaries, diary and health settings, eco check, address-book list), "Def/Comdef/" the
// per-person ones (a diary year, a person's health records, an address book). The schemas are
// kept here, in the column order every INSERT of the daily log relies on.
namespace dailylog::NikkaTemplates {

inline const QString kOrbdef = QStringLiteral("Def/Orbdef/");
inline const QString kComdef = QStringLiteral("Def/Comdef/");

void addNikkaTemplates(common::TemplateCatalog& catalog);
// Builds every template under root (ending with "/"); false with a message on failure.
bool buildNikkaTemplates(const QString& root, QString* error);

}  // namespace dailylog::NikkaTemplates
