#include "common/cards/CardsData.h"

#include <memory>

#include "common/cards/CardsState.h"

namespace common::cards {

namespace {
std::unique_ptr<CardsData>& holder()
{
    static std::unique_ptr<CardsData> data = std::make_unique<CardsData>();
    return data;
}
}  // namespace

CardsData& cardsData() { return *holder(); }

void resetCardsData() { holder() = std::make_unique<CardsData>(); }

QString templateFolder() { return cards().DataPath + QStringLiteral("Def/Orbdef/"); }

}  // namespace common::cards
