/*
 * Owns the shared card data object and works out the template folder.
 */
#include "common/cards/CardsData.h"

#include <memory>

#include "common/cards/CardsState.h"
#include "platform/paths/Paths.h"

namespace common::cards {

namespace {
std::unique_ptr<CardsData>& holder()
{
    static std::unique_ptr<CardsData> data = std::make_unique<CardsData>();
    return data;
}
}  // namespace

CardsData& cardsData() { return *holder(); }

// The old object is destroyed here, so a reference taken from cardsData() earlier must not be used
// afterwards; fetch it again.
void resetCardsData() { holder() = std::make_unique<CardsData>(); }

QString templateFolder()
{
    // The install's own tree, never the data root's shared "Def/".
    const QString install = platform::paths::installTemplates();
    // An empty install path stays empty; appending to it would give a relative "Orbdef/" folder.
    return install.isEmpty() ? QString()
                             : platform::paths::withSlash(
                                   platform::paths::resolve(install + QStringLiteral("Orbdef/")));
}

}  // namespace common::cards
